#!/usr/bin/env python3
"""Writes Dusmere's particle effects (Graphics/Vorn/Particles/, which the game loads by whole
path), the main menu's animated background "AnimatedBackgrounds/BG", its ground picture and its
sprite resource file "Sprites/DusmereMenu". Run it after make_sheets.py and commit its output.

    python3 tools/dusmereart/make_effects.py [GRAPHICS_DIR]    (default data/dusmere/Graphics)

The effects live in the world, sized for cubes of 32 units (a particle picture is 32 units across at
scale 1). In the world -y is down: "up" is 270 and gravity negative (effectkit).
"""
import os
import random
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import make_sheets as art  # noqa: E402
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "artkit"))
import effectkit  # noqa: E402

OUT = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), "../../data/dusmere/Graphics")
emitters = effectkit.Emitters("Sprites/DusmereArt")
particles = emitters.particles
backdrop_sprite = effectkit.backdrop_sprite


EFFECTS = {
    # A bone or gem collected: a fountain of gold sparks and a soft flash.
    "BoneEffect": [
        particles("Spark", 26, 400, (30, 80), (800, 200), ("255|250|200|255", "255|180|40|0"),
                  ((0.25, 0.35), (0.05, 0.1)), angle=(270, 60), active=60, damping=0.3, gravity=-90, spin=300),
        particles("Dot", 6, 200, (2, 8), 400, ("255|240|180|220", "255|200|80|0"), ((0.8, 1.0), (1.4, 1.8)),
                  angle=(270, 180), active=30),
    ],
    # A bone or gem waiting: a few slow glints rising round it.
    "BoneIdleEffect": [
        particles("Spark", 10, 5, (4, 10), (900, 200), ("255|255|230|255", "255|210|90|0"),
                  ((0.16, 0.24), (0.03, 0.06)), angle=(270, 30), box="-9|2|18|16", spin=200),
    ],
    # A rolling barrel's dust: a short puff of sandy dust that spreads and fades.
    "DustEffect": [
        particles("Puff", 5, 60, (6, 16), (520, 120), ("226|200|150|200", "200|170|120|0"), ((0.2, 0.3), (0.5, 0.7)),
                  angle=(270, 80), active=70, damping=0.6, spin=90),
    ],
    # The goal reached: one firework, a burst of gold and jungle green falling back.
    "FireworkEffect": emitters.firework(
        ((40, 90), -40, ("255|248|200|255", "255|170|30|0"), ((0.3, 0.4), (0.08, 0.12))),
        ((30, 70), -36, ("200|255|160|255", "60|220|90|0"), ((0.3, 0.4), (0.06, 0.1)))),
    # A key taken: a ring of light and sparks rising where it stood.
    "KeyEffect": [
        particles("Spark", 24, 600, (40, 60), (700, 100), ("255|255|255|255", "255|200|60|0"),
                  ((0.3, 0.35), (0.06, 0.1)), angle=(0, 180), active=40, damping=0.8, spin=300),
        particles("Dot", 16, 40, (20, 40), (700, 150), ("255|240|180|255", "255|200|80|0"), ((0.3, 0.4), (0.05, 0.1)),
                  angle=(270, 10), active=400, box="-8|0|16|8"),
    ],
}


