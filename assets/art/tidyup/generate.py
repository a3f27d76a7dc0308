#!/usr/bin/python3
"""Draws the tidy-up game's pictures in the house style (../README.md), with the jigsaw pictures'
own pieces (assets/art/puzzle/draw/), so the toy room, its shelf, the yellow bucket, the broom
and the toys look as in pictures 28 and 29: the room (wall, window, bookcase, floor), the
bucket's back and front (toys put away sit between the two), every toy with its outline, the
broom, a speck of dust, and the transition picture. Run it from anywhere with Debian's python3;
it rewrites every file beside it:

    /usr/bin/python3 assets/art/tidyup/generate.py

The room is laid out for the game's numbers (assets/levels/TidyUp/room.txt): a world point
(x, y) is the screen pixel (667 + 100 x, 375 - 100 y). The room is plainer than picture 28 on
purpose: one window, one bookcase of six cells, the bucket, nothing else on the floor, so the
toys and their outlines are what a child sees first."""
import math
import os
import re
import sys

sys.dont_write_bytecode = True
HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, '..', 'puzzle'))

from draw import cast, props as p, scenery as sc  # noqa: E402
from draw.ink import (INK, LOOK, WHITE, GREY, GREY_LIGHT, SKY, YELLOW, RED, BLUE, GREEN, PURPLE, PINK, ORANGE,  # noqa: E402
                      WOOD, WOOD_DARK, circle, ellipse, n, path, place, poly, rect, sparkle, star, stroke, svg, tube,
                      heart, blob)

W, H = 1334, 750
WALL = '#E4F0FA'
FLOOR, FLOOR_LINE = '#F2DDBB', '#E4C99C'
CELL = '#FFF6EC'
FLOOR_Y = 465           # the wall meets the floor (world y -0.9)
SHELF = (757, 85, 1277, 475)  # the bookcase, x0 y0 x1 y1 (world x 0.9 to 6.1, y 2.9 to -1.0)
FRAME, DIVIDER = 18, 14
# The outlines: a pale fill with a darker line, so the shape reads on the cream cells and the wall.
OUTLINE_FILL, OUTLINE_LINE = '#EADFCC', '#B9A27F'
DUST, DUST_INK = '#CDBEA6', '#9C876A'
TOY_BOX = 130      # a shelf toy's picture, standing on its bottom edge
SMALL_BOX = 100    # a bucket toy's picture


def write(name, text):
    full = os.path.join(HERE, name + '.svg')
    os.makedirs(os.path.dirname(full), exist_ok=True)
    with open(full, 'w') as f:
        f.write(text)


def outline(body):
    """A toy's place: its own drawing in one pale fill with a darker line (what was ink, such as
    wheels and eyes, in the line's colour)."""
    body = body.replace(f'fill="{INK}"', f'fill="{OUTLINE_LINE}"')
    body = re.sub(rf'fill="#(?!{OUTLINE_LINE[1:]})[0-9A-Fa-f]{{6}}"', f'fill="{OUTLINE_FILL}"', body)
    return re.sub(r'stroke="#[0-9A-Fa-f]{6}"', f'stroke="{OUTLINE_LINE}"', body)


# ---------- the toys: each drawn standing on (x, y), the bottom middle of its box ----------

def robot(x, y):
    out = rect(x - 16, y - 30, 12, 30, GREY, 5, INK, 5) + rect(x + 4, y - 30, 12, 30, GREY, 5, INK, 5)
    out += tube(f'M{x - 30} {y - 70} L{x - 42} {y - 44}', GREY, 8, INK, 5) + tube(f'M{x + 30} {y - 70} L{x + 42} {y - 44}', GREY, 8, INK, 5)
    out += rect(x - 32, y - 82, 64, 54, BLUE, 10, INK, 6) + rect(x - 16, y - 68, 32, 20, YELLOW, 5, INK, 4)
    out += stroke(f'M{x} {y - 100} L{x} {y - 118}', INK, 5) + circle(x, y - 120, 7, RED, INK, 4)
    out += rect(x - 26, y - 110, 52, 30, GREY_LIGHT, 9, INK, 6)
    return out + circle(x - 11, y - 96, 5, INK, INK, 0) + circle(x + 11, y - 96, 5, INK, INK, 0)


