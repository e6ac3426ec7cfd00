#!/usr/bin/env python3
"""Writes Dusmere's Vorn levels (level list, definitions, textures document, map texts), its
constants document "Scripts/Consts.json" and its interface texts. Run it after changing the
tables below and commit its output; the build turns each LevelN.map.txt into LevelN.map with
mapmake.

    python3 tools/dusmereart/make_level.py [DATA_DIR]    (default data/dusmere)

The levels are drawn below as text, one line per row of cubes from the back of the world (row 0,
where the goal lies) to the front (where the hero starts), each line followed by the altitude of
its plain ground in steps of STEP units. The hero climbs one step and no more (MaxAltitudeChange),
so a difference of two steps or more is a cliff. Each level is checked on writing: the start
stands on a walkable cube and the goal is reachable, keys opening their doors and ridden rhinos
breaking their walls on the way.
"""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "artkit"))
from hudkit import game_layer_texts  # noqa: E402
from levelkit import (consts_write, cube_templates, level_definition, loading_list, scrolling_background,  # noqa: E402
                      sprite_templates, texts_write, vorn_levels_write)

DATA = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), "../../data/dusmere")
GFX = os.path.join(DATA, "Graphics")

CUBE = 32  # cube width and depth in units
STEP = 8  # one step of altitude
ROWS = 30  # rows of every level's grid
BOTTOM = -56
MAX_ALTITUDE_CHANGE = 10
DOOR_DISTANCE = 32
WALL_HEIGHT = 3  # steps a breakable wall stands above its row
RHINO_COLLISION_OFFSET = -12

# Cube templates: Number -> (top, left, front, right) texture names.
PLAIN_MOSS, PLAIN_PAVE, PLAIN_RUIN, PLAIN_ROOT = 1, 2, 3, 4
DOOR_RED, DOOR_GREEN, DOOR_BLUE, BRIDGE_GOLD = 140, 141, 142, 143
WALL, WALL_MOSSY = 150, 151
BOG, SPIKES, GLUE, GOAL = 165, 175, 170, 180
CUBES = {
    PLAIN_MOSS: ("MossTop", "StoneSide", "StoneSide", "StoneSide"),
    PLAIN_PAVE: ("PaveTop", "StoneSide", "StoneSide", "StoneSide"),
    PLAIN_RUIN: ("RuinTop", "RuinSide", "RuinSide", "RuinSide"),
    PLAIN_ROOT: ("MossTopB", "StoneSide", "StoneSide", "StoneSide"),
    DOOR_RED: ("DoorTop", "DoorRed", "DoorRed", "DoorRed"),
    DOOR_GREEN: ("DoorTop", "DoorGreen", "DoorGreen", "DoorGreen"),
    DOOR_BLUE: ("DoorTop", "DoorBlue", "DoorBlue", "DoorBlue"),
    BRIDGE_GOLD: ("BridgeTop", "BridgeSide", "BridgeSide", "BridgeSide"),
    WALL: ("WallTop", "WallSide", "WallSide", "WallSide"),
    WALL_MOSSY: ("WallTop", "WallSideB", "WallSideB", "WallSideB"),
    BOG: ("BogTop", "StoneSide", "StoneSide", "StoneSide"),
    SPIKES: ("SpikeTop", "StoneSide", "StoneSide", "StoneSide"),
    GLUE: ("GlueTop", "StoneSide", "StoneSide", "StoneSide"),
    GOAL: ("GoalTop", "GoalSide", "GoalSide", "GoalSide"),
}
TEXTURE_NAMES = ("MossTop", "MossTopB", "PaveTop", "StoneSide", "RuinTop", "RuinSide", "DoorTop", "DoorRed",
                 "DoorGreen", "DoorBlue", "BridgeTop", "BridgeSide", "WallTop", "WallSide", "WallSideB", "BogTop",
                 "SpikeTop", "GlueTop", "GoalTop", "GoalSide")
