#!/usr/bin/env python3
"""Writes Dusmere's menu art under data/dusmere/Graphics: the title logotype
("Interface/TitleLogo"), the menus' backdrop ("Interface/Backdrop", the temple under the jungle
sky, in place of the shared one) and, for the main menu, whose animated background
("AnimatedBackgrounds/BG") shows behind its widgets, a clear vignette in the backdrop's place
("Interface/MenuVignette", named by the game's copy of the main menu's Sprites.json, made here
from the shared one); and the desktop icon data/desktop/dusmere.svg. Run it after make_sheets.py
and make_effects.py and commit its output.

    python3 tools/dusmereart/make_menu_art.py [DATA_DIR]    (default data/dusmere)
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import make_effects as effects  # noqa: E402
import make_sheets as art  # noqa: E402

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "artkit"))
import hudkit  # noqa: E402
import svgkit  # noqa: E402

DATA = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), "../../data/dusmere")
COMMON = os.path.join(os.path.dirname(__file__), "../../data/common")
DESKTOP = os.path.join(os.path.dirname(__file__), "../../data/desktop")
GFX = os.path.join(DATA, "Graphics")
W, H = 1024, 768


def title_logo():
    """600 x 128: DUSMERE in carved gold letters with a dark outline, leaves at both ends."""
    text = ('<text x="300" y="104" text-anchor="middle" font-family="Lato" font-weight="900" font-size="100" '
            'letter-spacing="8" %s>DUSMERE</text>')
    leaves = "".join(art.frond(x, 96, a, 40) for x, a in ((40, 150), (44, 120), (36, 175), (560, 30), (556, 60),
                                                         (564, 5)))
    return ('<svg xmlns="http://www.w3.org/2000/svg" width="600" height="128" viewBox="0 0 600 128">\n<defs>\n'
            '<linearGradient id="letters" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="#fffbe0"/>'
            '<stop offset="0.35" stop-color="#ffe07a"/><stop offset="0.55" stop-color="#f2b632"/>'
            '<stop offset="0.8" stop-color="#c07a14"/><stop offset="1" stop-color="#ffd86a"/></linearGradient>\n'
            '<filter id="shadow" x="-10%%" y="-10%%" width="120%%" height="140%%"><feGaussianBlur stdDeviation="3"/>'
            '</filter>\n<filter id="glow" x="-10%%" y="-30%%" width="120%%" height="160%%"><feGaussianBlur '
            'stdDeviation="6"/></filter>\n%s</defs>\n' % "".join(art.DEFS) + leaves +
            text % 'fill="#ffe79a" opacity="0.5" filter="url(#glow)"' + "\n" +
            text % 'fill="#0a1404" opacity="0.6" filter="url(#shadow)" transform="translate(4 7)"' + "\n" +
            text % ('fill="none" stroke="%s" stroke-width="12" stroke-linejoin="round"' % art.INK) + "\n" +
            text % 'fill="none" stroke="#3f8a32" stroke-width="5" stroke-linejoin="round"' + "\n" +
            text % 'fill="url(#letters)"' + "\n" +
            '<g transform="translate(284 -2) scale(0.7)">%s</g>\n' % art.gem("url(#emerald)", 0) +
            '</svg>\n')


def backdrop():
    return svgkit.menu_backdrop((W, H), art.sky(1), effects.menu_ground(), 438, ("face", "mossG"))


def icon():
    """256 x 256: the explorer's helmet over a gold sun stone on a jungle-green tile."""
    return ('<svg xmlns="http://www.w3.org/2000/svg" width="256" height="256" viewBox="0 0 256 256"><defs>%s'
            '<linearGradient id="tile" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="#5aa83e"/>'
            '<stop offset="1" stop-color="#17501e"/></linearGradient></defs>'
            '<rect x="8" y="8" width="240" height="240" rx="44" fill="url(#tile)" stroke="%s" stroke-width="6"/>'
            '<circle cx="128" cy="150" r="78" fill="url(#glowGold)" opacity="0.6"/>'
            '<g transform="translate(128 168) scale(3.3) translate(-32 -54)">%s</g>'
            '<g transform="translate(40 220) scale(1.6) translate(-32 -62)">%s</g>'
            '<g transform="translate(216 220) scale(1.6) translate(-32 -62)">%s</g>'
            '</svg>\n' % ("".join(art.DEFS), art.INK, art.hero(0, 0), art.plant("Fern", 0), art.plant("Fern", 3)))


def main():
    hudkit.menu_pictures_write(GFX, title_logo(), backdrop(), COMMON, hudkit.vignette_svg(W, H, "#061208"))
    hudkit.write_text(os.path.join(DESKTOP, "dusmere.svg"), icon())


if __name__ == "__main__":
    main()
