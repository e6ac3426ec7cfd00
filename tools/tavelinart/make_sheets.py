#!/usr/bin/env python3
"""Writes Tavelin's sprite sheets, cube faces and HUD art as SVG sources under data/tavelin/Graphics.

Every sheet is a regular grid; one animation per row, frames left to right. Characters stand on
the bottom centre of their cell (the world sprite's anchor). Light comes from the top left.
"""
import math
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "artkit"))
import svgkit  # noqa: E402
from svgkit import fmt as f, radial_gradient as rgrad  # noqa: E402

OUT = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), "../../data/tavelin/Graphics")
INK = "#2b1a12"  # outline
SW = 1.8


def grad(id_, stops, x1=0.2, y1=0.1, x2=0.8, y2=0.95):
    return svgkit.linear_gradient(id_, stops, x1, y1, x2, y2)


COMMON_DEFS = [
    rgrad("antBody", [(0, "#b0533a"), (0.45, "#7a2a1c"), (1, "#3b130c")]),
    rgrad("spiderBody", [(0, "#8a7aa8"), (0.5, "#4a3c66"), (1, "#1e1730")]),
    rgrad("roachBody", [(0, "#e0a060"), (0.5, "#a0582a"), (1, "#4a2410")]),
    rgrad("sroachBody", [(0, "#b8d070"), (0.5, "#6a8a2a"), (1, "#2c3c10")]),
    rgrad("waspBody", [(0, "#fff2a0"), (0.45, "#f2c21c"), (1, "#a06a00")]),
    rgrad("armour", [(0, "#e8f4ff"), (0.4, "#7fb2e6"), (1, "#2c4f8a")]),
    rgrad("armourRed", [(0, "#ffe0c8"), (0.4, "#f08a3c"), (1, "#9a3a10")]),
    rgrad("visor", [(0, "#fffbd0"), (0.5, "#ffd23c"), (1, "#c07a00")]),
    rgrad("bomb", [(0, "#8a8f9c"), (0.35, "#3a3e4a"), (1, "#101218")]),
    rgrad("rock1", [(0, "#d8d2c4"), (0.5, "#9a9282"), (1, "#554c40")]),
    rgrad("rock2", [(0, "#c8c0d0"), (0.5, "#847c96"), (1, "#443c52")]),
    rgrad("fire", [(0, "#fffde0"), (0.3, "#ffe060"), (0.6, "#ff8a1c"), (1, "#c02a0a")], cx=0.5, cy=0.5, r=0.5),
    rgrad("smoke", [(0, "#8a7a6a"), (1, "#3a302a")], cx=0.4, cy=0.35, r=0.7),
    rgrad("glow", [(0, "#ffffff"), (0.35, "#fff6b0"), (1, "#ffd040", )], cx=0.5, cy=0.5, r=0.5),
    rgrad("leaf", [(0, "#b8e870"), (0.5, "#5aa830"), (1, "#2a6018")]),
]


def sheet(name, cell, cols):
    return svgkit.Sheet(name, cell, cols, COMMON_DEFS)


PEN = svgkit.Pen(INK, SW)
ellipse, circle, path = PEN.ellipse, PEN.circle, PEN.path


def shine(cx, cy, rx, ry, op=0.55):
    return '<ellipse cx="%s" cy="%s" rx="%s" ry="%s" fill="#ffffff" opacity="%s"/>' % (f(cx), f(cy), f(rx), f(ry), op)


def shadow(cx, cy, rx, ry=None):
    return '<ellipse cx="%s" cy="%s" rx="%s" ry="%s" fill="#1a1008" opacity="0.28"/>' % (
        f(cx), f(cy), f(rx), f(ry or rx * 0.3))


# ---------------------------------------------------------------- bugs (top view, head up)

def leg(x0, y0, dx, dy, kx, ky, sw=2.2):
    return path("M%s %s Q%s %s %s %s" % (f(x0), f(y0), f(x0 + kx), f(y0 + ky), f(x0 + dx), f(y0 + dy)),
                stroke=INK, sw=sw)


def ant(t, scale=1.0, dead=0.0):
    """Top-view ant, head towards -y, centred at 0,0; t is the walk phase 0..1."""
    s = []
    ph = math.sin(t * 2 * math.pi)
    for side in (-1, 1):
        for i, (yy, base) in enumerate(((-3, -0.9), (1, 0.0), (5, 0.9))):
            sw_ = ph * (1 if (i % 2 == 0) == (side > 0) else -1) * 4 * (1 - dead)
            s.append(leg(side * 2.5, yy, side * 11, yy + base * 7 + sw_, side * 6, -3 + sw_ * 0.5))
    # antennae
    s.append(path("M-1.5 -12 Q-5 -19 -8 -19", sw=1.5))
    s.append(path("M1.5 -12 Q5 -19 8 -19", sw=1.5))
    s.append(ellipse(0, 10, 6, 8, "url(#antBody)"))
    s.append(ellipse(0, 0, 3.8, 4.8, "url(#antBody)"))
    s.append(ellipse(0, -9, 5, 4.6, "url(#antBody)"))
    s.append(shine(-1.8, 7.5, 2.2, 3))
    s.append(shine(-1.6, -10.5, 1.6, 1.3))
    s.append(circle(-2.6, -10.5, 1.1, "#fff", stroke="none"))
    s.append(circle(2.6, -10.5, 1.1, "#fff", stroke="none"))
    return "<g transform=\"scale(%s)\">%s</g>" % (f(scale), "".join(s))


def spider(t):
    s = []
    ph = math.sin(t * 2 * math.pi)
    for side in (-1, 1):
        for i in range(4):
            yy = -4 + i * 3
            sw_ = ph * (1 if (i % 2 == 0) == (side > 0) else -1) * 4
            ang = (-50 + i * 32)
            ex = side * 19 * math.cos(math.radians(ang))
            ey = yy + 19 * math.sin(math.radians(ang)) + sw_
            s.append(path("M%s %s L%s %s L%s %s" % (f(side * 4), f(yy), f(side * 13 * math.cos(math.radians(ang)) * 0.9),
                                                   f(yy + 12 * math.sin(math.radians(ang)) - 6 + sw_ * 0.4),
                                                   f(ex), f(ey)), sw=2.4))
    s.append(ellipse(0, 8, 10, 11, "url(#spiderBody)"))
    s.append(path("M-4 4 L0 9 L4 4 M0 9 L0 14", stroke="#e04a6a", sw=2))
    s.append(ellipse(0, -6, 6.5, 6, "url(#spiderBody)"))
    s.append(shine(-3.5, 3.5, 3.2, 4))
    for x, y, r in ((-2.6, -9, 1.7), (2.6, -9, 1.7), (-4.6, -7, 1), (4.6, -7, 1)):
        s.append(circle(x, y, r, "#ff4a4a", stroke="none"))
    return "".join(s)


