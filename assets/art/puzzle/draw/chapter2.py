"""Chapter 2, "Day of maintenance": Keld's paint shop, Nilo's colour mixing, Suvi's painting,
Keld's workshop of vehicles and the big tidy-up."""
import re

from . import cast, props as p, scenery as sc, vehicles as v
from .buttons import disc, disc_below
from .ink import (INK, LOOK, WHITE, GREY, GREY_LIGHT, SKY, YELLOW, RED, BLUE, GREEN, PURPLE, PINK, ORANGE, WOOD,
                  WOOD_DARK, GRASS, GRASS_INK, circle, ellipse, n, path, place, poly, rect, sparkle, star, stroke,
                  tube, heart, blob)

KELD, NILO, SUVI, BRAX = LOOK['keld'], LOOK['nilo'], LOOK['suvi'], LOOK['brax']


def floor(y, fill='#F4E6CF', line='#E8D3B0'):
    out = rect(-20, y, 1240, 920 - y, fill, 0, INK, 6)
    for x in range(-200, 1300, 130):
        out += stroke(f'M{x} {y} L{x - 60} 920', line, 6)
    return out


def silhouette(svg, colour):
    """A thing's shape in one pale colour with no outline: the place where it belongs."""
    svg = re.sub(r'fill="#[0-9A-Fa-f]{6}"', f'fill="{colour}"', svg)
    svg = re.sub(r'stroke="#[0-9A-Fa-f]{6}"', f'stroke="{colour}"', svg)
    return svg


# ---------- gameID 10: the paint shop ----------

def shop_shelf(x0, y0, step=150, pot=0.85):
    """The shop's shelf: the ten paints in two rows of five, their bottoms on the boards."""
    out = rect(x0 - 40, y0 - 420, 5 * step + 40, 450, '#F4E6CF', 16, INK, 6)
    for row in range(2):
        by = y0 - (1 - row) * 210  # the first five paints on the top board, as in the game
        out += rect(x0 - 40, by - 4, 5 * step + 40, 24, WOOD, 8, INK, 6)
        for i in range(5):
            out += p.paint_pot(x0 + 40 + i * step, by - 4, pot, row * 5 + i)
    return out


def shopping_list(x, y):
    """The list board: three paints, each with how many to buy as dots."""
    out = rect(x, y, 250, 330, WHITE, 20, INK, 7) + rect(x + 90, y - 22, 70, 40, GREY, 10, INK, 5)
    for row, (paint, count) in enumerate(((2, 2), (8, 1), (0, 3))):
        cy = y + 70 + row * 95
        out += place(p.paint_pot(0, 0, 0.5, paint), x + 60, cy + 30)
        for k in range(count):
            out += circle(x + 130 + k * 40, cy, 15, INK, INK, 0)
    return out


def paint_shop():
    out = sc.backdrop('#EAFBF1') + floor(760)
    out += shop_shelf(100, 470)
    out += shopping_list(900, 420)
    contents = place(p.paint_pot(0, 0, 0.55, 2), 600, 650) + place(p.paint_pot(0, 0, 0.55, 8), 690, 650) + place(p.paint_pot(0, 0, 0.55, 0), 650, 600)
    out += p.cart(760, 880, 1.0, contents)
    out += p.check_button(1090, 830, 56) + p.undo_button(960, 840, 44)
    pose = {'arm_right': 60}
    out += cast.person('keld', 300, 890, 1.2, pose=pose, mouth='open')
    hx, hy = cast.hand_at('keld', 'right', 300, 890, 1.2, pose=pose)
    out += place(p.paint_pot(0, 0, 0.6, 2), hx + 10, hy + 70)
    return out


