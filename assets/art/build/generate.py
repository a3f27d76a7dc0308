#!/usr/bin/python3
"""Draws the vehicle builder's art into this folder and writes the vehicles' geometry to
assets/levels/Build/vehicles.txt.

Every vehicle is drawn once, in its own space (wheels on y = 0, facing right), as a body and a
list of parts. From that one drawing come:
  <vehicle>/body.svg          the finished vehicle without its parts (the driver at the wheel)
  <vehicle>/frame.svg         the same body in pale workshop tones and no driver: what the child builds on
  <vehicle>/<part>.svg        each part in colour, cut to its own box
  <vehicle>/<part>_place.svg  the part's outline, drawn on the frame where it belongs
  <vehicle>/icon.svg          the whole vehicle in a round plate (the car icon of the parts bar)
and, for the game, the place of every part on the frame (in world units from the frame's middle).
Brax's truck and Heli's helicopter are cut from the jigsaw pictures' own drawings
(../puzzle/draw/vehicles.py) and the plane from the toy plane of the builder's pictures, so the
cast's vehicles look the same wherever they appear.

Also drawn: the workshop (background.svg), the parts bar, the icon's plate, the tools that lie
about without being parts (decoy/*.svg) and the transition picture.
Run it from anywhere with Debian's python3: /usr/bin/python3 assets/art/build/generate.py"""
import os
import re
import sys

sys.dont_write_bytecode = True
HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, '..', 'puzzle'))

from draw import cast, props as p, scenery as sc, vehicles as v  # noqa: E402
from draw.ink import (INK, LOOK, WHITE, GREY, GREY_LIGHT, YELLOW, RED, BLUE, GREEN, ORANGE, WOOD, WOOD_DARK,  # noqa: E402
                      circle, ellipse, group, n, path, place, poly, rect, sparkle, star, stroke, svg, tube)

LEVELS = os.path.join(HERE, '..', '..', 'levels', 'Build', 'vehicles.txt')
KELD, BRAX, HELI, NILO = LOOK['keld'], LOOK['brax'], LOOK['heli'], LOOK['nilo']
GLASS = '#E4F3FF'
WALL, WALL_LINE = '#FFF6EC', '#F3E4CF'
FLOOR, FLOOR_LINE = '#F4E6CF', '#E8D3B0'
# The frame in pale workshop tones, and the places a shade deeper with a clear outline.
FRAME_FILL, FRAME_LINE = '#EFE5D3', '#C7B38F'
PLACE_FILL, PLACE_LINE = '#E0CFB2', '#8C7452'
PX = 100.0  # pixels per world unit


def recolour(body, fill, line):
    """The same shapes in one fill and one line colour (keeps `none`)."""
    body = re.sub(r'fill="#[0-9A-Fa-f]{3,6}"', f'fill="{fill}"', body)
    return re.sub(r'stroke="#[0-9A-Fa-f]{3,6}"', f'stroke="{line}"', body)


def write(name, text):
    path_ = os.path.join(HERE, name + '.svg')
    os.makedirs(os.path.dirname(path_), exist_ok=True)
    with open(path_, 'w') as f:
        f.write(text)


class Part:
    """A part drawn in the vehicle's space inside the box (x0, y0)-(x1, y1) of that space."""

    def __init__(self, name, box, drawing, wheel=False):
        self.name, self.box, self.drawing, self.wheel = name, box, drawing, wheel

    def centre(self):
        x0, y0, x1, y1 = self.box
        return (x0 + x1) / 2, (y0 + y1) / 2


