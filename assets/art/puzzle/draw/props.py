"""Things the friends use and the games show: pipes, tools, buckets, toys, cards and signs.
Each is drawn around its own origin (given per function) so a picture places it with place()."""
import math

from .ink import (INK, LOOK, WHITE, GREY, GREY_LIGHT, YELLOW, RED, BLUE, GREEN, PURPLE, PINK, ORANGE, WOOD,
                  WOOD_DARK, WATER, WATER_LIGHT, WATER_INK, circle, drop, ellipse, n, path, poly, rect, sparkle,
                  star, stroke, tube, heart, blob)

PIPE = LOOK['brax']  # the maze's pipes: orange, with a light stripe and dark joints


def pipe_run(d, width=44, fill=PIPE['main'], shine=PIPE['light'], ink=INK):
    """A pipe along a path: outlined tube with a highlight stripe."""
    return tube(d, fill, width, ink, 6) + stroke(d, shine, width * 0.22)


def joint(x, y, w=58, h=30, vertical=False, fill=PIPE['dark']):
    if vertical:
        return rect(x - h / 2, y - w / 2, h, w, fill, 8, INK, 5)
    return rect(x - w / 2, y - h / 2, w, h, fill, 8, INK, 5)


def ball(x, y, r=34, fill=BLUE):
    return (circle(x, y, r, fill, LOOK['nilo']['dark'], 6) + ellipse(x - r * 0.3, y - r * 0.35, r * 0.3, r * 0.2, WHITE, INK, 0)
            + stroke(f'M{n(x - r * 0.45)} {n(y + r * 0.2)} Q{n(x)} {n(y + r * 0.6)} {n(x + r * 0.45)} {n(y + r * 0.2)}', LOOK['nilo']['dark'], 5))


def flag(x, y, s=1.0):
    """The checkered finish flag; its foot at (x, y)."""
    out = ellipse(x, y, 26 * s, 8 * s, PIPE['dark'], INK, 4)
    out += stroke(f'M{n(x)} {n(y)} L{n(x)} {n(y - 150 * s)}', INK, 12 * s) + stroke(f'M{n(x)} {n(y)} L{n(x)} {n(y - 150 * s)}', WOOD, 5 * s)
    fx, fy, fw, fh = x + 4 * s, y - 150 * s, 96 * s, 64 * s
    out += rect(fx, fy, fw, fh, WHITE, 4, INK, 5)
    for r in range(2):
        for c in range(3):
            if (r + c) % 2 == 0:
                out += rect(fx + c * fw / 3, fy + r * fh / 2, fw / 3, fh / 2, LOOK['nilo']['main'], 0, INK, 0)
    out += rect(fx, fy, fw, fh, 'none', 4, INK, 5)
    out += circle(x, y - 154 * s, 9 * s, YELLOW, INK, 4)
    return out


def cone(x, y, s=1.0):
    out = path(f'M{n(x - 34 * s)} {n(y - 12 * s)} L{n(x - 10 * s)} {n(y - 110 * s)} Q{n(x)} {n(y - 118 * s)} {n(x + 10 * s)} {n(y - 110 * s)} L{n(x + 34 * s)} {n(y - 12 * s)} Z', ORANGE, INK, 5)
    out += path(f'M{n(x - 24 * s)} {n(y - 52 * s)} L{n(x + 24 * s)} {n(y - 52 * s)} L{n(x + 19 * s)} {n(y - 72 * s)} L{n(x - 19 * s)} {n(y - 72 * s)} Z', WHITE, INK, 0)
    out += rect(x - 48 * s, y - 16 * s, 96 * s, 16 * s, ORANGE, 6 * s, INK, 5)
    return out


def bucket(x, y, s=1.0, fill=BLUE, paint=None, handle=True, mark=None):
    """A bucket standing on (x, y), 120 px wide at s = 1; paint fills its top; mark is a shape
    on its side (a circle, star, heart, ...) so colours can be told apart without colour."""
    out = ''
    if handle:
        out += stroke(f'M{n(x - 56 * s)} {n(y - 120 * s)} Q{n(x)} {n(y - 200 * s)} {n(x + 56 * s)} {n(y - 120 * s)}', INK, 7 * s)
    out += path(f'M{n(x - 60 * s)} {n(y - 124 * s)} L{n(x - 46 * s)} {n(y)} L{n(x + 46 * s)} {n(y)} L{n(x + 60 * s)} {n(y - 124 * s)} Z', fill, INK, 6)
    out += ellipse(x, y - 124 * s, 60 * s, 16 * s, paint or GREY_LIGHT, INK, 6)
    if mark:
        out += mark_shape(mark, x, y - 60 * s, 22 * s)
    return out


def mark_shape(kind, x, y, r):
    """A small white shape on a coloured thing (bucket, card), for telling them apart."""
    if kind == 'circle':
        return circle(x, y, r, WHITE, INK, 4)
    if kind == 'star':
        return star(x, y, r * 1.2, WHITE, INK, 4)
    if kind == 'heart':
        return heart(x, y, r, WHITE, INK, 4)
    if kind == 'square':
        return rect(x - r, y - r, 2 * r, 2 * r, WHITE, 4, INK, 4)
    if kind == 'triangle':
        return poly([(x, y - r * 1.1), (x + r * 1.1, y + r * 0.8), (x - r * 1.1, y + r * 0.8)], WHITE, INK, 4)
    if kind == 'drop':
        return drop(x, y, r * 1.1, WHITE, INK, 4)
    if kind == 'diamond':
        return poly([(x, y - r * 1.25), (x + r * 0.9, y), (x, y + r * 1.25), (x - r * 0.9, y)], WHITE, INK, 4)
    if kind == 'moon':
        return path(f'M{n(x + r * 0.2)} {n(y - r * 1.05)} A{n(r * 1.05)} {n(r * 1.05)} 0 1 0 {n(x + r * 1.0)} {n(y + r * 0.5)} '
                    f'A{n(r * 0.8)} {n(r * 0.8)} 0 0 1 {n(x + r * 0.2)} {n(y - r * 1.05)} Z', WHITE, INK, 4)
    if kind == 'flower':
        petals = ''.join(circle(x + r * 0.62 * math.cos(a), y + r * 0.62 * math.sin(a), r * 0.46, WHITE, INK, 4)
                         for a in [math.radians(-90 + 72 * i) for i in range(5)])
        return petals + circle(x, y, r * 0.42, WHITE, INK, 4)
    if kind == 'cloud':
        return path(f'M{n(x - r * 1.15)} {n(y + r * 0.55)} A{n(r * 0.5)} {n(r * 0.5)} 0 0 1 {n(x - r * 0.7)} {n(y - r * 0.2)} '
                    f'A{n(r * 0.62)} {n(r * 0.62)} 0 0 1 {n(x + r * 0.35)} {n(y - r * 0.45)} '
                    f'A{n(r * 0.6)} {n(r * 0.6)} 0 0 1 {n(x + r * 1.15)} {n(y + r * 0.55)} Z', WHITE, INK, 4)
    return ''


def wrench(x, y, s=1.0, rot=0, fill=YELLOW):
    """Nilo's wrench: its middle at (x, y), lying along the x axis before rot."""
    body = (stroke('M-60 0 L44 0', INK, 26) + stroke('M44 0 L62 -16 M44 0 L62 16', INK, 26)
            + stroke('M-60 0 L44 0', fill, 14) + stroke('M44 0 L62 -16 M44 0 L62 16', fill, 14) + circle(-44, 0, 5, LOOK['nilo']['dark'], INK, 0))
    return f'<g transform="translate({n(x)} {n(y)}) rotate({n(rot)}) scale({s:g})">{body}</g>'


def valve(x, y, r=40, fill=RED):
    out = circle(x, y, r, 'none', INK, 22) + circle(x, y, r, 'none', fill, 10)
    out += stroke(f'M{n(x - r)} {n(y)} L{n(x + r)} {n(y)} M{n(x)} {n(y - r)} L{n(x)} {n(y + r)}', INK, 10)
    return out + circle(x, y, r * 0.3, fill, INK, 5)


