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
DESKTOP = os.path.join(os.path.dirname(__file__), "../../data/desktop")
GFX = os.path.join(DATA, "Graphics")
W, H = 1024, 768
INK = art.INK


def title_logo():
    """600 x 128: UMBRITH in bold road-marking yellow letters with a dark outline."""
    text = ('<text x="300" y="98" text-anchor="middle" font-family="Lato" font-weight="900" font-size="96" '
            'letter-spacing="6" %s>UMBRITH</text>')
    return ('<svg xmlns="http://www.w3.org/2000/svg" width="600" height="128" viewBox="0 0 600 128">\n<defs>\n'
            '<linearGradient id="letters" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="#fff4a8"/>'
            '<stop offset="0.5" stop-color="#ffd21f"/><stop offset="1" stop-color="#ff8a1f"/></linearGradient>\n'
            '<filter id="shadow" x="-10%" y="-10%" width="120%" height="140%"><feGaussianBlur stdDeviation="3"/>'
            '</filter>\n</defs>\n' +
            text % 'fill="#05070f" opacity="0.55" filter="url(#shadow)" transform="translate(4 6)"' + "\n" +
            text % ('fill="none" stroke="%s" stroke-width="14" stroke-linejoin="round"' % INK) + "\n" +
            text % 'fill="url(#letters)"' + "\n" +
            '</svg>\n')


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
    body = svgkit.svg_body(art.sky())
    defs = "".join(art.DEFS)
    # Kept clear of the menus' panels (the glass lets the picture through): vehicles at the sides,
    # Quib hopping right of the widest panel.
    taxi = '<g transform="translate(-30 545) scale(1.15)">%s</g>' % art.vehicle_side("Taxi", "taxi", 0)
    bus = '<g transform="translate(1010 578) scale(-1.05 1.05)">%s</g>' % art.vehicle_side("Bus", "bus", 1)
    log = '<g transform="translate(60 680)">%s</g>' % art.log_along_x(0)
    quib = '<g transform="translate(955 600) scale(2) translate(-32 -64)">%s</g>' % art.quib_side(-0.3, 10, legs=0.5)
    return ('<svg xmlns="http://www.w3.org/2000/svg" width="%d" height="%d" viewBox="0 0 %d %d">' % (W, H, W, H) +
            body.replace("<defs>", "<defs>" + defs, 1) + ground() + log + taxi + bus + quib + '</svg>\n')


def icon():
    """256 x 256: Quib hopping over a road with a yellow dash, on an asphalt tile."""
    return ('<svg xmlns="http://www.w3.org/2000/svg" width="256" height="256" viewBox="0 0 256 256"><defs>%s'
            '<linearGradient id="tile" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="#3f8ef0"/>'
            '<stop offset="0.55" stop-color="#9ad4ff"/><stop offset="0.56" stop-color="#4a4f5c"/>'
            '<stop offset="1" stop-color="#2c2f38"/></linearGradient></defs>'
            '<rect x="8" y="8" width="240" height="240" rx="44" fill="url(#tile)" stroke="%s" stroke-width="6"/>'
            '<path d="M30 196 h50 M110 196 h50 M190 196 h40" stroke="#ffd21f" stroke-width="10" '
            'stroke-linecap="round"/>'
            '<g transform="translate(128 178) scale(2.9) translate(-32 -64)">%s</g>'
            '</svg>\n' % ("".join(art.DEFS), INK, art.quib_front(-0.2, 6, arms=1.0)))


def main():
    hudkit.menu_pictures_write(GFX, title_logo(), backdrop())
    hudkit.write_text(os.path.join(DESKTOP, "umbrith.svg"), icon())


if __name__ == "__main__":
    main()
