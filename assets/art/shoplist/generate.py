#!/usr/bin/python3
"""Draws the paint shop's art into this folder: the shop (its wall, the window onto the house
Keld is going to paint, the floor), the shelf, the ten paint buckets, the cart in two layers
(its back behind the buckets it holds, its wire front over them), the list board with its dots,
the list's numbers, the check and undo buttons, and the transition picture.

It draws with the jigsaw pictures' helpers (../puzzle/draw): the buckets are the paint pots of
the shop's pictures, one table of colours and marks for both (props.PAINTS), so the shelf the
child plays with is the shelf of the picture the child wins.

The game places these pictures by world units (100 pixels each); the numbers below that say
where a board or a slot is follow games/ShopList/ShopLayout.h.
Run it from anywhere with Debian's python3: /usr/bin/python3 assets/art/shoplist/generate.py"""
import math
import os
import sys

sys.dont_write_bytecode = True
HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, '..', 'puzzle'))

from draw import props as p, scenery as sc  # noqa: E402
from draw.ink import (INK, LOOK, WHITE, GREY, GREY_LIGHT, SKY, RED, BLUE, GREEN, ORANGE, WOOD, WOOD_DARK,  # noqa: E402
                      GRASS, GRASS_INK, circle, ellipse, n, path, place, poly, rect, stroke, svg)

KELD = LOOK['keld']
WALL = '#EAFBF1'          # the shop's wall, as in the shop's jigsaw picture
WALL_STRIPE = '#DDF5E7'
FLOOR, FLOOR_LINE = '#F4E6CF', '#E8D3B0'
PANEL = '#F4E6CF'         # the shelf's back
METAL, METAL_BACK = '#5C6B7A', '#E4EEF7'

# The paints' names in the game's order (the file names of their buckets).
NAMES = ['yellow', 'orange', 'red', 'pink', 'green', 'white', 'light_blue', 'purple', 'blue', 'dark_blue']

BUCKET_W, BUCKET_H = 132, 176  # a bucket's picture; its base is 6 px above the bottom


def write(name, w, h, body):
    with open(os.path.join(HERE, f'{name}.svg'), 'w') as f:
        f.write(svg(w, h, body))


# ---------- the buckets ----------

def bucket(index):
    return p.paint_pot(BUCKET_W / 2, BUCKET_H - 6, 1.0, index)


# ---------- the shop ----------

def floor(y, w=1334, h=750):
    """The shop's wooden floor from the height y down."""
    out = rect(-10, y, w + 20, h - y + 10, FLOOR, 0, INK, 6)
    for x in range(-120, w + 200, 140):
        out += stroke(f'M{x} {y + 3} L{x - 70} {h + 10}', FLOOR_LINE, 6)
    return out


def window(x, y, w, h):
    """The window onto the street: the house Keld is going to paint, its wall still bare."""
    out = rect(x, y, w, h, SKY, 14, INK, 8)
    out += sc.cloud(x + w * 0.3, y + 52, 0.32)
    out += rect(x + 8, y + h - 50, w - 16, 42, GRASS, 0, GRASS_INK, 0)
    hx, hy, hw = x + w / 2 - 60, y + h - 150, 120
    out += rect(hx, hy, hw, 100, '#FFF4E4', 4, INK, 5)
    out += poly([(hx - 16, hy + 4), (hx + hw / 2, hy - 58), (hx + hw + 16, hy + 4)], RED, INK, 5)
    out += rect(hx + 14, hy + 22, 30, 30, '#E4F3FF', 4, INK, 4) + rect(hx + 76, hy + 22, 30, 30, '#E4F3FF', 4, INK, 4)
    out += rect(hx + 48, hy + 50, 24, 50, KELD['main'], 4, INK, 4)
    # the frame: the cross bars and the sill
    out += stroke(f'M{n(x + w / 2)} {y} L{n(x + w / 2)} {y + h} M{x} {n(y + h * 0.45)} L{x + w} {n(y + h * 0.45)}', INK, 12)
    out += stroke(f'M{n(x + w / 2)} {y + 4} L{n(x + w / 2)} {y + h - 4} M{x + 4} {n(y + h * 0.45)} L{x + w - 4} {n(y + h * 0.45)}', WHITE, 5)
    out += rect(x - 8, y, w + 16, h, 'none', 16, INK, 8)
    return out + rect(x - 16, y + h - 4, w + 32, 24, WOOD, 8, INK, 6)


