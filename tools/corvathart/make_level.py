#!/usr/bin/env python3
"""Writes Corvath's Vorn levels (level list, definitions, textures document, map texts), its
constants document "Scripts/Consts.json" and its interface texts. Run it after changing the
tables below and commit its output; the build turns each LevelN.map.txt into LevelN.map with
mapmake.

    python3 tools/corvathart/make_level.py [DATA_DIR]    (default data/corvath)

The world is a night strip of rocky ground, 56 x 24 cubes of 48 units. The ship plays on three
lanes eight cube rows apart (rows 20, 12 and 4, lane 0 nearest the camera) between the warp
edges x = 384 and x = 2304; the ground goes on for eight columns beyond each edge so that the
camera never looks past the world's end. The lane rows are gentle, the rows between them rockier
and the last rows rise to a ridge behind the far lane. A few blocks on the lanes carry "Warp"
side faces: the ship can sink through those.
"""
import json
import math
import os
import random
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "artkit"))
from hudkit import game_layer_texts  # noqa: E402
from levelkit import (consts_document, cube_templates, level_definition, loading_list,  # noqa: E402
                      scrolling_background, sprite_templates, texts_write, vorn_levels_write, write_text)

DATA = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), "../../data/corvath")
GFX = os.path.join(DATA, "Graphics")

COLUMNS, ROWS, CUBE = 56, 24, 48
START = (27, 20)  # "PlayerStartPointInCubes": column, row of lane 0
LANE_ROWS = [START[1] - 8 * lane for lane in range(3)]
LEFT, RIGHT = 8 * CUBE, 48 * CUBE  # the warp edges
TOP = 330  # highest altitude of the ship
BOTTOM = -48
STEP = 12  # altitudes are multiples of this
WARP_HEIGHT = 60

# Cube templates: top texture, side texture (left, front, right).
GROUND, GROUND_B, LANE, WARP, RIDGE = 1, 2, 3, 4, 5
CUBES = {
    GROUND: ("RockTop", "RockSide", "RockSide", "RockSide"),
    GROUND_B: ("RockTopB", "RockSide", "RockSide", "RockSide"),
    LANE: ("LaneTop", "RockSide", "RockSide", "RockSide"),
    WARP: ("WarpTop", "Warp", "WarpFront", "Warp"),
    RIDGE: ("RidgeTop", "RidgeSide", "RidgeSide", "RidgeSide"),
}
TEXTURES = {name: "Textures/Corvath" + name for name in
            ("RockTop", "RockTopB", "RockSide", "LaneTop", "WarpTop", "WarpFront", "RidgeTop", "RidgeSide")}
TEXTURES["Warp"] = "Textures/CorvathWarp"

# One formation per level: three rows of codes, the first for the far lane, the last for the start
# lane. 1-4 bobbing drones, 5-7 wanderers, 8 the three-shot turret, 9-10 divers that ram the ship,
# 11 the saucer, 12 the tank, 13 the chasing tank; 0 leaves a place empty.
# The ship starts in a clear stretch of its lane: no start-lane place is within the enemies' reach
# ("EnemyToPlayerRange") of the start point, and the stretch narrows from level to level
# (columns 2-7 empty up to level 3, then 3-6). Up to level 5 the start lane holds only enemies that
# keep their place, so that a new player who waits is not shot at; wanderers join it later.
FORMATIONS = [
    [[0, 1, 0, 0, 1, 0, 0, 1], [0, 0, 1, 0, 0, 2, 0, 1], [1, 2, 0, 0, 0, 0, 0, 0, 2, 1]],
    [[2, 1, 5, 0, 1, 2], [1, 0, 5, 0, 2, 5, 0, 1], [3, 1, 0, 0, 0, 0, 0, 0, 1, 2]],
    [[3, 5, 12, 5, 3, 0, 1], [6, 2, 0, 8, 2, 6, 0, 4], [1, 4, 0, 0, 0, 0, 0, 0, 4, 3]],
    [[4, 6, 11, 6, 4, 3, 0, 12], [8, 3, 9, 0, 9, 3, 8, 5], [2, 8, 3, 0, 0, 0, 0, 0, 8, 2]],
    [[7, 11, 4, 13, 4, 11, 7, 12], [9, 6, 8, 3, 8, 6, 9, 5], [4, 3, 8, 0, 0, 0, 0, 3, 8, 4]],
    [[11, 7, 13, 8, 13, 7, 11, 6], [10, 4, 9, 11, 9, 4, 10, 3, 12], [5, 4, 3, 0, 0, 0, 0, 3, 4, 8]],
    [[13, 11, 8, 10, 8, 11, 13, 7, 6], [9, 12, 7, 11, 7, 12, 9, 4, 10], [6, 3, 4, 0, 0, 0, 0, 4, 3, 5]],
    [[11, 13, 10, 11, 8, 11, 10, 13, 11, 7], [10, 8, 12, 9, 7, 9, 12, 8, 10, 6], [6, 4, 3, 0, 0, 0, 0, 3, 4, 7]],
]
LEVELS = len(FORMATIONS)
# Each level's sky: odd levels the starfield, even levels the aurora.
SKIES = ["Backgrounds/CorvathSky1", "Backgrounds/CorvathSky2"]

