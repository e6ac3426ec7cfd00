#!/usr/bin/env python3
"""Writes Quenlow's Vorn levels (level list, definitions, textures document, empty map texts), its
constants document "Scripts/Consts.json" with "LevelData", and its interface texts. Run it after
changing the tables below and commit its output; the build turns each LevelN.map.txt into
LevelN.map with mapmake.

    python3 tools/quenlowart/make_level.py [DATA_DIR]           (default data/quenlow)
    python3 tools/quenlowart/make_level.py --preview FOLDER     (maps with the boards built)

The game builds every board itself from "LevelData" (the maps hold no cube): a far border row and
side borders round LevelWidth columns, rows 1 to LevelHeight - 1 from the level's "Layout", one
character per cube from the far end ('0' a steel block, ' ' floor, 'A' to 'N' blocks of fourteen
colours, 'a' to 'h' and '1' to '9' armoured blocks that take two hits). The layouts below are
pictures drawn in blocks, harder level by level. --preview writes maps holding the boards as the
game builds them, for looking at a level with vornview (they are not game data).
"""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "artkit"))
import levelkit  # noqa: E402
from hudkit import game_layer_texts  # noqa: E402
from levelkit import (consts_write, cube_templates, level_definition, loading_list, previews_write,  # noqa: E402
                      scrolling_background, sprite_templates, texts_write, vorn_levels_write)

HERE = os.path.dirname(os.path.abspath(__file__))
PREVIEW = len(sys.argv) > 2 and sys.argv[1] == "--preview"
DATA = sys.argv[1] if len(sys.argv) > 1 and not PREVIEW else os.path.join(HERE, "../../data/quenlow")
GFX = os.path.join(DATA, "Graphics")

CUBE = 32  # cube width and depth in units
COLUMNS, ROWS = 16, 24  # every level's grid: room for the widest board and the ball area beyond it

# Block colours of the breakable templates 20 to 33 ('A' to 'N'), and the cores of the armoured
# templates 49 to 57 ('1', 'a' to 'h').
BLOCK_COLOURS = ["Red", "Orange", "Yellow", "Lime", "Green", "Teal", "Cyan", "Sky", "Blue", "Indigo", "Violet",
                 "Magenta", "Pink", "White"]
ARMOUR_COLOURS = ["Red", "Orange", "Yellow", "Green", "Cyan", "Blue", "Violet", "Magenta", "White"]
FLOORS = {100: "Grid", 110: "Hex", 120: "Circuit", 130: "Checker"}  # FloorType 1 to 4
BORDERS = {140: "Cyan", 150: "Magenta", 160: "Gold"}  # BorderType 1 to 3
STEEL = 1


def cube_table():
    """Number -> (top, side) texture names."""
    cubes = {STEEL: ("SteelTop", "SteelSide")}
    for i, colour in enumerate(BLOCK_COLOURS):
        cubes[20 + i] = ("Block%sTop" % colour, "Block%sSide" % colour)
    for i, colour in enumerate(ARMOUR_COLOURS):
        cubes[49 + i] = ("Armour%sTop" % colour, "Armour%sSide" % colour)
    for number, name in FLOORS.items():
        cubes[number] = ("Floor%s" % name, "FloorSide")
    for number, colour in BORDERS.items():
        cubes[number] = ("Border%sTop" % colour, "Border%sSide" % colour)
    return cubes


CUBES = cube_table()
TEXTURE_NAMES = sorted({name for faces in CUBES.values() for name in faces})
TEXTURES = {name: "Textures/Quenlow" + name for name in TEXTURE_NAMES}

# Sprite templates: name, Number, animation, width, height, collision box (x|y|z|w|h|d from the
# foot), shadow. The camera looks down at about 40 degrees, so the upright sprites are drawn a
# third taller than their pictures to look right from it. The ball's box ends at its foot and
# reaches 10 units towards -z: a ball put on the paddle's far face does not touch the paddle, and
# a ball entering a block's cell from either side touches the block. It reaches a little above
# the floor only.
PADDLE_WIDTH = 80
SPRITES = [
    ("Paddle", 1, "Paddle", PADDLE_WIDTH, 26, "-38|0|-6|76|16|12", True),
    ("Ball", 3, "Ball", 16, 21, "-7|0|-10|14|14|10", True),
    ("Bullet", 5, "Bullet", 10, 21, "-3|1|-6|6|6|12", False),
    ("Helper", 6, "Helper", 52, 52, "-24|0|-7|48|16|14", True),
    ("Boom", 20, "Boom", 64, 85, "-1|0|-1|2|2|2", False),
]
ENEMIES = ["Blobber", "Spinner", "Watcher", "Crawler", "Phantom"]
for i, animation in enumerate(ENEMIES):
    SPRITES.append(("Enemy%d" % (11 + i), 11 + i, animation, 40, 53, "-14|0|-14|28|28|28", True))
