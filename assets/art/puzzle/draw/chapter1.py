"""Chapter 1, "Suvi's letter": tracing letters, the picture crossword, the route to Keld's shop,
the race to the post office and Suvi's bedtime with the jumping sheep."""
import math

from . import cast, props as p, scenery as sc, vehicles as v
from .buttons import disc, disc_below
from .ink import (INK, LOOK, WHITE, GREY, GREY_LIGHT, SKY, YELLOW, RED, BLUE, GREEN, PINK, WATER, NIGHT,
                  NIGHT_DEEP, GRASS, GRASS_DARK, GRASS_INK, WOOD, WOOD_DARK, circle, ellipse, n, path, place, rect,
                  sparkle, star, stroke, tube, heart)

SUVI, KELD, BRAX = LOOK['suvi'], LOOK['keld'], LOOK['brax']
SLEEP = {'eyes': 'closed'}


def paper_wall(colour='#F7F2FF', line='#ECE3FA'):
    out = sc.backdrop(colour)
    for y in range(40, 900, 80):
        out += stroke(f'M-20 {y} L1220 {y}', line, 6)
    return out


# ---------- gameID 5: letter tracing ----------

def letter_a(x, y, s, lane='#EDE4FB', edge=7):
    """The letter to trace: three strokes as a wide lane with an outline, and their middle lines."""
    strokes = [((x - 200 * s, y + 290 * s), (x, y - 290 * s)), ((x, y - 290 * s), (x + 200 * s, y + 290 * s)),
               ((x - 112 * s, y + 60 * s), (x + 112 * s, y + 60 * s))]
    d = ' '.join(f'M{n(a[0])} {n(a[1])} L{n(b[0])} {n(b[1])}' for a, b in strokes)
    return tube(d, lane, 120 * s, INK, edge), strokes


def tracing_letter():
    out = paper_wall()
    out += rect(330, 60, 820, 790, WHITE, 40, INK, 7)
    lane, strokes = letter_a(760, 440, 1.0)
    out += lane
    # the guide dots along each stroke, the first one marked to start from
    for (ax, ay), (bx, by) in strokes:
        for i in range(6):
            t = i / 5
            out += circle(ax + (bx - ax) * t, ay + (by - ay) * t, 12, WHITE, SUVI['main'], 5)
    (ax, ay), (bx, by) = strokes[0]
    for i in range(22):
        t = i / 36
        out += circle(ax + (bx - ax) * t, ay + (by - ay) * t, 20, SUVI['main'], INK, 0)
    out += circle(ax, ay, 28, GREEN, INK, 6) + star(ax, ay, 16, WHITE, INK, 3)
    t = 21 / 36
    fx, fy = ax + (bx - ax) * t, ay + (by - ay) * t
    out += p.pointer_hand(fx + 6, fy + 8, 0.9, -10)
    out += sparkle(fx - 50, fy - 40, 22, YELLOW) + star(1060, 160, 30) + star(1000, 120, 18)
    pose = {'arm_right': 110}
    out += cast.person('suvi', 170, 880, 1.4, pose=pose, mouth='open')
    hx, hy = cast.hand_at('suvi', 'right', 170, 880, 1.4, pose=pose)
    out += p.pencil(hx + 70, hy - 70, 190, -45)
    return out


def tracing_desk():
    out = paper_wall('#FFF6EC', '#FBE9D6')
    # a window with the street and a post box outside
    out += rect(700, 90, 420, 330, SKY, 20, INK, 7) + p.post_box(1000, 400, 0.8) + sc.cloud(840, 220, 0.5)
    out += stroke('M910 90 L910 420 M700 255 L1120 255', INK, 8)
    # the desk with the letter being written
    out += rect(380, 560, 800, 40, WOOD, 12, INK, 7) + rect(420, 600, 40, 300, WOOD_DARK, 8, INK, 6) + rect(1100, 600, 40, 300, WOOD_DARK, 8, INK, 6)
    out += rect(560, 430, 260, 150, WHITE, 10, INK, 6, ) if False else ''
    out += f'<g transform="rotate(-6 690 520)">{rect(560, 440, 260, 130, WHITE, 10, INK, 6)}' + ''.join(
        stroke(f'M590 {470 + i * 26} Q640 {460 + i * 26} 690 {470 + i * 26} T790 {470 + i * 26}', SUVI['main'], 6) for i in range(3)) + '</g>'
    out += p.envelope(960, 520, 180, 120, WHITE, RED, 8) + p.stamp(1090, 500, 0.55)
    out += rect(420, 470, 70, 90, SUVI['light'], 12, INK, 6) + p.pencil(470, 450, 120, -80) + p.pencil(440, 446, 120, -100, RED)
    pose = {'arm_left': -150, 'arm_right': 30}
    out += cast.person('suvi', 240, 880, 1.4, pose=pose, mouth='open')
    hx, hy = cast.hand_at('suvi', 'left', 240, 880, 1.4, pose=pose)
    out += p.envelope(hx, hy - 40, 130, 86, WHITE, RED, -12)
    out += heart(120, 200, 26, PINK) + heart(400, 150, 20, PINK) + heart(330, 260, 16, RED)
    return out


