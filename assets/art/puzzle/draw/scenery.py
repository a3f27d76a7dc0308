"""Scenery every picture draws from: skies, sun and moon, clouds, hills, houses, trees, roads,
rain, lightning, splashes and celebrations."""
import math
import random

from .ink import (INK, LOOK, WHITE, GREY, GREY_LIGHT, SKY, GRASS, GRASS_DARK, GRASS_INK, ROAD, WATER,
                  WATER_LIGHT, WATER_INK, YELLOW, RED, BLUE, GREEN, PURPLE, PINK, ORANGE, WOOD, WOOD_DARK,
                  blob, circle, drop, ellipse, n, path, poly, rect, sparkle, star, stroke, tube, heart)

W, H = 1200, 900


def backdrop(colour):
    """The full-bleed ground colour every picture starts with (a jigsaw is cut from all of it)."""
    return rect(0, 0, W, H, colour, 0, INK, 0)


def sun(x, y, r=70):
    rays = ''.join(stroke(f'M{n(x + (r + 18) * math.cos(a))} {n(y + (r + 18) * math.sin(a))} '
                          f'L{n(x + (r + 42) * math.cos(a))} {n(y + (r + 42) * math.sin(a))}', '#F2C230', 10)
                   for a in [i * math.pi / 4 + 0.2 for i in range(8)])
    return rays + circle(x, y, r, YELLOW, '#9A7412', 7)


def moon(x, y, r=60):
    return path(f'M{n(x + r * 0.2)} {n(y - r)} A{n(r)} {n(r)} 0 1 0 {n(x + r)} {n(y + r * 0.45)} '
                f'A{n(r * 0.8)} {n(r * 0.8)} 0 0 1 {n(x + r * 0.2)} {n(y - r)} Z', '#FFF0B3', '#9A7412', 6)


def cloud(x, y, s=1.0, fill=WHITE, outline=GREY, sw=6):
    """A puffy cloud with a flat bottom, centred on x, its bottom at y."""
    d = (f'M{n(x - 110 * s)} {n(y)} Q{n(x - 150 * s)} {n(y)} {n(x - 140 * s)} {n(y - 36 * s)} '
         f'Q{n(x - 130 * s)} {n(y - 70 * s)} {n(x - 84 * s)} {n(y - 62 * s)} '
         f'Q{n(x - 70 * s)} {n(y - 118 * s)} {n(x - 10 * s)} {n(y - 108 * s)} '
         f'Q{n(x + 40 * s)} {n(y - 140 * s)} {n(x + 76 * s)} {n(y - 84 * s)} '
         f'Q{n(x + 140 * s)} {n(y - 90 * s)} {n(x + 140 * s)} {n(y - 36 * s)} '
         f'Q{n(x + 150 * s)} {n(y)} {n(x + 110 * s)} {n(y)} Z')
    return path(d, fill, outline, sw)


def storm_cloud(x, y, s=1.0):
    return cloud(x, y, s, '#8A99A8', INK, 6)


def hills(y, fill=GRASS, outline=GRASS_INK, amp=40, phase=0.0, sw=6):
    """Rolling hills from edge to edge with their top near y, filled down to the bottom."""
    pts = []
    for i in range(0, 13):
        x = -100 + i * 118
        pts.append((x, y - amp * math.sin(i * 0.9 + phase)))
    d = f'M-20 {H + 20} L-20 {n(pts[0][1])}'
    for i in range(1, len(pts)):
        x0, y0 = pts[i - 1]
        x1, y1 = pts[i]
        d += f' Q{n((x0 + x1) / 2)} {n(min(y0, y1) - amp * 0.4)} {n(x1)} {n(y1)}'
    d += f' L{W + 20} {H + 20} Z'
    return path(d, fill, outline, sw)


def ground(y, fill=GRASS, outline=GRASS_INK, sw=6):
    return rect(-20, y, W + 40, H - y + 20, fill, 0, outline, sw)


def tree(x, y, s=1.0, crown=GRASS_DARK, seed=0):
    out = rect(x - 14 * s, y - 110 * s, 28 * s, 110 * s, WOOD, 8 * s, INK, 6)
    out += path(blob(x, y - 160 * s, 80 * s, 70 * s, 9, 0.1, seed), crown, GRASS_INK, 6)
    out += circle(x - 30 * s, y - 180 * s, 10 * s, '#B8F0CF', INK, 0)
    return out


