#!/usr/bin/python3
"""Draws the car wash's art into this folder: Brax's truck as a rig (truck/, its parts and
rig.json), its mud layers and foam, the washing bay, the five tools with their effects, the tool
buttons, the bubbles and sparkles, and the picture of the transition screen.

The truck is the jigsaw pictures' own truck (../puzzle/draw/vehicles.py, truck_front), cut into
parts: every shape below comes from that drawing, in the same truck space (pixels, y down, the
wheels on y = 0), so the rig and the pictures cannot drift apart.
Run it with Debian's python3 from anywhere: /usr/bin/python3 assets/art/tamagochi/generate.py"""
import json
import math
import os
import sys

sys.dont_write_bytecode = True
HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, '..', 'puzzle'))

from draw import props as p  # noqa: E402
from draw import scenery as sc  # noqa: E402
from draw import vehicles as v  # noqa: E402
from draw.ink import (INK, LOOK, WHITE, GREY, GREY_LIGHT, YELLOW, WATER, WATER_LIGHT, WATER_INK, circle,  # noqa: E402
                      ellipse, group, n, path, rect, sparkle, stroke, tube, blob, drop, star)

BRAX = LOOK['brax']
GLASS = v.GLASS
MUD = '#9A6B3F'       # the pictures' mud
MUD_DARK = '#7A5230'
MUD_WET = '#B4865A'
FOAM = '#F4FAFF'      # the pictures' bubbles
FOAM_EDGE = '#7FB8FF'
BED_RIB = '#174A8C'   # the dump bed's ribs, as in the side view
BED_RIM = '#A9D1FF'


def part_svg(box, body):
    """A part picture: its shapes drawn in truck space, framed by box = (x0, y0, x1, y1)."""
    x0, y0, x1, y1 = box
    w, h = x1 - x0, y1 - y0
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{n(w)}" height="{n(h)}" viewBox="0 0 {n(w)} {n(h)}">'
            f'<g transform="translate({n(-x0)},{n(-y0)})">{body}</g></svg>\n')


def write(name, text):
    full = os.path.join(HERE, name + '.svg')
    os.makedirs(os.path.dirname(full), exist_ok=True)
    with open(full, 'w') as f:
        f.write(text)


def picture(name, w, h, body):
    write(name, f'<svg xmlns="http://www.w3.org/2000/svg" width="{w}" height="{h}" viewBox="0 0 {w} {h}">\n{body}\n</svg>\n')


# ---------------------------------------------------------------- the truck, part by part

def wheels():
    out = ''
    for x in (-150, 150):
        out += rect(x - 42, -96, 84, 96, INK, 22, INK, 6) + rect(x - 26, -80, 52, 16, GREY, 6, INK, 0)
    return out


def bed():
    """The blue dump bed behind the cab: seen from the front, its sides stand out past the cab."""
    out = ''
    for side in (-1, 1):
        x = -232 if side < 0 else 172
        out += rect(x, -312, 60, 176, BRAX['accent'], 10, INK, 6)
        out += rect(x - 4, -322, 68, 20, BED_RIM, 8, INK, 6)
        rib = -216 if side < 0 else 216
        out += stroke(f'M{rib} -296 L{rib} -148', BED_RIB, 5)
    return out


REST_ARM = 48  # the arms' rest angle: 0 hangs straight down, 90 points out (as truck_front's arms)


def arm(side, deg=REST_ARM):
    """A car-wash arm of truck_front, from its shoulder behind the cab to the white hand."""
    hx, hy = v._arm_end(side, deg)
    d = (f'M{side * 170} -210 Q{n(side * 170 + (hx - side * 170) * 0.5 + side * 20)} {n(-210 + (hy + 210) * 0.5)} '
         f'{n(hx)} {n(hy)}')
    return tube(d, BRAX['main'], 30) + circle(hx, hy, 30, WHITE, INK, 6)


