#!/usr/bin/python3
"""Draws the sleepy sheep's pictures in the house style (../README.md), with the jigsaw pictures'
own pieces (assets/art/puzzle/draw/) so the night meadow, the fence, Suvi's bed and the sheep
look as they do in the game's two jigsaw pictures: the two meadows, the fence, the bed behind
and in front of Suvi, the sky's stars, the lose panel with its bumped sheep and retry button,
the transition picture, and the sheep's rig (its parts in five looks, and sheep/rig.json).
Run it from anywhere with Debian's python3; it rewrites every file beside it:

    /usr/bin/python3 assets/art/sleepsheep/generate.py

The numbers that place the course (the ground, the fence, where Suvi's bed stands) are the
game's, in games/SleepSheep/SheepCourse.h and the scene: a world point (x, y) is the screen
pixel (667 + 100 x, 375 - 100 y)."""
import json
import math
import os
import sys

sys.dont_write_bytecode = True
HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, '..', 'puzzle'))

from draw import cast, props as p  # noqa: E402
from draw.ink import (INK, LOOK, NIGHT, WHITE, WOOD, WOOD_DARK, blob, circle, ellipse, group, n, path, place, rect,  # noqa: E402
                      star, stroke, svg, tube)

W, H = 1334, 750
SUVI = LOOK['suvi']
FLOOR_Y = 375 + 155  # the top of the ground the sheep runs on (world y -1.55)
HILL, HILL_INK = '#2F6B52', '#123A2B'
MEADOW, MEADOW_DEEP = '#3E8A64', '#357A58'
MOON, MOON_INK = '#FFF0B3', '#9A7412'
DIM_STAR = '#59609E'
FENCE = '#E6D2B5'
POND, POND_LIGHT = '#24406E', '#3A5C93'
TREE, TREE_DEEP = '#24583F', '#1B4A34'


def write(name, text):
    path_ = os.path.join(HERE, name + '.svg')
    os.makedirs(os.path.dirname(path_), exist_ok=True)
    with open(path_, 'w') as f:
        f.write(text)


def moon(x, y, r):
    return path(f'M{n(x + r * 0.2)} {n(y - r)} A{n(r)} {n(r)} 0 1 0 {n(x + r)} {n(y + r * 0.45)} '
                f'A{n(r * 0.8)} {n(r * 0.8)} 0 0 1 {n(x + r * 0.2)} {n(y - r)} Z', MOON, MOON_INK, 6)


# ---------- the meadows ----------

def hills(y, fill, outline, amp, phase, sw=6):
    """Rolling hills from edge to edge with their tops near y, filled down to the ground."""
    pts = [(-120 + i * 130, y - amp * math.sin(i * 0.9 + phase)) for i in range(13)]
    d = f'M-20 {FLOOR_Y + 40} L-20 {n(pts[0][1])}'
    for (x0, y0), (x1, y1) in zip(pts, pts[1:]):
        d += f' Q{n((x0 + x1) / 2)} {n(min(y0, y1) - amp * 0.4)} {n(x1)} {n(y1)}'
    return path(d + f' L{W + 20} {FLOOR_Y + 40} Z', fill, outline, sw)


def ground():
    """The meadow the sheep runs across: flat where it runs, tufts of grass below."""
    out = rect(-20, FLOOR_Y, W + 40, H - FLOOR_Y + 20, MEADOW, 0, HILL_INK, 6)
    for i in range(16):
        x, y = 40 + (i * 211) % (W - 80), FLOOR_Y + 50 + (i * 67) % 150
        out += stroke(f'M{x - 12} {y} Q{x - 10} {y - 14} {x - 4} {y - 20} M{x} {y} L{x + 2} {y - 24} '
                      f'M{x + 12} {y} Q{x + 12} {y - 14} {x + 8} {y - 20}', MEADOW_DEEP, 5)
    return out


def sleeping_flower(x, y, colour):
    """A flower that has closed for the night, nodding on its stem."""
    return (stroke(f'M{x} {y} Q{x + 2} {y - 26} {x + 12} {y - 36}', HILL_INK, 5)
            + ellipse(x + 16, y - 38, 9, 12, colour, INK, 4))


def sky(stars):
    out = rect(0, 0, W, H, NIGHT, 0, INK, 0) + moon(1190, 100, 56)
    out += ''.join(star(x, y, r, DIM_STAR, INK, 0) for x, y, r in stars)
    return out


