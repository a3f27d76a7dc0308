#!/usr/bin/python3
"""Draws firestation/transition.svg, the picture of the fire station's transition screen: the
station of the game's jigsaw picture (its hall, its tower with the bell and the hoses hung to dry,
Brax's truck in the garage) with a tangle of three hoses in front of it, one with the nozzle.
It draws with the jigsaw pictures' own pieces, so the truck and the station look the same
wherever they appear. Run it with Debian's python3: /usr/bin/python3 assets/art/firestation/draw_transition.py"""
import os
import sys

sys.dont_write_bytecode = True
HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, '..', 'puzzle'))

from draw import props as p, vehicles as v  # noqa: E402
from draw.ink import INK, GREY_LIGHT, RED, WHITE, YELLOW, ellipse, path, place, rect, stroke, tube  # noqa: E402

# The picture is cut from the jigsaw picture's space (1200 x 900): x 380 to 1280, y 20 to 760.
X0, Y0, W, H = 380, 20, 900, 740


def station():
    out = ellipse(800, 724, 420, 26, '#D7DEE5', INK, 0)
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
    for i, x in enumerate((440, 500, 550)):
        out += tube(f'M{x} 260 Q{x - 20 + i * 6} 460 {x + 4} 560', WHITE, 16)
    return out


def tangle():
    """Three hoses in the game's colours heaped in front of the white door, one ending in the nozzle."""
    hoses = [('M860 740 C880 640 1010 620 1010 690 C1010 740 930 740 940 690 C950 640 1060 620 1100 680', '#F2C230'),
             ('M900 748 C960 700 1080 700 1060 650 C1040 610 970 650 1000 700 C1020 740 1120 730 1150 700', '#8E5CD9'),
             ('M950 745 C1000 690 940 640 900 660 C860 690 930 740 1010 720 C1080 700 1120 640 1150 600', '#3BB273')]
    out = ''
    for d, colour in hoses:
        out += tube(d, colour, 22)
    out += p.nozzle(1150, 600, 0.6, -55)
    out += p.spray(1172, 566, 110, 40, -45)
    return out


def main():
    body = f'<g transform="translate({-X0} {-Y0})">' + station() + tangle() + '</g>'
    svg = (f'<svg xmlns="http://www.w3.org/2000/svg" width="{W}" height="{H}" viewBox="0 0 {W} {H}">\n'
           + body + '\n</svg>\n')
    with open(os.path.join(HERE, 'transition.svg'), 'w') as f:
        f.write(svg)


if __name__ == '__main__':
    main()