SPRITES = [
    # name, number, animation, width, height, collision box (x|y|z|w|h|d, relative to the foot)
    ("SpriteTemplate100", 100, "PlayerStationary", 96, 48, "-34|8|-14|68|30|28", True),
    ("PlayerBulletNormal", 101, "PlayerBulletNormal", 36, 12, "-16|0|-14|32|12|28", False),
    ("PlayerBulletTriple", 102, "PlayerBulletTriple", 30, 12, "-14|0|-14|28|12|28", False),
    ("PlayerBulletDouble", 103, "PlayerBulletDouble", 36, 12, "-16|0|-14|32|12|28", False),
    ("PlayerBulletFlamethrower", 104, "PlayerBulletFlamethrower", 72, 80, "-30|20|-14|60|40|28", False),
    ("EnemyBulletSlow", 105, "EnemyBulletSlow", 20, 20, "-7|3|-14|14|14|28", False),
    ("EnemyBulletFast", 106, "EnemyBulletFast", 18, 18, "-6|3|-14|12|12|28", False),
    ("Explosion", 107, "Explosion", 120, 120, "-10|50|-10|20|20|20", False),
    ("WeaponSphere", 108, "WeaponSphereTriple", 44, 44, "-20|2|-16|40|40|32", False),
    ("Alien", 109, "Alien", 42, 56, "-16|0|-14|32|52|28", False),
    ("SimpleBlue", 110, "SimpleBlue", 64, 44, "-26|4|-14|52|36|28", False),
    ("SimpleRed", 111, "SimpleRed", 64, 44, "-26|4|-14|52|36|28", False),
    ("SimpleRedSpike", 112, "SimpleRedSpike", 64, 52, "-28|4|-14|56|44|28", False),
    ("SimpleBlack", 113, "SimpleBlack", 64, 44, "-26|4|-14|52|36|28", False),
    ("SimpleMovingRed", 114, "SimpleMovingRed", 64, 44, "-26|4|-14|52|36|28", False),
    ("ThreeShot", 115, "ThreeShot", 72, 56, "-30|4|-14|60|46|28", False),
    ("SimpleFollow", 116, "SimpleFollow", 60, 44, "-24|4|-14|48|36|28", False),
    ("SimpleFollowBlack", 117, "SimpleFollowBlack", 60, 44, "-24|4|-14|48|36|28", False),
    ("Ufo", 118, "Ufo", 96, 48, "-42|6|-14|84|34|28", False),
    ("TankSimple", 119, "TankSimple", 96, 56, "-42|0|-14|84|44|28", False),
    ("TankFollow", 120, "TankFollow", 96, 56, "-42|0|-14|84|44|28", False),
    # Ground decoration the maps place between the lanes and on the ridge; nothing collides with it.
    ("DecorRock1", 200, "DecorRock1", 66, 55, "-1|0|-1|2|2|2", False),
    ("DecorRock2", 201, "DecorRock2", 66, 55, "-1|0|-1|2|2|2", False),
    ("DecorRock3", 202, "DecorRock3", 66, 55, "-1|0|-1|2|2|2", False),
    ("DecorCrystalCyan", 203, "DecorCrystalCyan", 54, 45, "-1|0|-1|2|2|2", False),
    ("DecorCrystalMagenta", 204, "DecorCrystalMagenta", 54, 45, "-1|0|-1|2|2|2", False),
]
DECOR_ROCKS, DECOR_CRYSTALS = (200, 201, 202), (203, 204)

