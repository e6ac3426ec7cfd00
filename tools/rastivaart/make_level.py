#!/usr/bin/env python3
"""Writes Rastiva's Vorn levels (level list, definitions, textures document, empty map texts), its
constants document "Scripts/Consts.json" with the tally's lines "BonusLine" and "TotalLine" and
"LevelData", and its interface texts. Run it after make_sheets.py and after changing the tables
below, and commit its output; the build turns each LevelN.map.txt into LevelN.map with mapmake.

    python3 tools/rastivaart/make_level.py [DATA_DIR]           (default data/rastiva)
    python3 tools/rastivaart/make_level.py --preview FOLDER     (maps with the landscapes built)

The game builds every landscape itself from "LevelData" (the maps hold no cube): each layout row
is a string of three-character cells, a letter and a two-digit height, the cube's top standing at
height x the cube width. Below each level is drawn twice: its heights (one digit a cell, '.' a
hole) and its letters ('A' and 'B' boxes filled by one landing, 'C' stars filled by two, 'D' bulbs
that every landing switches on or off, 'X' an escape platform, 'S' the start, an 'A' cell). The
start is the first 'A' cell of the layout in reading order, so the 'A' cells before it become 'B'.
Every layout lies one cell in from the world's back and left edges, so a hop off the landscape
always lands in an empty cell of the world. The camera looks from the front, so going towards it a
landscape rises at most one step a row: a cube behind a higher one stays in view with the hopper on
it (the script checks this; RastivaDataTest checks the view itself). --preview writes maps holding the landscapes as the
game builds them, for looking at a level with vornview (they are not game data).
"""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "artkit"))
import levelkit  # noqa: E402
from hudkit import game_layer_texts  # noqa: E402
from levelkit import (consts_write, cube_template, cube_templates, level_definition, loading_list,  # noqa: E402
                      previews_write, scrolling_background, sprite_templates, texts_write, vorn_levels_write)

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from make_sheets import BLOCK_SETS, CUBE_LOOKS, texture_names  # noqa: E402

HERE = os.path.dirname(os.path.abspath(__file__))
PREVIEW = len(sys.argv) > 2 and sys.argv[1] == "--preview"
DATA = sys.argv[1] if len(sys.argv) > 1 and not PREVIEW else os.path.join(HERE, "../../data/rastiva")
GFX = os.path.join(DATA, "Graphics")

CUBE = 12  # cube width and depth in units
COLUMNS, ROWS = 12, 12  # every level's world: room for the widest landscape with a margin round it
PLATFORM = 100
SHADOWED = 120