TEXTURES = {name: "Textures/Dusmere" + name for name in TEXTURE_NAMES}

# Sprite templates: name, Number, animation, width, height, collision box (x|y|z|w|h|d from the
# foot), shadow, skills.
SPRITES = [("SpriteTemplate1", 1, "player_1", 30, 38, "-7|0|-5|14|28|10", True, None),
           ("SpriteTemplate111", 111, "Barrel", 20, 20, "-7|0|-7|14|16|14", True, None)]
for number, animation in ((20, "KeyRed"), (21, "KeyGreen"), (22, "KeyBlue"), (23, "KeyGold"), (24, "KeyGold")):
    SPRITES.append(("Key%d" % number, number, animation, 20, 24, "-8|2|-8|16|20|16", True, None))
for number, animation in ((25, "Bone"), (26, "Bone"), (27, "BoneBig"), (28, "GemRuby"), (29, "GemEmerald"),
                          (30, "GemSapphire")):
    SPRITES.append(("Treasure%d" % number, number, animation, 20, 20, "-8|0|-8|16|18|16", True, None))
# Rhinos 40 to 49 carry a saddle and can be ridden; 50 to 59 are wild. Skills: 0|speed|rideable.
for number in range(40, 60):
    rideable = number < 50
    speed = 34 + 4 * (number % 10)
    SPRITES.append(("Rhino%d" % number, number, "RhinoSaddled" if rideable else "RhinoWild", 52, 38,
                    "-18|0|-7|36|26|14", True, "0|%d|%d" % (speed, 1 if rideable else 0)))
# Birds: x speed, vertical speed (times 7), 0, start at the top (0) or on the ground (1).
for number in range(60, 80):
    speed = 30 + 5 * (number % 10)
    bob = 3 + number % 3
    SPRITES.append(("Bird%d" % number, number, "Parrot" if number < 70 else "Toucan", 34, 28,
                    "-10|2|-6|20|16|12", True, "%d|%d|0|%d" % (speed, bob, 0 if number < 70 else 1)))
HARMLESS = ["Fern", "Flowers", "Mushrooms", "Idol", "Palm"]
for i, animation in enumerate(HARMLESS):
    width, height = (48, 60) if animation == "Palm" else (30, 30)
    SPRITES.append(("Decor%d" % (80 + i), 80 + i, animation, width, height, "-4|0|-4|8|8|8", False, None))
DEADLY = ["SnapPlant", "Brazier", "PoisonShrooms", "Scorpion", "SnapPlant"]
SCORPION = 85 + DEADLY.index("Scorpion")
for i, animation in enumerate(DEADLY):
    SPRITES.append(("Hazard%d" % (85 + i), 85 + i, animation, 30, 32, "-9|0|-7|18|20|14", True, None))
for number in range(90, 102):
    SPRITES.append(("Monkey%d" % number, number, "monkey_standing_down", 34, 38, "-10|0|-6|20|30|12", True, None))
THORNS = ["ThornBush", "Bramble", "Cactus"]
for number in range(102, 114):
    SPRITES.append(("Thorn%d" % number, number, THORNS[number % 3], 30, 28, "-10|0|-7|20|18|14", True, None))

