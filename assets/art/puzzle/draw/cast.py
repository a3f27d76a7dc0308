"""The five friends, put together from their own rig parts (assets/art/cast/<who>/), so every
picture shows exactly the characters the games animate. A pose turns parts about their pivots,
as the rig's animations do; faces can swap to closed eyes or an open mouth."""
import json
import math
import os
import re

from .ink import group, n

CAST = os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', '..', 'cast')
_PART = re.compile(r'<svg[^>]*width="([0-9.]+)" height="([0-9.]+)"[^>]*>'
                   r'<g transform="translate\(([-0-9.]+),([-0-9.]+)\)">(.*)</g></svg>', re.S)
_cache = {}


def _sprite(name):
    """A part picture: its shapes in the shared character space and its box (width, height, shift)."""
    if name not in _cache:
        text = open(os.path.join(CAST, '..', name + '.svg')).read()
        m = _PART.search(text)
        if not m:
            raise ValueError(f'{name}.svg is not a cast part in character space')
        w, h, tx, ty, body = float(m[1]), float(m[2]), float(m[3]), float(m[4]), m[5]
        _cache[name] = (w, h, tx, ty, body)
    return _cache[name]


def _rig(who):
    key = 'rig:' + who
    if key not in _cache:
        with open(os.path.join(CAST, who, 'rig.json')) as f:
            _cache[key] = json.load(f)
    return _cache[key]


def _pivot(part):
    """Where a part turns, in character space (pixels, y down, origin between the feet)."""
    w, h, tx, ty, _ = _sprite(part['sprite'])
    px, py = part['pivot']
    return px * w - tx, (1 - py) * h - ty


def _chain(who, name, pose):
    """The rotations of a part and its parents, outermost first, as (degrees, pivot) pairs."""
    parts = {p['name']: p for p in _rig(who)['parts']}
    chain = []
    while name:
        p = parts[name]
        deg = p['rotation'] + pose.get(name, 0)
        if deg:
            chain.append((deg, _pivot(p)))
        name = p['parent']
    return list(reversed(chain))


def _transform(chain):
    # the rig turns counter-clockwise with y up; SVG's y points down, so the sign flips
    return ' '.join(f'rotate({n(-deg)} {n(px)} {n(py)})' for deg, (px, py) in chain)


def figure(who, pose=None, eyes='open', mouth='neutral', hide=()):
    """A character in character space: origin on the ground between the feet, about 250 px tall.
    pose maps part names to degrees (counter-clockwise, as in the rig): arm_left -150 and
    arm_right 150 raise both arms in a cheer."""
    pose = pose or {}
    parts = sorted(enumerate(_rig(who)['parts']), key=lambda ip: (ip[1]['order'], ip[0]))
    out = []
    for _, p in parts:
        if p['name'] in hide:
            continue
        sprite = p['sprite']
        if p['name'] == 'eyes':
            sprite = f'cast/{who}/eyes_{eyes}'
        elif p['name'] == 'mouth':
            sprite = f'cast/{who}/mouth_{mouth}'
        body = _sprite(sprite)[4]
        t = _transform(_chain(who, p['name'], pose))
        out.append(group(body, t) if t else body)
    return ''.join(out)


def hand(who, side, pose=None):
    """The centre of a hand ('left' or 'right' of the picture) in character space, after the pose."""
    pose = pose or {}
    part = next(p for p in _rig(who)['parts'] if p['name'] == 'arm_' + side)
    body = _sprite(part['sprite'])[4]
    circles = re.findall(r'<circle cx="([-0-9.]+)" cy="([-0-9.]+)"', body)
    x, y = float(circles[-1][0]), float(circles[-1][1])
    for deg, (px, py) in reversed(_chain(who, 'arm_' + side, pose)):
        a = math.radians(-deg)
        x, y = px + (x - px) * math.cos(a) - (y - py) * math.sin(a), py + (x - px) * math.sin(a) + (y - py) * math.cos(a)
    return x, y


def head_top(who):
    """The highest point of the character at rest (the top of its hat), in character space."""
    tops = {'nilo': -254, 'brax': -272, 'keld': -300, 'suvi': -262, 'heli': -240}
    return tops[who]


# Poses the pictures use, in the rig's degrees.
CHEER = {'arm_left': -150, 'arm_right': 150}
WAVE = {'arm_right': 140}
WAVE_LEFT = {'arm_left': -140}
POINT_RIGHT = {'arm_right': 95}
POINT_LEFT = {'arm_left': -95}
HOLD = {'arm_left': -45, 'arm_right': 45}
HOLD_RIGHT = {'arm_right': 60}
HOLD_LEFT = {'arm_left': -60}


def person(who, x, y, s=1.0, flip=False, rot=0, **kw):
    """A character placed in a picture: feet at (x, y), s times its natural size."""
    from .ink import at
    return group(figure(who, **kw), at(x, y, s, rot, flip))


def hand_at(who, side, x, y, s=1.0, flip=False, pose=None):
    """Where a placed character's hand is in the picture (for props held in it)."""
    hx, hy = hand(who, side, pose)
    return x + (-hx if flip else hx) * s, y + hy * s
