#!/usr/bin/python3
"""Draws the menu art of this folder as SVG: flat fills, thick outlines, the characters' colours.
The chapter titles are glyph outlines (Andika Bold, the game's face for beginning readers, and
NanumSquareRound for Korean), since text inside SVG is not drawn. Needs python3-fonttools. Run it from anywhere."""
import os, math
from fontTools.ttLib import TTFont
from fontTools.pens.svgPathPen import SVGPathPen
from fontTools.pens.transformPen import TransformPen

OUT = os.path.dirname(os.path.abspath(__file__))
os.makedirs(OUT + '/titles', exist_ok=True)
os.makedirs(OUT + '/games', exist_ok=True)
LOOK = {  # main, light, dark, accent
 'nilo': ('#2F7DE1', '#A9D1FF', '#174A8C', '#FFD23F'),
 'brax': ('#F28C28', '#FFD3A6', '#9C4F0B', '#2F7DE1'),
 'keld': ('#3BB273', '#B8F0CF', '#1D6B42', '#F25C54'),
 'suvi': ('#8E5CD9', '#D9C6FA', '#4E2A8C', '#FFB3C7'),
 'heli': ('#F2C230', '#FFF0B3', '#9A7412', '#E4572E'),
 'extra': ('#5C6B7A', '#D7DEE5', '#2E3A46', '#FFFFFF'),
}
ORDER = ['nilo', 'brax', 'keld', 'suvi', 'heli', 'extra']
INK = '#2E3A46'

def svg(name, w, h, body):
    with open(f'{OUT}/{name}.svg', 'w') as f:
        f.write(f'<svg xmlns="http://www.w3.org/2000/svg" width="{w}" height="{h}" viewBox="0 0 {w} {h}">\n{body}\n</svg>\n')

def st(fill, stroke=INK, sw=6):
    return f'fill="{fill}" stroke="{stroke}" stroke-width="{sw}" stroke-linejoin="round" stroke-linecap="round"'

# ---------- text as paths ----------
FONTS = {'latin': TTFont('/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf'),
         'hangul': TTFont('/usr/share/fonts/truetype/nanum/NanumSquareRoundB.ttf'),
         'andika': TTFont('/usr/share/fonts/truetype/andika/Andika-Bold.ttf')}
def text_path(text, font_key, size, x, y, max_w, anchor='middle'):
    font = FONTS[font_key]
    gs = font.getGlyphSet(); cmap = font.getBestCmap(); upm = font['head'].unitsPerEm
    hmtx = font['hmtx']
    glyphs = [cmap.get(ord(c), '.notdef') for c in text]
    adv = sum(hmtx[g][0] for g in glyphs)
    scale = size / upm
    if adv * scale > max_w: scale = max_w / adv
    total = adv * scale
    start = x - total / 2 if anchor == 'middle' else x
    pen = SVGPathPen(gs)
    cx = 0
    for g in glyphs:
        tp = TransformPen(pen, (scale, 0, 0, -scale, start + cx * scale, y))
        gs[g].draw(tp)
        cx += hmtx[g][0]
    return pen.getCommands()

# ---------- side menu ----------
svg('side_panel', 130, 130, f'<rect x="5" y="5" width="120" height="120" rx="34" {st("#FFFFFF", "#2E3A46", 5)} fill-opacity="0.85"/>')
gear = ''.join(f'<rect x="44" y="6" width="22" height="26" rx="6" transform="rotate({a} 55 55)" {st("#5C6B7A", INK, 4)}/>' for a in range(0, 360, 45))
svg('side_options', 110, 110, gear + f'<circle cx="55" cy="55" r="32" {st("#5C6B7A")}/><circle cx="55" cy="55" r="13" {st("#FFFFFF")}/>')
svg('side_language', 110, 110, f'<circle cx="55" cy="52" r="44" {st("#A9D1FF")}/><path d="M30 88 L24 104 L46 94 Z" {st("#A9D1FF")}/>')
spk = f'<path d="M18 42 H38 L62 20 V90 L38 68 H18 Z" {st("#FFD23F")}/>'
svg('sound_on', 110, 110, f'<circle cx="55" cy="55" r="50" {st("#B8F0CF")}/>' + spk +
    f'<path d="M72 40 Q82 55 72 70" {st("none")}/><path d="M82 30 Q98 55 82 80" {st("none")}/>')
