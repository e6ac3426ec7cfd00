#!/usr/bin/env python3
"""Writes Umbrith's menu art under data/umbrith/Graphics/Interface: the title logotype ("TitleLogo",
road-marking yellow letters on an asphalt edge) and the menus' backdrop ("Backdrop": the town's
sky over a road and a river, a taxi and a bus on the road, a log drifting and Quib hopping across,
in place of the shared one); and the desktop icon data/desktop/umbrith.svg. Run it after
make_sheets.py and commit its output.

    python3 tools/umbrithart/make_menu_art.py [DATA_DIR]    (default data/umbrith)
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import make_sheets as art  # noqa: E402

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "artkit"))
import hudkit  # noqa: E402
import svgkit  # noqa: E402

DATA = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), "../../data/umbrith")
GFX = os.path.join(DATA, "Graphics")
W, H = 1024, 768
INK = art.INK


def title_logo():
    """600 x 128: UMBRITH in bold road-marking yellow letters with a dark outline."""
    defs = (svgkit.linear_gradient("letters", [(0, "#fff4a8"), (0.5, "#ffd21f"), (1, "#ff8a1f")], 0, 0, 0, 1) + "\n" +
            hudkit.SHADOW_FILTER)
    return hudkit.title_logo_svg("UMBRITH", 98, 'font-size="96" letter-spacing="6"', defs, [
        'fill="#05070f" opacity="0.55" filter="url(#shadow)" transform="translate(4 6)"',
        'fill="none" stroke="%s" stroke-width="14" stroke-linejoin="round"' % INK,
        'fill="url(#letters)"',
    ])


def ground():
    """The town below the horizon: a verge, a road of two lanes, a verge, a river and a near verge."""
    out = ['<rect x="0" y="560" width="1024" height="208" fill="#6cc23a"/>',
           '<rect x="0" y="590" width="1024" height="66" fill="#4a4f5c"/>',
           '<rect x="0" y="590" width="1024" height="5" fill="#d0d4de"/>',
           '<rect x="0" y="651" width="1024" height="5" fill="#d0d4de"/>']
    out.extend('<rect x="%d" y="621" width="44" height="4" fill="#f4f0e0"/>' % x for x in range(10, 1024, 80))
    out.append('<rect x="0" y="676" width="1024" height="62" fill="#2f8ee0"/>')
    out.append('<rect x="0" y="676" width="1024" height="6" fill="#16589a"/>')
    out.extend('<path d="M%d %d q10 -5 20 0 q10 5 20 0" stroke="#d8f4ff" stroke-width="2" fill="none" '
               'opacity="0.6"/>' % (x, 700 + (x * 7) % 28) for x in range(20, 1024, 90))
    out.append('<rect x="0" y="738" width="1024" height="30" fill="#5aad2e"/>')
    return "".join(out)


def backdrop():
    # Kept clear of the menus' panels (the glass lets the picture through): vehicles at the sides,
    # Quib hopping right of the widest panel.
    taxi = '<g transform="translate(-30 545) scale(1.15)">%s</g>' % art.vehicle_side("Taxi", "taxi", 0)
    bus = '<g transform="translate(1010 578) scale(-1.05 1.05)">%s</g>' % art.vehicle_side("Bus", "bus", 1)
    log = '<g transform="translate(60 680)">%s</g>' % art.log_along_x(0)
    quib = '<g transform="translate(955 600) scale(2) translate(-32 -64)">%s</g>' % art.quib_side(-0.3, 10, legs=0.5)
    return svgkit.drawn_over((W, H), art.sky(), "".join(art.DEFS), ground() + log + taxi + bus + quib)


def icon():
    """256 x 256: Quib hopping over a road with a yellow dash, on an asphalt tile."""
    tile = svgkit.linear_gradient("tile", [(0, "#3f8ef0"), (0.55, "#9ad4ff"), (0.56, "#4a4f5c"), (1, "#2c2f38")],
                                  0, 0, 0, 1)
    return hudkit.desktop_icon_svg("".join(art.DEFS), tile, INK, (
        '<path d="M30 196 h50 M110 196 h50 M190 196 h40" stroke="#ffd21f" stroke-width="10" stroke-linecap="round"/>'
        '<g transform="translate(128 178) scale(2.9) translate(-32 -64)">%s</g>' % art.quib_front(-0.2, 6, arms=1.0)))


def main():
    hudkit.menu_pictures_write(GFX, title_logo(), backdrop())
    hudkit.desktop_icon_write("umbrith", icon())


if __name__ == "__main__":
    main()
