#!/usr/bin/env python3
"""Writes Umbrith's sprite sheets, cube faces and sky as SVG sources under data/umbrith/Graphics,
and "Sprites/UmbrithArt.json", which names every animation.

    python3 tools/umbrithart/make_sheets.py [GRAPHICS_DIR]    (default data/umbrith/Graphics)

Every sheet is a regular grid, one animation per row, frames left to right. World sprites stand on
the bottom centre of their cell, drawn at two pixels per world unit (a cube is 32 units). Side
views face right (the game mirrors them). Asphalt greys, river blues and bright vehicle colours;
light from the top left; every shape has a dark blue-grey outline.
"""
import math
import os
import random
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "artkit"))
import svgkit  # noqa: E402
from svgkit import fmt as f, linear_gradient as grad, radial_gradient as rgrad, star_path  # noqa: E402

OUT = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), "../../data/umbrith/Graphics")
INK = "#1d2233"
SW = 2.0
pen = svgkit.Pen(INK, SW)

# Vehicles: name -> (light, mid, dark body colours, kind).
VEHICLES = [
    ("Compact", ("#ffb4a8", "#f2453a", "#9c1c1c"), "compact"),
    ("Sedan", ("#b8dcff", "#3f8ef0", "#1d4c9c"), "sedan"),
    ("Taxi", ("#fff4a8", "#ffd21f", "#b88a0a"), "taxi"),
    ("Van", ("#b8f4e4", "#27c2a0", "#11735e"), "van"),
    ("Truck", ("#ffd0a0", "#ff8a1f", "#b0500a"), "truck"),
    ("Bus", ("#e4c8ff", "#9b5cf0", "#5a2a9c"), "bus"),
    ("IceCream", ("#ffffff", "#f4f0ff", "#b8b0d0"), "icecream"),
]
# Length of each kind in pixels (two a unit) on the side view, and height of its roof.
LENGTHS = {"compact": 76, "sedan": 96, "taxi": 96, "van": 104, "truck": 156, "bus": 180, "icecream": 112}
HEIGHTS = {"compact": 40, "sedan": 38, "taxi": 44, "van": 52, "truck": 58, "bus": 60, "icecream": 58}

# Bonuses 80 to 87: name, ring colours (light, mid, dark), good or bad.
BONUSES = [
    ("BonusTime", ("#d8f4ff", "#35b6ff", "#135e9c")),
    ("BonusFast", ("#e6ffd0", "#5ad62a", "#2a7a10")),
    ("BonusSlow", ("#ffd6d6", "#ff4d5e", "#9c1428")),
    ("BonusPoints", ("#fff4c0", "#ffc21f", "#a8700a")),
    ("BonusSurprise", ("#f4dcff", "#c05cff", "#6a1ca8")),
    ("BonusFreeze", ("#f0fcff", "#8fe6ff", "#2a8ab8")),
    ("BonusTraffic", ("#ffd6d6", "#ff4d5e", "#9c1428")),
    ("BonusWater", ("#dcf4ff", "#2f9bff", "#12489c")),
]

DEFS = [
    rgrad("quibBody", [(0, "#eaffc8"), (0.45, "#8fe04a"), (1, "#3c8a1e")], 0.35, 0.3, 0.85),
    rgrad("quibBelly", [(0, "#fffdf0"), (1, "#ffe9b0")], 0.4, 0.3, 0.8),
    rgrad("quibDewlap", [(0, "#ffe0ec"), (0.5, "#ff7eb0"), (1, "#c2306e")], 0.35, 0.3, 0.8),
    grad("quibFoot", [(0, "#ffc36a"), (1, "#d06e1e")], 0, 0, 0, 1),
    rgrad("eyeWhite", [(0, "#ffffff"), (1, "#d8dcef")], 0.35, 0.3, 0.8),
    grad("glass", [(0, "#e4f6ff"), (0.5, "#8ccbf0"), (1, "#3f7fb0")], 0, 0, 0.3, 1),
    grad("tyre", [(0, "#4a4f60"), (1, "#15171f")], 0, 0, 0, 1),
    rgrad("hub", [(0, "#ffffff"), (1, "#9aa2b8")], 0.35, 0.3, 0.8),
    grad("chrome", [(0, "#ffffff"), (0.5, "#b8c0d4"), (1, "#6a7288")], 0, 0, 0, 1),
    grad("bark", [(0, "#d8a06a"), (0.5, "#9a5f30"), (1, "#5a3416")], 0, 0, 0, 1),
    rgrad("woodEnd", [(0, "#ffe4b0"), (0.6, "#e0ac68"), (1, "#a8662e")], 0.45, 0.4, 0.7),
    grad("iron", [(0, "#9aa4bc"), (0.5, "#5a6278"), (1, "#262a38")], 0, 0, 0, 1),
    rgrad("water", [(0, "#ffffff"), (0.5, "#b8ecff"), (1, "#3aa8f0")], 0.4, 0.35, 0.7),
    rgrad("medalCore", [(0, "#ffffff"), (0.7, "#fffbea"), (1, "#e8e0c8")], 0.4, 0.35, 0.75),
    rgrad("softShadow", [(0, "#000000"), (1, "#000000")], 0.5, 0.5, 0.5),
]
for _name, (_light, _mid, _dark), _kind in VEHICLES:
    DEFS.append(grad("body" + _name, [(0, _light), (0.35, _mid), (1, _dark)], 0, 0, 0, 1))
for _name, (_light, _mid, _dark) in BONUSES:
    DEFS.append(rgrad("ring" + _name, [(0, _light), (0.55, _mid), (1, _dark)], 0.35, 0.3, 0.8))
DEFS.append('<radialGradient id="glowSoft" cx="0.5" cy="0.5" r="0.5"><stop offset="0" stop-color="#ffffff" '
            'stop-opacity="0.9"/><stop offset="1" stop-color="#ffffff" stop-opacity="0"/></radialGradient>')


def sheet(name, cell, cols):
    return svgkit.Sheet(name, cell, cols, DEFS)