def train(x, y):
    out = rect(x - 56, y - 58, 64, 34, RED, 8, INK, 6) + rect(x - 2, y - 96, 52, 72, BLUE, 8, INK, 6)
    out += rect(x + 8, y - 86, 32, 24, '#E4F3FF', 5, INK, 4) + rect(x - 44, y - 84, 18, 28, GREY, 4, INK, 5)
    out += rect(x - 50, y - 92, 30, 10, GREY, 4, INK, 4) + rect(x - 6, y - 104, 60, 12, RED, 6, INK, 5)
    for wx, r in ((-36, 15), (-4, 15), (30, 17)):
        out += circle(x + wx, y - 16, r, INK, INK, 0) + circle(x + wx, y - 16, r * 0.42, YELLOW, INK, 0)
    return out


def drum(x, y):
    out = ellipse(x, y - 24, 48, 14, RED, INK, 6) + rect(x - 48, y - 78, 96, 54, RED, 0, INK, 0)
    out += stroke(f'M{x - 48} {y - 78} L{x - 48} {y - 24} M{x + 48} {y - 78} L{x + 48} {y - 24}', INK, 6)
    out += stroke(f'M{x - 44} {y - 70} L{x - 22} {y - 34} L{x} {y - 70} L{x + 22} {y - 34} L{x + 44} {y - 70}', YELLOW, 6)
    out += ellipse(x, y - 78, 48, 14, '#FFF6EC', INK, 6)
    out += tube(f'M{x - 8} {y - 86} L{x - 40} {y - 118}', WOOD, 5, INK, 4) + circle(x - 42, y - 120, 8, YELLOW, INK, 4)
    return out + tube(f'M{x + 8} {y - 86} L{x + 40} {y - 118}', WOOD, 5, INK, 4) + circle(x + 42, y - 120, 8, YELLOW, INK, 4)


def boat(x, y):
    out = stroke(f'M{x} {y - 36} L{x} {y - 118}', INK, 8)
    out += path(f'M{x + 4} {y - 114} L{x + 4} {y - 44} L{x + 52} {y - 44} Z', WHITE, INK, 5)
    out += path(f'M{x - 4} {y - 100} L{x - 4} {y - 44} L{x - 40} {y - 44} Z', YELLOW, INK, 5)
    out += path(f'M{x - 58} {y - 40} L{x + 58} {y - 40} L{x + 40} {y - 6} Q{x} {y} {x - 40} {y - 6} Z', BLUE, INK, 6)
    return out + circle(x - 20, y - 24, 6, WHITE, INK, 3) + circle(x + 14, y - 24, 6, WHITE, INK, 3)


def rocket(x, y):
    out = path(f'M{x - 22} {y - 40} L{x - 46} {y - 8} L{x - 22} {y - 14} Z', RED, INK, 5)
    out += path(f'M{x + 22} {y - 40} L{x + 46} {y - 8} L{x + 22} {y - 14} Z', RED, INK, 5)
    out += path(f'M{x} {y - 122} Q{x + 30} {y - 92} {x + 26} {y - 14} L{x - 26} {y - 14} Q{x - 30} {y - 92} {x} {y - 122} Z', WHITE, INK, 6)
    out += path(f'M{x} {y - 122} Q{x + 16} {y - 108} {x + 21} {y - 94} L{x - 21} {y - 94} Q{x - 16} {y - 108} {x} {y - 122} Z', RED, INK, 5)
    out += circle(x, y - 66, 13, SKY, INK, 5) + rect(x - 14, y - 18, 28, 14, GREY, 5, INK, 5)
    return out


def plane(x, y):
    return p.toy_plane(x + 4, y, 0.3)


SHELF_TOYS = {
    'teddy': lambda x, y: p.teddy(x, y - 2, 0.6),
    'blocks': lambda x, y: p.blocks(x + 5, y - 2, 0.9),
    'car': lambda x, y: p.toy_car(x - 2, y - 4, 0.72),
    'ball': lambda x, y: p.toy_ball(x, y - 52, 50),
    'plane': plane,
    'robot': robot,
    'train': train,
    'drum': drum,
    'boat': boat,
    'rocket': rocket,
}


def bouncy(x, y):
    return circle(x, y - 38, 34, RED, INK, 6) + star(x, y - 38, 17, WHITE, INK, 4) + circle(x - 14, y - 54, 5, WHITE, INK, 0)


def spinning_top(x, y):
    out = stroke(f'M{x} {y - 70} L{x} {y - 88}', INK, 12) + stroke(f'M{x} {y - 70} L{x} {y - 88}', WOOD, 5)
    out += path(f'M{x - 40} {y - 60} Q{x - 42} {y - 76} {x} {y - 76} Q{x + 42} {y - 76} {x + 40} {y - 60} L{x + 4} {y - 6} L{x - 4} {y - 6} Z', PURPLE, INK, 6)
    return out + stroke(f'M{x - 36} {y - 58} L{x + 36} {y - 58}', YELLOW, 6) + stroke(f'M{x - 22} {y - 38} L{x + 22} {y - 38}', PINK, 6)


