#!/usr/bin/env python3
"""Writes Corvath's sprite sheets, cube faces, skies and particle pictures as SVG sources under
data/corvath/Graphics, and "Sprites/CorvathArt.json", which names every animation.

    python3 tools/corvathart/make_sheets.py [GRAPHICS_DIR]    (default data/corvath/Graphics)

Every sheet is a regular grid, one animation per row, frames left to right. World sprites stand on
the bottom centre of their cell and face left unless said otherwise. Light comes from the top
left; every shape has a dark navy outline.
"""
import math
import os
import random
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "artkit"))
import svgkit  # noqa: E402
from svgkit import fmt as f, glow_gradient as glow_grad, linear_gradient as grad, radial_gradient as rgrad  # noqa: E402

OUT = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), "../../data/corvath/Graphics")
INK = "#0a0c22"  # outline
SW = 2.2

CYAN, CYAN_LIGHT, MAGENTA, MAGENTA_LIGHT = "#2fe3ff", "#c8f8ff", "#ff3cc8", "#ffc0ee"


DEFS = [
    grad("hull", [(0, "#ffffff"), (0.35, "#c9d6ee"), (0.75, "#7d8db8"), (1, "#3c4670")]),
    grad("hullDark", [(0, "#8a98c8"), (1, "#2a3260")]),
    rgrad("canopy", [(0, "#f4feff"), (0.3, "#7ff0ff"), (0.8, "#1a8ab8"), (1, "#0a3a66")]),
    grad("stripe", [(0, "#ff8ae0"), (1, "#c01a90")]),
    rgrad("blueBody", [(0, "#cfe6ff"), (0.35, "#4a8ef0"), (0.8, "#1c3a9a"), (1, "#0c1a50")]),
    rgrad("redBody", [(0, "#ffd8c8"), (0.35, "#f0503a"), (0.8, "#9a1a22"), (1, "#4a0a14")]),
    rgrad("blackBody", [(0, "#a8a8c8"), (0.3, "#4a4a6a"), (0.8, "#1a1a2c"), (1, "#08080e")]),
    rgrad("orangeBody", [(0, "#fff0c0"), (0.35, "#ffb030"), (0.8, "#c05a0a"), (1, "#5a2004")]),
    rgrad("purpleBody", [(0, "#f0d0ff"), (0.35, "#a050e0"), (0.8, "#4a1a8a"), (1, "#1c0838")]),
    rgrad("steel", [(0, "#e8eef8"), (0.4, "#8a98b0"), (1, "#2e3648")]),
    grad("tankGreen", [(0, "#c8e0a0"), (0.4, "#6a8a4a"), (1, "#26361c")]),
    grad("tankRed", [(0, "#ffd0b0"), (0.4, "#b0503a"), (1, "#4a1812")]),
    grad("tread", [(0, "#5a6070"), (1, "#181c26")], 0, 0, 0, 1),
    rgrad("ufoDome", [(0, "#ffffff"), (0.3, "#b8fff4"), (0.8, "#2aa8b8"), (1, "#0a4a5a")]),
    grad("ufoRim", [(0, "#f0e8ff"), (0.45, "#9a8ad0"), (1, "#2e2460")], 0, 0, 0, 1),
    rgrad("alienSkin", [(0, "#eaffc0"), (0.4, "#7ee04a"), (1, "#2a7a1a")]),
    rgrad("helmet", [(0, "#ffffff"), (0.25, "#e0f8ff"), (1, "#7ab0d0")], 0.3, 0.25, 0.8),
    rgrad("fire", [(0, "#ffffff"), (0.25, "#fff4a0"), (0.55, "#ff9a2a"), (0.85, "#e0304a"), (1, "#80104a")],
          0.5, 0.5, 0.5),
    rgrad("smoke", [(0, "#5a5478"), (1, "#1c1a34")], 0.4, 0.35, 0.7),
    glow_grad("glowCyan", CYAN),
    glow_grad("glowMagenta", MAGENTA),
    glow_grad("glowLime", "#b8ff40"),
    glow_grad("glowOrange", "#ffa030"),
    glow_grad("glowWhite", "#e0f0ff"),
    glow_grad("glowRed", "#ff4a4a"),
    glow_grad("glowGreen", "#7aff5a"),
    grad("boulder", [(0, "#8a92d8"), (0.4, "#454c94"), (1, "#161a48")]),
    grad("crystalCyan", [(0, "#e8ffff"), (0.4, "#5ae8ff"), (1, "#0a5a8a")]),
    grad("crystalMagenta", [(0, "#ffe8fa"), (0.4, "#ff5ad0"), (1, "#7a0a6a")]),
    rgrad("sphereGlass", [(0, "#ffffff"), (0.2, "#d8f4ff"), (0.6, "#5a7ad8"), (1, "#1a1a5a")]),
]


def sheet(name, cell, cols):
    return svgkit.Sheet(name, cell, cols, DEFS)


PEN = svgkit.Pen(INK, SW)
ellipse, circle, path = PEN.ellipse, PEN.circle, PEN.path


def shine(cx, cy, rx, ry, op=0.6, rot=0):
    return '<ellipse cx="%s" cy="%s" rx="%s" ry="%s" fill="#ffffff" opacity="%s" transform="rotate(%s %s %s)"/>' % (
        f(cx), f(cy), f(rx), f(ry), f(op), f(rot), f(cx), f(cy))


def glow(cx, cy, r, colour="Cyan", op=1.0):
    return '<circle cx="%s" cy="%s" r="%s" fill="url(#glow%s)" opacity="%s"/>' % (f(cx), f(cy), f(r), colour, f(op))


def group(body, tx=0, ty=0, sx=1, sy=1, rot=0, op=1, cx=0, cy=0):
    t = "translate(%s %s)" % (f(tx), f(ty))
    if rot:
        t += " rotate(%s %s %s)" % (f(rot), f(cx), f(cy))
    if sx != 1 or sy != 1:
        t += " translate(%s %s) scale(%s %s) translate(%s %s)" % (f(cx), f(cy), f(sx), f(sy), f(-cx), f(-cy))
    return '<g transform="%s" opacity="%s">%s</g>' % (t, f(op), body)


# ---------------------------------------------------------------- the ship (160x80, faces left)

def ship_body(flame=0.4, phase=0.0):
    """The ship facing left; nose and cannon at (14, 70), the engines at the right."""
    s = []
    # exhaust flame behind the engines
    if flame > 0:
        ln = 10 + 26 * flame + 3 * math.sin(phase * 6.28)
        s.append(ellipse(142 + ln * 0.45, 54, ln * 0.55, 7 + 3 * flame, "url(#glowMagenta)", stroke="none"))
        s.append(ellipse(140 + ln * 0.3, 54, ln * 0.35, 4 + 2 * flame, "url(#glowWhite)", stroke="none"))
    # rear fin
    s.append(path("M118 44 L136 18 L148 18 L142 46 Z", fill="url(#hullDark)"))
    s.append(path("M124 40 L138 22 L144 22", stroke="#c8d4f0", sw=1.4, extra='opacity="0.7"'))
    # engine pod
    s.append(path("M112 46 L146 44 Q152 54 146 64 L112 64 Z", fill="url(#hullDark)"))
    s.append(ellipse(147, 54, 4, 9, "#1a1030", sw=1.6))
    s.append(ellipse(147, 54, 2.2, 6, MAGENTA, stroke="none", extra='opacity="%s"' % f(0.5 + 0.5 * flame)))
    # main hull: a long wedge, nose low at the left
    s.append(path("M10 66 Q30 50 70 42 L128 38 Q144 42 142 56 Q140 70 120 72 L40 74 Q18 74 10 66 Z",
                  fill="url(#hull)"))
    # underside panel and cannon
    s.append(path("M30 72 L120 70 Q132 68 138 62", stroke="#4a5688", sw=1.6))
    s.append('<rect x="8" y="67" width="30" height="6" rx="2" fill="#3a4266" stroke="%s" stroke-width="1.6"/>' % INK)
    s.append('<rect x="4" y="68.5" width="8" height="3" rx="1" fill="%s" stroke="none"/>' % CYAN_LIGHT)
    # magenta stripe along the flank
    s.append(path("M40 62 L126 56 L128 61 L44 67 Z", fill="url(#stripe)", sw=1.4))
    # canopy
    s.append(path("M46 48 Q62 30 90 32 Q102 34 104 42 L60 48 Z", fill="url(#canopy)", sw=2))
    s.append(path("M56 44 Q66 35 84 35", stroke="#ffffff", sw=2, extra='opacity="0.85"'))
    # highlight from the top left along the hull
    s.append(path("M24 60 Q40 50 70 45 L120 41", stroke="#ffffff", sw=2.2, extra='opacity="0.7"'))
    # wing under the hull
    s.append(path("M70 70 L104 70 L120 80 L96 80 Z", fill="url(#hullDark)", sw=1.8))
    s.append(circle(112, 76, 1.8, CYAN, stroke="none"))
    return "".join(s)


