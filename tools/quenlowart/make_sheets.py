#!/usr/bin/env python3
"""Writes Quenlow's sprite sheets, cube faces and skies as SVG sources under data/quenlow/Graphics,
and "Sprites/QuenlowArt.json", which names every animation.

    python3 tools/quenlowart/make_sheets.py [GRAPHICS_DIR]    (default data/quenlow/Graphics)

Neon on dark purple: glowing tubes of colour, chrome, and a dark violet ink outline round every
shape. Every sheet is a regular grid, one animation per row, frames left to right; world sprites
stand on the bottom centre of their cell. Light comes from the top left.
"""
import math
import os
import random
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "artkit"))
import svgkit  # noqa: E402
from svgkit import fmt as f, glow_gradient as glow, linear_gradient as grad, radial_gradient as rgrad  # noqa: E402

OUT = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), "../../data/quenlow/Graphics")
INK = "#1a0630"
SW = 2.0
pen = svgkit.Pen(INK, SW)

# Neon colours: (light, base, dark) of each block colour.
NEON = {
    "Red": ("#ff9a9a", "#ff2e4a", "#8a0a24"),
    "Orange": ("#ffc890", "#ff8a1e", "#8a3a06"),
    "Yellow": ("#fff6a0", "#ffe02a", "#8a6a06"),
    "Lime": ("#e0ffa0", "#a8f22a", "#4a7a0a"),
    "Green": ("#a0ffc0", "#2ae86a", "#0a6a2a"),
    "Teal": ("#a0fff0", "#1ee0c0", "#066a5a"),
    "Cyan": ("#c0faff", "#3ce8ff", "#06607a"),
    "Sky": ("#c0e0ff", "#4aa8ff", "#0a3a8a"),
    "Blue": ("#a8b8ff", "#3a5aff", "#101e8a"),
    "Indigo": ("#c0a8ff", "#6a3aff", "#260a8a"),
    "Violet": ("#e8b0ff", "#b04aff", "#4a0a8a"),
    "Magenta": ("#ffb0f0", "#ff3cd2", "#8a0a6a"),
    "Pink": ("#ffd0e0", "#ff7aa8", "#8a2a4a"),
    "White": ("#ffffff", "#e8ecff", "#7a80a8"),
    "Gold": ("#fff4b0", "#ffc83a", "#8a5a0a"),
}
PURPLE_DARK, PURPLE, PURPLE_LIGHT = "#12062a", "#2b1055", "#5a2a9a"


DEFS = [
    grad("chrome", [(0, "#ffffff"), (0.35, "#c8c8e8"), (0.55, "#6a6a9a"), (0.8, "#b8b8e0"), (1, "#4a4a7a")],
         0, 0, 0, 1),
    grad("chromeDark", [(0, "#a8a8d0"), (0.5, "#4a4a7a"), (1, "#1e1e3a")], 0, 0, 0, 1),
    grad("gunmetal", [(0, "#8a86a8"), (0.5, "#4a4666"), (1, "#221e36")]),
    grad("goo", [(0, "#e0ffa0"), (0.5, "#7ae82a"), (1, "#2a7a0a")], 0, 0, 0, 1),
    rgrad("orb", [(0, "#ffffff"), (0.35, "#d8fcff"), (0.7, "#3ce8ff"), (1, "#0a4a8a")], 0.35, 0.3, 0.75),
    rgrad("badOrb", [(0, "#ffd0d0"), (0.3, "#ff3a4a"), (0.75, "#8a0a2a"), (1, "#2a0010")], 0.35, 0.3, 0.75),
    rgrad("blob", [(0, "#eaffc0"), (0.45, "#7ae83a"), (1, "#1e6a12")], 0.35, 0.3, 0.8),
    rgrad("spinner", [(0, "#ffd8f6"), (0.45, "#ff3cd2"), (1, "#6a0a5a")], 0.35, 0.3, 0.8),
    rgrad("eyeWhite", [(0, "#ffffff"), (0.7, "#e0e4ff"), (1, "#8a90c8")], 0.35, 0.3, 0.8),
    rgrad("crab", [(0, "#ffe0b0"), (0.45, "#ff8a1e"), (1, "#7a2a06")], 0.35, 0.3, 0.8),
    rgrad("phantom", [(0, "#f4e0ff"), (0.5, "#b06aff"), (1, "#4a1a8a")], 0.4, 0.3, 0.8),
    grad("capsuleGood", [(0, "#e0fbff"), (0.3, "#3ce8ff"), (0.7, "#0a7aa8"), (1, "#06305a")], 0, 0, 0, 1),
    grad("capsuleGreen", [(0, "#e0ffe8"), (0.3, "#2ae86a"), (0.7, "#0a8a3a"), (1, "#064a1e")], 0, 0, 0, 1),
    grad("capsuleGold", [(0, "#fffbe0"), (0.3, "#ffd23a"), (0.7, "#c88a0a"), (1, "#6a4206")], 0, 0, 0, 1),
    grad("capsuleBad", [(0, "#ffe0e0"), (0.3, "#ff3a4a"), (0.7, "#a80a2a"), (1, "#4a0010")], 0, 0, 0, 1),
    grad("bolt", [(0, "#ffffff"), (0.5, "#a8f8ff"), (1, "#3ce8ff")], 0, 0, 0, 1),
    glow("glowCyan", "#3ce8ff"),
    glow("glowMagenta", "#ff3cd2"),
    glow("glowGold", "#ffc83a"),
    glow("glowRed", "#ff3a4a"),
    glow("glowGreen", "#7aff5a"),
    glow("glowViolet", "#b04aff"),
]


def sheet(name, cell, cols):
    return svgkit.Sheet(name, cell, cols, DEFS)


# ------------------------------------------------------------------------------------------ paddle

