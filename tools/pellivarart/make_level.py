#!/usr/bin/env python3
"""Writes Pellivar's Vorn levels (level list, definitions, textures document, map texts), its
constants document "Scripts/Consts.json" and its interface texts. Run it after changing the
tables below and commit its output; the build turns each LevelN.map.txt into LevelN.map with
mapmake.

    python3 tools/pellivarart/make_level.py [DATA_DIR]    (default data/pellivar)

A level is one screen seen from the front: a cave between two rock walls (Number 3) with tiers of
candy platforms TIER units apart. Each tier's platforms lie in a row of cubes of its own, the
highest at the back, so that the game's depth for an altitude finds them; the rest of each row is
filled with invisible pass-through cubes (Number 2) far below, over which the hero and the enemies
can move and fall. Beyond the walls the rock goes on as far as the camera sees (walls too, in five
faces, as make_sheets.py draws them to the walls' height). The levels are drawn below as text, one
line per tier from the top down to the floor, one character per column between the walls: "="
platform, "." gap, and on platforms "r" robot, "s" spring, "b" bee, "f" fish, "S" the hero's start
(on the floor). Each level is checked on writing: a platform at two heights or more, every tier's
platforms reachable by a jump from the tier below, every enemy on a platform, the start on the
floor; the enemies grow in number and speed level by level.
"""
import math
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "artkit"))
from hudkit import game_layer_texts  # noqa: E402
from levelkit import (consts_write, cube_templates, level_definition, loading_list, scrolling_background,  # noqa: E402
                      sprite_templates, texts_write, vorn_levels_write)

DATA = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), "../../data/pellivar")
GFX = os.path.join(DATA, "Graphics")

CUBE = 32  # cube width and depth in units
TIER = 40  # altitude between two tiers of platforms: the hero (32 high) fits under the next one
TIERS = 5  # rows of the grid: the floor and four tiers above it
INNER = 16  # columns between the walls
SLAB = 8  # thickness of a platform
HERO_HEIGHT = 32

GRAVITY = 1050.0
JUMP_VELOCITY = 340.0
# Rising from one tier, the hero enters the next tier's row once it is this far up the gap; a
# jump must reach that high to land on the tier above.
ROW_ENTRY = TIER * (CUBE - 4) / CUBE

PASS_THROUGH, WALL = 2, 3
# The rock beyond the walls: walls too (Number 3), in five faces.
ROCKS = {4: "RockA", 5: "RockB", 6: "RockC", 7: "RockD", 8: "RockE"}
PLATFORM_COLOURS = {"Pink": 10, "Mint": 11, "Lemon": 12, "Lilac": 13, "Sky": 14, "Peach": 15}
CUBES = {PASS_THROUGH: None, WALL: ("CaveTop", "CaveSide")}
for _id, _rock in ROCKS.items():
    CUBES[_id] = ("CaveTop", _rock + "Side")
# The floor: the same candy tops over a deep rock front.
FLOOR_OFFSET = 10
for _colour, _number in PLATFORM_COLOURS.items():
    CUBES[_number] = (_colour + "Top", _colour + "Side")
    CUBES[_number + FLOOR_OFFSET] = (_colour + "Top", "FloorSide")
TEXTURE_NAMES = sorted({name for faces in CUBES.values() if faces for name in faces})
TEXTURES = {name: "Textures/Pellivar" + name for name in TEXTURE_NAMES}

# Enemy kinds: letter -> (first Number, last Number, animation, points, speed constant).
ENEMY_SPEEDS = {"Robot": 36, "Spring": 42, "Fish": 50, "Bee": 58, "Devil": 30}
KINDS = {"r": (60, 65, "Robot", 100), "s": (66, 67, "Spring", 300), "b": (68, 75, "Bee", 400),
         "f": (76, 81, "Fish", 200)}
FRUIT_POINTS = {"Apple": 200, "Banana": 500, "Cherry": 100, "Guava": 700, "Orange": 300, "Pear": 400,
                "Watermelon": 1000}
POP_FALLBACKS = {170: "Pop1", 171: "Pop2", 172: "Pop3"}