def roach(t, body="url(#roachBody)"):
    s = []
    ph = math.sin(t * 2 * math.pi)
    for side in (-1, 1):
        for i, (yy, base) in enumerate(((-5, -1.0), (1, 0.2), (7, 1.2))):
            sw_ = ph * (1 if (i % 2 == 0) == (side > 0) else -1) * 4
            s.append(leg(side * 5, yy, side * 15, yy + base * 8 + sw_, side * 9, -2 + sw_ * 0.4))
    s.append(path("M-2 -14 Q-9 -26 -15 -27", sw=1.4))
    s.append(path("M2 -14 Q9 -26 15 -27", sw=1.4))
    s.append(ellipse(0, 3, 9, 15, body))
    s.append(path("M0 -8 L0 17", stroke="#3a1a08", sw=1.2))
    s.append(ellipse(0, -12, 6, 4.2, body))
    s.append(shine(-4, -1, 2.6, 7, 0.45))
    s.append(circle(-3, -13, 1.2, "#fff", stroke="none"))
    s.append(circle(3, -13, 1.2, "#fff", stroke="none"))
    return "".join(s)


def wasp(t):
    s = []
    flap = math.sin(t * 2 * math.pi)
    for side in (-1, 1):
        ry = 11 + 3 * flap
        s.append('<ellipse cx="%s" cy="%s" rx="7" ry="%s" fill="#dff4ff" fill-opacity="0.75" stroke="#5a7a90" '
                 'stroke-width="1.2" transform="rotate(%s %s %s)"/>' % (
                     f(side * 10), f(-8 - 2 * flap), f(ry), f(side * (50 + 15 * flap)), f(side * 4), f(-4)))
    s.append(path("M-3 10 L-6 16 M3 10 L6 16", sw=1.6))
    s.append(ellipse(0, 8, 7.5, 10, "url(#waspBody)"))
    for yy in (4, 9, 14):
        s.append(path("M-7 %s Q0 %s 7 %s" % (yy, yy + 2.5, yy), stroke="#2b1a12", sw=2.6))
    s.append(path("M0 18 L0 23", sw=2))
    s.append(ellipse(0, -4, 5.5, 5, "url(#waspBody)"))
    s.append(ellipse(0, -12, 6.5, 5.5, "url(#waspBody)"))
    s.append(ellipse(-3, -13, 2.4, 2.8, "#2b1a12", stroke="none"))
    s.append(ellipse(3, -13, 2.4, 2.8, "#2b1a12", stroke="none"))
    s.append(circle(-3.6, -14, 0.9, "#fff", stroke="none"))
    s.append(circle(2.4, -14, 0.9, "#fff", stroke="none"))
    s.append(shine(-2.5, 4, 2, 3.5, 0.5))
    return "".join(s)


def place(frag, cw, ch, y_lift=0, rot=0, sx=1, sy=1, shadow_rx=None, cy=None):
    cy = ch / 2 if cy is None else cy
    sh = shadow(cw / 2, ch - 6, shadow_rx) if shadow_rx else ""
    return sh + '<g transform="translate(%s %s) rotate(%s) scale(%s %s)">%s</g>' % (
        f(cw / 2), f(cy - y_lift), f(rot), f(sx), f(sy), frag)


def death(frag_fn, cw, ch, n, size):
    """Squash, flip and fade of a bug: frames of a one-shot death."""
    frames = []
    for i in range(n):
        k = i / (n - 1)
        sq = 1 + 0.35 * min(1, k * 3)
        op = 1 - max(0, (k - 0.45) / 0.55)
        stars = ""
        for j in range(5):
            a = j * 72 + k * 90
            r = 6 + k * size * 0.55
            stars += circle(cw / 2 + r * math.cos(math.radians(a)), ch / 2 + r * math.sin(math.radians(a)) * 0.8,
                            2.6 * (1 - k) + 0.6, "#fff6a0", stroke="#c07a00", sw=0.8)
        frames.append('<g opacity="%s">%s</g>%s' % (f(op), place(frag_fn(0.1), cw, ch, rot=180 * k, sx=sq, sy=2 - sq),
                                                      stars if k < 0.95 else ""))
    return frames


# ---------------------------------------------------------------- player

