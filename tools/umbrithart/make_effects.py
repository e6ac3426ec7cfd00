#!/usr/bin/env python3
"""Writes Umbrith's particle effects (Graphics/Vorn/Particles/, which the game loads by whole path).
Run it after make_sheets.py and commit its output.

    python3 tools/umbrithart/make_effects.py [GRAPHICS_DIR]    (default data/umbrith/Graphics)

The effects live in the world, sized for cubes of 32 units (a particle picture is 32 units across at
scale 1). In the world -y is down: "up" is 270 and gravity negative (effectkit).
"""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "artkit"))
import effectkit  # noqa: E402
from effectkit import colour_fade, scale_fade  # noqa: E402

OUT = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), "../../data/umbrith/Graphics")
emitters = effectkit.Emitters("Sprites/UmbrithArt")
emitter, particles, burst = emitters.emitter, emitters.particles, emitters.burst


EFFECTS = {
    # A firework over the goal: a flash, a burst of stars and confetti in the vehicles' bright
    # colours falling slowly, and a ring.
    "FireworkEffect": [
        particles("Dot", 8, 40, (60, 80), (260, 40), ("255|244|214|255", "255|210|31|0"), ((0.3, 0.35), (0.1, 0.15)),
                  angle=(270, 6), active=180),
        burst("Star", 26, (50, 110), 1300, ("255|255|255|255", "255|77|94|0"), ((0.35, 0.45), (0.1, 0.15)), -50),
        burst("Confetti", 24, (40, 100), 1500, ("255|210|31|255", "63|142|240|0"), ((0.4, 0.5), (0.3, 0.4)), -40),
        burst("Ring", 1, (0, 1), 500, ("255|255|255|255", "255|210|31|0"), ((0.4, 0.4), (3.0, 3.4))),
    ],
    # The glow of a landed bonus: a soft halo breathing and sparkles rising round it.
    "BonusIdleEffect": [
        emitter("Dot", ParticleCountMax=6, EmissionFrequency=6, EmitterType="Point", LinearSpeedMin=0,
                LinearSpeedMax=2, LinearVelocityAngle=270, LinearVelocityAngleDeviation=180, LifeDuration=900,
                LifeDurationDeviation=100, PreSimulateOnInit=True, EmissionPoint="0|-12",
                Modifiers=[colour_fade("255|250|210|150", "255|210|31|0"), scale_fade((0.9, 1.1), (1.4, 1.6))]),
        particles("Spark", 10, 10, (14, 26), (800, 150), ("255|255|255|255", "255|210|31|0"),
                  ((0.25, 0.3), (0.05, 0.1)), angle=(270, 10), box="-12|0|24|4", presimulate=True),
    ],
    # A bonus collected: a golden ring and a fountain of sparks and stars.
    "BonusCollectEffect": [
        burst("Ring", 1, (0, 1), 450, ("255|244|160|255", "255|210|31|0"), ((0.5, 0.5), (2.2, 2.4))),
        burst("Spark", 20, (40, 90), 700, ("255|255|230|255", "255|210|31|0"), ((0.3, 0.4), (0.05, 0.1)), -120,
              270, 40),
        burst("Star", 8, (30, 60), 800, ("255|255|255|255", "143|214|255|0"), ((0.3, 0.35), (0.1, 0.15)), -80),
    ],
}


def main():
    effectkit.effects_write(os.path.join(OUT, "Vorn", "Particles"), EFFECTS)


if __name__ == "__main__":
    main()
