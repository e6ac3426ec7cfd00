#!/usr/bin/env python3
"""Writes Pellivar's sprite sheets, cube faces, cave backdrop and particle pictures as SVG sources
under data/pellivar/Graphics, and "Sprites/PellivarArt.json", which names every animation.

    python3 tools/pellivarart/make_sheets.py [GRAPHICS_DIR]    (default data/pellivar/Graphics)

Every sheet is a regular grid, one animation per row, frames left to right. World sprites stand on
the bottom centre of their cell and face right (the game mirrors them). Candy pastels on a dark
cave; light from the top left; every shape has a deep plum outline.
"""
import math
import os
import random
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "artkit"))
import svgkit  # noqa: E402
from svgkit import fmt as f, linear_gradient as grad, radial_gradient as rgrad  # noqa: E402

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
# The height of the walls' and the floor's fronts, as the levels build them.
from make_level import FLOOR_BOTTOM, ROCK_TOP  # noqa: E402

OUT = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), "../../data/pellivar/Graphics")
INK = "#2a1236"
SW = 2.0
pen = svgkit.Pen(INK, SW)

# The candy colours of the platforms: name -> (light, mid, dark).
CANDY = {
    "Pink": ("#ffd6e8", "#ff8cc0", "#c24a86"),
    "Mint": ("#d8fff0", "#7ee8c0", "#2f9a7a"),
    "Lemon": ("#fff8c8", "#ffe066", "#c89a1e"),
    "Lilac": ("#efe0ff", "#c4a0ff", "#7a52c8"),
    "Sky": ("#dcf2ff", "#86cfff", "#3a82c8"),
    "Peach": ("#ffe6d0", "#ffb07a", "#d06a34"),
}

DEFS = [
    rgrad("heroBody", [(0, "#e8fff4"), (0.45, "#8ef0c6"), (1, "#2c9a78")], 0.35, 0.3, 0.8),
    rgrad("heroBelly", [(0, "#fffdf0"), (1, "#ffe6b8")], 0.4, 0.3, 0.8),
    grad("heroFoot", [(0, "#ffc27a"), (1, "#d0702a")], 0, 0, 0, 1),
    rgrad("eyeWhite", [(0, "#ffffff"), (1, "#dcd8f0")], 0.35, 0.3, 0.8),
    rgrad("tinPink", [(0, "#ffe4f0"), (0.45, "#ff9ac8"), (1, "#b8407a")], 0.3, 0.25, 0.85),
    grad("tinDark", [(0, "#9a5adf"), (1, "#4a2280")], 0, 0, 0, 1),
    grad("visor", [(0, "#b8f8ff"), (1, "#2aa8d8")], 0, 0, 0, 1),
    rgrad("springHead", [(0, "#fffbe0"), (0.45, "#ffd84a"), (1, "#d0901a")], 0.35, 0.3, 0.8),
    grad("coil", [(0, "#f0f0ff"), (0.5, "#a8a8c8"), (1, "#5a5a7a")], 0, 0, 1, 0),
    rgrad("beeBody", [(0, "#fff8c0"), (0.5, "#ffd23a"), (1, "#c88a10")], 0.35, 0.3, 0.8),
    rgrad("wing", [(0, "#ffffff"), (1, "#bfe8ff")], 0.4, 0.3, 0.8),
    rgrad("fishBody", [(0, "#e0f4ff"), (0.45, "#7ac0ff"), (1, "#2a5ab8")], 0.35, 0.3, 0.8),
    grad("fishFin", [(0, "#ffb0d8"), (1, "#d04a8a")], 0, 0, 1, 1),
    rgrad("devilBody", [(0, "#ffb0a0"), (0.45, "#ff4a3a"), (1, "#8a0e16")], 0.35, 0.3, 0.8),
    grad("horn", [(0, "#fffbe8"), (1, "#c8b07a")], 0, 0, 1, 1),
    grad("devilWing", [(0, "#8a2a5a"), (1, "#3a0a26")], 0, 0, 0, 1),
    rgrad("apple", [(0, "#ffc0b0"), (0.4, "#ff4a4a"), (1, "#9a0e1e")], 0.35, 0.3, 0.8),
    grad("banana", [(0, "#fff6a0"), (0.5, "#ffd83a"), (1, "#c89a1a")], 0, 0, 1, 1),
    rgrad("cherry", [(0, "#ffb0c0"), (0.4, "#e81e4a"), (1, "#7a0a22")], 0.35, 0.3, 0.8),
    rgrad("guava", [(0, "#f0ffc0"), (0.5, "#a8e05a"), (1, "#4a8a2a")], 0.35, 0.3, 0.8),
    rgrad("orange", [(0, "#ffe0a0"), (0.45, "#ffa02a"), (1, "#c05a0a")], 0.35, 0.3, 0.8),
    rgrad("pear", [(0, "#fbffc8"), (0.5, "#d8e85a"), (1, "#8a9a1a")], 0.35, 0.3, 0.8),
    rgrad("melonRind", [(0, "#b8ff9a"), (0.5, "#4ac04a"), (1, "#1a6a2a")], 0.4, 0.2, 0.9),
    grad("leaf", [(0, "#b8f07a"), (1, "#3a8a2a")], 0, 0, 1, 1),
    rgrad("glowWhite", [(0, "#ffffff"), (0.4, "#ffffff"), (1, "#ffffff")], 0.5, 0.5, 0.5),
]
for _name, (_light, _mid, _dark) in CANDY.items():
    DEFS.append(rgrad("candy" + _name, [(0, _light), (0.5, _mid), (1, _dark)], 0.35, 0.3, 0.8))


def sheet(name, cell, cols):
    return svgkit.Sheet(name, cell, cols, DEFS)


def eye(cx, cy, r, look=1.0, closed=False, ink=INK):
    if closed:
        return pen.path("M%s %s q%s %s %s 0" % (f(cx - r), f(cy), f(r), f(r * 0.7), f(2 * r)), sw=2)
    return (pen.ellipse(cx, cy, r, r * 1.15, "url(#eyeWhite)", sw=1.6) +
            '<circle cx="%s" cy="%s" r="%s" fill="%s"/>' % (f(cx + look * r * 0.35), f(cy + 1), f(r * 0.55), ink) +
            '<circle cx="%s" cy="%s" r="%s" fill="#ffffff"/>' % (f(cx + look * r * 0.35 - r * 0.2), f(cy - r * 0.25),
                                                                  f(r * 0.2)))


def x_eye(cx, cy, r):
    return pen.path("M%s %s l%s %s M%s %s l%s %s" % (f(cx - r), f(cy - r), f(2 * r), f(2 * r), f(cx + r), f(cy - r),
                                                      f(-2 * r), f(2 * r)), sw=2.4)


def star(cx, cy, r, fill="#fff27a", sw=1.2):
    pts = []
    for k in range(10):
        a = math.radians(-90 + k * 36)
        rr = r if k % 2 == 0 else r * 0.45
        pts.append("%s %s" % (f(cx + rr * math.cos(a)), f(cy + rr * math.sin(a))))
    return pen.path("M" + " L".join(pts) + " Z", fill=fill, sw=sw)