CONSTS = {
    "SaveDataDeveloperFolder": "Velmora",
    "SaveDataProjectFolder": "Corvath",
    "WindowTitle": "Corvath",
    "MusicVolumeDefault": 70,
    "SoundVolumeDefault": 80,
    "GameFont": "UITitle",
    "TextTransition": {
        "StartDelay": 0, "Duration": 600,
        "PositionBegin": "0|-40", "PositionEnd": "0|0", "PositionProgression": "SmoothStop",
        "ScaleBegin": "0.4|0.4", "ScaleEnd": "1|1", "ScaleProgression": "SmoothStop",
        "RotationBegin": 0, "RotationEnd": 0, "RotationProgression": "Linear",
        "ColorBegin": "255|255|255|0", "ColorEnd": "255|255|255|255", "ColorProgression": "Linear",
    },
    "CameraLookAtOffset": "0|10|0",
    "CameraOffset": "0|80|860",
    "CameraFlyinDuration": 3000,
    "CameraFlyinStartOffset": "0|1100|250",
    "CameraFlyinMiddleOffset": "-900|320|400",
    "CameraTargetYMax": 300,
    "CameraTargetYMin": 60,
    "PlayerAcceleration": 1100,
    "PlayerDeceleration": 420,
    "PlayerMaxVelocity": 440,
    "PlayerWarpBoundaryLeft": LEFT,
    "PlayerWarpBoundaryRight": RIGHT,
    "PlayerBoundaryTop": TOP,
    "PlayerScoreScroll": 1.0,
    "PlayerScoreScaleRate": 0.002,
    "PlayerScoreMaximumScaleOffset": 0.25,
    "SnowChance": 30,
    "EnemyBulletLifeDistance": 640,
    "PlayerBulletLifeDistance": 560,
    "EnemyBulletDef": [
        {"Speed": 230, "Delay": 1900},
        {"Speed": 340, "Delay": 1600},
        {"Speed": 300, "Delay": 2300},
        {"Speed": 0, "Delay": 1500},
    ],
    "PlayerBulletDef": [
        {"Speed": 950, "Delay": 170, "Ammo": 0},
        {"Speed": 900, "Delay": 240, "Ammo": 40},
        {"Speed": 950, "Delay": 150, "Ammo": 60},
        {"Speed": 640, "Delay": 70, "Ammo": 120},
    ],
    "AlienMovementDuration": 2400,
    "AlienIdleTimeDurationMax": 4000,
    "AlienIdleTimeDurationMin": 1500,
    "AlienMovementMax": 150,
    "AlienMovementMin": 50,
    "AlienPoints": 500,
    "EnemyToPlayerRange": 460,
    "EnemyPoints": 150,
    "PowerUpChance": 12,
    "PowerUpPoints": 250,
    "FireworksBox": "-160|40|0|320|220|1",
    "FireworksCount": 6,
    "MovingEnemyDxMax": 360,
    "MovingEnemyDyMax": 110,
    "MovingEnemyMoveDurationMax": 3200,
    "MovingEnemyWaitDurationMax": 1400,
    "FollowEnemyDestinaitonOffset": "0|10",
    "FollowEnemyReachDuration": 900,
    "UFOMovmentArea": "%d|190|%d|110" % (LEFT, RIGHT - LEFT),
    "UFOEnemyVelocity": "150|60",
}

LOADING = loading_list(("Continue",))

TEXTS = {
    "GameTitle": "Corvath",
    "GameSubtitle": "Rescue the stranded on the night strip",
    "HudScore": "Score",
    "HudLives": "Ships",
    "HudWeapon": "Weapon",
    "MapNear": "Near lane",
    "MapMiddle": "Middle lane",
    "MapFar": "Far lane",
    **game_layer_texts("The score of this game will be lost.", "Play on from this level with five ships.",
                       with_pause_button=False),
    "Level": "Level",
    "Extra": "Extra",
    "Life": "Life",
}


def background(level):
    # The skies are two screens wide (make_sheets.py).
    return scrolling_background("NightSky", SKIES[(level - 1) % 2], 5, screens=2)


