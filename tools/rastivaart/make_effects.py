#!/usr/bin/env python3
"""Writes Rastiva's particle effects (Graphics/Vorn/Particles/, which the game loads by name) and the
main menu's animated background ("AnimatedBackgrounds/BG" with its pictures "Sprites/RastivaMenu").
Run it after make_sheets.py and commit its output.

    python3 tools/rastivaart/make_effects.py [GRAPHICS_DIR]    (default data/rastiva/Graphics)

The effects live in the world, sized for cubes of 12 units (a particle picture is 32 units across at
scale 1). In the world -y is down: "up" is 270 and gravity negative (effectkit).
"""
import os
import random
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "artkit"))
import effectkit  # noqa: E402

OUT = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), "../../data/rastiva/Graphics")
emitters = effectkit.Emitters("Sprites/RastivaArt", burst_damping=0.4)
burst, particles = emitters.burst, emitters.particles
backdrop_sprite = effectkit.backdrop_sprite


def firework(shells):
    """A shell bursting into spheres of dark-rimmed sparks, one sphere per (colour, fade colour,
    speed) of shells, that fall and fade, with a golden flash. The colours are strong (cyan, gold,
    lime), never white or violet, so that they stand out on the pink and purple sunset sky."""
    out = [burst("Flare", 18, speed, 1400, (colour, fade), ((0.28, 0.34), (0.08, 0.1)), -14)
           for colour, fade, speed in shells]
    out.append(burst("Dot", 1, (0, 1), 300, ("255|236|150|255", "255|170|40|0"), ((0.6, 0.6), (1.5, 1.6))))
    return out


EFFECTS = {
    # A foe swept away or gobbled: a puff of smoke, a ring and little stars flying out.
    "EnemyDieEffect": [
        burst("Puff", 8, (6, 14), 700, ("255|240|230|230", "255|150|120|0"), ((0.16, 0.22), (0.3, 0.4))),
        burst("Ring", 1, (0, 1), 420, ("255|255|255|255", "255|138|61|0"), ((0.15, 0.15), (0.6, 0.65))),
        burst("Star", 10, (14, 26), 650, ("255|246|200|255", "255|120|60|0"), ((0.16, 0.2), (0.05, 0.08)), -20),
    ],
    # A level won: one shell of many; the game sets off several at random delays round the hopper.
    "FireworkEffect": firework([("0|214|232|255", "20|120|230|0", (30, 66)),
                                ("255|196|0|255", "255|110|0|0", (20, 46)),
                                ("140|255|60|255", "40|200|90|0", (40, 76))]),
    # A rolling rock kicks up a little sandy dust behind it.
    "DustEffect": [
        particles("Puff", 3, 40, (2, 6), (520, 120), ("230|200|160|190", "200|170|130|0"), ((0.08, 0.12), (0.2, 0.28)),
                  angle=(270, 80), active=60, damping=0.6),
    ],
}


def menu_items():
    """16 s over the sunset sky: clouds drifting, a hopper and foes bouncing across, sparkles."""
    items = [backdrop_sprite("MenuSky", (0, 0))]
    rnd = random.Random(7)
    for k in range(8):
        scale = 0.8 + rnd.random() * 0.8
        x, y, drift = rnd.randint(-120, 900), rnd.randint(60, 420), rnd.randint(10, 24)
        items.append(backdrop_sprite("MenuCloud", (x, y), scale="%.2f|%.2f" % (scale, scale * 0.7),
                                     timing=(k * 2000, 1500, 9000), velocity=(drift, 0)))
    items.append(backdrop_sprite("MenuHopper", (-80, 600), scale=1.4, timing=(800, 500, 8000), velocity=(130, 0)))
    for t, name, y, v in ((3500, "MenuRed", 640, 110), (6500, "MenuGreen", 610, 140), (10500, "MenuPink", 650, 100),
                          (12500, "MenuRock", 660, 160)):
        items.append(backdrop_sprite(name, (-60, y), scale=1.3, timing=(t, 500, 7000), velocity=(v, 0)))
    for t, x, y in ((1000, 150, 120), (4000, 820, 200), (7000, 520, 90), (11000, 300, 260), (14000, 900, 80)):
        items.append(backdrop_sprite("MenuGlint", (x, y), scale=0.9, timing=(t, 500, 300)))
    return items


def cloud():
    return ('<svg xmlns="http://www.w3.org/2000/svg" width="220" height="80" viewBox="0 0 220 80"><defs>'
            '<filter id="b"><feGaussianBlur stdDeviation="3"/></filter></defs><g filter="url(#b)">'
            '<ellipse cx="110" cy="50" rx="100" ry="20" fill="#ffd8b0" opacity="0.75"/>'
            '<ellipse cx="80" cy="38" rx="44" ry="22" fill="#ffe8cc" opacity="0.8"/>'
            '<ellipse cx="135" cy="34" rx="38" ry="24" fill="#fff0dc" opacity="0.8"/>'
            '<ellipse cx="110" cy="58" rx="90" ry="8" fill="#ff9a8a" opacity="0.5"/></g></svg>\n')


def main():
    effectkit.effects_write(os.path.join(OUT, "Vorn", "Particles"), EFFECTS)
    effectkit.menu_background_write(
        OUT, "Rastiva", "BG", menu_items(),
        {"MenuSky": "Backgrounds/RastivaSky1", "MenuCloud": "Backgrounds/RastivaMenuCloud"},
        (("MenuHopper", "PlayerWin"), ("MenuRed", "RedRight"), ("MenuGreen", "GreenRight"), ("MenuPink", "PinkRight"),
         ("MenuRock", "Rock"), ("MenuGlint", "Spark")), [("RastivaMenuCloud.svg", cloud())])


if __name__ == "__main__":
    main()
