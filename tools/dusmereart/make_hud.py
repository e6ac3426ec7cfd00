#!/usr/bin/env python3
"""Writes Dusmere's game-screen layers ("MainGame", "Pause", "ConfirmQuit", "Continue"), the HUD
panel pictures in the family's glass style tinted for the jungle, "Sprites/MainGame.json" (the
HUD's icons, taken from DusmereArt.json) and the frame screens (loading, set-up, help, high
scores, name entry) with their titles in the pause screen's gold. Run it after make_sheets.py and
commit its output.

    python3 tools/dusmereart/make_hud.py [DATA_DIR]    (default data/dusmere)

The score sits at the top left, the lives beside it, the level at the top centre and the pause
button at the top right; the hero walks in the middle and lower part of the screen.
"""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "artkit"))
from hudkit import (counter_panel, frame_screens_write, game_layers, hud_animations_write, hud_panel,  # noqa: E402
                    interface_write, label, layer, pause_button, slide, write_layers)

DATA = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), "../../data/dusmere")
GFX = os.path.join(DATA, "Graphics")
W, H = 1024, 768

# Deep jungle-green glass with a gold edge.
GLASS = [("#1e4a2c", "0.9"), ("#143a22", "0.86"), ("#0c2616", "0.9")]
EDGE = [(0, "#ffe79a"), (0.5, "#f2b632"), (1, "#8fd15a")]
GOLD = "255|214|92|255"
LEAF = "150|230|120|255"
TITLE = GOLD

HUD_ANIMATIONS = ["HudHero", "HudGem", "HudIdol"]
PANELS = {"HudScore": (232, 72), "HudLives": (148, 72), "HudLevel": (200, 52)}


def main_game_layer():
    x, y = 14, 10
    children = [counter_panel("Score", "HudGem", x, y, 170, LEAF, "0", slide("FromTop", "ToTop"))]
    x = 14 + 232 + 16
    children.append(counter_panel("Lives", "HudHero", x, y, 88, LEAF, "3", slide("FromTop", "ToTop", 60)))
    x = (W - 200) // 2 + 90
    children.append(hud_panel("Level", x, y, [label("LevelText", x, y + 2, 200, 48, "UIButton", GOLD, text=" ")],
                              slide("FromTop", "ToTop", 120)))
    children.append(pause_button(W, 180))
    return layer(children)


def main():
    hud = hud_animations_write(GFX, "DusmereArt", HUD_ANIMATIONS)
    interface_write(GFX, (W, H), PANELS, GLASS, EDGE, ("#0a1a0e", "#020804", "0.75"))
    write_layers(GFX, hud, game_layers(W, TITLE, main_game_layer(), continue_layer=True))
    frame_screens_write(GFX, TITLE)


if __name__ == "__main__":
    main()