svg('sound_off', 110, 110, f'<circle cx="55" cy="55" r="50" {st("#D7DEE5")}/>' + spk +
    f'<path d="M72 42 L94 68 M94 42 L72 68" {st("none", "#E4572E", 8)}/>')
# ---------- drop-down panel ----------
# A long tab hanging from the top edge; only its rounded right end is on the screen, and it
# slides out to the last button shown.
svg('dropdown_panel', 720, 140, f'<rect x="4" y="4" width="712" height="132" rx="44" {st("#FFFFFF", INK, 5)} fill-opacity="0.9"/>')
# The way back to the chapter menu: a little house, neutral like the menus.
svg('dropdown_return', 110, 110, f'<circle cx="55" cy="55" r="49" {st("#5C6B7A", INK, 6)}/>'
    f'<path d="M26 56 L55 28 L84 56" {st("none", "#FFFFFF", 10)}/>'
    f'<path d="M36 54 V82 H74 V54" {st("#FFFFFF", "#FFFFFF", 6)}/><rect x="49" y="62" width="12" height="20" rx="3" fill="#5C6B7A"/>')
# The parents' corner: a grown-up holding a small child's hand.
svg('dropdown_parents', 110, 110, f'<circle cx="55" cy="55" r="50" {st("#FFD3A6")}/>'
    f'<circle cx="42" cy="30" r="10" {st("#2F7DE1", INK, 5)}/><path d="M30 86 V52 Q30 44 42 44 Q54 44 54 52 V86 Z" {st("#2F7DE1", INK, 5)}/>'
    f'<path d="M54 62 L66 68" {st("none", INK, 5)}/>'
    f'<circle cx="74" cy="54" r="8" {st("#F25C54", INK, 5)}/><path d="M65 86 V72 Q65 65 74 65 Q83 65 83 72 V86 Z" {st("#F25C54", INK, 5)}/>')
for i, k in enumerate(ORDER):
    main, light, dark, acc = LOOK[k]
    svg(f'back_{i}', 110, 110, f'<circle cx="55" cy="55" r="49" {st(main, dark, 6)}/>'
        f'<path d="M64 28 L36 55 L64 82" {st("none", acc, 14)}/>')

# ---------- splash ----------
# splash_studio.svg is drawn by hand.
svg('splash_children', 360, 360,
    f'<path d="M180 330 C60 250 20 180 40 110 C60 40 150 40 180 100 C210 40 300 40 320 110 C340 180 300 250 180 330 Z" {st("#F25C54", "#9C4F0B", 10)}/>'
    f'<circle cx="130" cy="150" r="26" {st("#FFF0B3", "#9C4F0B", 8)}/><circle cx="230" cy="150" r="20" {st("#FFF0B3", "#9C4F0B", 8)}/>'
    f'<path d="M118 200 Q180 250 242 200" {st("none", "#9C4F0B", 10)}/>')

# ---------- lobby ----------
svg('lobby_background', 1334, 750,
    '<rect width="1334" height="750" fill="#A9D1FF"/>'
    '<circle cx="1160" cy="130" r="80" fill="#FFD23F" stroke="#9A7412" stroke-width="8"/>'
    '<path d="M0 560 Q300 420 640 540 Q980 430 1334 540 V750 H0 Z" fill="#3BB273" stroke="#1D6B42" stroke-width="8"/>'
    '<path d="M0 650 Q400 560 760 650 Q1060 590 1334 650 V750 H0 Z" fill="#B8F0CF" stroke="#1D6B42" stroke-width="8"/>'
    '<path d="M140 150 q40 -50 90 -10 q50 -30 80 20 q40 10 20 50 h-190 q-40 -30 0 -60 Z" fill="#FFFFFF" stroke="#5C6B7A" stroke-width="6"/>')