def splash(x, y, r, colour, seed):
    """A cheerful splash of paint on the wall, with two drips."""
    from draw.ink import blob
    out = path(blob(x, y, r, r * 0.85, 9, 0.2, seed), colour, INK, 5)
    for dx, length in ((-r * 0.35, r * 0.9), (r * 0.3, r * 0.6)):
        out += stroke(f'M{n(x + dx)} {n(y + r * 0.6)} L{n(x + dx)} {n(y + r * 0.6 + length)}', INK, 17)
        out += stroke(f'M{n(x + dx)} {n(y + r * 0.55)} L{n(x + dx)} {n(y + r * 0.6 + length)}', colour, 7)
    return out


def shop_sign(x, y):
    """The shop's sign over the shelf, hung from two cords: a brush and splashes of paint."""
    out = stroke(f'M{x - 120} {y - 40} L{x - 110} {y - 100} M{x + 120} {y - 40} L{x + 110} {y - 100}', INK, 5)
    out += rect(x - 170, y - 45, 340, 90, WOOD, 18, INK, 6) + rect(x - 155, y - 31, 310, 62, '#FFF4E4', 12, INK, 4)
    out += splash(x - 115, y - 6, 20, p.PAINTS[2][0], 1) + splash(x - 62, y - 2, 17, p.PAINTS[0][0], 3)
    out += splash(x + 105, y - 6, 19, p.PAINTS[8][0], 6)
    return out + p.paintbrush(x + 62, y + 8, 100, -10, GREEN)


def background():
    """1334 x 750, the whole view: world x -6.67..6.67, y -3.75..3.75."""
    out = rect(0, 0, 1334, 750, WALL, 0, INK, 0)
    for x in range(40, 1334, 120):
        out += rect(x, 0, 50, 650, WALL_STRIPE, 0, INK, 0)
    out += rect(-10, 610, 1354, 40, '#CFEEDC', 0, INK, 5)  # the skirting
    out += floor(650)
    out += window(1112, 90, 200, 250)  # world x 4.45..6.45, y 1.1..3.6
    out += shop_sign(380, 100)
    return out


def shelf():
    """580 x 480: world x -6.55..-0.75, y -2.75..2.05. The buckets stand on the boards' tops,
    190 px (y 0.15) and 440 px (y -2.35) from the top; their middles are 70 + 110 k px across."""
    out = rect(4, 20, 572, 456, PANEL, 16, INK, 6)
    out += rect(-2, 4, 584, 30, WOOD, 10, INK, 6)  # the top
    for top in (190, 440):
        out += rect(4, top - 4, 572, 24, WOOD, 8, INK, 6)
        out += stroke(f'M16 {top + 26} L564 {top + 26}', '#E6D2B5', 6)  # the board's shadow on the panel
    for x in (22, 558):
        out += stroke(f'M{x} 36 L{x} 470', '#E6D2B5', 6)
    return out


def cart_outline():
    # world x -0.95..3.65, y -3.6..0.1 in 460 x 370; the basket's top edge from x -0.35 to 3.45
    # at y -0.5, its floor from -0.05 to 3.15 at y -2.8
    return [(60, 60), (440, 60), (410, 290), (90, 290)]


def cart_back():
    return poly(cart_outline(), METAL_BACK, METAL_BACK, 0) + stroke('M66 64 L434 64', '#C9D6E2', 8)


def cart_front():
    out = ''
    (x0, y0), (x1, _), (x2, y2), (x3, _) = cart_outline()
    for i in range(1, 6):
        t = i / 6
        out += stroke(f'M{n(x0 + (x1 - x0) * t)} {y0} L{n(x3 + (x2 - x3) * t)} {y2}', METAL, 5)
    out += stroke(f'M{n(x0 + 12)} 175 L{n(x1 - 12)} 175', METAL, 5)
    out += poly(cart_outline(), 'none', INK, 10)
    # the handle on the shelf's side and the frame down to the wheels
    out += stroke('M60 60 L26 22', INK, 11) + rect(2, 6, 48, 24, RED, 11, INK, 5)
    out += stroke('M90 290 L100 326 L400 326 L410 290', INK, 10)
    for wx in (130, 370):
        out += circle(wx, 344, 21, INK, INK, 0) + circle(wx, 344, 8, GREY_LIGHT, INK, 0)
    return out


def board():
    """410 x 300: world x 0.05..4.15, y 0..3; the lines' middles 65, 150 and 235 px from the top."""
    out = rect(10, 16, 390, 276, WOOD, 22, INK, 7)
    out += rect(26, 32, 358, 246, WHITE, 14, INK, 5)
    for y in (107, 192):
        out += stroke(f'M44 {y} L366 {y}', '#E4E9EE', 5)
    return out + rect(165, 2, 80, 40, METAL, 10, INK, 5) + circle(205, 22, 7, GREY_LIGHT, INK, 3)