def paddle(mode, i):
    """128 x 40, the paddle seen from behind and above: a chrome capsule with neon ends; mode
    "Paddle", "Fire" (cannons at both ends) or "Glue" (green goo on top)."""
    pulse = 0.55 + 0.45 * math.sin(i * math.pi / 2)
    out = ['<ellipse cx="64" cy="30" rx="62" ry="10" fill="url(#glowCyan)" opacity="%s"/>' % f(0.35 + 0.25 * pulse)]
    # body: the top face (a flat capsule) over the front face
    out.append(pen.path("M14 18 L114 18 Q124 18 124 26 L124 30 Q124 37 114 37 L14 37 Q4 37 4 30 L4 26 Q4 18 14 18 Z",
                        fill="url(#chromeDark)"))
    out.append(pen.path("M16 8 L112 8 Q124 8 124 17 Q124 25 112 25 L16 25 Q4 25 4 17 Q4 8 16 8 Z",
                        fill="url(#chrome)"))
    out.append('<path d="M20 11 L100 11" stroke="#ffffff" stroke-width="2.5" stroke-linecap="round" opacity="0.8"/>')
    # the neon strip along the front
    strip = "#3ce8ff" if mode != "Glue" else "#9dff3c"
    out.append('<path d="M22 31 L106 31" stroke="%s" stroke-width="4" stroke-linecap="round" opacity="%s"/>' % (
        strip, f(0.6 + 0.4 * pulse)))
    out.append('<path d="M22 31 L106 31" stroke="#ffffff" stroke-width="1.4" stroke-linecap="round"/>')
    # neon end caps
    for x in (12, 116):
        cap = "#ff3cd2" if mode == "Paddle" else ("#ffc83a" if mode == "Fire" else "#9dff3c")
        out.append(pen.ellipse(x, 22, 8, 12, cap, sw=1.8))
        out.append('<ellipse cx="%s" cy="18" rx="3" ry="5" fill="#ffffff" opacity="0.75"/>' % f(x - 1.5))
    if mode == "Fire":
        for x in (24, 104):
            out.append(pen.path("M%s 12 L%s 0 L%s 0 L%s 12 Z" % (f(x - 6), f(x - 4), f(x + 4), f(x + 6)),
                                fill="url(#gunmetal)"))
            out.append('<rect x="%s" y="0" width="6" height="3" fill="#ffc83a"/>' % f(x - 3))
            if i % 2 == 0:
                out.append('<circle cx="%s" cy="1" r="%s" fill="url(#glowGold)"/>' % (f(x), f(5 + i)))
    if mode == "Glue":
        out.append(pen.path("M10 12 Q20 2 34 9 Q44 3 56 9 Q70 2 82 9 Q94 3 106 8 Q120 6 120 16 L10 16 Z",
                            fill="url(#goo)", sw=1.6))
        for k, x in enumerate((30, 58, 88)):
            drop = 3 + ((i + k) % 4) * 2
            out.append(pen.path("M%s 16 q-3 %s 0 %s q3 -%s 0 -%s" % (f(x), f(drop), f(drop + 3), f(drop), f(drop + 3)),
                                fill="url(#goo)", sw=1.2))
        out.append('<ellipse cx="40" cy="8" rx="6" ry="2" fill="#ffffff" opacity="0.7"/>')
    return "".join(out)


# ------------------------------------------------------------------------------------------ ball

def ball(bad, i):
    """32 x 32, centred orb; its highlight turns with the frame."""
    a = i * math.pi / 2
    out = ['<circle cx="16" cy="16" r="15" fill="url(#%s)" opacity="0.7"/>' % ("glowRed" if bad else "glowCyan")]
    if bad:
        for k in range(8):
            t = a / 2 + k * math.pi / 4
            out.append(pen.path("M%s %s L%s %s L%s %s Z" % (
                f(16 + 8 * math.cos(t - 0.25)), f(16 + 8 * math.sin(t - 0.25)), f(16 + 14 * math.cos(t)),
                f(16 + 14 * math.sin(t)), f(16 + 8 * math.cos(t + 0.25)), f(16 + 8 * math.sin(t + 0.25))),
                fill="#ff3a4a", sw=1.2))
    out.append(pen.circle(16, 16, 9, "url(#%s)" % ("badOrb" if bad else "orb"), sw=1.6))
    out.append('<ellipse cx="%s" cy="%s" rx="3" ry="2" fill="#ffffff" opacity="0.9"/>' % (
        f(13 + 1.2 * math.cos(a)), f(12 + 0.8 * math.sin(a))))
    if bad:
        out.append('<path d="M12 16 l2 2 M14 16 l-2 2 M18 16 l2 2 M20 16 l-2 2" stroke="%s" stroke-width="1.4"/>' % INK)
    return "".join(out)


def bullet(i):
    """16 x 26: a bolt of light flying away from the camera, standing on its foot."""
    return ('<ellipse cx="8" cy="14" rx="8" ry="13" fill="url(#glowCyan)" opacity="%s"/>' % f(0.7 + 0.3 * i) +
            pen.path("M8 2 Q12 8 11 20 Q8 25 5 20 Q4 8 8 2 Z", fill="url(#bolt)", sw=1.4) +
            '<path d="M8 5 L8 18" stroke="#ffffff" stroke-width="2" stroke-linecap="round"/>')


def boom(i):
    """96 x 96, centred on the cell's foot line: a neon ring bursting with rays, fading."""
    t = i / 7.0
    r = 10 + 34 * t
    op = max(0.0, 1 - t * 0.9)
    out = ['<g opacity="%s">' % f(op)]
    out.append('<circle cx="48" cy="60" r="%s" fill="url(#glowMagenta)" opacity="%s"/>' % (f(r * 1.2), f(0.8 - 0.5 * t)))
    out.append('<circle cx="48" cy="60" r="%s" fill="none" stroke="#3ce8ff" stroke-width="%s"/>' % (f(r), f(6 - 4 * t)))
    out.append('<circle cx="48" cy="60" r="%s" fill="none" stroke="#ffffff" stroke-width="%s"/>' % (f(r), f(2 - t)))
    for k in range(10):
        ang = k * math.pi / 5 + 0.3
        r0, r1 = r * 0.4, r * 0.95 + 6
        out.append('<path d="M%s %s L%s %s" stroke="%s" stroke-width="%s" stroke-linecap="round"/>' % (
            f(48 + r0 * math.cos(ang)), f(60 + r0 * math.sin(ang) * 0.8), f(48 + r1 * math.cos(ang)),
            f(60 + r1 * math.sin(ang) * 0.8), "#ffe02a" if k % 2 else "#ff3cd2", f(4 - 3 * t)))
    if i < 4:
        out.append('<circle cx="48" cy="60" r="%s" fill="#ffffff"/>' % f(12 - 3 * i))
    out.append("</g>")
    return "".join(out)


# ------------------------------------------------------------------------------------------ enemies

def eyes(cx, cy, spread, look, size=4.0):
    out = []
    for side in (-1, 1):
        x = cx + side * spread
        out.append(pen.ellipse(x, cy, size, size * 1.2, "url(#eyeWhite)", sw=1.3))
        out.append('<circle cx="%s" cy="%s" r="%s" fill="%s"/>' % (f(x + look), f(cy + 0.5), f(size * 0.5), INK))
        out.append('<circle cx="%s" cy="%s" r="1" fill="#ffffff"/>' % (f(x + look - 0.8), f(cy - 0.8)))
    return "".join(out)


