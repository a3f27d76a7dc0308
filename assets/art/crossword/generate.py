#!/usr/bin/python3
"""Draws the picture crossword's art into this folder: the fourteen symbols a grid is dealt
from, the board and its tiles, the trace's highlight, the word's board, slots and arrows, the
room behind them and the transition picture. The symbols are the word games' own pictures
(../puzzle/draw/props.py), so the grid looks like the game's jigsaw picture.
Run it from anywhere with Debian's python3: /usr/bin/python3 assets/art/crossword/generate.py"""
import math
import os
import sys

sys.dont_write_bytecode = True
HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, '..', 'puzzle'))

from draw import props as p  # noqa: E402
from draw.ink import (INK, LOOK, WHITE, YELLOW, PINK, RED, WOOD, WOOD_DARK, circle, ellipse, heart, n, path,  # noqa: E402
                      place, poly, rect, sparkle, star, stroke, svg)

KELD, SUVI = LOOK['keld'], LOOK['suvi']
CREAM = '#FFF6EC'
MINT = '#EAFBF1'
MINT_DOT = '#CFF2DE'
KRAFT = '#D9A066'
KRAFT_DARK = '#A86B2E'

SYMBOL_BOX = 130  # px: a symbol's picture; a grid tile is 150


def parcel(x, y, s=1.0):
    """A parcel tied with string, a label on its front, centred on (x, y)."""
    w, h = 96 * s, 74 * s
    out = rect(x - w / 2, y - h / 2 + 6 * s, w, h, KRAFT, 8, INK, 5)
    out += poly([(x - w / 2, y - h / 2 + 6 * s), (x - w / 2 + 14 * s, y - h / 2 - 10 * s), (x + w / 2 + 14 * s, y - h / 2 - 10 * s),
                 (x + w / 2, y - h / 2 + 6 * s)], '#E8B87F', INK, 5)
    out += stroke(f'M{n(x + 4 * s)} {n(y - h / 2 - 8 * s)} L{n(x - 6 * s)} {n(y - h / 2 + 6 * s)} L{n(x - 6 * s)} {n(y + h / 2 + 6 * s)}', KRAFT_DARK, 6 * s)
    out += rect(x + 8 * s, y + 2 * s, 30 * s, 20 * s, WHITE, 3, INK, 3)
    return out + path(f'M{n(x - 6 * s)} {n(y - h / 2 + 6 * s)} q{n(-18 * s)} {n(-22 * s)} {n(-26 * s)} {n(-6 * s)} q{n(4 * s)} {n(10 * s)} {n(26 * s)} {n(6 * s)} Z '
                      f'M{n(x - 6 * s)} {n(y - h / 2 + 6 * s)} q{n(14 * s)} {n(-24 * s)} {n(26 * s)} {n(-10 * s)} q{n(-2 * s)} {n(10 * s)} {n(-26 * s)} {n(10 * s)} Z',
                      PINK, INK, 3)


def symbol(kind, s=1.0):
    """One symbol drawn in the middle of its box."""
    c = SYMBOL_BOX / 2
    if kind == 'postbox':
        return p.post_box(c, c + 56 * s, 0.37 * s, RED)
    if kind == 'parcel':
        return parcel(c, c, s)
    return p.symbol(kind, c, c, s)


# The symbols in the order of assets/levels/Crossword/symbols.txt.
SYMBOLS = ['envelope', 'stamp', 'postbox', 'pencil', 'parcel', 'heart', 'star', 'sun', 'moon', 'flower', 'fish',
           'apple', 'house', 'drop']


def tile(size=150):
    return rect(4, 4, size - 8, size - 8, WHITE, 24, INK, 5)


def highlight(size=150):
    """A traced cell: Suvi's purple, the colour of her letter's ink."""
    return rect(4, 4, size - 8, size - 8, SUVI['light'], 24, SUVI['main'], 7)


def board(size=650):
    return rect(4, 4, size - 8, size - 8, KELD['main'], 36, INK, 7) + rect(16, 16, size - 32, size - 32, 'none', 28, KELD['light'], 3)


def word_board(w=190, h=540):
    return rect(4, 4, w - 8, h - 8, KELD['main'], 30, INK, 7) + rect(15, 15, w - 30, h - 30, 'none', 22, KELD['light'], 3)


def slot(size=140):
    return rect(4, 4, size - 8, size - 8, CREAM, 22, INK, 6)


def arrow(w=60, h=40):
    """The way the word reads, from one slot to the next: a round-tipped chevron pointing down."""
    chevron = f'M12 10 L{n(w / 2)} {n(h - 12)} L{n(w - 12)} 10'
    return stroke(chevron, INK, 18) + stroke(chevron, WHITE, 7)


def background(w=1334, h=750):
    """Keld's shop wall in soft mint with rows of dots, a pale floor, and the letter's things
    drifting faintly in the corners."""
    out = rect(0, 0, w, h, MINT, 0, INK, 0)
    for row in range(7):
        for col in range(14):
            x = 48 + col * 100 + (50 if row % 2 else 0)
            y = 40 + row * 90
            out += circle(x, y, 7, MINT_DOT, INK, 0)
    out += rect(-10, 672, w + 20, 100, KELD['light'], 0, '#9ED9B7', 5)
    out += stroke(f'M0 700 L{w} 700', '#A9E2C2', 3)
    faint = '#BFE6CF'
    out += place(p.envelope(0, 0, 110, 74, '#F6FFF9', '#F7D2DC').replace(INK, faint), 1240, 110, 1, -12)
    out += place(p.envelope(0, 0, 80, 54, '#F6FFF9', '#F7D2DC').replace(INK, faint), 1150, 620, 1, 10)
    out += heart(1275, 420, 20, '#F7D2DC', faint, 4) + heart(90, 330, 16, '#F7D2DC', faint, 4)
    out += star(230, 90, 22, '#FFF3C4', faint, 4) + sparkle(1200, 250, 16, '#FFF3C4', faint, 3)
    return out


def transition(w=600, h=400):
    """Keld's board of three picture cards, the word of Suvi's letter, and his magnifier."""
    out = rect(60, 40, 480, 260, KELD['main'], 30, INK, 7)
    for i, kind in enumerate(('envelope', 'stamp', 'heart')):
        x = 100 + i * 145
        out += rect(x, 75, 120, 190, WHITE, 18, INK, 6) + p.symbol(kind, x + 60, 170, 1.0)
    out += p.magnifier(500, 300, 1.0, -140)
    out += star(40, 340, 26) + star(560, 40, 22) + sparkle(120, 350, 16, YELLOW)
    return out


def main():
    def write(name, w, h, body):
        with open(os.path.join(HERE, name + '.svg'), 'w') as f:
            f.write(svg(w, h, body))

    for kind in SYMBOLS:
        write('symbol_' + kind, SYMBOL_BOX, SYMBOL_BOX, symbol(kind, 1.1))
    write('tile', 150, 150, tile())
    write('highlight', 150, 150, highlight())
    write('board', 650, 650, board())
    write('word_board', 190, 540, word_board())
    write('slot', 140, 140, slot())
    write('arrow', 60, 40, arrow())
    write('background', 1334, 750, background())
    write('transition', 600, 400, transition())


if __name__ == '__main__':
    main()
