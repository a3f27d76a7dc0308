#!/usr/bin/python3
"""Draws the firefighter game's pictures in the house style (../README.md): the street with its
houses, tree and parked car, the fire and its flame tongues, the cat and the bird's nest that
must not be sprayed, the hose nozzle, its jet and drops, a puff of steam, and the transition
picture. It draws with the jigsaw pictures' own pieces (../puzzle/draw), so the street, the cat,
the flames and Brax's truck look the same as in the game's jigsaw pictures. Run it with Debian's
python3; it rewrites the SVG files beside it:

    /usr/bin/python3 assets/art/fireman/generate.py
"""
import os
import sys

sys.dont_write_bytecode = True
HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, '..', 'puzzle'))

from draw import props as p, scenery as sc, vehicles as v  # noqa: E402
from draw.ink import (INK, BLUE, GREEN, GREY, GREY_LIGHT, RED, WATER, WATER_INK, WATER_LIGHT, WHITE, WOOD,  # noqa: E402
                      WOOD_DARK, YELLOW, blob, circle, drop, ellipse, n, path, place, poly, rect, stroke, svg)

W, H = 1334, 750  # the street fills the screen: 100 px a world unit, world (0, 0) in the middle
GLASS = '#E4F3FF'
SKY = '#C9D6E2'
WINDOW = 110  # a window's side

# The streets, each drawn to go with its spots in assets/levels/FireMan/streets.txt: a spot is the
# middle of a window's sill (or the tree's crown, or the car's roof), where a fire stands; `spots()`
# prints them. Points are picture pixels from the top left; a spot at pixel (x, y) is at world
# ((x - 667) / 100, (375 - y) / 100). Brax's truck and its hose reel stand at the lower left of
# every street, where the game starts the hose.
STREETS = {
    # the storm street: the red-roofed house, the tree and the car, the flat-roofed block
    'street': dict(
        house=dict(x=250, w=330, h=390, wall='#FFF4E4', roof=RED, door=(455, 450, 90, 150, BLUE),
                   windows=((285, 260), (445, 260), (285, 430))),
        block=dict(x=820, w=470, h=330, wall='#E4F3FF', roof=BLUE, glass='#FFF0B3', door=(1010, 470, 90, 130, '#F28C28'),
                   windows=((850, 310), (1000, 310), (1150, 310), (850, 460), (1150, 460))),
        tree=(695, 1.35), car=700, clouds=((140, 110, 0.9), (760, 70, 0.7), (1180, 130, 0.8))),
    # the corner: the yellow block with the green roof, the blue house, the tree and the car at the end
    'street_corner': dict(
        block=dict(x=215, w=360, h=400, wall='#FFF0B3', roof=GREEN, glass=GLASS, door=(440, 440, 90, 160, RED),
                   windows=((250, 250), (420, 250), (250, 420))),
        house=dict(x=660, w=340, h=380, wall='#E4F3FF', roof='#C9675E', door=(700, 450, 90, 150, '#F28C28'),
                   windows=((695, 260), (855, 260), (855, 430))),
        tree=(1160, 1.2), car=1130, clouds=((420, 90, 0.8), (1000, 60, 0.9))),
}
FLOOR = 600  # the buildings stand on the pavement's top


def sill(x, y):
    """The foot of a fire at the window whose top left is (x, y)."""
    return (x + WINDOW / 2, y + WINDOW - 6)


def crown(x, s):
    return (x, FLOOR - 180 * s)


def roof_of_car(x):
    return (x + 15, 556)


def street_sky(clouds):
    out = rect(-4, -4, W + 8, H + 8, SKY, 0, INK, 0)
    for cx, cy, cs in clouds:
        out += sc.cloud(cx, cy, cs, '#E4EBF1', GREY, 6)
    return out


def window(x, y, glass=GLASS):
    out = rect(x, y, WINDOW, WINDOW, glass, 10, INK, 6)
    out += stroke(f'M{x + WINDOW / 2} {y} L{x + WINDOW / 2} {y + WINDOW} M{x} {y + WINDOW / 2} L{x + WINDOW} {y + WINDOW / 2}', INK, 5)
    return out + rect(x - 10, y + WINDOW - 4, WINDOW + 20, 16, WHITE, 6, INK, 5)  # the sill


def door(dx, dy, dw, dh, colour):
    return rect(dx, dy, dw, dh, colour, 10, INK, 6) + circle(dx + dw - 18, dy + dh / 2, 6, YELLOW, INK, 0)


