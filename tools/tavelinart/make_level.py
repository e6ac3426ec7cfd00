#!/usr/bin/env python3
"""Writes Tavelin's Vorn level (level list, definition, textures document, map text) and the
floor plans ("LevelData") of Scripts/Consts.json. Run it after changing the tables below and
commit its output; the build turns Level1.map.txt into Level1.map with mapmake.

    python3 tools/tavelinart/make_level.py [DATA_DIR]    (default data/tavelin)
    python3 tools/tavelinart/make_level.py DATA_DIR --preview-map WORLD OUT.map.txt
"""
import json
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "artkit"))
from levelkit import (cube_template, level_definition, scrolling_background, sprite_template,  # noqa: E402
                      write_json, write_text)

DATA = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), "../../data/tavelin")
GFX = os.path.join(DATA, "Graphics")

COLUMNS, ROWS, CUBE = 60, 40, 8
GROUND = 0
# The board the game builds: grid columns 3 to 15; rows 13 to BOARD_SIZE + 12 come from the
# floor plan (cell c - 2 of row r - 12), every other row from the generic plan.
BOARD_SIZE = 14
GENERIC_FLOOR_PLAN = "CCAAAAAAAAAAABB"

# The floor letters of both worlds. A lawn, B and C the garden paths along the right and left
# edges, D a worn path across the lawn, E a soil bed, F mown (darker) lawn.
LETTERS = {
    "A": ("GrassTop", "SoilSide"),
    "B": ("PathTop", "SoilSide"),
    "C": ("PathTop", "SoilSide"),
    "D": ("PathTop", "SoilSide"),
    "E": ("Soil", "SoilSide"),
    "F": ("GrassMown", "SoilSide"),
}

# 14 rows of 15 cells (cells 0 and 14 and row 0 lie outside the board and are never built).
FLOORS = [
    # World 1: a spring lawn mown in stripes, a path winding down it, two soil beds.
    [
        "CCAFAFAFAFAFABB",
        "CCAFAFAFAFAFABB",
        "CCAFAFADDDAFABB",
        "CCAFAFADAFAFABB",
        "CCEEAFADAFEEABB",
        "CCEEAFADAFEEABB",
        "CCAFAFADAFAFABB",
        "CCAFADDDAFAFABB",
        "CCAFADAFAFAFABB",
        "CCAFADAFAFAFABB",
        "CCAFADAFAFAFABB",
        "CCDDDDAFAFAFABB",
        "CCAFAFAFAFAFABB",
        "CCAFAFAFAFAFABB",
    ],
    # World 2: an autumn meadow, crossed by two paths, with soil beds in the corners.
    [
        "CCAAAAADAAAAABB",
        "CCEEAAADAAAEEBB",
        "CCEEAAADAAAEEBB",
        "CCAAFFADAFFAABB",
        "CCAAFFADAFFAABB",
        "CCAAAAADAAAAABB",
        "CCDDDDDDDDDDDBB",
        "CCAAAAADAAAAABB",
        "CCAFFAADAAFFABB",
        "CCAFFAADAAFFABB",
        "CCAAAAADAAAAABB",
        "CCEEAAADAAAEEBB",
        "CCEEAAADAAAEEBB",
        "CCAAAAADAAAAABB",
    ],
]

# The map's own cubes around the board (ids not used by the worlds): hedges along both sides,
# standing a column off the board behind a strip of mulch at the ground's height, so that the
# runner at the playing area's edge (half his 10 units over the column beside the board) is never
# behind a hedge.
HEDGE_ID = 91
HEDGE_HEIGHT = 6
HEDGE_COLUMNS = (0, 1, 17, 18)
VERGE_ID = 92
VERGE_COLUMNS = (2, 16)

TEXTURES = {}
for world in (1, 2):
    for name in ("GrassTop", "GrassMown", "SoilSide", "Soil", "PathTop"):
        TEXTURES["%s%d" % (name, world)] = "Textures/Tavelin%s%d" % (name, world)
TEXTURES["HedgeTop"] = "Textures/TavelinHedgeTop"
TEXTURES["HedgeSide"] = "Textures/TavelinHedgeSide"
TEXTURES["VergeTop"] = "Textures/TavelinVergeTop"
TEXTURES["VergeSide"] = "Textures/TavelinVergeSide"


def cube_templates():
    out = []
    for world in (1, 2):
        for letter, (top, side) in sorted(LETTERS.items()):
            out.append(cube_template(ord(letter) + 30 * world - 64, ("%s%d" % (top, world), "%s%d" % (side, world))))
    out.append(cube_template(HEDGE_ID, ("HedgeTop", "HedgeSide")))
    out.append(cube_template(VERGE_ID, ("VergeTop", "VergeSide")))
    return out


def sprite(number, animation, width, height, box, shadow=False):
    return sprite_template("SpriteTemplate%d" % number, number, animation, width, height, box, shadow)


