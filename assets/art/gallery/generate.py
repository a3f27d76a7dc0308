#!/usr/bin/python3
"""Draws the jigsaw gallery's art (this folder) and the ambient scenery (../scenery) as SVG: flat
fills, thick round-joined outlines, the characters' colours. Run it from anywhere."""
import os

HERE = os.path.dirname(os.path.abspath(__file__))
SCENERY = os.path.join(HERE, '..', 'scenery')
os.makedirs(SCENERY, exist_ok=True)
INK = '#2E3A46'
LOOK = {  # main, light, dark, accent
    'nilo': ('#2F7DE1', '#A9D1FF', '#174A8C', '#FFD23F'),
    'brax': ('#F28C28', '#FFD3A6', '#9C4F0B', '#2F7DE1'),
    'keld': ('#3BB273', '#B8F0CF', '#1D6B42', '#F25C54'),
    'suvi': ('#8E5CD9', '#D9C6FA', '#4E2A8C', '#FFB3C7'),
    'heli': ('#F2C230', '#FFF0B3', '#9A7412', '#E4572E'),
    'extra': ('#5C6B7A', '#D7DEE5', '#2E3A46', '#FFFFFF'),
}
# The chapters' rows of the gallery wear the colours of their chapter cards.
CHAPTER = ['nilo', 'suvi', 'brax', 'heli']


def svg(folder, name, w, h, body):
    with open(os.path.join(folder, name + '.svg'), 'w') as f:
        f.write(f'<svg xmlns="http://www.w3.org/2000/svg" width="{w}" height="{h}" viewBox="0 0 {w} {h}">\n{body}\n</svg>\n')


def st(fill, stroke=INK, sw=6):
    return f'fill="{fill}" stroke="{stroke}" stroke-width="{sw}" stroke-linejoin="round" stroke-linecap="round"'


def line(stroke, sw):
    return f'fill="none" stroke="{stroke}" stroke-width="{sw}" stroke-linejoin="round" stroke-linecap="round"'


def piece_path(x, y, s):
    """A jigsaw piece of side s with its top-left corner at x, y: a tab on top and on the right,
    a blank on the left, a straight bottom."""
    k = s / 100.0
    p = lambda px, py: f'{x + px * k:.1f} {y + py * k:.1f}'
    return (f'M{p(0, 0)} L{p(36, 0)} C{p(30, -22)} {p(70, -22)} {p(64, 0)} L{p(100, 0)} L{p(100, 36)} '
            f'C{p(122, 30)} {p(122, 70)} {p(100, 64)} L{p(100, 100)} L{p(0, 100)} L{p(0, 64)} '
            f'C{p(22, 70)} {p(22, 30)} {p(0, 36)} Z')


def star(cx, cy, r, fill, sw=5):
    import math
    pts = []
    for i in range(10):
        a = math.pi / 2 + i * math.pi / 5
        rr = r if i % 2 == 0 else r * 0.48
        pts.append(f'{cx + rr * math.cos(a):.1f},{cy - rr * math.sin(a):.1f}')
    return f'<polygon points="{" ".join(pts)}" {st(fill, INK, sw)}/>'


# ---------- the gallery's wall ----------
wall = ['<rect width="1334" height="750" fill="#EAF0F7"/>']
for x in range(0, 1334, 120):
    wall.append(f'<rect x="{x + 60}" y="0" width="60" height="600" fill="#E1E9F3"/>')
wall.append(f'<path d="M0 96 H1334" {line("#C9D5E3", 10)}/>')
wall.append(f'<rect x="-10" y="664" width="1354" height="110" {st("#FFD3A6", "#9C4F0B", 8)}/>')
wall.append(f'<path d="M0 690 H1334" {line("#F2B872", 6)}/>')
for x in range(40, 1334, 160):
    wall.append(f'<rect x="{x}" y="702" width="110" height="36" rx="12" {st("#FBE3C6", "#E0A970", 5)}/>')
svg(HERE, 'background', 1334, 750, ''.join(wall))

# ---------- the sign over the gallery: two framed pictures ----------
svg(HERE, 'sign', 150, 110,
    f'<rect x="8" y="18" width="84" height="68" rx="10" {st("#F28C28")} transform="rotate(-8 50 52)"/>'
    f'<rect x="19" y="29" width="62" height="46" rx="4" {st("#A9D1FF", INK, 4)} transform="rotate(-8 50 52)"/>'
    f'<path d="M22 70 Q40 50 58 64 Q70 54 80 62" {line("#3BB273", 6)} transform="rotate(-8 50 52)"/>'
    f'<rect x="58" y="28" width="84" height="68" rx="10" {st("#8E5CD9")} transform="rotate(7 100 62)"/>'
    f'<rect x="69" y="39" width="62" height="46" rx="4" {st("#FFF0B3", INK, 4)} transform="rotate(7 100 62)"/>'
    f'<path d="{piece_path(86, 50, 26)}" {st("#F25C54", INK, 4)} transform="rotate(7 100 62)"/>')