def crayon(x, y):
    out = path(f'M{x - 16} {y - 4} L{x - 16} {y - 66} L{x} {y - 92} L{x + 16} {y - 66} L{x + 16} {y - 4} Z', GREEN, INK, 5)
    out += path(f'M{x - 16} {y - 66} L{x} {y - 92} L{x + 16} {y - 66} Z', '#F4D8B0', INK, 4)
    out += path(f'M{x - 6} {y - 82} L{x} {y - 92} L{x + 6} {y - 82} Z', GREEN, INK, 3)
    return out + stroke(f'M{x - 16} {y - 22} L{x + 16} {y - 22} M{x - 16} {y - 50} L{x + 16} {y - 50}', '#1D6B42', 4)


def cube(x, y):
    out = rect(x - 32, y - 66, 64, 62, ORANGE, 10, INK, 6)
    return out + heart(x, y - 34, 14, WHITE, INK, 3) + circle(x - 20, y - 56, 4, WHITE, INK, 0)


BUCKET_TOYS = {
    'duck': lambda x, y: p.duck(x - 8, y - 4, 0.62),
    'bouncy': bouncy,
    'top': spinning_top,
    'crayon': crayon,
    'cube': cube,
}


def toy_svg(draw, box):
    return svg(box, box, draw(box / 2, box - 4))


# ---------- the room ----------

def planks():
    out = rect(-10, FLOOR_Y, W + 20, H - FLOOR_Y + 10, FLOOR, 0, INK, 0)
    for x in range(-260, W + 300, 150):
        out += stroke(f'M{x} {FLOOR_Y} L{x - 90} {H}', FLOOR_LINE, 6)
    out += stroke(f'M-10 {FLOOR_Y + 150} L{W + 10} {FLOOR_Y + 150}', FLOOR_LINE, 5)
    return out


def window():
    x0, y0, w, h = 240, 78, 270, 196
    out = rect(x0 - 14, y0 + h - 4, w + 28, 20, WOOD, 8, INK, 6)
    out += rect(x0, y0, w, h, SKY, 18, INK, 8) + sc.cloud(x0 + 78, y0 + 84, 0.32) + sc.cloud(x0 + 200, y0 + 170, 0.26)
    return out + stroke(f'M{x0 + w / 2} {y0} L{x0 + w / 2} {y0 + h} M{x0} {y0 + h / 2} L{x0 + w} {y0 + h / 2}', INK, 8)


def shelf_cells():
    """The six cells of the bookcase, left to right then top to bottom: (x0, y0, x1, y1)."""
    x0, y0, x1, y1 = SHELF
    inner_w = (x1 - x0) - 2 * FRAME - 2 * DIVIDER
    inner_h = (y1 - y0) - 2 * FRAME - DIVIDER
    cw, ch = inner_w / 3, inner_h / 2
    cells = []
    for row in range(2):
        for col in range(3):
            cx0 = x0 + FRAME + col * (cw + DIVIDER)
            cy0 = y0 + FRAME + row * (ch + DIVIDER)
            cells.append((cx0, cy0, cx0 + cw, cy0 + ch))
    return cells


def bookcase():
    x0, y0, x1, y1 = SHELF
    out = rect(x0 + 20, y1 - 6, 26, 14, WOOD_DARK, 4, INK, 5) + rect(x1 - 46, y1 - 6, 26, 14, WOOD_DARK, 4, INK, 5)
    out += rect(x0, y0, x1 - x0, y1 - y0 - 4, WOOD, 16, INK, 7)
    for cx0, cy0, cx1, cy1 in shelf_cells():
        out += rect(cx0, cy0, cx1 - cx0, cy1 - cy0, CELL, 8, INK, 5)
        out += stroke(f'M{n(cx0 + 10)} {n(cy1 - 3)} L{n(cx1 - 10)} {n(cy1 - 3)}', '#E9DDCB', 5)
    return out


def room():
    out = rect(0, 0, W, H, WALL, 0, INK, 0) + planks()
    out += rect(-10, FLOOR_Y - 16, W + 20, 22, CELL, 0, INK, 6)
    return svg(W, H, out + window() + bookcase())


# ---------- the bucket, the broom, the dust ----------

BUCKET_W, BUCKET_H = 320, 270
RIM_Y = 104           # the rim's middle line, from the top of the bucket's box
RIM_RX, RIM_RY = 132, 30