# The levels: name, heights, letters and numbers ("LevelType", "Frequency", "Enemies",
# "BlockType"). They grow harder: wider landscapes, stars and bulbs, foes coming sooner, each new
# kind of foe brought in on its own (0 rock, 9 hourglass, 2 red, 1 green, 3 pink, 4 to 6 the fast
# green, red and pink ones).
LEVELS = [
    ("First Hops", """
     11111
     12221
     12321
     12221
     11111
     """, """
     AAAAA
     AAAAA
     AASAA
     AAAAA
     AAAAA
     """, 1, 6000, "0", 1),
    ("The Sunset Steps", """
     1111111.
     1222221.
     1233321.
     12343211
     1233321.
     1222221.
     1111111.
     """, """
     AAAAAAA.
     AAAAAAA.
     AAAAAAA.
     AAASAAAX
     AAAAAAA.
     AAAAAAA.
     AAAAAAA.
     """, 2, 5400, "009", 1),
    ("Star Ring", """
     .11111.
     1222221
     1233321
     1234321
     1233321
     1222221
     1111111
     """, """
     .AAAAA.
     ACCCCCA
     ACBBBCA
     ACBSBCA
     ACBBBCA
     ACCCCCA
     XAAAAAA
     """, 3, 5000, "0029", 2),
    ("Crossroads", """
     ...121...
     ...232...
     ...343...
     123454321
     234565432
     123454321
     ...343...
     ...232...
     ..1121...
     """, """
     ...CCC...
     ...AAA...
     ...AAA...
     CAAAAAAAC
     CAAASAAAC
     CAAAAAAAC
     ...AAA...
     ...AAA...
     ..XCCC...
     """, 4, 4700, "00229", 2),
    ("Lantern Terrace", """
     1111111
     1222221
     1233321
     1233321
     1233321
     1222221
     1111111
     """, """
     AAAAAAA
     ADAAADA
     AABBBAA
     AABSBAA
     AABBBAA
     ADAAADA
     AAAAAAX
     """, 5, 4400, "0219", 3),
    ("Twin Peaks", """
     111...111
     122...221
     133222331
     124323421
     132111231
     121...121
     111...111
     """, """
     AAA...AAA
     ACA...ACA
     AAABBBAAA
     ACABSBACA
     AAABBBAAA
     ACA...ACA
     XAA...AAX
     """, 1, 4100, "001239", 3),
    ("The Ziggurat", """
     111111111
     122222221
     123333321
     123444321
     123454321
     123444321
     123333321
     122222221
     111111111
     """, """
     AAAACAAAA
     ABBBBBBBA
     ABDCCCDBA
     ABCAAACBA
     CBCASACBC
     ABCAAACBA
     ABDCCCDBA
     ABBBBBBBA
     AAAACAAAX
     """, 2, 3800, "00122339", 4),
    ("Broken Bridges", """
     111.1.111
     121.2.121
     132.3.231
     1.32423.1
     132.1.231
     121.1.121
     111.1.111
     """, """
     CAC.A.CAC
     ADA.B.ADA
     AAC.A.CAA
     A.ABSBA.A
     AAC.A.CAA
     ADA.B.ADA
     CAC.X.CAC
     """, 3, 3500, "00123349", 4),
    ("Starfall Spiral", """
     111111111
     1.......1
     1.23332.1
     1.3...3.1
     1.3.5.3.1
     1.3.4.3.1
     1.32223.1
     1..1....1
     111111111
     """, """
     CCCCCCCCC
     C.......C
     C.AAAAA.C
     C.A...A.C
     C.A.S.A.C
     C.A.A.A.C
     C.AAAAA.C
     C..A....C
     CCCCXCCCC
     """, 4, 3200, "001233459", 1),
    ("Sky Castle", """
     444.3.444.
     454333454.
     4.4.4.4.4.
     3334444333
     3.34543.3.
     222333222.
     2.2.3.2.2.
     232222232.
     222.2.222.
     """, """
     CCC.A.CCC.
     CDCAAACDC.
     C.C.A.C.C.
     AAABBBAAAX
     B.BCSCB.B.
     AAABBBAAA.
     C.C.A.C.C.
     CDCAAACDC.
     CCC.A.CCC.
     """, 5, 2900, "0123345669", 2),
]

CONSTS = {
    "SaveDataDeveloperFolder": "Velmora",
    "SaveDataProjectFolder": "Rastiva",
    "WindowTitle": "Rastiva",
    "MusicVolumeDefault": 70,
    "SoundVolumeDefault": 80,
    "CameraHeightDefault": 90,
    "CameraFlyinDuration": 2400,
    "CameraFlyoutDuration": 2000,
    "CameraLookAtOffset": "0|6|0",
    "CameraOffset": "0|139|80",
    "CameraFlyinStartOffset": "0|360|-240",
    "CameraFlyinMiddleOffset": "-280|240|80",
    "CameraFlyoutMiddleOffset": "100|170|190",
    "CameraFlyoutEndOffset": "0|330|60",
    "PlayerMovementDuration": 300,
    "PlayerScoreScroll": 1.5,
    "PlayerScoreScaleRate": 0.002,
    "PlayerScoreMaximumScaleOffset": 0.3,
    "PlayerSpinFlipTime": 100,
    "PlayerSpinDuration": 1200,
    "PlayerFlyoutDuration": 2000,
    "PlayerRotationDelay": 14,
    "PlayerSpinDelay": 40,
    "FireworksBox": "-50|6|-30|100|34|64",
    "FireworksCount": 10,
    "FilledBoxScore1": 25,
    "FilledBoxScore2": 25,
    "FilledStarScore": 30,
    "FilledBulbScore": 40,
    "DustParticleEmitterDelay": 120,
    "NPCStartPositionOffset": "0|60|0",
    "NPCInitTime": 900,
    "NPCTransitionDurationDefault": 620,
    "NPCTransitionDurationFast": 380,
    "NPCMovementAscent": 6,
    "NPCFallStartVelocity": 0,
}

