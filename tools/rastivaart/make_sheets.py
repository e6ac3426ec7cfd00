#!/usr/bin/env python3
"""Writes Rastiva's sprite sheets, cube faces and skies as SVG sources under data/rastiva/Graphics,
and "Sprites/RastivaArt.json", which names every animation.

    python3 tools/rastivaart/make_sheets.py [GRAPHICS_DIR]    (default data/rastiva/Graphics)

Sunset oranges over teal cubes: a round orange hopper in red sneakers, rolling rocks, hourglasses
and three kinds of bouncing foes, drawn with a warm plum ink outline and lit from the top left.
Every sheet is a regular grid, one animation per row, frames left to right; world sprites stand on
the bottom centre of their cell. The hopper's 32 turning frames ("player_1" to "player_32", one
still frame each, 11.25 degrees apart: 1 faces the camera, 9 right, 17 away, 25 left) lie four
rows of eight in "RastivaHero".
"""
import math
import os
import random
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "artkit"))
import svgkit  # noqa: E402
from svgkit import (fmt as f, glow_gradient as glow, linear_gradient as grad, radial_gradient as rgrad,  # noqa: E402
                    star_path)

OUT = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), "../../data/rastiva/Graphics")
INK = "#3a1430"
SW = 2.0
pen = svgkit.Pen(INK, SW)

# The four block sets ("BlockType" 1 to 4): (name, empty cube (light, base, dark), filled cube
# (light, base, dark)). Empty cubes are cool, filled ones glow in the sunset's colours.
BLOCK_SETS = [
    ("Lagoon", ("#9ff2e6", "#1fb3a6", "#0b5e63"), ("#ffd7a0", "#ff8a3d", "#a8401a")),
    ("Dusk", ("#b8c4ff", "#5a6ad8", "#26307a"), ("#fff0a0", "#ffc23d", "#a86a10")),
    ("Mint", ("#c8ffe0", "#3cc58e", "#146a4a"), ("#ffc8dc", "#ff5a8a", "#a01e4a")),
    ("Night", ("#a8d0f0", "#2f6aa0", "#12305a"), ("#ffc8a0", "#ff6b3d", "#a02a12")),
]

DEFS = [
    rgrad("hopperBody", [(0, "#fff0c8"), (0.35, "#ffb45a"), (0.75, "#ff7a2a"), (1, "#b8401a")], 0.36, 0.3, 0.78),
    rgrad("belly", [(0, "#fffaf0"), (1, "#ffd8a8")], 0.4, 0.3, 0.8),
    grad("sneaker", [(0, "#ff8a8a"), (0.5, "#e8283c"), (1, "#8a0a1e")], 0, 0, 0, 1),
    rgrad("rock", [(0, "#e8dccc"), (0.4, "#a8988a"), (0.85, "#6a5a50"), (1, "#3a2e2a")], 0.35, 0.3, 0.8),
    grad("glass", [(0, "#ffffff"), (0.5, "#d8f4ff"), (1, "#88c8e8")], 0, 0, 1, 1),
    grad("sand", [(0, "#ffe6a0"), (1, "#e8a83a")], 0, 0, 0, 1),
    grad("wood", [(0, "#d8884a"), (0.5, "#a8582a"), (1, "#6a3012")], 0, 0, 0, 1),
    rgrad("red", [(0, "#ffd0c8"), (0.4, "#ff4a3a"), (0.85, "#b0141e"), (1, "#60060e")], 0.35, 0.3, 0.8),
    rgrad("green", [(0, "#e0ffc0"), (0.4, "#5ad84a"), (0.85, "#1e8a2a"), (1, "#0a4a18")], 0.35, 0.3, 0.8),
    rgrad("pink", [(0, "#ffe8f6"), (0.4, "#ff8ad0"), (0.85, "#d8409a"), (1, "#7a1a5a")], 0.35, 0.3, 0.8),
    rgrad("eyeWhite", [(0, "#ffffff"), (0.75, "#f0eef8"), (1, "#b8b0c8")], 0.35, 0.3, 0.8),
    grad("disc", [(0, "#fff6c8"), (0.4, "#ffc23d"), (1, "#c8741a")], 0, 0, 0, 1),
    grad("discSide", [(0, "#1fb3a6"), (1, "#0b4e53")], 0, 0, 0, 1),
    grad("gold", [(0, "#fff6c8"), (0.5, "#ffc23d"), (1, "#b86a10")], 0, 0, 0, 1),
    glow("glowGold", "#ffc23d"),
    glow("glowTeal", "#3ce8d8"),
    glow("glowOrange", "#ff8a3d"),
    glow("glowWhite", "#ffffff"),
]


def sheet(name, cell, cols):
    return svgkit.Sheet(name, cell, cols, DEFS)


# ------------------------------------------------------------------------------------------ the hopper