def eye(cx, cy, r, look=(0.3, 0.1), lid=0.0):
    """An eye; lid 0 open to 1 closed."""
    if lid >= 0.95:
        return pen.path("M%s %s q%s %s %s 0" % (f(cx - r), f(cy), f(r), f(r * 0.7), f(2 * r)), sw=2)
    out = pen.ellipse(cx, cy, r, r * 1.1, "url(#eyeWhite)", sw=1.6)
    out += '<circle cx="%s" cy="%s" r="%s" fill="%s"/>' % (f(cx + look[0] * r), f(cy + look[1] * r), f(r * 0.52), INK)
    out += '<circle cx="%s" cy="%s" r="%s" fill="#ffffff"/>' % (f(cx + look[0] * r - r * 0.2), f(cy - r * 0.3),
                                                                 f(r * 0.2))
    if lid > 0:
        out += pen.path("M%s %s a%s %s 0 0 1 %s 0 v%s h%s Z" % (
            f(cx - r), f(cy - r * 1.1 + 2 * r * 1.1 * lid), f(r), f(r * 1.1), f(2 * r), "0", f(-2 * r)),
            fill="#6fc23a", sw=1.4)
    return out


def x_eye(cx, cy, r):
    return pen.path("M%s %s l%s %s M%s %s l%s %s" % (f(cx - r), f(cy - r), f(2 * r), f(2 * r), f(cx + r), f(cy - r),
                                                      f(-2 * r), f(2 * r)), sw=2.4)


# ------------------------------------------------------------------------------------------ Quib

def quib_side(squash=0.0, lift=0.0, lid=0.0, dewlap=0.0, tongue=0.0, legs=0.0, dead=False):
    """Quib from the side, facing right, feet at (32, 62) in a 64 x 64 cell. squash flattens (-1
    stretches), lift raises it, dewlap 0..1 blows the throat sac up, tongue 0..1 flicks it out,
    legs 0..1 stretches the hind legs out behind."""
    cy = 44 + squash * 5 - lift
    rx, ry = 18 + squash * 4, 15 - squash * 5
    out = []
    # hind leg and front foot
    hx = 20 - legs * 8
    out.append(pen.ellipse(hx, 60 - lift * 0.6 - legs * 2, 8 + legs * 3, 3.5, "url(#quibFoot)", sw=1.8))
    out.append(pen.path("M%s %s q-4 %s %s %s" % (f(24), f(cy + 4), f(8 + legs * 2), f(hx - 24 + 4),
                                                 f(58 - lift * 0.6 - cy - legs * 2)),
                        fill="url(#quibBody)", sw=1.8))
    out.append(pen.ellipse(42, 60 - lift * 0.8, 5.5, 3, "url(#quibFoot)", sw=1.6))
    # body
    out.append(pen.ellipse(32, cy, rx, ry, "url(#quibBody)", sw=2.2))
    out.append('<ellipse cx="%s" cy="%s" rx="%s" ry="%s" fill="url(#quibBelly)"/>' % (
        f(36), f(cy + ry * 0.45), f(rx * 0.7), f(ry * 0.45)))
    # back spots
    for sx, sy, sr in ((24, -7, 2.6), (30, -10, 2.0), (19, -2, 1.8)):
        out.append('<circle cx="%s" cy="%s" r="%s" fill="#3c8a1e" opacity="0.55"/>' % (f(sx), f(cy + sy), f(sr)))
    # dewlap under the chin
    if dewlap > 0:
        out.append(pen.ellipse(44, cy + ry * 0.6, 4 + dewlap * 6, 3 + dewlap * 6, "url(#quibDewlap)", sw=1.8))
    # head bump and eye
    out.append(pen.ellipse(42, cy - ry * 0.75, 7.5, 7, "url(#quibBody)", sw=2.0))
    if dead:
        out.append(x_eye(43, cy - ry * 0.85, 3.6))
    else:
        out.append(eye(43, cy - ry * 0.85, 4.6, (0.45, 0.1), lid))
    # mouth and tongue
    out.append(pen.path("M%s %s q%s %s %s %s" % (f(44), f(cy + 2), f(4), f(2), f(rx - 10), f(-2)), sw=1.6))
    if tongue > 0:
        length = 16 * tongue
        out.append(pen.path("M%s %s l%s %s" % (f(32 + rx - 2), f(cy + 1), f(length), f(-2)), stroke="#e2336e",
                            sw=3))
        out.append(pen.circle(32 + rx - 2 + length, cy - 1, 2.6, "#ff6e9c", sw=1.2))
    if not dead:
        out.append('<circle cx="%s" cy="%s" r="2.4" fill="#ff9cb8" opacity="0.7"/>' % (f(46), f(cy + 5)))
    return "".join(out)


def quib_front(squash=0.0, lift=0.0, lid=0.0, dewlap=0.0, tongue=0.0, arms=0.0):
    """Quib facing the camera; arms 0..1 raises them (the win)."""
    cy = 44 + squash * 5 - lift
    rx, ry = 19 + squash * 4, 15 - squash * 5
    out = []
    for side in (-1, 1):
        out.append(pen.ellipse(32 + side * 12, 60 - lift * 0.6, 7, 3.4, "url(#quibFoot)", sw=1.8))
    for side in (-1, 1):
        ax, ay = 32 + side * (rx - 2), cy + 3 - arms * 14
        out.append(pen.ellipse(ax, ay, 4, 5.5 + arms * 2, "url(#quibBody)", sw=1.8))
    out.append(pen.ellipse(32, cy, rx, ry, "url(#quibBody)", sw=2.2))
    out.append('<ellipse cx="32" cy="%s" rx="%s" ry="%s" fill="url(#quibBelly)"/>' % (
        f(cy + ry * 0.35), f(rx * 0.65), f(ry * 0.55)))
    if dewlap > 0:
        out.append(pen.ellipse(32, cy + ry * 0.55, 4 + dewlap * 7, 3 + dewlap * 6, "url(#quibDewlap)", sw=1.8))
    for side in (-1, 1):
        out.append(pen.ellipse(32 + side * 9, cy - ry * 0.8, 7.5, 7, "url(#quibBody)", sw=2.0))
        out.append(eye(32 + side * 9, cy - ry * 0.9, 4.6, (0.0, 0.25), lid))
    smile = 3 + arms * 3
    out.append(pen.path("M%s %s q8 %s 16 0" % (f(24), f(cy + 2), f(smile)), sw=1.8))
    if tongue > 0:
        out.append(pen.path("M32 %s l0 %s" % (f(cy + 4), f(10 * tongue)), stroke="#e2336e", sw=3))
        out.append(pen.circle(32, cy + 4 + 10 * tongue, 2.6, "#ff6e9c", sw=1.2))
    for side in (-1, 1):
        out.append('<circle cx="%s" cy="%s" r="2.6" fill="#ff9cb8" opacity="0.7"/>' % (f(32 + side * 13),
                                                                                      f(cy + 3)))
    return "".join(out)