# Sprite templates: name, Number, animation, width, height, collision box (x|y|z|w|h|d from the
# foot), shadow, skills.
SPRITES = [("Player", 1, "PlayerRight", 32, 32, "-9|1|-8|18|24|16", True, None),
           ("BubbleClear", 2, "BubbleClear", 40, 40, "-15|4|-8|30|30|16", False, None),
           ("BubbleFar", 3, "BubbleFar", 40, 40, "-15|4|-8|30|30|16", False, None)]
for _letter, (_first, _last, _animation, _points) in sorted(KINDS.items(), key=lambda k: k[1][0]):
    for _number in range(_first, _last + 1):
        SPRITES.append(("%s%d" % (_animation, _number), _number, _animation, 30, 30, "-10|1|-8|20|22|16", True,
                        "0|0|0|%d" % _points))
SPRITES.append(("DiabloRed1", 82, "Devil", 32, 32, "-10|1|-8|20|24|16", True, "0|0|0|0"))
for _k, (_fruit, _points) in enumerate(sorted(FRUIT_POINTS.items())):
    SPRITES.append((_fruit, 100 + _k, _fruit, 24, 24, "-9|1|-8|18|18|16", True, "%d|0|0|0" % _points))
BONUSES = sorted({0} | set(FRUIT_POINTS.values()) | {kind[3] for kind in KINDS.values()})
for _k, _points in enumerate(BONUSES):
    SPRITES.append(("Bonus%d" % _points, 110 + _k, "Bonus%d" % _points, 48, 24, "-4|0|-4|8|8|8", False, None))
for _number, _animation in sorted(POP_FALLBACKS.items()):
    SPRITES.append(("PopEffect%d" % _number, _number, _animation, 32, 32, "-4|0|-4|8|8|8", False, None))

# Each level: its colours from the floor up, its backdrop (1 or 2) and its tiers from the top down.
LEVELS = [
    # 1: three robots on wide ledges, none on the floor where the hero starts.
    (("Pink", "Mint", "Lemon", "Lilac", "Sky"), 1, """
    ................
    ..======..======
    ====r=....=r====
    ..=====..==r==..
    ..S.............
    """),
    # 2: a stair of ledges, four robots.
    (("Mint", "Lemon", "Pink", "Sky", "Lilac"), 2, """
    ......====......
    ...=r==..==r=...
    ===..........===
    ..====r..====...
    S..........r....
    """),
    # 3: the first spring.
    (("Lemon", "Peach", "Mint", "Pink", "Sky"), 1, """
    ===r.......=====
    ....======......
    ..=====..==s==..
    ====r=....=r====
    ...S............
    """),
    # 4: fish join the robots.
    (("Sky", "Pink", "Lilac", "Lemon", "Mint"), 2, """
    ....===.===.....
    =f==........==r=
    ....==r==.==....
    ==f=......=r====
    ....S...........
    """),
    # 5: the first bee, crossing the gaps.
    (("Lilac", "Mint", "Peach", "Sky", "Pink"), 1, """
    ..====....====..
    =b===.......====
    ===f=..====..r==
    ....====s===....
    .S.........r....
    """),
    # 6: a stack of small ledges.
    (("Peach", "Sky", "Pink", "Mint", "Lemon"), 2, """
    ===..==b==..====
    ...=s==...=f==..
    =r===..====..=r=
    ..=f==....====..
    ......S.........
    """),
    # 7: springs on the upper floors.
    (("Pink", "Lemon", "Sky", "Lilac", "Peach"), 1, """
    ...==s==..==s==.
    ===..........===
    ..==b==...=f===.
    ====...=r=...===
    S......b........
    """),
    # 8: bees everywhere.
    (("Mint", "Lilac", "Lemon", "Peach", "Sky"), 2, """
    ====b........===
    ....==f=..=b==..
    ==s=........=r==
    ....=b==..==f=..
    ..S.............
    """),
    # 9: narrow ledges, three fish.
    (("Sky", "Peach", "Mint", "Pink", "Lilac"), 1, """
    .==b=.=====.=f=.
    f==...====...==s
    ...=b=.==.=f=...
    =b==..====...===
    ....S...........
    """),
    # 10: the devil's den: every kind at once.
    (("Lilac", "Pink", "Sky", "Lemon", "Mint"), 2, """
    ==b=..=s==..==b=
    ....=f==..=f=...
    =s==...====...==
    ..=r==....==b==.
    S...............
    """),
]