def hopper(angle, squash=0.0, blink=False, arms_up=0.0, look=0.0):
    """64 x 64 cell, the hopper's body (no feet: its sneakers are sprites of their own) turned
    angle degrees from the camera towards the right, standing on y 62. squash above 0 flattens it."""
    a = math.radians(angle)
    sx, cz = math.sin(a), math.cos(a)
    cx, rx, ry = 32, 19 * (1 + 0.5 * squash), 20 * (1 - 0.6 * squash)
    cy = 62 - ry - 2
    out = ['<ellipse cx="32" cy="61" rx="17" ry="3" fill="#000000" opacity="0.18"/>']
    # the tuft of hair on top leans away from the facing
    tuft_x = cx - 4 * sx
    back = cz < 0

    def ear(side):
        ex = cx + side * rx * 0.72 * max(abs(cz), 0.35) - 2 * sx
        return pen.path("M%s %s Q%s %s %s %s Q%s %s %s %s Z" % (
            f(ex - 5), f(cy - ry * 0.55), f(ex + side * 4), f(cy - ry - 12), f(ex + side * 8), f(cy - ry - 6),
            f(ex + side * 6), f(cy - ry * 0.55 + 2), f(ex + 4), f(cy - ry * 0.45)), fill="url(#hopperBody)")

    # arms (little stubs) behind or beside the body
    def arm(side):
        shoulder = (cx + side * rx * 0.8 * max(abs(cz), 0.4), cy + 2)
        if arms_up > 0:
            hand = (shoulder[0] + side * 9, shoulder[1] - 16 * arms_up)
        else:
            hand = (shoulder[0] + side * 6, shoulder[1] + 9)
        return (pen.path("M%s %s L%s %s" % (f(shoulder[0]), f(shoulder[1]), f(hand[0]), f(hand[1])),
                         stroke=INK, sw=6.5) +
                pen.path("M%s %s L%s %s" % (f(shoulder[0]), f(shoulder[1]), f(hand[0]), f(hand[1])),
                         stroke="#ff9a4a", sw=3.6) +
                pen.circle(hand[0], hand[1], 3, "#ffe0b0", sw=1.5))

    out.append(ear(-1) + ear(1))
    out.append(arm(-1) + arm(1))
    # the body
    out.append(pen.ellipse(cx, cy, rx, ry, "url(#hopperBody)"))
    if not back or abs(sx) > 0.6:
        # the cream belly turns with the body
        bx = cx + sx * rx * 0.45
        brx = rx * 0.55 * max(abs(cz), 0.45)
        if cz > -0.3:
            out.append('<ellipse cx="%s" cy="%s" rx="%s" ry="%s" fill="url(#belly)" opacity="0.95"/>' % (
                f(bx), f(cy + ry * 0.35), f(brx), f(ry * 0.5)))
    else:
        # a curl of a tail on the back
        out.append(pen.path("M%s %s q6 -2 6 -7 q0 -5 -5 -4 q-4 1 -2 5" % (f(cx - 3 + 10 * sx), f(cy + ry * 0.5)),
                            fill="none", stroke="#c8561e", sw=3))
    # the face: two big eyes and a round nose, shifted and foreshortened with the turn
    if cz > -0.25:
        face_x = cx + sx * rx * 0.62
        spread = 7.5 * max(cz, 0.25)
        eye_y = cy - ry * 0.22
        for side in (-1, 1):
            if cz < 0.45 and side * sx < 0:
                continue  # the far eye hides behind the head
            ex = face_x + side * spread
            erx = 4.6 * max(abs(cz), 0.55)
            if blink:
                out.append(pen.path("M%s %s q%s 3 %s 0" % (f(ex - erx), f(eye_y + 1), f(erx), f(2 * erx)),
                                    stroke=INK, sw=2))
            else:
                out.append(pen.ellipse(ex, eye_y, erx, 6, "url(#eyeWhite)", sw=1.6))
                px = ex + 1.6 * sx + look * 1.5
                out.append('<ellipse cx="%s" cy="%s" rx="%s" ry="3.4" fill="%s"/>' % (
                    f(px), f(eye_y + 1), f(2.4 * max(abs(cz), 0.6)), INK))
                out.append('<circle cx="%s" cy="%s" r="1.2" fill="#ffffff"/>' % (f(px - 0.9), f(eye_y - 0.6)))
        nose_x = cx + sx * (rx + 3) * 0.85
        out.append(pen.ellipse(nose_x, cy + 3, 4.2, 3.4, "#e84a2a", sw=1.6))
        out.append('<ellipse cx="%s" cy="%s" rx="1.5" ry="1" fill="#ffffff" opacity="0.8"/>' % (
            f(nose_x - 1.2), f(cy + 2)))
        if cz > 0.3:
            out.append(pen.path("M%s %s q3 3 6 0" % (f(face_x - 3), f(cy + 9)), stroke=INK, sw=1.6))
        out.append('<ellipse cx="%s" cy="%s" rx="3" ry="1.8" fill="#ff5a6a" opacity="0.45"/>' % (
            f(face_x + (-11 if sx <= 0.3 else 9) * max(cz, 0.5)), f(cy + 5)))
    # highlight and tuft
    out.append('<ellipse cx="%s" cy="%s" rx="5" ry="3" fill="#ffffff" opacity="0.55"/>' % (
        f(cx - rx * 0.45), f(cy - ry * 0.55)))
    out.append(pen.path("M%s %s q-2 -9 4 -11 q-1 5 3 8" % (f(tuft_x - 3), f(cy - ry + 2)), fill="#ff9a4a", sw=1.6))
    return "".join(out)