def ship(flame=0.4, phase=0.0, sx=1.0, rot=0.0, op=1.0, tint=None):
    body = ship_body(flame, phase)
    if tint:
        body += '<g opacity="%s">%s</g>' % (f(tint[1]), path(
            "M10 66 Q30 50 70 42 L128 38 Q144 42 142 56 Q140 70 120 72 L40 74 Q18 74 10 66 Z", fill=tint[0],
            stroke="none"))
    return group(body, sx=sx, rot=rot, op=op, cx=80, cy=56)


def ship_turn(i, n):
    # From the old facing (the picture mirrored) to the new one (the picture as drawn), edge-on between.
    k = i / (n - 1)
    sx = math.cos(k * math.pi)
    sx = -max(abs(sx), 0.12) if sx < 0 else max(sx, 0.12)
    return ship(0.3, k, sx=-sx, rot=-6 * math.sin(k * math.pi))


def ship_warp(i, n):
    k = i / (n - 1)
    s = []
    # a cyan streak and the ship fading through a flash
    streak = 1 - k
    s.append(ellipse(80, 56, 78 * (0.4 + streak * 0.6), 10 * streak + 2, "url(#glowCyan)", stroke="none"))
    s.append(ship(0.9, k, op=max(0.25, k), tint=("#b8f8ff", 0.8 * (1 - k))))
    s.append(glow(80, 56, 30 * (1 - k) + 4, "White", op=1 - k))
    return "".join(s)


def ship_tier(i, n, direction):
    k = i / (n - 1)
    # Banking away from the camera (smaller) or towards it, inside the cell.
    roll = math.sin(k * math.pi) * 7 * direction
    sc = 1 - 0.12 * math.sin(k * math.pi) if direction > 0 else 1 + 0.05 * math.sin(k * math.pi)
    return group(ship(0.8, k, rot=roll), sx=sc, sy=sc, cx=80, cy=60)


# The ship's loss, 288x208 at the ship's scale (world 173x125), the ship's foot at the bottom
# centre as in its own cell: the blast is bigger than the ship and lasts well over a second.
BLAST_CELL = (288, 208)
BLAST_FRAMES = 14
BLAST_DURATIONS = [50, 60, 70, 80, 90, 90, 100, 100, 110, 110, 120, 120, 130, 140]


def ship_blast(i, n):
    """The ship flashes white and bursts: a fireball swells and rises from the hull with a flat shock
    ring round it, hull pieces and sparks fly off, and dark smoke drifts up and thins out. Every
    shape stays inside the cell (its bottom edge is 24 px under the hull's middle)."""
    k = i / (n - 1)
    cx, cy = 144, 184  # the hull's middle
    s = []
    rnd = random.Random(11)
    # Smoke, behind the fire: puffs gathering over the fireball, rising and thinning out.
    if k > 0.2:
        e = (k - 0.2) / 0.8
        op = min(1.0, e * 3) * (1 - e) ** 0.8
        for j in range(7):
            a = math.radians(200 + j * 24 + rnd.uniform(-8, 8))
            d = 40 + 30 * e
            r = 22 + 22 * e + rnd.uniform(-4, 4)
            x = cx + d * math.cos(a) * 1.3
            y = min(206 - r, cy - 60 - 40 * e + d * math.sin(a) * 0.6)
            s.append(circle(x, y, r, "url(#smoke)", stroke="none", extra='opacity="%s"' % f(0.85 * op)))
    # The hull, whitening in the flash.
    if i < 3:
        s.append(group(ship(0.2, 0, tint=("#ffffff", 0.5 + 0.25 * i)), 64, 128, op=1 - 0.3 * i))
    # The fireball, billows round a white-hot core: its bottom stays just under the hull, so it
    # rises as it swells, and it burns out into the smoke.
    if 0 < i < 11:
        r = 20 + 62 * min(1.0, (k - 0.07) / 0.45) ** 0.6
        fo = 1.0 if k < 0.45 else max(0.0, 1 - (k - 0.45) / 0.32)
        fy = 206 - 1.1 * r
        s.append(ellipse(cx, fy + 0.1 * r, r * 1.6, r * 1.1, "url(#glowOrange)", stroke="none",
                         extra='opacity="%s"' % f(0.75 * fo)))
        billows = random.Random(12)
        for j in range(8):
            a = math.radians(j * 45 + billows.uniform(-15, 15) + 40 * k)
            d = r * (0.42 + 0.1 * k)
            rb = r * billows.uniform(0.5, 0.62)
            s.append(circle(cx + d * math.cos(a), fy + d * math.sin(a) * 0.8, rb, "url(#fire)", stroke="none",
                            extra='opacity="%s"' % f(fo)))
        s.append(circle(cx, fy, r * 0.62, "url(#fire)", stroke="none", extra='opacity="%s"' % f(fo)))
        s.append(circle(cx - r * 0.1, fy - r * 0.08, r * 0.38, "#fff6c8", stroke="none",
                        extra='opacity="%s"' % f(0.9 * fo * (1 - 0.8 * k))))
    # The shock ring round the hull, flat as seen from the camera.
    if 0 < i < 8:
        e = (i - 1) / 6
        s.append(ellipse(cx, cy + 6, 30 + 110 * e, 5 + 11 * e, "none", stroke=MAGENTA, sw=6 * (1 - e) + 1,
                         extra='opacity="%s"' % f(0.9 * (1 - e))))
        s.append(ellipse(cx, cy + 6, 26 + 104 * e, 4 + 10 * e, "none", stroke=CYAN_LIGHT, sw=2.5 * (1 - e) + 0.5,
                         extra='opacity="%s"' % f(0.9 * (1 - e))))
    # Hull pieces thrown up and out, tumbling, slowing and falling back a little.
    if 0 < i < 11:
        e = (i - 1) / 9
        pieces = [(-1.0, -0.55, "M0 0 L18 -6 L14 6 Z"), (1.0, -0.8, "M0 0 L12 -14 L18 0 Z"),
                  (0.35, -1.0, "M0 0 L20 2 L10 8 Z"), (-0.45, -1.0, "M0 0 L8 -6 L12 4 Z"),
                  (0.8, -0.25, "M0 0 L14 -4 L16 6 Z"), (-0.85, -0.2, "M0 0 L10 -8 L16 2 Z")]
        for j, (dx, dy, d) in enumerate(pieces):
            t = 1 - (1 - e) ** 2
            x = cx + dx * 120 * t
            y = min(196, cy + dy * 130 * t + 60 * e * e)
            s.append(group(path(d, fill="url(#hull)", sw=1.6), x, y, rot=320 * e * (1 if j % 2 else -1),
                           op=min(1.0, 1.6 * (1 - e))))
    # Sparks streaking out from the hull.
    if 0 < i < 7:
        e = (i - 1) / 5
        for j in range(14):
            a = math.radians(j * 360 / 14 + 7)
            r0, r1 = 20 + 100 * e, 34 + 118 * e
            x0, y0 = cx + r0 * math.cos(a), cy + r0 * math.sin(a) * 0.75
            x1, y1 = cx + r1 * math.cos(a), cy + r1 * math.sin(a) * 0.75
            if max(y0, y1) > 204:
                continue
            col = CYAN_LIGHT if j % 2 else "#fff0a0"
            s.append(path("M%s %s L%s %s" % (f(x0), f(y0), f(x1), f(y1)), stroke=col, sw=3.2 * (1 - e) + 0.8,
                          extra='opacity="%s"' % f(1 - 0.8 * e)))
    # The flash.
    if i < 4:
        s.append(glow(cx, cy - 6, 40 + 30 * i, "White", op=1 - 0.25 * i))
    return '<g clip-path="url(#blastCell)">%s</g>' % "".join(s)


# ---------------------------------------------------------------- shots

