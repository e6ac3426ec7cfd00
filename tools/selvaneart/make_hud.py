#!/usr/bin/env python3
"""Writes Selvane's game-screen layers ("MainGame", "Pause", "ConfirmQuit"), the HUD panel
pictures in the family's glass style tinted for black velvet and jewels,
"Sprites/MainGame.json" (the HUD's icons and the six jewels, taken from SelvaneArt.json) and the
frame screens (loading, set-up, help, high scores, name entry) with their titles in the pause
screen's violet. Run it after make_sheets.py and commit its output.

    python3 tools/selvaneart/make_hud.py [DATA_DIR]    (default data/selvane)

The score, the stage and the jewels still to clear stand in a column at the left, beside the well;
the preview of the next column stands at the right, where the game puts its three sprites
(x 950, y 185 + 75 i, at half size); the pause button is at the top right.
"""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "artkit"))
from hudkit import (WHITE, container, counter_labels, frame_screens_write, game_layers,  # noqa: E402
                    hud_animations_write, hud_panel, interface_write, label, layer, panel_at, pause_button, slide,
                    sprite_widget, write_layers, write_text)

DATA = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), "../../data/selvane")
GFX = os.path.join(DATA, "Graphics")
W, H = 1024, 768

# Violet velvet glass with an edge running through the jewel colours.
GLASS = [("#2a1840", "0.9"), ("#1a0e2c", "0.88"), ("#0c0618", "0.92")]
EDGE = [(0, "#ff9ad0"), (0.35, "#b07aff"), (0.7, "#6ac8ff"), (1, "#7affd0")]
PINK = "255|150|210|255"
SKY = "150|210|255|255"
GOLD = "255|214|120|255"
TITLE = "235|200|255|255"

HUD_ANIMATIONS = ["IconScore", "IconBlocks", "IconStage"] + ["block_%d" % i for i in range(1, 7)]
PANELS = {"HudScore": (232, 72), "HudLevel": (232, 52), "HudBlocksLeft": (232, 72), "HudNext": (84, 264)}
SLOT = (56, 56)


def slot_svg():
    w, h = SLOT
    return ('<svg xmlns="http://www.w3.org/2000/svg" width="%d" height="%d" viewBox="0 0 %d %d">'
            '<rect x="2" y="2" width="%d" height="%d" rx="9" fill="#05020a" fill-opacity="0.7" stroke="#6a4a9a" '
            'stroke-width="2"/></svg>\n' % (w, h, w, h, w - 4, h - 4))


def main_game_layer():
    x, y = 14, 10
    children = [hud_panel("Score", x, y, [sprite_widget("ScoreIcon", "IconScore", x + 6, y + 12)] +
                          counter_labels("Score", x + 58, y, 168, PINK, "0"), slide("FromTop", "ToTop"))]
    y = 96
    children.append(hud_panel("Level", x, y, [
        sprite_widget("StageIcon", "IconStage", x + 6, y + 2),
        label("LevelText", x + 58, y + 2, 168, 48, "UIButton", GOLD, text=" "),
    ], slide("FromLeft", "ToLeft", 60)))
    y = 162
    children.append(hud_panel("BlocksLeft", x, y, [
        sprite_widget("BlocksIcon", "IconBlocks", x + 6, y + 12),
        label("BlocksLeftTitle", x + 58, y + 4, 168, 22, "UIBody", SKY, key="HudBlocksLeft"),
        label("BlocksLeftText", x + 58, y + 26, 168, 42, "UIButton", WHITE, text=" "),
    ], slide("FromLeft", "ToLeft", 120)))
    # the preview: a glass column with three slots under the game's three sprites
    px, py = 934, 128
    slots = [panel_at("HudNext", px, py),
             label("NextTitle", px, py + 8, 84, 26, "UIBody", TITLE, key="HudNext")]
    for i in range(3):
        slots.append(sprite_widget("Slot%d" % (i + 1), "HudSlot", 946, 181 + 75 * i))
    for i in range(3):
        # half-size jewels until the game sets the next column's own
        slots.append(sprite_widget("NextBlock%d" % (i + 1), ("IconScore", "IconBlocks", "IconStage")[i], 950,
                                   185 + 75 * i))
    # No transition: the game places the preview sprites at absolute points when the layer starts,
    # and a panel still sliding in would carry them away from there.
    children.append(container("NextBlockPanel", px - 12, py - 10, slots))
    children.append(pause_button(W, 180))
    return layer(children)


def main():
    hud = hud_animations_write(GFX, "SelvaneArt", HUD_ANIMATIONS)
    interface_write(GFX, (W, H), PANELS, GLASS, EDGE, ("#120a1e", "#030108", "0.78"))
    write_text(os.path.join(GFX, "Interface", "HudSlot.svg"), slot_svg())
    write_layers(GFX, hud, game_layers(W, TITLE, main_game_layer()))
    frame_screens_write(GFX, TITLE)


if __name__ == "__main__":
    main()
