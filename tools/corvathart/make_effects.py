#!/usr/bin/env python3
"""Writes Corvath's particle effects (Graphics/Sprites/Particles/) and the main menu's animated
background "AnimatedBackgrounds/BG" with its sprite resource file "Sprites/CorvathMenu". Run it
after make_sheets.py and commit its output.

    python3 tools/corvathart/make_effects.py [GRAPHICS_DIR]    (default data/corvath/Graphics)

Emission angles follow the particle system: 0 points to +x, 90 to -y. On the screen -y is up; in
the world (the fireworks, the alien's beacon, the sphere's sparkle) -y is down, so "up" there is
270 and gravity a negative y acceleration. World effects are sized in world units (the spark
picture is 32 units across at scale 1).
"""
import os
import random
import sys

sys.path.insert(0, os.path.dirname(__file__))
import make_sheets as art  # noqa: E402
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "artkit"))
import effectkit  # noqa: E402

OUT = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), "../../data/corvath/Graphics")
emitters = effectkit.Emitters("Sprites/CorvathArt")
emitter, particles = emitters.emitter, emitters.particles
backdrop_sprite = effectkit.backdrop_sprite


EFFECTS = {
    # Screen space, at the screen's centre: a burst of cyan light and streaks when the ship warps.
    "WarpEffect": [
        particles("Dot", 60, 500, (500, 1300), (450, 120), ("200|250|255|255", "40|200|255|0"),
                  ((0.6, 0.9), (0.1, 0.2)), angle=(0, 180), active=120, damping=0.5, presimulate=None),
        particles("Streak", 40, 320, (900, 1600), (400, 100), ("255|255|255|220", "255|60|200|0"),
                  ((2.5, 4.0), (1.0, 1.5)), angle=(0, 2), active=120, box="-500|-300|1000|600", presimulate=None),
    ],
    # Screen space, from above the top edge: a light snow drifting down, small pale flakes (some 80
    # on the screen at once) that the shots and the ships read over. Each lives until it has left
    # the screen.
    "SnowEffect": [
        emitter("Flake", ParticleCountMax=160, EmissionFrequency=5, EmitterType="BoxFilled",
                EmissionBox="-40|-24|1104|8", LinearSpeedMin=40, LinearSpeedMax=70, LinearVelocityAngle=270,
                LinearVelocityAngleDeviation=14, AngularVelocityMin=-60, AngularVelocityMax=60,
                LifeBounds="-80|-60|1184|900", LifeDuration=24000, ScaleMin="0.22|0.22", ScaleMax="0.45|0.45",
                Color="200|220|255|120", PreSimulateOnInit=False),
    ],
    # Screen space, moved along the centred text by the game: sparkles left behind.
    "TextEffect": [
        particles("Spark", 80, 60, (20, 70), (900, 250), ("255|255|255|255", "255|80|220|0"), ((0.4, 0.7), (0.05, 0.1)),
                  angle=(0, 180), box="-12|-30|24|60", damping=0.6, spin=200),
    ],
    # World: one rescue firework, a burst in two colours falling back.
    "FireworkEffect": emitters.firework(
        ((90, 190), -70, ("255|220|250|255", "255|40|200|0"), ((0.6, 0.8), (0.15, 0.25))),
        ((60, 140), -60, ("200|255|255|255", "40|220|255|0"), ((0.5, 0.7), (0.1, 0.2)))),
    # World: the beacon over a stranded alien, green motes rising.
    "AlienEffect": [
        particles("Dot", 30, 10, (14, 30), (1800, 400), ("160|255|120|230", "60|255|160|0"), ((0.45, 0.6), (0.1, 0.15)),
                  angle=(270, 12), box="-12|0|24|8"),
        particles("Spark", 8, 3, (4, 10), (900, 200), ("230|255|200|255", "120|255|120|0"), ((0.3, 0.45), (0.05, 0.1)),
                  angle=(270, 40), box="-18|0|36|40", spin=120),
    ],
    # World: sparkles rising round the weapon sphere.
    "WeaponBonusEffect": [
        particles("Spark", 30, 14, (8, 24), (900, 250), ("255|255|255|255", "255|60|210|0"), ((0.35, 0.5), (0.05, 0.1)),
                  angle=(270, 50), box="-22|0|44|44", spin=240),
        particles("Dot", 12, 6, (4, 12), (1200, 200), ("160|250|255|200", "40|200|255|0"), ((0.5, 0.7), (0.2, 0.3)),
                  angle=(270, 30), box="-16|4|32|36"),
    ],
}


# ---------------------------------------------------------------- the menu's animated background

