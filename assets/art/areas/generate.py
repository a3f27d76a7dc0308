#!/usr/bin/python3
"""Draws the area-painting game: Suvi's painting room (the wall, the easel, the palette's paint
dabs, the check button, the hint's paint splash, the transition picture) into this folder, and
the line pictures a child paints. Each picture is drawn once here and written twice: its areas as
polygons into assets/levels/Areas/<name>.txt (what the game fills and what a finger hits) and its
fixed line work (the mast, the eyes, the window sills) into <name>_details.svg, drawn over the
areas, with <name>_under.svg below them where a picture needs it. Every area gets its hint spot:
the point deepest inside what shows of it, clear of the line work, written as `at`.
Run it from anywhere with Debian's python3: /usr/bin/python3 assets/art/areas/generate.py
(add --preview DIR to also write each finished picture, painted, for looking them over)."""
import math
import os
import re
import sys

sys.dont_write_bytecode = True
HERE = os.path.dirname(os.path.abspath(__file__))
LEVELS = os.path.normpath(os.path.join(HERE, '..', '..', 'levels', 'Areas'))
sys.path.insert(0, os.path.join(HERE, '..', 'puzzle'))

from draw import cast, props as p, vehicles as v  # noqa: E402
from draw.ink import (INK, LOOK, WHITE, GREY, GREY_LIGHT, WOOD, WOOD_DARK, YELLOW, blob, circle, ellipse, n,  # noqa: E402
                      path, rect, sparkle, star, stroke, svg, tube)

SUVI = LOOK['suvi']
BRAX = LOOK['brax']
W, H = 600, 440          # a picture's size in pixels (100 to a world unit)
MIN_CLEARANCE = 26       # px from a hint spot to the nearest edge: a finger lands inside

# The paints, as assets/levels/Areas/colours.txt lists them (name, colour, spoken name).
PAINTS = [('Red', '#F25C54'), ('Yellow', '#FFD23F'), ('Blue', '#2F7DE1'), ('Green', '#3BB273'),
          ('Orange', '#F28C28'), ('Purple', '#8E5CD9'), ('Pink', '#FFB3C7'), ('Brown', '#A8693A'),
          ('LightBlue', '#A9D1FF'), ('Black', '#3D4752')]
PAINT = dict(PAINTS)


# ---------- shapes as polygons (picture pixels, y down) ----------

def circle_pts(cx, cy, r, k=36):
    return [(cx + r * math.cos(2 * math.pi * i / k), cy + r * math.sin(2 * math.pi * i / k)) for i in range(k)]


def ellipse_pts(cx, cy, rx, ry, rot=0.0, k=40):
    c, s = math.cos(math.radians(rot)), math.sin(math.radians(rot))
    out = []
    for i in range(k):
        a = 2 * math.pi * i / k
        x, y = rx * math.cos(a), ry * math.sin(a)
        out.append((cx + x * c - y * s, cy + x * s + y * c))
    return out


def arc_pts(cx, cy, r, a0, a1, k=12):
    """Points on a circle from angle a0 to a1 (degrees, y down, so 270 is straight up)."""
    return [(cx + r * math.cos(math.radians(a0 + (a1 - a0) * i / k)), cy + r * math.sin(math.radians(a0 + (a1 - a0) * i / k)))
            for i in range(k + 1)]


def rrect_pts(x, y, w, h, r, k=6):
    r = min(r, w / 2, h / 2)
    if r <= 0:
        return [(x, y), (x + w, y), (x + w, y + h), (x, y + h)]
    return (arc_pts(x + w - r, y + r, r, 270, 360, k) + arc_pts(x + w - r, y + h - r, r, 0, 90, k)
            + arc_pts(x + r, y + h - r, r, 90, 180, k) + arc_pts(x + r, y + r, r, 180, 270, k))


def polar_pts(cx, cy, radius, k=120):
    return [(cx + radius(2 * math.pi * i / k) * math.cos(2 * math.pi * i / k),
             cy + radius(2 * math.pi * i / k) * math.sin(2 * math.pi * i / k)) for i in range(k)]


def scallops(cx, cy, r, bumps, depth, k=120, phase=0.0):
    """A round shape with soft bumps all round (petals, bushes, curly hair, a ruff)."""
    return polar_pts(cx, cy, lambda a: r * (1 - depth + depth * abs(math.cos(bumps * (a + phase) / 2))) ** 1, k)