def meadow_hills():
    out = sky([(70, 60, 9), (260, 170, 7), (520, 60, 8), (760, 150, 7), (980, 60, 8), (1300, 250, 7), (420, 300, 6), (860, 330, 6)])
    out += hills(455, HILL, HILL_INK, 34, 0.3)
    for x, y, r in ((170, 430, 46), (230, 445, 34), (1040, 418, 52), (1110, 432, 38)):
        out += path(blob(x, y, r, r * 0.8, 9, 0.12, x), TREE, HILL_INK, 6)
    out += ground()
    for i, x in enumerate((90, 430, 700, 1010, 1250)):
        out += sleeping_flower(x, FLOOR_Y + 120 + (i % 2) * 50, (SUVI['accent'], SUVI['light'], MOON)[i % 3])
    return out


def meadow_pond():
    out = sky([(120, 90, 8), (330, 50, 7), (600, 120, 8), (820, 60, 7), (1020, 180, 8), (1290, 280, 6), (470, 290, 6), (150, 300, 7)])
    out += hills(470, '#2A6249', HILL_INK, 24, 1.4)
    out += hills(500, HILL, HILL_INK, 18, 2.6)
    out += ground()
    # a pond below the course, the moon shining in it, with reeds at its edge
    out += ellipse(330, 655, 230, 58, POND, HILL_INK, 6) + ellipse(360, 648, 150, 30, POND_LIGHT, INK, 0)
    out += path(f'M420 636 A26 26 0 1 0 446 668 A20 20 0 0 1 420 636 Z', MOON, MOON_INK, 4)
    for x in (118, 136, 548, 566):
        out += stroke(f'M{x} 690 Q{x - 4} 640 {x + 4} 606', HILL_INK, 6) + ellipse(x + 4, 600, 7, 16, WOOD_DARK, INK, 4)
    for i, x in enumerate((760, 980, 1240)):
        out += sleeping_flower(x, FLOOR_Y + 130 + (i % 2) * 40, (SUVI['accent'], MOON, SUVI['light'])[i % 3])
    return out


# ---------- the fence, the bed, the sky's stars ----------

def fence():
    """Three pickets between two rails: 120 x 112, standing on the ground at the bottom. The
    pickets are the fence's colliders: 66 px across the middle."""
    w, h, g = 120, 112, 108
    out = rect(4, g - 78, w - 8, 14, FENCE, 6, INK, 5) + rect(4, g - 38, w - 8, 14, FENCE, 6, INK, 5)
    for cx in (38, 60, 82):
        out += path(f'M{cx - 11} {g} L{cx - 11} {g - 88} L{cx} {g - 100} L{cx + 11} {g - 88} L{cx + 11} {g} Z', FENCE, INK, 5)
    return svg(w, h, out)


BED_W, BED_H = 380, 250  # the bed's box; its bottom left stands at world (2.9, -3.72)


def bed_back():
    """Behind Suvi: the headboard at the right end and the pillow."""
    out = rect(322, 40, 44, BED_H - 14, WOOD, 12, INK, 6) + rect(316, 28, 56, 26, WOOD_DARK, 12, INK, 6)
    out += rect(20, 150, 330, 60, WOOD, 10, INK, 6)
    out += ellipse(262, 118, 70, 38, WHITE, INK, 6)
    return svg(BED_W, BED_H, out)


def bed_front():
    """In front of Suvi: the starry blanket up to her shoulders and the footboard."""
    top = 138
    d = (f'M230 {top} Q262 {top - 10} 300 {top - 2} Q326 {top + 6} 328 {top + 40} L328 196 '
         f'L52 196 Q44 {top + 30} 70 {top + 14} Q150 {top + 2} 230 {top} Z')
    out = path(d, SUVI['main'], INK, 6)
    out += stroke(f'M70 {top + 40} Q190 {top + 28} 320 {top + 44}', SUVI['dark'], 5)
    out += ''.join(star(x, y, 12, MOON, INK, 3) for x, y in ((110, 170), (170, 158), (230, 172), (290, 160)))
    out += rect(6, 84, 40, BED_H - 90, WOOD, 12, INK, 6) + rect(0, 74, 52, 24, WOOD_DARK, 12, INK, 6)
    out += rect(40, 194, 290, 42, WOOD_DARK, 10, INK, 6) + stroke('M60 215 L310 215', WOOD, 5)
    out += rect(300, 232, 24, 14, WOOD_DARK, 6, INK, 5) + rect(46, 232, 24, 14, WOOD_DARK, 6, INK, 5)
    return svg(BED_W, BED_H, out)