def blobber(i):
    """A lime jelly hopping: squash and stretch."""
    s = math.sin(i * math.pi / 3)
    h = 30 + 6 * s
    w = 42 - 6 * s
    top = 62 - h
    return ('<ellipse cx="32" cy="60" rx="22" ry="5" fill="url(#glowGreen)" opacity="0.5"/>' +
            pen.path("M%s 62 Q%s %s 32 %s Q%s %s %s 62 Z" % (f(32 - w / 2), f(32 - w / 2), f(top), f(top),
                                                             f(32 + w / 2), f(top), f(32 + w / 2)), fill="url(#blob)") +
            '<ellipse cx="%s" cy="%s" rx="6" ry="3" fill="#ffffff" opacity="0.6"/>' % (f(24), f(top + 7)) +
            eyes(32, top + h * 0.45, 7, math.cos(i * math.pi / 3) * 1.5) +
            pen.path("M27 %s q5 4 10 0" % f(top + h * 0.7), sw=1.6))


def spinner(i):
    """A magenta star top spinning on its point."""
    a = i * 15
    pts = []
    for k in range(10):
        r = 22 if k % 2 == 0 else 10
        t = math.radians(a + k * 36 - 90)
        pts.append("%s %s" % (f(32 + r * math.cos(t)), f(34 + r * math.sin(t) * 0.75)))
    return ('<ellipse cx="32" cy="58" rx="18" ry="5" fill="url(#glowMagenta)" opacity="0.6"/>' +
            pen.path("M32 62 L26 46 L38 46 Z", fill="url(#chromeDark)") +
            pen.path("M" + " L".join(pts) + " Z", fill="url(#spinner)") +
            pen.circle(32, 34, 7, "#ffe02a", sw=1.5) + eyes(32, 34, 3, 0, 2.2))


def watcher(i):
    """A floating eye drone with little fins, looking round."""
    bob = 2 * math.sin(i * math.pi / 3)
    look = 4 * math.sin(i * math.pi / 3)
    cy = 32 + bob
    return ('<ellipse cx="32" cy="60" rx="14" ry="4" fill="url(#glowCyan)" opacity="0.55"/>' +
            pen.path("M10 %s L18 %s L18 %s Z" % (f(cy - 8), f(cy - 2), f(cy + 6)), fill="#3ce8ff") +
            pen.path("M54 %s L46 %s L46 %s Z" % (f(cy - 8), f(cy - 2), f(cy + 6)), fill="#3ce8ff") +
            pen.circle(32, cy, 16, "url(#chrome)") + pen.circle(32, cy, 11, "url(#eyeWhite)", sw=1.4) +
            '<circle cx="%s" cy="%s" r="6" fill="#3ce8ff" stroke="%s" stroke-width="1.4"/>' % (f(32 + look), f(cy), INK) +
            '<circle cx="%s" cy="%s" r="3" fill="%s"/>' % (f(32 + look), f(cy), INK) +
            '<circle cx="%s" cy="%s" r="1.4" fill="#ffffff"/>' % (f(30 + look), f(cy - 2)) +
            '<path d="M32 %s L32 %s" stroke="%s" stroke-width="2"/>' % (f(cy + 16), f(56), INK))


def crawler(i):
    """An orange crab robot scuttling: legs alternate, claws snap."""
    out = ['<ellipse cx="32" cy="59" rx="24" ry="5" fill="url(#glowGold)" opacity="0.5"/>']
    for k in range(3):
        for side in (-1, 1):
            phase = (i + k + (side > 0) * 3) % 6
            lift = 3 if phase < 3 else 0
            x0 = 32 + side * (8 + k * 4)
            out.append(pen.path("M%s 44 L%s %s L%s %s" % (f(x0), f(x0 + side * 8), f(40 - lift), f(x0 + side * 12),
                                                          f(60 - lift)), stroke=INK, sw=3.5))
            out.append(pen.path("M%s 44 L%s %s L%s %s" % (f(x0), f(x0 + side * 8), f(40 - lift), f(x0 + side * 12),
                                                          f(60 - lift)), stroke="#ff8a1e", sw=1.8))
    snap = 4 if i % 3 == 0 else 0
    for side in (-1, 1):
        cx = 32 + side * 22
        out.append(pen.path("M%s 30 q%s -10 %s -4 l%s %s Z" % (f(cx), f(side * 10), f(side * 6), f(-side * 8),
                                                                f(8 - snap)), fill="url(#crab)", sw=1.6))
    out.append(pen.ellipse(32, 42, 17, 11, "url(#crab)"))
    out.append('<ellipse cx="26" cy="37" rx="5" ry="2.5" fill="#ffffff" opacity="0.6"/>')
    out.append(pen.path("M26 32 L24 22 M38 32 L40 22", stroke=INK, sw=2))
    out.append(eyes(32, 22, 8, 0, 3.2))
    return "".join(out)


def phantom(i):
    """A violet ghost floating, its scalloped hem waving."""
    bob = 2.5 * math.sin(i * math.pi / 3)
    top = 14 + bob
    body = pen.path("M14 %s Q14 %s 32 %s Q50 %s 50 %s L50 %s L14 %s Z" % (
        f(top + 18), f(top), f(top), f(top), f(top + 18), f(50 + bob), f(50 + bob)), fill="url(#phantom)")
    hem = "".join(pen.circle(18 + k * 7, 50 + bob + 2 * math.sin(i * math.pi / 3 + k), 4, "url(#phantom)", sw=1.4)
                  for k in range(5))
    return ('<ellipse cx="32" cy="60" rx="16" ry="4" fill="url(#glowViolet)" opacity="0.6"/>' +
            '<g opacity="0.9">' + hem + body + '</g>' +
            '<ellipse cx="24" cy="%s" rx="4" ry="2.5" fill="#ffffff" opacity="0.7"/>' % f(top + 8) +
            eyes(32, top + 16, 6, math.sin(i * math.pi / 3) * 1.5, 3.6) +
            '<ellipse cx="32" cy="%s" rx="3" ry="%s" fill="%s"/>' % (f(top + 27), f(2 + (i % 3)), INK))


# ------------------------------------------------------------------------------------------ bonuses