def parse(text):
    rows = [line.strip() for line in text.strip("\n").split("\n") if line.strip()]
    assert len(rows) == TIERS, rows
    assert all(len(r) == INNER for r in rows), [len(r) for r in rows]
    return rows


class Level:
    def __init__(self, number, colours, sky, text):
        self.number, self.colours, self.sky = number, colours, sky
        lines = parse(text)
        # tiers[k] is tier k from the floor; its row in the grid is TIERS - 1 - k.
        self.tiers = list(reversed(lines))
        self.start = None
        self.enemies = []  # (Number, column, tier)
        counters = {}
        for k, line in enumerate(self.tiers):
            for c, ch in enumerate(line):
                column = c + 1
                if ch == "S":
                    self.start = (column, k)
                elif ch in KINDS:
                    first, last, _, _ = KINDS[ch]
                    index = counters.get(ch, 0)
                    counters[ch] = index + 1
                    # Alternate odd and even Numbers so that half of them start to the left.
                    self.enemies.append((first + (index + number) % (last - first + 1), column, k))

    def solid(self, column, tier):
        if column < 1 or column > INNER:
            return False
        return self.tiers[tier][column - 1] != "." or tier == 0

    def row(self, tier):
        return TIERS - 1 - tier

    def danger(self):
        """The enemies' combined speed: a level's difficulty."""
        return sum(ENEMY_SPEEDS[KINDS[kind_of(n)][2]] for n, _, _ in self.enemies)


def kind_of(number):
    for letter, (first, last, _, _) in KINDS.items():
        if first <= number <= last:
            return letter
    raise ValueError(number)


def check(level):
    assert level.start and level.start[1] == 0, "level %d: the start is not on the floor" % level.number
    assert all(level.solid(c, 0) for c in range(1, INNER + 1)), "level %d: the floor has a gap" % level.number
    heights = {k for k in range(TIERS) for c in range(1, INNER + 1) if level.solid(c, k)}
    assert len(heights) >= 2, "level %d: platforms at one height" % level.number
    for number, column, tier in level.enemies:
        assert level.solid(column, tier), (level.number, number, column, tier)
    # A jump rises above the next tier's row entry, not above two tiers.
    rise = JUMP_VELOCITY * JUMP_VELOCITY / (2 * GRAVITY)
    assert ROW_ENTRY < rise < TIER + ROW_ENTRY, rise
    # Every run of platforms is reached from a reachable cell of the tier below, at most two
    # columns aside (the hero drifts sideways while it jumps).
    reached = {(c, 0) for c in range(1, INNER + 1)}
    for k in range(1, TIERS):
        c = 1
        while c <= INNER:
            if not level.solid(c, k):
                c += 1
                continue
            end = c
            while end + 1 <= INNER and level.solid(end + 1, k):
                end += 1
            below = [x for x in range(c - 2, end + 3) if (x, k - 1) in reached]
            assert below, "level %d: the platforms of tier %d from column %d cannot be reached" % (
                level.number, k, c)
            reached |= {(x, k) for x in range(c, end + 1)}
            c = end + 1
    assert len(level.enemies) >= 3, level.number


