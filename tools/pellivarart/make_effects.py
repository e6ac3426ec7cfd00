#!/usr/bin/env python3
"""Writes Pellivar's particle effects (Graphics/Vorn/Particles/, which the game loads by the whole
paths its constants name), the main menu's animated background "AnimatedBackgrounds/Background",
its ground picture and its sprite resource file "Sprites/PellivarMenu". Run it after
make_sheets.py and commit its output.

    python3 tools/pellivarart/make_effects.py [GRAPHICS_DIR]    (default data/pellivar/Graphics)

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

OUT = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), "../../data/pellivar/Graphics")
ART = "Sprites/PellivarArt"

emitter = effectkit.emitter_maker(ART)

EFFECTS = {
    # A bubble traps an enemy: a splash of little bubbles and a soft ring of light.
    "BubbleEffect": [
        emitter("Ring", ParticleCountMax=14, EmissionFrequency=400, EmissionActiveDuration=40, EmitterType="Point",
                LinearSpeedMin=20, LinearSpeedMax=60, LinearVelocityAngle=0, LinearVelocityAngleDeviation=180,
                LinearDamping=0.6, LinearAcceleration="0|20", LifeDuration=700, LifeDurationDeviation=200,
                PreSimulateOnInit=False,
                Modifiers=[colour_fade("220|248|255|255", "160|220|255|0"), scale_fade((0.18, 0.3), (0.25, 0.4))]),
        emitter("Dot", ParticleCountMax=4, EmissionFrequency=200, EmissionActiveDuration=20, EmitterType="Point",
                LinearSpeedMin=0, LinearSpeedMax=4, LinearVelocityAngle=270, LinearVelocityAngleDeviation=180,
                LifeDuration=350, PreSimulateOnInit=False,
                Modifiers=[colour_fade("255|255|255|200", "190|240|255|0"), scale_fade((0.9, 1.1), (1.6, 2.0))]),
    ],
    # A piece of fruit collected: a fountain of candy-coloured sparks and hearts.
    "FruitEffect": [
        emitter("Spark", ParticleCountMax=22, EmissionFrequency=500, EmissionActiveDuration=40, EmitterType="Point",
                LinearSpeedMin=30, LinearSpeedMax=80, LinearVelocityAngle=270, LinearVelocityAngleDeviation=70,
                LinearDamping=0.3, LinearAcceleration="0|-90", AngularVelocityMin=-300, AngularVelocityMax=300,
                LifeDuration=800, LifeDurationDeviation=200, PreSimulateOnInit=False,
                Modifiers=[colour_fade("255|250|210|255", "255|140|200|0"), scale_fade((0.25, 0.35), (0.05, 0.1))]),
        emitter("Heart", ParticleCountMax=6, EmissionFrequency=150, EmissionActiveDuration=40, EmitterType="Point",
                LinearSpeedMin=16, LinearSpeedMax=30, LinearVelocityAngle=270, LinearVelocityAngleDeviation=40,
                LinearDamping=0.5, LifeDuration=900, LifeDurationDeviation=150, PreSimulateOnInit=False,
                Modifiers=[colour_fade("255|170|210|255", "255|120|180|0"), scale_fade((0.3, 0.4), (0.2, 0.3))]),
    ],
    # The devils leave: a puff of dark red smoke and embers.
    "DevilEffect": [
        emitter("Puff", ParticleCountMax=10, EmissionFrequency=200, EmissionActiveDuration=60, EmitterType="Point",
                LinearSpeedMin=8, LinearSpeedMax=24, LinearVelocityAngle=270, LinearVelocityAngleDeviation=90,
                LinearDamping=0.5, AngularVelocityMin=-90, AngularVelocityMax=90, LifeDuration=900,
                LifeDurationDeviation=200, PreSimulateOnInit=False,
                Modifiers=[colour_fade("140|40|60|220", "60|10|30|0"), scale_fade((0.5, 0.7), (1.1, 1.5))]),
        emitter("Spark", ParticleCountMax=18, EmissionFrequency=400, EmissionActiveDuration=50, EmitterType="Point",
                LinearSpeedMin=30, LinearSpeedMax=70, LinearVelocityAngle=0, LinearVelocityAngleDeviation=180,
                LinearDamping=0.4, LinearAcceleration="0|30", AngularVelocityMin=-300, AngularVelocityMax=300,
                LifeDuration=700, LifeDurationDeviation=150, PreSimulateOnInit=False,
                Modifiers=[colour_fade("255|220|120|255", "255|60|40|0"), scale_fade((0.25, 0.3), (0.05, 0.08))]),
    ],
}


def menu_ground():
    """1024 x 300: candy ledges over the cave floor, crystals at the sides."""
    w, h = 1024, 300
    rnd = random.Random(12)
    s = ['<svg xmlns="http://www.w3.org/2000/svg" width="%d" height="%d" viewBox="0 0 %d %d"><defs>%s' % (
        w, h, w, h, "".join(art.DEFS)),
        '<linearGradient id="floorG" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="#3a2056"/>'
        '<stop offset="1" stop-color="#12061e"/></linearGradient></defs>']
    s.append('<path d="M0 210 Q256 190 512 205 T1024 200 L1024 300 L0 300 Z" fill="url(#floorG)"/>')
    # ledges: (x, y, width, colour)
    for x, y, wd, colour in ((40, 110, 220, "Pink"), (760, 90, 230, "Mint"), (330, 40, 340, "Lemon"),
                             (0, 220, 1024, "Lilac")):
        light, mid, dark = art.CANDY[colour]
        s.append('<rect x="%d" y="%d" width="%d" height="26" rx="8" fill="%s" stroke="%s" stroke-width="2.5"/>' % (
            x, y, wd, mid, art.INK))
        s.append('<rect x="%d" y="%d" width="%d" height="9" rx="4" fill="%s"/>' % (x + 6, y + 3, wd - 12, light))
        d = "M%d %d " % (x + 4, y + 14)
        for k in range(int(wd // 28)):
            d += "q7 %d 14 0 q7 -4 14 0 " % (10 + (k * 7) % 9)
        s.append('<path d="%s" fill="none" stroke="#ffffff" stroke-width="3" opacity="0.55"/>' % d)
        for k in range(int(wd // 18)):
            sx, sy = x + 8 + rnd.uniform(0, wd - 16), y + rnd.uniform(4, 20)
            s.append('<rect x="%s" y="%s" width="6" height="2" rx="1" fill="%s" transform="rotate(%d %s %s)"/>' % (
                art.f(sx), art.f(sy), rnd.choice(["#ffffff", "#ff5a9a", "#5ad8ff", "#9a6aff"]), rnd.randint(0, 180),
                art.f(sx), art.f(sy)))
    for k, (cx, cy, c) in enumerate(((20, 260, "#86cfff"), (1000, 250, "#ff8cc0"), (520, 280, "#7ee8c0"))):
        s.append('<radialGradient id="gg%d" cx="0.5" cy="0.5" r="0.5"><stop offset="0" stop-color="%s" '
                 'stop-opacity="0.5"/><stop offset="1" stop-color="%s" stop-opacity="0"/></radialGradient>'
                 '<circle cx="%d" cy="%d" r="56" fill="url(#gg%d)"/>' % (k, c, c, cx, cy - 20, k))
        for dx, k in ((-10, 0.7), (0, 1.1), (10, 0.8)):
            hh = 34 * k
            s.append('<path d="M%s %s l-8 %s l8 %s l8 %s Z" fill="%s" stroke="#ffffff" stroke-width="1.2" '
                     'opacity="0.9"/>' % (art.f(cx + dx), art.f(cy - hh), art.f(hh * 0.75), art.f(hh * 0.25),
                                          art.f(-hh * 0.25), c))
    s.append('</svg>')
    return "".join(s)


def menu_sprites(gfx):
    with open(os.path.join(gfx, "Backgrounds", "PellivarMenuGround.svg"), "w") as out:
        out.write(menu_ground())
    return effectkit.menu_animations(
        gfx, "PellivarArt", {"MenuCave": "Backgrounds/PellivarCave1", "MenuGround": "Backgrounds/PellivarMenuGround"},
        (("MenuBubble", "BubbleClear"), ("MenuHero", "PlayerRotate"), ("MenuHeroWalk", "PlayerRight"),
         ("MenuRobot", "Robot"), ("MenuBee", "Bee"), ("MenuFish", "Fish"), ("MenuSpring", "Spring"),
         ("MenuCherry", "Cherry"), ("MenuGlint", "Spark")))


def animated_background():
    items = [{"Type": "Sprite", "Animation": "MenuCave", "Position": "0|0"},
             {"Type": "Sprite", "Animation": "MenuGround", "Position": "0|468"}]
    rnd = random.Random(5)
    # bubbles rising from the floor all the time
    for k in range(14):
        scale = 0.5 + rnd.random() * 0.9
        items.append({"Type": "Sprite", "Animation": "MenuBubble", "Scale": "%.2f|%.2f" % (scale, scale),
                      "StartTime": k * 1150, "FadeDuration": 700, "OpaqueDuration": 6000,
                      "Position": "%d|780" % rnd.randint(40, 980),
                      "Velocity": "%d|%d" % (rnd.randint(-14, 14), -rnd.randint(70, 120))})
    # the hero floats across in a bubble, then walks the lowest ledge
    items.append({"Type": "Sprite", "Animation": "MenuBubble", "Scale": "1.6|1.6", "StartTime": 500,
                  "FadeDuration": 500, "OpaqueDuration": 7600, "Position": "-80|330", "Velocity": "140|-6"})
    items.append({"Type": "Sprite", "Animation": "MenuHero", "Scale": "1.2|1.2", "StartTime": 500,
                  "FadeDuration": 500, "OpaqueDuration": 7600, "Position": "-76|340", "Velocity": "140|-6"})
    items.append({"Type": "Sprite", "Animation": "MenuHeroWalk", "Scale": "1.3|1.3", "StartTime": 9500,
                  "FadeDuration": 500, "OpaqueDuration": 5600, "Position": "-60|607", "Velocity": "120|0"})
    # enemies going about their business (facing right, as they are drawn)
    items.append({"Type": "Sprite", "Animation": "MenuRobot", "Scale": "1.2|1.2", "StartTime": 2000,
                  "FadeDuration": 500, "OpaqueDuration": 7000, "Position": "-80|614", "Velocity": "90|0"})
    items.append({"Type": "Sprite", "Animation": "MenuBee", "Scale": "1.1|1.1", "StartTime": 4500,
                  "FadeDuration": 500, "OpaqueDuration": 8000, "Position": "-60|200", "Velocity": "150|10"})
    items.append({"Type": "Sprite", "Animation": "MenuSpring", "Scale": "1.1|1.1", "StartTime": 7000,
                  "FadeDuration": 600, "OpaqueDuration": 5000, "Position": "430|440", "Velocity": "20|0"})
    items.append({"Type": "Sprite", "Animation": "MenuFish", "Scale": "1.1|1.1", "StartTime": 11000,
                  "FadeDuration": 500, "OpaqueDuration": 4500, "Position": "-80|614", "Velocity": "130|0"})
    # a cherry and glints on the ledges
    items.append({"Type": "Sprite", "Animation": "MenuCherry", "Scale": "1.2|1.2", "StartTime": 0,
                  "FadeDuration": 800, "OpaqueDuration": 14000, "Position": "860|505"})
    for t, x, y in ((1000, 150, 585), (5000, 520, 515), (9000, 880, 565), (13000, 300, 690)):
        items.append({"Type": "Sprite", "Animation": "MenuGlint", "Scale": "0.8|0.8", "StartTime": t,
                      "FadeDuration": 500, "OpaqueDuration": 300, "Position": "%d|%d" % (x, y)})
    return {"Duration": 16000, "SpriteResourceFile": "Sprites/PellivarMenu", "Items": items}


def main():
    gfx = OUT
    effectkit.effects_write(os.path.join(gfx, "Vorn", "Particles"), EFFECTS)
    effectkit.resource_write(os.path.join(gfx, "AnimatedBackgrounds", "Background.json"), animated_background())
    effectkit.resource_write(os.path.join(gfx, "Sprites", "PellivarMenu.json"), menu_sprites(gfx))


if __name__ == "__main__":
    main()