# The ship is drawn at this share of its pictures' size (its 160 x 80 cell as 96 x 48 units), so
# that its loss, drawn in bigger cells at the same scale, shows bigger than the ship.
SHIP_PICTURE_PERCENT = 60


def templates():
    out = sprite_templates(SPRITES)
    for template in out:
        if template["Number"] == 100:
            del template["Width"], template["Height"]
            template["WidthPercent"] = template["HeightPercent"] = SHIP_PICTURE_PERCENT
    return out


def definition():
    return level_definition((COLUMNS, ROWS), CUBE, (10, 4000), (900, 2600), START, "Textures/CorvathShadow",
                            background(1), templates(), cube_templates(CUBES))


def child_definition(level):
    return {"VornScrollingBackground": background(level)}


def quantise(value):
    return int(round(value / STEP)) * STEP


def value_noise(seed):
    """A smooth noise over the grid's edges: random values on a coarse lattice, blended."""
    rnd = random.Random(seed)
    lattice = {}

    def at(i, j):
        if (i, j) not in lattice:
            lattice[(i, j)] = rnd.random()
        return lattice[(i, j)]

    def noise(x, z):
        i, j = int(math.floor(x)), int(math.floor(z))
        fx, fz = x - i, z - j
        fx, fz = fx * fx * (3 - 2 * fx), fz * fz * (3 - 2 * fz)
        top = at(i, j) * (1 - fx) + at(i + 1, j) * fx
        bottom = at(i, j + 1) * (1 - fx) + at(i + 1, j + 1) * fx
        return top * (1 - fz) + bottom * fz
    return noise


# Highest ground d rows in front of a lane (d = 1 to 7): the camera looks at its lane from 860
# units in front of it and about 250 above, so the ground before a lane stays under that sight line
# and never hides the lane's own row.
CAPS = [0, 12, 24, 36, 36, 24, 12]


def heights(level):
    """Altitudes of every row's column edges (COLUMNS + 1 per row), multiples of STEP: the lanes
    nearly flat, rolling rock between them that keeps under the camera's sight line with a few
    outcrops in the middle, and the ridge behind the far lane."""
    ground = value_noise(1000 + level)
    outcrop = value_noise(1500 + level)
    rows = []
    for row in range(ROWS):
        behind = [lane_row for lane_row in LANE_ROWS if lane_row <= row]
        line = []
        for edge in range(COLUMNS + 1):
            n = ground(edge / 4.0, row / 2.5)
            if row < LANE_ROWS[2]:
                # The ridge behind the far lane, rising row by row.
                h = 24 + (LANE_ROWS[2] - row) * 18 + 30 * ground(edge / 3.0, row / 2.0)
            elif row in LANE_ROWS:
                h = 14 * n
            else:
                cap = CAPS[min(row - max(behind), len(CAPS)) - 1]
                h = 6 + 44 * n
                if cap >= 36 and outcrop(edge / 2.5, row / 1.5) > 0.7:
                    h += 24
                h = min(cap, h)
            h = quantise(h)
            if line:
                # No cube top rises or falls more than one step along x.
                h = min(line[-1] + STEP, max(line[-1] - STEP, h))
            line.append(h)
        rows.append(line)
    return rows


def warp_columns(level, lane):
    """Columns of the lane's warp blocks: two or three, away from the start column."""
    rnd = random.Random(2000 + 10 * level + lane)
    count = 2 + (level + lane) % 2
    columns = set()
    while len(columns) < count:
        c = rnd.randrange(10, 46)
        if abs(c - START[0]) > 3 and all(abs(c - o) > 5 for o in columns):
            columns.add(c)
    return sorted(columns)


def cells(level):
    """(template, left altitude, right altitude) of every cell, row by row."""
    alt = heights(level)
    patches = value_noise(3000 + level)
    warps = {LANE_ROWS[lane]: warp_columns(level, lane) for lane in range(3)}
    grid = []
    for row in range(ROWS):
        line = []
        for column in range(COLUMNS):
            hl, hr = alt[row][column], alt[row][column + 1]
            if row in LANE_ROWS:
                if column in warps[row]:
                    line.append((WARP, WARP_HEIGHT, WARP_HEIGHT))
                    continue
                template = LANE
            elif row < LANE_ROWS[2]:
                template = RIDGE
            else:
                template = GROUND_B if patches(column / 3.0, row / 2.0) > 0.6 else GROUND
            line.append((template, hl, hr))
        grid.append(line)
    return grid


