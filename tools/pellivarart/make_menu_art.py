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
GFX = os.path.join(DATA, "Graphics")
W, H = 1024, 768


def title_logo():
    """600 x 128: PELLIVAR in round candy letters with a plum outline, bubbles round it."""
    bubbles = "".join('<g transform="translate(%s %s) scale(%s) translate(-32 -64)">%s</g>' % (
        art.f(x), art.f(y), art.f(k), art.bubble("BubbleClear", i)) for x, y, k, i in (
        (22, 70, 0.55, 0), (44, 40, 0.35, 1), (578, 74, 0.5, 2), (556, 36, 0.3, 3)))
    defs = (svgkit.linear_gradient("letters", [(0, "#fff0f8"), (0.35, "#ffb0d8"), (0.6, "#ff6aa8"), (0.85, "#c4a0ff"),
                                               (1, "#86cfff")], 0, 0, 0, 1) + "\n" +
            hudkit.SHADOW_FILTER + hudkit.glow_filter(6) + "".join(art.DEFS))
    return hudkit.title_logo_svg("PELLIVAR", 100, 'font-size="96" letter-spacing="6"', defs, [
        'fill="#ff8cc0" opacity="0.5" filter="url(#glow)"',
        'fill="#0a0410" opacity="0.6" filter="url(#shadow)" transform="translate(4 7)"',
        'fill="none" stroke="%s" stroke-width="13" stroke-linejoin="round"' % art.INK,
        'fill="none" stroke="#ffffff" stroke-width="5" stroke-linejoin="round"',
        'fill="url(#letters)"',
    ], bubbles, '<path d="M70 38 q60 -10 120 -4" stroke="#ffffff" stroke-width="5" fill="none" stroke-linecap="round" '
                'opacity="0.7"/>\n')


def backdrop():
    return svgkit.menu_backdrop((W, H), art.cave(1), effects.menu_ground(), 468, ("floorG",))


def icon():
    """256 x 256: Pelli in a bubble on a plum tile with a candy ledge."""
    tile = svgkit.linear_gradient("tile", [(0, "#6a3a9a"), (1, "#1e0c34")], 0, 0, 0, 1)
    return hudkit.desktop_icon_svg("".join(art.DEFS), tile, art.INK, (
        '<rect x="30" y="196" width="196" height="26" rx="10" fill="#ff8cc0" stroke="%s" stroke-width="4"/>'
        '<rect x="38" y="200" width="180" height="8" rx="4" fill="#ffd6e8"/>'
        '<g transform="translate(128 190) scale(2.6) translate(-32 -62)">%s</g>'
        '<g transform="translate(128 200) scale(3.1) translate(-32 -64)">%s</g>'
        '<g transform="translate(52 92) scale(0.9) translate(-32 -64)">%s</g>'
        '<g transform="translate(206 70) scale(0.6) translate(-32 -64)">%s</g>' % (
            art.INK, art.hero(0, blow=0.6), art.bubble("BubbleClear", 0), art.bubble("BubbleClear", 1),
            art.bubble("BubbleClear", 2))))


def main():
    hudkit.menu_pictures_write(GFX, title_logo(), backdrop(), "#0e0418")
    hudkit.desktop_icon_write("pellivar", icon())


if __name__ == "__main__":
    main()