# ------------------------------------------------------------------------------------------ hero

def hero(phase=0.0, squash=0.0, blow=0.0, eyes="open", rotate=0.0, bob=0.0):
    """Pelli, a round mint puffball, in a 64 x 64 cell with its feet at (32, 62), facing right.
    phase is the walk cycle in radians; squash 0..1 flattens it; blow 0..1 puffs its cheeks."""
    lift = abs(math.sin(phase)) * 2.5
    cy = 40 + squash * 6 - lift + bob
    rx, ry = 19 + squash * 5, 19 - squash * 6
    out = []
    # feet, the back one first
    for side, sgn in ((-1, 1), (1, -1)):
        step = math.sin(phase) * 6 * sgn
        fx = 32 + side * 8 + step
        fy = 61 - max(0.0, -math.cos(phase) * sgn) * 3
        out.append(pen.ellipse(fx + 2, fy - 2.5, 6.5, 3.6, "url(#heroFoot)", sw=1.8))
    # the leaf tuft on top
    tx, ty = 30, cy - ry + 2
    out.append(pen.path("M%s %s q-2 -9 -9 -11 q9 -1 11 9" % (f(tx), f(ty)), fill="url(#leaf)", sw=1.6))
    out.append(pen.path("M%s %s q3 -10 11 -11 q-4 7 -10 12" % (f(tx + 2), f(ty)), fill="url(#leaf)", sw=1.6))
    # body and belly
    out.append(pen.ellipse(32, cy, rx, ry, "url(#heroBody)", sw=2.2))
    out.append('<ellipse cx="%s" cy="%s" rx="%s" ry="%s" fill="url(#heroBelly)"/>' % (
        f(34), f(cy + ry * 0.35), f(rx * 0.62), f(ry * 0.52)))
    # little arm
    arm = math.sin(phase + 1.2) * 3
    out.append(pen.ellipse(24 - arm * 0.3, cy + 5 + arm * 0.4, 4.2, 5.5, "url(#heroBody)", sw=1.8))
    # face to the right: two eyes, blush, a round mouth for blowing
    ey = cy - ry * 0.25
    if eyes == "x":
        out.append(x_eye(36, ey, 3.6) + x_eye(46, ey, 3.4))
    else:
        out.append(eye(36, ey, 5.2, 1.0, eyes == "closed") + eye(46.5, ey, 4.8, 1.0, eyes == "closed"))
    out.append('<ellipse cx="%s" cy="%s" rx="4" ry="2.4" fill="#ff8ab8" opacity="0.7"/>' % (f(30), f(ey + 8)))
    mouth_r = 2.2 + blow * 2.6
    out.append(pen.ellipse(47 + blow * 2, ey + 9, mouth_r, mouth_r * 0.9, "#b83a6a", sw=1.6))
    # highlight
    out.append('<ellipse cx="%s" cy="%s" rx="6" ry="3.5" fill="#ffffff" opacity="0.55" '
               'transform="rotate(-30 %s %s)"/>' % (f(24), f(cy - ry * 0.6), f(24), f(cy - ry * 0.6)))
    body = "".join(out)
    if rotate:
        body = '<g transform="rotate(%s 32 %s)">%s</g>' % (f(rotate), f(cy), body)
    return body


def hero_sheet():
    s = sheet("PellivarHero", (64, 64), 10)
    s.row("PlayerRight", [hero(i * math.pi / 4) for i in range(8)], dur=70)
    # curled up and turning inside its bubble
    s.row("PlayerRotate", ['<g transform="translate(0 -4)">%s</g>' % hero(0, 0.15, 0, "closed", i * 45)
                           for i in range(8)], dur=90)
    die = []
    for i in range(10):
        t = i / 9.0
        if i < 3:
            body = hero(0, 0.0, 0.0, "x", -12 * i, -2 * i)
        elif i < 6:
            body = hero(0, 0.25 * (i - 2), 0.0, "x", -30 + 10 * (i - 3))
        else:
            body = hero(0, 0.8, 0.0, "x")
        stars = "".join(star(32 + 16 * math.cos(a), 12 + 4 * math.sin(a), 4.5)
                        for a in (t * 6.0 + k * 2.1 for k in range(3))) if i >= 2 else ""
        die.append(body + stars)
    s.row("PlayerDie", die, dur=80, oneshot=True)
    return s


# ------------------------------------------------------------------------------------------ bubbles

BUBBLE_TINTS = {"BubbleClear": ("#ffffff", "#bfefff"), "BubbleRed": ("#ffd0d8", "#ff5a7a"),
                "BubbleGreen": ("#d8ffd8", "#5ad86a"), "BubbleYellow": ("#fff8c8", "#ffd23a")}


def bubble(tint, i):
    """A soap bubble filling a 64 x 64 cell, its bottom at the cell's bottom; i wobbles it."""
    light, rim = BUBBLE_TINTS[tint]
    w = math.sin(i * math.pi / 2)
    rx, ry = 29 + w * 1.2, 29 - w * 1.2
    cy = 64 - ry - 1
    gid = "bub%s" % tint
    return ('<defs><radialGradient id="%s" cx="0.5" cy="0.5" r="0.5"><stop offset="0" stop-color="%s" '
            'stop-opacity="0.05"/><stop offset="0.72" stop-color="%s" stop-opacity="0.18"/><stop offset="0.93" '
            'stop-color="%s" stop-opacity="0.75"/><stop offset="1" stop-color="%s" stop-opacity="0.95"/>'
            '</radialGradient></defs>' % (gid, light, rim, rim, "#ffffff") +
            '<ellipse cx="32" cy="%s" rx="%s" ry="%s" fill="url(#%s)" stroke="%s" stroke-width="1.6" '
            'stroke-opacity="0.8"/>' % (f(cy), f(rx), f(ry), gid, rim) +
            '<path d="M%s %s A%s %s 0 0 1 %s %s" stroke="#ffffff" stroke-width="4" fill="none" '
            'stroke-linecap="round" opacity="0.9"/>' % (f(32 - rx * 0.62), f(cy - ry * 0.35), f(rx * 0.72),
                                                       f(ry * 0.72), f(32 - rx * 0.1), f(cy - ry * 0.7)) +
            '<circle cx="%s" cy="%s" r="3" fill="#ffffff" opacity="0.95"/>' % (f(32 + rx * 0.45 + w),
                                                                                f(cy + ry * 0.45)) +
            '<ellipse cx="%s" cy="%s" rx="%s" ry="2.5" fill="%s" opacity="0.35"/>' % (
                f(32 + w * 3), f(cy + ry * 0.78), f(rx * 0.4), rim))


def far_bubble(i):
    """A bubble far behind the level, 64 x 64 like the hero's: a thin lilac ring, half see-through,
    with a dim highlight, so that it reads as cave air rather than as a bubble in play."""
    w = math.sin(i * math.pi / 2)
    rx, ry = 28 + w, 28 - w
    cy = 64 - ry - 2
    return ('<g opacity="0.55"><ellipse cx="32" cy="%s" rx="%s" ry="%s" fill="#c8a8f0" fill-opacity="0.12" '
            'stroke="#b894e8" stroke-width="2.2" stroke-opacity="0.7"/>' % (f(cy), f(rx), f(ry)) +
            '<path d="M%s %s A%s %s 0 0 1 %s %s" stroke="#e8d8ff" stroke-width="2.5" fill="none" '
            'stroke-linecap="round" opacity="0.5"/></g>' % (f(32 - rx * 0.6), f(cy - ry * 0.35), f(rx * 0.7),
                                                          f(ry * 0.7), f(32 - rx * 0.1), f(cy - ry * 0.68)))


