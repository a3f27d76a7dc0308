#!/usr/bin/python3
"""Draws the rotation puzzle: Nilo's windy room (the wall, the window with the storm, the board's
frame), the transition picture, and the pictures a child sets upright. Each picture has a clear
up and down (a lighthouse, a house, a tree, a giraffe, a rocket, a boat, Brax's truck, Heli's
helicopter, a windmill, a balloon), so a piece turned a quarter reads as wrong. Pictures are
full-bleed (every pixel opaque): the game cuts its pieces from all of them. Some are narrower or
wider than the square board, and the game mounts them on paper (BAND) to fill it. The list of
pictures and boards, assets/levels/MatchRotation/pictures.txt, is written here as well.
Run it from anywhere with Debian's python3: /usr/bin/python3 assets/art/rotation/generate.py"""
import math
import os
import sys

sys.dont_write_bytecode = True
HERE = os.path.dirname(os.path.abspath(__file__))
LEVELS = os.path.normpath(os.path.join(HERE, '..', '..', 'levels', 'MatchRotation'))
sys.path.insert(0, os.path.join(HERE, '..', 'puzzle'))

from draw import chapter3 as ch3, props as p, scenery as sc, vehicles as v  # noqa: E402
from draw.ink import (INK, LOOK, WHITE, GREY, GREY_LIGHT, SKY, SKY_DEEP, NIGHT, GRASS, GRASS_DARK, GRASS_INK,  # noqa: E402
                      WATER, WATER_LIGHT, WATER_INK, WOOD, WOOD_DARK, RED, YELLOW, GREEN, BLUE, PURPLE, PINK, ORANGE,
                      STORM, circle, ellipse, n, path, place, poly, rect, sparkle, star, stroke, svg, tube)

NILO = LOOK['nilo']
BRAX = LOOK['brax']
HELI = LOOK['heli']
S = 560  # the board's size in pixels: a square picture is drawn at it
BAND = '#FFF4E4'  # the paper a narrow or wide picture is mounted on (the game's fillColor)


def sky(w, h, colour=SKY):
    return rect(0, 0, w, h, colour, 0, INK, 0)


def grass(w, h, top, fill=GRASS):
    return rect(-10, top, w + 20, h - top + 10, fill, 0, GRASS_INK, 6)


def sea(w, h, top):
    out = rect(-10, top, w + 20, h - top + 10, WATER, 0, WATER_INK, 6)
    for i, y in enumerate((top + 40, top + 80)):
        x0 = 30 + (i % 2) * 60
        while x0 < w - 40:
            out += stroke(f'M{n(x0)} {n(y)} q20 -14 40 0', WATER_LIGHT, 6)
            x0 += 120
    return out


# ---------- the pictures (each a function giving its size and its body) ----------

def lighthouse():
    w, h = 420, S
    out = sky(w, h) + sc.cloud(110, 120, 0.45) + sc.cloud(330, 200, 0.35)
    out += sea(w, h, 430)
    out += path('M60 470 Q100 400 210 410 Q330 400 370 470 Z', GREY_LIGHT, INK, 6)  # the rock
    # the tower: wide at the foot, red and white bands, a gallery and the lamp with its roof
    out += poly([(150, 440), (175, 160), (245, 160), (270, 440)], WHITE)
    for y0, y1 in ((380, 320), (260, 200)):
        k0, k1 = (440 - y0) / 280 * 25, (440 - y1) / 280 * 25
        out += poly([(150 + k0, y0), (150 + k1, y1), (270 - k1, y1), (270 - k0, y0)], RED, INK, 0)
    out += poly([(150, 440), (175, 160), (245, 160), (270, 440)], 'none')
    out += rect(192, 390, 36, 50, BLUE, 14, INK, 5)
    out += rect(150, 140, 120, 24, NILO['dark'], 8, INK, 6)
    out += rect(178, 88, 64, 54, YELLOW, 8, INK, 6)
    out += stroke('M210 92 L210 138', INK, 4)
    out += path('M166 90 L210 48 L254 90 Z', RED)
    out += circle(210, 40, 9, NILO['dark'], INK, 4)
    # its beams of light to both sides
    out += poly([(176, 100), (40, 70), (40, 130)], '#FFF0B3', '#F2C230', 4)
    out += poly([(244, 100), (380, 70), (380, 130)], '#FFF0B3', '#F2C230', 4)
    return w, h, BAND, out