def wave_band(x0, x1, top, bottom, amp, waves, r=14, k=48):
    """A band with a wavy top edge and a flat bottom with rounded corners (grass, sea, sand)."""
    pts = [(x0 + (x1 - x0) * i / k, top + amp * math.sin(math.pi * 2 * waves * i / k)) for i in range(k + 1)]
    return pts + arc_pts(x1 - r, bottom - r, r, 0, 90, 5) + arc_pts(x0 + r, bottom - r, r, 90, 180, 5)


def bow_pts(cx, cy, w, h, rot=0.0):
    """A ribbon bow: two fat lobes either side of a knot."""
    hw, hh = w / 2, h / 2
    local = [(-hw, -hh), (-hw * 0.2, -hh * 0.4), (hw * 0.2, -hh * 0.4), (hw, -hh), (hw * 1.08, 0), (hw, hh),
             (hw * 0.2, hh * 0.4), (-hw * 0.2, hh * 0.4), (-hw, hh), (-hw * 1.08, 0)]
    c, s = math.cos(math.radians(rot)), math.sin(math.radians(rot))
    return [(cx + x * c - y * s, cy + x * s + y * c) for x, y in local]


def flatten(d, steps=10):
    """The points of an SVG path made of absolute M, L, Q and Z commands."""
    tokens = re.findall(r'[MLQZ]|-?[0-9.]+', d)
    pts, i, cur = [], 0, (0.0, 0.0)
    cmd = 'M'
    while i < len(tokens):
        if tokens[i][0].isalpha():
            cmd = tokens[i][0]
            i += 1
            if cmd == 'Z':
                continue
        if cmd in 'ML':
            cur = (float(tokens[i]), float(tokens[i + 1]))
            pts.append(cur)
            i += 2
        elif cmd == 'Q':
            c = (float(tokens[i]), float(tokens[i + 1]))
            e = (float(tokens[i + 2]), float(tokens[i + 3]))
            for k in range(1, steps + 1):
                t = k / steps
                pts.append(((1 - t) ** 2 * cur[0] + 2 * (1 - t) * t * c[0] + t * t * e[0],
                            (1 - t) ** 2 * cur[1] + 2 * (1 - t) * t * c[1] + t * t * e[1]))
            cur = e
            i += 4
        else:
            raise ValueError(f'flatten: command {cmd} is not drawn here')
    return pts


def tidy(pts):
    """An outline on whole pixels without repeated points or points in the middle of a straight edge."""
    out = []
    for q in pts:
        if not out or q != out[-1]:
            out.append(q)
    while len(out) > 1 and out[0] == out[-1]:
        out.pop()
    changed = True
    while changed and len(out) > 3:
        changed = False
        for i in range(len(out)):
            a, b, c = out[i - 1], out[i], out[(i + 1) % len(out)]
            if (b[0] - a[0]) * (c[1] - a[1]) - (b[1] - a[1]) * (c[0] - a[0]) == 0:
                del out[i]
                changed = True
                break
    return out


def moved(pts, dx, dy, s=1.0):
    return [(dx + x * s, dy + y * s) for x, y in pts]


def points_d(pts):
    return 'M' + ' L'.join(f'{n(x)} {n(y)}' for x, y in pts) + ' Z'


# ---------- where a finger lands ----------

def inside(pt, poly):
    x, y = pt
    hit = False
    j = len(poly) - 1
    for i in range(len(poly)):
        xi, yi = poly[i]
        xj, yj = poly[j]
        if (yi > y) != (yj > y) and x < (xj - xi) * (y - yi) / (yj - yi) + xi:
            hit = not hit
        j = i
    return hit


def segment_distance(pt, a, b):
    px, py = pt
    ax, ay = a
    bx, by = b
    dx, dy = bx - ax, by - ay
    t = 0.0 if dx == dy == 0 else max(0.0, min(1.0, ((px - ax) * dx + (py - ay) * dy) / (dx * dx + dy * dy)))
    return math.hypot(px - ax - t * dx, py - ay - t * dy)


def edge_distance(pt, poly):
    return min(segment_distance(pt, poly[i - 1], poly[i]) for i in range(len(poly)))


def clearance(pt, poly, above, keepouts):
    """How far a point lies inside what shows of an area: from its own edges, from the areas
    drawn over it, and from the line work drawn over it (keep-outs: circles and segments)."""
    if not inside(pt, poly):
        return -1
    c = edge_distance(pt, poly)
    for q in above:
        if inside(pt, q):
            return -1
        c = min(c, edge_distance(pt, q))
    for k in keepouts:
        if k[0] == 'circle':
            c = min(c, math.hypot(pt[0] - k[1], pt[1] - k[2]) - k[3])
        else:
            c = min(c, segment_distance(pt, (k[1], k[2]), (k[3], k[4])) - k[5])
    return c