# The play button and its arrow are two pictures, so the word beside the arrow keeps clear of it.
svg('lobby_play', 340, 150, f'<rect x="6" y="6" width="328" height="138" rx="69" {st("#F25C54", "#9C4F0B", 8)}/>')
svg('lobby_play_arrow', 60, 70, f'<path d="M8 6 L54 35 L8 64 Z" {st("#FFFFFF", "#9C4F0B", 6)}/>')
def character(k, hat):
    main, light, dark, acc = LOOK[k]
    return (f'<ellipse cx="100" cy="130" rx="78" ry="70" {st(main, dark, 8)}/>'
            f'<ellipse cx="100" cy="150" rx="44" ry="38" {st(light, dark, 6)}/>'
            f'<circle cx="72" cy="105" r="16" {st("#FFFFFF", dark, 5)}/><circle cx="128" cy="105" r="16" {st("#FFFFFF", dark, 5)}/>'
            f'<circle cx="75" cy="108" r="7" fill="{INK}"/><circle cx="131" cy="108" r="7" fill="{INK}"/>'
            f'<path d="M84 136 Q100 148 116 136" {st("none", dark, 6)}/>' + hat.format(a=acc, d=dark))
hats = {
 'nilo': '<path d="M100 20 Q130 50 100 70 Q70 50 100 20 Z" fill="{a}" stroke="{d}" stroke-width="6"/>',
 'brax': '<rect x="60" y="40" width="80" height="26" rx="8" fill="{a}" stroke="{d}" stroke-width="6"/>',
 'keld': '<path d="M70 66 L100 22 L130 66 Z" fill="{a}" stroke="{d}" stroke-width="6"/>',
 'suvi': '<circle cx="100" cy="46" r="20" fill="{a}" stroke="{d}" stroke-width="6"/>',
 'heli': '<path d="M40 52 H160 M100 52 V70" fill="none" stroke="{d}" stroke-width="10" stroke-linecap="round"/><circle cx="100" cy="52" r="10" fill="{a}" stroke="{d}" stroke-width="5"/>',
}
# The title screen's five friends are the cast's own rigs (assets/art/cast/), not drawn here.

# ---------- chapter menu ----------
svg('menu_background', 1334, 750,
    '<rect width="1334" height="750" fill="#B8F0CF"/>'
    + ''.join(f'<circle cx="{x}" cy="{y}" r="{r}" fill="#FFFFFF" fill-opacity="0.5"/>' for x, y, r in [(120,120,60),(420,640,90),(900,110,70),(1230,600,100),(700,380,40)]))
chapters = [('nilo', '<path d="M130 40 Q170 100 130 130 Q90 100 130 40 Z" fill="#A9D1FF" stroke="#174A8C" stroke-width="8"/><rect x="40" y="130" width="180" height="30" rx="10" fill="#5C6B7A" stroke="#2E3A46" stroke-width="8"/>'),
            ('suvi', '<rect x="50" y="60" width="160" height="110" rx="10" fill="#FFFFFF" stroke="#4E2A8C" stroke-width="8"/><path d="M50 62 L130 125 L210 62" fill="none" stroke="#4E2A8C" stroke-width="8" stroke-linejoin="round"/><path d="M130 150 c-14 -14 -24 -2 -10 12 l10 10 l10 -10 c14 -14 4 -26 -10 -12 Z" fill="#FFB3C7" stroke="#4E2A8C" stroke-width="4"/>'),
            ('brax', '<rect x="70" y="50" width="120" height="50" rx="12" fill="#2F7DE1" stroke="#9C4F0B" stroke-width="8"/><path d="M130 100 V180" stroke="#9C4F0B" stroke-width="16" stroke-linecap="round"/><path d="M190 75 H215 V120 H130" fill="none" stroke="#9C4F0B" stroke-width="8" stroke-linejoin="round"/>'),
            ('heli', '<path d="M60 120 Q40 70 90 70 Q100 30 150 45 Q200 40 200 90 Q230 110 200 130 Z" fill="#D7DEE5" stroke="#2E3A46" stroke-width="8" stroke-linejoin="round"/><path d="M135 125 L110 165 L135 160 L120 195 L165 145 L140 148 L155 125 Z" fill="#F2C230" stroke="#9A7412" stroke-width="6" stroke-linejoin="round"/>')]
