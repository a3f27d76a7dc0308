"""Brax's truck (the same friendly truck everywhere: headlight eyes, a smile on its bumper, a
blue beacon on the roof, an orange cab and a blue dump bed) and Heli's yellow helicopter."""
from . import cast
from .ink import (INK, LOOK, WHITE, GREY, GREY_LIGHT, circle, ellipse, group, n, path, place, rect, stroke,
                  tube, at)

BRAX = LOOK['brax']
HELI = LOOK['heli']
GLASS = '#E4F3FF'


def wheel(x, y, r):
    return (circle(x, y, r, INK, INK, 6) + circle(x, y, r * 0.48, GREY_LIGHT, INK, 5)
            + circle(x, y, r * 0.16, GREY, INK, 3))


def eye(x, y, r, look=(1, 0), lid=True):
    """A headlight eye: white, a big pupil looking along `look`, a shine, and a friendly brow."""
    lx, ly = look
    out = circle(x, y, r, WHITE, INK, 6)
    out += circle(x + lx * r * 0.28, y + ly * r * 0.28, r * 0.5, INK, INK, 0)
    out += circle(x + lx * r * 0.28 + r * 0.18, y + ly * r * 0.28 - r * 0.2, r * 0.16, WHITE, INK, 0)
    if lid:
        out += stroke(f'M{n(x - r * 0.9)} {n(y - r * 1.25)} Q{n(x)} {n(y - r * 1.6)} {n(x + r * 0.9)} {n(y - r * 1.25)}',
                      INK, 6)
    return out


def truck_side(driver=True, driver_pose=None, load='', beacon_on=False, mouth='smile', dirt=False, glass=True, wheels=True):
    """The truck from its side, facing right, wheels on y = 0, about 540 px long.
    load: SVG drawn in the dump bed (its floor at y = -120, from x = -250 to 0).
    glass and wheels off leave the window open and the wheels out, for a game that draws its
    own driver behind the cab and turns the wheels (the racing quiz)."""
    out = ''
    # the bed, with what it carries peeking over its rim
    out += load
    out += path('M-262 -236 L8 -236 L0 -112 L-248 -112 Z', BRAX['accent'], INK, 6)
    out += rect(-258, -250, 272, 22, '#A9D1FF', 8, INK, 6)
    for x in (-196, -128, -60):
        out += stroke(f'M{x} -222 L{x + 2} -122', '#174A8C', 5)
    # the chassis
    out += rect(-250, -122, 520, 36, GREY, 14, INK, 6)
    # the cab, with its side window cut out so the driver shows through it
    cab = ('M30 -108 L30 -296 Q30 -318 52 -318 L150 -318 Q170 -318 180 -300 L224 -214 '
           'Q268 -212 272 -186 L276 -108 Z')
    window = 'M60 -292 L146 -292 Q156 -292 160 -282 L194 -220 L60 -220 Z'
    if glass:
        out += path(window, GLASS, INK, 0)
    if driver:
        out += group(cast.figure('brax', pose=driver_pose or {}, hide=('arm_left', 'arm_right')), at(112, -130, 0.58))
    out += f'<path d="{cab} {window}" fill="{BRAX["main"]}" fill-rule="evenodd" stroke="{INK}" stroke-width="6" stroke-linejoin="round"/>'
    out += stroke('M168 -284 L184 -254', WHITE, 6)
    out += rect(36, -136, 234, 16, BRAX['light'], 8, INK, 4)
    out += rect(70, -200, 30, 10, BRAX['dark'], 5, INK, 0)
    # the beacon on the roof
    if beacon_on:
        for dx, dy in ((-52, -14), (52, -14), (0, -56), (-40, -46), (40, -46)):
            out += stroke(f'M{n(100 + dx * 0.55)} {n(-340 + dy * 0.55)} L{n(100 + dx)} {n(-340 + dy)}', BRAX['accent'], 8)
    out += rect(82, -330, 36, 14, GREY, 5, INK, 5)
    out += path('M86 -330 Q86 -356 100 -356 Q114 -356 114 -330 Z', '#7FB8FF' if beacon_on else BRAX['accent'], INK, 5)
    # the face: a headlight eye and a smile over the bumper
    out += eye(244, -168, 24, look=(1, 0.1))
    out += rect(236, -122, 50, 26, GREY_LIGHT, 12, INK, 6)
    if mouth == 'smile':
        out += stroke('M226 -142 Q250 -126 272 -144', INK, 6)
    elif mouth == 'open':
        out += path('M226 -146 Q250 -150 274 -146 Q266 -120 250 -122 Q232 -124 226 -146 Z', INK, INK, 4)
    # mudguards and wheels
    for x in (-160, 150):
        out += path(f'M{x - 74} -86 Q{x - 72} -150 {x} -150 Q{x + 72} -150 {x + 74} -86 Z', BRAX['dark'], INK, 6)
        if wheels:
            out += wheel(x, -58, 58)
    if dirt:
        out += ''.join(ellipse(x, y, rx, ry, '#9A6B3F', INK, 0) for x, y, rx, ry in
                       ((-200, -150, 30, 14), (-90, -190, 22, 12), (120, -150, 26, 12), (200, -250, 18, 10), (-30, -100, 22, 9)))
    return out


