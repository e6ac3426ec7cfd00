#!/usr/bin/env python3
"""Writes Selvane's sprite sheets, cube faces, backdrops and particle pictures as SVG sources under
data/selvane/Graphics, and "Sprites/SelvaneArt.json", which names every animation (the levels'
sprite file: the jewel blocks "block_1" to "block_6", the scenery of the five worlds, the particle
pictures and the HUD's icons).

    python3 tools/selvaneart/make_sheets.py [GRAPHICS_DIR]    (default data/selvane/Graphics)

Every sheet is a regular grid, one animation per row, frames left to right. World sprites stand on
the bottom centre of their cell. Light comes from the top left; jewels are cut gems set in a dark
velvet tile, each colour with a cut of its own so that the colours read by shape as well.
"""
import math
import os
import random
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "artkit"))
import svgkit  # noqa: E402
from svgkit import fmt as f, glow_gradient as glow, linear_gradient as grad, radial_gradient as rgrad  # noqa: E402

OUT = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), "../../data/selvane/Graphics")
INK = "#0c0814"
SW = 2.0
pen = svgkit.Pen(INK, SW)
BLOCK = 96  # a jewel block's picture; the preview shows it at half size

# The six jewels in the order of their colours (template 10 + t, "block_<t + 1>"): name, cut
# (sides, rotation in degrees, stretch), light, middle and deep tone.
JEWELS = [
    ("Ruby", (12, 15, 1.0), "#ffb3c1", "#e0173c", "#4a0010"),
    ("Sapphire", (4, 0, 1.0), "#b8d4ff", "#2a5fe8", "#0a1650"),
    ("Emerald", (8, 22.5, 1.18), "#c4ffd8", "#16b85a", "#03401c"),
    ("Topaz", (3, -90, 1.0), "#fff2b0", "#f5a814", "#5a3000"),
    ("Amethyst", (4, 45, 1.25), "#f0c8ff", "#9b34e0", "#30084e"),
    ("Aquamarine", (6, 0, 1.0), "#d0fffa", "#1ccfc4", "#00484a"),
]


DEFS = [
    rgrad("velvet", [(0, "#2a2236"), (0.6, "#140f1e"), (1, "#07050c")], 0.35, 0.3, 0.9),
    glow("glint", "#ffffff"),
    glow("lampGlow", "#ffc860"),
    glow("crystalGlow", "#7ff0ff"),
    glow("alienGlow", "#b6ff5a"),
    glow("pinkGlow", "#ff7ad8"),
    grad("wood", [(0, "#c88a4a"), (0.5, "#8a5428"), (1, "#4a2a10")], 0, 0, 1, 0),
    grad("iron", [(0, "#9aa0aa"), (0.5, "#5a606a"), (1, "#2a2e36")]),
    grad("stone", [(0, "#d8d4c8"), (0.5, "#9a968c"), (1, "#4e4a44")]),
    grad("moss", [(0, "#a8d86a"), (1, "#3e6e22")]),
    grad("pine", [(0, "#4e9a5a"), (1, "#173e22")]),
    grad("bamboo", [(0, "#c8e890"), (0.5, "#7ab04a"), (1, "#3e6a22")], 0, 0, 1, 0),
    grad("leaf", [(0, "#8ee06a"), (1, "#2a7a2e")]),
    grad("fuchsia", [(0, "#ff9ad8"), (0.5, "#e02a8a"), (1, "#7a0a4a")]),
    grad("violetPetal", [(0, "#d8b0ff"), (1, "#6a2ab0")]),
    grad("bird", [(0, "#7ff0c0"), (0.5, "#18a878"), (1, "#0a4a3a")]),
    grad("throat", [(0, "#ff7a7a"), (1, "#c8102e")]),
    grad("alienStem", [(0, "#d8ff9a"), (0.5, "#6ad04a"), (1, "#1e5a2a")], 0, 0, 1, 0),
    grad("alienCap", [(0, "#ffb0ff"), (0.5, "#c04ae0"), (1, "#4a0e6a")]),
    grad("spire", [(0, "#b0fff0"), (0.5, "#3ac0c8"), (1, "#0e3a5a")]),
    grad("kelp", [(0, "#b8e86a"), (0.5, "#5a9a2a"), (1, "#1e4a1a")], 0, 0, 1, 0),
    grad("coral", [(0, "#ffc0a8"), (0.5, "#ff6a5a"), (1, "#a02a3a")]),
    grad("fish", [(0, "#ffe07a"), (0.5, "#ff9a1a"), (1, "#c04a0a")]),
    grad("star", [(0, "#ffd0a0"), (1, "#e0602a")]),
    grad("ore", [(0, "#ffe89a"), (1, "#c8901a")]),
]


def sheet(name, cell, cols):
    return svgkit.Sheet(name, cell, cols, DEFS)


def shadow_ellipse(cx, cy, rx, ry=None):
    return '<ellipse cx="%s" cy="%s" rx="%s" ry="%s" fill="#000000" opacity="0.3"/>' % (
        f(cx), f(cy), f(rx), f(ry if ry is not None else rx * 0.25))


def sparkle(cx, cy, r, opacity=1.0, colour="#ffffff"):
    """A four-pointed star of light."""
    k = r * 0.18
    d = "M%s %s L%s %s L%s %s L%s %s L%s %s L%s %s L%s %s L%s %s Z" % (
        f(cx), f(cy - r), f(cx + k), f(cy - k), f(cx + r), f(cy), f(cx + k), f(cy + k), f(cx), f(cy + r),
        f(cx - k), f(cy + k), f(cx - r), f(cy), f(cx - k), f(cy - k))
    return ('<g opacity="%s"><circle cx="%s" cy="%s" r="%s" fill="url(#glint)" opacity="0.8"/>'
            '<path d="%s" fill="%s"/></g>' % (f(opacity), f(cx), f(cy), f(r * 0.6), d, colour))


# ---------------------------------------------------------------- jewel blocks

def polygon(cx, cy, r, sides, rotation, stretch):
    pts = []
    for i in range(sides):
        a = math.radians(rotation + 360.0 * i / sides)
        pts.append((cx + r * math.cos(a) / stretch ** 0.5, cy + r * math.sin(a) * stretch ** 0.5))
    return pts


