#!/usr/bin/python3
"""Draws the colour-mixing game's art into this folder: Nilo's paint corner (wall, floor and the
shelf), the four paint buckets, the big mixing pot with its paint surface and swirl (both drawn
white: the game tints them with the pot's colour), the colour card and its disc, the check and
reset buttons, the transition picture, and the pouring rig (pour/: a cup of each paint, its
stream and its splash, and rig.json with one animation per paint, named as the game names it).
It draws with the jigsaw pictures' helpers (../puzzle/draw), so the buckets, the pot and Nilo
look as they do in the picture the child wins.
Run it from anywhere with Debian's python3: /usr/bin/python3 assets/art/colorcreator/generate.py"""
import json
import math
import os
import sys

sys.dont_write_bytecode = True
HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, '..', 'puzzle'))

from draw import cast, props as p  # noqa: E402
from draw.ink import (INK, WHITE, GREY, GREY_LIGHT, YELLOW, RED, BLUE, GREEN, PURPLE, PINK, ORANGE,  # noqa: E402
                      WOOD, WOOD_DARK, blob, circle, ellipse, n, path, place, rect, sparkle, stroke, svg, tube)

W, H = 1334, 750            # the view: 100 px a world unit
FLOOR = 650                 # the floor's top edge in the background, px from the top
WALL, WALL_LOW, WALL_LINE = '#E8F1F8', '#DFEAF4', '#D2DFEB'
FLOOR_FILL, FLOOR_LINE = '#DCE6EE', '#C9D6E0'
METAL, METAL_DARK = '#B8C4CF', '#7D8B99'

# The four paints, by colour id: the colours of levels/ColorCreator/mixes.txt.
PAINTS = [('white', WHITE), ('red', RED), ('yellow', YELLOW), ('blue', BLUE)]
# Pale tints for the wall's decoration (scenery stays soft behind the things to touch).
PALE = {'red': '#F9CFCB', 'orange': '#F9D8B8', 'yellow': '#FFF0B3', 'green': '#C4EAD3', 'blue': '#C6DDF8',
        'purple': '#DCCDF3', 'pink': '#FFDCE5'}


# ---------- the room ----------

def background():
    out = rect(0, 0, W, H, WALL, 0, INK, 0)
    # the lower wall: a band of panels below a rail
    out += rect(0, 470, W, FLOOR - 470, WALL_LOW, 0, INK, 0)
    for x in range(60, W, 150):
        out += rect(x, 500, 110, FLOOR - 530, WALL_LOW, 14, WALL_LINE, 5)
    out += rect(-10, 456, W + 20, 22, '#D7E3EE', 8, WALL_LINE, 5)
    # a pale colour wheel pinned to the wall, and splashes of paint round it
    cx, cy, r = 300, 150, 86
    wheel = ['red', 'orange', 'yellow', 'green', 'blue', 'purple']
    for i, name in enumerate(wheel):
        a0, a1 = math.radians(-90 + i * 60), math.radians(-30 + i * 60)
        d = (f'M{cx} {cy} L{n(cx + r * math.cos(a0))} {n(cy + r * math.sin(a0))} '
             f'A{r} {r} 0 0 1 {n(cx + r * math.cos(a1))} {n(cy + r * math.sin(a1))} Z')
        out += path(d, PALE[name], WALL_LINE, 5)
    out += circle(cx, cy, r, 'none', WALL_LINE, 6) + circle(cx, cy, 24, WALL, WALL_LINE, 5)
    out += path(blob(470, 90, 26, 20, 7, 0.25, 2), PALE['pink'], WALL_LINE, 4)
    out += path(blob(150, 300, 20, 16, 7, 0.25, 4), PALE['blue'], WALL_LINE, 4)
    # brushes and a roller hanging on the right
    out += rect(1190, 60, 120, 26, '#E4D3BF', 10, WALL_LINE, 5)
    for i, name in enumerate(('green', 'orange', 'purple')):
        x = 1208 + i * 38
        out += stroke(f'M{x} 86 L{x} 190', WALL_LINE, 14) + stroke(f'M{x} 88 L{x} 188', '#E4D3BF', 6)
        out += path(f'M{x - 13} 186 L{x + 13} 186 Q{x + 12} 222 {x} 232 Q{x - 12} 222 {x - 13} 186 Z', PALE[name], WALL_LINE, 4)
    # the floor, with drips of paint the friends spilled
    out += rect(-10, FLOOR, W + 20, H - FLOOR + 10, FLOOR_FILL, 0, INK, 6)
    for x in range(-200, W + 200, 140):
        out += stroke(f'M{x} {FLOOR + 3} L{x - 60} {H}', FLOOR_LINE, 6)
    out += path(blob(560, 712, 44, 14, 8, 0.2, 3), PALE['yellow'], FLOOR_LINE, 4)
    out += path(blob(1250, 700, 34, 11, 8, 0.2, 5), PALE['red'], FLOOR_LINE, 4)
    return out


