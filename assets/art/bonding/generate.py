#!/usr/bin/python3
"""Draws the matching game's art into this folder: the pump room, the board and its metal
shutter, the sockets, plugs and sparks of the cables, the transition picture, and the cards of
every group of pairs (left/<name>.svg with a coloured frame, right/<name>.svg with a pale one).
It draws with the jigsaw pictures' helpers (../puzzle/draw), so the friends, the tools and the
pipes look the same here as in the pictures the child wins.
Run it from anywhere with Debian's python3: /usr/bin/python3 assets/art/bonding/generate.py"""
import math
import os
import re
import sys

sys.dont_write_bytecode = True
HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, '..', 'puzzle'))

from draw import cast, props as p, scenery as sc, vehicles as v  # noqa: E402
from draw.ink import (INK, LOOK, WHITE, GREY, GREY_LIGHT, YELLOW, RED, BLUE, GREEN, PURPLE, PINK, ORANGE,  # noqa: E402
                      WOOD, WOOD_DARK, WATER, WATER_LIGHT, WATER_INK, circle, drop, ellipse, n, path, place,
                      poly, rect, sparkle, star, star_points, stroke, svg, tube, heart, blob)

NILO, BRAX = LOOK['nilo'], LOOK['brax']
METAL, METAL_LIGHT, METAL_DARK = '#B8C4CF', '#D7DEE5', '#7D8B99'
SHADOW = '#4E5D6C'
CARD = 260          # a card's natural size in pixels; the game draws it 1.3 units across
FRAME = 40          # the coloured frame of a left card: the cable takes its colour
ITEM = 150          # what a card shows fits in a box this wide around the card's middle
PALE_FRAME = '#E4EEF7'

# The cable colours of the left cards, one per pair of a group (six at most).
FRAMES = ['#F25C54', '#F28C28', '#FFD23F', '#3BB273', '#2F7DE1', '#8E5CD9']


# ---------- the cards ----------

def card(item, frame):
    """A card 260 px square: a frame in `frame` round a white window that shows the item."""
    c = CARD
    out = rect(6, 6, c - 12, c - 12, frame, 40, INK, 8)
    out += rect(FRAME, FRAME, c - 2 * FRAME, c - 2 * FRAME, WHITE, 26, INK, 6)
    return out + place(item, c / 2, c / 2)


def silhouette(body, colour=SHADOW):
    """The same shapes in one flat colour: a shadow to find."""
    body = re.sub(r'fill="#[0-9A-Fa-f]{3,6}"', f'fill="{colour}"', body)
    return re.sub(r'stroke="#[0-9A-Fa-f]{3,6}"', f'stroke="{colour}"', body)


# ---------- tools and what they fix ----------

def wrench():
    return p.wrench(0, 0, 1.25, -40, YELLOW)


def nut_and_bolt():
    out = rect(-16, -70, 32, 140, GREY_LIGHT, 10, INK, 6)
    for y in range(-40, 70, 18):
        out += stroke(f'M-16 {y} L16 {y - 8}', INK, 4)
    out += rect(-46, -86, 92, 30, GREY, 10, INK, 6)
    hexagon = [(48 * math.cos(math.radians(a)), 10 + 48 * math.sin(math.radians(a))) for a in range(0, 360, 60)]
    out += poly(hexagon, YELLOW, INK, 6) + circle(0, 10, 20, WHITE, INK, 5)
    return out


def hammer():
    return p.hammer(-10, -36, 1.15, 35)


def plank(y=40, w=160, h=46):
    out = rect(-w / 2, y - h / 2, w, h, WOOD, 10, INK, 6)
    return out + stroke(f'M{n(-w / 2 + 20)} {n(y - 4)} Q{n(-10)} {n(y - 14)} {n(w / 2 - 30)} {n(y - 2)}', WOOD_DARK, 4)


def nail():
    out = plank(46)
    out += rect(-8, -70, 16, 112, GREY_LIGHT, 4, INK, 5)
    out += rect(-36, -84, 72, 20, GREY, 8, INK, 6)
    return out


def screwdriver():
    body = (rect(-80, -20, 84, 40, RED, 18, INK, 6) + stroke('M-66 -6 L-14 -6', '#FFB3A8', 6)
            + rect(2, -9, 66, 18, GREY_LIGHT, 4, INK, 5) + path('M68 -9 L86 -4 L86 4 L68 9 Z', GREY_LIGHT, INK, 5))
    return f'<g transform="rotate(-40) scale(1.3)">{body}</g>'