# The tally's lines: a glass strip across the middle of the screen, an icon at its left, the count
# beside it and the points at its right; the total below them in gold.
TALLY_X, TALLY_W = 262, 500
WHITE = "255|255|255|255"
GOLD = "255|214|96|255"
BONUS_LINE = {
    "Type": "Container", "Name": "BonusLine", "Position": "0|0",
    "Children": [
        {"Type": "Sprite", "Name": "Panel", "Animation": "TallyPanel", "Position": "%d|0" % (TALLY_X - 12),
         "PointTestEnabled": False},
        {"Type": "Sprite", "Name": "Icon", "Animation": "RockIcon", "Position": "%d|14" % (TALLY_X + 16),
         "PointTestEnabled": False},
        {"Type": "Label", "Name": "ModifierText", "Text": " ", "Font": "UIButton", "Position": "%d|22" % (TALLY_X + 84),
         "Bounds": "0|0|120|44", "TextAlignment": "Left", "TextColor": WHITE, "PointTestEnabled": False},
        {"Type": "Label", "Name": "AmountText", "Text": "0", "Font": "UITitle", "Position": "%d|18" % (TALLY_X + 250),
         "Bounds": "0|0|220|50", "TextAlignment": "Right", "TextColor": WHITE, "PointTestEnabled": False},
    ],
}
TOTAL_LINE = {
    "Type": "Container", "Name": "TotalLine", "Position": "0|0",
    "Children": [
        {"Type": "Sprite", "Name": "Panel", "Animation": "TallyTotal", "Position": "%d|0" % (TALLY_X - 12),
         "PointTestEnabled": False},
        {"Type": "Label", "Name": "TotalTitle", "TextKey": "TallyTotal", "Font": "UIButton",
         "Position": "%d|22" % (TALLY_X + 24), "Bounds": "0|0|200|44", "TextAlignment": "Left",
         "TextColor": GOLD, "PointTestEnabled": False},
        {"Type": "Label", "Name": "TotalText", "Text": "0", "Font": "UITitle", "Position": "%d|18" % (TALLY_X + 250),
         "Bounds": "0|0|220|50", "TextAlignment": "Right", "TextColor": GOLD, "PointTestEnabled": False},
    ],
}

LOADING = loading_list()

TEXTS = {
    "GameTitle": "Rastiva",
    "GameSubtitle": "Hop the sunset cubes",
    "HudScore": "Score",
    "HudLives": "Lives",
    **game_layer_texts("You go back to the main menu."),
    "TallyTotal": "Bonus",
    # A format with one integer, the level's number.
    "Level": "Level %i",
}

HELP = """<Font=UIButton><TextColor=255|180|90|255>Welcome to Rastiva</TextColor></Font>

Far out on the sunset sea stand the cube pyramids of Rastiva. Hop from cube to cube and light up every one of them to clear the pyramid and sail on to the next.

<Font=UIButton><TextColor=90|230|214|255>How to play</TextColor></Font>

Each press of an arrow key hops one cube that way; hold the key to keep hopping. Every landing fills the cube under your feet: plain cubes are filled by one landing, stars need two, and lamps switch on and off with every landing, so leave each lamp lit. When every cube is filled, the level is won.

Hop off the edge of the pyramid and you fall into the sea and lose a life.

<Font=UIButton><TextColor=90|230|214|255>Visitors</TextColor></Font>

Rocks roll down the pyramid. Green hoppers chase you, pink jellies wander where they like, and they all cost a life when they catch you. Red imps can be gobbled up, but a red imp stuck in a hollow hops up and down and empties the cube under it again.

Grab an hourglass to freeze everything for four seconds: while the clock runs, you can gobble up every visitor.

A golden escape platform carries you back to the top of the pyramid once. It sweeps away every visitor and pays a bonus for each: 100 points, 200 for a rock.

<Font=UIButton><TextColor=90|230|214|255>Controls</TextColor></Font>

Arrow keys: hop
Escape: pause
"""