def sky_star():
    return svg(44, 44, star(22, 23, 18, MOON, MOON_INK, 4))


# ---------- the sheep ----------

# Each look: the wool, the face and the tuft on the head.
LOOKS = {
    'white': ('#FFFFFF', '#5C6B7A'),
    'cream': ('#FFF0D6', '#8A5A2B'),
    'lilac': ('#E6DAFB', '#5C6B7A'),
    'cloud': ('#D7DEE5', '#3D4957'),
    'night': ('#5C6B7A', '#D7DEE5'),
}
LEG_NEAR, LEG_FAR = '#3D4957', INK

# The parts in sheep space: pixels, origin on the ground between the feet, y down. Each has a box
# (x0, y0, x1, y1) and a pivot (where it turns), both in that space.
PARTS = {
    'wool': ((-84, -124, 80, -14), (-3, -70)),
    'tail': ((-84, -104, -48, -66), (-58, -82)),
    'leg': ((-12, -48, 12, 6), (0, -40)),
    'head': ((20, -136, 104, -60), (46, -88)),
    'ear': ((22, -122, 60, -92), (52, -104)),
    'eyes': ((62, -112, 88, -86), (75, -99)),
}
LEGS = {'leg_back_far': (-40, LEG_FAR), 'leg_front_far': (24, LEG_FAR), 'leg_back_near': (-22, LEG_NEAR), 'leg_front_near': (42, LEG_NEAR)}


def part_svg(box, body):
    x0, y0, x1, y1 = box
    return svg(x1 - x0, y1 - y0, f'<g transform="translate({n(-x0)},{n(-y0)})">{body}</g>')


def wool(colour):
    return path(blob(-3, -70, 62, 40, 11, 0.14, 2), colour, INK, 6)


def tail(colour):
    return path(blob(-66, -84, 12, 11, 6, 0.2, 3), colour, INK, 5)


def leg(colour):
    return stroke('M0 -44 L0 -4', INK, 16) + stroke('M0 -44 L0 -6', colour, 6) + rect(-8, -8, 16, 10, INK, 4, INK, 0)


def head(face, tuft):
    out = path('M40 -84 Q36 -112 62 -116 Q92 -118 98 -94 Q102 -72 76 -68 Q50 -64 40 -84 Z', face, INK, 5)
    out += circle(93, -84, 4, SUVI['accent'], INK, 0)
    out += path(blob(58, -118, 20, 11, 6, 0.2, 4), tuft, INK, 4)
    return out


def ear(face):
    return path('M56 -100 Q40 -120 26 -112 Q34 -98 56 -96 Z', face, INK, 4)


EYES = {
    'open': circle(75, -99, 7, WHITE, INK, 3) + circle(77, -98, 3.5, INK, INK, 0),
    'closed': stroke('M68 -98 Q75 -92 82 -98', INK, 4),
    'happy': stroke('M68 -96 Q75 -106 82 -96', INK, 4),
    'dizzy': stroke('M75 -99 m-2 0 a2 2 0 1 1 4 0 a4 4 0 1 1 -8 0 a6 6 0 1 1 12 0', INK, 3),
}


def pivot_fraction(name):
    (x0, y0, x1, y1), (px, py) = PARTS[name]
    return [round((px - x0) / (x1 - x0), 4), round((y1 - py) / (y1 - y0), 4)]


def rel(child, parent):
    """Where a child's pivot sits in its parent's space, in units (y up)."""
    return [round((child[0] - parent[0]) / 100, 3), round(-(child[1] - parent[1]) / 100, 3)]


def key(t, v, curve=None):
    k = {'time': t, 'value': v}
    if curve:
        k['curve'] = curve
    return k


