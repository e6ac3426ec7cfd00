#!/usr/bin/env python3
"""Writes Quenlow's menu art under data/quenlow/Graphics/Interface: the title logotype
("TitleLogo", neon tube letters) and the menus' backdrop ("Backdrop": a neon board of blocks
floating in the violet sky, the paddle and a ball in flight, in place of the shared one); and the
desktop icon data/desktop/quenlow.svg. Run it after make_sheets.py and commit its output.

    python3 tools/quenlowart/make_menu_art.py [DATA_DIR]    (default data/quenlow)
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import make_sheets as art  # noqa: E402

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "artkit"))
import hudkit  # noqa: E402
import svgkit  # noqa: E402

DATA = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), "../../data/quenlow")
GFX = os.path.join(DATA, "Graphics")
W, H = 1024, 768
f = art.f
INK = art.INK
ROW_COLOURS = ["Magenta", "Violet", "Blue", "Cyan", "Green", "Yellow", "Orange", "Red"]


def title_logo():
    """600 x 128: QUENLOW in white-hot neon tubes glowing cyan and magenta."""
    defs = (svgkit.linear_gradient("letters", [(0, "#9af6ff"), (0.5, "#ffffff"), (1, "#ffb0f0")], 0, 0, 1, 0) + "\n" +
            svgkit.linear_gradient("tube", [(0, "#3ce8ff"), (1, "#ff3cd2")], 0, 0, 1, 0) + "\n" +
            '<filter id="glow" x="-10%" y="-40%" width="120%" height="180%"><feGaussianBlur stdDeviation="7"/>'
            '</filter>\n' + hudkit.SHADOW_FILTER)
    return hudkit.title_logo_svg("QUENLOW", 100, 'font-size="96" letter-spacing="10"', defs, [
        'fill="url(#tube)" opacity="0.9" filter="url(#glow)"',
        'fill="#05010f" opacity="0.6" filter="url(#shadow)" transform="translate(4 6)"',
        'fill="none" stroke="%s" stroke-width="12" stroke-linejoin="round"' % INK,
        'fill="none" stroke="url(#tube)" stroke-width="6" stroke-linejoin="round"',
        'fill="url(#letters)"',
    ])


def project(x, z):
    """Board point (x from -1 to 1 across, z from 0 far to 1 near) to the picture, in perspective."""
    w = 1 + 3 * (1 - z)
    return 512 + x * 640 / w, 307 + 493 / w


def line(x, stroke, width, dy=0, extra=""):
    """The board's line at x from the far end to the near one (a curve in the picture)."""
    points = [project(x, k / 20) for k in range(21)]
    d = "M" + " L".join("%s %s" % (f(px), f(py + dy)) for px, py in points)
    return '<path d="%s" fill="none" stroke="%s" stroke-width="%s" stroke-linecap="round" %s/>' % (
        d, stroke, f(width), extra)


def quad(points, fill, stroke=INK, sw=1.5, extra=""):
    d = "M" + " L".join("%s %s" % (f(x), f(y)) for x, y in points) + " Z"
    return '<path d="%s" fill="%s" stroke="%s" stroke-width="%s" stroke-linejoin="round" %s/>' % (
        d, fill, stroke, f(sw), extra)