def grid(text):
    return [line.strip() for line in text.strip("\n").split("\n") if line.strip()]


def level_cells(heights, letters):
    """The level's cells: (column, row, letter, height) with the margin, the start an 'A' and the
    'A' cells before it made 'B'."""
    hs, ls = grid(heights), grid(letters)
    assert len(hs) == len(ls), (hs, ls)
    cells = []
    started = False
    for r, (hrow, lrow) in enumerate(zip(hs, ls)):
        assert len(hrow) == len(lrow), (hrow, lrow)
        for c, (h, ch) in enumerate(zip(hrow, lrow)):
            assert (h == ".") == (ch == "."), (r, c, h, ch)
            if ch == ".":
                continue
            if ch == "S":
                assert not started
                started, ch = True, "A"
            elif ch == "A" and not started:
                ch = "B"
            cells.append((c + 1, r + 1, ch, int(h)))
    assert started
    return cells


def layout(cells):
    """The layout strings: one per world row from row 0, whole cells up to each row's last cube."""
    rows = []
    for r in range(max(row for _, row, _, _ in cells) + 1):
        row_cells = {c: (ch, h) for c, rr, ch, h in cells if rr == r}
        text = ""
        for c in range(max(row_cells) + 1 if row_cells else 0):
            ch, h = row_cells.get(c, (" ", 0))
            text += "   " if ch == " " else "%s%02d" % (ch, h)
        rows.append(text)
    return rows


def reachable(cells):
    """Whether hops from cube to neighbouring cube reach every cube and platform from the start
    (a platform carries the hopper away, so no way leads on from it)."""
    where = {(c, r) for c, r, _, _ in cells}
    platforms = {(c, r) for c, r, ch, _ in cells if ch == "X"}
    start = next((c, r) for c, r, ch, _ in cells if ch == "A")
    seen, todo = {start}, [start]
    while todo:
        c, r = todo.pop()
        if (c, r) in platforms:
            continue
        for n in ((c + 1, r), (c - 1, r), (c, r + 1), (c, r - 1)):
            if n in where and n not in seen:
                seen.add(n)
                todo.append(n)
    return seen == where


def in_view(cells):
    """Whether, going towards the camera (rows down), no cube stands more than a step a row above a
    cube behind it in its column."""
    heights = {(c, r): h for c, r, _, h in cells}
    return all(heights.get((c, r + k), 0) <= h + k for (c, r), h in heights.items() for k in (1, 2))


def level_data():
    out = []
    for n, (name, heights, letters, level_type, frequency, enemies, block_type) in enumerate(LEVELS, 1):
        cells = level_cells(heights, letters)
        assert reachable(cells), name
        assert in_view(cells), name
        assert max(c for c, _, _, _ in cells) < COLUMNS - 1 and max(r for _, r, _, _ in cells) < ROWS - 1, name
        out.append({"LevelType": level_type, "Frequency": frequency, "Enemies": enemies, "BlockType": block_type,
                    "Layout": layout(cells)})
    return out


def cube_table():
    """Number -> (top, side) texture names: for each block set the cube types the letters use and
    their shadowed variants."""
    cubes = {}
    for block_set in range(1, len(BLOCK_SETS) + 1):
        for cube_type in CUBE_LOOKS:
            for shaded in (False, True):
                top, side = texture_names(block_set, cube_type, shaded)
                number = 20 * (block_set - 1) + cube_type + (SHADOWED if shaded else 0)
                cubes[number] = (top, side)
    return cubes


CUBES = cube_table()
TEXTURE_NAMES = sorted({name for faces in CUBES.values() for name in faces})
TEXTURES = {name: "Textures/" + name for name in TEXTURE_NAMES}