def runner(view, t=0.0, lift=0.0, tuck=0.0, flash=0.0):
    """The armoured runner in a 64x64 cell, feet at y 60. view: back, side (facing left), diag (up-left)."""
    s = []
    bob = abs(math.sin(t * 2 * math.pi)) * 2.2 if t is not None else 0
    y0 = 60 - lift
    body_y = y0 - 20 - bob
    step = math.sin(t * 2 * math.pi) if t is not None else 0
    s.append(shadow(32, 60, 13 - lift * 0.2, 3.5))
    # legs
    if view == "side":
        for k, sgn in ((0.55, 1), (1, -1)):
            dx = sgn * step * 7 * (1 - tuck)
            s.append(path("M%s %s L%s %s" % (f(32), f(body_y + 6), f(32 + dx), f(y0 - 4 + tuck * 6)),
                          stroke=INK, sw=7.5))
            s.append(path("M%s %s L%s %s" % (f(32), f(body_y + 6), f(32 + dx), f(y0 - 4 + tuck * 6)),
                          stroke="#3a5f9a" if sgn > 0 else "#2c4f8a", sw=4.5))
            s.append(ellipse(32 + dx - 2, y0 - 3 + tuck * 6, 5, 3, "#5a3a22"))
    else:
        for sgn in (-1, 1):
            lx = 32 + sgn * 6 + (sgn * 1.5 if view == "diag" else 0)
            up = (step * sgn * 4 if t is not None else 0) * (1 - tuck)
            ly = y0 - 4 - max(0, up) + tuck * 6 - tuck * 8
            s.append(path("M%s %s L%s %s" % (f(lx), f(body_y + 6), f(lx), f(ly)), stroke=INK, sw=8))
            s.append(path("M%s %s L%s %s" % (f(lx), f(body_y + 6), f(lx), f(ly)), stroke="#2c4f8a", sw=5))
            s.append(ellipse(lx, ly + 1, 5, 3.2, "#5a3a22"))
    # backpack / body
    if view == "back":
        s.append('<rect x="%s" y="%s" width="26" height="22" rx="8" fill="url(#armour)" stroke="%s" stroke-width="%s"/>'
                 % (f(19), f(body_y - 14), INK, SW))
        s.append('<rect x="24" y="%s" width="16" height="11" rx="3" fill="url(#armourRed)" stroke="%s" stroke-width="1.4"/>'
                 % (f(body_y - 10), INK))
        s.append(circle(28, body_y - 4.5, 1.6, "#fff6a0", stroke="none"))
        s.append(circle(36, body_y - 4.5, 1.6, "#fff6a0", stroke="none"))
        # arms + blaster pointing forward (into the screen)
        for sgn in (-1, 1):
            s.append(ellipse(32 + sgn * 15, body_y - 6 + (step * sgn * 1.5 if t else 0), 4.5, 6, "url(#armour)"))
        head_x = 32
    elif view == "side":
        s.append('<rect x="21" y="%s" width="22" height="22" rx="8" fill="url(#armour)" stroke="%s" stroke-width="%s"/>'
                 % (f(body_y - 14), INK, SW))
        s.append('<rect x="36" y="%s" width="10" height="14" rx="3" fill="url(#armourRed)" stroke="%s" stroke-width="1.4"/>'
                 % (f(body_y - 12), INK))
        # blaster arm forward (left)
        s.append('<rect x="9" y="%s" width="18" height="6" rx="3" fill="#5a6270" stroke="%s" stroke-width="1.5"/>'
                 % (f(body_y - 7 - tuck * 4), INK))
        s.append(ellipse(27, body_y - 4 - tuck * 4, 5, 5, "url(#armour)"))
        head_x = 30
    else:  # diag: from behind, turned up-left
        s.append('<rect x="20" y="%s" width="24" height="22" rx="8" fill="url(#armour)" stroke="%s" stroke-width="%s"/>'
                 % (f(body_y - 14), INK, SW))
        s.append('<rect x="29" y="%s" width="14" height="11" rx="3" fill="url(#armourRed)" stroke="%s" stroke-width="1.4"/>'
                 % (f(body_y - 10), INK))
        s.append('<rect x="11" y="%s" width="14" height="6" rx="3" fill="#5a6270" stroke="%s" stroke-width="1.5" '
                 'transform="rotate(-25 18 %s)"/>' % (f(body_y - 12 - tuck * 3), INK, f(body_y - 9)))
        s.append(ellipse(21, body_y - 6, 4.5, 5.5, "url(#armour)"))
        s.append(ellipse(46, body_y - 6, 4.5, 6, "url(#armour)"))
        head_x = 30
    s.append(shine(26, body_y - 9, 3, 4, 0.5))
    # helmet
    hy = body_y - 22
    s.append(circle(head_x, hy, 11, "url(#armour)"))
    if view == "side":
        s.append(path("M%s %s Q%s %s %s %s Z" % (f(head_x - 10), f(hy - 3), f(head_x - 4), f(hy + 6), f(head_x + 2),
                                               f(hy - 1)), fill="url(#visor)", sw=1.4))
    elif view == "diag":
        s.append(path("M%s %s Q%s %s %s %s" % (f(head_x - 10.5), f(hy + 1), f(head_x - 9), f(hy - 5), f(head_x - 4),
                                             f(hy - 7)), stroke="#ffd23c", sw=3))
    # crest
    s.append(path("M%s %s Q%s %s %s %s" % (f(head_x - 2), f(hy - 10), f(head_x + 4), f(hy - 18), f(head_x + 10),
                                         f(hy - 14)), fill="#e84a6a", sw=1.5))
    s.append(shine(head_x - 4, hy - 4, 3.5, 2.6, 0.7))
    g = "".join(s)
    if flash:
        g += '<g opacity="%s">%s</g>' % (f(flash), circle(32, body_y - 12, 24, "url(#glow)", stroke="none"))
    return g


def player_die(i, n):
    k = i / (n - 1)
    parts = []
    if k < 0.3:
        parts.append(runner("back", None, flash=k / 0.3))
    pieces = [(-1, -1, "url(#armour)"), (1, -1.2, "url(#armourRed)"), (-1.2, 0.4, "url(#armour)"),
              (1.1, 0.5, "url(#armour)"), (0, -1.6, "url(#visor)")]
    if k >= 0.15:
        e = (k - 0.15) / 0.85
        for dx, dy, fill in pieces:
            x = 32 + dx * 22 * e
            y = 34 + dy * 20 * e + 30 * e * e
            parts.append('<g opacity="%s">%s</g>' % (f(1 - e * 0.9), circle(x, y, 5 - 2 * e, fill)))
        parts.append('<g opacity="%s">%s</g>' % (f(max(0, 1 - e * 1.3)), circle(32, 34, 10 + 18 * e, "url(#fire)",
                                                                                  stroke="none")))
    return "".join(parts)


# ---------------------------------------------------------------- explosions

def explosion(i, n, size, seed):
    k = i / (n - 1)
    c = size / 2
    s = []
    r = size * (0.16 + 0.34 * math.sqrt(k))
    op = 1 if k < 0.55 else 1 - (k - 0.55) / 0.45
    # smoke puffs
    for j in range(7):
        a = math.radians(j * 51 + seed)
        rr = r * 0.75
        s.append('<circle cx="%s" cy="%s" r="%s" fill="url(#smoke)" opacity="%s"/>' % (
            f(c + rr * math.cos(a)), f(c + rr * math.sin(a) - k * size * 0.08), f(r * 0.42), f(0.85 * op * min(1, k * 4))))
    if k < 0.8:
        fo = 1 - k / 0.8
        s.append('<circle cx="%s" cy="%s" r="%s" fill="url(#fire)" opacity="%s"/>' % (f(c), f(c), f(r * (1.0 - 0.3 * k)),
                                                                                    f(min(1, fo * 1.5))))
    for j in range(8):
        a = math.radians(j * 45 + seed + 20)
        d = r * (0.8 + 0.9 * k)
        s.append('<circle cx="%s" cy="%s" r="%s" fill="#fff0a0" opacity="%s"/>' % (
            f(c + d * math.cos(a)), f(c + d * math.sin(a)), f(max(0.4, size * 0.03 * (1 - k))), f(op)))
    if k < 0.2:
        s.append('<circle cx="%s" cy="%s" r="%s" fill="#ffffff" opacity="0.9"/>' % (f(c), f(c), f(r * 0.5)))
    return "".join(s)


