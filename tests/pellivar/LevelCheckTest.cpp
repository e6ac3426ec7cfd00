// What a Pellivar level needs to be played, checked on small levels drawn as text: the start the
// hero can stand on and leave (walking, falling onto something, jumping to the next tier), the
// start over no cube or a cube that carries no one and what the level takes instead, a level with
// no usable cell, a jump too weak for the tiers on the way to the enemies (and platforms off that
// way, which ask nothing), one kept where a bubble from its top traps the enemies it leaves and
// one kept whose top lies in the row of a higher tier, the platforms each cube makes, and
// enemies: kept where a cube carries them or catches their fall, left out over a pass-through
// cube or a wall, when their fall ends on one and when they would fall for ever.
#include "PellivarConstants.h"
#include "PellivarLevelCheck.h"
#include "PellivarPlatforms.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <utility>
#include <vector>

using namespace Velmora;

namespace
{
const float CUBE = 32.0f;
const int PLATFORM = 10;
const int PASS_THROUGH = 2;
const int WALL = 3;

// A level from rows of text, the back row first, each tier `tier` units above the one in front:
// '=' a platform at its row's altitude, '.' a pass-through cube far below, '#' a wall, ' ' no cube.
PellivarLevelShape ShapeMake(const std::vector<std::string>& rows, float tier = 64.0f)
{
    PellivarLevelShape shape;
    shape.level = 1;
    shape.rows = static_cast<int>(rows.size());
    shape.columns = static_cast<int>(rows[0].size());
    shape.cubeSize = Point2<float>(CUBE, CUBE);
    for (int row = 0; row < shape.rows; ++row)
    {
        const float altitude = static_cast<float>(shape.rows - 1 - row) * tier;
        for (char c : rows[static_cast<size_t>(row)])
        {
            PellivarLevelShape::Cell cell;
            cell.number = c == '=' ? PLATFORM : c == '.' ? PASS_THROUGH : c == '#' ? WALL : cell.number;
            cell.top = c == '=' ? altitude : c == '.' ? -240.0f : 368.0f;
            cell.backZ = static_cast<float>(row) * CUBE;
            cell.frontZ = static_cast<float>(row + 1) * CUBE;
            shape.cells.push_back(cell);
        }
    }
    return shape;
}

// The shipped first level's grid.
const std::vector<std::string> CAVE = {
    "#................#", "#..======..======#", "#======....======#",
    "#..=====..=====..#", "#================#",
};

PellivarConstants ConstantsMake(float jump = 420.0f)
{
    PellivarConstants constants;
    constants.GRAVITY_ACCELERATION = 1050.0f;
    constants.FALL_VELOCITY_MAX = 460.0f;
    constants.PLAYER_JUMP_VELOCITY = jump;
    return constants;
}

// A sprite over the middle of a cell, at an altitude.
PellivarLevelShape::Sprite SpriteAt(int number, int column, int row, float y = 0.0f)
{
    return {number, Point3<float>((static_cast<float>(column) + 0.5f) * CUBE, y,
                                  (static_cast<float>(row) + 0.5f) * CUBE)};
}

// A cell's cube made a platform of its own height.
void PlatformSet(PellivarLevelShape* shape, int column, int row, float top)
{
    PellivarLevelShape::Cell& cell = shape->cells[static_cast<size_t>(column + row * shape->columns)];
    cell.number = PLATFORM;
    cell.top = top;
}

TEST(LevelCheckTest, AStartTheHeroCannotUseTakesTheNearestCellHeCanStartOnAndLeave)
{
    struct Case
    {
        const char* what;
        std::vector<std::string> rows;
        bool given;
        Point2<float> start;
        bool playable;
        int column, row;
        // The warning, "" for none.
        std::string warning;
    };
    std::vector<std::string> holed = CAVE;
    holed[4][3] = ' ';
    std::vector<std::string> middleHoled = holed;
    middleHoled[4][9] = ' ';
    const Case cases[] = {
        {"on the floor", CAVE, true, {3, 4}, true, 3, 4, ""},
        {"a cell with no way out but the jump to the tier above",
         {"#==.#", "#=#.#"},
         true,
         {1, 1},
         true,
         1,
         1,
         ""},
        {"the right wall",
         CAVE,
         true,
         {17, 0},
         true,
         16,
         1,
         "Level 1: \"PlayerStartPointInCubes\" is 17|0, over a wall (Number 3); the hero starts at 16|1."},
        {"a pass-through cube",
         CAVE,
         true,
         {1, 0},
         true,
         1,
         2,
         "Level 1: \"PlayerStartPointInCubes\" is 1|0, over a pass-through cube (Number 2); the hero starts "
         "at "
         "1|2."},
        {"no cube: the middle of the front row",
         holed,
         true,
         {3, 4},
         true,
         9,
         4,
         "Level 1: \"PlayerStartPointInCubes\" is 3|4, over no cube; the hero starts at 9|4."},
        {"no cube, nor in the front row's middle: the nearest",
         middleHoled,
         true,
         {3, 4},
         true,
         2,
         4,
         "Level 1: \"PlayerStartPointInCubes\" is 3|4, over no cube; the hero starts at 2|4."},
        {"outside the world",
         CAVE,
         true,
         {40, 2},
         true,
         9,
         4,
         "Level 1: \"PlayerStartPointInCubes\" is 40|2, outside the world of 18 x 5 cubes; the hero starts "
         "at "
         "9|4."},
        {"missing",
         CAVE,
         false,
         {0, 0},
         true,
         9,
         4,
         "Level 1: \"PlayerStartPointInCubes\" is missing; the hero starts at 9|4."},
        {"walled in",
         {"#....#", "#=#==#"},
         true,
         {1, 1},
         true,
         3,
         1,
         "Level 1: \"PlayerStartPointInCubes\" is 1|1, a cube the hero cannot leave by walking, falling or "
         "jumping; the hero starts at 3|1."},
        // Off the edge there is nothing to land on: he would fall for ever.
        {"no cell to start on",
         {"#=.#"},
         true,
         {1, 0},
         false,
         0,
         0,
         "Level 1: \"PlayerStartPointInCubes\" is 1|0, a cube the hero cannot leave by walking, falling or "
         "jumping, and no cube of the level carries the hero where he can move on; the level is not played."},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        PellivarLevelShape shape = ShapeMake(c.rows);
        shape.startGiven = c.given;
        shape.start = c.start;
        std::vector<std::string> faults;
        const PellivarLevelPlay play = PellivarLevelCheck::Check(shape, ConstantsMake(), &faults);
        EXPECT_EQ(play.playable, c.playable);
        EXPECT_EQ(faults,
                  c.warning.empty() ? std::vector<std::string>() : std::vector<std::string>{c.warning});
        if (c.playable)
        {
            EXPECT_EQ(play.startColumn, c.column);
            EXPECT_EQ(play.startRow, c.row);
        }
    }
}

TEST(LevelCheckTest, AJumpTooWeakForTheLevelsTiersReadsAsTheLeastThatReachesTheNextOne)
{
    // Tiers 64 apart ask a rise above 56 units (the row of the tier above is entered 28 of its 32
    // units in); 96 apart, above 84.
    struct Case
    {
        float tier;
        float jump;
        float used;
        std::string warning;
    } cases[] = {
        {64.0f, 420.0f, 420.0f, ""},
        {96.0f, 420.0f, 426.0f,
         "Constant \"PlayerJumpVelocity\" is 420; with \"GravityAcceleration\" 1050 a jump rises 81.9 units, "
         "not "
         "above the 84 units level 1's next tier asks (from altitude 0 to 96): in level 1 it reads as 426."},
        {64.0f, 1e-6f, 349.0f,
         "Constant \"PlayerJumpVelocity\" is 1e-06; with \"GravityAcceleration\" 1050 a jump rises 0 units, "
         "not "
         "above the 56 units level 1's next tier asks (from altitude 0 to 64): in level 1 it reads as 349."},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(std::to_string(c.tier) + " " + std::to_string(c.jump));
        PellivarLevelShape shape = ShapeMake(CAVE, c.tier);
        shape.startGiven = true;
        shape.start = Point2<float>(3, 4);
        // An enemy on the highest tier: every tier is on the way.
        shape.sprites = {SpriteAt(60, 4, 1, 3.0f * c.tier)};
        std::vector<std::string> faults;
        const PellivarConstants constants = ConstantsMake(c.jump);
        const PellivarLevelPlay play = PellivarLevelCheck::Check(shape, constants, &faults);
        EXPECT_EQ(faults,
                  c.warning.empty() ? std::vector<std::string>() : std::vector<std::string>{c.warning});
        EXPECT_EQ(play.jumpVelocity, c.used);
        // The velocity used reaches the tier, one less does not.
        const float needed = c.tier * 28.0f / 32.0f;
        EXPECT_GT(PellivarLevelCheck::JumpRiseGet(play.jumpVelocity, constants), needed);
        if (!c.warning.empty())
        {
            EXPECT_LE(PellivarLevelCheck::JumpRiseGet(play.jumpVelocity - 1.0f, constants), needed);
        }
    }
    // Tiers as far apart as a map's altitudes go: the jump that reaches them is found at once.
    PellivarLevelShape far = ShapeMake(CAVE, 5e8f);
    far.startGiven = true;
    far.start = Point2<float>(3, 4);
    far.sprites = {SpriteAt(60, 4, 1, 1.5e9f)};
    std::vector<std::string> faults;
    const PellivarConstants constants = ConstantsMake();
    const PellivarLevelPlay play = PellivarLevelCheck::Check(far, constants, &faults);
    EXPECT_EQ(faults.size(), 1u);
    EXPECT_GT(PellivarLevelCheck::JumpRiseGet(play.jumpVelocity, constants), 5e8f * 28.0f / 32.0f);
}

TEST(LevelCheckTest, OnlyTheTiersOnTheWayFromTheStartToTheEnemiesRaiseTheJump)
{
    // The cave's tiers 64 apart ask a rise above 56 units each, which the jump of 420 (81.9 units)
    // clears; a platform 100 above the highest tier asks 87.5.
    const float tier = 64.0f;
    const float top = 3.0f * tier;
    const std::string raised =
        "Constant \"PlayerJumpVelocity\" is 420; with \"GravityAcceleration\" 1050 a jump "
        "rises 81.9 units, not above the 87.5 units level 1's next tier asks (from altitude "
        "192 to 292): in level 1 it reads as 434.";
    struct Case
    {
        const char* what;
        // Cells made platforms of a height: column, row, top.
        std::vector<std::pair<Point2<float>, float>> platforms;
        std::vector<PellivarLevelShape::Sprite> sprites;
        Point2<float> start;
        float used;
        std::string warning;
    } cases[] = {
        {"four cubes high in the back row, above every enemy",
         {{{5, 0}, top + 100.0f}, {{6, 0}, top + 100.0f}, {{7, 0}, top + 100.0f}, {{8, 0}, top + 100.0f}},
         {SpriteAt(60, 4, 1, top)},
         {3, 4},
         420.0f,
         ""},
        {"a cube carrying high in the rock beyond the wall",
         {{{0, 0}, top + 100.0f}},
         {SpriteAt(60, 4, 1, top)},
         {3, 4},
         420.0f,
         ""},
        {"a cube carrying deep in the rock, below the start and every enemy",
         {{{0, 4}, -300.0f}},
         {SpriteAt(60, 4, 1, top)},
         {3, 4},
         420.0f,
         ""},
        {"no enemy to reach", {{{5, 0}, top + 100.0f}}, {}, {3, 4}, 420.0f, ""},
        {"an enemy on the high cubes",
         {{{5, 0}, top + 100.0f}},
         {SpriteAt(60, 5, 0, top + 100.0f)},
         {3, 4},
         434.0f,
         raised},
        // He falls to the enemies below him.
        {"the start on the high cubes, the enemy on the highest tier",
         {{{5, 0}, top + 100.0f}},
         {SpriteAt(60, 4, 1, top)},
         {5, 0},
         420.0f,
         ""},
        // A devil need not be reached.
        {"a devil on the high cubes",
         {{{5, 0}, top + 100.0f}},
         {SpriteAt(82, 5, 0, top + 100.0f)},
         {3, 4},
         420.0f,
         ""},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        PellivarLevelShape shape = ShapeMake(CAVE, tier);
        for (const auto& platform : c.platforms)
        {
            PlatformSet(&shape, static_cast<int>(platform.first.x), static_cast<int>(platform.first.y),
                        platform.second);
        }
        shape.startGiven = true;
        shape.start = c.start;
        shape.sprites = c.sprites;
        std::vector<std::string> faults;
        const PellivarLevelPlay play = PellivarLevelCheck::Check(shape, ConstantsMake(), &faults);
        EXPECT_TRUE(play.playable);
        EXPECT_EQ(play.jumpVelocity, c.used);
        EXPECT_EQ(faults,
                  c.warning.empty() ? std::vector<std::string>() : std::vector<std::string>{c.warning});
    }
}

TEST(LevelCheckTest, AJumpThatLandsShortOfATierIsKeptWhereABubbleFromItsTopTrapsTheEnemiesThere)
{
    // The cave's tiers 40 apart as the first level's (the hero on the first, at 40), the shipped
    // jump (53.36 units up) and bubbles (blown 2 above the hero, a box 4 to 34 above their point,
    // drifting as they trap), and one tier moved up with an enemy on it (its box 1 to 23 above
    // its feet). The hero does not land on it, but a bubble blown at his jump's top traps the
    // enemy there (at 160 from the tier at 80), unless the tier lies beyond the bubble's box or
    // the bubbles' box is not known.
    struct Case
    {
        const char* what;
        // The row moved and its altitude.
        int row;
        float top;
        bool bubbleBoxKnown;
        // The jump used, and the warning's end.
        bool kept;
        std::string outcome;
    } cases[] = {
        {"the second tier at 101", 2, 101.0f, true, true,
         "not above the 53.38 units level 1's next tier asks (from altitude 40 to 101), but a bubble "
         "blown at the jump's top traps the enemies he does not reach: it is kept."},
        {"the second tier at 110", 2, 110.0f, true, true,
         "not above the 61.25 units level 1's next tier asks (from altitude 40 to 110), but a bubble "
         "blown at the jump's top traps the enemies he does not reach: it is kept."},
        {"the third tier at 160", 1, 160.0f, true, true,
         "not above the 70 units level 1's next tier asks (from altitude 80 to 160), but a bubble blown "
         "at the jump's top traps the enemies he does not reach: it is kept."},
        {"the third tier at 180, past the bubble's box", 1, 180.0f, true, false,
         "not above the 87.5 units level 1's next tier asks (from altitude 80 to 180): in level 1 it reads "
         "as 434."},
        {"the second tier at 110, the bubbles' box unknown", 2, 110.0f, false, false,
         "not above the 61.25 units level 1's next tier asks (from altitude 40 to 110): in level 1 it "
         "reads as 364."},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        PellivarLevelShape shape = ShapeMake(CAVE, 40.0f);
        for (int column = 0; column < shape.columns; ++column)
        {
            PellivarLevelShape::Cell& cell = shape.cells[static_cast<size_t>(column + c.row * shape.columns)];
            cell.top = cell.number == PLATFORM ? c.top : cell.top;
        }
        shape.startGiven = true;
        shape.start = Point2<float>(3, 4);
        shape.sprites = {SpriteAt(60, 12, c.row, c.top)};
        shape.sprites[0].boxKnown = true;
        shape.sprites[0].box = Box3<float>(-10, 1, -8, 20, 22, 16);
        shape.bubbleBoxKnown = c.bubbleBoxKnown;
        shape.bubbleBox = Box3<float>(-15, 4, -8, 30, 30, 16);
        PellivarConstants constants = ConstantsMake(340.0f);
        constants.PLAYER_SHOOT_BUBBLE_OFFSET = Point3<float>(18, 2, 0);
        constants.BUBBLE_STARTING_VELOCITY = Point3<float>(170, 0, 0);
        constants.BUBBLE_ENDING_VELOCITY = Point3<float>(0, 10, 0);
        constants.BUBBLE_LIFE_DURATION = 12000;
        constants.BUBBLE_MAX_ALTITUDE_OFFSET = 40;
        std::vector<std::string> faults;
        const PellivarLevelPlay play = PellivarLevelCheck::Check(shape, constants, &faults);
        EXPECT_EQ(play.jumpVelocity == 340.0f, c.kept) << play.jumpVelocity;
        ASSERT_EQ(faults.size(), 1u);
        EXPECT_EQ(faults[0],
                  "Constant \"PlayerJumpVelocity\" is 340; with \"GravityAcceleration\" 1050 a jump rises "
                  "53.36 units, " +
                      c.outcome);
    }
}

TEST(LevelCheckTest, AJumpWhoseTopLiesInTheRowOfAHigherTierLandsThereAndIsKept)
{
    // The cave's tiers 40 apart as the first level's, the shipped jump (53.36 units up), and the
    // second tier, with its two enemies, raised above the third, from 130 to 200. Jumping from the
    // first tier, at 40, the hero takes the depth of his altitude, which runs towards the third
    // tier's row and crosses the second's between the altitudes 75 and 115: his jump's top lies
    // there, below the second tier's top, and he lands on it. The jump is kept, without a word.
    for (float top = 130.0f; top <= 200.0f; top += 10.0f)
    {
        SCOPED_TRACE(top);
        PellivarLevelShape shape = ShapeMake(CAVE, 40.0f);
        for (int column = 0; column < shape.columns; ++column)
        {
            PellivarLevelShape::Cell& cell = shape.cells[static_cast<size_t>(column + 2 * shape.columns)];
            cell.top = cell.number == PLATFORM ? top : cell.top;
        }
        shape.startGiven = true;
        shape.start = Point2<float>(3, 4);
        shape.sprites = {SpriteAt(62, 4, 2, top), SpriteAt(63, 12, 2, top)};
        std::vector<std::string> faults;
        const PellivarLevelPlay play = PellivarLevelCheck::Check(shape, ConstantsMake(340.0f), &faults);
        EXPECT_EQ(faults, std::vector<std::string>());
        EXPECT_EQ(play.jumpVelocity, 340.0f);
    }
}

TEST(LevelCheckTest, AnEnemyIsKeptWhereACubeCarriesItOrCatchesItsFallAndLeftOutWhereNoneCan)
{
    // The cave's tiers 64 apart; each row's cells hold, from the left: '=' a platform at the row's
    // tier, '.' a pass-through cube far below it, '#' a wall, ' ' no cube.
    const std::vector<std::string> rows = {
        "#.........#", //
        "#= = =====#", //
        "#=.=.=====#", //
        "#= ==  =  #", //
        "#= =  ==.##", //
    };
    const char* const lost =
        ", and no cube below it catches its fall: it would fall for ever; it is left out, so "
        "that the level can be won.";
    struct Case
    {
        const char* what;
        PellivarLevelShape::Sprite sprite;
        // The warning, "" when the enemy is kept.
        std::string warning;
    } cases[] = {
        {"on a platform", SpriteAt(60, 1, 4), ""},
        // Set on the cube under it, it walks far below the floor, or on the rock.
        {"over a pass-through cube", SpriteAt(61, 1, 0, 256.0f),
         "Level 1: the enemy of Number 61 at 48|256|16 stands over a pass-through cube (Number 2); it is "
         "left out, so that the level can be won."},
        {"over a wall", SpriteAt(62, 0, 3, 64.0f),
         "Level 1: the enemy of Number 62 at 16|64|112 stands over a wall (Number 3); it is left out, so "
         "that the level can be won."},
        // Over the gap of the second tier, it falls onto the floor of the front row.
        {"over no cube, the floor below", SpriteAt(63, 6, 3, 64.0f), ""},
        // Over the gap of the top tier, it falls past the pass-through cube of the tier below far
        // above its top, and meets the tier after, over a gap in the floor.
        {"over no cube, a platform two tiers below", SpriteAt(66, 4, 1, 192.0f), ""},
        {"over no cube, nothing below it", SpriteAt(68, 5, 3, 64.0f),
         std::string("Level 1: the enemy of Number 68 at 176|64|112 stands over no cube") + lost},
        {"over no cube, only a pass-through cube below it, far under where it passes",
         SpriteAt(69, 2, 1, 192.0f),
         std::string("Level 1: the enemy of Number 69 at 80|192|48 stands over no cube") + lost},
        // Over a hole of the first tier, it falls onto the floor's cell in front: a pass-through
        // cube, under which it walks, or a wall, on whose top it stands.
        {"over no cube, a pass-through cube below it", SpriteAt(64, 8, 3, 64.0f),
         "Level 1: the enemy of Number 64 at 272|64|112 stands over no cube, and its fall ends on a "
         "pass-through cube (Number 2); it is left out, so that the level can be won."},
        {"over no cube, a wall below it", SpriteAt(65, 9, 3, 64.0f),
         "Level 1: the enemy of Number 65 at 304|64|112 stands over no cube, and its fall ends on a wall "
         "(Number 3); it is left out, so that the level can be won."},
        // Over the edge of the two, a walk's step takes it over either.
        {"over no cube, a pass-through cube and a wall below it",
         {64, Point3<float>(9.0f * CUBE, 64.0f, 3.5f * CUBE)},
         "Level 1: the enemy of Number 64 at 288|64|112 stands over no cube, and its fall ends on a "
         "pass-through cube (Number 2) or a wall (Number 3); it is left out, so that the level can be won."},
        {"outside the world", SpriteAt(77, 12, 4),
         std::string("Level 1: the enemy of Number 77 at 400|0|144 stands outside the world") + lost},
        {"a devil over no cube, nothing below it", SpriteAt(82, 5, 3, 64.0f), ""},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        PellivarLevelShape shape = ShapeMake(rows);
        shape.startGiven = true;
        shape.start = Point2<float>(1, 4);
        shape.sprites = {SpriteAt(60, 3, 4), c.sprite};
        std::vector<std::string> faults;
        const PellivarLevelPlay play = PellivarLevelCheck::Check(shape, ConstantsMake(), &faults);
        EXPECT_EQ(play.enemiesLeftOut, c.warning.empty() ? std::vector<int>() : std::vector<int>{1});
        EXPECT_EQ(faults,
                  c.warning.empty() ? std::vector<std::string>() : std::vector<std::string>{c.warning});
    }
}
TEST(LevelCheckTest, TheLeastAltitudeAtWhichTheDepthInTheAirLiesInARangeIsFound)
{
    // Platforms at 30 and 10 (front edges 80 and 50): below 10 the depth is 46, from 10 to 30 it
    // runs to 76, above 30 it stays there.
    // The cubes in grid order, and whether each carries (its height's platform made or known): the
    // one place that tells the game's cube table and the check's cells which cubes carry.
    struct Added
    {
        int number;
        float top, backZ, frontZ;
        bool carries;
    } added[] = {
        {10, 10.0f, 30.0f, 50.0f, true},   {10, 30.0f, 60.0f, 80.0f, true},
        {10, 30.5f, 0.0f, 32.0f, true},    {PASS_THROUGH, 90.0f, 0.0f, 32.0f, false},
        {WALL, 90.0f, 0.0f, 32.0f, false},
    };
    PellivarPlatforms platforms;
    for (const Added& a : added)
    {
        EXPECT_EQ(platforms.CubeAdd(a.number, a.top, a.backZ, a.frontZ), a.carries)
            << a.number << " at " << a.top;
    }
    platforms.Sort();
    ASSERT_EQ(platforms.list.size(), 2u) << "one platform per height, none of a pass-through cube or a wall";
    const float UNBOUNDED = std::numeric_limits<float>::infinity();
    struct Case
    {
        float zLow, zHigh, top, lowest;
    } cases[] = {
        {40.0f, 50.0f, 100.0f, -UNBOUNDED}, {60.0f, 62.0f, 100.0f, 10.0f + 20.0f * 14.0f / 30.0f},
        {60.0f, 62.0f, 15.0f, UNBOUNDED},   {76.0f, 80.0f, 100.0f, 30.0f},
        {76.0f, 80.0f, 29.0f, UNBOUNDED},   {90.0f, 99.0f, 100.0f, UNBOUNDED},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(std::to_string(c.zLow) + " to " + std::to_string(c.zHigh) + " up to " +
                     std::to_string(c.top));
        const float lowest = platforms.LowestAtDepthGet(c.zLow, c.zHigh, c.top, 0.0f);
        EXPECT_FLOAT_EQ(lowest, c.lowest);
        if (std::isfinite(lowest))
        {
            // The depth there lies in the range, and a little lower it does not.
            EXPECT_GE(platforms.DepthGet(lowest, 0.0f), c.zLow - 1e-4f);
            EXPECT_LT(platforms.DepthGet(lowest - 0.1f, 0.0f), c.zLow);
        }
    }
    // Without a platform the depth is the caller's own, at every altitude.
    platforms.list.clear();
    EXPECT_EQ(platforms.LowestAtDepthGet(40.0f, 50.0f, 100.0f, 45.0f), -UNBOUNDED);
    EXPECT_EQ(platforms.LowestAtDepthGet(40.0f, 50.0f, 100.0f, 55.0f), UNBOUNDED);
}
} // namespace