for i, (k, icon) in enumerate(chapters):
    main, light, dark, acc = LOOK[k]
    svg(f'chapter_{i}', 260, 230, f'<rect x="8" y="8" width="244" height="214" rx="48" {st(light, dark, 10)}/>'
        f'<circle cx="130" cy="115" r="92" fill="{main}" fill-opacity="0.35"/>' + icon)

TITLES = {
 'ProblemWithThePipes': dict(es='Problema con las tuberías', en='Problem with the Pipes', de='Ärger mit den Rohren', fr='Problème de tuyaux',
                             pt='Problema nos canos', ru='Беда с трубами', it='Problema con i tubi', ko='수도관 문제'),
 "Suvi'sLetter": dict(es='La carta de Suvi', en="Suvi's Letter", de='Suvis Brief', fr='La lettre de Suvi', pt='A carta da Suvi',
                      ru='Письмо Суви', it='La lettera di Suvi', ko='수비의 편지'),
 'DayOfMaintenance': dict(es='Día de mantenimiento', en='Day of Maintenance', de='Reparaturtag', fr="Jour d'entretien",
                          pt='Dia de manutenção', ru='День ремонта', it='Giorno di manutenzione', ko='정비하는 날'),
 'TheGreatStorm': dict(es='La gran tormenta', en='The Great Storm', de='Der große Sturm', fr='La grande tempête',
                       pt='A grande tempestade', ru='Великая буря', it='La grande tempesta', ko='큰 폭풍'),
}
def advance(text, font_key, size):
    font = FONTS[font_key]
    cmap = font.getBestCmap(); hmtx = font['hmtx']
    return sum(hmtx[cmap.get(ord(c), '.notdef')][0] for c in text) * size / font['head'].unitsPerEm

def fitted_lines(text, font_key, max_w, max_h, size=40, smallest=24):
    """The words on one line at the full size when they fit, else on two balanced lines, and
    only then smaller: a long title wraps before it shrinks."""
    words = text.split(' ')
    splits = [[text]] + sorted(([' '.join(words[:i]), ' '.join(words[i:])] for i in range(1, len(words))),
                               key=lambda ls: max(advance(l, font_key, 1) for l in ls))
    for s in range(size, smallest - 1, -1):
        for lines in splits:
            if len(lines) * s * 1.05 <= max_h and all(advance(l, font_key, s) <= max_w for l in lines):
                return lines, s
    return splits[min(1, len(splits) - 1)], smallest

# Each chapter button wears a ribbon in its chapter's light colour; its title, one picture per
# language, holds only the words, in the chapter's dark colour, inside the ribbon's notches.
RIBBON = 'M14 16 H326 L308 62 L326 108 H14 L32 62 Z'
for ci, (chap, texts) in enumerate(TITLES.items()):
    main, light, dark, acc = LOOK[chapters[ci][0]]
    svg(f'ribbon_{ci}', 340, 124, f'<path d="{RIBBON}" {st(light, dark, 6)}/>')
    for code, t in texts.items():
        key = 'hangul' if code == 'ko' else 'andika'
        lines, size = fitted_lines(t, key, 256, 78)
        step = size * 1.02
        top = 62 - step * (len(lines) - 1) / 2 + size * 0.36
        path = ''.join(text_path(l, key, size, 170, top + i * step, 256) for i, l in enumerate(lines))
        svg(f'titles/{chap}_{code}', 340, 124, f'<path d="{path}" fill="{dark}"/>')

