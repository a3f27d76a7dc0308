#!/usr/bin/env python3
"""Draws the battleships duel's pictures: the sea and its pier, the cells, the splash and the
flame of a shot, the boats of the child and of Keld in each length (lying along the sea and
down it), the boards' frames, the placing panel, the ready and mode buttons, the shots and the
transition picture. Run it from this folder; it rewrites every SVG here."""

INK = "#2E3A46"
SEA, SEA_LIGHT, SEA_DARK = "#2F7DE1", "#A9D1FF", "#174A8C"
CHILD, CHILD_LIGHT, CHILD_DARK = "#F28C28", "#FFD3A6", "#9C4F0B"
KELD, KELD_LIGHT, KELD_DARK, KELD_ACCENT = "#3BB273", "#B8F0CF", "#1D6B42", "#F25C54"
YELLOW, WHITE, GREY_LIGHT, GREY = "#FFD23F", "#FFFFFF", "#D7DEE5", "#5C6B7A"
PITCH = 80


def svg(name, w, h, body):
    with open(f"{name}.svg", "w") as f:
        f.write(f'<svg xmlns="http://www.w3.org/2000/svg" width="{w}" height="{h}" viewBox="0 0 {w} {h}">\n{body}\n</svg>\n')


def stroke(width=6):
    return f'stroke="{INK}" stroke-width="{width}" stroke-linejoin="round" stroke-linecap="round"'


def wave(x, y, w, colour=SEA, width=4):
    """A small wave line of `w` pixels from (x, y)."""
    q = w / 4
    return (f'<path d="M{x} {y} q{q} {-q * 0.6} {2 * q} 0 t{2 * q} 0" fill="none" stroke="{colour}" '
            f'stroke-width="{width}" stroke-linecap="round"/>')


def boat(length, hull, light, dark, flag):
    """A boat of `length` cells lying to the right, in a box of length x 80 pixels."""
    w = PITCH * length
    m = 6
    top, bottom = 44, 70
    parts = []
    # Hull: a rounded boat shape, its bow to the right.
    parts.append(f'<path d="M{m + 4} {top} H{w - m - 2} Q{w - m + 2} {top} {w - m - 8} {bottom - 8} '
                 f'Q{w - m - 14} {bottom} {w - m - 26} {bottom} H{m + 18} Q{m + 6} {bottom} {m + 4} {bottom - 12} Z" '
                 f'fill="{hull}" {stroke()}/>')
    parts.append(f'<path d="M{m + 8} {top + 10} H{w - m - 12}" fill="none" stroke="{dark}" stroke-width="4" stroke-linecap="round"/>')
    if length == 1:
        # A little sailing boat: mast and sail.
        parts.append(f'<path d="M{w / 2} {top} V12" fill="none" {stroke(5)}/>')
        parts.append(f'<path d="M{w / 2 + 3} 14 L{w / 2 + 26} {top - 6} H{w / 2 + 3} Z" fill="{light}" {stroke(4)}/>')
        parts.append(f'<path d="M{w / 2 - 3} 18 L{w / 2 - 20} {top - 6} H{w / 2 - 3} Z" fill="{WHITE}" {stroke(4)}/>')
    else:
        # The cabin with round windows, a funnel and a flag at the back.
        cab_w = PITCH * (length - 1) - 20
        cx = m + 22
        parts.append(f'<rect x="{cx}" y="{top - 24}" width="{cab_w}" height="26" rx="8" fill="{light}" {stroke(5)}/>')
        for k in range(length - 1):
            wx = cx + 22 + k * (cab_w - 30) / max(1, length - 2) if length > 2 else cx + cab_w / 2
            parts.append(f'<circle cx="{wx:.0f}" cy="{top - 11}" r="6" fill="{WHITE}" {stroke(3)}/>')
        fx = cx + cab_w + 10
        parts.append(f'<rect x="{fx}" y="{top - 34}" width="16" height="36" rx="4" fill="{dark}" {stroke(4)}/>')
        parts.append(f'<path d="M{m + 12} {top} V10" fill="none" {stroke(4)}/>')
        parts.append(f'<path d="M{m + 14} 11 L{m + 34} 17 L{m + 14} 24 Z" fill="{flag}" {stroke(3)}/>')
    return w, "\n".join(parts)


def boats():
    for length in range(1, 5):
        for name, colours in (("ship", (CHILD, CHILD_LIGHT, CHILD_DARK, SEA)), ("ship_keld", (KELD, KELD_LIGHT, KELD_DARK, KELD_ACCENT))):
            w, body = boat(length, *colours)
            svg(f"{name}_{length}", w, PITCH, body)
            # Down the sea: the same boat turned a quarter clockwise, its bow at the bottom.
            svg(f"{name}_{length}_v", PITCH, w, f'<g transform="translate({PITCH} 0) rotate(90)">\n{body}\n</g>')