def shoe(i):
    """24 x 16 cell: a red sneaker with a white sole, seen from above and the front."""
    return (pen.path("M3 11 Q3 4 10 4 Q15 4 17 7 Q22 8 21 12 L21 13 L3 13 Z", fill="url(#sneaker)", sw=1.6) +
            '<path d="M3.5 12.5 L20.5 12.5" stroke="#ffffff" stroke-width="2.2" stroke-linecap="round"/>' +
            '<path d="M9 6 l3 3 M12 5.5 l2.5 3" stroke="#ffffff" stroke-width="1" opacity="0.9"/>' +
            '<ellipse cx="8" cy="6.5" rx="2.5" ry="1.2" fill="#ffffff" opacity="0.5"/>')


def hero_sheet():
    s = sheet("RastivaHero", (64, 64), 8)
    for r in range(4):
        s.row("PlayerTurn%d" % (r + 1), [hopper((r * 8 + i) * 11.25) for i in range(8)], skip=True)
    looks = [0, 0, 0.6, 0.6, 0, -0.6, -0.6, 0]
    s.row("PlayerIdleFront", [hopper(0, squash=0.04 * math.sin(i * math.pi / 4) ** 2, look=looks[i])
                              for i in range(8)], dur=150, oneshot=True)
    s.row("PlayerIdleFrontBlink", [hopper(0, blink=i in (3, 4)) for i in range(8)], dur=110, oneshot=True)
    s.row("PlayerIdleRight", [hopper(90, squash=0.04 * math.sin(i * math.pi / 4) ** 2) for i in range(8)],
          dur=150, oneshot=True)
    s.row("PlayerIdleRightBlink", [hopper(90, blink=i in (3, 4)) for i in range(8)], dur=110, oneshot=True)
    s.row("PlayerIdleBack", [hopper(180, squash=0.05 * math.sin(i * math.pi / 4) ** 2) for i in range(8)],
          dur=150, oneshot=True)
    s.row("PlayerWin", [hopper(0, squash=[0.15, 0, -0.08, -0.1, -0.08, 0, 0.15, 0.05][i],
                               arms_up=[0.3, 0.8, 1, 1, 1, 0.8, 0.3, 0.5][i]) for i in range(8)], dur=100)
    return s


def hero_animations(s):
    """The 32 still turning frames, each an animation of its own."""
    out = {}
    for k in range(32):
        out["player_%d" % (k + 1)] = {"Filename": "Sprites/RastivaHero", "FrameSize": "64|64",
                                      "ImageSequence": [k + 1], "FrameDuration": 100, "PlayType": "OneShot"}
    return out


# ------------------------------------------------------------------------------------------ NPCs

def rock(i):
    """48 x 48: a boulder rolling (its cracks turn with the frame)."""
    a = i * 60
    out = ['<ellipse cx="24" cy="45" rx="15" ry="2.5" fill="#000000" opacity="0.2"/>',
           pen.path("M8 30 Q6 14 20 9 Q34 5 41 18 Q46 30 38 40 Q28 46 16 43 Q8 39 8 30 Z", fill="url(#rock)")]
    out.append('<g transform="rotate(%d 24 27)">' % a)
    out.append(pen.path("M16 20 l6 4 l-2 7 M28 16 l3 8 l7 2 M22 34 l6 -3", stroke="#4a3a32", sw=1.6))
    out.append('<circle cx="32" cy="33" r="2.5" fill="#8a7a6a" stroke="#4a3a32" stroke-width="1"/>')
    out.append('</g>')
    out.append('<ellipse cx="18" cy="16" rx="6" ry="3.5" fill="#ffffff" opacity="0.45"/>')
    return "".join(out)


