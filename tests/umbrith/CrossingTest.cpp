// What an Umbrith level needs to be played, checked on small grids written as text: a player
// that starts on a cube it can stand on and leave by a hop (else the nearest such cube off the
// roads and rivers, warned), a goal the hops reach across rivers only where logs can be while the
// level's time runs (the lanes run before play and through the fly-in), and time for the shortest
// crossing's hops; the bonuses count as the game plays them; a level that cannot be won, or only
// with a bonus, is named with its cause, once, and a level that may be won is not. On the real data
// the game reads each level's grid as datacheck reads it from the files, and starts the player
// where the check says: a sprite over no cube, which stood still, can hop; one beside a road is
// not run over; and a lane whose logs come seldom, which the check leaves alone, may bring one.
#include "Debug.h"
#include "FileManager.h"
#include "JSONValue.h"
#include "SpritePlace.h"
#include "TestSupport.h"
#include "UmbrithCrossing.h"
#include "UmbrithTestSupport.h"
#include "Vorn/VornCubeCommon.h"
#include "Vorn/VornManagerOpenGL.h"
#include "Vorn/VornSprite.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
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

// A grid from rows of text ('.' no cube), the player's sprite at the middle of (column, row), no
// bonus and no log template.
UmbrithCrossing Grid(const std::vector<std::string>& rows, int column, int row)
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
    crossing.playerFound = true;
    crossing.start = Point3<float>(CUBE * (column + 0.5f), 3.0f, CUBE * (row + 0.5f) - 0.01f);
    return crossing;
}

// A bonus of Number waiting above the middle of (column, row).
void BonusPut(UmbrithCrossing* crossing, int number, int column, int row)
{
    crossing->bonuses.push_back({number, Point3<float>(CUBE * (column + 0.5f), 200.0f, CUBE * (row + 0.5f))});
}

// A level of 30 s whose log lanes try every 4 s, half of the tries spawning a log that drifts at
// 30 units/s.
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

// The shipped rules: a hop of 170 ms, a fly-in of 2.4 s, bonuses that drop at 65 %, a time bonus
// of 15 s and a fast bonus of 1.6.
UmbrithConstants Rules()
{
    UmbrithConstants rules;
    rules.PLAYER_MOVEMENT_DURATION = 170;
    rules.CAMERA_FLYIN_DURATION = 2400;
    rules.BONUS_DROP_CHANCE = 65;
    rules.BONUS_TIME = 15000;
    rules.BONUS_SPEED_UP_FACTOR = 1.6f;
    return rules;
}