def cab():
    out = rect(-196, -430, 392, 330, BRAX['main'], 48, INK, 6)
    out += path('M-150 -400 L150 -400 Q164 -400 166 -386 L176 -290 L-176 -290 L-166 -386 Q-164 -400 -150 -400 Z',
                GLASS, INK, 6)
    out += stroke('M110 -392 L146 -330', WHITE, 7)
    for side in (-1, 1):  # mirrors
        out += stroke(f'M{side * 196} -360 L{side * 222} -360', INK, 8) + rect(side * 222 - 14, -392, 28, 56, GREY_LIGHT, 10, INK, 6)
    return out


def beacon(on):
    out = ''
    if on:
        for dx, dy in ((-40, -6), (40, -6), (0, -48), (-30, -36), (30, -36)):
            out += stroke(f'M{n(dx * 0.55)} {n(-470 + dy * 0.55)} L{n(dx)} {n(-470 + dy)}', BRAX['accent'], 7)
    out += rect(-20, -456, 40, 18, GREY, 6, INK, 5)
    out += path('M-16 -456 Q-16 -484 0 -484 Q16 -484 16 -456 Z', '#7FB8FF' if on else BRAX['accent'], INK, 5)
    return out


def eyes(kind):
    if kind == 'open':
        return v.eye(-104, -214, 44, look=(0, 0.1)) + v.eye(104, -214, 44, look=(0, 0.1))
    out = ''
    for x in (-104, 104):
        brow = stroke(f'M{n(x - 39.6)} -269 Q{x} -284.4 {n(x + 39.6)} -269', INK, 6)
        if kind == 'closed':  # a blink: the lid down, a sleepy line
            out += circle(x, -214, 44, BRAX['main'], INK, 6) + stroke(f'M{x - 30} -206 Q{x} -190 {x + 30} -206', INK, 7) + brow
        else:  # happy: the eyes squeezed shut into two smiling arcs
            out += stroke(f'M{x - 34} -200 Q{x} -252 {x + 34} -200', INK, 12) + brow
    return out


def mouth(kind):
    if kind == 'smile':
        return stroke('M-70 -150 Q0 -100 70 -150', INK, 8)
    return (path('M-76 -156 Q0 -164 76 -156 Q56 -102 0 -102 Q-56 -102 -76 -156 Z', INK, INK, 5)
            + path('M-36 -118 Q0 -134 36 -118 Q20 -104 0 -104 Q-20 -104 -36 -118 Z', '#FF8FA3', INK, 0))


def bumper():
    return rect(-214, -120, 428, 44, GREY_LIGHT, 22, INK, 6) + rect(-40, -110, 80, 24, WHITE, 8, INK, 4)


# The cab's frame, shared by the cab and the layers laid over it (mud, foam), so a layer drawn in
# it sits exactly on the cab whatever the cab does.
CAB_BOX = (-250, -470, 250, -56)
CAB_PIVOT = (0, -96)

PARTS = [
    # name, sprite (swaps), parent, box, pivot (truck space), order
    ('wheels', {'wheels': wheels()}, None, (-196, -100, 196, 4), (0, 0), 0),
    ('cab', {'cab': cab()}, None, CAB_BOX, CAB_PIVOT, 3),
    ('bed', {'bed': bed()}, 'cab', (-238, -326, 238, -132), (0, -230), 1),
    ('arm_left', {'arm_left': arm(-1)}, 'cab', (-310, -244, -136, -60), (-170, -210), 2),
    ('arm_right', {'arm_right': arm(1)}, 'cab', (136, -244, 310, -60), (170, -210), 2),
    ('beacon', {'beacon_off': beacon(False), 'beacon_on': beacon(True)}, 'cab', (-48, -520, 48, -434), (0, -438), 4),
    ('eyes', {'eyes_open': eyes('open'), 'eyes_closed': eyes('closed'), 'eyes_happy': eyes('happy')}, 'cab',
     (-162, -292, 162, -162), (0, -227), 5),
    ('mouth', {'mouth_smile': mouth('smile'), 'mouth_open': mouth('open')}, 'cab', (-84, -170, 84, -96), (0, -133), 5),
    ('bumper', {'bumper': bumper()}, 'cab', (-222, -128, 222, -68), (0, -98), 6),
]