# ---------- end pop-up ----------
# The face textures of the pop-up's title, by look: the look's dark colour over a deeper shade
# of it, dark enough to read on the cream panel.
def deeper(c, k=0.72):
    return '#' + ''.join(f'{int(int(c[i:i + 2], 16) * k):02X}' for i in (1, 3, 5))
for k in ORDER:
    main, light, dark, acc = LOOK[k]
    svg(f'title_face_{k}', 512, 64, f'<rect x="0" y="0" width="512" height="36" fill="{dark}"/>'
        f'<rect x="0" y="36" width="512" height="28" fill="{deeper(dark)}"/>')

# The shade the end pop-up lays over the finished game (stretched to the camera's view).
svg('dim', 100, 100, '<rect width="100" height="100" fill="#2E3A46" fill-opacity="0.5"/>')

# ---------- sub-menu ----------
svg('submenu_background', 1334, 750, '<rect width="1334" height="750" fill="#D7DEE5"/>'
    + ''.join(f'<path d="M{x} {y} l12 26 l28 4 l-20 20 l5 28 l-25 -13 l-25 13 l5 -28 l-20 -20 l28 -4 Z" fill="#FFFFFF" fill-opacity="0.6"/>'
              for x, y in [(140,90),(600,60),(1100,120),(300,520),(980,560),(1250,380)]))
