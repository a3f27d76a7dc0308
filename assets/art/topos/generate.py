#!/usr/bin/env python3
"""Draws the leak repair game's pictures in the house style (../README.md): the wall of pipes,
the leak, the rubber duck that must be left alone, the concrete patch, the water drop, the
transition picture, and the parts of the two user-interface rigs (the mixer and its thrown
concrete). Run it from anywhere; it rewrites the SVG files beside it:

    /usr/bin/python3 assets/art/topos/generate.py
"""
import math
import os

HERE = os.path.dirname(os.path.abspath(__file__))

INK = '#2E3A46'
PIPE, PIPE_SHINE, PIPE_JOINT = '#7D9BB5', '#C9DAE8', '#5F7C96'
WALL, WALL_TILE = '#EEF4F8', '#E0EAF2'
FLOOR, FLOOR_LINE = '#C9D3DC', '#B7C2CD'
WATER, WATER_LIGHT, WATER_INK = '#4FA3F7', '#BFE1FF', '#174A8C'
CONCRETE, CONCRETE_LIGHT, CONCRETE_DARK = '#A7B1BB', '#D7DEE5', '#8593A0'
YELLOW, ORANGE, WHITE, GREY = '#FFD23F', '#F28C28', '#FFFFFF', '#5C6B7A'

# The walls, each drawn to go with its spots in the game's assets/levels/Topos/walls.txt: the
# spots sit on the pipe runs, clear of the joints and collars. Points are picture pixels from the
# top left (1334 x 750, the whole screen); a spot at pixel (x, y) is at world (x − 667, 375 − y) / 100.
SHOP = dict(
    wall=('#EEF4F8', '#E0EAF2'), floor=('#C9D3DC', '#B7C2CD'), floor_y=660, plank=160,
    # spots: 330 620 880 1200 on y 230, 520 790 1040 on y 405, 360 640 900 on y 580
    pipes=('M440 230 L440 405', 'M1130 230 L1130 405', 'M700 405 L700 580', 'M250 580 L250 680',
           'M-40 230 L1374 230', 'M-40 405 L1374 405', 'M-40 580 L1374 580'),
    joints=((440, 230), (440, 405), (1130, 230), (1130, 405), (700, 405), (700, 580), (250, 580)),
    collars=((180, 230), (760, 230), (1020, 230), (200, 405), (920, 405), (1270, 405), (480, 580), (1040, 580), (1200, 580)),
    drains=(250,), clock=None)
KITCHEN = dict(
    wall=('#FFF4E4', '#FBE3C4'), floor=('#E8D3B0', '#D4B88E'), floor_y=670, plank=220,
    # spots: 480 1000 1240 on y 200, 380 620 880 1140 on y 420, 350 700 on y 600
    pipes=('M300 -40 L300 200 L1374 200', 'M740 200 L740 420', 'M520 420 L520 600', 'M-40 420 L1374 420',
           'M-40 600 L900 600 L900 690'),
    joints=((300, 200), (740, 200), (740, 420), (520, 420), (520, 600), (900, 600)),
    collars=((620, 200), (860, 200), (1120, 200), (200, 420), (1010, 420), (1280, 420), (160, 600), (800, 600)),
    drains=(900,), clock=(860, 112))


def n(v):
    r = round(v, 1)
    return str(int(r)) if r == int(r) else str(r)


def paint(fill, stroke=INK, sw=6):
    if not sw:
        return f'fill="{fill}"'
    return f'fill="{fill}" stroke="{stroke}" stroke-width="{n(sw)}" stroke-linejoin="round" stroke-linecap="round"'


def line(d, colour, sw):
    return f'<path d="{d}" fill="none" stroke="{colour}" stroke-width="{n(sw)}" stroke-linejoin="round" stroke-linecap="round"/>'


def path(d, fill, stroke=INK, sw=6):
    return f'<path d="{d}" {paint(fill, stroke, sw)}/>'