def quib_back(squash=0.0, lift=0.0):
    """Quib from behind, hopping away from the camera."""
    cy = 44 + squash * 5 - lift
    rx, ry = 19 + squash * 4, 15 - squash * 5
    out = []
    for side in (-1, 1):
        out.append(pen.ellipse(32 + side * 13, 60 - lift * 0.5, 7.5, 3.6, "url(#quibFoot)", sw=1.8))
    out.append(pen.ellipse(32, cy, rx, ry, "url(#quibBody)", sw=2.2))
    for sx, sy, sr in ((-6, -5, 3), (5, -8, 2.4), (8, 2, 2.2), (-9, 4, 1.8), (0, 0, 2.0)):
        out.append('<circle cx="%s" cy="%s" r="%s" fill="#3c8a1e" opacity="0.55"/>' % (f(32 + sx), f(cy + sy),
                                                                                          f(sr)))
    for side in (-1, 1):
        out.append(pen.ellipse(32 + side * 9, cy - ry * 0.8, 7.5, 7, "url(#quibBody)", sw=2.0))
    out.append(pen.path("M29 %s q3 4 6 0" % f(cy + ry - 3), fill="url(#quibBody)", sw=1.6))
    return "".join(out)


HOP = [(0.6, 0), (-0.5, 8), (-0.3, 13), (0.0, 9), (0.5, 0)]
HOP_DURS = [40, 40, 50, 40, 60]


def quib_sheet():
    s = sheet("UmbrithQuib", (64, 64), 8)
    s.row("QuibMoveRight", [quib_side(sq, lift, legs=1.0 if lift > 8 else 0.3 if lift else 0) for sq, lift in HOP],
          durs=HOP_DURS, oneshot=True)
    s.row("QuibMoveFront", [quib_front(sq, lift) for sq, lift in HOP], durs=HOP_DURS, oneshot=True)
    s.row("QuibMoveBack", [quib_back(sq, lift) for sq, lift in HOP], durs=HOP_DURS, oneshot=True)
    breathe = [0.0, 0.08, 0.14, 0.08]
    s.row("QuibIdleRight", [quib_side(b) for b in breathe], dur=280, oneshot=True)
    s.row("QuibIdleFront", [quib_front(b) for b in breathe], dur=280, oneshot=True)
    s.row("QuibIdleBack", [quib_back(b) for b in breathe], dur=280, oneshot=True)
    blink = [0.0, 0.6, 1.0, 0.6, 0.0]
    s.row("QuibIdleBlinkRight", [quib_side(0, lid=v) for v in blink], durs=[300, 50, 80, 50, 300], oneshot=True)
    s.row("QuibIdleBlinkFront", [quib_front(0, lid=v) for v in blink], durs=[300, 50, 80, 50, 300], oneshot=True)
    puff = [0.2, 0.5, 0.85, 1.0, 0.85, 1.0, 0.5, 0.2]
    s.row("QuibIdleDewlapRight", [quib_side(0, dewlap=v) for v in puff], dur=110, oneshot=True)
    s.row("QuibIdleDewlapFront", [quib_front(0, dewlap=v) for v in puff], dur=110, oneshot=True)
    flick = [0.0, 0.5, 1.0, 1.0, 0.5, 0.0]
    s.row("QuibIdleTongueRight", [quib_side(0, tongue=v) for v in flick], durs=[200, 50, 60, 60, 50, 250],
          oneshot=True)
    s.row("QuibIdleTongueFront", [quib_front(0, tongue=v) for v in flick], durs=[200, 50, 60, 60, 50, 250],
          oneshot=True)
    dead = []
    for k in range(6):
        squash = min(1.0, 0.3 + k * 0.25)
        frag = quib_side(squash, dead=True)
        stars = "".join('<path d="%s" fill="#ffe14a" stroke="%s" stroke-width="1.2"/>' % (
            star_path(32 + 14 * math.cos(k * 0.9 + a), 30 + 4 * math.sin(k * 0.9 + a), 4), INK)
            for a in (0, 2.1, 4.2)) if k >= 2 else ""
        dead.append(frag + stars)
    s.row("QuibDead", dead, dur=110, oneshot=True)
    s.row("QuibWin", [quib_front(0.3, 0, arms=0.6), quib_front(-0.3, 8, arms=1.0), quib_front(-0.2, 12, arms=1.0),
                      quib_front(0.0, 6, arms=0.8)], dur=120)
    return s


# -------------------------------------------------------------------------------------- vehicles

def wheel(cx, cy, r, turn):
    spokes = "".join(pen.path("M%s %s L%s %s" % (
        f(cx + r * 0.5 * math.cos(a)), f(cy + r * 0.5 * math.sin(a)), f(cx - r * 0.5 * math.cos(a)),
        f(cy - r * 0.5 * math.sin(a))), stroke="#6a7288", sw=1.4) for a in (turn, turn + math.pi / 2))
    return pen.circle(cx, cy, r, "url(#tyre)", sw=2) + pen.circle(cx, cy, r * 0.55, "url(#hub)", sw=1.4) + spokes