# ---------- the gallery's frames, one colour a chapter ----------
for c, who in enumerate(CHAPTER):
    main, light, dark, accent = LOOK[who]
    body = (f'<rect x="3" y="3" width="114" height="90" rx="16" {st(main, INK, 5)}/>'
            f'<path d="M12 9 H108" {line(light, 3)}/>'
            f'<rect x="13" y="13" width="94" height="70" rx="3" {st(dark, dark, 2)}/>')
    svg(HERE, f'frame_{c}', 120, 96, body)

# ---------- a picture not opened yet: a closed card with a padlock ----------
svg(HERE, 'locked', 400, 300,
    f'<rect x="0" y="0" width="400" height="300" fill="#D7DEE5"/>'
    f'<path d="{piece_path(120, 70, 150)}" {st("#EEF2F6", "#B3BFCB", 10)}/>'
    f'<path d="M168 150 V118 a32 32 0 0 1 64 0 V150" {line(INK, 20)}/>'
    f'<path d="M168 150 V118 a32 32 0 0 1 64 0 V150" {line("#8E9BA8", 8)}/>'
    f'<rect x="146" y="146" width="108" height="88" rx="18" {st("#5C6B7A", INK, 8)}/>'
    f'<circle cx="200" cy="182" r="11" fill="{INK}"/><rect x="194" y="186" width="12" height="26" rx="6" fill="{INK}"/>')

# ---------- the difficulty pop-up ----------
svg(HERE, 'popup_panel', 880, 560,
    f'<rect x="8" y="8" width="864" height="544" rx="60" {st("#FFF7E6", INK, 12)}/>'
    f'<rect x="36" y="36" width="808" height="488" rx="40" {line("#F3D9A4", 8)}/>'
    f'<circle cx="70" cy="70" r="12" {st("#FFD23F", INK, 5)}/><circle cx="70" cy="490" r="12" {st("#FFD23F", INK, 5)}/>')
svg(HERE, 'frame_popup', 440, 340,
    f'<rect x="4" y="4" width="432" height="332" rx="22" {st("#FFD23F", INK, 8)}/>'
    f'<rect x="14" y="14" width="412" height="312" rx="12" {line("#9A7412", 5)}/>'
    f'<rect x="20" y="20" width="400" height="300" rx="4" fill="#9A7412"/>')
# easy, middle, hard: a grid of 2, 3 or 4 pieces a side, and one to three stars
for d, (n, who) in enumerate(((2, 'keld'), (3, 'heli'), (4, 'brax'))):
    main, light, dark, _ = LOOK[who]
    body = f'<rect x="5" y="5" width="240" height="130" rx="36" {st(main, INK, 8)}/>'
    body += f'<rect x="22" y="18" width="104" height="104" rx="12" {st("#FFFFFF", INK, 5)}/>'
    cell = 88 / n
    for i in range(n):
        for j in range(n):
            fill = light if (i + j) % 2 == 0 else '#FFFFFF'
            body += (f'<rect x="{30 + i * cell + 2:.1f}" y="{26 + j * cell + 2:.1f}" width="{cell - 4:.1f}" '
                     f'height="{cell - 4:.1f}" rx="{max(3, cell / 6):.1f}" {st(fill, dark, 3)}/>')
    for y in ((70,), (52, 88), (40, 70, 100))[d]:
        body += star(186, y, 17, '#FFD23F', 4)
    svg(HERE, f'difficulty_{d}', 250, 140, body)
svg(HERE, 'close', 100, 100,
    f'<circle cx="50" cy="50" r="44" {st("#F25C54", INK, 7)}/>'
    f'<path d="M33 33 L67 67 M67 33 L33 67" {line("#FFFFFF", 12)}/>')

# ---------- the board ----------
svg(HERE, 'board_frame', 780, 600,
    f'<rect x="6" y="6" width="768" height="588" rx="34" {st("#D98B45", "#7A3D0A", 10)}/>'
    f'<rect x="20" y="20" width="740" height="560" rx="20" {line("#F2B872", 6)}/>'
    + ''.join(f'<circle cx="{x}" cy="{y}" r="7" {st("#FFD3A6", "#7A3D0A", 4)}/>'
              for x, y in ((18, 18), (762, 18), (18, 582), (762, 582))))
svg(HERE, 'list_panel', 320, 560,
    f'<rect x="5" y="5" width="310" height="550" rx="40" {st("#FFFFFF", INK, 8)}/>'
    f'<rect x="18" y="18" width="284" height="524" rx="28" fill="#F1F4F7"/>')
svg(HERE, 'hint_button', 120, 120,
    f'<circle cx="60" cy="60" r="52" {st("#FFD23F", INK, 7)}/>'
    f'<path d="M20 60 Q60 22 100 60 Q60 98 20 60 Z" {st("#FFFFFF", INK, 6)}/>'
    f'<circle cx="60" cy="60" r="17" {st("#2F7DE1", INK, 5)}/><circle cx="60" cy="60" r="7" fill="{INK}"/>'
    f'<circle cx="66" cy="54" r="4" fill="#FFFFFF"/>')