def menu_ground():
    """1024 x 330: temple terraces of sandstone and moss in front of the jungle, palm fronds at
    the sides."""
    w, h = 1024, 330
    rnd = random.Random(11)
    s = ['<svg xmlns="http://www.w3.org/2000/svg" width="%d" height="%d" viewBox="0 0 %d %d"><defs>%s' % (
        w, h, w, h, "".join(art.DEFS)),
        '<linearGradient id="face" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="#d2b07a"/>'
        '<stop offset="1" stop-color="#7a5a32"/></linearGradient>'
        '<linearGradient id="mossG" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="#8fd15a"/>'
        '<stop offset="1" stop-color="#2f7d32"/></linearGradient></defs>']
    # the far jungle wall
    s.append(art.canopy_layer(rnd, 120, 50, "#3a6a3a").replace("768", str(h)))
    # three terraces of a temple, each narrower and higher
    for k, (x0, x1, top) in enumerate(((40, 984, 250), (160, 864, 190), (300, 724, 130))):
        s.append('<rect x="%d" y="%d" width="%d" height="%d" fill="url(#face)" stroke="%s" stroke-width="2.5"/>' % (
            x0, top, x1 - x0, h - top, art.INK))
        for y in range(top + 18, h, 22):
            off = 0 if (y // 22) % 2 else 30
            for x in range(x0 + off, x1, 60):
                s.append('<path d="M%d %d l0 22" stroke="#6a4e2a" stroke-width="1.5"/>' % (x, y - 22 + 4))
            s.append('<path d="M%d %d L%d %d" stroke="#6a4e2a" stroke-width="1.5"/>' % (x0, y, x1, y))
        s.append('<path d="M%d %d L%d %d L%d %d L%d %d Z" fill="url(#mossG)" stroke="%s" stroke-width="2.5"/>' % (
            x0 - 8, top, x1 + 8, top, x1, top + 14, x0, top + 14, art.INK))
        for x in range(x0, x1, 38):
            d = rnd.uniform(8, 26)
            s.append('<path d="M%s %d q3 %s 0 %s" stroke="#3f8a32" stroke-width="5" stroke-linecap="round" '
                     'fill="none"/>' % (art.f(x + rnd.uniform(0, 30)), top + 12, art.f(d / 2), art.f(d)))
    # the golden sun stone on top and a door
    s.append('<rect x="452" y="70" width="120" height="60" fill="url(#face)" stroke="%s" stroke-width="2.5"/>' % art.INK)
    s.append('<circle cx="512" cy="96" r="24" fill="url(#gold)" stroke="%s" stroke-width="2.5"/>' % art.INK)
    s.append('<circle cx="512" cy="96" r="10" fill="#fff4c8" stroke="#8a5a0a" stroke-width="2"/>')
    s.append('<path d="M482 190 L482 160 Q512 140 542 160 L542 190 Z" fill="#2a1c10" stroke="%s" '
             'stroke-width="2.5"/>' % art.INK)
    # plants on the terraces and fronds in the corners
    for x, y, name, k in ((120, 250, "Fern", 1.2), (900, 250, "Flowers", 1.2), (250, 190, "Palm", 1.6),
                          (780, 190, "Palm", 1.5), (380, 130, "Fern", 0.9), (650, 130, "Idol", 0.9),
                          (60, 330, "Fern", 1.8), (980, 330, "Fern", 1.8)):
        s.append('<g transform="translate(%d %d) scale(%s) translate(-32 -62)">%s</g>' % (x, y, art.f(k),
                                                                                           art.plant(name, 0)))
    s.append('</svg>')
    return "".join(s)


def menu_items():
    """Birds crossing the jungle sky, glints of the sun stone, the explorer and a rhino walking the
    lowest terrace, leaves drifting down."""
    items = [backdrop_sprite("MenuSky", (0, 0)),
             # birds crossing the sky
             backdrop_sprite("MenuParrot", (-80, 200), scale=1.1, timing=(800, 400, 7400), velocity=(150, -12)),
             backdrop_sprite("MenuToucan", (-90, 140), timing=(6500, 400, 7400), velocity=(160, 8)),
             backdrop_sprite("MenuParrot", (-60, 300), scale=0.7, timing=(11000, 400, 6000), velocity=(190, -20)),
             backdrop_sprite("MenuGround", (0, 438))]
    # glints of the sun stone
    for t, x, y in ((0, 512, 520), (4000, 470, 560), (9000, 556, 540), (13000, 512, 505)):
        items.append(backdrop_sprite("MenuGlint", (x, y), scale=0.9, timing=(t, 500, 300)))
    # the explorer walking along the lowest terrace, a saddled rhino following him
    items.append(backdrop_sprite("MenuHero", (-60, 586), scale=1.3, timing=(2000, 500, 9000), velocity=(110, 0)))
    items.append(backdrop_sprite("MenuRhino", (-100, 600), scale=1.1, timing=(4500, 500, 9000), velocity=(105, 0)))
    # leaves drifting down
    rnd = random.Random(4)
    for k in range(8):
        scale = "%.2f|%.2f" % ((0.5 + 0.3 * rnd.random(),) * 2)
        x, drift = rnd.randint(60, 960), rnd.randint(-30, 30)
        items.append(backdrop_sprite("MenuLeaf", (x, -20), scale=scale, timing=(k * 2000, 800, 4200),
                                     velocity=(drift, 70)))
    return items


def main():
    effectkit.effects_write(os.path.join(OUT, "Vorn", "Particles"), EFFECTS)
    effectkit.menu_background_write(
        OUT, "Dusmere", "BG", menu_items(),
        {"MenuSky": "Backgrounds/DusmereSky1", "MenuGround": "Backgrounds/DusmereMenuGround"},
        (("MenuParrot", "Parrot"), ("MenuToucan", "Toucan"), ("MenuRhino", "RhinoSaddled"), ("MenuLeaf", "LeafGreen"),
         ("MenuGlint", "Spark"), ("MenuHero", "player_3")), [("DusmereMenuGround.svg", menu_ground())])


if __name__ == "__main__":
    main()