def rect(x, y, w, h, fill, rx=0, stroke=INK, sw=6):
    r = f' rx="{n(rx)}" ry="{n(rx)}"' if rx else ''
    return f'<rect x="{n(x)}" y="{n(y)}" width="{n(w)}" height="{n(h)}"{r} {paint(fill, stroke, sw)}/>'


def circle(x, y, r, fill, stroke=INK, sw=6):
    return f'<circle cx="{n(x)}" cy="{n(y)}" r="{n(r)}" {paint(fill, stroke, sw)}/>'


def ellipse(x, y, rx, ry, fill, stroke=INK, sw=6):
    return f'<ellipse cx="{n(x)}" cy="{n(y)}" rx="{n(rx)}" ry="{n(ry)}" {paint(fill, stroke, sw)}/>'


def poly(points, fill, stroke=INK, sw=6):
    pts = ' '.join(f'{n(x)},{n(y)}' for x, y in points)
    return f'<polygon points="{pts}" {paint(fill, stroke, sw)}/>'


def group(body, transform):
    return f'<g transform="{transform}">{body}</g>'


def svg(w, h, body):
    return f'<svg xmlns="http://www.w3.org/2000/svg" width="{w}" height="{h}" viewBox="0 0 {w} {h}">\n{body}\n</svg>\n'


def write(name, w, h, body):
    with open(os.path.join(HERE, name + '.svg'), 'w') as f:
        f.write(svg(w, h, body))


def blob(cx, cy, rx, ry, lobes, wobble, seed):
    """A soft closed blob: a ring of points pushed in and out, joined by quadratic curves."""
    pts = []
    for i in range(lobes * 2):
        a = math.pi * 2 * i / (lobes * 2) + seed * 0.7
        k = 1 + (wobble if i % 2 == 0 else -wobble * 0.6) * (1 + 0.3 * math.sin(seed * 3 + i))
        pts.append((cx + math.cos(a) * rx * k, cy + math.sin(a) * ry * k))
    d = f'M{n((pts[-1][0] + pts[0][0]) / 2)} {n((pts[-1][1] + pts[0][1]) / 2)}'
    for i, p in enumerate(pts):
        q = pts[(i + 1) % len(pts)]
        d += f' Q{n(p[0])} {n(p[1])} {n((p[0] + q[0]) / 2)} {n((p[1] + q[1]) / 2)}'
    return d + ' Z'


def drop(x, y, r, fill=WATER, stroke=WATER_INK, sw=4):
    """A water drop with its round bottom centred on (x, y)."""
    d = (f'M{n(x)} {n(y - r * 2.1)} Q{n(x + r * 0.35)} {n(y - r * 1.3)} {n(x + r)} {n(y - r * 0.2)} '
         f'A{n(r)} {n(r)} 0 1 1 {n(x - r)} {n(y - r * 0.2)} Q{n(x - r * 0.35)} {n(y - r * 1.3)} {n(x)} {n(y - r * 2.1)} Z')
    return path(d, fill, stroke, sw) + circle(x - r * 0.35, y - r * 0.35, r * 0.22, WATER_LIGHT, INK, 0)


def pipe(d, width=50):
    return line(d, INK, width + 12) + line(d, PIPE, width) + line(d, PIPE_SHINE, width * 0.22)


# ---------- the wall ----------

def clock(x, y, r=40):
    out = circle(x, y, r, WHITE, INK, 6) + circle(x, y, r - 10, WHITE, '#3BB273', 5)
    for k in range(12):
        a = math.pi * 2 * k / 12
        out += circle(x + math.cos(a) * (r - 18), y + math.sin(a) * (r - 18), 2.5, INK, INK, 0)
    return out + line(f'M{x} {y} L{x} {y - r + 16}', INK, 5) + line(f'M{x} {y} L{x + r - 22} {y + 6}', INK, 5) + circle(x, y, 5, INK, INK, 0)


