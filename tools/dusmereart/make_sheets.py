#!/usr/bin/env python3
"""Writes Dusmere's sprite sheets, cube faces, skies and particle pictures as SVG sources under
data/dusmere/Graphics, and "Sprites/DusmereArt.json", which names every animation.

    python3 tools/dusmereart/make_sheets.py [GRAPHICS_DIR]    (default data/dusmere/Graphics)

Every sheet is a regular grid, one animation per row, frames left to right. World sprites stand on
the bottom centre of their cell; animals face right (the game mirrors them). Light comes from the
top left; every shape has a dark brown outline.
"""
import math
import os
import random
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "artkit"))
import svgkit  # noqa: E402
from svgkit import fmt as f, glow_gradient as glow, linear_gradient as grad, radial_gradient as rgrad  # noqa: E402

OUT = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), "../../data/dusmere/Graphics")
INK = "#21170c"
SW = 2.0
pen = svgkit.Pen(INK, SW)
GOLD, GOLD_LIGHT, JUNGLE, JUNGLE_LIGHT, SAND = "#f2b632", "#ffe79a", "#2f7d32", "#8fd15a", "#d9b57a"


DEFS = [
    grad("khaki", [(0, "#f3dca0"), (0.5, "#c9a45e"), (1, "#7d6232")]),
    grad("shorts", [(0, "#a89060"), (1, "#5a4a2a")]),
    grad("boot", [(0, "#8a5a32"), (1, "#3a2210")]),
    rgrad("skin", [(0, "#ffe2c0"), (0.5, "#eab286"), (1, "#a8704a")]),
    rgrad("helmet", [(0, "#fffbe8"), (0.4, "#efe0b0"), (1, "#a8925a")], 0.3, 0.25, 0.8),
    grad("pack", [(0, "#7aa04a"), (1, "#2e4a1c")]),
    rgrad("rhinoGrey", [(0, "#d8d2c8"), (0.45, "#9a9288"), (1, "#4a443e")], 0.35, 0.25, 0.8),
    rgrad("rhinoDark", [(0, "#b0a090"), (0.45, "#6e5e52"), (1, "#2e241e")], 0.35, 0.25, 0.8),
    grad("saddle", [(0, "#ff6a4a"), (0.5, "#c8281e"), (1, "#6a0e0e")]),
    grad("horn", [(0, "#fffbe8"), (1, "#b8a478")]),
    rgrad("parrotRed", [(0, "#ffb0a0"), (0.4, "#e8322a"), (1, "#7a0e10")], 0.35, 0.3, 0.8),
    grad("parrotWing", [(0, "#ffe04a"), (0.35, "#2a9ae8"), (1, "#123a8a")]),
    rgrad("toucanBody", [(0, "#6a6a7a"), (0.5, "#22222e"), (1, "#08080c")], 0.35, 0.3, 0.8),
    grad("toucanBeak", [(0, "#ffe85a"), (0.5, "#ff9a1a"), (1, "#d8401a")], 0, 0, 1, 0),
    rgrad("fur", [(0, "#d8a070"), (0.45, "#8a5228"), (1, "#3e2010")], 0.35, 0.3, 0.8),
    rgrad("monkeyFace", [(0, "#ffe8c8"), (1, "#d8a878")]),
    grad("wood", [(0, "#e0a05a"), (0.5, "#a8642a"), (1, "#5a2e10")], 0, 0, 1, 0),
    grad("hoop", [(0, "#c8c8c8"), (1, "#4a4a52")]),
    grad("gold", [(0, "#fff4b0"), (0.4, GOLD), (1, "#8a5a0a")]),
    grad("bone", [(0, "#fffff4"), (0.5, "#efe4c8"), (1, "#a8946a")]),
    rgrad("ruby", [(0, "#ffe0e8"), (0.3, "#ff4a6a"), (1, "#6a0a1e")]),
    rgrad("emerald", [(0, "#e0ffe8"), (0.3, "#2ae07a"), (1, "#0a5a2a")]),
    rgrad("sapphire", [(0, "#e0f0ff"), (0.3, "#3a8aff"), (1, "#0a1e6a")]),
    grad("leaf", [(0, JUNGLE_LIGHT), (0.5, "#3f9a3a"), (1, "#17501e")]),
    grad("leafDark", [(0, "#5aa84a"), (1, "#0e3a16")]),
    grad("stone", [(0, "#f0dcae"), (0.5, "#c4a26a"), (1, "#6e5634")]),
    grad("stoneGrey", [(0, "#c8c8b8"), (0.5, "#8a8a7a"), (1, "#3e3e34")]),
    rgrad("fire", [(0, "#ffffff"), (0.25, "#fff4a0"), (0.55, "#ff9a2a"), (0.85, "#e0402a"), (1, "#80102a")],
          0.5, 0.7, 0.6),
    grad("trap", [(0, "#c8f060"), (0.5, "#58a82a"), (1, "#1e4a10")]),
    grad("trapInside", [(0, "#ff8a8a"), (1, "#a01e3a")]),
    rgrad("poison", [(0, "#ffe0ff"), (0.35, "#c85ae8"), (1, "#4a0a6a")], 0.4, 0.3, 0.8),
    grad("scorpion", [(0, "#ffb45a"), (0.5, "#c8621a"), (1, "#5a220a")]),
    grad("thorn", [(0, "#6aa040"), (1, "#1a3a12")]),
    grad("bramble", [(0, "#a8607a"), (1, "#3a1a2a")]),
    grad("cactus", [(0, "#a8e070"), (0.5, "#4a9a3a"), (1, "#1a4a1a")], 0, 0, 1, 0),
    glow("glowGold", GOLD),
    glow("glowWhite", "#fff8e0"),
    glow("glowGreen", "#8aff6a"),
    glow("glowPurple", "#d05aff"),
    glow("glowOrange", "#ff9a2a"),
]


def sheet(name, cell, cols):
    return svgkit.Sheet(name, cell, cols, DEFS)


def shadow_ellipse(cx, cy, rx, ry=None):
    return '<ellipse cx="%s" cy="%s" rx="%s" ry="%s" fill="#000000" opacity="0.0"/>' % (
        f(cx), f(cy), f(rx), f(ry or rx * 0.3))


# ------------------------------------------------------------------------------------------ hero