def bush(x, y, s=1.0, seed=0):
    return path(blob(x, y - 30 * s, 70 * s, 38 * s, 7, 0.12, seed), GRASS_DARK, GRASS_INK, 6)


def house(x, y, w=200, h=170, wall=WHITE, roof=RED, door=BLUE, windows=2, chimney=True, roof_h=None):
    """A little house standing on y, its left wall at x."""
    rh = roof_h or w * 0.45
    out = ''
    if chimney:
        out += rect(x + w * 0.66, y - h - rh * 0.9, w * 0.14, rh * 0.7, '#C9675E', 4, INK, 6)
    out += rect(x, y - h, w, h, wall, 6, INK, 6)
    out += poly([(x - 18, y - h + 6), (x + w / 2, y - h - rh), (x + w + 18, y - h + 6)], roof, INK, 6)
    dw = w * 0.24
    out += rect(x + w / 2 - dw / 2, y - h * 0.52, dw, h * 0.52, door, 10, INK, 6)
    out += circle(x + w / 2 + dw * 0.25, y - h * 0.26, 4, YELLOW, INK, 0)
    if windows:
        ww = w * 0.2
        for wx in ([x + w * 0.1, x + w * 0.7] if windows == 2 else [x + w * 0.1]):
            out += rect(wx, y - h * 0.78, ww, ww, '#E4F3FF', 6, INK, 5)
            out += stroke(f'M{n(wx + ww / 2)} {n(y - h * 0.78)} L{n(wx + ww / 2)} {n(y - h * 0.78 + ww)} '
                          f'M{n(wx)} {n(y - h * 0.78 + ww / 2)} L{n(wx + ww)} {n(y - h * 0.78 + ww / 2)}', INK, 4)
    return out


def block(x, y, w, h, wall, roof=None, rows=3, cols=2, lit=False):
    """A town building with a flat roof and a grid of windows, standing on y."""
    out = rect(x, y - h, w, h, wall, 8, INK, 6)
    if roof:
        out += rect(x - 8, y - h - 16, w + 16, 22, roof, 8, INK, 6)
    gx, gy = w / (cols + 1), (h - 50) / (rows + 0.5)
    for r in range(rows):
        for c in range(cols):
            wx, wy = x + gx * (c + 1) - 16, y - h + 30 + gy * r
            out += rect(wx, wy, 32, 36, YELLOW if lit and (r + c) % 2 == 0 else '#E4F3FF', 6, INK, 5)
    return out


def road(y, h=110, dashes=True):
    out = rect(-20, y, W + 40, h, ROAD, 0, INK, 6)
    if dashes:
        out += ''.join(rect(x, y + h / 2 - 6, 70, 12, WHITE, 6, INK, 0) for x in range(20, W, 140))
    return out


def fence(x0, x1, y, h=80, colour=WHITE):
    out = ''
    out += rect(x0, y - h * 0.75, x1 - x0, 14, colour, 6, INK, 5) + rect(x0, y - h * 0.35, x1 - x0, 14, colour, 6, INK, 5)
    for x in range(int(x0) + 10, int(x1), 44):
        out += path(f'M{x} {y} L{x} {n(y - h + 12)} L{x + 12} {n(y - h)} L{x + 24} {n(y - h + 12)} L{x + 24} {y} Z', colour, INK, 5)
    return out


def rain(x0, y0, x1, y1, count=40, seed=1, colour=WATER, sw=6):
    r = random.Random(seed)
    out = ''
    for _ in range(count):
        x, y = r.uniform(x0, x1), r.uniform(y0, y1)
        out += stroke(f'M{n(x)} {n(y)} L{n(x - 10)} {n(y + 34)}', colour, sw)
    return out


def lightning(x, y, s=1.0):
    pts = [(0, 0), (50, 0), (24, 70), (64, 70), (-6, 200), (12, 104), (-26, 104)]
    return poly([(x + px * s, y + py * s) for px, py in pts], YELLOW, '#9A7412', 6)


def puddle(x, y, rx, ry):
    return ellipse(x, y, rx, ry, WATER, WATER_INK, 5) + ellipse(x - rx * 0.2, y - ry * 0.2, rx * 0.45, ry * 0.3, WATER_LIGHT, INK, 0)