# ---------- gameID 6: the picture crossword ----------

GRID = [['sun', 'fish', 'apple', 'moon'], ['envelope', 'stamp', 'heart', 'star'],
        ['house', 'flower', 'drop', 'fish'], ['star', 'apple', 'sun', 'pencil']]


def crossword_grid():
    out = sc.backdrop('#EAFBF1')
    for x in range(0, 1200, 100):
        out += circle(x + 50, 60 + (x // 100 % 2) * 40, 8, '#CFF2DE', INK, 0)
    x0, y0, c = 330, 110, 170
    out += rect(x0 - 24, y0 - 24, 4 * c + 48, 4 * c + 48, KELD['main'], 36, INK, 7)
    for r in range(4):
        for col in range(4):
            out += rect(x0 + col * c + 8, y0 + r * c + 8, c - 16, c - 16, WHITE, 24, INK, 5)
    # the found word: row 1, three pictures traced with a finger
    out += tube(f'M{x0 + c * 0.5} {y0 + c * 1.5} L{x0 + c * 2.5} {y0 + c * 1.5}', SUVI['light'], 120, SUVI['main'], 6)
    for r in range(4):
        for col in range(4):
            out += p.symbol(GRID[r][col], x0 + col * c + c / 2, y0 + r * c + c / 2, 1.05)
    out += p.pointer_hand(x0 + c * 2.5 + 10, y0 + c * 1.5 + 20, 0.9, -15)
    # the word to find, in its three slots
    for i, kind in enumerate(('envelope', 'stamp', 'heart')):
        out += rect(1040, 150 + i * 170, 130, 130, '#FFF6EC', 22, INK, 6) + p.symbol(kind, 1105, 215 + i * 170, 0.95)
    out += star(1105, 700, 40) + sparkle(1060, 780, 20, YELLOW)
    out += cast.person('keld', 150, 890, 1.2, pose={'arm_right': 100}, mouth='open')
    return out


def crossword_table():
    out = sc.backdrop('#FFF6EC')
    out += rect(-20, 640, 1240, 280, '#F4E6CF', 0, INK, 6)
    # a board of three picture cards, the word of Suvi's letter
    out += rect(330, 90, 560, 300, KELD['main'], 30, INK, 7)
    for i, kind in enumerate(('envelope', 'stamp', 'heart')):
        out += rect(370 + i * 170, 140, 140, 200, WHITE, 20, INK, 6) + p.symbol(kind, 440 + i * 170, 240, 1.1)
    out += rect(300, 560, 620, 36, WOOD, 12, INK, 7) + rect(340, 596, 36, 250, WOOD_DARK, 8, INK, 6) + rect(844, 596, 36, 250, WOOD_DARK, 8, INK, 6)
    for i, kind in enumerate(('sun', 'fish', 'star', 'apple')):
        out += p.card(420 + i * 130, 520, 100, 120, p.symbol(kind, 0, 0, 0.75), rot=(-8 + i * 6))
    pose = {'arm_right': 130}
    out += cast.person('keld', 1040, 890, 1.25, pose=pose, mouth='open', flip=True)
    hx, hy = cast.hand_at('keld', 'right', 1040, 890, 1.25, flip=True, pose=pose)
    out += p.magnifier(hx - 50, hy - 40, 0.9, -140)
    out += cast.person('suvi', 160, 890, 1.35, pose=cast.CHEER, mouth='open')
    out += star(200, 140, 30) + star(1000, 200, 24) + sparkle(950, 120, 20, YELLOW)
    return out


# ---------- gameID 7: the route with arrows ----------

def directions_map():
    out = sc.backdrop('#D8F2C8')
    x0, y0, c = 120, 60, 160
    cols, rows = 6, 4
    road = [(0, 2), (1, 2), (1, 1), (2, 1), (3, 1), (3, 2), (4, 2), (5, 2), (2, 3), (4, 0), (5, 0), (5, 1), (0, 0), (1, 0)]
    for cx in range(cols):
        for cy in range(rows):
            x, y = x0 + cx * c, y0 + cy * c
            if (cx, cy) in road:
                out += rect(x + 4, y + 4, c - 8, c - 8, '#B7C3CE', 18, INK, 5)
            else:
                kind = (cx * 3 + cy) % 3
                out += rect(x + 4, y + 4, c - 8, c - 8, '#BFE6B0', 18, INK, 5)
                if kind == 0:
                    out += sc.tree(x + c / 2, y + c - 16, 0.5, seed=cx + cy)
                else:
                    out += place(p.mini_house(0, 0, 1.6, [RED, '#8E5CD9', BLUE][(cx + cy) % 3], '#FFF4E4'), x + c / 2, y + c / 2 + 10)
    centre = lambda cx, cy: (x0 + (cx + 0.5) * c, y0 + (cy + 0.5) * c)
    # the road the arrows have laid so far, dotted, and the shop at the end of it
    route = [centre(0, 2), centre(1, 2), centre(1, 1), centre(3, 1), centre(3, 2), centre(5, 2)]
    for (ax, ay), (bx, by) in zip(route, route[1:]):
        steps = int(max(abs(bx - ax), abs(by - ay)) / 40)
        for i in range(steps):
            out += circle(ax + (bx - ax) * i / steps, ay + (by - ay) * i / steps, 10, WHITE, INK, 0)
    sx, sy = centre(5, 2)
    out += rect(sx - 64, sy - 50, 128, 96, WHITE, 10, INK, 6) + path(f'M{sx - 76} {sy - 44} L{sx - 60} {sy - 78} L{sx + 60} {sy - 78} L{sx + 76} {sy - 44} Z', KELD['main'], INK, 6)
    out += ''.join(rect(sx - 76 + i * 38, sy - 56, 38, 16, WHITE if i % 2 else KELD['main'], 4, INK, 3) for i in range(4))
    out += rect(sx - 18, sy - 6, 36, 52, BLUE, 6, INK, 5)
    tx, ty = centre(0, 2)
    out += place(v.truck_top(), tx + 4, ty, 0.7)
    out += p.envelope(tx - 26, ty, 54, 36, WHITE, RED)
    # the row of arrow slots and the go button
    out += rect(40, 720, 1120, 160, '#FFF6EC', 30, INK, 7)
    for i, d in enumerate(['right', 'up', 'right', 'right', 'down', 'right', 'right']):
        out += p.arrow_tile(116 + i * 126, 800, 108, d)
    out += rect(970, 744, 112, 112, WHITE, 20, INK, 6) if False else ''
    out += circle(1060, 800, 62, GREEN, INK, 7) + path('M1040 770 L1088 800 L1040 830 Z', WHITE, INK, 5)
    return out


def shop_front(x, y, w=420, h=330):
    """Keld's shop: green and white awning, a big window of fruit, a door; standing on y."""
    out = rect(x, y - h, w, h, '#FFF4E4', 8, INK, 6)
    out += rect(x - 14, y - h - 40, w + 28, 50, KELD['dark'], 10, INK, 6)
    for i in range(8):
        xi = x - 14 + i * (w + 28) / 8
        out += path(f'M{n(xi)} {n(y - h + 10)} L{n(xi + (w + 28) / 8)} {n(y - h + 10)} L{n(xi + (w + 28) / 8)} {n(y - h + 50)} '
                    f'Q{n(xi + (w + 28) / 16)} {n(y - h + 76)} {n(xi)} {n(y - h + 50)} Z', KELD['main'] if i % 2 == 0 else WHITE, INK, 5)
    out += rect(x + 30, y - h + 110, w * 0.5, 150, '#E4F3FF', 10, INK, 6)
    for i in range(4):
        out += circle(x + 60 + i * 44, y - h + 236, 20, [RED, YELLOW, GREEN, '#F28C28'][i], INK, 4)
    out += rect(x + w - 130, y - 190, 96, 190, KELD['main'], 10, INK, 6) + circle(x + w - 52, y - 96, 7, YELLOW, INK, 3)
    return out


def directions_road():
    out = sc.backdrop(SKY) + sc.sun(130, 120, 58) + sc.cloud(520, 150, 0.7) + sc.cloud(960, 100, 0.5)
    out += sc.hills(520, amp=34, phase=1.0)
    out += shop_front(720, 640, 440, 340)
    out += sc.tree(620, 640, 0.8, seed=4)
    out += rect(-20, 640, 1240, 280, '#BFE6B0', 0, INK, 6) + sc.road(660, 130)
    # a signpost pointing the way
    out += stroke('M560 650 L560 450', INK, 20) + stroke('M560 650 L560 450', WOOD, 8)
    out += path('M470 470 L630 470 L660 500 L630 530 L470 530 Z', WHITE, INK, 6) + path('M520 550 L660 550 L660 600 L520 600 L490 575 Z', WHITE, INK, 6)
    out += path('M520 486 L590 486 L590 474 L620 500 L590 526 L590 514 L520 514 Z', BRAX['main'], INK, 4)
    load = p.envelope(-130, -270, 190, 120, WHITE, RED, -6)
    out += place(v.truck_side(load=load, mouth='open'), 330, 780, 0.85)
    out += sc.speed_lines(90, 600, 3, 90, 40, WHITE)
    out += cast.person('keld', 1090, 650, 0.95, pose={'arm_left': -140}, mouth='open')
    out += sc.bush(40, 900, 1.2, 1) + sc.bush(1150, 900, 1.0, 3)
    return out


# ---------- gameID 8: the racing quiz ----------

def race_track(y):
    out = rect(-20, y, 1240, 170, ROAD := '#7D8B99', 0, INK, 6)
    out += ''.join(rect(x, y + 78, 80, 14, WHITE, 7, INK, 0) for x in range(0, 1220, 160))
    out += ''.join(rect(x, y - 26, 40, 26, RED if (x // 40) % 2 == 0 else WHITE, 0, INK, 4) for x in range(-20, 1220, 40))
    return out


def racing_quiz():
    out = sc.backdrop(SKY) + sc.cloud(180, 140, 0.5) + sc.cloud(1050, 120, 0.6)
    out += sc.hills(560, amp=30, phase=2.0)
    # the sum and its answers, as dice: two plus one makes three
    out += rect(210, 60, 780, 190, WHITE, 36, INK, 7)
    out += p.dice(330, 155, 110, 2) + p.plus_sign(455, 155, 34, BRAX['main']) + p.dice(580, 155, 110, 1)
    out += path('M660 140 L720 140 M660 172 L720 172', 'none', INK, 0) + stroke('M660 138 L722 138 M660 172 L722 172', INK, 14)
    out += rect(770, 90, 130, 130, '#FFF0B3', 24, INK, 6) + stroke('M808 160 Q820 120 840 120 Q862 122 858 146 Q852 166 834 172 L834 186', INK, 10) + circle(834, 204, 7, INK, INK, 0)
    for i, (count, right) in enumerate(((4, False), (3, True), (5, False))):
        x = 420 + i * 200
        out += rect(x - 80, 290, 160, 160, '#DFF7E8' if right else WHITE, 28, GREEN if right else INK, 8 if right else 6) + p.dice(x, 370, 110, count)
    out += p.pointer_hand(640, 420, 0.8, -10)
    out += race_track(620)
    out += rect(-20, 790, 1240, 130, GRASS, 0, GRASS_INK, 6)
    out += sc.speed_lines(250, 660, 4, 200, 30, WHITE)
    for i, (x, y, r) in enumerate(((210, 740, 26), (160, 700, 20), (120, 750, 16))):
        out += circle(x, y, r, WHITE, GREY, 5)
    out += place(v.truck_side(mouth='open', beacon_on=True), 560, 770, 0.78)
    out += sc.stars_burst([(900, 560, 0.8), (980, 620, 0.6)])
    return out


def post_office(x, y, w=460, h=380):
    out = rect(x, y - h, w, h, '#F4F0FA', 8, INK, 6) + path(f'M{x - 20} {y - h + 6} L{x + w / 2} {y - h - 110} L{x + w + 20} {y - h + 6} Z', SUVI['main'], INK, 6)
    out += p.envelope(x + w / 2, y - h - 20, 120, 76, WHITE, RED)
    for wx in (x + 40, x + w - 130):
        out += rect(wx, y - h + 60, 90, 90, '#E4F3FF', 10, INK, 5)
    out += path(f'M{x + w / 2 - 70} {y} L{x + w / 2 - 70} {y - 150} Q{x + w / 2 - 70} {y - 200} {x + w / 2} {y - 200} Q{x + w / 2 + 70} {y - 200} {x + w / 2 + 70} {y - 150} L{x + w / 2 + 70} {y} Z', SUVI['dark'], INK, 6)
    return out


def racing_finish():
    out = sc.backdrop(SKY) + sc.sun(1080, 110, 56) + sc.cloud(300, 120, 0.6)
    out += sc.hills(520, amp=26, phase=0.5)
    out += post_office(700, 620, 440, 360)
    out += race_track(620) + rect(-20, 790, 1240, 130, GRASS, 0, GRASS_INK, 6)
    # the finish arch, checkered
    out += rect(600, 300, 30, 420, GREY_LIGHT, 8, INK, 6) + rect(1160, 300, 30, 420, GREY_LIGHT, 8, INK, 6) if False else ''
    out += rect(560, 330, 28, 400, GREY_LIGHT, 8, INK, 6)
    out += rect(560, 300, 640, 70, WHITE, 10, INK, 6)
    for r in range(2):
        for c in range(16):
            if (r + c) % 2 == 0:
                out += rect(560 + c * 40, 300 + r * 35, 40, 35, INK, 0, INK, 0)
    out += rect(560, 300, 640, 70, 'none', 10, INK, 6)
    out += ''.join(rect(600 + r * 0, 620 + r * 34, 1, 1, WHITE, 0, INK, 0) for r in range(0))
    for r in range(5):
        out += rect(574 + (r % 2) * 20, 626 + r * 34, 20, 34, INK, 0, INK, 0)
    out += place(v.truck_side(mouth='open', beacon_on=True), 380, 770, 0.8)
    out += cast.person('suvi', 1080, 890, 1.2, pose=cast.CHEER, mouth='open')
    out += sc.confetti(60, 60, 1160, 560, 46, 8)
    return out


# ---------- gameID 9: bedtime with the sheep ----------

def night_sky():
    out = sc.backdrop(NIGHT) + sc.moon(1000, 140, 66)
    out += sc.night_stars([(120, 100, 16), (300, 70, 12), (480, 150, 14), (650, 80, 12), (820, 200, 10), (200, 250, 10), (1120, 300, 12), (560, 260, 9)])
    return out


def sleeping_suvi(x, y, w, s):
    """Suvi asleep in her bed (its left foot at (x, y), w wide): her face on the pillow, the
    starry blanket up to her chin."""
    head_x, head_y = x + 70 * s + 40, y - 150 * s - 60
    out = rect(x, y - 250 * s, 40 * s, 250 * s, WOOD, 10, INK, 6)
    out += rect(x + 10, y - 110 * s, w - 10, 70 * s, WOOD, 10, INK, 6)
    out += ellipse(head_x + 10, head_y + 30 * s, 90 * s, 40 * s, WHITE, INK, 6)
    out += cast.person('suvi', head_x, head_y + 190 * s * 0.9, 0.9 * s, eyes='closed', hide=('body', 'arm_left', 'arm_right', 'bag', 'hat'))
    top = head_y + 40 * s
    out += path(f'M{n(head_x - 40 * s)} {n(top)} Q{n(head_x + 60 * s)} {n(top - 24 * s)} {n(x + w * 0.7)} {n(top - 10 * s)} '
                f'Q{n(x + w - 10)} {n(top - 6 * s)} {n(x + w - 6)} {n(top + 30 * s)} L{n(x + w - 6)} {n(y - 60 * s)} '
                f'L{n(head_x - 60 * s)} {n(y - 60 * s)} Q{n(head_x - 70 * s)} {n(top + 30 * s)} {n(head_x - 40 * s)} {n(top)} Z', SUVI['main'], INK, 6)
    out += ''.join(star(head_x + (60 + i * 70) * s, top + (46 + (i % 2) * 26) * s, 14 * s, '#FFF0B3', INK, 3) for i in range(int((w - 140 * s) / (70 * s))))
    out += rect(x + w - 30 * s, y - 170 * s, 40 * s, 170 * s, WOOD, 10, INK, 6)
    return out


def sleepy_meadow():
    out = night_sky()
    out += sc.hills(560, '#2F6B52', '#123A2B', 40, 0.3)
    out += sc.fence(560, 920, 740, 110, '#E6D2B5')
    out += rect(-20, 720, 1240, 200, '#3E8A64', 0, '#123A2B', 6)
    out += p.sheep(720, 560, 1.2, jumping=True) + stroke('M600 700 Q680 560 760 540', '#FFF0B3', 6)
    out += p.sheep(1030, 830, 1.0)
    out += sc.night_stars([(640, 470, 10), (860, 460, 12)])
    out += sleeping_suvi(60, 890, 480, 1.15)
    out += sc.notes([(300, 420, 1.2), (420, 340, 1.0), (520, 420, 0.9)], '#FFF0B3')
    return out


def sleepy_room():
    out = sc.backdrop('#3A3F7A')
    for i in range(14):
        out += star(60 + (i * 173) % 1160, 60 + (i * 97) % 560, 10, '#59609E', INK, 0)
    out += rect(760, 90, 340, 300, '#1F2A52', 20, INK, 7) + sc.moon(960, 200, 50) + sc.night_stars([(820, 150, 10), (1050, 320, 9), (860, 320, 8)])
    out += stroke('M930 90 L930 390 M760 240 L1100 240', INK, 8)
    out += rect(-20, 700, 1240, 220, '#5A4C8C', 0, INK, 6)
    out += ellipse(620, 800, 420, 60, SUVI['light'], INK, 5)
    # a night light on the little table
    out += rect(1000, 560, 160, 30, WOOD, 8, INK, 6) + rect(1060, 590, 40, 200, WOOD_DARK, 8, INK, 6)
    out += path('M1040 560 L1050 480 L1110 480 L1120 560 Z', '#FFF0B3', '#9A7412', 6)
    out += sleeping_suvi(220, 830, 640, 1.45)
    out += p.sheep(760, 700, 0.6, eyes_closed=True)
    out += sc.notes([(240, 320, 1.3), (380, 240, 1.0), (520, 300, 0.9)], '#FFB3C7')
    return out


PICTURES = {5: (tracing_letter, tracing_desk), 6: (crossword_grid, crossword_table), 7: (directions_map, directions_road),
            8: (racing_quiz, racing_finish), 9: (sleepy_meadow, sleepy_room)}


# ---------- the game buttons ----------

def icon_tracing():
    out = disc('#F7F2FF')
    lane, strokes = letter_a(75, 80, 0.13, edge=4)
    out += lane
    (ax, ay), (bx, by) = strokes[0]
    for i in range(5):
        t = i / 8
        out += circle(ax + (bx - ax) * t, ay + (by - ay) * t, 5, SUVI['main'], INK, 0)
    return out + circle(ax, ay, 7, GREEN, INK, 3)


def icon_crossword():
    out = disc('#EAFBF1')
    for r in range(3):
        for c in range(3):
            out += rect(22 + c * 36, 22 + r * 36, 34, 34, WHITE, 8, INK, 3)
    out += tube('M39 75 L111 75', SUVI['light'], 26, SUVI['main'], 3)
    for kind, x, y in (('envelope', 39, 75), ('stamp', 75, 75), ('heart', 111, 75), ('sun', 75, 39), ('fish', 75, 111)):
        out += place(p.symbol(kind, 0, 0, 0.6), x, y, 0.5)
    return out


def icon_directions():
    out = disc('#D8F2C8')
    out += rect(18, 60, 114, 30, '#B7C3CE', 0, INK, 0) + rect(60, 30, 30, 60, '#B7C3CE', 0, INK, 0)
    out += place(v.truck_top(), 46, 75, 0.22)
    out += p.arrow_tile(100, 108, 36, 'right') + p.arrow_tile(62, 108, 36, 'up')
    return out


def icon_racing():
    out = disc(SKY) + disc_below(96, '#7D8B99')
    out += p.dice(50, 44, 30, 2) + p.plus_sign(75, 44, 8, BRAX['main']) + p.dice(100, 44, 30, 1)
    out += place(v.truck_side(driver=False), 82, 118, 0.16) + sc.speed_lines(40, 96, 2, 24, 10, WHITE)
    return out


def icon_sheep():
    out = disc(NIGHT) + disc_below(104, '#3E8A64')
    out += p.mini_moon(106, 42, 0.5) + star(46, 38, 6, '#FFF0B3', '#9A7412', 2)
    out += sc.fence(40, 110, 114, 30, '#E6D2B5') if False else ''
    for x in (58, 92):
        out += rect(x - 4, 82, 8, 32, '#E6D2B5', 3, INK, 3)
    out += rect(40, 88, 70, 7, '#E6D2B5', 3, INK, 3)
    return out + p.sheep(56, 88, 0.26, jumping=True)


ICONS = {5: ('suvi', icon_tracing), 6: ('keld', icon_crossword), 7: ('brax', icon_directions), 8: ('brax', icon_racing),
         9: ('suvi', icon_sheep)}
