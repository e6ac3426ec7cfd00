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
GFX = os.path.join(DATA, "Graphics")
W, H = 1024, 768


def title_logo():
    """600 x 128: DUSMERE in carved gold letters with a dark outline, leaves at both ends."""
    leaves = "".join(art.frond(x, 96, a, 40) for x, a in ((40, 150), (44, 120), (36, 175), (560, 30), (556, 60),
                                                         (564, 5)))
    defs = (svgkit.linear_gradient("letters", [(0, "#fffbe0"), (0.35, "#ffe07a"), (0.55, "#f2b632"), (0.8, "#c07a14"),
                                               (1, "#ffd86a")], 0, 0, 0, 1) + "\n" +
            hudkit.SHADOW_FILTER + hudkit.glow_filter(6) + "".join(art.DEFS))
    return hudkit.title_logo_svg("DUSMERE", 104, 'font-size="100" letter-spacing="8"', defs, [
        'fill="#ffe79a" opacity="0.5" filter="url(#glow)"',
        'fill="#0a1404" opacity="0.6" filter="url(#shadow)" transform="translate(4 7)"',
        'fill="none" stroke="%s" stroke-width="12" stroke-linejoin="round"' % art.INK,
        'fill="none" stroke="#3f8a32" stroke-width="5" stroke-linejoin="round"',
        'fill="url(#letters)"',
    ], leaves, '<g transform="translate(284 -2) scale(0.7)">%s</g>\n' % art.gem("url(#emerald)", 0))


def backdrop():
    return svgkit.menu_backdrop((W, H), art.sky(1), effects.menu_ground(), 438, ("face", "mossG"))


def icon():
    """256 x 256: the explorer's helmet over a gold sun stone on a jungle-green tile."""
    tile = svgkit.linear_gradient("tile", [(0, "#5aa83e"), (1, "#17501e")], 0, 0, 0, 1)
    return hudkit.desktop_icon_svg("".join(art.DEFS), tile, art.INK, (
        '<circle cx="128" cy="150" r="78" fill="url(#glowGold)" opacity="0.6"/>'
        '<g transform="translate(128 168) scale(3.3) translate(-32 -54)">%s</g>'
        '<g transform="translate(40 220) scale(1.6) translate(-32 -62)">%s</g>'
        '<g transform="translate(216 220) scale(1.6) translate(-32 -62)">%s</g>' % (
            art.hero(0, 0), art.plant("Fern", 0), art.plant("Fern", 3))))


def main():
    hudkit.menu_pictures_write(GFX, title_logo(), backdrop(), "#061208")
    hudkit.desktop_icon_write("dusmere", icon())


if __name__ == "__main__":
    main()