def key(t, value, curve=None):
    k = {'time': t, 'value': value}
    if curve:
        k['curve'] = curve
    return k


def animations():
    S = 'smooth'
    blink = [key(0, 'truck/eyes_open'), key(2.3, 'truck/eyes_closed'), key(2.45, 'truck/eyes_open')]
    return {
        # breathing on its springs, the arms swaying, one blink
        'idle': {'duration': 3.0, 'loop': True, 'events': [], 'timelines': {
            'cab': {'scale': [key(0, [1, 1], S), key(1.5, [1.012, 0.985], S), key(3.0, [1, 1])],
                    'position': [key(0, [0, 0], S), key(1.5, [0, -0.02], S), key(3.0, [0, 0])]},
            'arm_left': {'rotation': [key(0, 0, S), key(1.5, -5, S), key(3.0, 0)]},
            'arm_right': {'rotation': [key(0, 0, S), key(1.5, 5, S), key(3.0, 0)]},
            'eyes': {'sprite': blink}}},
        # one arm up: the right hand lifts and waves (ready for the next tool)
        'arm': {'duration': 1.4, 'loop': False, 'events': [{'time': 0.35, 'name': 'wave'}], 'timelines': {
            'arm_right': {'rotation': [key(0, 0, S), key(0.35, 84, S), key(0.6, 66, S), key(0.85, 86, S),
                                       key(1.1, 68, S), key(1.4, 0)]},
            'arm_left': {'rotation': [key(0, 0, S), key(0.7, -8, S), key(1.4, 0)]},
            'mouth': {'sprite': [key(0, 'truck/mouth_open'), key(1.2, 'truck/mouth_smile')]},
            'eyes': {'sprite': [key(0, 'truck/eyes_open'), key(0.3, 'truck/eyes_happy'), key(1.15, 'truck/eyes_open')]}}},
        # both arms up in a cheer, the beacon flashing: the truck is clean
        'arm2': {'duration': 1.6, 'loop': False, 'events': [{'time': 0.4, 'name': 'cheer'}], 'timelines': {
            'arm_left': {'rotation': [key(0, 0, S), key(0.4, -86, S), key(0.7, -68, S), key(1.0, -88, S),
                                      key(1.3, -72, S), key(1.6, 0)]},
            'arm_right': {'rotation': [key(0, 0, S), key(0.4, 86, S), key(0.7, 68, S), key(1.0, 88, S),
                                       key(1.3, 72, S), key(1.6, 0)]},
            'cab': {'position': [key(0, [0, 0], S), key(0.4, [0, 0.14], S), key(0.7, [0, 0], S), key(1.0, [0, 0.1], S),
                                 key(1.3, [0, 0])]},
            'beacon': {'sprite': [key(0, 'truck/beacon_on'), key(0.25, 'truck/beacon_off'), key(0.5, 'truck/beacon_on'),
                                  key(0.75, 'truck/beacon_off'), key(1.0, 'truck/beacon_on'), key(1.25, 'truck/beacon_off')]},
            'mouth': {'sprite': [key(0, 'truck/mouth_open'), key(1.45, 'truck/mouth_smile')]},
            'eyes': {'sprite': [key(0, 'truck/eyes_happy'), key(1.45, 'truck/eyes_open')]}}},
        # a happy hop on its wheels: a step is done
        'happy': {'duration': 1.0, 'loop': False, 'events': [{'time': 0.3, 'name': 'hop'}], 'timelines': {
            'cab': {'position': [key(0, [0, 0], S), key(0.12, [0, -0.05], S), key(0.3, [0, 0.16], S), key(0.5, [0, 0], S),
                                 key(0.62, [0, 0.05], S), key(0.75, [0, 0])],
                    'scale': [key(0, [1, 1], S), key(0.12, [1.04, 0.95], S), key(0.3, [0.97, 1.04], S), key(0.5, [1.04, 0.95], S),
                              key(0.75, [1, 1])]},
            'arm_left': {'rotation': [key(0, 0, S), key(0.3, -40, S), key(0.75, 0)]},
            'arm_right': {'rotation': [key(0, 0, S), key(0.3, 40, S), key(0.75, 0)]},
            'beacon': {'sprite': [key(0, 'truck/beacon_on'), key(0.5, 'truck/beacon_off')]},
            'mouth': {'sprite': [key(0, 'truck/mouth_open'), key(0.85, 'truck/mouth_smile')]},
            'eyes': {'sprite': [key(0, 'truck/eyes_happy'), key(0.85, 'truck/eyes_open')]}}},
    }


