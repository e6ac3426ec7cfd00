#!/usr/bin/env python3
"""Writes Umbrith's game-screen layers ("MainGame", "Pause", "ConfirmQuit"), its frame screens
(loading, high scores, name entry, set-up and help) in its title colour, the HUD panel pictures in
the family's glass style tinted asphalt blue with a road-marking yellow edge, and
"Sprites/MainGame.json" (the lives sprite and the HUD icons, taken from UmbrithArt.json). Run it
after make_sheets.py and commit its output.

    python3 tools/umbrithart/make_hud.py [DATA_DIR]    (default data/umbrith)

Along the top: the score (the game widens its label to the text), the lives (Quib's heads and a
count), the level's clock, the level and the pause button. The message line runs across the
screen below them; the game moves it.
"""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "artkit"))
from hudkit import (WHITE, counter_labels, frame_screens_write, game_layers, hud_animations_write,  # noqa: E402
                    hud_panel, interface_write, label, layer, panel_at, pause_button, slide, sliding, sprite_widget,
                    write_layers)

DATA = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), "../../data/umbrith")
GFX = os.path.join(DATA, "Graphics")
W, H = 1024, 768

# Asphalt-blue glass with an edge from road-marking yellow to white.
GLASS = [("#2c3a5e", "0.9"), ("#1d2748", "0.86"), ("#121a32", "0.9")]
EDGE = [(0, "#fff4a8"), (0.5, "#ffd21f"), (1, "#ffffff")]
YELLOW = "255|210|31|255"
SKY = "143|214|255|255"
CREAM = "255|244|214|255"
TITLE = YELLOW

HUD_ANIMATIONS = ["Lives1", "Lives2", "Lives3", "HudClock", "HudStar"]
PANELS = {"HudScore": (232, 72), "HudLives": (190, 72), "HudTime": (150, 72), "HudLevel": (196, 52)}


def main_game_layer():
    y = 10
    x = 14
    children = [hud_panel("Score", x, y, [sprite_widget("ScoreIcon", "HudStar", x + 6, y + 12)] +
                          counter_labels("Score", x + 60, y, 160, YELLOW, "0", "Left"), slide("FromTop", "ToTop"))]
    x = 260
    children.append(hud_panel("Lives", x, y, [sprite_widget("LivesSprite", "Lives3", x + 4, y + 14)] +
                              counter_labels("Lives", x + 124, y, 60, YELLOW, "3"), slide("FromTop", "ToTop", 60)))
    x = 464
    children.append(hud_panel("Time", x, y, [
        sprite_widget("TimeIcon", "HudClock", x + 4, y + 12),
        label("TimeTitle", x + 54, y + 4, 90, 22, "UIBody", YELLOW, key="HudTime"),
    ], slide("FromTop", "ToTop", 100)))
    # The clock and the level: the game writes these labels itself, straight under the layer.
    time = label("LevelTime", x + 54, y + 24, 90, 46, "UITitle", WHITE, text=" ")
    children += sliding(slide("FromTop", "ToTop", 100), time)
    x = 628
    children += sliding(slide("FromTop", "ToTop", 140), panel_at("HudLevel", x, y),
                        label("LevelText", x, y + 2, 196, 48, "UIButton", SKY, text=" "))
    children.append(pause_button(W, 180))
    # The message line: the game puts it at (1024, 0) and moves it to (-1024, 0); its text lies
    # below the panels, centred across the screen.
    children.append(label("ScrollingText", 0, 0, W, 44, "UIButton", CREAM, text=" "))
    children[-1]["Bounds"] = "0|100|%d|44" % W
    return layer(children)


def main():
    hud = hud_animations_write(GFX, "UmbrithArt", HUD_ANIMATIONS)
    interface_write(GFX, (W, H), PANELS, GLASS, EDGE, ("#1a2440", "#05070f", "0.78"))
    write_layers(GFX, hud, game_layers(W, TITLE, main_game_layer()))
    frame_screens_write(GFX, TITLE)


if __name__ == "__main__":
    main()