def house():
    w, h = S, S
    out = sky(w, h) + sc.sun(90, 90, 46) + sc.cloud(410, 130, 0.5)
    out += grass(w, h, 420)
    out += rect(356, 120, 44, 100, '#C0504A', 6, INK, 6)  # the chimney
    out += sc.cloud(390, 100, 0.22, GREY_LIGHT, GREY, 5)    # its smoke
    out += rect(130, 250, 300, 200, '#FFF4E4', 10, INK, 6)
    out += path('M100 262 L280 120 L460 262 Z', RED)
    out += rect(250, 340, 64, 110, BLUE, 14, INK, 6) + circle(300, 398, 6, YELLOW, INK, 3)
    for x in (160, 354):
        out += rect(x, 290, 54, 54, '#A9D1FF', 8, INK, 5) + stroke(f'M{x + 27} 290 L{x + 27} 344 M{x} 317 L{x + 54} 317', INK, 4)
    out += p.flower(120, 470, 0.6) + p.flower(470, 480, 0.55, YELLOW)
    return w, h, BAND, out


def tree():
    w, h = S, S
    out = sky(w, h) + sc.cloud(120, 110, 0.4) + sc.cloud(440, 90, 0.35)
    out += grass(w, h, 460)
    out += path('M250 470 L262 300 L298 300 L310 470 Q280 480 250 470 Z', WOOD)
    out += stroke('M282 330 L330 270 M278 360 L230 300', WOOD_DARK, 12)
    from draw.ink import blob
    out += path(blob(280, 220, 200, 150, 10, 0.08, 4), GRASS_DARK, GRASS_INK, 6)
    for x, y in ((200, 200), (330, 170), (370, 260), (240, 280), (290, 120), (160, 270)):
        out += circle(x, y, 18, RED, INK, 5) + stroke(f'M{x} {y - 18} L{x + 4} {y - 28}', WOOD_DARK, 4)
    out += circle(430, 500, 12, RED, INK, 5)  # an apple fallen in the grass
    return w, h, BAND, out


def giraffe():
    w, h = 440, S
    out = sky(w, h) + sc.sun(80, 90, 40) + sc.cloud(400, 250, 0.3)
    out += grass(w, h, 470, '#BFE6B0')
    body, spot, ink = '#FFC857', '#C9822E', '#8A5A2B'
    # four legs and the body low down, the long neck up to the head at the top
    for x in (150, 190, 270, 310):
        out += rect(x - 14, 380, 28, 130, body, 10, INK, 6) + rect(x - 16, 500, 32, 18, WOOD_DARK, 6, INK, 5)
    out += ellipse(230, 370, 120, 62, body)
    out += poly([(280, 360), (300, 130), (344, 130), (348, 330)], body)
    out += ellipse(330, 110, 54, 36, body)
    out += ellipse(372, 122, 26, 20, '#FFE0A3', INK, 5)
    out += circle(322, 98, 8, INK, INK, 0) + circle(325, 95, 3, WHITE, INK, 0)
    out += stroke('M306 76 L298 50 M336 74 L340 48', INK, 6) + circle(298, 46, 8, WOOD_DARK, INK, 4) + circle(340, 44, 8, WOOD_DARK, INK, 4)
    out += path('M282 82 Q262 70 268 92 Z', body, INK, 5)  # an ear
    for x, y, r in ((190, 350, 18), (250, 390, 16), (300, 350, 14), (160, 392, 12), (318, 250, 12), (322, 180, 11), (304, 300, 10)):
        out += circle(x, y, r, spot, ink, 3)
    out += stroke('M112 360 Q90 380 96 410', ink, 6)  # the tail
    out += circle(96, 414, 8, WOOD_DARK, INK, 3)
    return w, h, BAND, out


def rocket():
    w, h = S, S
    out = sky(w, h, NIGHT) + sc.moon(460, 100, 44)
    for x, y, r in ((80, 80, 12), (170, 160, 8), (420, 250, 10), (100, 330, 9), (470, 380, 12), (60, 470, 8), (500, 500, 9)):
        out += star(x, y, r, YELLOW, '#9A7412', 3)
    # the rocket pointing up, the flame below it
    out += path('M280 500 Q250 450 270 420 L290 420 Q310 450 280 500 Z', ORANGE, INK, 5)
    out += path('M280 540 Q240 470 262 420 L298 420 Q320 470 280 540 Z', YELLOW, '#9A7412', 5)
    out += path('M200 420 L220 330 L236 420 Z', RED) + path('M360 420 L340 330 L324 420 Z', RED)
    out += path('M220 420 L220 200 Q220 110 280 60 Q340 110 340 200 L340 420 Z', WHITE)
    out += path('M226 170 Q240 100 280 64 Q320 100 334 170 Z', RED)
    out += circle(280, 250, 36, '#A9D1FF', INK, 7) + circle(268, 240, 10, WHITE, INK, 0)
    out += rect(240, 410, 80, 20, GREY_LIGHT, 6, INK, 5)
    return w, h, BAND, out