def write_rig():
    pivots = {name: pivot for name, _, _, _, pivot, _ in PARTS}
    parts = []
    for name, sprites, parent, box, pivot, order in PARTS:
        for sprite, body in sprites.items():
            write('truck/' + sprite, part_svg(box, body))
        x0, y0, x1, y1 = box
        w, h = x1 - x0, y1 - y0
        base = pivots[parent] if parent else (0, 0)
        parts.append({
            'name': name, 'sprite': 'tamagochi/truck/' + next(iter(sprites)), 'parent': parent,
            # rig space has y up; truck space has it down
            'position': [round((pivot[0] - base[0]) / 100, 4), round(-(pivot[1] - base[1]) / 100, 4)],
            'rotation': 0, 'scale': [1, 1],
            'pivot': [round((pivot[0] - x0) / w, 4), round((y1 - pivot[1]) / h, 4)], 'order': order})
    anims = animations()
    for a in anims.values():  # sprite keys name the rig's own folder
        for channels in a['timelines'].values():
            for k in channels.get('sprite', []):
                k['value'] = 'tamagochi/' + k['value']
    rig = {'name': 'truck', 'pixelsPerUnit': 100, 'parts': parts, 'animations': anims}
    with open(os.path.join(HERE, 'truck', 'rig.json'), 'w') as f:
        json.dump(rig, f, indent=2)
        f.write('\n')


# ---------------------------------------------------------------- layers over the cab

EYES_AND_MOUTH = [(-104, -214, 60), (104, -214, 60), (0, -130, 80)]


def clear_of_face(x, y, r):
    return all(math.hypot(x - ex, y - ey) > er + r for ex, ey, er in EYES_AND_MOUTH)


def splat(x, y, r, seed, fill=MUD):
    """A splash of mud: a wobbly blob with a few drops flung around it."""
    out = path(blob(x, y, r, r * 0.8, 7, 0.22, seed), fill, INK, 0)
    for i in range(3):
        a = seed * 1.7 + i * 2.1
        out += circle(x + math.cos(a) * r * 1.45, y + math.sin(a) * r * 1.2, r * (0.18 + 0.06 * i), fill, INK, 0)
    return out


def drip(x, y, length, fill=MUD):
    return stroke(f'M{x} {y} L{x} {y + length}', fill, 14) + circle(x, y + length + 4, 10, fill, INK, 0)