# The level texts. Ground: "#" moss, "=" paving, "," root-veined moss, "+" moss a step up, "-" moss a
# step down, "%" a ruin block (three steps up, a wall), "P" a ruin pillar (six steps up). Cubes of
# the rules: "G" goal, "X" poison bog, "Y" spikes, "U" sticky tar, "R" "E" "B" doors (red, green,
# blue; four steps up until their key sinks them), "Q" the golden bridge (four steps down until a
# gold key raises it), "W" a breakable wall (three steps up). Sprites on moss: "s" the start,
# "r" "l" "j" "o" the red, green, blue and gold keys, "b" bone, "c" big bone, "g" gem, "h" a rideable
# rhino, "w" a wild rhino, "p" a bird from the top, "q" a bird from the ground, "m" a monkey, "n" a
# monkey throwing straight ahead, "f" harmless plants, "k" a deadly creature, "z" a scorpion (deadly),
# "t" thorns.
LEVELS = [
    # 1: the mossy steps. A bone straight ahead, more along the way and two gems in alcoves up a
    # step; a ruin block across the middle to walk round; one scorpion in plain view on the left
    # lane, beside a bone, and nowhere on the straight way up.
    """
    ....PPGGGPP....  9
    ....P=GGG=P....  9
    ....%=====%....  9
    .....==c==.....  9
    ....f#####.....  8
    .....#####+g...  8
    .....#####.....  8
    ....-#####-....  7
    .....##b##.....  7
    ...%%#####.....  7
    ...g+#####f....  7
    ....######.....  6
    ....##%%%##....  6
    ....#######....  6
    ....#######....  6
    ....+##b###....  5
    ....#######....  5
    ....z######....  5
    ....#b#####....  5
    ....#######f...  4
    ....#######....  4
    ...f###b###....  4
    ....#######....  4
    ....###s###....  4
    ....#######....  4
    """,
    # 2: the stepping ruins. Bogs beside the path, a wild rhino, birds, the red key and its door.
    """
    ....PPGGGPP....  9
    ....P=GGG=P....  9
    ....%=====%....  9
    .....%%R%%.....  9
    .....##b##.....  8
    ....%#####%....  8
    ...XX##g##XX...  8
    ...X#######X...  8
    ....##p####....  8
    ...f#######....  7
    ....#w#####....  7
    ....#######f...  7
    ...%%%###%%%...  7
    .....b###......  7
    ....-#####-....  6
    ...Y#######Y...  6
    ...YY##k##YY...  6
    ....#######r...  6
    ....#######....  5
    .....#q###.....  5
    ....f#####.....  5
    .....#b##......  4
    .....#####.....  4
    .....##s##.....  4
    .....#####.....  4
    """,
    # 3: the monkey temple. Barrels roll down the terraces, the tar, the green key.
    """
    .....PGGGP.....  a
    .....=GGG=.....  a
    .....%%E%%.....  a
    ....%#####%....  a
    ...####n####...  a
    ...#########...  9
    ...##,###,##...  8
    ...#########...  7
    ...##b###g##...  6
    ...#########...  6
    ...#UU###UU#...  6
    ...Y#######Y...  6
    .....#####.....  6
    ...f##m####....  6
    ...X#######X...  5
    ...#g##,##b#...  4
    ...#########...  3
    ...##l#####k...  3
    ...#########...  3
    ....XX#q#XX....  3
    .....#####.....  3
    .....b###......  2
    ....+#####+....  2
    ....##s###.....  2
    ....#######....  2
    """,
    # 4: the rhino road. Ride a saddled rhino along the gallery and through the wall.
    """
    ...PPPGGGPPP...  9
    ...P===GGG=P...  9
    ...%%%%B%%%%...  9
    ....%#####%....  9
    ....%#j#g#%....  8
    ...%#######%...  8
    ...#m######%...  8
    ..-#-..........  8
    %####W###h###%.  7
    %%%%%%%%%%%#%%%  7
    ...........#...  7
    ..f.#t####b#...  7
    ....##k####....  7
    ...X#######X...  6
    ....#q###,#....  6
    ...%#######%...  5
    ...Y##b#g##Y...  5
    ...YY#####YY...  5
    ...Y#######Y...  4
    ....##p####....  4
    ....####k##....  4
    ....#b####.....  3
    ....##s###.....  3
    ....######.....  3
    """,
    # 5: the golden bridge. Keys, the rising bridge over the chasm, monkeys on both terraces.
    """
    ....PPGGGPP....  c
    ....P=GGG=P....  c
    ....%%%R%%%....  c
    ...%##n##n#%...  c
    ...#########...  b
    ...##g#b#g##...  a
    ...#########...  9
    ....###p###....  9
    .....#####.....  8
    .....#####.....  8
    ......QQQ......  8
    .....#####.....  8
    ....#######....  8
    ...##m###r##...  8
    ...#########...  7
    ...#UU#,#UU#...  7
    ...##o###b##...  6
    ...#########...  6
    ...XX#####XX...  6
    ...X##q#k##X...  5
    ....#######....  5
    ....#######....  4
    ....f#b#w#.....  4
    .....##s##.....  4
    .....#####.....  4
    """,
    # 6: the high sanctum. Everything at once: three doors, a ride through a wall, barrels, birds.
    """
    ....PPGGGPP....  f
    ....P=GGG=P....  f
    ....%%%B%%%....  f
    ...%#######%...  f
    ...##n#g#n##...  f
    ...#########...  e
    ...##,#p#,##...  d
    ....#######....  c
    ...%%%E%%%%%...  c
    ...#j#######...  c
    ..-#-..........  c
    %####W###h###%.  b
    %%%%%%%%%%%#%%%  b
    ...........#...  b
    ...f.##b####...  b
    ....#######....  a
    ...X#k##g##X...  a
    ...XX#####XX...  9
    ....##q####....  9
    ....%%%R%%%....  9
    ...%#######%...  9
    ...##m#l#m##...  9
    ...#########...  8
    ...##,###,##...  7
    ...#UU#r#UU#...  6
    ...#########...  5
    ....#b###g#....  4
    ....#######....  4
    ....t##s##t....  4
    ....#######....  4
    """,
]


