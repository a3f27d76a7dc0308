#!/usr/bin/python3
"""Draws the jigsaw gallery's forty pictures, puzzle/picture_NN.svg with NN = gameID x 2 + k
(two per game, in the order of the profile's jigsaw flags), and the sub-menu's game buttons,
menus/games/game_<gameID>.svg and game_<gameID>_pressed.svg, from the same subjects.
Run it from anywhere with Debian's python3: /usr/bin/python3 assets/art/puzzle/generate.py
(add game ids to draw only those games)."""
import os
import sys

sys.dont_write_bytecode = True
HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)

from draw import buttons, chapter0, chapter1, chapter2, chapter3  # noqa: E402
from draw.ink import svg  # noqa: E402

CHAPTERS = [chapter0, chapter1, chapter2, chapter3]


def main(only):
    games = os.path.join(HERE, '..', 'menus', 'games')
    for chapter in CHAPTERS:
        for game, pictures in chapter.PICTURES.items():
            if only and game not in only:
                continue
            for k, draw in enumerate(pictures):
                with open(os.path.join(HERE, f'picture_{game * 2 + k:02d}.svg'), 'w') as f:
                    f.write(svg(1200, 900, draw()))
            look, icon = chapter.ICONS[game]
            for suffix, pressed in (('', False), ('_pressed', True)):
                with open(os.path.join(games, f'game_{game}{suffix}.svg'), 'w') as f:
                    f.write(buttons.button(icon(), look, pressed))


if __name__ == '__main__':
    main({int(a) for a in sys.argv[1:]})
