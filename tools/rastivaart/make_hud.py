#!/usr/bin/env python3
"""Writes Rastiva's game-screen layers ("MainGame", "Pause", "ConfirmQuit"), its frame screens (loading,
high scores, name entry, set-up and help) in its title colour, the HUD and tally panel
pictures in the family's glass style tinted plum with a sunset edge, and "Sprites/MainGame.json"
(the lives pictures and the tally's icons, taken from RastivaArt.json). Run it after
make_sheets.py and commit its output.

    python3 tools/rastivaart/make_hud.py [DATA_DIR]    (default data/rastiva)

The score sits at the top left (the game widens its label to the text), the lives beside it, the
level at the top centre with the hourglass clock under it (hidden until an hourglass is caught),
the pause button at the top right. "DisplayContainer" is empty: the game puts the bonus tally in
it, its lines made from the constants "BonusLine" and "TotalLine" over the "TallyPanel" and
"TallyTotal" pictures.
"""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "artkit"))
from hudkit import (container, counter_labels, frame_screens_write, game_layers, hud_animations_write,  # noqa: E402
                    hud_panel, interface_write, label, layer, panel_at, pause_button, slide, sliding,
                    sprite_widget, write_layers)

DATA = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), "../../data/rastiva")
GFX = os.path.join(DATA, "Graphics")
W, H = 1024, 768

# Plum glass with a sunset edge from gold to coral to teal.
GLASS = [("#4a1a4a", "0.88"), ("#32123a", "0.85"), ("#1e0a28", "0.9")]
EDGE = [(0, "#ffe08a"), (0.5, "#ff8a5a"), (1, "#5ae6d6")]
ORANGE = "255|180|90|255"
TEAL = "90|230|214|255"
GOLD = "255|214|96|255"
TITLE = ORANGE

HUD_ANIMATIONS = ["Lives1", "Lives2", "Lives3", "ClockIcon", "RockIcon", "GreenEnemyIcon", "RedEnemyIcon",
                  "PinkEnemyIcon"]
PANELS = {"HudScore": (236, 72), "HudLives": (212, 72), "HudLevel": (200, 52),
          "TallyPanel": (500, 76), "TallyTotal": (500, 76)}


def main_game_layer():
    x, y = 14, 10
    children = [hud_panel("Score", x, y, counter_labels("Score", x + 18, y, 200, TEAL, "0", "Left"),
                          slide("FromTop", "ToTop"))]
    x = 14 + 236 + 16
    children.append(hud_panel("Lives", x, y, [sprite_widget("LivesSprite", "Lives3", x + 4, y + 8)] +
                              counter_labels("Lives", x + 128, y, 76, TEAL, "3"), slide("FromTop", "ToTop", 60)))
    # The level and the clock: the game writes both labels itself, straight under the layer.
    x = W - 184 - 4 - 16 - 200
    children += sliding(slide("FromTop", "ToTop", 120), panel_at("HudLevel", x, y),
                        label("LevelText", x, y + 2, 200, 48, "UIButton", ORANGE, text=" "))
    clock = label("ClockTime", (W - 120) // 2, 96, 120, 110, "UITitle", GOLD, text="4", scale="2|2")
    clock["Visible"] = False
    children.append(clock)
    children.append(container("DisplayContainer", 0, 0, []))
    children.append(pause_button(W, 180))
    return layer(children)


def main():
    hud = hud_animations_write(GFX, "RastivaArt", HUD_ANIMATIONS)
    hud.update({name: {"Filename": "Interface/" + name} for name in ("TallyPanel", "TallyTotal")})
    interface_write(GFX, (W, H), PANELS, GLASS, EDGE, ("#2a0a28", "#0a0210", "0.75"))
    write_layers(GFX, hud, game_layers(W, TITLE, main_game_layer()))
    frame_screens_write(GFX, TITLE)


if __name__ == "__main__":
    main()