# The camera follows the hero: its eye and target stand at fixed offsets from the hero's centre.
# In play its eye stands CAMERA_EYE_HEIGHT above that centre and looks a little down at a point
# CAMERA_TARGET_HEIGHT below it (the cave's floor, nearer the eye than its back tiers, asks more
# of the picture's height), from the least distance at which the cave's whole height, from the
# floor's front edge to the hero's height over the highest tier, stays in the world's view (40
# degrees high, a 4:3 picture) within VIEW_MARGIN of its edges and below the game screen's panels
# along its top (VIEW_TOP), wherever the hero stands: against either wall, on the floor or on the
# highest tier. The picture is then about as wide as the cave, so that near a wall a third of it
# lies beyond: there the rock goes on, OUTER columns of it on either side from FLOOR_BOTTOM to
# ROCK_TOP, as far as the view reaches on the front of the level (which hides all behind it) with
# ROCK_MARGIN to spare. A level's start looks from further up and back, its end from a little less
# far, and a death zooms in close.
FIELD_OF_VIEW = 40.0
ASPECT = 1024.0 / 768.0
VIEW_MARGIN = 0.97
VIEW_TOP = 1.0 - 2.0 * 84 / 768  # the panels of the game screen's layer reach 84 of its 768 down
HERO_HALF_WIDTH = 9  # half the hero's collision box: how near a wall its centre comes
STAND_BEHIND_FRONT = 4  # sprites stand this far behind their row's front edge
CAMERA_EYE_HEIGHT = 30
CAMERA_TARGET_HEIGHT = -15
CAMERA_DISTANCE_STEP = 5
CAMERA_LEVEL_START_RISE, CAMERA_LEVEL_START_BACK = 200, 300
CAMERA_LEVEL_END_RISE, CAMERA_LEVEL_END_BACK = 100, 180
CAMERA_DYING_OFFSET = "0|30|330"
ROCK_MARGIN = 16
FRONT_Z = TIERS * CUBE  # the front edge of the floor's row: the front of the level


def view_point(eye, target, point):
    """Where point shows, -1 to 1 across and up, for the camera at eye looking at target (no yaw)."""
    pitch = math.atan((target[1] - eye[1]) / (target[2] - eye[2]))
    x, y, z = (point[i] - eye[i] for i in range(3))
    up = y * math.cos(pitch) - z * math.sin(pitch)
    ahead = y * math.sin(pitch) + z * math.cos(pitch)
    f = 1.0 / math.tan(math.radians(FIELD_OF_VIEW / 2.0))
    return f / ASPECT * x / -ahead, f * up / -ahead


def hero_places():
    """The hero's centre and the camera's eye and target where he stands at the cave's edges: at
    either wall, on the floor and on the highest tier (x measured from the left inner wall's left
    edge)."""
    high = (TIERS - 1) * TIER
    for x in (CUBE + HERO_HALF_WIDTH, (INNER + 1) * CUBE - HERO_HALF_WIDTH):
        for y, z in ((0, TIERS * CUBE), (high, CUBE)):
            yield x, y, z - STAND_BEHIND_FRONT


def camera_get(place, distance):
    x, y, z = place
    centre = (x, y + HERO_HEIGHT / 2, z)
    return (centre[0], centre[1] + CAMERA_EYE_HEIGHT, centre[2] + distance), (centre[0], centre[1] + CAMERA_TARGET_HEIGHT,
                                                                              centre[2])


def camera_distance():
    """The least distance (in steps) at which the cave's height stays in view from every place the
    hero reaches at its edges."""
    high = (TIERS - 1) * TIER
    distance = CAMERA_DISTANCE_STEP
    while True:
        inside = True
        for place in hero_places():
            eye, target = camera_get(place, distance)
            for point in ((place[0], 0, TIERS * CUBE), (place[0], high + HERO_HEIGHT, CUBE)):
                across, up = view_point(eye, target, point)
                inside = inside and abs(across) <= VIEW_MARGIN and -VIEW_MARGIN <= up <= VIEW_TOP
        if inside:
            return distance
        distance += CAMERA_DISTANCE_STEP


CAMERA_DISTANCE = camera_distance()


def height_in_view(eye, target, x, z, limit):
    """The altitude at x and z that shows at the view's edge limit (-1 bottom, 1 top)."""
    low, high = -4000.0, 4000.0
    for _ in range(60):
        middle = (low + high) / 2
        if view_point(eye, target, (x, middle, z))[1] < limit:
            low = middle
        else:
            high = middle
    return low