def bolt(colour, light, w, h, phase):
    """A glowing bolt pointing left, centred in a 64x24 cell."""
    cx, cy = 32, 12
    s = [ellipse(cx + 4, cy, w * 0.62, h * 0.9, "url(#glow%s)" % colour, stroke="none",
                 extra='opacity="%s"' % f(0.75 + 0.25 * phase))]
    s.append(path("M%s %s Q%s %s %s %s Q%s %s %s %s Z" % (
        f(cx - w / 2), f(cy), f(cx), f(cy - h / 2), f(cx + w / 2), f(cy), f(cx), f(cy + h / 2), f(cx - w / 2), f(cy)),
        fill=light, stroke="none"))
    s.append(ellipse(cx - w * 0.18, cy, w * 0.22, h * 0.22, "#ffffff", stroke="none"))
    return "".join(s)


def orb(colour, r, phase, core="#ffffff"):
    """A round enemy shot centred in a 32x32 cell."""
    pr = r * (1 + 0.15 * math.sin(phase * 6.28))
    return (glow(16, 16, pr * 1.9, colour) + circle(16, 16, pr * 0.75, core, stroke=INK, sw=1.4) +
            circle(16, 16, pr * 0.45, "#ffffff", stroke="none"))


def flame(i, n):
    """Flamethrower puff in a 96x96 cell (world 72x80): grows and fades, drifting left."""
    k = i / (n - 1)
    s = []
    r = 14 + 22 * k
    for j in range(5):
        a = j * 1.3 + k * 3
        x = 52 - k * 10 + math.cos(a) * r * 0.5
        y = 52 + math.sin(a) * r * 0.35
        s.append(circle(x, y, r * (0.55 - 0.05 * j), "url(#fire)", stroke="none",
                        extra='opacity="%s"' % f(max(0, 1 - k * 0.85))))
    s.append(circle(48 - k * 6, 52, r * 0.35, "#fff8d0", stroke="none", extra='opacity="%s"' % f(max(0, 0.9 - k))))
    return "".join(s)


def explosion(i, n):
    """128x128 cell: flash, fireball, smoke ring and sparks; the blast centre at (64, 64)."""
    k = i / (n - 1)
    c = 64
    s = []
    r = 14 + 40 * math.sqrt(k)
    op = 1 if k < 0.5 else 1 - (k - 0.5) / 0.5
    rnd = random.Random(5)
    for j in range(8):
        a = math.radians(j * 45 + 10)
        rr = r * 0.7
        s.append(circle(c + rr * math.cos(a), c + rr * math.sin(a) - k * 10, r * 0.42, "url(#smoke)", stroke="none",
                        extra='opacity="%s"' % f(0.9 * op * min(1, k * 3))))
    if k < 0.75:
        fo = 1 - k / 0.75
        s.append(circle(c, c, r * (1 - 0.25 * k), "url(#fire)", stroke="none", extra='opacity="%s"' % f(min(1, fo * 1.6))))
    s.append(circle(c, c, r * 1.15, "none", stroke=MAGENTA, sw=3 * (1 - k) + 0.5,
                    extra='opacity="%s"' % f(max(0, 0.8 - k))))
    for j in range(10):
        a = math.radians(j * 36 + rnd.uniform(-10, 10))
        d = r * (0.9 + 0.8 * k)
        col = CYAN_LIGHT if j % 2 else "#fff0a0"
        s.append(circle(c + d * math.cos(a), c + d * math.sin(a), max(0.6, 3.2 * (1 - k)), col, stroke="none",
                        extra='opacity="%s"' % f(op)))
    if k < 0.2:
        s.append(glow(c, c, 40, "White", op=1 - k * 4))
    return "".join(s)


# ---------------------------------------------------------------- pick-ups (64x64)

def fan(cx, cy, k):
    """Three arrows spreading to the right from one point: the triple shot."""
    out = []
    for a in (-32, 0, 32):
        r = math.radians(a)
        x0, y0 = cx - 10 * k, cy
        x1, y1 = x0 + 20 * k * math.cos(r), y0 + 20 * k * math.sin(r)
        hx, hy = math.cos(r), math.sin(r)
        out.append(path("M%s %s L%s %s" % (f(x0), f(y0), f(x1 - 3 * hx), f(y1 - 3 * hy)), stroke="#6a0a50", sw=4.5))
        out.append(path("M%s %s L%s %s" % (f(x0), f(y0), f(x1 - 3 * hx), f(y1 - 3 * hy)), stroke=MAGENTA_LIGHT, sw=2.5))
        out.append(path("M%s %s L%s %s L%s %s Z" % (f(x1 + 3 * hx), f(y1 + 3 * hy), f(x1 - 4 * hx - 4 * hy),
                                                  f(y1 - 4 * hy + 4 * hx), f(x1 - 4 * hx + 4 * hy), f(y1 - 4 * hy - 4 * hx)),
                        fill=MAGENTA_LIGHT, stroke="#6a0a50", sw=1.2))
    return "".join(out)


def sphere(kind, i, n):
    k = i / n
    s = [glow(32, 32, 31, {"Triple": "Magenta", "Double": "Lime", "Flamethrower": "Orange"}[kind],
              op=0.65 + 0.25 * math.sin(k * 6.28))]
    s.append(circle(32, 32, 20, "url(#sphereGlass)", sw=2))
    if kind == "Triple":
        s.append(fan(32, 32, 1.0))
    elif kind == "Double":
        for y in (26, 38):
            s.append(path("M22 %d L42 %d" % (y, y), stroke="#eaffa0", sw=4))
    else:
        s.append(path("M32 20 Q42 30 38 38 Q34 46 30 44 Q22 40 26 30 Q28 34 30 32 Q28 26 32 20 Z",
                      fill="#ffb040", stroke="#7a2a04", sw=1.5))
    # the highlight runs round the glass
    a = k * 2 * math.pi
    s.append(shine(32 - 9 + 3 * math.cos(a), 32 - 9 + 2 * math.sin(a), 6, 3.5, 0.8, -35))
    return "".join(s)


# ---------------------------------------------------------------- stranded alien (48x64)

def alien(i, n):
    k = i / n
    wave = math.sin(k * 2 * math.pi)
    s = ['<ellipse cx="24" cy="62" rx="12" ry="2.5" fill="#000000" opacity="0.35"/>']
    # legs
    s.append(path("M19 52 L17 61 M29 52 L31 61", stroke=INK, sw=5))
    s.append(path("M19 52 L17 61 M29 52 L31 61", stroke="#5ac03a", sw=3))
    # suit body
    s.append(path("M14 54 Q12 40 24 38 Q36 40 34 54 Z", fill="#e8eef8", sw=2))
    s.append(path("M18 44 L30 44", stroke=MAGENTA, sw=3))
    # arms: the right one waves for help
    s.append(path("M15 44 Q8 48 9 54", stroke=INK, sw=5))
    s.append(path("M15 44 Q8 48 9 54", stroke="#d8e0f0", sw=3))
    ax, ay = 33 + 8 * math.cos(math.radians(-60 + 25 * wave)), 42 - 12 * math.sin(math.radians(60 + 25 * wave))
    s.append(path("M33 43 L%s %s" % (f(ax), f(ay)), stroke=INK, sw=5))
    s.append(path("M33 43 L%s %s" % (f(ax), f(ay)), stroke="#d8e0f0", sw=3))
    s.append(circle(ax, ay, 2.6, "url(#alienSkin)", sw=1.4))
    # head in a glass helmet, antennae
    s.append(path("M20 20 Q16 10 14 8 M28 20 Q32 10 34 8", stroke=INK, sw=1.8))
    s.append(circle(14, 8, 2.4, "#ff7ae0", sw=1.2))
    s.append(circle(34, 8, 2.4, "#ff7ae0", sw=1.2))
    s.append(ellipse(24, 27, 11, 11, "url(#alienSkin)", sw=2))
    s.append(ellipse(20, 27, 3, 4, "#102010", stroke="none"))
    s.append(ellipse(28, 27, 3, 4, "#102010", stroke="none"))
    s.append(circle(19.2, 25.6, 1.1, "#ffffff", stroke="none"))
    s.append(circle(27.2, 25.6, 1.1, "#ffffff", stroke="none"))
    s.append(path("M21 33 Q24 35 27 33", stroke=INK, sw=1.4))
    s.append(circle(24, 28, 14.5, "url(#helmet)", stroke="#c8e8ff", sw=1.6, extra='fill-opacity="0.28"'))
    s.append(shine(18, 20, 4, 2.2, 0.75, -35))
    return "".join(s)


# ---------------------------------------------------------------- enemies