def vehicle_side(name, kind, frame):
    """A vehicle from the side, facing right, wheels on the bottom of a 192 x 72 cell."""
    L, H = LENGTHS[kind], HEIGHTS[kind]
    x0, x1 = 96 - L / 2, 96 + L / 2
    ground = 70
    bounce = 1 if frame else 0
    base = ground - 9 - bounce
    body = "url(#body%s)" % name
    out = ['<ellipse cx="96" cy="%s" rx="%s" ry="4" fill="#000000" opacity="0.25"/>' % (f(ground - 1), f(L / 2))]
    r = 9 if kind in ("truck", "bus") else 8
    wheels = [x0 + r + 8, x1 - r - 8]
    if kind in ("truck", "bus"):
        wheels.insert(1, x1 - r - 30)
    if kind == "truck":
        # the cargo box behind the cab
        out.append(pen.path("M%s %s H%s V%s H%s Z" % (f(x0), f(base), f(x1 - 46), f(base - H), f(x0)),
                            fill="url(#chrome)", sw=2))
        for k in range(1, 5):
            xx = x0 + k * (L - 46) / 5
            out.append(pen.path("M%s %s V%s" % (f(xx), f(base - H + 4), f(base - 4)), stroke="#8a92a8", sw=1.2))
        out.append(pen.path(
            "M%s %s V%s Q%s %s %s %s H%s L%s %s V%s Z" % (
                f(x1 - 44), f(base), f(base - H + 10), f(x1 - 44), f(base - H + 4), f(x1 - 38), f(base - H + 4),
                f(x1 - 18), f(x1 - 2), f(base - 24), f(base)), fill=body, sw=2))
        out.append(pen.path("M%s %s H%s L%s %s H%s Z" % (f(x1 - 38), f(base - H + 10), f(x1 - 20), f(x1 - 8),
                                                        f(base - 26), f(x1 - 38)), fill="url(#glass)", sw=1.6))
    elif kind == "bus":
        out.append(pen.path("M%s %s V%s Q%s %s %s %s H%s Q%s %s %s %s V%s Z" % (
            f(x0), f(base), f(base - H + 8), f(x0), f(base - H), f(x0 + 8), f(base - H), f(x1 - 8), f(x1),
            f(base - H), f(x1), f(base - H + 8), f(base)), fill=body, sw=2))
        for k in range(6):
            wx = x0 + 10 + k * (L - 20) / 6
            out.append(pen.path("M%s %s h%s v16 h%s Z" % (f(wx), f(base - H + 8), f((L - 20) / 6 - 5),
                                                         f(-((L - 20) / 6 - 5))), fill="url(#glass)", sw=1.4))
        out.append(pen.path("M%s %s H%s" % (f(x0 + 2), f(base - 16), f(x1 - 2)), stroke="#ffffff", sw=3,
                            extra='opacity="0.8"'))
    else:
        roof = {"compact": (0.18, 0.7), "sedan": (0.25, 0.68), "taxi": (0.25, 0.68), "van": (0.08, 0.78),
                "icecream": (0.05, 0.55)}[kind]
        rx0, rx1 = x0 + L * roof[0], x0 + L * roof[1]
        belt = base - H * 0.45
        out.append(pen.path("M%s %s V%s Q%s %s %s %s L%s %s Q%s %s %s %s H%s L%s %s Q%s %s %s %s V%s Z" % (
            f(x0), f(base), f(belt + 4), f(x0), f(belt), f(x0 + 6), f(belt), f(rx0), f(belt), f(rx0 + 6),
            f(base - H), f(rx0 + 14), f(base - H), f(rx1 - 8), f(rx1 + 8), f(belt), f(x1 - 4), f(belt), f(x1),
            f(belt + 2), f(base)), fill=body, sw=2))
        # windows
        mid = (rx0 + rx1) / 2 + 4
        out.append(pen.path("M%s %s L%s %s H%s V%s Z" % (f(rx0 + 6), f(belt - 2), f(rx0 + 13), f(base - H + 5),
                                                        f(mid - 2), f(belt - 2)), fill="url(#glass)", sw=1.4))
        out.append(pen.path("M%s %s V%s H%s L%s %s Z" % (f(mid + 2), f(belt - 2), f(base - H + 5), f(rx1 - 9),
                                                        f(rx1 + 3), f(belt - 2)), fill="url(#glass)", sw=1.4))
        if kind == "taxi":
            out.append(pen.path("M%s %s h18 v-6 h-18 Z" % (f(rx0 + 18), f(base - H)), fill="#fff4a8", sw=1.6))
            out.append('<text x="%s" y="%s" font-family="Lato" font-weight="900" font-size="5" fill="%s">TAXI'
                       '</text>' % (f(rx0 + 20), f(base - H - 1.5), INK))
            for k in range(int(L / 8)):
                if k % 2 == 0:
                    out.append('<rect x="%s" y="%s" width="8" height="4" fill="%s"/>' % (
                        f(x0 + 2 + k * 8), f(belt + 4), INK))
        if kind == "icecream":
            out.append(pen.path("M%s %s H%s V%s H%s Z" % (f(x0 + L * 0.55), f(base - 8), f(x1 - 4), f(base - H),
                                                          f(x0 + L * 0.55)), fill=body, sw=2))
            for k in range(5):
                out.append('<path d="M%s %s l5 0 l-2.5 5 Z" fill="%s"/>' % (
                    f(x0 + L * 0.55 + 3 + k * 9), f(base - H + 2), ("#ff7eb0", "#7ed0ff")[k % 2]))
            out.append(pen.circle(x0 + L * 0.78, base - H - 8, 6, "#ff9cc4", sw=1.6))
            out.append(pen.path("M%s %s l6 12 l6 -12 Z" % (f(x0 + L * 0.78 - 6), f(base - H - 6)), fill="#ffcf7a",
                                sw=1.6))
        # stripe and lights
        out.append(pen.path("M%s %s H%s" % (f(x0 + 3), f(base - 8), f(x1 - 3)), stroke="#ffffff", sw=2,
                            extra='opacity="0.5"'))
    out.append(pen.ellipse(x1 - 3, base - 12, 3, 3.5, "#fff6b0", sw=1.4))
    out.append(pen.path("M%s %s v-6" % (f(x0 + 1), f(base - 6)), stroke="#ff3b30", sw=3))
    for wx in wheels:
        out.append(wheel(wx, ground - r, r, frame * math.pi / 4))
    # sheen along the roof
    out.append('<path d="M%s %s H%s" stroke="#ffffff" stroke-width="2" opacity="0.45" stroke-linecap="round"/>' % (
        f(x0 + L * 0.3), f(base - H + 3), f(x0 + L * 0.55)))
    return "".join(out)