def boat():
    w, h = S, 440
    out = sky(w, h) + sc.sun(470, 80, 40) + sc.cloud(130, 110, 0.4)
    out += sea(w, h, 330)
    out += rect(270, 60, 14, 250, WOOD_DARK, 4, INK, 5)  # the mast
    out += path('M290 70 L290 290 L450 290 Z', WHITE)
    out += path('M264 90 L264 290 L130 290 Z', YELLOW)
    out += path('M270 62 L270 30 L320 44 Z', RED, INK, 5)  # the flag at the top
    out += path('M100 310 L460 310 L410 380 Q280 396 150 380 Z', RED)
    out += stroke('M130 340 L430 340', WHITE, 6)
    return w, h, BAND, out


def truck():
    w, h = S, 420
    out = sky(w, h) + sc.cloud(440, 110, 0.4)
    out += rect(-10, 330, w + 20, 100, '#7D8B99', 0, INK, 6)
    out += stroke('M20 380 L100 380 M180 380 L260 380 M340 380 L420 380 M500 380 L560 380', WHITE, 8)
    out += place(v.truck_side(mouth='smile', beacon_on=True), 290, 350, 0.9)
    return w, h, BAND, out


def helicopter():
    w, h = S, S
    out = sky(w, h) + sc.cloud(110, 110, 0.4) + sc.cloud(460, 170, 0.35)
    out += grass(w, h, 470)
    for x, wall, roof in ((70, '#FFF4E4', RED), (440, '#E4F3FF', BLUE)):
        out += rect(x - 50, 400, 100, 80, wall, 6, INK, 6) + path(f'M{x - 62} 404 L{x} 350 L{x + 62} 404 Z', roof)
        out += rect(x - 14, 440, 28, 40, WOOD, 6, INK, 4)
    out += place(v.helicopter(wave=True), 300, 390, 0.62)
    return w, h, BAND, out


def windmill():
    w, h = S, S
    out = sky(w, h, '#E4F3FF') + sc.cloud(440, 120, 0.45)
    out += path('M-10 430 Q140 360 280 380 Q430 360 570 420 L570 570 L-10 570 Z', GRASS, GRASS_INK, 6)
    out += p.windmill(280, 470, 0.95, 20)
    out += p.flower(90, 490, 0.6) + p.flower(470, 500, 0.6, YELLOW) + p.flower(160, 520, 0.5, '#A9D1FF')
    return w, h, BAND, out


def balloon():
    w, h = 460, S
    out = sky(w, h) + sc.cloud(90, 120, 0.35) + sc.cloud(380, 420, 0.4)
    out += path('M-10 520 Q120 490 230 505 Q350 490 470 520 L470 570 L-10 570 Z', GRASS, GRASS_INK, 6)
    # the balloon up top, in stripes, the ropes and the basket hanging below it
    cx, cy, r = 230, 200, 150
    out += path(f'M{cx - r} {cy} A{r} {r} 0 0 1 {cx + r} {cy} Q{cx + r} {cy + 90} {cx + 40} {cy + 190} L{cx - 40} {cy + 190} Q{cx - r} {cy + 90} {cx - r} {cy} Z', RED)
    out += path(f'M{cx - 60} {cy - 138} Q{cx - 110} {cy} {cx - 30} {cy + 190} L{cx + 30} {cy + 190} Q{cx + 110} {cy} {cx + 60} {cy - 138} Q{cx} {cy - 160} {cx - 60} {cy - 138} Z', YELLOW)
    out += stroke(f'M{cx - 40} {cy + 190} L{cx - 34} {cy + 250} M{cx + 40} {cy + 190} L{cx + 34} {cy + 250}', INK, 5)
    out += rect(cx - 44, cy + 246, 88, 60, WOOD, 10, INK, 6) + stroke(f'M{cx - 44} {cy + 266} L{cx + 44} {cy + 266}', WOOD_DARK, 5)
    return w, h, BAND, out


