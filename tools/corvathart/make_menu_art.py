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
GFX = os.path.join(DATA, "Graphics")
W, H = 1024, 768


def title_logo():
    """600 x 128: CORVATH in slanted chrome letters, cyan to magenta, a saucer over the V."""
    defs = (svgkit.linear_gradient("letters", [(0, "#ffffff"), (0.42, "#8af4ff"), (0.5, "#1a9ad0"), (0.75, "#d04ad8"),
                                               (1, "#ff8ae8")], 0, 0, 0, 1) + "\n" +
            svgkit.linear_gradient("rim", [(0, art.CYAN), (1, art.MAGENTA)], 0, 0, 1, 0) + "\n" +
            hudkit.SHADOW_FILTER + hudkit.glow_filter(6) + "".join(art.DEFS))
    return hudkit.title_logo_svg("CORVATH", 106, 'font-style="italic" font-size="108" letter-spacing="6"', defs, [
        'fill="#2fe3ff" opacity="0.55" filter="url(#glow)"',
        'fill="#000010" opacity="0.6" filter="url(#shadow)" transform="translate(4 7)"',
        'fill="none" stroke="%s" stroke-width="12" stroke-linejoin="round"' % art.INK,
        'fill="none" stroke="url(#rim)" stroke-width="5" stroke-linejoin="round"',
        'fill="url(#letters)"',
    ], after='<path d="M40 60 L560 60" stroke="#ffffff" stroke-width="1.5" opacity="0.35"/>\n' +
        '<g transform="translate(506 2) scale(0.55)">%s</g>\n' % art.ufo(1, 8) +
        '<g transform="translate(20 14) scale(0.5)">%s</g>\n' % art.ship(0.9, 0.3))


def backdrop():
    """1024 x 768, opaque: the aurora sky, the ground strip and the saucer, for every menu screen
    that has no animated background."""
    return svgkit.menu_backdrop((W, H), art.sky(2), effects.menu_ground(), 440, ("g1", "g2"),
                                '<g transform="translate(700 300)">%s</g>' % art.ufo(2, 8))


def main():
    hudkit.menu_pictures_write(GFX, title_logo(), backdrop(), "#02030c")


if __name__ == "__main__":
    main()