def vehicle_end(name, kind, frame, front):
    """A vehicle seen from the front (coming towards the camera) or from behind, in a 96 x 80 cell."""
    H = HEIGHTS[kind] + 4
    W = 60 if kind in ("compact", "sedan", "taxi") else 66
    x0, x1 = 48 - W / 2, 48 + W / 2
    ground = 78
    base = ground - 6 - (1 if frame else 0)
    body = "url(#body%s)" % name
    out = ['<ellipse cx="48" cy="%s" rx="%s" ry="4" fill="#000000" opacity="0.25"/>' % (f(ground - 1), f(W / 2 + 2))]
    for side in (-1, 1):
        out.append(pen.path("M%s %s h%s v10 h%s Z" % (f(48 + side * (W / 2 - 12) - 5), f(base - 4), "10", "-10"),
                            fill="url(#tyre)", sw=1.6))
    cabin = 0.55 if kind in ("compact", "sedan", "taxi") else 0.95
    top = base - H
    out.append(pen.path("M%s %s V%s Q%s %s %s %s H%s Q%s %s %s %s V%s Z" % (
        f(x0), f(base), f(top + 10), f(x0), f(top + H * (1 - cabin) * 0.6), f(x0 + 10), f(top + H * (1 - cabin) * 0.6),
        f(x1 - 10), f(x1), f(top + H * (1 - cabin) * 0.6), f(x1), f(top + 10), f(base)), fill=body, sw=2))
    wy = top + H * (1 - cabin) * 0.6 + 5
    out.append(pen.path("M%s %s H%s L%s %s H%s Z" % (f(x0 + 9), f(wy), f(x1 - 9), f(x1 - 6), f(wy + 14), f(x0 + 6)),
                        fill="url(#glass)", sw=1.4))
    if front:
        for side in (-1, 1):
            out.append(pen.ellipse(48 + side * (W / 2 - 9), base - 12, 5, 4, "#fff6b0", sw=1.4))
        out.append(pen.path("M%s %s h%s v5 h%s Z" % (f(48 - 12), f(base - 14), "24", "-24"), fill="url(#chrome)",
                            sw=1.2))
        out.append(pen.path("M%s %s q6 3 12 0" % (f(48 - 6), f(base - 5)), sw=1.2))
    else:
        for side in (-1, 1):
            out.append(pen.path("M%s %s h%s v6 h%s Z" % (f(48 + side * (W / 2 - 9) - 5), f(base - 15), "10", "-10"),
                                fill="#ff3b30", sw=1.4))
        out.append(pen.path("M%s %s h16 v6 h-16 Z" % (f(40), f(base - 12)), fill="#ffffff", sw=1.2))
    if kind == "taxi":
        out.append(pen.path("M40 %s h16 v-6 h-16 Z" % f(top + H * 0.27), fill="#fff4a8", sw=1.4))
    if kind == "icecream":
        out.append(pen.circle(48, top - 4, 6, "#ff9cc4", sw=1.6))
    out.append('<path d="M%s %s H%s" stroke="#ffffff" stroke-width="2" opacity="0.5" stroke-linecap="round"/>' % (
        f(x0 + 12), f(top + H * (1 - cabin) * 0.6 + 2), f(x0 + 24)))
    return "".join(out)


def vehicle_sheets():
    side = sheet("UmbrithVehicles", (192, 72), 2)
    ends = sheet("UmbrithVehicleEnds", (96, 80), 2)
    for name, _colours, kind in VEHICLES:
        side.row(name + "Side", [vehicle_side(name, kind, k) for k in range(2)], dur=140)
    for name, _colours, kind in VEHICLES:
        ends.row(name + "Back", [vehicle_end(name, kind, k, False) for k in range(2)], dur=140)
    for name, _colours, kind in VEHICLES:
        ends.row(name + "Front", [vehicle_end(name, kind, k, True) for k in range(2)], dur=140)
    return side, ends


# ------------------------------------------------------------------------------------------ logs

def log_along_x(frame):
    """A floating log three cubes long, 208 x 48 cell, the water line at the bottom."""
    out = []
    y = 30 + (1 if frame == 1 else 0)
    out.append('<ellipse cx="104" cy="44" rx="100" ry="4" fill="#ffffff" opacity="0.35"/>')
    out.append(pen.path("M12 %s H196 A8 14 0 0 1 196 %s H12 Z" % (f(y - 14), f(y + 14)), fill="url(#bark)", sw=2))
    for k in range(7):
        xx = 30 + k * 24
        out.append(pen.path("M%s %s q6 %s 0 %s" % (f(xx), f(y - 10), "6", "20"), stroke="#5a3416", sw=1.4,
                            extra='opacity="0.7"'))
    out.append(pen.ellipse(12, y, 8, 14, "url(#woodEnd)", sw=2))
    out.append(pen.ellipse(12, y, 4, 7, "none", stroke="#a8662e", sw=1.2))
    out.append(pen.path("M120 %s q6 -10 14 -12" % f(y - 12), stroke="#5a3416", sw=2))
    out.append(pen.ellipse(136, y - 24, 6, 3, "#6fd04a", sw=1.2))
    out.append('<path d="M24 %s H180" stroke="#ffe4b0" stroke-width="2" opacity="0.5" stroke-linecap="round"/>'
               % f(y - 10))
    ripple = 3 + frame * 2
    out.append('<path d="M4 44 q%s -3 %s 0 M%s 44 q%s -3 %s 0" stroke="#ffffff" stroke-width="1.6" fill="none" '
               'opacity="0.7"/>' % (f(ripple), f(ripple * 2), f(196 - ripple), f(ripple), f(ripple * 2)))
    return "".join(out)


def log_along_z(frame):
    """A log drifting towards or away from the camera, seen end on, in a 64 x 80 cell."""
    y = 60 + (1 if frame == 1 else 0)
    out = ['<ellipse cx="32" cy="76" rx="28" ry="4" fill="#ffffff" opacity="0.35"/>']
    out.append(pen.path("M18 %s V%s A14 8 0 0 1 46 %s V%s Z" % (f(y), f(y - 44), f(y - 44), f(y)),
                        fill="url(#bark)", sw=2))
    out.append(pen.ellipse(32, y, 14, 14, "url(#woodEnd)", sw=2))
    for r in (9, 5):
        out.append(pen.ellipse(32, y, r, r, "none", stroke="#a8662e", sw=1.2))
    return "".join(out)