icons = [
 '<path d="M40 40 H110 V70 H60 V110 H110" fill="none" stroke="{d}" stroke-width="12" stroke-linejoin="round"/><circle cx="40" cy="110" r="10" fill="{a}" stroke="{d}" stroke-width="4"/>',  # maze
 '<path d="M40 110 Q40 50 75 35 Q70 70 90 65 Q110 80 110 110 Z" fill="#E4572E" stroke="{d}" stroke-width="6"/>',  # fire
 '<ellipse cx="75" cy="100" rx="45" ry="16" fill="#9C4F0B" stroke="{d}" stroke-width="6"/><circle cx="75" cy="78" r="22" fill="#A9A9A9" stroke="{d}" stroke-width="6"/>',  # mole
 '<circle cx="50" cy="75" r="22" fill="none" stroke="{d}" stroke-width="10"/><circle cx="100" cy="75" r="22" fill="none" stroke="{d}" stroke-width="10"/>',  # bond
 '<circle cx="75" cy="80" r="36" fill="{a}" stroke="{d}" stroke-width="6"/><circle cx="62" cy="72" r="6" fill="{d}"/><circle cx="88" cy="72" r="6" fill="{d}"/>',  # pet
 '<path d="M40 110 L100 40 L115 55 L55 125 Z" fill="{a}" stroke="{d}" stroke-width="6" stroke-linejoin="round"/>',  # pencil
 '<path d="M35 45 H115 V105 H35 Z M62 45 V105 M88 45 V105 M35 75 H115" fill="#FFFFFF" stroke="{d}" stroke-width="6"/>',  # crossword
 '<path d="M35 75 H100 M80 50 L110 75 L80 100" fill="none" stroke="{d}" stroke-width="12" stroke-linecap="round" stroke-linejoin="round"/>',  # arrow
 '<rect x="30" y="60" width="90" height="35" rx="12" fill="{a}" stroke="{d}" stroke-width="6"/><circle cx="52" cy="100" r="12" fill="{d}"/><circle cx="98" cy="100" r="12" fill="{d}"/>',  # car
 '<path d="M95 35 A40 40 0 1 0 110 100 A32 32 0 1 1 95 35 Z" fill="#FFF0B3" stroke="{d}" stroke-width="6"/>',  # moon
 '<path d="M30 45 H50 L62 95 H105 L115 60 H55" fill="none" stroke="{d}" stroke-width="8" stroke-linejoin="round"/><circle cx="68" cy="110" r="8" fill="{d}"/><circle cx="100" cy="110" r="8" fill="{d}"/>',  # cart
 '<ellipse cx="75" cy="78" rx="45" ry="36" fill="#FFFFFF" stroke="{d}" stroke-width="6"/><circle cx="58" cy="65" r="9" fill="#E4572E"/><circle cx="82" cy="58" r="9" fill="#2F7DE1"/><circle cx="98" cy="78" r="9" fill="#3BB273"/>',  # palette
 '<rect x="38" y="38" width="35" height="35" fill="#E4572E" stroke="{d}" stroke-width="5"/><rect x="77" y="38" width="35" height="35" fill="#2F7DE1" stroke="{d}" stroke-width="5"/><rect x="38" y="77" width="74" height="35" fill="#FFD23F" stroke="{d}" stroke-width="5"/>',  # areas
 '<path d="M45 105 L95 55 M85 40 a18 18 0 1 0 25 25" fill="none" stroke="{d}" stroke-width="12" stroke-linecap="round"/>',  # build
 '<path d="M60 30 V80 M40 80 H80 L88 120 H32 Z" fill="{a}" stroke="{d}" stroke-width="6" stroke-linejoin="round"/>',  # broom
 '<rect x="35" y="40" width="40" height="60" rx="8" fill="{a}" stroke="{d}" stroke-width="6" transform="rotate(-10 55 70)"/><rect x="75" y="45" width="40" height="60" rx="8" fill="#FFFFFF" stroke="{d}" stroke-width="6" transform="rotate(10 95 75)"/>',  # memory
 '<path d="M30 90 H120 L105 112 H45 Z" fill="#5C6B7A" stroke="{d}" stroke-width="6" stroke-linejoin="round"/><path d="M75 35 V88 M75 40 L105 75 H75" fill="#FFFFFF" stroke="{d}" stroke-width="6"/>',  # ship
 '<path d="M40 105 Q45 60 75 40 Q72 70 92 70 Q112 85 108 105 Z" fill="#E4572E" stroke="{d}" stroke-width="6"/><path d="M25 50 Q60 55 70 90" fill="none" stroke="#2F7DE1" stroke-width="8" stroke-linecap="round"/>',  # fireman
 '<path d="M45 60 A35 35 0 0 1 110 70 M110 70 L112 48 M110 70 L90 66 M105 95 A35 35 0 0 1 40 85" fill="none" stroke="{d}" stroke-width="10" stroke-linecap="round"/>',  # rotation
 '<ellipse cx="75" cy="85" rx="35" ry="24" fill="{a}" stroke="{d}" stroke-width="6"/><path d="M30 50 H120 M75 50 V62 M108 85 H130 V72" fill="none" stroke="{d}" stroke-width="8" stroke-linecap="round"/>',  # helicopter
]
# The game buttons (games/game_<gameID>) are small pictures of their games, drawn with the jigsaw
# pictures by assets/art/puzzle/generate.py.
svg('lock', 90, 100, f'<path d="M25 45 V30 a20 20 0 0 1 40 0 V45" fill="none" stroke="{INK}" stroke-width="10"/><rect x="12" y="44" width="66" height="50" rx="10" {st("#5C6B7A", INK, 6)}/>')
# The story button: an open book whose pages show the chapter's way, five stops one after the
# other from the first to the star at the end, and the play arrow that starts it.
story_path = 'M34 104 Q50 60 72 86 Q84 100 96 70 Q112 40 128 74 Q140 98 152 60'
stops = [(34, 104), (72, 86), (96, 70), (128, 74)]
svg('story_button', 180, 150, f'<path d="M90 30 Q50 10 14 24 V126 Q50 112 90 132 Q130 112 166 126 V24 Q130 10 90 30 Z" {st("#FFF7E6", "#9C4F0B", 8)}/>'
    f'<path d="M90 30 V132" {st("none", "#9C4F0B", 6)}/>'
    f'<path d="{story_path}" fill="none" stroke="#F25C54" stroke-width="5" stroke-dasharray="2 9" stroke-linecap="round"/>'
    + ''.join(f'<circle cx="{x}" cy="{y}" r="8" {st(c, "#9C4F0B", 4)}/>' for (x, y), c in zip(stops, ["#2F7DE1", "#F28C28", "#3BB273", "#8E5CD9"]))
    + f'<path d="M152 46 L156 56 L167 57 L159 64 L161 75 L152 69 L143 75 L145 64 L137 57 L148 56 Z" {st("#FFD23F", "#9A7412", 3)}/>'
    f'<circle cx="46" cy="46" r="20" {st("#F25C54", "#9C4F0B", 5)}/><path d="M40 36 L56 46 L40 56 Z" fill="#FFFFFF"/>')