def drone(body, eye, i, n, spikes=False, thrusters=False, dark=False):
    """A round hovering drone in a 96x72 cell (world 64x44 or 64x52 with spikes)."""
    k = i / n
    s = []
    cx, cy = 48, 36
    if thrusters:
        # side pods with jets firing downwards
        for side in (-1, 1):
            px = cx + side * 32
            s.append(ellipse(px, cy + 20, 5, 9 + 3 * math.sin(k * 6.28 + side), "url(#glowOrange)", stroke="none"))
            s.append(path("M%s %s L%s %s" % (f(cx + side * 14), f(cy), f(px), f(cy + 4)), stroke=INK, sw=6))
            s.append(path("M%s %s L%s %s" % (f(cx + side * 14), f(cy), f(px), f(cy + 4)), stroke="#8a98b0", sw=3))
            s.append(ellipse(px, cy + 6, 7, 10, "url(#steel)", sw=2))
            s.append(ellipse(px, cy + 14, 4, 2, "#ffb040", sw=1.2))
    if spikes:
        for a in range(0, 360, 45):
            r0, r1 = 20, 32
            ax, ay = math.cos(math.radians(a)), math.sin(math.radians(a))
            s.append(path("M%s %s L%s %s L%s %s Z" % (
                f(cx + r0 * ax - 5 * ay), f(cy + r0 * ay + 5 * ax), f(cx + r1 * ax), f(cy + r1 * ay),
                f(cx + r0 * ax + 5 * ay), f(cy + r0 * ay - 5 * ax)), fill="#e8e0ff", sw=1.6))
    # fins
    s.append(path("M%s %s L%s %s L%s %s Z" % (f(cx - 26), f(cy + 2), f(cx - 34), f(cy + 16), f(cx - 16), f(cy + 12)),
                  fill="url(#steel)", sw=1.8))
    s.append(path("M%s %s L%s %s L%s %s Z" % (f(cx + 26), f(cy + 2), f(cx + 34), f(cy + 16), f(cx + 16), f(cy + 12)),
                  fill="url(#steel)", sw=1.8))
    s.append(circle(cx, cy, 22, body, sw=2.4))
    # band of lights running round
    s.append(path("M%s %s Q%s %s %s %s" % (f(cx - 21), f(cy + 5), f(cx), f(cy + 13), f(cx + 21), f(cy + 5)),
                  stroke="#0c0c1c", sw=4))
    for j in range(5):
        t = (j / 5 + k) % 1.0
        x = cx - 18 + 36 * t
        y = cy + 5 + 7 * math.sin(t * math.pi)
        on = 0.35 + 0.65 * (j == int(k * 5) % 5)
        s.append(circle(x, y, 1.8, CYAN if not dark else MAGENTA, stroke="none", extra='opacity="%s"' % f(on)))
    # the eye looks left
    s.append(circle(cx - 7, cy - 4, 8, "#10101e", sw=1.6))
    s.append(glow(cx - 8, cy - 4, 12, eye, op=0.85 + 0.15 * math.sin(k * 6.28)))
    s.append(circle(cx - 8, cy - 4, 5, {"Cyan": CYAN, "Orange": "#ffa030", "Magenta": MAGENTA}[eye], stroke="none"))
    s.append(circle(cx - 8, cy - 4, 3.2, "#ffffff", stroke="none"))
    s.append(shine(cx - 9, cy - 12, 8, 4, 0.55, -25))
    return "".join(s)


def turret(i, n):
    """The three-shot turret, 96x72 (world 72x56): a floating pod, barrels to the right."""
    k = i / n
    s = []
    cx, cy = 46, 38
    # three barrels fanned to the right
    for a in (-35, 0, 35):
        s.append(group('<rect x="%s" y="%s" width="28" height="7" rx="2" fill="url(#steel)" stroke="%s" '
                       'stroke-width="1.8"/>' % (f(cx + 8), f(cy - 3.5), INK), rot=a, cx=cx, cy=cy))
        tip = (cx + 36 * math.cos(math.radians(a)), cy + 36 * math.sin(math.radians(a)))
        s.append(glow(tip[0], tip[1], 5 + 2 * math.sin(k * 6.28 + a), "Magenta", op=0.9))
    s.append(path("M%s %s Q%s %s %s %s L%s %s Q%s %s %s %s Z" % (
        f(cx - 26), f(cy + 8), f(cx - 26), f(cy - 20), f(cx), f(cy - 22), f(cx + 14), f(cy - 14), f(cx + 24), f(cy),
        f(cx), f(cy + 22)), fill="url(#purpleBody)", sw=2.4))
    s.append(path("M%s %s L%s %s" % (f(cx - 20), f(cy + 10), f(cx + 16), f(cy + 10)), stroke=MAGENTA, sw=3))
    s.append(circle(cx - 4, cy - 4, 7, "#14081e", sw=1.6))
    s.append(glow(cx - 2, cy - 4, 8, "Magenta", op=0.8))
    s.append(circle(cx - 2, cy - 4, 2.6, "#ffffff", stroke="none"))
    s.append(shine(cx - 12, cy - 14, 8, 3.5, 0.5, -20))
    # hover glow under the pod
    s.append(ellipse(cx - 2, cy + 26, 14, 4 + math.sin(k * 6.28), "url(#glowMagenta)", stroke="none"))
    return "".join(s)


def diver(body, i, n, dark=False):
    """The diving seeker, 96x72 (world 60x44): bat wings that beat, a beak below."""
    k = i / n
    beat = math.sin(k * 2 * math.pi)
    s = []
    cx, cy = 48, 34
    wing = "url(#blackBody)" if dark else "url(#steel)"
    for side in (-1, 1):
        tip_y = cy - 14 * beat
        s.append(path("M%s %s Q%s %s %s %s Q%s %s %s %s Q%s %s %s %s Z" % (
            f(cx + side * 10), f(cy - 4), f(cx + side * 24), f(tip_y - 12), f(cx + side * 40), f(tip_y),
            f(cx + side * 32), f(cy + 4), f(cx + side * 28), f(cy + 8), f(cx + side * 20), f(cy + 4), f(cx + side * 10),
            f(cy + 6)), fill=wing, sw=2))
    s.append(path("M%s %s L%s %s L%s %s Z" % (f(cx - 6), f(cy + 12), f(cx), f(cy + 28), f(cx + 6), f(cy + 12)),
                  fill="#ffe0a0" if not dark else "#c0a0ff", sw=1.8))
    s.append(ellipse(cx, cy + 2, 14, 15, body, sw=2.4))
    eye = "Red" if not dark else "Magenta"
    for side in (-1, 1):
        s.append(path("M%s %s L%s %s" % (f(cx + side * 3), f(cy - 2), f(cx + side * 10), f(cy - 6)), stroke=INK, sw=3))
        s.append(glow(cx + side * 6, cy + 1, 5, eye, op=0.95))
        s.append(circle(cx + side * 6, cy + 1, 1.6, "#ffffff", stroke="none"))
    s.append(shine(cx - 6, cy - 8, 5, 2.5, 0.55, -30))
    return "".join(s)


def ufo(i, n):
    """The saucer, 144x72 (world 96x48)."""
    k = i / n
    s = []
    cx, cy = 72, 42
    s.append(ellipse(cx, cy + 20, 26, 6, "url(#glowCyan)", stroke="none", extra='opacity="%s"' % f(0.6 + 0.3 * math.sin(k * 6.28))))
    s.append(ellipse(cx, cy - 6, 24, 22, "url(#ufoDome)", sw=2.2))
    s.append(shine(cx - 9, cy - 18, 8, 4, 0.8, -30))
    s.append(ellipse(cx, cy + 4, 64, 14, "url(#ufoRim)", sw=2.4))
    s.append(ellipse(cx, cy + 1, 56, 6, "none", stroke="#ffffff", sw=1.4, extra='opacity="0.5"'))
    s.append(ellipse(cx, cy + 10, 34, 6, "#2a2050", sw=1.6))
    for j in range(8):
        t = (j / 8 + k / 8) * 2 * math.pi
        x = cx + 54 * math.cos(t)
        y = cy + 6 + 8 * math.sin(t)
        if math.sin(t) > -0.2:
            col = MAGENTA if j % 2 else CYAN
            s.append(circle(x, y, 3.2, col, stroke=INK, sw=1))
            s.append(glow(x, y, 6, "Magenta" if j % 2 else "Cyan", op=0.7))
    return "".join(s)