def hourglass(i):
    """48 x 48: a wooden hourglass, its sand running down."""
    k = i / 5.0
    out = ['<ellipse cx="24" cy="46" rx="13" ry="2.2" fill="#000000" opacity="0.2"/>',
           '<circle cx="24" cy="26" r="22" fill="url(#glowGold)" opacity="%s"/>' % f(0.35 + 0.15 * math.sin(i))]
    out.append(pen.path("M14 8 L34 8 Q34 18 26 25 Q34 32 34 41 L14 41 Q14 32 22 25 Q14 18 14 8 Z",
                        fill="url(#glass)", sw=1.6))
    # sand: the top heap shrinks, the bottom one grows, a thin stream between
    top = 14 + 8 * k
    out.append('<path d="M%s %s L%s %s L24 24 Z" fill="url(#sand)"/>' % (f(16 + 3 * k), f(top), f(32 - 3 * k), f(top)))
    out.append('<path d="M24 25 L24 39" stroke="#e8a83a" stroke-width="1.4"/>')
    out.append('<path d="M15.5 40 Q24 %s 32.5 40 Z" fill="url(#sand)"/>' % f(36 - 6 * k))
    for y in (5, 41):
        out.append(pen.path("M10 %d L38 %d L38 %d L10 %d Z" % (y, y, y + 4, y + 4), fill="url(#wood)", sw=1.6))
    out.append(pen.path("M12 9 L12 40 M36 9 L36 40", stroke="url(#wood)", sw=2.5))
    out.append('<path d="M17 11 Q18 17 22 21" stroke="#ffffff" stroke-width="2" fill="none" opacity="0.8"/>')
    return "".join(out)


def foe(kind, view, i):
    """48 x 48: one of the three bouncing foes hopping in place, facing view ("Front", "Right" or
    "Back"). Red: a cheeky round imp with little horns; green: a lanky hopper with antennae that
    chases; pink: a wobbly jelly with a curl."""
    phase = i * math.pi / 2
    hop = abs(math.sin(phase)) * 5
    squash = 0.12 if i == 0 else 0.0
    rx, ry = 14 * (1 + squash), 14 * (1 - squash)
    cx, cy = 24, 44 - ry - hop
    out = ['<ellipse cx="24" cy="45" rx="%s" ry="2.4" fill="#000000" opacity="%s"/>' % (
        f(12 - hop), f(0.25 - hop * 0.02))]
    fill = "url(#%s)" % kind
    sx = {"Front": 0.0, "Right": 1.0, "Back": 0.0}[view]
    back = view == "Back"
    if kind == "red":
        for side in (-1, 1):
            hx = cx + side * 7 - 3 * sx
            out.append(pen.path("M%s %s l%s -9 l%s 7 Z" % (f(hx - 3), f(cy - ry + 4), f(side * 2 + 3),
                                                           f(3 - side * 2)), fill="#ffe0a0", sw=1.4))
    elif kind == "green":
        for side in (-1, 1):
            ax = cx + side * 6 - 3 * sx
            wob = 2 * math.sin(phase + side)
            out.append(pen.path("M%s %s q%s -8 %s -14" % (f(ax), f(cy - ry + 3), f(side * 3 + wob), f(side * 5)),
                                stroke=INK, sw=1.6))
            out.append(pen.circle(ax + side * 5, cy - ry - 11, 2.8, "#c8ff5a", sw=1.4))
    if kind == "pink":
        wob = 1.5 * math.sin(phase * 2)
        out.append(pen.path("M%s %s Q%s %s %s %s Q%s %s %s %s Z" % (
            f(cx - rx), f(cy + ry * 0.6), f(cx - rx - wob), f(cy - ry * 1.1), f(cx), f(cy - ry - 3),
            f(cx + rx + wob), f(cy - ry * 1.1), f(cx + rx), f(cy + ry * 0.6)), fill=fill))
        out.append(pen.path("M%s %s Q%s %s %s %s" % (f(cx - rx), f(cy + ry * 0.6), f(cx), f(cy + ry * 1.3),
                                                    f(cx + rx), f(cy + ry * 0.6)), fill=fill))
        out.append(pen.path("M%s %s q-4 -6 1 -8 q4 0 2 4" % (f(cx + 2 - 4 * sx), f(cy - ry - 1)), stroke=INK,
                            sw=1.6))
    else:
        out.append(pen.ellipse(cx, cy, rx, ry, fill))
    out.append('<ellipse cx="%s" cy="%s" rx="4" ry="2.5" fill="#ffffff" opacity="0.6"/>' % (
        f(cx - 6), f(cy - ry * 0.55)))
    if back:
        out.append(pen.path("M%s %s q4 3 8 0" % (f(cx - 4), f(cy + 3)), stroke=INK, sw=1.2, extra='opacity="0.5"'))
        return "".join(out)
    face_x = cx + 7 * sx
    spread = 4.5 if sx == 0 else 2.5
    for side in (-1, 1):
        if sx and side < 0:
            continue
        ex = face_x + side * spread if not sx else face_x + 1
        if kind == "red":
            out.append(pen.ellipse(ex, cy - 3, 3.2, 3.8, "url(#eyeWhite)", sw=1.3))
            out.append('<circle cx="%s" cy="%s" r="1.8" fill="%s"/>' % (f(ex + 0.8 * (1 if sx else -side * 0.3)),
                                                                     f(cy - 2.5), INK))
            out.append(pen.path("M%s %s l%s 2" % (f(ex - 3 * side if not sx else ex - 3), f(cy - 8),
                                                  f(5 * side if not sx else 5)), stroke=INK, sw=1.6))
        elif kind == "green":
            out.append(pen.ellipse(ex, cy - 3, 3.4, 4.4, "url(#eyeWhite)", sw=1.3))
            out.append('<circle cx="%s" cy="%s" r="2" fill="%s"/>' % (f(ex + (1.2 if sx else 0)), f(cy - 2), INK))
        else:
            out.append(pen.ellipse(ex, cy - 2, 3, 3.6, "url(#eyeWhite)", sw=1.3))
            out.append('<circle cx="%s" cy="%s" r="1.7" fill="%s"/>' % (f(ex + (1 if sx else 0)), f(cy - 1.5), INK))
    if kind == "red":
        out.append(pen.path("M%s %s q%s 5 %s 0" % (f(face_x - 5 + 2 * sx), f(cy + 4), f(5 - 2 * sx), f(10 - 4 * sx)),
                            fill="#ffffff", sw=1.4))
    elif kind == "green":
        out.append(pen.path("M%s %s q4 -2 8 0" % (f(face_x - 4 + 2 * sx), f(cy + 6)), stroke=INK, sw=1.6))
    else:
        out.append(pen.ellipse(face_x + 0.5 * sx, cy + 5, 2.2, 1.8, "#7a1a5a", sw=1.0))
    return "".join(out)


