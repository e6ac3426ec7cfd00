#!/usr/bin/env python3
"""Writes Quenlow's particle effects (Graphics/Vorn/Particles/, which the game loads by whole
path). Run it after make_sheets.py and commit its output.

    python3 tools/quenlowart/make_effects.py [GRAPHICS_DIR]    (default data/quenlow/Graphics)

The effects live in the world, sized for cubes of 32 units (a particle picture is 32 units across at
scale 1), and start a little above the board. In the world -y is down: "up" is 270 and gravity
negative (effectkit).
"""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "artkit"))
import effectkit  # noqa: E402

OUT = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), "../../data/quenlow/Graphics")
emitters = effectkit.Emitters("Sprites/QuenlowArt")
burst, particles = emitters.burst, emitters.particles


EFFECTS = {
    # A block breaks: glassy shards tumbling out and falling, bright sparks and a flash.
    "BrickExplodeEffect": [
        burst("Shard", 14, (40, 90), 700, ("255|255|255|255", "160|120|255|0"), ((0.35, 0.5), (0.15, 0.25)), -160),
        burst("Spark", 18, (30, 80), 450, ("255|255|255|255", "60|232|255|0"), ((0.3, 0.4), (0.05, 0.1))),
        burst("Dot", 2, (0, 2), 220, ("255|255|255|230", "255|60|210|0"), ((1.2, 1.4), (2.2, 2.6))),
    ],
    # An enemy pops: a violet puff, a ring and sparks flying out.
    "EnemyDieEffect": [
        burst("Dot", 10, (20, 50), 600, ("230|160|255|255", "120|40|200|0"), ((0.6, 0.8), (1.0, 1.4))),
        burst("Ring", 1, (0, 1), 400, ("255|255|255|255", "255|60|210|0"), ((0.6, 0.6), (2.4, 2.6))),
        burst("Spark", 16, (50, 100), 500, ("255|250|200|255", "160|255|60|0"), ((0.3, 0.4), (0.05, 0.1)), -60),
    ],
    # A capsule caught: a golden ring rising with a fountain of sparks.
    "BonusCollectEffect": [
        burst("Ring", 1, (0, 1), 450, ("255|240|160|255", "255|200|58|0"), ((0.5, 0.5), (2.0, 2.2))),
        burst("Spark", 20, (40, 90), 700, ("255|255|230|255", "255|200|58|0"), ((0.3, 0.4), (0.05, 0.1)), -120,
              270, 40),
        particles("Dot", 10, 30, (25, 45), (600, 120), ("255|255|255|255", "60|232|255|0"), ((0.3, 0.4), (0.05, 0.1)),
                  angle=(270, 8), active=300, box="-14|0|28|6"),
    ],
    # The last block of a board: a firework of neon colours bursting again and again while the
    # camera flies off.
    "LastBrickEffect": [
        particles("Spark", 90, 150, (60, 140), (1300, 300), ("255|255|255|255", "255|60|210|0"),
                  ((0.4, 0.55), (0.08, 0.12)), angle=(270, 180), active=1500, damping=0.3, gravity=-60, spin=300),
        particles("Dot", 50, 80, (40, 110), (1200, 250), ("160|250|255|255", "60|232|255|0"), ((0.5, 0.7), (0.1, 0.15)),
                  angle=(270, 180), active=1500, damping=0.4, gravity=-40),
        burst("Ring", 1, (0, 1), 700, ("255|255|255|255", "255|200|58|0"), ((0.8, 0.8), (4.0, 4.4))),
    ],
}


def main():
    effectkit.effects_write(os.path.join(OUT, "Vorn", "Particles"), EFFECTS)


if __name__ == "__main__":
    main()