def mix(c1, c2, t):
    a = [int(c1[i:i + 2], 16) for i in (1, 3, 5)]
    b = [int(c2[i:i + 2], 16) for i in (1, 3, 5)]
    return "#%02x%02x%02x" % tuple(int(round(x + (y - x) * t)) for x, y in zip(a, b))


def jewel(index, frame):
    """One frame of jewel block index: a velvet tile with a bevel in the jewel's deep tone and a cut
    gem whose facets are lit from the top left; frames 5 to 7 pass a glint over it."""
    name, (sides, rotation, stretch), light, middle, deep = JEWELS[index]
    c = BLOCK / 2
    gid = "g%d" % index
    s = ['<defs>%s%s</defs>' % (
        rgrad(gid + "tile", [(0, mix(deep, "#ffffff", 0.12)), (0.55, mix(deep, "#000000", 0.35)),
                             (1, mix(deep, "#000000", 0.75))], 0.35, 0.3, 0.9),
        grad(gid + "edge", [(0, mix(middle, "#ffffff", 0.45)), (0.5, middle), (1, deep)], 0, 0, 1, 1))]
    # the tile: a dark rounded square with a lit rim and a soft inner shade
    s.append('<rect x="3" y="3" width="90" height="90" rx="14" fill="url(#%stile)" stroke="url(#%sedge)" '
             'stroke-width="4"/>' % (gid, gid))
    s.append('<rect x="8" y="8" width="80" height="80" rx="10" fill="none" stroke="#000000" stroke-width="2" '
             'opacity="0.35"/>')
    s.append('<rect x="1.5" y="1.5" width="93" height="93" rx="15" fill="none" stroke="%s" stroke-width="1.5"/>'
             % INK)
    # the gem: facets between the girdle and the table, shaded by the way each one faces the light
    outer = polygon(c, c + 1, 36, sides, rotation, stretch)
    table = polygon(c - 1.5, c - 0.5, 19 if sides > 3 else 14, sides, rotation, stretch)
    s.append('<polygon points="%s" fill="%s" opacity="0.55" transform="translate(2 4)"/>' % (
        " ".join("%s,%s" % (f(x), f(y)) for x, y in outer), "#000000"))
    n = len(outer)
    for i in range(n):
        a, b = outer[i], outer[(i + 1) % n]
        ta, tb = table[i], table[(i + 1) % n]
        mx, my = (a[0] + b[0]) / 2 - c, (a[1] + b[1]) / 2 - c
        facing = -(mx * 0.7 + my * 0.7) / (math.hypot(mx, my) or 1.0)  # 1 toward the top left
        t = 0.5 + 0.5 * facing
        colour = mix(deep, light, 0.15 + 0.7 * t) if t > 0.5 else mix(deep, middle, 0.3 + 1.2 * t)
        s.append('<polygon points="%s,%s %s,%s %s,%s %s,%s" fill="%s"/>' % (
            f(a[0]), f(a[1]), f(b[0]), f(b[1]), f(tb[0]), f(tb[1]), f(ta[0]), f(ta[1]), colour))
    s.append('<polygon points="%s" fill="none" stroke="%s" stroke-width="2.2" stroke-linejoin="round"/>' % (
        " ".join("%s,%s" % (f(x), f(y)) for x, y in outer), INK))
    tpts = " ".join("%s,%s" % (f(x), f(y)) for x, y in table)
    s.append('<defs>%s</defs>' % rgrad(gid + "table", [(0, mix(light, "#ffffff", 0.5)), (0.6, middle),
                                                       (1, mix(middle, deep, 0.4))], 0.3, 0.25, 0.9))
    s.append('<polygon points="%s" fill="url(#%stable)" stroke="%s" stroke-width="1" stroke-opacity="0.6"/>' % (
        tpts, gid, mix(light, "#ffffff", 0.4)))
    # a bright bar on the table and a small fixed highlight
    hx, hy = c - 9, c - 9
    s.append('<ellipse cx="%s" cy="%s" rx="7" ry="3.5" fill="#ffffff" opacity="0.75" transform="rotate(-35 %s %s)"/>'
             % (f(hx), f(hy), f(hx), f(hy)))
    s.append('<circle cx="%s" cy="%s" r="2" fill="#ffffff"/>' % (f(c + 8), f(c + 9)))
    # the glint: passes from the top left to the bottom right in three frames
    if frame >= 5:
        k = frame - 5
        gx, gy = c - 16 + 16 * k, c - 16 + 16 * k
        s.append(sparkle(gx, gy, (14, 20, 11)[k], (0.9, 1.0, 0.7)[k]))
    return "".join(s)


def jewel_sheet():
    sh = sheet("SelvaneJewels", (BLOCK, BLOCK), 8)
    for i in range(len(JEWELS)):
        # mostly still; the glint's three frames are quick
        sh.row("block_%d" % (i + 1), [jewel(i, k) for k in range(8)],
               durs=[900, 300, 500, 700, 400, 70, 70, 90])
    return sh


# ---------------------------------------------------------------- scenery of the five worlds

def lantern(frame):
    """64 x 96: a miner's lantern on a post, its flame flickering."""
    flick = (1.0, 0.85, 0.95, 0.8)[frame]
    s = [shadow_ellipse(32, 93, 14)]
    s.append('<circle cx="32" cy="34" r="%s" fill="url(#lampGlow)" opacity="%s"/>' % (f(30 * flick), f(0.8 * flick)))
    s.append(pen.path("M30 94 L30 52 L34 52 L34 94 Z", "url(#wood)"))
    s.append(pen.path("M22 50 L42 50 L40 56 L24 56 Z", "url(#iron)"))
    s.append(pen.path("M24 22 L40 22 L42 50 L22 50 Z", "#ffe8a0", sw=2, extra='opacity="0.9"'))
    s.append(pen.path("M24 22 L40 22 L42 50 L22 50 Z M32 22 L32 50", "none", sw=2))
    s.append('<ellipse cx="32" cy="%s" rx="%s" ry="%s" fill="#fff6c0"/>' % (f(40 - 2 * flick), f(4 * flick),
                                                                           f(8 * flick)))
    s.append(pen.path("M22 22 L42 22 L38 14 L26 14 Z", "url(#iron)"))
    s.append(pen.path("M26 14 Q32 4 38 14", "none", sw=2.5))
    return "".join(s)


