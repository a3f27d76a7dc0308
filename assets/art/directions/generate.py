#!/usr/bin/python3
"""Draws the direction-arrows game's pictures, directions/*.svg, from the jigsaw pictures' pieces
(../puzzle/draw), so the town, Brax's truck seen from above and Keld's shop look as they do in
the game's jigsaw pictures. Run it with Debian's python3: /usr/bin/python3 assets/art/directions/generate.py"""
import os
import sys

sys.dont_write_bytecode = True
HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, '..', 'puzzle'))

from draw import props as p, scenery as sc, vehicles as v  # noqa: E402
from draw.ink import (INK, LOOK, WHITE, RED, BLUE, YELLOW, GREEN, PINK, WATER, WATER_INK, circle, ellipse, path,  # noqa: E402
                      place, rect, stroke, svg)

BRAX, KELD = LOOK['brax'], LOOK['keld']
LOT = '#BFE6B0'  # a building's plot of grass
ROAD = '#B7C3CE'  # the road tiles


def scaled(body, s):
    return f'<g transform="scale({s:g})">{body}</g>'


def lot():
    return rect(4, 4, 152, 152, LOT, 18, INK, 5)


def house_on_lot(roof, wall='#FFF4E4', extra=''):
    return lot() + extra + place(p.mini_house(0, 0, 1.5, roof, wall), 80, 88)


BUILDINGS = [
    lambda: lot() + sc.tree(80, 150, 0.56, seed=2),
    lambda: house_on_lot(RED),
    lambda: house_on_lot(LOOK['suvi']['main']),
    lambda: house_on_lot(BLUE),
    lambda: lot() + sc.tree(52, 104, 0.36, seed=5) + sc.tree(110, 150, 0.42, seed=8),
    lambda: lot() + ellipse(80, 84, 58, 42, WATER, WATER_INK, 6) + ellipse(64, 72, 18, 8, '#BFE1FF', INK, 0)
    + place(p.duck(0, 0, 0.55), 86, 96),
    lambda: lot() + p.flower(46, 56, 0.8) + p.flower(108, 50, 0.8, RED) + p.flower(78, 100, 0.9, YELLOW, WHITE)
    + p.flower(40, 112, 0.6, LOOK['suvi']['light']) + p.flower(122, 110, 0.7),
    lambda: lot() + sc.block(34, 146, 92, 116, BRAX['light'], BRAX['dark'], rows=2, cols=2),
    lambda: lot() + ellipse(80, 130, 56, 16, '#D7DEE5', INK, 5) + sc.fountain(80, 128, 0.42),
    lambda: house_on_lot(YELLOW, extra=sc.bush(128, 150, 0.45, seed=1)),
]


def road():
    return rect(3, 3, 114, 114, ROAD, 16, INK, 5)


def shop():
    """Keld's shop on the finish cell: a white house with a green and white awning and a blue door."""
    sx, sy = 66, 76
    out = rect(sx - 52, sy - 36, 104, 80, WHITE, 10, INK, 6)
    out += path(f'M{sx - 62} {sy - 30} L{sx - 48} {sy - 62} L{sx + 48} {sy - 62} L{sx + 62} {sy - 30} Z', KELD['main'], INK, 6)
    out += ''.join(rect(sx - 62 + i * 31, sy - 42, 31, 14, WHITE if i % 2 else KELD['main'], 4, INK, 3) for i in range(4))
    out += rect(sx - 15, sy - 2, 30, 44, BLUE, 6, INK, 5) + circle(sx + 8, sy + 20, 3, YELLOW, INK, 0)
    out += rect(sx - 44, sy - 16, 24, 22, '#E4F3FF', 5, INK, 4) + rect(sx + 20, sy - 16, 24, 22, '#E4F3FF', 5, INK, 4)
    return out


def truck():
    """Brax's truck from above, facing right, with Suvi's letter in its bed."""
    body = v.truck_top() + p.envelope(-40, 0, 64, 44, WHITE, RED, -8)
    return place(body, 118, 75)


def dots():
    return ''.join(circle(14 + i * 26, 13, 8, WHITE, INK, 3) for i in range(4))


def panel(w, h):
    return rect(4, 4, w - 8, h - 8, '#FFF6EC', 28, INK, 7)


def slot():
    return rect(4, 4, 82, 82, BRAX['light'], 16, INK, 5) + rect(22, 22, 46, 46, '#FFE6CC', 10, INK, 0)


def arrow():
    return p.arrow_tile(50, 50, 90, 'right')


def palette(size):
    c = size / 2
    out = rect(4, 4, size - 8, size - 8, '#FFF6EC', 40, INK, 7)
    out += circle(c, c, 44, BRAX['light'], INK, 5) + place(v.truck_top(), c, c, 0.3)
    return out


def go():
    return (circle(72, 72, 64, GREEN, INK, 7) + circle(72, 72, 50, '#5CC98A', INK, 0)
            + path('M54 40 L104 72 L54 104 Z', WHITE, INK, 6))


def transition():
    load = p.envelope(-130, -270, 190, 120, WHITE, RED, -6)
    return (rect(10, 352, 520, 40, '#7D8B99', 14, INK, 6) + ''.join(rect(x, 366, 50, 10, WHITE, 5, INK, 0) for x in (40, 160, 280, 400))
            + place(v.truck_side(load=load, mouth='open'), 250, 372, 0.78))


def background(w, h):
    out = rect(0, 0, w, h, '#D8F2C8', 0, INK, 0)
    # soft tufts of grass and a few bushes round the edges, clear of the map, the slots and the arrows
    for x, y in ((40, 200), (90, 420), (1290, 170), (1230, 610), (650, 735), (300, 40), (1020, 30)):
        out += stroke(f'M{x - 10} {y} Q{x - 8} {y - 16} {x - 14} {y - 24} M{x} {y} L{x} {y - 26} M{x + 10} {y} Q{x + 8} {y - 16} {x + 14} {y - 24}',
                      '#9FD69A', 5)
    out += sc.bush(1200, 96, 0.6, seed=2) + sc.bush(1290, 96, 0.45, seed=4)
    out += sc.bush(60, 96, 0.5, seed=3) + sc.tree(140, 330, 0.45, seed=6)
    out += p.flower(1160, 40, 0.5) + p.flower(1300, 520, 0.5, YELLOW, WHITE) + p.flower(30, 560, 0.5, PINK)
    return out


def write(name, w, h, body):
    with open(os.path.join(HERE, name + '.svg'), 'w') as f:
        f.write(svg(w, h, body))


def main():
    for i, draw in enumerate(BUILDINGS):
        write(f'building_{i}', 120, 120, scaled(draw(), 0.75))
    write('road', 120, 120, road())
    write('shop', 132, 132, shop())
    write('truck', 240, 150, truck())
    write('dots', 108, 26, dots())
    write('panel', 856, 125, panel(856, 125))
    write('slot', 90, 90, slot())
    write('arrow', 100, 100, arrow())
    write('palette', 354, 354, palette(354))
    write('go', 144, 144, go())
    write('transition', 540, 400, transition())
    write('background', 1334, 750, background(1334, 750))


if __name__ == '__main__':
    main()
