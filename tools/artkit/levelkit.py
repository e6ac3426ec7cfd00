"""The Vorn level files, the game's constants and its texts, shared by the games' level
generators."""
import json
import os

from hudkit import write_json, write_text

COMMON_TEXTS = os.path.join(os.path.dirname(os.path.abspath(__file__)), "../../data/common/Text/English/Text.json")


def vorn_levels_write(graphics, art_name, definitions, textures, maps):
    """Writes graphics/Vorn/: "Levels.json" naming the levels, the first being the parent of the
    others, "Level<n>.json" from definitions (the first whole, the others children of it),
    "Textures.json" and "Level<n>.map.txt" from maps (one text a level)."""
    vorn = os.path.join(graphics, "Vorn")
    count = len(definitions)
    entries = [{"ChildMap": "Vorn/Level1"}]
    entries.extend({"ChildDef": "Vorn/Level%d" % n, "ChildMap": "Vorn/Level%d" % n} for n in range(2, count + 1))
    write_json(os.path.join(vorn, "Levels.json"), {
        "LevelCount": count,
        "ParentSpriteFile": "Sprites/" + art_name,
        "ParentTextureFile": "Vorn/Textures",
        "ParentDefFile": "Vorn/Level1",
        "ParentMapFile": "Vorn/Level1",
        "Levels": entries,
    })
    for n, definition in enumerate(definitions, 1):
        write_json(os.path.join(vorn, "Level%d.json" % n), definition)
    write_json(os.path.join(vorn, "Textures.json"), textures)
    for n, text in enumerate(maps, 1):
        write_text(os.path.join(vorn, "Level%d.map.txt" % n), text)


def consts_document(consts, loading, extra=()):
    """The constants document: the game's constants, then the extra (key, value) pairs, then the
    loading screen's resources ((type, file name) pairs)."""
    out = dict(consts)
    out.update(extra)
    out["LoadingScreenResources"] = [{"Type": t, "Filename": f} for t, f in loading]
    return out


def consts_write(data, consts, loading, extra=()):
    """data/Scripts/Consts.json, the constants document (consts_document)."""
    write_json(os.path.join(data, "Scripts/Consts.json"), consts_document(consts, loading, extra))


def texts_write(data, texts, help_text=None):
    """data/Text/English/Text.json: the family's shared texts less "Soon" and "Soon2", with the
    game's own over them; and, given one, the help text "HelpMac.txt"."""
    with open(COMMON_TEXTS) as source:
        merged = json.load(source)
    for key in ("Soon", "Soon2"):
        merged.pop(key, None)
    merged.update(texts)
    write_json(os.path.join(data, "Text/English/Text.json"), merged)
    if help_text is not None:
        write_text(os.path.join(data, "Text/English/HelpMac.txt"), help_text)


def previews_write(folder, maps):
    """Each level's map text as folder/Level<n>.map.txt (maps built for looking at with vornview,
    not game data)."""
    for n, text in enumerate(maps, 1):
        write_text(os.path.join(folder, "Level%d.map.txt" % n), text)


def cube_faces(top, left, front=None, right=None):
    """A cube template's textures: top, (unused), left, front, right, (unused); given two, the
    second is every side's."""
    if front is None:
        front = right = left
    return "|".join([top, "NULL", left, front, right, "NULL"])


def cube_template(number, faces):
    """Cube template "CubeTemplate<number>" of the level definition; faces: its cube_faces names,
    or None for a cube drawn without faces."""
    textures = cube_faces(*faces) if faces else "|".join(["NULL"] * 6)
    return {"Name": "CubeTemplate%d" % number, "Number": number, "Textures": textures}


def cube_templates(cubes):
    """The templates of cubes (number -> faces, as cube_template), in order of number."""
    return [cube_template(number, cubes[number]) for number in sorted(cubes)]


def scrolling_background(name, filename, speed, screens=1):
    """A level's background picture filling the view's height and screens views' width, scrolling
    speed pixels a second across."""
    return {"Name": name, "Filename": filename, "SizePercent": "%d|100" % (100 * screens), "Speed": "%d|0" % speed}


def level_definition(size, cube, planes, fade, start, shadow, background, sprites, cubes):
    """A Vorn level definition: size (columns, rows) in cubes of cube units, the near and far
    planes, the fog's (from, to) distances, the player's start (column, row), the shadow texture,
    the background (scrolling_background), the sprite and cube templates. A fade or start of None
    is left out (the engine's, or the game's own)."""
    out = {"WorldSizeInCubes": "%d|%d" % size, "CubeSizeInUnits": "%d|%d" % (cube, cube),
           "NearPlaneDistance": planes[0], "FarPlaneDistance": planes[1]}
    if fade:
        out["FadeFromDistance"], out["FadeToDistance"] = fade
    if start:
        out["PlayerStartPointInCubes"] = "%d|%d" % start
    out.update({"ShadowTexture": shadow, "VornScrollingBackground": background, "VornSpriteTemplates": sprites,
                "VornCubeTemplates": cubes})
    return out


def sprite_template(name, number, animation, width, height, box, shadow=False, skills=None, shadow_offset=None):
    """A sprite template of the level definition; shadow_offset ("x|y|z") moves its shadow."""
    out = {"Name": name, "Number": number, "Sprite": animation, "Width": width, "Height": height,
           "Transparency": 100, "CollisionBox": box}
    if shadow:
        out["Shadow"] = True
    if shadow_offset:
        out["ShadowOffset"] = shadow_offset
    if skills:
        out["Skills"] = skills
    return out


def sprite_templates(rows):
    """The sprite templates of rows of sprite_template's arguments."""
    return [sprite_template(*row) for row in rows]


def loading_list(layers=(), menus=()):
    """The start-up resources of a game's "LoadingScreenResources": the menu sounds, the fonts,
    the main menu, the game's own menus, the set-up, help and high-score layers, the game screen's
    "MainGame", "Pause" and "ConfirmQuit", then the game's own layers."""
    out = [("Sound", "Sounds/MenuEnter"), ("Sound", "Sounds/MenuChange"), ("Sound", "Sounds/MenuPress"),
           ("Sound", "Sounds/MenuInvalid"), ("Font", "UITitle"), ("Font", "UIButton"), ("Font", "UIBody")]
    names = ("MainMenu",) + tuple(menus) + ("Setup", "Help", "HighScores", "MainGame", "Pause", "ConfirmQuit")
    out.extend(("GUILayer", name) for name in names + tuple(layers))
    return out


LEGEND = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789*+-=%&@$?!~^<>/:;,_()[]{}|"


def map_text(header, columns, rows, cube, cells=None):
    """A level map's text for mapmake: the header as a comment, the size, and a grid that is empty
    or, for a preview, holds cells ((column, row) -> (template, top, bottom) altitudes)."""
    lines = ["# " + header, "columns %d" % columns, "rows %d" % rows, "cube %d" % cube]
    grid = [["."] * columns for _ in range(rows)]
    if cells:
        kinds = sorted(set(cells.values()))
        for i, (number, top, bottom) in enumerate(kinds):
            lines.append("legend %s %d top %d bottom %d" % (LEGEND[i], number, top, bottom))
        for (column, row), kind in cells.items():
            grid[row][column] = LEGEND[kinds.index(kind)]
    lines.append("grid")
    lines.extend("".join(row) for row in grid)
    return "\n".join(lines) + "\n"
