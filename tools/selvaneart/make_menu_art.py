#!/usr/bin/env python3
"""Writes Selvane's menu art and menu layers under data/selvane/Graphics: the title logotype
("Interface/TitleLogo"), the menus' backdrop ("Interface/Backdrop", a well of jewels on black
velvet, in place of the shared one), the main menu's own layer "MainMenu" (backdrop and title
only) and the three layers the menu walks through: "MainMenuHome" (play, set-up, help, high scores,
quit), "LevelSelect" (the five worlds) and "DifficultySelect" (easy, normal, hard), each a glass
panel named "MenuPanel" holding its buttons; and the desktop icon data/desktop/selvane.svg. Run it
after make_sheets.py and commit its output.

    python3 tools/selvaneart/make_menu_art.py [DATA_DIR]    (default data/selvane)
"""
import os
import random
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import make_sheets as art  # noqa: E402

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "artkit"))
from hudkit import (CREAM, SHADOW_FILTER, button, container, desktop_icon_svg, desktop_icon_write,  # noqa: E402
                    glow_filter, label, layer, menu_pictures_write, slide, sliding, sprite_widget, title_logo_svg,
                    write_layers)

DATA = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), "../../data/selvane")
GFX = os.path.join(DATA, "Graphics")
W, H = 1024, 768
TITLE = "235|200|255|255"
HINT = "190|220|255|255"


def jewel_at(index, x, y, scale, frame=0):
    """Jewel block index drawn with its top left at (x, y), at scale (1: 96 pixels)."""
    return '<g transform="translate(%s %s) scale(%s)">%s</g>' % (art.f(x), art.f(y), art.f(scale),
                                                                 art.jewel(index, frame))


def title_logo():
    """600 x 128: SELVANE in letters cut like gems, a ruby and an aquamarine at its ends."""
    defs = (art.svgkit.linear_gradient("letters", [(0, "#ffb3d8"), (0.3, "#d07aff"), (0.6, "#7ab4ff"),
                                                   (1, "#7affe0")], 0, 0, 1, 1) + "\n" +
            '<linearGradient id="shine" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="#ffffff" '
            'stop-opacity="0.85"/><stop offset="0.45" stop-color="#ffffff" stop-opacity="0.1"/>'
            '<stop offset="0.5" stop-color="#000000" stop-opacity="0.15"/><stop offset="1" stop-color="#000000" '
            'stop-opacity="0"/></linearGradient>\n' + SHADOW_FILTER + glow_filter(7) + "".join(art.DEFS))
    return title_logo_svg("SELVANE", 100, 'font-size="96" letter-spacing="10"', defs, [
        'fill="#c07aff" opacity="0.6" filter="url(#glow)"',
        'fill="#000000" opacity="0.7" filter="url(#shadow)" transform="translate(4 7)"',
        'fill="none" stroke="%s" stroke-width="12" stroke-linejoin="round"' % art.INK,
        'fill="none" stroke="#ffffff" stroke-width="4" stroke-linejoin="round" opacity="0.9"',
        'fill="url(#letters)"',
        'fill="url(#shine)"',
    ], after=jewel_at(0, 0, 40, 0.62, 6) + jewel_at(5, 540, 40, 0.62, 6) + art.sparkle(470, 22, 14) +
        art.sparkle(128, 104, 10))


def backdrop():
    """1024 x 768: black velvet with a soft violet glow, jewels strewn in perspective towards a
    well of jewel columns at the bottom, and sparkles."""
    rnd = random.Random(7)
    s = ['<svg xmlns="http://www.w3.org/2000/svg" width="%d" height="%d" viewBox="0 0 %d %d"><defs>' % (W, H, W, H),
         art.svgkit.radial_gradient("bg", [(0, "#3a1e5a"), (0.45, "#1a0c2e"), (1, "#05020a")], 0.5, 0.55, 0.8),
         '<pattern id="weave" width="6" height="6" patternUnits="userSpaceOnUse"><path d="M0 6 L6 0" '
         'stroke="#ffffff" stroke-width="0.6" opacity="0.05"/></pattern>', "".join(art.DEFS), '</defs>',
         '<rect width="%d" height="%d" fill="url(#bg)"/><rect width="%d" height="%d" fill="url(#weave)"/>' % (
             W, H, W, H)]
    # folds of velvet: soft dark curves
    for k in range(6):
        y = 120 + k * 110
        s.append('<path d="M0 %d Q256 %d 512 %d T1024 %d" stroke="#000000" stroke-width="40" fill="none" '
                 'opacity="0.18"/>' % (y, y - 60, y, y))
    # strewn jewels, small far up, larger near the bottom
    for _ in range(34):
        y = rnd.uniform(40, 700)
        scale = 0.16 + 0.34 * (y / 700.0)
        x = rnd.uniform(-20, 1000)
        if 250 < x < 780 and 150 < y < 700:
            continue
        s.append('<g opacity="%s">%s</g>' % (art.f(0.55 + 0.4 * y / 700), jewel_at(rnd.randrange(6), x, y, scale,
                                                                                    rnd.choice((0, 0, 6)))))
    # a well of jewel columns in perspective at the bottom corners
    for side in (-1, 1):
        for col in range(3):
            for row in range(4 - col):
                x = 512 + side * (330 + col * 62) - 31
                y = 700 - row * 58 - col * 14
                s.append(jewel_at(rnd.randrange(6), x, y, 0.62))
    for _ in range(40):
        s.append(art.sparkle(rnd.uniform(0, W), rnd.uniform(0, H), rnd.uniform(4, 12), rnd.uniform(0.4, 0.9)))
    s.append('<defs><radialGradient id="vig" cx="0.5" cy="0.5" r="0.75"><stop offset="0.6" stop-color="#000000" '
             'stop-opacity="0"/><stop offset="1" stop-color="#000000" stop-opacity="0.6"/></radialGradient></defs>'
             '<rect width="%d" height="%d" fill="url(#vig)"/>' % (W, H))
    s.append('</svg>\n')
    return "".join(s)