def parse(text):
    """Rows of (character, base altitude in steps)."""
    rows = []
    for line in text.strip("\n").split("\n"):
        line = line.strip()
        if not line:
            continue
        cells, base = line.split()
        rows.append((cells, int(base, 36)))
    width = len(rows[0][0])
    assert all(len(cells) == width for cells, _ in rows), [len(cells) for cells, _ in rows]
    return rows


SPRITE_CHARACTERS = "rljobcghwpqmnfkzts"
KEY_NUMBERS = {"r": 20, "l": 21, "j": 22, "o": 23}
DOORS = {"R": (DOOR_RED, 20), "E": (DOOR_GREEN, 21), "B": (DOOR_BLUE, 22), "Q": (BRIDGE_GOLD, 23)}


def cell_kind(ch, base):
    """(cube template or None, altitude in steps) of a level character."""
    if ch == ".":
        return None, 0
    if ch in SPRITE_CHARACTERS or ch == "#":
        return PLAIN_MOSS, base
    table = {"=": (PLAIN_PAVE, base), ",": (PLAIN_ROOT, base), "+": (PLAIN_MOSS, base + 1),
             "-": (PLAIN_MOSS, base - 1), "%": (PLAIN_RUIN, base + 3), "P": (PLAIN_RUIN, base + 6),
             "G": (GOAL, base), "X": (BOG, base), "Y": (SPIKES, base), "U": (GLUE, base),
             "R": (DOOR_RED, base + 4), "E": (DOOR_GREEN, base + 4), "B": (DOOR_BLUE, base + 4),
             "Q": (BRIDGE_GOLD, base - 4), "W": (WALL, base + WALL_HEIGHT)}
    return table[ch]