def logs_sheets():
    along_x = sheet("UmbrithLogs", (208, 48), 2)
    along_x.row("LogAlongX", [log_along_x(k) for k in range(2)], dur=400)
    along_z = sheet("UmbrithLogEnds", (64, 80), 2)
    along_z.row("LogAlongZ", [log_along_z(k) for k in range(2)], dur=400)
    return along_x, along_z


# -------------------------------------------------------------------------------- items, bonuses

def anvil():
    out = ['<ellipse cx="32" cy="61" rx="24" ry="3" fill="#000000" opacity="0.3"/>']
    out.append(pen.path("M18 60 L22 48 H42 L46 60 Z", fill="url(#iron)", sw=2))
    out.append(pen.path("M24 48 V38 H40 V48 Z", fill="url(#iron)", sw=2))
    out.append(pen.path("M6 24 Q10 38 24 38 H46 L58 28 V22 H14 Q8 22 6 24 Z", fill="url(#iron)", sw=2))
    out.append('<path d="M16 25 H54" stroke="#ffffff" stroke-width="2" opacity="0.5" stroke-linecap="round"/>')
    out.append('<text x="35" y="34" text-anchor="middle" font-family="Lato" font-weight="900" font-size="8" '
               'fill="#d0d6e8">10t</text>')
    return "".join(out)


def splash(k):
    """Frame k of 8 of a splash on a 96 x 96 cell, the water line at y 88."""
    t = k / 7.0
    out = []
    ring = 10 + t * 36
    out.append('<ellipse cx="48" cy="86" rx="%s" ry="%s" fill="none" stroke="#ffffff" stroke-width="%s" '
               'opacity="%s"/>' % (f(ring), f(ring * 0.3), f(3 - t * 2), f(0.9 - t * 0.6)))
    if k < 7:
        height = 60 * math.sin(min(1.0, t * 1.4) * math.pi)
        out.append(pen.path("M36 88 Q40 %s 48 %s Q56 %s 60 88 Z" % (f(88 - height), f(88 - height * 1.1),
                                                                    f(88 - height)),
                            fill="url(#water)", stroke="#1c74c0", sw=1.6))
        rnd = random.Random(7)
        for d in range(8):
            a = math.radians(-160 + d * 20 + rnd.uniform(-6, 6))
            dist = 10 + t * rnd.uniform(30, 42)
            dx, dy = math.cos(a) * dist, math.sin(a) * dist * 1.3 + t * t * 40
            out.append(pen.circle(48 + dx, 80 + dy, 3.4 - t * 1.8, "url(#water)", stroke="#1c74c0", sw=1))
    return "".join(out)


def bonus_icon(name):
    if name == "BonusTime":
        return (pen.circle(32, 33, 11, "#ffffff", sw=2) + pen.path("M32 33 V25 M32 33 L38 36", sw=2.4) +
                pen.path("M28 20 h8", sw=3))
    if name == "BonusFast":
        return pen.path("M35 17 L24 35 H32 L28 49 L41 29 H33 Z", fill="#fff27a", sw=2)
    if name == "BonusSlow":
        return (pen.path("M18 42 Q18 30 30 30 Q42 30 42 42 Z", fill="#ffd27a", sw=1.8) +
                pen.path("M40 42 Q46 42 46 36 L44 30", fill="none", sw=1.8) +
                pen.path("M26 38 q4 -8 8 0", sw=1.6) + pen.path("M16 43 H47", sw=2))
    if name == "BonusPoints":
        return ('<path d="%s" fill="#fff27a" stroke="%s" stroke-width="2" stroke-linejoin="round"/>' % (
            star_path(32, 33, 13), INK))
    if name == "BonusSurprise":
        return ('<text x="32" y="44" text-anchor="middle" font-family="Lato" font-weight="900" font-size="28" '
                'fill="#ffffff" stroke="%s" stroke-width="2">?</text>' % INK)
    if name == "BonusFreeze":
        arms = "".join(pen.path("M32 33 L%s %s" % (f(32 + 13 * math.cos(a)), f(33 + 13 * math.sin(a))),
                                stroke="#ffffff", sw=3) for a in [k * math.pi / 3 for k in range(6)])
        return pen.circle(32, 33, 13, "#2a8ab8", sw=0, extra='opacity="0.0"') + arms + \
            "".join(pen.path("M32 33 L%s %s" % (f(32 + 13 * math.cos(a)), f(33 + 13 * math.sin(a))),
                             stroke="#2a8ab8", sw=1.2) for a in [k * math.pi / 3 for k in range(6)])
    if name == "BonusTraffic":
        return (pen.path("M18 40 V34 Q18 30 22 30 L26 24 H38 L42 30 Q46 30 46 34 V40 Z", fill="#ffffff", sw=1.8) +
                pen.circle(24, 41, 3.5, INK, sw=0) + pen.circle(40, 41, 3.5, INK, sw=0) +
                pen.path("M12 28 h5 M10 33 h6 M12 38 h4", sw=2))
    return (pen.path("M32 18 Q42 32 42 38 A10 10 0 0 1 22 38 Q22 32 32 18 Z", fill="#bfe8ff", sw=2) +
            pen.path("M22 30 q-8 -4 -8 -10 q6 2 9 6 M42 30 q8 -4 8 -10 q-6 2 -9 6", fill="#ffffff", sw=1.6))


def bonus(name, k):
    """A bonus medallion in a 64 x 64 cell standing on its bottom, frame k of 6 (a shine passes)."""
    bob = math.sin(k / 6 * 2 * math.pi) * 1.5
    out = ['<ellipse cx="32" cy="61" rx="14" ry="3" fill="#000000" opacity="0.25"/>',
           '<g transform="translate(0 %s)">' % f(bob)]
    out.append('<circle cx="32" cy="33" r="28" fill="url(#glowSoft)" opacity="0.55"/>')
    out.append(pen.circle(32, 33, 22, "url(#ring%s)" % name, sw=2.2))
    out.append(pen.circle(32, 33, 16, "url(#ring%s)" % name, sw=1.2, extra='opacity="0.9"'))
    out.append(bonus_icon(name))
    a = k / 6 * 2 * math.pi
    out.append('<ellipse cx="%s" cy="22" rx="%s" ry="4" fill="#ffffff" opacity="0.6" transform="rotate(-30 %s 22)"/>'
               % (f(26 + 10 * math.sin(a)), f(5 + 2 * math.cos(a)), f(26 + 10 * math.sin(a))))
    out.append("</g>")
    return "".join(out)


