#!/usr/bin/env python3
"""Writes Tavelin's game-screen layers ("MainGame", "Pause", "ConfirmQuit"), the HUD panel
pictures in the family's glass style and the sprite resource file "Sprites/MainGame" (the HUD's
animations, taken from TavelinArt.json). Run it after make_sheets.py and commit its output.

    python3 tools/tavelinart/make_hud.py [DATA_DIR]    (default data/tavelin)
"""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "artkit"))
from hudkit import (WHITE, button, container, game_layers, hud_animations_write, interface_write,  # noqa: E402
                    label, layer, panel_at, slide, sprite_widget, write_layers)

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
    children = []
    # Top left: the score.
    x, y = 14, 10
    children.append(container("ScorePanel", x - 12, y - 10, [
        panel_at("HudScore", x, y),
        label("ScoreTitle", x, y + 4, 232, 22, "UIBody", GOLD, key="HudScore"),
        label("ScoreText", x, y + 24, 232, 46, "UITitle", WHITE, text="0", scale="1|1"),
    ], slide("FromTop", "ToTop")))
    # Top centre: the stage.
    x, y = (W - 200) // 2, 10
    children.append(container("LevelPanel", x - 12, y - 10, [
        panel_at("HudLevel", x, y),
        label("LevelText", x, y, 200, 48, "UIButton", WHITE, text=" "),
    ], slide("FromTop", "ToTop", 60)))
    # Top right: the pause button.
    children.append(button("QuitButton", "ButtonPause", W - 184 - 4, 4, small=True,
                           enter=slide("FromTop", "ToTop", 120)))
    # Bottom left: lives.
    x, y = 14, H - 64 - 16
    children.append(container("LivesPanel", x - 12, y - 10, [
        panel_at("HudLives", x, y),
        sprite_widget("LivesSprite", "ThreeShipsShine", x + 10, y + 8),
        label("LivesText", x + 136, y, 76, 64, "UITitle", WHITE, text="3"),
    ], slide("FromBottom", "ToBottom")))
    # Bottom right: the weapon and its ammunition, the jumps left of it.
    wx, y = W - 156 - 14, H - 64 - 16
    children.append(container("WeaponPanel", wx - 12, y - 10, [
        panel_at("HudWeapon", wx, y),
        sprite_widget("WeaponSprite", "FireNormal", wx + 8, y),
        label("AmmoText", wx + 74, y, 78, 64, "UITitle", WHITE, text=" "),
    ], slide("FromBottom", "ToBottom", 60)))
    jx = wx - 150 - 16
    children.append(container("JumpsPanel", jx - 12, y - 10, [
        panel_at("HudJumps", jx, y),
        label("JumpsTitle", jx + 6, y, 84, 64, "UIBody", GOLD, key="HudJumps"),
        label("JumpsText", jx + 86, y, 56, 64, "UITitle", WHITE, text="3"),
    ], slide("FromBottom", "ToBottom", 120)))
    return layer(children)


def main():
    hud = hud_animations_write(GFX, "TavelinArt", HUD_ANIMATIONS)
    interface_write(GFX, (W, H), PANELS, GLASS, EDGE, "", ("#0a0e24", "#05070f", "0.72"))
    write_layers(GFX, hud, game_layers(W, TITLE_GREEN, main_game_layer()))


if __name__ == "__main__":
    main()