def paint_house():
    out = sc.backdrop(SKY) + sc.sun(1090, 110, 56) + sc.cloud(300, 130, 0.6)
    out += rect(-20, 760, 1240, 160, GRASS, 0, GRASS_INK, 6)
    # a house wall, half in its new colour
    out += rect(150, 200, 900, 560, '#FFF4E4', 8, INK, 6) + rect(150, 200, 470, 560, '#FFB3C7', 8, INK, 6)
    out += path('M120 210 L600 20 L1080 210 Z', RED, INK, 7)
    for wx in (240, 800):
        out += rect(wx, 320, 140, 140, '#E4F3FF', 10, INK, 6) + stroke(f'M{wx + 70} 320 L{wx + 70} 460 M{wx} 390 L{wx + 140} 390', INK, 5)
    out += rect(540, 500, 120, 260, KELD['main'], 10, INK, 6)
    out += ''.join(p.drop(620 + dx, 400 + dy, 10, '#FFB3C7', INK, 3) for dx, dy in ((0, 0), (-20, 60), (10, 120)))
    out += p.ladder(860, 760, 420, 130)
    out += p.paint_pot(1000, 860, 0.8, 3) + p.paint_pot(1120, 860, 0.7, 5) + p.paint_pot(90, 870, 0.7, 3)
    pose = {'arm_right': 150}
    out += cast.person('keld', 420, 890, 1.25, pose=pose, mouth='open')
    hx, hy = cast.hand_at('keld', 'right', 420, 890, 1.25, pose=pose)
    out += p.roller(hx + 30, hy - 230, 230, 0, '#FFB3C7')
    return out


# ---------- gameID 11: colour mixing ----------

def mixing_pot(x, y, mix, swirl):
    out = path(f'M{x - 170} {y - 170} L{x - 140} {y} L{x + 140} {y} L{x + 170} {y - 170} Z', GREY_LIGHT, INK, 7)
    out += ellipse(x, y - 170, 170, 40, mix, INK, 7)
    out += stroke(f'M{x - 90} {y - 170} Q{x - 40} {y - 200} {x} {y - 170} T{x + 90} {y - 170}', swirl, 10)
    out += rect(x - 200, y - 130, 40, 24, GREY, 8, INK, 5) + rect(x + 160, y - 130, 40, 24, GREY, 8, INK, 5)
    return out


def colour_mixing():
    out = sc.backdrop('#E8F1F8') + floor(760, '#DCE6EE', '#C9D6E0')
    for i, colour in enumerate((WHITE, RED, YELLOW, BLUE)):
        x = 560 + i * 170
        out += p.bucket(x, 330, 0.95, colour, colour, handle=False)
    # yellow poured after red: the pot turns orange
    out += path('M868 200 Q900 190 910 240 L880 500 L850 500 L876 240 Z', YELLOW, INK, 5)
    out += mixing_pot(860, 760, ORANGE, '#FFB36B')
    out += rect(330, 430, 200, 200, WHITE, 24, INK, 7) + circle(430, 530, 70, ORANGE, INK, 6)
    out += p.check_button(1110, 520, 58)
    pose = {'arm_right': 80, 'prop': -80}
    out += cast.person('nilo', 170, 890, 1.35, pose=pose, mouth='open')
    out += sparkle(980, 560, 26, YELLOW) + sparkle(720, 600, 18, WHITE)
    return out


def colour_wall():
    out = sc.backdrop('#FFF6EC') + floor(770)
    stripes = [RED, ORANGE, YELLOW, GREEN, BLUE, PURPLE]
    for i, colour in enumerate(stripes):
        out += path(f'M{380 + i * 130} 60 L{500 + i * 130} 60 L{500 + i * 130} {560 + (i % 2) * 40} Q{440 + i * 130} {600 + (i % 2) * 40} {380 + i * 130} {560 + (i % 2) * 40} Z', colour, INK, 6)
    for i, colour in enumerate(stripes):
        out += p.bucket(420 + i * 130, 880, 0.6, colour, colour, handle=False)
    out += path(blob(300, 300, 60, 44, 7, 0.25, 5), '#8E5CD9', INK, 5) + path(blob(1120, 620, 40, 30, 7, 0.25, 3), YELLOW, INK, 5)
    pose = {'arm_right': 140, 'prop': -140}
    out += cast.person('nilo', 200, 890, 1.4, pose=pose, hide=('prop',), mouth='open')
    hx, hy = cast.hand_at('nilo', 'right', 200, 890, 1.4, pose=pose)
    out += p.paintbrush(hx + 110, hy - 60, 170, -30, BLUE)
    return out + star(1100, 140, 34) + star(1030, 230, 22)