def items_sheets():
    items = sheet("UmbrithItems", (64, 64), 6)
    items.row("Anvil", [anvil()], dur=1000)
    for name, _ in BONUSES:
        items.row(name, [bonus(name, k) for k in range(6)], dur=110)
    splashes = sheet("UmbrithSplash", (96, 96), 8)
    splashes.row("Splash", [splash(k) for k in range(8)], dur=70, oneshot=True)
    return items, splashes


def particles_sheet():
    s = sheet("UmbrithParticles", (32, 32), 1)
    s.row("Spark", ['<path d="M16 2 L19 13 L30 16 L19 19 L16 30 L13 19 L2 16 L13 13 Z" fill="#ffffff"/>'],
          center=True)
    s.row("Dot", ['<circle cx="16" cy="16" r="14" fill="url(#glowSoft)"/>'], center=True)
    s.row("Ring", ['<circle cx="16" cy="16" r="12" fill="none" stroke="#ffffff" stroke-width="3"/>'], center=True)
    s.row("Star", ['<path d="%s" fill="#ffffff"/>' % star_path(16, 16, 14)], center=True)
    s.row("Confetti", ['<rect x="10" y="13" width="12" height="6" rx="1.5" fill="#ffffff"/>'], center=True)
    return s


def hud_sheet():
    s = sheet("UmbrithHud", (120, 48), 6)
    head = '<g transform="translate(%s 4) scale(0.62)">' + quib_front(0) + "</g>"

    def lives(n, k):
        out = []
        for i in range(n):
            shine = 1 if (k - i) % 6 == 0 else 0
            out.append((head % f(2 + i * 38)) + ('<circle cx="%s" cy="16" r="4" fill="#ffffff" opacity="0.8"/>' %
                                                  f(18 + i * 38) if shine else ""))
        return "".join(out)
    for n in (1, 2, 3):
        s.row("Lives%d" % n, [lives(n, k) for k in range(6)], dur=160)
    icons = sheet("UmbrithHudIcons", (48, 48), 1)
    icons.row("HudClock", [pen.circle(24, 26, 17, "#ffffff", sw=2.4) + pen.circle(24, 26, 13, "#d8f4ff", sw=1.2) +
                           pen.path("M24 26 V16 M24 26 L31 30", sw=3) + pen.path("M19 6 h10", sw=4)])
    icons.row("HudStar", ['<path d="%s" fill="#ffd21f" stroke="%s" stroke-width="2.4" stroke-linejoin="round"/>' % (
        star_path(24, 25, 20), INK)])
    return s, icons


# ------------------------------------------------------------------------------------ cube faces

def speckles(seed, colours, count, size=128):
    rnd = random.Random(seed)
    return "".join('<circle cx="%s" cy="%s" r="%s" fill="%s" opacity="%s"/>' % (
        f(rnd.uniform(0, size)), f(rnd.uniform(0, size)), f(rnd.uniform(0.8, 2.2)), rnd.choice(colours),
        f(rnd.uniform(0.25, 0.6))) for _ in range(count))


def grass_blades(seed, count):
    rnd = random.Random(seed)
    out = []
    for _ in range(count):
        x, y = rnd.uniform(4, 124), rnd.uniform(4, 124)
        out.append('<path d="M%s %s l%s -7" stroke="%s" stroke-width="1.6" stroke-linecap="round"/>' % (
            f(x), f(y), f(rnd.uniform(-2, 2)), rnd.choice(("#9ae65a", "#4e9a26", "#b8f07a"))))
    return "".join(out)


def faces():
    out = {}
    out["GrassTop"] = ('<rect width="128" height="128" fill="#6cc23a"/>' + speckles(1, ("#4e9a26", "#8ed85a"), 120) +
                       grass_blades(2, 70) +
                       '<circle cx="30" cy="40" r="3" fill="#ffffff"/><circle cx="30" cy="40" r="1.3" fill="#ffd21f"/>'
                       '<circle cx="96" cy="88" r="3" fill="#ffffff"/><circle cx="96" cy="88" r="1.3" fill="#ffd21f"/>')
    out["GrassSide"] = ('<rect width="128" height="128" fill="#8a5a32"/>' + speckles(3, ("#5a3416", "#b07a48"), 90) +
                        '<path d="M0 0 H128 V22 Q112 30 96 22 Q80 32 64 22 Q48 30 32 22 Q16 32 0 22 Z" '
                        'fill="#5aad2e"/>')
    out["HedgeTop"] = ('<rect width="128" height="128" fill="#2f7a2a"/>' +
                       "".join('<circle cx="%s" cy="%s" r="%s" fill="%s"/>' % (
                           f(x), f(y), f(r), c) for x, y, r, c in
                           [(random.Random(i).uniform(0, 128), random.Random(i + 50).uniform(0, 128),
                             random.Random(i + 90).uniform(8, 16), ("#3f9a34", "#266a22", "#58b84a")[i % 3])
                            for i in range(40)]))
    out["HedgeSide"] = ('<rect width="128" height="128" fill="#256222"/>' +
                        "".join('<circle cx="%s" cy="%s" r="%s" fill="%s"/>' % (
                            f(random.Random(i).uniform(0, 128)), f(random.Random(i + 7).uniform(0, 128)),
                            f(random.Random(i + 3).uniform(6, 13)), ("#2f7a2a", "#1c4e1a", "#3f9a34")[i % 3])
                            for i in range(46)))
    asphalt = '<rect width="128" height="128" fill="#4a4f5c"/>' + speckles(5, ("#3a3e48", "#6a7080", "#2c2f38"), 160)
    out["RoadTop"] = asphalt
    out["RoadLineTop"] = asphalt + "".join('<rect x="%d" y="-3" width="36" height="6" fill="#f4f0e0"/>' % x
                                           for x in (14, 78))
    out["RoadEdgeTop"] = asphalt + '<rect x="0" y="118" width="128" height="5" fill="#ffd21f"/>'
    out["RoadSide"] = ('<rect width="128" height="128" fill="#6a6f7c"/>' +
                       '<rect width="128" height="18" fill="#d0d4de"/><rect y="18" width="128" height="4" '
                       'fill="#3a3e48"/>' + speckles(6, ("#505566", "#8a90a0"), 60))
    ripples = "".join('<path d="M%s %s q8 -5 16 0 q8 5 16 0" stroke="#d8f4ff" stroke-width="2" fill="none" '
                      'opacity="0.55"/>' % (f(random.Random(i).uniform(-10, 100)), f(random.Random(i + 30).uniform(6,
                                                                                                             122)))
                      for i in range(14))
    out["WaterTop"] = ('<rect width="128" height="128" fill="#2f8ee0"/>' + speckles(9, ("#3aa8f0", "#2478c8"), 60) +
                       ripples)
    out["WaterSide"] = '<rect width="128" height="128" fill="#16589a"/>' + speckles(8, ("#1c74c0", "#0e3e70"), 50)
    out["GoalTop"] = ('<rect width="128" height="128" fill="#ffd21f"/><rect x="6" y="6" width="116" height="116" '
                      'rx="14" fill="#fff4a8" stroke="#b88a0a" stroke-width="4"/>'
                      '<path d="%s" fill="#ffc21f" stroke="#a8700a" stroke-width="4" stroke-linejoin="round"/>' %
                      star_path(64, 66, 44))
    out["GoalSide"] = ('<rect width="128" height="128" fill="#e8a812"/>' +
                       "".join('<rect x="%d" y="0" width="16" height="128" fill="#ffd21f"/>' % x
                               for x in range(0, 128, 32)))
    return out


