// What an Umbrith level needs to be played, checked on small grids written as text: a player
// that starts on a cube it can stand on and leave by a hop (else the nearest such cube, warned), a
// goal the hops reach across rivers only where logs come, and time for the shortest crossing's
// hops; a level that cannot be won is named with its cause, once. On the real data the game reads
// each level's grid as datacheck reads it from the files, and starts the player where the check
// says: a sprite over no cube, which stood still, can hop.
#include "Debug.h"
#include "FileManager.h"
#include "SpritePlace.h"
#include "TestSupport.h"
#include "UmbrithCrossing.h"
#include "UmbrithTestSupport.h"
#include "Vorn/VornCubeCommon.h"
#include "Vorn/VornManagerOpenGL.h"
#include "Vorn/VornSprite.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

using namespace Velmora;
using namespace Velmora::TestSupport;

namespace
{
const float CUBE = 32.0f;

// A cell's template Number and top: hedge, grass, road, water, goal, a log spawn cube of record 0
// drifting towards +x and one of record 1 towards -x, and a vehicle spawn cube.
const std::map<char, std::pair<int, float>> LEGEND = {
    {'H', {51, 23.0f}}, {'G', {50, 3.0f}},  {'R', {52, 0.0f}},  {'W', {44, -2.0f}},
    {'*', {43, 3.0f}},  {'L', {28, -2.0f}}, {'l', {33, -2.0f}}, {'C', {3, 0.0f}},
};

// A grid from rows of text ('.' no cube), the player's sprite at the middle of (column, row).
UmbrithCrossing Grid(const std::vector<std::string>& rows, int column, int row, bool sprite = true)
{
    UmbrithCrossing crossing;
    crossing.level = 1;
    crossing.columns = static_cast<int>(rows[0].size());
    crossing.rows = static_cast<int>(rows.size());
    crossing.cubeWidth = crossing.cubeDepth = CUBE;
    for (const std::string& text : rows)
    {
        for (char c : text)
        {
            const auto found = LEGEND.find(c);
            crossing.numbers.push_back(found == LEGEND.end() ? 0 : found->second.first);
            crossing.tops.push_back(found == LEGEND.end() ? 0.0f : found->second.second);
        }
    }
    crossing.playerFound = sprite;
    crossing.startPointFound = !sprite;
    crossing.start = Point3<float>(CUBE * (column + 0.5f), 3.0f, CUBE * (row + 0.5f) - 0.01f);
    return crossing;
}

// A level of 30 s whose log lanes spawn one log every 5 s at most, drifting at 30 units/s.
UmbrithLevelData Level()
{
    UmbrithLevelData data;
    data.time = 30;
    for (ArrowData& lane : data.logArrowData)
    {
        lane = {50, 30, 4000};
    }
    return data;
}

TEST(CrossingTest, WhatALevelNeedsToBePlayedIsCheckedWithOneWarningEach)
{
    // The river of row 1 is fed from column 0; the goal lies behind it between hedges.
    const std::vector<std::string> sound = {"H*H", "LWW", "GGG"};
    struct Case
    {
        const char* what;
        std::vector<std::string> rows;
        int column, row;
        bool sprite;
        void (*change)(UmbrithLevelData*);
        unsigned hop;
        int startColumn, startRow;
        const char* warning;
    };
    const auto none = [](UmbrithLevelData*) {};
    const Case cases[] = {
        {"sound", sound, 1, 2, true, none, 170, 1, 2, nullptr},
        {"over no cube",
         {"H*H", "LWW", "G.G"},
         1,
         2,
         true,
         none,
         170,
         0,
         2,
         "Level 1: the player's start (column 1, row 2) stands over no cube: the player starts on the "
         "nearest "
         "cube to stand on and leave, column 0, row 2.\n"},
        {"outside the grid", sound, 1, 5, true, none, 170, 1, 2,
         "Level 1: the player's start (column 1, row 5) stands over no cube: the player starts on the "
         "nearest "
         "cube to stand on and leave, column 1, row 2.\n"},
        {"on water", sound, 1, 1, true, none, 170, 1, 2,
         "Level 1: the player's start (column 1, row 1) stands on water: the player starts on the nearest "
         "cube "
         "to stand on and leave, column 1, row 2.\n"},
        // The hedge above it can be left: a hop down is allowed from any height.
        {"walled in",
         {"H*H", "LWW", "GHG", "HRH", "HHH"},
         1,
         3,
         true,
         none,
         170,
         1,
         2,
         "Level 1: the player's start (column 1, row 3) stands on a cube no hop leaves: the player starts on "
         "the nearest cube to stand on and leave, column 1, row 2.\n"},
        {"no sprite", sound, 1, 2, false, none, 170, 1, 2,
         "Level 1's map has no player sprite (template Number 1 to 4): the player starts at the definition's "
         "\"PlayerStartPointInCubes\", column 1, row 2.\n"},
        {"no goal",
         {"HHH", "LWW", "GGG"},
         1,
         2,
         true,
         none,
         170,
         1,
         2,
         "Level 1 has no goal cube (template Number 43): it cannot be won.\n"},
        {"goal walled off",
         {"H*H", "HHH", "GGG"},
         1,
         2,
         true,
         none,
         170,
         1,
         2,
         "Level 1 cannot be won: no goal cube can be reached from the player's start by hops.\n"},
        {"river without logs",
         {"H*H", "WWW", "GGG"},
         1,
         2,
         true,
         none,
         170,
         1,
         2,
         "Level 1 cannot be won: the river in row 1 has no log lane.\n"},
        {"logs once in 104 s", sound, 1, 2, true,
         [](UmbrithLevelData* d) {
             d->logArrowData[0] = {1, 30, 5000};
         },
         170, 1, 2,
         "Level 1 cannot be won: \"LevelData/0/LogArrowData/0/Random\" is 1: its logs come about every 104.0 "
         "s, "
         "less often than once in the level's 30 s.\n"},
        {"no log", sound, 1, 2, true, [](UmbrithLevelData* d) { d->logArrowData[0].chance = 0; }, 170, 1, 2,
         "Level 1 cannot be won: \"LevelData/0/LogArrowData/0/Random\" is 0: its lane spawns no log.\n"},
        {"standing logs", sound, 1, 2, true, [](UmbrithLevelData* d) { d->logArrowData[0].speed = 0; }, 170,
         1, 2,
         "Level 1 cannot be won: \"LevelData/0/LogArrowData/0/Speed\" is 0: its logs stand where they "
         "spawn.\n"},
        // A lane of the other record across the same river still carries the player.
        {"a second lane",
         {"H*H", "LWW", "WWl", "GGG"},
         1,
         3,
         true,
         [](UmbrithLevelData* d) { d->logArrowData[0].chance = 0; },
         170,
         1,
         3,
         "Level 1 cannot be won: \"LevelData/0/LogArrowData/0/Random\" is 0: its lane spawns no log.\n"},
        {"a way round",
         {"G*G", "LWG", "GGG"},
         1,
         2,
         true,
         [](UmbrithLevelData* d) { d->logArrowData[0].chance = 0; },
         170,
         1,
         2,
         nullptr},
        {"rare logs, no time limit", sound, 1, 2, true,
         [](UmbrithLevelData* d)
         {
             d->logArrowData[0] = {1, 30, 5000};
             d->time = 0;
         },
         170, 1, 2, nullptr},
        {"time for one hop",
         {"H*H", "GGG", "GGG"},
         1,
         2,
         true,
         [](UmbrithLevelData* d) { d->time = 1; },
         1000,
         1,
         2,
         "Constant \"LevelData/0/Time\" is 1; the shortest crossing of level 1 takes 2 hops of 1000 ms "
         "(\"PlayerMovementDuration\"), 2.00 s: the level cannot be won.\n"},
        {"time for the hops",
         {"H*H", "GGG", "GGG"},
         1,
         2,
         true,
         [](UmbrithLevelData* d) { d->time = 1; },
         400,
         1,
         2,
         nullptr},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        UmbrithCrossing crossing = Grid(c.rows, c.column, c.row, c.sprite);
        UmbrithLevelData data = Level();
        c.change(&data);
        LogRecorder log;
        log.Start();
        const int faults = crossing.Check(data, c.hop);
        const std::string warnings = log.Take();
        log.Stop();
        DebugWarningEncounteredReset();
        EXPECT_EQ(warnings, c.warning ? c.warning : "");
        EXPECT_EQ(faults, c.warning ? 1 : 0);
        EXPECT_EQ(crossing.startCell, c.startColumn + c.startRow * crossing.columns);
    }
    // With record 1's chance 0 as well, both lanes are named: the second's spawn cube, which the
    // player can reach, borders the first's river.
    UmbrithCrossing crossing = Grid({"H*H", "LWW", "WWl", "GGG"}, 1, 3);
    UmbrithLevelData data = Level();
    data.logArrowData[0].chance = data.logArrowData[1].chance = 0;
    LogRecorder log;
    log.Start();
    EXPECT_EQ(crossing.Check(data, 170), 1);
    EXPECT_EQ(log.Take(),
              "Level 1 cannot be won: \"LevelData/0/LogArrowData/0/Random\" is 0: its lane spawns no "
              "log; \"LevelData/0/LogArrowData/1/Random\" is 0: its lane spawns no log.\n");
    log.Stop();
    DebugWarningEncounteredReset();
}

class CrossingGameTest : public UmbrithFixture
{
};

TEST_F(CrossingGameTest, TheGameReadsEachLevelsGridAsDatacheckReadsItsFiles)
{
    // The grid as the game reads it when a level starts: its world loaded, before the player is
    // placed and the lanes are run.
    GameStart(7);
    VornManagerOpenGL& world = VornManagerOpenGL::instance;
    const int count = world.levelCount;
    ASSERT_GE(count, 6);
    for (int n = 1; n <= count; n++)
    {
        SCOPED_TRACE("level " + std::to_string(n));
        game.LevelDeinit();
        ASSERT_TRUE(world.LevelLoad(n));
        UmbrithCrossing files;
        ASSERT_TRUE(UmbrithCrossing::Load(theFiles, n, &files));
        const UmbrithCrossing played = MainGame::CrossingGet(n);
        EXPECT_EQ(played.columns, files.columns);
        EXPECT_EQ(played.rows, files.rows);
        EXPECT_EQ(played.numbers, files.numbers);
        EXPECT_EQ(played.tops, files.tops);
        EXPECT_TRUE(played.playerFound && files.playerFound);
        EXPECT_EQ(played.start, files.start);
        EXPECT_EQ(played.logs, files.logs);
    }
    EXPECT_EQ(WarningsTake(), "");
}

TEST_F(CrossingGameTest, APlayerWhoseSpriteStandsOverNoCubeStartsOnTheNearestCubeAndHops)
{
    // Level 1's road lanes leave the world at their downstream end: the player's sprite put there
    // stood still, as no hop leaves no cube.
    GameStart(7);
    PlayReach();
    int column = 0, row = 0;
    PlayerCellGet(&column, &row);
    const int columns = static_cast<int>(VornManagerOpenGL::instance.worldSizeInCubes.x);
    int hole = -1;
    for (int c = 0; c < columns && hole < 0; c++)
    {
        hole = CubeAt(c, row - 1) ? -1 : c;
    }
    ASSERT_GE(hole, 0) << "no empty cell in the road before the start";
    const Point3<float> over(CUBE * (hole + 0.5f), 3.0f, CUBE * (row - 1 + 0.5f));
    SpritePlace::PositionSet(player.sprite, over);
    EXPECT_FALSE(player.CanMove(Player::DIRECTION_BACK));

    UmbrithCrossing crossing = MainGame::CrossingGet(1);
    EXPECT_EQ(crossing.Check(game.level, game.PLAYER_MOVEMENT_DURATION), 1);
    const std::string warnings = WarningsTake();
    EXPECT_NE(warnings.find("Level 1: the player's start (column " + std::to_string(hole) + ", row " +
                            std::to_string(row - 1) +
                            ") stands over no cube: the player starts on the nearest "
                            "cube to stand on and leave"),
              std::string::npos)
        << warnings;
    ASSERT_GE(crossing.startCell, 0);
    player.LevelInit(VornManagerOpenGL::instance.CubeGet(crossing.startCell));
    int startColumn = -1, startRow = -1;
    PlayerCellGet(&startColumn, &startRow);
    EXPECT_EQ(startColumn + startRow * columns, crossing.startCell);
    game.StateSet(MainGame::STATE_PLAY);
    bool hopped = false;
    for (Player::Direction d :
         {Player::DIRECTION_BACK, Player::DIRECTION_LEFT, Player::DIRECTION_RIGHT, Player::DIRECTION_FRONT})
    {
        hopped = hopped || player.CanMove(d);
    }
    EXPECT_TRUE(hopped);
}
} // namespace