# (animation, capsule colour, icon). Good ones blue, green or gold; bad ones red.
BONUS_LOOKS = [
    ("BonusNineBalls", "capsuleGood", "9"),
    ("BonusThreeBalls", "capsuleGood", "3"),
    ("BonusBadBalls", "capsuleBad", "skull"),
    ("BonusZap", "capsuleGood", "zap"),
    ("BonusExtraLife", "capsuleGreen", "heart"),
    ("BonusFreeze", "capsuleGood", "flake"),
    ("BonusGhost", "capsuleGood", "ghost"),
    ("BonusGun", "capsuleGreen", "gun"),
    ("BonusHelper", "capsuleGreen", "drone"),
    ("BonusGlue", "capsuleGreen", "drop"),
    ("BonusBarrage", "capsuleGood", "rockets"),
    ("BonusSpeed", "capsuleBad", "arrows"),
    ("BonusZoom", "capsuleBad", "lens"),
    ("Bonus1000", "capsuleGold", "1K"),
    ("Bonus2500", "capsuleGold", "2.5K"),
    ("Bonus10000", "capsuleGold", "10K"),
]


def icon(kind):
    """An icon 24 px high centred at (32, 22), white with the ink outline."""
    w = "#ffffff"
    if kind in ("9", "3", "1K", "2.5K", "10K"):
        size = 20 if len(kind) == 1 else (15 if len(kind) == 2 else 12)
        return ('<text x="32" y="%s" text-anchor="middle" font-family="Lato" font-weight="900" font-size="%d" '
                'fill="%s" stroke="%s" stroke-width="3" paint-order="stroke">%s</text>' % (
                    f(22 + size * 0.36), size, w, INK, kind))
    if kind == "skull":
        return (pen.path("M24 22 Q24 11 32 11 Q40 11 40 22 L38 25 L38 30 L26 30 L26 25 Z", fill=w, sw=1.6) +
                '<circle cx="28.5" cy="20" r="2.6" fill="%s"/><circle cx="35.5" cy="20" r="2.6" fill="%s"/>' % (INK, INK) +
                '<path d="M29 27 L29 30 M32 27 L32 30 M35 27 L35 30" stroke="%s" stroke-width="1.2"/>' % INK)
    if kind == "zap":
        return pen.path("M34 9 L25 24 L31 24 L28 35 L39 19 L33 19 Z", fill="#ffe02a", sw=1.6)
    if kind == "heart":
        return pen.path("M32 33 L22 22 Q19 15 25 12.5 Q30 11 32 16 Q34 11 39 12.5 Q45 15 42 22 Z", fill="#ff3a6a",
                        sw=1.6) + '<ellipse cx="26" cy="16" rx="2.2" ry="1.4" fill="#ffffff" opacity="0.8"/>'
    if kind == "flake":
        out = []
        for k in range(3):
            a = math.radians(k * 60)
            dx, dy = 11 * math.cos(a), 11 * math.sin(a)
            out.append('<path d="M%s %s L%s %s" stroke="%s" stroke-width="5" stroke-linecap="round"/>' % (
                f(32 - dx), f(22 - dy), f(32 + dx), f(22 + dy), INK))
            out.append('<path d="M%s %s L%s %s" stroke="#d8faff" stroke-width="2.4" stroke-linecap="round"/>' % (
                f(32 - dx), f(22 - dy), f(32 + dx), f(22 + dy)))
        return "".join(out)
    if kind == "ghost":
        return (pen.path("M20 27 Q20 17 32 17 Q44 17 44 27 L44 30 L20 30 Z", fill=w, sw=1.6, extra='opacity="0.85"') +
                '<path d="M24 24 L40 24" stroke="#3ce8ff" stroke-width="2" stroke-linecap="round"/>')
    if kind == "gun":
        return (pen.path("M22 32 L22 22 L26 14 L30 22 L30 32 Z", fill="#ffe02a", sw=1.5) +
                pen.path("M34 32 L34 22 L38 14 L42 22 L42 32 Z", fill="#ffe02a", sw=1.5))
    if kind == "drone":
        return (pen.ellipse(32, 22, 10, 7, w, sw=1.5) + pen.path("M20 28 L44 28", stroke=INK, sw=4) +
                pen.path("M20 28 L44 28", stroke="#9dff3c", sw=2) +
                '<circle cx="32" cy="21" r="2.5" fill="#ff3cd2"/>')
    if kind == "drop":
        return (pen.path("M32 10 Q40 22 40 26 Q40 33 32 33 Q24 33 24 26 Q24 22 32 10 Z", fill="#9dff3c", sw=1.6) +
                '<ellipse cx="29" cy="25" rx="2" ry="3" fill="#ffffff" opacity="0.8"/>')
    if kind == "rockets":
        out = []
        for x in (24, 32, 40):
            out.append(pen.path("M%s 12 L%s 17 L%s 30 L%s 30 L%s 17 Z" % (f(x), f(x + 3), f(x + 3), f(x - 3), f(x - 3)),
                                fill=w, sw=1.3))
            out.append('<path d="M%s 31 L%s 35" stroke="#ff8a1e" stroke-width="2.4" stroke-linecap="round"/>' % (
                f(x), f(x)))
        return "".join(out)
    if kind == "arrows":
        return (pen.path("M20 12 L30 22 L20 32 L20 26 L14 26 L14 18 L20 18 Z", fill="#ffe02a", sw=1.5) +
                pen.path("M36 12 L46 22 L36 32 Z", fill="#ffe02a", sw=1.5))
    if kind == "lens":
        return (pen.circle(29, 19, 8, "#c8f4ff", sw=1.8) + pen.path("M35 25 L42 32", stroke=INK, sw=5) +
                pen.path("M35 25 L42 32", stroke="#ffe02a", sw=2.5) +
                '<path d="M25 19 L33 19 M29 15 L29 23" stroke="%s" stroke-width="2"/>' % INK)
    raise ValueError(kind)


def capsule(fill, kind, i):
    """64 x 48: a pill lying on the board, its shine sweeping across; the icon in its middle."""
    sweep = 10 + i * 12
    glow_id = {"capsuleBad": "glowRed", "capsuleGold": "glowGold", "capsuleGreen": "glowGreen"}.get(fill, "glowCyan")
    return ('<ellipse cx="32" cy="40" rx="30" ry="8" fill="url(#%s)" opacity="0.75"/>' % glow_id +
            pen.path("M14 8 L50 8 Q62 8 62 23 Q62 38 50 38 L14 38 Q2 38 2 23 Q2 8 14 8 Z", fill="url(#%s)" % fill) +
            '<path d="M14 12 L50 12" stroke="#ffffff" stroke-width="3" stroke-linecap="round" opacity="0.55"/>' +
            '<path d="M%s 10 L%s 36" stroke="#ffffff" stroke-width="5" stroke-linecap="round" opacity="0.3"/>' % (
                f(sweep + 4), f(sweep - 4)) + icon(kind))


