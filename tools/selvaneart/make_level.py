#!/usr/bin/env python3
"""Writes Selvane's five Vorn levels (level list, definitions, textures document, map texts), its
constants document "Scripts/Consts.json" and its interface texts. Run it after make_sheets.py and
commit its output; the build turns each LevelN.map.txt into LevelN.map with mapmake.

    python3 tools/selvaneart/make_level.py [DATA_DIR]    (default data/selvane)

The board is not part of the levels: the game stands its jewel blocks on the world at height 0,
column c and row r of the board at x = (c + 2) x CUBE + CUBE / 2 and z = (r + 1) x CUBE. Each level
is the scenery around and under it: the well's floor under the board (cube columns 2-9, rows
0-11, top at 0, a faint frame per cell), a rim round it, and the world of its tune on lower ground
beside and in front of it: a mine, a zen garden, a hummingbird garden, an alien world, the sea.
"""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "artkit"))
from hudkit import game_layer_texts  # noqa: E402
from levelkit import (consts_write, cube_template, level_definition, loading_list, scrolling_background,  # noqa: E402
                      texts_write, vorn_levels_write)

DATA = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), "../../data/selvane")
GFX = os.path.join(DATA, "Graphics")

CUBE = 16  # the game's cell and the levels' cube, in units
COLUMNS, ROWS = 30, 22  # each level's grid
BOARD_COLUMNS, BOARD_ROWS = 8, 12
GROUND = -12  # the ground beside the board's plinth
THEMES = ["Mine", "Zen", "Garden", "Alien", "Sea"]

# Cube templates per world k (0 to 4): 10k + 1 well floor, + 2 rim, + 3 ground, + 4 rock wall.
WELL, RIM, GROUND_CUBE, WALL = 1, 2, 3, 4


def cube_templates():
    out = []
    for k, theme in enumerate(THEMES):
        faces = {WELL: ("Well", "RimSide"), RIM: ("RimTop", "RimSide"), GROUND_CUBE: ("Ground", "Side"),
                 WALL: ("RimTop", "Side")}
        for kind, (top, side) in faces.items():
            n = 10 * k + kind
            out.append(cube_template(n, (theme + top, theme + side)))
    return out


def textures():
    names = []
    for theme in THEMES:
        names += [theme + n for n in ("Well", "Ground", "Side", "RimTop", "RimSide")]
    return {name: "Textures/Selvane" + name for name in names}


# Sprite templates: the jewels 10-15 (one per colour, as wide as a cell), then the scenery.
JEWEL_NAMES = ["Ruby", "Sapphire", "Emerald", "Topaz", "Amethyst", "Aquamarine"]
# scenery: Number, animation, width, height (units)
SCENERY = [
    (100, "MineLantern", 19.2, 28.8), (101, "MineCart", 32, 24), (102, "MineCrystals", 22.4, 27.2),
    (110, "ZenLantern", 22.4, 33.6), (111, "ZenPine", 41.6, 48), (112, "ZenBoulder", 28.8, 20.2), (113, "ZenBamboo", 16, 43.2),
    (120, "GardenHummingbird", 17.6, 17.6), (121, "GardenFuchsia", 19.2, 33.6), (122, "GardenBush", 35.2, 26.4),
    (130, "AlienStalk", 22.4, 38.4), (131, "AlienShroom", 22.4, 22.4), (132, "AlienSpire", 16, 36.8),
    (140, "SeaKelp", 16, 43.2), (141, "SeaCoral", 28.8, 28.8), (142, "SeaFish", 19.2, 12), (143, "SeaStar", 16, 8),
]


def sprite_templates():
    out = []
    for t, name in enumerate(JEWEL_NAMES):
        out.append({"Name": name, "Number": 10 + t, "Sprite": "block_%d" % (t + 1), "Width": CUBE, "Height": CUBE,
                    "Transparency": 100, "CollisionBox": "-8|0|-8|16|16|16"})
    for number, animation, w, h in SCENERY:
        out.append({"Name": animation, "Number": number, "Sprite": animation, "Width": w, "Height": h,
                    "Transparency": 100, "CollisionBox": "%s|0|-4|%s|%s|8" % (-w / 2, w, h), "Shadow": True})
    return out