def bubble_sheet():
    s = sheet("PellivarBubbles", (64, 64), 4)
    for tint in BUBBLE_TINTS:
        s.row(tint, [bubble(tint, i) for i in range(4)], dur=120)
    s.row("BubbleFar", [far_bubble(i) for i in range(4)], dur=180)
    return s


# ------------------------------------------------------------------------------------------ enemies

def robot(i):
    """A wind-up tin robot, 64 x 64, facing right; a six-frame waddle."""
    ph = i * math.pi / 3
    bob = abs(math.sin(ph)) * 1.5
    out = []
    for side in (-1, 1):
        lx = 32 + side * 6 + math.sin(ph) * 4 * side
        out.append(pen.path("M%s 50 L%s 58" % (f(32 + side * 6), f(lx)), stroke=INK, sw=5))
        out.append(pen.ellipse(lx + 2, 60, 6, 3, "url(#tinDark)", sw=1.6))
    y = 30 - bob
    # wind-up key on the back, turning
    k = math.cos(ph) * 6
    out.append(pen.path("M14 %s l-4 0" % f(y + 12), stroke=INK, sw=3))
    out.append(pen.ellipse(8, y + 12, 2.5 + abs(k) * 0.5, 6, "#ffd84a", sw=1.6))
    out.append(pen.path("M12 %s h40 v20 q0 4 -4 4 h-32 q-4 0 -4 -4 Z" % f(y), fill="url(#tinPink)", sw=2.2))
    for x in (17, 47):
        out.append('<circle cx="%d" cy="%s" r="1.4" fill="%s"/>' % (x, f(y + 4), INK))
    out.append(pen.path("M26 %s h14" % f(y + 13), stroke="#ffffff", sw=2, extra='opacity="0.6"'))
    # head with a visor and an antenna bulb
    hy = y - 18
    out.append(pen.path("M16 %s h32 v16 h-32 Z" % f(hy), fill="url(#tinPink)", sw=2.2))
    out.append(pen.path("M30 %s h18 v9 h-18 Z" % f(hy + 3), fill="url(#visor)", sw=1.6))
    blink = i == 4
    if not blink:
        out.append('<circle cx="40" cy="%s" r="2.6" fill="#ff3a6a"/><circle cx="39" cy="%s" r="0.9" '
                   'fill="#ffffff"/>' % (f(hy + 7.5), f(hy + 6.6)))
    else:
        out.append(pen.path("M37 %s h6" % f(hy + 7.5), stroke="#ff3a6a", sw=2))
    out.append(pen.path("M28 %s l0 -6" % f(hy), stroke=INK, sw=2))
    glow = 0.5 + 0.5 * math.sin(ph * 2)
    out.append(pen.circle(28, hy - 8, 3.5, "#ffe066", sw=1.5))
    out.append('<circle cx="28" cy="%s" r="6" fill="#fff4a0" opacity="%s"/>' % (f(hy - 8), f(0.25 * glow)))
    # arm swinging
    out.append(pen.path("M%s %s l%s 10" % (f(44), f(y + 6), f(4 + math.sin(ph) * 4)), stroke=INK, sw=4.5))
    out.append(pen.circle(48 + math.sin(ph) * 4, y + 17, 3.2, "url(#tinDark)", sw=1.5))
    return "".join(out)


def spring(i):
    """A jack-in-the-box spring critter: a round head on a coil, squashing and stretching."""
    k = math.sin(i * math.pi / 3)
    coil_h = 20 + k * 5
    out = [pen.path("M18 62 h28 l-3 -7 h-22 Z", fill="url(#tinDark)", sw=2)]
    top = 55 - coil_h
    turns = 5
    d = "M32 55 "
    for t in range(turns * 2):
        y = 55 - (t + 1) * coil_h / (turns * 2)
        x = 22 if t % 2 == 0 else 42
        d += "L%s %s " % (f(x), f(y))
    d += "L32 %s" % f(top)
    out.append(pen.path(d, stroke=INK, sw=5.5))
    out.append(pen.path(d, stroke="url(#coil)", sw=3))
    r = 14 - k * 1.2
    cy = top - r + 3
    out.append(pen.ellipse(32, cy, r + k * 1.5, r - k * 1.0, "url(#springHead)", sw=2.2))
    out.append(eye(34, cy - 3, 4.2) + eye(42, cy - 3, 3.8))
    out.append(pen.path("M32 %s q5 5 11 0" % f(cy + 5), sw=1.8))
    out.append(pen.path("M24 %s l-5 -8 l7 3 Z" % f(cy - r + 5), fill="#ff8cc0", sw=1.5))
    return "".join(out)


def bee(i):
    """A fat striped bee, its wings beating (four frames)."""
    flap = [1.0, 0.4, -0.2, 0.4][i % 4]
    cy = 40 + (1 if i % 2 else -1)
    out = []
    # wings behind
    out.append(pen.ellipse(28, cy - 16 - flap * 3, 8, 12 * (0.5 + 0.5 * abs(flap)), "url(#wing)", sw=1.5,
                           extra='opacity="0.85" transform="rotate(-20 28 %s)"' % f(cy - 14)))
    out.append(pen.path("M12 %s l-6 2 l6 3 Z" % f(cy + 2), fill=INK, sw=1))
    out.append(pen.ellipse(31, cy, 19, 15, "url(#beeBody)", sw=2.2))
    for x in (24, 33):
        out.append('<path d="M%d %s q4 %s 0 %s" stroke="%s" stroke-width="5" fill="none"/>' % (
            x, f(cy - 13), f(13), f(26), INK))
    out.append(pen.ellipse(38, cy - 16 - flap * 3, 8, 12 * (0.5 + 0.5 * abs(flap)), "url(#wing)", sw=1.5,
                           extra='opacity="0.9" transform="rotate(20 38 %s)"' % f(cy - 14)))
    out.append(eye(42, cy - 3, 5) + eye(50, cy - 3, 4.2))
    out.append(pen.path("M44 %s q4 4 8 0" % f(cy + 6), sw=1.8))
    out.append(pen.path("M42 %s q2 -10 -3 -14 M48 %s q4 -9 2 -14" % (f(cy - 12), f(cy - 11)), sw=1.6))
    out.append('<circle cx="39" cy="%s" r="2" fill="%s"/><circle cx="50" cy="%s" r="2" fill="%s"/>' % (
        f(cy - 26), INK, f(cy - 25), INK))
    return "".join(out)