# The list's numbers, drawn as a sign-writer paints them: one thick stroke each, white inside an
# ink outline, so the game tints the white in the line's paint (white paint stays white and still
# reads, held by its outline). 100 x 130 px, the digit about 100 px tall round the middle.
DIGITS = {
    0: 'M0 -52 C-20 -52 -30 -30 -30 0 C-30 30 -20 52 0 52 C20 52 30 30 30 0 C30 -30 20 -52 0 -52 Z',
    1: 'M-16 -32 L6 -50 L6 50',
    2: 'M-28 -26 C-26 -54 28 -58 28 -24 C28 -2 -4 20 -30 50 L30 50',
    3: 'M-26 -40 C-8 -58 30 -52 26 -24 C23 -6 6 -3 -6 -3 M-6 -3 C18 -3 32 10 28 30 C22 56 -16 58 -30 40',
    4: 'M14 50 L14 -50 L-30 18 L32 18',
    5: 'M26 -50 L-20 -50 L-24 -6 C-6 -16 30 -12 30 18 C30 50 -14 58 -30 38',
    6: 'M22 -46 C4 -56 -28 -46 -28 10 C-28 44 -10 52 2 52 C20 52 30 40 30 22 C30 2 16 -8 0 -8 C-14 -8 -26 2 -28 12',
    7: 'M-30 -50 L30 -50 C10 -20 -2 14 -6 50',
    8: ('M0 -4 C-22 -4 -26 -20 -26 -28 C-26 -44 -12 -52 0 -52 C12 -52 26 -44 26 -28 C26 -20 22 -4 0 -4 '
        'C-26 -4 -30 16 -30 24 C-30 42 -16 52 0 52 C16 52 30 42 30 24 C30 16 26 -4 0 -4 Z'),
    9: 'M28 -12 C26 4 14 10 0 10 C-16 10 -28 -2 -28 -20 C-28 -40 -14 -52 0 -52 C18 -52 28 -38 28 -16 C28 20 12 48 -20 50',
}


def digit(d):
    line = DIGITS[d]
    return place(stroke(line, INK, 30) + stroke(line, WHITE, 15), 50, 65, 0.88)


def dot():
    return circle(22, 22, 17, WHITE, INK, 5)


def check_button():
    return p.check_button(68, 68, 62)


def undo_button():
    return p.undo_button(56, 56, 50)


# ---------- the transition ----------

def transition():
    """560 x 400: the shop seen from the door, its shelf full and Keld's list on the wall."""
    out = rect(4, 4, 552, 392, WALL, 28, INK, 7)
    out += path('M4 300 L556 300 L556 368 Q556 396 528 396 L32 396 Q4 396 4 368 Z', FLOOR, INK, 6)
    for x in range(110, 560, 110):
        out += stroke(f'M{x} 303 L{x - 40} 393', FLOOR_LINE, 5)
    s = 0.52
    out += rect(30, 40, 300, 238, PANEL, 12, INK, 5)
    for row in range(2):
        top = 40 + 104 + row * 110
        out += rect(30, top, 300, 14, WOOD, 6, INK, 5)
        for i in range(5):
            out += p.paint_pot(62 + i * 59, top, s, row * 5 + i)
    out += rect(360, 40, 150, 170, WHITE, 12, INK, 6) + rect(405, 28, 60, 26, METAL, 8, INK, 4)
    for row, (paint, count) in enumerate(((2, 2), (8, 1), (0, 3))):
        cy = 84 + row * 48
        out += place(p.paint_pot(0, 0, 0.26, paint), 392, cy + 17)
        for k in range(count):
            out += circle(432 + k * 24, cy, 9, INK, INK, 0)
    return out + rect(4, 4, 552, 392, 'none', 28, INK, 7)


def transition_cart():
    """220 x 180: the cart that rolls into the shop, empty."""
    body = cart_back() + cart_front()
    return place(body, 0, 0, 0.46)


def main():
    for i, name in enumerate(NAMES):
        write(f'bucket_{name}', BUCKET_W, BUCKET_H, bucket(i))
    write('background', 1334, 750, background())
    write('shelf', 580, 480, shelf())
    write('cart_back', 460, 370, cart_back())
    write('cart_front', 460, 370, cart_front())
    write('board', 410, 300, board())
    write('dot', 44, 44, dot())
    for d in DIGITS:
        write(f'digit_{d}', 100, 130, digit(d))
    write('check', 136, 136, check_button())
    write('undo', 112, 112, undo_button())
    write('transition', 560, 400, transition())
    write('transition_cart', 212, 172, transition_cart())


if __name__ == '__main__':
    main()