def front_reach():
    """How far the view reaches on the front of the level from the hero's places at the cave's
    edges: beyond the walls (units left of the left wall's outer edge), below the floor and above
    it."""
    beyond, lowest, highest = 0.0, 0.0, 0.0
    for place in hero_places():
        eye, target = camera_get(place, CAMERA_DISTANCE)
        # Across and up are linear in x and monotonic in y on the front plane.
        a0 = view_point(eye, target, (0.0, place[1], FRONT_Z))[0]
        a1 = view_point(eye, target, (1.0, place[1], FRONT_Z))[0]
        edge = (-1.0 - a0) / (a1 - a0) if place[0] < INNER * CUBE / 2 else (1.0 - a0) / (a1 - a0)
        beyond = max(beyond, -edge if place[0] < INNER * CUBE / 2 else edge - (INNER + 2) * CUBE)
        lowest = min(lowest, height_in_view(eye, target, place[0], FRONT_Z, -1.0))
        highest = max(highest, height_in_view(eye, target, place[0], FRONT_Z, 1.0))
    return beyond, lowest, highest


_BEYOND, _LOWEST, _HIGHEST = front_reach()
OUTER = int(math.ceil((_BEYOND + ROCK_MARGIN) / CUBE))
COLUMNS = INNER + 2 + 2 * OUTER
FLOOR_BOTTOM = -8 * int(math.ceil((ROCK_MARGIN - _LOWEST) / 8))  # the floor's front fills the view below it
ROCK_TOP = 8 * int(math.ceil((_HIGHEST + ROCK_MARGIN) / 8))  # the walls and the rock fill it beside the cave
FILLER_TOP = FLOOR_BOTTOM - 24  # pass-through cubes lie far below the floor: no shadow reaches them
# The background bubbles rise behind the level, from just under the floor's top until they have
# left the view (a bubble is at most half the hero's 40 high).
BACKGROUND_BUBBLE_BEHIND = 48
BACKGROUND_BUBBLE_TOP = max(height_in_view(*camera_get(place, CAMERA_DISTANCE), place[0], -BACKGROUND_BUBBLE_BEHIND, 1.0)
                            for place in hero_places()) + 20


def offset(rise, back):
    return "0|%d|%d" % (CAMERA_EYE_HEIGHT + rise, CAMERA_DISTANCE + back)