def screw():
    out = plank(50)
    out += path('M-14 -36 L14 -36 L12 20 L0 40 L-12 20 Z', GREY_LIGHT, INK, 5)
    for y in (-24, -8, 8):
        out += stroke(f'M-14 {y} L14 {y - 8}', INK, 4)
    out += path('M-44 -42 Q-44 -78 0 -78 Q44 -78 44 -42 Z', YELLOW, INK, 6) + stroke('M-16 -58 L16 -58', INK, 6)
    return out


def plunger():
    out = stroke('M0 -84 L0 20', INK, 22) + stroke('M0 -84 L0 20', WOOD, 11)
    out += path('M-56 70 Q-60 14 0 10 Q60 14 56 70 Z', RED, INK, 6)
    return out + rect(-62, 62, 124, 18, '#C8413B', 9, INK, 5)


def sink():
    out = rect(-10, -82, 20, 40, GREY_LIGHT, 6, INK, 5) + path('M-10 -74 L34 -74 Q46 -74 46 -60 L46 -50 L32 -50 L32 -60 L-10 -60 Z', GREY_LIGHT, INK, 5)
    out += path('M-76 -40 L76 -40 L64 40 Q60 66 30 66 L-30 66 Q-60 66 -64 40 Z', WHITE, INK, 6)
    out += path('M-64 -24 L64 -24 L58 18 Q54 40 28 40 L-28 40 Q-54 40 -58 18 Z', WATER, WATER_INK, 5)
    out += circle(-26, -8, 9, WATER_LIGHT, WATER_INK, 3) + circle(20, 6, 12, WATER_LIGHT, WATER_INK, 3) + circle(36, -12, 6, WATER_LIGHT, WATER_INK, 3)
    return out + rect(-86, -50, 172, 18, GREY_LIGHT, 9, INK, 6)


def saw():
    return p.saw(-56, 16, 0.95, -25)


def log():
    out = path('M-70 -40 L50 -40 L50 40 L-70 40 Z', WOOD, INK, 0)
    out += stroke('M-70 -40 L50 -40 M-70 40 L50 40', INK, 6)
    out += ellipse(-70, 0, 22, 40, WOOD, INK, 6)
    out += ellipse(50, 0, 24, 40, '#E8C28F', INK, 6) + ellipse(50, 0, 14, 24, 'none', WOOD_DARK, 4) + circle(50, 0, 4, WOOD_DARK, INK, 0)
    return out + stroke('M-30 -14 L20 -14 M-40 16 L10 16', WOOD_DARK, 4)


def trowel():
    body = (stroke('M0 0 L0 -50', INK, 12) + rect(-14, -104, 28, 58, WOOD, 12, INK, 6)
            + path('M0 0 L54 60 L0 96 L-54 60 Z', GREY_LIGHT, INK, 6) + stroke('M0 10 L0 84', GREY, 4))
    return f'<g transform="rotate(-30) translate(4 -4) scale(0.78)">{body}</g>'


def bricks():
    out = ''
    brick, w, h = '#E4704C', 62, 30
    for r in range(4):
        y = -64 + r * (h + 4)
        off = 0 if r % 2 == 0 else -w / 2
        for c in range(-2, 3):
            x = -w + off + c * (w + 4)
            if x + w < -80 or x > 80:
                continue
            x0, x1 = max(x, -80), min(x + w, 80)
            out += rect(x0, y, x1 - x0, h, brick, 6, INK, 5)
    return out


# ---------- animals and their homes ----------

def eye(x, y, r=9):
    return circle(x, y, r, WHITE, INK, 4) + circle(x + r * 0.25, y, r * 0.55, INK, INK, 0)


def bird():
    out = path('M-62 10 Q-66 -56 0 -62 Q62 -60 60 0 Q58 56 -2 58 Q-60 58 -62 10 Z', NILO['main'], INK, 6)
    out += path('M-52 -4 Q-80 -10 -84 -34 Q-56 -30 -40 -14 Z', NILO['dark'], INK, 5)
    out += path('M-20 10 Q10 -6 36 18 Q10 44 -20 10 Z', NILO['light'], INK, 5)
    out += eye(24, -28, 11) + path('M56 -20 L86 -10 L56 2 Z', ORANGE, INK, 5)
    return out + stroke('M-10 58 L-16 76 M14 58 L18 76', ORANGE, 8)


