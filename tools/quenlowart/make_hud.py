#!/usr/bin/env python3
"""Writes Quenlow's game-screen layers ("MainGame", "Pause", "ConfirmQuit"), the HUD panel pictures
in the family's glass style tinted violet with a neon edge, "Sprites/MainGame.json" (the HUD's
icons, taken from QuenlowArt.json) and the frame screens (loading, high scores, name entry, set-up
and help) in the shared layouts with Quenlow's title colour. Run it after make_sheets.py and commit
its output.

    python3 tools/quenlowart/make_hud.py [DATA_DIR]    (default data/quenlow)

The score sits at the top left (the game widens its label to the text), the balls left beside
it, the level at the top centre and the pause button at the top right, all above the board.
"""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "artkit"))
from hudkit import (counter_labels, counter_panel, frame_screens_write, game_layers,  # noqa: E402
                    hud_animations_write, hud_panel, interface_write, label, layer, panel_at, pause_button, slide,
                    sliding, sprite_widget, write_layers)

DATA = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), "../../data/quenlow")
GFX = os.path.join(DATA, "Graphics")
W, H = 1024, 768

# Dark violet glass with a cyan-to-magenta neon edge.
GLASS = [("#3a1670", "0.88"), ("#24104a", "0.85"), ("#140828", "0.9")]
EDGE = [(0, "#9af6ff"), (0.5, "#3ce8ff"), (1, "#ff3cd2")]
CYAN = "92|240|255|255"
PINK = "255|112|220|255"
TITLE = CYAN

HUD_ANIMATIONS = ["HudBall", "HudStar"]
PANELS = {"HudScore": (260, 72), "HudLives": (148, 72), "HudLevel": (200, 52)}


def main_game_layer():
    x, y = 14, 10
    children = [hud_panel("Score", x, y, [sprite_widget("ScoreIcon", "HudStar", x + 6, y + 10)] +
                          counter_labels("Score", x + 60, y, 180, PINK, "0", "Left"), slide("FromTop", "ToTop"))]
    x = 14 + 260 + 16
    children.append(counter_panel("Lives", "HudBall", x, y, 88, PINK, "3", slide("FromTop", "ToTop", 60)))
    # The level: the game writes the label itself, straight under the layer.
    x = (W - 200) // 2 + 110
    children += sliding(slide("FromTop", "ToTop", 120), panel_at("HudLevel", x, y),
                        label("LevelText", x, y + 2, 200, 48, "UIButton", CYAN, text=" "))
    children.append(pause_button(W, 180))
    return layer(children)


def main():
    hud = hud_animations_write(GFX, "QuenlowArt", HUD_ANIMATIONS)
    interface_write(GFX, (W, H), PANELS, GLASS, EDGE, ("#1a0838", "#06020f", "0.78"))
    write_layers(GFX, hud, game_layers(W, TITLE, main_game_layer()))
    frame_screens_write(GFX, TITLE)


if __name__ == "__main__":
    main()