TEST(CrossingTest, WhatALevelNeedsToBePlayedIsCheckedWithOneWarningEach)
{
    // The river of row 1 is fed from column 0; the goal lies behind it between hedges. The lanes
    // run 50 s before the fly-in (2.4 s), so that the level's time of 30 s is out when they have
    // run 82.4 s.
    const std::vector<std::string> sound = {"H*H", "LWW", "GGG"};
    typedef void (*Change)(UmbrithLevelData*, UmbrithConstants*, UmbrithCrossing*);
    struct Case
    {
        const char* what;
        std::vector<std::string> rows;
        int column, row;
        Change change;
        int startColumn, startRow;
        const char* warning;
    };
    const Change none = [](UmbrithLevelData*, UmbrithConstants*, UmbrithCrossing*) {};
    const Case cases[] = {
        {"sound", sound, 1, 2, none, 1, 2, nullptr},
        {"over no cube",
         {"H*H", "LWW", "G.G"},
         1,
         2,
         none,
         0,
         2,
         "Level 1: the player's start (column 1, row 2) stands over no cube: the player starts on the "
         "nearest cube to stand on and leave off the roads and rivers, column 0, row 2.\n"},
        {"outside the grid", sound, 1, 5, none, 1, 2,
         "Level 1: the player's start (column 1, row 5) stands over no cube: the player starts on the "
         "nearest cube to stand on and leave off the roads and rivers, column 1, row 2.\n"},
        {"on water", sound, 1, 1, none, 1, 2,
         "Level 1: the player's start (column 1, row 1) stands on water: the player starts on the nearest "
         "cube to stand on and leave off the roads and rivers, column 1, row 2.\n"},
        // The hedge above it can be left: a hop down is allowed from any height.
        {"walled in",
         {"H*H", "LWW", "GHG", "HRH", "HHH"},
         1,
         3,
         none,
         1,
         2,
         "Level 1: the player's start (column 1, row 3) stands on a cube no hop leaves: the player starts on "
         "the nearest cube to stand on and leave off the roads and rivers, column 1, row 2.\n"},
        // The road above the start's hole is as near as the verges beside it, and comes first: the
        // player started under the traffic.
        {"a road as near as the verge",
         {"H*H", "LWW", "GGG", "CRR", "G.G"},
         1,
         4,
         none,
         0,
         4,
         "Level 1: the player's start (column 1, row 4) stands over no cube: the player starts on the "
         "nearest cube to stand on and leave off the roads and rivers, column 0, row 4.\n"},
        {"nearer than any verge",
         {"G*G", "CRR", "..."},
         1,
         2,
         none,
         0,
         0,
         "Level 1: the player's start (column 1, row 2) stands over no cube: the player starts on the "
         "nearest cube to stand on and leave off the roads and rivers, column 0, row 0.\n"},
        {"only roads",
         {"*..", "CRR", "..."},
         1,
         2,
         none,
         1,
         1,
         "Level 1: the player's start (column 1, row 2) stands over no cube: the player starts on the "
         "nearest cube to stand on and leave (each lies on a road or river), column 1, row 1.\n"},
        {"no sprite", sound, 1, 2,
         [](UmbrithLevelData*, UmbrithConstants*, UmbrithCrossing* c)
         {
             c->playerFound = false;
             c->startPointFound = true;
         },
         1, 2,
         "Level 1's map has no player sprite (template Number 1 to 4): the player starts at the definition's "
         "\"PlayerStartPointInCubes\", column 1, row 2.\n"},
        {"no goal",
         {"HHH", "LWW", "GGG"},
         1,
         2,
         none,
         1,
         2,
         "Level 1 has no goal cube (template Number 43): it cannot be won.\n"},
        {"goal walled off",
         {"H*H", "HHH", "GGG"},
         1,
         2,
         none,
         1,
         2,
         "Level 1 cannot be won: no goal cube can be reached from the player's start by hops.\n"},
        {"river without logs",
         {"H*H", "WWW", "GGG"},
         1,
         2,
         none,
         1,
         2,
         "Level 1 cannot be won: the river in row 1 has no log lane.\n"},
        // The walk-on-water bonus carries the player over any river once it has dropped where the
        // player can go; beyond the river it cannot be had.
        {"walk on water",
         {"H*H", "WWW", "GGG"},
         1,
         2,
         [](UmbrithLevelData*, UmbrithConstants*, UmbrithCrossing* c) { BonusPut(c, 87, 2, 2); },
         1,
         2,
         "Level 1 can be won only with the walk-on-water bonus: the river in row 1 has no log lane.\n"},
        {"a surprise",
         {"H*H", "WWW", "GGG"},
         1,
         2,
         [](UmbrithLevelData*, UmbrithConstants*, UmbrithCrossing* c) { BonusPut(c, 84, 0, 2); },
         1,
         2,
         "Level 1 can be won only with the walk-on-water bonus: the river in row 1 has no log lane.\n"},
        {"walk on water beyond the river",
         {"H*H", "WWW", "GGG"},
         1,
         2,
         [](UmbrithLevelData*, UmbrithConstants*, UmbrithCrossing* c) { BonusPut(c, 87, 0, 0); },
         1,
         2,
         "Level 1 cannot be won: the river in row 1 has no log lane.\n"},
        {"no bonus drops",
         {"H*H", "WWW", "GGG"},
         1,
         2,
         [](UmbrithLevelData*, UmbrithConstants* r, UmbrithCrossing* c)
         {
             BonusPut(c, 87, 2, 2);
             r->BONUS_DROP_CHANCE = 0;
         },
         1,
         2,
         "Level 1 cannot be won: the river in row 1 has no log lane.\n"},
        // A lane with a chance brings logs now and then: one may lie where the player crosses.
        {"logs about every 50.7 s", sound, 1, 2,
         [](UmbrithLevelData* d, UmbrithConstants*, UmbrithCrossing*)
         {
             d->time = 36;
             d->logArrowData[0] = {2, 28, 1679};
         },
         1, 2, nullptr},
        {"logs about every 37.3 s", sound, 1, 2,
         [](UmbrithLevelData* d, UmbrithConstants*, UmbrithCrossing*)
         {
             d->time = 36;
             d->logArrowData[0] = {3, 28, 5000};
         },
         1, 2, nullptr},
        {"3 s to cross", sound, 1, 2,
         [](UmbrithLevelData* d, UmbrithConstants*, UmbrithCrossing*)
         {
             d->time = 3;
             d->logArrowData[0] = {50, 28, 5000};
         },
         1, 2, nullptr},
        {"no log", sound, 1, 2,
         [](UmbrithLevelData* d, UmbrithConstants*, UmbrithCrossing*) { d->logArrowData[0].chance = 0; }, 1,
         2, "Level 1 cannot be won: \"LevelData/0/LogArrowData/0/Random\" is 0: its lane spawns no log.\n"},
        // The first try comes when the lanes have run the delay: during the fly-in a log still
        // comes in time, after the level's time (1 s, out at 53.4 s) none does.
        {"the first log in the fly-in", sound, 1, 2,
         [](UmbrithLevelData* d, UmbrithConstants*, UmbrithCrossing*)
         {
             d->time = 1;
             d->logArrowData[0].delay = 52000;
         },
         1, 2, nullptr},
        {"the first log after the time", sound, 1, 2,
         [](UmbrithLevelData* d, UmbrithConstants*, UmbrithCrossing*)
         {
             d->time = 1;
             d->logArrowData[0].delay = 53400;
         },
         1, 2,
         "Level 1 cannot be won: \"LevelData/0/LogArrowData/0/Delay\" is 53400: its first log comes when "
         "the lanes have run 53.4 s, after the level's time is out (53.4 s with the lanes' run before play "
         "and the fly-in).\n"},
        {"a time bonus gives the first log time", sound, 1, 2,
         [](UmbrithLevelData* d, UmbrithConstants*, UmbrithCrossing* c)
         {
             d->time = 1;
             d->logArrowData[0].delay = 53400;
             BonusPut(c, 80, 0, 2);
         },
         1, 2, nullptr},
        {"standing logs", sound, 1, 2,
         [](UmbrithLevelData* d, UmbrithConstants*, UmbrithCrossing*) { d->logArrowData[0].speed = 0; }, 1, 2,
         "Level 1 cannot be won: \"LevelData/0/LogArrowData/0/Speed\" is 0: its logs stand where they "
         "spawn.\n"},
        // A log of 94 units standing on its spawn cube lies over the water beside it.
        {"a standing log beside the bank", sound, 1, 2,
         [](UmbrithLevelData* d, UmbrithConstants*, UmbrithCrossing* c)
         {
             d->logArrowData[0].speed = 0;
             c->logBoxes[0] = Box3<float>(-47.0f, -4.0f, -8.0f, 94.0f, 12.0f, 16.0f);
         },
         1, 2, nullptr},
        {"standing logs after the time", sound, 1, 2,
         [](UmbrithLevelData* d, UmbrithConstants*, UmbrithCrossing* c)
         {
             d->logArrowData[0] = {50, 0, 1000000};
             c->logBoxes[0] = Box3<float>(-47.0f, -4.0f, -8.0f, 94.0f, 12.0f, 16.0f);
         },
         1, 2,
         "Level 1 cannot be won: \"LevelData/0/LogArrowData/0/Delay\" is 1000000: its first log comes when "
         "the lanes have run 1000.0 s, after the level's time is out (82.4 s with the lanes' run before play "
         "and the fly-in).\n"},
        // A lane of the other record across the same river still carries the player.
        {"a second lane",
         {"H*H", "LWW", "WWl", "GGG"},
         1,
         3,
         [](UmbrithLevelData* d, UmbrithConstants*, UmbrithCrossing*) { d->logArrowData[0].chance = 0; },
         1,
         3,
         "Level 1 cannot be won: \"LevelData/0/LogArrowData/0/Random\" is 0: its lane spawns no log.\n"},
        {"a way round",
         {"G*G", "LWG", "GGG"},
         1,
         2,
         [](UmbrithLevelData* d, UmbrithConstants*, UmbrithCrossing*) { d->logArrowData[0].chance = 0; },
         1,
         2,
         nullptr},
        {"the first log late, no time limit", sound, 1, 2,
         [](UmbrithLevelData* d, UmbrithConstants*, UmbrithCrossing*)
         {
             d->logArrowData[0].delay = 1000000;
             d->time = 0;
         },
         1, 2, nullptr},
        {"time for one hop",
         {"H*H", "GGG", "GGG"},
         1,
         2,
         [](UmbrithLevelData* d, UmbrithConstants* r, UmbrithCrossing*)
         {
             d->time = 1;
             r->PLAYER_MOVEMENT_DURATION = 1000;
         },
         1,
         2,
         "Constant \"LevelData/0/Time\" is 1; the shortest crossing of level 1 takes 2 hops of 1000 ms "
         "(\"PlayerMovementDuration\"), 2.00 s: the level cannot be won.\n"},
        {"time for the hops",
         {"H*H", "GGG", "GGG"},
         1,
         2,
         [](UmbrithLevelData* d, UmbrithConstants* r, UmbrithCrossing*)
         {
             d->time = 1;
             r->PLAYER_MOVEMENT_DURATION = 400;
         },
         1,
         2,
         nullptr},
        // A time bonus adds 15 s; the fast bonus makes the two hops last 1.25 s, still more than 1 s.
        {"time for one hop and a time bonus",
         {"H*H", "GGG", "GGG"},
         1,
         2,
         [](UmbrithLevelData* d, UmbrithConstants* r, UmbrithCrossing* c)
         {
             d->time = 1;
             r->PLAYER_MOVEMENT_DURATION = 1000;
             BonusPut(c, 80, 0, 2);
         },
         1,
         2,
         "Constant \"LevelData/0/Time\" is 1; the shortest crossing of level 1 takes 2 hops of 1000 ms "
         "(\"PlayerMovementDuration\"), 2.00 s: the level can be won only with its time or fast bonuses.\n"},
        {"time for one hop and a fast bonus",
         {"H*H", "GGG", "GGG"},
         1,
         2,
         [](UmbrithLevelData* d, UmbrithConstants* r, UmbrithCrossing* c)
         {
             d->time = 1;
             r->PLAYER_MOVEMENT_DURATION = 1000;
             BonusPut(c, 81, 0, 2);
         },
         1,
         2,
         "Constant \"LevelData/0/Time\" is 1; the shortest crossing of level 1 takes 2 hops of 1000 ms "
         "(\"PlayerMovementDuration\"), 2.00 s: the level cannot be won.\n"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        UmbrithCrossing crossing = Grid(c.rows, c.column, c.row);
        UmbrithLevelData data = Level();
        UmbrithConstants rules = Rules();
        c.change(&data, &rules, &crossing);
        LogRecorder log;
        log.Start();
        const int faults = crossing.Check(data, rules);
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
    EXPECT_EQ(crossing.Check(data, Rules()), 1);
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
        EXPECT_EQ(played.bonuses, files.bonuses);
        EXPECT_EQ(played.bonuses.size(), 8u);
        for (int i = 0; i < 2; i++)
        {
            EXPECT_EQ(played.logBoxes[i], files.logBoxes[i]);
            EXPECT_GT(files.logBoxes[i].width * files.logBoxes[i].depth, 0.0f) << "a log template's box";
        }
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
    EXPECT_EQ(crossing.Check(game.level, game), 1);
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

TEST_F(CrossingGameTest, AStartOverNoCubeBesideARoadIsMovedOffTheRoadWhereTheTrafficPasses)
{
    // Level 1's first road leaves the world at its last column, above a hedge: a player's sprite
    // over that hole is as near to the road's last cube as to the hedge, and the road's came first
    // in the grid. Started on the road the player was run over; on the hedge, where the check
    // puts it, the traffic passes for 20 s.
    GameStart(7);
    PlayReach();
    VornManagerOpenGL& world = VornManagerOpenGL::instance;
    const int columns = static_cast<int>(world.worldSizeInCubes.x);
    int spawnColumn = -1, road = -1;
    CellFind(3, &spawnColumn, &road);
    ASSERT_EQ(spawnColumn, 0) << "the road is fed from its left end";
    int hole = spawnColumn;
    while (hole < columns && CubeAt(hole, road))
    {
        hole++;
    }
    ASSERT_LT(hole, columns) << "the road leaves the world";
    ASSERT_NE(CubeAt(hole, road + 1), nullptr);
    SpritePlace::PositionSet(player.sprite, Point3<float>(CUBE * (hole + 0.5f), 3.0f, CUBE * (road + 0.5f)));
    UmbrithCrossing crossing = MainGame::CrossingGet(1);
    EXPECT_EQ(crossing.Check(game.level, game), 1);
    const std::string warnings = WarningsTake();
    EXPECT_NE(
        warnings.find("stands over no cube: the player starts on the nearest cube to stand on and leave off "
                      "the roads and rivers, column " +
                      std::to_string(hole) + ", row " + std::to_string(road + 1) + "."),
        std::string::npos)
        << warnings;
    ASSERT_EQ(crossing.startCell, hole + (road + 1) * columns);
    const struct
    {
        const char* what;
        int cell;
        bool hit;
    } cases[] = {{"the hedge", crossing.startCell, false}, {"the road", hole - 1 + road * columns, true}};
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.what);
        player.LevelInit(world.CubeGet(c.cell));
        game.StateSet(MainGame::STATE_PLAY);
        // The level's whole time: the time's end costs no life here.
        game.timeRemaining = game.level.time * 1000;
        const int lives = player.lives;
        for (int frame = 0; frame < 1250 && player.lives == lives; ++frame)
        {
            Frame(16);
        }
        EXPECT_EQ(player.lives < lives, c.hit);
        // The next start from the level's own sprite.
        EXPECT_TRUE(Until([&]() { return game.state == MainGame::STATE_PLAY; }));
        WarningsTake();
    }
}

TEST_F(CrossingGameTest, ALaneWhoseLogsComeSeldomMayBringOneOntoItsRiverWhileTheTimeRuns)
{
    // Level 1's first log lane at a chance of 2 % a try, its tries 1679 ms apart (a log about every
    // 50.7 s, longer than the level's 36 s): with the lanes' 50 s run before play and the fly-in,
    // a log lies on its river while the level's time runs in some of these seeded games, and the
    // check says nothing. At a chance of 0 none comes, and the check names the lane.
    const struct
    {
        int chance;
        bool logs;
        const char* warning;
    } cases[] = {
        {2, true, nullptr},
        {0, false,
         "Level 1 can be won only with the walk-on-water bonus: \"LevelData/0/LogArrowData/0/Random\" is 0: "
         "its "
         "lane spawns no log.\n"},
    };
    const unsigned GAMES = 8;
    for (const auto& c : cases)
    {
        SCOPED_TRACE("chance " + std::to_string(c.chance));
        JSONValue* lane = theConsts->Get("LevelData")->Get(0)->Get("LogArrowData")->Get(0);
        lane->Set("Delay", 1679);
        lane->Set("Random", c.chance);
        lane->Set("Speed", 28);
        unsigned withLog = 0;
        for (unsigned seed = 1; seed <= GAMES; ++seed)
        {
            // The bonus drops' timer, which only the program's start clears, as a new program has it.
            game.bonusDropTimer = 0;
            GameStart(seed);
            const std::string warnings = WarningsTake();
            const size_t level = warnings.find("Level 1");
            EXPECT_EQ(warnings.substr(level == std::string::npos ? warnings.size() : level),
                      c.warning ? c.warning : "");
            int column = -1, river = -1;
            CellFind(28, &column, &river);
            ASSERT_GE(river, 0);
            // The player waits on its verge until the anvil falls.
            bool log = false;
            for (int frame = 0; frame < 3000 && !log && game.state != MainGame::STATE_OUT_OF_TIME; ++frame)
            {
                Frame(16);
                const bool playing =
                    game.state == MainGame::STATE_PLAY || game.state == MainGame::STATE_TRAFFIC_FROZEN;
                for (int i = 0; playing && i < VornManagerOpenGL::instance.sprites.SizeGet(); i++)
                {
                    const VornSprite* s = VornManagerOpenGL::instance.sprites[i];
                    log = log || (s->templateNumber == MainGame::NUMBER_LOG_ALONG_X && !s->removeRequested &&
                                  static_cast<int>(SpritePlace::PositionGet(s).z / CUBE) == river);
                }
            }
            withLog += log ? 1 : 0;
            GameStop();
            WarningsTake();
        }
        std::printf("[ seldom   ] chance %d: a log on the river within the level's time in %u of %u games\n",
                    c.chance, withLog, GAMES);
        EXPECT_EQ(withLog > 0, c.logs);
    }
}