def nest():
    out = ellipse(-30, -14, 26, 34, WHITE, INK, 5) + ellipse(4, -22, 26, 34, '#E4F3FF', INK, 5) + ellipse(36, -12, 24, 32, WHITE, INK, 5)
    out += path('M-80 -4 Q-76 60 0 64 Q76 60 80 -4 Q0 20 -80 -4 Z', WOOD, INK, 6)
    for x0, x1, y in ((-70, 60, 10), (-60, 70, 28), (-44, 50, 46)):
        out += stroke(f'M{x0} {y} Q0 {y + 14} {x1} {y - 6}', WOOD_DARK, 5)
    return out + stroke('M-86 -6 L-70 8 M82 -8 L66 8', WOOD_DARK, 5)


def bee():
    out = ellipse(-20, -40, 28, 20, '#E4F3FF', INK, 5) + ellipse(16, -44, 26, 20, '#E4F3FF', INK, 5)
    out += ellipse(0, 10, 62, 44, YELLOW, INK, 6)
    out += stroke('M-22 -26 Q-30 10 -22 48 M10 -32 Q2 10 10 52', INK, 14)
    out += poly([(-62, 10), (-84, 0), (-84, 20)], INK, INK, 4)
    return out + eye(36, -2, 10) + stroke('M50 -30 Q60 -56 74 -56 M36 -32 Q40 -58 52 -64', INK, 5)


def hive():
    out = rect(-10, -82, 20, 20, WOOD_DARK, 4, INK, 5)
    out += path('M-70 66 Q-80 -70 0 -70 Q80 -70 70 66 Z', YELLOW, INK, 6)
    for y in (-36, -4, 28):
        out += stroke(f'M{-68 + abs(y + 10) * 0.1} {y} Q0 {y + 12} {68 - abs(y + 10) * 0.1} {y}', '#C99A1A', 6)
    out += path('M-20 66 L-20 48 Q-20 30 0 30 Q20 30 20 48 L20 66 Z', INK, INK, 4)
    return out + rect(-86, 62, 172, 18, WOOD, 8, INK, 6)


def dog():
    brown, dark = '#C98B4F', '#8A5A2B'
    out = ellipse(0, 44, 54, 38, brown, INK, 6)
    out += circle(0, -22, 50, brown, INK, 6)
    out += path('M-44 -52 Q-78 -40 -68 10 Q-52 12 -40 -20 Z', dark, INK, 5) + path('M44 -52 Q78 -40 68 10 Q52 12 40 -20 Z', dark, INK, 5)
    out += ellipse(0, -6, 26, 20, '#F3D9B5', INK, 4) + ellipse(0, -16, 11, 8, INK, INK, 0)
    out += eye(-18, -34, 9) + eye(18, -34, 9)
    out += path('M-8 4 Q0 18 8 4', 'none', INK, 4) + path('M-6 10 Q0 30 6 10 Z', PINK, INK, 3)
    return out


def kennel():
    out = path('M-66 76 L-66 -6 L66 -6 L66 76 Z', '#F2C230', INK, 6)
    out += poly([(-86, -2), (0, -80), (86, -2)], RED, INK, 6)
    out += path('M-30 76 L-30 30 Q-30 4 0 4 Q30 4 30 30 L30 76 Z', INK, INK, 4)
    bone = (circle(-22, -36, 8, WHITE, INK, 4) + circle(-22, -22, 8, WHITE, INK, 4) + circle(22, -36, 8, WHITE, INK, 4)
            + circle(22, -22, 8, WHITE, INK, 4) + rect(-22, -36, 44, 14, WHITE, 4, INK, 0))
    return out + bone


def fish():
    return p.fish(0, 0, 1.8, ORANGE) + path('M-10 -40 Q6 -60 24 -42', 'none', INK, 0) + path('M-8 -38 Q8 -62 26 -40 Z', '#F2A65A', INK, 5)