class Vehicle:
    """A vehicle: its body (a function of whether the driver shows), its parts in order (the
    order of the parts bar), and the scale from its space to the frame's pixels."""

    def __init__(self, name, narration, box, scale, body, parts):
        self.name, self.narration, self.box, self.scale, self.body, self.parts = name, narration, box, scale, body, parts

    def size(self):
        x0, y0, x1, y1 = self.box
        return round((x1 - x0) * self.scale), round((y1 - y0) * self.scale)

    def in_frame(self, drawing):
        """A drawing of the vehicle's space placed on the frame's canvas."""
        x0, y0 = self.box[0], self.box[1]
        return f'<g transform="scale({self.scale:g}) translate({n(-x0)} {n(-y0)})">{drawing}</g>'

    def whole(self, driver=True):
        return self.body(driver) + ''.join(pt.drawing for pt in self.parts)

    def part_svg(self, pt, drawing):
        x0, y0, x1, y1 = pt.box
        w, h = round((x1 - x0) * self.scale), round((y1 - y0) * self.scale)
        return svg(w, h, f'<g transform="scale({self.scale:g}) translate({n(-x0)} {n(-y0)})">{drawing}</g>')

    def place_of(self, pt):
        """The part's middle in world units from the frame's middle (y up)."""
        w, h = self.size()
        cx, cy = pt.centre()
        fx = (cx - self.box[0]) * self.scale
        fy = (cy - self.box[1]) * self.scale
        return (fx - w / 2) / PX, (h / 2 - fy) / PX


# ---------- the plane (the toy plane of the builder's jigsaw pictures, in parts) ----------

def plane():
    s = 1.0
    body_colour, wing = RED, YELLOW

    def body(driver):
        out = stroke('M-30 -70 L-40 -24 M60 -70 L70 -24', INK, 10)
        out += path('M-220 -150 Q-200 -180 -100 -170 L120 -170 Q170 -164 170 -120 Q166 -76 110 -74 '
                    'L-120 -110 Q-210 -120 -220 -150 Z', body_colour, INK, 6)
        out += stroke('M-150 -136 L100 -128', '#FF8F87', 8)
        out += rect(160, -132, 20, 24, GREY, 4, INK, 4)
        return out

    tail = path('M-214 -168 L-190 -240 L-150 -240 L-132 -168 Z', wing, INK, 6)
    wing_ = path('M-40 -130 L100 -130 L60 -90 L-80 -90 Z', wing, INK, 6)
    cockpit = path('M20 -168 Q30 -220 80 -220 L100 -168 Z', GLASS, INK, 5) + stroke('M58 -206 L70 -180', WHITE, 5)
    prop = p.propeller(184, -120, 0.9)
    parts = [
        Part('tail', (-220, -246, -126, -162), tail),
        Part('wing', (-86, -136, 106, -84), wing_),
        Part('cockpit', (14, -226, 106, -162), cockpit),
        Part('propeller', (164, -212, 204, -28), prop),
        Part('wheel_back', (-68, -52, -12, 4), p.wheel_part(-40, -24, 24), wheel=True),
        Part('wheel_front', (42, -52, 98, 4), p.wheel_part(70, -24, 24), wheel=True),
    ]
    return Vehicle('plane', 'Build_Plane', (-232, -252, 212, 10), 1.62 * s, body, parts)


# ---------- Brax's truck (the jigsaw pictures' side view, in parts) ----------

def truck():
    def body(driver):
        out = rect(-250, -122, 520, 36, GREY, 14, INK, 6)
        cab = ('M30 -108 L30 -296 Q30 -318 52 -318 L150 -318 Q170 -318 180 -300 L224 -214 '
               'Q268 -212 272 -186 L276 -108 Z')
        window = 'M60 -292 L146 -292 Q156 -292 160 -282 L194 -220 L60 -220 Z'
        out += path(window, GLASS, INK, 0)
        if driver:
            out += group(cast.figure('brax', hide=('arm_left', 'arm_right')), 'translate(112 -130) scale(0.58)')
        out += f'<path d="{cab} {window}" fill="{BRAX["main"]}" fill-rule="evenodd" stroke="{INK}" stroke-width="6" stroke-linejoin="round"/>'
        out += stroke('M168 -284 L184 -254', WHITE, 6)
        out += rect(36, -136, 234, 16, BRAX['light'], 8, INK, 4)
        out += rect(70, -200, 30, 10, BRAX['dark'], 5, INK, 0)
        out += stroke('M226 -142 Q250 -126 272 -144', INK, 6)
        for x in (-160, 150):
            out += path(f'M{x - 74} -86 Q{x - 72} -150 {x} -150 Q{x + 72} -150 {x + 74} -86 Z', BRAX['dark'], INK, 6)
        return out

    bed = path('M-262 -236 L8 -236 L0 -112 L-248 -112 Z', BRAX['accent'], INK, 6)
    bed += rect(-258, -250, 272, 22, '#A9D1FF', 8, INK, 6)
    for x in (-196, -128, -60):
        bed += stroke(f'M{x} -222 L{x + 2} -122', '#174A8C', 5)
    beacon = rect(82, -330, 36, 14, GREY, 5, INK, 5) + path('M86 -330 Q86 -356 100 -356 Q114 -356 114 -330 Z', BRAX['accent'], INK, 5)
    eye = v.eye(244, -168, 24, look=(1, 0.1))
    bumper = rect(236, -122, 50, 26, GREY_LIGHT, 12, INK, 6)
    parts = [
        Part('bed', (-268, -256, 20, -106), bed),
        Part('beacon', (76, -362, 124, -312), beacon),
        Part('eye', (214, -204, 274, -140), eye),
        Part('bumper', (230, -128, 292, -92), bumper),
        Part('wheel_back', (-222, -120, -98, 4), v.wheel(-160, -58, 58), wheel=True),
        Part('wheel_front', (88, -120, 212, 4), v.wheel(150, -58, 58), wheel=True),
    ]
    return Vehicle('truck', 'Build_Truck', (-274, -368, 298, 10), 1.24, body, parts)