def mine_cart(frame):
    """96 x 72: an ore cart heaped with gold-flecked rock."""
    s = [shadow_ellipse(48, 69, 40, 5)]
    for x, y, r in ((26, 26, 12), (40, 20, 14), (56, 22, 13), (70, 27, 11), (48, 30, 12)):
        s.append(pen.circle(x, y, r, "url(#stone)", sw=1.8))
    for x, y in ((34, 20), (52, 16), (64, 24), (44, 28)):
        s.append('<path d="M%d %d l4 -3 l4 3 l-4 3 Z" fill="url(#ore)" stroke="%s" stroke-width="1"/>' % (x, y, INK))
    s.append(pen.path("M10 30 L86 30 L78 58 L18 58 Z", "url(#iron)"))
    s.append('<path d="M16 38 L80 38 M18 48 L78 48" stroke="#2a2e36" stroke-width="2"/>')
    for x in (28, 68):
        s.append(pen.circle(x, 60, 9, "#3a3e46"))
        s.append(pen.circle(x, 60, 3, "#9aa0aa", sw=1.5))
    return "".join(s)


def crystals(frame):
    """64 x 80: a cluster of glowing cyan crystals; the glow pulses."""
    p = (0.7, 0.9, 1.0, 0.85)[frame]
    s = [shadow_ellipse(32, 78, 22), '<circle cx="32" cy="48" r="%s" fill="url(#crystalGlow)" opacity="%s"/>' % (
        f(30 * p), f(0.7 * p))]
    for x, h, a, w in ((20, 40, -18, 9), (44, 36, 20, 9), (32, 62, 0, 11), (26, 30, -6, 7), (40, 28, 10, 7)):
        s.append('<g transform="rotate(%d %d 78)">' % (a, x))
        s.append(pen.path("M%d 78 L%d %d L%d %d L%d %d L%d 78 Z" % (x - w, x - w, 78 - h + w, x, 78 - h, x + w,
                                                                   78 - h + w, x + w), "url(#spire)"))
        s.append('<path d="M%d %d L%d 76" stroke="#e8ffff" stroke-width="2" opacity="0.7"/>' % (x - 3, 78 - h + w + 2,
                                                                                                x - 3))
        s.append("</g>")
    return "".join(s)


def stone_lantern(frame):
    """64 x 96: a stone garden lantern with a warm light in its window."""
    s = [shadow_ellipse(32, 93, 20)]
    s.append(pen.path("M18 94 L46 94 L42 86 L22 86 Z", "url(#stone)"))
    s.append(pen.path("M27 86 L37 86 L36 58 L28 58 Z", "url(#stone)"))
    s.append(pen.path("M16 58 L48 58 L44 52 L20 52 Z", "url(#stone)"))
    s.append(pen.path("M21 52 L43 52 L43 34 L21 34 Z", "url(#stone)"))
    s.append('<circle cx="32" cy="43" r="16" fill="url(#lampGlow)" opacity="%s"/>' % f((0.8, 0.7, 0.85, 0.75)[frame]))
    s.append(pen.path("M26 50 L38 50 L38 37 L26 37 Z", "#ffdf8a", sw=1.8))
    s.append(pen.path("M10 34 L54 34 L44 22 L20 22 Z", "url(#stone)"))
    s.append(pen.path("M28 22 L36 22 L34 12 L30 12 Z", "url(#stone)"))
    s.append(pen.circle(32, 10, 4, "url(#stone)", sw=1.5))
    s.append('<path d="M12 34 Q20 30 26 34" stroke="#6a9a3a" stroke-width="3" fill="none" stroke-linecap="round"/>')
    return "".join(s)


def pine(frame):
    """96 x 112: a small cloud-pruned pine on a mossy mound."""
    s = [shadow_ellipse(48, 108, 34, 6)]
    s.append(pen.path("M44 108 Q40 84 50 70 Q58 58 46 46 L52 44 Q66 58 56 74 Q50 88 54 108 Z", "url(#wood)"))
    s.append(pen.path("M46 62 Q30 60 22 64 M54 52 Q70 46 78 50", "none", sw=4))
    for x, y, rx, ry in ((22, 60, 20, 10), (76, 46, 20, 10), (48, 30, 26, 13), (40, 80, 16, 8)):
        s.append(pen.ellipse(x, y, rx, ry, "url(#pine)", sw=2))
        s.append('<ellipse cx="%s" cy="%s" rx="%s" ry="%s" fill="#8ad08a" opacity="0.45"/>' % (
            f(x - rx * 0.25), f(y - ry * 0.35), f(rx * 0.55), f(ry * 0.4)))
    s.append(pen.ellipse(48, 108, 30, 6, "url(#moss)", sw=1.5))
    return "".join(s)


def boulder(frame):
    """80 x 56: a weathered boulder with a cap of moss."""
    s = [shadow_ellipse(40, 53, 34, 5)]
    s.append(pen.path("M8 54 Q4 30 22 18 Q40 6 58 14 Q76 24 74 54 Z", "url(#stone)"))
    s.append(pen.path("M20 20 Q40 8 58 15 Q50 22 36 22 Q26 24 20 20 Z", "url(#moss)", sw=1.5))
    s.append('<path d="M30 36 Q40 32 50 40 M56 30 Q62 36 60 46" stroke="#5a564e" stroke-width="2" fill="none"/>')
    return "".join(s)