def platform(i):
    """48 x 48: the escape platform, a golden disc hovering on a teal jet, its top at the cell's top."""
    pulse = 0.5 + 0.5 * math.sin(i * math.pi / 2)
    out = ['<ellipse cx="24" cy="30" rx="10" ry="20" fill="url(#glowTeal)" opacity="%s"/>' % f(0.5 + 0.3 * pulse)]
    for k in range(3):
        y = 20 + ((i * 6 + k * 9) % 26)
        out.append('<ellipse cx="24" cy="%s" rx="%s" ry="1.6" fill="none" stroke="#aef8ff" stroke-width="1.4" '
                   'opacity="%s"/>' % (f(y), f(9 - y * 0.12), f(0.9 - (y - 20) / 30)))
    out.append(pen.path("M3 9 L3 13 Q24 22 45 13 L45 9 Z", fill="url(#discSide)"))
    out.append(pen.ellipse(24, 9, 21, 7, "url(#disc)"))
    out.append('<ellipse cx="24" cy="9" rx="13" ry="3.6" fill="none" stroke="#ffffff" stroke-width="1.5" '
               'opacity="0.7"/>')
    for k in range(6):
        t = k * math.pi / 3 + i * math.pi / 6
        out.append('<circle cx="%s" cy="%s" r="1.4" fill="#aef8ff"/>' % (f(24 + 17 * math.cos(t)),
                                                                       f(14 + 2.5 * math.sin(t) + 1)))
    return "".join(out)


def icon(kind):
    """56 x 56 icons for the tally and the lives panel."""
    back = '<circle cx="28" cy="28" r="27" fill="url(#glowGold)" opacity="0.45"/>'
    if kind == "ClockIcon":
        return back + '<g transform="translate(4 2)">%s</g>' % hourglass(2)
    if kind == "RockIcon":
        return back + '<g transform="translate(4 4)">%s</g>' % rock(0)
    if kind in ("GreenEnemyIcon", "RedEnemyIcon", "PinkEnemyIcon"):
        colour = {"Green": "green", "Red": "red", "Pink": "pink"}[kind[:-9]]
        return back + '<g transform="translate(4 6)">%s</g>' % foe(colour, "Front", 1)
    raise ValueError(kind)