def duck(x, y, s=1.0):
    """A rubber duck sitting on (x, y), facing right."""
    out = path(f'M{n(x - 60 * s)} {n(y - 40 * s)} Q{n(x - 64 * s)} {n(y)} {n(x - 20 * s)} {n(y)} L{n(x + 40 * s)} {n(y)} '
               f'Q{n(x + 64 * s)} {n(y - 10 * s)} {n(x + 54 * s)} {n(y - 44 * s)} Q{n(x)} {n(y - 30 * s)} {n(x - 60 * s)} {n(y - 40 * s)} Z', YELLOW, INK, 5)
    out += circle(x + 26 * s, y - 70 * s, 30 * s, YELLOW, INK, 5)
    out += path(f'M{n(x + 50 * s)} {n(y - 72 * s)} Q{n(x + 80 * s)} {n(y - 74 * s)} {n(x + 78 * s)} {n(y - 60 * s)} Q{n(x + 64 * s)} {n(y - 56 * s)} {n(x + 50 * s)} {n(y - 62 * s)} Z', ORANGE, INK, 4)
    out += circle(x + 34 * s, y - 78 * s, 5 * s, INK, INK, 0)
    out += path(f'M{n(x - 30 * s)} {n(y - 34 * s)} Q{n(x)} {n(y - 14 * s)} {n(x + 20 * s)} {n(y - 34 * s)}', 'none', INK, 4)
    return out


def mixer(x, y, s=1.0, pouring=True):
    """The little concrete mixer that fills holes: a striped drum on a stand, on (x, y)."""
    g = LOOK['extra']
    out = ''
    for wx in (-50, 50):
        out += circle(x + wx * s, y - 26 * s, 26 * s, INK, INK, 5) + circle(x + wx * s, y - 26 * s, 10 * s, GREY_LIGHT, INK, 3)
    out += rect(x - 80 * s, y - 70 * s, 160 * s, 26 * s, g['main'], 8, INK, 5)
    out += stroke(f'M{n(x)} {n(y - 70 * s)} L{n(x)} {n(y - 120 * s)}', INK, 16 * s)
    drum = f'M{n(x - 70 * s)} {n(y - 120 * s)} Q{n(x - 80 * s)} {n(y - 220 * s)} {n(x + 10 * s)} {n(y - 236 * s)} L{n(x + 70 * s)} {n(y - 206 * s)} L{n(x + 74 * s)} {n(y - 132 * s)} Q{n(x)} {n(y - 100 * s)} {n(x - 70 * s)} {n(y - 120 * s)} Z'
    out += path(drum, ORANGE, INK, 6)
    out += stroke(f'M{n(x - 40 * s)} {n(y - 118 * s)} L{n(x - 20 * s)} {n(y - 226 * s)} M{n(x + 20 * s)} {n(y - 116 * s)} L{n(x + 36 * s)} {n(y - 220 * s)}', WHITE, 14 * s)
    out += path(f'M{n(x + 70 * s)} {n(y - 206 * s)} L{n(x + 96 * s)} {n(y - 200 * s)} L{n(x + 98 * s)} {n(y - 140 * s)} L{n(x + 74 * s)} {n(y - 132 * s)} Z', g['main'], INK, 5)
    if pouring:
        out += path(f'M{n(x + 98 * s)} {n(y - 168 * s)} Q{n(x + 140 * s)} {n(y - 160 * s)} {n(x + 150 * s)} {n(y - 110 * s)} L{n(x + 128 * s)} {n(y - 104 * s)} Q{n(x + 124 * s)} {n(y - 140 * s)} {n(x + 98 * s)} {n(y - 146 * s)} Z', '#A7B1BB', INK, 5)
    return out


def concrete_patch(x, y, r=34, seed=0):
    return path(blob(x, y, r, r * 0.8, 7, 0.15, seed), '#A7B1BB', INK, 5) + circle(x - r * 0.3, y - r * 0.2, r * 0.15, GREY_LIGHT, INK, 0)


def nozzle(x, y, s=1.0, rot=0):
    """A hose nozzle pointing along +x before rot, its back at (x, y)."""
    body = (rect(0, -16, 60, 32, GREY_LIGHT, 8, INK, 5) + path('M60 -20 L96 -12 L96 12 L60 20 Z', RED, INK, 5)
            + rect(10, -22, 14, 44, RED, 4, INK, 4))
    return f'<g transform="translate({n(x)} {n(y)}) rotate({n(rot)}) scale({s:g})">{body}</g>'


def spray(x, y, length=260, spread=50, rot=0, drops=True):
    """A jet of water from (x, y) along +x before rot, widening to spread."""
    L, S = length, spread
    body = (path(f'M0 -10 Q{n(L * 0.5)} -{n(S * 0.6)} {n(L)} -{n(S)} Q{n(L + 30)} 0 {n(L)} {n(S)} Q{n(L * 0.5)} {n(S * 0.6)} 0 10 Z', WATER, WATER_INK, 5)
            + stroke(f'M10 -2 Q{n(L * 0.5)} -{n(S * 0.2)} {n(L * 0.9)} -{n(S * 0.3)}', WATER_LIGHT, 8))
    if drops:
        body += drop(L + 40, -S - 10, 14) + drop(L + 50, S * 0.4, 12) + drop(L + 20, S + 20, 11)
    return f'<g transform="translate({n(x)} {n(y)}) rotate({n(rot)})">{body}</g>'


def pointer_hand(x, y, s=1.0, rot=0):
    """The tutorial hand, its fingertip at (x, y), pointing up before rot."""
    skin = LOOK['extra']['skin']
    body = (path('M-14 0 Q-14 -10 0 -10 Q14 -10 14 0 L14 60 L40 56 Q60 56 60 76 L60 120 Q60 150 30 150 L-10 150 Q-40 150 -46 120 L-60 80 Q-64 66 -50 64 Q-36 62 -14 84 Z', skin, INK, 6)
            + stroke('M14 80 L14 100 M38 80 L38 100', INK, 4))
    return f'<g transform="translate({n(x)} {n(y)}) rotate({n(rot)}) scale({s:g})">{body}</g>'


def card(x, y, w, h, face='', back=False, rot=0, fill=WHITE, back_fill=None):
    """A playing card centred on (x, y); face is SVG drawn around (0, 0) in the card's middle."""
    if back:
        body = rect(-w / 2, -h / 2, w, h, back_fill or LOOK['brax']['main'], 16, INK, 6)
        body += rect(-w / 2 + 14, -h / 2 + 14, w - 28, h - 28, 'none', 10, WHITE, 5) + star(0, 0, min(w, h) * 0.2, WHITE, INK, 4)
    else:
        body = rect(-w / 2, -h / 2, w, h, fill, 16, INK, 6) + face
    return f'<g transform="translate({n(x)} {n(y)}) rotate({n(rot)})">{body}</g>'


def envelope(x, y, w=120, h=80, fill=WHITE, seal=RED, rot=0):
    body = (rect(-w / 2, -h / 2, w, h, fill, 8, INK, 5)
            + stroke(f'M{n(-w / 2 + 4)} {n(-h / 2 + 4)} L0 {n(h * 0.1)} L{n(w / 2 - 4)} {n(-h / 2 + 4)}', INK, 5)
            + heart(0, h * 0.06, min(w, h) * 0.14, seal, INK, 3))
    return f'<g transform="translate({n(x)} {n(y)}) rotate({n(rot)})">{body}</g>'


