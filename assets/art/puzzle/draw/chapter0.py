"""Chapter 0, "Problem with the pipes": the maze of pipes, the fire station's hoses, the leaks in
Keld's shop, Nilo's water pump and the car wash for Brax's truck."""
from . import cast, props as p, scenery as sc, vehicles as v
from .buttons import disc, disc_below
from .ink import (INK, LOOK, WHITE, GREY, GREY_LIGHT, SKY, YELLOW, RED, BLUE, GREEN, WATER, WATER_LIGHT, WATER_INK,
                  circle, drop, ellipse, n, path, place, rect, sparkle, star, stroke, tube, blob)

BRAX, KELD, NILO = LOOK['brax'], LOOK['keld'], LOOK['nilo']


def tiles(colour, tile, step=112, size=96, rx=20):
    """A soft wall of rounded tiles behind everything, edge to edge."""
    out = sc.backdrop(colour)
    for r in range(0, 9):
        off = (r % 2) * step / 2
        for c in range(-1, 12):
            out += rect(c * step + off + 8, r * step + 8, size, size, tile, rx, INK, 0)
    return out


# ---------- gameID 0: the maze ----------

def maze_walls(x0, y0, cell):
    g = lambda gx, gy: f'{n(x0 + gx * cell)} {n(y0 + gy * cell)}'
    walls = [f'M{g(0, 0)} L{g(5, 0)} L{g(5, 4)} L{g(0, 4)} Z',
             f'M{g(1, 4)} L{g(1, 2)} L{g(3, 2)}', f'M{g(2, 0)} L{g(2, 1)}', f'M{g(4, 1)} L{g(4, 3)} L{g(2, 3)}']
    return ''.join(p.pipe_run(d, 40) for d in walls)


def labyrinth_maze():
    x0, y0, cell = 410, 130, 148
    c = lambda gx, gy: (x0 + (gx + 0.5) * cell, y0 + (gy + 0.5) * cell)
    out = tiles('#FFF1E0', '#FFE8D1')
    out += rect(x0, y0, 5 * cell, 4 * cell, '#FFFDF8', 0, INK, 0)
    # the way the ball came: a dotted trail from the start
    trail = [c(0, 3), c(0, 1), c(2, 1)]
    for (ax, ay), (bx, by) in zip(trail, trail[1:]):
        steps = int(max(abs(bx - ax), abs(by - ay)) / 34)
        for i in range(steps):
            t = i / steps
            out += circle(ax + (bx - ax) * t, ay + (by - ay) * t, 9, NILO['light'], INK, 0)
    out += maze_walls(x0, y0, cell)
    for gx, gy in ((0, 0), (5, 0), (5, 4), (0, 4), (1, 2), (4, 3)):
        out += circle(x0 + gx * cell, y0 + gy * cell, 27, BRAX['dark'], INK, 5)
    fx, fy = c(4, 0)
    out += p.flag(fx - 20, fy + 56, 1.1)
    sx, sy = c(0, 3)
    out += circle(sx, sy, 30, '#FFF0B3', INK, 5)
    bx, by = c(2, 1)
    out += p.ball(bx + 20, by, 40)
    out += sc.stars_burst([(c(4, 0)[0] - 60, c(4, 0)[1] - 40, 0.7), (c(4, 0)[0] + 60, c(4, 0)[1] - 20, 0.5)])
    out += drop(x0 + 2 * cell + 4, y0 + cell + 40, 14) + drop(x0 + 2 * cell - 16, y0 + cell + 78, 10)
    out += cast.person('brax', 190, 880, 1.45, pose={'arm_left': -150, 'arm_right': 70}, mouth='open')
    return out