def finger_point(poly, above, keepouts):
    xs, ys = [x for x, _ in poly], [y for _, y in poly]
    best = (-1, None)
    y = min(ys)
    while y <= max(ys):
        x = min(xs)
        while x <= max(xs):
            c = clearance((x, y), poly, above, keepouts)
            if c > best[0]:
                best = (c, (x, y))
            x += 4
        y += 4
    if best[1] is None:
        return best
    bx, by = best[1]
    for dy in range(-4, 5):
        for dx in range(-4, 5):
            c = clearance((bx + dx, by + dy), poly, above, keepouts)
            if c > best[0]:
                best = (c, (bx + dx, by + dy))
    return best


# ---------- a picture ----------

class Picture:
    def __init__(self, name, about, palette):
        self.name, self.about, self.palette = name, about, palette
        self.areas = []       # (name, colour, points, keep-outs)
        self.details = ''     # line work over the areas
        self.under = ''       # drawn below the areas

    def area(self, name, colour, pts, keepouts=()):
        assert colour in self.palette, (self.name, name, colour)
        self.areas.append((name, colour, tidy([(round(x), round(y)) for x, y in pts]), list(keepouts)))

    def spots(self):
        out = []
        for i, (name, _, pts, keep) in enumerate(self.areas):
            c, at = finger_point(pts, [a[2] for a in self.areas[i + 1:]], keep)
            if c < MIN_CLEARANCE:
                raise SystemExit(f'{self.name}: area {name} leaves only {c:.1f} px for a finger at {at}')
            out.append((round(at[0]), round(at[1]), c))
        return out

    def level(self, spots):
        lines = [f'# {self.about}',
                 '# Written by assets/art/areas/generate.py from its drawing of the picture: change it there.',
                 f'size {W} {H}']
        if self.under:
            lines.append(f'under areas/{self.name}_under')
        if self.details:
            lines.append(f'details areas/{self.name}_details')
        lines.append('palette ' + ' '.join(self.palette))
        for (name, colour, pts, _), (x, y, _) in zip(self.areas, spots):
            lines.append(f'area {name} {colour} at {x},{y} points ' + ' '.join(f'{px},{py}' for px, py in pts))
        return '\n'.join(lines) + '\n'

    def painted(self, spots=None):
        """The finished picture, for looking it over (with its hint spots when given)."""
        out = self.under
        for name, colour, pts, _ in self.areas:
            out += path(points_d(pts), PAINT[colour], INK, 6)
        if spots:
            for (_, colour, _, _), (x, y, _) in zip(self.areas, spots):
                out += circle(x, y, 4, 'none', '#FF00FF', 2)
        return svg(W, H, rect(0, 0, W, H, WHITE, 0, INK, 0) + out + self.details)


def dot_eye(x, y, r=13):
    return circle(x, y, r, WHITE, INK, 4) + circle(x + r * 0.2, y + r * 0.15, r * 0.5, INK, INK, 0) + \
        circle(x + r * 0.38, y - r * 0.1, r * 0.18, WHITE, INK, 0)


# ---------- the pictures, picture 0 first: the one the hand shows on a first visit ----------

def boat():
    pic = Picture('boat', 'The sailing boat on the sea, the sun and a flag on the mast: the first picture, '
                  'whose first area (the right sail) is painted with the last paint of six.',
                  ['Red', 'Yellow', 'Blue', 'Green', 'Orange', 'Purple'])
    pic.area('sail_right', 'Purple', [(310, 95), (442, 258), (310, 258)])
    pic.area('sail_left', 'Yellow', [(290, 68), (290, 258), (146, 258)])
    waves = [('segment', 80, 392, 130, 392, 8), ('segment', 470, 392, 520, 392, 8)]
    pic.area('sea', 'Blue', wave_band(30, 570, 338, 424, 6, 4), waves)
    pic.area('hull', 'Red', [(104, 276), (496, 276), (430, 366), (170, 366)],
             [('circle', 196, 312, 16), ('circle', 404, 312, 16)])
    pic.area('sun', 'Orange', circle_pts(504, 96, 54))
    pic.area('flag', 'Green', [(306, 26), (350, 20), (396, 28), (396, 86), (350, 78), (306, 86)])
    pic.details = (stroke('M300 18 L300 278', INK, 9) + circle(300, 16, 7, INK, INK, 0)
                   + circle(196, 312, 12, WHITE, INK, 5) + circle(404, 312, 12, WHITE, INK, 5)
                   + stroke('M80 394 Q92 384 105 394 T130 394 M470 394 Q482 384 495 394 T520 394', INK, 4))
    return pic


