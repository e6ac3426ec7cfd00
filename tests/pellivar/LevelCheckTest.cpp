// What a Pellivar level needs to be played, checked on small levels drawn as text: the start the
// hero can stand on and leave (walking, falling onto something, jumping to the next tier), the
// start over no cube or a cube that carries no one and what the level takes instead, a level with
// no usable cell, a jump too weak for the level's tiers, and enemies over no cube that carries them.
#include "PellivarConstants.h"
#include "PellivarLevelCheck.h"

#include <gtest/gtest.h>

#include <string>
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

PellivarLevelShape::Sprite SpriteAt(int number, int column, int row)
{
    return {number, Point3<float>((static_cast<float>(column) + 0.5f) * CUBE, 0.0f,
                                  (static_cast<float>(row) + 0.5f) * CUBE)};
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
    std::vector<std::string> faults;
    const PellivarConstants constants = ConstantsMake();
    const PellivarLevelPlay play = PellivarLevelCheck::Check(far, constants, &faults);
    EXPECT_EQ(faults.size(), 1u);
    EXPECT_GT(PellivarLevelCheck::JumpRiseGet(play.jumpVelocity, constants), 5e8f * 28.0f / 32.0f);
}

TEST(LevelCheckTest, AnEnemyOverNoCubeThatCarriesItIsLeftOutSoThatTheLevelCanBeWon)
{
    PellivarLevelShape shape = ShapeMake({"#.= #", "#===#"});
    shape.startGiven = true;
    shape.start = Point2<float>(1, 1);
    shape.sprites = {SpriteAt(61, 2, 0), SpriteAt(62, 1, 0), SpriteAt(68, 3, 0),
                     SpriteAt(77, 0, 1), SpriteAt(82, 1, 0), SpriteAt(60, 2, 1)};
    std::vector<std::string> faults;
    const PellivarLevelPlay play = PellivarLevelCheck::Check(shape, ConstantsMake(), &faults);
    // The devil (82) is no enemy the level must be rid of.
    EXPECT_EQ(play.enemiesLeftOut, (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(faults,
              (std::vector<std::string>{
                  "Level 1: the enemy of Number 62 at 48|0|16 stands over a pass-through cube (Number 2); "
                  "it is left out, so that the level can be won.",
                  "Level 1: the enemy of Number 68 at 112|0|16 stands over no cube; it is left out, so "
                  "that the level can be won.",
                  "Level 1: the enemy of Number 77 at 16|0|48 stands over a wall (Number 3); it is left "
                  "out, so that the level can be won.",
              }));
}
} // namespace