def labyrinth_burst():
    out = sc.backdrop(SKY) + sc.sun(1070, 120, 64) + sc.cloud(300, 190, 0.9) + sc.cloud(760, 130, 0.6)
    out += sc.hills(470, amp=30)
    out += sc.house(40, 560, 190, 150, '#FFF4E4', RED, BLUE) + sc.house(280, 560, 170, 130, '#E4F3FF', BRAX['main'], GREEN, 1)
    out += sc.tree(520, 560, 0.8, seed=2) + sc.house(620, 560, 200, 160, '#FFF0B3', '#8E5CD9', RED) + sc.tree(1120, 560, 0.9, seed=5)
    out += sc.house(880, 560, 180, 140, WHITE, '#3BB273', BRAX['main'], 1)
    out += rect(-20, 560, 1240, 360, '#BFE6B0', 0, INK, 0) + stroke('M-20 560 L1220 560', INK, 6)
    out += sc.road(600, 140)
    out += rect(-20, 740, 1240, 180, '#E8D3B0', 0, INK, 6)
    # the burst pipe along the verge, water shooting up from its crack
    out += p.pipe_run('M-40 830 L1240 830', 52)
    out += p.joint(300, 830, 36, 72) + p.joint(1080, 830, 36, 72)
    out += sc.puddle(900, 720, 150, 28)
    out += sc.fountain(900, 812, 1.5)
    out += stroke('M880 812 L892 798 L884 790 L900 776', INK, 6)
    out += p.cone(700, 890, 0.9) + p.cone(1110, 890, 0.9)
    # Brax's truck rushing in, beacon flashing
    out += sc.speed_lines(110, 560, 4, 140, 36, WHITE)
    out += place(v.truck_side(beacon_on=True, mouth='open'), 400, 732, 0.88)
    return out


# ---------- gameID 1: the fire station's hoses ----------

def pipe_heads(xs, colours):
    out = ''
    for i, (x, col) in enumerate(zip(xs, colours)):
        out += rect(x - 34, -20, 68, 200, GREY_LIGHT, 10, INK, 6) + rect(x - 46, 150, 92, 40, GREY, 12, INK, 6)
        out += p.valve(x, 80, 38, col)
        # the pipe's number as dots on a round plate: one, two, three
        out += circle(x + 92, 90, 40, WHITE, INK, 6)
        for dx, dy in [[(0, 0)], [(-13, 0), (13, 0)], [(-14, 10), (14, 10), (0, -13)]][i]:
            out += circle(x + 92 + dx, 90 + dy, 9, INK, INK, 0)
    return out


def firestation_tangle():
    out = sc.backdrop('#FFF1EE') + rect(-20, 0, 1240, 56, RED, 0, INK, 6)
    for x in range(0, 1200, 150):
        out += rect(x + 12, 300, 126, 70, '#FFE3DE', 12, INK, 0)
    out += rect(-20, 780, 1240, 140, '#E6E9ED', 0, INK, 6)
    xs = [420, 660, 900]
    out += pipe_heads(xs, [RED, YELLOW, BLUE])
    hoses = ['M420 190 C420 420 840 330 770 560 S 520 690 560 800',
             'M900 190 C900 400 540 420 630 600 S 760 740 800 800',
             'M660 190 C660 340 400 380 450 520 S 920 560 990 690']
    for d in hoses[:2]:
        out += tube(d, WHITE, 34)
    out += tube(hoses[2], '#7FC4FF', 34) + stroke(hoses[2], WHITE, 6)
    out += rect(530, 790, 60, 20, GREY, 8, INK, 5) + rect(770, 790, 60, 20, GREY, 8, INK, 5)
    out += p.nozzle(990, 690, 1.0, -36)
    out += p.spray(1060, 640, 200, 46, -50)
    out += cast.person('brax', 180, 880, 1.35, pose={'arm_right': 128}, mouth='open')
    return out