def helper(i):
    """64 x 48: a small hover drone carrying a neon bar, its lights blinking."""
    bob = 1.5 * math.sin(i * math.pi / 2)
    out = ['<ellipse cx="32" cy="44" rx="22" ry="4" fill="url(#glowGreen)" opacity="0.6"/>']
    out.append(pen.path("M6 %s L58 %s L56 %s L8 %s Z" % (f(30 + bob), f(30 + bob), f(38 + bob), f(38 + bob)),
                        fill="url(#chromeDark)"))
    out.append('<path d="M10 %s L54 %s" stroke="#9dff3c" stroke-width="3" stroke-linecap="round"/>' % (
        f(34 + bob), f(34 + bob)))
    out.append(pen.ellipse(32, 20 + bob, 14, 11, "url(#chrome)"))
    out.append(pen.ellipse(32, 18 + bob, 8, 5, "#1e3a5a", sw=1.4))
    out.append('<ellipse cx="32" cy="%s" rx="5" ry="2" fill="#3ce8ff"/>' % f(18 + bob))
    for k, x in enumerate((20, 44)):
        on = (i + k) % 2 == 0
        out.append('<circle cx="%s" cy="%s" r="%s" fill="%s"/>' % (f(x), f(22 + bob), "3" if on else "2",
                                                                    "#ff3cd2" if on else "#6a1a5a"))
    out.append(pen.path("M32 %s L32 %s" % (f(9 + bob), f(4 + bob)), stroke=INK, sw=2))
    out.append('<circle cx="32" cy="%s" r="2.5" fill="#ffe02a"/>' % f(3.5 + bob))
    return "".join(out)


def particle(kind):
    """32 x 32 centred pictures for the effects (white, tinted by the effects)."""
    if kind == "Spark":
        return ('<circle cx="16" cy="16" r="15" fill="url(#glowCyan)" opacity="0.5"/>'
                '<path d="M16 2 L18.5 13.5 L30 16 L18.5 18.5 L16 30 L13.5 18.5 L2 16 L13.5 13.5 Z" fill="#ffffff"/>')
    if kind == "Dot":
        return '<circle cx="16" cy="16" r="14" fill="url(#glowViolet)"/><circle cx="16" cy="16" r="5" fill="#ffffff"/>'
    if kind == "Shard":
        return '<path d="M6 10 L24 4 L27 20 L12 28 Z" fill="#ffffff" stroke="#c8c8ff" stroke-width="1.5"/>'
    if kind == "Ring":
        return '<circle cx="16" cy="16" r="12" fill="none" stroke="#ffffff" stroke-width="3"/>'
    raise ValueError(kind)


def hud_icon(kind):
    """56 x 56 HUD icons: a ball (lives) and a star (score)."""
    if kind == "HudBall":
        return ('<circle cx="28" cy="28" r="26" fill="url(#glowCyan)" opacity="0.6"/>' +
                pen.circle(28, 28, 16, "url(#orb)", sw=2.5) +
                '<ellipse cx="22" cy="21" rx="5" ry="3.5" fill="#ffffff" opacity="0.9"/>')
    pts = []
    for k in range(10):
        r = 22 if k % 2 == 0 else 9
        t = math.radians(k * 36 - 90)
        pts.append("%s %s" % (f(28 + r * math.cos(t)), f(30 + r * math.sin(t))))
    return ('<circle cx="28" cy="28" r="26" fill="url(#glowMagenta)" opacity="0.6"/>' +
            pen.path("M" + " L".join(pts) + " Z", fill="url(#capsuleGold)", sw=2.5))


# ------------------------------------------------------------------------------------------ cube faces

def bevel_face(light, base, dark, size=128, inset=10):
    """A glossy neon block top: bevelled edges lit from the top left, a glowing inner panel."""
    s, i = size, inset
    return (
        f'<defs><linearGradient id="p" x1="0" y1="0" x2="1" y2="1"><stop offset="0" stop-color="{light}"/>'
        f'<stop offset="0.55" stop-color="{base}"/><stop offset="1" stop-color="{dark}"/></linearGradient>'
        '<radialGradient id="g" cx="0.4" cy="0.35" r="0.7"><stop offset="0" stop-color="#ffffff" stop-opacity="0.55"/>'
        '<stop offset="1" stop-color="#ffffff" stop-opacity="0"/></radialGradient></defs>'
        f'<rect width="{s}" height="{s}" fill="{dark}"/>'
        f'<path d="M0 0 L{s} 0 L{s - i} {i} L{i} {i} L{i} {s - i} L0 {s} Z" fill="{light}"/>'
        f'<rect x="{i}" y="{i}" width="{s - 2 * i}" height="{s - 2 * i}" rx="6" fill="url(#p)"/>'
        f'<rect x="{i}" y="{i}" width="{s - 2 * i}" height="{s - 2 * i}" rx="6" fill="url(#g)"/>'
        f'<rect x="{i + 8}" y="{i + 8}" width="{s - 2 * i - 16}" height="{s - 2 * i - 16}" rx="4" fill="none" '
        'stroke="#ffffff" stroke-width="2" opacity="0.5"/>'
        f'<path d="M{i + 10} {i + 8} L{s // 2} {i + 8}" stroke="#ffffff" stroke-width="5" stroke-linecap="round" '
        'opacity="0.7"/>'
        f'<rect x="1.5" y="1.5" width="{s - 3}" height="{s - 3}" fill="none" stroke="{INK}" stroke-width="3"/>')


def side_face(lip, base, dark, stripe, size=128):
    """A block's side: darker than its top, a neon line under the lip, a soft reflection."""
    s = size
    return (
        f'<defs><linearGradient id="sd" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="{base}"/>'
        f'<stop offset="0.45" stop-color="{dark}"/><stop offset="1" stop-color="{INK}"/></linearGradient></defs>'
        f'<rect width="{s}" height="{s}" fill="url(#sd)"/>'
        f'<rect x="0" y="0" width="{s}" height="10" fill="{lip}" opacity="0.9"/>'
        f'<path d="M8 24 L{s - 8} 24" stroke="{stripe}" stroke-width="5" stroke-linecap="round" opacity="0.9"/>'
        f'<path d="M8 24 L{s - 8} 24" stroke="#ffffff" stroke-width="1.6" stroke-linecap="round"/>'
        '<path d="M14 44 L34 44" stroke="#ffffff" stroke-width="3" stroke-linecap="round" opacity="0.35"/>'
        f'<rect x="1.5" y="1.5" width="{s - 3}" height="{s - 3}" fill="none" stroke="{INK}" stroke-width="3"/>')


