#!/usr/bin/env python3
"""Writes Rastiva's menu art under data/rastiva/Graphics/Interface: the title logotype ("TitleLogo",
sunset letters on cube tops), the backdrop of the other menu screens ("Backdrop": a pyramid of cubes
on the sunset sea with the hopper on top) and "MenuVignette", which the main menu shows over its
animated background in the backdrop's place; and the desktop icon data/desktop/rastiva.svg. Run it
after make_sheets.py and commit its output.

    python3 tools/rastivaart/make_menu_art.py [DATA_DIR]    (default data/rastiva)
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import make_sheets as art  # noqa: E402

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "artkit"))
import hudkit  # noqa: E402
import svgkit  # noqa: E402

HERE = os.path.dirname(os.path.abspath(__file__))
DATA = sys.argv[1] if len(sys.argv) > 1 else os.path.join(HERE, "../../data/rastiva")
GFX = os.path.join(DATA, "Graphics")
W, H = 1024, 768
f = art.f
INK = art.INK


def title_logo():
    """600 x 128: RASTIVA in chunky sunset letters with a plum outline, each letter on a teal cube top."""
    letters = "RASTIVA"
    out = ['<svg xmlns="http://www.w3.org/2000/svg" width="600" height="128" viewBox="0 0 600 128">\n<defs>\n'
           '<linearGradient id="letters" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="#fff4c0"/>'
           '<stop offset="0.45" stop-color="#ffb347"/><stop offset="1" stop-color="#ff5a3a"/></linearGradient>\n'
           '<linearGradient id="cube" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="#7ff0e0"/>'
           '<stop offset="1" stop-color="#1fa69a"/></linearGradient>\n'
           '<filter id="shadow" x="-10%" y="-10%" width="120%" height="140%"><feGaussianBlur stdDeviation="3"/>'
           '</filter>\n</defs>\n']
    for i, letter in enumerate(letters):
        x = 48 + i * 84
        lift = 6 * (i % 2)
        out.append('<path d="M%d %d l34 -10 l34 10 l-34 10 Z" fill="url(#cube)" stroke="%s" stroke-width="3" '
                   'stroke-linejoin="round"/>' % (x - 34, 112 - lift, INK))
        out.append('<path d="M%d %d l34 10 l0 8 l-34 -10 Z M%d %d l34 -10 l0 8 l-34 10 Z" fill="#0e6a63" '
                   'stroke="%s" stroke-width="2" stroke-linejoin="round"/>' % (x - 34, 112 - lift, x, 122 - lift, INK))
        text = ('<text x="%d" y="%d" text-anchor="middle" font-family="Lato" font-weight="900" font-size="88" %s>%s'
                '</text>')
        out.append(text % (x + 4, 104 - lift, 'fill="#1a0410" opacity="0.5" filter="url(#shadow)"', letter))
        out.append(text % (x, 98 - lift, 'fill="none" stroke="%s" stroke-width="12" stroke-linejoin="round"' % INK,
                           letter))
        out.append(text % (x, 98 - lift, 'fill="url(#letters)"', letter))
        out.append(text % (x, 98 - lift, 'fill="none" stroke="#fff8e0" stroke-width="1.5" opacity="0.6"', letter))
    out.append('</svg>\n')
    return "".join(out)


def iso_cube(x, y, s, top, left, right):
    """A cube drawn from above and in front at (x, y), its top face's centre, of half-width s."""
    h = s * 0.55
    return ('<path d="M%s %s l%s %s l%s %s l%s %s Z" fill="%s" stroke="%s" stroke-width="2" stroke-linejoin="round"/>'
            '<path d="M%s %s l%s %s l0 %s l%s %s Z" fill="%s" stroke="%s" stroke-width="2" stroke-linejoin="round"/>'
            '<path d="M%s %s l%s %s l0 %s l%s %s Z" fill="%s" stroke="%s" stroke-width="2" stroke-linejoin="round"/>' % (
                f(x), f(y - h), f(s), f(h), f(-s), f(h), f(-s), f(-h), top, INK,
                f(x - s), f(y), f(s), f(h), f(s * 1.1), f(-s), f(-h), left, INK,
                f(x), f(y + h), f(s), f(-h), f(s * 1.1), f(-s), f(h), right, INK))


def top_point(cx, base_y, s, levels, level, i, j):
    """The centre of the top face of cube (i, j) of a pyramid's level (0 the lowest)."""
    n = levels - level
    return cx + (i - j) * s, base_y - (i + j) * s * 0.55 - level * s * 1.1 + (n - 1) * s * 0.55


def pyramid(cx, base_y, s, levels):
    """A stepped pyramid of cubes, most of its lower rings filled orange and the top still teal."""
    out = []
    light, base, dark = art.BLOCK_SETS[0][1]
    flight, fbase, fdark = art.BLOCK_SETS[0][2]
    for level in range(levels):
        n = levels - level
        for i in range(n):
            for j in range(n):
                x, y = top_point(cx, base_y, s, levels, level, i, j)
                filled = level < levels - 2 and (i + j) % 3 != 0
                out.append((level, y, iso_cube(x, y, s, flight if filled else light, fbase if filled else base,
                                               fdark if filled else dark)))
    out.sort(key=lambda item: (item[0], item[1]))
    return "".join(item[2] for item in out)


def standing(picture, x, y, scale, foot):
    """A picture drawn scale times with its foot point (foot_x, foot_y) at (x, y)."""
    return '<g transform="translate(%s %s) scale(%s) translate(%s %s)">%s</g>' % (
        f(x), f(y), f(scale), f(-foot[0]), f(-foot[1]), picture)


def backdrop():
    cx, base_y, size, levels = 512, 640, 44, 5
    apex = top_point(cx, base_y, size, levels, levels - 1, 0, 0)
    red = top_point(cx, base_y, size, levels, 1, 0, 3)
    green = top_point(cx, base_y, size, levels, 0, 4, 1)
    return svgkit.drawn_over((W, H), art.sky(1), "".join(art.DEFS), pyramid(cx, base_y, size, levels) +
                             standing(art.hopper(0), apex[0], apex[1] + 6, 2.0, (32, 62)) +
                             standing(art.foe("red", "Right", 1), red[0], red[1] + 4, 1.8, (24, 45)) +
                             standing(art.foe("green", "Front", 2), green[0], green[1] + 4, 1.8, (24, 45)))


def icon():
    """256 x 256: the hopper on a stack of sunset and teal cubes on a plum tile."""
    tile = svgkit.linear_gradient("tile", [(0, "#ff9a5a"), (0.55, "#c8487a"), (1, "#3a1a6a")], 0, 0, 0, 1)
    hopper = standing(art.hopper(0), 128, top_point(128, 178, 30, 3, 2, 0, 0)[1] + 4, 1.8, (32, 62))
    return hudkit.desktop_icon_svg("".join(art.DEFS), tile, INK, pyramid(128, 178, 30, 3) + hopper)


def main():
    hudkit.menu_pictures_write(GFX, title_logo(), backdrop(), "#1a0620")
    hudkit.desktop_icon_write("rastiva", icon())


if __name__ == "__main__":
    main()