# name, drawing, narration clip (assets/narration/<code>.txt)
PICTURES = [('lighthouse', lighthouse, 'Rotation_Lighthouse'), ('house', house, 'Crosswords_House'),
            ('tree', tree, 'Rotation_Tree'), ('giraffe', giraffe, 'Rotation_Giraffe'),
            ('rocket', rocket, 'Rotation_Rocket'), ('boat', boat, 'Rotation_Boat'),
            ('truck', truck, 'Rotation_Truck'), ('helicopter', helicopter, 'Rotation_Helicopter'),
            ('windmill', windmill, 'Rotation_Windmill'), ('balloon', balloon, 'Rotation_Balloon')]

# The boards of one game: two small ones to learn, then three of nine pieces.
BOARDS = [(2, 2), (2, 2), (3, 3), (3, 3), (3, 3)]


# ---------- the room ----------

def background():
    w, h = 1334, 750
    out = rect(0, 0, w, h, '#E4F0FA', 0, INK, 0)
    # the floor and a skirting board
    out += rect(-10, 600, w + 20, 160, WOOD, 0, INK, 6) + rect(-10, 590, w + 20, 18, '#FFF4E4', 0, INK, 5)
    for x in range(60, w, 180):
        out += stroke(f'M{x} 612 L{x - 30} 750', WOOD_DARK, 4)
    # the window on the left: the storm outside, the wind blowing in
    out += rect(40, 70, 300, 250, STORM, 20, INK, 8) + sc.rain(60, 90, 320, 300, 12, 5, '#D7EBFF', 5)
    out += sc.storm_cloud(150, 170, 0.5) + sc.lightning(260, 170, 0.4)
    out += stroke('M190 70 L190 320 M40 195 L340 195', INK, 8)
    out += rect(28, 316, 324, 22, WHITE, 8, INK, 6)
    out += p.wind(60, 420, 240) + p.wind(1050, 160, 240) + p.wind(1000, 520, 260)
    out += p.leaf(330, 420, 1.1, 20) + p.leaf(1240, 300, 1.0, -30, ORANGE) + p.leaf(1150, 600, 1.0, 50, YELLOW)
    out += p.leaf(80, 560, 0.9, -60, ORANGE)
    return svg(w, h, out)


def frame():
    """The board's frame: Nilo's dark blue with a light inner edge, the pieces drawn inside it."""
    size = S + 56
    out = rect(3, 3, size - 6, size - 6, NILO['dark'], 30, INK, 6)
    out += rect(22, 22, size - 44, size - 44, NILO['light'], 10, INK, 5)
    for x, y in ((14, 14), (size - 14, 14), (14, size - 14), (size - 14, size - 14)):
        out += circle(x, y, 7, NILO['accent'], INK, 3)
    return svg(size, size, out)


def transition():
    """Nilo's board of nine tiles with three of them turned, and the curved arrow of a turn: the
    tiles of the jigsaw picture of this game, each drawn whole in its own square."""
    size = 420
    tile = 120
    board = ch3.rotation_board(30, 30, tile, {(0, 1): 90, (1, 1): 180, (2, 0): 270})
    out = board
    out += tube('M222 168 A48 48 0 0 1 254 228', NILO['accent'], 14, INK, 5) + poly([(238, 226), (270, 242), (270, 206)], NILO['accent'], INK, 5)
    return svg(size, size, out)


def write(name, text):
    with open(os.path.join(HERE, name + '.svg'), 'w') as f:
        f.write(text)


def main():
    write('background', background())
    write('frame', frame())
    write('transition', transition())
    lines = ['# Written by assets/art/rotation/generate.py: change the pictures there and run it again.',
             '# picture <name> <sprite> <clip said once it is upright>']
    for name, draw, clip in PICTURES:
        w, h, _, body = draw()
        write(name, svg(w, h, body))
        lines.append(f'picture {name} rotation/{name} {clip}')
    lines.append('')
    lines.append('# board <pieces across> <pieces down>: the boards of one game, in order; the last one wins')
    for c, r in BOARDS:
        lines.append(f'board {c} {r}')
    os.makedirs(LEVELS, exist_ok=True)
    with open(os.path.join(LEVELS, 'pictures.txt'), 'w') as f:
        f.write('\n'.join(lines) + '\n')


if __name__ == '__main__':
    main()
