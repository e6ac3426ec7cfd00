#!/usr/bin/env python3
"""Writes Corvath's game-screen layers ("MainGame", "Pause", "ConfirmQuit", "Continue"), the HUD
panel and minimap frame pictures in the family's glass style, and "Sprites/MainGame.json" (the
HUD's animations, taken from CorvathArt.json). Run it after make_sheets.py and commit its output.

    python3 tools/corvathart/make_hud.py [DATA_DIR]    (default data/corvath)

The bottom of the screen belongs to the minimap: three strips of 300 x 80 pixels whose ground
lines lie at y 750 from x 25, 360 and 700 (the game draws the icons there, under the layer), so
the score, ships and weapon panels sit at the top.
"""
import json
import os
import sys

DATA = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), "../../data/corvath")
GFX = os.path.join(DATA, "Graphics")
W, H = 1024, 768

CYAN = "90|232|255|255"
WHITE = "255|255|255|255"
CREAM = "255|244|214|255"
TITLE = "255|120|220|255"

HUD_ANIMATIONS = ["SingleFireOn", "TripleFireOn", "DoubleFireOn", "FlamethrowerOn",
                  "OneShipShine", "TwoShipsShine", "ThreeShipsShine"]

# HUD panels: name -> (panel width, panel height). The picture adds 12 px at the sides, 10 above
# and 18 below for the shadow; the panel lies at (12, 10).
PANELS = {"HudScore": (232, 72), "HudLives": (212, 64), "HudWeapon": (156, 64)}

# The minimap strips: left end and ground line of each lane's 300 x 80 strip.
MAP_LOCATIONS = [(25, 750), (360, 750), (700, 750)]
MAP_KEYS = ["MapNear", "MapMiddle", "MapFar"]