def decoration(level):
    """Map sprites: boulders and glowing crystals in the middle rows between the lanes (below the
    camera's sight line to the lane behind) and on the ridge behind the far lane."""
    rnd = random.Random(4000 + level)
    alt = heights(level)
    rows = [row for row in range(1, LANE_ROWS[2])]
    for lane_row in LANE_ROWS[1:]:
        rows += [lane_row + 3, lane_row + 4, lane_row + 5]
    out = []
    for row in rows:
        column = rnd.uniform(0, 4)
        while column < COLUMNS - 1:
            x = column * CUBE
            edge = int(column)
            t = column - edge
            y = alt[row][edge] * (1 - t) + alt[row][edge + 1] * t
            z = row * CUBE + CUBE * rnd.uniform(0.3, 0.7)
            crystal = rnd.random() < (0.3 if row < LANE_ROWS[2] else 0.4)
            number = rnd.choice(DECOR_CRYSTALS if crystal else DECOR_ROCKS)
            out.append((number, x, y, z, rnd.random() < 0.5))
            column += rnd.uniform(3.5, 8)
    return out


LEGEND_CHARACTERS = ("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789"
                     "*+-=%&@$?!~^<>/\\:;,_()[]{}|'\"`")


def map_text(level):
    grid = cells(level)
    kinds = sorted({cell for line in grid for cell in line})
    assert len(kinds) <= len(LEGEND_CHARACTERS), (level, len(kinds))
    symbol = {kind: LEGEND_CHARACTERS[i] for i, kind in enumerate(kinds)}
    lines = ["# Corvath level %d: %d x %d cubes of %d units. Made by tools/corvathart/make_level.py." % (
        level, COLUMNS, ROWS, CUBE),
        "# Lanes on rows %s; the warp edges at x = %d and %d." % (", ".join(map(str, LANE_ROWS)), LEFT, RIGHT),
        "columns %d" % COLUMNS, "rows %d" % ROWS, "cube %d" % CUBE]
    for kind in kinds:
        template, hl, hr = kind
        # Corners front-left, back-left, back-right, front-right: the top slopes along x only.
        lines.append("legend %s %d top %d %d %d %d bottom %d" % (symbol[kind], template, hl, hl, hr, hr, BOTTOM))
    lines.append("grid")
    for line in grid:
        lines.append("".join(symbol[cell] for cell in line))
    for number, x, y, z, mirror in decoration(level):
        lines.append("sprite %d %s %s %s%s" % (number, "%.1f" % x, "%.1f" % (y - 2), "%.1f" % z,
                                               " mirror-x" if mirror else ""))
    return "\n".join(lines) + "\n"


def check():
    longest = max(len(row) for formation in FORMATIONS for row in formation)
    assert RIGHT > LEFT and TOP > 0
    assert RIGHT - LEFT >= 50 + 200 * (longest - 1)
    assert LANE_ROWS[2] >= 0 and START[1] < ROWS
    used = {code for formation in FORMATIONS for row in formation for code in row}
    assert set(range(1, 14)) <= used, set(range(1, 14)) - used
    for formation in FORMATIONS:
        assert len(formation) == 3


def consts():
    out = consts_document(CONSTS, LOADING)
    out["EnemyFomationData"] = [{"EnemyForces": formation} for formation in FORMATIONS]
    text = json.dumps(out, indent=2)
    # One line per formation row, so that the formations read as pictures.
    for formation in FORMATIONS:
        for row in formation:
            spread = json.dumps(row, indent=2).replace("\n", "\n" + " " * 8)
            text = text.replace(spread, json.dumps(row), 1)
    return text + "\n"


def main():
    check()
    vorn_levels_write(GFX, "CorvathArt", [definition()] + [child_definition(level) for level in range(2, LEVELS + 1)],
                      TEXTURES, [map_text(level) for level in range(1, LEVELS + 1)])
    write_text(os.path.join(DATA, "Scripts/Consts.json"), consts())
    texts_write(DATA, TEXTS)


if __name__ == "__main__":
    main()