class Level:
    """A grid of (template, top) cells and the scenery sprites (Number, x, y, z) of world k."""

    def __init__(self, k):
        self.k = k
        self.cells = [[None] * COLUMNS for _ in range(ROWS)]
        self.sprites = []
        base = 10 * k
        for r in range(ROWS):
            for c in range(COLUMNS):
                self.cells[r][c] = (base + GROUND_CUBE, GROUND)
        # the plinth: the well's floor and its rim, flush at 0
        for r in range(0, BOARD_ROWS + 1):
            for c in range(1, BOARD_COLUMNS + 3):
                board = 2 <= c < 2 + BOARD_COLUMNS and r < BOARD_ROWS
                self.cells[r][c] = (base + (WELL if board else RIM), 0)

    def wall(self, c0, c1, r0, r1, top):
        for r in range(r0, r1):
            for c in range(c0, c1):
                self.cells[r][c] = (10 * self.k + WALL, top)

    def put(self, number, x, z, y=GROUND):
        self.sprites.append((number, x, y, z))


def place(level, number, points, y=GROUND):
    for point in points:
        level.put(number, point[0], point[1], point[2] if len(point) > 2 else y)


# The scenery stands where the camera sees it beside the well: on the right (x 180 to 330), on the
# narrow strip at the left (x 0 to 30) and low in front of it; nothing tall in front of the board.
def mine():
    lv = Level(0)
    lv.wall(16, 30, 0, 5, 40)   # the rock face at the back right
    lv.wall(22, 30, 5, 12, 24)
    place(lv, 100, ((188, 20), (190, 120), (12, 215), (250, 232)))
    place(lv, 101, ((242, 165), (300, 262)))
    place(lv, 102, ((216, 70), (200, 200), (20, 252), (284, 110), (300, 76, 24)))
    return lv


def zen():
    lv = Level(1)
    place(lv, 111, ((252, 92),))
    place(lv, 110, ((190, 30), (190, 172)))
    place(lv, 112, ((232, 216), (12, 232), (292, 182)))
    place(lv, 113, [(x, 24 + (x % 3) * 8) for x in range(280, 350, 11)] + [(8, 40), (8, 150)])
    return lv


def garden():
    lv = Level(2)
    place(lv, 122, ((206, 60), (230, 204), (300, 150), (12, 120)))
    place(lv, 121, ((190, 20), (190, 132), (262, 60), (10, 220)))
    place(lv, 120, ((206, 100, 30), (240, 32, 40), (10, 62, 30), (272, 190, 24)))
    return lv


def alien():
    lv = Level(3)
    lv.wall(20, 30, 0, 8, 20)
    place(lv, 130, ((190, 30), (262, 150), (10, 100)))
    place(lv, 131, ((210, 130), (240, 240), (196, 212), (290, 200), (16, 236), (230, 40)))
    place(lv, 132, ((226, 90), (300, 60, 20), (204, 250)))
    return lv


def sea():
    lv = Level(4)
    place(lv, 140, ((186, 30), (196, 130), (8, 60), (8, 170), (272, 80)))
    place(lv, 141, ((230, 200), (292, 150)))
    place(lv, 143, ((60, 244), (250, 244), (196, 80)))
    place(lv, 142, ((212, 60, 30), (300, 110, 40), (252, 196, 20), (12, 130, 26)))
    return lv


LEVELS = [mine, zen, garden, alien, sea]

# The fog of each world (the distance fade reaches black) and its backdrop.
WORLD_FADES = [(440, 860), (460, 980), (460, 980), (440, 900), (430, 820)]


def background(level):
    return scrolling_background(THEMES[level.k], "Backgrounds/Selvane%s" % THEMES[level.k], 0)


def definition(level):
    return level_definition((COLUMNS, ROWS), CUBE, (8, 1400), WORLD_FADES[level.k], (5, 6), "Textures/SelvaneShadow",
                            background(level), sprite_templates(), cube_templates())


def child_definition(level):
    fade_from, fade_to = WORLD_FADES[level.k]
    return {"FadeFromDistance": fade_from, "FadeToDistance": fade_to, "VornScrollingBackground": background(level)}


LEGEND = "ABCDEFGHIJKLMNOPQRSTUVWXYZ"


def map_text(level, number):
    kinds = sorted({cell for row in level.cells for cell in row})
    symbol = {kind: LEGEND[i] for i, kind in enumerate(kinds)}
    lines = ["# Selvane level %d (%s): %d x %d cubes of %d units. Made by tools/selvaneart/make_level.py." % (
        number, THEMES[level.k], COLUMNS, ROWS, CUBE), "columns %d" % COLUMNS, "rows %d" % ROWS, "cube %d" % CUBE]
    for kind in kinds:
        template, top = kind
        lines.append("legend %s %d top %d bottom %d" % (symbol[kind], template, top, min(top, GROUND) - 24))
    lines.append("grid")
    for row in level.cells:
        lines.append("".join(symbol[cell] for cell in row))
    for n, x, y, z in level.sprites:
        lines.append("sprite %d %s %s %s" % (n, "%.1f" % x, "%.1f" % y, "%.1f" % z))
    return "\n".join(lines) + "\n"


