"""The house style as drawing helpers: the palette, outlines and the basic shapes, all written as
SVG text in the subset the game's rasteriser draws (paths, strokes, flat fills)."""
import math

INK = '#2E3A46'  # the outline ink

# The characters' rows of the code's table (presentation/CharacterLooks.h), with the skin tones.
LOOK = {
    'nilo': dict(main='#2F7DE1', light='#A9D1FF', dark='#174A8C', accent='#FFD23F', skin='#A86B47'),
    'brax': dict(main='#F28C28', light='#FFD3A6', dark='#9C4F0B', accent='#2F7DE1', skin='#F6CDAA'),
    'keld': dict(main='#3BB273', light='#B8F0CF', dark='#1D6B42', accent='#F25C54', skin='#7E4B2E'),
    'suvi': dict(main='#8E5CD9', light='#D9C6FA', dark='#4E2A8C', accent='#FFB3C7', skin='#C68A5E'),
    'heli': dict(main='#F2C230', light='#FFF0B3', dark='#9A7412', accent='#E4572E', skin='#E8B48A'),
    'extra': dict(main='#5C6B7A', light='#D7DEE5', dark='#2E3A46', accent='#FFFFFF', skin='#D9A57C'),
}

# Scenery colours shared by every picture: soft behind, strong in front.
SKY = '#CDE8FF'
SKY_DEEP = '#A9D1FF'
NIGHT = '#2B3A6B'
NIGHT_DEEP = '#1F2A52'
STORM = '#8A99A8'
STORM_DEEP = '#6E7D8C'
GRASS = '#8FD694'
GRASS_DARK = '#3BB273'
GRASS_INK = '#1D6B42'
GROUND = '#E8D3B0'
ROAD = '#7D8B99'
ROAD_LINE = '#FFFFFF'
WATER = '#4FA3F7'
WATER_LIGHT = '#BFE1FF'
WATER_INK = '#174A8C'
WOOD = '#C98B4F'
WOOD_DARK = '#8A5A2B'
WALL = '#FFF4E4'
WALL_DEEP = '#FBE3C4'
RED = '#F25C54'
FIRE = '#FF8A3D'
FLAME = '#FFD23F'
YELLOW = '#FFD23F'
GREEN = '#3BB273'
BLUE = '#2F7DE1'
PURPLE = '#8E5CD9'
PINK = '#FFB3C7'
ORANGE = '#F28C28'
WHITE = '#FFFFFF'
GREY = '#5C6B7A'
GREY_LIGHT = '#D7DEE5'
BLACK = '#000000'


def n(v):
    """A number as SVG text: at most one decimal, no trailing zeros."""
    r = round(v, 1)
    return str(int(r)) if r == int(r) else str(r)


def st(fill, stroke=INK, sw=6):
    """Paint attributes: a flat fill with a round-joined outline (sw 0: no outline)."""
    if sw == 0 or stroke is None:
        return f'fill="{fill}"'
    return (f'fill="{fill}" stroke="{stroke}" stroke-width="{n(sw)}" '
            f'stroke-linejoin="round" stroke-linecap="round"')


def line_st(colour, sw):
    return f'fill="none" stroke="{colour}" stroke-width="{n(sw)}" stroke-linejoin="round" stroke-linecap="round"'


def rect(x, y, w, h, fill, rx=0, stroke=INK, sw=6):
    r = f' rx="{n(rx)}" ry="{n(rx)}"' if rx else ''
    return f'<rect x="{n(x)}" y="{n(y)}" width="{n(w)}" height="{n(h)}"{r} {st(fill, stroke, sw)}/>'


def circle(cx, cy, r, fill, stroke=INK, sw=6):
    return f'<circle cx="{n(cx)}" cy="{n(cy)}" r="{n(r)}" {st(fill, stroke, sw)}/>'


def ellipse(cx, cy, rx, ry, fill, stroke=INK, sw=6):
    return f'<ellipse cx="{n(cx)}" cy="{n(cy)}" rx="{n(rx)}" ry="{n(ry)}" {st(fill, stroke, sw)}/>'


def path(d, fill, stroke=INK, sw=6):
    return f'<path d="{d}" {st(fill, stroke, sw)}/>'


def stroke(d, colour, sw):
    """An open line: a path with no fill."""
    return f'<path d="{d}" {line_st(colour, sw)}/>'


def tube(d, fill, sw, ink=INK, edge=6):
    """A thick rounded line with an outline: the ink drawn wider underneath the colour."""
    return stroke(d, ink, sw + edge * 2) + stroke(d, fill, sw)