def house():
    pic = Picture('house', 'A house with a red roof, a chimney, two windows and a door, on the grass.',
                  ['Red', 'Yellow', 'Blue', 'Green', 'Brown'])
    tufts = [('circle', 60, 392, 10), ('circle', 540, 392, 10)]
    pic.area('grass', 'Green', wave_band(20, 580, 364, 426, 5, 5), tufts)
    pic.area('chimney', 'Brown', rrect_pts(360, 54, 70, 120, 6))
    pic.area('wall', 'Yellow', [(150, 196), (450, 196), (450, 388), (150, 388)],
             [('segment', 168, 306, 258, 306, 8), ('segment', 342, 306, 432, 306, 8)])
    pic.area('roof', 'Red', [(114, 212), (300, 60), (486, 212)])
    pic.area('door', 'Brown', [(262, 388)] + arc_pts(300, 320, 38, 180, 360, 10) + [(338, 388)], [('circle', 324, 350, 9)])
    pic.area('window_left', 'Blue', rrect_pts(174, 226, 76, 72, 8))
    pic.area('window_right', 'Blue', rrect_pts(350, 226, 76, 72, 8))
    pic.details = (rect(166, 298, 92, 12, WHITE, 5, INK, 4) + rect(342, 298, 92, 12, WHITE, 5, INK, 4)
                   + circle(324, 350, 5, INK, INK, 0)
                   + stroke('M52 400 L56 384 M62 400 L64 380 M72 400 L70 386 M532 400 L536 384 M542 400 L544 380 M552 400 L550 386', INK, 4))
    return pic


def flower():
    pic = Picture('flower', 'A flower in a pot, two leaves on its stem, and a butterfly flying by.',
                  ['Pink', 'Yellow', 'Green', 'Orange', 'Blue'])
    pic.area('stem', 'Green', rrect_pts(274, 170, 52, 180, 12))
    # each leaf's vein runs from its middle to where it meets the stem
    veins = []
    for name, (cx, cy, rot, side) in (('leaf_left', (212, 272, -24, 1)), ('leaf_right', (388, 246, 24, -1))):
        ux, uy = side * math.cos(math.radians(rot)), side * math.sin(math.radians(rot))
        vein = (cx + ux * 24, cy + uy * 24, cx + ux * 60, cy + uy * 60)
        veins.append(vein)
        pic.area(name, 'Green', ellipse_pts(cx, cy, 66, 34, rot), [('segment', *vein, 6)])
    pic.area('petals', 'Pink', scallops(300, 132, 114, 7, 0.32, 140, math.pi / 2))
    pic.area('centre', 'Yellow', circle_pts(300, 132, 46))
    pic.area('pot', 'Orange', [(204, 318), (396, 318), (396, 352), (380, 352), (362, 430), (238, 430), (220, 352), (204, 352)])
    body = [('segment', 132, 70, 132, 130, 12)]
    pic.area('wing_left', 'Blue', ellipse_pts(92, 100, 42, 56, -18), body)
    pic.area('wing_right', 'Blue', ellipse_pts(172, 100, 42, 56, 18), body)
    pic.details = (stroke('M220 352 L380 352', INK, 5)
                   + ellipse(132, 100, 10, 36, INK, INK, 0)
                   + stroke('M128 66 Q118 40 104 36 M136 66 Q146 40 160 36', INK, 4)
                   + circle(104, 36, 5, INK, INK, 0) + circle(160, 36, 5, INK, INK, 0)
                   + ''.join(stroke(f'M{n(x0)} {n(y0)} L{n(x1)} {n(y1)}', INK, 4) for x0, y0, x1, y1 in veins))
    return pic