# The camera: the board's middle is the base point; the eye looks down on it from the front.
CONSTS = {
    "SaveDataDeveloperFolder": "Velmora",
    "SaveDataProjectFolder": "Selvane",
    "WindowTitle": "Selvane",
    "MusicVolumeDefault": 70,
    "SoundVolumeDefault": 80,
    "CameraStartPosition": "0|0|0",
    "CameraHeightDefault": 200,
    "CameraFlyinDuration": 2600,
    "CameraFlyoutDuration": 2000,
    "CameraLookAtOffset": "94.5|0|116",
    "CameraOffset": "0|188|270",
    "CameraFlyinStartOffset": "0|620|40",
    "CameraFlyinMiddleOffset": "0|380|420",
    "CameraFlyoutMiddleOffset": "0|320|420",
    "CameraFlyoutEndOffset": "0|600|700",
    "Level": 1,
    "CubeSize": CUBE,
    "BlocksToClearStart": 12,
    "BlockVelocityZStart": 14.0,
    "BlockVelocityMultiplier": 4.0,
    "PlayerScoreScroll": 1.5,
    "PlayerScoreScaleRate": 0.002,
    "PlayerScoreMaximumScaleOffset": 0.3,
    "GameFont": "UITitle",
    "TextTransition": {"StartDelay": 0, "Duration": 600, "PositionBegin": "0|-40", "PositionEnd": "0|0",
                       "PositionProgression": "SmoothStop", "ScaleBegin": "0.4|0.4", "ScaleEnd": "1|1",
                       "ScaleProgression": "SmoothStop", "RotationBegin": 0, "RotationEnd": 0,
                       "RotationProgression": "Linear", "ColorBegin": "255|255|255|0",
                       "ColorEnd": "255|255|255|255", "ColorProgression": "Linear"},
    "Difficulty": 2,
}

LOADING = loading_list(menus=("MainMenuHome", "LevelSelect", "DifficultySelect"))

TEXTS = {
    "GameTitle": "Selvane",
    "GameSubtitle": "Jewels falling in five worlds",
    "LevelSelectTitle": "Choose a world",
    "ButtonLevelOne": "The Mine",
    "ButtonLevelTwo": "Zen Garden",
    "ButtonLevelThree": "Hummingbirds",
    "ButtonLevelFour": "Alien World",
    "ButtonLevelFive": "The Sea",
    "DifficultySelectTitle": "Choose a challenge",
    "ButtonEasy": "Easy",
    "ButtonNormal": "Normal",
    "ButtonHard": "Hard",
    "EasyHint": "Four jewels",
    "NormalHint": "Five jewels",
    "HardHint": "Six jewels",
    "HudScore": "Score",
    "HudBlocksLeft": "To clear",
    "HudNext": "Next",
    **game_layer_texts("The score of this game will be lost."),
    "Stage": "Stage",
    "BlocksLeft": "Jewels",
    "Game": "Game",
    "Over": "Over",
}

HELP = """<Font=UIButton><TextColor=255|214|120|255>The jewels of Selvane</TextColor></Font>

Columns of three jewels fall into the well, one after another. Line up three or more jewels of one colour, across, down or on a slant, and they vanish. The jewels above fall into the gaps, and every new line they make clears too, each step of such a cascade scoring more than the last.

Clear the number of jewels the panel shows to finish a stage. The next stage starts on an empty well, and its columns fall faster.

The game is over when a column comes to rest with its lowest jewel in one of the three top rows.

<Font=UIButton><TextColor=160|210|255|255>Controls</TextColor></Font>

Left and right arrows: move the column
Down arrow: let it fall four times as fast
Space: change the order of its jewels
Escape: pause

<Font=UIButton><TextColor=160|210|255|255>Worlds and challenges</TextColor></Font>

Choose one of five worlds, each with its own tune: the Mine, the Zen Garden, the Hummingbird Garden, the Alien World and the Sea. Easy plays with four kinds of jewel, Normal with five and Hard with six, and a harder game scores a little more for every jewel.

<Font=UIButton><TextColor=160|210|255|255>Points</TextColor></Font>

Each jewel you clear scores 81 points on Easy, 82 on Normal and 83 on Hard, times 3 when the landing column makes the line, times 4 at the next step of the cascade, times 5 at the step after, and so on. On Normal a line of three thus scores 738, and the same line one step later 984.
"""


def main():
    levels = [make() for make in LEVELS]
    vorn_levels_write(GFX, "SelvaneArt", [definition(levels[0])] + [child_definition(level) for level in levels[1:]],
                      textures(), [map_text(level, n) for n, level in enumerate(levels, 1)])
    consts_write(DATA, CONSTS, LOADING)
    texts_write(DATA, TEXTS, HELP)


if __name__ == "__main__":
    main()