def burst(i, n, size, seed):
    """A hit (a bug shot, the runner caught): a white flash, then a ring of fire and sparks that
    opens outwards and leaves the middle clear, so that what stands there stays in sight."""
    k = i / (n - 1)
    c = size / 2
    s = []
    if k < 0.25:
        flash = 1 - k / 0.25
        s.append('<circle cx="%s" cy="%s" r="%s" fill="url(#glow)" opacity="%s"/>' % (
            f(c), f(c), f(size * (0.18 + 0.2 * k / 0.25)), f(0.5 + 0.5 * flash)))
    r = size * (0.14 + 0.32 * math.sqrt(k))
    op = 1 if k < 0.6 else 1 - (k - 0.6) / 0.4
    width = size * 0.09 * (1 - 0.6 * k)
    s.append('<circle cx="%s" cy="%s" r="%s" fill="none" stroke="%s" stroke-width="%s" opacity="%s"/>' % (
        f(c), f(c), f(r + width * 0.6), INK, f(width + 3), f(op * 0.8)))
    s.append('<circle cx="%s" cy="%s" r="%s" fill="none" stroke="#ff8a1c" stroke-width="%s" opacity="%s"/>' % (
        f(c), f(c), f(r), f(width * 1.2), f(op)))
    s.append('<circle cx="%s" cy="%s" r="%s" fill="none" stroke="#fff0a0" stroke-width="%s" opacity="%s"/>' % (
        f(c), f(c), f(r), f(width * 0.5), f(op)))
    for j in range(10):
        a = math.radians(j * 36 + seed)
        d = r * (1.05 + 0.35 * k)
        s.append('<path d="M%s %s L%s %s" stroke="#fff6b0" stroke-width="%s" stroke-linecap="round" opacity="%s"/>' % (
            f(c + d * math.cos(a)), f(c + d * math.sin(a)), f(c + (d + size * 0.08) * math.cos(a)),
            f(c + (d + size * 0.08) * math.sin(a)), f(max(1.0, 3.2 * (1 - k))), f(op)))
    for j in range(6):
        a = math.radians(j * 60 + seed + 30)
        if k > 0.3:
            s.append('<circle cx="%s" cy="%s" r="%s" fill="url(#smoke)" opacity="%s"/>' % (
                f(c + r * 1.1 * math.cos(a)), f(c + r * 1.1 * math.sin(a) - k * size * 0.06), f(size * 0.07),
                f(0.7 * op)))
    return "".join(s)


# ---------------------------------------------------------------- nature

FLOWER_COLOURS = [("#ff6fa8", "#c02a6a"), ("#ffd23c", "#c08a00"), ("#ff8a3c", "#c04a10"), ("#b68aff", "#6a3ac0"),
                  ("#ffffff", "#b0b0c8"), ("#ff4a4a", "#a01818"), ("#6ad0ff", "#1a7ab0"), ("#ffa0d0", "#c05a90"),
                  ("#fff08a", "#c0a020"), ("#ff7070", "#b02a50")]


def flower(idx, look, sway=0.0):
    """look 0 full, 1 and 2 damaged, 3 smallest. Stands on y 60 of a 64 cell."""
    light, dark = FLOWER_COLOURS[idx]
    petals = (5, 6, 8, 5, 12, 5, 6, 7, 10, 6)[idx]
    scale = (1.0, 0.92, 0.82, 0.55)[look]
    lost = (0, 2, 3, 0)[look]
    centre = ("#ffcf3c", "#6a3a10", "#ffffff", "#ffe060", "#ffcf3c", "#2b1a12", "#fff6a0", "#ffcf3c", "#ff8a3c",
              "#ffe060")[idx]
    s = [shadow(32, 60, 12 * scale, 3)]
    g = []
    stem_top = 60 - 34
    g.append(path("M32 60 Q30 44 32 %s" % stem_top, stroke=INK, sw=5))
    g.append(path("M32 60 Q30 44 32 %s" % stem_top, stroke="#4a9a2a", sw=2.6))
    for sgn, yy in ((-1, 48), (1, 42)):
        g.append(path("M32 %s Q%s %s %s %s Q%s %s 32 %s Z" % (yy, 32 + sgn * 8, yy - 10, 32 + sgn * 15, yy - 6,
                                                           32 + sgn * 9, yy + 2, yy), fill="url(#leaf)", sw=1.5))
    cx, cy = 32, stem_top
    pr = 11 if idx not in (4, 8) else 9.5
    for p in range(petals):
        if p < lost:
            continue
        a = 360 * p / petals + idx * 13
        g.append('<ellipse cx="%s" cy="%s" rx="%s" ry="%s" fill="%s" stroke="%s" stroke-width="1.5" '
                 'transform="rotate(%s %s %s)"/>' % (f(cx), f(cy - pr * 0.62), f(pr * (0.42 if petals < 8 else 0.3)),
                                                      f(pr * 0.62), light, INK, f(a), f(cx), f(cy)))
    g.append(circle(cx, cy, pr * 0.38, centre, sw=1.5))
    g.append(shine(cx - 2, cy - 2, 1.8, 1.4, 0.7))
    s.append('<g transform="translate(32 60) scale(%s) rotate(%s) translate(-32 -60)">%s</g>' % (f(scale), f(sway),
                                                                                              "".join(g)))
    return "".join(s)


def rock(kind, look):
    scale = (1.0, 0.9, 0.8, 0.6)[look]
    fill = "url(#rock1)" if kind == 0 else "url(#rock2)"
    if kind == 0:
        d = "M10 58 Q6 42 16 32 Q24 20 38 22 Q54 24 56 40 Q60 52 54 58 Z"
    else:
        d = "M12 58 Q10 46 20 40 Q22 28 34 30 Q40 22 48 30 Q58 38 54 50 Q56 56 52 58 Z"
    s = [shadow(32, 58, 26 * scale, 4)]
    g = [path(d, fill=fill, sw=2), path("M22 34 Q30 28 40 30", stroke="#ffffff", sw=2, extra='opacity="0.6"')]
    if look in (1, 2):
        g.append(path("M34 24 L30 36 L36 44", stroke=INK, sw=1.5))
    if look == 2:
        g.append(path("M50 38 L42 46", stroke=INK, sw=1.5))
    g.append(path("M14 56 Q18 50 22 56 M44 56 Q48 50 52 56", fill="#5aa830", stroke=INK, sw=1.2))
    s.append('<g transform="translate(32 60) scale(%s) translate(-32 -60)">%s</g>' % (f(scale), "".join(g)))
    return "".join(s)


def bomb(i):
    k = i / 4
    s = [shadow(32, 59, 15, 4), circle(32, 42, 16, "url(#bomb)", sw=2)]
    s.append('<rect x="26" y="22" width="12" height="7" rx="2" fill="#5a6270" stroke="%s" stroke-width="1.5"/>' % INK)
    s.append(path("M32 22 Q34 14 42 13", stroke="#c8a070", sw=2.4))
    spark_r = 4 + 2 * math.sin(k * 2 * math.pi)
    s.append(circle(42, 12, spark_r, "url(#fire)", stroke="none"))
    for j in range(4):
        a = math.radians(j * 90 + i * 22)
        s.append(path("M%s %s L%s %s" % (f(42 + 3 * math.cos(a)), f(12 + 3 * math.sin(a)),
                                         f(42 + (spark_r + 4) * math.cos(a)), f(12 + (spark_r + 4) * math.sin(a))),
                      stroke="#fff6a0", sw=1.4))
    s.append(shine(25, 35, 5, 4, 0.45))
    s.append('<text x="32" y="48" font-family="Lato, DejaVu Sans" font-weight="900" font-size="13" '
             'text-anchor="middle" fill="#ff4a4a" stroke="%s" stroke-width="0.8">!</text>' % INK)
    return "".join(s)