def fishbowl():
    out = path('M-36 -66 L36 -66 Q84 -40 80 14 Q76 72 0 74 Q-76 72 -80 14 Q-84 -40 -36 -66 Z', '#E4F3FF', INK, 6)
    out += path('M-76 -6 Q0 6 76 -6 Q78 66 0 70 Q-78 66 -76 -6 Z', WATER_LIGHT, WATER_INK, 0)
    out += stroke('M-76 -6 Q0 6 76 -6', WATER_INK, 5)
    out += stroke('M-30 64 Q-42 30 -26 10 M-16 64 Q-6 36 -20 18', GREEN, 8)
    out += circle(20, 60, 10, '#C98B4F', INK, 4) + circle(40, 58, 8, GREY_LIGHT, INK, 4) + circle(4, 64, 7, '#F25C54', INK, 3)
    out += circle(30, 20, 7, WHITE, WATER_INK, 3) + circle(40, 2, 5, WHITE, WATER_INK, 3)
    return out + rect(-40, -74, 80, 16, '#E4F3FF', 8, INK, 6)


def frog():
    g, dark = '#3BB273', '#1D6B42'
    out = ellipse(0, 30, 70, 44, g, INK, 6)
    out += circle(-34, -30, 24, g, INK, 6) + circle(34, -30, 24, g, INK, 6)
    out += ellipse(0, -6, 60, 36, g, INK, 6)
    out += circle(-34, -32, 13, WHITE, INK, 4) + circle(-32, -32, 7, INK, INK, 0) + circle(34, -32, 13, WHITE, INK, 4) + circle(36, -32, 7, INK, INK, 0)
    out += path('M-30 4 Q0 24 30 4', 'none', INK, 5)
    out += ellipse(-42, 70, 26, 10, g, INK, 5) + ellipse(42, 70, 26, 10, g, INK, 5)
    return out + circle(-18, 40, 6, dark, INK, 0) + circle(22, 46, 7, dark, INK, 0)


def pond():
    out = ellipse(0, 20, 84, 50, WATER, WATER_INK, 6)
    out += stroke('M-60 40 Q-40 48 -20 40 M20 52 Q40 60 60 50', WATER_LIGHT, 5)
    out += path('M0 10 L-60 -4 Q-64 36 0 42 Q64 36 60 4 Z', '#3BB273', INK, 6)
    out += stroke('M0 10 L-24 30 M0 10 L26 28', '#1D6B42', 4)
    out += p.flower(22, -34, 0.8, PINK, YELLOW)
    return out


def spider():
    out = stroke('M0 -84 L0 -40', GREY, 4)
    for side in (-1, 1):
        for i, (a, b) in enumerate(((-40, -70), (-14, -40), (14, -10), (36, 20))):
            out += stroke(f'M{side * 20} {a + 44} Q{side * 70} {b + 30} {side * 84} {b + 66}', INK, 8)
    out += circle(0, 22, 44, '#4E2A8C', INK, 6) + circle(0, -22, 28, '#4E2A8C', INK, 6)
    out += eye(-12, -26, 10) + eye(12, -26, 10)
    return fit(out + path('M-12 -8 Q0 2 12 -8', 'none', WHITE, 4), 0.88)


def web():
    out = ''
    spokes = 8
    for i in range(spokes):
        a = math.radians(i * 360 / spokes + 22.5)
        out += stroke(f'M0 0 L{n(80 * math.cos(a))} {n(80 * math.sin(a))}', INK, 4)
    for r in (24, 46, 68):
        pts = [(r * math.cos(math.radians(i * 360 / spokes + 22.5)), r * math.sin(math.radians(i * 360 / spokes + 22.5))) for i in range(spokes)]
        d = f'M{n(pts[0][0])} {n(pts[0][1])}'
        for k in range(1, spokes + 1):
            q = pts[k % spokes]
            mid = math.radians((k - 0.5) * 360 / spokes + 22.5)
            d += f' Q{n(r * 0.82 * math.cos(mid))} {n(r * 0.82 * math.sin(mid))} {n(q[0])} {n(q[1])}'
        out += stroke(d, INK, 4)
    return out + circle(0, 0, 6, INK, INK, 0) + drop(52, 40, 10, WATER_LIGHT, WATER_INK, 3)


# ---------- pipe parts and their shadows ----------

def pipe(d, width=46):
    return p.pipe_run(d, width)