# ---------- Heli's helicopter (the jigsaw pictures' drawing, in parts) ----------

def helicopter():
    def body(driver):
        body_d = 'M-150 -200 Q-150 -290 -20 -296 L60 -296 Q230 -292 246 -160 Q252 -70 140 -66 L-70 -66 Q-150 -70 -150 -140 Z'
        bubble = 'M40 -284 Q190 -280 222 -170 L60 -170 Q40 -170 40 -190 Z'
        out = path(bubble, GLASS, INK, 0)
        if driver:
            out += group(cast.figure('heli', hide=('arm_left',)), 'translate(124 -110) scale(0.62)')
        out += f'<path d="{body_d} {bubble}" fill="{HELI["main"]}" fill-rule="evenodd" stroke="{INK}" stroke-width="6" stroke-linejoin="round"/>'
        out += stroke('M150 -270 Q196 -246 212 -206', WHITE, 7)
        out += path('M-150 -150 L246 -150 Q246 -130 240 -118 L-146 -118 Q-150 -130 -150 -150 Z', HELI['accent'], INK, 5)
        out += rect(-120, -100, 60, 14, HELI['dark'], 7, INK, 0)
        return out

    rotor = rect(-10, -330, 20, 44, GREY, 6, INK, 5) + ellipse(0, -336, 300, 14, GREY, INK, 6)
    rotor += stroke('M-240 -356 Q0 -392 240 -356', GREY_LIGHT, 6) + stroke('M-160 -370 Q0 -396 160 -370', GREY_LIGHT, 5)
    rotor += circle(0, -336, 16, HELI['dark'], INK, 5)
    tail = path('M-147 -206 L-330 -226 Q-346 -228 -346 -212 L-346 -196 Q-346 -184 -330 -186 L-147 -164 Z', HELI['main'], INK, 6)
    tail += path('M-340 -214 L-372 -290 Q-376 -302 -362 -302 L-340 -302 Q-328 -302 -326 -290 L-312 -222 Z', HELI['accent'], INK, 6)
    tail_rotor = ellipse(-352, -206, 12, 54, GREY, INK, 5) + circle(-352, -206, 9, HELI['dark'], INK, 4)
    skids = stroke('M-70 -70 L-80 -20 M90 -70 L80 -20', INK, 12) + stroke('M-150 -20 L176 -20 Q210 -20 222 -48', INK, 14)
    window = circle(-60, -216, 26, GLASS, INK, 6) + stroke('M-70 -228 L-56 -234', WHITE, 5)
    parts = [
        Part('rotor', (-306, -400, 306, -280), rotor),
        Part('tail', (-382, -308, -144, -158), tail),
        Part('tail_rotor', (-370, -266, -334, -146), tail_rotor),
        Part('skids', (-160, -78, 232, -10), skids),
        Part('window', (-92, -248, -28, -184), window),
    ]
    return Vehicle('helicopter', 'Build_Helicopter', (-386, -404, 312, 6), 1.04, body, parts)