def truck():
    """Brax's truck from its side (the drawing of draw/vehicles.py, made into paint areas): the
    blue dump bed, the orange cab, its window, the beacon and two big wheels; its face, the
    bed's ribs and the hubs are line work; the chassis and the mudguards lie under the areas."""
    pic = Picture('truck', "Brax's truck from the side: the dump bed, the cab with its window, the beacon and the wheels.",
                  ['Orange', 'Blue', 'LightBlue', 'Black', 'Yellow'])
    dx, dy = 290, 416
    wheels, wheel_r, guard_r = [(-160, -74), (150, -74)], 74, 90
    ribs = [('segment', dx - 178, dy - 226, dx - 176, dy - 132, 8), ('segment', dx - 82, dy - 226, dx - 80, dy - 132, 8)]
    pic.area('bed', 'Blue', moved([(-262, -252), (8, -252), (0, -122), (-248, -122)], dx, dy), ribs)
    # the cab's bottom edge arches over the front wheel, so its mudguard shows round it
    gx, gy = wheels[1]
    half = math.degrees(math.acos((-108 - gy) / -guard_r))
    arch = arc_pts(gx, gy, guard_r, 270 + half, 270 - half, 14)
    cab = flatten('M30 -108 L30 -296 Q30 -318 52 -318 L150 -318 Q170 -318 180 -300 L224 -214 Q268 -212 272 -186 L276 -108')
    cab = cab + arch
    face = [('circle', dx + 244, dy - 168, 34), ('segment', dx + 226, dy - 142, dx + 272, dy - 144, 6), ('segment', dx + 60, dy - 200, dx + 100, dy - 200, 8)]
    pic.area('cab', 'Orange', moved(cab, dx, dy), face)
    window = flatten('M60 -292 L146 -292 Q156 -292 160 -282 L194 -220 L60 -220')
    pic.area('window', 'LightBlue', moved(window, dx, dy), [('segment', dx + 168, dy - 284, dx + 184, dy - 254, 6)])
    beacon = [(64, -318)] + arc_pts(100, -350, 36, 180, 360, 12) + [(136, -318)]
    pic.area('beacon', 'Blue', moved(beacon, dx, dy))
    for i, (wx, wy) in enumerate(wheels):
        pic.area(f'wheel_{"back" if i == 0 else "front"}', 'Black', circle_pts(dx + wx, dy + wy, wheel_r, 40),
                 [('circle', dx + wx, dy + wy, 20)])
    under = rect(dx - 250, dy - 132, 526, 44, GREY, 14, INK, 6)
    for wx, wy in wheels:
        under += path(f'M{dx + wx - guard_r} {dy + wy} A{guard_r} {guard_r} 0 0 1 {dx + wx + guard_r} {dy + wy} Z', BRAX['dark'], INK, 6)
    pic.under = under
    details = ''.join(stroke(f'M{n(x0)} {n(y0)} L{n(x1)} {n(y1)}', INK, 5) for _, x0, y0, x1, y1, _ in ribs)
    details += v.eye(dx + 244, dy - 168, 24, look=(1, 0.1))
    details += stroke(f'M{dx + 226} {dy - 142} Q{dx + 250} {dy - 126} {dx + 272} {dy - 144}', INK, 6)
    details += rect(dx + 236, dy - 124, 50, 26, GREY_LIGHT, 12, INK, 6)
    details += rect(dx + 70, dy - 204, 30, 10, INK, 5, INK, 0)
    details += stroke(f'M{dx + 168} {dy - 284} L{dx + 184} {dy - 254}', WHITE, 6)
    for wx, wy in wheels:
        details += circle(dx + wx, dy + wy, 17, GREY_LIGHT, INK, 5) + circle(dx + wx, dy + wy, 6, GREY, INK, 3)
    pic.details = details
    return pic


def fish():
    pic = Picture('fish', 'A fish in the sea over the sand, between two water plants.',
                  ['Blue', 'Yellow', 'Green', 'Orange', 'Red'])
    bubbles = [('circle', 520, 110, 16), ('circle', 548, 62, 12)]
    pic.area('sea', 'Blue', rrect_pts(20, 20, 560, 404, 36), bubbles)
    pic.area('sand', 'Yellow', wave_band(20, 580, 362, 424, 6, 3, 36), [('circle', 200, 398, 10), ('circle', 430, 402, 8)])

    def weed(x, top):
        left = [(x - 30 + 12 * math.sin((y - 380) / 34), y) for y in range(380, top, -12)]
        right = [(x + 30 + 12 * math.sin((y - 380) / 34), y) for y in range(top, 381, 12)]
        return left + arc_pts(x + 12 * math.sin((top - 380) / 34), top, 30, 180, 360, 8)[1:-1] + right
    pic.area('weed_left', 'Green', weed(84, 196))
    pic.area('weed_right', 'Green', weed(520, 236))
    pic.area('tail', 'Yellow', [(196, 206), (72, 104), (100, 206), (72, 308)])
    pic.area('fin', 'Red', [(206, 160), (246, 62), (338, 54), (384, 150)])
    eye = ('circle', 408, 186, 20)
    gill = ('segment', 366, 162, 366, 250, 6)
    pic.area('body', 'Orange', ellipse_pts(312, 212, 162, 96), [eye, gill, ('segment', 462, 222, 474, 212, 6)])
    pic.details = (dot_eye(408, 186, 15) + stroke('M362 160 Q384 206 362 252', INK, 5)
                   + stroke('M456 226 Q466 220 472 210', INK, 5)
                   + circle(520, 110, 12, 'none', INK, 4) + circle(548, 62, 8, 'none', INK, 4)
                   + circle(200, 398, 6, '#C9A227', INK, 0) + circle(430, 402, 5, '#C9A227', INK, 0))
    return pic


