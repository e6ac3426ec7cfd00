#!/usr/bin/env python3
"""Writes Selvane's particle effects (Graphics/Sprites/Particles/): "LevelUpSparkle", the screen
sparkles that sweep behind the centred text, and "Plop", "Plop2" and "Plop3", the bursts where a
jewel is cleared in the first, second and third (or later) step of a cascade, each bigger and
brighter than the one before. Run it after make_sheets.py and commit its output.

    python3 tools/selvaneart/make_effects.py [GRAPHICS_DIR]    (default data/selvane/Graphics)

The bursts live in the world, sized for cells of 16 units (a particle picture is 32 units across at
scale 1). In the world -y is down: "up" is 270 and gravity negative (effectkit).
"""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "artkit"))
import effectkit  # noqa: E402
from effectkit import colour_fade, scale_fade  # noqa: E402

OUT = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), "../../data/selvane/Graphics")
emitters = effectkit.Emitters("Sprites/SelvaneArt")
emitter, particles = emitters.emitter, emitters.particles


def burst(sparks, speed, life, scale, shards, rings):
    """A clearing burst: white sparks thrown out, coloured shards falling, and rings of light."""
    out = [particles("Sparkle", sparks, sparks * 8, (speed * 0.5, speed), (life, life // 4),
                     ("255|255|255|255", "255|230|160|0"), ((scale, scale * 1.4), (scale * 0.15, scale * 0.3)),
                     angle=(270, 180), active=110, damping=1.6, spin=300)]
    out.append(particles("Shard", shards, shards * 10, (speed * 0.4, speed * 0.9), (life, 150),
                         ("220|240|255|255", "160|120|255|0"), ((scale * 0.6, scale * 0.9), (scale * 0.2, scale * 0.3)),
                         angle=(270, 80), active=90, gravity=-60, spin=400))
    for k in range(rings):
        out.append(particles("Ring", 1, 1000, (0, 0), 320 + 80 * k, ("255|255|255|230", "200|220|255|0"),
                             ((scale * 0.8, scale * 0.8), (scale * (3.0 + k), scale * (3.2 + k))), active=5))
    return out


EFFECTS = {
    "Plop": burst(14, 26, 520, 0.22, 6, 1),
    "Plop2": burst(22, 34, 640, 0.27, 10, 1),
    "Plop3": burst(32, 44, 760, 0.32, 16, 2),
    # Screen sparkles in jewel colours: a stream falling from the moving point, and a soft glow.
    "LevelUpSparkle": [
        emitter("Sparkle", ParticleCountMax=220, EmissionFrequency=80, EmitterType="Point", LinearSpeedMin=40,
                LinearSpeedMax=130, LinearVelocityAngle=270, LinearVelocityAngleDeviation=70,
                LinearAcceleration="0|170", LinearDamping=0.4, AngularVelocityMin=-200, AngularVelocityMax=200,
                LifeDuration=1100, LifeDurationDeviation=300,
                Modifiers=[colour_fade("255|255|255|255", "120|200|255|0"), scale_fade((0.7, 1.1), (0.15, 0.3))]),
        particles("Shard", 90, 30, (20, 70), (1400, 300), ("255|140|200|255", "150|90|255|0"), ((0.6, 0.9), (0.2, 0.3)),
                  angle=(90, 180), gravity=90, spin=300, presimulate=None),
        particles("Dot", 60, 18, (5, 25), 1300, ("255|240|180|200", "120|255|220|0"), ((1.2, 1.6), (0.3, 0.5)),
                  angle=(90, 180), presimulate=None),
    ],
}


def main():
    effectkit.effects_write(os.path.join(OUT, "Sprites", "Particles"), EFFECTS)


if __name__ == "__main__":
    main()