# ---------- the boat, on its stand in the workshop ----------

def boat():
    hull_colour, stripe = NILO['main'], WHITE

    def body(driver):
        out = ''
        for x in (-190, 170):
            out += path(f'M{x - 56} 0 L{x - 40} -74 L{x + 40} -74 L{x + 56} 0 Z', WOOD, INK, 6)
            out += stroke(f'M{x - 30} -40 L{x + 30} -40', WOOD_DARK, 5)
        out += path('M-330 -206 L344 -206 Q334 -128 276 -76 L-262 -76 Q-306 -96 -330 -206 Z', hull_colour, INK, 6)
        out += path('M-318 -172 L334 -172 Q330 -158 326 -148 L-310 -148 Q-314 -160 -318 -172 Z', stripe, INK, 5)
        out += path('M-280 -104 L300 -104 Q290 -90 276 -76 L-262 -76 Q-272 -88 -280 -104 Z', NILO['dark'], INK, 5)
        out += stroke('M-334 -206 L348 -206', INK, 8)
        return out

    cabin = rect(-170, -340, 230, 140, WHITE, 14, INK, 6)
    cabin += rect(-150, -316, 80, 62, GLASS, 10, INK, 5) + rect(-50, -316, 86, 62, GLASS, 10, INK, 5)
    cabin += rect(-184, -360, 258, 30, RED, 12, INK, 6)
    funnel = rect(-282, -334, 64, 136, YELLOW, 10, INK, 6) + rect(-282, -334, 64, 34, INK, 10, INK, 5)
    funnel += rect(-282, -262, 64, 22, RED, 0, INK, 5)
    mast = stroke('M210 -200 L210 -404', INK, 14) + stroke('M210 -204 L210 -400', WOOD, 6)
    mast += path('M216 -400 L290 -376 L216 -350 Z', RED, INK, 5) + circle(210, -408, 9, YELLOW, INK, 4)
    buoy = circle(-20, -126, 34, WHITE, INK, 6) + circle(-20, -126, 15, hull_colour, INK, 5)
    for a in (45, 135, 225, 315):
        buoy += f'<g transform="rotate({a} -20 -126)">' + rect(-28, -164, 16, 24, RED, 3, INK, 4) + '</g>'
    anchor = stroke('M240 -146 L240 -96 M222 -134 L258 -134', INK, 14) + stroke('M240 -146 L240 -96 M222 -134 L258 -134', GREY_LIGHT, 6)
    anchor += stroke('M216 -110 Q240 -84 264 -110', INK, 14) + stroke('M216 -110 Q240 -84 264 -110', GREY_LIGHT, 6)
    anchor += circle(240, -154, 10, GREY_LIGHT, INK, 5)
    parts = [
        Part('cabin', (-190, -366, 80, -194), cabin),
        Part('funnel', (-288, -340, -212, -192), funnel),
        Part('mast', (198, -422, 296, -194), mast),
        Part('lifebuoy', (-62, -168, 22, -84), buoy),
        Part('anchor', (206, -170, 274, -84), anchor),
    ]
    return Vehicle('boat', 'Build_Boat', (-340, -428, 354, 8), 1.04, body, parts)


# ---------- the tractor ----------

def tractor_wheel(x, y, r, hub):
    out = circle(x, y, r, INK, INK, 6)
    for k in range(12):
        out += f'<g transform="rotate({k * 30} {n(x)} {n(y)})">' + rect(x - r * 0.12, y - r - 6, r * 0.24, 14, INK, 3, INK, 0) + '</g>'
    out += circle(x, y, r * 0.56, hub, INK, 6) + circle(x, y, r * 0.2, WHITE, INK, 4)
    return out


