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
import sys

sys.path.insert(0, os.path.dirname(__file__))
import make_sheets as art  # noqa: E402
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "artkit"))
import effectkit  # noqa: E402
from effectkit import colour_fade, scale_fade  # noqa: E402

OUT = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), "../../data/corvath/Graphics")
ART = "Sprites/CorvathArt"


emitter = effectkit.emitter_maker(ART)


EFFECTS = {
    # Screen space, at the screen's centre: a burst of cyan light and streaks when the ship warps.
    "WarpEffect": [
        emitter("Dot", ParticleCountMax=60, EmissionFrequency=500, EmissionActiveDuration=120, EmitterType="Point",
                LinearSpeedMin=500, LinearSpeedMax=1300, LinearVelocityAngle=0, LinearVelocityAngleDeviation=180,
                LinearDamping=0.5, LifeDuration=450, LifeDurationDeviation=120,
                Modifiers=[colour_fade("200|250|255|255", "40|200|255|0"), scale_fade((0.6, 0.9), (0.1, 0.2))]),
        emitter("Streak", ParticleCountMax=40, EmissionFrequency=320, EmissionActiveDuration=120,
                EmitterType="BoxFilled", EmissionBox="-500|-300|1000|600", LinearSpeedMin=900, LinearSpeedMax=1600,
                LinearVelocityAngle=0, LinearVelocityAngleDeviation=2, LifeDuration=400, LifeDurationDeviation=100,
                Modifiers=[colour_fade("255|255|255|220", "255|60|200|0"), scale_fade((2.5, 4.0), (1.0, 1.5))]),
    ],
    # Screen space, from above the top edge: snow drifting down.
    "SnowEffect": [
        emitter("Flake", ParticleCountMax=420, EmissionFrequency=28, EmitterType="BoxFilled",
                EmissionBox="-40|-24|1104|8", LinearSpeedMin=36, LinearSpeedMax=80, LinearVelocityAngle=270,
                LinearVelocityAngleDeviation=14, AngularVelocityMin=-60, AngularVelocityMax=60,
                LifeBounds="-80|-60|1184|900", LifeDuration=16000, ScaleMin="0.35|0.35", ScaleMax="0.8|0.8",
                Color="220|236|255|220", PreSimulateOnInit=False),
    ],
    # Screen space, moved along the centred text by the game: sparkles left behind.
    "TextEffect": [
        emitter("Spark", ParticleCountMax=80, EmissionFrequency=60, EmitterType="BoxFilled",
                EmissionBox="-12|-30|24|60", LinearSpeedMin=20, LinearSpeedMax=70, LinearVelocityAngle=0,
                LinearVelocityAngleDeviation=180, LinearDamping=0.6, AngularVelocityMin=-200,
                AngularVelocityMax=200, LifeDuration=900, LifeDurationDeviation=250, PreSimulateOnInit=False,
                Modifiers=[colour_fade("255|255|255|255", "255|80|220|0"), scale_fade((0.4, 0.7), (0.05, 0.1))]),
    ],
    # World: one rescue firework, a burst in two colours falling back.
    "FireworkEffect": [
        emitter("Spark", ParticleCountMax=40, EmissionFrequency=1000, EmissionActiveDuration=40, EmitterType="Point",
                LinearSpeedMin=90, LinearSpeedMax=190, LinearVelocityAngle=0, LinearVelocityAngleDeviation=180,
                LinearDamping=0.35, LinearAcceleration="0|-70", AngularVelocityMin=-300, AngularVelocityMax=300,
                LifeDuration=1300, LifeDurationDeviation=300, PreSimulateOnInit=False,
                Modifiers=[colour_fade("255|220|250|255", "255|40|200|0"), scale_fade((0.6, 0.8), (0.15, 0.25))]),
        emitter("Dot", ParticleCountMax=24, EmissionFrequency=600, EmissionActiveDuration=40, EmitterType="Point",
                LinearSpeedMin=60, LinearSpeedMax=140, LinearVelocityAngle=0, LinearVelocityAngleDeviation=180,
                LinearDamping=0.4, LinearAcceleration="0|-60", LifeDuration=1100, LifeDurationDeviation=250,
                PreSimulateOnInit=False,
                Modifiers=[colour_fade("200|255|255|255", "40|220|255|0"), scale_fade((0.5, 0.7), (0.1, 0.2))]),
    ],
    # World: the beacon over a stranded alien, green motes rising.
    "AlienEffect": [
        emitter("Dot", ParticleCountMax=30, EmissionFrequency=10, EmitterType="BoxFilled", EmissionBox="-12|0|24|8",
                LinearSpeedMin=14, LinearSpeedMax=30, LinearVelocityAngle=270, LinearVelocityAngleDeviation=12,
                LifeDuration=1800, LifeDurationDeviation=400, PreSimulateOnInit=False,
                Modifiers=[colour_fade("160|255|120|230", "60|255|160|0"), scale_fade((0.45, 0.6), (0.1, 0.15))]),
        emitter("Spark", ParticleCountMax=8, EmissionFrequency=3, EmitterType="BoxFilled", EmissionBox="-18|0|36|40",
                LinearSpeedMin=4, LinearSpeedMax=10, LinearVelocityAngle=270, LinearVelocityAngleDeviation=40,
                AngularVelocityMin=-120, AngularVelocityMax=120, LifeDuration=900, LifeDurationDeviation=200,
                PreSimulateOnInit=False,
                Modifiers=[colour_fade("230|255|200|255", "120|255|120|0"), scale_fade((0.3, 0.45), (0.05, 0.1))]),
    ],
    # World: sparkles rising round the weapon sphere.
    "WeaponBonusEffect": [
        emitter("Spark", ParticleCountMax=30, EmissionFrequency=14, EmitterType="BoxFilled",
                EmissionBox="-22|0|44|44", LinearSpeedMin=8, LinearSpeedMax=24, LinearVelocityAngle=270,
                LinearVelocityAngleDeviation=50, AngularVelocityMin=-240, AngularVelocityMax=240, LifeDuration=900,
                LifeDurationDeviation=250, PreSimulateOnInit=False,
                Modifiers=[colour_fade("255|255|255|255", "255|60|210|0"), scale_fade((0.35, 0.5), (0.05, 0.1))]),
        emitter("Dot", ParticleCountMax=12, EmissionFrequency=6, EmitterType="BoxFilled", EmissionBox="-16|4|32|36",
                LinearSpeedMin=4, LinearSpeedMax=12, LinearVelocityAngle=270, LinearVelocityAngleDeviation=30,
                LifeDuration=1200, LifeDurationDeviation=200, PreSimulateOnInit=False,
                Modifiers=[colour_fade("160|250|255|200", "40|200|255|0"), scale_fade((0.5, 0.7), (0.2, 0.3))]),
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
    import math
    import random
    rnd = random.Random(7)

    def ridge(base, amp, step, fill, seed):
        r = random.Random(seed)
        pts, y = [], base
        for x in range(0, w + step, step):
            y = max(base - amp, min(base + amp, y + r.uniform(-amp * 0.5, amp * 0.5)))
            pts.append("L%d %s" % (x, art.f(y)))
        return '<path d="M0 %d %s L%d %d Z" fill="%s" stroke="%s" stroke-width="2"/>' % (h, " ".join(pts), w, h, fill,
                                                                                         art.INK)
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


def menu_sheets(gfx):
    """Sprites/CorvathMenu: the sky, the ground strip, the saucer, the ship and a shooting star."""
    bg = os.path.join(gfx, "Backgrounds")
    with open(os.path.join(bg, "CorvathMenuGround.svg"), "w") as out:
        out.write(menu_ground())
    return effectkit.menu_animations(
        gfx, "CorvathArt", {"MenuSky": "Backgrounds/CorvathSky2", "MenuGround": "Backgrounds/CorvathMenuGround"},
        (("MenuSaucer", "Ufo"), ("MenuShip", "PlayerAccelerate"), ("MenuDrone", "SimpleBlue"), ("MenuStreak", "Streak"),
         ("MenuStar", "Spark")))


def animated_background():
    items = [
        {"Type": "Sprite", "Animation": "MenuSky", "Position": "0|0"},
        # two shooting stars
        {"Type": "Sprite", "Animation": "MenuStreak", "Scale": "4|1", "StartTime": 1500, "FadeDuration": 200,
         "OpaqueDuration": 500, "Position": "900|60", "Velocity": "-700|160"},
        {"Type": "Sprite", "Animation": "MenuStreak", "Scale": "3|1", "StartTime": 10500, "FadeDuration": 200,
         "OpaqueDuration": 400, "Position": "300|90", "Velocity": "-650|140"},
        # twinkling stars
        {"Type": "Sprite", "Animation": "MenuStar", "Scale": "0.9|0.9", "StartTime": 0, "FadeDuration": 900,
         "OpaqueDuration": 300, "Position": "180|120"},
        {"Type": "Sprite", "Animation": "MenuStar", "Scale": "0.7|0.7", "StartTime": 4000, "FadeDuration": 900,
         "OpaqueDuration": 300, "Position": "860|260"},
        {"Type": "Sprite", "Animation": "MenuStar", "Scale": "1|1", "StartTime": 8000, "FadeDuration": 900,
         "OpaqueDuration": 300, "Position": "560|70"},
        {"Type": "Sprite", "Animation": "MenuStar", "Scale": "0.8|0.8", "StartTime": 12500, "FadeDuration": 900,
         "OpaqueDuration": 300, "Position": "70|330"},
        # the saucer drifts over the ridge, a drone follows it later
        {"Type": "Sprite", "Animation": "MenuSaucer", "StartTime": 2500, "FadeDuration": 800, "OpaqueDuration": 6800,
         "Position": "-40|330", "Velocity": "130|-8"},
        {"Type": "Sprite", "Animation": "MenuDrone", "Scale": "0.8|0.8", "StartTime": 9000, "FadeDuration": 600,
         "OpaqueDuration": 5400, "Position": "1000|380", "Velocity": "-150|6"},
        {"Type": "Sprite", "Animation": "MenuGround", "Position": "0|468"},
        # the ship sweeps over the ground, right to left
        {"Type": "Sprite", "Animation": "MenuShip", "Scale": "1.2|1.2", "StartTime": 5000, "FadeDuration": 400,
         "OpaqueDuration": 3800, "Position": "1080|560", "Velocity": "-300|-10"},
    ]
    return {"Duration": 16000, "SpriteResourceFile": "Sprites/CorvathMenu", "Items": items}


def main():
    gfx = OUT
    effectkit.effects_write(os.path.join(gfx, "Sprites", "Particles"), EFFECTS)
    effectkit.resource_write(os.path.join(gfx, "AnimatedBackgrounds", "BG.json"), animated_background())
    effectkit.resource_write(os.path.join(gfx, "Sprites", "CorvathMenu.json"), menu_sheets(gfx))


if __name__ == "__main__":
    main()