def points_d(points, closed=True):
    return 'M' + ' L'.join(f'{n(x)} {n(y)}' for x, y in points) + (' Z' if closed else '')


def poly(points, fill, outline=INK, sw=6):
    return path(points_d(points), fill, outline, sw)


def group(body, transform=None):
    return f'<g transform="{transform}">{body}</g>' if transform else f'<g>{body}</g>'


def at(x, y, s=1.0, rot=0.0, flip=False):
    """The transform that draws a shape made around (0, 0) at (x, y), scaled, turned and mirrored."""
    t = f'translate({n(x)} {n(y)})'
    if rot:
        t += f' rotate({n(rot)})'
    if s != 1 or flip:
        t += f' scale({-s if flip else s:g} {s:g})'
    return t


def place(body, x, y, s=1.0, rot=0.0, flip=False):
    return group(body, at(x, y, s, rot, flip))


def blob(cx, cy, rx, ry, k=8, wobble=0.12, seed=0):
    """A soft, rounded closed path around a centre (bushes, puddles, splats): k lobes."""
    pts = []
    for i in range(k):
        a = 2 * math.pi * i / k
        w = 1 + wobble * math.sin(seed * 3.7 + i * 2.3)
        pts.append((cx + rx * w * math.cos(a), cy + ry * w * math.sin(a)))
    d = f'M{n(pts[0][0])} {n(pts[0][1])}'
    for i in range(k):
        p0, p1 = pts[i], pts[(i + 1) % k]
        a0 = 2 * math.pi * (i + 0.5) / k
        w = 1 + wobble * 1.8
        c = (cx + rx * w * math.cos(a0), cy + ry * w * math.sin(a0))
        d += f' Q{n(c[0])} {n(c[1])} {n(p1[0])} {n(p1[1])}'
    return d + ' Z'


def star_points(cx, cy, r_out, r_in, k=5, rot=-90):
    pts = []
    for i in range(2 * k):
        r = r_out if i % 2 == 0 else r_in
        a = math.radians(rot + 180 * i / k)
        pts.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    return pts


def star(cx, cy, r, fill=YELLOW, stroke='#9A7412', sw=5, rot=-90):
    return poly(star_points(cx, cy, r, r * 0.5, 5, rot), fill, stroke, sw)


def sparkle(cx, cy, r, fill=WHITE, stroke=INK, sw=4):
    """A four-pointed twinkle."""
    q = r * 0.28
    d = (f'M{n(cx)} {n(cy - r)} Q{n(cx + q)} {n(cy - q)} {n(cx + r)} {n(cy)} '
         f'Q{n(cx + q)} {n(cy + q)} {n(cx)} {n(cy + r)} Q{n(cx - q)} {n(cy + q)} {n(cx - r)} {n(cy)} '
         f'Q{n(cx - q)} {n(cy - q)} {n(cx)} {n(cy - r)} Z')
    return path(d, fill, stroke, sw)


def heart(cx, cy, s, fill=PINK, stroke=INK, sw=5):
    d = (f'M{n(cx)} {n(cy + s * 0.9)} C{n(cx - s * 1.3)} {n(cy + s * 0.1)} {n(cx - s * 0.9)} {n(cy - s * 0.9)} '
         f'{n(cx)} {n(cy - s * 0.35)} C{n(cx + s * 0.9)} {n(cy - s * 0.9)} {n(cx + s * 1.3)} {n(cy + s * 0.1)} '
         f'{n(cx)} {n(cy + s * 0.9)} Z')
    return path(d, fill, stroke, sw)


def drop(cx, cy, s, fill=WATER, stroke=WATER_INK, sw=4):
    """A water drop, point up."""
    d = (f'M{n(cx)} {n(cy - s)} C{n(cx + s * 0.2)} {n(cy - s * 0.5)} {n(cx + s * 0.7)} {n(cy - s * 0.1)} '
         f'{n(cx + s * 0.7)} {n(cy + s * 0.35)} A{n(s * 0.7)} {n(s * 0.7)} 0 0 1 {n(cx - s * 0.7)} {n(cy + s * 0.35)} '
         f'C{n(cx - s * 0.7)} {n(cy - s * 0.1)} {n(cx - s * 0.2)} {n(cy - s * 0.5)} {n(cx)} {n(cy - s)} Z')
    return path(d, fill, stroke, sw)


def svg(w, h, body):
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{w}" height="{h}" viewBox="0 0 {w} {h}">\n'
            f'{body}\n</svg>\n')