def pencil(x, y, length=200, rot=0, fill=YELLOW):
    """A pencil whose tip is at (x, y), lying along -x before rot (tip on the right)."""
    L = length
    body = (path(f'M0 0 L-36 -16 L-{n(L)} -16 L-{n(L)} 16 L-36 16 Z', fill, INK, 5)
            + path('M0 0 L-36 -16 L-36 16 Z', '#F6CDAA', INK, 4) + path('M0 0 L-12 -5.5 L-12 5.5 Z', INK, INK, 2)
            + rect(-L - 26, -16, 30, 32, PINK, 6, INK, 5) + stroke(f'M-40 -5 L-{n(L - 4)} -5', WHITE, 4))
    return f'<g transform="translate({n(x)} {n(y)}) rotate({n(rot)})">{body}</g>'


def paintbrush(x, y, length=190, rot=0, paint=RED):
    """A paintbrush whose bristle tip is at (x, y), handle along -x before rot."""
    L = length
    body = (rect(-L, -10, L - 60, 20, WOOD, 10, INK, 5) + rect(-66, -15, 26, 30, GREY_LIGHT, 4, INK, 5)
            + path('M-40 -17 Q-10 -20 0 0 Q-10 20 -40 17 Z', paint, INK, 5))
    return f'<g transform="translate({n(x)} {n(y)}) rotate({n(rot)})">{body}</g>'


def broom(x, y, length=300, rot=0):
    """A broom whose brush end is at (x, y), handle going up before rot."""
    L = length
    body = (stroke(f'M0 -40 L0 -{n(L)}', INK, 20) + stroke(f'M0 -40 L0 -{n(L)}', WOOD, 9)
            + path('M-20 -52 L20 -52 L56 0 Q0 14 -56 0 Z', YELLOW, INK, 6)
            + stroke('M-30 -8 L-18 -44 M0 -4 L0 -44 M30 -8 L18 -44', '#C9A227', 5) + rect(-24, -62, 48, 16, RED, 6, INK, 5))
    return f'<g transform="translate({n(x)} {n(y)}) rotate({n(rot)})">{body}</g>'


def dust(x, y, s=1.0, seed=0):
    return path(blob(x, y, 46 * s, 24 * s, 7, 0.18, seed), '#D7C9B5', '#A08C72', 4) + circle(x + 30 * s, y - 22 * s, 9 * s, '#D7C9B5', '#A08C72', 3)


def sheep(x, y, s=1.0, jumping=False, eyes_closed=False):
    """A woolly sheep standing on (x, y), facing right; jumping tucks its legs."""
    out = ''
    legs = [(-40, 0), (-14, 0), (24, 0), (46, 0)]
    for lx, _ in legs:
        if jumping:
            out += stroke(f'M{n(x + lx * s)} {n(y - 60 * s)} L{n(x + (lx + (14 if lx > 0 else -14)) * s)} {n(y - 30 * s)}', INK, 14 * s)
        else:
            out += stroke(f'M{n(x + lx * s)} {n(y - 60 * s)} L{n(x + lx * s)} {n(y - 6 * s)}', INK, 14 * s)
    out += path(blob(x, y - 100 * s, 84 * s, 56 * s, 11, 0.14, 2), WHITE, INK, 6)
    out += ellipse(x + 86 * s, y - 120 * s, 34 * s, 28 * s, '#5C6B7A', INK, 5)
    out += ellipse(x + 70 * s, y - 148 * s, 14 * s, 8 * s, '#5C6B7A', INK, 4)
    out += path(blob(x + 70 * s, y - 150 * s, 24 * s, 14 * s, 6, 0.2, 4), WHITE, INK, 4)
    if eyes_closed:
        out += stroke(f'M{n(x + 88 * s)} {n(y - 126 * s)} Q{n(x + 96 * s)} {n(y - 118 * s)} {n(x + 104 * s)} {n(y - 126 * s)}', WHITE, 4)
    else:
        out += circle(x + 96 * s, y - 126 * s, 8 * s, WHITE, INK, 0) + circle(x + 98 * s, y - 125 * s, 4 * s, INK, INK, 0)
    out += circle(x + 110 * s, y - 110 * s, 4 * s, PINK, INK, 0)
    return out


def bed(x, y, w=420, blanket=LOOK['suvi']['main'], pillow=WHITE):
    """A bed standing on (x, y) (its left foot); returns (back, front): the frame and pillow
    behind a sleeper, and the blanket and footboard in front of her."""
    back = rect(x, y - 200, 36, 200, WOOD, 10, INK, 6)
    back += rect(x + 20, y - 110, w - 20, 60, WOOD, 10, INK, 6)
    back += ellipse(x + 100, y - 130, 80, 34, pillow, INK, 6)
    front = path(f'M{n(x + 120)} {n(y - 120)} Q{n(x + 130)} {n(y - 186)} {n(x + 240)} {n(y - 176)} L{n(x + w - 10)} {n(y - 160)} '
                 f'L{n(x + w - 6)} {n(y - 60)} L{n(x + 110)} {n(y - 60)} Z', blanket, INK, 6)
    front += ''.join(star(x + 200 + i * 70, y - 108 - (i % 2) * 24, 14, '#FFF0B3', INK, 3) for i in range(3))
    front += rect(x + w - 26, y - 150, 36, 150, WOOD, 10, INK, 6)
    return back, front


def plug(x, y, s=1.0, fill=YELLOW):
    """An electric plug, prongs up, centred on (x, y)."""
    return (stroke(f'M{n(x - 16 * s)} {n(y - 30 * s)} L{n(x - 16 * s)} {n(y - 62 * s)} M{n(x + 16 * s)} {n(y - 30 * s)} L{n(x + 16 * s)} {n(y - 62 * s)}', INK, 12 * s)
            + rect(x - 40 * s, y - 34 * s, 80 * s, 62 * s, fill, 18 * s, INK, 6)
            + rect(x - 14 * s, y + 26 * s, 28 * s, 30 * s, GREY, 6, INK, 5))


def socket(x, y, s=1.0):
    return (circle(x, y, 50 * s, WHITE, INK, 6) + circle(x, y, 36 * s, GREY_LIGHT, INK, 5)
            + ellipse(x - 14 * s, y, 6 * s, 11 * s, INK, INK, 0) + ellipse(x + 14 * s, y, 6 * s, 11 * s, INK, INK, 0))


def key(x, y, s=1.0, fill=YELLOW, rot=-30):
    body = (circle(-40, 0, 28, fill, INK, 6) + circle(-40, 0, 10, WHITE, INK, 5)
            + rect(-14, -10, 74, 20, fill, 8, INK, 6) + rect(34, 6, 14, 22, fill, 4, INK, 5) + rect(50, 6, 10, 16, fill, 3, INK, 5))
    return f'<g transform="translate({n(x)} {n(y)}) rotate({n(rot)}) scale({s:g})">{body}</g>'


def padlock(x, y, s=1.0, fill=RED):
    return (stroke(f'M{n(x - 26 * s)} {n(y - 10 * s)} L{n(x - 26 * s)} {n(y - 36 * s)} Q{n(x - 26 * s)} {n(y - 66 * s)} {n(x)} {n(y - 66 * s)} '
                   f'Q{n(x + 26 * s)} {n(y - 66 * s)} {n(x + 26 * s)} {n(y - 36 * s)} L{n(x + 26 * s)} {n(y - 10 * s)}', INK, 16 * s)
            + stroke(f'M{n(x - 26 * s)} {n(y - 10 * s)} L{n(x - 26 * s)} {n(y - 36 * s)} Q{n(x - 26 * s)} {n(y - 66 * s)} {n(x)} {n(y - 66 * s)} '
                     f'Q{n(x + 26 * s)} {n(y - 66 * s)} {n(x + 26 * s)} {n(y - 36 * s)} L{n(x + 26 * s)} {n(y - 10 * s)}', GREY_LIGHT, 6 * s)
            + rect(x - 46 * s, y - 16 * s, 92 * s, 72 * s, fill, 14 * s, INK, 6)
            + circle(x, y + 14 * s, 10 * s, INK, INK, 0) + rect(x - 4 * s, y + 14 * s, 8 * s, 22 * s, INK, 3, INK, 0))