def wrapped(x, width, body):
    """The shape drawn at x and, where it crosses an edge of the 1024-wide sky, again one sky
    width over, so that the scrolling sky joins without a seam."""
    copies = [0] + ([1024] if x - width < 0 else []) + ([-1024] if x + width > 1024 else [])
    return "".join(body(x + dx) for dx in copies)


def hills(base, amplitude, waves, phase, colour):
    """A ridge of whole sine waves across the sky's width, the same height at both edges."""
    points = []
    for k in range(65):
        x = k * 16
        y = base - sum(a * math.sin(2 * math.pi * n * x / 1024 + p) for a, n, p in zip(amplitude, waves, phase))
        points.append("%s %s" % (f(x), f(y)))
    return '<path d="M%s V768 H0 Z" fill="%s"/>' % (" L".join(points), colour)


def sky():
    """The sky behind the world: a morning blue over far hills and a little town, seamless from
    its right edge to its left for the scrolling background."""
    rnd = random.Random(11)

    def cloud(x, y, w):
        return ('<g opacity="0.9"><ellipse cx="%s" cy="%s" rx="%s" ry="%s" fill="#ffffff"/>'
                '<ellipse cx="%s" cy="%s" rx="%s" ry="%s" fill="#ffffff"/></g>' % (
                    f(x), f(y), f(w), f(w * 0.35), f(x + w * 0.4), f(y - w * 0.15), f(w * 0.5), f(w * 0.3)))
    clouds = "".join(wrapped(x, w * 1.3, lambda at, y=y, w=w: cloud(at, y, w))
                     for x, y, w in [(rnd.uniform(0, 1024), rnd.uniform(60, 320), rnd.uniform(50, 110))
                                     for _ in range(9)])
    houses = []
    for k in range(26):
        x = k * 1024 / 26 + rnd.uniform(-4, 4)
        h = rnd.uniform(30, 80)
        colour = rnd.choice(("#8aa4d8", "#9ab4e4", "#7a94c8"))
        houses.append(wrapped(x, 34, lambda at, h=h, colour=colour: '<rect x="%s" y="%s" width="34" height="%s" '
                              'fill="%s"/>' % (f(at), f(560 - h), f(h + 20), colour)))
    return ('<svg xmlns="http://www.w3.org/2000/svg" width="1024" height="768" viewBox="0 0 1024 768"><defs>'
            '<linearGradient id="sky" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="#3f8ef0"/>'
            '<stop offset="0.6" stop-color="#9ad4ff"/><stop offset="1" stop-color="#e4f6ff"/></linearGradient>'
            '</defs><rect width="1024" height="768" fill="url(#sky)"/>' + clouds +
            hills(520, (30, 12), (2, 5), (0.4, 1.3), "#7ac0e8") + "".join(houses) +
            hills(585, (22, 9), (3, 7), (2.1, 0.2), "#5aad2e") +
            hills(632, (12, 6), (2, 5), (1.0, 2.6), "#4e9a26") + '</svg>\n')


def main():
    spr, tex, bgs = svgkit.art_folders(OUT)
    writer = svgkit.SheetWriter(spr)
    side, ends = vehicle_sheets()
    along_x, along_z = logs_sheets()
    items, splashes = items_sheets()
    lives, icons = hud_sheet()
    for s in (quib_sheet(), side, ends, along_x, along_z, items, splashes, particles_sheet(), lives, icons):
        writer.write(s)
    writer.animations_write("UmbrithArt.json")
    svgkit.faces_write(tex, "Umbrith", faces(), "<defs>%s</defs>" % "".join(DEFS))
    # The ground shadow: a flat ellipse, firm to near its rim, nearly as wide as the sprite and a third
    # as deep, so that it shows on both sides of the feet of what stands on it rather than as a smudge.
    shadow = svgkit.shadow_svg("#0a1810", ((0, 0.55), (0.7, 0.5), (0.9, 0.25), (1, 0)),
                               'ellipse cx="32" cy="32" rx="30" ry="10"')
    svgkit.pictures_write(tex, [("UmbrithShadow.svg", shadow + "\n")])
    svgkit.pictures_write(bgs, [("UmbrithSky.img.svg", sky())])


if __name__ == "__main__":
    main()