def fish(i):
    """A goggle-eyed fish walking on two stubby legs (six frames)."""
    ph = i * math.pi / 3
    out = []
    for side in (-1, 1):
        lx = 32 + side * 5 + math.sin(ph) * 5 * side
        out.append(pen.path("M%s 50 L%s 58" % (f(32 + side * 5), f(lx)), stroke=INK, sw=4.5))
        out.append(pen.ellipse(lx + 2, 60, 5.5, 3, "url(#fishFin)", sw=1.5))
    cy = 38 - abs(math.sin(ph)) * 1.5
    tail = math.sin(ph) * 4
    out.append(pen.path("M14 %s l-10 %s l2 %s Z" % (f(cy), f(-10 + tail), f(20)), fill="url(#fishFin)", sw=2))
    out.append(pen.ellipse(32, cy, 20, 14, "url(#fishBody)", sw=2.2))
    out.append(pen.path("M26 %s q6 -12 14 -2" % f(cy - 13), fill="url(#fishFin)", sw=1.8))
    for x in (22, 28):
        out.append('<path d="M%d %s q4 8 0 16" stroke="#2a5ab8" stroke-width="1.5" fill="none" opacity="0.6"/>' % (
            x, f(cy - 8)))
    out.append(eye(42, cy - 4, 6.5) + pen.path("M46 %s q4 3 6 -1" % f(cy + 6), sw=1.8))
    out.append(pen.path("M24 %s q-5 6 2 8" % f(cy + 2), fill="url(#fishFin)", sw=1.5))
    return "".join(out)


def devil(i, alpha=1.0):
    """The red devil imp with horns, bat wings and a pointed tail (six frames)."""
    ph = i * math.pi / 3
    cy = 36 + math.sin(ph) * 2
    flap = math.sin(ph * 2)
    out = []
    for side in (-1, 1):
        wx = 32 + side * 16
        out.append(pen.path("M%s %s q%s %s %s %s q%s 4 %s 10 q%s -2 %s -10 Z" % (
            f(32 + side * 6), f(cy - 6), f(side * 10), f(-14 - flap * 4), f(side * 22), f(-10 - flap * 6),
            f(-side * 2), f(-side * 6), f(-side * 6), f(-side * 10)), fill="url(#devilWing)", sw=1.8))
        del wx
    tail = math.sin(ph) * 4
    out.append(pen.path("M16 %s q-10 4 -8 %s" % (f(cy + 10), f(-10 + tail)), sw=2.5, stroke="#8a0e16"))
    out.append(pen.path("M8 %s l-4 -3 l6 -3 Z" % f(cy - 1 + tail), fill="#ff4a3a", sw=1.5))
    for side in (-1, 1):
        lx = 32 + side * 6 + math.sin(ph) * 3 * side
        out.append(pen.path("M%s 50 L%s 58" % (f(32 + side * 6), f(lx)), stroke=INK, sw=4.5))
        out.append(pen.ellipse(lx + 1.5, 60, 5, 2.8, "#5a0a12", sw=1.5))
    out.append(pen.ellipse(32, cy + 2, 16, 16, "url(#devilBody)", sw=2.2))
    out.append(pen.path("M22 %s q-4 -12 -10 -14 q10 0 14 10 Z" % f(cy - 9), fill="url(#horn)", sw=1.8))
    out.append(pen.path("M42 %s q4 -12 10 -14 q-10 0 -14 10 Z" % f(cy - 9), fill="url(#horn)", sw=1.8))
    out.append(pen.path("M31 %s l5 -4 l5 4" % f(cy - 5), sw=2))
    out.append(pen.path("M39 %s l5 -4 l5 4" % f(cy - 5), sw=2))
    out.append(pen.ellipse(36, cy - 1, 3.4, 4, "#fff4a0", sw=1.4) + pen.ellipse(44, cy - 1, 3.2, 3.8, "#fff4a0",
                                                                                  sw=1.4))
    out.append('<circle cx="37" cy="%s" r="1.4" fill="%s"/><circle cx="45" cy="%s" r="1.4" fill="%s"/>' % (
        f(cy - 0.5), INK, f(cy - 0.5), INK))
    out.append(pen.path("M32 %s q7 7 16 0 Z" % f(cy + 7), fill="#5a0a12", sw=1.6))
    out.append(pen.path("M35 %s l2 3 l2 -3 M42 %s l2 3 l2 -3" % (f(cy + 8), f(cy + 8)), fill="#ffffff", sw=0.8))
    return "".join(out)


def enemy_sheet():
    s = sheet("PellivarEnemies", (64, 64), 6)
    s.row("Robot", [robot(i) for i in range(6)], dur=110)
    s.row("Spring", [spring(i) for i in range(6)], dur=90)
    s.row("Bee", [bee(i) for i in range(4)], dur=60)
    s.row("Fish", [fish(i) for i in range(6)], dur=100)
    s.row("Devil", [devil(i) for i in range(6)], dur=90)
    return s


# ------------------------------------------------------------------------------------------ fruit

def fruit(name):
    """One fruit in a 48 x 48 cell, resting on the cell's bottom."""
    if name == "Apple":
        return (pen.path("M24 14 q-14 -6 -18 10 q-2 16 10 20 q8 3 8 0 q0 3 8 0 q12 -4 10 -20 q-4 -16 -18 -10 Z",
                         fill="url(#apple)", sw=2.2) + pen.path("M24 14 q1 -6 4 -9", sw=2.2) +
                pen.path("M27 9 q8 -6 12 0 q-6 5 -12 0 Z", fill="url(#leaf)", sw=1.6))
    if name == "Banana":
        return (pen.path("M8 20 q4 22 28 20 q8 -2 8 -8 q-14 8 -26 -4 q-4 -6 -6 -12 Z", fill="url(#banana)",
                         sw=2.2) +
                pen.path("M8 20 l-2 -4 l4 0 Z", fill="#6a4a1a", sw=1.5) +
                pen.path("M14 24 q6 10 18 10", stroke="#c89a1a", sw=1.5))
    if name == "Cherry":
        return (pen.path("M16 28 q4 -16 12 -22 q2 12 8 20", sw=2) + pen.circle(15, 36, 8.5, "url(#cherry)", sw=2) +
                pen.circle(33, 34, 8.5, "url(#cherry)", sw=2) +
                pen.path("M28 6 q8 -2 12 4 q-8 3 -12 -4 Z", fill="url(#leaf)", sw=1.5))
    if name == "Guava":
        return (pen.ellipse(24, 28, 16, 15, "url(#guava)", sw=2.2) +
                '<ellipse cx="27" cy="31" rx="8" ry="7" fill="#ff8cb0" opacity="0.55"/>' +
                pen.path("M24 13 l0 -5", sw=2) + pen.path("M24 9 q-8 -6 -12 0 q6 4 12 0 Z", fill="url(#leaf)", sw=1.5))
    if name == "Orange":
        dots = "".join('<circle cx="%s" cy="%s" r="0.9" fill="#c05a0a" opacity="0.6"/>' % (
            f(24 + 10 * math.cos(a)), f(29 + 10 * math.sin(a))) for a in (0.3, 1.3, 2.2, 3.3, 4.4, 5.5))
        return (pen.circle(24, 29, 16, "url(#orange)", sw=2.2) + dots +
                pen.path("M24 13 q6 -8 12 -4 q-4 6 -12 4 Z", fill="url(#leaf)", sw=1.5))
    if name == "Pear":
        return (pen.path("M24 8 q-6 0 -6 10 q0 4 -6 10 q-6 12 6 16 q6 2 12 0 q12 -4 6 -16 q-6 -6 -6 -10 q0 -10 -6 -10 Z",
                         fill="url(#pear)", sw=2.2) + pen.path("M24 8 q0 -4 3 -6", sw=2) +
                pen.path("M26 6 q8 -4 10 2 q-6 3 -10 -2 Z", fill="url(#leaf)", sw=1.5))
    if name == "Watermelon":
        seeds = "".join('<ellipse cx="%s" cy="%s" rx="1.2" ry="2" fill="%s"/>' % (f(x), f(y), INK)
                        for x, y in ((16, 30), (24, 34), (32, 30), (20, 38), (28, 38)))
        return (pen.path("M4 24 a20 20 0 0 0 40 0 Z", fill="url(#melonRind)", sw=2.2) +
                pen.path("M8 24 a16 16 0 0 0 32 0 Z", fill="#ff5a78", sw=0) + seeds +
                pen.path("M4 24 h40", sw=2.2))
    raise ValueError(name)