BONUSES = ["BonusNineBalls", "BonusThreeBalls", "BonusBadBalls", "BonusZap", "BonusExtraLife", "BonusFreeze",
           "BonusGhost", "BonusGun", "BonusHelper", "BonusGlue", "BonusBarrage", "BonusSpeed", "BonusZoom",
           "Bonus1000", "Bonus2500", "Bonus10000"]
for i, animation in enumerate(BONUSES):
    SPRITES.append((animation, 101 + i, animation, 44, 44, "-18|0|-9|36|16|18", True))

# The boards. Each level: its picture in rows of exactly LevelWidth characters and its numbers.
LEVELS = [
    # 1: the rainbow. Plain rows to learn the paddle.
    ("""
    ............
    .AAAAAAAAAA.
    .BBBBBBBBBB.
    .CCCCCCCCCC.
    .EEEEEEEEEE.
    .GGGGGGGGGG.
    .IIIIIIIIII.
    """, 16),
    # 2: the heart.
    ("""
    ............
    ..MM....MM..
    .MLLM..MLLM.
    .MLLLMMLLLM.
    .MLLLLLLLLM.
    ..MLLLLLLM..
    ...MLLLLM...
    ....MLLM....
    .....MM.....
    """, 16),
    # 3: the invader, armoured eyes.
    ("""
    ............
    ...D....D...
    ....D..D....
    ...DDDDDD...
    ..DD1DD1DD..
    .DDDDDDDDDD.
    .D.DDDDDD.D.
    .D.D....D.D.
    ...DD..DD...
    """, 17),
    # 4: sunrise over the sea, an armoured horizon.
    ("""
    ............
    .....CC.....
    ...CCCCCC...
    ..CBBBBBBC..
    .CBBAAAABBC.
    .CBAAbbAABC.
    aaaaaaaaaaaa
    HHHHHHHHHHHH
    .H.H.H.H.H.H
    """, 17),
    # 5: the jewel, steel in the corners.
    ("""
    0..........0
    .....GG.....
    ....GHHG....
    ...GHIIHG...
    ..GHIccIHG..
    .GHIcKKcIHG.
    ..GHIccIHG..
    ...GHIIHG...
    ....GHHG....
    .....GG.....
    0..........0
    """, 18),
    # 6: the mushroom on a steel ground.
    ("""
    ............
    ....AAAA....
    ..AANAANAA..
    .AANNAANNAA.
    AAAAAAAAAAAA
    AANAAAAAANAA
    ...NNNNNN...
    ...NdNNdN...
    ...NNNNNN...
    ....0000....
    """, 18),
    # 7: the castle.
    ("""
    ..............
    .J.J.J..J.J.J.
    .JJJJJ..JJJJJ.
    .JKKKJ..JKKKJ.
    .JKeKJJJJKeKJ.
    .JKKKKKKKKKKJ.
    .JKKKffffKKKJ.
    .JKKKf..fKKKJ.
    .000f....f000.
    """, 18),
    # 8: the ghost.
    ("""
    ..............
    .....LLLL.....
    ...LLLLLLLL...
    ..LLLLLLLLLL..
    ..LNNLLLLNNL..
    ..LNIILLNIIL..
    ..LLLLLLLLLL..
    ..LLgLLLLgLL..
    ..LLLLLLLLLL..
    ..L.LL..LL.L..
    """, 18),
    # 9: the rocket among steel asteroids.
    ("""
    ......NN......
    .....NGGN.....
    .0...NGGN...0.
    ....NNNNNN....
    ....N2NN2N....
    ....NNNNNN....
    ...LNNNNNNL...
    ..LL.NNNN.LL..
    ..L...NN...L..
    ......BB......
    .0...BCCB...0.
    ......AA......
    """, 19),
    # 10: the fortress.
    ("""
    ..............
    .hhhhhhhhhhhh.
    .h0FFFFFFFF0h.
    .hF33333333Fh.
    .hF3GGGGGG3Fh.
    .hF3G0440G3Fh.
    .hF3GGGGGG3Fh.
    .hF33333333Fh.
    .h0FFFFFFFF0h.
    .hhhhh..hhhhh.
    """, 19),
    # 11: the skull.
    ("""
    ....NNNNNN....
    ...NNNNNNNN...
    ..NNNNNNNNNN..
    ..NhhNNNNhhN..
    ..NhhNNNNhhN..
    ..NNNN55NNNN..
    ...NNNNNNNN...
    ...N6N66N6N...
    ....NNNNNN....
    ..............
    .0..A....A..0.
    ..AA.A..A.AA..
    """, 20),
    # 12: the crest of Quenlow.
    ("""
    ..............
    ....KKKKKK....
    ..KK777777KK..
    .KK7......7KK.
    .K7..LLLL..7K.
    .K7.LM88ML.7K.
    .K7.LM00ML.7K.
    .K7.LM99ML.7K.
    .K7..LLLL.87K.
    .KK7....8877K.
    ..KK777777KKK.
    ....KKKKKK.KK.
    """, 20),
]

