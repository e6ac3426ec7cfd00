#!/usr/bin/env python3
"""Writes Tavelin's menu art as SVG under data/tavelin/Graphics/Interface: the menu backdrop
(a garden of grass and soil cubes under a morning sky, replacing the shared "Backdrop") and the
title logotype ("TitleLogo") that the main menu shows.
"""
import math
import os
import random
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "artkit"))
import hudkit  # noqa: E402

OUT = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), "../../data/tavelin/Graphics")
INK = "#2b1a12"


def f(v):
    return ("%.1f" % v).rstrip("0").rstrip(".")


def stops(pairs):
    return "".join('<stop offset="%s" stop-color="%s"/>' % (f(o), c) for o, c in pairs)


def cube(x, y, s, top, left, right, blades=False, rng=None):
    """An isometric cube whose top face's centre is (x, y) and half width s."""
    h = s * 0.5
    out = ['<g stroke="%s" stroke-width="1.6" stroke-linejoin="round">' % INK]
    out.append('<path d="M%s %s L%s %s L%s %s L%s %s Z" fill="%s"/>' %
               (f(x - s), f(y), f(x), f(y + h), f(x), f(y + h + s), f(x - s), f(y + s), left))
    out.append('<path d="M%s %s L%s %s L%s %s L%s %s Z" fill="%s"/>' %
               (f(x + s), f(y), f(x), f(y + h), f(x), f(y + h + s), f(x + s), f(y + s), right))
    out.append('<path d="M%s %s L%s %s L%s %s L%s %s Z" fill="%s"/>' %
               (f(x), f(y - h), f(x + s), f(y), f(x), f(y + h), f(x - s), f(y), top))
    out.append("</g>")
    if blades and rng:
        for _ in range(5):
            bx = x + rng.uniform(-0.6, 0.6) * s
            by = y + rng.uniform(-0.2, 0.2) * s
            out.append('<path d="M%s %s l%s %s" stroke="#3f8a24" stroke-width="2" stroke-linecap="round"/>' %
                       (f(bx), f(by), f(rng.uniform(-3, 3)), f(-rng.uniform(5, 10))))
    return "".join(out)


def flower(x, y, r, petal, rng):
    out = ['<path d="M%s %s q%s %s 0 %s" stroke="#2f7a1e" stroke-width="2.4" fill="none"/>' %
           (f(x), f(y), f(rng.uniform(-6, 6)), f(r * 2), f(r * 4))]
    for k in range(5):
        a = k * 2 * math.pi / 5 + rng.uniform(0, 0.3)
        out.append('<ellipse cx="%s" cy="%s" rx="%s" ry="%s" fill="%s" stroke="%s" stroke-width="1.2" '
                   'transform="rotate(%s %s %s)"/>' %
                   (f(x + math.cos(a) * r), f(y + math.sin(a) * r), f(r * 0.8), f(r * 0.55), petal, INK,
                    f(math.degrees(a)), f(x + math.cos(a) * r), f(y + math.sin(a) * r)))
    out.append('<circle cx="%s" cy="%s" r="%s" fill="#ffd23c" stroke="%s" stroke-width="1.2"/>' %
               (f(x), f(y), f(r * 0.55), INK))
    return "".join(out)


