#!/usr/bin/env python3
"""Writes Pellivar's particle effects (Graphics/Vorn/Particles/, which the game loads by the whole
paths its constants name), the main menu's animated background "AnimatedBackgrounds/Background",
its ground picture and its sprite resource file "Sprites/PellivarMenu". Run it after
make_sheets.py and commit its output.

    python3 tools/pellivarart/make_effects.py [GRAPHICS_DIR]    (default data/pellivar/Graphics)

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

OUT = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), "../../data/pellivar/Graphics")
particles = effectkit.Emitters("Sprites/PellivarArt").particles
backdrop_sprite = effectkit.backdrop_sprite

EFFECTS = {
    # A bubble traps an enemy: a splash of little bubbles and a soft ring of light.
    "BubbleEffect": [
        particles("Ring", 14, 400, (20, 60), (700, 200), ("220|248|255|255", "160|220|255|0"),
                  ((0.18, 0.3), (0.25, 0.4)), angle=(0, 180), active=40, damping=0.6, gravity=20),
        particles("Dot", 4, 200, (0, 4), 350, ("255|255|255|200", "190|240|255|0"), ((0.9, 1.1), (1.6, 2.0)),
                  angle=(270, 180), active=20),
    ],
    # A piece of fruit collected: a fountain of candy-coloured sparks and hearts.
    "FruitEffect": [
        particles("Spark", 22, 500, (30, 80), (800, 200), ("255|250|210|255", "255|140|200|0"),
                  ((0.25, 0.35), (0.05, 0.1)), angle=(270, 70), active=40, damping=0.3, gravity=-90, spin=300),
        particles("Heart", 6, 150, (16, 30), (900, 150), ("255|170|210|255", "255|120|180|0"), ((0.3, 0.4), (0.2, 0.3)),
                  angle=(270, 40), active=40, damping=0.5),
    ],
    # The devils leave: a puff of dark red smoke and embers.
    "DevilEffect": [
        particles("Puff", 10, 200, (8, 24), (900, 200), ("140|40|60|220", "60|10|30|0"), ((0.5, 0.7), (1.1, 1.5)),
                  angle=(270, 90), active=60, damping=0.5, spin=90),
        particles("Spark", 18, 400, (30, 70), (700, 150), ("255|220|120|255", "255|60|40|0"),
                  ((0.25, 0.3), (0.05, 0.08)), angle=(0, 180), active=50, damping=0.4, gravity=30, spin=300),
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


def menu_items():
    """Bubbles rising in the cave, the hero floating in one and walking the lowest ledge, enemies
    going about their business, a cherry and glints on the ledges."""
    items = [backdrop_sprite("MenuCave", (0, 0)),
             backdrop_sprite("MenuGround", (0, 468))]
    rnd = random.Random(5)
    # bubbles rising from the floor all the time
    for k in range(14):
        scale = 0.5 + rnd.random() * 0.9
        x, drift, rise = rnd.randint(40, 980), rnd.randint(-14, 14), rnd.randint(70, 120)
        items.append(backdrop_sprite("MenuBubble", (x, 780), scale="%.2f|%.2f" % (scale, scale),
                                     timing=(k * 1150, 700, 6000), velocity=(drift, -rise)))
    # the hero floats across in a bubble, then walks the lowest ledge
    items.append(backdrop_sprite("MenuBubble", (-80, 330), scale=1.6, timing=(500, 500, 7600), velocity=(140, -6)))
    items.append(backdrop_sprite("MenuHero", (-76, 340), scale=1.2, timing=(500, 500, 7600), velocity=(140, -6)))
    items.append(backdrop_sprite("MenuHeroWalk", (-60, 607), scale=1.3, timing=(9500, 500, 5600), velocity=(120, 0)))
    # enemies going about their business (facing right, as they are drawn)
    items.append(backdrop_sprite("MenuRobot", (-80, 614), scale=1.2, timing=(2000, 500, 7000), velocity=(90, 0)))
    items.append(backdrop_sprite("MenuBee", (-60, 200), scale=1.1, timing=(4500, 500, 8000), velocity=(150, 10)))
    items.append(backdrop_sprite("MenuSpring", (430, 440), scale=1.1, timing=(7000, 600, 5000), velocity=(20, 0)))
    items.append(backdrop_sprite("MenuFish", (-80, 614), scale=1.1, timing=(11000, 500, 4500), velocity=(130, 0)))
    # a cherry and glints on the ledges
    items.append(backdrop_sprite("MenuCherry", (860, 505), scale=1.2, timing=(0, 800, 14000)))
    for t, x, y in ((1000, 150, 585), (5000, 520, 515), (9000, 880, 565), (13000, 300, 690)):
        items.append(backdrop_sprite("MenuGlint", (x, y), scale=0.8, timing=(t, 500, 300)))
    return items


def main():
    effectkit.effects_write(os.path.join(OUT, "Vorn", "Particles"), EFFECTS)
    effectkit.menu_background_write(
        OUT, "Pellivar", "Background", menu_items(),
        {"MenuCave": "Backgrounds/PellivarCave1", "MenuGround": "Backgrounds/PellivarMenuGround"},
        (("MenuBubble", "BubbleClear"), ("MenuHero", "PlayerRotate"), ("MenuHeroWalk", "PlayerRight"),
         ("MenuRobot", "Robot"), ("MenuBee", "Bee"), ("MenuFish", "Fish"), ("MenuSpring", "Spring"),
         ("MenuCherry", "Cherry"), ("MenuGlint", "Spark")), [("PellivarMenuGround.svg", menu_ground())])


if __name__ == "__main__":
    main()
