#!/usr/bin/env python3
"""Writes Umbrith's Vorn levels (level list, definitions, textures document, map texts), its
constants document "Scripts/Consts.json" with "LevelData", and its interface texts. Run it after
changing the tables below and commit its output; the build turns each LevelN.map.txt into
LevelN.map with mapmake.

    python3 tools/umbrithart/make_level.py [DATA_DIR]    (default data/umbrith)

A level is a strip of rows across the world, from the start at the front (+z) to the goal at the
back: grass verges, road lanes and river lanes, each lane one row of cubes fed by a spawn cube at
its upstream end (column 0 for traffic to the right, the last column for traffic to the left)
and open at its downstream end, where the traffic leaves the world. The lanes of one road or one
river run in turn to the right and to the left, so that no two spawn cubes touch: the player can
only reach a spawn cube along its own lane. Verges end in hedges too high to hop onto. The goal
row is hedge with one or more goal cubes set in it, reached by a hop from the row in front.

Heights: grass and goal tops 3, road 0, water -2; a hop may rise at most 5, so every row can be
left for its neighbours, and hedges (top 23) cannot be climbed. Each level is checked on
writing (lanes alternate, records in range, every lane fed, the start and the goal in place) and
grows harder than the one before: more lanes, faster traffic, fewer logs, less time per row.
"""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "artkit"))
from hudkit import game_layer_texts  # noqa: E402
from levelkit import (consts_write, cube_templates, level_definition, loading_list, scrolling_background,  # noqa: E402
                      sprite_templates, texts_write, vorn_levels_write)

DATA = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), "../../data/umbrith")
GFX = os.path.join(DATA, "Graphics")

CUBE = 32
COLUMNS = 19
START_COLUMN = 9
GRASS_TOP, ROAD_TOP, WATER_TOP, HEDGE_TOP = 3, 0, -2, 23
BOTTOM = -40
BONUS_DROP_HEIGHT = 200  # bonuses wait this far above the cube they fall onto

# Cube template Numbers: spawn cubes 1-24 (vehicles) and 26-41 (logs) by record and direction,
# goal 43, water 44, then the scenery.
GOAL, WATER, GRASS, HEDGE, ROAD, ROAD_LINED = 43, 44, 50, 51, 52, 53
RIGHT, LEFT = 2, 3  # spawn directions: +x and -x


def car_spawn(record, direction):
    return 4 * record + direction + 1


def log_spawn(record, direction):
    return 26 + 4 * record + direction


CUBES = {GOAL: ("GoalTop", "GoalSide"), WATER: ("WaterTop", "WaterSide"), GRASS: ("GrassTop", "GrassSide"),
         HEDGE: ("HedgeTop", "HedgeSide"), ROAD: ("RoadTop", "RoadSide"), ROAD_LINED: ("RoadLineTop", "RoadSide")}
for _record in range(6):
    for _direction in range(4):
        CUBES[car_spawn(_record, _direction)] = ("RoadTop", "RoadSide")
for _record in range(4):
    for _direction in range(4):
        CUBES[log_spawn(_record, _direction)] = ("WaterTop", "WaterSide")
TEXTURE_NAMES = sorted({name for faces in CUBES.values() for name in faces})
TEXTURES = {name: "Textures/Umbrith" + name for name in TEXTURE_NAMES}

# Sprite templates: name, Number, animation, width, height, collision box (x|y|z|w|h|d from the
# foot), shadow. The player and the bonuses stand on the front edge of their cube; vehicles and
# logs run a quarter cube behind it, so that the boxes meet only within one row. Vehicles draw
# their own shadow on the road.
VEHICLE_KINDS = ["Compact", "Sedan", "Taxi", "Van", "Truck", "Bus", "IceCream"]
SIDE_LENGTHS = {"Compact": 38, "Sedan": 48, "Taxi": 48, "Van": 52, "Truck": 78, "Bus": 90, "IceCream": 56}
END_WIDTHS = {"Compact": 30, "Sedan": 30, "Taxi": 30, "Van": 33, "Truck": 33, "Bus": 33, "IceCream": 33}
BONUS_NAMES = ["BonusTime", "BonusFast", "BonusSlow", "BonusPoints", "BonusSurprise", "BonusFreeze", "BonusTraffic",
               "BonusWater"]