def wall(layout):
    bg, tile = layout['wall']
    floor, floor_line = layout['floor']
    fy = layout['floor_y']
    out = rect(0, 0, 1334, 750, bg, 0, INK, 0)
    for r, y in enumerate(range(-40, fy, 120)):
        for x in range(-60 + (r % 2) * 60, 1334, 120):
            out += rect(x + 8, y + 8, 104, 104, tile, 16, INK, 0)
    if layout['clock']:
        out += clock(*layout['clock'])
    for d in layout['pipes']:
        out += pipe(d)
    for x, y in layout['joints']:
        out += circle(x, y, 34, PIPE_JOINT, INK, 6) + circle(x - 10, y - 10, 7, PIPE_SHINE, INK, 0)
    # collars along the runs, so the pipes read as pipes
    for x, y in layout['collars']:
        out += rect(x - 11, y - 34, 22, 68, PIPE_JOINT, 8, INK, 5)
    out += rect(-20, fy, 1374, 140, floor, 0, INK, 6)
    for x in range(40, 1334, layout['plank']):
        out += line(f'M{x} {fy + 14} L{x - 50} 750', floor_line, 6)
    # a riser into the floor ends in a drain
    for x in layout['drains']:
        out += ellipse(x, fy + 18, 52, 12, GREY, INK, 6)
    return out


# ---------- the leak, the duck, the patch, the drop ----------

def leak_shape(cx, cy, height=150, lean=26):
    """A crack on a pipe at (cx, cy) with water shooting up out of it and bursting into a spray,
    leaning to the right."""
    out = poly([(cx - 26, cy - 4), (cx - 12, cy - 12), (cx - 4, cy - 2), (cx + 8, cy - 14), (cx + 24, cy - 6),
                (cx + 14, cy + 8), (cx + 2, cy + 2), (cx - 10, cy + 12)], INK, INK, 3)
    top = cy - height
    hx, hy = cx + lean, top + 30  # the middle of the spray
    # one shape: the jet from the crack, opening into a fan with a scalloped top
    d = (f'M{n(cx - 11)} {n(cy - 6)} Q{n(cx - 12)} {n(cy - height * 0.5)} {n(hx - 10)} {n(hy + 36)} '
         f'L{n(hx - 48)} {n(hy + 2)} A17 17 0 0 1 {n(hx - 16)} {n(hy - 4)} A17 17 0 0 1 {n(hx + 16)} {n(hy - 4)} '
         f'A17 17 0 0 1 {n(hx + 48)} {n(hy + 2)} L{n(hx + 12)} {n(hy + 36)} Q{n(cx + 14)} {n(cy - height * 0.45)} {n(cx + 11)} {n(cy - 6)} Z')
    out += path(d, WATER, WATER_INK, 5)
    out += line(f'M{n(cx - 2)} {n(cy - 22)} Q{n(cx - 3)} {n(cy - height * 0.5)} {n(hx - 6)} {n(hy + 10)}', WATER_LIGHT, 7)
    out += line(f'M{n(hx - 30)} {n(hy + 4)} L{n(hx - 10)} {n(hy + 22)}', WATER_LIGHT, 6)
    out += drop(hx - 58, hy - 6, 9) + drop(hx + 58, hy - 16, 10) + drop(hx + 50, hy + 34, 8) + drop(hx - 40, hy + 40, 7)
    return out


def leak():
    # 200 x 220; the crack, on the pipe's middle, is the sprite's pivot (100, 190)
    return leak_shape(96, 190)


def duck_shape(x, y, s=1.0):
    """A rubber duck sitting on (x, y), facing right."""
    def p(px, py):
        return f'{n(x + px * s)} {n(y + py * s)}'
    body = (f'M{p(-58, -44)} Q{p(-66, 0)} {p(-20, 0)} L{p(38, 0)} Q{p(64, -8)} {p(56, -44)} '
            f'Q{p(10, -30)} {p(-30, -40)} Q{p(-46, -62)} {p(-58, -44)} Z')
    out = path(body, YELLOW, INK, 6)
    out += circle(x + 26 * s, y - 72 * s, 32 * s, YELLOW, INK, 6)
    out += path(f'M{p(52, -74)} Q{p(84, -78)} {p(82, -62)} Q{p(68, -54)} {p(52, -62)} Z', ORANGE, INK, 5)
    out += circle(x + 34 * s, y - 82 * s, 6 * s, INK, INK, 0) + circle(x + 32 * s, y - 84 * s, 2 * s, WHITE, INK, 0)
    out += line(f'M{p(-34, -34)} Q{p(-4, -12)} {p(22, -34)}', INK, 5)
    out += ellipse(x + 8 * s, y - 62 * s, 9 * s, 5 * s, '#FFB3C7', INK, 0)
    return out