FRUITS = ["Apple", "Banana", "Cherry", "Guava", "Orange", "Pear", "Watermelon"]


def fruit_sheet():
    s = sheet("PellivarFruit", (48, 48), 6)
    for name in FRUITS:
        frames = []
        for i in range(6):
            glint = ""
            if i in (2, 3, 4):
                glint = star(16 + i * 3, 20 - (i - 3) * 2, 4 + (1 if i == 3 else 0), "#ffffff", 0.6)
            frames.append(fruit(name) + '<ellipse cx="17" cy="22" rx="4" ry="2.5" fill="#ffffff" opacity="0.5"/>' +
                          glint)
        s.row(name, frames, durs=[500, 80, 80, 80, 80, 400])
    return s


# ------------------------------------------------------------------------------------------ scores

BONUS_COLOURS = {0: ("#e8e8ff", "#9a9ac8"), 100: ("#ffffff", "#7ee8c0"), 200: ("#ffffff", "#86cfff"),
                 300: ("#ffffff", "#c4a0ff"), 400: ("#ffffff", "#ff8cc0"), 500: ("#fffbe0", "#ffe066"),
                 700: ("#fffbe0", "#ffb07a"), 1000: ("#fffbe0", "#ff6a6a")}


def bonus(points, k):
    top, bottom = BONUS_COLOURS[points]
    gid = "bon%d" % points
    size = 30 if points < 1000 else 27
    text = ('<text x="48" y="36" text-anchor="middle" font-family="Lato" font-weight="900" font-size="%d" %s>%d'
            '</text>')
    body = ('<defs><linearGradient id="%s" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="%s"/>'
            '<stop offset="1" stop-color="%s"/></linearGradient></defs>' % (gid, top, bottom) +
            text % (size, 'fill="none" stroke="%s" stroke-width="7" stroke-linejoin="round"' % INK, points) +
            text % (size, 'fill="url(#%s)"' % gid, points))
    return '<g transform="translate(48 40) scale(%s) translate(-48 -40)">%s</g>' % (f(k), body)


BONUSES = sorted(BONUS_COLOURS)


def pop(kind, i):
    """A little burst: a ring and sparks in one of three candy colours (six frames)."""
    colour = ["#ff8cc0", "#7ee8c0", "#ffe066"][kind]
    t = i / 5.0
    r = 6 + 20 * t
    out = ['<circle cx="32" cy="36" r="%s" fill="none" stroke="%s" stroke-width="%s" opacity="%s"/>' % (
        f(r), colour, f(5 * (1 - t) + 1), f(1 - t * 0.8))]
    for k in range(6):
        a = math.radians(k * 60 + kind * 20)
        out.append(star(32 + math.cos(a) * r * 1.1, 36 + math.sin(a) * r * 1.1, 5 * (1 - t) + 1.5, colour, 1))
    return "".join(out)


def score_sheet():
    s = sheet("PellivarScores", (96, 48), 6)
    for points in BONUSES:
        s.row("Bonus%d" % points, [bonus(points, k) for k in (0.5, 0.9, 1.2, 1.08, 1.0, 1.0)], dur=60,
              oneshot=True)
    return s


def pop_sheet():
    s = sheet("PellivarPops", (64, 64), 6)
    for kind in range(3):
        s.row("Pop%d" % (kind + 1), [pop(kind, i) for i in range(6)], dur=70, oneshot=True)
    return s


# ------------------------------------------------------------------------------------------ particles

def particles_sheet():
    s = sheet("PellivarParticles", (32, 32), 1)
    s.row("Spark", ['<path d="M16 2 L19 13 L30 16 L19 19 L16 30 L13 19 L2 16 L13 13 Z" fill="#ffffff"/>'],
          center=True)
    s.row("Dot", ['<defs><radialGradient id="pd" cx="0.5" cy="0.5" r="0.5"><stop offset="0" stop-color="#ffffff"/>'
                  '<stop offset="0.5" stop-color="#ffffff" stop-opacity="0.8"/><stop offset="1" stop-color="#ffffff" '
                  'stop-opacity="0"/></radialGradient></defs><circle cx="16" cy="16" r="15" fill="url(#pd)"/>'],
          center=True)
    s.row("Ring", ['<circle cx="16" cy="16" r="12" fill="#ffffff" fill-opacity="0.15" stroke="#ffffff" '
                   'stroke-width="2.5"/><circle cx="12" cy="11" r="3" fill="#ffffff"/>'], center=True)
    s.row("Puff", ['<circle cx="16" cy="16" r="13" fill="#ffffff" opacity="0.55"/><circle cx="12" cy="12" r="7" '
                   'fill="#ffffff" opacity="0.5"/>'], center=True)
    s.row("Heart", ['<path d="M16 27 C4 18 4 8 10 7 C13 6 15 8 16 11 C17 8 19 6 22 7 C28 8 28 18 16 27 Z" '
                    'fill="#ffffff"/>'], center=True)
    return s


# ------------------------------------------------------------------------------------------ hud art

def hud_sheet():
    s = sheet("PellivarHud", (56, 56), 1)
    s.row("HudHero", ['<g transform="translate(28 54) scale(0.95) translate(-32 -62)">%s</g>' % hero(0)])
    s.row("HudFruit", ['<g transform="translate(4 4)">%s</g>' % fruit("Cherry")])
    s.row("HudEnemy", ['<g transform="translate(28 56) scale(0.85) translate(-32 -64)">%s</g>' % robot(0)])
    s.row("HudBubble", ['<g transform="translate(28 54) scale(0.8) translate(-32 -64)">%s</g>' %
                        bubble("BubbleClear", 0)])
    return s


# ------------------------------------------------------------------------------------------ cube faces