def shelf():
    """A wooden shelf 680 px long: the buckets stand on its top edge (4 px from the top)."""
    out = ''
    for x in (110, 570):
        out += path(f'M{x - 22} 28 L{x + 22} 28 L{x + 8} 64 L{x - 8} 64 Z', WOOD_DARK, INK, 5)
    out += rect(4, 4, 672, 26, WOOD, 9, INK, 6)
    out += stroke('M30 17 L200 17 M260 17 L420 17 M480 17 L650 17', '#D9A46A', 4)
    return out


# ---------- paint ----------

def paint_bucket(colour):
    """A bucket of paint 140 x 150 px, standing on the bottom edge (at 144 px)."""
    return p.bucket(70, 144, 1.0, colour, colour, handle=False)


def cup(colour):
    """A small cup of paint 100 x 110 px: what the finger carries and what tips over the pot.
    Its rim's right corner, (93.2, 16.7), is the pour rig's pivot."""
    return p.bucket(50, 106, 0.72, colour, colour, handle=False)


def stream(colour):
    """Paint falling 44 x 150 px, from its top edge down; the rig stretches it from 0 to 1."""
    return path('M8 -4 L36 -4 L34 132 Q34 146 22 146 Q10 146 10 132 Z', colour, INK, 5)


def splash(colour):
    """Paint landing 180 x 80 px: a crown of drops round the stream's foot (at 60 px)."""
    out = ellipse(90, 62, 60, 12, colour, INK, 5)
    for x, y, r in ((38, 40, 11), (62, 22, 9), (90, 14, 8), (118, 22, 9), (142, 40, 11), (20, 58, 7), (160, 58, 7)):
        out += circle(x, y, r, colour, INK, 4)
    return out


# ---------- the pot, the card and the buttons ----------

POT_W, POT_H = 440, 250       # the pot's mouth is an ellipse centred at (220, 40)


def pot_body():
    out = rect(8, 78, 46, 28, GREY, 10, INK, 5) + rect(POT_W - 54, 78, 46, 28, GREY, 10, INK, 5)
    out += path(f'M50 40 L82 236 Q86 244 96 244 L{POT_W - 96} 244 Q{POT_W - 86} 244 {POT_W - 82} 236 L{POT_W - 50} 40 Z',
                GREY_LIGHT, INK, 7)
    out += stroke('M92 110 L108 214', WHITE, 10)
    out += stroke(f'M72 150 L{POT_W - 72} 150', '#C9D3DC', 6)
    out += ellipse(220, 40, 172, 36, METAL, INK, 7)
    return out


def pot_paint():
    """The paint in the pot, 360 x 84 px, white so the game's tint is its colour."""
    return ellipse(180, 42, 164, 30, WHITE, INK, 5)