def tank(colour, i, n, chaser=False):
    """The hover tank, 144x84 (world 96x56), facing left: treads, hull, turret, a cannon pointing left."""
    k = i / n
    s = []
    cx = 72
    s.append('<ellipse cx="72" cy="81" rx="58" ry="3" fill="#000000" opacity="0.4"/>')
    # treads with moving studs
    s.append('<rect x="14" y="58" width="116" height="22" rx="11" fill="url(#tread)" stroke="%s" stroke-width="2.4"/>'
             % INK)
    for j in range(9):
        x = 22 + ((j * 13 - k * 13) % 104)
        s.append(circle(x + 2, 69, 4.5, "#3a4050", stroke="#0c0e18", sw=1.4))
    s.append(path("M22 60 L122 60", stroke="#8a90a0", sw=1.5, extra='opacity="0.6"'))
    # hull
    s.append(path("M16 60 L28 40 L116 40 L130 60 Z", fill=colour, sw=2.4))
    s.append(path("M30 44 L114 44", stroke="#ffffff", sw=2, extra='opacity="0.45"'))
    s.append(path("M24 54 L124 54", stroke=MAGENTA if chaser else CYAN, sw=2.6))
    # turret and cannon (left)
    s.append('<rect x="10" y="26" width="46" height="8" rx="3" fill="url(#steel)" stroke="%s" stroke-width="2"/>' % INK)
    s.append(path("M46 40 Q48 20 72 18 Q98 20 100 40 Z", fill=colour, sw=2.4))
    s.append(shine(62, 25, 10, 3.5, 0.5, -10))
    s.append(ellipse(78, 30, 6, 4, "#10101e", sw=1.4))
    s.append(glow(78, 30, 6, "Magenta" if chaser else "Cyan", op=0.8 + 0.2 * math.sin(k * 6.28)))
    s.append(glow(10, 30, 4 + 2 * math.sin(k * 6.28), "Orange", op=0.6))
    if chaser:
        # warning light on the turret
        s.append(circle(72, 16, 3.5, "#ff5050", sw=1.2))
        s.append(glow(72, 16, 8, "Red", op=0.5 + 0.5 * (i % 2)))
    return "".join(s)


# ---------------------------------------------------------------- ground decoration (96x80, standing)

def boulder(seed):
    rnd = random.Random(seed)
    s = ['<ellipse cx="48" cy="77" rx="40" ry="4" fill="#000000" opacity="0.45"/>']
    pts = []
    m = 9
    for j in range(m + 1):
        a = math.pi * j / m
        r = rnd.uniform(30, 40)
        pts.append((48 - math.cos(a) * r * 1.05, 78 - math.sin(a) * r * rnd.uniform(0.8, 1.25)))
    d = "M" + " L".join("%s %s" % (f(x), f(y)) for x, y in pts) + " Z"
    s.append(path(d, fill="url(#boulder)", sw=2.4))
    # facets and cracks, lit from the top left
    x0, y0 = pts[3]
    s.append(path("M%s %s L%s %s L%s %s" % (f(x0), f(y0), f(44), f(58), f(52), f(78)), stroke="#0c0e2c", sw=1.6))
    s.append(path("M%s %s Q%s %s %s %s" % (f(pts[2][0] + 4), f(pts[2][1] + 4), f(38), f(pts[4][1] + 6),
                                          f(pts[5][0]), f(pts[5][1] + 5)), stroke="#c8d0ff", sw=2.2,
                  extra='opacity="0.45"'))
    for _ in range(3):
        x, y = rnd.uniform(30, 66), rnd.uniform(56, 72)
        s.append(circle(x, y, rnd.uniform(1, 1.8), CYAN, stroke="none", extra='opacity="0.8"'))
    return "".join(s)


def crystals(colour, light, phase, seed):
    rnd = random.Random(seed)
    glow_id = "Cyan" if colour == CYAN else "Magenta"
    s = [glow(48, 58, 34 + 4 * math.sin(phase * 6.28), glow_id, op=0.35 + 0.15 * math.sin(phase * 6.28))]
    s.append('<ellipse cx="48" cy="77" rx="26" ry="3" fill="#000000" opacity="0.45"/>')
    for j, (dx, h, w, tilt) in enumerate(((-14, 36, 9, -18), (12, 44, 10, 14), (0, 62, 12, 0), (-4, 28, 7, -35),
                                          (22, 26, 7, 32))):
        x = 48 + dx
        body = path("M%s 78 L%s %s L%s %s L%s %s L%s 78 Z" % (f(x - w), f(x - w), f(78 - h * 0.75), f(x), f(78 - h),
                                                          f(x + w), f(78 - h * 0.75), f(x + w)),
                    fill="url(#crystal%s)" % glow_id, sw=2)
        body += path("M%s %s L%s %s L%s 78" % (f(x - w), f(78 - h * 0.75), f(x), f(78 - h * 0.7), f(x)),
                     stroke=light, sw=1.4, extra='opacity="0.8"')
        s.append(group(body, rot=tilt, cx=x, cy=78))
    s.append(glow(48 + rnd.uniform(-6, 6), 30, 5 + 3 * math.sin(phase * 6.28 + 1), "White", op=0.8))
    return "".join(s)


# ---------------------------------------------------------------- map icons (drawn at 0.15)

def map_player():
    return (path("M8 40 L96 8 L80 40 L96 72 Z", fill=CYAN, stroke="#ffffff", sw=8) +
            path("M30 40 L80 22 L72 40 L80 58 Z", fill="#ffffff", stroke="none"))


def map_enemy():
    return (path("M48 6 L90 48 L48 90 L6 48 Z", fill="#ff3a5a", stroke="#ffffff", sw=8) +
            circle(48, 48, 12, "#ffffff", stroke="none"))


def map_alien():
    return circle(40, 44, 30, "#7aff5a", stroke="#ffffff", sw=8) + path("M28 18 L20 4 M52 18 L60 4", stroke="#ffffff",
                                                                          sw=7)


def map_panel():
    """The backing of one minimap strip, drawn by the game under the icons and the layer's frame: an
    opaque navy glass the size of the frame's inside (318 x 102, the strip's 300 x 80 in its
    middle), with faint rows so that the icons' heights read."""
    s = ['<rect x="1" y="1" width="318" height="102" rx="10" fill="url(#mapPanel)"/>']
    for y in (32, 52, 72):
        s.append('<path d="M14 %d L306 %d" stroke="#3a4a9a" stroke-width="1" opacity="0.45"/>' % (y, y))
    s.append('<path d="M12 4 L308 4" stroke="#8aa0ff" stroke-width="1.5" opacity="0.25"/>')
    return "".join(s)


# ---------------------------------------------------------------- particle pictures (32x32, centred)

def spark():
    return glow(16, 16, 15, "White") + path("M16 2 L18 14 L30 16 L18 18 L16 30 L14 18 L2 16 L14 14 Z",
                                            fill="#ffffff", stroke="none")


def flake():
    s = [glow(16, 16, 10, "White", op=0.6)]
    for a in (0, 60, 120):
        s.append(group(path("M16 4 L16 28 M12 8 L16 12 L20 8 M12 24 L16 20 L20 24", stroke="#ffffff", sw=2),
                       rot=a, cx=16, cy=16))
    return "".join(s)


def dot():
    return glow(16, 16, 15, "White")


def streak():
    return ellipse(16, 16, 15, 2.5, "url(#glowCyan)", stroke="none") + ellipse(16, 16, 10, 1, "#ffffff", stroke="none")


# ---------------------------------------------------------------- HUD

def hud_weapon(kind, i, n):
    """64x64 icon of the weapon, a soft pulse."""
    k = i / n
    colour = {"Single": "Cyan", "Triple": "Magenta", "Double": "Lime", "Flamethrower": "Orange"}[kind]
    s = [glow(32, 32, 26 + 3 * math.sin(k * 6.28), colour, op=0.55)]
    s.append(circle(32, 32, 21, "#141a44", stroke="#9fb4ff", sw=2))
    if kind == "Single":
        s.append(group(bolt("Cyan", CYAN_LIGHT, 26, 8, 1), -0, 20))
    elif kind == "Triple":
        s.append(fan(32, 32, 1.15))
    elif kind == "Double":
        for y in (25, 39):
            s.append(path("M19 %d L45 %d" % (y, y), stroke="#eaffa0", sw=5))
    else:
        s.append(path("M32 16 Q46 28 42 40 Q38 50 32 48 Q20 44 24 30 Q27 36 30 34 Q27 25 32 16 Z",
                      fill="#ffb040", stroke="#7a2a04", sw=1.6))
    s.append(shine(24, 20, 8, 3.5, 0.35, -30))
    return "".join(s)