def hero(angle, phase=0.0, arms_up=0.0, sit=False, bob=0.0):
    """The explorer in a 64 x 80 cell, feet at (32, 77). angle 0 faces the viewer, 90 right, 180
    away; phase is the walk cycle in radians; arms_up 0..1 raises both arms."""
    a = math.radians(angle)
    sx, cz = math.sin(a), math.cos(a)  # sideways, towards the viewer
    swing = math.sin(phase)
    lift = abs(math.sin(phase)) * 3
    y0 = 77 - lift * 0.6 + bob
    parts = []
    hip_y = y0 - 24
    # legs: swing along x in side views, lift in front views
    for side in (-1, 1):
        front_leg = side * swing
        lx = 32 + side * 5 * abs(cz) + front_leg * 7 * abs(sx)
        ly = y0 - max(0.0, front_leg) * 4 * abs(cz)
        if sit:
            lx, ly = 32 + side * 11, y0 - 6
        parts.append((0 if side * sx >= 0 else -1, pen.path(
            "M%s %s L%s %s" % (f(32 + side * 4 * abs(cz)), f(hip_y + 2), f(lx), f(ly - 5)),
            stroke=INK, sw=7.5) + pen.path("M%s %s L%s %s" % (f(32 + side * 4 * abs(cz)), f(hip_y + 2), f(lx),
                                                              f(ly - 5)), stroke="url(#skin)", sw=4.5) +
            pen.ellipse(lx + sx * 2, ly - 2.5, 4.5, 3.2, "url(#boot)")))
    parts.sort(key=lambda p: p[0])
    out = [p[1] for p in parts]
    # shorts
    out.append(pen.path("M%s %s Q32 %s %s %s L%s %s Q32 %s %s %s Z" % (
        f(32 - 8), f(hip_y - 4), f(hip_y - 7), f(32 + 8), f(hip_y - 4), f(32 + 8.5), f(hip_y + 5), f(hip_y + 3),
        f(32 - 8.5), f(hip_y + 5)), fill="url(#shorts)"))
    # backpack behind the body when seen from the front
    pack = pen.path("M%s %s q%s -3 %s 0 l0 13 q%s 3 %s 0 Z" % (
        f(32 - 7 - 4 * sx), f(hip_y - 20), f(7), f(14), f(-7), f(-14)), fill="url(#pack)") + pen.path(
        "M%s %s l14 0" % (f(32 - 7 - 4 * sx), f(hip_y - 13)), stroke="#1e3010", sw=1.5)
    if cz > 0.2:
        out.append(pen.path("M%s %s l0 14" % (f(32 - 9 * sx - 5), f(hip_y - 18)), stroke="#6a4a22", sw=2.5))
    # arms behind
    arm_swing = -swing * 6
    def arm(side):
        shoulder_x = 32 + side * 9 * max(abs(cz), 0.45)
        sy = hip_y - 18
        if arms_up > 0:
            hx, hy = shoulder_x + side * 7, sy - 14 * arms_up
        elif sit:
            hx, hy = shoulder_x + side * 3 + 4 * sx, sy + 9
        else:
            hx = shoulder_x + side * 2 + arm_swing * side * abs(sx) * side + (arm_swing * 0.3 if abs(sx) > 0.5 else 0)
            hy = sy + 13 - (arm_swing * side * 0.4 * abs(cz))
        return (pen.path("M%s %s L%s %s" % (f(shoulder_x), f(sy + 1), f(hx), f(hy)), stroke=INK, sw=7) +
                pen.path("M%s %s L%s %s" % (f(shoulder_x), f(sy + 1), f(hx), f(hy)), stroke="url(#khaki)", sw=4.2) +
                pen.circle(hx, hy + 1, 2.8, "url(#skin)", sw=1.5))
    far_side = -1 if sx >= 0 else 1
    if cz < -0.2 or abs(sx) > 0.6:
        out.append(arm(far_side))
    # torso
    out.append(pen.path("M%s %s Q32 %s %s %s L%s %s Q32 %s %s %s Z" % (
        f(32 - 9.5), f(hip_y - 19), f(hip_y - 24), f(32 + 9.5), f(hip_y - 19), f(32 + 8.5), f(hip_y - 2),
        f(hip_y + 1), f(32 - 8.5), f(hip_y - 2)), fill="url(#khaki)"))
    out.append(pen.path("M%s %s L%s %s" % (f(32 - 8.5), f(hip_y - 3), f(32 + 8.5), f(hip_y - 3)),
                        stroke="#5a3a18", sw=2.5))
    out.append('<rect x="%s" y="%s" width="4" height="3" fill="%s"/>' % (f(30 + 6 * sx), f(hip_y - 4.5), GOLD))
    if cz > -0.3:
        # collar and shirt pockets
        out.append(pen.path("M%s %s l3 4 l3 -4" % (f(29 + 6 * sx), f(hip_y - 21)), fill="#f8e8b8", sw=1.2))
    if cz < 0.1:
        out.append(pack)
    if not (cz < -0.2 or abs(sx) > 0.6):
        out.append(arm(far_side))
    out.append(arm(-far_side))
    # head
    hy = hip_y - 29
    out.append(pen.circle(32 + 1.5 * sx, hy, 8.5, "url(#skin)"))
    if cz > -0.35:
        ex = 32 + 5 * sx
        for side in (-1, 1):
            if cz < 0.35 and side * sx < 0:
                continue
            out.append('<ellipse cx="%s" cy="%s" rx="1.3" ry="1.8" fill="%s"/>' % (
                f(ex + side * 3 * cz), f(hy + 1), INK))
        out.append(pen.path("M%s %s q2 1.5 4 0" % (f(ex - 2), f(hy + 5)), stroke="#8a3a2a", sw=1.2))
        out.append('<ellipse cx="%s" cy="%s" rx="2" ry="1.2" fill="#ff8a7a" opacity="0.5"/>' % (
            f(ex - 4 * cz + 1), f(hy + 3.5)))
    else:
        out.append(pen.path("M%s %s q6 4 12 0" % (f(26), f(hy + 3)), stroke="#a8704a", sw=1.0))
    # pith helmet: brim, dome, green band
    out.append(pen.ellipse(32 + 1.5 * sx, hy - 4, 13, 3.6, "url(#helmet)"))
    out.append(pen.path("M%s %s Q%s %s %s %s Z" % (f(24 + 1.5 * sx), f(hy - 4.5), f(32 + 1.5 * sx), f(hy - 25),
                                                   f(40 + 1.5 * sx), f(hy - 4.5)), fill="url(#helmet)"))
    out.append(pen.path("M%s %s Q%s %s %s %s" % (f(24.6 + 1.5 * sx), f(hy - 7), f(32 + 1.5 * sx), f(hy - 9.5),
                                                f(39.4 + 1.5 * sx), f(hy - 7)), stroke="#3f8a3a", sw=2.6))
    out.append('<ellipse cx="%s" cy="%s" rx="2.5" ry="1.6" fill="#ffffff" opacity="0.7"/>' % (
        f(29 + 1.5 * sx), f(hy - 11.5)))
    return "".join(out)


def hero_die(i):
    """Eight frames: the explorer spins, topples and fades among little stars."""
    angle = (i * 70) % 360
    tilt = min(90, i * 14)
    fade = max(0.0, 1 - max(0, i - 4) * 0.25)
    stars = ""
    for k in range(3):
        t = i * 0.8 + k * 2.1
        stars += '<g transform="translate(%s %s) scale(%s)"><path d="M0 -5 L1.5 -1.5 L5 0 L1.5 1.5 L0 5 L-1.5 1.5 ' \
                 'L-5 0 L-1.5 -1.5 Z" fill="%s" stroke="%s" stroke-width="1"/></g>' % (
                     f(32 + 14 * math.cos(t)), f(18 + 5 * math.sin(t)), f(0.8 + 0.1 * k), GOLD_LIGHT, INK)
    return ('<g opacity="%s" transform="rotate(%s 32 70)">%s</g>%s' % (
        f(fade), f(tilt), hero(angle, 0), stars if i > 0 else ""))


def hero_sheet():
    s = sheet("DusmereHero", (64, 80), 8)
    views = [("player_1", 0), ("player_2", 45), ("player_3", 90), ("player_4", 135), ("player_5", 180)]
    for name, angle in views:
        s.row(name, [hero(angle, 2 * math.pi * (i + 0.5) / 6) for i in range(6)], dur=90)
    s.row("player_ride_right", [hero(90, 0, sit=True, bob=(-1.5 if i % 2 else 0)) for i in range(4)], dur=110)
    s.row("player_win_level", [hero(0, 0, arms_up=1.0 if i % 2 == 0 else 0.6,
                                    bob=-[0, 6, 10, 6, 0, 0][i]) for i in range(6)], dur=110)
    s.row("player_die", [hero_die(i) for i in range(8)], dur=110, oneshot=True)
    return s


# --------------------------------------------------------------------------------------- animals