# Four muddy looks: where the truck has been decides where the mud sits.
DIRT = {
    # splashed from the road: mud up the sides and on the bumper
    'dirt_splashes': [('splat', -150, -300, 34, 1), ('splat', 120, -150, 30, 2), ('splat', -165, -160, 28, 3),
                      ('splat', 60, -272, 22, 4), ('splat', -70, -410, 30, 5), ('splat', 150, -410, 24, 6),
                      ('splat', -10, -94, 30, 7), ('splat', 160, -320, 26, 8), ('splat', 40, -350, 34, 24),
                      ('splat', -100, -340, 20, 25), ('splat', 170, -96, 20, 26), ('splat', -180, -96, 22, 27),
                      ('drip', -150, -280, 40), ('drip', 120, -130, 30), ('drip', 40, -330, 36)],
    # through a puddle: a band of mud along the bottom, dripping
    'dirt_puddle': [('band',), ('splat', -150, -190, 24, 9), ('splat', 155, -200, 22, 10), ('splat', -40, -420, 22, 11),
                    ('splat', -120, -330, 28, 28), ('splat', 110, -360, 30, 29), ('splat', 10, -300, 18, 30),
                    ('drip', -120, -110, 34), ('drip', 60, -108, 40), ('drip', 170, -112, 26), ('drip', -30, -104, 30)],
    # under the trees: mud spots and leaves stuck on the roof
    'dirt_leaves': [('splat', -160, -320, 30, 12), ('splat', 150, -160, 28, 13), ('splat', -150, -140, 26, 14),
                    ('splat', 20, -420, 22, 15), ('splat', 120, -330, 30, 31), ('splat', -50, -350, 26, 32),
                    ('splat', 90, -94, 24, 16), ('splat', -110, -96, 20, 33), ('leaf', -100, -425, -20),
                    ('leaf', 110, -418, 30), ('leaf', 170, -280, 80), ('leaf', -175, -220, -70), ('leaf', 40, -380, 10),
                    ('leaf', -150, -110, 40)],
    # a sandy building site: big dusty patches with mud on top
    'dirt_sandy': [('patch', -110, -360, 64, 17), ('patch', 120, -340, 50, 34), ('patch', 140, -160, 50, 18),
                   ('patch', -150, -150, 44, 19), ('splat', 140, -390, 24, 20), ('splat', -10, -96, 28, 21),
                   ('splat', -140, -310, 20, 22), ('splat', 40, -300, 18, 23), ('splat', 150, -140, 18, 35),
                   ('splat', -160, -96, 20, 36)],
}


def dirt(items):
    out = ''
    for it in items:
        kind = it[0]
        if kind == 'splat':
            _, x, y, r, seed = it
            if clear_of_face(x, y, r):
                out += splat(x, y, r, seed, MUD if seed % 3 else MUD_DARK)
        elif kind == 'drip':
            _, x, y, length = it
            out += drip(x, y, length)
        elif kind == 'band':
            out += path('M-196 -176 Q-150 -186 -112 -164 Q-92 -124 -60 -116 Q0 -110 60 -116 Q92 -124 112 -164 Q150 -188 196 -172 '
                        'L196 -104 Q196 -100 190 -100 L-190 -100 Q-196 -100 -196 -104 Z', MUD, INK, 0)
            out += path('M-214 -110 Q-100 -122 0 -108 Q110 -96 214 -112 L214 -86 Q200 -76 180 -76 L-180 -76 Q-200 -76 -214 -88 Z',
                        MUD_DARK, INK, 0)
        elif kind == 'leaf':
            _, x, y, rot = it
            out += p.leaf(x, y, 0.85, rot, '#3BB273')
        elif kind == 'patch':
            _, x, y, r, seed = it
            out += path(blob(x, y, r, r * 0.7, 9, 0.15, seed), MUD_WET, INK, 0)
    return out


def foam():
    """Soap foam all over the cab: heaps of bubbles, clear of the eyes and the smile."""
    spots = [(-150, -380, 34), (-90, -420, 26), (0, -418, 30), (90, -410, 28), (160, -370, 30), (-170, -300, 26),
             (170, -290, 28), (-175, -200, 30), (175, -190, 26), (-160, -130, 30), (160, -126, 30), (-70, -96, 26),
             (60, -92, 28), (-20, -300, 22), (30, -180, 18), (-30, -176, 16), (0, -330, 18)]
    out = ''
    for i, (x, y, r) in enumerate(spots):
        if not clear_of_face(x, y, r * 0.6):
            continue
        out += path(blob(x, y, r, r * 0.85, 8, 0.18, i), FOAM, FOAM_EDGE, 4)
        out += circle(x + r * 0.5, y - r * 0.45, r * 0.35, FOAM, FOAM_EDGE, 3)
        out += circle(x - r * 0.35, y - r * 0.3, r * 0.16, WHITE, INK, 0)
    return out


