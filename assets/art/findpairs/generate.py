#!/usr/bin/python3
"""Draws the memory cards' art into this folder: the card back, the twelve card faces of the
storm (umbrella, boots, cloud, rainbow, kite, raincoat, lightning, sun, rain drop, leaf, torch,
frog), the glow of a pair found, the room with its window on the storm, the sky behind the
window, a rain streak, and the transition picture. It draws with the jigsaw pictures' helpers
(../puzzle/draw), so the cards look like the ones on the game's jigsaw picture: an orange back
with a white frame and star, a cream face with the picture.
Run it from anywhere with Debian's python3: /usr/bin/python3 assets/art/findpairs/generate.py"""
import math
import os
import sys

sys.dont_write_bytecode = True
HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, '..', 'puzzle'))

from draw import cast, props as p, scenery as sc  # noqa: E402
from draw.ink import (INK, LOOK, WHITE, GREY, GREY_LIGHT, STORM, STORM_DEEP, YELLOW, RED, BLUE, GREEN, PURPLE,  # noqa: E402
                      PINK, ORANGE, WOOD, WOOD_DARK, WATER, WATER_LIGHT, WATER_INK, circle, drop, ellipse, n, path,
                      place, poly, rect, sparkle, star, star_points, stroke, svg, tube)

BRAX = LOOK['brax']
CREAM = '#FFF6EC'
WALL, WALL_LINE = '#E4F0FA', '#CFE0EE'
GOLD_INK = '#9A7412'

# A card, in pixels: the game draws it 1.4 units wide and 1.9 tall before the table's zoom.
CW, CH = 140, 190
# The room is the whole screen (1334 x 750); the window's opening, in the same pixels. The
# game puts the sky and its drifting clouds behind the opening (assets/levels/FindPairs).
SCREEN_W, SCREEN_H = 1334, 750
WINDOW = (367, 22, 1127, 162)  # left, top, right, bottom: world x -3.0 to 4.6, y 2.13 to 3.53
TABLE_TOP = 196                # the far edge of the table top
GLOW = 300                     # the glow behind a pair found, square


# ---------- the cards ----------

def card_body(face=''):
    return rect(4, 4, CW - 8, CH - 8, CREAM, 16, INK, 6) + place(face, CW / 2, CH / 2)


def card_back():
    body = rect(4, 4, CW - 8, CH - 8, BRAX['main'], 16, INK, 6)
    body += rect(18, 18, CW - 36, CH - 36, 'none', 10, WHITE, 5)
    return body + star(CW / 2, CH / 2, 30, WHITE, INK, 4)


def umbrella():
    return p.umbrella(0, 58, 0.42, BLUE) + sparkle(0, -24, 15, YELLOW, INK, 3)


def boots():
    out = p.boot(-14, 52, 0.62, RED) + p.boot(22, 60, 0.62, RED)
    return out + stroke('M-40 22 L-8 22 M-4 30 L28 30', WHITE, 4)


def cloud():
    """A rain cloud: grey-blue against the card's cream, with three drops falling from it."""
    out = sc.cloud(0, 6, 0.43, '#B7C7D8', INK, 6) + stroke('M-34 -22 Q-24 -40 -4 -38', WHITE, 6)
    for x, y in ((-30, 36), (0, 54), (30, 36)):
        out += drop(x, y, 15, WATER, WATER_INK, 4)
    return out


def rainbow():
    out = ''
    for i, colour in enumerate((RED, ORANGE, YELLOW, GREEN, BLUE, PURPLE)):
        r = 54 - i * 8.5
        out += stroke(f'M{n(-r)} 22 A{n(r)} {n(r)} 0 0 1 {n(r)} 22', colour, 9)
    out += stroke('M-58 22 A58 58 0 0 1 58 22', INK, 4) + stroke('M-3.5 22 A3.5 3.5 0 0 1 3.5 22', INK, 3)
    # the two little clouds at its feet stay inside the card's frame
    return out + sc.cloud(-38, 36, 0.13, WHITE, INK, 4) + sc.cloud(38, 36, 0.13, WHITE, INK, 4)


def kite():
    body = poly([(0, -70), (40, -24), (0, 30), (-40, -24)], PURPLE, INK, 5)
    body += poly([(0, -70), (40, -24), (0, -24)], PINK, INK, 0) + poly([(0, -24), (-40, -24), (0, 30)], PINK, INK, 0)
    body += poly([(0, -70), (40, -24), (0, 30), (-40, -24)], 'none', INK, 5)
    body += stroke('M0 -70 L0 30 M-40 -24 L40 -24', INK, 3)
    tail = 'M0 30 Q-20 46 0 60 Q20 74 2 90'
    body += stroke(tail, INK, 4)
    for x, y, c in ((-9, 46, YELLOW), (9, 68, RED), (0, 88, YELLOW)):
        body += poly([(x - 14, y - 9), (x + 14, y + 9), (x + 14, y - 9), (x - 14, y + 9)], c, INK, 4)
    return place(body, 0, -14, 0.9)


