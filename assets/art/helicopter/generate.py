#!/usr/bin/python3
"""Draws the helicopter flight's pictures in the house style (../README.md), from the same pieces
as the jigsaw pictures (../puzzle/draw/), so Heli's yellow helicopter with its red-orange stripe,
the houses, the windmills and the gold cards look as they do in pictures 38 and 39. Run it from
anywhere; it rewrites the SVG files beside it:

    /usr/bin/python3 assets/art/helicopter/generate.py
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
from draw.ink import (INK, LOOK, WHITE, GREY, GREY_LIGHT, SKY, GRASS, GRASS_DARK, GRASS_INK, RED, YELLOW,  # noqa: E402
                      GREEN, BLUE, PURPLE, ORANGE, PINK, WOOD, WOOD_DARK, WATER, circle, ellipse, group, n, path,
                      place, poly, rect, stroke, svg, star, blob, at)

HELI = LOOK['heli']
GLASS = '#E4F3FF'
# The scenery strips are 2000 px wide (20 world units) and join themselves at the edges.
STRIP_W = 2000
# The helicopter's canvas: the jigsaw's drawing (its own space, skids on y = 0) moved by (HX, HY);
# its middle, the pivot it tilts and loops about, is the point (-63, -200) of that space.
CRAFT_W, CRAFT_H, HX, HY = 680, 440, 400, 420
MID_X, MID_Y = -63, -200


def write(name, w, h, body):
    path_ = os.path.join(HERE, name + '.svg')
    os.makedirs(os.path.dirname(path_), exist_ok=True)
    with open(path_, 'w') as f:
        f.write(svg(w, h, body))


def write_rig(folder, rig):
    with open(os.path.join(HERE, folder, 'rig.json'), 'w') as f:
        json.dump(rig, f, indent=2)
        f.write('\n')


def craft_canvas(body):
    return group(body, f'translate({HX} {HY})')


# ---------- the helicopter ----------

BODY = 'M-150 -200 Q-150 -290 -20 -296 L60 -296 Q230 -292 246 -160 Q252 -70 140 -66 L-70 -66 Q-150 -70 -150 -140 Z'
BUBBLE = 'M40 -284 Q190 -280 222 -170 L60 -170 Q40 -170 40 -190 Z'


def craft_body():
    """vehicles.helicopter() without its rotors and the bubble's glass: the glass goes behind Heli
    (the cast's rig) and this in front of her, so she shows through the bubble."""
    out = rect(-10, -330, 20, 44, GREY, 6, INK, 5)  # the rotor's mast
    out += path('M-120 -210 L-330 -226 Q-346 -228 -346 -212 L-346 -196 Q-346 -184 -330 -186 L-120 -160 Z', HELI['main'], INK, 6)
    out += path('M-340 -214 L-372 -290 Q-376 -302 -362 -302 L-340 -302 Q-328 -302 -326 -290 L-312 -222 Z', HELI['accent'], INK, 6)
    for x in (-70, 90):
        out += stroke(f'M{x} -70 L{x - 10} -20', INK, 12)
    out += stroke('M-150 -20 L176 -20 Q210 -20 222 -48', INK, 14)
    out += f'<path d="{BODY} {BUBBLE}" fill="{HELI["main"]}" fill-rule="evenodd" stroke="{INK}" stroke-width="6" stroke-linejoin="round"/>'
    out += stroke('M150 -270 Q196 -246 212 -206', WHITE, 7)
    out += path('M-150 -150 L246 -150 Q246 -130 240 -118 L-146 -118 Q-150 -130 -150 -150 Z', HELI['accent'], INK, 5)
    out += circle(-60, -216, 26, GLASS, INK, 6)
    out += rect(-120, -100, 60, 14, HELI['dark'], 7, INK, 0)
    return out


def helicopter():
    write('craft/body', CRAFT_W, CRAFT_H, craft_canvas(craft_body()))
    write('glass', CRAFT_W, CRAFT_H, craft_canvas(path(BUBBLE, GLASS, INK, 0)))
    # The main rotor: a long blade seen edge on, with motion arcs; "idle" squeezes it as it turns.
    rotor = ellipse(0, 0, 300, 14, GREY, INK, 6) + stroke('M-240 -20 Q0 -56 240 -20', GREY_LIGHT, 6)
    rotor += stroke('M-160 -34 Q0 -60 160 -34', GREY_LIGHT, 5) + circle(0, 0, 16, HELI['dark'], INK, 5)
    write('craft/rotor', 640, 96, group(rotor, 'translate(320 68)'))
    tail = ellipse(0, 0, 12, 54, GREY, INK, 5) + circle(0, 0, 9, HELI['dark'], INK, 4)
    write('craft/tail_rotor', 40, 124, group(tail, 'translate(20 62)'))

    def unit(px, py):  # a point of the drawing's space, in world units from the middle, y up
        return [round((px - MID_X) / 100, 3), round(-(py - MID_Y) / 100, 3)]

    pivot = [round((MID_X + HX) / CRAFT_W, 4), round(1 - (MID_Y + HY) / CRAFT_H, 4)]
    parts = [
        {'name': 'body', 'sprite': 'helicopter/craft/body', 'parent': None, 'position': [0, 0], 'rotation': 0, 'scale': [1, 1],
         'pivot': pivot, 'order': 1},
        {'name': 'rotor', 'sprite': 'helicopter/craft/rotor', 'parent': 'body', 'position': unit(0, -336), 'rotation': 0,
         'scale': [1, 1], 'pivot': [0.5, round(1 - 68 / 96, 4)], 'order': 2},
        {'name': 'tail_rotor', 'sprite': 'helicopter/craft/tail_rotor', 'parent': 'body', 'position': unit(-352, -206),
         'rotation': 0, 'scale': [1, 1], 'pivot': [0.5, 0.5], 'order': 0},
    ]
    # "idle": the rotor seen edge on narrows and widens four times round, the tail rotor turns
    # twice and the body rides a little up and down.
    rotor_keys = []
    for k in range(4):
        rotor_keys += [{'time': round(0.16 * k, 2), 'value': [1, 1]}, {'time': round(0.16 * k + 0.08, 2), 'value': [0.35, 1]}]
    rotor_keys.append({'time': 0.64, 'value': [1, 1]})
    idle = {'duration': 0.64, 'loop': True, 'timelines': {
        'rotor': {'scale': rotor_keys},
        'tail_rotor': {'rotation': [{'time': 0, 'value': 0}, {'time': 0.64, 'value': -720}]},
        'body': {'position': [{'time': 0, 'value': [0, 0], 'curve': 'smooth'}, {'time': 0.32, 'value': [0, 0.05], 'curve': 'smooth'},
                              {'time': 0.64, 'value': [0, 0]}]}}, 'events': []}
    hit = {'duration': 0.5, 'loop': False, 'timelines': {
        'body': {'position': [{'time': 0, 'value': [0, 0]}, {'time': 0.06, 'value': [0, -0.12]}, {'time': 0.16, 'value': [0, 0.06]},
                              {'time': 0.28, 'value': [0, -0.04]}, {'time': 0.5, 'value': [0, 0]}],
                 'rotation': [{'time': 0, 'value': 0}, {'time': 0.08, 'value': -6}, {'time': 0.2, 'value': 4},
                              {'time': 0.34, 'value': -2}, {'time': 0.5, 'value': 0}]},
        'rotor': {'scale': [{'time': 0, 'value': [1, 1]}, {'time': 0.25, 'value': [0.3, 1]}, {'time': 0.5, 'value': [1, 1]}]},
        'tail_rotor': {'rotation': [{'time': 0, 'value': 0}, {'time': 0.5, 'value': -180}]}},
        'events': [{'time': 0.06, 'name': 'bump'}]}
    write_rig('craft', {'name': 'craft', 'pixelsPerUnit': 100, 'parts': parts, 'animations': {'idle': idle, 'hit': hit}})


# ---------- the strips ----------

def periodic(y, amp, waves, w, phase=0.0):
    """A line across a strip that joins itself at the edges: a sum of whole waves."""
    pts = []
    for i in range(91):
        x = w * i / 90
        t = 2 * math.pi * x / w
        pts.append((x, y - amp * (0.6 * math.sin(waves * t + phase) + 0.4 * math.sin((waves + 1) * t + phase * 1.7))))
    return pts


def band(pts, h, fill, outline, sw=6):
    d = f'M-10 {h + 10} L-10 {n(pts[0][1])} ' + ' '.join(f'L{n(x)} {n(y)}' for x, y in pts) + f' L{STRIP_W + 10} {n(pts[-1][1])} L{STRIP_W + 10} {h + 10} Z'
    return path(d, fill, outline, sw)


def hills():
    """The far hills in the rain: pale, soft, behind the town."""
    h = 360
    out = band(periodic(150, 60, 2, STRIP_W, 0.6), h, '#C7DCCB', '#8FB59A')
    for x, s in ((180, 0.6), (640, 0.5), (1130, 0.65), (1620, 0.55)):
        out += sc.tree(x, 250, s * 0.8, '#A7CDB0', seed=int(x))
    out += band(periodic(250, 30, 3, STRIP_W, 1.4), h, '#B3D6B9', '#7FAE8B')
    write('hills', STRIP_W, h, out)


def street():
    """The town's pavement under its buildings: a kerb and a row of low hedges."""
    h = 80
    out = rect(-10, 14, STRIP_W + 20, h, '#D7DEE5', 0, INK, 0) + stroke(f'M-10 14 L{STRIP_W + 10} 14', INK, 6)
    out += ''.join(stroke(f'M{x} 16 L{x} 40', '#B5C0CB', 4) for x in range(50, STRIP_W, 100))
    for x in range(120, STRIP_W, 400):
        out += path(blob(x, 16, 60, 16, 7, 0.12, x), GRASS_DARK, GRASS_INK, 5)
    write('street', STRIP_W, h, out)


def ground():
    """The meadow the helicopter flies over: grass with tufts and flowers; its top line is the floor."""
    h = 160
    top = 12
    out = rect(-10, top, STRIP_W + 20, h, GRASS, 0, INK, 0) + stroke(f'M-10 {top} L{STRIP_W + 10} {top}', GRASS_INK, 6)
    r = random.Random(19)
    for x in range(40, STRIP_W, 90):
        xx = x + r.uniform(-20, 20)
        out += stroke(f'M{n(xx - 8)} {top + 2} L{n(xx - 12)} {top - 8} M{n(xx)} {top + 2} L{n(xx)} {top - 10} M{n(xx + 8)} {top + 2} L{n(xx + 12)} {top - 8}',
                      GRASS_INK, 4)
    for i, x in enumerate(range(150, STRIP_W, 250)):
        colour = (RED, YELLOW, PINK, WHITE)[i % 4]
        yy = top + 40 + (i % 3) * 26
        out += ''.join(circle(x + 9 * math.cos(a), yy + 9 * math.sin(a), 7, colour, INK, 3) for a in [k * math.pi * 2 / 5 for k in range(5)])
        out += circle(x, yy, 6, YELLOW if colour != YELLOW else ORANGE, INK, 3)
    out += ''.join(path(blob(x, top + 100, 34, 10, 6, 0.1, x), GRASS_DARK, GRASS_INK, 0) for x in range(60, STRIP_W, 310))
    write('ground', STRIP_W, h, out)


# ---------- the town ----------

def building(name, w, h, body):
    """A building standing on the bottom middle of its picture."""
    write(name, w, h, body)


def town():
    W2 = 300
    # houses in the jigsaw's colours
    for name, wall, roof, door, hh in (('house_red', '#FFF4E4', RED, BLUE, 180), ('house_blue', '#E4F3FF', BLUE, RED, 160),
                                       ('house_purple', '#FFF0B3', PURPLE, GREEN, 200)):
        rh = 0.45 * 220
        h = int(hh + rh + 30)
        building(name, W2, h, sc.house(40, h - 4, 220, hh, wall, roof, door, 2, True))
    h = 330
    building('flats', 260, h, sc.block(30, h - 4, 200, 300, '#F4E6CF', '#C98B4F', rows=4, cols=2))
    h = 300
    building('tower_block', 240, h, sc.block(30, h - 4, 180, 270, '#DDEBF7', BLUE, rows=4, cols=2, lit=True))
    # Keld's shop: a green awning and a window of goods
    h = 260
    shop = rect(30, h - 200, 260, 196, '#FFF4E4', 8, INK, 6) + rect(20, h - 226, 280, 40, LOOK['keld']['main'], 10, INK, 6)
    shop += ''.join(path(f'M{x} {h - 186} Q{x + 20} {h - 160} {x + 40} {h - 186} Z', WHITE if (x // 40) % 2 else LOOK['keld']['main'], INK, 4)
                    for x in range(20, 300, 40))
    shop += rect(50, h - 140, 110, 90, GLASS, 8, INK, 5) + p.apple(80, h - 80, 0.5) + p.apple(125, h - 84, 0.45, YELLOW)
    shop += rect(190, h - 150, 70, 146, LOOK['keld']['dark'], 10, INK, 6) + circle(246, h - 76, 5, YELLOW, INK, 0)
    building('shop', 320, h, shop)
    # the post office, Suvi's: a purple roof and the envelope sign
    h = 300
    post = rect(30, h - 190, 240, 186, '#F4F0FA', 8, INK, 6)
    post += poly([(14, h - 186), (150, h - 276), (286, h - 186)], LOOK['suvi']['main'], INK, 6)
    post += p.envelope(150, h - 214, 70, 46, WHITE, RED)
    post += rect(110, h - 110, 80, 106, LOOK['suvi']['dark'], 10, INK, 6) + rect(50, h - 160, 50, 50, GLASS, 6, INK, 5) + rect(200, h - 160, 50, 50, GLASS, 6, INK, 5)
    building('post_office', 300, h, post)
    # the clock tower over the square
    h = 340
    tower = rect(80, h - 280, 120, 276, '#F4E6CF', 8, INK, 6) + poly([(66, h - 276), (140, h - 336), (214, h - 276)], RED, INK, 6)
    tower += circle(140, h - 220, 38, WHITE, INK, 6) + stroke(f'M140 {h - 220} L140 {h - 246} M140 {h - 220} L158 {h - 212}', INK, 5)
    tower += rect(110, h - 120, 60, 116, WOOD, 24, INK, 6)
    building('clock_tower', 280, h, tower)


# ---------- windmills, cards, trees ----------

def windmill():
    # The tower stands on the bottom middle of a 100 x 220 picture; the sails turn about (50, 15).
    tower = path('M10 216 L28 16 L72 16 L90 216 Z', WHITE, INK, 6) + rect(36, 146, 28, 70, WOOD, 8, INK, 5)
    tower += rect(42, 70, 16, 22, GLASS, 4, INK, 4)
    write('windmill_tower', 100, 220, tower)
    sails = ''
    for a in range(0, 360, 90):
        sails += f'<g transform="rotate({a})">' + rect(-14, -122, 28, 104, '#F25C54', 6, INK, 5) + stroke('M0 -30 L0 -116', WHITE, 4) + '</g>'
    sails += circle(0, 0, 18, YELLOW, INK, 5)
    write('windmill_sails', 260, 260, group(sails, 'translate(130 130)'))


def cards():
    write('card', 100, 130, p.gold_card(50, 65, 1.0, 0))
    # the counter's plate: a white pill with a card at its left, the number beside it (drawn by the game)
    plate = rect(5, 5, 180, 86, WHITE, 43, INK, 6) + p.gold_card(50, 48, 0.62, -8)
    write('counter', 190, 96, plate)


def trees():
    for i, (s, crown) in enumerate(((0.55, GRASS_DARK), (0.45, '#2E9E62'), (0.62, '#46B57A'))):
        h = int(230 * s + 20)
        write(f'tree_{i}', 160, h, sc.tree(80, h - 4, s, crown, seed=i + 3))


def effects():
    write('raindrop', 12, 40, stroke('M6 4 L6 36', '#7FB8FF', 6))
    puff = path(blob(30, 30, 24, 20, 8, 0.14, 2), WHITE, GREY, 4)
    write('puff', 60, 60, puff)


# ---------- the finish: the mountains and Heli's home ----------

def mountains_shape(dark=False):
    out = ''
    peaks = [(80, 460, 300, 150, 520, 460), (300, 460, 560, 40, 820, 460), (600, 460, 800, 120, 980, 460)]
    for i, (x0, y0, px, py, x1, y1) in enumerate(peaks):
        fill = ('#9DB0C4', '#8EA3B9', '#A8BACD')[i] if dark else ('#B9CBE0', '#A9BED6', '#C4D4E6')[i]
        out += path(f'M{x0} {y0} L{px - 30} {py + 20} Q{px} {py - 10} {px + 30} {py + 20} L{x1} {y1} Z', fill, INK, 6)
        out += path(f'M{px - 30} {py + 20} Q{px} {py - 10} {px + 30} {py + 20} L{px + 48} {py + 60} L{px + 16} {py + 46} L{px} {py + 66} L{px - 18} {py + 46} L{px - 50} {py + 60} Z',
                    WHITE, INK, 5)
    return out


def mountains():
    write('mountains', 1000, 460, mountains_shape(True))


def home():
    """Heli's home at the foot of the mountains, the storm over: a rainbow, the helipad with its
    big H, and her four friends waving her home, as in the jigsaw's last picture."""
    out = mountains_shape(False)
    out += p.rainbow(500, 430, 330, 30)
    out += sc.house(610, 456, 200, 150, '#FFF0B3', HELI['accent'], HELI['dark'], 2, True)
    out += ellipse(330, 440, 200, 30, GREY_LIGHT, INK, 6) + ellipse(330, 440, 130, 19, YELLOW, INK, 4)
    out += stroke('M306 430 L306 450 M354 430 L354 450 M306 440 L354 440', INK, 7)
    for x, who in ((90, 'nilo'), (170, 'suvi'), (860, 'keld'), (940, 'brax')):
        pose = {'arm_left': -140} if who != 'nilo' else {'arm_right': 140, 'prop': -140}
        out += cast.person(who, x, 456, 0.52, pose=pose, mouth='open', flip=x > 500)
    out += sc.stars_burst([(500, 150, 0.7), (220, 230, 0.5), (780, 210, 0.5)])
    write('home', 1000, 460, out)


# ---------- the transition ----------

def transition():
    w, h = 600, 400
    out = rect(4, 4, w - 8, h - 8, '#BFD9EE', 36, INK, 7)
    out += sc.storm_cloud(130, 110, 0.55) + sc.storm_cloud(470, 90, 0.5)
    out += sc.rain(20, 110, 580, 330, 16, 7, '#7FB8FF', 5)
    out += path(f'M10 300 Q160 250 300 290 Q440 250 {w - 10} 290 L{w - 10} 340 L10 340 Z', '#B3D6B9', '#7FAE8B', 6)
    out += sc.house(60, 330, 100, 80, '#FFF4E4', RED, BLUE, 2, False) + sc.house(430, 330, 110, 90, '#E4F3FF', BLUE, RED, 2, False)
    out += p.windmill(330, 334, 0.45, 20)
    out += path(f'M10 330 L{w - 10} 330 L{w - 10} 360 Q{w - 10} {h - 10} {w - 42} {h - 10} L42 {h - 10} Q10 {h - 10} 10 360 Z', GRASS, GRASS_INK, 0)
    out += stroke(f'M10 330 L{w - 10} 330', GRASS_INK, 6)
    out += p.gold_card(470, 200, 0.55, 10) + p.gold_card(540, 140, 0.45, -8)
    out += sc.speed_lines(70, 180, 3, 70, 22, WHITE)
    out += place(v.helicopter(), 260, 250, 0.36)
    out += rect(4, 4, w - 8, h - 8, 'none', 36, INK, 7)
    write('transition', w, h, out)


def main():
    helicopter()
    hills()
    street()
    ground()
    town()
    windmill()
    cards()
    trees()
    effects()
    mountains()
    home()
    transition()


if __name__ == '__main__':
    main()
