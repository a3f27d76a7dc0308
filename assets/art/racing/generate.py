#!/usr/bin/python3
"""Draws the racing quiz's pictures in the house style (../README.md), from the same pieces as
the jigsaw pictures (../puzzle/draw/), so Brax's truck, the hills, houses and the post office
look as they do everywhere else. Run it from anywhere; it rewrites the SVG files beside it:

    /usr/bin/python3 assets/art/racing/generate.py
"""
import json
import math
import os
import random
import sys

sys.dont_write_bytecode = True
HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, '..', 'puzzle'))

from draw import cast, props as p, scenery as sc, vehicles as v  # noqa: E402
from draw.ink import (INK, LOOK, WHITE, GREY, GREY_LIGHT, SKY, GRASS, GRASS_DARK, GRASS_INK, ROAD, RED, YELLOW,  # noqa: E402
                      GREEN, BLUE, WOOD, WOOD_DARK, PINK, circle, ellipse, group, n, path, place, poly, rect, stroke,
                      svg, star, blob, at)

BRAX = LOOK['brax']
SUVI = LOOK['suvi']
GLASS = '#E4F3FF'
BEACON = '#7FB8FF'

# Every picture of the truck shares one canvas, so the parts lie on each other with one pivot:
# the truck's own space (pixels, y down, wheels on y = 0) shifted by (TX, TY).
TRUCK_W, TRUCK_H, TX, TY = 570, 410, 276, 406
# The road tile: kerb, road and verge from top to bottom; its period fits the dashes and kerb blocks.
ROAD_W, ROAD_H = 800, 180
KERB, VERGE = 26, 150
# The scenery strips are a little wider than the 1334 px view, and tile seamlessly.
STRIP_W = 1400


def write(name, w, h, body):
    path_ = os.path.join(HERE, name + '.svg')
    os.makedirs(os.path.dirname(path_), exist_ok=True)
    with open(path_, 'w') as f:
        f.write(svg(w, h, body))


def truck_canvas(body):
    return group(body, f'translate({TX} {TY})')


# ---------- the truck ----------

def truck():
    # The body without its wheels, its window open: Brax sits behind it, the glass behind him.
    write('truck_body', TRUCK_W, TRUCK_H, truck_canvas(v.truck_side(driver=False, glass=False, wheels=False, mouth='open')))
    write('truck_glass', TRUCK_W, TRUCK_H, truck_canvas(path('M60 -292 L146 -292 Q156 -292 160 -282 L194 -220 L60 -220 Z', GLASS, INK, 0)))
    # The beacon lit: its dome and rays in the light blue, faded in and out by the game.
    glow = path('M86 -330 Q86 -356 100 -356 Q114 -356 114 -330 Z', BEACON, INK, 5)
    for dx, dy in ((-52, -14), (52, -14), (0, -56), (-40, -46), (40, -46)):
        glow += stroke(f'M{n(100 + dx * 0.55)} {n(-340 + dy * 0.55)} L{n(100 + dx)} {n(-340 + dy)}', BEACON, 8)
    write('truck_glow', TRUCK_W, TRUCK_H, truck_canvas(glow))
    # A wheel that shows its turning: the truck's tyre and hub, with five bolts round the hub.
    r = 58
    wheel = v.wheel(0, 0, r)
    for i in range(5):
        a = math.radians(-90 + i * 72)
        wheel += circle(r * 0.31 * math.cos(a), r * 0.31 * math.sin(a), 5, INK, INK, 0)
    wheel += stroke(f'M{n(-r * 0.62)} {n(-r * 0.62)} Q{n(-r * 0.8)} 0 {n(-r * 0.62)} {n(r * 0.62)}', GREY, 5)
    write('wheel/wheel', 124, 124, group(wheel, 'translate(62 62)'))
    rig = {
        'name': 'wheel', 'pixelsPerUnit': 100,
        'parts': [{'name': 'wheel', 'sprite': 'racing/wheel/wheel', 'parent': None, 'position': [0, 0], 'rotation': 0,
                   'scale': [1, 1], 'pivot': [0.5, 0.5], 'order': 0}],
        'animations': {'spin': {'duration': 1.0, 'loop': True, 'timelines': {
            'wheel': {'rotation': [{'time': 0, 'value': 0}, {'time': 1.0, 'value': -360}]}}, 'events': []}},
    }
    with open(os.path.join(HERE, 'wheel', 'rig.json'), 'w') as f:
        json.dump(rig, f, indent=2)
        f.write('\n')


