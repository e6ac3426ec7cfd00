#!/usr/bin/env python3
"""Writes Tavelin's game-screen layers ("MainGame", "Pause", "ConfirmQuit"), the HUD panel
pictures in the family's glass style and the sprite resource file "Sprites/MainGame" (the HUD's
animations, taken from TavelinArt.json). Run it after make_sheets.py and commit its output.

    python3 tools/tavelinart/make_hud.py [DATA_DIR]    (default data/tavelin)
"""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "artkit"))
from hudkit import (WHITE, counter_labels, game_layers, hud_animations_write, hud_panel,  # noqa: E402
                    interface_write, label, layer, pause_button, slide, sprite_widget, write_layers)

DATA = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), "../../data/tavelin")
GFX = os.path.join(DATA, "Graphics")
W, H = 1024, 768

# The panels' glass, top to bottom, and their edge.
GLASS = [("#2a3672", "0.9"), ("#1d2550", "0.85"), ("#151b3e", "0.88")]
EDGE = "#9fb4ff"

GOLD = "255|214|102|255"
TITLE_GREEN = "140|222|96|255"

HUD_ANIMATIONS = ["FireNormal", "FireMissle", "FireTriple", "FireFlamethrower", "FireTripleSide",
                  "OneShipShine", "TwoShipsShine", "ThreeShipsShine"]

# HUD panels: name -> (panel width, panel height). The picture adds 12 px at the sides, 10 above
# and 18 below for the shadow; the panel lies at (12, 10).
PANELS = {"HudScore": (232, 72), "HudLevel": (200, 48), "HudLives": (220, 64), "HudJumps": (150, 64),
          "HudWeapon": (156, 64)}


def main_game_layer():
    # Top left: the score.
    x, y = 14, 10
    children = [hud_panel("Score", x, y, counter_labels("Score", x, y, 232, GOLD, "0", scale="1|1"),
                          slide("FromTop", "ToTop"))]
    # Top centre: the stage.
    x, y = (W - 200) // 2, 10
    children.append(hud_panel("Level", x, y, [label("LevelText", x, y, 200, 48, "UIButton", WHITE, text=" ")],
                              slide("FromTop", "ToTop", 60)))
    # Top right: the pause button.
    children.append(pause_button(W, 120))
    # Bottom left: lives.
    x, y = 14, H - 64 - 16
    children.append(hud_panel("Lives", x, y, [
        sprite_widget("LivesSprite", "ThreeShipsShine", x + 10, y + 8),
        label("LivesText", x + 136, y, 76, 64, "UITitle", WHITE, text="3"),
    ], slide("FromBottom", "ToBottom")))
    # Bottom right: the weapon and its ammunition, the jumps left of it.
    wx, y = W - 156 - 14, H - 64 - 16
    children.append(hud_panel("Weapon", wx, y, [
        sprite_widget("WeaponSprite", "FireNormal", wx + 8, y),
        label("AmmoText", wx + 74, y, 78, 64, "UITitle", WHITE, text=" "),
    ], slide("FromBottom", "ToBottom", 60)))
    jx = wx - 150 - 16
    children.append(hud_panel("Jumps", jx, y, [
        label("JumpsTitle", jx + 6, y, 84, 64, "UIBody", GOLD, key="HudJumps"),
        label("JumpsText", jx + 86, y, 56, 64, "UITitle", WHITE, text="3"),
    ], slide("FromBottom", "ToBottom", 120)))
    return layer(children)


def main():
    hud = hud_animations_write(GFX, "TavelinArt", HUD_ANIMATIONS)
    interface_write(GFX, (W, H), PANELS, GLASS, EDGE, ("#0a0e24", "#05070f", "0.72"))
    write_layers(GFX, hud, game_layers(W, TITLE_GREEN, main_game_layer()))


if __name__ == "__main__":
    main()