def menu_ground():
    """1024 x 330: the rocky strip seen from afar at night, lane lights, two aliens waving."""
    w, h = 1024, 330
    s = ['<svg xmlns="http://www.w3.org/2000/svg" width="%d" height="%d" viewBox="0 0 %d %d"><defs>' % (w, h, w, h),
         '<linearGradient id="g1" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="#232a66"/>'
         '<stop offset="1" stop-color="#0a0c26"/></linearGradient>',
         '<linearGradient id="g2" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="#2e3678"/>'
         '<stop offset="1" stop-color="#0c0e2c"/></linearGradient>', "".join(art.DEFS), '</defs>']
    rnd = random.Random(7)

    def ridge_line(base, amp, step, seed):
        r = random.Random(seed)
        pts, y = [], base
        for x in range(0, w + step, step):
            y = max(base - amp, min(base + amp, y + r.uniform(-amp * 0.5, amp * 0.5)))
            pts.append((x, y))
        return pts

    def decor(pts, count, scale, seed):
        r = random.Random(seed)
        out = []
        for _ in range(count):
            x = r.uniform(10, w - 10)
            i = min(len(pts) - 2, int(x // (pts[1][0] - pts[0][0])))
            t = (x - pts[i][0]) / (pts[i + 1][0] - pts[i][0])
            y = pts[i][1] * (1 - t) + pts[i + 1][1] * t
            k = scale * r.uniform(0.7, 1.1)
            picture = (art.crystals(art.CYAN if r.random() < 0.5 else art.MAGENTA, "#ffffff", r.random(), r.randint(0, 9))
                       if r.random() < 0.35 else art.boulder(r.randint(0, 50)))
            out.append('<g transform="translate(%s %s) scale(%s) translate(-48 -74)">%s</g>' % (
                art.f(x), art.f(y + 6 * k), art.f(k), picture))
        return "".join(out)

    for base, amp, step, fill, seed, lights, rocks in ((90, 22, 32, "url(#g1)", 3, ("glowCyan", 6, 64), 9),
                                                       (170, 16, 24, "url(#g2)", 5, ("glowMagenta", 8, 80), 7)):
        pts = ridge_line(base, amp, step, seed)
        d = "M0 %d " % h + " ".join("L%d %s" % (x, art.f(y)) for x, y in pts) + " L%d %d Z" % (w, h)
        s.append('<path d="%s" fill="%s" stroke="%s" stroke-width="2"/>' % (d, fill, art.INK))
        # moonlight along the crest, from the top left
        s.append('<path d="%s" fill="none" stroke="#9aa8ff" stroke-width="2" opacity="0.35"/>' % (
            "M" + " L".join("%d %s" % (x, art.f(y + 2)) for x, y in pts)))
        for _ in range(26):
            x, y = rnd.uniform(0, w), rnd.uniform(base + 30, h - 10)
            s.append('<ellipse cx="%s" cy="%s" rx="%s" ry="%s" fill="#3a4488" opacity="0.5"/>' % (
                art.f(x), art.f(y), art.f(rnd.uniform(4, 12)), art.f(rnd.uniform(2, 5))))
        gid, radius, spacing = lights
        for x in range(20, w, spacing):
            i = min(len(pts) - 1, x // step)
            s.append('<circle cx="%d" cy="%s" r="%d" fill="url(#%s)"/>' % (x, art.f(pts[i][1] + 58), radius, gid))
        s.append(decor(pts, rocks, 0.55 if base < 100 else 0.8, seed + 20))
    for x, flip in ((300, 1), (760, -1)):
        s.append('<circle cx="%d" cy="%d" r="30" fill="url(#glowGreen)" opacity="0.35"/>' % (x, 236))
        s.append('<g transform="translate(%d 254) scale(%d 1) scale(1.4) translate(-24 -64)">%s</g>' % (
            x, flip, art.alien(2, 8)))
    s.append('</svg>')
    return "".join(s)


def menu_items():
    """The aurora sky, shooting stars, the saucer and a drone over the ridge, the ship sweeping by."""
    return [
        backdrop_sprite("MenuSky", (0, 0)),
        # two shooting stars
        backdrop_sprite("MenuStreak", (900, 60), scale="4|1", timing=(1500, 200, 500), velocity=(-700, 160)),
        backdrop_sprite("MenuStreak", (300, 90), scale="3|1", timing=(10500, 200, 400), velocity=(-650, 140)),
        # twinkling stars
        backdrop_sprite("MenuStar", (180, 120), scale=0.9, timing=(0, 900, 300)),
        backdrop_sprite("MenuStar", (860, 260), scale=0.7, timing=(4000, 900, 300)),
        backdrop_sprite("MenuStar", (560, 70), scale=1, timing=(8000, 900, 300)),
        backdrop_sprite("MenuStar", (70, 330), scale=0.8, timing=(12500, 900, 300)),
        # the saucer drifts over the ridge, a drone follows it later
        backdrop_sprite("MenuSaucer", (-40, 330), timing=(2500, 800, 6800), velocity=(130, -8)),
        backdrop_sprite("MenuDrone", (1000, 380), scale=0.8, timing=(9000, 600, 5400), velocity=(-150, 6)),
        backdrop_sprite("MenuGround", (0, 468)),
        # the ship sweeps over the ground, right to left
        backdrop_sprite("MenuShip", (1080, 560), scale=1.2, timing=(5000, 400, 3800), velocity=(-300, -10)),
    ]


def main():
    effectkit.effects_write(os.path.join(OUT, "Sprites", "Particles"), EFFECTS)
    effectkit.menu_background_write(
        OUT, "Corvath", "BG", menu_items(),
        {"MenuSky": "Backgrounds/CorvathSky2", "MenuGround": "Backgrounds/CorvathMenuGround"},
        (("MenuSaucer", "Ufo"), ("MenuShip", "PlayerAccelerate"), ("MenuDrone", "SimpleBlue"), ("MenuStreak", "Streak"),
         ("MenuStar", "Spark")), [("CorvathMenuGround.svg", menu_ground())])


if __name__ == "__main__":
    main()