def firestation_house():
    out = sc.backdrop(SKY) + sc.sun(130, 120, 60) + sc.cloud(560, 150, 0.7) + sc.cloud(1080, 110, 0.55)
    out += rect(-20, 700, 1240, 220, '#E6E9ED', 0, INK, 6)
    out += ''.join(rect(x, 800, 90, 14, YELLOW, 6, INK, 0) for x in range(40, 1200, 180))
    # the station: a brick hall with a tower and its bell
    out += rect(420, 120, 150, 600, '#E0554D', 8, INK, 6) + path('M404 126 L495 40 L586 126 Z', '#9C4F0B', INK, 6)
    out += rect(456, 150, 78, 70, '#FFF0B3', 10, INK, 6) + path('M478 210 Q478 170 495 170 Q512 170 512 210 Z', YELLOW, INK, 5)
    out += rect(560, 250, 620, 470, RED, 8, INK, 6) + rect(548, 232, 644, 34, '#9C4F0B', 8, INK, 6)
    for bx in range(590, 1160, 64):
        out += stroke(f'M{bx} 300 L{bx + 30} 300', '#E0554D', 8)
    out += path('M610 720 L610 420 Q610 360 670 360 L780 360 Q840 360 840 420 L840 720 Z', '#3D4957', INK, 6)
    out += path('M890 720 L890 420 Q890 360 950 360 L1060 360 Q1120 360 1120 420 L1120 720 Z', WHITE, INK, 6)
    for gy in (450, 540, 630):
        out += stroke(f'M890 {gy} L1120 {gy}', GREY_LIGHT, 8)
    out += rect(920, 392, 170, 40, '#E4F3FF', 8, INK, 5)
    out += place(v.truck_front(driver=True, mouth='open'), 725, 722, 0.5)
    # hoses hung on the tower to dry
    for i, x in enumerate((440, 500, 550)):
        out += tube(f'M{x} 260 Q{x - 20 + i * 6} 460 {x + 4} 560', WHITE, 16)
    out += cast.person('brax', 260, 860, 1.3, pose={'arm_left': -20, 'arm_right': 20}, mouth='open')
    out += p.hose_coil(260, 730, 62)
    return out


# ---------- gameID 2: the leaks ----------

def pipe_wall(y_rows):
    out = ''
    for y in y_rows:
        out += p.pipe_run(f'M-40 {y} L1240 {y}', 50, '#7D9BB5', '#C9DAE8')
    for x, y0, y1 in ((300, y_rows[0], y_rows[1]), (820, y_rows[1], y_rows[2]), (1000, y_rows[0], y_rows[1])):
        out += p.pipe_run(f'M{x} {y0} L{x} {y1}', 50, '#7D9BB5', '#C9DAE8')
    for x, y in ((300, y_rows[0]), (300, y_rows[1]), (820, y_rows[1]), (820, y_rows[2]), (1000, y_rows[0]), (1000, y_rows[1])):
        out += circle(x, y, 36, '#5F7C96', INK, 6)
    return out


def topos_leaks():
    out = tiles('#EEF4F8', '#E0EAF2', 120, 104, 14)
    rows = [240, 440, 640]
    out += pipe_wall(rows)
    out += rect(-20, 780, 1240, 140, '#C9D3DC', 0, INK, 6)
    out += p.spray(620, rows[0] - 20, 150, 36, -90) + p.spray(1110, rows[1], 140, 32, -20)
    out += p.spray(560, rows[2] + 22, 100, 30, 90)
    out += p.concrete_patch(460, rows[1], 40, 1) + p.concrete_patch(900, rows[2], 40, 3)
    out += p.duck(1040, rows[0] - 24, 0.9)
    out += p.bucket(560, 860, 0.8, '#5C6B7A', WATER)
    out += sc.puddle(760, 830, 90, 16)
    out += p.mixer(1000, 880, 0.95)
    out += cast.person('keld', 200, 890, 1.25, pose={'arm_right': 120}, mouth='open')
    return out