def duck():
    # 150 x 124; sits on (72, 116), the sprite's pivot
    return duck_shape(72, 116)


def patch_shape(cx, cy, r, seed):
    """A dab of set concrete: a soft grey lump with a trowel's swoosh and a few specks."""
    out = path(blob(cx, cy, r, r * 0.82, 6, 0.13, seed), CONCRETE, INK, 6)
    out += line(f'M{n(cx - r * 0.55)} {n(cy - r * 0.05)} Q{n(cx - r * 0.1)} {n(cy - r * 0.5)} {n(cx + r * 0.5)} {n(cy - r * 0.3)}', CONCRETE_LIGHT, 6)
    out += line(f'M{n(cx - r * 0.35)} {n(cy + r * 0.3)} Q{n(cx + r * 0.1)} {n(cy + r * 0.05)} {n(cx + r * 0.55)} {n(cy + r * 0.2)}', CONCRETE_DARK, 5)
    out += circle(cx - r * 0.6, cy + r * 0.35, r * 0.07, CONCRETE_DARK, INK, 0)
    out += circle(cx + r * 0.62, cy - r * 0.05, r * 0.06, CONCRETE_DARK, INK, 0)
    return out


def patch():
    return patch_shape(60, 50, 50, 1)


def drop_sprite():
    return drop(20, 40, 14)


# ---------- the mixer rig: its stand and its drum at three turns of its stripes ----------

def stand():
    # 240 x 150, the ground in the middle of the bottom edge; the drum's axle at (120, 40)
    out = line('M176 96 L214 26', INK, 18) + line('M176 96 L214 26', GREY, 8) + rect(200, 12, 30, 22, ORANGE, 9, INK, 5)
    out += rect(30, 88, 180, 24, GREY, 10, INK, 6)
    out += poly([(104, 92), (112, 40), (128, 40), (136, 92)], GREY, INK, 6)
    for x in (68, 172):
        out += circle(x, 120, 26, INK, INK, 5) + circle(x, 120, 11, '#D7DEE5', INK, 4)
    return out


DRUM_BACK, DRUM_FRONT = 48, -62     # along the drum's axis, mouth to the left
BACK_R, FRONT_R = 56, 34


def drum(phase):
    """The drum about its axle (the picture's middle), mouth up to the left; the stripes move
    along it by a third of their spacing at each phase, so swapping the three turns the drum."""
    def edge(x, side):
        t = (x - DRUM_FRONT) / (DRUM_BACK - DRUM_FRONT)
        return side * (FRONT_R + (BACK_R - FRONT_R) * t)
    body = (f'M{DRUM_BACK} {-BACK_R} Q{DRUM_BACK + 52} 0 {DRUM_BACK} {BACK_R} L{DRUM_FRONT} {FRONT_R} '
            f'Q{DRUM_FRONT - 10} 0 {DRUM_FRONT} {-FRONT_R} Z')
    out = path(body, ORANGE, INK, 6)
    spacing, width, slant = 42, 16, 18
    lo, hi = DRUM_FRONT + 6, DRUM_BACK - 4
    for k in range(-2, 5):
        a = DRUM_FRONT - 24 + k * spacing + phase * spacing / 3
        top = (max(lo, min(hi, a)), max(lo, min(hi, a + width)))
        bottom = (max(lo, min(hi, a + slant)), max(lo, min(hi, a + slant + width)))
        if top[1] - top[0] < 3 or bottom[1] - bottom[0] < 3:
            continue
        out += poly([(top[0], edge(top[0], -1) + 4), (top[1], edge(top[1], -1) + 4),
                     (bottom[1], edge(bottom[1], 1) - 4), (bottom[0], edge(bottom[0], 1) - 4)], WHITE, INK, 0)
    out += path(body, 'none', INK, 6)
    out += ellipse(DRUM_FRONT - 4, 0, 11, FRONT_R + 2, GREY, INK, 6) + ellipse(DRUM_FRONT - 6, 0, 5, FRONT_R - 10, INK, INK, 0)
    out += circle(0, 0, 12, GREY, INK, 5)
    return group(out, 'translate(100 100) rotate(38)')


