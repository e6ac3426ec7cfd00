#!/usr/bin/env python3
"""Writes Corvath's menu art under data/corvath/Graphics: the title logotype
("Interface/TitleLogo"), the menus' backdrop ("Interface/Backdrop", the night strip under the
aurora, in place of the shared one), and for the main menu, whose animated background
("AnimatedBackgrounds/BG") shows behind its widgets, a clear vignette in the backdrop's place
("Interface/MenuVignette", named by the game's copy of the main menu's Sprites.json, made here
from the shared one). Run it after make_sheets.py and make_effects.py and commit its output.

    python3 tools/corvathart/make_menu_art.py [DATA_DIR]    (default data/corvath)
"""
import os
import sys

sys.path.insert(0, os.path.dirname(__file__))
import make_effects as effects  # noqa: E402
import make_sheets as art  # noqa: E402

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "artkit"))
import hudkit  # noqa: E402
import svgkit  # noqa: E402

DATA = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), "../../data/corvath")
COMMON = os.path.join(os.path.dirname(__file__), "../../data/common")
GFX = os.path.join(DATA, "Graphics")
W, H = 1024, 768


def title_logo():
    """600 x 128: CORVATH in slanted chrome letters, cyan to magenta, a saucer over the V."""
    text = ('<text x="300" y="106" text-anchor="middle" font-family="Lato" font-weight="900" font-style="italic" '
            'font-size="108" letter-spacing="6" %s>CORVATH</text>')
    return ('<svg xmlns="http://www.w3.org/2000/svg" width="600" height="128" viewBox="0 0 600 128">\n<defs>\n'
            '<linearGradient id="letters" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="#ffffff"/>'
            '<stop offset="0.42" stop-color="#8af4ff"/><stop offset="0.5" stop-color="#1a9ad0"/>'
            '<stop offset="0.75" stop-color="#d04ad8"/><stop offset="1" stop-color="#ff8ae8"/></linearGradient>\n'
            '<linearGradient id="rim" x1="0" y1="0" x2="1" y2="0"><stop offset="0" stop-color="%s"/>'
            '<stop offset="1" stop-color="%s"/></linearGradient>\n'
            '<filter id="shadow" x="-10%%" y="-10%%" width="120%%" height="140%%"><feGaussianBlur stdDeviation="3"/>'
            '</filter>\n<filter id="glow" x="-10%%" y="-30%%" width="120%%" height="160%%"><feGaussianBlur '
            'stdDeviation="6"/></filter>\n%s</defs>\n' % (art.CYAN, art.MAGENTA, "".join(art.DEFS)) +
            text % 'fill="#2fe3ff" opacity="0.55" filter="url(#glow)"' + "\n" +
            text % 'fill="#000010" opacity="0.6" filter="url(#shadow)" transform="translate(4 7)"' + "\n" +
            text % ('fill="none" stroke="%s" stroke-width="12" stroke-linejoin="round"' % art.INK) + "\n" +
            text % 'fill="none" stroke="url(#rim)" stroke-width="5" stroke-linejoin="round"' + "\n" +
            text % 'fill="url(#letters)"' + "\n" +
            '<path d="M40 60 L560 60" stroke="#ffffff" stroke-width="1.5" opacity="0.35"/>\n' +
            '<g transform="translate(506 2) scale(0.55)">%s</g>\n' % art.ufo(1, 8) +
            '<g transform="translate(20 14) scale(0.5)">%s</g>\n' % art.ship(0.9, 0.3) +
            '</svg>\n')


def backdrop():
    """1024 x 768, opaque: the aurora sky, the ground strip and the saucer, for every menu screen
    that has no animated background."""
    return svgkit.menu_backdrop((W, H), art.sky(2), effects.menu_ground(), 440, ("g1", "g2"),
                                '<g transform="translate(700 300)">%s</g>' % art.ufo(2, 8))


def main():
    hudkit.menu_pictures_write(GFX, title_logo(), backdrop(), COMMON, hudkit.vignette_svg(W, H, "#02030c"))


if __name__ == "__main__":
    main()