grid = ''.join(f'<rect x="{x}" y="{y}" width="30" height="24" rx="5" {st("#FFFFFF", INK, 5)}/>'
               f'<rect x="{x + 7}" y="{y + 6}" width="16" height="12" rx="2" fill="{c}"/>'
               for (x, y), c in zip(((27, 31), (63, 31), (27, 65), (63, 65)), ('#3BB273', '#F28C28', '#8E5CD9', '#F2C230')))
svg(HERE, 'gallery_button', 120, 120, f'<circle cx="60" cy="60" r="52" {st("#2F7DE1", INK, 7)}/>' + grid)
svg(HERE, 'sparkle', 48, 48,
    f'<path d="M24 3 Q28 20 45 24 Q28 28 24 45 Q20 28 3 24 Q20 20 24 3 Z" {st("#FFFFFF", INK, 3)}/>')
svg(HERE, 'confetti', 26, 16, f'<rect x="2" y="2" width="22" height="12" rx="4" {st("#FFFFFF", INK, 3)}/>')

# ---------- the stand the friends cheer from: three steps, bunting on top ----------
stand = ''
for y, h, fill, top in ((10, 80, '#3BB273', '#B8F0CF'), (90, 80, '#F25C54', '#FFB3C7'), (170, 76, '#2F7DE1', '#A9D1FF')):
    stand += f'<rect x="6" y="{y}" width="388" height="{h}" rx="14" {st(fill, INK, 6)}/>'
    stand += f'<rect x="18" y="{y + 9}" width="364" height="14" rx="7" fill="{top}"/>'
svg(HERE, 'stand', 400, 250, stand)

# ---------- the chapter menu's button into the gallery: a frame with a piece lifted out ----------
main, light, dark, accent = LOOK['extra']
svg(HERE, 'load_button', 170, 150,
    f'<rect x="6" y="14" width="150" height="126" rx="20" {st(main, INK, 7)}/>'
    f'<rect x="22" y="30" width="118" height="94" rx="6" {st("#A9D1FF", INK, 5)}/>'
    f'<circle cx="118" cy="54" r="12" {st("#FFD23F", INK, 4)}/>'
    f'<path d="M25 112 Q58 72 92 100 Q112 84 137 100 V121 H25 Z" {st("#3BB273", INK, 5)}/>'
    f'<path d="{piece_path(46, 46, 30)}" {st(dark, dark, 3)}/>'
    f'<path d="{piece_path(110, 8, 40)}" {st(accent, INK, 6)} transform="rotate(14 130 28)"/>')

# ---------- scenery: sky clouds, storm clouds, a lightning bolt ----------
def cloud(w, h, fill, outline, puffs):
    body = ''
    for cx, cy, r in puffs:
        body += f'<circle cx="{cx}" cy="{cy}" r="{r}" {st(fill, outline, 6)}/>'
    base = f'<rect x="{puffs[0][0]}" y="{h - 46}" width="{puffs[-1][0] - puffs[0][0]}" height="40" rx="20" {st(fill, outline, 6)}/>'
    cover = ''.join(f'<circle cx="{cx}" cy="{cy}" r="{r - 3}" fill="{fill}"/>' for cx, cy, r in puffs)
    # the puffs' lower arcs and the base's top edge vanish inside the cloud
    cover += f'<rect x="{puffs[0][0] + 3}" y="{h - 62}" width="{puffs[-1][0] - puffs[0][0] - 6}" height="53" fill="{fill}"/>'
    return body + base + cover


svg(SCENERY, 'cloud_0', 260, 120, cloud(260, 120, '#FFFFFF', '#7D8B99', [(52, 76, 38), (110, 54, 48), (168, 62, 40), (212, 80, 32)]))
svg(SCENERY, 'cloud_1', 200, 100, cloud(200, 100, '#FFFFFF', '#7D8B99', [(48, 64, 32), (100, 46, 38), (152, 64, 32)]))
svg(SCENERY, 'cloud_2', 300, 130, cloud(300, 130, '#FFFFFF', '#7D8B99',
                                           [(50, 86, 36), (104, 62, 46), (164, 50, 50), (222, 70, 40), (258, 90, 28)]))
storm = cloud(360, 170, '#5C6B7A', INK, [(60, 112, 48), (132, 78, 62), (214, 70, 66), (282, 104, 50), (318, 124, 34)])
storm += f'<path d="M96 84 Q132 52 170 74" {line("#7D8B99", 8)}/><path d="M196 70 Q228 44 262 66" {line("#7D8B99", 8)}/>'
svg(SCENERY, 'storm_cloud', 360, 170, storm)
svg(SCENERY, 'lightning', 110, 190,
    f'<path d="M62 6 L16 102 H50 L34 184 L96 74 H60 L84 6 Z" {st("#FFD23F", "#9A7412", 7)}/>'
    f'<path d="M64 20 L34 90" {line("#FFF0B3", 6)}/>')