def armour_top(colour):
    light, base, dark = NEON[colour]
    rivets = "".join('<circle cx="%d" cy="%d" r="5" fill="url(#rv)" stroke="%s" stroke-width="1.5"/>' % (x, y, INK)
                     for x in (18, 110) for y in (18, 110))
    return (
        '<defs><linearGradient id="st" x1="0" y1="0" x2="1" y2="1"><stop offset="0" stop-color="#d8d8f0"/>'
        '<stop offset="0.5" stop-color="#7a7aa0"/><stop offset="1" stop-color="#2e2e4a"/></linearGradient>'
        '<radialGradient id="rv" cx="0.35" cy="0.3" r="0.8"><stop offset="0" stop-color="#ffffff"/>'
        '<stop offset="1" stop-color="#4a4a6a"/></radialGradient>'
        '<radialGradient id="core" cx="0.5" cy="0.5" r="0.5"><stop offset="0" stop-color="#ffffff"/>'
        '<stop offset="0.35" stop-color="%s"/><stop offset="0.8" stop-color="%s"/><stop offset="1" stop-color="%s" '
        'stop-opacity="0"/></radialGradient></defs>'
        '<rect width="128" height="128" fill="url(#st)"/>'
        '<path d="M0 0 L128 0 L118 10 L10 10 L10 118 L0 128 Z" fill="#ffffff" opacity="0.35"/>'
        '<path d="M128 128 L0 128 L10 118 L118 118 L118 10 L128 0 Z" fill="#000000" opacity="0.35"/>'
        '<circle cx="64" cy="64" r="40" fill="url(#core)"/>'
        '<path d="M64 30 L98 64 L64 98 L30 64 Z" fill="%s" stroke="%s" stroke-width="3"/>'
        '<path d="M64 42 L86 64 L64 86 L42 64 Z" fill="%s"/>'
        '<path d="M52 50 L62 40" stroke="#ffffff" stroke-width="4" stroke-linecap="round" opacity="0.8"/>'
        '%s<rect x="1.5" y="1.5" width="125" height="125" fill="none" stroke="%s" stroke-width="3"/>' % (
            base, dark, base, dark, INK, light, rivets, INK))


def armour_side(colour):
    light, base, dark = NEON[colour]
    return (
        '<defs><linearGradient id="sd" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="#9a9ac0"/>'
        '<stop offset="1" stop-color="#24243c"/></linearGradient></defs>'
        '<rect width="128" height="128" fill="url(#sd)"/><rect width="128" height="8" fill="#d8d8f0"/>'
        '<rect x="0" y="52" width="128" height="20" fill="%s"/>'
        '<rect x="0" y="58" width="128" height="8" fill="%s"/>'
        '<path d="M0 52 L128 52 M0 72 L128 72" stroke="%s" stroke-width="3"/>'
        + "".join('<circle cx="%d" cy="%d" r="4" fill="#c8c8e0" stroke="%s" stroke-width="1.5"/>' % (x, y, INK)
                  for x in (16, 112) for y in (26, 100)) +
        '<rect x="1.5" y="1.5" width="125" height="125" fill="none" stroke="%s" stroke-width="3"/>') % (
            dark, light, INK, INK)


def steel_top():
    rivets = "".join('<circle cx="%d" cy="%d" r="6" fill="url(#rv)" stroke="%s" stroke-width="1.5"/>' % (x, y, INK)
                     for x in (20, 64, 108) for y in (20, 108)) + "".join(
        '<circle cx="%d" cy="64" r="6" fill="url(#rv)" stroke="%s" stroke-width="1.5"/>' % (x, INK) for x in (20, 108))
    return (
        '<defs><linearGradient id="st" x1="0" y1="0" x2="1" y2="1"><stop offset="0" stop-color="#6a6688"/>'
        '<stop offset="0.5" stop-color="#3a3656"/><stop offset="1" stop-color="#1a1630"/></linearGradient>'
        '<radialGradient id="rv" cx="0.35" cy="0.3" r="0.8"><stop offset="0" stop-color="#fff4b0"/>'
        '<stop offset="1" stop-color="#8a5a0a"/></radialGradient></defs>'
        '<rect width="128" height="128" fill="url(#st)"/>'
        '<rect x="5" y="5" width="118" height="118" fill="none" stroke="#ffc83a" stroke-width="4"/>'
        '<path d="M36 36 L92 92 M92 36 L36 92" stroke="#22203a" stroke-width="10" stroke-linecap="round"/>'
        '<path d="M36 36 L92 92 M92 36 L36 92" stroke="#6a6688" stroke-width="4" stroke-linecap="round"/>'
        '<path d="M10 10 L118 10" stroke="#ffffff" stroke-width="3" opacity="0.35"/>'
        '%s<rect x="1.5" y="1.5" width="125" height="125" fill="none" stroke="%s" stroke-width="3"/>' % (rivets, INK))


def steel_side():
    return (
        '<defs><linearGradient id="sd" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="#5a5678"/>'
        '<stop offset="1" stop-color="#141026"/></linearGradient>'
        '<pattern id="hz" width="32" height="32" patternUnits="userSpaceOnUse" patternTransform="rotate(45)">'
        '<rect width="16" height="32" fill="#ffc83a"/><rect x="16" width="16" height="32" fill="#2a2436"/></pattern></defs>'
        '<rect width="128" height="128" fill="url(#sd)"/><rect y="0" width="128" height="8" fill="#8a86a8"/>'
        '<rect x="0" y="96" width="128" height="20" fill="url(#hz)"/>'
        '<path d="M0 96 L128 96 M0 116 L128 116" stroke="%s" stroke-width="3"/>'
        '<rect x="1.5" y="1.5" width="125" height="125" fill="none" stroke="%s" stroke-width="3"/>' % (INK, INK))