def rhino(phase, saddled):
    """96 x 72 cell, facing right, feet at y 70."""
    body = "url(#rhinoGrey)" if saddled else "url(#rhinoDark)"
    bob = math.sin(phase * 2) * 1.2
    out = []
    for k, (x, off) in enumerate(((28, 0), (62, math.pi), (36, math.pi), (70, 0))):
        sw_ = math.sin(phase + off) * 5
        shade = "#5a524a" if k < 2 else ("#8a8278" if saddled else "#5a4a40")
        out.append(pen.path("M%s %s L%s %s L%s %s L%s %s Z" % (f(x - 6), f(48 + bob), f(x + 6), f(48 + bob),
                                                              f(x + 5 + sw_), f(69), f(x - 5 + sw_), f(69)),
                            fill=shade if k < 2 else body))
        out.append(pen.path("M%s 69 l10 0" % f(x - 5 + sw_), stroke="#e8e0d0", sw=1.5))
    out.append(pen.path("M14 %s Q10 %s 14 %s" % (f(36 + bob), f(44 + bob), f(50 + bob)), stroke=INK, sw=2.5))
    out.append(pen.ellipse(46, 40 + bob, 34, 17, body))
    out.append(pen.path("M22 %s Q46 %s 70 %s" % (f(46 + bob), f(52 + bob), f(46 + bob)), stroke="#ffffff",
                        sw=1.2, extra='opacity="0.25"'))
    # head with horns
    hy = 40 + bob + math.sin(phase) * 1.5
    out.append(pen.path("M70 %s Q92 %s 92 %s Q88 %s 72 %s Z" % (f(hy - 10), f(hy - 8), f(hy + 6), f(hy + 12),
                                                                 f(hy + 10)), fill=body))
    out.append(pen.path("M86 %s Q93 %s 90 %s Q88 %s 84 %s Z" % (f(hy - 4), f(hy - 18), f(hy - 22), f(hy - 12),
                                                                f(hy - 5)), fill="url(#horn)", sw=1.6))
    out.append(pen.path("M78 %s Q81 %s 80 %s Q78 %s 76 %s Z" % (f(hy - 8), f(hy - 15), f(hy - 17), f(hy - 12),
                                                                f(hy - 8)), fill="url(#horn)", sw=1.4))
    out.append(pen.path("M70 %s l3 -9 l4 7" % f(hy - 6), fill=body, sw=1.6))
    out.append(pen.circle(80, hy - 1, 2.6, "#ffffff", sw=1.2))
    out.append(pen.circle(80.8, hy - 1, 1.3, INK, sw=0))
    if not saddled:
        out.append(pen.path("M76 %s l7 2" % f(hy - 5), stroke=INK, sw=2))
    out.append(pen.path("M88 %s q2 2 0 3" % f(hy + 3), stroke=INK, sw=1.3))
    if saddled:
        out.append(pen.path("M34 %s Q46 %s 58 %s L60 %s Q46 %s 32 %s Z" % (
            f(24 + bob), f(20 + bob), f(24 + bob), f(42 + bob), f(46 + bob), f(42 + bob)), fill="url(#saddle)"))
        out.append(pen.path("M33 %s Q46 %s 59 %s" % (f(38 + bob), f(42 + bob), f(38 + bob)), stroke=GOLD, sw=2.2))
        for x in (36, 42, 48, 54):
            out.append(pen.circle(x + 1, 42.5 + bob, 1.6, GOLD, sw=0.8))
        out.append(pen.ellipse(46, 23 + bob, 10, 3.5, "#7a3a18"))
    else:
        for x in (30, 40, 52):
            out.append(pen.path("M%d %s q4 -2 8 0" % (x, f(32 + bob)), stroke="#2e241e", sw=1.4))
    return "".join(out)


def parrot(phase, toucan):
    """72 x 60 cell, flying right; the body's bottom near y 50."""
    flap = math.sin(phase)
    y = 32 - flap * 2
    out = []
    body = "url(#toucanBody)" if toucan else "url(#parrotRed)"
    wing_tip_y = y - 22 * flap
    # tail
    if toucan:
        out.append(pen.path("M22 %s L6 %s L10 %s Z" % (f(y + 2), f(y + 6), f(y + 11)), fill="#22222e"))
    else:
        out.append(pen.path("M24 %s L3 %s L6 %s L24 %s Z" % (f(y + 1), f(y + 12), f(y + 16), f(y + 6)),
                            fill="url(#parrotWing)"))
        out.append(pen.path("M22 %s L4 %s" % (f(y + 4), f(y + 14)), stroke="#e8322a", sw=2))
    out.append(pen.ellipse(34, y, 14, 9.5, body))
    if toucan:
        out.append(pen.ellipse(41, y + 1, 5.5, 6, "#fff4c8", sw=1.2))
    # wing
    out.append(pen.path("M28 %s Q34 %s 46 %s Q38 %s 28 %s Z" % (f(y - 3), f(wing_tip_y - 4), f(wing_tip_y),
                                                                 f(y - 1), f(y + 2)),
                        fill="#22222e" if toucan else "url(#parrotWing)"))
    # head
    out.append(pen.circle(46, y - 5, 7.5, body))
    if toucan:
        out.append(pen.path("M51 %s Q68 %s 66 %s Q60 %s 51 %s Z" % (f(y - 9), f(y - 8), f(y + 2), f(y - 1),
                                                                    f(y - 1)), fill="url(#toucanBeak)"))
        out.append(pen.path("M52 %s L66 %s" % (f(y - 4), f(y - 2)), stroke=INK, sw=1))
        out.append(pen.circle(47, y - 7, 3.2, "#6ad8ff", sw=1))
    else:
        out.append(pen.path("M52 %s Q60 %s 57 %s Q54 %s 52 %s Z" % (f(y - 8), f(y - 6), f(y + 1), f(y - 2),
                                                                    f(y - 1)), fill="#f4ecd8"))
        out.append(pen.ellipse(47, y - 6, 3.6, 3, "#ffffff", sw=0.8))
    out.append(pen.circle(48, y - 7, 1.5, INK, sw=0))
    out.append(pen.path("M30 %s l-2 6 M36 %s l0 6" % (f(y + 8), f(y + 9)), stroke="#3a3a2a", sw=1.6))
    return "".join(out)