def fit(body, s):
    """The item at `s` times its size: what is drawn large is brought into the window."""
    return place(body, 0, 0, s)


def straight_pipe():
    return fit(pipe('M-70 0 L70 0') + p.joint(-62, 0, 30, 60, True) + p.joint(62, 0, 30, 60, True), 0.9)


def elbow_pipe():
    return fit(pipe('M-66 -30 L10 -30 Q40 -30 40 0 L40 70') + p.joint(-60, -30, 30, 60, True) + p.joint(40, 62, 60, 30), 0.82)


def tee_pipe():
    return fit(pipe('M-72 -20 L72 -20 M0 -20 L0 72') + p.joint(-66, -20, 30, 60, True) + p.joint(66, -20, 30, 60, True) + p.joint(0, 64, 60, 30), 0.8)


def cross_pipe():
    return fit(pipe('M-72 0 L72 0 M0 -72 L0 72') + p.joint(-66, 0, 30, 60, True) + p.joint(66, 0, 30, 60, True)
               + p.joint(0, -66, 60, 30) + p.joint(0, 66, 60, 30), 0.78)


def tap_part():
    return place(p.tap(0, 0, 1.1, GREY_LIGHT), 30, 60)


def valve_wheel():
    return p.valve(0, 0, 62, RED)


def u_bend():
    return fit(pipe('M-46 -72 L-46 10 Q-46 56 0 56 Q46 56 46 10 L46 -72') + p.joint(-46, -64, 60, 30) + p.joint(46, -64, 60, 30), 0.82)


# ---------- colours ----------

def paint_tin(colour):
    return p.bucket(0, 70, 1.05, colour, colour, True) + drop(-36, 2, 14, colour, INK, 4)


def strawberry():
    out = path('M0 76 Q-70 30 -64 -16 Q-58 -50 0 -44 Q58 -50 64 -16 Q70 30 0 76 Z', '#E5483F', INK, 6)
    for x, y in ((-30, -14), (0, -4), (30, -14), (-20, 20), (18, 22), (0, 48)):
        out += ellipse(x, y, 4, 6, '#FFE9A0', INK, 0)
    leaves = [(-50, -50), (-20, -70), (0, -52), (20, -70), (50, -50), (0, -36)]
    return out + poly(leaves, '#3BB273', INK, 5) + stroke('M0 -58 L6 -84', '#1D6B42', 7)


def duck():
    return p.duck(-10, 60, 1.25)


def water_drop():
    return drop(0, 6, 76, NILO['main'], INK, 6) + ellipse(-22, 20, 10, 18, NILO['light'], INK, 0)


def leaf():
    body = path('M-80 20 Q-40 -76 70 -50 Q60 56 -80 20 Z', '#3BB273', INK, 6) + stroke('M-70 16 Q0 -10 60 -44', '#1D6B42', 5)
    return body + stroke('M-20 0 L-8 -30 M10 -14 L22 -40 M-30 6 L-10 22', '#1D6B42', 4)


def carrot():
    body = path('M-18 -50 Q26 -58 24 -40 L-2 80 Q-6 88 -10 80 L-38 -34 Q-40 -50 -18 -50 Z', ORANGE, INK, 6)
    body += stroke('M-26 -14 L-12 -12 M-18 20 L-4 22 M-10 50 L0 50', '#9C4F0B', 4)
    tops = path('M-10 -52 Q-40 -90 -24 -96 Q-6 -80 -4 -56 Z', '#3BB273', INK, 5) + path('M-4 -54 Q6 -100 24 -92 Q20 -70 4 -52 Z', '#3BB273', INK, 5)
    return f'<g transform="rotate(18)">{tops}{body}</g>'


def grapes():
    out = stroke('M4 -70 Q10 -86 26 -88', '#8A5A2B', 7) + path('M8 -66 Q40 -90 58 -70 Q36 -56 8 -66 Z', '#3BB273', INK, 5)
    for x, y in ((-36, -40), (0, -44), (36, -40), (-20, -8), (16, -8), (-40, 24) if False else (-2, 24), (26, 26), (-24, 26), (6, 56)):
        out += circle(x, y, 22, '#8E5CD9', INK, 5) + circle(x - 7, y - 7, 5, '#D9C6FA', INK, 0)
    return out


# ---------- shapes ----------

SHAPE = '#8E5CD9'