def tractor():
    green, dark = KELD['main'], KELD['dark']

    def body(driver):
        out = rect(-220, -150, 460, 40, GREY, 14, INK, 6)
        out += path('M-10 -252 L226 -252 Q258 -252 258 -220 L258 -120 L-10 -120 Z', green, INK, 6)
        for y in (-232, -206, -180, -154):
            out += stroke(f'M206 {y} L246 {y}', dark, 6)
        cab = 'M-236 -110 L-236 -370 L-20 -370 L-10 -252 L-10 -110 Z'
        window = 'M-206 -350 L-44 -350 L-38 -262 L-206 -262 Z'
        out += path(window, GLASS, INK, 0)
        if driver:
            out += group(cast.figure('nilo', hide=('arm_left', 'arm_right', 'prop')), 'translate(-120 -205) scale(0.55)')
        out += f'<path d="{cab} {window}" fill="{green}" fill-rule="evenodd" stroke="{INK}" stroke-width="6" stroke-linejoin="round"/>'
        out += path('M-276 -120 Q-270 -262 -130 -262 Q10 -262 16 -120 Z', dark, INK, 6)
        return out

    # the front wheel under its own little mudguard, so it is not taken for the big one
    front_wheel = tractor_wheel(192, -78, 72, RED) + path('M112 -88 Q114 -170 192 -170 Q270 -170 272 -88 L250 -88 Q248 -148 192 -148 Q136 -148 134 -88 Z', dark, INK, 6)
    exhaust = rect(142, -336, 26, 88, GREY, 8, INK, 5) + rect(136, -350, 38, 20, INK, 6, INK, 4)
    roof = rect(-262, -404, 276, 38, YELLOW, 14, INK, 6)
    light = circle(262, -206, 20, YELLOW, INK, 5) + circle(258, -212, 6, WHITE, INK, 0)
    parts = [
        Part('wheel_big', (-262, -256, 2, 8), tractor_wheel(-130, -124, 124, YELLOW)),
        Part('wheel_small', (110, -176, 274, 4), front_wheel),
        Part('exhaust', (130, -356, 180, -244), exhaust),
        Part('roof', (-268, -410, 20, -360), roof),
        Part('headlight', (236, -232, 288, -180), light),
    ]
    return Vehicle('tractor', 'Build_Tractor', (-282, -416, 294, 14), 1.1, body, parts)


# ---------- the bus ----------

def bus():
    red, cream = RED, '#FFF0B3'

    def body(driver):
        outline = ('M-340 -80 L-340 -300 Q-340 -330 -310 -330 L300 -330 Q336 -330 340 -296 L346 -80 Q346 -62 326 -62 '
                   'L-320 -62 Q-340 -62 -340 -80 Z')
        windows = ''.join(f' M{x} -288 Q{x} -300 {x + 12} -300 L{x + 70} -300 Q{x + 82} -300 {x + 82} -288 L{x + 82} -220 L{x} -220 Z'
                          for x in (-310, -210, -110, -10))
        out = ''
        for k, x in enumerate((-310, -210, -110, -10)):
            out += rect(x, -300, 82, 80, GLASS, 12, INK, 0)
            if driver:
                who = ('suvi', 'nilo', 'brax', 'heli')[k]
                out += group(cast.figure(who, hide=('arm_left', 'arm_right', 'prop')), f'translate({x + 41} -196) scale(0.3)')
        out += f'<path d="{outline}{windows}" fill="{red}" fill-rule="evenodd" stroke="{INK}" stroke-width="6" stroke-linejoin="round"/>'
        out += rect(-340, -200, 686, 30, cream, 0, INK, 5)
        for x in (-230, 230):
            out += path(f'M{x - 74} -62 Q{x - 72} -136 {x} -136 Q{x + 72} -136 {x + 74} -62 Z', '#9C2F29', INK, 6)
        out += rect(-300, -110, 120, 18, '#9C2F29', 9, INK, 0)
        return out

    door = rect(74, -302, 96, 232, '#9C2F29', 12, INK, 6) + rect(86, -290, 72, 96, GLASS, 8, INK, 5)
    door += rect(86, -184, 72, 100, GLASS, 8, INK, 5) + stroke('M122 -290 L122 -84', INK, 5)
    screen = path('M296 -322 Q330 -322 334 -292 L338 -214 L296 -214 Z', GLASS, INK, 5) + stroke('M306 -304 L318 -270', WHITE, 5)
    light = circle(330, -112, 16, YELLOW, INK, 5)
    mirror = stroke('M336 -300 L364 -292 L366 -260', INK, 7) + ellipse(366, -244, 12, 22, GREY_LIGHT, INK, 5)
    parts = [
        Part('door', (66, -310, 178, -62), door),
        Part('windscreen', (288, -330, 346, -206), screen),
        Part('headlight', (308, -134, 352, -90), light),
        Part('mirror', (328, -308, 384, -216), mirror),
        Part('wheel_back', (-292, -124, -168, 0), v.wheel(-230, -62, 58), wheel=True),
        Part('wheel_front', (168, -124, 292, 0), v.wheel(230, -62, 58), wheel=True),
    ]
    return Vehicle('bus', 'Build_Bus', (-348, -338, 390, 6), 1.0, body, parts)


