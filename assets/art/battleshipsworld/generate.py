#!/usr/bin/python3
"""Draws the coordinates game's art into this folder: the town's buildings that hide on the
grid, the burning house, the flames and smoke of the fire, the grid's play area, cells and
label tabs, Heli's pad, the town behind it all, the raindrops and the transition pictures.
The shapes are the jigsaw pictures' own (../puzzle/draw/), so the game looks like its
pictures 32 and 33: a green grid with white edge tabs, little houses with coloured roofs,
Heli's helicopter over the town in the rain.
Run it from anywhere with Debian's python3: /usr/bin/python3 assets/art/battleshipsworld/generate.py"""
import os
import sys

sys.dont_write_bytecode = True
HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, '..', 'puzzle'))

from draw import props as p, scenery as sc, vehicles as v  # noqa: E402
from draw.ink import (INK, LOOK, WHITE, GREY, GREY_LIGHT, YELLOW, RED, BLUE, GREEN, PURPLE, ORANGE, PINK, WOOD,  # noqa: E402
                      WOOD_DARK, GRASS, GRASS_INK, STORM, circle, ellipse, n, path, place, poly, rect, stroke, svg)

HELI = LOOK['heli']
WALL = '#FFF4E4'
GLASS = '#E4F3FF'
FIELD = '#BFE6B0'   # the grid's green, as in the jigsaw picture
CELL = '#E6F5DA'
CELL_LIT = '#FFF6C9'
B = 100  # px: one building's box, one cell


def window(x, y, w=16, lit=GLASS):
    return rect(x, y, w, w, lit, 4, INK, 4)


def house(wall=WALL, roof=RED, door=BLUE):
    return sc.house(18, 90, 64, 44, wall, roof, door, 2, True, 30)


def cottage():
    out = rect(20, 52, 60, 38, '#FFE3DE', 6, INK, 6)
    out += path('M12 56 Q50 14 88 56 Z', PURPLE, INK, 6)  # a round thatched roof
    out += rect(42, 66, 16, 24, WOOD, 8, INK, 5) + window(26, 62) + window(62, 62)
    return out


def shop():
    out = rect(14, 40, 72, 50, WHITE, 6, INK, 6)
    # the striped awning over the shop window
    stripes = ''.join(rect(14 + i * 18, 30, 18, 18, RED if i % 2 == 0 else WHITE, 0, INK, 0) for i in range(4))
    out += stripes + rect(14, 30, 72, 18, 'none', 6, INK, 6)
    out += path('M14 48 Q23 58 32 48 Q41 58 50 48 Q59 58 68 48 Q77 58 86 48', 'none', INK, 5)
    out += rect(22, 60, 30, 22, GLASS, 4, INK, 5) + rect(58, 58, 20, 32, GREEN, 6, INK, 5)
    out += circle(30, 72, 6, ORANGE, INK, 3) + circle(42, 74, 6, RED, INK, 3)  # fruit in the window
    return out


def school():
    out = rect(12, 48, 76, 42, '#FFD3A6', 6, INK, 6)
    out += rect(36, 22, 28, 30, '#FFD3A6', 4, INK, 6) + poly([(30, 24), (50, 6), (70, 24)], BLUE, INK, 6)
    out += circle(50, 36, 7, YELLOW, INK, 4)  # the bell
    out += window(18, 58) + window(66, 58) + rect(42, 64, 16, 26, BLUE, 7, INK, 5)
    return out


def barn():
    out = path('M14 90 L14 46 L50 20 L86 46 L86 90 Z', RED, INK, 6)
    out += rect(34, 56, 32, 34, WHITE, 4, INK, 5)
    out += stroke('M34 56 L66 90 M66 56 L34 90', INK, 4)
    out += circle(50, 40, 7, WHITE, INK, 4)
    return out


def flats():
    out = rect(24, 14, 52, 76, '#D9C6FA', 6, INK, 6) + rect(20, 8, 60, 12, PURPLE, 5, INK, 5)
    for r in range(3):
        for c in range(2):
            out += window(32 + c * 22, 26 + r * 18, 14, YELLOW if (r + c) % 2 == 0 else GLASS)
    return out + rect(42, 78, 16, 12, BLUE, 4, INK, 4)


def bakery():
    out = sc.house(16, 90, 68, 42, '#FFF0B3', ORANGE, RED, 1, False, 26)
    # the round sign with a bun on it, hung from the wall
    out += stroke('M72 46 L82 46', INK, 4) + circle(80, 58, 12, WHITE, INK, 4)
    out += path('M72 60 Q80 48 88 60 Z', WOOD, INK, 3)
    return out


def windmill():
    """The jigsaw's windmill (white tower, red sails, yellow hub), drawn at the size of a cell."""
    out = path('M36 92 L42 44 L58 44 L64 92 Z', WHITE, INK, 6) + rect(45, 72, 10, 20, WOOD, 5, INK, 4)
    sails = ''
    for a in (20, 110, 200, 290):
        sails += f'<g transform="rotate({a})">' + rect(-7, -40, 14, 34, RED, 5, INK, 4) + '</g>'
    return out + f'<g transform="translate(50 40)">{sails}{circle(0, 0, 8, YELLOW, INK, 4)}</g>'