def sheep_rig():
    S = 'sleepsheep/sheep/'
    wool_pivot = PARTS['wool'][1]
    head_pivot = PARTS['head'][1]
    parts = [{'name': 'body', 'sprite': S + 'wool_white', 'parent': None, 'position': rel(wool_pivot, (0, 0)),
              'rotation': 0, 'scale': [1, 1], 'pivot': pivot_fraction('wool'), 'order': 4}]
    for name, (x, _) in LEGS.items():
        parts.append({'name': name, 'sprite': S + ('leg_far' if 'far' in name else 'leg_near'), 'parent': 'body',
                      'position': rel((x, -40), wool_pivot), 'rotation': 0, 'scale': [1, 1], 'pivot': pivot_fraction('leg'),
                      'order': 1 if 'far' in name else 2})
    parts += [
        {'name': 'tail', 'sprite': S + 'tail_white', 'parent': 'body', 'position': rel(PARTS['tail'][1], wool_pivot),
         'rotation': 0, 'scale': [1, 1], 'pivot': pivot_fraction('tail'), 'order': 3},
        {'name': 'head', 'sprite': S + 'head_white', 'parent': 'body', 'position': rel(head_pivot, wool_pivot),
         'rotation': 0, 'scale': [1, 1], 'pivot': pivot_fraction('head'), 'order': 6},
        {'name': 'ear', 'sprite': S + 'ear_white', 'parent': 'head', 'position': rel(PARTS['ear'][1], head_pivot),
         'rotation': 0, 'scale': [1, 1], 'pivot': pivot_fraction('ear'), 'order': 5},
        {'name': 'eyes', 'sprite': S + 'eyes_open', 'parent': 'head', 'position': rel(PARTS['eyes'][1], head_pivot),
         'rotation': 0, 'scale': [1, 1], 'pivot': pivot_fraction('eyes'), 'order': 7},
    ]
    eyes = lambda *ks: {'sprite': [key(t, S + 'eyes_' + v) for t, v in ks]}  # noqa: E731
    swing = 28
    run = {
        'leg_front_near': {'rotation': [key(0, swing, 'smooth'), key(0.2, -swing, 'smooth'), key(0.4, swing)]},
        'leg_back_far': {'rotation': [key(0, swing, 'smooth'), key(0.2, -swing, 'smooth'), key(0.4, swing)]},
        'leg_front_far': {'rotation': [key(0, -swing, 'smooth'), key(0.2, swing, 'smooth'), key(0.4, -swing)]},
        'leg_back_near': {'rotation': [key(0, -swing, 'smooth'), key(0.2, swing, 'smooth'), key(0.4, -swing)]},
        'body': {'position': [key(0, [0, 0], 'smooth'), key(0.1, [0, 0.05], 'smooth'), key(0.2, [0, 0], 'smooth'),
                              key(0.3, [0, 0.05], 'smooth'), key(0.4, [0, 0])]},
        'head': {'rotation': [key(0, 0, 'smooth'), key(0.2, -5, 'smooth'), key(0.4, 0)]},
        'tail': {'rotation': [key(0, 0, 'smooth'), key(0.2, 25, 'smooth'), key(0.4, 0)]},
        'ear': {'rotation': [key(0, 0, 'smooth'), key(0.2, 12, 'smooth'), key(0.4, 0)]},
    }
    tuck = {'leg_front_near': 60, 'leg_front_far': 50, 'leg_back_near': -50, 'leg_back_far': -42}
    jump = {name: {'rotation': [key(0, 0, 'smooth'), key(0.12, deg)]} for name, deg in tuck.items()}
    jump.update({
        'body': {'rotation': [key(0, 0, 'smooth'), key(0.15, 14, 'smooth'), key(0.6, -6)],
                 'scale': [key(0, [0.94, 1.08], 'smooth'), key(0.2, [1, 1])]},
        'ear': {'rotation': [key(0, 0, 'smooth'), key(0.12, 28)]},
        'tail': {'rotation': [key(0, 0, 'smooth'), key(0.12, 35)]},
        'eyes': eyes((0, 'happy')),
    })
    land = {name: {'rotation': [key(0, deg * 0.6, 'smooth'), key(0.15, 0)]} for name, deg in tuck.items()}
    land.update({
        'body': {'scale': [key(0, [1.1, 0.86], 'smooth'), key(0.12, [0.96, 1.05], 'smooth'), key(0.25, [1, 1])],
                 'position': [key(0, [0, -0.05], 'smooth'), key(0.25, [0, 0])]},
        'eyes': eyes((0, 'closed'), (0.1, 'open')),
    })
    hit = {
        'body': {'rotation': [key(0, 0, 'smooth'), key(0.1, 12, 'smooth'), key(0.35, -5, 'smooth'), key(0.6, 0)],
                 'position': [key(0, [0, 0], 'smooth'), key(0.1, [-0.12, 0.06], 'smooth'), key(0.6, [-0.08, 0])],
                 'scale': [key(0, [0.9, 1.08], 'smooth'), key(0.2, [1.05, 0.95], 'smooth'), key(0.6, [1, 1])]},
        'head': {'rotation': [key(0, 0, 'smooth'), key(0.1, 22, 'smooth'), key(0.6, 8)]},
        'leg_front_near': {'rotation': [key(0, 0, 'smooth'), key(0.1, 22)]},
        'leg_front_far': {'rotation': [key(0, 0, 'smooth'), key(0.1, 16)]},
        'ear': {'rotation': [key(0, 0, 'smooth'), key(0.1, -25, 'smooth'), key(0.6, 10)]},
        'eyes': eyes((0, 'closed'), (0.12, 'dizzy')),
    }
    dizzy = {
        'head': {'rotation': [key(0, 8, 'smooth'), key(0.8, -6, 'smooth'), key(1.6, 8)]},
        'body': {'rotation': [key(0, -2, 'smooth'), key(0.8, 2, 'smooth'), key(1.6, -2)]},
        'ear': {'rotation': [key(0, 10, 'smooth'), key(0.8, -4, 'smooth'), key(1.6, 10)]},
        'leg_front_near': {'rotation': [key(0, 22)]},
        'leg_front_far': {'rotation': [key(0, 16)]},
        'eyes': eyes((0, 'dizzy')),
    }
    idle = {
        'body': {'position': [key(0, [0, 0], 'smooth'), key(1.2, [0, 0.025], 'smooth'), key(2.4, [0, 0])]},
        'head': {'rotation': [key(0, 0, 'smooth'), key(1.2, 4, 'smooth'), key(2.4, 0)]},
        'ear': {'rotation': [key(0, 0, 'smooth'), key(1.0, 0, 'smooth'), key(1.1, 18, 'smooth'), key(1.3, 0)]},
        'tail': {'rotation': [key(0, 0, 'smooth'), key(0.6, 15, 'smooth'), key(1.2, 0)]},
        'eyes': eyes((0, 'open'), (1.7, 'closed'), (1.85, 'open')),
    }
    anims = {
        'idle': {'duration': 2.4, 'loop': True, 'timelines': idle, 'events': []},
        'run': {'duration': 0.4, 'loop': True, 'timelines': run, 'events': []},
        'jump': {'duration': 0.6, 'loop': False, 'timelines': jump, 'events': [{'time': 0, 'name': 'hop'}]},
        'land': {'duration': 0.25, 'loop': False, 'timelines': land, 'events': [{'time': 0, 'name': 'thud'}]},
        'hit': {'duration': 0.6, 'loop': False, 'timelines': hit, 'events': [{'time': 0.1, 'name': 'bump'}]},
        'dizzy': {'duration': 1.6, 'loop': True, 'timelines': dizzy, 'events': []},
    }
    return {'name': 'sheep', 'pixelsPerUnit': 100, 'parts': parts, 'animations': anims}