def topos_shop():
    out = sc.backdrop('#EAFBF1')
    out += p.pipe_run('M-40 110 L1240 110', 46, '#7D9BB5', '#C9DAE8')
    out += p.concrete_patch(380, 110, 36, 2) + p.concrete_patch(860, 110, 36, 4)
    # shelves of fruit and vegetables
    for sy in (330, 520):
        out += rect(40, sy, 1120, 26, '#C98B4F', 6, INK, 6)
    fruit = [('#F25C54', 'apple'), (YELLOW, 'lemon'), ('#3BB273', 'pear'), ('#F28C28', 'orange'), ('#8E5CD9', 'plum')]
    for row, sy in enumerate((330, 520)):
        for i in range(10):
            col = fruit[(i + row * 2) % len(fruit)][0]
            fx = 90 + i * 110
            out += circle(fx, sy - 34, 32, col, INK, 6) + stroke(f'M{fx} {sy - 66} L{fx + 6} {sy - 80}', '#8A5A2B', 6)
    out += rect(-20, 760, 1240, 160, '#F4E6CF', 0, INK, 6)
    for x in range(0, 1200, 120):
        out += stroke(f'M{x} 760 L{x - 40} 920', '#E8D3B0', 6)
    out += rect(700, 560, 480, 220, KELD['main'], 14, INK, 6) + rect(690, 548, 500, 30, KELD['dark'], 10, INK, 6)
    # the till on the counter
    out += rect(1010, 440, 150, 110, GREY_LIGHT, 14, INK, 6) + rect(1030, 456, 110, 36, '#B8F0CF', 6, INK, 4)
    out += ''.join(rect(1030 + i * 38, 504, 30, 24, WHITE, 5, INK, 3) for i in range(3))
    out += p.bucket(150, 850, 0.8, '#5C6B7A', WATER)
    out += p.broom(260, 850, 300, 12)
    out += cast.person('keld', 480, 880, 1.25, pose=cast.CHEER, mouth='open')
    out += cast.person('nilo', 820, 880, 1.3, pose={'arm_left': -150, 'arm_right': 150, 'prop': -150}, mouth='open')
    out += sparkle(370, 60, 26, YELLOW) + sparkle(900, 60, 22, YELLOW) + sc.stars_burst([(640, 230, 0.8), (1040, 260, 0.6)])
    return out


# ---------- gameID 3: matching connections ----------

def tile(x, y, inner, fill=WHITE):
    return rect(x - 80, y - 80, 160, 160, fill, 24, INK, 6) + inner


def cable(x0, y0, x1, y1, colour):
    d = f'M{n(x0)} {n(y0)} C{n((x0 + x1) / 2)} {n(y0)} {n((x0 + x1) / 2)} {n(y1)} {n(x1)} {n(y1)}'
    return tube(d, colour, 18) + circle(x0, y0, 14, colour, INK, 5) + circle(x1, y1, 14, colour, INK, 5)


def bonding_board():
    out = sc.backdrop('#E4F0FA')
    out += rect(330, 70, 840, 760, '#B8C4CF', 40, INK, 7)
    for x, y in ((370, 110), (1130, 110), (370, 790), (1130, 790)):
        out += circle(x, y, 10, GREY, INK, 4)
    lx, rx, ys = 500, 1000, (210, 450, 690)
    out += cable(lx + 80, ys[0], rx - 80, ys[2], YELLOW) + cable(lx + 80, ys[1], rx - 80, ys[0], '#F25C54')
    out += tile(lx, ys[0], p.plug(lx, ys[0] + 6, 1.0))
    out += tile(lx, ys[1], p.key(lx, ys[1], 0.9))
    out += tile(lx, ys[2], p.tap(lx + 20, ys[2] + 30, 0.9))
    out += tile(rx, ys[0], p.padlock(rx, ys[0] + 4, 0.95))
    out += tile(rx, ys[1], drop(rx, ys[1] + 6, 50))
    out += tile(rx, ys[2], p.socket(rx, ys[2], 1.0))
    # the line being drawn: it follows the finger, crackling with sparks
    fx, fy = 830, 520
    out += tube(f'M{lx + 80} {ys[2]} C700 {ys[2]} 720 560 {fx} {fy}', '#7FC4FF', 18) + circle(lx + 80, ys[2], 14, '#7FC4FF', INK, 5)
    out += sparkle(fx, fy, 34, YELLOW) + sparkle(fx + 40, fy - 40, 16, WHITE) + sparkle(fx - 34, fy + 36, 14, WHITE)
    out += p.pointer_hand(fx + 8, fy + 18, 0.8, -20)
    out += cast.person('nilo', 165, 880, 1.3, pose={'arm_right': 100, 'prop': -100}, mouth='open')
    return out