# The numbers of each level, harder level by level: faster balls, fewer bonuses, more and faster
# enemies coming sooner. Blocks score nothing, so the first level already brings an enemy within a
# few seconds and drops bonuses often: a first game scores with the enemies and the point bonuses.
def level_numbers(n, width, height):
    i = n - 1
    return {
        "LevelWidth": width,
        "LevelHeight": height,
        "BallSpeed": 170 + 10 * i,
        "MaxBallSpeed": 270 + 14 * i,
        "FloorType": 1 + i % 4,
        "BorderType": 1 + i // 4,
        "BonusPercentage": 30 - i,
        "EnemiesType": 1 + i // 4,
        "EnemyFrequency": 500 - 25 * i,
        "EnemySpeed": 300 + 30 * i,
        "MaxEnemies": (1, 1, 1, 2, 2, 2, 3, 3, 3, 4, 4, 5)[i],
    }


CONSTS = {
    "SaveDataDeveloperFolder": "Velmora",
    "SaveDataProjectFolder": "Quenlow",
    "WindowTitle": "Quenlow",
    "MusicVolumeDefault": 70,
    "SoundVolumeDefault": 80,
    "CameraHeightDefault": 420,
    # The fly-in also follows every lost ball (after the death flight): both stay in front of the
    # board and above it, a short rise from the play view and a settle back into it, so the board
    # keeps reading the same way round.
    "CameraFlyinDuration": 1400,
    "CameraDeathDuration": 900,
    "CameraFlyoutDuration": 2400,
    "CameraLookAtOffset": "0|0|-240",
    "CameraZoomLookAtOffset": "0|0|-120",
    "CameraOffset": "0|440|480",
    "CameraZoomOffset": "0|250|250",
    "CameraFlyinStartOffset": "0|700|560",
    "CameraFlyinMiddleOffset": "0|560|600",
    "CameraFlyoutMiddleOffset": "260|520|120",
    "CameraFlyoutEndOffset": "0|1100|-500",
    "CameraDeathMiddleOffset": "0|520|540",
    "CameraDeathEndOffset": "0|700|560",
    "PlayerScoreScroll": 2.0,
    "PlayerScoreScaleRate": 0.002,
    "PlayerScoreMaximumScaleOffset": 0.3,
    "PlayerMovementAcceleration": 2600,
    "PlayerMovementDeceleration": 3000,
    "PlayerMaxVelocity": 440,
    "PlayerBoundsDepthPercent": 0.22,
    "PlayerLookAtFactor": 0.3,
    "PlayerGhostMovementAcceleration": 1800,
    "PlayerGhostOffset": "0|0|-56",
    "PlayerHelperVelocity": 130,
    "PlayerHelperOffset": "0|0|-104",
    "PlayerWeaponFireInterval": 260,
    "PlayerBottomOffset": 20,
    "BallMaxCount": 12,
    "BallTimeToMaxSpeed": 45000,
    "ThrottledUpdateInterval": 5,
    "EnemySpawnMaxTries": 8,
    "CollisionTolerance": 1.5,
    "BonusSpeed": 90,
    "BonusSpeedFactor": 1.5,
    "BonusBulletSpeed": 520,
    "BonusBadStateTime": 8000,
    "BonusSpeedStateTime": 10000,
    "BonusFreezeStateTime": 5000,
    "BonusMagnetStateTime": 15000,
    "BonusWeaponStateTime": 12000,
    "BonusZoomStateTime": 10000,
}

LOADING = loading_list()

TEXTS = {
    "GameTitle": "Quenlow",
    "GameSubtitle": "Break the neon sky",
    "HudScore": "Score",
    "HudLives": "Balls",
    **game_layer_texts("You go back to the main menu."),
    # A format with one integer, the level's number.
    "Level": "Level %i",
}