# Sprite templates: name, Number, animation, width, height, collision box (x|y|z|w|h|d from the
# foot), shadow. The camera looks down at about 60 degrees, so the upright sprites are drawn twice as
# tall as their pictures to look right from it. The creatures' pictures fill less of their cells
# than the hopper's, so they are drawn a little larger than it to read on the landscape. The
# platform's sprite fills its cube's height, its disc at the cube's top, and its box reaches above
# the top so that the hopper standing there touches it.
SPRITES = [
    ("Player", 1, "player_1", 12, 24, "-3|0|-3|6|8|6", True),
    ("PlayerShoes", 2, "PlayerShoes", 3.6, 4.8, "0|0|0|0.1|0.1|0.1", False),
    ("Platform", 50, "Platform", 15, CUBE, "-5|0|-5|10|18|10", False),
    ("Rock", 55, "Rock", 12, 23, "-3|0|-3|6|6|6", True),
    ("Hourglass", 56, "Hourglass", 11.5, 23, "-3|0|-3|6|7|6", True),
    ("RedEnemy", 60, "RedFront", 12.5, 25, "-3|0|-3|6|6|6", True),
    ("GreenEnemy", 70, "GreenFront", 12.5, 25, "-3|0|-3|6|6|6", True),
    ("PinkEnemy", 111, "PinkFront", 12.5, 25, "-3|0|-3|6|6|6", True),
]

SKIES = ["Backgrounds/RastivaSky1", "Backgrounds/RastivaSky2"]


def background(level_number):
    return scrolling_background("Sky", SKIES[(level_number - 1) % len(SKIES)], 2)


def start_cell(level):
    for r, text in enumerate(level["Layout"]):
        for c in range(len(text) // 3):
            if text[3 * c] == "A":
                return c, r
    raise ValueError(level)


def definition(levels):
    # The escape platform's cube has no faces: its sprite draws it.
    return level_definition((COLUMNS, ROWS), CUBE, (2, 3000), (420, 900), start_cell(levels[0]),
                            "Textures/RastivaShadow", background(1), sprite_templates(SPRITES),
                            cube_templates(CUBES) + [cube_template(PLATFORM, None)])


def child_definition(level_number, level):
    return {"PlayerStartPointInCubes": "%d|%d" % start_cell(level), "VornScrollingBackground": background(level_number)}


def built_cubes(level):
    """(column, row) -> (template, height) as the game builds the level, shadows decided as it does."""
    built = {}
    for r, text in enumerate(level["Layout"]):
        for c in range(len(text) // 3):
            ch = text[3 * c]
            if ch == " ":
                continue
            h = int(text[3 * c + 1:3 * c + 3])
            if ch == "X":
                built[(c, r)] = (PLATFORM, h)
                continue
            number = ord(ch) + 20 * level["BlockType"] - 84
            left = built.get((c - 1, r)) if c > 0 else built.get((COLUMNS - 1, r - 1))
            if left and left[1] > h:
                number += SHADOWED
            built[(c, r)] = (number, h)
    return built


def map_text(n, level=None):
    """The level's map: empty, or (for a preview) the landscape the game builds."""
    cells = {place: (number, h * CUBE, (h - 1) * CUBE) for place, (number, h) in built_cubes(level).items()} \
        if level else None
    return levelkit.map_text("Rastiva level %d: %d x %d cubes of %d units; the game builds the landscape. Made by "
                             "tools/rastivaart/make_level.py." % (n, COLUMNS, ROWS, CUBE), COLUMNS, ROWS, CUBE, cells)


def main():
    levels = level_data()
    if PREVIEW:
        previews_write(sys.argv[2], [map_text(n, level) for n, level in enumerate(levels, 1)])
        return
    children = [child_definition(n, levels[n - 1]) for n in range(2, len(levels) + 1)]
    vorn_levels_write(GFX, "RastivaArt", [definition(levels)] + children, TEXTURES,
                      [map_text(n) for n in range(1, len(levels) + 1)])
    consts_write(DATA, CONSTS, LOADING,
                 [("BonusLine", BONUS_LINE), ("TotalLine", TOTAL_LINE), ("LevelData", levels)])
    texts_write(DATA, TEXTS, HELP)


if __name__ == "__main__":
    main()