# ---------- gameID 12: area painting ----------

def boat_picture(x, y, s, colours):
    """A line picture of a boat on the sea, each area filled with its colour (None: still white)."""
    areas = [
        (f'M{x} {y + 300 * s} L{x + 400 * s} {y + 300 * s} L{x + 400 * s} {y + 380 * s} L{x} {y + 380 * s} Z', 'sea'),
        (f'M{x + 60 * s} {y + 230 * s} L{x + 340 * s} {y + 230 * s} L{x + 290 * s} {y + 310 * s} L{x + 110 * s} {y + 310 * s} Z', 'hull'),
        (f'M{x + 190 * s} {y + 40 * s} L{x + 190 * s} {y + 210 * s} L{x + 80 * s} {y + 210 * s} Z', 'sail1'),
        (f'M{x + 210 * s} {y + 70 * s} L{x + 310 * s} {y + 210 * s} L{x + 210 * s} {y + 210 * s} Z', 'sail2'),
        (f'M{x + 320 * s} {y + 40 * s} m-40 0 a40 40 0 1 0 80 0 a40 40 0 1 0 -80 0', 'sun'),
    ]
    out = ''
    for d, name in areas:
        out += path(d, colours.get(name) or WHITE, INK, 6)
    out += stroke(f'M{n(x + 200 * s)} {n(y + 30 * s)} L{n(x + 200 * s)} {n(y + 232 * s)}', INK, 8)
    return out