HELP = """<Font=UIButton><TextColor=92|240|255|255>Welcome to Quenlow</TextColor></Font>

High above a violet sea of stars float the neon boards of Quenlow. Keep the ball in play with your paddle and break every block of each board to fly on to the next one.

<Font=UIButton><TextColor=255|112|220|255>How to play</TextColor></Font>

Steer the paddle left and right, and a little forward and back, near the open edge of the board. Press Space to launch the ball. The ball bounces off the blocks, the side walls, the far wall and the wandering creatures; if it leaves the board over the open edge, the ball is lost and so is a life.

Coloured blocks break in one hit. Armoured blocks with a glowing core lose half their height on the first hit and break on the second. Steel blocks never break. The board is cleared when no breakable block is left.

<Font=UIButton><TextColor=255|112|220|255>Capsules</TextColor></Font>

A broken block may drop a capsule: catch it with the paddle. Blue, green and gold capsules help you: more balls, an extra life, a freeze, a ghost paddle, a gun, a helper drone, sticky glue, a volley of rockets, a bolt that clears a creature, and points. Red capsules are trouble: bad balls that break nothing, a speed rush and a close-up view.

<Font=UIButton><TextColor=255|112|220|255>Controls</TextColor></Font>

Left and Right arrows: steer the paddle
Up and Down arrows: move it forward and back
Space: launch the ball; fire the gun
Escape: pause

<Font=UIButton><TextColor=255|112|220|255>Points</TextColor></Font>

Creature: 100 points
Capsules: 1000, 2500 or 10000 points
"""


def parse(text, width):
    rows = [line.strip().replace(".", " ") for line in text.strip("\n").split("\n") if line.strip()]
    assert all(len(row) == width for row in rows), [len(row) for row in rows]
    return rows


def layout_template(character, floor_type):
    if character == "0":
        return STEEL
    if character == " ":
        return floor_type * 10 + 90
    if "A" <= character <= "N":
        return ord(character) - 45
    if "a" <= character <= "h":
        return ord(character) - 47
    return ord(character)


def level_data():
    out = []
    for n, (text, height) in enumerate(LEVELS, 1):
        width = len(text.strip("\n").split("\n")[0].strip())
        rows = parse(text, width)
        numbers = level_numbers(n, width, height)
        assert len(rows) <= height - 1 - 4, "level %d: leave the paddle's rows free" % n
        for row in rows:
            for character in row:
                assert layout_template(character, numbers["FloorType"]) in CUBES, (n, character)
        numbers["Layout"] = rows
        out.append(numbers)
    return out


def board(level):
    """The grid of cube templates the game builds for a level (None where it puts no cube)."""
    width, height = level["LevelWidth"], level["LevelHeight"]
    border = level["BorderType"] * 10 + 130
    grid = [[None] * COLUMNS for _ in range(ROWS)]
    for column in range(width + 2):
        grid[0][column] = border
    for row in range(1, height):
        grid[row][0] = grid[row][width + 1] = border
        text = level["Layout"][row - 1] if row - 1 < len(level["Layout"]) else ""
        for column in range(1, width + 1):
            character = text[column - 1] if column - 1 < len(text) else " "
            grid[row][column] = layout_template(character, level["FloorType"])
    return grid


SKIES = ["Backgrounds/QuenlowSky1", "Backgrounds/QuenlowSky2", "Backgrounds/QuenlowSky3"]


def background(level_number):
    return scrolling_background("Sky", SKIES[(level_number - 1) // 4 % len(SKIES)], 3)


def start(level):
    return level["LevelWidth"] // 2 + 1, level["LevelHeight"] - 1


def definition(levels):
    return level_definition((COLUMNS, ROWS), CUBE, (8, 4000), (1100, 2600), start(levels[0]), "Textures/QuenlowShadow",
                            background(1), sprite_templates(SPRITES), cube_templates(CUBES))


def child_definition(level_number, level):
    return {"PlayerStartPointInCubes": "%d|%d" % start(level), "VornScrollingBackground": background(level_number)}


def map_text(n, grid=None):
    """The level's map: empty, or (for a preview) the board grid with the heights the game gives."""
    cells = {(c, r): (t, 0 if 100 <= t <= 139 else CUBE, 0) for r, row in enumerate(grid or [])
             for c, t in enumerate(row) if t is not None}
    return levelkit.map_text("Quenlow level %d: %d x %d cubes of %d units; the game builds the board. Made by "
                             "tools/quenlowart/make_level.py." % (n, COLUMNS, ROWS, CUBE), COLUMNS, ROWS, CUBE, cells)


def main():
    levels = level_data()
    if PREVIEW:
        previews_write(sys.argv[2], [map_text(n, board(level)) for n, level in enumerate(levels, 1)])
        return
    children = [child_definition(n, levels[n - 1]) for n in range(2, len(levels) + 1)]
    vorn_levels_write(GFX, "QuenlowArt", [definition(levels)] + children, TEXTURES,
                      [map_text(n) for n in range(1, len(levels) + 1)])
    consts_write(DATA, CONSTS, LOADING, [("LevelData", levels)])
    texts_write(DATA, TEXTS, HELP)


if __name__ == "__main__":
    main()