# The sub-menu's corner pictures, one per chapter: its place and its weather.
svg('blocker_0', 160, 200,  # the pipes: a dripping garden tap under the sun
    f'<circle cx="128" cy="30" r="20" {st("#FFD23F", "#9A7412", 5)}/>'
    f'<ellipse cx="80" cy="182" rx="66" ry="14" {st("#3BB273", "#1D6B42", 6)}/>'
    f'<path d="M40 180 V92 Q40 72 60 72 H100" fill="none" stroke="#174A8C" stroke-width="24" stroke-linecap="round"/>'
    f'<path d="M40 180 V92 Q40 72 60 72 H100" fill="none" stroke="#5C6B7A" stroke-width="14" stroke-linecap="round"/>'
    f'<rect x="94" y="60" width="30" height="34" rx="6" {st("#2F7DE1", "#174A8C", 6)}/><rect x="100" y="46" width="18" height="14" rx="4" {st("#E4572E", "#9C4F0B", 5)}/>'
    f'<path d="M112 104 Q104 118 112 124 Q120 118 112 104 Z" {st("#A9D1FF", "#174A8C", 4)}/>'
    f'<path d="M116 140 Q108 154 116 160 Q124 154 116 140 Z" {st("#A9D1FF", "#174A8C", 4)}/>'
    f'<ellipse cx="116" cy="178" rx="26" ry="7" {st("#A9D1FF", "#174A8C", 4)}/>')
svg('blocker_chapter_1', 160, 200,  # Suvi's letter: a post box on its post on a breezy day
    f'<path d="M104 22 q16 -16 32 0 q14 0 14 14 h-58 q-4 -14 12 -14 Z" {st("#FFFFFF", "#5C6B7A", 5)}/>'
    f'<path d="M18 40 H60 M26 54 H54" {st("none", "#A9D1FF", 6)}/>'
    f'<ellipse cx="80" cy="184" rx="60" ry="12" {st("#3BB273", "#1D6B42", 6)}/>'
    f'<rect x="72" y="120" width="16" height="64" {st("#9C4F0B", "#4E2A8C", 5)}/>'
    f'<path d="M34 120 V86 Q34 60 80 60 Q126 60 126 86 V120 Z" {st("#8E5CD9", "#4E2A8C", 7)}/>'
    f'<rect x="52" y="82" width="56" height="10" rx="5" fill="#4E2A8C"/>'
    f'<rect x="56" y="66" width="48" height="30" rx="3" transform="rotate(-12 80 81)" {st("#FFFFFF", "#4E2A8C", 4)}/>'
    f'<path d="M80 98 c-7 -7 -13 -1 -5 6 l5 5 l5 -5 c8 -7 2 -13 -5 -6 Z" {st("#FFB3C7", "#4E2A8C", 3)}/>')
