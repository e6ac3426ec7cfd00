#!/usr/bin/env python3
"""Writes Quenlow's particle effects (Graphics/Vorn/Particles/, which the game loads by whole
path). Run it after make_sheets.py and commit its output.

    python3 tools/quenlowart/make_effects.py [GRAPHICS_DIR]    (default data/quenlow/Graphics)

The effects live in the world, sized for cubes of 32 units (a particle picture is 32 units across
at scale 1), and start a little above the board. Emission angles: 0 points to +x, 90 to -y; in the
world -y is down, so "up" is 270 and gravity a negative y acceleration.
"""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "artkit"))
import effectkit  # noqa: E402
from effectkit import colour_fade, scale_fade  # noqa: E402

OUT = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), "../../data/quenlow/Graphics")
emitter = effectkit.emitter_maker("Sprites/QuenlowArt")


def burst(animation, count, speed, life, colours, scales, gravity=0, angle=270, deviation=180, **keys):
    return effectkit.burst(emitter, animation, count, speed, life, colours, scales, gravity, angle, deviation, **keys)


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
        emitter("Dot", ParticleCountMax=10, EmissionFrequency=30, EmissionActiveDuration=300, EmitterType="BoxFilled",
                EmissionBox="-14|0|28|6", LinearSpeedMin=25, LinearSpeedMax=45, LinearVelocityAngle=270,
                LinearVelocityAngleDeviation=8, LifeDuration=600, LifeDurationDeviation=120, PreSimulateOnInit=False,
                Modifiers=[colour_fade("255|255|255|255", "60|232|255|0"), scale_fade((0.3, 0.4), (0.05, 0.1))]),
    ],
    # The last block of a board: a firework of neon colours bursting again and again while the
    # camera flies off.
    "LastBrickEffect": [
        emitter("Spark", ParticleCountMax=90, EmissionFrequency=150, EmissionActiveDuration=1500, EmitterType="Point",
                LinearSpeedMin=60, LinearSpeedMax=140, LinearVelocityAngle=270, LinearVelocityAngleDeviation=180,
                LinearDamping=0.3, LinearAcceleration="0|-60", AngularVelocityMin=-300, AngularVelocityMax=300,
                LifeDuration=1300, LifeDurationDeviation=300, PreSimulateOnInit=False,
                Modifiers=[colour_fade("255|255|255|255", "255|60|210|0"), scale_fade((0.4, 0.55), (0.08, 0.12))]),
        emitter("Dot", ParticleCountMax=50, EmissionFrequency=80, EmissionActiveDuration=1500, EmitterType="Point",
                LinearSpeedMin=40, LinearSpeedMax=110, LinearVelocityAngle=270, LinearVelocityAngleDeviation=180,
                LinearDamping=0.4, LinearAcceleration="0|-40", LifeDuration=1200, LifeDurationDeviation=250,
                PreSimulateOnInit=False,
                Modifiers=[colour_fade("160|250|255|255", "60|232|255|0"), scale_fade((0.5, 0.7), (0.1, 0.15))]),
        burst("Ring", 1, (0, 1), 700, ("255|255|255|255", "255|200|58|0"), ((0.8, 0.8), (4.0, 4.4))),
    ],
}


def main():
    effectkit.effects_write(os.path.join(OUT, "Vorn", "Particles"), EFFECTS)


if __name__ == "__main__":
    main()