def bonding_pump():
    out = tiles('#E8F1F8', '#DCE8F2', 120, 104, 14)
    out += rect(-20, 760, 1240, 160, '#C9D3DC', 0, INK, 6)
    # the pump: a big blue machine with a flywheel, a gauge and pipes in and out
    out += p.pipe_run('M-40 300 L520 300', 56, '#7D9BB5', '#C9DAE8')
    out += p.pipe_run('M860 420 L1000 420 L1000 640', 56, '#7D9BB5', '#C9DAE8')
    out += rect(480, 220, 420, 540, NILO['main'], 40, INK, 7) + rect(450, 720, 480, 50, NILO['dark'], 14, INK, 6)
    out += p.gauge(600, 350, 62, 40)
    out += circle(770, 560, 110, '#D7DEE5', INK, 7) + circle(770, 560, 34, NILO['dark'], INK, 6)
    for a in range(0, 360, 60):
        import math
        out += stroke(f'M{n(770 + 36 * math.cos(math.radians(a)))} {n(560 + 36 * math.sin(math.radians(a)))} L{n(770 + 100 * math.cos(math.radians(a)))} {n(560 + 100 * math.sin(math.radians(a)))}', NILO['dark'], 14)
    out += rect(540, 470, 110, 40, YELLOW, 12, INK, 5) + rect(540, 540, 110, 40, '#3BB273', 12, INK, 5)
    # water running out into a trough, everything working again
    out += rect(940, 640, 120, 30, '#7D9BB5', 8, INK, 6)
    out += rect(976, 670, 48, 90, WATER, 20, WATER_INK, 5)
    out += rect(900, 740, 260, 70, '#C98B4F', 14, INK, 6) + ellipse(1030, 748, 120, 14, WATER, WATER_INK, 4)
    out += drop(1090, 690, 16) + drop(950, 700, 12)
    pose = {'arm_right': 95, 'prop': -80}
    out += cast.person('nilo', 300, 880, 1.35, pose=pose, mouth='open')
    out += sparkle(680, 180, 30, YELLOW) + sparkle(900, 220, 22, YELLOW) + sparkle(560, 640, 18, WHITE)
    return out


# ---------- gameID 4: the car wash ----------

def wash_bay():
    out = sc.backdrop('#E4F3FF')
    for y in range(0, 760, 90):
        out += stroke(f'M-20 {y} L1220 {y}', '#C9E4FA', 5)
    for x in range(0, 1220, 120):
        out += stroke(f'M{x} 0 L{x} 760', '#C9E4FA', 5)
    out += rect(-20, 760, 1240, 160, '#B7C3CE', 0, INK, 6) + rect(520, 820, 160, 26, GREY, 10, INK, 5)
    return out


def tool_buttons(x, y0, current):
    tools = [lambda X, Y: p.nozzle(X - 46, Y, 0.9), lambda X, Y: p.soap_bottle(X, Y + 50, 0.7), lambda X, Y: p.brush(X, Y + 30, 0.7),
             lambda X, Y: p.spray_bottle(X - 6, Y + 52, 0.65), lambda X, Y: p.rag(X, Y, 0.7)]
    out = ''
    for i, draw in enumerate(tools):
        y = y0 + i * 150
        out += circle(x, y, 64, YELLOW if i == current else WHITE, INK, 7 if i == current else 6) + draw(x, y)
    return out


def tamagochi_dirty():
    out = wash_bay()
    out += sc.bubbles([(420, 360, 30), (460, 300, 18), (880, 420, 34), (930, 350, 20), (610, 250, 22), (720, 220, 16)])
    arms = (130, 110)
    tx, ty, ts = 660, 850, 1.1
    out += place(v.truck_front(arms=arms, dirt=True, mouth='open', look=(-0.4, 0.2)), tx, ty, ts)
    (lx, ly), (rx, ry) = v.truck_front_hands(arms)
    out += p.sponge(tx + rx * ts, ty + ry * ts - 10, 0.9) + p.brush(tx + lx * ts + 6, ty + ly * ts + 30, 0.7)
    out += sc.bubbles([(tx + rx * ts + 30, ty + ry * ts - 60, 22), (tx + rx * ts - 20, ty + ry * ts - 50, 14), (500, 560, 26), (770, 600, 20)])
    pose = {'arm_right': 70}
    out += cast.person('brax', 130, 880, 1.2, pose=pose)
    hx, hy = cast.hand_at('brax', 'right', 150, 880, 1.2, pose=pose)
    out += p.nozzle(hx - 10, hy, 0.9, 0) + p.spray(hx + 76, hy, 150, 34, 4)
    out += tool_buttons(1110, 150, 2)
    return out