# What stands on a cube stands at its front edge: its shadow, a flat ellipse round its feet, moves
# back just far enough to lie wholly on that cube.
ON_CUBE_SHADOW = "0|0|-5.5"
SPRITES = [("Player", 1, "QuibIdleFront", 32, 32, "-7|0|-14|14|18|12", True, None, ON_CUBE_SHADOW)]
for _k, _name in enumerate(BONUS_NAMES):
    SPRITES.append((_name, 80 + _k, _name, 28, 28, "-10|0|-15|20|20|12", True, None, ON_CUBE_SHADOW))
for _k, _name in enumerate(VEHICLE_KINDS):
    half = SIDE_LENGTHS[_name] / 2 - 2
    SPRITES.append((_name + "Side", 100 + _k, _name + "Side", 96, 36, "%g|0|-7|%g|20|14" % (-half, 2 * half)))
    w = END_WIDTHS[_name] / 2 - 2
    depth = SIDE_LENGTHS[_name] - 4
    SPRITES.append((_name + "Back", 110 + _k, _name + "Back", 48, 40, "%g|0|%g|%g|20|%g" % (-w, -depth / 2, 2 * w,
                                                                                          depth)))
    SPRITES.append((_name + "Front", 120 + _k, _name + "Front", 48, 40, "%g|0|%g|%g|20|%g" % (-w, -depth / 2, 2 * w,
                                                                                            depth)))
SPRITES.append(("LogAlongX", 150, "LogAlongX", 104, 24, "-47|-4|-8|94|12|16", False))
SPRITES.append(("LogAlongZ", 151, "LogAlongZ", 32, 40, "-8|-4|-47|16|12|94", False))
SPRITES.append(("AnvilTemplate", 160, "Anvil", 32, 32, "-12|0|-8|24|16|16", True, None, ON_CUBE_SHADOW))
SPRITES.append(("Splash", 161, "Splash", 48, 48, "-2|0|-2|4|4|4", False))

# The levels from the front (the start) to the back (the goal). Lanes: ("road" or "river",
# direction, record); "goal" lists the goal columns.
LEVELS = [
    dict(title="Morning Commute", time=36, rows=[
        ("start",), ("road", RIGHT, 0), ("road", LEFT, 1), ("grass",), ("river", RIGHT, 0), ("river", LEFT, 1),
        ("grass",), ("goal", [9])]),
    dict(title="Market Day", time=40, rows=[
        ("start",), ("road", RIGHT, 0), ("road", LEFT, 1), ("grass",), ("road", RIGHT, 2), ("grass",),
        ("river", LEFT, 0), ("river", RIGHT, 1), ("grass",), ("goal", [5, 13])]),
    dict(title="Bridge Out", time=40, rows=[
        ("start",), ("road", LEFT, 0), ("road", RIGHT, 1), ("grass",), ("road", LEFT, 2), ("road", RIGHT, 3),
        ("grass",), ("river", RIGHT, 0), ("river", LEFT, 1), ("river", RIGHT, 2), ("goal", [4, 9, 14])]),
    dict(title="Rush Hour", time=50, rows=[
        ("start",), ("road", RIGHT, 0), ("road", LEFT, 1), ("road", RIGHT, 2), ("road", LEFT, 3), ("grass",),
        ("river", LEFT, 0), ("river", RIGHT, 1), ("river", LEFT, 2), ("river", RIGHT, 3), ("grass",),
        ("road", RIGHT, 4), ("road", LEFT, 5), ("grass",), ("goal", [9])]),
    dict(title="Two Rivers", time=48, rows=[
        ("start",), ("road", LEFT, 0), ("road", RIGHT, 1), ("grass",), ("river", RIGHT, 0), ("river", LEFT, 1),
        ("river", RIGHT, 0), ("grass",), ("road", LEFT, 2), ("road", RIGHT, 3), ("road", LEFT, 4), ("grass",), ("river", RIGHT, 2),
        ("river", LEFT, 3), ("goal", [3, 15])]),
    dict(title="Carnival Night", time=52, rows=[
        ("start",), ("road", RIGHT, 0), ("road", LEFT, 1), ("road", RIGHT, 2), ("grass",), ("river", LEFT, 0),
        ("river", RIGHT, 1), ("grass",), ("road", LEFT, 3), ("road", RIGHT, 4), ("road", LEFT, 5), ("grass",),
        ("river", RIGHT, 2), ("river", LEFT, 3), ("river", RIGHT, 0), ("goal", [9])]),
]