def kite():
    pic = Picture('kite', 'A kite flying in the sun, its tail of bows waving.',
                  ['Red', 'Yellow', 'Blue', 'Green', 'Purple'])
    top, right, bottom, left, mid = (384, 24), (518, 150), (384, 304), (250, 150), (384, 150)
    pic.area('kite_top_left', 'Red', [top, mid, left])
    pic.area('kite_top_right', 'Yellow', [top, right, mid])
    pic.area('kite_bottom_left', 'Blue', [left, mid, bottom])
    pic.area('kite_bottom_right', 'Green', [mid, right, bottom])
    pic.area('bow_near', 'Purple', bow_pts(278, 362, 134, 84, -14))
    pic.area('bow_far', 'Red', bow_pts(122, 384, 134, 84, 10))
    pic.area('sun', 'Yellow', circle_pts(104, 98, 52))
    rays = ''.join(stroke(f'M{n(104 + 64 * math.cos(a))} {n(98 + 64 * math.sin(a))} L{n(104 + 84 * math.cos(a))} {n(98 + 84 * math.sin(a))}', INK, 6)
                   for a in [i * math.pi / 4 + 0.2 for i in range(8)])
    pic.under = stroke('M384 304 Q340 380 278 362 Q210 344 166 380 Q130 410 30 404', INK, 4)
    pic.details = (rays + tube('M384 24 L384 304 M250 150 L518 150', WOOD, 6, INK, 2)
                   + circle(278, 362, 9, INK, INK, 0) + circle(122, 384, 9, INK, INK, 0))
    return pic


def clown():
    pic = Picture('clown', 'A clown with a pointed hat, curly hair, a round nose and a big bow tie.',
                  ['Red', 'Yellow', 'Blue', 'Green', 'Orange', 'Pink'])
    ruff = [(x, min(y, 432)) for x, y in scallops(300, 400, 176, 12, 0.12, 160)]
    ruff = [(x, y * 0.55 + 400 * 0.45) if y < 400 else (x, y) for x, y in ruff]
    pic.area('collar', 'Yellow', ruff)
    pic.area('hair_left', 'Orange', scallops(170, 222, 64, 7, 0.22, 100))
    pic.area('hair_right', 'Orange', scallops(430, 222, 64, 7, 0.22, 100))
    face_keep = [('circle', 256, 206, 22), ('circle', 344, 206, 22),
                 ('segment', 248, 300, 300, 324, 7), ('segment', 300, 324, 352, 300, 7)]
    pic.area('face', 'Pink', circle_pts(300, 238, 118, 48), face_keep)
    pic.area('hat', 'Blue', [(220, 142), (300, 40), (380, 142)])
    pic.area('pompom', 'Red', scallops(300, 44, 32, 8, 0.12, 64))
    pic.area('nose', 'Red', circle_pts(300, 252, 30))
    pic.area('bow_tie', 'Green', bow_pts(300, 372, 150, 78))
    pic.details = (dot_eye(256, 206, 17) + dot_eye(344, 206, 17)
                   + stroke('M242 294 Q300 340 358 294', INK, 7)
                   + circle(300, 372, 11, INK, INK, 0))
    return pic


def tree():
    pic = Picture('tree', 'An apple tree on the grass, a little bird and the sun.',
                  ['Green', 'Brown', 'Red', 'Yellow', 'Blue'])
    pic.area('grass', 'Green', wave_band(20, 580, 370, 428, 5, 5), [('circle', 80, 400, 12), ('circle', 520, 400, 12)])
    pic.area('trunk', 'Brown', [(266, 236), (334, 236), (340, 346), (366, 394), (234, 394), (260, 346)],
             [('segment', 318, 248, 322, 292, 6)])
    crown = polar_pts(300, 160, lambda a: (1 - 0.06 + 0.06 * abs(math.cos(4.5 * a))) *
                      (178 * 124) / math.hypot(124 * math.cos(a), 178 * math.sin(a)), 160)
    pic.area('crown', 'Green', crown)
    stalks = ''
    for name, (ax, ay) in (('apple_left', (226, 150)), ('apple_top', (352, 104)), ('apple_right', (376, 206))):
        pic.area(name, 'Red', circle_pts(ax, ay, 30))
        stalks += stroke(f'M{ax} {ay - 28} L{ax + 4} {ay - 42}', WOOD_DARK, 6)
    pic.area('sun', 'Yellow', circle_pts(530, 70, 46))
    pic.area('bird', 'Blue', ellipse_pts(94, 98, 58, 40), [('circle', 132, 86, 13), ('segment', 48, 122, 70, 134, 6)])
    pic.details = (stalks + stroke('M318 248 Q326 270 320 292', INK, 5)
                   + dot_eye(132, 88, 9) + path('M150 92 L172 100 L150 108 Z', YELLOW, INK, 4)
                   + stroke('M50 124 Q58 136 70 132', INK, 5)
                   + stroke('M72 408 L76 392 M84 408 L86 388 M508 408 L512 392 M520 408 L522 388', INK, 4))
    return pic


