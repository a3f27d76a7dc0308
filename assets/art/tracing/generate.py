#!/usr/bin/python3
"""Draws the letter-tracing game's art into this folder from the house-style pieces of the
jigsaw pictures (../puzzle/draw), so the game looks like its pictures: Suvi's lined writing
paper, the white board the letters stand on, the three pointers, the bar and the transition
picture. Run it from anywhere with Debian's python3: /usr/bin/python3 assets/art/tracing/generate.py"""
import os
import sys

sys.dont_write_bytecode = True
HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, '..', 'puzzle'))

from draw import props as p  # noqa: E402
from draw.chapter1 import letter_a  # noqa: E402
from draw.ink import (INK, LOOK, WHITE, GREEN, YELLOW, RED, PINK, WOOD, circle, heart, poly, rect, sparkle, star,  # noqa: E402
                      star_points, stroke, svg)

SUVI = LOOK['suvi']
PAPER, RULE = '#F7F2FF', '#ECE3FA'


def background():
    """The wall of lined paper behind the board (1334 x 750), with Suvi's things at the sides."""
    out = rect(0, 0, 1334, 750, PAPER, 0, INK, 0)
    for y in range(30, 750, 72):
        out += stroke(f'M-20 {y} L1354 {y}', RULE, 6)
    out += stroke('M120 -10 L120 760', '#F6D6E1', 5)  # the margin line
    # Left, above Suvi: hearts and a stamp pinned to the wall.
    out += heart(70, 230, 22, PINK) + heart(250, 180, 16, RED) + heart(300, 300, 13, PINK)
    out += p.stamp(180, 300, 0.7)
    # Right of the board: an envelope, a pencil cup and a sparkle.
    out += p.envelope(1240, 190, 150, 100, WHITE, RED, 8)
    out += sparkle(1200, 80, 18, YELLOW) + heart(1290, 330, 15, PINK)
    cup = rect(1190, 560, 100, 130, SUVI['light'], 16, INK, 6) + stroke('M1196 590 L1284 590', SUVI['main'], 6)
    out += p.pencil(1214, 462, 140, -86) + p.pencil(1266, 466, 140, -94, RED) + p.pencil(1240, 446, 140, -90, GREEN)
    out += cup
    out += rect(1140, 688, 200, 70, WOOD, 12, INK, 6)  # the end of the desk
    return out


def board():
    """The white card the letters stand on (760 x 660), taped to the wall at its top corners."""
    out = rect(8, 14, 744, 638, WHITE, 40, INK, 7)
    for x, turn in ((62, -40), (698, 40)):
        out += f'<g transform="translate({x} 50) rotate({turn})">' + rect(-52, -16, 104, 32, SUVI['accent'], 6, INK, 5) + '</g>'
    return out


def bar():
    """The progress bar's strip, white so the bar tints it in Suvi's colours (256 x 32)."""
    return rect(0, 0, 256, 32, WHITE, 16, INK, 0)


def pointer_start():
    """Where a stroke begins: a green button with a white star (100 x 100)."""
    return circle(50, 50, 42, GREEN, INK, 6) + star(50, 52, 24, WHITE, INK, 4)


def pointer_next():
    """The next stop along a stroke: a purple button whose arrow points the way (+x, 100 x 100)."""
    arrow = poly([(30, 38), (52, 38), (52, 24), (76, 50), (52, 76), (52, 62), (30, 62)], WHITE, INK, 4)
    return circle(50, 50, 42, SUVI['main'], INK, 6) + arrow


def pointer_end():
    """Where a stroke ends: a gold star (100 x 100)."""
    return poly(star_points(50, 53, 46, 22, 5), YELLOW, '#9A7412', 6)


def transition():
    """The opening picture (512 x 512): Suvi's letter, an A traced on it with paint, a pencil."""
    out = p.envelope(256, 360, 380, 230, WHITE, RED, -4)
    sheet = rect(120, 40, 272, 330, WHITE, 18, INK, 7)
    lane, strokes = letter_a(256, 200, 0.42, SUVI['light'], 6)
    (ax, ay), (bx, by) = strokes[0]
    paint = ''.join(circle(ax + (bx - ax) * t / 20, ay + (by - ay) * t / 20, 10, SUVI['main'], INK, 0) for t in range(21))
    (ax, ay), (bx, by) = strokes[1]
    paint += ''.join(circle(ax + (bx - ax) * t / 20, ay + (by - ay) * t / 20, 10, SUVI['main'], INK, 0) for t in range(12))
    out = sheet + lane + paint + out
    out += p.pencil(420, 270, 200, -60) + heart(90, 90, 22, PINK) + heart(440, 70, 16, RED)
    out += sparkle(80, 220, 20, YELLOW) + star(450, 180, 20)
    return out


def main():
    art = {
        'background': (1334, 750, background), 'board': (760, 660, board), 'bar': (256, 32, bar),
        'pointer_start': (100, 100, pointer_start), 'pointer_next': (100, 100, pointer_next),
        'pointer_end': (100, 100, pointer_end), 'transition': (512, 512, transition),
    }
    for name, (w, h, draw) in art.items():
        with open(os.path.join(HERE, name + '.svg'), 'w') as f:
            f.write(svg(w, h, draw()))


if __name__ == '__main__':
    main()