class Level:
    def __init__(self, number, text):
        self.number = number
        self.rows = parse(text)
        # Every level has the grid of the largest (the level check reads the parent map with
        # each definition): the others get empty rows at the back.
        self.rows = [("." * len(self.rows[0][0]), 0)] * (ROWS - len(self.rows)) + self.rows
        self.height = len(self.rows)
        self.width = len(self.rows[0][0])
        self.cells = [[cell_kind(ch, base) for ch in cells] for cells, base in self.rows]
        self.start = None
        self.sprites = []  # (Number, column, row, mirrored)
        counters = {"g": 0, "f": 0, "k": 0, "t": 0, "m": 0, "n": 0, "h": 0, "w": 0, "p": 0, "q": 0}
        for row, (cells, _) in enumerate(self.rows):
            for column, ch in enumerate(cells):
                if ch == "s":
                    self.start = (column, row)
                elif ch in SPRITE_CHARACTERS:
                    self.sprites.append((self.sprite_number(ch, counters), column, row, (column + row) % 2 == 1))

    def sprite_number(self, ch, counters):
        index = counters.get(ch, 0)
        counters[ch] = index + 1
        level = self.number
        if ch in KEY_NUMBERS:
            return KEY_NUMBERS[ch]
        return {"b": 25 + index % 2, "c": 27, "g": 28 + (index + level) % 3,
                "h": 40 + (level + index) % 10, "w": 50 + (level + index) % 10,
                "p": 60 + (level + index) % 10, "q": 70 + (level + index) % 10,
                "m": (90, 91, 92, 93, 94, 95, 97, 98, 100, 101)[(level + index) % 10],
                "n": 96 if index % 2 == 0 else 99, "f": 80 + (level + index) % 5,
                "k": 85 + (level + index) % 5, "z": SCORPION, "t": 102 + (level + 3 * index) % 12}[ch]

    def altitude(self, column, row):
        return self.cells[row][column][1] * STEP