def score(points, i):
    # Bright fills in a thick dark edge: they read on grass, soil and flowers alike.
    colours = {50: "#ffffff", 100: "#fff6a0", 200: "#ffd23c", 300: "#ff9ad0"}
    fill, edge = colours[points], INK
    size = 26 if points < 200 else 28
    pop = (0.6, 1.0, 1.18, 1.08, 1.0, 1.0)[i]
    return ('<g transform="translate(48 30) scale(%s) translate(-48 -30)"><text x="48" y="40" '
            'font-family="Lato, DejaVu Sans" font-weight="900" font-size="%d" text-anchor="middle" fill="%s" '
            'stroke="%s" stroke-width="6" paint-order="stroke" stroke-linejoin="round">%d</text></g>'
            % (f(pop), size, fill, edge, points))


# ---------------------------------------------------------------- shots and spheres

WEAPON_COLOURS = {"Normal": ("#fff6a0", "#ffb020"), "Missle": ("#ff8a5a", "#c02a0a"),
                  "Triple": ("#9af0ff", "#1a9ad0"), "Flamethrower": ("#ffd060", "#ff5a10"),
                  "TripleSide": ("#c8a0ff", "#7a3ad0")}


def bullet(kind, i):
    light, dark = WEAPON_COLOURS[kind]
    c = 16
    if kind == "Missle":
        fl = 3 + (i % 2) * 2
        return (path("M16 %s L13 %s L19 %s Z" % (f(24 + fl), 23, 23), fill="url(#fire)", stroke="none") +
                '<rect x="12" y="6" width="8" height="17" rx="3" fill="#d8dde8" stroke="%s" stroke-width="1.5"/>' % INK +
                path("M12 8 Q16 1 20 8 Z", fill="#e83a2a", sw=1.5) +
                path("M12 18 L8 24 L12 22 Z M20 18 L24 24 L20 22 Z", fill="#e83a2a", sw=1.2) +
                shine(14.5, 13, 1.2, 4, 0.6))
    r = 5.5 + (i % 2) * 0.8
    return ('<circle cx="%s" cy="%s" r="%s" fill="%s" opacity="0.45"/>' % (c, c, f(r + 4), dark) +
            circle(c, c, r, light, stroke=dark, sw=1.5) + shine(c - 1.5, c - 1.8, 1.8, 1.4, 0.9))


def flame(i, n):
    k = i / (n - 1)
    c = 16
    r = 5 + 9 * math.sqrt(k)
    op = 1 if k < 0.6 else 1 - (k - 0.6) / 0.4
    s = ['<circle cx="%s" cy="%s" r="%s" fill="url(#fire)" opacity="%s"/>' % (c, c, f(r), f(op))]
    for j in range(3):
        a = math.radians(j * 120 + i * 40)
        s.append('<circle cx="%s" cy="%s" r="%s" fill="url(#fire)" opacity="%s"/>' % (
            f(c + r * 0.5 * math.cos(a)), f(c + r * 0.5 * math.sin(a)), f(r * 0.55), f(op * 0.9)))
    return "".join(s)


def sphere(kind, i):
    light, dark = WEAPON_COLOURS[kind]
    bob = math.sin(i / 6 * 2 * math.pi) * 2.5
    cy = 34 - bob
    s = [shadow(32, 60, 12 - bob, 3)]
    s.append('<circle cx="32" cy="%s" r="21" fill="%s" opacity="0.35"/>' % (f(cy), light))
    s.append(circle(32, cy, 17, dark, sw=2))
    s.append('<circle cx="32" cy="%s" r="14" fill="%s" opacity="0.85"/>' % (f(cy), light))
    s.append('<g transform="translate(32 %s) scale(0.75)">%s</g>' % (f(cy), icon_glyph(kind)))
    s.append('<path d="M%s %s A17 17 0 0 1 %s %s" fill="none" stroke="#ffffff" stroke-width="3" opacity="0.7"/>' % (
        f(32 - 14 * math.cos(math.radians(30 + i * 15))), f(cy - 14 * math.sin(math.radians(30 + i * 15))),
        f(32 - 14 * math.cos(math.radians(80 + i * 15))), f(cy - 14 * math.sin(math.radians(80 + i * 15)))))
    s.append(shine(26, cy - 8, 5, 3.5, 0.7))
    return "".join(s)


def icon_glyph(kind):
    """The weapon's symbol centred on 0,0, about 28 px."""
    if kind == "Normal":
        return circle(0, 0, 6, "#fff6a0", stroke=INK, sw=2) + path("M0 -14 L0 -8", stroke=INK, sw=3)
    if kind == "Missle":
        return ('<rect x="-4" y="-10" width="8" height="18" rx="3" fill="#d8dde8" stroke="%s" stroke-width="1.8"/>' % INK
                + path("M-4 -8 Q0 -16 4 -8 Z", fill="#e83a2a", sw=1.6)
                + path("M-4 4 L-9 11 L-4 9 Z M4 4 L9 11 L4 9 Z", fill="#e83a2a", sw=1.4))
    if kind == "Triple":
        return "".join(circle(x, y, 4, "#9af0ff", stroke=INK, sw=1.8) for x, y in ((-8, -2), (0, -8), (8, -2)))
    if kind == "Flamethrower":
        return path("M0 12 Q-10 6 -6 -4 Q-4 2 0 0 Q-2 -8 4 -13 Q4 -4 8 0 Q12 8 0 12 Z", fill="url(#fire)", sw=1.8)
    return "".join(circle(x, y, 4, "#c8a0ff", stroke=INK, sw=1.8) for x, y in ((-10, 2), (0, -8), (10, 2)))


# ---------------------------------------------------------------- HUD

def hud_icon(kind, i):
    light, dark = WEAPON_COLOURS[kind]
    glow = 0.25 + 0.2 * math.sin(i / 4 * 2 * math.pi)
    return ('<rect x="4" y="4" width="56" height="56" rx="14" fill="#1d2550" fill-opacity="0.85" stroke="#9fb4ff" '
            'stroke-width="2"/><circle cx="32" cy="32" r="22" fill="%s" opacity="%s"/>' % (light, f(glow)) +
            '<g transform="translate(32 33)">%s</g>' % icon_glyph(kind))


SHIP = "M0 -17 L14 12 L0 6 L-14 12 Z"