def cells():
    svg("cell", PITCH, PITCH,
        f'<rect x="3" y="3" width="74" height="74" rx="12" fill="{SEA_LIGHT}" stroke="{SEA_DARK}" stroke-width="4"/>\n'
        + wave(18, 34, 26, SEA, 4) + "\n" + wave(38, 56, 24, SEA, 4))
    # Open water: a white splash with drops.
    svg("splash", PITCH, PITCH,
        f'<path d="M20 56 Q16 40 26 34 Q28 22 36 30 Q40 14 46 30 Q54 22 54 36 Q64 40 60 56 Z" fill="{WHITE}" {stroke(4)}/>\n'
        f'<ellipse cx="40" cy="60" rx="26" ry="8" fill="{SEA_LIGHT}" {stroke(4)}/>\n'
        f'<circle cx="16" cy="24" r="5" fill="{WHITE}" {stroke(3)}/>\n<circle cx="64" cy="22" r="4" fill="{WHITE}" {stroke(3)}/>')
    # A boat found: a bright burst with a flame.
    pts = []
    import math
    for k in range(16):
        r = 36 if k % 2 == 0 else 22
        a = math.pi * 2 * k / 16 - math.pi / 2
        pts.append(f"{40 + r * math.cos(a):.1f},{40 + r * math.sin(a):.1f}")
    svg("flame", PITCH, PITCH,
        f'<polygon points="{" ".join(pts)}" fill="{YELLOW}" {stroke(4)}/>\n'
        f'<path d="M40 20 Q54 34 50 48 Q48 58 40 58 Q32 58 30 48 Q28 38 36 32 Q36 42 42 42 Q46 32 40 20 Z" fill="{KELD_ACCENT}" {stroke(4)}/>')


def frames():
    side = 400 + 2 * 18
    for name, fill, dark in (("frame", CHILD, CHILD_DARK), ("frame_keld", KELD, KELD_DARK)):
        svg(name, side, side,
            f'<rect x="4" y="4" width="{side - 8}" height="{side - 8}" rx="26" fill="{fill}" {stroke(6)}/>\n'
            f'<rect x="14" y="14" width="{side - 28}" height="{side - 28}" rx="14" fill="{SEA}" stroke="{dark}" stroke-width="4"/>\n'
            + "\n".join(f'<circle cx="{x}" cy="{y}" r="4" fill="{dark}"/>' for x in (9, side - 9) for y in (9, side - 9)))


def panels():
    svg("panel", 420, 140, f'<rect x="4" y="4" width="412" height="132" rx="26" fill="{CHILD_LIGHT}" {stroke(6)}/>')
    svg("slot", 130, 112, f'<rect x="4" y="4" width="122" height="104" rx="20" fill="{WHITE}" stroke="{CHILD_DARK}" stroke-width="5"/>\n'
        + wave(22, 84, 86, SEA_LIGHT, 6))
    svg("ready", 136, 136,
        f'<circle cx="68" cy="68" r="62" fill="{KELD}" {stroke(6)}/>\n'
        f'<path d="M38 70 L60 92 L100 46" fill="none" stroke="{INK}" stroke-width="22" stroke-linecap="round" stroke-linejoin="round"/>\n'
        f'<path d="M38 70 L60 92 L100 46" fill="none" stroke="{WHITE}" stroke-width="12" stroke-linecap="round" stroke-linejoin="round"/>')
    svg("shot", 36, 36, f'<circle cx="18" cy="18" r="14" fill="{INK}" stroke="{INK}" stroke-width="3"/>\n'
        f'<circle cx="13" cy="13" r="4" fill="{GREY_LIGHT}"/>')
    svg("shot_used", 36, 36, f'<circle cx="18" cy="18" r="12" fill="{GREY_LIGHT}" stroke="{GREY}" stroke-width="3"/>')


def mini_board(x, y, cell, boat_colour, light):
    parts = [f'<rect x="{x}" y="{y}" width="{3 * cell}" height="{3 * cell}" rx="6" fill="{SEA_LIGHT}" stroke="{SEA_DARK}" stroke-width="3"/>']
    for k in (1, 2):
        parts.append(f'<path d="M{x + k * cell} {y} V{y + 3 * cell} M{x} {y + k * cell} H{x + 3 * cell}" stroke="{SEA_DARK}" stroke-width="2"/>')
    parts.append(f'<rect x="{x + 3}" y="{y + cell + 4}" width="{2 * cell - 6}" height="{cell - 8}" rx="{(cell - 8) / 2}" fill="{boat_colour}" {stroke(3)}/>')
    parts.append(f'<rect x="{x + cell * 0.5}" y="{y + cell + 1}" width="{cell * 0.7}" height="{cell * 0.35}" rx="2" fill="{light}" stroke="{INK}" stroke-width="2"/>')
    return "\n".join(parts)