def monkey(pose, t, barrel_y=None, barrel_scale=1.0):
    """72 x 80 cell, facing the viewer, feet at y 78. pose: 0 idle, 1 lifting, 2 throwing."""
    out = []
    sway = math.sin(t) * 2
    # tail curling behind
    out.append(pen.path("M44 66 Q62 %s 58 %s Q54 %s 60 %s" % (f(58 + sway), f(40 + sway), f(34), f(30 + sway)),
                        stroke=INK, sw=5.5) + pen.path("M44 66 Q62 %s 58 %s Q54 %s 60 %s" % (
                            f(58 + sway), f(40 + sway), f(34), f(30 + sway)), stroke="#8a5228", sw=3))
    # legs
    for side in (-1, 1):
        out.append(pen.ellipse(36 + side * 8, 72, 6, 7, "url(#fur)"))
        out.append(pen.ellipse(36 + side * 10, 77, 6, 2.8, "url(#monkeyFace)", sw=1.4))
    out.append(pen.ellipse(36, 58, 13, 15, "url(#fur)"))
    out.append(pen.ellipse(36, 61, 8, 10, "url(#monkeyFace)", sw=1.2))
    # arms: idle at the sides, raised holding the barrel, thrown forward
    if pose == 0:
        hands = [(22, 64 + sway * 0.5), (50, 64 - sway * 0.5)]
    elif pose == 1:
        hands = [(24, barrel_y + 4), (48, barrel_y + 4)]
    else:
        hands = [(26, barrel_y + 6), (46, barrel_y + 6)]
    for sx, (hx, hy) in zip((26, 46), hands):
        out.append(pen.path("M%d 50 Q%s %s %s %s" % (sx, f((sx + hx) / 2 + (sx - 36) * 0.4), f((50 + hy) / 2),
                                                      f(hx), f(hy)), stroke=INK, sw=7) +
                   pen.path("M%d 50 Q%s %s %s %s" % (sx, f((sx + hx) / 2 + (sx - 36) * 0.4), f((50 + hy) / 2),
                                                      f(hx), f(hy)), stroke="#8a5228", sw=4.2))
    # head
    hy = 34 + (2 if pose == 2 else 0)
    for side in (-1, 1):
        out.append(pen.circle(36 + side * 13, hy - 2, 5, "url(#fur)"))
        out.append(pen.circle(36 + side * 13, hy - 2, 2.6, "#d8a878", sw=0))
    out.append(pen.circle(36, hy, 12, "url(#fur)"))
    out.append(pen.path("M27 %s Q36 %s 45 %s Q46 %s 36 %s Q26 %s 27 %s Z" % (
        f(hy - 1), f(hy - 7), f(hy - 1), f(hy + 10), f(hy + 11), f(hy + 10), f(hy - 1)), fill="url(#monkeyFace)",
        sw=1.4))
    for side in (-1, 1):
        out.append(pen.ellipse(36 + side * 4, hy, 2.4, 2.8, "#ffffff", sw=0.8))
        out.append(pen.circle(36 + side * 4 + 0.5, hy + 0.5, 1.3, INK, sw=0))
    out.append(pen.path("M32 %s q4 %s 8 0" % (f(hy + 6), f(3 if pose == 2 else 1.5)), stroke=INK, sw=1.4))
    out.append(pen.path("M30 %s l4 1 M42 %s l-4 1" % (f(hy - 4), f(hy - 4)), stroke=INK, sw=1.4))
    if barrel_y is not None:
        out.append('<g transform="translate(36 %s) scale(%s) translate(-24 -24)">%s</g>' % (
            f(barrel_y), f(barrel_scale), barrel(0)))
        # the hands over the barrel
        for hx, hy2 in hands:
            out.append(pen.circle(hx, hy2, 3.2, "url(#monkeyFace)", sw=1.4))
    return "".join(out)


def monkey_sheet():
    s = sheet("DusmereMonkey", (72, 80), 5)
    s.row("monkey_standing_down", [monkey(0, 2 * math.pi * i / 4) for i in range(4)], dur=200)
    s.row("monkey_start_attack", [monkey(1, 0, barrel_y=y) for y in (66, 52, 38, 26, 20)], dur=110, oneshot=True)
    s.row("monkey_continue_attack", [monkey(2, 0, barrel_y=y, barrel_scale=k) for y, k in
                                     ((22, 1.0), (40, 1.05), (60, 1.1))] + [monkey(0, 0), monkey(0, 1)],
          dur=110, oneshot=True)
    return s


# ------------------------------------------------------------------------------------------ items

def barrel(i):
    """48 x 48, a barrel on its side seen from above and behind, rolling: its staves turn."""
    out = [pen.ellipse(24, 24, 15, 17, "url(#wood)")]
    for k in range(4):
        x = 24 + 15 * math.sin(2 * math.pi * (k / 4 + i / 12))
        if abs(x - 24) < 14:
            out.append(pen.path("M%s 9 Q%s 24 %s 39" % (f(x), f(x + (x - 24) * 0.15), f(x)), stroke="#5a2e10",
                                sw=1.2))
    for y in (14, 34):
        out.append(pen.path("M10 %d Q24 %d 38 %d" % (y, y + (2 if y > 20 else -2), y), stroke="url(#hoop)", sw=3.2))
    out.append('<ellipse cx="19" cy="17" rx="4" ry="6" fill="#ffffff" opacity="0.22"/>')
    return "".join(out)


def key(colour, i):
    bob = math.sin(2 * math.pi * i / 6) * 2.5
    out = ['<g transform="translate(0 %s)">' % f(bob),
           '<circle cx="24" cy="16" r="12" fill="url(#glowGold)" opacity="0.45"/>',
           pen.circle(24, 14, 8.5, "url(#gold)"), pen.circle(24, 14, 4, colour, sw=1.5),
           '<circle cx="22.6" cy="12.6" r="1.4" fill="#ffffff" opacity="0.8"/>',
           pen.path("M22 22 L22 40 L26 40 L26 22 Z", fill="url(#gold)", sw=1.6),
           pen.path("M26 32 L31 32 L31 35 L26 35 M26 37 L30 37 L30 40", fill="url(#gold)", sw=1.4)]
    if i in (1, 2):
        out.append('<path d="M16 8 l2 4 l4 2 l-4 2 l-2 4 l-2 -4 l-4 -2 l4 -2 Z" fill="#ffffff" opacity="%s"/>' %
                   ("0.95" if i == 1 else "0.5"))
    out.append("</g>")
    out.append('<ellipse cx="24" cy="45" rx="%s" ry="2" fill="#000" opacity="0.15"/>' % f(7 - bob * 0.5))
    return "".join(out)


def bone(i, big):
    bob = math.sin(2 * math.pi * i / 4) * 1.5
    k = 1.2 if big else 1.0
    d = ("M12 26 Q8 20 13 18 Q17 17 18 22 L30 22 Q31 17 35 18 Q40 20 36 26 Q40 32 35 34 Q31 35 30 30 L18 30 "
         "Q17 35 13 34 Q8 32 12 26 Z")
    return ('<g transform="translate(24 %s) scale(%s) rotate(-18) translate(-24 -26)">%s%s</g>' % (
        f(30 + bob), f(k), pen.path(d, fill="url(#bone)"),
        '<path d="M14 21 Q16 20 17 23 M19 24 L29 24" stroke="#ffffff" stroke-width="1.5" fill="none" '
        'opacity="0.8"/>'))


def gem(fill, i):
    w = abs(math.cos(2 * math.pi * i / 6)) * 0.6 + 0.4
    bob = math.sin(2 * math.pi * i / 6) * 1.5
    out = ['<circle cx="24" cy="%s" r="16" fill="url(#glowWhite)" opacity="0.35"/>' % f(22 + bob),
           '<g transform="translate(24 %s) scale(%s 1)">' % (f(24 + bob), f(w)),
           pen.path("M-11 -6 L-5 -13 L5 -13 L11 -6 L0 14 Z", fill=fill),
           pen.path("M-11 -6 L11 -6 M-5 -13 L-3 -6 L0 14 M5 -13 L3 -6 L0 14", stroke=INK, sw=1),
           '<path d="M-5 -11 L-1 -11 L-3 -7 Z" fill="#ffffff" opacity="0.85"/>', "</g>"]
    if i == 2:
        out.append('<path d="M33 10 l1.5 3 l3 1.5 l-3 1.5 l-1.5 3 l-1.5 -3 l-3 -1.5 l3 -1.5 Z" fill="#ffffff"/>')
    return "".join(out)


def items_sheet():
    s = sheet("DusmereItems", (48, 48), 6)
    for name, colour in (("KeyRed", "#e8323a"), ("KeyGreen", "#2ad06a"), ("KeyBlue", "#3a7aff"),
                         ("KeyGold", "#fff4b0")):
        s.row(name, [key(colour, i) for i in range(6)], dur=120)
    s.row("Bone", [bone(i, False) for i in range(4)], dur=160)
    s.row("BoneBig", [bone(i, True) for i in range(4)], dur=160)
    for name, fill in (("GemRuby", "url(#ruby)"), ("GemEmerald", "url(#emerald)"), ("GemSapphire", "url(#sapphire)")):
        s.row(name, [gem(fill, i) for i in range(6)], dur=110)
    s.row("Barrel", [barrel(i) for i in range(6)], dur=70)
    return s


# ------------------------------------------------------------------------------- plants, hazards