def rocket():
    pic = Picture('rocket', 'A rocket flying up to space past a planet.',
                  ['Red', 'Blue', 'LightBlue', 'Orange', 'Purple'])
    pic.area('flame', 'Orange', [(262, 324), (338, 324), (332, 378), (300, 434), (268, 378)])
    pic.area('fin_left', 'Red', [(258, 246), (184, 318), (184, 384), (258, 338)])
    pic.area('fin_right', 'Red', [(342, 246), (416, 318), (416, 384), (342, 338)])
    pic.area('body', 'Blue', rrect_pts(254, 140, 92, 200, 10), [('circle', 300, 300, 9)])
    pic.area('nose', 'Red', flatten('M252 152 Q258 84 300 34 Q342 84 348 152'))
    pic.area('window', 'LightBlue', circle_pts(300, 214, 32))
    craters = [('circle', 474, 92, 14), ('circle', 510, 150, 10)]
    pic.area('planet', 'Purple', circle_pts(484, 124, 62), craters)
    stars = ''.join(star(x, y, r) for x, y, r in ((96, 70, 20), (150, 170, 14), (70, 300, 16), (520, 300, 18), (450, 392, 12)))
    pic.details = (stars + circle(300, 214, 22, 'none', WHITE, 5) + circle(300, 300, 6, WHITE, INK, 4)
                   + circle(474, 92, 12, 'none', INK, 4) + circle(510, 150, 8, 'none', INK, 4))
    return pic


def cake():
    pic = Picture('cake', 'A birthday cake on its plate: two layers, cream between them and a candle on top.',
                  ['Pink', 'Brown', 'Yellow', 'Red', 'Orange', 'Blue'])
    pic.area('plate', 'Blue', ellipse_pts(300, 392, 242, 44, 0, 60))
    pic.area('bottom_layer', 'Brown', rrect_pts(146, 292, 308, 96, 14), [('circle', x, 356, 9) for x in (176, 424)])
    pic.area('top_layer', 'Yellow', rrect_pts(170, 200, 260, 96, 14), [('circle', x, 246, 9) for x in (196, 404)])
    drips = [(x, 330 + 14 * math.sin(x / 18.0)) for x in range(458, 141, -8)]
    pic.area('cream', 'Pink', [(142, 272), (458, 272)] + drips)
    pic.area('candle', 'Red', rrect_pts(274, 110, 52, 94, 8))
    pic.area('flame', 'Orange', flatten('M300 18 Q346 66 334 96 Q324 118 300 118 Q276 118 266 96 Q254 66 300 18'), [('circle', 300, 98, 12)])
    pic.details = (stroke('M300 112 L300 104', INK, 5) + ellipse(300, 100, 8, 11, YELLOW, INK, 0)
                   + ''.join(circle(x, 246, 6, WHITE, INK, 3) for x in (196, 404))
                   + ''.join(circle(x, 356, 6, '#FFD8A8', INK, 3) for x in (176, 424)))
    return pic


PICTURES = [boat, house, flower, truck, fish, kite, clown, tree, rocket, cake]


# ---------- the room and its things ----------

