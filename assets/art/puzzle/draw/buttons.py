"""The sub-menu's game buttons: a round button holding a small picture of its game, ringed in the
colours of the game's character. Icons are drawn in a 150 × 150 box, inside a circle of radius
60 about (75, 75); disc() and disc_below() give them a round sky and ground."""
import math

from .ink import INK, LOOK, n, st, svg

C, R = 75, 60  # the picture's circle


def disc(fill):
    return f'<circle cx="{C}" cy="{C}" r="{R}" {st(fill, INK, 0)}/>'


def disc_below(y, fill, outline=None, sw=0):
    """The part of the picture's circle below the height y (a ground, a floor, the sea)."""
    dx = math.sqrt(max(R * R - (y - C) ** 2, 0))
    large = 1 if y < C else 0
    d = f'M{n(C - dx)} {n(y)} L{n(C + dx)} {n(y)} A{R} {R} 0 {large} 1 {n(C - dx)} {n(y)} Z'
    return f'<path d="{d}" {st(fill, outline or INK, sw)}/>'


def button(icon, look, pressed):
    """A game button's SVG: the icon in its round frame; pressed sinks it a little and fills
    the ring with the character's main colour."""
    l = LOOK[look]
    ring = f'<circle cx="{C}" cy="{C}" r="{R + 5}" fill="none" stroke="{l["dark"]}" stroke-width="14"/>'
    ring += f'<circle cx="{C}" cy="{C}" r="{R + 5}" fill="none" stroke="{l["main"] if pressed else l["light"]}" stroke-width="6"/>'
    body = icon + ring
    if pressed:
        body = f'<g transform="translate(75 79) scale(0.93) translate(-75 -75)">{body}</g>'
    return svg(150, 150, body)