def tap(x, y, s=1.0, fill=GREY_LIGHT, running=False):
    """A water tap seen from the side, its spout pointing down at (x, y)."""
    out = rect(x - 90 * s, y - 90 * s, 26 * s, 60 * s, fill, 6, INK, 6)
    out += path(f'M{n(x - 66 * s)} {n(y - 78 * s)} L{n(x - 10 * s)} {n(y - 78 * s)} Q{n(x + 14 * s)} {n(y - 78 * s)} {n(x + 14 * s)} {n(y - 52 * s)} '
                f'L{n(x + 14 * s)} {n(y)} L{n(x - 14 * s)} {n(y)} L{n(x - 14 * s)} {n(y - 48 * s)} L{n(x - 66 * s)} {n(y - 48 * s)} Z', fill, INK, 6)
    out += rect(x - 50 * s, y - 104 * s, 30 * s, 26 * s, RED, 6, INK, 5) + rect(x - 64 * s, y - 116 * s, 58 * s, 16 * s, RED, 8, INK, 5)
    if running:
        out += rect(x - 9 * s, y + 2 * s, 18 * s, 60 * s, WATER, 9, WATER_INK, 4) + drop(x, y + 84 * s, 12 * s)
    return out


def gauge(x, y, r=50, angle=-40):
    a = math.radians(angle - 90)
    return (circle(x, y, r, WHITE, INK, 7)
            + path(f'M{n(x - r * 0.7)} {n(y + r * 0.1)} A{n(r * 0.72)} {n(r * 0.72)} 0 0 1 {n(x - r * 0.2)} {n(y - r * 0.68)}', 'none', RED, 0)
            + stroke(f'M{n(x - r * 0.7)} {n(y + r * 0.1)} A{n(r * 0.72)} {n(r * 0.72)} 0 0 1 {n(x - r * 0.25)} {n(y - r * 0.66)}', GREEN, 8)
            + stroke(f'M{n(x)} {n(y)} L{n(x + r * 0.7 * math.cos(a))} {n(y + r * 0.7 * math.sin(a))}', INK, 7) + circle(x, y, 8, INK, INK, 0))


def hose_coil(x, y, r=60, fill=WHITE):
    out = circle(x, y, r, 'none', INK, 28) + circle(x, y, r, 'none', fill, 16)
    out += circle(x, y, r * 0.62, 'none', INK, 28) + circle(x, y, r * 0.62, 'none', fill, 16)
    return out + circle(x, y, r * 0.28, GREY, INK, 5)


def soap_bottle(x, y, s=1.0, fill=PINK):
    return (rect(x - 30 * s, y - 90 * s, 60 * s, 90 * s, fill, 16 * s, INK, 6) + rect(x - 12 * s, y - 112 * s, 24 * s, 24 * s, WHITE, 4, INK, 5)
            + path(f'M{n(x - 4 * s)} {n(y - 112 * s)} L{n(x - 4 * s)} {n(y - 126 * s)} L{n(x + 26 * s)} {n(y - 126 * s)}', 'none', INK, 0)
            + stroke(f'M{n(x)} {n(y - 112 * s)} L{n(x)} {n(y - 126 * s)} L{n(x + 24 * s)} {n(y - 126 * s)}', INK, 8 * s)
            + circle(x, y - 46 * s, 16 * s, WHITE, INK, 4))


def brush(x, y, s=1.0, fill=BLUE):
    """A scrubbing brush, bristles down, standing on (x, y)."""
    out = ''.join(stroke(f'M{n(x + bx * s)} {n(y - 26 * s)} L{n(x + bx * s)} {n(y)}', '#FFD23F', 8 * s) for bx in (-40, -20, 0, 20, 40))
    out += rect(x - 56 * s, y - 58 * s, 112 * s, 36 * s, fill, 16 * s, INK, 6)
    return out + rect(x - 34 * s, y - 84 * s, 68 * s, 30 * s, fill, 14 * s, INK, 6)


def spray_bottle(x, y, s=1.0, fill=GREEN):
    return (rect(x - 30 * s, y - 100 * s, 60 * s, 100 * s, fill, 14 * s, INK, 6)
            + path(f'M{n(x - 22 * s)} {n(y - 100 * s)} L{n(x - 22 * s)} {n(y - 138 * s)} L{n(x + 40 * s)} {n(y - 138 * s)} L{n(x + 40 * s)} {n(y - 118 * s)} L{n(x + 18 * s)} {n(y - 118 * s)} L{n(x + 18 * s)} {n(y - 100 * s)} Z', WHITE, INK, 5)
            + stroke(f'M{n(x - 14 * s)} {n(y - 118 * s)} Q{n(x - 40 * s)} {n(y - 110 * s)} {n(x - 34 * s)} {n(y - 80 * s)}', INK, 6 * s)
            + rect(x - 18 * s, y - 70 * s, 36 * s, 36 * s, WHITE, 6, INK, 4))


def rag(x, y, s=1.0, fill=YELLOW):
    return path(f'M{n(x - 56 * s)} {n(y - 30 * s)} Q{n(x - 20 * s)} {n(y - 50 * s)} {n(x + 50 * s)} {n(y - 36 * s)} Q{n(x + 64 * s)} {n(y)} {n(x + 44 * s)} {n(y + 30 * s)} '
                f'Q{n(x)} {n(y + 44 * s)} {n(x - 50 * s)} {n(y + 28 * s)} Q{n(x - 66 * s)} {n(y)} {n(x - 56 * s)} {n(y - 30 * s)} Z', fill, INK, 6) + \
        stroke(f'M{n(x - 30 * s)} {n(y - 10 * s)} Q{n(x)} {n(y)} {n(x + 30 * s)} {n(y - 14 * s)} M{n(x - 26 * s)} {n(y + 14 * s)} Q{n(x + 4 * s)} {n(y + 22 * s)} {n(x + 28 * s)} {n(y + 10 * s)}', '#C9A227', 5)


def sponge(x, y, s=1.0, fill=YELLOW):
    return rect(x - 50 * s, y - 30 * s, 100 * s, 60 * s, fill, 18 * s, INK, 6) + ''.join(circle(x + dx * s, y + dy * s, 6 * s, '#C9A227', INK, 0) for dx, dy in ((-24, -8), (6, 10), (26, -10), (-6, -14)))


def stamp(x, y, s=1.0, fill=LOOK['suvi']['main']):
    """A postage stamp with a heart, centred on (x, y)."""
    out = rect(x - 40 * s, y - 50 * s, 80 * s, 100 * s, WHITE, 6, INK, 6)
    for i in range(5):
        out += circle(x - 40 * s + i * 20 * s, y - 50 * s, 5 * s, '#F4F0FA', INK, 0) + circle(x - 40 * s + i * 20 * s, y + 50 * s, 5 * s, '#F4F0FA', INK, 0)
    return out + rect(x - 28 * s, y - 38 * s, 56 * s, 76 * s, fill, 4, INK, 4) + heart(x, y, 16 * s, PINK, INK, 3)


def flower(x, y, s=1.0, petals=PINK, heart_col=YELLOW):
    out = stroke(f'M{n(x)} {n(y)} L{n(x)} {n(y + 50 * s)}', '#3BB273', 8 * s)
    for a in range(0, 360, 60):
        r = math.radians(a)
        out += circle(x + 22 * s * math.cos(r), y + 22 * s * math.sin(r), 16 * s, petals, INK, 4)
    return out + circle(x, y, 14 * s, heart_col, INK, 4)