def fountain(x, y, s=1.0):
    """Water bursting up from a point at (x, y): a jet that rises, opens and falls to both sides."""
    jet = (f'M{n(x - 16 * s)} {n(y)} Q{n(x - 22 * s)} {n(y - 120 * s)} {n(x - 40 * s)} {n(y - 200 * s)} '
           f'Q{n(x - 110 * s)} {n(y - 210 * s)} {n(x - 150 * s)} {n(y - 120 * s)} Q{n(x - 130 * s)} {n(y - 110 * s)} {n(x - 120 * s)} {n(y - 130 * s)} '
           f'Q{n(x - 90 * s)} {n(y - 180 * s)} {n(x - 30 * s)} {n(y - 232 * s)} Q{n(x)} {n(y - 256 * s)} {n(x + 30 * s)} {n(y - 232 * s)} '
           f'Q{n(x + 90 * s)} {n(y - 180 * s)} {n(x + 120 * s)} {n(y - 130 * s)} Q{n(x + 130 * s)} {n(y - 110 * s)} {n(x + 150 * s)} {n(y - 120 * s)} '
           f'Q{n(x + 110 * s)} {n(y - 210 * s)} {n(x + 40 * s)} {n(y - 200 * s)} Q{n(x + 22 * s)} {n(y - 120 * s)} {n(x + 16 * s)} {n(y)} Z')
    out = path(jet, WATER, WATER_INK, 6)
    out += stroke(f'M{n(x - 2 * s)} {n(y - 30 * s)} Q{n(x - 8 * s)} {n(y - 130 * s)} {n(x - 16 * s)} {n(y - 200 * s)}', WATER_LIGHT, 9 * s)
    out += stroke(f'M{n(x - 60 * s)} {n(y - 208 * s)} Q{n(x - 100 * s)} {n(y - 196 * s)} {n(x - 124 * s)} {n(y - 150 * s)}', WATER_LIGHT, 7 * s)
    for dx, dy, r in ((-170, -90, 16), (-190, -40, 12), (170, -90, 16), (196, -36, 12), (-70, -270, 12), (70, -280, 13), (0, -300, 11)):
        out += drop(x + dx * s, y + dy * s, r * s * 1.4)
    return out


def confetti(x0, y0, x1, y1, count=40, seed=3):
    r = random.Random(seed)
    colours = [RED, YELLOW, BLUE, GREEN, PURPLE, PINK, ORANGE]
    out = ''
    for i in range(count):
        x, y = r.uniform(x0, x1), r.uniform(y0, y1)
        c = colours[i % len(colours)]
        a = r.uniform(0, 180)
        out += f'<rect x="{n(x - 10)}" y="{n(y - 5)}" width="20" height="10" rx="4" ry="4" fill="{c}" stroke="{INK}" stroke-width="3" transform="rotate({n(a)} {n(x)} {n(y)})"/>'
    return out


def stars_burst(points, r=26):
    return ''.join(star(x, y, r * s) for x, y, s in points)


def speed_lines(x, y, count=4, length=120, gap=34, colour=WHITE):
    return ''.join(stroke(f'M{n(x)} {n(y + i * gap)} L{n(x - length + (i % 2) * 30)} {n(y + i * gap)}', colour, 10) for i in range(count))


def bubbles(points):
    return ''.join(circle(x, y, r, '#F4FAFF', '#7FB8FF', 4) + circle(x - r * 0.35, y - r * 0.35, r * 0.22, WHITE, INK, 0)
                   for x, y, r in points)


def night_stars(points):
    return ''.join(star(x, y, r, '#FFF0B3', '#9A7412', 4) for x, y, r in points)


def notes(points, colour=PURPLE):
    """Music notes floating (a lullaby)."""
    out = ''
    for x, y, s in points:
        out += tube(f'M{n(x + 14 * s)} {n(y)} L{n(x + 14 * s)} {n(y - 60 * s)} Q{n(x + 30 * s)} {n(y - 50 * s)} {n(x + 34 * s)} {n(y - 34 * s)}', colour, 5 * s, INK, 3)
        out += ellipse(x, y, 16 * s, 12 * s, colour, INK, 4)
    return out