def panel_svg(w, h):
    pw, ph = w + 24, h + 28
    r = 14
    return ('<svg xmlns="http://www.w3.org/2000/svg" width="%d" height="%d" viewBox="0 0 %d %d">\n<defs>\n'
            '<linearGradient id="glass" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="#1c2a66" '
            'stop-opacity="0.9"/><stop offset="0.5" stop-color="#121a4a" stop-opacity="0.86"/><stop offset="1" '
            'stop-color="#0c1034" stop-opacity="0.9"/></linearGradient>\n'
            '<linearGradient id="sheen" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="#ffffff" '
            'stop-opacity="0.16"/><stop offset="1" stop-color="#ffffff" stop-opacity="0"/></linearGradient>\n'
            '<linearGradient id="edge" x1="0" y1="0" x2="1" y2="1"><stop offset="0" stop-color="#7af0ff"/>'
            '<stop offset="1" stop-color="#ff5ad0"/></linearGradient>\n'
            '<filter id="shadow" x="-30%%" y="-30%%" width="160%%" height="180%%"><feGaussianBlur in="SourceAlpha" '
            'stdDeviation="4"/><feOffset dy="4" result="b"/><feFlood flood-color="#000000" flood-opacity="0.5"/>'
            '<feComposite in2="b" operator="in"/></filter>\n</defs>\n<g id="panel">\n'
            '<rect x="12" y="10" width="%d" height="%d" rx="%d" ry="%d" fill="#000" filter="url(#shadow)"/>\n'
            '<rect x="12" y="10" width="%d" height="%d" rx="%d" ry="%d" fill="url(#glass)" stroke="url(#edge)" '
            'stroke-width="2"/>\n'
            '<rect x="15" y="13" width="%d" height="%d" rx="%d" ry="%d" fill="url(#sheen)"/>\n'
            '<rect x="15" y="13" width="%d" height="%d" rx="%d" ry="%d" fill="none" stroke="#ffffff" '
            'stroke-width="1" opacity="0.12"/>\n</g>\n</svg>\n'
            % (pw, ph, pw, ph, w, h, r, r, w, h, r, r, w - 6, min(26, h // 2), r - 3, r - 3, w - 6, h - 6, r - 3,
               r - 3))


def map_frame_svg():
    """324 x 130: a label tab at the top left and a frame round a 300 x 80 strip whose top left lies
    at (12, 36) of the picture; the ground line at y 116. The inside stays almost clear: the icons
    are drawn under it."""
    return ('<svg xmlns="http://www.w3.org/2000/svg" width="324" height="130" viewBox="0 0 324 130">\n<defs>'
            '<linearGradient id="edge" x1="0" y1="0" x2="1" y2="1"><stop offset="0" stop-color="#7af0ff"/>'
            '<stop offset="1" stop-color="#ff5ad0"/></linearGradient>'
            '<linearGradient id="fill" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="#0a1038" '
            'stop-opacity="0.10"/><stop offset="1" stop-color="#0a1038" stop-opacity="0.28"/></linearGradient>'
            '</defs>\n'
            '<path d="M4 26 L4 6 Q4 2 8 2 L124 2 Q128 2 130 6 L138 24" fill="#121a4a" fill-opacity="0.85" '
            'stroke="url(#edge)" stroke-width="2"/>\n'
            '<rect x="3" y="24" width="318" height="102" rx="10" fill="url(#fill)" stroke="#04061a" '
            'stroke-width="4" opacity="0.6"/>\n'
            '<rect x="3" y="24" width="318" height="102" rx="10" fill="none" stroke="url(#edge)" stroke-width="2"/>\n'
            '<path d="M12 36 L312 36" stroke="#9fb4ff" stroke-width="1" stroke-dasharray="4 6" opacity="0.5"/>\n'
            '<path d="M12 116 L312 116" stroke="#5ae8ff" stroke-width="2" opacity="0.8"/>\n'
            '<path d="M12 116 L12 110 M87 116 L87 112 M162 116 L162 110 M237 116 L237 112 M312 116 L312 110" '
            'stroke="#5ae8ff" stroke-width="2" opacity="0.8"/>\n</svg>\n')


def dim_svg():
    return ('<svg xmlns="http://www.w3.org/2000/svg" width="%d" height="%d" viewBox="0 0 %d %d">'
            '<defs><radialGradient id="v" cx="0.5" cy="0.5" r="0.75"><stop offset="0" stop-color="#060a24" '
            'stop-opacity="0.45"/><stop offset="1" stop-color="#02030c" stop-opacity="0.75"/></radialGradient></defs>'
            '<rect width="%d" height="%d" fill="url(#v)"/></svg>\n' % (W, H, W, H, W, H))


def slide(enter, exit_, delay=0, duration=420):
    t = {"Enter": {"Type": enter, "Duration": duration}, "Exit": {"Type": exit_, "Duration": 300}}
    if delay:
        t["Enter"]["StartDelay"] = delay
        t["Exit"]["StartDelay"] = delay // 2
    return t


def sprite_widget(name, animation, x, y, point_test=False):
    return {"Type": "Sprite", "Name": name, "Animation": animation, "Position": "%d|%d" % (x, y),
            "PointTestEnabled": point_test}


def label(name, x, y, w, h, font, colour, key=None, text=None, scale=None, align="Center"):
    out = {"Type": "Label", "Name": name}
    if key:
        out["TextKey"] = key
    if text is not None:
        out["Text"] = text
    out.update({"Font": font, "Position": "%d|%d" % (x, y), "Bounds": "0|0|%d|%d" % (w, h),
                "TextAlignment": align, "TextColor": colour, "PointTestEnabled": False})
    if scale:
        out["TextScale"] = scale
    return out


def button(name, key, x, y, small=False):
    up, over, down, disabled = (("ButtonSmallUp", "ButtonSmallOver", "ButtonSmallDown", "ButtonSmallDisabled")
                                if small else ("ButtonUp", "ButtonOver", "ButtonDown", "ButtonDisabled"))
    return {"Type": "PressButton", "Name": name, "TextKey": key, "Font": "UIButton",
            "Position": "%d|%d" % (x, y), "Bounds": "12|9|160|46" if small else "12|10|256|56",
            "UpOutState": up, "UpOverState": over, "DownOutState": up,
            "DownOverState": {"Animation": down, "TextPositionOffset": "0|0.01"},
            "DisabledState": disabled, "TextPositionOffset": "0|-2"}


def container(name, x, y, children, transitions=None):
    out = {"Type": "Container", "Name": name, "Position": "%d|%d" % (x, y)}
    if transitions:
        out["Transitions"] = transitions
    out["Children"] = children
    return out


def panel_at(name, px, py):
    """The panel picture placed so that the panel itself starts at (px, py)."""
    return sprite_widget("Panel", name, px - 12, py - 10)


def main_game_layer():
    children = []
    # Top left: the score.
    x, y = 14, 10
    children.append(container("ScorePanel", x - 12, y - 10, [
        panel_at("HudScore", x, y),
        label("ScoreTitle", x, y + 4, 232, 22, "UIBody", CYAN, key="HudScore"),
        label("ScoreText", x, y + 24, 232, 46, "UITitle", WHITE, text="0"),
    ], slide("FromTop", "ToTop")))
    # Top centre: the ships left.
    x = (W - 212) // 2
    children.append(container("LivesPanel", x - 12, y - 10, [
        panel_at("HudLives", x, y),
        sprite_widget("LivesSprite", "ThreeShipsShine", x + 8, y + 8),
        label("LivesText", x + 132, y, 76, 64, "UITitle", WHITE, text="5"),
    ], slide("FromTop", "ToTop", 60)))
    # Top right: the weapon and its ammunition.
    x = W - 156 - 14
    children.append(container("WeaponPanel", x - 12, y - 10, [
        panel_at("HudWeapon", x, y),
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
    return {"Font": "UIBody", "Children": children, "MouseOverSound": "Sounds/MenuEnter",
            "PressSound": "Sounds/MenuPress", "InvalidPressSound": "Sounds/MenuInvalid"}


def modal_layer(title_key, hint_key, buttons):
    """A dimmed screen with a glass panel in the middle: a title, an optional hint, buttons."""
    px, py = (W - 480) // 2, 214
    inner_x, inner_y, inner_w = px + 16, py + 16, 448
    children = [sprite_widget("Panel", "PanelSmall", px, py)]
    children.append(label("Title", inner_x, inner_y + 18, inner_w, 60, "UITitle", TITLE, key=title_key))
    if hint_key:
        children.append(label("Hint", inner_x, inner_y + 82, inner_w, 30, "UIBody", CREAM, key=hint_key))
    children.extend(buttons)
    return {"Font": "UIBody", "Children": [
        sprite_widget("Dim", "ScreenDim", 0, 0, point_test=True),
        container("MenuPanel", px, py, children, slide("FromTop", "ToTop", 0, 380)),
    ], "MouseOverSound": "Sounds/MenuEnter", "PressSound": "Sounds/MenuPress",
        "InvalidPressSound": "Sounds/MenuInvalid"}


def pause_layer():
    x = (W - 280) // 2
    return modal_layer("PauseTitle", None, [button("Continue", "ButtonContinue", x, 318),
                                           button("Quit", "ButtonQuitGame", x, 404)])


def confirm_quit_layer():
    return modal_layer("ConfirmQuitTitle", "ConfirmQuitHint", [button("Yes", "ButtonYes", 318, 400, small=True),
                                                               button("No", "ButtonNo", 522, 400, small=True)])


def continue_layer():
    return modal_layer("ContinueTitle", "ContinueHint", [button("Continue", "ButtonYes", 318, 400, small=True),
                                                         button("Quit", "ButtonNo", 522, 400, small=True)])


def used_animations(widgets):
    found = set()

    def walk(w):
        if "Animation" in w:
            found.add(w["Animation"])
        for key in ("UpOutState", "UpOverState", "DownOutState", "DisabledState"):
            if key in w:
                found.add(w[key])
        if isinstance(w.get("DownOverState"), dict):
            found.add(w["DownOverState"]["Animation"])
        for c in w.get("Children", []):
            walk(c)
    walk(widgets)
    return found


def write_json(path, value):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w") as out:
        json.dump(value, out, indent=2)
        out.write("\n")


def main():
    with open(os.path.join(GFX, "Sprites/CorvathArt.json")) as source:
        art = json.load(source)
    hud = {name: art[name] for name in HUD_ANIMATIONS}
    write_json(os.path.join(GFX, "Sprites/MainGame.json"), hud)

    interface = os.path.join(GFX, "Interface")
    os.makedirs(interface, exist_ok=True)
    for name, (w, h) in PANELS.items():
        with open(os.path.join(interface, name + ".svg"), "w") as out:
            out.write(panel_svg(w, h))
    with open(os.path.join(interface, "MapFrame.svg"), "w") as out:
        out.write(map_frame_svg())
    with open(os.path.join(interface, "ScreenDim.svg"), "w") as out:
        out.write(dim_svg())

    for layer, widgets in (("MainGame", main_game_layer()), ("Pause", pause_layer()),
                           ("ConfirmQuit", confirm_quit_layer()), ("Continue", continue_layer())):
        sprites = {}
        for name in sorted(used_animations(widgets)):
            sprites[name] = hud[name] if name in hud else {"Filename": "Interface/" + name}
        if layer == "MainGame":
            # Every look the game gives the lives and weapon sprites.
            sprites.update(hud)
        write_json(os.path.join(GFX, "GUI", layer, "Widgets.json"), widgets)
        write_json(os.path.join(GFX, "GUI", layer, "Sprites.json"), sprites)


if __name__ == "__main__":
    main()