def fish(x, y, s=1.0, fill=ORANGE):
    return (path(f'M{n(x + 40 * s)} {n(y)} Q{n(x + 10 * s)} {n(y - 32 * s)} {n(x - 26 * s)} {n(y - 8 * s)} L{n(x - 46 * s)} {n(y - 26 * s)} L{n(x - 44 * s)} {n(y + 26 * s)} '
                 f'L{n(x - 26 * s)} {n(y + 8 * s)} Q{n(x + 10 * s)} {n(y + 32 * s)} {n(x + 40 * s)} {n(y)} Z', fill, INK, 5)
            + circle(x + 18 * s, y - 5 * s, 5 * s, INK, INK, 0))


def apple(x, y, s=1.0, fill=RED):
    return (path(f'M{n(x)} {n(y - 24 * s)} Q{n(x + 40 * s)} {n(y - 44 * s)} {n(x + 36 * s)} {n(y)} Q{n(x + 30 * s)} {n(y + 36 * s)} {n(x)} {n(y + 30 * s)} '
                 f'Q{n(x - 30 * s)} {n(y + 36 * s)} {n(x - 36 * s)} {n(y)} Q{n(x - 40 * s)} {n(y - 44 * s)} {n(x)} {n(y - 24 * s)} Z', fill, INK, 5)
            + stroke(f'M{n(x)} {n(y - 24 * s)} L{n(x + 4 * s)} {n(y - 40 * s)}', WOOD_DARK, 6 * s)
            + path(f'M{n(x + 4 * s)} {n(y - 34 * s)} Q{n(x + 22 * s)} {n(y - 48 * s)} {n(x + 26 * s)} {n(y - 34 * s)} Q{n(x + 14 * s)} {n(y - 26 * s)} {n(x + 4 * s)} {n(y - 34 * s)} Z', GREEN, INK, 3))


def mini_house(x, y, s=1.0, roof=RED, wall=WHITE):
    return (rect(x - 30 * s, y - 8 * s, 60 * s, 40 * s, wall, 4, INK, 5) + poly([(x - 40 * s, y - 6 * s), (x, y - 38 * s), (x + 40 * s, y - 6 * s)], roof, INK, 5)
            + rect(x - 8 * s, y + 8 * s, 16 * s, 24 * s, BLUE, 3, INK, 4))


def mini_moon(x, y, s=1.0):
    return path(f'M{n(x + 6 * s)} {n(y - 34 * s)} A{n(34 * s)} {n(34 * s)} 0 1 0 {n(x + 34 * s)} {n(y + 16 * s)} A{n(26 * s)} {n(26 * s)} 0 0 1 {n(x + 6 * s)} {n(y - 34 * s)} Z', '#FFF0B3', '#9A7412', 5)


def mini_sun(x, y, s=1.0):
    out = ''.join(stroke(f'M{n(x + 26 * s * math.cos(a))} {n(y + 26 * s * math.sin(a))} L{n(x + 40 * s * math.cos(a))} {n(y + 40 * s * math.sin(a))}', '#F2C230', 7 * s)
                  for a in [i * math.pi / 4 for i in range(8)])
    return out + circle(x, y, 20 * s, YELLOW, '#9A7412', 5)


def symbol(kind, x, y, s=1.0):
    """One of the picture symbols the word games show, about 100 px across at s = 1."""
    draw = {
        'envelope': lambda: envelope(x, y, 96 * s, 66 * s),
        'stamp': lambda: stamp(x, y, 0.8 * s),
        'star': lambda: star(x, y, 44 * s),
        'heart': lambda: heart(x, y, 38 * s, RED),
        'sun': lambda: mini_sun(x, y, s),
        'moon': lambda: mini_moon(x, y, s),
        'flower': lambda: flower(x, y - 12 * s, s),
        'fish': lambda: fish(x, y, s),
        'apple': lambda: apple(x, y + 4 * s, s),
        'house': lambda: mini_house(x, y, s),
        'pencil': lambda: pencil(x + 40 * s, y - 30 * s, 100 * s, -37),
        'drop': lambda: drop(x, y, 40 * s),
    }
    return draw[kind]()


def dice(x, y, size, count, fill=WHITE, pip=INK):
    """A die face showing count (1 to 6), centred on (x, y): numbers a child counts."""
    out = rect(x - size / 2, y - size / 2, size, size, fill, size * 0.2, INK, 6)
    q = size * 0.27
    spots = {1: [(0, 0)], 2: [(-q, -q), (q, q)], 3: [(-q, -q), (0, 0), (q, q)], 4: [(-q, -q), (q, -q), (-q, q), (q, q)],
             5: [(-q, -q), (q, -q), (0, 0), (-q, q), (q, q)], 6: [(-q, -q), (q, -q), (-q, 0), (q, 0), (-q, q), (q, q)]}[count]
    return out + ''.join(circle(x + dx, y + dy, size * 0.09, pip, INK, 0) for dx, dy in spots)


def plus_sign(x, y, r, fill=WHITE):
    return path(f'M{n(x - r * 0.3)} {n(y - r)} L{n(x + r * 0.3)} {n(y - r)} L{n(x + r * 0.3)} {n(y - r * 0.3)} L{n(x + r)} {n(y - r * 0.3)} '
                f'L{n(x + r)} {n(y + r * 0.3)} L{n(x + r * 0.3)} {n(y + r * 0.3)} L{n(x + r * 0.3)} {n(y + r)} L{n(x - r * 0.3)} {n(y + r)} '
                f'L{n(x - r * 0.3)} {n(y + r * 0.3)} L{n(x - r)} {n(y + r * 0.3)} L{n(x - r)} {n(y - r * 0.3)} L{n(x - r * 0.3)} {n(y - r * 0.3)} Z', fill, INK, 5)


def arrow_tile(x, y, size, direction, fill=WHITE, arrow=LOOK['brax']['main']):
    """An arrow card of the route game: 'up', 'right', 'down' or 'left'."""
    rot = {'up': -90, 'right': 0, 'down': 90, 'left': 180}[direction]
    a = size * 0.32
    body = path(f'M{n(-a)} {n(-a * 0.35)} L{n(a * 0.1)} {n(-a * 0.35)} L{n(a * 0.1)} {n(-a * 0.9)} L{n(a)} 0 L{n(a * 0.1)} {n(a * 0.9)} '
                f'L{n(a * 0.1)} {n(a * 0.35)} L{n(-a)} {n(a * 0.35)} Z', arrow, INK, 5)
    return rect(x - size / 2, y - size / 2, size, size, fill, size * 0.18, INK, 6) + f'<g transform="translate({n(x)} {n(y)}) rotate({rot})">{body}</g>'


def magnifier(x, y, s=1.0, rot=-40):
    body = (stroke('M40 0 L110 0', INK, 28) + stroke('M44 0 L110 0', WOOD, 14) + circle(0, 0, 44, '#E4F3FF', INK, 10)
            + stroke('M-20 -16 Q-10 -28 6 -28', WHITE, 7))
    return f'<g transform="translate({n(x)} {n(y)}) rotate({n(rot)}) scale({s:g})">{body}</g>'


def post_box(x, y, s=1.0, fill=LOOK['suvi']['main']):
    """Suvi's post box standing on (x, y)."""
    return (rect(x - 14 * s, y - 90 * s, 28 * s, 90 * s, GREY, 6, INK, 6)
            + path(f'M{n(x - 70 * s)} {n(y - 90 * s)} L{n(x - 70 * s)} {n(y - 230 * s)} Q{n(x - 70 * s)} {n(y - 300 * s)} {n(x)} {n(y - 300 * s)} '
                   f'Q{n(x + 70 * s)} {n(y - 300 * s)} {n(x + 70 * s)} {n(y - 230 * s)} L{n(x + 70 * s)} {n(y - 90 * s)} Z', fill, INK, 6)
            + rect(x - 44 * s, y - 236 * s, 88 * s, 18 * s, INK, 8, INK, 0) + heart(x, y - 160 * s, 24 * s, PINK, INK, 4))