def backdrop():
    rng = random.Random(7)
    w, h = 1024, 768
    s = ['<svg xmlns="http://www.w3.org/2000/svg" width="%d" height="%d" viewBox="0 0 %d %d">' % (w, h, w, h)]
    s.append("<defs>")
    # A deep morning sky at the top, where the screens' titles stand, warm towards the hills.
    s.append('<linearGradient id="sky" x1="0" y1="0" x2="0" y2="1">%s</linearGradient>' %
             stops([(0, "#123a52"), (0.3, "#2f7290"), (0.58, "#8fc6c0"), (0.75, "#f2dc98")]))
    s.append('<radialGradient id="sun" cx="0.5" cy="0.5" r="0.5">%s</radialGradient>' %
             stops([(0, "#fff6c8"), (0.35, "#ffe48a"), (1, "#ffe48a00")]))
    s.append('<linearGradient id="hillFar" x1="0" y1="0" x2="0" y2="1">%s</linearGradient>' %
             stops([(0, "#7fb85a"), (1, "#4e8a3a")]))
    s.append('<linearGradient id="hillNear" x1="0" y1="0" x2="0" y2="1">%s</linearGradient>' %
             stops([(0, "#5aa830"), (1, "#2f6a1c")]))
    s.append('<linearGradient id="hedge" x1="0" y1="0" x2="0" y2="1">%s</linearGradient>' %
             stops([(0, "#3f7f2a"), (1, "#1f4a16")]))
    s.append('<filter id="soft"><feGaussianBlur stdDeviation="3"/></filter>')
    s.append("</defs>")
    s.append('<rect width="%d" height="%d" fill="url(#sky)"/>' % (w, h))
    s.append('<circle cx="820" cy="420" r="170" fill="url(#sun)"/>')
    # Soft clouds.
    for cx, cy, k in [(150, 250, 1.0), (560, 300, 0.8), (930, 210, 0.9), (380, 180, 0.6)]:
        s.append('<g fill="#ffffff" opacity="0.55" filter="url(#soft)">')
        for dx, dy, r in [(-40, 6, 26), (-10, -8, 34), (26, 0, 28), (52, 8, 20)]:
            s.append('<circle cx="%s" cy="%s" r="%s"/>' % (f(cx + dx * k * 1.4), f(cy + dy * k), f(r * k * 1.3)))
        s.append("</g>")
    # Rolling hills and a hedge line.
    s.append('<path d="M0 470 C160 420 300 440 460 465 S780 420 1024 455 L1024 768 L0 768 Z" fill="url(#hillFar)"/>')
    s.append('<path d="M0 520 C200 490 380 510 560 530 S860 500 1024 515 L1024 768 L0 768 Z" fill="url(#hedge)"/>')
    for i in range(46):
        x = i * 23 + rng.uniform(-4, 4)
        y = 520 + 12 * math.sin(i * 0.5) + rng.uniform(-3, 3)
        s.append('<circle cx="%s" cy="%s" r="%s" fill="#3f7f2a" stroke="#1f4a16" stroke-width="1.5"/>' %
                 (f(x), f(y), f(rng.uniform(14, 20))))
    s.append('<path d="M0 575 C240 550 520 570 760 585 S960 570 1024 575 L1024 768 L0 768 Z" fill="url(#hillNear)"/>')
    # The garden board: rows of grass and soil cubes, front rows larger.
    for row, (y, size) in enumerate([(600, 26), (640, 32), (690, 40), (752, 48)]):
        count = int(1024 / (size * 2)) + 2
        offset = (row % 2) * size
        for i in range(count):
            x = i * size * 2 + offset - size
            soil = rng.random() < 0.22
            if soil:
                cubes = cube(x, y, size, "#a8703a", "#7a4a22", "#5e3618")
            else:
                cubes = cube(x, y, size, "#7cc44a", "#7a4a22", "#5e3618", blades=True, rng=rng)
            s.append(cubes)
    # Flowers along the hedge and in the front corners, clear of the panels' middle.
    for x, y, r, c in [(40, 600, 9, "#ff7aa8"), (88, 620, 7, "#ffe04a"), (960, 598, 9, "#ffe04a"),
                       (1000, 630, 8, "#ff7aa8"), (130, 585, 6, "#ff9ad0"), (900, 590, 7, "#ff7aa8"),
                       (30, 700, 11, "#ffe04a"), (990, 700, 11, "#ff7aa8")]:
        s.append(flower(x, y, r, c, rng))
    s.append("</svg>")
    return "\n".join(s)


def logo():
    w, h = 600, 128
    s = ['<svg xmlns="http://www.w3.org/2000/svg" width="%d" height="%d" viewBox="0 0 %d %d">' % (w, h, w, h)]
    s.append("<defs>")
    s.append('<linearGradient id="letters" x1="0" y1="0" x2="0" y2="1">%s</linearGradient>' %
             stops([(0, "#eaffb0"), (0.45, "#9fe05a"), (1, "#3f9a24")]))
    s.append('<filter id="shadow" x="-10%" y="-10%" width="120%" height="140%">'
             '<feGaussianBlur stdDeviation="3"/></filter>')
    s.append("</defs>")
    text = ('x="300" y="104" text-anchor="middle" font-family="Lato" font-weight="900" font-size="112" '
            'letter-spacing="4"')
    # A soft shadow, a thick dark edge, a leaf-green body with a light rim.
    s.append('<text %s fill="#10200a" opacity="0.55" filter="url(#shadow)" transform="translate(4 7)">TAVELIN</text>'
             % text)
    s.append('<text %s fill="none" stroke="%s" stroke-width="12" stroke-linejoin="round">TAVELIN</text>' %
             (text, INK))
    s.append('<text %s fill="none" stroke="#ffd23c" stroke-width="5" stroke-linejoin="round">TAVELIN</text>' % text)
    s.append('<text %s fill="url(#letters)">TAVELIN</text>' % text)
    # A leaf on the first letter and a flower on the last.
    s.append('<path d="M40 30 C56 4 92 4 104 14 C90 30 62 40 40 30 Z" fill="#7cc44a" stroke="%s" stroke-width="2.5"/>'
             % INK)
    s.append('<path d="M44 28 C62 20 80 16 100 15" stroke="#2f6a1c" stroke-width="2" fill="none"/>')
    for k in range(5):
        a = k * 2 * math.pi / 5
        s.append('<ellipse cx="%s" cy="%s" rx="8" ry="5.5" fill="#ff7aa8" stroke="%s" stroke-width="1.5" '
                 'transform="rotate(%s %s %s)"/>' %
                 (f(566 + math.cos(a) * 9), f(22 + math.sin(a) * 9), INK, f(math.degrees(a)),
                  f(566 + math.cos(a) * 9), f(22 + math.sin(a) * 9)))
    s.append('<circle cx="566" cy="22" r="5.5" fill="#ffd23c" stroke="%s" stroke-width="1.5"/>' % INK)
    s.append("</svg>")
    return "\n".join(s)


def main():
    hudkit.menu_pictures_write(OUT, logo() + "\n", backdrop() + "\n")


if __name__ == "__main__":
    main()