def hud_ships(count, i, n):
    """120x48: the remaining ships in a row; a shine passes over them."""
    k = i / (n - 1)
    s = []
    for j in range(count):
        x = 4 + j * 38
        s.append(group(ship(0.5, 0), x, 6, sx=0.28 * 1.0, sy=0.28, cx=0, cy=0))
    sx = -20 + 160 * k
    s.append('<defs><clipPath id="c%d%d"><rect width="%d" height="48"/></clipPath></defs>' % (count, i, 4 + count * 38))
    s.append('<g clip-path="url(#c%d%d)"><path d="M%s 4 L%s 4 L%s 44 L%s 44 Z" fill="#ffffff" opacity="%s"/></g>' % (
        count, i, f(sx), f(sx + 10), f(sx - 6), f(sx - 16), f(0.5 if 0 < k < 1 else 0)))
    return "".join(s)


# ---------------------------------------------------------------- cube faces (128x128, tileable)

face_svg = svgkit.face_svg


def wrap(x, y, size, fn):
    out = []
    for ox in (-size, 0, size):
        for oy in (-size, 0, size):
            out.append(fn(x + ox, y + oy))
    return "".join(out)


def rocks(seed, n, colours, rmin, rmax, size=128, outline="#070a1c"):
    rnd = random.Random(seed)
    out = []
    for _ in range(n):
        x, y = rnd.uniform(0, size), rnd.uniform(0, size)
        r = rnd.uniform(rmin, rmax)
        c = rnd.choice(colours)
        pts = []
        m = rnd.randint(5, 7)
        for j in range(m):
            a = 2 * math.pi * j / m + rnd.uniform(-0.3, 0.3)
            rr = r * rnd.uniform(0.7, 1.1)
            pts.append((math.cos(a) * rr, math.sin(a) * rr * 0.8))

        def one(cx, cy, pts=pts, c=c, r=r):
            if not (-r * 1.2 <= cx <= size + r * 1.2 and -r * 1.2 <= cy <= size + r * 1.2):
                return ""
            d = "M" + " L".join("%s %s" % (f(cx + px), f(cy + py)) for px, py in pts) + " Z"
            hl = "M%s %s L%s %s" % (f(cx + pts[-2][0] * 0.8), f(cy + pts[-2][1] * 0.8), f(cx + pts[-1][0] * 0.8),
                                    f(cy + pts[-1][1] * 0.8))
            return ('<path d="%s" fill="%s" stroke="%s" stroke-width="1.2" stroke-linejoin="round"/>' % (d, c, outline) +
                    '<path d="%s" stroke="#ffffff" stroke-opacity="0.18" stroke-width="1.2"/>' % hl)
        out.append(wrap(x, y, size, one))
    return "".join(out)


def specks(seed, n, colours, rmin, rmax, size=128, op=1.0):
    rnd = random.Random(seed)
    out = []
    for _ in range(n):
        x, y, r, c = rnd.uniform(0, size), rnd.uniform(0, size), rnd.uniform(rmin, rmax), rnd.choice(colours)
        out.append(wrap(x, y, size, lambda cx, cy, r=r, c=c: (
            '<circle cx="%s" cy="%s" r="%s" fill="%s" opacity="%s"/>' % (f(cx), f(cy), f(r), c, f(op))
            if -r <= cx <= size + r and -r <= cy <= size + r else "")))
    return "".join(out)


def light_overlay(top=True):
    if top:
        return ('<defs><linearGradient id="l" x1="0" y1="0" x2="1" y2="1"><stop offset="0" stop-color="#ffffff" '
                'stop-opacity="0.10"/><stop offset="1" stop-color="#000000" stop-opacity="0.12"/></linearGradient>'
                '</defs><rect width="128" height="128" fill="url(#l)"/>')
    return ('<defs><linearGradient id="l" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="#000000" '
            'stop-opacity="0.0"/><stop offset="1" stop-color="#000000" stop-opacity="0.5"/></linearGradient>'
            '</defs><rect width="128" height="128" fill="url(#l)"/>')


def rock_top(seed, base, cols):
    body = '<rect width="128" height="128" fill="%s"/>' % base
    body += specks(seed, 80, cols, 3, 9, op=0.55)
    body += rocks(seed + 1, 9, cols, 6, 13)
    body += specks(seed + 2, 14, [CYAN, "#9af4ff"], 0.8, 1.6)
    body += specks(seed + 3, 5, [MAGENTA], 0.8, 1.3)
    return face_svg(body + light_overlay(True))


def rock_side(seed, base, cols, band):
    body = '<rect width="128" height="128" fill="%s"/>' % base
    # strata: wavy bands across the face
    rnd = random.Random(seed)
    for j in range(6):
        y = 10 + j * 21 + rnd.uniform(-3, 3)
        a = rnd.uniform(2, 4)
        d = "M0 %s " % f(y) + " ".join("L%d %s" % (x, f(y + a * math.sin(2 * math.pi * x / 128 * 2 + j)))
                                         for x in range(0, 129, 8))
        body += '<path d="%s" stroke="%s" stroke-width="%s" fill="none" opacity="0.7"/>' % (d, band, f(rnd.uniform(2, 5)))
    body += rocks(seed + 1, 7, cols, 5, 11)
    body += specks(seed + 2, 6, [CYAN], 0.7, 1.3, op=0.8)
    # the lip under the top face catches the light
    body += '<rect width="128" height="5" fill="#8a9ad8" opacity="0.35"/>'
    return face_svg(body + light_overlay(False))


def lane_top():
    """The lanes' ground: packed dark gravel along x, edged by kerb stones, a glowing guide light
    in the middle of every cube and a faint cyan line joining them."""
    body = ('<defs><radialGradient id="g" cx="0.5" cy="0.5" r="0.5"><stop offset="0" stop-color="#ffffff"/>'
            '<stop offset="0.25" stop-color="%s"/><stop offset="1" stop-color="%s" stop-opacity="0"/>'
            '</radialGradient></defs>' % (CYAN, CYAN))
    body += '<rect width="128" height="128" fill="#1c2250"/>'
    body += specks(41, 90, ["#262c60", "#181d46", "#2c3470"], 2, 6, op=0.7)
    for y in (6, 122):
        body += '<rect y="%d" width="128" height="4" fill="#0c1030"/>' % (y - 2)
        body += rocks(42 + y, 7, ["#3a4484", "#323a76"], 5, 8).replace('cy="', 'cy="')
    body += '<rect y="61" width="128" height="6" fill="%s" opacity="0.18"/>' % CYAN
    body += '<rect y="63" width="128" height="2" fill="%s" opacity="0.55"/>' % CYAN
    body += '<ellipse cx="64" cy="64" rx="30" ry="22" fill="url(#g)"/>'
    body += '<ellipse cx="64" cy="64" rx="9" ry="6" fill="#0a0c22"/>'
    body += '<ellipse cx="64" cy="63" rx="6" ry="4" fill="#e8fdff"/>'
    return face_svg(body + light_overlay(True))


def warp_face(front):
    body = ('<defs><radialGradient id="p" cx="0.5" cy="0.5" r="0.5"><stop offset="0" stop-color="#ffffff"/>'
            '<stop offset="0.25" stop-color="%s"/><stop offset="0.6" stop-color="#6a1aa8"/>'
            '<stop offset="1" stop-color="#120a30"/></radialGradient></defs>' % (CYAN if front else MAGENTA))
    body += '<rect width="128" height="128" fill="#181640"/>'
    body += rocks(51, 6, ["#26245a", "#2e2a68"], 6, 11)
    body += '<rect x="14" y="10" width="100" height="108" rx="48" fill="#0a0820" stroke="%s" stroke-width="3"/>' % INK
    body += '<rect x="20" y="16" width="88" height="96" rx="42" fill="url(#p)"/>'
    for j in range(4):
        r = 36 - j * 8
        body += ('<ellipse cx="64" cy="64" rx="%d" ry="%d" fill="none" stroke="#ffffff" stroke-width="1.6" '
                 'opacity="%s" stroke-dasharray="%d %d"/>' % (r, r + 4, f(0.25 + 0.12 * j), 10 + j * 4, 8))
    body += '<rect x="14" y="10" width="100" height="108" rx="48" fill="none" stroke="%s" stroke-width="3"/>' % (
        MAGENTA if front else CYAN)
    return face_svg(body)