# The ten paint colours of the paint shop in the game's order (YELLOW, ORANGE, RED, PINK, GREEN,
# WHITE, LBLUE, PURPLE, BLUE, DBLUE), each with a mark of its own, so they can be told apart
# without their colour. The game's buckets are drawn from this table.
PAINTS = [('#FFD23F', 'heart'), ('#F28C28', 'star'), ('#F25C54', 'circle'), ('#FF9CC2', 'flower'), ('#3BB273', 'square'),
          ('#FFFFFF', 'cloud'), ('#7CC8F8', 'diamond'), ('#8E5CD9', 'drop'), ('#2F7DE1', 'triangle'), ('#1F3C88', 'moon')]


def paint_pot(x, y, s, index):
    colour, mark = PAINTS[index]
    return bucket(x, y, s, colour, colour, True, mark)


def check_button(x, y, r=56, fill=GREEN):
    return circle(x, y, r, fill, INK, 7) + stroke(f'M{n(x - r * 0.42)} {n(y)} L{n(x - r * 0.1)} {n(y + r * 0.34)} L{n(x + r * 0.45)} {n(y - r * 0.34)}', WHITE, r * 0.2)


def undo_button(x, y, r=46, fill=ORANGE):
    return (circle(x, y, r, fill, INK, 7)
            + stroke(f'M{n(x + r * 0.4)} {n(y + r * 0.3)} Q{n(x + r * 0.4)} {n(y - r * 0.4)} {n(x - r * 0.2)} {n(y - r * 0.4)} L{n(x - r * 0.3)} {n(y - r * 0.4)}', WHITE, r * 0.2)
            + poly([(x - r * 0.55, y - r * 0.4), (x - r * 0.15, y - r * 0.72), (x - r * 0.15, y - r * 0.08)], WHITE, WHITE, 2))


def cart(x, y, s=1.0, contents=''):
    """A shopping cart on (x, y) (the foot of its front wheel), handle on the left; contents are
    drawn inside its basket (its floor at y - 110 s, from x - 180 s to x + 10 s)."""
    out = contents
    out += path(f'M{n(x - 200 * s)} {n(y - 250 * s)} L{n(x + 30 * s)} {n(y - 250 * s)} L{n(x)} {n(y - 100 * s)} L{n(x - 170 * s)} {n(y - 100 * s)} Z',
                'none', INK, 0)
    for i in range(1, 5):
        t = i / 5
        out += stroke(f'M{n(x - 200 * s + 230 * s * t)} {n(y - 250 * s)} L{n(x - 170 * s + 170 * s * t)} {n(y - 100 * s)}', GREY, 5 * s)
    out += stroke(f'M{n(x - 188 * s)} {n(y - 180 * s)} L{n(x + 16 * s)} {n(y - 180 * s)}', GREY, 5 * s)
    out += stroke(f'M{n(x - 200 * s)} {n(y - 250 * s)} L{n(x + 30 * s)} {n(y - 250 * s)} L{n(x)} {n(y - 100 * s)} L{n(x - 170 * s)} {n(y - 100 * s)} Z', INK, 9 * s)
    out += stroke(f'M{n(x - 200 * s)} {n(y - 250 * s)} L{n(x - 250 * s)} {n(y - 300 * s)}', INK, 10 * s) + rect(x - 280 * s, y - 314 * s, 50 * s, 22 * s, RED, 10 * s, INK, 5)
    out += stroke(f'M{n(x - 170 * s)} {n(y - 100 * s)} L{n(x - 170 * s)} {n(y - 40 * s)} L{n(x)} {n(y - 40 * s)}', INK, 9 * s)
    for wx in (x - 150 * s, x - 20 * s):
        out += circle(wx, y - 20 * s, 20 * s, INK, INK, 0) + circle(wx, y - 20 * s, 7 * s, GREY_LIGHT, INK, 0)
    return out


def roller(x, y, length=260, rot=0, paint=BLUE):
    """A paint roller whose roller is at (x, y), its handle going down before rot."""
    L = length
    body = (stroke(f'M0 30 L0 {n(L)}', INK, 18) + stroke(f'M0 30 L0 {n(L)}', WOOD, 8)
            + stroke('M0 30 L0 10 L50 10 L50 -6', INK, 8) + rect(-10, -36, 120, 44, paint, 18, INK, 6))
    return f'<g transform="translate({n(x)} {n(y)}) rotate({n(rot)})">{body}</g>'


def ladder(x, y, h=420, w=120):
    out = stroke(f'M{n(x)} {n(y)} L{n(x + 30)} {n(y - h)} M{n(x + w)} {n(y)} L{n(x + w - 30)} {n(y - h)}', INK, 22)
    out += stroke(f'M{n(x)} {n(y)} L{n(x + 30)} {n(y - h)} M{n(x + w)} {n(y)} L{n(x + w - 30)} {n(y - h)}', WOOD, 10)
    for i in range(1, 6):
        t = i / 6
        out += stroke(f'M{n(x + 30 * t)} {n(y - h * t)} L{n(x + w - 30 * t)} {n(y - h * t)}', INK, 14) + stroke(f'M{n(x + 30 * t + 4)} {n(y - h * t)} L{n(x + w - 30 * t - 4)} {n(y - h * t)}', WOOD, 5)
    return out


def palette(x, y, s=1.0, colours=('#F25C54', '#FFD23F', '#2F7DE1', '#3BB273', '#8E5CD9')):
    out = path(blob(x, y, 90 * s, 62 * s, 9, 0.08, 1), '#F4E6CF', INK, 6) + circle(x + 44 * s, y + 18 * s, 14 * s, '#FFF6EC', INK, 4)
    for i, c in enumerate(colours):
        a = math.radians(200 + i * 36)
        out += circle(x + 52 * s * math.cos(a) - 10 * s, y + 36 * s * math.sin(a), 15 * s, c, INK, 4)
    return out


def easel(x, y, w=520, h=420):
    """An easel standing on y, its canvas from (x, y - h - 120) w x h; returns (legs, canvas top-left)."""
    out = stroke(f'M{n(x + 40)} {n(y)} L{n(x + w / 2)} {n(y - h - 180)} L{n(x + w - 40)} {n(y)} M{n(x + w / 2)} {n(y - h - 180)} L{n(x + w / 2)} {n(y)}', INK, 24)
    out += stroke(f'M{n(x + 40)} {n(y)} L{n(x + w / 2)} {n(y - h - 180)} L{n(x + w - 40)} {n(y)} M{n(x + w / 2)} {n(y - h - 180)} L{n(x + w / 2)} {n(y)}', WOOD, 12)
    out += rect(x - 20, y - 130, w + 40, 24, WOOD, 8, INK, 6)
    return out, (x, y - h - 130)


def teddy(x, y, s=1.0, fill='#C98B4F'):
    """A teddy bear sitting on (x, y)."""
    out = ellipse(x, y - 60 * s, 56 * s, 60 * s, fill, INK, 6) + ellipse(x, y - 50 * s, 30 * s, 32 * s, '#F4D8B0', INK, 4)
    for dx in (-50, 50):
        out += ellipse(x + dx * s, y - 14 * s, 22 * s, 16 * s, fill, INK, 5) + ellipse(x + dx * 1.1 * s, y - 76 * s, 16 * s, 24 * s, fill, INK, 5)
    out += circle(x - 34 * s, y - 188 * s, 20 * s, fill, INK, 6) + circle(x + 34 * s, y - 188 * s, 20 * s, fill, INK, 6)
    out += circle(x, y - 150 * s, 50 * s, fill, INK, 6) + ellipse(x, y - 134 * s, 22 * s, 16 * s, '#F4D8B0', INK, 4)
    out += circle(x - 18 * s, y - 160 * s, 6 * s, INK, INK, 0) + circle(x + 18 * s, y - 160 * s, 6 * s, INK, INK, 0) + ellipse(x, y - 140 * s, 8 * s, 6 * s, INK, INK, 0)
    return out + path(f'M{n(x - 30 * s)} {n(y - 104 * s)} L{n(x + 30 * s)} {n(y - 104 * s)} L{n(x)} {n(y - 90 * s)} Z', RED, INK, 4)


