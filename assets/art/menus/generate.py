#!/usr/bin/python3
"""Draws the menu art of this folder as SVG: flat fills, thick outlines, the characters' colours.
The chapter titles are glyph outlines (DejaVu Sans Bold, NanumSquareRound Bold for Korean),
since text inside SVG is not drawn. Needs python3-fonttools. Run it from anywhere."""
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
         'hangul': TTFont('/usr/share/fonts/truetype/nanum/NanumSquareRoundB.ttf')}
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
svg('lobby_play', 300, 150, f'<rect x="6" y="6" width="288" height="138" rx="69" {st("#F25C54", "#9C4F0B", 8)}/>'
    f'<path d="M44 45 L92 75 L44 105 Z" {st("#FFFFFF", "#9C4F0B", 6)}/>')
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
for ci, (chap, texts) in enumerate(TITLES.items()):
    main, light, dark, acc = LOOK[chapters[ci][0]]
    for code, t in texts.items():
        path = text_path(t, 'hangul' if code == 'ko' else 'latin', 40, 170, 62, 290)
        svg(f'titles/{chap}_{code}', 340, 96,
            f'<path d="M14 18 H326 L312 48 L326 78 H14 L28 48 Z" {st(main, dark, 6)}/>'
            f'<path d="{path}" fill="#FFFFFF" stroke="{dark}" stroke-width="2"/>')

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
svg('variant_star', 60, 60, f'<path d="M30 4 L37 22 L56 23 L41 35 L46 54 L30 43 L14 54 L19 35 L4 23 L23 22 Z" {st("#FFD23F", "#9A7412", 4)}/>')
svg('variant_heart', 60, 60, f'<path d="M30 54 C10 40 2 28 8 16 C14 5 26 6 30 16 C34 6 46 5 52 16 C58 28 50 40 30 54 Z" {st("#FFB3C7", "#4E2A8C", 4)}/>')
svg('lock', 90, 100, f'<path d="M25 45 V30 a20 20 0 0 1 40 0 V45" fill="none" stroke="{INK}" stroke-width="10"/><rect x="12" y="44" width="66" height="50" rx="10" {st("#5C6B7A", INK, 6)}/>')
svg('story_button', 180, 150, f'<path d="M90 30 Q50 10 14 24 V126 Q50 112 90 132 Q130 112 166 126 V24 Q130 10 90 30 Z" {st("#F25C54", "#9C4F0B", 8)}/>'
    f'<path d="M90 30 V132" {st("none", "#9C4F0B", 6)}/><path d="M70 62 L110 80 L70 98 Z" {st("#FFFFFF", "#9C4F0B", 5)}/>')
svg('blocker_0', 160, 200, f'<ellipse cx="80" cy="140" rx="60" ry="55" {st("#D7DEE5", "#5C6B7A", 8)}/><circle cx="80" cy="60" r="40" {st("#D7DEE5", "#5C6B7A", 8)}/>'
    f'<circle cx="66" cy="56" r="7" fill="#2E3A46"/><circle cx="94" cy="56" r="7" fill="#2E3A46"/>')
svg('blocker_1', 160, 200, f'<ellipse cx="80" cy="140" rx="60" ry="55" {st("#F2C230", "#9A7412", 8)}/><circle cx="80" cy="60" r="40" {st("#FFF0B3", "#9A7412", 8)}/>'
    f'<path d="M36 52 Q80 -6 124 52 Z" {st("#F2C230", "#9A7412", 6)}/><circle cx="66" cy="64" r="7" fill="#2E3A46"/><circle cx="94" cy="64" r="7" fill="#2E3A46"/>')
svg('bonus_battleships', 150, 150, f'<circle cx="75" cy="75" r="68" {st("#A9D1FF", "#174A8C", 8)}/>' + icons[16].format(a='#FFD23F', d='#174A8C'))
svg('language_board', 940, 660, f'<rect x="10" y="10" width="920" height="640" rx="60" {st("#FFFFFF", "#174A8C", 10)}/>')
svg('language_button', 260, 110, f'<rect x="6" y="6" width="248" height="98" rx="40" {st("#A9D1FF", "#174A8C", 6)}/>')
svg('language_close', 96, 96, f'<circle cx="48" cy="48" r="42" {st("#F25C54", "#9C4F0B", 6)}/><path d="M32 32 L64 64 M64 32 L32 64" {st("none", "#FFFFFF", 10)}/>')
print('ok')