# ---------- the track ----------

def road():
    out = rect(-10, 0, ROAD_W + 20, ROAD_H + 10, ROAD, 0, INK, 0)
    out += rect(-10, VERGE, ROAD_W + 20, ROAD_H - VERGE + 10, GRASS, 0, INK, 0)
    out += ''.join(rect(x, 0, 40, KERB, RED if (x // 40) % 2 == 0 else WHITE, 0, INK, 0) for x in range(0, ROAD_W, 40))
    out += ''.join(rect(x, 62, 80, 12, WHITE, 6, INK, 0) for x in range(40, ROAD_W, 160))
    for y, sw in ((3, 6), (KERB, 6), (VERGE, 6)):
        out += stroke(f'M-10 {y} L{ROAD_W + 10} {y}', INK if y != VERGE else GRASS_INK, sw)
    write('road', ROAD_W, ROAD_H, out)


def checkered_strip(w, h, cell):
    out = rect(0, 0, w, h, WHITE, 0, INK, 0)
    for r in range(int(h // cell) + 1):
        for c in range(int(w // cell)):
            if (r + c) % 2 == 0:
                out += rect(c * cell, r * cell, cell, min(cell, h - r * cell), INK, 0, INK, 0)
    return out


def lines():
    # The start and finish lines across the road, from the kerb to the verge.
    write('start_line', 40, VERGE - KERB, checkered_strip(40, VERGE - KERB, 20))
    write('finish_line', 60, VERGE - KERB, checkered_strip(60, VERGE - KERB, 20))


def start_gantry(lit):
    """The start post on the far side of the road: a pole with a box of three lights, red until
    the race starts, then all green. Its foot at (60, 180) of a 240 x 180 picture."""
    out = rect(48, 60, 24, 124, GREY_LIGHT, 8, INK, 6)
    out += rect(60, 34, 150, 56, INK, 18, INK, 6)
    for i in range(3):
        x = 90 + i * 46
        colour = GREEN if lit == 'green' else RED
        out += circle(x, 62, 17, colour, INK, 4)
        out += circle(x - 5, 56, 5, WHITE, INK, 0)
    return out


def marker(boxes):
    """A sign by the road with `boxes` little answer boxes on it: past it, the questions have as
    many. Its foot at (70, 240) of a 140 x 240 picture."""
    out = rect(60, 140, 20, 104, GREY_LIGHT, 8, INK, 6)
    out += rect(8, 24, 124, 124, BRAX['light'], 26, BRAX['dark'], 7)
    size, gap = 26, 8
    cols = 2
    rows = (boxes + cols - 1) // cols
    top = 86 - (rows * size + (rows - 1) * gap) / 2
    for i in range(boxes):
        r, c = divmod(i, cols)
        in_row = min(cols, boxes - r * cols)
        left = 70 - (in_row * size + (in_row - 1) * gap) / 2
        out += rect(left + c * (size + gap), top + r * (size + gap), size, size, WHITE, 7, INK, 4)
    out += circle(70, 16, 14, BRAX['accent'], INK, 5)  # a blue lamp on top, like the truck's beacon
    return out


def finish_arch():
    """The finish gate beside the road: a post with the checkered banner over the track."""
    out = rect(30, 40, 30, 380, GREY_LIGHT, 10, INK, 6)
    out += rect(30, 20, 330, 76, WHITE, 10, INK, 0)
    for r in range(2):
        for c in range(11):
            if (r + c) % 2 == 0:
                out += rect(30 + c * 30, 20 + r * 38, 30, 38, INK, 0, INK, 0)
    out += rect(30, 20, 330, 76, 'none', 10, INK, 6)
    out += circle(45, 20, 16, RED, INK, 5)
    return out


def post_office():
    """Where the race ends: the post office with its envelope sign and Suvi's post box."""
    body = ''
    x, y, w, h = 40, 470, 460, 320
    body += rect(x, y - h, w, h, '#F4F0FA', 8, INK, 6)
    body += path(f'M{x - 24} {y - h + 6} L{x + w / 2} {y - h - 120} L{x + w + 24} {y - h + 6} Z', SUVI['main'], INK, 6)
    body += p.envelope(x + w / 2, y - h - 24, 120, 76, WHITE, RED)
    for wx in (x + 40, x + w - 130):
        body += rect(wx, y - h + 60, 90, 90, GLASS, 10, INK, 5)
        body += stroke(f'M{wx + 45} {y - h + 60} L{wx + 45} {y - h + 150} M{wx} {y - h + 105} L{wx + 90} {y - h + 105}', INK, 4)
    dx = x + w / 2
    body += path(f'M{dx - 70} {y} L{dx - 70} {y - 150} Q{dx - 70} {y - 200} {dx} {y - 200} Q{dx + 70} {y - 200} {dx + 70} {y - 150} L{dx + 70} {y} Z',
                 SUVI['dark'], INK, 6)
    body += circle(dx + 44, y - 90, 7, YELLOW, INK, 3)
    body += p.post_box(x + w + 60, y, 0.62)
    write('post_office', 600, 480, body)


# ---------- the scenery strips ----------

def periodic_hills(y, amp, waves, fill, outline, h, phase=0.0, sw=6):
    """A hill line across a strip that joins itself at the edges: a sum of whole waves."""
    pts = []
    steps = 70
    for i in range(steps + 1):
        x = STRIP_W * i / steps
        t = 2 * math.pi * x / STRIP_W
        yy = y - amp * (0.6 * math.sin(waves * t + phase) + 0.4 * math.sin((waves + 1) * t + phase * 1.7))
        pts.append((x, yy))
    d = f'M-10 {h + 10} L-10 {n(pts[0][1])} ' + ' '.join(f'L{n(x)} {n(yy)}' for x, yy in pts) + f' L{STRIP_W + 10} {n(pts[-1][1])} L{STRIP_W + 10} {h + 10} Z'
    return path(d, fill, outline, sw)


def clouds():
    out = sc.cloud(200, 150, 0.62) + sc.cloud(700, 110, 0.5) + sc.cloud(1120, 170, 0.7)
    write('clouds', STRIP_W, 220, out)


def sun():
    write('sun', 240, 240, sc.sun(120, 120, 62))


def town_far():
    h = 260
    out = periodic_hills(120, 40, 2, '#CFEFD2', '#8FC79A', h, 0.4)
    for x, s in ((140, 0.7), (520, 0.6), (910, 0.75), (1260, 0.62)):
        out += sc.tree(x, 200, s * 0.8, '#9ED9A8', seed=int(x))
    out += periodic_hills(200, 22, 3, '#B5E4BC', '#7DBB8A', h, 1.3)
    write('town_far', STRIP_W, h, out)


# The near strips are drawn smaller than the jigsaw's scenery: they stand back from the road.
K = 0.7


def town_near():
    h = 300
    out = rect(-10, 270, STRIP_W + 20, 40, '#A8DDAE', 0, INK, 0) + stroke(f'M-10 270 L{STRIP_W + 10} 270', GRASS_INK, 6)
    houses = [(30, 180, 150, '#FFF4E4', RED, BLUE), (250, 200, 170, '#FFE0B8', '#2F7DE1', RED),
              (700, 170, 140, '#E8F4FF', GREEN, '#F28C28'), (930, 210, 180, '#FFF0B3', '#8E5CD9', GREEN),
              (1200, 160, 130, '#FFE8EE', '#F28C28', BLUE)]
    for x, w, hh, wall, roof, door in houses:
        out += sc.house(x, 272, w * K, hh * K, wall, roof, door)
    out += sc.block(480, 272, 170 * K, 230 * K, '#F4E6CF', '#C98B4F', rows=3, cols=2)
    for x, s_, seed in ((200, 0.72, 1), (640, 0.6, 2), (1130, 0.8, 3), (880, 0.55, 4)):
        out += sc.tree(x, 272, s_ * K, seed=seed)
    out += sc.bush(1360, 272, 0.6 * K, 2) + sc.bush(440, 272, 0.5 * K, 5)
    write('town_near', STRIP_W, h, out)


def barn(x, y, s=1.0):
    out = rect(x, y - 150 * s, 200 * s, 150 * s, RED, 8, INK, 6)
    out += poly([(x - 16 * s, y - 146 * s), (x + 100 * s, y - 240 * s), (x + 216 * s, y - 146 * s)], '#C9675E', INK, 6)
    out += rect(x + 60 * s, y - 100 * s, 80 * s, 100 * s, WHITE, 6, INK, 6)
    out += stroke(f'M{n(x + 60 * s)} {n(y - 100 * s)} L{n(x + 140 * s)} {n(y)} M{n(x + 140 * s)} {n(y - 100 * s)} L{n(x + 60 * s)} {n(y)}', INK, 5)
    out += circle(x + 100 * s, y - 180 * s, 18 * s, '#FFF4E4', INK, 5)
    return out


def haystack(x, y, s=1.0):
    return (path(f'M{n(x - 70 * s)} {y} Q{n(x - 70 * s)} {n(y - 110 * s)} {x} {n(y - 120 * s)} Q{n(x + 70 * s)} {n(y - 110 * s)} {n(x + 70 * s)} {y} Z',
                 '#F2C230', '#9A7412', 6)
            + stroke(f'M{n(x - 40 * s)} {n(y - 40 * s)} L{n(x - 20 * s)} {n(y - 70 * s)} M{n(x + 10 * s)} {n(y - 30 * s)} L{n(x + 30 * s)} {n(y - 64 * s)}', '#9A7412', 5))


def fields_far():
    h = 260
    out = periodic_hills(110, 55, 1, '#D9E8F5', '#9BB3C9', h, 2.0)  # far blue hills
    out += periodic_hills(170, 30, 3, '#DDF2C8', '#9CC77F', h, 0.9)
    # patchwork fields on the slope
    for x0, colour in ((60, '#F7E7A6'), (420, '#CDEBB0'), (780, '#F7E7A6'), (1120, '#CDEBB0')):
        out += path(f'M{x0} 250 L{x0 + 40} 200 L{x0 + 230} 196 L{x0 + 250} 250 Z', colour, '#9CC77F', 5)
    write('fields_far', STRIP_W, h, out)


def fields_near():
    h = 300
    out = rect(-10, 270, STRIP_W + 20, 40, '#A8DDAE', 0, INK, 0) + stroke(f'M-10 270 L{STRIP_W + 10} 270', GRASS_INK, 6)
    out += barn(60, 272, 0.95 * K)
    out += haystack(300, 272, 0.9 * K) + haystack(390, 272, 0.7 * K)
    out += sc.fence(480, 760, 272, 80 * K, WHITE)
    out += p.sheep(560, 264, 0.7 * K) + p.sheep(680, 267, 0.6 * K)
    out += sc.tree(850, 272, 0.85 * K, seed=7) + sc.tree(960, 272, 0.65 * K, seed=9)
    out += barn(1060, 272, 0.7 * K) + haystack(1280, 272, 0.8 * K)
    out += sc.bush(1370, 272, 0.7 * K, 1) + sc.bush(230, 272, 0.5 * K, 4)
    write('fields_near', STRIP_W, h, out)


# ---------- the answer boxes ----------

def ui():
    write('box', 210, 196, rect(5, 5, 200, 186, WHITE, 34, INK, 7) + rect(16, 150, 178, 30, '#FFF1E2', 14, INK, 0))
    write('panel', 560, 176, rect(5, 5, 550, 166, WHITE, 40, INK, 7))
    for name, colour, dark in (('orange', BRAX['main'], BRAX['dark']), ('blue', BRAX['accent'], '#174A8C'), ('green', GREEN, GRASS_INK)):
        write('dot_' + name, 40, 40, circle(20, 20, 16, colour, INK, 4) + circle(14, 14, 4.5, WHITE, INK, 0))
    write('plus', 60, 60, p.plus_sign(30, 30, 24, INK))


# ---------- the transition ----------

def transition():
    w, h = 600, 400
    out = rect(4, 4, w - 8, h - 8, SKY, 36, INK, 7)
    out += periodic_hills_in(w, 250)
    out += sc.house(400, 268, 110, 90, '#FFF4E4', RED, BLUE) + sc.tree(540, 268, 0.5, seed=3)
    out += path(f'M10 268 L{w - 10} 268 L{w - 10} 360 Q{w - 10} {h - 10} {w - 42} {h - 10} L42 {h - 10} Q10 {h - 10} 10 360 Z', ROAD, INK, 0)
    out += ''.join(rect(x, 268, 28, 16, RED if (x // 28) % 2 == 0 else WHITE, 0, INK, 0) for x in range(10, w - 10, 28))
    out += stroke(f'M10 268 L{w - 10} 268', INK, 6) + stroke(f'M10 284 L{w - 10} 284', INK, 5)
    out += ''.join(rect(x, 330, 50, 9, WHITE, 4, INK, 0) for x in range(40, w - 20, 110))
    out += sc.speed_lines(110, 300, 3, 90, 22, WHITE)
    out += place(v.truck_side(mouth='open', beacon_on=True), 300, 372, 0.42)
    # the sum as dice on its card: two plus one, and three waiting
    out += rect(130, 26, 340, 100, WHITE, 24, INK, 6)
    out += p.dice(185, 76, 66, 2) + p.plus_sign(246, 76, 18, BRAX['main']) + p.dice(306, 76, 66, 1)
    out += stroke('M352 66 L380 66 M352 86 L380 86', INK, 8)
    out += rect(392, 44, 64, 64, '#FFF0B3', 14, INK, 5)
    out += stroke('M413 68 Q418 54 426 54 Q436 55 434 66 Q431 75 424 78 L424 84', INK, 6) + circle(424, 94, 4, INK, INK, 0)
    out += sc.stars_burst([(500, 60, 0.7), (90, 90, 0.5)])
    out += rect(4, 4, w - 8, h - 8, 'none', 36, INK, 7)
    write('transition', w, h, out)


def periodic_hills_in(w, y):
    d = f'M10 {y + 30} Q{w * 0.2} {y - 50} {w * 0.45} {y - 10} Q{w * 0.7} {y - 60} {w - 10} {y - 20} L{w - 10} {y + 30} Z'
    return path(d, GRASS, GRASS_INK, 6)


def main():
    truck()
    road()
    lines()
    write('start_lights_red', 240, 180, start_gantry('red'))
    write('start_lights_green', 240, 180, start_gantry('green'))
    write('marker_three', 140, 240, marker(3))
    write('marker_four', 140, 240, marker(4))
    write('finish_arch', 380, 420, finish_arch())
    post_office()
    clouds()
    sun()
    town_far()
    town_near()
    fields_far()
    fields_near()
    ui()
    transition()


if __name__ == '__main__':
    main()