def blocks(x, y, s=1.0):
    """A little stack of toy blocks standing on (x, y)."""
    out = rect(x - 70 * s, y - 60 * s, 60 * s, 60 * s, RED, 8 * s, INK, 5) + rect(x, y - 60 * s, 60 * s, 60 * s, BLUE, 8 * s, INK, 5)
    out += rect(x - 36 * s, y - 120 * s, 60 * s, 60 * s, YELLOW, 8 * s, INK, 5)
    return out + star(x - 40 * s, y - 30 * s, 14 * s, WHITE, INK, 3) + circle(x + 30 * s, y - 30 * s, 12 * s, WHITE, INK, 3) + heart(x - 6 * s, y - 90 * s, 12 * s, WHITE, INK, 3)


def toy_car(x, y, s=1.0, fill=GREEN):
    out = path(f'M{n(x - 80 * s)} {n(y - 24 * s)} L{n(x - 80 * s)} {n(y - 56 * s)} L{n(x - 40 * s)} {n(y - 60 * s)} L{n(x - 20 * s)} {n(y - 96 * s)} '
               f'L{n(x + 36 * s)} {n(y - 96 * s)} L{n(x + 60 * s)} {n(y - 60 * s)} L{n(x + 84 * s)} {n(y - 52 * s)} L{n(x + 84 * s)} {n(y - 24 * s)} Z', fill, INK, 6)
    out += path(f'M{n(x - 10 * s)} {n(y - 62 * s)} L{n(x + 2 * s)} {n(y - 86 * s)} L{n(x + 30 * s)} {n(y - 86 * s)} L{n(x + 44 * s)} {n(y - 62 * s)} Z', '#E4F3FF', INK, 4)
    for wx in (-46, 50):
        out += circle(x + wx * s, y - 20 * s, 20 * s, INK, INK, 0) + circle(x + wx * s, y - 20 * s, 8 * s, GREY_LIGHT, INK, 0)
    return out


def toy_ball(x, y, r=50):
    """A beach ball: white, with red, yellow and blue bands curving round it."""
    out = circle(x, y, r, WHITE, INK, 6)
    for dx, colour in ((-0.55, RED), (0.0, YELLOW), (0.55, BLUE)):
        bx = x + dx * r
        out += path(f'M{n(x)} {n(y - r + 3)} Q{n(bx - r * 0.25)} {n(y)} {n(x)} {n(y + r - 3)} Q{n(bx + r * 0.25)} {n(y)} {n(x)} {n(y - r + 3)} Z', colour, INK, 4)
    return out + circle(x, y, r, 'none', INK, 6) + circle(x - r * 0.4, y - r * 0.45, r * 0.12, WHITE, INK, 0)


def wheel_part(x, y, r=50):
    return circle(x, y, r, INK, INK, 6) + circle(x, y, r * 0.5, GREY_LIGHT, INK, 5) + circle(x, y, r * 0.16, GREY, INK, 3)


def propeller(x, y, s=1.0, fill=RED):
    return (ellipse(x, y - 50 * s, 14 * s, 46 * s, fill, INK, 5) + ellipse(x, y + 50 * s, 14 * s, 46 * s, fill, INK, 5)
            + circle(x, y, 16 * s, YELLOW, INK, 5))


def steering_wheel(x, y, r=40):
    return circle(x, y, r, 'none', INK, 20) + circle(x, y, r, 'none', GREY, 8) + stroke(f'M{n(x - r)} {n(y)} L{n(x + r)} {n(y)} M{n(x)} {n(y)} L{n(x)} {n(y + r)}', INK, 10) + circle(x, y, r * 0.25, RED, INK, 4)


def toy_plane(x, y, s=1.0, body=RED, wing=YELLOW):
    """A little plane standing on (x, y) (its wheels), nose to the right."""
    out = stroke(f'M{n(x - 30 * s)} {n(y - 70 * s)} L{n(x - 40 * s)} {n(y - 24 * s)} M{n(x + 60 * s)} {n(y - 70 * s)} L{n(x + 70 * s)} {n(y - 24 * s)}', INK, 10 * s)
    out += wheel_part(x - 40 * s, y - 24 * s, 24 * s) + wheel_part(x + 70 * s, y - 24 * s, 24 * s)
    out += path(f'M{n(x - 220 * s)} {n(y - 170 * s)} L{n(x - 190 * s)} {n(y - 240 * s)} L{n(x - 150 * s)} {n(y - 240 * s)} L{n(x - 130 * s)} {n(y - 150 * s)} Z', wing, INK, 6)
    out += path(f'M{n(x - 220 * s)} {n(y - 150 * s)} Q{n(x - 200 * s)} {n(y - 180 * s)} {n(x - 100 * s)} {n(y - 170 * s)} L{n(x + 120 * s)} {n(y - 170 * s)} '
                f'Q{n(x + 170 * s)} {n(y - 164 * s)} {n(x + 170 * s)} {n(y - 120 * s)} Q{n(x + 166 * s)} {n(y - 76 * s)} {n(x + 110 * s)} {n(y - 74 * s)} '
                f'L{n(x - 120 * s)} {n(y - 110 * s)} Q{n(x - 210 * s)} {n(y - 120 * s)} {n(x - 220 * s)} {n(y - 150 * s)} Z', body, INK, 6)
    out += path(f'M{n(x - 40 * s)} {n(y - 130 * s)} L{n(x + 100 * s)} {n(y - 130 * s)} L{n(x + 60 * s)} {n(y - 90 * s)} L{n(x - 80 * s)} {n(y - 90 * s)} Z', wing, INK, 6)
    out += path(f'M{n(x + 20 * s)} {n(y - 170 * s)} Q{n(x + 30 * s)} {n(y - 220 * s)} {n(x + 80 * s)} {n(y - 220 * s)} L{n(x + 100 * s)} {n(y - 170 * s)} Z', '#E4F3FF', INK, 5)
    out += rect(x + 160 * s, y - 132 * s, 20 * s, 24 * s, GREY, 4, INK, 4) + propeller(x + 184 * s, y - 120 * s, 0.9 * s)
    return out


def hammer(x, y, s=1.0, rot=0):
    body = stroke('M0 0 L0 110', INK, 20) + stroke('M0 0 L0 110', WOOD, 9) + rect(-40, -24, 80, 34, GREY, 8, INK, 6)
    return f'<g transform="translate({n(x)} {n(y)}) rotate({n(rot)}) scale({s:g})">{body}</g>'


def saw(x, y, s=1.0, rot=0):
    body = path('M0 -20 L150 -10 L150 20 L0 30 Z', GREY_LIGHT, INK, 5) + rect(-56, -26, 64, 60, RED, 18, INK, 6) + rect(-38, -10, 28, 26, WHITE, 8, INK, 4)
    return f'<g transform="translate({n(x)} {n(y)}) rotate({n(rot)}) scale({s:g})">{body}</g>'


def umbrella(x, y, s=1.0, fill=LOOK['brax']['accent'], rot=0):
    """An open umbrella, its handle's hook at (x, y) before rot."""
    body = (stroke('M0 0 L0 -150', INK, 10) + stroke('M0 0 Q0 20 -18 20 Q-30 20 -30 6', INK, 10)
            + path('M-130 -140 Q-120 -250 0 -254 Q120 -250 130 -140 Q108 -160 86 -140 Q64 -162 43 -140 Q22 -162 0 -140 '
                   'Q-22 -162 -43 -140 Q-64 -162 -86 -140 Q-108 -160 -130 -140 Z', fill, INK, 6)
            + stroke('M0 -254 L0 -272', INK, 8))
    return f'<g transform="translate({n(x)} {n(y)}) rotate({n(rot)}) scale({s:g})">{body}</g>'