svg('blocker_chapter_2', 160, 200,  # the day of maintenance: a cone, a spanner and a bucket under a light cloud
    f'<path d="M22 34 q14 -18 32 -4 q18 -10 26 8 q14 4 6 18 h-60 q-16 -10 -4 -22 Z" {st("#FFFFFF", "#5C6B7A", 5)}/>'
    f'<ellipse cx="80" cy="184" rx="64" ry="12" {st("#D7DEE5", "#5C6B7A", 6)}/>'
    f'<path d="M58 180 L80 74 L102 180 Z" {st("#F28C28", "#9C4F0B", 7)}/>'
    f'<path d="M70 124 H90 M64 152 H96" {st("none", "#FFFFFF", 10)}/>'
    f'<rect x="44" y="172" width="72" height="12" rx="5" {st("#F28C28", "#9C4F0B", 5)}/>'
    f'<path d="M118 176 L138 100" {st("none", "#5C6B7A", 12)}/><path d="M130 88 a14 14 0 1 0 20 14 l-10 -2 l-4 -10 Z" {st("#5C6B7A", "#2E3A46", 5)}/>'
    f'<path d="M14 150 H46 L42 182 H18 Z" {st("#2F7DE1", "#174A8C", 5)}/><path d="M16 150 Q30 130 44 150" {st("none", "#174A8C", 4)}/>')
svg('blocker_1', 160, 200,  # the great storm: a lighthouse in the rain under a grey cloud
    f'<ellipse cx="80" cy="186" rx="66" ry="11" {st("#2F7DE1", "#174A8C", 6)}/>'
    f'<path d="M56 182 L66 78 H94 L104 182 Z" {st("#FFFFFF", "#2E3A46", 7)}/>'
    f'<path d="M60 140 H100 L102 160 H58 Z M63 106 H97 L98 122 H62 Z" fill="#E4572E"/>'
    f'<path d="M56 182 L66 78 H94 L104 182 Z" fill="none" stroke="#2E3A46" stroke-width="7" stroke-linejoin="round"/>'
    f'<rect x="64" y="58" width="32" height="22" rx="4" {st("#FFD23F", "#9A7412", 5)}/><path d="M60 58 L80 42 L100 58 Z" {st("#E4572E", "#2E3A46", 5)}/>'
    f'<path d="M14 44 q12 -22 34 -8 q16 -18 38 -2 q22 -8 26 14 q10 8 0 18 h-90 q-20 -8 -8 -22 Z" {st("#5C6B7A", "#2E3A46", 5)}/>'
    + ''.join(f'<path d="M{x} {y} l-6 14" {st("none", "#2F7DE1", 5)}/>' for x, y in [(30, 78), (52, 90), (120, 82), (138, 100), (26, 112), (132, 128)]))
svg('bonus_battleships', 150, 150, f'<circle cx="75" cy="75" r="68" {st("#A9D1FF", "#174A8C", 8)}/>' + icons[16].format(a='#FFD23F', d='#174A8C'))
svg('language_board', 940, 660, f'<rect x="10" y="10" width="920" height="640" rx="60" {st("#FFFFFF", "#174A8C", 10)}/>')
svg('language_button', 260, 110, f'<rect x="6" y="6" width="248" height="98" rx="40" {st("#A9D1FF", "#174A8C", 6)}/>')
svg('language_button_current', 260, 110, f'<rect x="6" y="6" width="248" height="98" rx="40" {st("#FFD23F", "#174A8C", 10)}/>')
svg('language_tick', 56, 56, f'<circle cx="28" cy="28" r="24" {st("#3BB273", "#1D6B42", 5)}/><path d="M16 29 L25 38 L41 19" {st("none", "#FFFFFF", 7)}/>')
svg('language_close', 96, 96, f'<circle cx="48" cy="48" r="42" {st("#F25C54", "#9C4F0B", 6)}/><path d="M32 32 L64 64 M64 32 L32 64" {st("none", "#FFFFFF", 10)}/>')
# The parental gate: a key of the number pad, the answer's box and the times sign between the factors.
svg('parental_key', 120, 120, f'<rect x="6" y="6" width="108" height="108" rx="30" {st("#A9D1FF", "#174A8C", 6)}/>')
svg('parental_answer', 220, 130, f'<rect x="6" y="6" width="208" height="118" rx="26" {st("#FFFFFF", "#174A8C", 6)}/>')
svg('parental_times', 80, 80, f'<path d="M20 20 L60 60 M60 20 L20 60" {st("none", "#174A8C", 12)}/>')
print('ok')