def modes():
    svg("mode_solo", 112, 112, f'<circle cx="56" cy="56" r="50" fill="{WHITE}" {stroke(6)}/>\n' + mini_board(29, 29, 18, KELD, KELD_LIGHT))
    svg("mode_match", 112, 112, f'<circle cx="56" cy="56" r="50" fill="{WHITE}" {stroke(6)}/>\n'
        + mini_board(14, 38, 12, CHILD, CHILD_LIGHT) + "\n" + mini_board(62, 38, 12, KELD, KELD_LIGHT))
    svg("mode_mark", 128, 128, f'<circle cx="64" cy="64" r="58" fill="none" stroke="{YELLOW}" stroke-width="10"/>\n'
        f'<circle cx="64" cy="64" r="63" fill="none" stroke="{INK}" stroke-width="2"/>')


def background():
    w, h = 1334, 750
    parts = [f'<rect x="0" y="0" width="{w}" height="{h}" fill="#CDE8FF"/>',
             f'<path d="M0 120 Q160 100 330 120 T660 120 T990 120 T1334 120 V{h} H0 Z" fill="{SEA_LIGHT}" stroke="{SEA}" stroke-width="6"/>']
    for (x, y) in ((160, 60), (1180, 50)):
        parts.append(f'<path d="M{x - 60} {y + 20} Q{x - 62} {y - 4} {x - 34} {y} Q{x - 20} {y - 26} {x + 6} {y - 8} Q{x + 34} {y - 22} {x + 46} {y + 2} '
                     f'Q{x + 70} {y + 4} {x + 62} {y + 20} Z" fill="{WHITE}" stroke="{GREY_LIGHT}" stroke-width="4"/>')
    for (x, y) in ((40, 200), (560, 170), (700, 250), (60, 680), (600, 450), (1290, 690), (30, 430), (1300, 300)):
        parts.append(wave(x, y, 36, SEA, 5))
    # A little island with a lighthouse on the left, seen when the child plays alone (the
    # child's own sea covers it in a match).
    parts.append(f'<path d="M120 520 Q150 450 230 440 Q290 400 360 440 Q440 450 460 520 Z" fill="#FFE7A3" {stroke(6)}/>')
    parts.append(f'<path d="M170 470 Q200 452 230 462" fill="none" stroke="{KELD}" stroke-width="10" stroke-linecap="round"/>')
    parts.append(f'<path d="M262 440 L276 250 H324 L338 440 Z" fill="{WHITE}" {stroke(6)}/>')
    for y0, y1 in ((300, 330), (380, 410)):
        k0, k1 = (y0 - 250) / 190 * 14, (y1 - 250) / 190 * 14
        parts.append(f'<path d="M{276 - k0:.0f} {y0} H{324 + k0:.0f} L{324 + k1:.0f} {y1} H{276 - k1:.0f} Z" fill="{KELD_ACCENT}" {stroke(5)}/>')
    parts.append(f'<rect x="268" y="212" width="64" height="40" rx="8" fill="{YELLOW}" {stroke(6)}/>')
    parts.append(f'<path d="M262 214 Q300 170 338 214 Z" fill="{KELD_ACCENT}" {stroke(6)}/>')
    parts.append(f'<rect x="288" y="400" width="24" height="40" rx="10" fill="{SEA_DARK}" {stroke(4)}/>')
    parts.append(wave(100, 560, 40, SEA, 5))
    parts.append(wave(420, 575, 40, SEA, 5))
    # The pier Keld stands on, between the two seas.
    parts.append(f'<rect x="560" y="572" width="214" height="28" rx="8" fill="#C98B4F" {stroke(6)}/>')
    for x in (582, 752):
        parts.append(f'<rect x="{x - 10}" y="598" width="20" height="160" rx="6" fill="#9C6A3A" {stroke(6)}/>')
    for x in (610, 650, 690, 730):
        parts.append(f'<path d="M{x} 578 V594" stroke="#9C6A3A" stroke-width="4" stroke-linecap="round"/>')
    svg("background", w, h, "\n".join(parts))


def transition():
    parts = [f'<rect x="4" y="4" width="472" height="312" rx="30" fill="{SEA_LIGHT}" {stroke(6)}/>']
    for k in range(1, 6):
        parts.append(f'<path d="M{4 + k * 78.7:.0f} 8 V312" stroke="{WHITE}" stroke-width="3"/>')
    for k in range(1, 4):
        parts.append(f'<path d="M8 {4 + k * 78} H472" stroke="{WHITE}" stroke-width="3"/>')
    _, child = boat(3, CHILD, CHILD_LIGHT, CHILD_DARK, SEA)
    _, keld = boat(3, KELD, KELD_LIGHT, KELD_DARK, KELD_ACCENT)
    parts.append(f'<g transform="translate(20 190)">\n{child}\n</g>')
    parts.append(f'<g transform="translate(460 60) scale(-1 1)">\n{keld}\n</g>')
    parts.append(f'<g transform="translate(200 110)">' + open("splash.svg").read().split("\n", 1)[1].rsplit("</svg>", 1)[0] + "</g>")
    svg("transition", 480, 320, "\n".join(parts))


if __name__ == "__main__":
    boats()
    cells()
    frames()
    panels()
    modes()
    background()
    transition()