def boot(x, y, s=1.0, fill=YELLOW):
    """A rain boot standing on (x, y)."""
    return path(f'M{n(x - 40 * s)} {n(y - 120 * s)} L{n(x + 10 * s)} {n(y - 120 * s)} L{n(x + 12 * s)} {n(y - 40 * s)} Q{n(x + 56 * s)} {n(y - 34 * s)} {n(x + 60 * s)} {n(y)} '
                f'L{n(x - 44 * s)} {n(y)} Z', fill, INK, 6) + rect(x - 46 * s, y - 132 * s, 62 * s, 22 * s, fill, 8 * s, INK, 5)


def flame(x, y, s=1.0):
    """A fire's flame standing on (x, y)."""
    out = path(f'M{n(x - 50 * s)} {n(y)} Q{n(x - 70 * s)} {n(y - 70 * s)} {n(x - 30 * s)} {n(y - 110 * s)} Q{n(x - 20 * s)} {n(y - 60 * s)} {n(x)} {n(y - 70 * s)} '
               f'Q{n(x - 10 * s)} {n(y - 130 * s)} {n(x + 20 * s)} {n(y - 170 * s)} Q{n(x + 30 * s)} {n(y - 110 * s)} {n(x + 50 * s)} {n(y - 100 * s)} '
               f'Q{n(x + 74 * s)} {n(y - 50 * s)} {n(x + 50 * s)} {n(y)} Z', '#FF8A3D', '#9C3A0B', 6)
    out += path(f'M{n(x - 24 * s)} {n(y)} Q{n(x - 34 * s)} {n(y - 40 * s)} {n(x - 10 * s)} {n(y - 60 * s)} Q{n(x)} {n(y - 30 * s)} {n(x + 10 * s)} {n(y - 80 * s)} '
                f'Q{n(x + 40 * s)} {n(y - 40 * s)} {n(x + 24 * s)} {n(y)} Z', YELLOW, '#9C3A0B', 0)
    return out


def smoke(x, y, s=1.0, seed=0):
    return path(blob(x, y, 50 * s, 34 * s, 7, 0.16, seed), '#B7C3CE', GREY, 5) + path(blob(x + 30 * s, y - 50 * s, 32 * s, 24 * s, 6, 0.16, seed + 1), '#C9D3DC', GREY, 5)


def cat(x, y, s=1.0, fill='#F28C28'):
    """A cat sitting on (x, y), looking at us: the decoy nobody sprays."""
    out = ellipse(x, y - 50 * s, 44 * s, 50 * s, fill, INK, 6)
    out += stroke(f'M{n(x + 40 * s)} {n(y - 20 * s)} Q{n(x + 90 * s)} {n(y - 30 * s)} {n(x + 70 * s)} {n(y - 90 * s)}', INK, 18 * s) + stroke(f'M{n(x + 40 * s)} {n(y - 20 * s)} Q{n(x + 90 * s)} {n(y - 30 * s)} {n(x + 70 * s)} {n(y - 90 * s)}', fill, 8 * s)
    out += poly([(x - 38 * s, y - 120 * s), (x - 30 * s, y - 160 * s), (x - 8 * s, y - 136 * s)], fill, INK, 5) + poly([(x + 38 * s, y - 120 * s), (x + 30 * s, y - 160 * s), (x + 8 * s, y - 136 * s)], fill, INK, 5)
    out += circle(x, y - 112 * s, 40 * s, fill, INK, 6)
    out += circle(x - 15 * s, y - 116 * s, 6 * s, INK, INK, 0) + circle(x + 15 * s, y - 116 * s, 6 * s, INK, INK, 0)
    out += path(f'M{n(x - 6 * s)} {n(y - 102 * s)} L{n(x + 6 * s)} {n(y - 102 * s)} L{n(x)} {n(y - 96 * s)} Z', PINK, INK, 3)
    return out + stroke(f'M{n(x - 30 * s)} {n(y - 100 * s)} L{n(x - 54 * s)} {n(y - 96 * s)} M{n(x + 30 * s)} {n(y - 100 * s)} L{n(x + 54 * s)} {n(y - 96 * s)}', INK, 3)


def windmill(x, y, s=1.0, turn=0):
    """A windmill standing on (x, y): a white tower and four sails."""
    out = path(f'M{n(x - 40 * s)} {n(y)} L{n(x - 22 * s)} {n(y - 260 * s)} L{n(x + 22 * s)} {n(y - 260 * s)} L{n(x + 40 * s)} {n(y)} Z', WHITE, INK, 6)
    out += rect(x - 14 * s, y - 70 * s, 28 * s, 70 * s, WOOD, 8, INK, 5)
    sails = ''
    for a in range(0, 360, 90):
        sails += f'<g transform="rotate({a + turn})">' + rect(-14 * s, -170 * s, 28 * s, 150 * s, '#F25C54', 6, INK, 5) + '</g>'
    out += f'<g transform="translate({n(x)} {n(y - 250 * s)})">{sails}{circle(0, 0, 18 * s, YELLOW, INK, 5)}</g>'
    return out


def gold_card(x, y, s=1.0, rot=0):
    body = rect(-40, -54, 80, 108, YELLOW, 14, '#9A7412', 6) + star(0, 0, 26, WHITE, '#9A7412', 4)
    return f'<g transform="translate({n(x)} {n(y)}) rotate({n(rot)}) scale({s:g})">{body}</g>'


def rainbow(x, y, r=520, band=38):
    out = ''
    for i, colour in enumerate(('#F25C54', '#F28C28', '#FFD23F', '#3BB273', '#2F7DE1', '#8E5CD9')):
        rr = r - i * band
        out += stroke(f'M{n(x - rr)} {n(y)} A{n(rr)} {n(rr)} 0 0 1 {n(x + rr)} {n(y)}', colour, band)
    return out


def sandbags(x, y, s=1.0):
    out = ''
    for row, count in enumerate((3, 2, 1)):
        for i in range(count):
            bx = x + (i - (count - 1) / 2) * 110 * s
            out += rect(bx - 56 * s, y - (row + 1) * 56 * s, 112 * s, 58 * s, '#D9C49A', 24 * s, INK, 6) + stroke(f'M{n(bx - 30 * s)} {n(y - (row + 0.5) * 56 * s)} L{n(bx + 30 * s)} {n(y - (row + 0.5) * 56 * s)}', '#B39C6E', 5)
    return out


def leaf(x, y, s=1.0, rot=0, fill=GREEN):
    body = path('M-30 0 Q0 -26 30 0 Q0 26 -30 0 Z', fill, INK, 4) + stroke('M-24 0 L24 0', '#1D6B42', 3)
    return f'<g transform="translate({n(x)} {n(y)}) rotate({n(rot)}) scale({s:g})">{body}</g>'


def wind(x, y, length=300):
    return (stroke(f'M{n(x)} {n(y)} Q{n(x + length * 0.4)} {n(y - 30)} {n(x + length * 0.7)} {n(y)} Q{n(x + length * 0.9)} {n(y + 20)} {n(x + length * 0.85)} {n(y - 24)}', WHITE, 10)
            + stroke(f'M{n(x + 40)} {n(y + 50)} Q{n(x + length * 0.5)} {n(y + 30)} {n(x + length)} {n(y + 50)}', WHITE, 8))



def storm_symbol(kind, x, y, s=1.0):
    """The memory cards' pictures of the storm, about 100 px across at s = 1."""
    from .scenery import cloud as _cloud, lightning as _lightning
    if kind == 'umbrella':
        return umbrella(x, y + 46 * s, 0.36 * s)
    if kind == 'boot':
        return boot(x - 4 * s, y + 44 * s, 0.72 * s)
    if kind == 'cloud':
        return _cloud(x, y + 24 * s, 0.36 * s, WHITE, INK, 5)
    if kind == 'bolt':
        return _lightning(x - 10 * s, y - 50 * s, 0.5 * s)
    return symbol(kind, x, y, s)
