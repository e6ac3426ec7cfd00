"""The family's game-screen layers in the glass style, shared by the games' HUD and menu art
generators: panel, dimming and vignette pictures, the widget records the toolkit reads, the
counter panels, the Pause, ConfirmQuit and Continue layers, the writing of a layer's
"Widgets.json" and "Sprites.json", of a game's own copies of the shared frame screens, of the
menus' title and backdrop pictures and of the desktop icon."""
import json
import os

from svgkit import art_animations, linear_gradient

WHITE = "255|255|255|255"
CREAM = "255|244|214|255"
SCREEN = (1024, 768)  # the view the interface is drawn for
DATA = os.path.join(os.path.dirname(os.path.abspath(__file__)), "../../data")


def panel_svg(w, h, glass_stops, stroke, extra_defs=""):
    """A glass panel of w x h with its drop shadow; the picture adds 12 px at the sides, 10 above
    and 18 below, and the panel lies at (12, 10). glass_stops: three (colour, opacity) pairs from
    top to bottom; extra_defs: definitions the stroke refers to, each ending in a new line."""
    pw, ph = w + 24, h + 28
    r = 14
    stops = "".join('<stop offset="%s" stop-color="%s" stop-opacity="%s"/>' % (offset, colour, opacity)
                    for offset, (colour, opacity) in zip(("0", "0.5", "1"), glass_stops))
    return ('<svg xmlns="http://www.w3.org/2000/svg" width="%d" height="%d" viewBox="0 0 %d %d">\n<defs>\n'
            '<linearGradient id="glass" x1="0" y1="0" x2="0" y2="1">%s</linearGradient>\n'
            '<linearGradient id="sheen" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="#ffffff" '
            'stop-opacity="0.16"/><stop offset="1" stop-color="#ffffff" stop-opacity="0"/></linearGradient>\n'
            '%s'
            '<filter id="shadow" x="-30%%" y="-30%%" width="160%%" height="180%%"><feGaussianBlur in="SourceAlpha" '
            'stdDeviation="4"/><feOffset dy="4" result="b"/><feFlood flood-color="#000000" flood-opacity="0.5"/>'
            '<feComposite in2="b" operator="in"/></filter>\n</defs>\n<g id="panel">\n'
            '<rect x="12" y="10" width="%d" height="%d" rx="%d" ry="%d" fill="#000" filter="url(#shadow)"/>\n'
            '<rect x="12" y="10" width="%d" height="%d" rx="%d" ry="%d" fill="url(#glass)" stroke="%s" '
            'stroke-width="2"/>\n'
            '<rect x="15" y="13" width="%d" height="%d" rx="%d" ry="%d" fill="url(#sheen)"/>\n'
            '<rect x="15" y="13" width="%d" height="%d" rx="%d" ry="%d" fill="none" stroke="#ffffff" '
            'stroke-width="1" opacity="0.12"/>\n</g>\n</svg>\n'
            % (pw, ph, pw, ph, stops, extra_defs, w, h, r, r, w, h, r, r, stroke, w - 6, min(26, h // 2), r - 3,
               r - 3, w - 6, h - 6, r - 3, r - 3))


def dim_svg(w, h, centre, edge, edge_opacity):
    """The screen darkened behind a modal panel, more at the edges."""
    return ('<svg xmlns="http://www.w3.org/2000/svg" width="%d" height="%d" viewBox="0 0 %d %d">'
            '<defs><radialGradient id="v" cx="0.5" cy="0.5" r="0.75"><stop offset="0" stop-color="%s" '
            'stop-opacity="0.45"/><stop offset="1" stop-color="%s" stop-opacity="%s"/></radialGradient></defs>'
            '<rect width="%d" height="%d" fill="url(#v)"/></svg>\n' % (w, h, w, h, centre, edge, edge_opacity, w, h))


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


def button(name, key, x, y, small=False, enter=None):
    up, over, down, disabled = (("ButtonSmallUp", "ButtonSmallOver", "ButtonSmallDown", "ButtonSmallDisabled")
                                if small else ("ButtonUp", "ButtonOver", "ButtonDown", "ButtonDisabled"))
    out = {"Type": "PressButton", "Name": name, "TextKey": key, "Font": "UIButton",
           "Position": "%d|%d" % (x, y), "Bounds": "12|9|160|46" if small else "12|10|256|56",
           "UpOutState": up, "UpOverState": over, "DownOutState": up,
           "DownOverState": {"Animation": down, "TextPositionOffset": "0|0.01"},
           "DisabledState": disabled, "TextPositionOffset": "0|-2"}
    if enter:
        out["Transitions"] = enter
    return out


def container(name, x, y, children, transitions=None):
    out = {"Type": "Container", "Name": name, "Position": "%d|%d" % (x, y)}
    if transitions:
        out["Transitions"] = transitions
    out["Children"] = children
    return out


def panel_at(name, px, py):
    """The panel picture placed so that the panel itself starts at (px, py)."""
    return sprite_widget("Panel", name, px - 12, py - 10)


def layer(children):
    """A layer with the menu sounds."""
    return {"Font": "UIBody", "Children": children, "MouseOverSound": "Sounds/MenuEnter",
            "PressSound": "Sounds/MenuPress", "InvalidPressSound": "Sounds/MenuInvalid"}


def modal_layer(screen_width, title_colour, title_key, hint_key, buttons):
    """A dimmed screen with a glass panel in the middle: a title, an optional hint, buttons."""
    px, py = (screen_width - 480) // 2, 214
    inner_x, inner_y, inner_w = px + 16, py + 16, 448
    children = [sprite_widget("Panel", "PanelSmall", px, py)]
    children.append(label("Title", inner_x, inner_y + 18, inner_w, 60, "UITitle", title_colour, key=title_key))
    if hint_key:
        children.append(label("Hint", inner_x, inner_y + 82, inner_w, 30, "UIBody", CREAM, key=hint_key))
    children.extend(buttons)
    return layer([sprite_widget("Dim", "ScreenDim", 0, 0, point_test=True),
                  container("MenuPanel", px, py, children, slide("FromTop", "ToTop", 0, 380))])


def pause_layer(screen_width, title_colour):
    x = (screen_width - 280) // 2
    return modal_layer(screen_width, title_colour, "PauseTitle", None,
                       [button("Continue", "ButtonContinue", x, 318), button("Quit", "ButtonQuitGame", x, 404)])


def yes_no_layer(screen_width, title_colour, title_key, hint_key, yes=("Yes", "ButtonYes"), no=("No", "ButtonNo")):
    """A question with two small buttons, the first accepting (ConfirmQuit and its kin)."""
    return modal_layer(screen_width, title_colour, title_key, hint_key,
                       [button(yes[0], yes[1], 318, 400, small=True), button(no[0], no[1], 522, 400, small=True)])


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


def write_json(path, value, indent=2):
    """The value as JSON at path (its folder made), ending in a new line."""
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w") as out:
        json.dump(value, out, indent=indent)
        out.write("\n")


def write_text(path, text):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w") as out:
        out.write(text)


def write_layers(graphics, hud, layers):
    """Writes each (name, widgets) layer under graphics/GUI/<name>/ with the sprites its widgets
    use: the HUD's animations by name, other pictures from Interface/. "MainGame" also gets every
    HUD animation, the looks the game gives its sprites."""
    for name, widgets in layers:
        sprites = {}
        for animation in sorted(used_animations(widgets)):
            sprites[animation] = hud[animation] if animation in hud else {"Filename": "Interface/" + animation}
        if name == "MainGame":
            sprites.update(hud)
        write_json(os.path.join(graphics, "GUI", name, "Widgets.json"), widgets)
        write_json(os.path.join(graphics, "GUI", name, "Sprites.json"), sprites)


# The green of the shared frame screens' titles, and the screens a game shows in its own colour.
SHARED_TITLE_COLOUR = "140|222|96|255"
FRAME_SCREENS = ("LoadingScreen", "Setup", "Help", "HighScores", "NameEnter")


def frame_screens_write(graphics, title_colour):
    """Writes the game's own copy of each shared frame screen's layout (FRAME_SCREENS) under
    graphics/GUI/<name>/Widgets.json: the shared one with its green in the game's title colour
    (its pause screen's), nothing else changed."""
    for name in FRAME_SCREENS:
        with open(os.path.join(DATA, "common", "Graphics", "GUI", name, "Widgets.json")) as shared:
            text = shared.read()
        write_text(os.path.join(graphics, "GUI", name, "Widgets.json"), text.replace(SHARED_TITLE_COLOUR, title_colour))


def hud_animations_write(graphics, art_name, names):
    """Takes the named animations from the game's art resource file (Sprites/<art_name>.json)
    into "Sprites/MainGame.json"; answers them by name."""
    hud = art_animations(graphics, art_name, [(name, name) for name in names])
    write_json(os.path.join(graphics, "Sprites/MainGame.json"), hud)
    return hud


TITLE_GREEN = "140|222|96|255"  # the shared frame screens' title colour


def main_menu_sprites_write(graphics, backdrop):
    """The shared main menu's sprites (data/common) with the game's own backdrop picture (a path
    under Graphics/), written as the game's "GUI/MainMenu/Sprites.json"."""
    with open(os.path.join(DATA, "common/Graphics/GUI/MainMenu/Sprites.json")) as source:
        sprites = json.load(source)
    sprites["Backdrop"] = {"Filename": backdrop}
    write_json(os.path.join(graphics, "GUI/MainMenu/Sprites.json"), sprites)


def hud_panel(name, x, y, children, transitions=None):
    """The container "<name>Panel" of the glass panel picture "Hud<name>" placed at (x, y) (the
    panel itself), with the children over it."""
    return container(name + "Panel", x - 12, y - 10, [panel_at("Hud" + name, x, y)] + children, transitions)


def counter_labels(name, x, y, width, title_colour, text, align="Center", scale=None):
    """A titled number from (x, y): "<name>Title" (text key "Hud<name>") over "<name>Text"."""
    return [label(name + "Title", x, y + 4, width, 22, "UIBody", title_colour, key="Hud" + name, align=align),
            label(name + "Text", x, y + 24, width, 46, "UITitle", WHITE, text=text, scale=scale, align=align)]


def counter_panel(name, icon, x, y, text_width, title_colour, text, transitions):
    """A glass panel "Hud<name>" at (x, y) with an icon and a titled number beside it: the
    container "<name>Panel" and its "<name>Icon", "<name>Title" (text key "Hud<name>") and
    "<name>Text"."""
    return hud_panel(name, x, y, [sprite_widget(name + "Icon", icon, x + 6, y + 10)] +
                     counter_labels(name, x + 56, y, text_width, title_colour, text), transitions)


def sliding(transitions, *widgets):
    """The widgets, each given the transitions (widgets the game moves itself stand loose in the
    layer, so they slide in on their own)."""
    for widget in widgets:
        widget["Transitions"] = transitions
    return list(widgets)


def pause_button(screen_width, delay):
    """The small "QuitButton" (text key "ButtonPause") at the top right, sliding in after delay ms."""
    return button("QuitButton", "ButtonPause", screen_width - 184 - 4, 4, small=True,
                  enter=slide("FromTop", "ToTop", delay))


def interface_write(graphics, screen, panels, glass, edge, dim):
    """The glass panel pictures (name -> (width, height)) and "ScreenDim" (dim: centre colour,
    edge colour, edge opacity) for a screen of the given size, under graphics/Interface/. edge: the
    panels' edge colour, or the stops ((offset, colour) pairs) of a gradient across them."""
    interface = os.path.join(graphics, "Interface")
    stroke, extra_defs = edge, ""
    if not isinstance(edge, str):
        stroke, extra_defs = "url(#edge)", linear_gradient("edge", edge, 0, 0, 1, 1) + "\n"
    for name, (w, h) in panels.items():
        write_text(os.path.join(interface, name + ".svg"), panel_svg(w, h, glass, stroke, extra_defs))
    write_text(os.path.join(interface, "ScreenDim.svg"), dim_svg(screen[0], screen[1], *dim))


def game_layers(screen_width, title_colour, main_game, continue_layer=False):
    """The game screen's layers: "MainGame", "Pause", "ConfirmQuit" and, if asked, "Continue"."""
    layers = [("MainGame", main_game), ("Pause", pause_layer(screen_width, title_colour)),
              ("ConfirmQuit", yes_no_layer(screen_width, title_colour, "ConfirmQuitTitle", "ConfirmQuitHint"))]
    if continue_layer:
        layers.append(("Continue", yes_no_layer(screen_width, title_colour, "ContinueTitle", "ContinueHint",
                                                ("Continue", "ButtonYes"), ("Quit", "ButtonNo"))))
    return layers


def game_layer_texts(quit_hint, continue_hint=None, with_pause_button=True):
    """The texts the game screen's layers (game_layers, pause_button) name: the pause button's (if
    it has one), the Pause layer's, ConfirmQuit's with its hint, Continue's with its hint (if it
    has one), and the answers'."""
    texts = {"ButtonPause": "Pause"} if with_pause_button else {}
    texts.update({"PauseTitle": "Paused", "ButtonContinue": "Continue", "ButtonQuitGame": "Quit Game",
                  "ConfirmQuitTitle": "Quit this game?", "ConfirmQuitHint": quit_hint})
    if continue_hint:
        texts.update({"ContinueTitle": "Continue?", "ContinueHint": continue_hint})
    texts.update({"ButtonYes": "Yes", "ButtonNo": "No"})
    return texts


def vignette_svg(w, h, colour):
    """A clear picture darkening towards its edges, laid over an animated menu background."""
    return ('<svg xmlns="http://www.w3.org/2000/svg" width="%d" height="%d" viewBox="0 0 %d %d"><defs>'
            '<radialGradient id="v" cx="0.5" cy="0.5" r="0.72"><stop offset="0.6" stop-color="%s" '
            'stop-opacity="0"/><stop offset="1" stop-color="%s" stop-opacity="0.55"/></radialGradient></defs>'
            '<rect width="%d" height="%d" fill="url(#v)"/></svg>\n' % (w, h, w, h, colour, colour, w, h))


def menu_pictures_write(graphics, title_logo, backdrop, vignette=None):
    """The menus' "Interface/TitleLogo" and "Interface/Backdrop" pictures (SVG texts). With a
    vignette colour, also "Interface/MenuVignette" (vignette_svg), which the game's main menu then
    shows over its animated background in the backdrop's place (main_menu_sprites_write)."""
    interface = os.path.join(graphics, "Interface")
    write_text(os.path.join(interface, "TitleLogo.svg"), title_logo)
    write_text(os.path.join(interface, "Backdrop.img.svg"), backdrop)
    if vignette:
        write_text(os.path.join(interface, "MenuVignette.img.svg"), vignette_svg(SCREEN[0], SCREEN[1], vignette))
        main_menu_sprites_write(graphics, "Interface/MenuVignette")


# The title logotype's usual filters: a soft drop shadow and a glow round the letters.
SHADOW_FILTER = ('<filter id="shadow" x="-10%" y="-10%" width="120%" height="140%"><feGaussianBlur stdDeviation="3"/>'
                 '</filter>\n')


def glow_filter(blur):
    return ('<filter id="glow" x="-10%%" y="-30%%" width="120%%" height="160%%"><feGaussianBlur stdDeviation="%s"/>'
            '</filter>\n' % blur)


def title_logo_svg(word, y, font, defs, layers, before="", after=""):
    """600 x 128: the title logotype, the word in layers of bold text centred at (300, y) over the
    picture before and under after. font: the font's size and spacing attributes; layers: each
    layer's attributes (fill, outline, effects), bottom first; defs: their definitions."""
    text = ('<text x="300" y="%s" text-anchor="middle" font-family="Lato" font-weight="900" %s %%s>%s</text>\n' %
            (y, font, word))
    return ('<svg xmlns="http://www.w3.org/2000/svg" width="600" height="128" viewBox="0 0 600 128">\n<defs>\n' +
            defs + '</defs>\n' + before + "".join(text % layer for layer in layers) + after + '</svg>\n')


def desktop_icon_svg(defs, tile, ink, body):
    """256 x 256: the body drawn on a rounded tile filled with the gradient tile (id "tile") and
    edged in ink; defs: the body's definitions."""
    return ('<svg xmlns="http://www.w3.org/2000/svg" width="256" height="256" viewBox="0 0 256 256"><defs>%s%s</defs>'
            '<rect x="8" y="8" width="240" height="240" rx="44" fill="url(#tile)" stroke="%s" stroke-width="6"/>%s'
            '</svg>\n' % (defs, tile, ink, body))


def desktop_icon_write(game, svg):
    """The game's desktop icon, data/desktop/<game>.svg."""
    write_text(os.path.join(DATA, "desktop", game + ".svg"), svg)