CONSTS = {
    "SaveDataDeveloperFolder": "Velmora",
    "SaveDataProjectFolder": "Pellivar",
    "WindowTitle": "Pellivar",
    "MusicVolumeDefault": 70,
    "SoundVolumeDefault": 80,
    "GravityAcceleration": GRAVITY,
    "FallVelocityMax": 460,
    "PlayerScoreScroll": 2.5,
    "PlayerScoreMaximumScaleOffset": 0.3,
    "PlayerScoreExtraLife": 10000,
    "PlayerCollectionTime": 7000,
    "PlayerCollectionDelay": 1800,
    "CameraOffset": offset(0, 0),
    "CameraLevelStartOffset": offset(CAMERA_LEVEL_START_RISE, CAMERA_LEVEL_START_BACK),
    "CameraLevelEndOffset": offset(CAMERA_LEVEL_END_RISE, CAMERA_LEVEL_END_BACK),
    "CameraDyingOffset": CAMERA_DYING_OFFSET,
    "CameraLookAtOffset": "0|%d|0" % CAMERA_TARGET_HEIGHT,
    "LevelStartDuration": 2200,
    "LevelEndDuration": 2800,
    "DyingDuration": 2000,
    "FadeInDuration": 700,
    "FadeOutDuration": 700,
    # From the level box's bottom (the floor's, far below its top) to just under the floor's top.
    "BackgroundBubbleStartPositionOffset": "0|%d|%d" % (-FLOOR_BOTTOM - 26, -BACKGROUND_BUBBLE_BEHIND),
    "BackgroundBubbleMaxAltitudeOffset": int(math.ceil(BACKGROUND_BUBBLE_TOP - (TIERS - 1) * TIER)),
    "BackgroundBubbleSinFactorMin": 6,
    "BackgroundBubbleSinFactorDeviation": 14,
    "BackgroundBubbleXPositionOffset": 60,
    "BackgroundBubbleYVelocityMin": 16,
    "BackgroundBubbleYVelocityDeviation": 26,
    "BackgroundBubbleAngleSpeedMin": 0.05,
    "BackgroundBubbleAngleSpeedDeviation": 0.1,
    "BackgroundBubbleScaleMin": 0.18,
    "BackgroundBubbleScaleDeviation": 0.3,
    "BackgroundBubbleSpawnTimeMin": 500,
    "BackgroundBubbleSpawnTimeDeviation": 900,
    "BackgroundBubblePoolSize": 14,
    "ParticleBubbleEffect": "Graphics/Vorn/Particles/BubbleEffect",
    "ParticleFruitEffect": "Graphics/Vorn/Particles/FruitEffect",
    "ParticleDevilEffect": "Graphics/Vorn/Particles/DevilEffect",
    "PlayerLevelStartOffset": "0|240|0",
    "PlayerLevelEndOffset": "0|340|0",
    "PlayerAnimationMagic": 14,
    "PlayerMovementSpeed": 104,
    "PlayerShootBubbleOffset": "18|2|0",
    "PlayerJumpVelocity": JUMP_VELOCITY,
    "PlayerBubbleInterval": 320,
    "PlayerInvincibleAlpha": 120,
    "PlayerInvincibleTime": 2500,
    "BubbleAlpha": 215,
    "BubblePoolSize": 8,
    "BubbleStartingVelocity": "170|0|0",
    "BubbleEndingVelocity": "0|10|0",
    "BubbleLifeDuration": 12000,
    "BubbleWarningTime": 8500,
    "BubbleFlashInterval": 140,
    "BubbleScaleRate": 0.005,
    "BubbleMaxAltitudeOffset": 40,
    "EnemyVelocityRobot": ENEMY_SPEEDS["Robot"],
    "EnemyVelocitySpring": ENEMY_SPEEDS["Spring"],
    "EnemyVelocityBee": ENEMY_SPEEDS["Bee"],
    "EnemyVelocityFish": ENEMY_SPEEDS["Fish"],
    "EnemyVelocityDevil": ENEMY_SPEEDS["Devil"],
    "EnemyMaxAltitude": 18,
    "EnemyBounceFactor": 0.36,
    "EnemyDiabloInterval": 30000,
    "EnemyInactiveAlpha": 110,
    "EnemyInactiveTime": 2500,
    "FruitBounceCount": 3,
    "FruitFlashTime": 4000,
    "FruitIdleTime": 6500,
    "FruitFlashInterval": 150,
    "FruitSpeed": 260,
    "PopEffectDuration": 1000,
    "PopEffectVelocity": 40,
}

LOADING = loading_list(("Continue",))

TEXTS = {
    "GameTitle": "Pellivar",
    "GameSubtitle": "Bubbles in the candy cave",
    "HudScore": "Score",
    "HudLives": "Lives",
    "HudEnemies": "Left",
    **game_layer_texts("This game's score is not kept.", "Play this cave again with three lives."),
    "Level": "Cave",
}

HELP = """<Font=UIButton><TextColor=255|140|192|255>The candy caves of Pellivar</TextColor></Font>

Deep under the hills lie caves of sugar and crystal, and a band of wind-up robots, springs, bees and walking fish has moved in. Pelli the puffball blows bubbles to send them packing.

<Font=UIButton><TextColor=126|232|192|255>How to play</TextColor></Font>

Blow a bubble at an enemy to trap it while the bubble still drifts sideways. A trapped enemy floats up inside its bubble: touch the bubble once it is full-grown to pop it, and the enemy turns into points and a piece of fruit.

The fruit hops about a few times and then rests: collect it for more points before it flashes and vanishes. A bubble that lives too long bursts by itself and lets its enemy go.

Jump up through the platforms from below and walk off their edges to drop down. Touching an enemy costs a life.

Every little while a red devil comes to the cave. It cannot be trapped and is harmless only while it is still see-through. Clear every other enemy and the devils vanish: gather the last fruit and float on to the next cave.

<Font=UIButton><TextColor=126|232|192|255>Controls</TextColor></Font>

Left and right arrows: walk
Up arrow: jump
Space: blow a bubble
Escape: pause

<Font=UIButton><TextColor=126|232|192|255>Points</TextColor></Font>

Robot 100, fish 200, spring 300, bee 400
Cherry 100, apple 200, orange 300, pear 400, banana 500, guava 700, watermelon 1000

An extra life every 10,000 points.
"""