def sprite_templates():
    out = [sprite(2, "PlayerStationary", 10, 10, "6|7|6", shadow=True)]
    # Bullets: 20 normal, 21 triple side, 22 flame, 23 triple, 24 missile.
    for number, anim, size in ((20, "BulletNormal", 4), (21, "BulletTripleSide", 4), (22, "BulletFlamethrower", 3),
                               (23, "BulletTriple", 4), (24, "BulletMissle", 5)):
        out.append(sprite(number, anim, size, size, "1|1|1"))
    # Weapon spheres carrying weapons 4, 3, 2, 1.
    for number, kind in ((26, "TripleSide"), (27, "Flamethrower"), (28, "Triple"), (29, "Missle")):
        out.append(sprite(number, "WeaponSphere" + kind, 9, 9, "7|7|7"))
    out.append(sprite(35, "antsw", 8, 8, "5|5|5"))
    out.append(sprite(65, "Bomb", 9, 9, "6|6|6"))
    # Spiders of four sizes, wasps of three.
    for number, size in ((69, 10), (70, 11), (71, 12), (72, 13)):
        out.append(sprite(number, "Spider", size, size, "%d|5|%d" % (size - 4, size - 4)))
    out.append(sprite(75, "Roach", 11, 11, "6|5|8"))
    for number, size in ((76, 9), (77, 10), (78, 11)):
        out.append(sprite(number, "Wasp", size, size, "%d|6|%d" % (size - 4, size - 4)))
    out.append(sprite(79, "SideRoach", 11, 11, "8|5|6"))
    for number, points in ((133, 200), (134, 300), (138, 50), (139, 100)):
        out.append(sprite(number, "Score%d" % points, 14, 7, "1|1|1"))
    # Flowers and rocks: the full look, two damaged looks, the smallest look.
    looks = ("", "HitA", "HitB", "Small")
    for k in range(10):
        for look in range(4):
            out.append(sprite(300 + 4 * k + look, "Flower%d%s" % (k + 1, looks[look]), 11, 11, "6|8|6"))
    for k in range(2):
        for look in range(4):
            out.append(sprite(340 + 4 * k + look, "Rock%d%s" % (k + 1, looks[look]), 11, 11, "7|7|7"))
    out.append(sprite(348, "ExplosionLarge", 22, 22, "18|12|18"))
    out.append(sprite(349, "ExplosionSmall", 24, 24, "6|6|6"))
    return out


def definition():
    return level_definition((COLUMNS, ROWS), CUBE, (4, 900), (220, 560), None, "Textures/TavelinShadow",
                            scrolling_background("GardenSky", "Backgrounds/TavelinSky", 6), sprite_templates(),
                            cube_templates())


def board_letter(world, column, row):
    """The letter the game places at a grid cell, or None."""
    if not 3 <= column <= 15:
        return None
    if 13 <= row < BOARD_SIZE + 12:
        return FLOORS[world - 1][row - 12][column - 2]
    return GENERIC_FLOOR_PLAN[column - 2]


def map_text(world=1):
    lines = ["# Tavelin's world: 60 x 40 cubes of 8 units. Made by tools/tavelinart/make_level.py.",
             "# The strip of columns 3 to 15 is world 1's board as the game builds it (the game",
             "# replaces it with each world's own cubes); the mulch and hedges beside it stay.",
             "columns %d" % COLUMNS, "rows %d" % ROWS, "cube %d" % CUBE]
    for letter in sorted(LETTERS):
        lines.append("legend %s %d top %d bottom %d" % (letter, ord(letter) + 30 * world - 64, GROUND, GROUND - 1))
    lines.append("legend H %d top %d bottom %d" % (HEDGE_ID, GROUND + HEDGE_HEIGHT, GROUND - 1))
    lines.append("legend V %d top %d bottom %d" % (VERGE_ID, GROUND, GROUND - 1))
    lines.append("grid")
    for row in range(ROWS):
        cells = []
        for column in range(COLUMNS):
            letter = board_letter(world, column, row)
            cells.append(letter or ("H" if column in HEDGE_COLUMNS else "V" if column in VERGE_COLUMNS else "."))
        lines.append("".join(cells))
    return "\n".join(lines) + "\n"


def consts_update():
    path = os.path.join(DATA, "Scripts/Consts.json")
    with open(path) as source:
        consts = json.load(source)
    consts["LevelData"] = [{"Floor": [list(row) for row in floor]} for floor in FLOORS]
    text = json.dumps(consts, indent=2)
    # One line per floor row, so that the plans read as pictures.
    rows = ["[%s]" % ", ".join('"%s"' % c for c in row) for floor in FLOORS for row in floor]
    for row in rows:
        spread = json.dumps(json.loads(row), indent=2)
        text = text.replace(spread.replace("\n", "\n" + " " * 8), row, 1)
    with open(path, "w") as out:
        out.write(text + "\n")


def check():
    for world, floor in enumerate(FLOORS, 1):
        assert len(floor) == 14 and all(len(row) == 15 for row in floor), world
        for row in floor:
            for letter in row:
                assert letter in LETTERS, letter
    for letter in GENERIC_FLOOR_PLAN:
        assert letter in LETTERS


def main():
    check()
    if len(sys.argv) > 4 and sys.argv[2] == "--preview-map":
        # A map of another world's board, for looking at it with vornview.
        with open(sys.argv[4], "w") as out:
            out.write(map_text(int(sys.argv[3])))
        return
    vorn = os.path.join(GFX, "Vorn")
    write_json(os.path.join(vorn, "Levels.json"), {
        "LevelCount": 1,
        "ParentSpriteFile": "Sprites/TavelinArt",
        "ParentTextureFile": "Vorn/Textures",
        "ParentDefFile": "Vorn/Level1",
        "ParentMapFile": "Vorn/Level1",
        "Levels": [{}],
    })
    write_json(os.path.join(vorn, "Level1.json"), definition())
    write_json(os.path.join(vorn, "Textures.json"), TEXTURES)
    write_text(os.path.join(vorn, "Level1.map.txt"), map_text())
    consts_update()


if __name__ == "__main__":
    main()