def background():
    out = rect(0, 0, 1334, 750, '#F7F2FF', 0, INK, 0)
    for x in range(40, 1334, 120):
        for y in range(40, 600, 120):
            out += circle(x + (60 if (y // 120) % 2 else 0), y, 7, '#ECE3FB', INK, 0)
    out += rect(-20, 628, 1374, 140, '#E6DDF7', 0, INK, 6)
    for x in range(-200, 1500, 130):
        out += stroke(f'M{x} 628 L{x - 60} 770', '#D9CCF2', 6)
    return svg(1334, 750, out)


def easel():
    """The easel and its canvas, 700 x 700: the canvas 680 x 520 from (10, 64)."""
    out = stroke('M110 700 L350 8 L590 700 M350 8 L350 700', INK, 26)
    out += stroke('M110 700 L350 8 L590 700 M350 8 L350 700', WOOD, 14)
    out += rect(10, 64, 680, 520, WHITE, 14, INK, 8)
    out += rect(0, 580, 700, 30, WOOD, 10, INK, 7)
    return svg(700, 700, out)


def dab():
    """A palette button's paint: white, tinted by the game with the paint's colour."""
    return svg(100, 100, path(blob(50, 50, 41, 41, 9, 0.05, 2), WHITE, INK, 0))


def dab_ring():
    """The outline and shine over a paint dab."""
    return svg(100, 100, path(blob(50, 50, 41, 41, 9, 0.05, 2), 'none', INK, 6)
               + path('M30 36 Q36 24 50 22', 'none', WHITE, 0) + stroke('M28 40 Q34 26 48 24', WHITE, 7))


def halo():
    """The ring round the chosen paint."""
    return svg(130, 130, circle(65, 65, 58, 'none', WHITE, 10) + circle(65, 65, 63, 'none', SUVI['main'], 4))


def check():
    return svg(132, 132, p.check_button(66, 66, 60))


def splash():
    """The hint's paint splash, white: the game tints it with the area's colour."""
    return svg(40, 40, path(blob(20, 20, 15, 15, 7, 0.16, 4), WHITE, INK, 0))


def splash_ring():
    return svg(40, 40, path(blob(20, 20, 15, 15, 7, 0.16, 4), 'none', INK, 3))


def transition(pictures):
    """Suvi's easel with the boat half painted, her brush at it, and the paint dabs beside."""
    boat_pic = pictures[0]
    body = rect(0, 0, 600, 440, '#F7F2FF', 28, INK, 0)
    body += stroke('M150 440 L300 40 L450 440', INK, 22) + stroke('M150 440 L300 40 L450 440', WOOD, 12)
    body += rect(96, 70, 408, 300, WHITE, 12, INK, 7)
    painted = {'sail_left': 'Yellow', 'sea': 'Blue', 'hull': 'Red'}
    inner = ''
    for name, colour, pts, _ in boat_pic.areas:
        inner += path(points_d(pts), PAINT[painted[name]] if name in painted else WHITE, INK, 6)
    inner += boat_pic.details
    body += f'<g transform="translate(120 84) scale(0.6)">{inner}</g>'
    body += rect(86, 364, 428, 20, WOOD, 8, INK, 6)
    for i, colour in enumerate(('Red', 'Yellow', 'Blue', 'Green', 'Orange', 'Purple')):
        x, y = 540 + (i % 2) * 44 - 22, 120 + (i // 2) * 60
        body += circle(x, y, 19, PAINT[colour], INK, 5)
    body += p.paintbrush(330, 210, 150, -35, SUVI['main'])
    body += sparkle(70, 90, 20, YELLOW) + star(560, 390, 22)
    return svg(600, 440, body)


def main(args):
    preview = None
    if '--preview' in args:
        preview = args[args.index('--preview') + 1]
        os.makedirs(preview, exist_ok=True)
    os.makedirs(LEVELS, exist_ok=True)
    pictures = [make() for make in PICTURES]
    for pic in pictures:
        spots = pic.spots()
        with open(os.path.join(LEVELS, f'{pic.name}.txt'), 'w') as f:
            f.write(pic.level(spots))
        if pic.details:
            with open(os.path.join(HERE, f'{pic.name}_details.svg'), 'w') as f:
                f.write(svg(W, H, pic.details))
        if pic.under:
            with open(os.path.join(HERE, f'{pic.name}_under.svg'), 'w') as f:
                f.write(svg(W, H, pic.under))
        if preview:
            with open(os.path.join(preview, f'{pic.name}.svg'), 'w') as f:
                f.write(pic.painted(spots))
        print(f'{pic.name}: ' + ', '.join(f'{a[0]} {s[2]:.0f}' for a, s in zip(pic.areas, spots)))
    with open(os.path.join(LEVELS, 'pictures.txt'), 'w') as f:
        f.write('# The pictures of the area-painting game, one file name a line; the first is the one the\n'
                '# tutorial hand shows on a first visit.\n' + '\n'.join(f'{pic.name}.txt' for pic in pictures) + '\n')
    with open(os.path.join(LEVELS, 'colours.txt'), 'w') as f:
        f.write('# The paints of the area-painting game: name, colour, the narration clip that says it.\n'
                + '\n'.join(f'{name} {hexa} Colour_{name}' for name, hexa in PAINTS) + '\n')
    for name, art in (('background', background()), ('easel', easel()), ('dab', dab()), ('dab_ring', dab_ring()),
                      ('halo', halo()), ('check', check()), ('splash', splash()), ('splash_ring', splash_ring()),
                      ('transition', transition(pictures))):
        with open(os.path.join(HERE, f'{name}.svg'), 'w') as f:
            f.write(art)


if __name__ == '__main__':
    main(sys.argv[1:])