def shape(kind):
    if kind == 'circle':
        return circle(0, 0, 68, SHAPE, INK, 7)
    if kind == 'triangle':
        return poly([(0, -70), (74, 60), (-74, 60)], SHAPE, INK, 7)
    if kind == 'square':
        return rect(-62, -62, 124, 124, SHAPE, 8, INK, 7)
    if kind == 'star':
        return poly(star_points(0, 6, 78, 36), SHAPE, INK, 7)
    if kind == 'rectangle':
        return rect(-42, -72, 84, 144, SHAPE, 8, INK, 7)
    if kind == 'oval':
        return ellipse(0, 0, 50, 70, SHAPE, INK, 7)
    raise ValueError(kind)


def wheel():
    return v.wheel(0, 0, 70)


def cone():
    return p.cone(0, 70, 1.3)


def window():
    out = rect(-64, -64, 128, 128, '#E4F3FF', 8, INK, 7)
    out += stroke('M0 -62 L0 62 M-62 0 L62 0', WHITE, 14) + stroke('M0 -62 L0 62 M-62 0 L62 0', INK, 5)
    return out + stroke('M-44 -40 L-24 -48', WHITE, 6) + rect(-74, 60, 148, 16, '#C98B4F', 6, INK, 5)


def starfish():
    out = path('M' + ' L'.join(f'{n(x)} {n(y)}' for x, y in star_points(0, 8, 80, 38)) + ' Z', '#F28C28', INK, 7)
    for x, y in ((0, -22), (-20, 4), (20, 4), (0, 30), (-36, -10), (36, -10)):
        out += circle(x, y, 5, '#FFD3A6', INK, 0)
    return out + eye(-12, 2, 7) + eye(12, 2, 7) + path('M-8 18 Q0 26 8 18', 'none', INK, 4)


def door():
    out = rect(-44, -76, 88, 152, '#C98B4F', 8, INK, 7)
    out += rect(-30, -60, 60, 50, '#B07640', 6, INK, 4) + rect(-30, 4, 60, 56, '#B07640', 6, INK, 4)
    return out + circle(28, 0, 7, YELLOW, INK, 4)


def egg():
    out = ellipse(0, 0, 52, 66, '#FFF4E4', INK, 7)
    return ellipse(0, 70, 50, 8, GREY_LIGHT, INK, 0) + out + ellipse(-18, -16, 9, 16, WHITE, INK, 0)


# ---------- the friends and their things ----------

_SVG = re.compile(r'<svg[^>]*>(.*)</svg>', re.S)


def portrait(who):
    text = open(os.path.join(HERE, '..', 'cast', who, 'portrait.svg')).read()
    return place(_SVG.search(text)[1], -82, -82, 0.82)


def nilo_wrench():
    return p.wrench(0, 0, 1.25, -40, YELLOW) + sparkle(48, -50, 14, YELLOW)


def brax_truck():
    return place(v.truck_side(driver=True), 0, 56, 0.3)


def keld_basket():
    out = path('M-70 -10 L70 -10 L56 64 Q54 72 46 72 L-46 72 Q-54 72 -56 64 Z', WOOD, INK, 6)
    out += stroke('M-62 20 L62 20 M-58 46 L58 46', WOOD_DARK, 4)
    out += stroke('M-54 -10 Q-54 -84 0 -84 Q54 -84 54 -10', INK, 14) + stroke('M-54 -10 Q-54 -84 0 -84 Q54 -84 54 -10', WOOD, 6)
    back = p.apple(-28, -28, 0.9) + p.apple(26, -30, 0.9, GREEN) + place(carrot(), 0, -30, 0.45)
    return back + out


def suvi_letter():
    return p.envelope(0, 10, 150, 104, WHITE, LOOK['suvi']['accent']) + p.stamp(52, -22, 0.42)


def heli_helicopter():
    return place(v.helicopter(pilot=True), 10, 62, 0.24)


# ---------- the groups: left picture, right partner ----------