def board():
    out = []
    # the floor and its neon grid
    edge = [project(-1, k / 20) for k in range(21)] + [project(1, 1 - k / 20) for k in range(21)]
    out.append(quad(edge, "#1c0a3a", "#3ce8ff", 3))
    for k in range(1, 12):
        out.append(line(-1 + k * 2 / 12, "#3ce8ff", 1.2, extra='opacity="0.45"'))
    for k in range(1, 10):
        z = k / 10
        a, b = project(-1, z), project(1, z)
        out.append('<path d="M%s %s L%s %s" stroke="#3ce8ff" stroke-width="1.2" opacity="0.45"/>' % (
            f(a[0]), f(a[1]), f(b[0]), f(b[1])))
    # rows of blocks at the far end, each a top face and a front face
    for r, colour in enumerate(ROW_COLOURS[:6]):
        light, base, dark = art.NEON[colour]
        z0, z1 = 0.02 + r * 0.08, 0.02 + (r + 1) * 0.08
        for c in range(12):
            if (r, c) in ((5, 0), (5, 11), (4, 5), (4, 6)):
                continue
            x0, x1 = -0.93 + c * 1.86 / 12 + 0.01, -0.93 + (c + 1) * 1.86 / 12 - 0.01
            tl, tr = project(x0, z0), project(x1, z0)
            bl, br = project(x0, z1), project(x1, z1)
            lift = 56 / (1 + 3 * (1 - z1))
            top = [(tl[0], tl[1] - lift), (tr[0], tr[1] - lift), (br[0], br[1] - lift), (bl[0], bl[1] - lift)]
            out.append(quad([(bl[0], bl[1] - lift), (br[0], br[1] - lift), br, bl], dark))
            out.append(quad(top, base))
            out.append('<path d="M%s %s L%s %s" stroke="%s" stroke-width="2" opacity="0.9"/>' % (
                f(top[0][0] + 3), f(top[0][1] + 2), f(top[1][0] - 3), f(top[1][1] + 2), light))
    # the borders along the sides
    for side in (-1, 1):
        out.append(line(side, INK, 14, -6))
        out.append(line(side, "#ff3cd2", 7, -6))
        out.append(line(side, "#ffd0f4", 2, -8))
    return "".join(out)


def backdrop():
    # The paddle, the ball and a capsule stand clear of the menus' panels and Back buttons.
    paddle = '<g transform="translate(700 650) scale(2.0)">%s</g>' % art.paddle("Paddle", 1)
    ball = '<g transform="translate(870 470) scale(2.4) translate(-16 -16)">%s</g>' % art.ball(False, 0)
    trail = "".join('<circle cx="%s" cy="%s" r="%s" fill="#3ce8ff" opacity="%s"/>' % (
        f(870 - 14 * k), f(470 + 30 * k), f(14 - k * 1.6), f(0.5 - k * 0.06)) for k in range(1, 7))
    capsule = '<g transform="translate(190 600) scale(1.4)">%s</g>' % art.capsule("capsuleGreen", "heart", 1)
    return svgkit.drawn_over((W, H), art.sky(1), "".join(art.DEFS), board() + trail + ball + capsule + paddle)


def icon():
    """256 x 256: the paddle sending a glowing ball into a wall of neon blocks on a violet tile."""
    blocks = []
    for r, colour in enumerate(("Magenta", "Cyan", "Yellow")):
        light, base, dark = art.NEON[colour]
        for c in range(4):
            x, y = 40 + c * 46, 44 + r * 30
            blocks.append('<rect x="%d" y="%d" width="42" height="26" rx="4" fill="%s" stroke="%s" stroke-width="3"/>'
                          '<path d="M%d %d L%d %d" stroke="%s" stroke-width="3" stroke-linecap="round"/>' % (
                              x, y, base, INK, x + 6, y + 6, x + 30, y + 6, light))
    tile = svgkit.linear_gradient("tile", [(0, "#4a1a8a"), (1, "#12062a")], 0, 0, 0, 1)
    return hudkit.desktop_icon_svg("".join(art.DEFS), tile, INK, (
        '<rect x="14" y="14" width="228" height="228" rx="40" fill="none" stroke="#3ce8ff" stroke-width="2" '
        'opacity="0.6"/>%s'
        '<g transform="translate(150 150) scale(2.6) translate(-16 -16)">%s</g>'
        '<g transform="translate(52 186) scale(1.2)">%s</g>' % (
            "".join(blocks), art.ball(False, 0), art.paddle("Paddle", 1))))


def main():
    hudkit.menu_pictures_write(GFX, title_logo(), backdrop())
    hudkit.desktop_icon_write("quenlow", icon())


if __name__ == "__main__":
    main()