def pot_swirl():
    """A swirl of the second paint turning into the first, 220 x 56 px, white for its tint."""
    return tube('M20 30 Q60 8 100 28 T180 26 Q196 24 204 18', WHITE, 10, INK, 3)


def swatch_card():
    """The colour card 230 x 250 px: a white card hanging from a clip; the disc goes on its middle."""
    out = rect(10, 36, 210, 206, WHITE, 26, INK, 7)
    out += rect(85, 12, 60, 40, GREY, 10, INK, 5) + circle(115, 16, 8, GREY_LIGHT, INK, 4)
    return out


def swatch_disc():
    return circle(80, 80, 74, WHITE, INK, 7)


def check_button():
    return p.check_button(65, 65, 58)


def reset_button():
    return p.undo_button(55, 55, 48)


# ---------- the transition picture ----------

def tipped_cup(colour, lip_x, lip_y, s=1.0, degrees=120):
    """A cup turned clockwise about its rim's right corner, that corner at (lip_x, lip_y)."""
    return (f'<g transform="translate({n(lip_x)} {n(lip_y)}) rotate({n(degrees)}) scale({s:g}) translate(-93.2 -16.7)">'
            f'{cup(colour)}</g>')


def transition():
    """Nilo's pot, red paint in it, yellow pouring in from a tipped cup and turning it orange."""
    s, px, py = 0.68, 110, 238
    mx, my = px + 220 * s, py + 40 * s          # the middle of the pot's mouth
    out = place(pot_body().replace(f'fill="{METAL}"', f'fill="{ORANGE}"'), px, py, s)
    out += place(tube('M20 30 Q60 8 100 28 T180 26 Q196 24 204 18', '#FFB36B', 10, '#FFB36B', 0), mx - 60, my - 14, 0.6)
    lip_x, lip_y = mx + 12, 124
    out += f'<g transform="translate({n(lip_x - 22)} {n(lip_y)}) scale(1 {n((my - lip_y) / 146 + 0.02)})">{stream(YELLOW)}</g>'
    out += tipped_cup(YELLOW, lip_x, lip_y)
    out += place(splash(YELLOW), lip_x - 90 * 0.5, my - 62 * 0.5, 0.5)
    out += sparkle(376, 70, 20, YELLOW) + sparkle(96, 150, 12, WHITE) + sparkle(350, 160, 10, WHITE)
    out += place(cast.figure('nilo', pose={'arm_right': 100, 'prop': -90}, mouth='open'), 64, 412, 0.6)
    return out


# ---------- the pouring rig ----------

def pour_rig():
    """The pour over the pot, its origin on the middle of the pot's paint: the cup pops up above
    the pot, tips over about its rim's corner, its paint streams down and splashes, then the
    stream falls in and the cup goes. One animation per paint, swapping in that paint's pictures."""
    lip = [0.1, 1.3]
    parts = [
        dict(name='stream', sprite='colorcreator/pour/stream_white', parent=None, position=[lip[0], lip[1] + 0.05],
             rotation=0, scale=[1, 0.92], pivot=[0.5, 1.0], order=0),
        dict(name='splash', sprite='colorcreator/pour/splash_white', parent=None, position=[lip[0], 0.0], rotation=0,
             scale=[1, 1], pivot=[0.5, 0.225], order=1),
        dict(name='cup', sprite='colorcreator/pour/cup_white', parent=None, position=lip, rotation=0, scale=[1, 1],
             pivot=[0.932, 0.848], order=2),
    ]

    def key(t, v, curve=None):
        k = {'time': t, 'value': v}
        if curve:
            k['curve'] = curve
        return k

    animations = {}
    for name, _ in PAINTS:
        animations[name.capitalize()] = {
            'duration': 2.4,
            'loop': False,
            'timelines': {
                'cup': {
                    'sprite': [key(0, f'colorcreator/pour/cup_{name}')],
                    'rotation': [key(0, 0, 'smooth'), key(0.35, -120), key(1.85, -120, 'smooth'), key(2.1, 0)],
                    'scale': [key(0, [0.4, 0.4], 'smooth'), key(0.15, [1, 1]), key(2.1, [1, 1], 'smooth'), key(2.35, [0, 0])],
                },
                'stream': {
                    'sprite': [key(0, f'colorcreator/pour/stream_{name}')],
                    'scale': [key(0, [1, 0]), key(0.3, [1, 0], 'smooth'), key(0.55, [1, 1]), key(1.8, [1, 1], 'smooth'),
                              key(2.05, [1, 0])],
                    'position': [key(0, [0, 0]), key(1.8, [0, 0], 'smooth'), key(2.05, [0, -1.3])],
                },
                'splash': {
                    'sprite': [key(0, f'colorcreator/pour/splash_{name}')],
                    'scale': [key(0, [0, 0]), key(0.5, [0, 0], 'smooth'), key(0.62, [1.1, 1.1], 'smooth'),
                              key(0.8, [0.9, 0.9], 'smooth'), key(1.0, [1, 1]), key(1.9, [1, 1], 'smooth'), key(2.15, [0, 0])],
                },
            },
            'events': [{'time': 0.5, 'name': 'splash'}],
        }
    return {'name': 'pour', 'pixelsPerUnit': 100, 'parts': parts, 'animations': animations}