def house(x, w, h, wall, roof, door, windows):
    """A house with a pointed roof and a chimney."""
    y = FLOOR
    out = rect(x + w * 0.68, y - h - 90, 44, 110, '#C9675E', 4, INK, 6)  # the chimney
    out += rect(x, y - h, w, h, wall, 8, INK, 6)
    out += poly([(x - 24, y - h + 8), (x + w / 2, y - h - 120), (x + w + 24, y - h + 8)], roof, INK, 6)
    for wx, wy in windows:
        out += window(wx, wy)
    return out + globals()['door'](*door)


def block(x, w, h, wall, roof, glass, door, windows):
    """A building with a flat roof and an awning over its door."""
    y = FLOOR
    out = rect(x, y - h, w, h, wall, 8, INK, 6) + rect(x - 12, y - h - 18, w + 24, 30, roof, 10, INK, 6)
    for wx, wy in windows:
        out += window(wx, wy, glass)
    dx, dy, dw, _, _ = door
    out += globals()['door'](*door)
    return out + rect(dx - 20, dy - 34, dw + 40, 24, RED if roof != RED else BLUE, 8, INK, 5)


def tree(x, s):
    y = FLOOR
    out = rect(x - 18 * s, y - 140 * s, 36 * s, 140 * s, WOOD, 10 * s, INK, 6)
    out += stroke(f'M{n(x)} {n(y - 100 * s)} L{n(x + 40 * s)} {n(y - 140 * s)}', WOOD_DARK, 10)
    out += path(blob(x, y - 200 * s, 92 * s, 78 * s, 9, 0.1, 2), '#3BB273', '#1D6B42', 6)
    out += circle(x - 40 * s, y - 226 * s, 12 * s, '#B8F0CF', INK, 0) + circle(x + 34 * s, y - 176 * s, 9 * s, '#B8F0CF', INK, 0)
    return out


def car(x, y=712):
    """A small green car parked facing left, its wheels on y."""
    out = path(f'M{x - 130} {y - 30} L{x - 130} {y - 70} Q{x - 128} {y - 92} {x - 100} {y - 94} L{x - 70} {y - 96} '
               f'L{x - 40} {y - 146} Q{x - 30} {y - 160} {x - 10} {y - 160} L{x + 70} {y - 160} Q{x + 90} {y - 160} {x + 98} {y - 144} '
               f'L{x + 120} {y - 96} Q{x + 140} {y - 92} {x + 140} {y - 70} L{x + 140} {y - 30} Z', GREEN, INK, 6)
    out += path(f'M{x - 26} {y - 100} L{x - 4} {y - 140} L{x + 30} {y - 140} L{x + 30} {y - 100} Z', GLASS, INK, 5)
    out += path(f'M{x + 44} {y - 100} L{x + 44} {y - 140} L{x + 72} {y - 140} Q{x + 82} {y - 140} {x + 86} {y - 130} L{x + 100} {y - 100} Z', GLASS, INK, 5)
    out += circle(x - 116, y - 64, 10, YELLOW, INK, 4) + rect(x - 138, y - 44, 30, 16, GREY_LIGHT, 6, INK, 4)
    for wx in (x - 78, x + 88):
        out += circle(wx, y - 26, 28, '#3D4957', INK, 6) + circle(wx, y - 26, 11, GREY_LIGHT, INK, 4)
    return out


def street(layout):
    out = street_sky(layout['clouds'])
    out += house(**layout['house']) + block(**layout['block']) + tree(*layout['tree'])
    out += rect(-20, 596, W + 40, 52, GREY_LIGHT, 0, INK, 6)             # the pavement
    out += rect(-20, 646, W + 40, 130, '#7D8B99', 0, INK, 6)            # the road
    out += ''.join(rect(x, 712, 80, 12, WHITE, 6, INK, 0) for x in range(360, 1000, 170))
    out += place(v.truck_side(driver=False, beacon_on=True, mouth='smile'), 170, 742, 0.62)
    out += p.hose_coil(100, 636, 36, RED)  # the reel the hose comes from, on the truck's bed
    return out + car(layout['car'])


def spots(name, layout):
    """The street's spot lines for assets/levels/FireMan/streets.txt, left to right."""
    points = [(sill(*w), 'cat') for b in ('house', 'block') for w in layout[b]['windows']]
    points += [(crown(*layout['tree']), 'nest'), (roof_of_car(layout['car']), 'cat')]
    lines = [f'street {name} fireman/{name}']
    for (x, y), decoy in sorted(points):
        lines.append(f'spot {(x - 667) / 100:g} {(375 - y) / 100:g} {decoy}')
    return '\n'.join(lines)