def icon():
    """256 x 256: a falling column of three jewels on a velvet tile."""
    tile = art.svgkit.radial_gradient("tile", [(0, "#4a2a6a"), (1, "#0a0414")], 0.5, 0.4, 0.75)
    return desktop_icon_svg("".join(art.DEFS), tile, art.INK, jewel_at(0, 86, 18, 0.78) + jewel_at(1, 86, 92, 0.78) +
                            jewel_at(2, 86, 166, 0.78, 6) + art.sparkle(196, 52, 18) + art.sparkle(58, 200, 12))


# ---------------------------------------------------------------- the menu's layers

PANEL_X, PANEL_Y = 192, 170  # "Interface/Panel" (640 x 520; the glass from (16, 16))
BUTTON_X = 372


def main_menu_layer():
    fade = {"Enter": {"Type": "FromTop", "Duration": 450}, "Exit": {"Type": "ToTop", "Duration": 300}}
    return layer([sprite_widget("Backdrop", "Backdrop", 0, 0)] +
                 sliding(fade, sprite_widget("Title", "TitleLogo", 212, 4),
                         label("Subtitle", 0, 130, 1024, 36, "UIButton", CREAM, key="GameSubtitle")))


def panel_layer(title_key, buttons, hints=None, icons=None):
    """A glass panel "MenuPanel" with an optional title and a column of buttons that slides in
    from the right and out to the left."""
    children = [sprite_widget("Panel", "Panel", PANEL_X, PANEL_Y)]
    top = 206
    step = 92
    if title_key:
        children.append(label("Title", PANEL_X + 16, PANEL_Y + 22, 608, 50, "UITitle", TITLE, key=title_key))
        top, step = 252, 84
    if hints:
        step = 126
        top = 262
    for k, (name, key) in enumerate(buttons):
        y = top + k * step
        children.append(button(name, key, BUTTON_X, y))
        if hints:
            children.append(label(name + "Hint", PANEL_X + 16, y + 70, 608, 28, "UIBody", HINT, key=hints[k]))
        if icons:
            w, h = icons[k][1]
            children.append(sprite_widget(name + "Icon", icons[k][0], BUTTON_X - 6 - w, y + 38 - h // 2))
    return layer([container("MenuPanel", PANEL_X, PANEL_Y, children, slide("FromRight", "ToLeft", 0, 420))])


HOME = [("Play", "ButtonPlay"), ("Setup", "ButtonSetup"), ("Help", "ButtonHelp"),
        ("HighScores", "ButtonHighScores"), ("Exit", "ButtonExit")]
LEVELS = [("LevelOne", "ButtonLevelOne"), ("LevelTwo", "ButtonLevelTwo"), ("LevelThree", "ButtonLevelThree"),
          ("LevelFour", "ButtonLevelFour"), ("LevelFive", "ButtonLevelFive")]
LEVEL_ICONS = [("MenuMine", (64, 80)), ("MenuZen", (80, 56)), ("MenuGarden", (64, 64)), ("MenuAlien", (64, 64)),
               ("MenuSea", (64, 40))]
DIFFICULTIES = [("Easy", "ButtonEasy"), ("Normal", "ButtonNormal"), ("Hard", "ButtonHard")]


def icon_animations():
    """The worlds' icons of the level choice: a sprite of each world, beside its button."""
    icons = art.svgkit.art_animations(GFX, "SelvaneArt", zip([name for name, _ in LEVEL_ICONS], [
        "MineCrystals", "ZenBoulder", "GardenHummingbird", "AlienShroom", "SeaFish"]))
    for name, size in LEVEL_ICONS:
        assert icons[name]["FrameSize"] == "%d|%d" % size, name
    return icons


def main():
    menu_pictures_write(GFX, title_logo(), backdrop())
    desktop_icon_write("selvane", icon())
    write_layers(GFX, icon_animations(), [
        ("MainMenu", main_menu_layer()),
        ("MainMenuHome", panel_layer(None, HOME)),
        ("LevelSelect", panel_layer("LevelSelectTitle", LEVELS, icons=LEVEL_ICONS)),
        ("DifficultySelect", panel_layer("DifficultySelectTitle", DIFFICULTIES,
                                         hints=["EasyHint", "NormalHint", "HardHint"])),
    ])


if __name__ == "__main__":
    main()