VEHICLES = [plane, truck, helicopter, boat, tractor, bus]


# ---------- what lies about the workshop ----------

def decoys():
    """Tools that are no part of a vehicle, each drawn around its middle in a box of its own."""
    return {
        'hammer': (150, 150, p.hammer(75, 40, 0.85, 30)),
        'saw': (220, 110, p.saw(70, 52, 0.9, 0)),
        'wrench': (190, 110, p.wrench(95, 55, 1.1, -20)),
        'paint': (140, 170, p.bucket(70, 160, 0.9, KELD['accent'], KELD['light'])),
        'screwdriver': (190, 80, place(rect(0, -13, 90, 26, RED, 12, INK, 6) + rect(90, -6, 66, 12, GREY_LIGHT, 4, INK, 5)
                                       + rect(154, -4, 14, 8, GREY, 2, INK, 4), 12, 40)),
    }


def furniture():
    """What the parts lie on while they are collected, and the soft shadow under each thing."""
    shelf = rect(6, 6, 288, 26, WOOD, 10, INK, 6) + stroke('M20 20 L280 20', '#DDA66F', 5)
    for x in (46, 254):
        shelf += path(f'M{x - 12} 32 L{x + 12} 32 L{x + 12} 40 Q{x + 12} 74 {x - 12} 78 Z', WOOD_DARK, INK, 5)
    bench = rect(6, 6, 328, 34, WOOD, 12, INK, 6) + stroke('M22 22 L318 22', '#DDA66F', 5)
    for x in (30, 286):
        bench += rect(x, 40, 24, 104, WOOD_DARK, 6, INK, 6)
    bench += rect(40, 96, 260, 18, WOOD_DARK, 6, INK, 5) + rect(110, 48, 120, 40, KELD['light'], 8, INK, 5)
    crate = rect(6, 6, 188, 118, WOOD, 12, INK, 6)
    for y in (44, 84):
        crate += stroke(f'M10 {y} L190 {y}', WOOD_DARK, 5)
    crate += stroke('M14 118 L186 12', WOOD_DARK, 10) + rect(6, 6, 188, 118, 'none', 12, INK, 6)
    return {
        'shadow': (100, 24, ellipse(50, 12, 48, 10, '#E6D3B2', INK, 0)),
        'shelf': (300, 84, shelf),
        'bench': (340, 150, bench),
        'crate': (200, 130, crate),
    }


def background():
    W, H = 1334, 750
    out = rect(0, 0, W, H, WALL, 0, INK, 0)
    for x in range(40, W, 96):
        out += stroke(f'M{x} 0 L{x} 560', WALL_LINE, 6)
    # a pegboard of Keld's own tools above him, and a high window with the sky
    out += rect(30, 196, 250, 140, '#E8D3B0', 18, INK, 6)
    for x in range(52, 270, 30):
        for y in (216, 248, 280, 312):
            out += circle(x, y, 4, '#C9A97F', INK, 0)
    out += p.hammer(74, 230, 0.5, -10) + p.saw(140, 270, 0.45, 0) + p.steering_wheel(236, 266, 26)
    out += rect(566, 176, 200, 100, '#CDE8FF', 14, INK, 7) + stroke('M666 176 L666 276 M566 226 L766 226', INK, 6)
    out += sc.cloud(620, 216, 0.22)
    # skirting and the floor of boards
    out += rect(-10, 556, W + 20, 22, '#E8D3B0', 0, INK, 6)
    out += rect(-10, 578, W + 20, 190, FLOOR, 0, INK, 0)
    for x in range(-200, W + 200, 130):
        out += stroke(f'M{x} 578 L{x - 70} 760', FLOOR_LINE, 6)
    out += stroke(f'M-10 578 L{W + 10} 578', INK, 6)
    return svg(W, H, out)