def raincoat():
    out = path('M-20 -56 Q0 -74 20 -56 L30 -40 Q50 -30 54 -6 L60 40 L40 44 L36 10 L36 64 L-36 64 L-36 10 L-40 44 L-60 40 '
               'L-54 -6 Q-50 -30 -30 -40 Z', YELLOW, INK, 6)
    out += path('M-20 -56 Q0 -74 20 -56 L22 -34 Q0 -22 -22 -34 Z', '#F2C230', INK, 5)
    out += stroke('M0 -26 L0 62', INK, 4)
    for y in (-6, 18, 42):
        out += circle(-8, y, 4.5, BLUE, INK, 3)
    return out + rect(12, 20, 20, 16, '#F2C230', 4, INK, 3)


def lightning():
    pts = [(-4, -76), (34, -76), (10, -18), (38, -18), (-22, 80), (-6, 6), (-34, 6)]
    return poly(pts, YELLOW, GOLD_INK, 6) + stroke('M2 -66 L24 -66', WHITE, 5)


def sun():
    rays = ''.join(stroke(f'M{n(42 * math.cos(a))} {n(42 * math.sin(a))} L{n(62 * math.cos(a))} {n(62 * math.sin(a))}', ORANGE, 9)
                   for a in [i * math.pi / 4 + 0.39 for i in range(8)])
    return rays + circle(0, 0, 34, YELLOW, GOLD_INK, 6) + circle(-12, -12, 7, WHITE, INK, 0)


def rain_drop():
    return drop(0, 8, 58, WATER, WATER_INK, 6) + path('M-18 8 Q-20 -14 -6 -30', 'none', INK, 0) + stroke('M-20 14 Q-22 -6 -10 -22', WHITE, 7)


def leaf():
    body = path('M0 -72 Q44 -48 42 4 Q38 50 0 66 Q-38 50 -42 4 Q-44 -48 0 -72 Z', ORANGE, INK, 6)
    body += stroke('M0 -58 L0 82', '#9C4F0B', 5)
    for y in (-30, -4, 22):
        body += stroke(f'M0 {y + 18} L26 {y} M0 {y + 18} L-26 {y}', '#9C4F0B', 4)
    return place(body, 0, -6, 0.9, 24)


def torch():
    beam = path('M30 -24 L62 -44 Q74 0 62 44 L30 24 Z', '#FFF0B3', GOLD_INK, 4)
    body = rect(-62, -16, 64, 32, RED, 10, INK, 6) + path('M0 -16 L30 -28 L30 28 L0 16 Z', GREY_LIGHT, INK, 6)
    body += ellipse(30, 0, 7, 28, YELLOW, INK, 5) + rect(-44, -6, 16, 12, YELLOW, 4, INK, 3)
    return place(beam + body, -4, 4, 0.82, -60)


def frog():
    out = ellipse(0, 22, 52, 38, GREEN, INK, 6)
    out += ellipse(-26, 52, 22, 12, GREEN, INK, 5) + ellipse(26, 52, 22, 12, GREEN, INK, 5)
    out += ellipse(0, 32, 30, 22, '#B8F0CF', INK, 0)
    for x in (-24, 24):
        out += circle(x, -16, 18, GREEN, INK, 6) + circle(x, -16, 10, WHITE, INK, 4) + circle(x + 2, -14, 5, INK, INK, 0)
    return out + stroke('M-22 12 Q0 26 22 12', INK, 5) + circle(-34, 14, 5, PINK, INK, 0) + circle(34, 14, 5, PINK, INK, 0)


# The faces in the order of assets/levels/FindPairs/pictures.txt.
FACES = [('umbrella', umbrella), ('boots', boots), ('cloud', cloud), ('rainbow', rainbow), ('kite', kite),
         ('raincoat', raincoat), ('lightning', lightning), ('sun', sun), ('drop', rain_drop), ('leaf', leaf),
         ('torch', torch), ('frog', frog)]


def glow():
    """The light behind a pair just found: a burst of soft rays round the card's middle."""
    c = GLOW / 2
    out = poly(star_points(c, c, c - 4, c * 0.62, 14), '#FFF0B3', INK, 0)
    return out + circle(c, c, c * 0.55, YELLOW, INK, 0)


# ---------- the room ----------