GROUPS = {
    'tools': [('wrench', wrench, 'nut', nut_and_bolt), ('hammer', hammer, 'nail', nail),
              ('screwdriver', screwdriver, 'screw', screw), ('plunger', plunger, 'sink', sink),
              ('saw', saw, 'log', log), ('trowel', trowel, 'bricks', bricks)],
    'homes': [('bird', bird, 'nest', nest), ('bee', bee, 'hive', hive), ('dog', dog, 'kennel', kennel),
              ('fish', fish, 'fishbowl', fishbowl), ('frog', frog, 'pond', pond), ('spider', spider, 'web', web)],
    'shadows': [(name, f, name + '_shadow', (lambda f=f: silhouette(f())))
                for name, f in (('pipe_straight', straight_pipe), ('pipe_elbow', elbow_pipe), ('pipe_tee', tee_pipe),
                                ('pipe_cross', cross_pipe), ('pipe_tap', tap_part), ('pipe_valve', valve_wheel),
                                ('pipe_ubend', u_bend))],
    'colours': [('paint_red', lambda: paint_tin('#E5483F'), 'strawberry', strawberry),
                ('paint_yellow', lambda: paint_tin(YELLOW), 'duck', duck),
                ('paint_blue', lambda: paint_tin(NILO['main']), 'drop', water_drop),
                ('paint_green', lambda: paint_tin('#3BB273'), 'leaf', leaf),
                ('paint_orange', lambda: paint_tin(ORANGE), 'carrot', carrot),
                ('paint_purple', lambda: paint_tin('#8E5CD9'), 'grapes', grapes)],
    'shapes': [('shape_' + k, (lambda k=k: shape(k)), name, f)
               for k, name, f in (('circle', 'wheel', wheel), ('triangle', 'cone', cone), ('square', 'window', window),
                                  ('star', 'starfish', starfish), ('rectangle', 'door', door), ('oval', 'egg', egg))],
    'friends': [('nilo', lambda: portrait('nilo'), 'nilo_wrench', nilo_wrench),
                ('brax', lambda: portrait('brax'), 'brax_truck', brax_truck),
                ('keld', lambda: portrait('keld'), 'keld_basket', keld_basket),
                ('suvi', lambda: portrait('suvi'), 'suvi_letter', suvi_letter),
                ('heli', lambda: portrait('heli'), 'heli_helicopter', heli_helicopter)],
}

# The colour group's frames are the colours themselves, so the cable is drawn in the colour.
COLOUR_FRAMES = ['#E5483F', YELLOW, NILO['main'], '#3BB273', ORANGE, '#8E5CD9']


def draw_cards():
    for group, pairs in GROUPS.items():
        frames = COLOUR_FRAMES if group == 'colours' else FRAMES + ['#FFB3C7']
        for i, (left, draw_left, right, draw_right) in enumerate(pairs):
            write(f'left/{left}', CARD, CARD, card(draw_left(), frames[i]))
            write(f'right/{right}', CARD, CARD, card(draw_right(), PALE_FRAME))


# ---------- the room, the board, the shutter and the cables ----------

W, H = 1334, 750
BOARD_W, BOARD_H = 860, 660


def background():
    out = rect(0, 0, W, H, '#E8F1F8', 0, INK, 0)
    step, size = 118, 104
    for r in range(7):
        off = (r % 2) * step / 2
        for c in range(-1, 13):
            out += rect(c * step + off + 7, r * step + 7, size, size, '#DCE8F2', 16, INK, 0)
    out += rect(-10, 668, W + 20, 100, '#C9D3DC', 0, INK, 6)
    out += stroke('M0 700 L1334 700', '#B7C3CE', 4)
    # the pump's pipes run along the wall behind Nilo and into the board
    out += p.pipe_run('M-40 150 L150 150 Q190 150 190 190 L190 300 Q190 330 230 330 L430 330', 46, '#7D9BB5', '#C9DAE8')
    out += p.joint(100, 150, 30, 62, True, '#5C6B7A') + p.joint(190, 250, 62, 30, False, '#5C6B7A')
    out += p.pipe_run('M1290 760 L1290 420 Q1290 380 1250 380 L1180 380', 40, '#7D9BB5', '#C9DAE8') + p.joint(1290, 560, 56, 28, False, '#5C6B7A')
    out += p.gauge(80, 290, 38, 20)
    out += drop(300, 620, 12, WATER_LIGHT, WATER_INK, 4) + drop(220, 560, 9, WATER_LIGHT, WATER_INK, 3)
    return out