def lives(n, i):
    """120 x 56: n little hoppers side by side, one of them waving in turn."""
    out = []
    for k in range(n):
        wave = 1.0 if (i // 2) % n == k and i % 2 else 0.0
        out.append('<g transform="translate(%d 2) scale(0.78)">%s</g>' % (2 + k * 38, hopper(0, arms_up=wave)))
    return "".join(out)


def particle(kind):
    """32 x 32 centred pictures for the effects (white or pale, tinted by the effects)."""
    if kind == "Spark":
        return ('<circle cx="16" cy="16" r="15" fill="url(#glowWhite)" opacity="0.6"/>'
                '<path d="M16 2 L18.5 13.5 L30 16 L18.5 18.5 L16 30 L13.5 18.5 L2 16 L13.5 13.5 Z" fill="#ffffff"/>')
    if kind == "Dot":
        return '<circle cx="16" cy="16" r="14" fill="url(#glowWhite)"/><circle cx="16" cy="16" r="5" fill="#ffffff"/>'
    if kind == "Puff":
        return ('<g fill="#ffffff" opacity="0.85"><circle cx="12" cy="18" r="8"/><circle cx="20" cy="16" r="9"/>'
                '<circle cx="16" cy="11" r="7"/></g>')
    if kind == "Star":
        return '<path d="%s" fill="#ffffff" stroke="#fff0c0" stroke-width="1"/>' % star_path(16, 16, 14, 6)
    if kind == "Ring":
        return '<circle cx="16" cy="16" r="12" fill="none" stroke="#ffffff" stroke-width="3"/>'
    if kind == "Flare":
        # A firework's spark: a white star in a dark plum rim, so that its tint reads on the pale
        # sunset sky as well as on the dark one.
        return ('<path d="M16 1.5 L19.5 12.5 L30.5 16 L19.5 19.5 L16 30.5 L12.5 19.5 L1.5 16 L12.5 12.5 Z" '
                'fill="#ffffff" stroke="#2a0a20" stroke-width="2.4" stroke-linejoin="round"/>')
    raise ValueError(kind)


# ------------------------------------------------------------------------------------------ cube faces

def top_face(colours, mark, shade):
    """128 x 128 top of a cube: a rounded tile bevelled from the top left, with its mark (None, "box2",
    "star", "halfstar", "fullstar", "bulb", "bulblit", "check") and, when shade, the shadow of a higher
    neighbour falling over its left part."""
    light, base, dark = colours
    out = ['<defs><linearGradient id="p" x1="0" y1="0" x2="1" y2="1"><stop offset="0" stop-color="%s"/>'
           '<stop offset="0.6" stop-color="%s"/><stop offset="1" stop-color="%s"/></linearGradient>'
           '<radialGradient id="g" cx="0.35" cy="0.3" r="0.7"><stop offset="0" stop-color="#ffffff" '
           'stop-opacity="0.45"/><stop offset="1" stop-color="#ffffff" stop-opacity="0"/></radialGradient>'
           '<linearGradient id="sh" x1="0" y1="0" x2="1" y2="0"><stop offset="0" stop-color="#1a0820" '
           'stop-opacity="0.62"/><stop offset="0.55" stop-color="#1a0820" stop-opacity="0.4"/>'
           '<stop offset="0.75" stop-color="#1a0820" stop-opacity="0"/></linearGradient>%s</defs>'
           % (light, base, dark, "".join(DEFS)),
           '<rect width="128" height="128" fill="%s"/>' % dark,
           '<path d="M0 0 L128 0 L118 10 L10 10 L10 118 L0 128 Z" fill="%s"/>' % light,
           '<rect x="10" y="10" width="108" height="108" rx="10" fill="url(#p)"/>',
           '<rect x="10" y="10" width="108" height="108" rx="10" fill="url(#g)"/>',
           '<rect x="20" y="20" width="88" height="88" rx="8" fill="none" stroke="#ffffff" stroke-width="2" '
           'opacity="0.35"/>']
    if mark == "box2":
        out.append('<path d="M64 28 L100 64 L64 100 L28 64 Z" fill="none" stroke="#ffffff" stroke-width="5" '
                   'opacity="0.6" stroke-linejoin="round"/>')
        out.append('<circle cx="64" cy="64" r="8" fill="#ffffff" opacity="0.5"/>')
    elif mark == "check":
        out.append('<path d="M64 30 L98 64 L64 98 L30 64 Z" fill="#ffffff" opacity="0.28" stroke="#ffffff" '
                   'stroke-width="4" stroke-linejoin="round"/>')
        out.append('<circle cx="64" cy="64" r="12" fill="#fffbe8" stroke="%s" stroke-width="3"/>' % INK)
    elif mark in ("star", "halfstar", "fullstar"):
        d = star_path(64, 67, 40, 17)
        out.append('<path d="%s" fill="%s" opacity="0.55" stroke="%s" stroke-width="4" stroke-linejoin="round"/>'
                   % (d, dark, INK))
        if mark == "halfstar":
            out.append('<clipPath id="half"><rect x="0" y="0" width="64" height="128"/></clipPath>'
                       '<path d="%s" fill="url(#gold)" clip-path="url(#half)"/>' % d)
        if mark == "fullstar":
            out.append('<circle cx="64" cy="67" r="54" fill="url(#glowGold)" opacity="0.6"/>')
            out.append('<path d="%s" fill="url(#gold)"/>' % d)
        out.append('<path d="%s" fill="none" stroke="%s" stroke-width="4" stroke-linejoin="round"/>' % (d, INK))
        out.append('<path d="%s" fill="none" stroke="#ffffff" stroke-width="1.5" opacity="0.6" '
                   'stroke-linejoin="round"/>' % star_path(64, 67, 33, 14))
    elif mark in ("bulb", "bulblit"):
        lit = mark == "bulblit"
        if lit:
            out.append('<circle cx="64" cy="56" r="56" fill="url(#glowGold)"/>')
            for k in range(8):
                t = k * math.pi / 4
                out.append('<path d="M%s %s L%s %s" stroke="#fff6c8" stroke-width="5" stroke-linecap="round"/>' % (
                    f(64 + 36 * math.cos(t)), f(56 + 36 * math.sin(t)), f(64 + 48 * math.cos(t)),
                    f(56 + 48 * math.sin(t))))
        out.append('<path d="M46 56 A18 18 0 1 1 82 56 Q82 68 74 76 L74 84 L54 84 L54 76 Q46 68 46 56 Z" '
                   'fill="%s" stroke="%s" stroke-width="4" stroke-linejoin="round"/>' % (
                       "#fff6b0" if lit else "#3a4a5a", INK))
        out.append('<path d="M55 56 Q56 46 64 44" stroke="#ffffff" stroke-width="4" fill="none" '
                   'stroke-linecap="round" opacity="%s"/>' % ("0.9" if lit else "0.35"))
        out.append('<rect x="53" y="84" width="22" height="12" rx="3" fill="#a8b0c0" stroke="%s" '
                   'stroke-width="3"/>' % INK)
    if shade:
        out.append('<rect width="128" height="128" fill="url(#sh)"/>')
    out.append('<rect x="1.5" y="1.5" width="125" height="125" fill="none" stroke="%s" stroke-width="3"/>' % INK)
    return "".join(out)


def side_face(colours, shade):
    """128 x 128 side of a cube: darker than its top, a light lip under the top edge, soft stripes."""
    light, base, dark = colours
    out = ['<defs><linearGradient id="s" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="%s"/>'
           '<stop offset="1" stop-color="%s"/></linearGradient></defs>' % (base, dark),
           '<rect width="128" height="128" fill="url(#s)"/>',
           '<rect width="128" height="12" fill="%s"/>' % light,
           '<rect y="12" width="128" height="4" fill="#ffffff" opacity="0.35"/>']
    for y in (44, 76, 108):
        out.append('<rect x="10" y="%d" width="108" height="6" rx="3" fill="%s" opacity="0.45"/>' % (y, dark))
    out.append('<rect x="10" y="26" width="22" height="90" rx="6" fill="#ffffff" opacity="0.08"/>')
    if shade:
        out.append('<rect width="128" height="128" fill="#1a0820" opacity="0.3"/>')
    out.append('<rect x="1.5" y="1.5" width="125" height="125" fill="none" stroke="%s" stroke-width="3"/>' % INK)
    return "".join(out)


# The top marks of the cube types the layouts use: 1 'A' and 2 'B' boxes, 3 'C' a star, 4 'D' a bulb,
# 9 the half-filled star, 10 and 11 the filled boxes, 12 the filled star, 13 the lit bulb.
CUBE_LOOKS = {1: (False, None), 2: (False, "box2"), 3: (False, "star"), 4: (False, "bulb"),
              9: (False, "halfstar"), 10: (True, "check"), 11: (True, None), 12: (True, "fullstar"),
              13: (True, "bulblit")}


def texture_names(block_set, cube_type, shaded):
    """(top, side) texture names of a cube type of a block set (1 to 4)."""
    name = BLOCK_SETS[block_set - 1][0]
    filled, _ = CUBE_LOOKS[cube_type]
    suffix = "Shade" if shaded else ""
    return ("Rastiva%sTop%d%s" % (name, cube_type, suffix),
            "Rastiva%sSide%s%s" % (name, "Filled" if filled else "", suffix))


# ------------------------------------------------------------------------------------------ skies

SKY_LOOKS = {
    # top, middle, horizon, sun, sea
    1: ("#3a1a6a", "#c8487a", "#ffb35a", "#fff0a0", "#1e8a9a"),
    2: ("#1a1040", "#7a2a7a", "#ff7a4a", "#ffd07a", "#186a8a"),
}


def sky(n):
    """1024 x 768, tiles horizontally: a sunset over a teal sea, banded clouds and far islands of cubes."""
    top, mid, low, sun, sea = SKY_LOOKS[n]
    rnd = random.Random(80 + n)
    w, h = 1024, 768
    horizon = 560
    s = ['<svg xmlns="http://www.w3.org/2000/svg" width="%d" height="%d" viewBox="0 0 %d %d"><defs>' % (w, h, w, h),
         '<linearGradient id="sky" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="%s"/>'
         '<stop offset="0.5" stop-color="%s"/><stop offset="1" stop-color="%s"/></linearGradient>' % (top, mid, low),
         '<linearGradient id="sea" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="%s"/>'
         '<stop offset="1" stop-color="#0a2a3a"/></linearGradient>' % sea,
         '<radialGradient id="sun" cx="0.5" cy="0.5" r="0.5"><stop offset="0" stop-color="#ffffff"/>'
         '<stop offset="0.35" stop-color="%s"/><stop offset="1" stop-color="%s" stop-opacity="0"/></radialGradient>'
         % (sun, low),
         '<filter id="blur" x="-50%" y="-50%" width="200%" height="200%"><feGaussianBlur stdDeviation="6"/></filter>',
         '</defs>', '<rect width="%d" height="%d" fill="url(#sky)"/>' % (w, h)]
    sun_x = 300 if n == 1 else 700
    s.append('<circle cx="%d" cy="%d" r="220" fill="url(#sun)" opacity="0.8"/>' % (sun_x, horizon - 40))
    s.append('<circle cx="%d" cy="%d" r="70" fill="%s"/>' % (sun_x, horizon - 40, sun))
    # long banded clouds, lit from below by the sun
    for k in range(9):
        cx, cy = rnd.uniform(0, w), rnd.uniform(90, horizon - 120)
        rx, ry = rnd.uniform(90, 220), rnd.uniform(10, 22)
        for dx in (-w, 0, w):
            s.append('<ellipse cx="%s" cy="%s" rx="%s" ry="%s" fill="%s" opacity="0.55" filter="url(#blur)"/>' % (
                f(cx + dx), f(cy), f(rx), f(ry), "#ffd0a0" if k % 2 else "#ff8aa0"))
            s.append('<ellipse cx="%s" cy="%s" rx="%s" ry="%s" fill="#fff4d8" opacity="0.35"/>' % (
                f(cx + dx), f(cy + ry * 0.5), f(rx * 0.7), f(ry * 0.25)))
    s.append('<rect y="%d" width="%d" height="%d" fill="url(#sea)"/>' % (horizon, w, h - horizon))
    # the sun's glitter on the sea
    for k in range(40):
        y = horizon + 6 + k * 5
        half = 30 + k * 3
        s.append('<rect x="%s" y="%d" width="%s" height="2" fill="%s" opacity="%s"/>' % (
            f(sun_x - half * rnd.uniform(0.3, 1)), y, f(half * rnd.uniform(0.4, 1.6)), sun, f(0.7 - k * 0.015)))
    # far islands: little stepped pyramids of cubes on the horizon
    for k in range(6):
        cx = 90 + k * 170 + rnd.uniform(-30, 30)
        size = rnd.uniform(9, 14)
        steps = rnd.randint(2, 4)
        for r in range(steps):
            for c in range(steps - r):
                x = cx + (c - (steps - r - 1) / 2.0) * size * 2
                y = horizon - r * size * 1.2
                s.append('<rect x="%s" y="%s" width="%s" height="%s" fill="%s" opacity="0.75" stroke="%s" '
                         'stroke-width="1"/>' % (f(x - size), f(y - size * 1.2), f(size * 2), f(size * 1.2),
                                                 "#2a6a7a" if (r + c) % 2 else "#3a8a8a", top))
    s.append('</svg>\n')
    return "".join(s)


# ------------------------------------------------------------------------------------------ writing

def main():
    sprites, textures, skies = svgkit.art_folders(OUT)
    writer = svgkit.SheetWriter(sprites)

    s = hero_sheet()
    writer.write(s)
    writer.animations.update(hero_animations(s))
    s = sheet("RastivaShoes", (24, 16), 1)
    s.row("PlayerShoes", [shoe(0)])
    writer.write(s)
    s = sheet("RastivaThings", (48, 48), 6)
    s.row("Rock", [rock(i) for i in range(6)], dur=90)
    s.row("Hourglass", [hourglass(i) for i in range(6)], dur=160)
    s.row("Platform", [platform(i) for i in range(4)], dur=120)
    writer.write(s)
    s = sheet("RastivaFoes", (48, 48), 4)
    for kind, name in (("red", "Red"), ("green", "Green"), ("pink", "Pink")):
        for view in ("Front", "Right", "Back"):
            s.row(name + view, [foe(kind, view, i) for i in range(4)], dur=110)
    writer.write(s)
    s = sheet("RastivaIcons", (56, 56), 1)
    for name in ("ClockIcon", "RockIcon", "GreenEnemyIcon", "RedEnemyIcon", "PinkEnemyIcon"):
        s.row(name, [icon(name)])
    writer.write(s)
    s = sheet("RastivaLives", (120, 56), 8)
    for n in (1, 2, 3):
        s.row("Lives%d" % n, [lives(n, i) for i in range(8)], dur=220)
    writer.write(s)
    s = sheet("RastivaParticles", (32, 32), 1)
    for name in ("Spark", "Dot", "Puff", "Star", "Ring", "Flare"):
        s.row(name, [particle(name)], center=True)
    writer.write(s)
    writer.animations_write("RastivaArt.json")

    faces = []
    for block_set in range(1, len(BLOCK_SETS) + 1):
        _, empty, filled = BLOCK_SETS[block_set - 1]
        for cube_type, (is_filled, mark) in CUBE_LOOKS.items():
            for shaded in (False, True):
                top, side = texture_names(block_set, cube_type, shaded)
                faces.append((top, top_face(filled if is_filled else empty, mark, shaded)))
                faces.append((side, side_face(filled if is_filled else empty, shaded)))
    svgkit.faces_write(textures, "", faces, end="")
    shadow = svgkit.shadow_svg("#2a0a20", ((0, 0.65), (0.6, 0.3), (1, 0)), 'rect width="64" height="64"')
    svgkit.pictures_write(textures, [("RastivaShadow.svg", shadow + "\n")])
    svgkit.pictures_write(skies, [("RastivaSky%d.img.svg" % n, sky(n)) for n in SKY_LOOKS])


if __name__ == "__main__":
    main()