# The first two levels teach: slow vehicles close enough that a hop into a lane at a random moment
# usually meets one, and logs far enough apart that a hop into the river at a random moment usually
# falls in, so that holding Up alone does not cross; a player who waits for the gaps does, with time
# to spare. Level 2 adds one lane behind a verge and a little speed. Records (Delay ms, Random %,
# Speed units/s) by level: vehicles, then logs.
FIRST_LEVELS = {
    1: ([(2900, 70, 40), (3000, 70, 44)], [(5000, 50, 28), (5000, 50, 32)]),
    2: ([(2900, 65, 46), (2800, 65, 50), (2700, 65, 54)], [(4200, 60, 32), (4200, 60, 36)]),
}


def arrow_data(n):
    """Level n's records: vehicles faster and closer, logs faster and rarer level by level. Each
    record of a level differs a little from its neighbours, so that the lanes do not march in step.
    The first levels' lanes are FIRST_LEVELS'; their records no lane uses repeat the last lane's."""
    i = n - 1
    cars = [{"Delay": 2600 - 120 * i + 350 * (k % 3), "Random": 55 + 4 * i, "Speed": 52 + 9 * i + 7 * k}
            for k in range(6)]
    logs = [{"Delay": 2300 + 160 * i + 200 * (k % 2), "Random": 88 - 8 * i, "Speed": 30 + 4 * i + 4 * k}
            for k in range(4)]
    if n in FIRST_LEVELS:
        first_cars, first_logs = FIRST_LEVELS[n]
        cars = [dict(zip(("Delay", "Random", "Speed"), first_cars[min(k, len(first_cars) - 1)])) for k in range(6)]
        logs = [dict(zip(("Delay", "Random", "Speed"), first_logs[min(k, len(first_logs) - 1)])) for k in range(4)]
    return cars, logs


MUSIC = ["Music/Level1", "Music/Level2", "Music/Level3", "Music/Level4", "Music/Level5", "Music/Level6"]


def level_data():
    out = []
    for n, level in enumerate(LEVELS, 1):
        cars, logs = arrow_data(n)
        out.append({"Music": MUSIC[n - 1], "Time": level["time"], "CarArrowData": cars, "LogArrowData": logs})
    return out


class Grid:
    """A level's cells (template, top) by row from the back (row 0) and column, and its sprites."""

    def __init__(self, level):
        rows = list(reversed(level["rows"]))
        self.rows = rows
        self.cells = []
        self.sprites = []
        for r, row in enumerate(rows):
            kind = row[0]
            line = []
            for c in range(COLUMNS):
                line.append(self.cell(kind, row, c, rows[r - 1][0] if r > 0 else None))
            self.cells.append(line)
        start_row = len(rows) - 1
        self.start = (START_COLUMN, start_row)
        self.sprites.append((1, (START_COLUMN + 0.5) * CUBE, GRASS_TOP, (start_row + 0.5) * CUBE))

    @staticmethod
    def cell(kind, row, c, behind):
        edge = c == 0 or c == COLUMNS - 1
        if kind in ("grass", "start"):
            return (HEDGE, HEDGE_TOP) if edge else (GRASS, GRASS_TOP)
        if kind == "goal":
            return (GOAL, GRASS_TOP) if c in row[1] else (HEDGE, HEDGE_TOP)
        direction, record = row[1], row[2]
        upstream = 0 if direction == RIGHT else COLUMNS - 1
        downstream = COLUMNS - 1 - upstream
        if c == downstream:
            return None
        if kind == "road":
            if c == upstream:
                return (car_spawn(record, direction), ROAD_TOP)
            return (ROAD_LINED if behind == "road" else ROAD, ROAD_TOP)
        if c == upstream:
            return (log_spawn(record, direction), WATER_TOP)
        return (WATER, WATER_TOP)

    def top(self, c, r):
        cell = self.cells[r][c]
        return None if cell is None else cell[1]


