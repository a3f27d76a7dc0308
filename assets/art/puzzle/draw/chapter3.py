"""Chapter 3, "The great storm": Brax's memory cards, Heli's search over the grid, putting out
the fires, Nilo's pictures blown about by the wind and Heli's flight home."""
from . import cast, props as p, scenery as sc, vehicles as v
from .buttons import disc, disc_below
from .ink import (INK, LOOK, WHITE, GREY, GREY_LIGHT, SKY, STORM, STORM_DEEP, YELLOW, RED, BLUE, GREEN, PURPLE,
                  PINK, ORANGE, WOOD, WOOD_DARK, WATER, GRASS, GRASS_INK, circle, ellipse, n, path, place, poly, rect,
                  sparkle, star, stroke, tube)

BRAX, HELI, NILO = LOOK['brax'], LOOK['heli'], LOOK['nilo']


def storm_sky(deep=False):
    out = sc.backdrop(STORM_DEEP if deep else STORM)
    out += sc.storm_cloud(220, 170, 1.1) + sc.storm_cloud(700, 130, 0.9) + sc.storm_cloud(1080, 190, 1.0)
    return out


# ---------- gameID 15: memory cards ----------

def memory_table():
    out = sc.backdrop('#E4F0FA')
    # the window: rain outside and the beacon of Brax's truck flashing
    out += rect(60, 60, 340, 300, STORM, 20, INK, 7) + sc.rain(80, 80, 380, 340, 14, 4, '#D7EBFF', 5)
    out += stroke('M230 60 L230 360 M60 210 L400 210', INK, 7)
    out += rect(-20, 520, 1240, 400, WOOD, 0, INK, 6)
    layout = [('back', None), ('face', 'umbrella'), ('back', None), ('back', None),
              ('face', 'boot'), ('back', None), ('face', 'umbrella'), ('back', None),
              ('back', None), ('back', None), ('face', 'cloud'), ('back', None)]
    for i, (kind, picture) in enumerate(layout):
        x, y = 500 + (i % 4) * 170, 150 + (i // 4) * 220
        if kind == 'back':
            out += p.card(x, y, 140, 190, back=True, rot=(i * 7) % 5 - 2)
        else:
            out += p.card(x, y, 140, 190, p.storm_symbol(picture, 0, 0, 1.1), rot=(i * 5) % 5 - 2, fill='#FFF6EC')
    out += sparkle(670, 120, 24, YELLOW) + sparkle(840, 370, 24, YELLOW) + star(755, 250, 26)
    out += cast.person('brax', 200, 890, 1.3, pose={'arm_right': 110}, mouth='open')
    return out


def storm_ready():
    out = storm_sky(True) + sc.lightning(820, 200, 1.0) + sc.lightning(180, 190, 0.7)
    out += sc.rain(0, 220, 1200, 700, 50, 7, '#D7EBFF', 6)
    out += rect(-20, 700, 1240, 220, '#6F9E7C', 0, INK, 6) + sc.puddle(640, 800, 160, 26)
    out += sc.house(780, 700, 260, 200, '#FFF4E4', RED, BLUE)
    out += p.sandbags(1100, 720, 0.9)
    out += place(v.truck_side(beacon_on=True, mouth='smile'), 330, 800, 0.8)
    pose = {'arm_right': 150}
    out += cast.person('brax', 720, 890, 1.2, pose=pose, mouth='open')
    hx, hy = cast.hand_at('brax', 'right', 720, 890, 1.2, pose=pose)
    out += p.umbrella(hx, hy + 10, 1.1, RED, 8)
    return out


# ---------- gameID 16: the search over the lettered grid ----------

def search_grid():
    out = sc.backdrop('#BFE6B0')
    x0, y0, c, cols, rows = 160, 190, 100, 7, 6
    # the edge tabs; the column and the row being called are lit
    for i in range(cols):
        out += rect(x0 + i * c + 10, y0 - 70, c - 20, 56, YELLOW if i == 5 else WHITE, 14, INK, 5)
    for j in range(rows):
        out += rect(x0 - 80, y0 + j * c + 12, 60, c - 24, YELLOW if j == 3 else WHITE, 14, INK, 5)
    for i in range(cols):
        for j in range(rows):
            lit = i == 5 or j == 3
            out += rect(x0 + i * c + 4, y0 + j * c + 4, c - 8, c - 8, '#FFF6C9' if lit else '#E6F5DA', 12, INK, 4)
    found = {(1, 1): RED, (3, 4): BLUE, (6, 1): PURPLE, (2, 2): ORANGE}
    for (i, j), roof in found.items():
        out += place(p.mini_house(0, 0, 1.0, roof, '#FFF4E4'), x0 + i * c + c / 2, y0 + j * c + c / 2 + 8)
    fx, fy = x0 + 6 * c + c / 2, y0 + 4 * c + c / 2
    out += place(p.mini_house(0, 0, 1.0, GREY, '#FFF4E4'), fx, fy + 8) + p.flame(fx, fy - 8, 0.4)
    out += p.pointer_hand(x0 + 5 * c + c / 2 + 6, y0 + 3 * c + c / 2 + 10, 0.7, -15)
    out += sc.rain(0, 0, 1200, 900, 30, 9, '#7FB8FF', 5)
    out += place(v.helicopter(), 1010, 520, 0.5)
    return out


def search_town():
    out = storm_sky() + sc.rain(0, 200, 1200, 900, 46, 11, '#D7EBFF', 6)
    # the helicopter's searchlight on the houses below
    out += path('M640 330 L420 900 L900 900 Z', '#FFF0B3', INK, 0)
    roofs = [(40, 780, 220, 170, '#FFF4E4', RED), (300, 800, 200, 160, '#E4F3FF', BLUE), (520, 790, 240, 190, '#FFF0B3', PURPLE),
             (800, 800, 200, 150, WHITE, GREEN), (1020, 780, 200, 170, '#FFE3DE', ORANGE)]
    for x, y, w, h, wall, roof in roofs:
        out += sc.house(x, y + 120, w, h, wall, roof, BLUE)
    out += rect(-20, 900, 1240, 20, GRASS, 0, INK, 0)
    out += place(v.helicopter(), 640, 340, 0.75)
    return out


# ---------- gameID 17: the firefighter ----------

def street(dark=False, behind=''):
    out = sc.backdrop('#9FB0C0' if dark else SKY) + behind
    out += rect(-20, 720, 1240, 200, '#B7C3CE', 0, INK, 6) + rect(-20, 820, 1240, 100, '#7D8B99', 0, INK, 6)
    out += rect(520, 220, 340, 500, '#FFF4E4', 8, INK, 6) + poly([(500, 226), (690, 90), (880, 226)], RED, INK, 6)
    out += rect(880, 320, 300, 400, '#E4F3FF', 8, INK, 6) + rect(870, 300, 320, 34, BLUE, 10, INK, 6)
    return out


def window(x, y, w=120, h=110, lit='#E4F3FF'):
    return rect(x, y, w, h, lit, 10, INK, 6) + stroke(f'M{x + w / 2} {y} L{x + w / 2} {y + h} M{x} {y + h / 2} L{x + w} {y + h / 2}', INK, 5)


def firefighter():
    out = street(True)
    for x, y in ((560, 280), (720, 280), (560, 470), (920, 400), (1040, 400), (920, 560)):
        out += window(x, y)
    out += rect(720, 500, 90, 220, BLUE, 8, INK, 6)
    out += p.flame(620, 380, 0.8) + p.flame(980, 500, 0.8) + p.flame(1100, 500, 0.7) + p.smoke(640, 230, 0.9, 1) + p.smoke(1080, 380, 0.8, 4)
    # the decoy: a cat in a window, whom nobody sprays
    out += rect(720, 280, 120, 110, '#FFF0B3', 10, INK, 6) + p.cat(780, 388, 0.62) + stroke('M720 335 L840 335', INK, 0)
    out += place(v.truck_side(beacon_on=True, mouth='smile', driver=False), 110, 900, 0.6)
    pose = {'arm_right': 120}
    out += cast.person('brax', 430, 900, 1.2, pose=pose, mouth='open')
    hx, hy = cast.hand_at('brax', 'right', 430, 900, 1.2, pose=pose)
    out += tube(f'M170 820 Q300 880 {n(hx - 10)} {n(hy + 20)}', RED, 14)
    out += p.nozzle(hx - 16, hy, 0.9, -50) + p.spray(hx + 40, hy - 56, 200, 44, -52)
    return out


def fire_out():
    out = street(behind=p.rainbow(620, 720, 500, 32))
    out += rect(520, 220, 340, 500, '#FFF4E4', 8, INK, 6) + poly([(500, 226), (690, 90), (880, 226)], RED, INK, 6)
    out += rect(880, 320, 300, 400, '#E4F3FF', 8, INK, 6) + rect(870, 300, 320, 34, BLUE, 10, INK, 6)
    for x, y in ((560, 280), (560, 470), (920, 400), (1040, 400), (920, 560), (1040, 560)):
        out += window(x, y)
    out += rect(720, 280, 120, 110, '#FFF0B3', 10, INK, 6) + p.cat(780, 388, 0.62) + rect(720, 500, 90, 220, BLUE, 8, INK, 6)
    out += p.smoke(640, 240, 0.6, 2) + p.smoke(1100, 360, 0.5, 6)
    out += sc.puddle(680, 760, 140, 20) + sc.puddle(1040, 770, 100, 16)
    out += place(v.truck_side(beacon_on=False, mouth='open', driver=False), 150, 900, 0.62)
    out += cast.person('brax', 470, 900, 1.2, pose=cast.CHEER, mouth='open')
    return out + sc.stars_burst([(330, 300, 0.8), (460, 200, 0.6), (980, 180, 0.7)])


# ---------- gameID 18: rotation matching ----------

def tile_art(kind, size):
    """One tile of the picture to set upright, drawn inside its own square (0..size)."""
    s = size
    sky, grass = '#CDE8FF', GRASS
    if kind in ('sky', 'sun', 'cloud'):
        out = rect(0, 0, s, s, sky, 0, INK, 0)
        if kind == 'sun':
            out += circle(s * 0.5, s * 0.5, s * 0.26, YELLOW, '#9A7412', 6)
        if kind == 'cloud':
            out += sc.cloud(s * 0.5, s * 0.66, s / 420, WHITE, GREY, 5)
        return out
    if kind in ('roof', 'tree_top'):
        out = rect(0, 0, s, s, sky, 0, INK, 0)
        if kind == 'roof':
            out += poly([(s * 0.1, s), (s * 0.5, s * 0.35), (s * 0.9, s)], RED, INK, 6)
        else:
            out += circle(s * 0.5, s * 0.7, s * 0.36, GREEN, GRASS_INK, 6)
        return out
    out = rect(0, 0, s, s * 0.55, sky, 0, INK, 0) + rect(0, s * 0.55, s, s * 0.45, grass, 0, INK, 0)
    if kind == 'house':
        out += rect(s * 0.18, 0, s * 0.64, s * 0.7, '#FFF4E4', 4, INK, 6) + rect(s * 0.42, s * 0.36, s * 0.18, s * 0.34, BLUE, 4, INK, 5)
    if kind == 'trunk':
        out += rect(s * 0.42, 0, s * 0.16, s * 0.7, WOOD, 4, INK, 6)
    if kind == 'flower':
        out += p.flower(s * 0.5, s * 0.55, 0.9)
    return out


def rotation_board(x0, y0, size, turned):
    kinds = [['cloud', 'roof', 'sun'], ['tree_top', 'house', 'cloud'], ['trunk', 'flower', 'flower']]
    kinds[1][2] = 'sky'
    out = rect(x0 - 18, y0 - 18, size * 3 + 36, size * 3 + 36, NILO['dark'], 26, INK, 7)
    for r in range(3):
        for c in range(3):
            body = tile_art(kinds[r][c], size) + rect(0, 0, size, size, 'none', 8, INK, 6)
            turn = turned.get((r, c), 0)
            x, y = x0 + c * size, y0 + r * size
            out += f'<g transform="translate({x} {y}) rotate({turn} {size / 2} {size / 2})">{body}</g>'
    return out


def rotation_tiles():
    out = sc.backdrop('#E4F0FA')
    for y in (140, 420, 700):
        out += p.wind(40, y, 220)
    out += rotation_board(380, 130, 210, {(0, 1): 90, (1, 1): 180, (2, 0): 270})
    # the turn arrow on the tile being tapped
    out += tube('M752 330 A56 56 0 0 1 790 400', NILO['accent'], 14, INK, 5) + poly([(772, 400), (806, 414), (804, 378)], NILO['accent'], INK, 5)
    out += p.pointer_hand(520, 470, 0.8, -20)
    out += p.leaf(1110, 240, 1.2, 30) + p.leaf(1140, 600, 1.0, -40, ORANGE) + p.leaf(250, 90, 1.0, 10, YELLOW)
    out += cast.person('nilo', 170, 890, 1.3, pose={'arm_right': 110, 'prop': -110}, mouth='open')
    return out


def windy_pictures():
    out = storm_sky() + rect(-20, 720, 1240, 200, '#6F9E7C', 0, INK, 6)
    for x, y in ((60, 500), (160, 300), (40, 120)):
        out += p.wind(x, y, 340)
    # pictures flying in the wind, and one already caught
    for x, y, rot, kinds in ((640, 300, 14, 'house'), (880, 480, -18, 'sun'), (1060, 250, 24, 'flower')):
        body = rect(-90, -80, 180, 160, WHITE, 10, INK, 6) + f'<g transform="translate(-70 -60) scale(0.667)">{tile_art(kinds, 210)}</g>' + rect(-70, -60, 140, 140, 'none', 4, INK, 5)
        out += f'<g transform="translate({x} {y}) rotate({rot})">{body}</g>'
    for x, y, r, col in ((520, 560, 20, GREEN), (760, 620, -30, ORANGE), (980, 640, 40, YELLOW), (400, 180, 60, GREEN)):
        out += p.leaf(x, y, 1.1, r, col)
    pose = {'arm_left': -60, 'arm_right': 130, 'prop': -130}
    out += cast.person('nilo', 300, 890, 1.35, pose=pose, mouth='open', hide=('prop',))
    hx, hy = cast.hand_at('nilo', 'right', 300, 890, 1.35, pose=pose)
    body = rect(-80, -70, 160, 140, WHITE, 10, INK, 6) + f'<g transform="translate(-60 -50) scale(0.571)">{tile_art("house", 210)}</g>' + rect(-60, -50, 120, 120, 'none', 4, INK, 5)
    out += f'<g transform="translate({n(hx + 70)} {n(hy - 60)}) rotate(-10)">{body}</g>'
    return out


# ---------- gameID 19: the helicopter flight ----------

def flight():
    out = sc.backdrop('#BFD9EE') + sc.cloud(200, 160, 0.8, WHITE, GREY) + sc.cloud(1000, 120, 0.6, WHITE, GREY)
    out += sc.rain(0, 0, 1200, 500, 18, 13, '#7FB8FF', 5)
    out += sc.hills(620, '#9FD3A8', GRASS_INK, 40, 0.6)
    for x, h, wall, roof in ((60, 140, '#FFF4E4', RED), (380, 180, '#E4F3FF', BLUE), (900, 150, '#FFF0B3', PURPLE)):
        out += sc.house(x, 760, 200, h, wall, roof, GREEN, 2, False)
    out += p.windmill(820, 760, 1.1, 20) + p.windmill(1130, 760, 0.8, 50)
    out += rect(-20, 760, 1240, 160, GRASS, 0, GRASS_INK, 6)
    out += p.gold_card(800, 250, 1.0, 10) + p.gold_card(1010, 380, 0.9, -12) + p.gold_card(620, 160, 0.8, 6)
    out += sc.speed_lines(120, 330, 3, 120, 34, WHITE)
    out += place(v.helicopter(), 360, 420, 0.6)
    return out


def bunting(x0, x1, y, sag=60):
    """A string of little flags across the sky, for a party."""
    out = stroke(f'M{x0} {y} Q{(x0 + x1) / 2} {y + sag * 2} {x1} {y}', INK, 5)
    colours = (RED, YELLOW, BLUE, GREEN, PURPLE, ORANGE)
    count = int((x1 - x0) / 80)
    for i in range(1, count):
        t = i / count
        x = x0 + (x1 - x0) * t
        yy = (1 - t) ** 2 * y + 2 * (1 - t) * t * (y + sag * 2) + t * t * y
        out += poly([(x - 24, yy), (x + 24, yy), (x, yy + 50)], colours[i % len(colours)], INK, 4)
    return out


def home_landing():
    out = sc.backdrop('#FFE3C2') + sc.sun(1020, 420, 100) + sc.cloud(250, 200, 0.6, WHITE, GREY) + sc.cloud(760, 150, 0.5, WHITE, GREY)
    out += sc.hills(560, '#B8DDB0', GRASS_INK, 30, 2.2)
    for x, wall, roof in ((40, '#FFF4E4', RED), (250, '#E4F3FF', BLUE), (880, '#FFF0B3', PURPLE), (1060, WHITE, GREEN)):
        out += sc.house(x, 640, 150, 110, wall, roof, GREEN, 1, False)
    out += rect(-20, 640, 1240, 280, GRASS, 0, GRASS_INK, 6)
    out += bunting(-20, 1220, 40, 50)
    # home: the helicopter on its pad, Heli in front, the friends welcoming her
    out += ellipse(470, 770, 320, 50, GREY_LIGHT, INK, 6) + ellipse(470, 770, 200, 30, YELLOW, INK, 4) + ellipse(470, 770, 150, 22, GREY_LIGHT, INK, 0)
    out += place(v.helicopter(pilot=False, rotor_blur=False), 440, 780, 0.7)
    out += cast.person('heli', 700, 900, 1.25, pose=cast.CHEER, mouth='open')
    friends = [(120, 'nilo'), (900, 'suvi'), (1020, 'keld'), (1140, 'brax')]
    for x, who in friends:
        pose = {'arm_left': -140} if who != 'nilo' else {'arm_right': 140, 'prop': -140}
        out += cast.person(who, x, 900, 0.78, pose=pose, mouth='open', flip=who != 'nilo')
    return out + sc.stars_burst([(600, 240, 0.8), (820, 300, 0.6), (300, 330, 0.6)])


PICTURES = {15: (memory_table, storm_ready), 16: (search_grid, search_town), 17: (firefighter, fire_out),
            18: (rotation_tiles, windy_pictures), 19: (flight, home_landing)}


# ---------- the game buttons ----------

def icon_memory():
    out = disc('#E4F0FA')
    face = p.card(0, 0, 110, 150, p.storm_symbol('umbrella', 0, 0, 0.95), fill='#FFF6EC')
    out += place(p.card(0, 0, 110, 150, back=True), 75, 66, 0.36, -4)
    out += place(face, 50, 86, 0.4, -10) + place(face, 100, 86, 0.4, 10)
    return out + sparkle(75, 118, 9, YELLOW, INK, 3)


def icon_search():
    out = disc('#BFE6B0')
    for i in range(4):
        for j in range(2):
            out += rect(20 + i * 28, 62 + j * 28, 27, 27, '#FFF6C9' if i == 2 or j == 1 else '#E6F5DA', 5, INK, 3)
    out += place(p.mini_house(0, 0, 1.0, RED, '#FFF4E4'), 61, 76, 0.38) + place(p.mini_house(0, 0, 1.0, BLUE, '#FFF4E4'), 117, 104, 0.38)
    return out + place(v.helicopter(), 80, 62, 0.1)


def icon_fire():
    out = disc('#9FB0C0') + disc_below(112, '#B7C3CE')
    out += rect(66, 40, 52, 74, '#FFF4E4', 4, INK, 4) + place(p.flame(0, 0, 1.0), 94, 92, 0.3)
    return out + place(p.spray(0, 0, 110, 28, -34, drops=False), 28, 112, 0.4)


def icon_rotation():
    out = disc('#E4F0FA')
    tiles = [('sun', 0), ('roof', 90), ('house', 0), ('flower', 0)]
    for k, (kind, turn) in enumerate(tiles):
        body = tile_art(kind, 210) + rect(0, 0, 210, 210, 'none', 10, INK, 10)
        x, y = 29 + (k % 2) * 46, 29 + (k // 2) * 46
        out += f'<g transform="translate({x} {y}) scale(0.219) rotate({turn} 105 105)">{body}</g>'
    return out


def icon_flight():
    out = disc('#BFD9EE') + disc_below(110, GRASS)
    out += place(p.windmill(0, 0, 1.0, 20), 112, 122, 0.2) + p.gold_card(104, 44, 0.2, 10)
    return out + place(v.helicopter(), 66, 84, 0.11)


ICONS = {15: ('brax', icon_memory), 16: ('heli', icon_search), 17: ('brax', icon_fire), 18: ('nilo', icon_rotation),
         19: ('heli', icon_flight)}
