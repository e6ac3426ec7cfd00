#!/usr/bin/env python3
"""Writes Corvath's game-screen layers ("MainGame", "Pause", "ConfirmQuit", "Continue"), the HUD
panel and minimap frame pictures in the family's glass style, "Sprites/MainGame.json" (the HUD's
animations, taken from CorvathArt.json) and its own copies of the shared menu layouts (loading,
set-up, help, high scores, name entry) with their titles in its title colour. Run it after
make_sheets.py and commit its output.

    python3 tools/corvathart/make_hud.py [DATA_DIR]    (default data/corvath)

The bottom of the screen belongs to the minimap: three strips of 300 x 80 pixels whose ground
lines lie at y 750 from x 25, 360 and 700 (the game draws the icons there, under the layer), so
the score, ships and weapon panels sit at the top.
"""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "artkit"))
from hudkit import (WHITE, container, counter_labels, frame_screens_write, game_layers,  # noqa: E402
                    hud_animations_write, hud_panel, interface_write, label, layer, slide, sprite_widget,
                    write_layers, write_text)

DATA = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), "../../data/corvath")
GFX = os.path.join(DATA, "Graphics")
W, H = 1024, 768

# The panels' glass, top to bottom, and their edge: a cyan-to-magenta gradient.
GLASS = [("#1c2a66", "0.9"), ("#121a4a", "0.86"), ("#0c1034", "0.9")]
EDGE = [(0, "#7af0ff"), (1, "#ff5ad0")]

CYAN = "90|232|255|255"
TITLE = "255|120|220|255"

HUD_ANIMATIONS = ["SingleFireOn", "TripleFireOn", "DoubleFireOn", "FlamethrowerOn",
                  "OneShipShine", "TwoShipsShine", "ThreeShipsShine"]

# HUD panels: name -> (panel width, panel height). The picture adds 12 px at the sides, 10 above
# and 18 below for the shadow; the panel lies at (12, 10).
PANELS = {"HudScore": (232, 72), "HudLives": (212, 64), "HudWeapon": (156, 64)}

# The minimap strips: left end and ground line of each lane's 300 x 80 strip.
MAP_LOCATIONS = [(25, 750), (360, 750), (700, 750)]
MAP_KEYS = ["MapNear", "MapMiddle", "MapFar"]


def map_frame_svg():
    """324 x 130: a label tab at the top left and a frame round a 300 x 80 strip whose top left lies
    at (12, 36) of the picture; the ground line at y 116. The inside is clear: under it the game
    draws each strip's opaque backing ("MapPanel", 318 x 102 centred on the strip) and the icons."""
    return ('<svg xmlns="http://www.w3.org/2000/svg" width="324" height="130" viewBox="0 0 324 130">\n<defs>'
            '<linearGradient id="edge" x1="0" y1="0" x2="1" y2="1"><stop offset="0" stop-color="#7af0ff"/>'
            '<stop offset="1" stop-color="#ff5ad0"/></linearGradient>'
            '</defs>\n'
            '<path d="M4 26 L4 6 Q4 2 8 2 L124 2 Q128 2 130 6 L138 25" fill="#121a4a" fill-opacity="0.95" '
            'stroke="url(#edge)" stroke-width="2"/>\n'
            '<rect x="3" y="25" width="318" height="102" rx="10" fill="none" stroke="#04061a" '
            'stroke-width="4" opacity="0.6"/>\n'
            '<rect x="3" y="25" width="318" height="102" rx="10" fill="none" stroke="url(#edge)" stroke-width="2"/>\n'
            '<path d="M12 36 L312 36" stroke="#9fb4ff" stroke-width="1" stroke-dasharray="4 6" opacity="0.5"/>\n'
            '<path d="M12 116 L312 116" stroke="#5ae8ff" stroke-width="2" opacity="0.8"/>\n'
            '<path d="M12 116 L12 110 M87 116 L87 112 M162 116 L162 110 M237 116 L237 112 M312 116 L312 110" '
            'stroke="#5ae8ff" stroke-width="2" opacity="0.8"/>\n</svg>\n')


def main_game_layer():
    y = 10
    # Top left: the score.
    x = 14
    children = [hud_panel("Score", x, y, counter_labels("Score", x, y, 232, CYAN, "0"), slide("FromTop", "ToTop"))]
    # Top centre: the ships left.
    x = (W - 212) // 2
    children.append(hud_panel("Lives", x, y, [
        sprite_widget("LivesSprite", "ThreeShipsShine", x + 8, y + 8),
        label("LivesText", x + 132, y, 76, 64, "UITitle", WHITE, text="5"),
    ], slide("FromTop", "ToTop", 60)))
    # Top right: the weapon and its ammunition.
    x = W - 156 - 14
    children.append(hud_panel("Weapon", x, y, [
        sprite_widget("CurrentWeaponSprite", "SingleFireOn", x + 8, y),
        label("AmmoText", x + 74, y, 78, 64, "UITitle", WHITE, text=" "),
    ], slide("FromTop", "ToTop", 120)))
    # Bottom: the minimap frames round the strips the game draws.
    frames = []
    for lane, (mx, my) in enumerate(MAP_LOCATIONS):
        fx, fy = mx - 12, my - 116
        frames.append(sprite_widget("Lane%dFrame" % lane, "MapFrame", fx, fy))
        frames.append(label("Lane%dTitle" % lane, fx + 8, fy + 2, 124, 22, "UIBody", CYAN, key=MAP_KEYS[lane],
                            scale="0.8|0.8"))
    children.append(container("MapPanel", 0, 0, frames, slide("FromBottom", "ToBottom")))
    return layer(children)


def main():
    hud = hud_animations_write(GFX, "CorvathArt", HUD_ANIMATIONS)
    interface_write(GFX, (W, H), PANELS, GLASS, EDGE, ("#060a24", "#02030c", "0.75"))
    write_text(os.path.join(GFX, "Interface", "MapFrame.svg"), map_frame_svg())
    write_layers(GFX, hud, game_layers(W, TITLE, main_game_layer(), continue_layer=True))
    frame_screens_write(GFX, TITLE)


if __name__ == "__main__":
    main()