def rig_text(rig):
    """The rig as JSON laid out for reading: a part, a channel's keys or an event list a line each."""
    one = lambda v: json.dumps(v, separators=(', ', ': '))
    out = ['{', f'  "name": {one(rig["name"])},', f'  "pixelsPerUnit": {rig["pixelsPerUnit"]},', '  "parts": [']
    out += [f'    {one(p)}' + (',' if i < len(rig['parts']) - 1 else '') for i, p in enumerate(rig['parts'])]
    out += ['  ],', '  "animations": {']
    names = list(rig['animations'])
    for i, name in enumerate(names):
        a = rig['animations'][name]
        out += [f'    {one(name)}: {{', f'      "duration": {a["duration"]}, "loop": {one(a["loop"])},', '      "timelines": {']
        parts = list(a['timelines'])
        for j, part in enumerate(parts):
            channels = a['timelines'][part]
            out.append(f'        {one(part)}: {{')
            keys = list(channels)
            out += [f'          {one(c)}: {one(channels[c])}' + (',' if k < len(keys) - 1 else '') for k, c in enumerate(keys)]
            out.append('        }' + (',' if j < len(parts) - 1 else ''))
        out += ['      },', f'      "events": {one(a["events"])}', '    }' + (',' if i < len(names) - 1 else '')]
    out += ['  }', '}']
    return '\n'.join(out) + '\n'


def write(name, w, h, body):
    path_ = os.path.join(HERE, name + '.svg')
    os.makedirs(os.path.dirname(path_), exist_ok=True)
    with open(path_, 'w') as f:
        f.write(svg(w, h, body))


def main():
    write('background', W, H, background())
    write('shelf', 680, 70, shelf())
    for name, colour in PAINTS:
        write(f'bucket_{name}', 140, 150, paint_bucket(colour))
        write(f'pour/cup_{name}', 100, 110, cup(colour))
        write(f'pour/stream_{name}', 44, 150, stream(colour))
        write(f'pour/splash_{name}', 180, 80, splash(colour))
    write('pot_body', POT_W, POT_H, pot_body())
    write('pot_paint', 360, 84, pot_paint())
    write('pot_swirl', 220, 56, pot_swirl())
    write('swatch_card', 230, 250, swatch_card())
    write('swatch_disc', 160, 160, swatch_disc())
    write('check', 130, 130, check_button())
    write('reset', 110, 110, reset_button())
    write('transition', 420, 420, transition())
    with open(os.path.join(HERE, 'pour', 'rig.json'), 'w') as f:
        f.write(rig_text(pour_rig()))


if __name__ == '__main__':
    main()