def parts_bar():
    """The white shelf along the top where the parts wait, 990 x 150."""
    return svg(990, 150, rect(5, 5, 980, 140, WHITE, 34, INK, 7) + stroke('M40 128 L950 128', GREY_LIGHT, 6))


def icon_plate():
    """The round plate the vehicle's icon sits in, in Keld's colours, 160 x 160."""
    return svg(160, 160, circle(80, 80, 74, KELD['light'], KELD['dark'], 8) + circle(80, 80, 62, WHITE, KELD['main'], 5))


def icon(vh):
    """The whole vehicle fitted into a 120 x 120 box."""
    x0, y0, x1, y1 = vh.box
    k = min(112 / (x1 - x0), 112 / (y1 - y0))
    cx, cy = (x0 + x1) / 2, (y0 + y1) / 2
    return svg(120, 120, f'<g transform="translate(60 60) scale({k:.4f}) translate({n(-cx)} {n(-cy)})">{vh.whole()}</g>')


def transition_picture():
    """Keld's workshop in a rounded card: the plane nearly built, a wheel on its way, 480 x 380."""
    out = rect(6, 6, 468, 368, WALL, 30, INK, 8)
    out += rect(10, 290, 460, 80, FLOOR, 0, INK, 0) + stroke('M10 290 L470 290', INK, 6)
    out += rect(6, 6, 468, 368, 'none', 30, INK, 8)
    pl = plane()
    parts = ''.join(pt.drawing for pt in pl.parts if pt.name != 'wheel_front')
    out += place(pl.body(False) + parts, 322, 292, 0.62)
    out += stroke('M446 30 Q446 66 424 92', '#C7B38F', 6) + stroke('M418 24 Q414 58 396 80', '#C7B38F', 5)
    out += place(p.wheel_part(0, 0, 24), 396, 112, 1.1) + sparkle(452, 120, 12, YELLOW) + sparkle(344, 74, 10, YELLOW)
    out += cast.person('keld', 80, 352, 0.92, pose=cast.POINT_RIGHT, mouth='open')
    return svg(480, 380, out)


def main():
    lines = ['# The vehicles of the vehicle builder, written by assets/art/build/generate.py from its drawings:',
             '# edit the drawings there, not this file (README.md explains the format).', '']
    for make in VEHICLES:
        vh = make()
        w, h = vh.size()
        folder = vh.name
        write(f'{folder}/body', svg(w, h, vh.in_frame(vh.body(True))))
        write(f'{folder}/frame', svg(w, h, vh.in_frame(recolour(vh.body(False), FRAME_FILL, FRAME_LINE))))
        write(f'{folder}/icon', icon(vh))
        lines += [f'vehicle {vh.name} {vh.narration}', f'frame build/{folder}/frame build/{folder}/body', f'icon build/{folder}/icon']
        done = set()
        for pt in vh.parts:
            sprite = 'wheel' if pt.wheel else pt.name
            if sprite not in done:
                done.add(sprite)
                write(f'{folder}/{sprite}', vh.part_svg(pt, place(pt.drawing, 0, 0)))
                write(f'{folder}/{sprite}_place', vh.part_svg(pt, recolour(pt.drawing, PLACE_FILL, PLACE_LINE)))
            x, y = vh.place_of(pt)
            kind = 'wheel' if pt.wheel else 'part'
            lines.append(f'{kind} {pt.name} build/{folder}/{sprite} {x:.2f} {y:.2f}')
        lines.append('')
    for name, (w, h, drawing) in decoys().items():
        write(f'decoy/{name}', svg(w, h, drawing))
    for name, (w, h, drawing) in furniture().items():
        write(name if name == 'shadow' else f'prop/{name}', svg(w, h, drawing))
    write('background', background())
    write('parts_bar', parts_bar())
    write('icon_plate', icon_plate())
    write('transition', transition_picture())
    os.makedirs(os.path.dirname(LEVELS), exist_ok=True)
    with open(LEVELS, 'w') as f:
        f.write('\n'.join(lines).rstrip('\n') + '\n')


if __name__ == '__main__':
    main()