CAVES = {1: "Backgrounds/PellivarCave1", 2: "Backgrounds/PellivarCave2"}


def background(level):
    return scrolling_background("Cave", CAVES[level.sky], 3)


def grid_column(column):
    """The grid's column of a column of the level texts (0 the left wall, 1 to INNER the cave)."""
    return OUTER + column


def templates():
    """The cube templates, the rock's as walls."""
    out = cube_templates(CUBES)
    for template in out:
        if template["Number"] in ROCKS:
            template["Number"] = WALL
    return out


def definition(level):
    return level_definition((COLUMNS, TIERS), CUBE, (16, 3000), None, (grid_column(level.start[0]), level.row(0)),
                            "Textures/PellivarShadow", background(level), sprite_templates(SPRITES), templates())


def child_definition(level):
    return {"PlayerStartPointInCubes": "%d|%d" % (grid_column(level.start[0]), level.row(0)),
            "VornScrollingBackground": background(level)}


# The rock's faces along a row from the wall out, so that no two near ones are alike.
ROCK_PATTERN = (4, 6, 8, 5, 7, 4, 8, 6, 5, 7)


def map_text(level):
    legend = {}
    lines = ["# Pellivar level %d: %d x %d cubes of %d units. Made by tools/pellivarart/make_level.py." % (
        level.number, COLUMNS, TIERS, CUBE), "columns %d" % COLUMNS, "rows %d" % TIERS, "cube %d" % CUBE]
    symbols = iter("ABCDEFGHIJKLMNOPQRSTUVWXYZ")

    def symbol(template, top, bottom):
        key = (template, top, bottom)
        if key not in legend:
            legend[key] = next(symbols)
            lines.append("legend %s %d top %d bottom %d" % (legend[key], template, top, bottom))
        return legend[key]

    wall = symbol(WALL, ROCK_TOP, FLOOR_BOTTOM)
    filler = symbol(PASS_THROUGH, FILLER_TOP, FILLER_TOP - 8)
    rocks = {rock: symbol(rock, ROCK_TOP, FLOOR_BOTTOM) for rock in sorted(ROCKS)}
    left = "".join(rocks[ROCK_PATTERN[(OUTER - 1 - k) % len(ROCK_PATTERN)]] for k in range(OUTER))
    right = "".join(rocks[ROCK_PATTERN[k % len(ROCK_PATTERN)]] for k in range(OUTER))
    grid = []
    for row in range(TIERS):
        tier = TIERS - 1 - row
        number = PLATFORM_COLOURS[level.colours[tier]] + (FLOOR_OFFSET if tier == 0 else 0)
        top = tier * TIER
        bottom = FLOOR_BOTTOM if tier == 0 else top - SLAB
        line = left + wall
        for column in range(1, INNER + 1):
            line += symbol(number, top, bottom) if level.solid(column, tier) else filler
        grid.append(line + wall + right)
    lines.append("grid")
    lines.extend(grid)
    for number, column, tier in level.enemies:
        x, z = (grid_column(column) + 0.5) * CUBE, (level.row(tier) + 0.5) * CUBE
        lines.append("sprite %d %.1f %.1f %.1f" % (number, x, tier * TIER, z))
    return "\n".join(lines) + "\n"


def main():
    levels = [Level(i + 1, colours, sky, text) for i, (colours, sky, text) in enumerate(LEVELS)]
    previous = None
    for level in levels:
        check(level)
        if previous:
            assert len(level.enemies) >= len(previous.enemies), level.number
            assert level.danger() > previous.danger(), level.number
        previous = level
    vorn_levels_write(GFX, "PellivarArt", [definition(levels[0])] + [child_definition(level) for level in levels[1:]],
                      TEXTURES, [map_text(level) for level in levels])
    consts_write(DATA, CONSTS, LOADING)
    texts_write(DATA, TEXTS, HELP)
    for level in levels:
        print("level %d: %d enemies, danger %d" % (level.number, len(level.enemies), level.danger()))


if __name__ == "__main__":
    main()