def floor_face(style):
    """Tileable dark floors with neon lines."""
    base = ('<defs><radialGradient id="fl" cx="0.5" cy="0.5" r="0.75"><stop offset="0" stop-color="#2e1458"/>'
            '<stop offset="1" stop-color="#170830"/></radialGradient></defs><rect width="128" height="128" fill="url(#fl)"/>')
    if style == "Grid":
        return base + ('<path d="M0 1 L128 1 M1 0 L1 128 M0 64 L128 64 M64 0 L64 128" stroke="#3ce8ff" '
                       'stroke-width="2.5" opacity="0.75"/><path d="M0 1 L128 1 M1 0 L1 128" stroke="#ffffff" '
                       'stroke-width="0.8" opacity="0.7"/>'
                       '<circle cx="64" cy="64" r="3" fill="#3ce8ff"/><circle cx="1" cy="1" r="3" fill="#3ce8ff"/>')
    if style == "Hex":
        out = [base]
        r = 16
        h = r * math.sqrt(3) / 2
        for row in range(-1, 6):
            for col in range(-1, 6):
                cx = col * 32 + (16 if row % 2 else 0)
                cy = row * 2 * h * 1.0 + 0.0
                cy = row * 32 * 0.75 * 128 / 96
                pts = " L".join("%s %s" % (f(cx + r * math.cos(math.radians(60 * k + 30))),
                                           f(cy + r * math.sin(math.radians(60 * k + 30)))) for k in range(6))
                out.append('<path d="M%s Z" fill="none" stroke="#ff3cd2" stroke-width="2" opacity="0.6"/>' % pts)
        return "".join(out)
    if style == "Circuit":
        return base + (
            '<path d="M0 32 L40 32 L56 48 L56 96 L72 112 L128 112 M64 0 L64 24 L88 48 L128 48 M0 88 L24 88 L40 104 '
            'L40 128 M96 0 L96 16 M96 112 L96 128" stroke="#9dff3c" stroke-width="2.5" fill="none" opacity="0.7"/>'
            '<circle cx="56" cy="96" r="4" fill="#9dff3c"/><circle cx="88" cy="48" r="4" fill="#9dff3c"/>'
            '<circle cx="24" cy="88" r="4" fill="#9dff3c"/><circle cx="96" cy="16" r="4" fill="none" stroke="#9dff3c" '
            'stroke-width="2"/><path d="M0 1 L128 1 M1 0 L1 128" stroke="#5a2a9a" stroke-width="2"/>')
    if style == "Checker":
        return base + ('<rect x="0" y="0" width="64" height="64" fill="#3a1a6a" opacity="0.8"/>'
                       '<rect x="64" y="64" width="64" height="64" fill="#3a1a6a" opacity="0.8"/>'
                       '<path d="M0 1 L128 1 M1 0 L1 128 M0 64 L128 64 M64 0 L64 128" stroke="#ffc83a" '
                       'stroke-width="2" opacity="0.6"/><circle cx="32" cy="32" r="4" fill="#ff3cd2" opacity="0.8"/>'
                       '<circle cx="96" cy="96" r="4" fill="#ff3cd2" opacity="0.8"/>')
    raise ValueError(style)


def border_top(colour):
    light, base, dark = NEON[colour]
    return (
        '<defs><linearGradient id="ch" x1="0" y1="0" x2="1" y2="1"><stop offset="0" stop-color="#e8e8ff"/>'
        '<stop offset="0.5" stop-color="#6a6a9a"/><stop offset="1" stop-color="#2a2a4a"/></linearGradient></defs>'
        '<rect width="128" height="128" fill="url(#ch)"/>'
        '<rect x="0" y="48" width="128" height="32" fill="%s"/>'
        '<rect x="0" y="56" width="128" height="16" fill="%s"/><rect x="0" y="61" width="128" height="6" fill="#ffffff"/>'
        '<path d="M0 48 L128 48 M0 80 L128 80" stroke="%s" stroke-width="3"/>'
        '<path d="M0 12 L128 12" stroke="#ffffff" stroke-width="3" opacity="0.5"/>' % (dark, light, INK))


def border_side(colour):
    light, base, dark = NEON[colour]
    return (
        '<defs><linearGradient id="sd" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="#b8b8e0"/>'
        '<stop offset="1" stop-color="#1a1a34"/></linearGradient></defs>'
        '<rect width="128" height="128" fill="url(#sd)"/>'
        '<rect x="0" y="14" width="128" height="14" fill="%s"/><rect x="0" y="18" width="128" height="6" fill="%s"/>'
        '<path d="M0 14 L128 14 M0 28 L128 28" stroke="%s" stroke-width="2.5"/>'
        + "".join('<rect x="%d" y="60" width="20" height="40" rx="4" fill="%s" opacity="0.85" stroke="%s" '
                  'stroke-width="2"/>' % (x, base, INK) for x in (12, 54, 96)) +
        '<rect x="1.5" y="1.5" width="125" height="125" fill="none" stroke="%s" stroke-width="3"/>') % (
            dark, light, INK, INK)


def floor_side():
    return ('<rect width="128" height="128" fill="#170830"/><path d="M0 4 L128 4" stroke="#5a2a9a" stroke-width="4"/>')


# ------------------------------------------------------------------------------------------ skies

SKY_LOOKS = {
    1: ("#05010f", "#2b0f5a", "#6a1a8a", "#ff3cd2", "#3ce8ff"),
    2: ("#02051a", "#0e1a5a", "#1a5a8a", "#3ce8ff", "#9dff3c"),
    3: ("#0f0108", "#4a0a3a", "#a02a4a", "#ff8a1e", "#ffc83a"),
}