def bamboo(frame):
    """48 x 128: three stems of bamboo swaying gently."""
    sway = (0, 2, 3, 1)[frame]
    s = [shadow_ellipse(24, 126, 18, 4)]
    for x, h, k in ((14, 110, 0.6), (26, 124, 1.0), (36, 96, 0.8)):
        top = 128 - h
        d = "M%d 128 Q%s %d %s %d" % (x, f(x + sway * k), top + h // 2, f(x + sway * k * 2), top)
        s.append('<path d="%s" stroke="%s" stroke-width="9" fill="none" stroke-linecap="round"/>' % (d, INK))
        s.append('<path d="%s" stroke="#7ab04a" stroke-width="6" fill="none" stroke-linecap="round"/>' % d)
        s.append('<path d="%s" stroke="#c8e890" stroke-width="2" fill="none" transform="translate(-1.5 0)"/>' % d)
        for y in range(top + 18, 124, 22):
            s.append('<path d="M%s %d l7 0" stroke="#3e6a22" stroke-width="2"/>' % (f(x - 3.5 + sway * k * (128 - y) / h), y))
        lx, ly = x + sway * k * 2, top + 6
        s.append(pen.path("M%s %d q10 -8 18 -2 q-10 6 -18 2 Z" % (f(lx), ly), "url(#leaf)", sw=1.2))
        s.append(pen.path("M%s %d q-10 -6 -16 0 q8 6 16 0 Z" % (f(lx), ly + 10), "url(#leaf)", sw=1.2))
    return "".join(s)


def hummingbird(frame):
    """64 x 64: a hummingbird hovering, wings a blur in four positions."""
    wing = (-40, -5, 30, -10)[frame]
    bob = (0, -1, 0, 1)[frame]
    s = ['<g transform="translate(0 %d)">' % bob]
    s.append('<g transform="rotate(%d 30 28)">' % wing)
    s.append(pen.ellipse(30, 16, 6, 15, "#c8f0ff", sw=1.5, extra='opacity="0.75"'))
    s.append("</g>")
    s.append(pen.path("M18 36 Q14 46 8 52 Q16 48 22 42 Z", "url(#bird)", sw=1.5))
    s.append(pen.ellipse(30, 34, 13, 8, "url(#bird)", extra='transform="rotate(-25 30 34)"'))
    s.append(pen.path("M32 38 Q38 42 42 36 Q38 34 34 34 Z", "url(#throat)", sw=1.2))
    s.append(pen.circle(42, 26, 7, "url(#bird)"))
    s.append(pen.path("M48 25 L62 24 L48 28 Z", "#2a2a2a", sw=1.2))
    s.append('<circle cx="44" cy="24" r="1.8" fill="%s"/><circle cx="44.6" cy="23.4" r="0.6" fill="#fff"/>' % INK)
    s.append('<g transform="rotate(%d 30 28)">' % (wing + 20))
    s.append(pen.ellipse(26, 18, 5, 13, "#e8fbff", sw=1.5, extra='opacity="0.85"'))
    s.append("</g></g>")
    return "".join(s)


def fuchsia(frame):
    """64 x 112: a flowering stem with hanging fuchsia bells, swaying a little."""
    sway = (0, 1.5, 2.5, 1)[frame]
    s = [shadow_ellipse(32, 109, 18, 4)]
    s.append(pen.path("M32 110 Q30 70 %s 20" % f(36 + sway), "none", "#2a5a1e", sw=4))
    for y, side in ((34, -1), (52, 1), (70, -1), (88, 1)):
        x = 32 + sway * (110 - y) / 90
        s.append(pen.path("M%s %d q%d 6 %d 14" % (f(x), y, 10 * side, 12 * side), "none", "#2a5a1e", sw=2))
        bx, by = x + 12 * side, y + 16
        s.append(pen.path("M%s %d l-6 10 l6 -3 l6 3 Z" % (f(bx), by), "url(#fuchsia)", sw=1.5))
        s.append(pen.ellipse(bx, by + 13, 4, 6, "url(#violetPetal)", sw=1.2))
        s.append('<path d="M%s %d l0 8" stroke="#ffd0f0" stroke-width="1"/>' % (f(bx), by + 17))
        s.append(pen.path("M%s %d q%d -4 %d -10 q%d 2 %d 8 Z" % (f(x), y, -8 * side, -10 * side, 2 * side, 10 * side),
                          "url(#leaf)", sw=1.2))
    return "".join(s)


def flower_bush(frame):
    """96 x 72: a round bush dotted with pink and white blossoms."""
    s = [shadow_ellipse(48, 69, 40, 5)]
    for x, y, r in ((28, 46, 20), (66, 46, 22), (48, 34, 24), (48, 54, 22)):
        s.append(pen.circle(x, y, r, "url(#leaf)", sw=2))
    rnd = random.Random(5)
    for _ in range(14):
        x, y = rnd.uniform(16, 80), rnd.uniform(18, 62)
        colour = rnd.choice(("#ff8ad0", "#ffffff", "#ffb0e0", "#ff5aa8"))
        for k in range(5):
            a = math.radians(72 * k + frame * 4)
            s.append('<circle cx="%s" cy="%s" r="2.6" fill="%s"/>' % (f(x + 3.2 * math.cos(a)), f(y + 3.2 * math.sin(a)),
                                                                     colour))
        s.append('<circle cx="%s" cy="%s" r="1.8" fill="#ffe04a"/>' % (f(x), f(y)))
    return "".join(s)


def alien_plant(frame):
    """64 x 112: a tall alien stalk with glowing bulbs, swaying."""
    sway = (0, 3, 5, 2)[frame]
    s = [shadow_ellipse(32, 109, 18, 4), '<circle cx="%s" cy="26" r="26" fill="url(#alienGlow)" opacity="0.6"/>' % f(
        32 + sway)]
    s.append('<path d="M32 110 Q28 60 %s 26" stroke="%s" stroke-width="10" fill="none" stroke-linecap="round"/>' % (
        f(32 + sway), INK))
    s.append('<path d="M32 110 Q28 60 %s 26" stroke="#6ad04a" stroke-width="7" fill="none" '
             'stroke-linecap="round"/>' % f(32 + sway))
    for y, side in ((84, -1), (64, 1), (46, -1)):
        x = 30 + sway * (110 - y) / 84
        s.append(pen.path("M%s %d q%d -10 %d -4" % (f(x), y, 14 * side, 18 * side), "none", "#5ac04a", sw=3))
        s.append(pen.circle(x + 18 * side, y - 5, 4, "#e8ffb0", sw=1.5))
    s.append(pen.circle(32 + sway, 22, 10, "#d8ff7a", sw=2))
    s.append('<circle cx="%s" cy="19" r="4" fill="#ffffff" opacity="0.8"/>' % f(29 + sway))
    return "".join(s)


def glow_shroom(frame):
    """64 x 64: a glowing alien mushroom, its cap pulsing."""
    p = (0.7, 0.9, 1.0, 0.85)[frame]
    s = [shadow_ellipse(32, 62, 20), '<circle cx="32" cy="30" r="%s" fill="url(#pinkGlow)" opacity="%s"/>' % (
        f(30 * p), f(0.6 * p))]
    s.append(pen.path("M26 62 Q24 40 28 30 L36 30 Q40 40 38 62 Z", "#f0e0ff"))
    s.append(pen.path("M6 32 Q10 8 32 6 Q54 8 58 32 Q32 38 6 32 Z", "url(#alienCap)"))
    for x, y, r in ((20, 20, 4), (36, 14, 3), (46, 24, 4), (28, 26, 2.5)):
        s.append('<circle cx="%s" cy="%s" r="%s" fill="#ffe0ff" opacity="%s"/>' % (f(x), f(y), f(r), f(0.6 + 0.4 * p)))
    return "".join(s)


def spire(frame):
    """48 x 112: a tall twisted crystal spire with a light running up it."""
    s = [shadow_ellipse(24, 109, 14, 4)]
    s.append(pen.path("M14 110 L18 40 L24 4 L30 40 L34 110 Z", "url(#spire)"))
    s.append('<path d="M24 4 L22 110" stroke="#0e3a5a" stroke-width="1.5"/>')
    s.append('<path d="M19 40 L21 100" stroke="#e0ffff" stroke-width="2" opacity="0.7"/>')
    y = 100 - frame * 24
    s.append(sparkle(24, y, 9, 0.9, "#e0ffff"))
    return "".join(s)


def seaweed(frame):
    """48 x 128: a frond of kelp swaying in the current."""
    sway = (0, 4, 6, 3)[frame]
    s = []
    for x, h, k in ((16, 118, 1.0), (30, 96, 0.7)):
        top = 128 - h
        d = "M%d 128 Q%s %d %d %d Q%s %d %s %d" % (x, f(x + sway * k * 0.6), 128 - h // 3, x, 128 - h // 2,
                                                  f(x - sway * k * 0.3 + 6), top + h // 5, f(x + sway * k), top)
        s.append('<path d="%s" stroke="%s" stroke-width="11" fill="none" stroke-linecap="round"/>' % (d, INK))
        s.append('<path d="%s" stroke="#5a9a2a" stroke-width="8" fill="none" stroke-linecap="round"/>' % d)
        for y in range(top + 16, 120, 20):
            s.append(pen.ellipse(x + 6 + sway * k * (128 - y) / h, y, 6, 3, "url(#kelp)", sw=1.2,
                                 extra='transform="rotate(-30 %s %d)"' % (f(x + 6), y)))
    return "".join(s)


def coral(frame):
    """80 x 80: a branching coral fan."""
    s = [shadow_ellipse(40, 78, 26, 4)]

    def branch(x, y, a, length, depth):
        if depth == 0:
            return []
        x2, y2 = x + length * math.cos(math.radians(a)), y - length * math.sin(math.radians(a))
        out = ['<path d="M%s %s L%s %s" stroke="%s" stroke-width="%s" stroke-linecap="round"/>' % (
            f(x), f(y), f(x2), f(y2), INK, f(2 + depth * 2.2)),
            '<path d="M%s %s L%s %s" stroke="#ff6a5a" stroke-width="%s" stroke-linecap="round"/>' % (
            f(x), f(y), f(x2), f(y2), f(depth * 2.2))]
        out += branch(x2, y2, a - 24, length * 0.7, depth - 1)
        out += branch(x2, y2, a + 26, length * 0.72, depth - 1)
        return out
    s += branch(40, 78, 90, 24, 4)
    for x, y in ((22, 22), (56, 18), (40, 12), (14, 40), (66, 38)):
        s.append('<circle cx="%d" cy="%d" r="3" fill="#ffe0d0"/>' % (x, y))
    return "".join(s)


def fish(frame):
    """64 x 40: a small striped fish, its tail beating."""
    tail = (0, 4, 0, -4)[frame]
    s = [pen.path("M14 20 L2 %d L4 20 L2 %d Z" % (8 + tail, 32 + tail), "url(#fish)", sw=1.5)]
    s.append(pen.ellipse(30, 20, 18, 11, "url(#fish)"))
    s.append('<path d="M24 10 Q22 20 24 30 M34 10 Q32 20 34 30" stroke="#ffffff" stroke-width="3" fill="none"/>')
    s.append(pen.path("M30 10 Q34 4 40 10", "url(#fish)", sw=1.5))
    s.append('<circle cx="41" cy="17" r="3" fill="#ffffff" stroke="%s" stroke-width="1"/><circle cx="42" cy="17" '
             'r="1.4" fill="%s"/>' % (INK, INK))
    return "".join(s)


def starfish(frame):
    """48 x 24: a starfish lying on the sand (seen from the front, flattened)."""
    pts = []
    for k in range(10):
        a = math.radians(-90 + 36 * k)
        r = 20 if k % 2 == 0 else 8
        pts.append("%s,%s" % (f(24 + r * math.cos(a)), f(14 + r * math.sin(a) * 0.45)))
    return shadow_ellipse(24, 21, 18, 3) + pen.path("M" + " L".join(pts) + " Z", "url(#star)", sw=1.5)


SCENERY = [
    # animation, cell, frames, function, frame duration
    ("MineLantern", (64, 96), 4, lantern, 140),
    ("MineCart", (96, 72), 1, mine_cart, 100),
    ("MineCrystals", (64, 80), 4, crystals, 260),
    ("ZenLantern", (64, 96), 4, stone_lantern, 220),
    ("ZenPine", (96, 112), 1, pine, 100),
    ("ZenBoulder", (80, 56), 1, boulder, 100),
    ("ZenBamboo", (48, 128), 4, bamboo, 320),
    ("GardenHummingbird", (64, 64), 4, hummingbird, 45),
    ("GardenFuchsia", (64, 112), 4, fuchsia, 300),
    ("GardenBush", (96, 72), 4, flower_bush, 400),
    ("AlienStalk", (64, 112), 4, alien_plant, 280),
    ("AlienShroom", (64, 64), 4, glow_shroom, 240),
    ("AlienSpire", (48, 112), 4, spire, 200),
    ("SeaKelp", (48, 128), 4, seaweed, 300),
    ("SeaCoral", (80, 80), 1, coral, 100),
    ("SeaFish", (64, 40), 4, fish, 110),
    ("SeaStar", (48, 24), 1, starfish, 100),
]


def scenery_sheets():
    sheets = []
    for anim, cell, frames, draw, dur in SCENERY:
        sh = sheet("Selvane" + anim, cell, frames)
        sh.row(anim, [draw(k) for k in range(frames)], dur=dur)
        sheets.append(sh)
    return sheets


# ---------------------------------------------------------------- particles and HUD

def particles_sheet():
    """32 x 32, centred: the particles' pictures."""
    sh = sheet("SelvaneParticles", (32, 32), 1)
    sh.row("Sparkle", [sparkle(16, 16, 15)], center=True)
    sh.row("Dot", ['<circle cx="16" cy="16" r="14" fill="url(#glint)"/>'], center=True)
    sh.row("Shard", ['<path d="M16 3 L26 14 L16 29 L6 14 Z" fill="#ffffff" stroke="#d8d8ff" stroke-width="1.5"/>'
                     '<path d="M16 3 L16 29 M6 14 L26 14" stroke="#c8c8e8" stroke-width="1"/>'], center=True)
    sh.row("Ring", ['<circle cx="16" cy="16" r="12" fill="none" stroke="#ffffff" stroke-width="3"/>'
                    '<circle cx="16" cy="16" r="12" fill="none" stroke="url(#glint)" stroke-width="6" opacity="0.5"/>'],
           center=True)
    return sh


def hud_sheet():
    """48 x 48: the HUD's icons."""
    sh = sheet("SelvaneHud", (48, 48), 1)
    gem = jewel(0, 0)
    sh.row("IconScore", ['<g transform="scale(0.5)">%s</g>' % gem])
    sh.row("IconBlocks", ['<g transform="translate(2 2) scale(0.46)">%s</g>' % jewel(2, 0)])
    sh.row("IconStage", ['<g transform="translate(2 2) scale(0.46)">%s</g>' % jewel(4, 6)])
    return sh


# ---------------------------------------------------------------- cube faces

def noise_blobs(rnd, count, colours, rmin, rmax, opacity=(0.15, 0.4), size=128):
    out = []
    for _ in range(count):
        x, y, r = rnd.uniform(0, size), rnd.uniform(0, size), rnd.uniform(rmin, rmax)
        for dx in (-size, 0, size):
            for dy in (-size, 0, size):
                if -r < x + dx < size + r and -r < y + dy < size + r:
                    out.append('<circle cx="%s" cy="%s" r="%s" fill="%s" opacity="%s"/>' % (
                        f(x + dx), f(y + dy), f(r), rnd.choice(colours), f(rnd.uniform(*opacity))))
    return "".join(out)


# Each world's ground: (well floor, well floor line, ground, ground speckles, side, rim top, rim side)
THEMES = {
    "Mine": ("#1a1620", "#3a3448", "#3a2e26", ("#5a4a3a", "#2a2018", "#6a5a48"), "#2e2620", "#4a3e32", "#2a221c"),
    "Zen": ("#24222a", "#4a4652", "#c8bc9c", ("#e0d6b8", "#a89c7c", "#d8ccac"), "#6a6252", "#5a5a52", "#3a3a34"),
    "Garden": ("#1a1e1a", "#34403a", "#3e7a32", ("#5aa044", "#2e5e26", "#7ab84e"), "#5a3e26", "#6a5a48", "#3a2e22"),
    "Alien": ("#1a1028", "#48307a", "#4a2a6a", ("#6a3a9a", "#2e1a48", "#8a5ac0"), "#2e1a40", "#2a8a7a", "#164a4a"),
    "Sea": ("#101a2a", "#2a4060", "#c8a878", ("#e0c89a", "#a88a5a", "#d8bc8c"), "#8a6a44", "#4a7a8a", "#22445a"),
}


def well_floor(theme):
    """One cell of the well's floor: dark velvet with a faint inset frame, so the columns and rows
    of the board show."""
    floor, line = THEMES[theme][0], THEMES[theme][1]
    rnd = random.Random(sum(map(ord, theme)))
    return ('<rect width="128" height="128" fill="%s"/>' % floor +
            noise_blobs(rnd, 16, (mix(floor, "#ffffff", 0.08), mix(floor, "#000000", 0.3)), 6, 18, (0.3, 0.6)) +
            '<rect x="5" y="5" width="118" height="118" rx="10" fill="none" stroke="%s" stroke-width="3" '
            'opacity="0.8"/>' % line +
            '<rect x="1" y="1" width="126" height="126" fill="none" stroke="#000000" stroke-width="2" opacity="0.6"/>')


def ground(theme, seed):
    base, speckles = THEMES[theme][2], THEMES[theme][3]
    rnd = random.Random(seed)
    s = ['<rect width="128" height="128" fill="%s"/>' % base, noise_blobs(rnd, 40, speckles, 3, 14)]
    if theme == "Zen":  # raked sand
        for y in range(6, 128, 10):
            s.append('<path d="M0 %d Q32 %d 64 %d T128 %d" stroke="#a89c7c" stroke-width="2" fill="none" '
                     'opacity="0.7"/>' % (y, y - 3, y, y))
    elif theme == "Mine":  # planks of a boardwalk over rock
        for x in range(0, 128, 32):
            s.append('<rect x="%d" y="0" width="30" height="128" fill="#5a3e26" opacity="0.55"/>' % (x + 1))
            s.append('<path d="M%d 0 L%d 128" stroke="#1a120c" stroke-width="2"/>' % (x, x))
    elif theme == "Garden":  # grass blades
        for _ in range(60):
            x, y = rnd.uniform(0, 128), rnd.uniform(0, 128)
            s.append('<path d="M%s %s l%s -7" stroke="#9ad05a" stroke-width="1.5" opacity="0.7"/>' % (
                f(x), f(y), f(rnd.uniform(-2, 2))))
    elif theme == "Alien":  # glowing veins
        for _ in range(3):
            y = rnd.uniform(10, 118)
            s.append('<path d="M0 %s Q40 %s 64 %s T128 %s" stroke="#b6ff5a" stroke-width="2" fill="none" '
                     'opacity="0.55"/>' % (f(y), f(y + rnd.uniform(-20, 20)), f(y), f(y)))
    elif theme == "Sea":  # ripples of light on the sand
        for _ in range(8):
            x, y = rnd.uniform(0, 128), rnd.uniform(0, 128)
            s.append('<path d="M%s %s q8 -6 16 0 q8 6 16 0" stroke="#fff4d0" stroke-width="2" fill="none" '
                     'opacity="0.45"/>' % (f(x), f(y)))
    return "".join(s)


def side(theme, seed):
    base = THEMES[theme][4]
    rnd = random.Random(seed)
    s = ['<rect width="128" height="128" fill="%s"/>' % base,
         noise_blobs(rnd, 26, (mix(base, "#ffffff", 0.15), mix(base, "#000000", 0.35)), 4, 16)]
    for y in range(32, 128, 32):
        s.append('<path d="M0 %s L128 %s" stroke="%s" stroke-width="2" opacity="0.5"/>' % (
            f(y + rnd.uniform(-3, 3)), f(y + rnd.uniform(-3, 3)), mix(base, "#000000", 0.5)))
    s.append('<rect width="128" height="10" fill="#ffffff" opacity="0.1"/>')
    return "".join(s)


def rim(theme, top):
    """The well's rim: a polished stone edge in the world's own stone."""
    base = THEMES[theme][5] if top else THEMES[theme][6]
    rnd = random.Random(len(theme) * (3 if top else 5))
    s = ['<rect width="128" height="128" fill="%s"/>' % base,
         noise_blobs(rnd, 20, (mix(base, "#ffffff", 0.2), mix(base, "#000000", 0.3)), 5, 20)]
    if top:
        s.append('<rect x="4" y="4" width="120" height="120" rx="8" fill="none" stroke="%s" stroke-width="4"/>' % mix(
            base, "#ffffff", 0.3))
    else:
        s.append('<rect width="128" height="14" fill="%s"/>' % mix(base, "#ffffff", 0.3))
        s.append('<path d="M0 64 L128 64 M64 14 L64 64 M32 64 L32 128 M96 64 L96 128" stroke="%s" '
                 'stroke-width="3"/>' % mix(base, "#000000", 0.45))
    return "".join(s)


def faces():
    out = {}
    for k, theme in enumerate(THEMES):
        out[theme + "Well"] = well_floor(theme)
        out[theme + "Ground"] = ground(theme, 10 + k)
        out[theme + "Side"] = side(theme, 20 + k)
        out[theme + "RimTop"] = rim(theme, True)
        out[theme + "RimSide"] = rim(theme, False)
    return out


# ---------------------------------------------------------------- backdrops

def stars(rnd, count, bottom, radius, opacity):
    """count white stars strewn over the picture's width down to bottom, their radius and
    opacity drawn from the (min, max) ranges."""
    return "".join('<circle cx="%s" cy="%s" r="%s" fill="#ffffff" opacity="%s"/>' % (
        f(rnd.uniform(0, 1024)), f(rnd.uniform(0, bottom)), f(rnd.uniform(*radius)), f(rnd.uniform(*opacity)))
        for _ in range(count))


def backdrop(theme):
    """1024 x 768: what shows beyond the world's edges, in the world's mood, dark at the edges so
    that the distance fade to black meets it."""
    rnd = random.Random(len(theme))
    s = ['<svg xmlns="http://www.w3.org/2000/svg" width="1024" height="768" viewBox="0 0 1024 768"><defs>']
    if theme == "Mine":
        s.append(svgkit.linear_gradient("bg", [(0, "#07050a"), (0.6, "#1a1210"), (1, "#2a1a12")], 0, 0, 0, 1))
        s.append(glow("warm", "#ffa040", 0.7))
        s.append('</defs><rect width="1024" height="768" fill="url(#bg)"/>')
        # a cave wall of rock faces, timbers and far lamps
        for _ in range(60):
            x, y, r = rnd.uniform(0, 1024), rnd.uniform(0, 768), rnd.uniform(30, 90)
            s.append('<circle cx="%s" cy="%s" r="%s" fill="%s" opacity="0.35"/>' % (
                f(x), f(y), f(r), rnd.choice(("#2a201a", "#140e0c", "#3a2a20"))))
        for x in (120, 420, 760):
            s.append('<rect x="%d" y="0" width="26" height="768" fill="#3a2614" opacity="0.8"/>' % x)
            s.append('<rect x="%d" y="0" width="26" height="768" fill="#3a2614" opacity="0.8"/>' % (x + 200))
            s.append('<rect x="%d" y="180" width="226" height="24" fill="#4a3018" opacity="0.8"/>' % x)
            s.append('<circle cx="%d" cy="230" r="70" fill="url(#warm)"/>' % (x + 113))
            s.append('<circle cx="%d" cy="230" r="6" fill="#fff0c0"/>' % (x + 113))
        for _ in range(40):
            x, y = rnd.uniform(0, 1024), rnd.uniform(0, 768)
            s.append('<path d="M%s %s l4 -6 l4 6 l-4 6 Z" fill="#7ff0ff" opacity="%s"/>' % (
                f(x), f(y), f(rnd.uniform(0.3, 0.8))))
    elif theme == "Zen":
        s.append(svgkit.linear_gradient("bg", [(0, "#0e1030"), (0.5, "#3a2a5a"), (0.8, "#c86a6a"), (1, "#f0a070")],
                                        0, 0, 0, 1))
        s.append(glow("moon", "#fff4d8", 0.6))
        s.append('</defs><rect width="1024" height="768" fill="url(#bg)"/>')
        s.append(stars(rnd, 80, 380, (0.6, 1.6), (0.3, 0.9)))
        s.append('<circle cx="780" cy="150" r="120" fill="url(#moon)"/><circle cx="780" cy="150" r="44" '
                 'fill="#fff6e0"/>')
        for base, amp, colour in ((560, 180, "#4a3a6a"), (640, 120, "#2e2448"), (720, 70, "#1a1430")):
            d = "M0 768 L0 %d" % base
            x = 0
            while x < 1024:
                step = rnd.uniform(120, 260)
                d += " L%s %s L%s %s" % (f(x + step / 2), f(base - rnd.uniform(0.4, 1.0) * amp), f(x + step), f(base))
                x += step
            s.append('<path d="%s L1024 768 Z" fill="%s"/>' % (d, colour))
        # cherry blossom petals
        for _ in range(30):
            x, y = rnd.uniform(0, 1024), rnd.uniform(0, 768)
            s.append('<ellipse cx="%s" cy="%s" rx="4" ry="2.5" fill="#ffc0d8" opacity="0.8" '
                     'transform="rotate(%d %s %s)"/>' % (f(x), f(y), rnd.randint(0, 180), f(x), f(y)))
    elif theme == "Garden":
        s.append(svgkit.linear_gradient("bg", [(0, "#1a3a6a"), (0.5, "#6ab0d8"), (0.85, "#ffe0a0"), (1, "#ffb070")],
                                        0, 0, 0, 1))
        s.append(glow("sun", "#fff4c0", 0.8))
        s.append('</defs><rect width="1024" height="768" fill="url(#bg)"/>')
        s.append('<circle cx="220" cy="520" r="200" fill="url(#sun)"/>')
        for _ in range(9):
            x, y = rnd.uniform(0, 1024), rnd.uniform(60, 300)
            s.append('<g fill="#ffffff" opacity="0.7">' + "".join(
                '<ellipse cx="%s" cy="%s" rx="%s" ry="16"/>' % (f(x + k * 28), f(y - (k % 2) * 10), f(42 - abs(k - 1) * 8))
                for k in range(3)) + '</g>')
        for base, colour in ((600, "#3a7a4a"), (680, "#2a5a32"), (740, "#1a3e22")):
            d = "M0 768 L0 %d" % base
            for x in range(0, 1025, 64):
                d += " Q%d %s %d %d" % (x + 32, f(base - rnd.uniform(20, 60)), x + 64, base)
            s.append('<path d="%s L1024 768 Z" fill="%s"/>' % (d, colour))
        for _ in range(40):
            x, y = rnd.uniform(0, 1024), rnd.uniform(600, 768)
            s.append('<circle cx="%s" cy="%s" r="5" fill="%s"/>' % (f(x), f(y), rnd.choice(("#ff7ad0", "#ffe04a",
                                                                                          "#ffffff", "#ff5a5a"))))
    elif theme == "Alien":
        s.append(svgkit.linear_gradient("bg", [(0, "#05020e"), (0.55, "#1e0a3a"), (1, "#3a1a5a")], 0, 0, 0, 1))
        s.append(glow("planet", "#7ad8ff", 0.5))
        s.append(svgkit.radial_gradient("ball", [(0, "#b0f0ff"), (0.5, "#3a8ab0"), (1, "#0e2a4a")]))
        s.append(svgkit.radial_gradient("moonB", [(0, "#ffd0f0"), (0.5, "#c04a8a"), (1, "#3a0a2a")]))
        s.append('</defs><rect width="1024" height="768" fill="url(#bg)"/>')
        s.append(stars(rnd, 160, 768, (0.5, 1.8), (0.2, 1)))
        s.append('<circle cx="760" cy="190" r="200" fill="url(#planet)"/><circle cx="760" cy="190" r="110" '
                 'fill="url(#ball)"/>')
        s.append('<ellipse cx="760" cy="190" rx="190" ry="30" fill="none" stroke="#c8f0ff" stroke-width="6" '
                 'opacity="0.6" transform="rotate(-18 760 190)"/>')
        s.append('<circle cx="200" cy="120" r="40" fill="url(#moonB)"/>')
        s.append('<path d="M0 768 L0 640 Q120 560 220 640 Q300 520 420 620 Q560 540 640 640 Q780 560 880 630 '
                 'Q960 580 1024 620 L1024 768 Z" fill="#140828"/>')
    else:  # Sea
        s.append(svgkit.linear_gradient("bg", [(0, "#3ab0d8"), (0.3, "#146a9a"), (0.7, "#0a2e5a"), (1, "#04122a")],
                                        0, 0, 0, 1))
        s.append('<linearGradient id="ray" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="#ffffff" '
                 'stop-opacity="0.35"/><stop offset="1" stop-color="#ffffff" stop-opacity="0"/></linearGradient>')
        s.append('</defs><rect width="1024" height="768" fill="url(#bg)"/>')
        for x in (80, 260, 470, 690, 880):
            s.append('<path d="M%d 0 L%d 0 L%d 768 L%d 768 Z" fill="url(#ray)"/>' % (x, x + 60, x + 180, x + 40))
        for _ in range(50):
            x, y, r = rnd.uniform(0, 1024), rnd.uniform(0, 768), rnd.uniform(2, 7)
            s.append('<circle cx="%s" cy="%s" r="%s" fill="none" stroke="#d8f4ff" stroke-width="1.5" opacity="0.6"/>'
                     % (f(x), f(y), f(r)))
        for _ in range(6):
            x, y = rnd.uniform(0, 1024), rnd.uniform(100, 500)
            s.append('<path d="M%s %s q14 -10 28 0 q-14 10 -28 0 Z M%s %s l-10 -7 l0 14 Z" fill="#0a3a5a" '
                     'opacity="0.7"/>' % (f(x), f(y), f(x), f(y)))
        s.append('<path d="M0 768 L0 660 Q160 620 320 660 Q480 700 640 650 Q820 610 1024 660 L1024 768 Z" '
                 'fill="#1a2a3a"/>')
    # the edges darken toward the velvet of the world's fade
    s.append('<defs><radialGradient id="vig" cx="0.5" cy="0.5" r="0.75"><stop offset="0.55" stop-color="#000000" '
             'stop-opacity="0"/><stop offset="1" stop-color="#000000" stop-opacity="0.7"/></radialGradient></defs>'
             '<rect width="1024" height="768" fill="url(#vig)"/>')
    s.append('</svg>\n')
    return "".join(s)


def main():
    spr, tex, bgs = svgkit.art_folders(OUT)
    writer = svgkit.SheetWriter(spr)
    for s in [jewel_sheet()] + scenery_sheets() + [particles_sheet(), hud_sheet()]:
        writer.write(s)
    writer.animations_write("SelvaneArt.json")
    svgkit.faces_write(tex, "Selvane", faces())
    shadow = svgkit.shadow_svg("#000000", ((0, 0.55), (1, 0)), 'circle cx="32" cy="32" r="32"')
    svgkit.pictures_write(tex, [("SelvaneShadow.svg", shadow + "\n")])
    svgkit.pictures_write(bgs, [("Selvane%s.img.svg" % theme, backdrop(theme)) for theme in THEMES])


if __name__ == "__main__":
    main()