def candy_top(name, seed):
    light, mid, dark = CANDY[name]
    rnd = random.Random(seed)
    out = ['<rect width="128" height="128" fill="%s"/>' % mid,
           '<rect width="128" height="128" fill="url(#candy%s)" opacity="0.55"/>' % name]
    # frosted tiles with a soft bevel
    for gx in range(2):
        for gy in range(2):
            x, y = gx * 64, gy * 64
            out.append('<rect x="%d" y="%d" width="60" height="60" rx="10" fill="%s" stroke="%s" stroke-width="2"/>' % (
                x + 2, y + 2, light, dark))
            out.append('<rect x="%d" y="%d" width="52" height="50" rx="8" fill="%s" opacity="0.8"/>' % (
                x + 6, y + 6, mid))
            out.append('<path d="M%d %d q20 -8 44 0" stroke="#ffffff" stroke-width="3" fill="none" opacity="0.6"/>' % (
                x + 10, y + 14))
    sprinkle = ["#ffffff", "#ff5a9a", "#5ad8ff", "#ffe066", "#9a6aff", "#6af0a0"]
    for _ in range(22):
        x, y, a = rnd.uniform(6, 122), rnd.uniform(6, 122), rnd.uniform(0, 180)
        out.append('<rect x="%s" y="%s" width="7" height="2.4" rx="1.2" fill="%s" transform="rotate(%s %s %s)"/>' % (
            f(x), f(y), rnd.choice(sprinkle), f(a), f(x + 3.5), f(y + 1.2)))
    return "".join(out)


def candy_side(name):
    light, mid, dark = CANDY[name]
    out = ['<rect width="128" height="128" fill="%s"/>' % mid]
    # diagonal candy stripes under a dripping icing lip
    for k in range(-4, 8):
        out.append('<path d="M%d 128 L%d 0 L%d 0 L%d 128 Z" fill="%s" opacity="0.55"/>' % (
            k * 24, k * 24 + 40, k * 24 + 52, k * 24 + 12, light))
    out.append('<rect y="104" width="128" height="24" fill="%s" opacity="0.55"/>' % dark)
    drip = "M0 0 H128 V34 "
    for k in range(8):
        x = 128 - k * 16
        depth = 40 + (k * 37 % 3) * 12
        drip += "Q%d %d %d %d Q%d %d %d 34 " % (x - 4, depth, x - 8, depth, x - 12, depth, x - 16)
    drip += "Z"
    out.append('<path d="%s" fill="#fff6fb" stroke="%s" stroke-width="2"/>' % (drip, dark))
    out.append('<path d="M0 10 H128" stroke="#ffffff" stroke-width="5" opacity="0.8"/>')
    out.append('<rect width="128" height="128" fill="none" stroke="%s" stroke-width="3"/>' % dark)
    return "".join(out)


def rock(seed, base, light, dark, crystals):
    rnd = random.Random(seed)
    out = ['<rect width="128" height="128" fill="%s"/>' % base]
    for _ in range(16):
        x, y, r = rnd.uniform(0, 128), rnd.uniform(0, 128), rnd.uniform(10, 26)
        out.append('<circle cx="%s" cy="%s" r="%s" fill="%s" opacity="%s"/>' % (
            f(x), f(y), f(r), rnd.choice([light, dark]), f(rnd.uniform(0.25, 0.6))))
    for _ in range(7):
        x, y = rnd.uniform(0, 128), rnd.uniform(0, 128)
        out.append('<path d="M%s %s l%s %s l%s %s" stroke="%s" stroke-width="2" fill="none" opacity="0.7"/>' % (
            f(x), f(y), f(rnd.uniform(-20, 20)), f(rnd.uniform(8, 20)), f(rnd.uniform(-14, 14)),
            f(rnd.uniform(6, 16)), dark))
    colours = ["#ff8cc0", "#86cfff", "#c4a0ff", "#7ee8c0"]
    for k in range(crystals):
        x, y = rnd.uniform(16, 112), rnd.uniform(20, 112)
        c = colours[k % len(colours)]
        h = rnd.uniform(12, 22)
        out.append('<circle cx="%s" cy="%s" r="%s" fill="%s" opacity="0.25"/>' % (f(x), f(y - h / 2), f(h), c))
        out.append('<path d="M%s %s l-5 %s l5 %s l5 %s Z" fill="%s" stroke="#ffffff" stroke-width="1.2" '
                   'opacity="0.95"/>' % (f(x), f(y - h), f(h * 0.6), f(h * 0.4), f(-h * 0.4), c))
    return "".join(out)


def faces():
    out = {}
    for k, name in enumerate(CANDY):
        out["%sTop" % name] = candy_top(name, 40 + k)
        out["%sSide" % name] = candy_side(name)
    out["CaveTop"] = rock(60, "#3a2450", "#5a3a78", "#1e1030", 2)
    return out


def floor_side():
    """64 x (2 x its depth): the front of the cave floor (32 units wide, from 0 down to
    FLOOR_BOTTOM), the ground of the candy cave cut open: a thick white frosting lip over layers
    of rock with veins of candy between them and gumdrops and crystals set in, fading into the
    dark. The layers run level, so that the fronts of the floor's cubes make one ground."""
    w, h = 64, -2 * FLOOR_BOTTOM
    rnd = random.Random(62)
    out = ['<svg xmlns="http://www.w3.org/2000/svg" width="%d" height="%d" viewBox="0 0 %d %d"><defs>' % (w, h, w, h),
           svgkit.linear_gradient("floorG", [(0, "#4a2c66"), (0.4, "#2e1842"), (1, "#12061e")], 0, 0, 0, 1),
           '</defs><rect width="%d" height="%d" fill="url(#floorG)"/>' % (w, h)]
    veins = ["#ff8cc0", "#7ee8c0", "#ffe066", "#86cfff", "#c4a0ff"]
    y = 44.0
    k = 0
    while y < h:
        band = rnd.uniform(34, 58)
        fade = max(0.15, 1.0 - y / h)
        out.append('<rect y="%s" width="%d" height="%s" fill="%s" opacity="%s"/>' % (
            f(y), w, f(band), ["#54347a", "#3e2458", "#4a2c66"][k % 3], f(0.7 * fade)))
        # a wavy candy vein along the layer's top, one colour a layer
        out.append('<path d="M0 %s q16 -5 32 0 t32 0" stroke="%s" stroke-width="3.5" fill="none" opacity="%s"/>' % (
            f(y), veins[k % len(veins)], f(0.85 * fade)))
        out.append('<path d="M0 %s q16 -5 32 0 t32 0" stroke="#150822" stroke-width="1.5" fill="none" '
                   'opacity="%s"/>' % (f(y + 3), f(fade)))
        # a gumdrop or a pebble set in the layer
        gx, gy = rnd.uniform(10, 54), y + band * rnd.uniform(0.35, 0.7)
        if k % 2 == 0:
            c = veins[(k + 2) % len(veins)]
            out.append('<path d="M%s %s q0 -10 8 -10 q8 0 8 10 Z" fill="%s" stroke="#150822" stroke-width="1.5" '
                       'opacity="%s"/>' % (f(gx - 8), f(gy + 4), c, f(fade)))
            out.append('<ellipse cx="%s" cy="%s" rx="2.5" ry="1.5" fill="#ffffff" opacity="%s"/>' % (
                f(gx - 3), f(gy - 2), f(0.7 * fade)))
        else:
            out.append('<ellipse cx="%s" cy="%s" rx="7" ry="5" fill="#5a3a7a" stroke="#150822" stroke-width="1.5" '
                       'opacity="%s"/>' % (f(gx), f(gy), f(fade)))
        y += band
        k += 1
    drip = "M0 0 H64 V30 "
    for k in range(4):
        x = 64 - k * 16
        depth = 36 + (k * 5 % 3) * 8
        drip += "Q%d %d %d %d Q%d %d %d 30 " % (x - 4, depth, x - 8, depth, x - 12, depth, x - 16)
    out.append('<path d="%sZ" fill="#fff6fb" stroke="#c8a0d8" stroke-width="2"/>' % drip)
    out.append('<path d="M0 6 H64" stroke="#ffffff" stroke-width="4"/>')
    for _ in range(6):
        sx, sy = rnd.uniform(4, 56), rnd.uniform(10, 26)
        out.append('<rect x="%s" y="%s" width="6" height="2" rx="1" fill="%s" transform="rotate(%d %s %s)"/>' % (
            f(sx), f(sy), rnd.choice(["#ff5a9a", "#5ad8ff", "#9a6aff", "#ffd23a"]), rnd.randint(0, 180), f(sx), f(sy)))
    out.append('</svg>\n')
    return "".join(out)