def warp_top():
    body = '<rect width="128" height="128" fill="#201e50"/>'
    body += rocks(61, 6, ["#2a2862", "#343070"], 6, 10)
    body += '<circle cx="64" cy="64" r="44" fill="#0c0a26" stroke="%s" stroke-width="4"/>' % MAGENTA
    body += '<circle cx="64" cy="64" r="34" fill="none" stroke="%s" stroke-width="3" opacity="0.8"/>' % CYAN
    body += '<circle cx="64" cy="64" r="18" fill="%s" opacity="0.5"/>' % MAGENTA
    body += '<circle cx="64" cy="64" r="8" fill="#ffffff" opacity="0.8"/>'
    return face_svg(body + light_overlay(True))


# ---------------------------------------------------------------- skies (2048x768, tile horizontally)

# A sky is two screens wide (the levels draw it at 200 % of the view): its one moon or planet
# scrolls off one edge a whole screen before it comes back at the other, never in two halves at
# both edges at once.
SKY_SCREENS = 2


def sky(variant):
    rnd = random.Random(90 + variant)
    w, h = 1024 * SKY_SCREENS, 768
    top, mid, low = (("#03051a", "#0c1446", "#2a1a5a") if variant == 1 else ("#02071a", "#0a1a40", "#142a58"))
    s = ['<svg xmlns="http://www.w3.org/2000/svg" width="%d" height="%d" viewBox="0 0 %d %d"><defs>' % (w, h, w, h),
         '<linearGradient id="sky" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="%s"/>'
         '<stop offset="0.55" stop-color="%s"/><stop offset="0.8" stop-color="%s"/></linearGradient>' % (top, mid, low),
         '<linearGradient id="far" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="#1c2258"/>'
         '<stop offset="1" stop-color="#0c1030"/></linearGradient>',
         '<linearGradient id="near" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="#121640"/>'
         '<stop offset="1" stop-color="#05061a"/></linearGradient>',
         '<radialGradient id="moon" cx="0.4" cy="0.35" r="0.6"><stop offset="0" stop-color="#ffffff"/>'
         '<stop offset="0.7" stop-color="#cfe0ff"/><stop offset="1" stop-color="#7a8ac8"/></radialGradient>',
         '<radialGradient id="halo" cx="0.5" cy="0.5" r="0.5"><stop offset="0" stop-color="#8ab0ff" '
         'stop-opacity="0.35"/><stop offset="1" stop-color="#8ab0ff" stop-opacity="0"/></radialGradient>',
         '<linearGradient id="aur1" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="%s" stop-opacity="0"/>'
         '<stop offset="0.6" stop-color="%s" stop-opacity="0.35"/><stop offset="1" stop-color="%s" '
         'stop-opacity="0"/></linearGradient>' % (CYAN, CYAN, CYAN),
         '<linearGradient id="aur2" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="%s" stop-opacity="0"/>'
         '<stop offset="0.6" stop-color="%s" stop-opacity="0.28"/><stop offset="1" stop-color="%s" '
         'stop-opacity="0"/></linearGradient>' % (MAGENTA, MAGENTA, MAGENTA),
         '</defs>', '<rect width="%d" height="%d" fill="url(#sky)"/>' % (w, h)]

    def tiled(x, fn, margin=60):
        return "".join(fn(x + ox) for ox in (-w, 0, w) if -margin < x + ox < w + margin)

    if variant == 2:
        # aurora curtains: thin vertical rays hanging from two winding lines, brightest at the hem
        s.append('<linearGradient id="ray1" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="%s" '
                 'stop-opacity="0"/><stop offset="0.75" stop-color="%s" stop-opacity="0.5"/><stop offset="1" '
                 'stop-color="#e8ffff" stop-opacity="0.8"/></linearGradient>' % (CYAN, CYAN))
        s.append('<linearGradient id="ray2" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="%s" '
                 'stop-opacity="0"/><stop offset="0.75" stop-color="%s" stop-opacity="0.45"/><stop offset="1" '
                 'stop-color="#ffe0f8" stop-opacity="0.7"/></linearGradient>' % (MAGENTA, MAGENTA))
        for gid, base, amp, waves, length, op in (("ray2", 150, 40, 2, 120, 0.5), ("ray1", 215, 50, 3, 150, 0.7)):
            for x in range(0, w, 5):
                # the curtains' waves per screen, whole over the sky so that it tiles
                turns = 2 * math.pi * x / w * SKY_SCREENS
                hem = base + amp * math.sin(turns * waves + (1.3 if gid == "ray1" else 0.2))
                ln = length * (0.6 + 0.4 * math.sin(turns * 7 + base))
                o = op * (0.45 + 0.55 * abs(math.sin(turns * 5 + base)))
                s.append('<rect x="%d" y="%s" width="6" height="%s" fill="url(#%s)" opacity="%s"/>' % (
                    x, f(hem - ln), f(ln), gid, f(o)))
    for _ in range(260 * SKY_SCREENS):
        x, y = rnd.uniform(0, w), rnd.uniform(0, 430) ** 1.0
        r = rnd.choice((0.6, 0.8, 1.0, 1.0, 1.4, 1.8))
        c = rnd.choice(("#ffffff", "#ffffff", "#cfe8ff", "#ffd8f4", "#a8f4ff"))
        s.append(tiled(x, lambda xx, y=y, r=r, c=c: '<circle cx="%s" cy="%s" r="%s" fill="%s" opacity="%s"/>' % (
            f(xx), f(y), f(r), c, f(0.5 + 0.5 * (r > 1)))))
    for _ in range(6 * SKY_SCREENS):
        x, y = rnd.uniform(0, w), rnd.uniform(20, 300)
        s.append(tiled(x, lambda xx, y=y: '<circle cx="%s" cy="%s" r="7" fill="url(#halo)"/>'
                       '<path d="M%s %s L%s %s M%s %s L%s %s" stroke="#ffffff" stroke-width="1"/>' % (
                           f(xx), f(y), f(xx - 7), f(y), f(xx + 7), f(y), f(xx), f(y - 7), f(xx), f(y + 7))))
    if variant == 1:
        s.append('<circle cx="780" cy="150" r="90" fill="url(#halo)"/>')
        s.append('<circle cx="780" cy="150" r="40" fill="url(#moon)"/>')
        s.append('<circle cx="766" cy="138" r="7" fill="#b0c0e8" opacity="0.6"/>'
                 '<circle cx="792" cy="166" r="5" fill="#b0c0e8" opacity="0.5"/>')
    else:
        # a ringed planet low in the sky
        s.append('<circle cx="240" cy="190" r="70" fill="url(#halo)"/>')
        s.append('<circle cx="240" cy="190" r="34" fill="#5a3a9a"/><circle cx="232" cy="182" r="30" fill="#8a5ac8" '
                 'opacity="0.7"/>')
        s.append('<ellipse cx="240" cy="192" rx="62" ry="12" fill="none" stroke="#ffc0ee" stroke-width="3" '
                 'opacity="0.7" transform="rotate(-12 240 192)"/>')

    def ridge(base, amp, waves, phase):
        pts = []
        for i in range(0, w + 1, 8):
            y = base - sum(a * abs(math.sin(math.pi * (i / w) * k * SKY_SCREENS + p))
                           for a, k, p in zip(amp, waves, phase))
            pts.append("L%s %s" % (i, f(y)))
        return "M0 %d %s L%d %d Z" % (h, " ".join(pts), w, h)
    s.append('<path d="%s" fill="url(#far)"/>' % ridge(470, (70, 30, 12), (4, 10, 26), (0.3, 1.1, 0.2)))
    s.append('<path d="%s" fill="url(#near)"/>' % ridge(520, (40, 20, 8), (6, 14, 34), (1.1, 0.4, 2.2)))
    s.append('<rect y="520" width="%d" height="%d" fill="#05061a"/>' % (w, h - 520))
    s.append('</svg>')
    return "".join(s)


# ---------------------------------------------------------------- build