def area_painting():
    out = sc.backdrop('#F7F2FF') + floor(780, '#E6DDF7', '#D9CCF2')
    legs, (cx, cy) = p.easel(380, 860, 560, 440)
    out += legs + rect(cx, cy, 560, 440, WHITE, 12, INK, 7)
    out += boat_picture(cx + 80, cy + 30, 1.0, {'hull': RED, 'sail1': YELLOW, 'sea': BLUE})
    out += p.pointer_hand(cx + 350, cy + 190, 0.8, -15)
    # the palette of colour buttons
    for i, colour in enumerate((RED, YELLOW, BLUE, GREEN, ORANGE, PURPLE)):
        out += circle(1060 + (i % 2) * 90, 200 + (i // 2) * 120, 42, colour, INK, 7 if i != 5 else 10)
    out += circle(1150, 440, 54, 'none', WHITE, 8)
    out += p.check_button(1100, 620, 54)
    pose = {'arm_right': 110}
    out += cast.person('suvi', 180, 890, 1.35, pose=pose, mouth='open')
    hx, hy = cast.hand_at('suvi', 'right', 180, 890, 1.35, pose=pose)
    out += p.paintbrush(hx + 120, hy - 50, 160, -25, PURPLE)
    return out


def painted_gallery():
    out = sc.backdrop('#FFF6EC') + floor(780)
    out += rect(340, 70, 620, 500, WOOD, 16, INK, 8) + rect(370, 100, 560, 440, SKY, 6, INK, 6)
    out += boat_picture(450, 130, 1.0, {'hull': RED, 'sail1': YELLOW, 'sail2': GREEN, 'sea': BLUE, 'sun': ORANGE})
    out += rect(70, 160, 200, 240, WOOD, 12, INK, 7) + rect(90, 180, 160, 200, '#FFF0B3', 4, INK, 5) + p.flower(170, 260, 1.4)
    out += rect(1010, 200, 150, 150, WOOD, 12, INK, 7) + rect(1028, 218, 114, 114, '#E4F3FF', 4, INK, 5) + p.fish(1085, 275, 0.9)
    pose = {'arm_left': -150, 'arm_right': 40}
    out += cast.person('suvi', 640, 900, 1.35, pose=pose, mouth='open')
    hx, hy = cast.hand_at('suvi', 'right', 640, 900, 1.35, pose=pose)
    out += p.palette(hx + 50, hy + 10, 0.8)
    out += sc.stars_burst([(300, 620, 0.9), (1000, 620, 0.8), (1110, 440, 0.6), (110, 520, 0.6)])
    return out


# ---------- gameID 13: the vehicle builder ----------

def pegboard():
    out = rect(60, 60, 1080, 300, '#E8D3B0', 20, INK, 7)
    for x in range(100, 1120, 60):
        for y in (100, 160, 220, 280, 330):
            out += circle(x, y, 5, '#C9A97F', INK, 0)
    return out


def vehicle_builder():
    out = sc.backdrop('#FFF6EC') + floor(780)
    # the parts bar along the top
    out += rect(300, 40, 860, 190, WHITE, 30, INK, 7)
    out += p.wheel_part(400, 135, 52) + p.propeller(560, 135, 0.8) + p.steering_wheel(700, 135, 46)
    out += rect(800, 100, 120, 70, YELLOW, 16, INK, 6) + p.wheel_part(1060, 135, 52)
    # the frame of the plane, its places drawn pale, two parts already on
    frame = p.toy_plane(0, 0, 1.6)
    out += place(silhouette(frame, '#E3D5C0'), 720, 730)
    out += p.wheel_part(720 - 40 * 1.6, 730 - 24 * 1.6, 24 * 1.6)
    out += path(f'M{720 - 64} {730 - 208} L{720 + 160} {730 - 208} L{720 + 96} {730 - 144} L{720 - 128} {730 - 144} Z', YELLOW, INK, 6)
    # Keld drags the second wheel to its place
    pose = {'arm_right': 80}
    out += cast.person('keld', 170, 900, 1.2, pose=pose, mouth='open')
    out += p.wheel_part(832, 692, 38) + p.pointer_hand(842, 712, 0.7, -20)
    out += p.hammer(1110, 420, 0.8, 30)
    return out


def built_plane():
    out = sc.backdrop('#FFF6EC') + floor(780) + pegboard()
    out += p.hammer(200, 150, 0.9, -20) + p.saw(420, 200, 0.8, 0) + p.wheel_part(700, 200, 44) + p.steering_wheel(880, 200, 40)
    out += rect(1010, 130, 90, 140, '#F2C230', 12, INK, 6)
    out += place(p.toy_plane(0, 0, 1.55), 560, 790)
    out += cast.person('keld', 1010, 900, 1.3, pose=cast.CHEER, mouth='open')
    out += sparkle(900, 420, 30, YELLOW) + sparkle(300, 450, 24, YELLOW) + sc.stars_burst([(160, 560, 0.8), (840, 520, 0.6)])
    return out


# ---------- gameID 14: tidying up ----------

def toy_room(wall='#E4F0FA'):
    out = sc.backdrop(wall) + floor(700, '#F2DDBB', '#E4C99C')
    out += rect(700, 120, 420, 330, WOOD, 14, INK, 7) + rect(720, 140, 380, 140, '#FFF6EC', 6, INK, 5) + rect(720, 290, 380, 140, '#FFF6EC', 6, INK, 5)
    out += rect(80, 110, 300, 230, SKY, 16, INK, 7) + stroke('M230 110 L230 340 M80 225 L380 225', INK, 7) + sc.cloud(160, 200, 0.35)
    return out


def tidy_mess():
    out = toy_room()
    # the places on the shelf, waiting for their toys
    out += place(silhouette(p.teddy(0, 0, 0.6), '#E9DDCB'), 800, 278) + place(silhouette(p.blocks(0, 0, 0.8), '#E9DDCB'), 1010, 278)
    out += place(silhouette(p.toy_car(0, 0, 0.9), '#E9DDCB'), 810, 428) + place(silhouette(p.toy_ball(0, 0, 50), '#E9DDCB'), 1010, 376)
    out += p.toy_ball(250, 800, 54) + p.toy_car(1040, 820, 0.9, GREEN) + p.blocks(620, 860, 0.8)
    out += p.dust(420, 850, 1.2, 2) + p.dust(880, 870, 1.0, 5) + p.dust(150, 870, 0.9, 7)
    # the toy bucket and the broom waiting by the wall
    out += p.bucket(520, 700, 1.0, YELLOW, None, True, 'star') + p.broom(1150, 700, 320, 8)
    pose = {'arm_left': -40, 'arm_right': 40}
    out += cast.person('brax', 800, 900, 1.25, pose=pose, mouth='open')
    out += p.teddy(800, 868, 0.5)
    return out


def tidy_done():
    out = toy_room('#EAF6FF')
    out += p.teddy(800, 278, 0.6) + p.blocks(1010, 278, 0.8) + p.toy_car(810, 428, 0.9, GREEN) + p.toy_ball(1010, 376, 50)
    out += p.broom(560, 690, 300, -4) + p.bucket(470, 700, 0.9, YELLOW, None, True, 'star')
    xs = [140, 350, 600, 850, 1070]
    for who, x in zip(('nilo', 'suvi', 'keld', 'brax', 'heli'), xs):
        pose = {'arm_left': -150, 'arm_right': 150, 'prop': -150} if who == 'nilo' else cast.CHEER
        out += cast.person(who, x, 900, 1.0, pose=pose, mouth='open')
    out += sparkle(300, 620, 24, YELLOW) + sparkle(980, 600, 22, YELLOW) + sparkle(620, 80, 26, YELLOW) + sc.stars_burst([(460, 100, 0.8), (1150, 80, 0.7)])
    return out


PICTURES = {10: (paint_shop, paint_house), 11: (colour_mixing, colour_wall), 12: (area_painting, painted_gallery),
            13: (vehicle_builder, built_plane), 14: (tidy_mess, tidy_done)}


# ---------- the game buttons ----------

def icon_shop():
    out = disc('#EAFBF1')
    pots = place(p.paint_pot(0, 0, 0.62, 2), -140, -120) + place(p.paint_pot(0, 0, 0.62, 8), -50, -120) + place(p.paint_pot(0, 0, 0.62, 0), -95, -180)
    return out + place(p.cart(0, 0, 1.0, pots), 114, 122, 0.3)


def icon_mixing():
    out = disc('#E8F1F8')
    out += place(p.bucket(0, 0, 0.9, RED, RED, handle=False), 52, 66, 0.33) + place(p.bucket(0, 0, 0.9, YELLOW, YELLOW, handle=False), 98, 66, 0.33)
    out += place(mixing_pot(0, 0, ORANGE, '#FFB36B'), 75, 124, 0.25)
    return out


def icon_areas():
    out = disc(SKY)
    return out + place(boat_picture(0, 0, 1.0, {'hull': RED, 'sail1': YELLOW, 'sea': BLUE}), 24, 22, 0.26)


def icon_build():
    out = disc('#FFF6EC')
    return out + place(p.toy_plane(0, 0, 1.0), 70, 112, 0.25) + sparkle(44, 46, 9, YELLOW, INK, 3) + sparkle(112, 44, 7, YELLOW, INK, 3)


def icon_tidy():
    out = disc('#E4F0FA') + disc_below(104, '#F2DDBB')
    out += place(p.teddy(0, 0, 1.0), 60, 112, 0.32) + place(p.toy_ball(0, 0, 50), 106, 100, 0.34)
    return out + place(p.broom(0, 0, 220, 20), 110, 120, 0.25) + place(p.dust(0, 0, 1.0, 2), 66, 122, 0.4)


ICONS = {10: ('keld', icon_shop), 11: ('nilo', icon_mixing), 12: ('suvi', icon_areas), 13: ('keld', icon_build),
         14: ('extra', icon_tidy)}