def wall_side():
    """64 x (2 x its height): the face of a rock wall as tall as a level (32 units wide, from
    FLOOR_BOTTOM to ROCK_TOP), lumps of rock, cracks and a few glowing crystals, darker towards
    the bottom."""
    w, h = 64, 2 * (ROCK_TOP - FLOOR_BOTTOM)
    rnd = random.Random(61)
    out = ['<svg xmlns="http://www.w3.org/2000/svg" width="%d" height="%d" viewBox="0 0 %d %d"><defs>' % (w, h, w, h),
           svgkit.linear_gradient("wallG", [(0, "#5a3a7a"), (0.5, "#3a2252"), (1, "#1a0c2a")], 0, 0, 0, 1),
           svgkit.linear_gradient("wallS", [(0, "#ffffff"), (0.4, "#ffffff"), (1, "#000000")], 0, 0, 1, 0),
           '</defs><rect width="%d" height="%d" fill="url(#wallG)"/>' % (w, h)]
    y = 0
    while y < h:
        bh = rnd.uniform(34, 70)
        x0 = rnd.uniform(-6, 6)
        out.append('<rect x="%s" y="%s" width="%s" height="%s" rx="12" fill="%s" stroke="#150822" stroke-width="2.5" '
                   'opacity="0.9"/>' % (f(x0 + 3), f(y + 2), f(w - 6), f(bh - 4), rnd.choice(["#4a2c66", "#3e2458",
                                                                                              "#54347a"])))
        out.append('<path d="M%s %s q%s -6 %s 0" stroke="#8a6ab8" stroke-width="3" fill="none" opacity="0.6"/>' % (
            f(x0 + 10), f(y + 10), f(18), f(36)))
        y += bh
    for k in range(4):
        cx, cy = rnd.uniform(18, 46), h * (k + 0.4) / 4 + rnd.uniform(-30, 30)
        c = ["#ff8cc0", "#86cfff", "#c4a0ff", "#7ee8c0"][k]
        out.append('<circle cx="%s" cy="%s" r="22" fill="%s" opacity="0.22"/>' % (f(cx), f(cy - 8), c))
        out.append('<path d="M%s %s l-6 14 l6 5 l6 -5 Z" fill="%s" stroke="#ffffff" stroke-width="1.2"/>' % (
            f(cx), f(cy - 16), c))
    out.append('<rect width="%d" height="%d" fill="url(#wallS)" opacity="0.12"/></svg>\n' % (w, h))
    return "".join(out)


def rock_side(variant):
    """64 x (2 x its height), as a wall's face: the rock that goes on beyond the cave's walls, one
    of five faces laid side by side. Its layers lie at the same heights in every face, so that
    they run on across the rock; each face has its own pebbles, cracks and glowing crystals. A
    shade deeper than the walls, which stand out as the cave's edge."""
    w, h = 64, 2 * (ROCK_TOP - FLOOR_BOTTOM)
    layers = random.Random(80)
    rnd = random.Random(81 + variant)
    out = ['<svg xmlns="http://www.w3.org/2000/svg" width="%d" height="%d" viewBox="0 0 %d %d"><defs>' % (w, h, w, h),
           svgkit.linear_gradient("rockG", [(0, "#3e2656"), (0.55, "#2a1640"), (1, "#12061e")], 0, 0, 0, 1),
           '<radialGradient id="rockGlow" cx="0.5" cy="0.5" r="0.5"><stop offset="0" stop-color="#ffffff" '
           'stop-opacity="0.5"/><stop offset="1" stop-color="#ffffff" stop-opacity="0"/></radialGradient>',
           '</defs><rect width="%d" height="%d" fill="url(#rockG)"/>' % (w, h)]
    # the layers: bands of a shade each, a dark seam and a pale rim at their tops
    y = 0.0
    while y < h:
        band = layers.uniform(46, 96)
        shade = layers.choice(["#4a2c66", "#3a2254", "#452a60", "#33204c"])
        out.append('<rect y="%s" width="%d" height="%s" fill="%s" opacity="%s"/>' % (
            f(y), w, f(band), shade, f(max(0.2, 0.75 - 0.5 * y / h))))
        out.append('<path d="M0 %s H%d" stroke="#150822" stroke-width="3" opacity="0.8"/>' % (f(y), w))
        out.append('<path d="M0 %s H%d" stroke="#8a6ab8" stroke-width="1.5" opacity="0.35"/>' % (f(y + 3), w))
        y += band
    # pebbles and lumps
    for _ in range(int(h / 60)):
        x, yy, r = rnd.uniform(4, 60), rnd.uniform(0, h), rnd.uniform(3, 9)
        out.append('<ellipse cx="%s" cy="%s" rx="%s" ry="%s" fill="%s" stroke="#150822" stroke-width="1.5" '
                   'opacity="%s"/>' % (f(x), f(yy), f(r * 1.3), f(r), rnd.choice(["#5a3a7a", "#4a2c66", "#2e1842"]),
                                       f(max(0.3, 0.9 - yy / h))))
    # cracks
    for _ in range(int(h / 150)):
        x, yy = rnd.uniform(8, 56), rnd.uniform(0, h)
        out.append('<path d="M%s %s l%s %s l%s %s l%s %s" stroke="#12061e" stroke-width="2" fill="none" '
                   'opacity="0.8"/>' % (f(x), f(yy), f(rnd.uniform(-8, 8)), f(rnd.uniform(10, 20)),
                                        f(rnd.uniform(-10, 10)), f(rnd.uniform(8, 18)), f(rnd.uniform(-6, 6)),
                                        f(rnd.uniform(6, 14))))
    # a cluster of glowing crystals in most faces, each at a height of its own
    colours = ["#ff8cc0", "#86cfff", "#c4a0ff", "#7ee8c0", "#ffe066"]
    heights = (None, 0.12, 0.7, 0.38, None)
    if heights[variant % len(heights)] is not None:
        cx, cy = rnd.uniform(18, 46), h * (heights[variant % len(heights)] + rnd.uniform(0.0, 0.1))
        c = colours[variant % len(colours)]
        size = rnd.uniform(0.8, 1.2)
        out.append('<circle cx="%s" cy="%s" r="%s" fill="url(#rockGlow)"/>' % (f(cx), f(cy - 6), f(18 * size)))
        for dx, scale in ((-7, 0.7), (0, 1.0), (6, 0.8)):
            hh = 18 * size * scale
            out.append('<path d="M%s %s l-5 %s l5 %s l5 %s Z" fill="%s" stroke="#ffffff" stroke-width="1" '
                       'opacity="0.95" transform="rotate(%d %s %s)"/>' % (
                           f(cx + dx * size), f(cy - hh), f(hh * 0.75), f(hh * 0.25), f(-hh * 0.25), c, dx * 3,
                           f(cx + dx * size), f(cy)))
    out.append('</svg>\n')
    return "".join(out)