def burning():
    """A house caught by the storm's fire: soot on the walls, dark windows."""
    out = sc.house(18, 90, 64, 44, '#C9D3DC', GREY, '#4A5866', 0, True, 30)
    out += rect(24, 62, 13, 13, INK, 3, INK, 4) + rect(63, 62, 13, 13, INK, 3, INK, 4)
    return out


BUILDINGS = {'house': house, 'cottage': cottage, 'shop': shop, 'school': school, 'barn': barn, 'flats': flats,
             'bakery': bakery, 'windmill': windmill}


def flame():
    return p.flame(30, 78, 0.42)


def smoke():
    return path('M20 56 Q6 52 10 38 Q12 24 28 26 Q32 10 48 14 Q64 12 66 28 Q78 32 72 46 Q70 58 56 56 Z', '#C9D3DC', GREY, 5)


def raindrop():
    return rect(3, 3, 8, 54, '#D7EBFF', 4, '#7FB8FF', 2)


def tile(w, h, fill, sw=4, rx=12):
    return rect(3, 3, w - 6, h - 6, fill, rx, INK, sw)


def frame(w=700, h=540):
    """Heli's brown frame around the grid, like the edge of a map board."""
    return rect(4, 4, w - 8, h - 8, '#C98B4F', 26, INK, 7) + rect(16, 16, w - 32, h - 32, 'none', 20, WOOD_DARK, 3)


def panel(w=250, h=460):
    """Heli's pad on a clipboard: yellow board, cream paper, the clip on top, a pencil line to write on."""
    out = rect(4, 18, w - 8, h - 22, HELI['main'], 22, INK, 7)
    out += rect(20, 38, w - 40, h - 60, '#FFFBEA', 14, INK, 5)
    out += rect(w / 2 - 46, 6, 92, 34, GREY_LIGHT, 10, INK, 6) + rect(w / 2 - 20, 14, 40, 10, GREY, 5, INK, 0)
    out += stroke(f'M44 222 L{w - 44} 222', HELI['light'], 6)  # under the coordinate to tap
    # the little magnifier of a search, in the paper's corner
    out += circle(w - 56, h - 62, 14, GLASS, INK, 5) + stroke(f'M{w - 46} {h - 52} L{w - 34} {h - 40}', INK, 7)
    return out


def background(w=1334, h=750):
    """The stormy town behind the board: pale sky, grey clouds, the rooftops far off, wet grass."""
    out = rect(0, 0, w, h, '#CFE0EE', 0, INK, 0)
    out += sc.cloud(160, 150, 0.9, '#B7C3CE', GREY, 6) + sc.cloud(660, 110, 0.8, '#B7C3CE', GREY, 6)
    out += sc.cloud(1180, 150, 1.0, '#B7C3CE', GREY, 6)
    roofs = [(-10, 150, '#FFF4E4', RED), (150, 120, '#E4F3FF', BLUE), (1040, 140, '#FFF0B3', PURPLE), (1190, 160, WHITE, GREEN)]
    for x, ww, wall, roof in roofs:
        out += sc.house(x, 680, ww, ww * 0.7, wall, roof, BLUE, 2, False)
    out += rect(-20, 670, w + 40, 100, GRASS, 0, GRASS_INK, 6)
    out += sc.rain(0, 180, w, 660, 40, 16, '#FFFFFF', 4)
    return out


def transition(w=600, h=400):
    """Heli's searchlight on the rooftops in the rain (the jigsaw's town, framed for the transition)."""
    out = rect(4, 4, w - 8, h - 8, '#8A99A8', 26, INK, 7)
    out += sc.storm_cloud(120, 110, 0.6) + sc.storm_cloud(480, 90, 0.55)
    out += path(f'M300 120 L170 {h - 40} L430 {h - 40} Z', '#FFF0B3', INK, 0)
    for x, y, ww, hh, wall, roof in [(30, 330, 110, 80, WALL, RED), (160, 340, 90, 70, GLASS, BLUE), (280, 335, 110, 90, '#FFF0B3', PURPLE),
                                     (420, 340, 70, 60, WHITE, GREEN), (500, 330, 80, 80, '#FFE3DE', ORANGE)]:
        out += sc.house(x, y + 20, ww, hh, wall, roof, BLUE, 2, False)
    out += rect(8, h - 42, w - 16, 34, GRASS, 12, GRASS_INK, 5)
    out += sc.rain(20, 40, w - 20, h - 60, 26, 9, '#D7EBFF', 5)
    return out


def transition_heli():
    return place(v.helicopter(), 190, 160, 0.42)


def write(name, w, h, body):
    with open(os.path.join(HERE, name + '.svg'), 'w') as f:
        f.write(svg(w, h, body))


def main():
    for name, draw in BUILDINGS.items():
        write('building_' + name, B, B, draw())
    write('building_burning', B, B, burning())
    write('flame', 60, 84, flame())
    write('smoke', 84, 64, smoke())
    write('raindrop', 14, 60, raindrop())
    write('cell', B, B, tile(B, B, CELL))
    write('cell_lit', B, B, tile(B, B, CELL_LIT))
    write('label_tab', B, 72, tile(B, 72, WHITE, 5, 16))
    write('playarea', 660, 500, rect(3, 3, 654, 494, FIELD, 18, GRASS_INK, 5))
    write('frame', 700, 540, frame())
    write('panel', 250, 460, panel())
    write('background', 1334, 750, background())
    write('transition', 600, 400, transition())
    write('transition_heli', 340, 170, transition_heli())


if __name__ == '__main__':
    main()