def board():
    w, h = BOARD_W, BOARD_H
    out = rect(6, 6, w - 12, h - 12, METAL, 40, INK, 8)
    out += rect(26, 26, w - 52, h - 52, 'none', 28, METAL_DARK, 4)
    for x, y in ((46, 46), (w - 46, 46), (46, h - 46), (w - 46, h - 46)):
        out += circle(x, y, 12, METAL_LIGHT, INK, 5) + stroke(f'M{x - 6} {y - 6} L{x + 6} {y + 6}', INK, 4)
    # a faint groove under each column of cards
    out += rect(96, 60, 152, h - 120, '#AAB7C3', 30, INK, 0) + rect(w - 248, 60, 152, h - 120, '#AAB7C3', 30, INK, 0)
    return out


def shutter():
    w, h = BOARD_W, BOARD_H
    out = rect(4, 0, w - 8, h - 4, METAL_LIGHT, 24, INK, 8)
    slat = 44
    for y in range(slat, h - 60, slat):
        out += stroke(f'M10 {y} L{w - 10} {y}', METAL_DARK, 5) + stroke(f'M10 {y + 7} L{w - 10} {y + 7}', WHITE, 4)
    # the bottom bar with its handle, and Nilo's blue stripe so the child knows whose it is
    out += rect(4, h - 72, w - 8, 68, METAL, 20, INK, 8)
    out += rect(w / 2 - 90, h - 50, 180, 26, NILO['main'], 13, INK, 6)
    out += rect(w / 2 - 40, h - 44, 80, 14, NILO['light'], 7, INK, 0)
    return out


def shutter_box():
    w, h = BOARD_W + 40, 96
    out = rect(4, 4, w - 8, h - 8, METAL_DARK, 26, INK, 8)
    out += stroke(f'M30 {h / 2} L{w - 30} {h / 2}', METAL, 8)
    for x in (40, w - 40):
        out += circle(x, h / 2, 12, METAL_LIGHT, INK, 5)
    return out


def socket():
    return circle(24, 24, 20, METAL_DARK, INK, 6) + circle(24, 24, 9, INK, INK, 0)


def plug():
    # the cable's end, pointing right: its colour is the cable's, laid over this by the game
    return (rect(4, 10, 34, 30, WHITE, 10, INK, 6) + rect(36, 16, 16, 6, METAL_LIGHT, 2, INK, 4)
            + rect(36, 28, 16, 6, METAL_LIGHT, 2, INK, 4))


def spark():
    return sparkle(24, 24, 20, YELLOW, '#9A7412', 3) + circle(24, 24, 5, WHITE, INK, 0)


def transition():
    """The transition screen's picture: Nilo's board with a card and its partner, and the cable
    on its way from one to the other, crackling at its end."""
    out = rect(12, 30, 356, 300, METAL, 34, INK, 7)
    for x, y in ((38, 56), (342, 56), (38, 304), (342, 304)):
        out += circle(x, y, 9, METAL_LIGHT, INK, 4)
    out += place(card(wrench(), '#F28C28'), 34, 52, 0.46) + place(card(nut_and_bolt(), PALE_FRAME), 226, 188, 0.46)
    out += tube('M154 112 Q220 112 214 172', '#F28C28', 14) + circle(154, 112, 11, METAL_DARK, INK, 4)
    out += sparkle(214, 172, 26, YELLOW, '#9A7412', 4) + sparkle(246, 144, 12, WHITE) + sparkle(188, 150, 10, WHITE)
    out += circle(222, 248, 11, METAL_DARK, INK, 4)
    out += place(cast.figure('nilo', pose={'arm_right': 100, 'prop': -90}, mouth='open'), 96, 374, 0.56)
    return out


def write(name, w, h, body):
    path_ = os.path.join(HERE, name + '.svg')
    os.makedirs(os.path.dirname(path_), exist_ok=True)
    with open(path_, 'w') as f:
        f.write(svg(w, h, body))


def main():
    write('background', W, H, background())
    write('board', BOARD_W, BOARD_H, board())
    write('shutter', BOARD_W, BOARD_H, shutter())
    write('shutter_box', BOARD_W + 40, 96, shutter_box())
    write('socket', 48, 48, socket())
    write('plug', 56, 50, plug())
    write('spark', 48, 48, spark())
    write('transition', 380, 380, transition())
    draw_cards()


if __name__ == '__main__':
    main()