def bucket_back():
    c = BUCKET_W / 2
    out = stroke(f'M{c - 118} {RIM_Y} Q{c} {RIM_Y - 170} {c + 118} {RIM_Y}', INK, 16) + stroke(f'M{c - 118} {RIM_Y} Q{c} {RIM_Y - 170} {c + 118} {RIM_Y}', GREY_LIGHT, 6)
    out += ellipse(c, RIM_Y, RIM_RX, RIM_RY, '#B9C4CF', INK, 7)
    return svg(BUCKET_W, BUCKET_H, out)


def bucket_front():
    c = BUCKET_W / 2
    bottom = BUCKET_H - 6
    body = (f'M{c - RIM_RX} {RIM_Y} A{RIM_RX} {RIM_RY} 0 0 0 {c + RIM_RX} {RIM_Y} '
            f'L{c + 100} {bottom - 10} Q{c} {bottom + 8} {c - 100} {bottom - 10} Z')
    out = path(body, YELLOW, INK, 7)
    out += stroke(f'M{c - RIM_RX} {RIM_Y} A{RIM_RX} {RIM_RY} 0 0 0 {c + RIM_RX} {RIM_Y}', '#F2C230', 10)
    out += stroke(f'M{c - RIM_RX} {RIM_Y} A{RIM_RX} {RIM_RY} 0 0 0 {c + RIM_RX} {RIM_Y}', INK, 7)
    out += star(c, RIM_Y + 86, 42, WHITE, INK, 6)
    return svg(BUCKET_W, BUCKET_H, out)


BROOM_W, BROOM_H = 130, 340


def broom():
    c = BROOM_W / 2
    return svg(BROOM_W, BROOM_H, p.broom(c, BROOM_H - 10, 320, 0))


def dust_speck():
    out = path(blob(22, 16, 16, 10, 7, 0.2, 3), DUST, DUST_INK, 3) + circle(33, 8, 5, DUST, DUST_INK, 2)
    return svg(44, 30, out)


# ---------- the transition picture ----------

def transition():
    """The messy room in a round-cornered card: toys all over the dusty floor, their outlines on
    the shelf, the bucket, the broom, and Brax with his arms out: what a mess!"""
    w, h = 600, 400
    out = rect(6, 6, w - 12, h - 12, WALL, 28, INK, 7)
    out += path(f'M6 262 L{w - 6} 262 L{w - 6} 366 Q{w - 6} {h - 6} {w - 34} {h - 6} L34 {h - 6} Q6 {h - 6} 6 366 Z', FLOOR, INK, 7)
    for x in range(60, w, 110):
        out += stroke(f'M{x} 266 L{x - 40} {h - 10}', FLOOR_LINE, 5)
    out += rect(360, 40, 200, 150, WOOD, 12, INK, 6) + rect(374, 54, 172, 58, CELL, 6, INK, 4) + rect(374, 120, 172, 58, CELL, 6, INK, 4)
    out += place(outline(p.teddy(0, 0, 0.3)), 420, 110) + place(outline(p.toy_car(0, 0, 0.5)), 500, 176) + place(outline(p.blocks(0, 0, 0.4)), 500, 110)
    out += place(outline(p.toy_ball(0, 0, 24)), 420, 152)
    out += p.bucket(120, 262, 0.75, YELLOW, None, True, 'star')
    out += p.dust(80, 352, 0.8, 2) + p.dust(330, 368, 0.7, 5) + p.dust(520, 356, 0.8, 7)
    out += p.toy_ball(64, 312, 30) + p.toy_car(520, 330, 0.55, GREEN) + p.blocks(410, 372, 0.45) + p.duck(140, 356, 0.5)
    out += cast.person('brax', 290, 388, 0.82, pose={'arm_left': -40, 'arm_right': 40}, mouth='open')
    return svg(w, h, out)


def main():
    write('room', room())
    write('bucket_back', bucket_back())
    write('bucket_front', bucket_front())
    write('broom', broom())
    write('dust', dust_speck())
    write('transition', transition())
    for name, draw in SHELF_TOYS.items():
        write(f'toy_{name}', toy_svg(draw, TOY_BOX))
        write(f'outline_{name}', outline(toy_svg(draw, TOY_BOX)))
    for name, draw in BUCKET_TOYS.items():
        write(f'toy_{name}', toy_svg(draw, SMALL_BOX))
        write(f'outline_{name}', outline(toy_svg(draw, SMALL_BOX)))


if __name__ == '__main__':
    main()