def truck_front(driver=True, arms=None, mouth='smile', look=(0, 0.1), dirt=False, shine=False):
    """The truck from the front, wheels on y = 0, about 440 px wide and 420 px tall.
    arms: None, or (left_degrees, right_degrees) for the car wash's arms (0 down, 90 out, 160 up);
    the hands' centres are returned by truck_front_hands()."""
    out = ''
    # wheels peeking out under the body
    for x in (-150, 150):
        out += rect(x - 42, -96, 84, 96, INK, 22, INK, 6) + rect(x - 26, -80, 52, 16, GREY, 6, INK, 0)
    # arms behind the cab, so the shoulders tuck in
    if arms:
        for side, deg in ((-1, arms[0]), (1, arms[1])):
            hx, hy = _arm_end(side, deg)
            out += tube(f'M{side * 170} -210 Q{n(side * 170 + (hx - side * 170) * 0.5 + side * 20)} {n(-210 + (hy + 210) * 0.5)} {n(hx)} {n(hy)}',
                        BRAX['main'], 30)
            out += circle(hx, hy, 30, WHITE, INK, 6)
    # the cab: roof with the beacon, the windscreen, the face on the front
    out += rect(-196, -430, 392, 330, BRAX['main'], 48, INK, 6)
    out += path('M-150 -400 L150 -400 Q164 -400 166 -386 L176 -290 L-176 -290 L-166 -386 Q-164 -400 -150 -400 Z', GLASS, INK, 6)
    if driver:
        out += rect(-62, -326, 124, 40, BRAX['main'], 18, INK, 5)
        out += group(cast.figure('brax', hide=('arm_left', 'arm_right', 'body')), at(0, -226, 0.62))
        # the dashboard hides the driver below the windscreen
        out += rect(-176, -306, 352, 20, BRAX['dark'], 6, INK, 5)
    out += stroke('M110 -392 L146 -330', WHITE, 7)
    out += rect(-20, -456, 40, 18, GREY, 6, INK, 5)
    out += path('M-16 -456 Q-16 -484 0 -484 Q16 -484 16 -456 Z', BRAX['accent'], INK, 5)
    for side in (-1, 1):  # mirrors
        out += stroke(f'M{side * 196} -360 L{side * 222} -360', INK, 8) + rect(side * 222 - 14, -392, 28, 56, GREY_LIGHT, 10, INK, 6)
    out += eye(-104, -214, 44, look=look) + eye(104, -214, 44, look=look)
    if mouth == 'smile':
        out += stroke('M-70 -150 Q0 -100 70 -150', INK, 8)
    elif mouth == 'open':
        out += path('M-76 -156 Q0 -164 76 -156 Q56 -102 0 -102 Q-56 -102 -76 -156 Z', INK, INK, 5)
        out += path('M-36 -118 Q0 -134 36 -118 Q20 -104 0 -104 Q-20 -104 -36 -118 Z', '#FF8FA3', INK, 0)
    out += rect(-214, -120, 428, 44, GREY_LIGHT, 22, INK, 6)
    out += rect(-40, -110, 80, 24, WHITE, 8, INK, 4)  # the number plate, blank
    if dirt:
        out += ''.join(ellipse(x, y, rx, ry, '#9A6B3F', INK, 0) for x, y, rx, ry in
                       ((-150, -300, 30, 16), (120, -140, 28, 14), (-170, -150, 20, 12), (60, -260, 24, 12),
                        (-60, -420, 26, 10), (150, -412, 18, 9), (-10, -96, 30, 10)))
    if shine:
        from .ink import sparkle
        out += sparkle(-150, -360, 26) + sparkle(170, -250, 20) + sparkle(40, -450, 18)
    return out


