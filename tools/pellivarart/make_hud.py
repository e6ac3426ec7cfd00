#!/usr/bin/env python3
"""Writes Pellivar's game-screen layers ("MainGame", "Pause", "ConfirmQuit", "Continue"), the HUD
panel pictures in the family's glass style tinted for the candy cave, "Sprites/MainGame.json"
(the HUD's icons, taken from PellivarArt.json), and the frame's screens in Pellivar's title colour
(the shared layouts of data/common with its green title colour replaced). Run it after
make_sheets.py and commit its output.

    python3 tools/pellivarart/make_hud.py [DATA_DIR]    (default data/pellivar)

The score sits at the top left, the lives beside it, the cave's number at the top centre, the
enemies left beside it and the pause button at the top right; the single-screen cave fills the
rest.
"""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "artkit"))
from hudkit import (counter_panel, frame_screens_write, game_layers, hud_animations_write, hud_panel, interface_write,  # noqa: E402
                    label, layer, pause_button, slide, write_layers)

DATA = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), "../../data/pellivar")
GFX = os.path.join(DATA, "Graphics")
W, H = 1024, 768

# Deep plum glass with a candy edge from pink to mint.
GLASS = [("#3a1a52", "0.9"), ("#2a1040", "0.86"), ("#1a0828", "0.9")]
EDGE = [(0, "#ffd6e8"), (0.5, "#ff8cc0"), (1, "#7ee8c0")]
PINK = "255|140|192|255"
MINT = "126|232|192|255"
LEMON = "255|224|102|255"
TITLE = PINK

HUD_ANIMATIONS = ["HudHero", "HudFruit", "HudEnemy", "HudBubble"]
PANELS = {"HudScore": (232, 72), "HudLives": (148, 72), "HudLevel": (176, 52), "HudEnemies": (148, 72)}


def main_game_layer():
    x, y = 14, 10
    children = [counter_panel("Score", "HudFruit", x, y, 170, MINT, "0", slide("FromTop", "ToTop"))]
    x = 14 + 232 + 16
    children.append(counter_panel("Lives", "HudHero", x, y, 88, MINT, "3", slide("FromTop", "ToTop", 60)))
    x = 14 + 232 + 16 + 148 + 16
    children.append(hud_panel("Level", x, y, [label("LevelText", x, y + 2, 176, 48, "UIButton", LEMON, text=" ")],
                              slide("FromTop", "ToTop", 120)))
    x = W - 184 - 8 - 148 - 12
    children.append(counter_panel("Enemies", "HudEnemy", x, y, 88, PINK, "0", slide("FromTop", "ToTop", 180)))
    children.append(pause_button(W, 240))
    return layer(children)


def main():
    hud = hud_animations_write(GFX, "PellivarArt", HUD_ANIMATIONS)
    interface_write(GFX, (W, H), PANELS, GLASS, EDGE, ("#1a0828", "#08020e", "0.75"))
    write_layers(GFX, hud, game_layers(W, TITLE, main_game_layer(), continue_layer=True))
    frame_screens_write(GFX, TITLE)


if __name__ == "__main__":
    main()