def window_frame():
    l, t, r, b = WINDOW
    out = rect(l - 16, t - 14, r - l + 32, b - t + 28, WHITE, 18, INK, 6)
    # the opening is cut by the room's picture; the frame's bars are drawn over the sky
    return out


def room():
    """The whole screen: the wall with the window's opening cut out, and the table top."""
    l, t, r, b = WINDOW
    W, H = SCREEN_W, SCREEN_H
    # the wall, with the opening as a hole, so the sky and its clouds behind show through
    wall = (f'M0 0 L{W} 0 L{W} {TABLE_TOP} L0 {TABLE_TOP} Z '
            f'M{l + 14} {t} L{r - 14} {t} Q{r} {t} {r} {t + 14} L{r} {b - 14} Q{r} {b} {r - 14} {b} '
            f'L{l + 14} {b} Q{l} {b} {l} {b - 14} L{l} {t + 14} Q{l} {t} {l + 14} {t} Z')
    out = f'<path d="{wall}" fill="{WALL}" fill-rule="evenodd"/>'
    for x in range(40, W, 180):
        out += stroke(f'M{x} 0 L{x} {TABLE_TOP}', WALL_LINE, 4) if not (l - 30 < x < r + 30) else ''
    # the frame round the opening and its bars
    out += (f'<path d="M{l - 16} {t - 14} L{r + 16} {t - 14} L{r + 16} {b + 14} L{l - 16} {b + 14} Z '
            f'M{l + 14} {t} L{r - 14} {t} Q{r} {t} {r} {t + 14} L{r} {b - 14} Q{r} {b} {r - 14} {b} '
            f'L{l + 14} {b} Q{l} {b} {l} {b - 14} L{l} {t + 14} Q{l} {t} {l + 14} {t} Z" fill="{WHITE}" '
            f'fill-rule="evenodd" stroke="{INK}" stroke-width="6" stroke-linejoin="round"/>')
    third = (r - l) / 3
    for i in (1, 2):
        x = l + third * i
        out += rect(x - 7, t, 14, b - t, WHITE, 0, INK, 5)
    out += rect(l - 30, b + 10, r - l + 60, 18, WHITE, 8, INK, 6)  # the sill
    # the table top, seen from above: planks and the edge at the far side
    out += rect(-10, TABLE_TOP, W + 20, H - TABLE_TOP + 10, WOOD, 0, INK, 6)
    for i, y in enumerate(range(TABLE_TOP + 92, H, 92)):
        out += stroke(f'M0 {y} L{W} {y}', WOOD_DARK, 4)
        for k in range(3):
            x = (i * 397 + k * 503 + 140) % W
            out += stroke(f'M{x} {y - 92 + 8} L{x} {y - 8}', WOOD_DARK, 4)
    out += rect(-10, TABLE_TOP, W + 20, 16, '#DDA36A', 0, INK, 6)
    # a lamp on the far end of the table and Brax's little toy truck, to make it his room
    return out


def sky():
    """What the window shows behind its clouds: the storm and its rain."""
    l, t, r, b = WINDOW
    w, h = r - l + 8, b - t + 8
    out = rect(0, 0, w, h, STORM, 0, INK, 0)
    out += sc.rain(0, -20, w, h, 26, 7, '#D7EBFF', 5)
    return svg(w, h, out)


def rain_streak():
    return svg(16, 56, stroke('M12 5 L4 51', '#D7EBFF', 7) + stroke('M12 5 L4 51', WHITE, 3))


def transition():
    """Brax's cards on the transition screen: a pair of umbrellas turned up under the rain cloud."""
    out = sc.storm_cloud(170, 118, 0.62) + sc.storm_cloud(440, 98, 0.55)
    out += place(card_back(), 70, 150, 0.95, -8)
    out += place(card_body(umbrella()), 205, 170, 1.0, 4)
    out += place(card_back(), 330, 150, 0.95, -3)
    out += place(card_body(umbrella()), 455, 168, 1.0, 7)
    out += sparkle(300, 160, 20, YELLOW) + sparkle(440, 370, 16, YELLOW) + star(208, 376, 18)
    return svg(600, 400, out)


def write(name, text):
    with open(os.path.join(HERE, name + '.svg'), 'w') as f:
        f.write(text)


def main():
    write('back', svg(CW, CH, card_back()))
    for name, face in FACES:
        write('card_' + name, svg(CW, CH, card_body(face())))
    write('glow', svg(GLOW, GLOW, glow()))
    write('room', svg(SCREEN_W, SCREEN_H, room()))
    write('sky', sky())
    write('rain', rain_streak())
    write('transition', transition())


if __name__ == '__main__':
    main()
