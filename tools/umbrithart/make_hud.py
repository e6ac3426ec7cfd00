#!/usr/bin/env python3
"""Writes Umbrith's game-screen layers ("MainGame", "Pause", "ConfirmQuit"), the HUD panel pictures
in the family's glass style tinted asphalt blue with a road-marking yellow edge, and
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
from hudkit import (WHITE, button, container, game_layers, hud_animations_write, interface_write,  # noqa: E402
                    label, layer, panel_at, slide, sprite_widget, write_layers)

DATA = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), "../../data/umbrith")
GFX = os.path.join(DATA, "Graphics")
W, H = 1024, 768

# Asphalt-blue glass with an edge from road-marking yellow to white.
GLASS = [("#2c3a5e", "0.9"), ("#1d2748", "0.86"), ("#121a32", "0.9")]
EDGE = ('<linearGradient id="edge" x1="0" y1="0" x2="1" y2="1"><stop offset="0" stop-color="#fff4a8"/>'
        '<stop offset="0.5" stop-color="#ffd21f"/><stop offset="1" stop-color="#ffffff"/></linearGradient>\n')
YELLOW = "255|210|31|255"
SKY = "143|214|255|255"
CREAM = "255|244|214|255"
TITLE = YELLOW

HUD_ANIMATIONS = ["Lives1", "Lives2", "Lives3", "HudClock", "HudStar"]
PANELS = {"HudScore": (232, 72), "HudLives": (190, 72), "HudTime": (150, 72), "HudLevel": (196, 52)}


def main_game_layer():
    children = []
    y = 10
    x = 14
    children.append(container("ScorePanel", x - 12, y - 10, [
        panel_at("HudScore", x, y),
        sprite_widget("ScoreIcon", "HudStar", x + 6, y + 12),
        label("ScoreTitle", x + 60, y + 4, 160, 22, "UIBody", YELLOW, key="HudScore", align="Left"),
        label("ScoreText", x + 60, y + 24, 160, 46, "UITitle", WHITE, text="0", align="Left"),
    ], slide("FromTop", "ToTop")))
    x = 260
    children.append(container("LivesPanel", x - 12, y - 10, [
        panel_at("HudLives", x, y),
        sprite_widget("LivesSprite", "Lives3", x + 4, y + 14),
        label("LivesTitle", x + 124, y + 4, 60, 22, "UIBody", YELLOW, key="HudLives"),
        label("LivesText", x + 124, y + 24, 60, 46, "UITitle", WHITE, text="3"),
    ], slide("FromTop", "ToTop", 60)))
    x = 464
    children.append(container("TimePanel", x - 12, y - 10, [
        panel_at("HudTime", x, y),
        sprite_widget("TimeIcon", "HudClock", x + 4, y + 12),
        label("TimeTitle", x + 54, y + 4, 90, 22, "UIBody", YELLOW, key="HudTime"),
    ], slide("FromTop", "ToTop", 100)))
    # The clock and the level: the game writes these labels itself, straight under the layer.
    time = label("LevelTime", x + 54, y + 24, 90, 46, "UITitle", WHITE, text=" ")
    time["Transitions"] = slide("FromTop", "ToTop", 100)
    children.append(time)
    x = 628
    for widget in (panel_at("HudLevel", x, y), label("LevelText", x, y + 2, 196, 48, "UIButton", SKY, text=" ")):
        widget["Transitions"] = slide("FromTop", "ToTop", 140)
        children.append(widget)
    children.append(button("QuitButton", "ButtonPause", W - 184 - 4, 4, small=True,
                           enter=slide("FromTop", "ToTop", 180)))
    # The message line: the game puts it at (1024, 0) and moves it to (-1024, 0); its text lies
    # below the panels, centred across the screen.
    children.append(label("ScrollingText", 0, 0, W, 44, "UIButton", CREAM, text=" "))
    children[-1]["Bounds"] = "0|100|%d|44" % W
    return layer(children)


def main():
    hud = hud_animations_write(GFX, "UmbrithArt", HUD_ANIMATIONS)
    interface_write(GFX, (W, H), PANELS, GLASS, "url(#edge)", EDGE, ("#1a2440", "#05070f", "0.78"))
    write_layers(GFX, hud, game_layers(W, TITLE, main_game_layer()))


if __name__ == "__main__":
    main()