def write_layers():
    for name, items in DIRT.items():
        write(name, part_svg(CAB_BOX, dirt(items)))
    write('foam', part_svg(CAB_BOX, foam()))


# ---------------------------------------------------------------- the washing bay

W, H = 1334, 750
FLOOR_Y = 600  # the back of the floor, in the picture's pixels (world y -2.25)


def background():
    out = rect(0, 0, W, H, '#E4F3FF', 0, INK, 0)
    for y in range(30, FLOOR_Y, 90):
        out += stroke(f'M-20 {y} L{W + 20} {y}', '#C9E4FA', 5)
    for x in range(47, W, 120):
        out += stroke(f'M{x} 0 L{x} {FLOOR_Y}', '#C9E4FA', 5)
    # the bay's lamps along the top
    for x in (250, 667, 1084):
        out += rect(x - 90, -20, 180, 44, GREY_LIGHT, 16, INK, 6) + rect(x - 70, 10, 140, 16, '#FFF0B3', 8, INK, 4)
    # a round sign with a drop and bubbles: this is the washing bay
    out += circle(1030, 130, 62, WHITE, INK, 6) + drop(1030, 132, 34) + sc.bubbles([(988, 90, 12), (1072, 98, 10)])
    # the hose reel on the wall, its hose looping down to a tap
    out += rect(120, 160, 150, 24, GREY, 8, INK, 5)
    out += p.hose_coil(195, 270, 70, '#F25C54')
    out += tube('M195 340 Q200 430 150 470 Q110 500 130 560', '#F25C54', 16, INK, 5)
    out += p.tap(300, 330, 0.8)
    # the floor, its drain and a few puddles
    out += rect(-20, FLOOR_Y, W + 40, H - FLOOR_Y + 20, '#B7C3CE', 0, INK, 6)
    out += stroke(f'M-20 {FLOOR_Y + 60} L{W + 20} {FLOOR_Y + 60}', '#A7B4C0', 5)
    out += rect(560, 700, 214, 26, GREY, 10, INK, 5)
    for x in range(584, 760, 30):
        out += stroke(f'M{x} 706 L{x} 720', GREY_LIGHT, 5)
    out += sc.puddle(330, 700, 90, 14) + sc.puddle(1000, 690, 70, 12)
    # a bucket of soapy water in the corner
    out += p.bucket(1060, 712, 0.8, "#2F7DE1", paint=FOAM) + sc.bubbles([(1040, 622, 14), (1080, 608, 10), (1060, 592, 8)])
    return out


# ---------------------------------------------------------------- tools

def tool(name, box, body):
    write(name, part_svg(box, body))


def write_tools():
    # Each tool is drawn around the point the finger holds, (0, 0): the spot it works on.
    # The hose: the jet lands at the finger; the nozzle and its hose come from below right.
    hose_box = (-40, -40, 224, 244)
    tool('tool_hose', hose_box, tube('M168 168 Q206 196 214 236', '#F25C54', 16, INK, 5) + p.nozzle(160, 160, 1.0, -135))
    jet = ('<g transform="translate(92 92) rotate(-135)">'
           + path('M0 -12 Q50 -26 120 -34 Q136 0 120 34 Q50 26 0 12 Z', WATER, WATER_INK, 5)
           + stroke('M8 -4 Q60 -10 112 -14', WATER_LIGHT, 8) + '</g>')
    jet += drop(-18, -6, 14) + drop(8, -26, 12) + drop(-26, 20, 10) + drop(20, 6, 9)
    tool('water_jet', hose_box, jet)
    # The soap bottle, upright, the tip of its pump spout at the finger (the game turns it over).
    tool('tool_soap', (-60, -8, 36, 130), p.soap_bottle(-24, 126, 1.0, '#FFB3C7'))
    # The brush, bristles up at the finger (the game turns it over to scrub).
    tool('tool_brush', (-64, -8, 64, 92), '<g transform="scale(1 -1)">' + p.brush(0, 0, 1.0, BRAX['accent']) + '</g>')
    # Foam that comes out of the soap and off the brush, at the finger.
    tool('soap_foam', (-70, -60, 70, 60), foam_puff())
    # The spray bottle: its nozzle points right, at the mist the finger holds in its middle.
    tool('tool_spray', (-136, -14, 8, 134), p.spray_bottle(-100, 128, 1.0, '#3BB273'))
    tool('spray_mist', (-70, -50, 70, 50), mist())
    # The soft yellow rag, held in its middle.
    tool('tool_rag', (-78, -58, 78, 58), p.rag(0, 0, 1.1, YELLOW))