def sheep_parts():
    for look, (coat, face) in LOOKS.items():
        write(f'sheep/wool_{look}', part_svg(PARTS['wool'][0], wool(coat)))
        write(f'sheep/tail_{look}', part_svg(PARTS['tail'][0], tail(coat)))
        write(f'sheep/head_{look}', part_svg(PARTS['head'][0], head(face, coat)))
        write(f'sheep/ear_{look}', part_svg(PARTS['ear'][0], ear(face)))
    write('sheep/leg_near', part_svg(PARTS['leg'][0], leg(LEG_NEAR)))
    write('sheep/leg_far', part_svg(PARTS['leg'][0], leg(LEG_FAR)))
    for name, body in EYES.items():
        write(f'sheep/eyes_{name}', part_svg(PARTS['eyes'][0], body))
    with open(os.path.join(HERE, 'sheep', 'rig.json'), 'w') as f:
        json.dump(sheep_rig(), f, indent=1)
        f.write('\n')


def whole_sheep(x, y, s, eyes='open', pose=None, coat=WHITE, face='#5C6B7A'):
    """The rig's sheep at rest drawn as one picture (feet at (x, y)); pose turns the legs (degrees)."""
    pose = pose or {}
    wx, wy = PARTS['wool'][1]
    out = ''
    for name in ('leg_back_far', 'leg_front_far', 'leg_back_near', 'leg_front_near'):
        lx, colour = LEGS[name]
        out += group(leg(colour), f'translate({lx} 0) rotate({-pose.get(name, 0)} 0 -40)')
    out += tail(coat) + wool(coat) + ear(face) + head(face, coat) + EYES[eyes]
    return place(group(out, f'rotate({-pose.get("body", 0)} {wx} {wy})'), x, y, s)