def tamagochi_clean():
    out = wash_bay()
    arms = (140, 140)
    out += place(v.truck_front(arms=arms, shine=True, mouth='open', look=(0, -0.1)), 560, 850, 1.1)
    out += sc.bubbles([(140, 300, 26), (220, 220, 16), (980, 260, 30), (1060, 180, 18), (300, 500, 14)])
    out += sc.stars_burst([(240, 120, 1.0), (880, 110, 0.8), (1000, 420, 0.7), (130, 520, 0.6)])
    pose = {'arm_left': -150, 'arm_right': 150}
    out += cast.person('brax', 1000, 880, 1.2, pose=pose, mouth='open')
    hx, hy = cast.hand_at('brax', 'right', 1000, 880, 1.2, pose=pose)
    out += p.rag(hx + 10, hy - 20, 0.7)
    return out


PICTURES = {0: (labyrinth_maze, labyrinth_burst), 1: (firestation_tangle, firestation_house),
            2: (topos_leaks, topos_shop), 3: (bonding_board, bonding_pump), 4: (tamagochi_dirty, tamagochi_clean)}


# ---------- the game buttons ----------

def icon_maze():
    out = disc('#FFF1E0')
    for d in ('M30 44 L120 44', 'M30 108 L120 108', 'M60 44 L60 80', 'M94 72 L94 108'):
        out += p.pipe_run(d, 14, BRAX['main'], BRAX['light'], INK)
    out += p.ball(42, 80, 13) + p.flag(80, 92, 0.3)
    return out


def icon_hoses():
    out = disc('#FFF1EE')
    for x, col in ((50, RED), (75, YELLOW), (100, BLUE)):
        out += rect(x - 9, 14, 18, 30, GREY_LIGHT, 4, INK, 4) + circle(x, 40, 10, col, INK, 4)
    out += tube('M50 50 C50 90 100 80 90 118', WHITE, 9, INK, 4) + tube('M100 50 C100 90 50 80 62 120', WHITE, 9, INK, 4)
    out += tube('M75 50 C75 80 40 80 52 98 S 96 100 108 94', '#7FC4FF', 9, INK, 4)
    out += drop(120, 82, 7) + drop(122, 102, 5)
    return out


def icon_leak():
    out = disc('#EEF4F8')
    out += p.pipe_run('M36 96 L114 96', 24, '#7D9BB5', '#C9DAE8')
    out += p.spray(84, 82, 36, 14, -90, drops=False) + p.concrete_patch(52, 96, 13, 2)
    return out + drop(112, 56, 8) + drop(58, 58, 6)


def icon_bonding():
    out = disc('#E4F0FA')
    out += rect(22, 30, 44, 44, WHITE, 10, INK, 4) + rect(84, 76, 44, 44, WHITE, 10, INK, 4)
    out += p.key(44, 52, 0.36, YELLOW, -30) + p.padlock(106, 102, 0.38)
    out += tube('M66 60 C84 60 70 94 84 96', RED, 7, INK, 4) + sparkle(74, 78, 10, YELLOW, INK, 3)
    return out


def icon_wash():
    out = disc('#E4F3FF') + disc_below(118, '#B7C3CE')
    out += place(v.truck_front(driver=False, dirt=False, mouth='smile'), 75, 126, 0.2)
    return out + sc.bubbles([(36, 62, 10), (114, 58, 11), (106, 36, 6), (44, 40, 6)])


ICONS = {0: ('brax', icon_maze), 1: ('brax', icon_hoses), 2: ('keld', icon_leak), 3: ('nilo', icon_bonding), 4: ('brax', icon_wash)}