def fire():
    """The fire at its full size (a flame bursting up), drawn around its middle: 140 x 170."""
    return p.flame(70, 166, 0.86) + circle(52, 120, 8, '#FFF0B3', INK, 0)


def tongue():
    """One flame tongue flying up from a fire: the fire's particles, 40 x 56."""
    out = path('M20 52 Q4 44 8 30 Q12 20 20 4 Q30 20 33 30 Q37 44 20 52 Z', '#FF8A3D', '#9C3A0B', 4)
    return out + path('M20 46 Q13 42 15 34 Q17 28 20 20 Q25 28 26 34 Q27 42 20 46 Z', YELLOW, '#9C3A0B', 0)


def cat():
    """The cat sitting on a sill, looking at us: not to be sprayed. 150 x 140, sitting on the bottom."""
    return p.cat(66, 134, 0.78)


def nest():
    """A bird's nest with two chicks calling for food: not to be sprayed. 160 x 120."""
    out = ''
    for cx, beak in ((58, 1), (102, -1)):
        out += ellipse(cx, 52, 26, 28, YELLOW, INK, 6)
        out += circle(cx - 8 * beak, 44, 5, INK, INK, 0)
        out += poly([(cx + 14 * beak, 50), (cx + 36 * beak, 42), (cx + 16 * beak, 62)], '#F28C28', INK, 4)
    out += path('M8 72 Q10 116 80 116 Q150 116 152 72 Q120 84 80 84 Q40 84 8 72 Z', '#C98B4F', INK, 6)
    out += stroke('M24 86 Q60 100 110 92 M40 104 Q84 110 134 96 M18 76 Q50 92 142 78', WOOD_DARK, 5)
    return out


def nozzle():
    """The hose's nozzle pointing up, its back at the bottom: 70 x 130."""
    return place(p.nozzle(0, 0, 1.0, -90), 35, 124)


def jet():
    """The jet of water from the nozzle's tip (bottom) up to the finger (top): 90 x 130."""
    return place(p.spray(0, 0, 92, 34, -90, drops=False), 45, 126)


def drop_svg():
    return drop(20, 32, 16)


def steam():
    """A puff of steam as the water hits a fire: 90 x 70."""
    return path(blob(45, 38, 36, 26, 7, 0.16, 3), WHITE, GREY, 5) + path(blob(58, 24, 20, 14, 6, 0.16, 5), '#F2F5F8', GREY, 4)


def transition():
    """The transition screen's picture, 600 x 400: a window onto the burning house, the cat safe in
    its window, and the nozzle spraying the fire out."""
    out = rect(3, 3, 594, 394, SKY, 36, INK, 6)
    out += rect(120, 100, 300, 300, '#FFF4E4', 8, INK, 6) + poly([(96, 108), (270, 12), (444, 108)], RED, INK, 6)
    out += window(150, 140) + window(290, 140) + window(150, 270, '#FFF0B3')
    out += p.flame(345, 246, 0.62) + p.smoke(370, 120, 0.6, 1)
    out += place(cat(), 153, 276, 0.72)
    out += path('M6 350 L594 350 L594 358 Q594 394 558 394 L42 394 Q6 394 6 358 Z', '#7D8B99', INK, 6)
    out += place(p.nozzle(0, 0, 1.0, -60), 470, 380) + place(p.spray(0, 0, 140, 30, -152), 520, 300)
    out += drop(372, 196, 12) + drop(400, 170, 10)
    # the frame again over what reaches its edge
    return out + rect(3, 3, 594, 394, 'none', 36, INK, 8)


PICTURES = {
    'fire': (140, 170, fire),
    'tongue': (40, 56, tongue),
    'cat': (150, 140, cat),
    'nest': (160, 120, nest),
    'nozzle': (70, 130, nozzle),
    'jet': (90, 130, jet),
    'drop': (40, 56, drop_svg),
    'steam': (90, 70, steam),
    'transition': (600, 400, transition),
}


def main():
    for name, (w, h, draw) in PICTURES.items():
        with open(os.path.join(HERE, f'{name}.svg'), 'w') as f:
            f.write(svg(w, h, draw()))
    for name, layout in STREETS.items():
        with open(os.path.join(HERE, f'{name}.svg'), 'w') as f:
            f.write(svg(W, H, street(layout)))
        print(spots(name, layout) + '\n')


if __name__ == '__main__':
    main()