# ---------- the lose panel, the transition ----------

def lose_panel():
    """The card shown when the sheep bumps into the fence: the dizzy sheep sitting by the fence,
    little stars circling its head. The retry button sits on the card's right half."""
    w, h = 560, 320
    out = rect(6, 6, w - 12, h - 12, SUVI['light'], 36, SUVI['dark'], 8)
    out += ellipse(160, 266, 136, 18, '#C4AEF0', INK, 0)
    out += place(fence()[fence().index('>') + 2:fence().rindex('</svg>')], 206, 145, 1.1)
    sx, sy, ss = 120, 264, 1.1
    out += whole_sheep(sx, sy, ss, 'dizzy', {'body': 10})
    hx, hy = sx + 66 * ss, sy - 140 * ss  # over the sheep's head
    for i, a in enumerate((200, 270, 340)):
        r = math.radians(a)
        out += star(hx + 52 * math.cos(r), hy + 16 * math.sin(r), 11, MOON, MOON_INK, 3, rot=-90 + i * 20)
    return svg(w, h, out)


def retry_button():
    """The big round button that starts the lullaby again: a curved arrow round a little moon."""
    s = 170
    c = s / 2
    out = circle(c, c, 76, SUVI['main'], SUVI['dark'], 8)
    out += stroke(f'M{n(c + 40)} {n(c - 22)} A46 46 0 1 0 {n(c + 44)} {n(c + 14)}', WHITE, 14)
    out += path(f'M{n(c + 22)} {n(c - 38)} L{n(c + 58)} {n(c - 40)} L{n(c + 44)} {n(c - 6)} Z', WHITE, WHITE, 6)
    out += moon(c - 8, c - 2, 20)
    return svg(s, s, out)


def transition():
    """The transition picture, cut out: Suvi asleep in her bed with a sheep on the blanket, her
    window with the moon, and the lullaby's notes."""
    w, h = 600, 400
    out = rect(300, 16, 220, 180, '#1F2A52', 18, INK, 7) + moon(430, 86, 34)
    out += star(340, 60, 8, MOON, MOON_INK, 3) + star(478, 160, 7, MOON, MOON_INK, 3) + star(350, 160, 6, MOON, MOON_INK, 3)
    out += stroke('M410 16 L410 196 M300 106 L520 106', INK, 7)
    out += ellipse(300, 370, 270, 26, SUVI['light'], INK, 5)
    back, front = p.bed(70, 370, 430)
    out += back + cast.person('suvi', 186, 322, 0.8, eyes='closed', hide=('body', 'arm_left', 'arm_right', 'bag', 'hat')) + front
    out += whole_sheep(400, 214, 0.75, 'closed')
    for x, y, s in ((80, 150, 1.1), (150, 86, 0.9), (230, 130, 0.8)):
        out += tube(f'M{n(x + 14 * s)} {n(y)} L{n(x + 14 * s)} {n(y - 60 * s)} Q{n(x + 30 * s)} {n(y - 50 * s)} {n(x + 34 * s)} {n(y - 34 * s)}',
                    SUVI['accent'], 5 * s, INK, 3)
        out += ellipse(x, y, 16 * s, 12 * s, SUVI['accent'], INK, 4)
    return svg(w, h, out)


def main():
    write('meadow_hills', svg(W, H, meadow_hills()))
    write('meadow_pond', svg(W, H, meadow_pond()))
    write('fence', fence())
    write('bed_back', bed_back())
    write('bed_front', bed_front())
    write('sky_star', sky_star())
    write('lose_panel', lose_panel())
    write('retry', retry_button())
    write('transition', transition())
    sheep_parts()


if __name__ == '__main__':
    main()