def _arm_end(side, deg):
    import math
    a = math.radians(deg)
    return side * (170 + 150 * math.sin(a)), -210 + 150 * math.cos(a)


def truck_front_hands(arms):
    """The centres of the car-wash hands of truck_front(arms=...), in the truck's space."""
    return _arm_end(-1, arms[0]), _arm_end(1, arms[1])


def helicopter(pilot=True, rotor_blur=True, pilot_pose=None, wave=False):
    """Heli's helicopter from its side, facing right, its skids on y = 0, about 640 px long."""
    out = ''
    # the main rotor: mast and a long blade, with motion arcs
    out += rect(-10, -330, 20, 44, GREY, 6, INK, 5)
    out += ellipse(0, -336, 300, 14, GREY, INK, 6)
    if rotor_blur:
        out += stroke('M-240 -356 Q0 -392 240 -356', GREY_LIGHT, 6) + stroke('M-160 -370 Q0 -396 160 -370', GREY_LIGHT, 5)
    out += circle(0, -336, 16, HELI['dark'], INK, 5)
    # the tail boom, fin and tail rotor
    out += path('M-120 -210 L-330 -226 Q-346 -228 -346 -212 L-346 -196 Q-346 -184 -330 -186 L-120 -160 Z', HELI['main'], INK, 6)
    out += path('M-340 -214 L-372 -290 Q-376 -302 -362 -302 L-340 -302 Q-328 -302 -326 -290 L-312 -222 Z', HELI['accent'], INK, 6)
    out += ellipse(-352, -206, 12, 54, GREY, INK, 5) + circle(-352, -206, 9, HELI['dark'], INK, 4)
    # skids
    for x in (-70, 90):
        out += stroke(f'M{x} -70 L{x - 10} -20', INK, 12)
    out += path('M-150 -24 L170 -24 Q206 -24 214 -50', 'none', INK, 0) + stroke('M-150 -20 L176 -20 Q210 -20 222 -48', INK, 14)
    # the body, with the cockpit bubble cut out so Heli shows through
    body = 'M-150 -200 Q-150 -290 -20 -296 L60 -296 Q230 -292 246 -160 Q252 -70 140 -66 L-70 -66 Q-150 -70 -150 -140 Z'
    bubble = 'M40 -284 Q190 -280 222 -170 L60 -170 Q40 -170 40 -190 Z'
    out += path(bubble, GLASS, INK, 0)
    if pilot:
        out += group(cast.figure('heli', pose=pilot_pose or ({'arm_right': 150} if wave else {}), hide=('arm_left',) if not wave else ()),
                     at(124, -110, 0.62))
    out += f'<path d="{body} {bubble}" fill="{HELI["main"]}" fill-rule="evenodd" stroke="{INK}" stroke-width="6" stroke-linejoin="round"/>'
    out += stroke('M150 -270 Q196 -246 212 -206', WHITE, 7)
    out += path('M-150 -150 L246 -150 Q246 -130 240 -118 L-146 -118 Q-150 -130 -150 -150 Z', HELI['accent'], INK, 5)
    out += circle(-60, -216, 26, GLASS, INK, 6)
    out += rect(-120, -100, 60, 14, HELI['dark'], 7, INK, 0)
    return out


def truck_top(rot=0):
    """The truck seen from above, facing right before rot, centred on (0, 0), about 200 px long:
    the blue bed, the orange cab with its windscreen, and its eyes peeking over the front."""
    body = (rect(-100, -52, 120, 104, BRAX['accent'], 14, INK, 6) + rect(-88, -40, 96, 80, '#A9D1FF', 10, INK, 4)
            + rect(14, -50, 90, 100, BRAX['main'], 22, INK, 6) + rect(66, -40, 22, 80, GLASS, 8, INK, 5)
            + circle(40, 0, 12, BRAX['accent'], INK, 4)
            + eye(102, -26, 13, (1, 0), lid=False) + eye(102, 26, 13, (1, 0), lid=False))
    for x in (-70, 70):
        for y in (-58, 58):
            body += rect(x - 22, y - 10, 44, 20, INK, 8, INK, 0)
    return f'<g transform="rotate({n(rot)})">{body}</g>'
