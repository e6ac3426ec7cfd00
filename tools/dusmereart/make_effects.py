#!/usr/bin/env python3
"""Writes Dusmere's particle effects (Graphics/Vorn/Particles/, which the game loads by whole
path), the main menu's animated background "AnimatedBackgrounds/BG", its ground picture and its
sprite resource file "Sprites/DusmereMenu". Run it after make_sheets.py and commit its output.

    python3 tools/dusmereart/make_effects.py [GRAPHICS_DIR]    (default data/dusmere/Graphics)

The effects live in the world, sized for cubes of 32 units (a particle picture is 32 units across
at scale 1). Emission angles: 0 points to +x, 90 to -y; in the world -y is down, so "up" is 270
and gravity a negative y acceleration.
"""
import os
import random
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import make_sheets as art  # noqa: E402
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "artkit"))
import effectkit  # noqa: E402
from effectkit import colour_fade, scale_fade  # noqa: E402

OUT = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), "../../data/dusmere/Graphics")
ART = "Sprites/DusmereArt"


emitter = effectkit.emitter_maker(ART)


EFFECTS = {
    # A bone or gem collected: a fountain of gold sparks and a soft flash.
    "BoneEffect": [
        emitter("Spark", ParticleCountMax=26, EmissionFrequency=400, EmissionActiveDuration=60, EmitterType="Point",
                LinearSpeedMin=30, LinearSpeedMax=80, LinearVelocityAngle=270, LinearVelocityAngleDeviation=60,
                LinearDamping=0.3, LinearAcceleration="0|-90", AngularVelocityMin=-300, AngularVelocityMax=300,
                LifeDuration=800, LifeDurationDeviation=200, PreSimulateOnInit=False,
                Modifiers=[colour_fade("255|250|200|255", "255|180|40|0"), scale_fade((0.25, 0.35), (0.05, 0.1))]),
        emitter("Dot", ParticleCountMax=6, EmissionFrequency=200, EmissionActiveDuration=30, EmitterType="Point",
                LinearSpeedMin=2, LinearSpeedMax=8, LinearVelocityAngle=270, LinearVelocityAngleDeviation=180,
                LifeDuration=400, PreSimulateOnInit=False,
                Modifiers=[colour_fade("255|240|180|220", "255|200|80|0"), scale_fade((0.8, 1.0), (1.4, 1.8))]),
    ],
    # A bone or gem waiting: a few slow glints rising round it.
    "BoneIdleEffect": [
        emitter("Spark", ParticleCountMax=10, EmissionFrequency=5, EmitterType="BoxFilled",
                EmissionBox="-9|2|18|16", LinearSpeedMin=4, LinearSpeedMax=10, LinearVelocityAngle=270,
                LinearVelocityAngleDeviation=30, AngularVelocityMin=-200, AngularVelocityMax=200,
                LifeDuration=900, LifeDurationDeviation=200, PreSimulateOnInit=False,
                Modifiers=[colour_fade("255|255|230|255", "255|210|90|0"), scale_fade((0.16, 0.24), (0.03, 0.06))]),
    ],
    # A rolling barrel's dust: a short puff of sandy dust that spreads and fades.
    "DustEffect": [
        emitter("Puff", ParticleCountMax=5, EmissionFrequency=60, EmissionActiveDuration=70, EmitterType="Point",
                LinearSpeedMin=6, LinearSpeedMax=16, LinearVelocityAngle=270, LinearVelocityAngleDeviation=80,
                LinearDamping=0.6, AngularVelocityMin=-90, AngularVelocityMax=90, LifeDuration=520,
                LifeDurationDeviation=120, PreSimulateOnInit=False,
                Modifiers=[colour_fade("226|200|150|200", "200|170|120|0"), scale_fade((0.2, 0.3), (0.5, 0.7))]),
    ],
    # The goal reached: one firework, a burst of gold and jungle green falling back.
    "FireworkEffect": [
        emitter("Spark", ParticleCountMax=40, EmissionFrequency=1000, EmissionActiveDuration=40, EmitterType="Point",
                LinearSpeedMin=40, LinearSpeedMax=90, LinearVelocityAngle=0, LinearVelocityAngleDeviation=180,
                LinearDamping=0.35, LinearAcceleration="0|-40", AngularVelocityMin=-300, AngularVelocityMax=300,
                LifeDuration=1300, LifeDurationDeviation=300, PreSimulateOnInit=False,
                Modifiers=[colour_fade("255|248|200|255", "255|170|30|0"), scale_fade((0.3, 0.4), (0.08, 0.12))]),
        emitter("Dot", ParticleCountMax=24, EmissionFrequency=600, EmissionActiveDuration=40, EmitterType="Point",
                LinearSpeedMin=30, LinearSpeedMax=70, LinearVelocityAngle=0, LinearVelocityAngleDeviation=180,
                LinearDamping=0.4, LinearAcceleration="0|-36", LifeDuration=1100, LifeDurationDeviation=250,
                PreSimulateOnInit=False,
                Modifiers=[colour_fade("200|255|160|255", "60|220|90|0"), scale_fade((0.3, 0.4), (0.06, 0.1))]),
    ],
    # A key taken: a ring of light and sparks rising where it stood.
    "KeyEffect": [
        emitter("Spark", ParticleCountMax=24, EmissionFrequency=600, EmissionActiveDuration=40, EmitterType="Point",
                LinearSpeedMin=40, LinearSpeedMax=60, LinearVelocityAngle=0, LinearVelocityAngleDeviation=180,
                LinearDamping=0.8, AngularVelocityMin=-300, AngularVelocityMax=300, LifeDuration=700,
                LifeDurationDeviation=100, PreSimulateOnInit=False,
                Modifiers=[colour_fade("255|255|255|255", "255|200|60|0"), scale_fade((0.3, 0.35), (0.06, 0.1))]),
        emitter("Dot", ParticleCountMax=16, EmissionFrequency=40, EmissionActiveDuration=400, EmitterType="BoxFilled",
                EmissionBox="-8|0|16|8", LinearSpeedMin=20, LinearSpeedMax=40, LinearVelocityAngle=270,
                LinearVelocityAngleDeviation=10, LifeDuration=700, LifeDurationDeviation=150, PreSimulateOnInit=False,
                Modifiers=[colour_fade("255|240|180|255", "255|200|80|0"), scale_fade((0.3, 0.4), (0.05, 0.1))]),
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


def menu_sprites(gfx):
    with open(os.path.join(gfx, "Backgrounds", "DusmereMenuGround.svg"), "w") as out:
        out.write(menu_ground())
    return effectkit.menu_animations(
        gfx, "DusmereArt", {"MenuSky": "Backgrounds/DusmereSky1", "MenuGround": "Backgrounds/DusmereMenuGround"},
        (("MenuParrot", "Parrot"), ("MenuToucan", "Toucan"), ("MenuRhino", "RhinoSaddled"), ("MenuLeaf", "LeafGreen"),
         ("MenuGlint", "Spark"), ("MenuHero", "player_3")))


def animated_background():
    items = [{"Type": "Sprite", "Animation": "MenuSky", "Position": "0|0"},
             # birds crossing the sky
             {"Type": "Sprite", "Animation": "MenuParrot", "Scale": "1.1|1.1", "StartTime": 800,
              "FadeDuration": 400, "OpaqueDuration": 7400, "Position": "-80|200", "Velocity": "150|-12"},
             {"Type": "Sprite", "Animation": "MenuToucan", "StartTime": 6500, "FadeDuration": 400,
              "OpaqueDuration": 7400, "Position": "-90|140", "Velocity": "160|8"},
             {"Type": "Sprite", "Animation": "MenuParrot", "Scale": "0.7|0.7", "StartTime": 11000,
              "FadeDuration": 400, "OpaqueDuration": 6000, "Position": "-60|300", "Velocity": "190|-20"},
             {"Type": "Sprite", "Animation": "MenuGround", "Position": "0|438"}]
    # glints of the sun stone
    for t, x, y in ((0, 512, 520), (4000, 470, 560), (9000, 556, 540), (13000, 512, 505)):
        items.append({"Type": "Sprite", "Animation": "MenuGlint", "Scale": "0.9|0.9", "StartTime": t,
                      "FadeDuration": 500, "OpaqueDuration": 300, "Position": "%d|%d" % (x, y)})
    # the explorer walking along the lowest terrace, a saddled rhino following him
    items.append({"Type": "Sprite", "Animation": "MenuHero", "Scale": "1.3|1.3", "StartTime": 2000,
                  "FadeDuration": 500, "OpaqueDuration": 9000, "Position": "-60|586", "Velocity": "110|0"})
    items.append({"Type": "Sprite", "Animation": "MenuRhino", "Scale": "1.1|1.1", "StartTime": 4500,
                  "FadeDuration": 500, "OpaqueDuration": 9000, "Position": "-100|600", "Velocity": "105|0"})
    # leaves drifting down
    rnd = random.Random(4)
    for k in range(8):
        items.append({"Type": "Sprite", "Animation": "MenuLeaf", "Scale": "%.2f|%.2f" % ((0.5 + 0.3 * rnd.random(),) * 2),
                      "StartTime": k * 2000, "FadeDuration": 800, "OpaqueDuration": 4200,
                      "Position": "%d|-20" % rnd.randint(60, 960), "Velocity": "%d|%d" % (rnd.randint(-30, 30), 70)})
    return {"Duration": 16000, "SpriteResourceFile": "Sprites/DusmereMenu", "Items": items}


def main():
    gfx = OUT
    effectkit.effects_write(os.path.join(gfx, "Vorn", "Particles"), EFFECTS)
    effectkit.resource_write(os.path.join(gfx, "AnimatedBackgrounds", "BG.json"), animated_background())
    effectkit.resource_write(os.path.join(gfx, "Sprites", "DusmereMenu.json"), menu_sprites(gfx))


if __name__ == "__main__":
    main()