# ------------------------------------------------------------------------------------------ the cave

def cave(kind):
    """1024 x 768, tiles horizontally: a dark cave with stalactites, glowing crystals and a few far
    bubbles. kind 1 plum and rose, 2 deep teal and lilac."""
    rnd = random.Random(70 + kind)
    if kind == 1:
        stops = [(0, "#12061e"), (0.5, "#2a1242"), (1, "#3e1a4e")]
        far, mid, glow_colour = "#2e1646", "#1e0c30", "#ff8cc0"
    else:
        stops = [(0, "#04121e"), (0.5, "#0e2a3e"), (1, "#1e2a50")]
        far, mid, glow_colour = "#123048", "#0a1c30", "#86cfff"
    s = ['<svg xmlns="http://www.w3.org/2000/svg" width="1024" height="768" viewBox="0 0 1024 768"><defs>',
         svgkit.linear_gradient("caveG", stops, 0, 0, 0, 1),
         '<radialGradient id="glowC" cx="0.5" cy="0.5" r="0.5"><stop offset="0" stop-color="%s" stop-opacity="0.5"/>'
         '<stop offset="1" stop-color="%s" stop-opacity="0"/></radialGradient>' % (glow_colour, glow_colour),
         '</defs><rect width="1024" height="768" fill="url(#caveG)"/>']
    # soft glows
    for x, y, r in ((220, 420, 260), (760, 300, 300), (520, 640, 220)):
        for dx in (-1024, 0, 1024):
            s.append('<circle cx="%d" cy="%d" r="%d" fill="url(#glowC)"/>' % (x + dx, y, r))
    # far rock pillars
    for _ in range(9):
        x = rnd.uniform(0, 1024)
        w = rnd.uniform(50, 120)
        left, top, right = rnd.uniform(380, 560), rnd.uniform(300, 420), rnd.uniform(380, 560)
        for dx in (-1024, 0, 1024):
            s.append('<path d="M%s 768 L%s %s Q%s %s %s %s L%s 768 Z" fill="%s" opacity="0.8"/>' % (
                f(x + dx - w / 2), f(x + dx - w / 3), f(left), f(x + dx), f(top), f(x + dx + w / 3), f(right),
                f(x + dx + w / 2), far))
    # stalactites along the top, from x 0 to exactly 1024 so that the picture tiles
    widths = []
    while sum(widths) < 1024:
        widths.append(rnd.uniform(30, 70))
    widths = [w * 1024 / sum(widths) for w in widths]
    x = 0.0
    d = "M0 0 "
    for w in widths:
        h = rnd.uniform(40, 150)
        d += "L%s 20 L%s %s L%s 20 " % (f(x), f(x + w / 2), f(h), f(x + w))
        x += w
    d += "L1024 0 Z"
    s.append('<path d="%s" fill="%s"/>' % (d, mid))
    # glowing crystals in the walls
    colours = ["#ff8cc0", "#86cfff", "#c4a0ff", "#7ee8c0", "#ffe066"]
    s.append("<defs>%s</defs>" % "".join(
        '<radialGradient id="cg%d" cx="0.5" cy="0.5" r="0.5"><stop offset="0" stop-color="%s" stop-opacity="0.55"/>'
        '<stop offset="1" stop-color="%s" stop-opacity="0"/></radialGradient>' % (k, c, c)
        for k, c in enumerate(colours)))
    for k in range(12):
        cx, cy = rnd.uniform(20, 1004), rnd.uniform(200, 720)
        c = colours[k % len(colours)]
        h = rnd.uniform(18, 34)
        # A glow reaching over an edge comes back at the other.
        for wrap in (-1024, 0, 1024):
            gx = cx + wrap
            s.append('<circle cx="%s" cy="%s" r="%s" fill="url(#cg%d)"/>' % (f(gx), f(cy - h / 2), f(h * 2.4),
                                                                            k % len(colours)))
            for dx, k2 in ((-9, 0.6), (0, 1.0), (8, 0.75)):
                hh = h * k2
                s.append('<path d="M%s %s l-6 %s l6 %s l6 %s Z" fill="%s" stroke="#ffffff" stroke-width="1" '
                         'stroke-opacity="0.5" opacity="0.85" transform="rotate(%d %s %s)"/>' % (
                             f(gx + dx), f(cy - hh), f(hh * 0.75), f(hh * 0.25), f(-hh * 0.25), c, dx * 2,
                             f(gx + dx), f(cy)))
    # a few far bubbles
    for _ in range(14):
        cx, cy, r = rnd.uniform(0, 1024), rnd.uniform(80, 700), rnd.uniform(4, 14)
        for wrap in (-1024, 0, 1024):
            s.append('<circle cx="%s" cy="%s" r="%s" fill="none" stroke="#ffffff" stroke-width="1.5" '
                     'opacity="0.25"/>' % (f(cx + wrap), f(cy), f(r)))
    s.append('</svg>\n')
    return "".join(s)


def main():
    spr, tex, bgs = svgkit.art_folders(OUT)
    writer = svgkit.SheetWriter(spr)
    for s in (hero_sheet(), bubble_sheet(), enemy_sheet(), fruit_sheet(), score_sheet(), pop_sheet(),
              particles_sheet(), hud_sheet()):
        writer.write(s)
    writer.animations_write("PellivarArt.json")
    svgkit.faces_write(tex, "Pellivar", faces(), "<defs>%s</defs>" % "".join(DEFS))
    shadow = svgkit.shadow_svg("#1a0628", ((0, 0.55), (0.6, 0.3), (1, 0)), 'circle cx="32" cy="32" r="32"')
    svgkit.pictures_write(tex, [("PellivarCaveSide.svg", wall_side()), ("PellivarFloorSide.svg", floor_side()),
                                ("PellivarShadow.svg", shadow + "\n")] +
                          [("PellivarRock%sSide.svg" % name, rock_side(k)) for k, name in enumerate("ABCDE")])
    svgkit.pictures_write(bgs, [("PellivarCave%d.img.svg" % kind, cave(kind)) for kind in (1, 2)])


if __name__ == "__main__":
    main()