def main():
    spr, tex, bgs = svgkit.art_folders(OUT)
    writer = svgkit.SheetWriter(spr)
    write, anims = writer.write, writer.animations

    # The ship, 160x80 (world 96x48: its template is sized at 60 % of its pictures), facing left.
    p = sheet("CorvathShip", (160, 80), 8)
    p.row("PlayerStationary", [ship(0.25 + 0.1 * (i % 2), i / 4) for i in range(4)], dur=90)
    p.row("PlayerAccelerate", [ship(0.8 + 0.2 * math.sin(i / 4 * 6.28), i / 4) for i in range(4)], dur=70)
    p.row("PlayerTurn", [ship_turn(i, 6) for i in range(6)], dur=50, oneshot=True)
    p.row("PlayerWarp", [ship_warp(i, 6) for i in range(6)], dur=60, oneshot=True)
    p.row("PlayerNextTier", [ship_tier(i, 6, 1) for i in range(6)], dur=80, oneshot=True)
    p.row("PlayerPreviousTier", [ship_tier(i, 6, -1) for i in range(6)], dur=80, oneshot=True)
    write(p)
    # The loss: a sheet of its own with bigger cells, four frames a row, one animation.
    bl = sheet("CorvathShipBlast", BLAST_CELL, 4)
    bl.defs.append('<clipPath id="blastCell"><rect x="0" y="0" width="%d" height="%d"/></clipPath>' % BLAST_CELL)
    blast = [ship_blast(i, BLAST_FRAMES) for i in range(BLAST_FRAMES)]
    bl.row("PlayerDie", blast[:4], durs=BLAST_DURATIONS, oneshot=True, seq=list(range(1, BLAST_FRAMES + 1)))
    for first in range(4, BLAST_FRAMES, 4):
        bl.row("PlayerDie%d" % first, blast[first:first + 4], skip=True)
    write(bl)

    # Shots: bolts 64x24 (pointing left), enemy orbs 32x32, the flame 96x96 (world 72x80).
    b = sheet("CorvathBolts", (64, 24), 2)
    b.row("PlayerBulletNormal", [bolt("Cyan", CYAN_LIGHT, 44, 10, i) for i in range(2)], dur=60)
    b.row("PlayerBulletTriple", [bolt("Magenta", MAGENTA_LIGHT, 38, 10, i) for i in range(2)], dur=60)
    b.row("PlayerBulletDouble", [bolt("Lime", "#f0ffc0", 44, 9, i) for i in range(2)], dur=60)
    write(b)
    o = sheet("CorvathOrbs", (32, 32), 4)
    o.row("EnemyBulletSlow", [orb("Magenta", 8, i / 4) for i in range(4)], dur=80)
    o.row("EnemyBulletFast", [orb("Red", 7, i / 4, core="#ffe0a0") for i in range(4)], dur=50)
    write(o)
    fl = sheet("CorvathFlame", (96, 96), 8)
    # The flame lasts its whole flight (560 units at 640 units/s).
    fl.row("PlayerBulletFlamethrower", [flame(i, 8) for i in range(8)], dur=110, oneshot=True)
    write(fl)

    e = sheet("CorvathExplosion", (128, 128), 10)
    # Explosions, the sphere and the aliens are advanced twice in every slice (by their own update and
    # the world's): their frames are twice as long as they are meant to show.
    e.row("Explosion", [explosion(i, 10) for i in range(10)], dur=110, oneshot=True)
    write(e)

    w = sheet("CorvathItems", (64, 64), 6)
    for kind in ("Triple", "Double", "Flamethrower"):
        w.row("WeaponSphere" + kind, [sphere(kind, i, 6) for i in range(6)], dur=180)
    write(w)

    a = sheet("CorvathAlien", (48, 64), 8)
    a.row("Alien", [alien(i, 8) for i in range(8)], dur=180)
    write(a)

    en = sheet("CorvathDrones", (96, 72), 6)
    en.row("SimpleBlue", [drone("url(#blueBody)", "Cyan", i, 6) for i in range(6)], dur=90)
    en.row("SimpleRed", [drone("url(#redBody)", "Orange", i, 6) for i in range(6)], dur=90)
    en.row("SimpleRedSpike", [drone("url(#redBody)", "Orange", i, 6, spikes=True) for i in range(6)], dur=90)
    en.row("SimpleBlack", [drone("url(#blackBody)", "Magenta", i, 6, dark=True) for i in range(6)], dur=90)
    en.row("SimpleMovingRed", [drone("url(#redBody)", "Orange", i, 6, thrusters=True) for i in range(6)], dur=80)
    en.row("ThreeShot", [turret(i, 6) for i in range(6)], dur=110)
    en.row("SimpleFollow", [diver("url(#orangeBody)", i, 6) for i in range(6)], dur=70)
    en.row("SimpleFollowBlack", [diver("url(#blackBody)", i, 6, dark=True) for i in range(6)], dur=70)
    write(en)

    u = sheet("CorvathSaucer", (144, 72), 8)
    u.row("Ufo", [ufo(i, 8) for i in range(8)], dur=80)
    write(u)
    t = sheet("CorvathTanks", (144, 84), 4)
    t.row("TankSimple", [tank("url(#tankGreen)", i, 4) for i in range(4)], dur=90)
    t.row("TankFollow", [tank("url(#tankRed)", i, 4, chaser=True) for i in range(4)], dur=70)
    write(t)

    dc = sheet("CorvathDecor", (96, 80), 4)
    for j in range(3):
        dc.row("DecorRock%d" % (j + 1), [boulder(300 + j)])
    dc.row("DecorCrystalCyan", [crystals(CYAN, "#ffffff", i / 4, 7) for i in range(4)], dur=260)
    dc.row("DecorCrystalMagenta", [crystals(MAGENTA, "#ffffff", i / 4, 8) for i in range(4)], dur=260)
    write(dc)

    m = sheet("CorvathMapIcons", (104, 96), 1)
    m.row("PlayerMapIcon", [group(map_player(), 0, 8)], center=True)
    m.row("EnemyMapIcon", [group(map_enemy(), 4, 0)], center=True)
    m.row("AlienMapIcon", [group(map_alien(), 12, 12)], center=True)
    write(m)

    mp = sheet("CorvathMapPanel", (320, 104), 1)
    mp.defs.append(grad("mapPanel", [(0, "#18205a"), (0.5, "#101646"), (1, "#0a0d30")], 0, 0, 0, 1))
    mp.row("MapPanel", [map_panel()], center=True)
    write(mp)

    pt = sheet("CorvathParticles", (32, 32), 1)
    pt.row("Spark", [spark()], center=True)
    pt.row("Flake", [flake()], center=True)
    pt.row("Dot", [dot()], center=True)
    pt.row("Streak", [streak()], center=True)
    write(pt)

    h = sheet("CorvathHudWeapons", (64, 64), 4)
    for kind in ("Single", "Triple", "Double", "Flamethrower"):
        name = "FlamethrowerOn" if kind == "Flamethrower" else kind + "FireOn"
        h.row(name, [hud_weapon(kind, i, 4) for i in range(4)], dur=200)
    write(h)
    l = sheet("CorvathHudLives", (120, 48), 8)
    for cnt, name in ((1, "OneShipShine"), (2, "TwoShipsShine"), (3, "ThreeShipsShine")):
        l.row(name, [hud_ships(cnt, i, 8) for i in range(8)], durs=[900, 50, 50, 50, 50, 50, 50, 900])
    write(l)

    faces = {
        "RockTop": rock_top(11, "#2a2f62", ["#343a74", "#22275a", "#3c4282", "#1c2150"]),
        "RockTopB": rock_top(21, "#262a5a", ["#30356c", "#1e2352", "#3a3f7c", "#2c2a64"]),
        "RockSide": rock_side(31, "#171a40", ["#1e2250", "#141838", "#24285a"], "#0e1030"),
        "LaneTop": lane_top(),
        "WarpTop": warp_top(),
        "Warp": warp_face(False),
        "WarpFront": warp_face(True),
        "RidgeTop": rock_top(71, "#1e2250", ["#262a5e", "#181c44", "#2c306a"]),
        "RidgeSide": rock_side(81, "#11133a", ["#181a48", "#0e1032", "#1c1e50"], "#0a0c28"),
    }
    svgkit.pictures_write(tex, [("Corvath%s.svg" % name, svg) for name, svg in faces.items()])
    shadow = svgkit.shadow_svg("#02030c", ((0, 0.6), (0.6, 0.4), (1, 0)), 'ellipse cx="32" cy="32" rx="30" ry="22"')
    svgkit.pictures_write(tex, [("CorvathShadow.svg", shadow)])
    svgkit.pictures_write(bgs, [("CorvathSky%d.img.svg" % variant, sky(variant)) for variant in (1, 2)])

    writer.animations_write("CorvathArt.json")


if __name__ == "__main__":
    main()