def sky(n):
    """1024 x 768, tiles horizontally: a starry violet deep with nebula clouds and, low down, far
    floating islands of cubes."""
    top, mid, low, neb1, neb2 = SKY_LOOKS[n]
    rnd = random.Random(50 + n)
    w, h = 1024, 768
    s = ['<svg xmlns="http://www.w3.org/2000/svg" width="%d" height="%d" viewBox="0 0 %d %d"><defs>' % (w, h, w, h),
         '<linearGradient id="sky" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="%s"/>'
         '<stop offset="0.55" stop-color="%s"/><stop offset="1" stop-color="%s"/></linearGradient>' % (top, mid, low),
         '<filter id="blur" x="-50%" y="-50%" width="200%" height="200%"><feGaussianBlur stdDeviation="40"/></filter>',
         '<filter id="soft"><feGaussianBlur stdDeviation="1.2"/></filter>', '</defs>',
         '<rect width="%d" height="%d" fill="url(#sky)"/>' % (w, h)]
    for k in range(7):
        cx, cy = rnd.uniform(0, w), rnd.uniform(80, 520)
        rx, ry = rnd.uniform(120, 260), rnd.uniform(50, 120)
        colour = neb1 if k % 2 else neb2
        for dx in (-w, 0, w):
            s.append('<ellipse cx="%s" cy="%s" rx="%s" ry="%s" fill="%s" opacity="%s" filter="url(#blur)"/>' % (
                f(cx + dx), f(cy), f(rx), f(ry), colour, f(rnd.uniform(0.18, 0.32))))
    for k in range(260):
        x, y = rnd.uniform(0, w), rnd.uniform(0, h * 0.85)
        r = rnd.choice((0.7, 0.9, 1.1, 1.4, 2.0))
        s.append('<circle cx="%s" cy="%s" r="%s" fill="#ffffff" opacity="%s"/>' % (f(x), f(y), f(r),
                                                                                 f(rnd.uniform(0.4, 1.0))))
    for k in range(12):
        x, y = rnd.uniform(20, w - 20), rnd.uniform(20, 420)
        s.append('<path d="M%s %s l0 -8 M%s %s l0 8 M%s %s l-8 0 M%s %s l8 0" stroke="#ffffff" stroke-width="1.5" '
                 'opacity="0.8" filter="url(#soft)"/>' % ((f(x), f(y)) * 4))
    # far islands of cubes floating low in the haze, lit from the top left, with neon rims
    for k in range(7):
        cx, base = 70 + k * 150 + rnd.uniform(-30, 30), rnd.uniform(600, 720)
        size = rnd.uniform(10, 18)
        cubes = [(c, r) for c in range(rnd.randint(3, 5)) for r in range(rnd.randint(1, 3)) if r <= c]
        for c, r in sorted(cubes, key=lambda p: (-p[1], p[0])):
            x, y = cx + (c - r) * size, base - (c + r) * size * 0.5 - r * size * 0.6
            rim = neb1 if (c + r) % 2 else neb2
            s.append('<g opacity="0.8" stroke="%s" stroke-width="1" stroke-linejoin="round">' % rim)
            s.append('<path d="M%s %s l%s %s l%s %s l%s %s Z" fill="%s"/>' % (
                f(x), f(y), f(size), f(size * 0.5), f(-size), f(size * 0.5), f(-size), f(-size * 0.5), mid))
            s.append('<path d="M%s %s l%s %s l0 %s l%s %s Z" fill="%s"/>' % (
                f(x - size), f(y + size * 0.5), f(size), f(size * 0.5), f(size), f(-size), f(-size * 0.5), top))
            s.append('<path d="M%s %s l%s %s l0 %s l%s %s Z" fill="%s"/>' % (
                f(x), f(y + size), f(size), f(-size * 0.5), f(size), f(-size), f(size * 0.5), low))
            s.append('</g>')
    s.append('</svg>\n')
    return "".join(s)


# ------------------------------------------------------------------------------------------ writing

def main():
    sprites, textures, skies = svgkit.art_folders(OUT)
    writer = svgkit.SheetWriter(sprites)

    s = sheet("QuenlowPaddle", (128, 40), 4)
    for mode in ("Paddle", "Fire", "Glue"):
        s.row(mode, [paddle(mode, i) for i in range(4)], dur=120)
    writer.write(s)
    s = sheet("QuenlowBall", (32, 32), 4)
    s.row("Ball", [ball(False, i) for i in range(4)], dur=90)
    s.row("BadBall", [ball(True, i) for i in range(4)], dur=90)
    writer.write(s)
    s = sheet("QuenlowShots", (16, 26), 2)
    s.row("Bullet", [bullet(i) for i in range(2)], dur=60)
    writer.write(s)
    s = sheet("QuenlowBoom", (96, 96), 8)
    s.row("Boom", [boom(i) for i in range(8)], dur=55, oneshot=True)
    writer.write(s)
    s = sheet("QuenlowEnemies", (64, 64), 6)
    for name, draw in zip(("Blobber", "Spinner", "Watcher", "Crawler", "Phantom"),
                          (blobber, spinner, watcher, crawler, phantom)):
        s.row(name, [draw(i) for i in range(6)], dur=110)
    writer.write(s)
    s = sheet("QuenlowBonuses", (64, 48), 4)
    for name, fill, kind in BONUS_LOOKS:
        s.row(name, [capsule(fill, kind, i) for i in range(4)], dur=140)
    writer.write(s)
    s = sheet("QuenlowHelper", (64, 48), 4)
    s.row("Helper", [helper(i) for i in range(4)], dur=130)
    writer.write(s)
    s = sheet("QuenlowParticles", (32, 32), 1)
    for name in ("Spark", "Dot", "Shard", "Ring"):
        s.row(name, [particle(name)], center=True)
    writer.write(s)
    s = sheet("QuenlowHud", (56, 56), 1)
    for name in ("HudBall", "HudStar"):
        s.row(name, [hud_icon(name)])
    writer.write(s)
    writer.animations_write("QuenlowArt.json")

    faces = []
    for colour in NEON:
        if colour == "Gold":
            continue
        light, base, dark = NEON[colour]
        faces.append(("Block%sTop" % colour, bevel_face(light, base, dark)))
        faces.append(("Block%sSide" % colour, side_face(base, base, dark, light)))
    for colour in ("Red", "Orange", "Yellow", "Green", "Cyan", "Blue", "Violet", "Magenta", "White"):
        faces.append(("Armour%sTop" % colour, armour_top(colour)))
        faces.append(("Armour%sSide" % colour, armour_side(colour)))
    faces += [("SteelTop", steel_top()), ("SteelSide", steel_side())]
    faces += [("Floor%s" % style, floor_face(style)) for style in ("Grid", "Hex", "Circuit", "Checker")]
    faces.append(("FloorSide", floor_side()))
    for colour in ("Cyan", "Magenta", "Gold"):
        faces.append(("Border%sTop" % colour, border_top(colour)))
        faces.append(("Border%sSide" % colour, border_side(colour)))
    svgkit.faces_write(textures, "Quenlow", faces, end="")
    shadow = svgkit.shadow_svg("#000000", ((0, 0.7), (0.6, 0.35), (1, 0)), 'rect width="64" height="64"')
    svgkit.pictures_write(textures, [("QuenlowShadow.svg", shadow + "\n")])
    svgkit.pictures_write(skies, [("QuenlowSky%d.img.svg" % n, sky(n)) for n in SKY_LOOKS])


if __name__ == "__main__":
    main()