def frond(x, y, angle, length, fill="url(#leaf)"):
    a = math.radians(angle)
    ex, ey = x + length * math.cos(a), y - length * math.sin(a)
    nx, ny = -math.sin(a) * length * 0.22, -math.cos(a) * length * 0.22
    mx, my = (x + ex) / 2, (y + ey) / 2
    return pen.path("M%s %s Q%s %s %s %s Q%s %s %s %s Z" % (f(x), f(y), f(mx + nx), f(my + ny), f(ex), f(ey),
                                                           f(mx - nx), f(my - ny), f(x), f(y)), fill=fill, sw=1.6) + \
        pen.path("M%s %s L%s %s" % (f(x), f(y), f(ex), f(ey)), stroke="#1e4a14", sw=0.8)


def plant(name, i):
    t = 2 * math.pi * i / 6
    sway = math.sin(t) * 3
    out = []
    if name == "Fern":
        for ang in (30, 55, 80, 100, 125, 150):
            out.append(frond(32, 60, ang + sway, 24 + (10 if 60 < ang < 120 else 0)))
    elif name == "Flowers":
        for ang in (60, 90, 120):
            out.append(frond(32, 62, ang + sway * 0.5, 22, "url(#leafDark)"))
        for x, y, c in ((22, 36, "#ff5a3a"), (40, 30, "#ffb02a"), (32, 44, "#ff3a8a")):
            for k in range(5):
                a = 2 * math.pi * k / 5 + t * 0.1
                out.append(pen.ellipse(x + sway * 0.5 + 5 * math.cos(a), y + 5 * math.sin(a), 4, 4, c, sw=1.2))
            out.append(pen.circle(x + sway * 0.5, y, 2.6, GOLD_LIGHT, sw=1))
    elif name == "Mushrooms":
        for x, h, r in ((22, 16, 9), (38, 24, 12), (48, 12, 7)):
            out.append(pen.path("M%d 62 L%d %d L%d %d L%d 62 Z" % (x - 3, x - 2, 62 - h, x + 2, 62 - h, x + 3),
                                fill="#f4ecd8", sw=1.4))
            out.append(pen.path("M%d %d Q%d %d %d %d Z" % (x - r, 63 - h, x, 63 - h - r * 1.4, x + r, 63 - h),
                                fill="#e8702a", sw=1.6))
            out.append('<circle cx="%d" cy="%d" r="1.8" fill="#fff4e0"/>' % (x - r // 3, 60 - h - r // 2))
    elif name == "Idol":
        out.append(pen.path("M18 62 L20 24 Q32 14 44 24 L46 62 Z", fill="url(#stone)"))
        out.append(pen.path("M23 34 l6 0 M35 34 l6 0 M26 48 q6 4 12 0 M32 36 l0 6", stroke=INK, sw=2))
        out.append(frond(20, 60, 60 + sway, 16))
        out.append(frond(44, 60, 120 + sway, 14))
        out.append('<circle cx="26" cy="34" r="%s" fill="url(#glowGreen)"/>' % f(3 + abs(sway)))
        out.append('<circle cx="38" cy="34" r="%s" fill="url(#glowGreen)"/>' % f(3 + abs(sway)))
    elif name == "Palm":
        out.append(pen.path("M30 63 Q28 40 %s 20 L%s 20 Q32 40 36 63 Z" % (f(32 + sway * 0.3), f(36 + sway * 0.3)),
                            fill="#8a6a3a", sw=1.6))
        for y in (30, 40, 50):
            out.append(pen.path("M30 %d l6 -2" % y, stroke="#5a4020", sw=1.2))
        for ang in (10, 40, 75, 105, 140, 170):
            out.append(frond(34 + sway * 0.3, 20, ang + sway, 24))
    elif name == "SnapPlant":
        jaw = [8, 20, 34, 20, 8, 2][i]
        out.append(frond(32, 62, 40, 18, "url(#leafDark)") + frond(32, 62, 140, 18, "url(#leafDark)"))
        out.append(pen.path("M32 62 Q30 48 32 40", stroke="#2e6a1e", sw=4))
        out.append('<g transform="translate(32 38)">')
        for side in (-1, 1):
            ang = side * jaw
            out.append('<g transform="rotate(%s)">%s</g>' % (f(ang), pen.path(
                "M0 0 Q%d -6 %d -2 Q%d 6 0 2 Z" % (side * 14, side * 18, side * 12), fill="url(#trap)")))
            out.append('<g transform="rotate(%s)">%s</g>' % (f(ang), pen.path(
                "M%d -4 l2 -4 l2 4 l2 -4 l2 4" % (side * 6 - 4), stroke="#fff4e0", sw=1.2)))
        out.append('<ellipse cx="%s" cy="-1" rx="5" ry="%s" fill="url(#trapInside)"/>' % (f(jaw * 0.1),
                                                                                          f(1 + jaw * 0.12)))
        out.append("</g>")
    elif name == "Brazier":
        fl = [1.0, 1.15, 0.9, 1.2, 0.95, 1.1][i]
        out.append('<circle cx="32" cy="30" r="22" fill="url(#glowOrange)" opacity="0.5"/>')
        out.append(pen.path("M24 62 L26 46 L38 46 L40 62 Z", fill="url(#stone)"))
        out.append(pen.path("M16 40 Q32 54 48 40 Z", fill="url(#stone)"))
        out.append('<g transform="translate(32 40) scale(1 %s)">%s</g>' % (f(fl), pen.path(
            "M-11 0 Q-12 -12 -4 -18 Q-4 -10 0 -26 Q5 -12 6 -18 Q12 -10 11 0 Z", fill="url(#fire)", sw=1.4)))
    elif name == "PoisonShrooms":
        g = 0.4 + 0.3 * math.sin(t)
        out.append('<circle cx="32" cy="44" r="22" fill="url(#glowPurple)" opacity="%s"/>' % f(g))
        for x, h, r in ((22, 14, 9), (36, 22, 12), (47, 10, 7)):
            out.append(pen.path("M%d 62 L%d %d L%d %d L%d 62 Z" % (x - 3, x - 2, 62 - h, x + 2, 62 - h, x + 3),
                                fill="#d8c8e8", sw=1.4))
            out.append(pen.path("M%d %d Q%d %d %d %d Z" % (x - r, 63 - h, x, 63 - h - r * 1.4, x + r, 63 - h),
                                fill="url(#poison)", sw=1.6))
            out.append('<circle cx="%d" cy="%d" r="1.6" fill="#b0ff5a"/>' % (x + r // 3, 60 - h - r // 3))
            out.append('<circle cx="%d" cy="%d" r="1.3" fill="#b0ff5a"/>' % (x - r // 2, 61 - h))
    elif name == "Scorpion":
        step = math.sin(t) * 2
        for k in range(3):
            for side in (-1, 1):
                out.append(pen.path("M%d 54 l%s 8" % (26 + k * 6, f(side * 3 + step * side)), stroke=INK, sw=1.8))
        out.append(pen.ellipse(30, 54, 13, 6, "url(#scorpion)"))
        out.append(pen.path("M44 54 q8 -4 8 -12" , stroke="#5a220a", sw=1.6))
        out.append(pen.ellipse(50, 50, 5, 3.5, "url(#scorpion)", sw=1.4))
        out.append(pen.path("M18 54 Q6 %s 12 %s Q18 %s 24 %s" % (f(40 + step), f(30 + step), f(24 + step),
                                                                f(28 + step)), stroke=INK, sw=6))
        out.append(pen.path("M18 54 Q6 %s 12 %s Q18 %s 24 %s" % (f(40 + step), f(30 + step), f(24 + step),
                                                                f(28 + step)), stroke="#c8621a", sw=3.6))
        out.append(pen.path("M24 %s l4 3 l-3 1 Z" % f(28 + step), fill="#2a1006", sw=1))
    elif name == "ThornBush":
        out.append(pen.ellipse(32, 50, 20, 13, "url(#thorn)"))
        out.append(pen.ellipse(24, 44, 11, 9, "url(#thorn)"))
        out.append(pen.ellipse(40, 44, 11, 9, "url(#thorn)"))
        for k in range(10):
            a = math.pi * (0.05 + 0.9 * k / 9)
            x, y = 32 + 22 * math.cos(a), 48 - 16 * math.sin(a)
            out.append(pen.path("M%s %s L%s %s" % (f(x), f(y), f(x + 6 * math.cos(a)), f(y - 6 * math.sin(a))),
                                stroke="#f0e0c0", sw=1.6))
        for x, y in ((26, 42), (38, 46), (32, 54)):
            out.append(pen.circle(x, y, 2.2, "#e8323a", sw=1))
    elif name == "Bramble":
        for k in range(4):
            a = math.radians(30 + k * 40)
            out.append(pen.path("M32 62 Q%s %s %s %s" % (f(32 + 30 * math.cos(a)), f(58 - 10 * math.sin(a)),
                                                        f(32 + 22 * math.cos(a)), f(58 - 28 * math.sin(a))),
                                stroke=INK, sw=5))
            out.append(pen.path("M32 62 Q%s %s %s %s" % (f(32 + 30 * math.cos(a)), f(58 - 10 * math.sin(a)),
                                                        f(32 + 22 * math.cos(a)), f(58 - 28 * math.sin(a))),
                                stroke="url(#bramble)", sw=3))
            for j in range(3):
                x, y = 32 + (8 + 6 * j) * math.cos(a), 60 - (8 + 7 * j) * math.sin(a)
                out.append(pen.path("M%s %s l3 -4 l1 5" % (f(x), f(y)), fill="#f0e0c0", sw=1))
    elif name == "Cactus":
        out.append(pen.path("M26 62 L26 24 Q32 16 38 24 L38 62 Z", fill="url(#cactus)"))
        out.append(pen.path("M26 44 L18 44 L18 32 Q21 28 24 32 L24 40 L26 40", fill="url(#cactus)", sw=1.6))
        out.append(pen.path("M38 38 L46 38 L46 28 Q43 24 40 28 L40 34 L38 34", fill="url(#cactus)", sw=1.6))
        for x, y in ((28, 30), (35, 36), (29, 48), (36, 54), (20, 36), (45, 32)):
            out.append(pen.path("M%d %d l-3 -2 M%d %d l3 -2" % (x, y, x, y), stroke="#fff4e0", sw=1))
        out.append(pen.circle(32, 20, 3.2, "#ff5a8a", sw=1))
    return "".join(out)


def plants_sheet():
    s = sheet("DusmerePlants", (64, 64), 6)
    for name, frames, dur in (("Fern", 6, 160), ("Flowers", 6, 160), ("Mushrooms", 1, 100), ("Idol", 6, 160),
                              ("Palm", 6, 180), ("SnapPlant", 6, 110), ("Brazier", 6, 90),
                              ("PoisonShrooms", 6, 140), ("Scorpion", 6, 100), ("ThornBush", 1, 100),
                              ("Bramble", 1, 100), ("Cactus", 1, 100)):
        s.row(name, [plant(name, i) for i in range(frames)], dur=dur)
    return s


def creatures_sheets():
    rh = sheet("DusmereRhinos", (96, 72), 6)
    rh.row("RhinoSaddled", [rhino(2 * math.pi * i / 6, True) for i in range(6)], dur=110)
    rh.row("RhinoWild", [rhino(2 * math.pi * i / 6, False) for i in range(6)], dur=100)
    bd = sheet("DusmereBirds", (72, 60), 6)
    bd.row("Parrot", [parrot(2 * math.pi * i / 6, False) for i in range(6)], dur=80)
    bd.row("Toucan", [parrot(2 * math.pi * i / 6, True) for i in range(6)], dur=90)
    return rh, bd


def particles_sheet():
    s = sheet("DusmereParticles", (32, 32), 1)
    s.row("Spark", ['<path d="M16 2 L19 13 L30 16 L19 19 L16 30 L13 19 L2 16 L13 13 Z" fill="#ffffff"/>'],
          center=True)
    s.row("Dot", ['<circle cx="16" cy="16" r="12" fill="url(#glowWhite)"/>'], center=True)
    s.row("Leaf", ['<path d="M4 22 Q10 4 28 6 Q24 24 4 22 Z" fill="#ffffff"/><path d="M4 22 L22 10" '
                   'stroke="#c8c8c8" stroke-width="1.2"/>'], center=True)
    s.row("LeafGreen", ['<path d="M4 22 Q10 4 28 6 Q24 24 4 22 Z" fill="url(#leaf)" stroke="%s" stroke-width="1.2"/>'
                        '<path d="M4 22 L22 10" stroke="#1e4a14" stroke-width="1.2"/>' % INK], center=True)
    s.row("Puff", ['<circle cx="16" cy="16" r="13" fill="#ffffff" opacity="0.55"/><circle cx="13" cy="13" r="7" '
                   'fill="#ffffff" opacity="0.5"/>'], center=True)
    return s


# --------------------------------------------------------------------------------------- hud art

def hud_sheet():
    s = sheet("DusmereHud", (56, 56), 1)
    head = ('<g transform="translate(28 40) scale(1.35) translate(-32 -40)">%s</g>' % hero(20, 0))
    s.row("HudHero", ['<clipPath id="hc"><rect x="0" y="0" width="56" height="52"/></clipPath>'
                      '<g clip-path="url(#hc)"><g transform="translate(0 18)">%s</g></g>' % head])
    s.row("HudGem", ['<g transform="translate(4 4)">%s</g>' % gem("url(#emerald)", 0)])
    s.row("HudIdol", ['<g transform="translate(-4 -10)">%s</g>' % plant("Idol", 0)])
    return s


# ------------------------------------------------------------------------------------ cube faces

def noise_blobs(rnd, count, colours, rmin, rmax, opacity=(0.2, 0.5), size=128):
    out = []
    for _ in range(count):
        x, y = rnd.uniform(0, size), rnd.uniform(0, size)
        r = rnd.uniform(rmin, rmax)
        c = rnd.choice(colours)
        o = rnd.uniform(*opacity)
        for dx in (-size, 0, size):
            for dy in (-size, 0, size):
                if -r < x + dx < size + r and -r < y + dy < size + r:
                    out.append('<ellipse cx="%s" cy="%s" rx="%s" ry="%s" fill="%s" opacity="%s"/>' % (
                        f(x + dx), f(y + dy), f(r), f(r * rnd.uniform(0.6, 1.0)), c, f(o)))
    return "".join(out)


def stone_blocks(rnd, base, light, dark, rows=4, cols=2, mortar="#5a4426"):
    """Sandstone masonry: rows of blocks, each offset, with bevels."""
    out = ['<rect width="128" height="128" fill="%s"/>' % mortar]
    h = 128 / rows
    for r in range(rows):
        off = (r % 2) * (64 / cols)
        w = 128 / cols
        for c in range(-1, cols + 1):
            x = c * w + off
            shade = rnd.uniform(-0.08, 0.08)
            out.append('<rect x="%s" y="%s" width="%s" height="%s" rx="3" fill="%s" opacity="%s"/>' % (
                f(x + 1.5), f(r * h + 1.5), f(w - 3), f(h - 3), base, f(0.92 + shade)))
            out.append('<path d="M%s %s L%s %s L%s %s" stroke="%s" stroke-width="2" fill="none" opacity="0.7"/>' % (
                f(x + 2.5), f(r * h + h - 3), f(x + 2.5), f(r * h + 2.5), f(x + w - 3), f(r * h + 2.5), light))
            out.append('<path d="M%s %s L%s %s L%s %s" stroke="%s" stroke-width="2" fill="none" opacity="0.6"/>' % (
                f(x + w - 2.5), f(r * h + 3), f(x + w - 2.5), f(r * h + h - 2.5), f(x + 3), f(r * h + h - 2.5),
                dark))
    return "".join(out)


def moss_top(seed, tint):
    rnd = random.Random(seed)
    out = [stone_blocks(rnd, "#c9a86e", "#efd9a6", "#7a5e36", 2, 2)]
    out.append(noise_blobs(rnd, 26, ["#4f9a3a", "#3a7f2e", "#6cb84a", tint], 10, 26, (0.55, 0.9)))
    out.append(noise_blobs(rnd, 40, ["#9ad86a", "#2a6424"], 2, 5, (0.4, 0.8)))
    return "".join(out)


def faces():
    out = {}
    rnd = random.Random(5)
    out["MossTop"] = moss_top(1, "#5aa83e")
    out["MossTopB"] = moss_top(2, "#7a9a2e") + "".join(
        '<path d="M%s %s Q%s %s %s %s" stroke="#6a4a26" stroke-width="3" fill="none" opacity="0.8"/>' % (
            f(rnd.uniform(0, 128)), f(rnd.uniform(0, 128)), f(rnd.uniform(0, 128)), f(rnd.uniform(0, 128)),
            f(rnd.uniform(0, 128)), f(rnd.uniform(0, 128))) for _ in range(5))
    out["PaveTop"] = stone_blocks(random.Random(3), "#dcc08a", "#fbe9c0", "#8a6c40", 4, 4) + noise_blobs(
        random.Random(4), 8, ["#5aa83e"], 4, 10, (0.4, 0.7))
    side = stone_blocks(random.Random(6), "#b8935a", "#e0c48e", "#5e4626", 4, 2)
    drips = "".join('<path d="M%d 0 Q%d %d %d %d" stroke="#4f9a3a" stroke-width="%d" stroke-linecap="round" '
                    'fill="none"/>' % (x, x + 2, d // 2, x, d, w) for x, d, w in
                    ((10, 26, 6), (34, 14, 5), (52, 34, 7), (80, 18, 5), (100, 30, 6), (120, 12, 5)))
    out["StoneSide"] = side + '<rect width="128" height="10" fill="#3f8a32"/>' + drips + \
        '<rect y="100" width="128" height="28" fill="#1a1208" opacity="0.25"/>'
    out["RuinTop"] = stone_blocks(random.Random(7), "#a89a7a", "#d8ccb0", "#5a5040", 2, 2) + noise_blobs(
        random.Random(8), 14, ["#4f9a3a", "#2e6a2a"], 6, 18, (0.5, 0.85))
    out["RuinSide"] = stone_blocks(random.Random(9), "#9a8c6e", "#c8bc9e", "#4a4232", 4, 2) + noise_blobs(
        random.Random(10), 10, ["#3f8a32", "#2a5a22"], 5, 14, (0.5, 0.8)) + \
        '<path d="M30 40 l8 12 l-4 10 M90 70 l-6 14 l6 8" stroke="#2e2618" stroke-width="2" fill="none"/>'

    def door(colour, light, glyph):
        return ('<rect width="128" height="128" fill="#3a2e1e"/>'
                '<rect x="6" y="6" width="116" height="116" rx="6" fill="%s" stroke="#1a1208" stroke-width="3"/>'
                '<rect x="14" y="14" width="100" height="100" rx="4" fill="none" stroke="%s" stroke-width="3" '
                'opacity="0.8"/>'
                '<circle cx="64" cy="64" r="26" fill="url(#dg)" stroke="%s" stroke-width="4"/>%s'
                '<path d="M6 6 L122 6" stroke="#ffffff" stroke-width="3" opacity="0.3"/>' % (
                    colour, light, GOLD, glyph))

    def glyph(colour):
        return ('<defs><radialGradient id="dg" cx="0.4" cy="0.35" r="0.7"><stop offset="0" stop-color="#ffffff"/>'
                '<stop offset="0.4" stop-color="%s"/><stop offset="1" stop-color="#1a1208"/></radialGradient></defs>'
                '<path d="M64 46 L70 58 L82 64 L70 70 L64 82 L58 70 L46 64 L58 58 Z" fill="#fff4d0" '
                'opacity="0.9"/>' % colour)
    out["DoorRed"] = door("#9a2a22", "#e8625a", glyph("#ff4a4a"))
    out["DoorGreen"] = door("#2a7a32", "#6ad86a", glyph("#4aff7a"))
    out["DoorBlue"] = door("#24448a", "#6a9aff", glyph("#4a8aff"))
    out["DoorTop"] = stone_blocks(random.Random(11), "#8a7a5a", "#c8b890", "#3a3020", 2, 2) + \
        '<rect x="20" y="20" width="88" height="88" rx="8" fill="none" stroke="%s" stroke-width="4"/>' % GOLD
    out["BridgeTop"] = ('<rect width="128" height="128" fill="#6a4a10"/>' + "".join(
        '<rect x="2" y="%d" width="124" height="28" rx="4" fill="url(#gold)" stroke="#4a3008" stroke-width="2"/>' %
        (y + 2) for y in range(0, 128, 32)) + '<path d="M0 4 L128 4 M0 124 L128 124" stroke="#fff4b0" '
        'stroke-width="3" opacity="0.6"/>')
    out["BridgeSide"] = ('<rect width="128" height="128" fill="#7a5410"/>'
                         '<rect x="0" y="0" width="128" height="26" fill="url(#gold)"/>' + "".join(
                             '<path d="M%d 26 L%d 128" stroke="#3a2608" stroke-width="6"/>' % (x, x)
                             for x in (16, 64, 112)) + '<path d="M0 60 L128 60 M0 100 L128 100" '
                         'stroke="#c89a2a" stroke-width="5"/>')
    out["WallTop"] = stone_blocks(random.Random(12), "#b8a27a", "#e0d0a8", "#5a4a30", 2, 2) + \
        '<path d="M20 30 l24 20 l-6 20 l30 16 M90 20 l-10 30 l20 20" stroke="#2e2010" stroke-width="3" fill="none"/>'
    cracks = ('<path d="M20 10 l16 26 l-8 22 l20 24 l-4 30 M96 20 l-12 30 l14 18 l-10 36 M60 60 l20 -6" '
              'stroke="#2e2010" stroke-width="3.5" fill="none"/>'
              '<path d="M22 12 l16 26 l-8 22" stroke="#f0dcae" stroke-width="1.2" fill="none" opacity="0.6"/>')
    out["WallSide"] = stone_blocks(random.Random(13), "#c4a46a", "#ecd4a0", "#6a5230", 3, 2) + cracks
    out["WallSideB"] = out["WallSide"] + noise_blobs(random.Random(14), 8, ["#3f8a32"], 6, 14, (0.6, 0.9))
    bog = ['<rect width="128" height="128" fill="#3a2a4a"/>',
           noise_blobs(random.Random(15), 30, ["#6a3a8a", "#4a7a2a", "#2a1a3a", "#8a5aaa"], 10, 30, (0.4, 0.8))]
    r2 = random.Random(16)
    for _ in range(9):
        x, y, r = r2.uniform(10, 118), r2.uniform(10, 118), r2.uniform(3, 8)
        bog.append('<circle cx="%s" cy="%s" r="%s" fill="#c88aff" opacity="0.35" stroke="#e8c8ff" '
                   'stroke-width="1.2"/>' % (f(x), f(y), f(r)))
    out["BogTop"] = "".join(bog)
    spikes = [stone_blocks(random.Random(17), "#8a7a5a", "#b8a880", "#3a3020", 2, 2)]
    for gx in range(4):
        for gy in range(4):
            cx, cy = 16 + gx * 32, 16 + gy * 32
            spikes.append('<circle cx="%d" cy="%d" r="11" fill="#2a2010"/>' % (cx, cy))
            spikes.append('<path d="M%d %d L%d %d L%d %d Z" fill="url(#spk)" stroke="#1a1208" stroke-width="1.5"/>' % (
                cx - 8, cy + 6, cx, cy - 10, cx + 8, cy + 6))
    out["SpikeTop"] = ('<defs><linearGradient id="spk" x1="0" y1="0" x2="1" y2="1"><stop offset="0" '
                       'stop-color="#ffffff"/><stop offset="0.5" stop-color="#a8a8b8"/><stop offset="1" '
                       'stop-color="#3a3a4a"/></linearGradient></defs>' + "".join(spikes) +
                       '<rect width="128" height="128" fill="none" stroke="#c8322a" stroke-width="6" '
                       'stroke-dasharray="16 16" opacity="0.8"/>')
    tar = ['<rect width="128" height="128" fill="#2a1c10"/>',
           noise_blobs(random.Random(18), 24, ["#4a3018", "#1a1008", "#6a4a24"], 10, 28, (0.5, 0.9))]
    r3 = random.Random(19)
    for _ in range(14):
        x, y = r3.uniform(0, 128), r3.uniform(0, 128)
        tar.append('<ellipse cx="%s" cy="%s" rx="%s" ry="2" fill="#c89a5a" opacity="0.5"/>' % (
            f(x), f(y), f(r3.uniform(4, 10))))
    out["GlueTop"] = "".join(tar)
    sun = "".join('<path d="M64 64 L%s %s L%s %s Z" fill="%s"/>' % (
        f(64 + 60 * math.cos(math.radians(a - 8))), f(64 + 60 * math.sin(math.radians(a - 8))),
        f(64 + 60 * math.cos(math.radians(a + 8))), f(64 + 60 * math.sin(math.radians(a + 8))),
        "#fff0a0" if (a // 30) % 2 else "#f2b632") for a in range(0, 360, 30))
    out["GoalTop"] = ('<rect width="128" height="128" fill="#8a6418"/>'
                      '<rect x="3" y="3" width="122" height="122" rx="8" fill="url(#gold)" stroke="#5a3a08" '
                      'stroke-width="3"/>' + sun +
                      '<circle cx="64" cy="64" r="24" fill="url(#gold)" stroke="#5a3a08" stroke-width="3"/>'
                      '<circle cx="64" cy="64" r="12" fill="#fff4c8" stroke="#8a5a0a" stroke-width="2"/>')
    out["GoalSide"] = ('<rect width="128" height="128" fill="#a87a1e"/>' +
                       stone_blocks(random.Random(20), "#e8b840", "#fff0a0", "#7a5410", 3, 2, "#5a3a08") +
                       '<path d="M0 18 L128 18" stroke="#fff4b0" stroke-width="4"/>')
    return out


# ------------------------------------------------------------------------------------------ skies

def canopy_layer(rnd, base, amp, colour, w=1024):
    """A row of tree crowns about base, up to amp higher, that tiles across w: the crowns run from
    x 0 to exactly x w and meet at both ends at the same height, so that two copies side by side
    show no step and no gap."""
    xs = [0.0]
    while xs[-1] < w:
        xs.append(xs[-1] + rnd.uniform(26, 60))
    xs = [x * w / xs[-1] for x in xs]
    pts = [(x, base - rnd.uniform(0, amp)) for x in xs]
    pts[-1] = (w, pts[0][1])
    d = "M0 768 L0 %s " % f(pts[0][1])
    for (x0, y0), (x1, y1) in zip(pts, pts[1:]):
        d += "Q%s %s %s %s " % (f((x0 + x1) / 2), f(min(y0, y1) - amp * 0.5), f(x1), f(y1))
    d += "L%d 768 Z" % w
    return '<path d="%s" fill="%s"/>' % (d, colour)


def sky(kind):
    """1024 x 768, tiles horizontally: a jungle sky over far temple ridges. kind 1 noon, 2 sunset."""
    rnd = random.Random(30 + kind)
    if kind == 1:
        stops = [(0, "#3f9ad8"), (0.45, "#9fd8e8"), (0.7, "#e8f0c8"), (1, "#b8d89a")]
        far, mid, near = "#7aa89a", "#4f8a5a", "#2a5a32"
        sun = '<circle cx="760" cy="170" r="120" fill="url(#sunGlow)"/><circle cx="760" cy="170" r="46" ' \
              'fill="#fffbe0"/>'
    else:
        stops = [(0, "#3a2a6a"), (0.35, "#c8506a"), (0.6, "#f8a04a"), (0.8, "#ffd88a"), (1, "#c8a06a")]
        far, mid, near = "#8a5a6a", "#5a3a4a", "#2a1e26"
        sun = '<circle cx="300" cy="390" r="170" fill="url(#sunGlow)"/><circle cx="300" cy="390" r="60" ' \
              'fill="#fff0c0"/>'
    s = ['<svg xmlns="http://www.w3.org/2000/svg" width="1024" height="768" viewBox="0 0 1024 768"><defs>',
         svgkit.linear_gradient("skyG", stops, 0, 0, 0, 1),
         '<radialGradient id="sunGlow" cx="0.5" cy="0.5" r="0.5"><stop offset="0" stop-color="#fffbe0" '
         'stop-opacity="0.9"/><stop offset="1" stop-color="#fffbe0" stop-opacity="0"/></radialGradient>',
         '<linearGradient id="mist" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="#ffffff" '
         'stop-opacity="0"/><stop offset="1" stop-color="#ffffff" stop-opacity="0.35"/></linearGradient>',
         '</defs><rect width="1024" height="768" fill="url(#skyG)"/>', sun]
    for _ in range(7):
        x, y = rnd.uniform(0, 1024), rnd.uniform(60, 300)
        for dx in (-1024, 0, 1024):
            s.append('<g opacity="0.75" fill="#ffffff">' + "".join(
                '<ellipse cx="%s" cy="%s" rx="%s" ry="%s"/>' % (f(x + dx + k * 26), f(y - (k % 2) * 10),
                                                                 f(40 - abs(k - 1) * 8), f(16)) for k in range(3)) +
                     '</g>')
    s.append(canopy_layer(rnd, 470, 60, far))
    # distant temples on the ridge
    for x in (180, 620, 900):
        hgt = rnd.uniform(90, 140)
        for k in range(4):
            wk = 110 - k * 24
            s.append('<rect x="%s" y="%s" width="%s" height="%s" fill="%s" opacity="0.9"/>' % (
                f(x - wk / 2), f(440 - hgt * (k + 1) / 4), f(wk), f(hgt / 4 + 1), far))
    s.append('<rect y="380" width="1024" height="200" fill="url(#mist)"/>')
    s.append(canopy_layer(rnd, 560, 70, mid))
    s.append(canopy_layer(rnd, 660, 60, near))
    s.append('</svg>\n')
    return "".join(s)


def main():
    spr, tex, bgs = svgkit.art_folders(OUT)
    writer = svgkit.SheetWriter(spr)
    rh, bd = creatures_sheets()
    for s in (hero_sheet(), rh, bd, monkey_sheet(), items_sheet(), plants_sheet(), particles_sheet(), hud_sheet()):
        writer.write(s)
    writer.animations_write("DusmereArt.json")
    svgkit.faces_write(tex, "Dusmere", faces(), "<defs>%s</defs>" % "".join(DEFS))
    shadow = svgkit.shadow_svg("#000000", ((0, 0.55), (0.6, 0.3), (1, 0)), 'circle cx="32" cy="32" r="32"')
    svgkit.pictures_write(tex, [("DusmereShadow.svg", shadow + "\n")])
    svgkit.pictures_write(bgs, [("DusmereSky%d.img.svg" % kind, sky(kind)) for kind in (1, 2)])


if __name__ == "__main__":
    main()