def ship(x, y):
    return ('<g transform="translate(%s %s)">' % (f(x), f(y)) + path(SHIP, fill="url(#armour)", sw=2) +
            path("M0 -8 L4 2 L-4 2 Z", fill="url(#visor)", sw=1.2) + circle(0, 11, 2.6, "url(#fire)", stroke="none") +
            "</g>")


def ships(n, i, frames):
    xs = [60] if n == 1 else ([43, 77] if n == 2 else [26, 60, 94])
    s = "".join(ship(x, 24) for x in xs)
    k = i / (frames - 1)
    sx = -20 + k * 150
    clip = "shipclip%d_%d" % (n, i)
    shape = "".join('<path transform="translate(%s 24)" d="%s"/>' % (x, SHIP) for x in xs)
    return (s + '<clipPath id="%s">%s</clipPath>' % (clip, shape) +
            '<g clip-path="url(#%s)"><path d="M%s 0 L%s 0 L%s 48 L%s 48 Z" fill="#ffffff" opacity="0.8"/></g>'
            % (clip, f(sx), f(sx + 12), f(sx - 10), f(sx - 22)))


# ---------------------------------------------------------------- cube faces

def noise_dots(seed, n, colours, size, rmin, rmax):
    import random
    rnd = random.Random(seed)
    out = []
    for _ in range(n):
        x, y = rnd.uniform(0, size), rnd.uniform(0, size)
        r = rnd.uniform(rmin, rmax)
        c = rnd.choice(colours)
        for ox in (-size, 0, size):
            for oy in (-size, 0, size):
                xx, yy = x + ox, y + oy
                if -r <= xx <= size + r and -r <= yy <= size + r:
                    out.append('<circle cx="%s" cy="%s" r="%s" fill="%s"/>' % (f(xx), f(yy), f(r), c))
    return "".join(out)


def blades(seed, n, colours, size):
    import random
    rnd = random.Random(seed)
    out = []
    for _ in range(n):
        x, y = rnd.uniform(0, size), rnd.uniform(0, size)
        h = rnd.uniform(4, 8)
        lean = rnd.uniform(-2.5, 2.5)
        c = rnd.choice(colours)
        for ox in (-size, 0, size):
            for oy in (-size, 0, size):
                xx, yy = x + ox, y + oy
                if -10 <= xx <= size + 10 and -10 <= yy <= size + 10:
                    out.append('<path d="M%s %s q%s %s %s %s" stroke="%s" stroke-width="1.6" stroke-linecap="round" '
                               'fill="none"/>' % (f(xx), f(yy), f(lean * 0.3), f(-h * 0.6), f(lean), f(-h), c))
    return "".join(out)


face_svg = svgkit.face_svg


def grass_top(world):
    base, cols, hi = (("#5aa830", ["#4a9226", "#66b83a", "#3f8420"], ["#9ad860", "#b8e870", "#7cc84a"])
                      if world == 1 else
                      ("#6f8a2e", ["#5f7a26", "#7f9a34", "#526c20"], ["#b8c25a", "#d8b048", "#9ab040"]))
    flowers = ["#ff9ad0", "#fff08a", "#ffffff"] if world == 1 else ["#ff8a3c", "#e05a3a", "#ffb040"]
    body = '<rect width="128" height="128" fill="%s"/>' % base
    body += noise_dots(world * 7 + 1, 60, cols, 128, 4, 10)
    body += blades(world * 11 + 2, 140, hi + cols, 128)
    body += noise_dots(world * 13 + 3, 7 if world == 1 else 16, flowers, 128, 1.4, 2.2 if world == 1 else 3.2)
    # soft top-left light
    body += ('<defs><linearGradient id="l" x1="0" y1="0" x2="1" y2="1"><stop offset="0" stop-color="#ffffff" '
             'stop-opacity="0.10"/><stop offset="1" stop-color="#000000" stop-opacity="0.10"/></linearGradient></defs>'
             '<rect width="128" height="128" fill="url(#l)"/>')
    return face_svg(body)