def check(n, level, grid):
    rows = level["rows"]
    assert rows[0][0] == "start" and rows[-1][0] == "goal", n
    assert all(1 <= c <= COLUMNS - 2 for c in rows[-1][1]), n
    for k, row in enumerate(rows):
        if row[0] == "road":
            assert 0 <= row[2] < 6, (n, row)
        if row[0] == "river":
            assert 0 <= row[2] < 4, (n, row)
        if k > 0 and row[0] in ("road", "river") and rows[k - 1][0] == row[0]:
            assert rows[k - 1][1] != row[1], "level %d: lanes %d and %d run the same way" % (n, k - 1, k)
    # every spawn cube touches no other spawn cube
    for r, line in enumerate(grid.cells):
        for c, cell in enumerate(line):
            if cell and (1 <= cell[0] <= 24 or 26 <= cell[0] <= 41):
                for rr in (r - 1, r + 1):
                    if 0 <= rr < len(grid.cells):
                        other = grid.cells[rr][c]
                        assert not other or not (1 <= other[0] <= 24 or 26 <= other[0] <= 41), (n, r, c)
    # every walkable neighbour of a walkable cell is within a hop's rise
    for r, line in enumerate(grid.cells):
        for c, cell in enumerate(line):
            if cell is None or cell[0] == HEDGE:
                continue
            for dc, dr in ((1, 0), (-1, 0), (0, 1), (0, -1)):
                cc, rr = c + dc, r + dr
                if 0 <= rr < len(grid.cells) and 0 <= cc < COLUMNS:
                    other = grid.cells[rr][cc]
                    if other and other[0] != HEDGE:
                        assert other[1] - cell[1] <= 5, (n, r, c, rr, cc)


LEGEND = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789*+-=%&@$?!~^<>/:;,_()[]{}|"


def bonus_sprites(n, grid):
    """The eight bonuses high above cells of the level: grass and roads, spread over the rows."""
    places = []
    walk_rows = [r for r, row in enumerate(grid.rows) if row[0] in ("grass", "road")]
    for k in range(8):
        r = walk_rows[(k * 3 + n) % len(walk_rows)]
        c = 2 + (k * 5 + n * 3) % (COLUMNS - 4)
        top = grid.top(c, r)
        places.append((80 + k, (c + 0.5) * CUBE, top + BONUS_DROP_HEIGHT, (r + 1) * CUBE - 1))
    return places


def map_text(n, grid):
    legend = {}
    lines = ["# Umbrith level %d: %d x %d cubes of %d units. Made by tools/umbrithart/make_level.py." % (
        n, COLUMNS, len(grid.cells), CUBE), "columns %d" % COLUMNS, "rows %d" % len(grid.cells), "cube %d" % CUBE]
    symbols = iter(LEGEND)
    rows = []
    for line in grid.cells:
        text = ""
        for cell in line:
            if cell is None:
                text += "."
                continue
            if cell not in legend:
                legend[cell] = next(symbols)
                lines.append("legend %s %d top %d bottom %d" % (legend[cell], cell[0], cell[1], BOTTOM))
            text += legend[cell]
        rows.append(text)
    lines.append("grid")
    lines.extend(rows)
    for number, x, y, z in grid.sprites + bonus_sprites(n, grid):
        lines.append("sprite %d %g %g %g" % (number, x, y, z))
    return "\n".join(lines) + "\n"


def definition(grid):
    return level_definition((COLUMNS, len(grid.cells)), CUBE, (8, 3000), (700, 1400), grid.start,
                            "Textures/UmbrithShadow", scrolling_background("Sky", "Backgrounds/UmbrithSky", 4),
                            sprite_templates(SPRITES), cube_templates(CUBES))


def child_definition(grid):
    return {"WorldSizeInCubes": "%d|%d" % (COLUMNS, len(grid.cells)), "PlayerStartPointInCubes": "%d|%d" % grid.start}