def reachable(level, opening=True):
    """The cells the hero can reach from the start: steps of at most MAX_ALTITUDE_CHANGE between
    walkable neighbours (deadly cubes excluded); a key reached opens its doors, a rideable rhino
    reached lowers the walls on its row. Answers (reached cells, opened door templates)."""
    cells = [[list(c) for c in row] for row in level.cells]
    keys = {(c, r): n for n, c, r, _ in level.sprites if 20 <= n <= 24}
    rhino_rows = {r for n, c, r, _ in level.sprites if 40 <= n <= 49}
    opened, broken = set(), set()
    while True:
        seen = {level.start}
        todo = [level.start]
        while todo:
            c, r = todo.pop()
            for dc, dr in ((1, 0), (-1, 0), (0, 1), (0, -1)):
                nc, nr = c + dc, r + dr
                if not (0 <= nc < level.width and 0 <= nr < level.height) or (nc, nr) in seen:
                    continue
                template, alt = cells[nr][nc]
                if template is None or template in (BOG, SPIKES):
                    continue
                if abs(alt - cells[r][c][1]) * STEP > MAX_ALTITUDE_CHANGE:
                    continue
                seen.add((nc, nr))
                todo.append((nc, nr))
        changed = False
        if not opening:
            return seen, opened
        for (c, r), number in keys.items():
            if (c, r) in seen and number not in opened:
                opened.add(number)
                changed = True
                for row in cells:
                    for cell in row:
                        door = {20: DOOR_RED, 21: DOOR_GREEN, 22: DOOR_BLUE}.get(number, BRIDGE_GOLD)
                        if cell[0] == door:
                            cell[1] += (DOOR_DISTANCE // STEP) * (1 if door == BRIDGE_GOLD else -1)
        for r in rhino_rows:
            if any((c, r) in seen for c in range(level.width)) and r not in broken:
                broken.add(r)
                changed = True
                for cell in cells[r]:
                    if cell[0] in (WALL, WALL_MOSSY):
                        cell[1] -= WALL_HEIGHT
        if not changed:
            return seen, opened


def check(level):
    assert level.start, level.number
    c, r = level.start
    assert level.cells[r][c][0] == PLAIN_MOSS, level.number
    seen, opened = reachable(level)
    goals = {(c, r) for r in range(level.height) for c in range(level.width) if level.cells[r][c][0] == GOAL}
    assert goals and goals & seen, "level %d: the goal cannot be reached" % level.number
    for number, c, r, _ in level.sprites:
        template = level.cells[r][c][0]
        assert template is not None, (level.number, number, c, r)
        if 90 <= number <= 101:
            # A monkey's barrel starts on the cube in front of it.
            assert r + 1 < level.height and level.cells[r + 1][c][0] is not None, (level.number, c, r)
    # Where there are doors or walls, the goal lies behind them.
    if any(t in (DOOR_RED, DOOR_GREEN, DOOR_BLUE, BRIDGE_GOLD, WALL) for row in level.cells for t, _ in row):
        closed, _ = reachable(level, False)
        assert not goals & closed, "level %d: the goal can be reached without the doors" % level.number
    # Every door has its key in the level, and every key a door.
    doors = {t for row in level.cells for t, _ in row if t in (DOOR_RED, DOOR_GREEN, DOOR_BLUE, BRIDGE_GOLD)}
    keys = {n for n, _, _, _ in level.sprites if 20 <= n <= 24}
    assert {DOORS_BY_TEMPLATE[d] for d in doors} == {min(k, 23) for k in keys}, (level.number, doors, keys)


DOORS_BY_TEMPLATE = {DOOR_RED: 20, DOOR_GREEN: 21, DOOR_BLUE: 22, BRIDGE_GOLD: 23}

CONSTS = {
    "SaveDataDeveloperFolder": "Velmora",
    "SaveDataProjectFolder": "Dusmere",
    "WindowTitle": "Dusmere",
    "MusicVolumeDefault": 70,
    "SoundVolumeDefault": 80,
    "CameraFlyinDuration": 2600,
    "CameraFlyoutDuration": 2200,
    "CameraLookAtOffset": "0|10|-60",
    "CameraOffset": "0|210|250",
    # The fly-in comes down from high in front of the hero, the fly-out rises back: the eye stays
    # in front of the hero, straight behind it, never looking down steeper than about 50 degrees.
    "CameraFlyinStartOffset": "0|520|420",
    "CameraFlyinMiddleOffset": "0|300|380",
    "CameraFlyoutMiddleOffset": "0|300|300",
    "CameraFlyoutEndOffset": "0|440|380",
    "MaxAltitudeChange": MAX_ALTITUDE_CHANGE,
    "PlayerAcceleration": 900,
    "PlayerDeceleration": 520,
    "PlayerGravity": 640,
    "PlayerMaxVelocity": 112,
    "PlayerNudgeVelocity": 40,
    "PlayerRhinoCollisionMinVelocity": 100,
    "PlayerRhinoMaxVelocity": 190,
    "PlayerHorizontalBounceVelocityFactor": 0.55,
    "PlayerJumpVelocity": 200,
    "PlayerBounceVelocity": 240,
    "PlayerDismountVelocity": 170,
    "PlayerRhinoCooldownTime": 700,
    "PlayerAnimationMagic": 12,
    "PlayerCubeBoundaryPadding": 6,
    "PlayerCubeCollisionPadding": 4,
    "PlayerRideRhinoOffset": "0|24",
    "PlayerScoreScroll": 1.5,
    "PlayerScoreScaleRate": 0.002,
    "PlayerScoreMaximumScaleOffset": 0.3,
    "PlayerRotationDelay": 45,
    "PlayerLiftAltitudeChange": MAX_ALTITUDE_CHANGE,
    "PlayerScoreExtraLife": 10000,
    "FireworksBox": "-70|40|-40|140|70|20",
    "FireworksCount": 8,
    "FireworksStateTime": 3000,
    "BarrelMaxVelocity": 80,
    "DustParticleEmitterDelay": 140,
    "MonkeyThrowDelay": 2600,
    "DoorVelocity": 28,
    "DoorDistance": DOOR_DISTANCE,
    "BoneAnimationDuration": 700,
    "BoneAnimationOffset": "0|48|-10",
    "RhinoCollisionFactor": 0.45,
    "RhinoCollisionOffset": RHINO_COLLISION_OFFSET,
    "BirdVerticalDistance": 26,
    "BirdCollisionFactor": 0.5,
}

LOADING = loading_list(("Continue",))

TEXTS = {
    "GameTitle": "Dusmere",
    "GameSubtitle": "Treasure of the jungle temples",
    "HudScore": "Score",
    "HudLives": "Lives",
    **game_layer_texts("The high scores come next, with your score so far.", "Try this temple again with three lives."),
    "Level": "Level",
}

HELP = """<Font=UIButton><TextColor=255|214|92|255>The lost temples of Dusmere</TextColor></Font>

Deep in the jungle, old stone temples rise in moss-covered terraces. Climb them, gather the bones and gems left by the ancients and reach the golden sun stone at the top of each temple.

<Font=UIButton><TextColor=150|230|120|255>How to play</TextColor></Font>

Walk over the stone blocks and climb the low steps; higher ledges are walls. Stand on the golden sun stone to finish the temple.

Coloured doors block some paths: find the key of the same colour and the door sinks away. A golden key raises the golden bridge over a chasm.

Saddled rhinos can be ridden: jump onto one from above. A rhino at full gallop breaks cracked walls and tramples thorns. Press Space to jump off.

Bounce on the birds, keep away from their beaks, and dodge the barrels the monkeys roll down the terraces. Poison bogs, spike tiles, snapping plants and thorns are deadly. Sticky tar holds your feet: you cannot jump from it.

<Font=UIButton><TextColor=150|230|120|255>Controls</TextColor></Font>

Arrow keys: walk (two together walk diagonally)
Space: jump; get off a rhino
Escape: pause

<Font=UIButton><TextColor=150|230|120|255>Points</TextColor></Font>

Bone: 250 points
Gem: 1000 points

An extra life every 10,000 points.
"""


SKIES = ["Backgrounds/DusmereSky1", "Backgrounds/DusmereSky2"]


def background(level):
    return scrolling_background("Jungle", SKIES[(level.number - 1) % 2], 4)


def definition(level):
    return level_definition((level.width, level.height), CUBE, (8, 2400), (420, 1100), level.start,
                            "Textures/DusmereShadow", background(level), sprite_templates(SPRITES),
                            cube_templates(CUBES))


def child_definition(level):
    return {"PlayerStartPointInCubes": "%d|%d" % level.start, "VornScrollingBackground": background(level)}


LEGEND_CHARACTERS = ("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789"
                     "*+-=%&@$?!~^<>/\\:;,_()[]{}|'\"`")


def map_text(level):
    kinds = sorted({cell for row in level.cells for cell in row if cell[0] is not None})
    symbol = {kind: LEGEND_CHARACTERS[i] for i, kind in enumerate(kinds)}
    lines = ["# Dusmere level %d: %d x %d cubes of %d units. Made by tools/dusmereart/make_level.py." % (
        level.number, level.width, level.height, CUBE), "columns %d" % level.width, "rows %d" % level.height,
        "cube %d" % CUBE]
    for kind in kinds:
        template, steps = kind
        lines.append("legend %s %d top %d bottom %d" % (symbol[kind], template, steps * STEP, BOTTOM))
    lines.append("grid")
    for row in level.cells:
        lines.append("".join(symbol[cell] if cell[0] is not None else "." for cell in row))
    for number, column, row, mirror in level.sprites:
        x, z = (column + 0.5) * CUBE, (row + 0.5) * CUBE
        y = level.altitude(column, row)
        lines.append("sprite %d %s %s %s%s" % (number, "%.1f" % x, "%.1f" % y, "%.1f" % z,
                                               " mirror-x" if mirror and number >= 80 else ""))
    return "\n".join(lines) + "\n"


def main():
    levels = [Level(i + 1, text) for i, text in enumerate(LEVELS)]
    for level in levels:
        check(level)
    vorn_levels_write(GFX, "DusmereArt", [definition(levels[0])] + [child_definition(level) for level in levels[1:]],
                      TEXTURES, [map_text(level) for level in levels])
    consts_write(DATA, CONSTS, LOADING)
    texts_write(DATA, TEXTS, HELP)


if __name__ == "__main__":
    main()
