#!/usr/bin/env python3
"""Writes Pellivar's menu art under data/pellivar/Graphics: the title logotype
("Interface/TitleLogo"), the menus' backdrop ("Interface/Backdrop", the candy cave, in place of
the shared one) and, for the main menu, whose animated background
("AnimatedBackgrounds/Background") shows behind its widgets, a clear vignette in the backdrop's
place ("Interface/MenuVignette", named by the game's copy of the main menu's Sprites.json, made
here from the shared one); and the desktop icon data/desktop/pellivar.svg. Run it after
make_sheets.py and make_effects.py and commit its output.

    python3 tools/pellivarart/make_menu_art.py [DATA_DIR]    (default data/pellivar)
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import make_effects as effects  # noqa: E402
import make_sheets as art  # noqa: E402

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "artkit"))
import hudkit  # noqa: E402
import svgkit  # noqa: E402

DATA = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), "../../data/pellivar")
COMMON = os.path.join(os.path.dirname(__file__), "../../data/common")
DESKTOP = os.path.join(os.path.dirname(__file__), "../../data/desktop")
GFX = os.path.join(DATA, "Graphics")
W, H = 1024, 768


def title_logo():
    """600 x 128: PELLIVAR in round candy letters with a plum outline, bubbles round it."""
    text = ('<text x="300" y="100" text-anchor="middle" font-family="Lato" font-weight="900" font-size="96" '
            'letter-spacing="6" %s>PELLIVAR</text>')
    bubbles = "".join('<g transform="translate(%s %s) scale(%s) translate(-32 -64)">%s</g>' % (
        art.f(x), art.f(y), art.f(k), art.bubble("BubbleClear", i)) for x, y, k, i in (
        (22, 70, 0.55, 0), (44, 40, 0.35, 1), (578, 74, 0.5, 2), (556, 36, 0.3, 3)))
    return ('<svg xmlns="http://www.w3.org/2000/svg" width="600" height="128" viewBox="0 0 600 128">\n<defs>\n'
            '<linearGradient id="letters" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="#fff0f8"/>'
            '<stop offset="0.35" stop-color="#ffb0d8"/><stop offset="0.6" stop-color="#ff6aa8"/>'
            '<stop offset="0.85" stop-color="#c4a0ff"/><stop offset="1" stop-color="#86cfff"/></linearGradient>\n'
            '<filter id="shadow" x="-10%%" y="-10%%" width="120%%" height="140%%"><feGaussianBlur stdDeviation="3"/>'
            '</filter>\n<filter id="glow" x="-10%%" y="-30%%" width="120%%" height="160%%"><feGaussianBlur '
            'stdDeviation="6"/></filter>\n%s</defs>\n' % "".join(art.DEFS) + bubbles +
            text % 'fill="#ff8cc0" opacity="0.5" filter="url(#glow)"' + "\n" +
            text % 'fill="#0a0410" opacity="0.6" filter="url(#shadow)" transform="translate(4 7)"' + "\n" +
            text % ('fill="none" stroke="%s" stroke-width="13" stroke-linejoin="round"' % art.INK) + "\n" +
            text % 'fill="none" stroke="#ffffff" stroke-width="5" stroke-linejoin="round"' + "\n" +
            text % 'fill="url(#letters)"' + "\n" +
            '<path d="M70 38 q60 -10 120 -4" stroke="#ffffff" stroke-width="5" fill="none" stroke-linecap="round" '
            'opacity="0.7"/>\n</svg>\n')


def backdrop():
    return svgkit.menu_backdrop((W, H), art.cave(1), effects.menu_ground(), 468, ("floorG",))


def icon():
    """256 x 256: Pelli in a bubble on a plum tile with a candy ledge."""
    return ('<svg xmlns="http://www.w3.org/2000/svg" width="256" height="256" viewBox="0 0 256 256"><defs>%s'
            '<linearGradient id="tile" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="#6a3a9a"/>'
            '<stop offset="1" stop-color="#1e0c34"/></linearGradient></defs>'
            '<rect x="8" y="8" width="240" height="240" rx="44" fill="url(#tile)" stroke="%s" stroke-width="6"/>'
            '<rect x="30" y="196" width="196" height="26" rx="10" fill="#ff8cc0" stroke="%s" stroke-width="4"/>'
            '<rect x="38" y="200" width="180" height="8" rx="4" fill="#ffd6e8"/>'
            '<g transform="translate(128 190) scale(2.6) translate(-32 -62)">%s</g>'
            '<g transform="translate(128 200) scale(3.1) translate(-32 -64)">%s</g>'
            '<g transform="translate(52 92) scale(0.9) translate(-32 -64)">%s</g>'
            '<g transform="translate(206 70) scale(0.6) translate(-32 -64)">%s</g>'
            '</svg>\n' % ("".join(art.DEFS), art.INK, art.INK, art.hero(0, blow=0.6), art.bubble("BubbleClear", 0),
                          art.bubble("BubbleClear", 1), art.bubble("BubbleClear", 2)))


def main():
    hudkit.menu_pictures_write(GFX, title_logo(), backdrop(), COMMON, hudkit.vignette_svg(W, H, "#0e0418"))
    hudkit.write_text(os.path.join(DESKTOP, "pellivar.svg"), icon())


if __name__ == "__main__":
    main()