CONSTS = {
    "SaveDataDeveloperFolder": "Velmora",
    "SaveDataProjectFolder": "Umbrith",
    "WindowTitle": "Umbrith",
    "MusicVolumeDefault": 70,
    "SoundVolumeDefault": 80,
    "CameraFlyinDuration": 2400,
    "CameraFlyoutDuration": 1800,
    "CameraLookAtOffset": "0|8|-88",
    "CameraOffset": "0|230|280",
    "CameraFlyinStartOffset": "0|900|-700",
    "CameraFlyinMiddleOffset": "-520|520|60",
    "CameraFlyoutMiddleOffset": "220|320|220",
    "CameraFlyoutEndOffset": "0|640|420",
    "PlayerMovementDuration": 170,
    "PlayerScoreScroll": 3.0,
    "PlayerScoreScaleRate": 0.002,
    "PlayerScoreMaximumScaleOffset": 0.3,
    "PlayerSpinFlipTime": 90,
    "PlayerSpinDuration": 1300,
    "PlayerFlyoutDuration": 1300,
    "PlayerTimeBonusIncrement": 15,
    "PlayerTimeBonusFactor": 0.1,
    "PlayerBlinkAnimationPercent": 25,
    "PlayerDewlapAnimationPercent": 15,
    "PlayerTongueAnimationPercent": 15,
    # Over the goal, seen from the camera as it follows the player: the upper middle of the screen.
    "FireworksBox": "-100|50|-100|200|60|60",
    "FireworksCount": 9,
    "BonusDropTime": 4500,
    "BonusDropChance": 65,
    "BonusLiveTime": 9000,
    "BonusBounceCount": 3,
    "BonusPoints": 1000,
    "BonusFrozenTime": 4000,
    "BonusTime": 15000,
    "BonusSpeedUpFactor": 1.6,
    "BonusSpeedDownFactor": 0.6,
    "BonusTrafficFactor": 1.6,
}

LOADING = loading_list()

TEXTS = {
    "GameTitle": "Umbrith",
    "GameSubtitle": "Hop across the busy town",
    "HudScore": "Score",
    "HudLives": "Lives",
    "HudTime": "Time",
    **game_layer_texts("You go back to the main menu."),
    # A format with one integer, the level's number.
    "Level": "Level %i",
    # A format with two integers, minutes and seconds.
    "TimeFormat": "%i:%02i",
    "OutOfTime": "Out of time!",
}
MESSAGES = [
    "Quib is late! Mind the gaps and ride the logs to the star.",
    "Three lanes and a river. Catch your breath on the grass!",
    "The bridge is out: ride the logs onto a star.",
    "Four lanes, four rivers and more roads behind them!",
    "Two rivers and a five-lane road. Clocks buy time.",
    "The carnival is in town. Last crossing: make it count!",
]
for _n, _message in enumerate(MESSAGES, 1):
    TEXTS["Level%d" % _n] = "Level %d: %s - %s" % (_n, LEVELS[_n - 1]["title"], _message)

HELP = """<Font=UIButton><TextColor=255|210|31|255>Welcome to Umbrith</TextColor></Font>

Quib the hopper lives in a busy little town of roads and rivers. Help Quib hop across every lane to the golden star before the clock runs out.

<Font=UIButton><TextColor=53|182|255|255>How to play</TextColor></Font>

Quib hops one square at a time. Cars, vans, trucks and buses rush along the roads: one touch and a life is lost. Quib cannot swim, so cross the rivers on the floating logs, which carry Quib along. Reach a golden star before the time runs out, or a very heavy anvil will drop in. The time left at the star turns into points.

<Font=UIButton><TextColor=53|182|255|255>Bonuses</TextColor></Font>

Now and then a bonus drops from the sky and bounces to a stop. Hop onto it before it fades away. Clock: more time. Lightning: quick hops. Star: 1000 points. Snowflake: the traffic stops for a moment. Water drop: walk on water for the rest of the try. Question mark: a surprise. Beware the red ones: the snail slows Quib down and the speeding car makes the traffic faster.

<Font=UIButton><TextColor=53|182|255|255>Controls</TextColor></Font>

Arrow keys: hop left, right, forward and back
Escape: pause
"""


def main():
    grids = []
    for n, level in enumerate(LEVELS, 1):
        grid = Grid(level)
        check(n, level, grid)
        grids.append(grid)
    previous = None
    for n, level in enumerate(LEVELS, 1):
        lanes = sum(1 for row in level["rows"] if row[0] in ("road", "river"))
        if previous:
            assert lanes >= previous, n
        previous = lanes
    vorn_levels_write(GFX, "UmbrithArt", [definition(grids[0])] + [child_definition(g) for g in grids[1:]],
                      TEXTURES, [map_text(n, g) for n, g in enumerate(grids, 1)])
    consts_write(DATA, CONSTS, LOADING, [("LevelData", level_data())])
    texts_write(DATA, TEXTS, HELP)


if __name__ == "__main__":
    main()
