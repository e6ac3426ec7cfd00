// What a Dusmere level needs to be played: the check on small grounds written by hand (a goal, a
// start the hero stands on and leaves for one by steps it climbs, the nearest cube it starts on
// instead), the ground as the game reads it from the world equal to the one datacheck reads from
// the files, and the playing screen moving the start of level 1 as the level starts.
#include "DusmereLevelCheck.h"
#include "DusmereTestSupport.h"
#include "FileManager.h"
#include "JSONValue.h"
#include "Memory.h"
#include "SpritePlace.h"
#include "TestSupport.h"
#include "Vorn/VornCubeCommon.h"
#include "Vorn/VornManagerOpenGL.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <sstream>
#include <string>
#include <vector>

using namespace Velmora;
using namespace Velmora::TestSupport;

namespace
{
// A ground of flat cubes 32 units wide, row 0 first, cells apart by blanks: '.' no cube, else a
// letter and the top's altitude ("A30"): A a plain cube, G a goal, X a deadly cube, D a door,
// W a breakable wall, M a moving cube. start: "x|y", or null for none.
DusmereLevelCheck::Ground GroundMake(const std::vector<std::string>& rows, const char* start)
{
    DusmereLevelCheck::Ground ground;
    ground.rows = static_cast<int>(rows.size());
    ground.cubeSize = Point2<float>(32.0f, 32.0f);
    for (const std::string& line : rows)
    {
        std::istringstream cells(line);
        std::string token;
        int columns = 0;
        while (cells >> token)
        {
            DusmereLevelCheck::Cell cell;
            if (token != ".")
            {
                const char kind = token[0];
                cell.cube = true;
                cell.number = kind == 'G'   ? 180
                              : kind == 'X' ? 165
                              : kind == 'D' ? 140
                              : kind == 'W' ? 150
                                            : 1;
                cell.moving = kind == 'M';
                const float top = std::stof(token.substr(1));
                for (float& edge : cell.edges)
                {
                    edge = top;
                }
            }
            ground.cells.push_back(cell);
            columns++;
        }
        ground.columns = columns;
    }
    ground.startGiven = start != nullptr;
    if (start)
    {
        sscanf(start, "%f|%f", &ground.start.x, &ground.start.y);
    }
    return ground;
}

TEST(DusmereLevelCheckTest, AStartTheHeroCannotLeaveForAGoalMovesToTheNearestCubeThatCan)
{
    QuibMemoryInit();
    struct Case
    {
        const char* what;
        std::vector<std::string> rows;
        const char* start;
        float maxChange;
        int faults;
        int column;
        int row;
        // Each a whole line of the warnings, in order.
        std::vector<std::string> warnings;
    } cases[] = {
        {"a sound level", {"G30 A30", "A30 A30"}, "0|1", 10, 0, 0, 1, {}},
        {"a start on a pillar (every step 120)",
         {"G30 A30 A30", "A30 A30 A30", "A30 A150 A30"},
         "1|2",
         10,
         1,
         1,
         1,
         {"Level 1's \"PlayerStartPointInCubes\" \"1|2\" reaches no goal cube by steps of at most "
          "\"MaxAltitudeChange\" 10; the hero starts on column 1, row 1, the nearest cube from which a goal "
          "can be reached."}},
        {"a wall of tall cubes across the way",
         {"G30 A30 A30", "A150 A150 A150", "A30 A30 A30"},
         "1|2",
         10,
         1,
         1,
         0,
         {"Level 1's \"PlayerStartPointInCubes\" \"1|2\" reaches no goal cube by steps of at most "
          "\"MaxAltitudeChange\" 10; the hero starts on column 1, row 0, the nearest cube from which a goal "
          "can be reached."}},
        // What opens or moves may make a way; a rider crosses a deadly cube.
        {"a door in the wall", {"G30 A30 A30", "A150 D150 A150", "A30 A30 A30"}, "1|2", 10, 0, 1, 2, {}},
        {"a breakable wall in the wall",
         {"G30 A30 A30", "A150 W150 A150", "A30 A30 A30"},
         "1|2",
         10,
         0,
         1,
         2,
         {}},
        {"a moving cube on the way", {"G30 M150 A30"}, "2|0", 10, 0, 2, 0, {}},
        {"a deadly cube on the way", {"G30 X30 A30"}, "2|0", 10, 0, 2, 0, {}},
        {"steps the hero climbs", {"G40 A30 A20"}, "2|0", 10, 0, 2, 0, {}},
        // Nothing climbs a step: only the goal itself reaches a goal.
        {"steps too high for a tiny climbing limit",
         {"G40 A30 A20"},
         "2|0",
         1e-6f,
         1,
         0,
         0,
         {"Level 1's \"PlayerStartPointInCubes\" \"2|0\" reaches no goal cube by steps of at most "
          "\"MaxAltitudeChange\" 1e-06; the hero starts on column 0, row 0, the nearest cube from which a "
          "goal "
          "can be reached."}},
        {"a start over no cube",
         {"G30 A30 ."},
         "2|0",
         10,
         1,
         1,
         0,
         {"Level 1's \"PlayerStartPointInCubes\" \"2|0\" stands over no cube; the hero starts on column 1, "
          "row "
          "0, the nearest cube from which a goal can be reached."}},
        {"a start outside the world",
         {"G30 A30 A30"},
         "9|-3",
         10,
         1,
         2,
         0,
         {"Level 1's \"PlayerStartPointInCubes\" \"9|-3\" stands over no cube; the hero starts on column 2, "
          "row 0, the nearest cube from which a goal can be reached."}},
        {"no start",
         {"G30 A30 A30"},
         nullptr,
         10,
         1,
         1,
         0,
         {"Level 1 has no \"PlayerStartPointInCubes\"; the hero starts on column 1, row 0, the nearest cube "
          "from which a goal can be reached."}},
        {"a start on a deadly cube",
         {"G30 A30 X30"},
         "2|0",
         10,
         1,
         1,
         0,
         {"Level 1's \"PlayerStartPointInCubes\" \"2|0\" stands on a deadly cube (Number 165); the hero "
          "starts "
          "on column 1, row 0, the nearest cube from which a goal can be reached."}},
        {"no goal",
         {"A30 A30"},
         "0|0",
         10,
         1,
         0,
         0,
         {"Level 1 has no goal cube (Numbers 180 to 184): it can be lost but not won."}},
        {"no goal and a start over no cube",
         {". A30"},
         "0|0",
         10,
         2,
         1,
         0,
         {"Level 1 has no goal cube (Numbers 180 to 184): it can be lost but not won.",
          "Level 1's \"PlayerStartPointInCubes\" \"0|0\" stands over no cube; the hero starts on column 1, "
          "row "
          "0, the nearest cube that does not kill."}},
        {"nothing to start on",
         {"X30 X30"},
         "0|0",
         10,
         2,
         -1,
         -1,
         {"Level 1 has no goal cube (Numbers 180 to 184): it can be lost but not won.",
          "Level 1's \"PlayerStartPointInCubes\" \"0|0\" stands on a deadly cube (Number 165); there is no "
          "cube "
          "to start on instead."}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        LogRecorder log;
        log.Start();
        DusmereLevelCheck check;
        EXPECT_EQ(check.Check(GroundMake(c.rows, c.start), 1, c.maxChange), c.faults);
        const std::string warnings = log.Take();
        log.Stop();
        EXPECT_EQ(check.column, c.column);
        EXPECT_EQ(check.row, c.row);
        EXPECT_EQ(check.moved,
                  !c.warnings.empty() && c.warnings.back().find("the hero starts on") != std::string::npos);
        std::string expected;
        for (const std::string& line : c.warnings)
        {
            expected += line + "\n";
        }
        // The log prefixes each line.
        std::string lines;
        for (size_t at = 0; at < warnings.size();)
        {
            const size_t end = warnings.find('\n', at);
            const std::string line = warnings.substr(at, end - at);
            const size_t level = line.find("Level ");
            lines += (level == std::string::npos ? line : line.substr(level)) + "\n";
            at = end == std::string::npos ? warnings.size() : end + 1;
        }
        EXPECT_EQ(lines, expected);
    }
}

class LevelCheckTest : public DusmereFixture
{
};

TEST_F(LevelCheckTest, TheGameAndDatacheckReadEveryLevelsGroundAlikeAndFindItSound)
{
    GameStart(3);
    VornManagerOpenGL& world = VornManagerOpenGL::instance;
    const int count = world.levelCount;
    ASSERT_GE(count, 5);
    for (int n = 1; n <= count; ++n)
    {
        SCOPED_TRACE("level " + std::to_string(n));
        game.LevelLoad(n);
        ASSERT_TRUE(game.levelReady);
        const DusmereLevelCheck::Ground played = DusmereLevelCheck::WorldGroundGet(world);
        DusmereLevelCheck::Ground checked;
        ASSERT_TRUE(DusmereLevelCheck::FilesGroundGet(theFiles, n, &checked));
        ASSERT_EQ(played.columns, checked.columns);
        ASSERT_EQ(played.rows, checked.rows);
        EXPECT_EQ(played.cubeSize, checked.cubeSize);
        EXPECT_TRUE(played.startGiven && checked.startGiven);
        EXPECT_EQ(played.start, checked.start);
        ASSERT_EQ(played.cells.size(), checked.cells.size());
        int cubes = 0;
        for (size_t i = 0; i < played.cells.size(); ++i)
        {
            const DusmereLevelCheck::Cell& a = played.cells[i];
            const DusmereLevelCheck::Cell& b = checked.cells[i];
            ASSERT_EQ(a.cube, b.cube) << "cell " << i;
            EXPECT_EQ(a.number, b.number) << "cell " << i;
            EXPECT_EQ(a.moving, b.moving) << "cell " << i;
            for (int side = 0; side < DusmereLevelCheck::SIDE_COUNT; ++side)
            {
                EXPECT_EQ(a.edges[side], b.edges[side]) << "cell " << i << " side " << side;
            }
            cubes += a.cube ? 1 : 0;
        }
        EXPECT_GT(cubes, 0);
        DusmereLevelCheck check;
        EXPECT_EQ(check.Check(played, n, game.MAX_ALTITUDE_CHANGE), 0);
        EXPECT_FALSE(check.moved);
    }
    EXPECT_EQ(WarningsTake(), "");
}

TEST_F(LevelCheckTest, AStartTheHeroCannotLeaveMovesAsTheLevelStartsWarnedOnce)
{
    // Level 1: the goal on row 5 and 6 (columns 6 to 8, altitude 72) on a plateau of 72 reached by
    // steps of 8 from the start (7|28); at 4|5 stand three cubes of 120, every step from them 48
    // or more. Column 5, row 6 is the plateau's cube nearest to them and to the world's corner;
    // with nothing climbable the start's nearest plateau cube is column 7, row 8.
    struct Case
    {
        const char* start;
        float maxChange;
        const char* warning;
        int column;
        int row;
    } cases[] = {
        {"4|5", 10.0f,
         "Level 1's \"PlayerStartPointInCubes\" \"4|5\" reaches no goal cube by steps of at most "
         "\"MaxAltitudeChange\" 10; the hero starts on column 5, row 6, the nearest cube from which a goal "
         "can be "
         "reached.",
         5, 6},
        {"0|0", 10.0f,
         "Level 1's \"PlayerStartPointInCubes\" \"0|0\" stands over no cube; the hero starts on column 5, "
         "row 6, "
         "the nearest cube from which a goal can be reached.",
         5, 6},
        {"7|28", 1e-6f,
         "Level 1's \"PlayerStartPointInCubes\" \"7|28\" reaches no goal cube by steps of at most "
         "\"MaxAltitudeChange\" 1e-06; the hero starts on column 7, row 8, the nearest cube from which a "
         "goal can "
         "be reached.",
         7, 8},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.start);
        GameStart(3);
        VornManagerOpenGL& world = VornManagerOpenGL::instance;
        ASSERT_EQ(world.currentLevel, 1);
        world.levelDefinition->Set("PlayerStartPointInCubes", c.start);
        game.MAX_ALTITUDE_CHANGE = c.maxChange;
        game.levelChecks.Clear();
        game.StartPlace();
        const std::string warnings = WarningsTake();
        EXPECT_EQ(warnings.substr(warnings.find("Level")), std::string(c.warning) + "\n");
        const float size = world.cubeSizeInUnits.x;
        const Point3<float> start = world.playerStartPoint;
        EXPECT_EQ(start.x, size * 0.5f + c.column * size);
        EXPECT_EQ(start.z, size * 0.5f + c.row * size);
        ASSERT_NE(world.CubeGet(start), nullptr);
        EXPECT_EQ(start.y, world.CubeGet(start)->FaceUpAltitudeGet());
        // A new hero starts there; the level's check is not made again.
        game.LevelReset();
        game.StartPlace();
        EXPECT_EQ(WarningsTake(), "");
        PlayReach();
        EXPECT_EQ(SpritePlace::PositionGet(player.sprite).x, start.x);
        EXPECT_EQ(SpritePlace::PositionGet(player.sprite).z, start.z);
        GameStop();
    }
    // From column 5, row 6 the goal lies a step to the right.
    GameStart(3);
    VornManagerOpenGL::instance.levelDefinition->Set("PlayerStartPointInCubes", "4|5");
    game.levelChecks.Clear();
    game.StartPlace();
    WarningsTake();
    game.LevelReset();
    PlayReach();
    for (int i = 0; i < 300 && game.state == MainGame::STATE_PLAYING; ++i)
    {
        Frame(16, {KEY_RIGHT});
    }
    EXPECT_EQ(game.state, MainGame::STATE_LEVEL_WON);
}
} // namespace