def soil_side(world):
    base, cols, stones = (("#8a5a34", ["#7a4c2a", "#9a6a40", "#6a3e22"], ["#b8a08a", "#a08a72"])
                          if world == 1 else
                          ("#6a4a3a", ["#5a3c30", "#7a5444", "#4a3028"], ["#9a9aa8", "#b0a8a0"]))
    grass, grass_hi = ("#5aa830", "#9ad860") if world == 1 else ("#7a9a3a", "#c8c060")
    body = '<rect width="128" height="128" fill="%s"/>' % base
    body += noise_dots(world * 17 + 5, 70, cols, 128, 3, 8)
    body += noise_dots(world * 19 + 6, 14, stones, 128, 1.6, 3.6)
    # grass lip on top, hanging tufts (tileable horizontally)
    lip = "M0 0 H128 V16 " + "".join("Q%s %s %s %s " % (f(x + 4), f(26 if (x // 8) % 3 == 0 else 20), f(x + 8), 16)
                                     for x in range(120, -8, -8)) + "Z"
    lip = "M0 0 H128 V16 " + " ".join("L%s %s L%s %s" % (f(x - 4), f(24 if (x // 8) % 3 == 0 else 20), f(x - 8), 16)
                                      for x in range(128, 0, -8)) + " Z"
    body += '<path d="%s" fill="%s"/>' % (lip, grass)
    body += '<rect y="0" width="128" height="5" fill="%s" opacity="0.8"/>' % grass_hi
    body += ('<defs><linearGradient id="d" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="#000" '
             'stop-opacity="0"/><stop offset="1" stop-color="#000" stop-opacity="0.25"/></linearGradient></defs>'
             '<rect width="128" height="128" fill="url(#d)"/>')
    return face_svg(body)


def soil_plain(world):
    base, cols, stones = (("#8a5a34", ["#7a4c2a", "#9a6a40", "#6a3e22"], ["#b8a08a", "#a08a72"])
                          if world == 1 else
                          ("#6a4a3a", ["#5a3c30", "#7a5444", "#4a3028"], ["#9a9aa8", "#b0a8a0"]))
    body = '<rect width="128" height="128" fill="%s"/>' % base
    body += noise_dots(world * 23 + 5, 70, cols, 128, 3, 8)
    body += noise_dots(world * 29 + 6, 14, stones, 128, 1.6, 3.6)
    return face_svg(body)


def path_top(world):
    """Worn earth path for the board's edge cubes."""
    base, cols = (("#b08a5a", ["#a07a4c", "#c09a6a", "#9a7244"]) if world == 1 else
                  ("#9a7a6a", ["#8a6a5a", "#aa8a7a", "#7a5a4c"]))
    body = '<rect width="128" height="128" fill="%s"/>' % base
    body += noise_dots(world * 31 + 7, 90, cols, 128, 2, 6)
    body += noise_dots(world * 37 + 8, 20, ["#d8c8a8", "#6a4a2a"], 128, 1, 2.4)
    return face_svg(body)


def grass_mown(world):
    """The lawn after the mower: the same grass, a shade darker, for stripes and patterns."""
    svg = grass_top(world)
    tint = "#12300a" if world == 1 else "#2a2a08"
    return svg.replace("</svg>", '<rect width="128" height="128" fill="%s" opacity="0.18"/></svg>' % tint)


def hedge_face(seed, top):
    """Clipped box hedge: leaf clusters, lit from the top left; the side darkens toward the ground."""
    body = '<rect width="128" height="128" fill="#2c6226"/>'
    body += noise_dots(seed, 90, ["#245420", "#347a2c", "#1e4a1a"], 128, 5, 11)
    body += noise_dots(seed + 1, 120, ["#4a9a36", "#3c8a30", "#5aae40"], 128, 2.5, 5.5)
    body += noise_dots(seed + 2, 40, ["#8ad060", "#a0e070"], 128, 1, 2)
    if top:
        body += ('<defs><linearGradient id="h" x1="0" y1="0" x2="1" y2="1"><stop offset="0" stop-color="#ffffff" '
                 'stop-opacity="0.12"/><stop offset="1" stop-color="#000000" stop-opacity="0.08"/></linearGradient>'
                 '</defs><rect width="128" height="128" fill="url(#h)"/>')
    else:
        body += ('<defs><linearGradient id="h" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="#000000" '
                 'stop-opacity="0.05"/><stop offset="1" stop-color="#000000" stop-opacity="0.45"/></linearGradient>'
                 '</defs><rect width="128" height="128" fill="url(#h)"/>')
    return face_svg(body)


def verge_face(top):
    """Bark mulch at the foot of the hedges, the same in every world: chips and a few fallen leaves
    on top; the side darkens toward the ground."""
    body = '<rect width="128" height="128" fill="#4a3422"/>'
    body += noise_dots(95, 110, ["#5c4029", "#3a2818", "#6a4a30"], 128, 3, 8)
    body += noise_dots(96, 70, ["#7a5a3a", "#8a6a48", "#2e1e12"], 128, 1.2, 3.2)
    if top:
        body += noise_dots(97, 12, ["#3c7a2c", "#4a8a34", "#2c6226"], 128, 1.6, 3)
    else:
        body += ('<defs><linearGradient id="v" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="#000000" '
                 'stop-opacity="0.05"/><stop offset="1" stop-color="#000000" stop-opacity="0.45"/></linearGradient>'
                 '</defs><rect width="128" height="128" fill="url(#v)"/>')
    return face_svg(body)


def sky_backdrop():
    """1024x768 backdrop behind the garden: sky, clouds, far hills and the dark garden beyond the
    hedges. Tiles horizontally (it scrolls)."""
    import random
    rnd = random.Random(77)
    w, h = 1024, 768
    s = ['<svg xmlns="http://www.w3.org/2000/svg" width="%d" height="%d" viewBox="0 0 %d %d"><defs>' % (w, h, w, h),
         '<linearGradient id="sky" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="#3f8ee0"/>'
         '<stop offset="0.45" stop-color="#9ccff5"/><stop offset="0.6" stop-color="#dff1ff"/></linearGradient>',
         '<linearGradient id="far" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="#5f9a6a"/>'
         '<stop offset="1" stop-color="#3f7a4a"/></linearGradient>',
         '<linearGradient id="near" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="#2c6a2a"/>'
         '<stop offset="1" stop-color="#0e2a10"/></linearGradient></defs>',
         '<rect width="%d" height="%d" fill="url(#sky)"/>' % (w, h)]
    for _ in range(9):
        cx, cy, r = rnd.uniform(0, w), rnd.uniform(40, 260), rnd.uniform(26, 46)
        for ox in (-w, 0, w):
            x = cx + ox
            if -200 < x < w + 200:
                s.append('<g fill="#ffffff" opacity="0.85">')
                for k in range(5):
                    s.append('<ellipse cx="%s" cy="%s" rx="%s" ry="%s"/>' % (
                        f(x + (k - 2) * r * 0.8), f(cy + (abs(k - 2) * r * 0.18)), f(r * (1.2 - abs(k - 2) * 0.2)),
                        f(r * (0.7 - abs(k - 2) * 0.12))))
                s.append('</g>')
    # far hills (periodic in x so that the picture tiles)
    def ridge(base, amp, waves, phase):
        pts = []
        for i in range(0, w + 1, 16):
            y = base - sum(a * math.sin(2 * math.pi * (i / w) * k + p) for a, k, p in zip(amp, waves, phase))
            pts.append("L%s %s" % (i, f(y)))
        return "M0 %d %s L%d %d Z" % (h, " ".join(pts), w, h)
    s.append('<path d="%s" fill="url(#far)"/>' % ridge(330, (18, 10, 6), (2, 5, 9), (0.3, 1.7, 0.2)))
    s.append('<path d="%s" fill="url(#near)"/>' % ridge(400, (14, 9, 5), (3, 7, 13), (1.1, 0.4, 2.2)))
    # tree tops along the near ridge
    for i in range(0, w, 40):
        x = i + rnd.uniform(0, 20)
        y = 392 - rnd.uniform(0, 20)
        for ox in (-w, 0, w):
            if -40 < x + ox < w + 40:
                s.append('<circle cx="%s" cy="%s" r="%s" fill="#2a6428"/>' % (f(x + ox), f(y), f(rnd.uniform(16, 26))))
    s.append('<rect y="400" width="%d" height="%d" fill="url(#near)"/>' % (w, h - 400))
    s.append('</svg>')
    return "".join(s)


# ---------------------------------------------------------------- build

def main():
    spr, tex, bgs = svgkit.art_folders(OUT)
    writer = svgkit.SheetWriter(spr)
    write, anims = writer.write, writer.animations

    # Player, 64x64, 8 columns.
    p = sheet("TavelinPlayer", (64, 64), 8)
    p.row("PlayerStationary", [runner("back", None, lift=0) if i % 2 == 0 else runner("back", 0.1) for i in range(4)],
          dur=260)
    p.row("PlayerLeftMove", [runner("side", i / 6) for i in range(6)], dur=90)
    p.row("PlayerForwardMove", [runner("back", i / 6) for i in range(6)], dur=90)
    p.row("PlayerFowardLeftMove", [runner("diag", i / 6) for i in range(6)], dur=90)
    p.row("PlayerFly", [runner("back", None, lift=4 + i, tuck=0.8) for i in range(4)], dur=100)
    p.row("PlayerDie", [player_die(i, 8) for i in range(8)], dur=80, oneshot=True)
    write(p)

    # Ants, 48x48: walking in the four drawn headings, and a death.
    a = sheet("TavelinAnts", (48, 48), 6)
    for name, rot in (("antul", -70), ("antn", 0), ("antsw", 225), ("ants", 180)):
        a.row(name, [place(ant(i / 6, 0.95), 48, 48, rot=rot, shadow_rx=14, cy=24) for i in range(6)], dur=70)
    a.row("AntDie", death(lambda t: ant(t, 0.95), 48, 48, 6, 48), dur=70, oneshot=True)
    write(a)

    # Bugs, 64x64.
    b = sheet("TavelinBugs", (64, 64), 6)
    b.row("Spider", [place(spider(i / 6), 64, 64, rot=180, shadow_rx=20, cy=32) for i in range(6)], dur=80)
    b.row("Roach", [place(roach(i / 6), 64, 64, rot=180, shadow_rx=18, cy=32) for i in range(6)], dur=60)
    b.row("SideRoach", [place(roach(i / 6, "url(#sroachBody)"), 64, 64, rot=-90, shadow_rx=24, cy=34)
                        for i in range(6)], dur=60)
    b.row("Wasp", [place(wasp(i / 4), 64, 64, rot=180, shadow_rx=10, cy=28, y_lift=2 * math.sin(i / 4 * 6.28))
                   + "" for i in range(4)], dur=45)
    b.row("SpiderDie", death(lambda t: '<g transform="rotate(180)">%s</g>' % spider(t), 64, 64, 6, 64), dur=70,
          oneshot=True)
    b.row("RoachDie", death(lambda t: '<g transform="rotate(180)">%s</g>' % roach(t), 64, 64, 6, 64), dur=70,
          oneshot=True)
    b.row("SideRoachDie", death(lambda t: '<g transform="rotate(-90)">%s</g>' % roach(t, "url(#sroachBody)"), 64, 64,
                                6, 64), dur=70, oneshot=True)
    b.row("WaspDie", death(lambda t: '<g transform="rotate(180)">%s</g>' % wasp(t), 64, 64, 6, 64), dur=70,
          oneshot=True)
    write(b)

    # Explosions, 96x96.
    e = sheet("TavelinExplosions", (96, 96), 10)
    e.row("ExplosionLarge", [explosion(i, 8, 96, 10) for i in range(8)], dur=70, oneshot=True)
    e.row("ExplosionSmall", [burst(i, 10, 96, 40) for i in range(10)], dur=70, oneshot=True)
    write(e)

    # Shots, 32x32.
    s = sheet("TavelinShots", (32, 32), 8)
    for kind in ("Normal", "Missle", "Triple", "TripleSide"):
        s.row("Bullet" + kind, [bullet(kind, i) for i in range(2)], dur=60)
    s.row("BulletFlamethrower", [flame(i, 8) for i in range(8)], dur=50, oneshot=True)
    s.row("Spark", ['<circle cx="16" cy="16" r="9" fill="url(#glow)" opacity="0.9"/>' +
                    path("M16 3 L18 14 L29 16 L18 18 L16 29 L14 18 L3 16 L14 14 Z", fill="#ffffff", stroke="none")],
          center=True)
    write(s)

    # Weapon spheres, bombs, 64x64.
    w = sheet("TavelinItems", (64, 64), 6)
    for kind in ("Missle", "Triple", "Flamethrower", "TripleSide"):
        w.row("WeaponSphere" + kind, [sphere(kind, i) for i in range(6)], dur=90)
    w.row("Bomb", [bomb(i) for i in range(4)], dur=110)
    write(w)

    # Flowers and rocks, 64x64: one row per plant, its four looks.
    n = sheet("TavelinNature", (64, 64), 4)
    for idx in range(10):
        n.row("Flower%d" % (idx + 1), [flower(idx, look) for look in range(4)], skip=True)
    for kind in range(2):
        n.row("Rock%d" % (kind + 1), [rock(kind, look) for look in range(4)], skip=True)
    with open(os.path.join(spr, n.name + ".svg"), "w") as out:
        out.write(n.svg())
    for r, (name, frames, _) in enumerate(n.rows):
        for look in range(4):
            anims["%s%s" % (name, ("", "HitA", "HitB", "Small")[look])] = {
                "Filename": "Sprites/TavelinNature", "FrameSize": "64|64", "ImageSequence": [r * 4 + look + 1]}

    # Floating scores, 96x48.
    sc = sheet("TavelinScores", (96, 48), 6)
    for pts in (50, 100, 200, 300):
        sc.row("Score%d" % pts, [score(pts, i) for i in range(6)], dur=70)
    write(sc)

    # HUD weapon icons 64x64 and lives 120x48.
    h = sheet("TavelinHudWeapons", (64, 64), 4)
    for kind in ("Normal", "Missle", "Triple", "Flamethrower", "TripleSide"):
        h.row("Fire" + kind, [hud_icon(kind, i) for i in range(4)], dur=200)
    write(h)
    l = sheet("TavelinHudLives", (120, 48), 8)
    for cnt, name in ((1, "OneShipShine"), (2, "TwoShipsShine"), (3, "ThreeShipsShine")):
        l.row(name, [ships(cnt, i, 8) for i in range(8)], dur=90,
              seq=[1, 2, 3, 4, 5, 6, 7, 8] + [8] * 0)
    write(l)
    for name in ("OneShipShine", "TwoShipsShine", "ThreeShipsShine"):
        # The shine passes, then the icon rests.
        anims[name]["FrameDurations"] = [700, 60, 60, 60, 60, 60, 60, 700]

    faces = []
    for world in (1, 2):
        for name, fn in (("GrassTop", grass_top), ("SoilSide", soil_side), ("Soil", soil_plain),
                         ("PathTop", path_top)):
            faces.append(("Tavelin%s%d.svg" % (name, world), fn(world)))
        faces.append(("TavelinGrassMown%d.svg" % world, grass_mown(world)))
    faces += [("Tavelin%s.svg" % name, hedge_face(91 if top else 93, top))
              for name, top in (("HedgeTop", True), ("HedgeSide", False))]
    faces += [("Tavelin%s.svg" % name, verge_face(top)) for name, top in (("VergeTop", True), ("VergeSide", False))]
    svgkit.pictures_write(tex, faces)
    # The soft round shadow the world lays under a sprite.
    ground = svgkit.shadow_svg("#140c04", ((0, 0.42), (0.6, 0.3), (1, 0)), 'ellipse cx="32" cy="32" rx="30" ry="30"')
    svgkit.pictures_write(tex, [("TavelinShadow.svg", ground)])
    svgkit.pictures_write(bgs, [("TavelinSky.img.svg", sky_backdrop())])

    writer.animations_write("TavelinArt.json")


if __name__ == "__main__":
    main()