def foam_puff():
    out = ''
    for i, (x, y, r) in enumerate([(-30, 10, 26), (10, -14, 30), (36, 16, 22), (-6, 28, 18)]):
        out += path(blob(x, y, r, r * 0.85, 8, 0.18, i + 3), FOAM, FOAM_EDGE, 4)
        out += circle(x - r * 0.35, y - r * 0.3, r * 0.18, WHITE, INK, 0)
    return out


def mist():
    """A puff of wax spray: fine drops in a soft cloud."""
    out = path(blob(0, 0, 56, 36, 9, 0.16, 4), '#E6F7EE', '#3BB273', 4)
    for x, y, r in [(-30, -8, 7), (-6, 12, 6), (18, -14, 8), (34, 8, 5), (-38, 14, 5), (4, -20, 5)]:
        out += circle(x, y, r, '#B8F0CF', '#3BB273', 3)
    return out


# ---------------------------------------------------------------- buttons, particles, transition

def write_ui():
    write('button', part_svg((-64, -64, 64, 64), circle(0, 0, 58, WHITE, INK, 7)))
    write('button_glow', part_svg((-80, -80, 80, 80),
                                  circle(0, 0, 74, '#FFF0B3', INK, 0) + circle(0, 0, 66, YELLOW, '#F2C230', 6)))
    # Icons: the tools upright, as the child knows them.
    write('icon_hose', part_svg((-64, -64, 64, 64), tube('M-48 0 Q-62 10 -54 40', '#F25C54', 14, INK, 5) + p.nozzle(-48, 0, 1.0)))
    write('icon_soap', part_svg((-40, -70, 40, 70), p.soap_bottle(0, 64, 1.0, '#FFB3C7')))
    write('icon_brush', part_svg((-64, -46, 64, 46), p.brush(0, 42, 1.0, BRAX['accent'])))
    write('icon_spray', part_svg((-50, -74, 50, 74), p.spray_bottle(0, 70, 1.0, '#3BB273')))
    write('icon_rag', part_svg((-78, -58, 78, 58), p.rag(0, 0, 1.1, YELLOW)))
    write('bubble', part_svg((-24, -24, 24, 24), circle(0, 0, 20, FOAM, FOAM_EDGE, 4) + circle(-7, -7, 5, WHITE, INK, 0)))
    write('sparkle', part_svg((-24, -24, 24, 24), sparkle(0, 0, 20, '#FFF0B3', '#F2C230', 3)))
    # The transition screen: the muddy truck waving, a bucket of bubbles beside it.
    body = v.truck_front(driver=False, arms=(60, 128), dirt=True, mouth='open', look=(0.2, 0.1))
    art = group(bed() + body, 'translate(190 326) scale(0.52)')
    art += sc.bubbles([(40, 110, 20), (74, 64, 12), (334, 84, 16), (304, 40, 10), (352, 150, 9)])
    art += star(40, 336, 16) + star(346, 236, 12)
    picture('transition', 380, 380, art)


def main():
    write_rig()
    write_layers()
    picture('background', W, H, background())
    write_tools()
    write_ui()


if __name__ == '__main__':
    main()