# ---------- the thrown concrete ----------

def concrete_blob():
    # 140 x 100, its middle the pivot
    return path(blob(70, 50, 30, 25, 5, 0.16, 2), CONCRETE, INK, 6) + circle(60, 42, 5, CONCRETE_LIGHT, INK, 0)


def concrete_splat():
    out = path(blob(70, 56, 58, 26, 7, 0.18, 4), CONCRETE, INK, 6)
    for x, y, r in ((14, 30, 7), (126, 28, 6), (100, 14, 5)):
        out += circle(x, y, r, CONCRETE, INK, 4)
    return out + circle(52, 48, 6, CONCRETE_LIGHT, INK, 0)


# ---------- the transition picture ----------

def transition():
    """The transition's picture: a rounded window onto the leaking pipe, with a duck on it."""
    out = rect(8, 8, 584, 384, FLOOR, 40, INK, 0)
    out += path('M8 300 L8 48 Q8 8 48 8 L552 8 Q592 8 592 48 L592 300 Z', WALL, INK, 0)
    for r, y in enumerate(range(22, 290, 92)):
        for x in range(22 + (r % 2) * 46, 560, 92):
            out += rect(x, y, 80, 80, WALL_TILE, 14, INK, 0)
    out += line('M8 300 L592 300', INK, 6)
    for x in range(60, 592, 110):
        out += line(f'M{x} 312 L{x - 30} 384', FLOOR_LINE, 6)
    out += ellipse(300, 340, 120, 16, WATER, WATER_INK, 5) + ellipse(280, 336, 50, 5, WATER_LIGHT, INK, 0)
    out += pipe('M70 200 L70 292') + pipe('M530 200 L530 70') + pipe('M70 200 L530 200', 56)
    out += ellipse(70, 318, 44, 10, GREY, INK, 6)
    for x in (70, 530):
        out += circle(x, 200, 38, PIPE_JOINT) + circle(x - 12, 188, 8, PIPE_SHINE, INK, 0)
    out += circle(530, 70, 34, 'none', INK, 20) + circle(530, 70, 34, 'none', '#F25C54', 9)
    out += line('M496 70 L564 70 M530 36 L530 104', INK, 9) + circle(530, 70, 11, '#F25C54', INK, 5)
    out += leak_shape(160, 200, 160, 26) + leak_shape(340, 200, 170, 22)
    out += patch_shape(450, 200, 36, 3)
    out += duck_shape(250, 176, 0.8)
    out += rect(8, 8, 584, 384, 'none', 40, INK, 6)
    return out


def main():
    write('wall', 1334, 750, wall(SHOP))
    write('wall_kitchen', 1334, 750, wall(KITCHEN))
    write('leak', 200, 220, leak())
    write('duck', 150, 124, duck())
    write('patch', 120, 100, patch())
    write('drop', 40, 56, drop_sprite())
    write('transition', 600, 400, transition())
    write('mixer/stand', 240, 150, stand())
    for i, letter in enumerate('abc'):
        write(f'mixer/drum_{letter}', 200, 200, drum(i))
    write('concrete/blob', 140, 100, concrete_blob())
    write('concrete/splat', 140, 100, concrete_splat())


if __name__ == '__main__':
    main()
