// What a Dusmere level needs to be played: the check on small grounds written by hand (a goal, a
// start the hero stands on and leaves for one by steps it climbs, through doors whose keys it
// reaches and walls a rider it reaches breaks, the constants that keep a start from every goal read
// as their safe values, the nearest cube it starts on instead), the ground as the game reads it
// from the world equal to the one datacheck reads from the files, and the playing screen moving
// the start or reading a constant anew as a level starts.
#include "Door.h"
#include "DusmereConstants.h"
#include "DusmereLevelCheck.h"
#include "DusmereTestSupport.h"
#include "FileManager.h"
#include "GameStateManager.h"
#include "HighScoresScreen.h"
#include "JSONValue.h"
#include "Memory.h"
#include "SpritePlace.h"
#include "TestSupport.h"
#include "Vorn/VornCubeCommon.h"
#include "Vorn/VornCubeOpenGL.h"
#include "Vorn/VornManagerOpenGL.h"
#include "Vorn/VornSprite.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <sstream>
#include <string>
#include <vector>

using namespace Velmora;
using namespace Velmora::TestSupport;

namespace
{
const float CUBE = 32.0f;

// A ground of flat cubes 32 units wide, row 0 first, cells apart by blanks: '.' no cube, else a
// letter and the top's altitude ("A30"): A a plain cube, G a goal, X a deadly cube, D a door that
// sinks (140), U one that rises (143), W a breakable wall, M a moving cube; "+k20" stands a key of
// Number 20 on the cell, "+r" a rhino that can be ridden. Boxes as the built data's. start: "x|y",
// or null for none.
DusmereLevelCheck::Ground GroundMake(const std::vector<std::string>& rows, const char* start)
{
    DusmereLevelCheck::Ground ground;
    ground.rows = static_cast<int>(rows.size());
    ground.cubeSize = Point2<float>(CUBE, CUBE);
    ground.heroBox = Box3<float>(-7, 0, -5, 14, 28, 10);
    ground.heroWide = false;
    for (size_t row = 0; row < rows.size(); row++)
    {
        std::istringstream cells(rows[row]);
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
                              : kind == 'U' ? 143
                              : kind == 'W' ? 150
                                            : 1;
                cell.moving = kind == 'M';
                const size_t plus = token.find('+');
                const float top = std::stof(token.substr(1, plus - 1));
                for (float& edge : cell.edges)
                {
                    edge = top;
                }
                if (plus != std::string::npos)
                {
                    DusmereLevelCheck::Sprite sprite;
                    const bool key = token[plus + 1] == 'k';
                    sprite.number = key ? std::stoi(token.substr(plus + 2)) : 44;
                    sprite.position = Point3<float>((columns + 0.5f) * CUBE, top, (row + 0.5f) * CUBE);
                    sprite.box =
                        key ? Box3<float>(-8, 2, -8, 16, 20, 16) : Box3<float>(-18, 0, -7, 36, 26, 14);
                    ground.sprites.push_back(sprite);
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

// The log's lines from "Level" or "Constant" on.
std::string LinesGet(const std::string& warnings)
{
    std::string lines;
    for (size_t at = 0; at < warnings.size();)
    {
        const size_t end = warnings.find('\n', at);
        const std::string line = warnings.substr(at, end - at);
        const size_t from = std::min(line.find("Level "), line.find("Constant "));
        lines += (from == std::string::npos ? line : line.substr(from)) + "\n";
        at = end == std::string::npos ? warnings.size() : end + 1;
    }
    return lines;
}

TEST(DusmereLevelCheckTest, AStartTheHeroCannotLeaveForAGoalMovesToTheNearestCubeThatCan)
{
    QuibMemoryInit();
    const char* const MOVED = "; the hero starts on column ";
    struct Case
    {
        const char* what;
        std::vector<std::string> rows;
        const char* start;
        float maxChange;
        float doorDistance;
        int faults;
        int column;
        int row;
        // Each a whole line of the warnings, in order.
        std::vector<std::string> warnings;
        // The constants after the check.
        float maxChangeAfter;
        float doorDistanceAfter;
    } cases[] = {
        {"a sound level", {"G30 A30", "A30 A30"}, "0|1", 10, 32, 0, 0, 1, {}, 10, 32},
        {"a start on a pillar (every step 120)",
         {"G30 A30 A30", "A30 A30 A30", "A30 A150 A30"},
         "1|2",
         10,
         32,
         1,
         1,
         1,
         {"Level 1's \"PlayerStartPointInCubes\" \"1|2\" reaches no goal cube by steps of at most "
          "\"MaxAltitudeChange\" 10; the hero starts on column 1, row 1, the nearest cube from which a goal "
          "can "
          "be reached."},
         10,
         32},
        {"a wall of tall cubes across the way",
         {"G30 A30 A30", "A150 A150 A150", "A30 A30 A30"},
         "1|2",
         10,
         32,
         1,
         1,
         0,
         {"Level 1's \"PlayerStartPointInCubes\" \"1|2\" reaches no goal cube by steps of at most "
          "\"MaxAltitudeChange\" 10; the hero starts on column 1, row 0, the nearest cube from which a goal "
          "can "
          "be reached."},
         10,
         32},
        // A door in the wall sinks from 62 to 30 (a rising one from -2) once its key is taken.
        {"a door whose key the hero reaches",
         {"G30 A30 A30", "A150 D62 A150", "A30 A30 A30+k20"},
         "1|2",
         10,
         32,
         0,
         1,
         2,
         {},
         10,
         32},
        {"a rising door whose key the hero reaches",
         {"G30 A30 A30", "A150 U-2 A150", "A30 A30 A30+k24"},
         "1|2",
         10,
         32,
         0,
         1,
         2,
         {},
         10,
         32},
        {"a door with no key in the level",
         {"G30 A30 A30", "A150 D62 A150", "A30 A30 A30"},
         "1|2",
         10,
         32,
         1,
         1,
         0,
         {"Level 1's \"PlayerStartPointInCubes\" \"1|2\" reaches no goal cube (the door of Number 140 at "
          "column 1, "
          "row 1 opens with no key the hero can reach); the hero starts on column 1, row 0, the nearest cube "
          "from "
          "which a goal can be reached."},
         10,
         32},
        {"a door with the key of another door",
         {"G30 A30 A30", "A150 D62 A150", "A30 A30 A30+k21"},
         "1|2",
         10,
         32,
         1,
         1,
         0,
         {"Level 1's \"PlayerStartPointInCubes\" \"1|2\" reaches no goal cube (the door of Number 140 at "
          "column 1, "
          "row 1 opens with no key the hero can reach); the hero starts on column 1, row 0, the nearest cube "
          "from "
          "which a goal can be reached."},
         10,
         32},
        {"a door with its key behind it",
         {"G30 A30+k20 A30", "A150 D62 A150", "A30 A30 A30"},
         "1|2",
         10,
         32,
         1,
         1,
         0,
         {"Level 1's \"PlayerStartPointInCubes\" \"1|2\" reaches no goal cube (the door of Number 140 at "
          "column 1, "
          "row 1 opens with no key the hero can reach); the hero starts on column 1, row 0, the nearest cube "
          "from "
          "which a goal can be reached."},
         10,
         32},
        // The door ends at 12: its distance is the constant's fault, for 32 lets it through.
        {"a door that a distance of 50 sinks out of a step's reach",
         {"G30 A30 A30", "A150 D62 A150", "A30 A30 A30+k20"},
         "1|2",
         10,
         50,
         1,
         1,
         2,
         {"Constant \"DoorDistance\" is 50; with it level 1's \"PlayerStartPointInCubes\" \"1|2\" reaches no "
          "goal "
          "cube (the door of Number 140 at column 1, row 1 ends out of a step's reach once open "
          "(\"DoorDistance\" "
          "50)): it reads as 32."},
         10,
         32},
        {"a door made for a distance of 50",
         {"G30 A30 A30", "A150 D80 A150", "A30 A30 A30+k20"},
         "1|2",
         10,
         50,
         0,
         1,
         2,
         {},
         10,
         50},
        // Opened, the door stands exactly a step of 10 above the way; from 72.005 a hair more.
        {"a door that ends a whole step above the way",
         {"G30 A30 A30", "A150 D72 A150", "A30 A30 A30+k20"},
         "1|2",
         10,
         32,
         0,
         1,
         2,
         {},
         10,
         32},
        {"a door that ends a hair more than a step above the way",
         {"G30 A30 A30", "A150 D72.005 A150", "A30 A30 A30+k20"},
         "1|2",
         10,
         32,
         1,
         1,
         0,
         {"Level 1's \"PlayerStartPointInCubes\" \"1|2\" reaches no goal cube (the door of Number 140 at "
          "column 1, row 1 ends out of a step's reach once open (\"DoorDistance\" 32)); the hero starts on "
          "column 1, row 0, the nearest cube from which a goal can be reached."},
         10,
         32},
        // At 80 (or 68 with the safe distance) the door is the level's fault: the start moves.
        {"a door that no distance of the two lets through",
         {"G30 A30 A30", "A150 D100 A150", "A30 A30 A30+k20"},
         "1|2",
         10,
         20,
         1,
         1,
         0,
         {"Level 1's \"PlayerStartPointInCubes\" \"1|2\" reaches no goal cube (the door of Number 140 at "
          "column 1, "
          "row 1 ends out of a step's reach once open (\"DoorDistance\" 20)); the hero starts on column 1, "
          "row 0, "
          "the nearest cube from which a goal can be reached."},
         10,
         20},
        // Opened by 50 the door ends 12 below the way, by 32 6 above it: both constants at fault.
        {"a door that needs the safe distance and the safe climbing limit",
         {"G30 A30 A30", "A150 D68 A150", "A30 A30 A30+k20"},
         "1|2",
         5,
         50,
         2,
         1,
         2,
         {"Constant \"MaxAltitudeChange\" is 5; with it level 1's \"PlayerStartPointInCubes\" \"1|2\" "
          "reaches no "
          "goal cube (the door of Number 140 at column 1, row 1 ends out of a step's reach once open "
          "(\"DoorDistance\" 50)): it reads as 10.",
          "Constant \"DoorDistance\" is 50; with it level 1's \"PlayerStartPointInCubes\" \"1|2\" reaches no "
          "goal "
          "cube (the door of Number 140 at column 1, row 1 ends out of a step's reach once open "
          "(\"DoorDistance\" "
          "50)): it reads as 32."},
         10,
         32},
        // A rider breaks the wall pushing along the row from the lower cube beside it.
        {"a breakable wall and a rhino to ride against it",
         {"G30 A150 A150 A150", "A30 W150 A30+r A30"},
         "3|1",
         10,
         32,
         0,
         3,
         1,
         {},
         10,
         32},
        {"a breakable wall and no rhino",
         {"G30 A150 A150 A150", "A30 W150 A30 A30"},
         "3|1",
         10,
         32,
         1,
         0,
         1,
         {"Level 1's \"PlayerStartPointInCubes\" \"3|1\" reaches no goal cube (the breakable wall of Number "
          "150 at "
          "column 1, row 1 has no rider: no rhino that can be ridden is within the hero's reach); the hero "
          "starts "
          "on column 0, row 1, the nearest cube from which a goal can be reached."},
         10,
         32},
        {"a breakable wall with the rhino behind it",
         {"G30 A150 A150 A150", "A30+r W150 A30 A30"},
         "3|1",
         10,
         32,
         1,
         0,
         1,
         {"Level 1's \"PlayerStartPointInCubes\" \"3|1\" reaches no goal cube (the breakable wall of Number "
          "150 at "
          "column 1, row 1 has no rider: no rhino that can be ridden is within the hero's reach); the hero "
          "starts "
          "on column 0, row 1, the nearest cube from which a goal can be reached."},
         10,
         32},
        {"a breakable wall that a rider meets only from the front",
         {"G30 A30 A30", "A150 W150 A150", "A30+r A30 A30"},
         "1|2",
         10,
         32,
         1,
         1,
         0,
         {"Level 1's \"PlayerStartPointInCubes\" \"1|2\" reaches no goal cube (the breakable wall of Number "
          "150 at "
          "column 1, row 1 is pushed by no rider along its row from a lower cube); the hero starts on column "
          "1, "
          "row 0, the nearest cube from which a goal can be reached."},
         10,
         32},
        {"a moving cube on the way", {"G30 M150 A30"}, "2|0", 10, 32, 0, 2, 0, {}, 10, 32},
        {"a deadly cube on the way", {"G30 X30 A30"}, "2|0", 10, 32, 0, 2, 0, {}, 10, 32},
        {"steps the hero climbs", {"G40 A30 A20"}, "2|0", 10, 32, 0, 2, 0, {}, 10, 32},
        // Nothing climbs a step: the climbing limit is at fault, for its safe value climbs them.
        {"steps too high for a tiny climbing limit",
         {"G40 A30 A20"},
         "2|0",
         1e-6f,
         32,
         1,
         2,
         0,
         {"Constant \"MaxAltitudeChange\" is 1e-06; with it level 1's \"PlayerStartPointInCubes\" \"2|0\" "
          "reaches "
          "no goal cube by steps of at most \"MaxAltitudeChange\" 1e-06: it reads as 10."},
         10,
         32},
        {"steps too high for the safe climbing limit too",
         {"G50 A30 A20"},
         "2|0",
         1e-6f,
         32,
         1,
         0,
         0,
         {"Level 1's \"PlayerStartPointInCubes\" \"2|0\" reaches no goal cube by steps of at most "
          "\"MaxAltitudeChange\" 1e-06; the hero starts on column 0, row 0, the nearest cube from which a "
          "goal can "
          "be reached."},
         1e-6f,
         32},
        // Column 1 of row 2 is as near, but its way needs the door's key, which lies beyond the pillar.
        {"a start moved where no key is needed",
         {"G30 A30 A30 A30", "A150 D62 A150 A30", "A30 A30 A120 A30+k20"},
         "2|2",
         10,
         32,
         1,
         3,
         2,
         {"Level 1's \"PlayerStartPointInCubes\" \"2|2\" reaches no goal cube by steps of at most "
          "\"MaxAltitudeChange\" 10; the hero starts on column 3, row 2, the nearest cube from which a goal "
          "can "
          "be reached."},
         10,
         32},
        {"a start over no cube",
         {"G30 A30 ."},
         "2|0",
         10,
         32,
         1,
         1,
         0,
         {"Level 1's \"PlayerStartPointInCubes\" \"2|0\" stands over no cube; the hero starts on column 1, "
          "row 0, "
          "the nearest cube from which a goal can be reached."},
         10,
         32},
        {"a start outside the world",
         {"G30 A30 A30"},
         "9|-3",
         10,
         32,
         1,
         2,
         0,
         {"Level 1's \"PlayerStartPointInCubes\" \"9|-3\" stands over no cube; the hero starts on column 2, "
          "row 0, "
          "the nearest cube from which a goal can be reached."},
         10,
         32},
        {"no start",
         {"G30 A30 A30"},
         nullptr,
         10,
         32,
         1,
         1,
         0,
         {"Level 1 has no \"PlayerStartPointInCubes\"; the hero starts on column 1, row 0, the nearest cube "
          "from "
          "which a goal can be reached."},
         10,
         32},
        {"a start on a deadly cube",
         {"G30 A30 X30"},
         "2|0",
         10,
         32,
         1,
         1,
         0,
         {"Level 1's \"PlayerStartPointInCubes\" \"2|0\" stands on a deadly cube (Number 165); the hero "
          "starts on "
          "column 1, row 0, the nearest cube from which a goal can be reached."},
         10,
         32},
        {"no goal",
         {"A30 A30"},
         "0|0",
         10,
         32,
         1,
         0,
         0,
         {"Level 1 has no goal cube (Numbers 180 to 184): it can be lost but not won."},
         10,
         32},
        {"no goal and a start over no cube",
         {". A30"},
         "0|0",
         10,
         32,
         2,
         1,
         0,
         {"Level 1 has no goal cube (Numbers 180 to 184): it can be lost but not won.",
          "Level 1's \"PlayerStartPointInCubes\" \"0|0\" stands over no cube; the hero starts on column 1, "
          "row 0, "
          "the nearest cube that does not kill."},
         10,
         32},
        {"nothing to start on",
         {"X30 X30"},
         "0|0",
         10,
         32,
         2,
         -1,
         -1,
         {"Level 1 has no goal cube (Numbers 180 to 184): it can be lost but not won.",
          "Level 1's \"PlayerStartPointInCubes\" \"0|0\" stands on a deadly cube (Number 165); there is no "
          "cube to "
          "start on instead."},
         10,
         32},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        LogRecorder log;
        log.Start();
        DusmereConstants constants;
        constants.MAX_ALTITUDE_CHANGE = c.maxChange;
        constants.DOOR_DISTANCE = c.doorDistance;
        constants.DOOR_VELOCITY = 28.0f;
        DusmereLevelCheck check;
        EXPECT_EQ(check.Check(GroundMake(c.rows, c.start), 1, constants), c.faults);
        const std::string warnings = log.Take();
        log.Stop();
        EXPECT_EQ(check.column, c.column);
        EXPECT_EQ(check.row, c.row);
        EXPECT_EQ(check.moved, !c.warnings.empty() && c.warnings.back().find(MOVED) != std::string::npos);
        EXPECT_EQ(constants.MAX_ALTITUDE_CHANGE, c.maxChangeAfter);
        EXPECT_EQ(constants.DOOR_DISTANCE, c.doorDistanceAfter);
        std::string expected;
        for (const std::string& line : c.warnings)
        {
            expected += line + "\n";
        }
        EXPECT_EQ(LinesGet(warnings), expected);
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
    int keys = 0;
    int riders = 0;
    for (int n = 1; n <= count; ++n)
    {
        SCOPED_TRACE("level " + std::to_string(n));
        game.LevelLoad(n);
        ASSERT_TRUE(game.levelReady);
        // As the level starts: before the game adds its hero and barrels.
        game.LevelDeinit();
        ASSERT_TRUE(world.LevelReload());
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
        // The keys and the rhinos that can be ridden, with the boxes the world gave their sprites.
        ASSERT_EQ(played.sprites.size(), checked.sprites.size());
        for (size_t i = 0; i < played.sprites.size(); ++i)
        {
            const DusmereLevelCheck::Sprite& a = played.sprites[i];
            const DusmereLevelCheck::Sprite& b = checked.sprites[i];
            EXPECT_EQ(a.number, b.number) << "sprite " << i;
            EXPECT_EQ(a.position, b.position) << "sprite " << i;
            EXPECT_EQ(a.box, b.box) << "sprite " << i;
            EXPECT_FALSE(a.wide || b.wide) << "sprite " << i;
            const VornSprite* made = nullptr;
            for (int k = 0; k < world.sprites.SizeGet() && !made; ++k)
            {
                made = world.sprites[k]->templateNumber == a.number &&
                               world.sprites[k]->depth == a.position.z &&
                               world.sprites[k]->position.x == a.position.x
                           ? world.sprites[k]
                           : nullptr;
            }
            ASSERT_NE(made, nullptr) << "sprite " << i;
            EXPECT_EQ(made->collisionBox, a.box) << "sprite " << i;
            keys += MainGame::KeyCheck(a.number) ? 1 : 0;
            riders += MainGame::RhinoCheck(a.number) ? 1 : 0;
        }
        EXPECT_EQ(played.heroBox, checked.heroBox);
        EXPECT_FALSE(played.heroWide || checked.heroWide);
        DusmereLevelCheck check;
        EXPECT_EQ(check.Check(played, n, game), 0);
        EXPECT_FALSE(check.moved);
    }
    // Every kind the check reads is in the levels.
    EXPECT_GT(keys, 0);
    EXPECT_GT(riders, 0);
    EXPECT_EQ(WarningsTake(), "");
}

// Level 1: the goal on row 5 and 6 (columns 6 to 8, altitude 72) on a plateau of 72 reached by steps
// of 8 from the start (7|28); at 4|5 stand three cubes of 120, every step from them 48 or more.
// Column 5, row 6 is the plateau's cube nearest to them and to the world's corner. Level 2: the
// goal behind a door (column 7, row 8) of 104 between cubes of 64 and 72, which the key on column
// 11, row 22 sinks by "DoorDistance".
TEST_F(LevelCheckTest, AStartTheHeroCannotLeaveMovesAsTheLevelStartsWarnedOnce)
{
    struct Case
    {
        int level;
        const char* start; // null: the level's own
        float maxChange;
        float doorDistance;
        const char* warning;
        int column;
        int row;
        float maxChangeAfter;
        float doorDistanceAfter;
    } cases[] = {
        {1, "4|5", 10.0f, 32.0f,
         "Level 1's \"PlayerStartPointInCubes\" \"4|5\" reaches no goal cube by steps of at most "
         "\"MaxAltitudeChange\" 10; the hero starts on column 5, row 6, the nearest cube from which a goal "
         "can be "
         "reached.",
         5, 6, 10.0f, 32.0f},
        {1, "0|0", 10.0f, 32.0f,
         "Level 1's \"PlayerStartPointInCubes\" \"0|0\" stands over no cube; the hero starts on column 5, "
         "row 6, "
         "the nearest cube from which a goal can be reached.",
         5, 6, 10.0f, 32.0f},
        // A climbing limit below the levels' steps of 8 reads as its safe value; the start stays.
        {1, nullptr, 1e-6f, 32.0f,
         "Constant \"MaxAltitudeChange\" is 1e-06; with it level 1's \"PlayerStartPointInCubes\" \"7|28\" "
         "reaches "
         "no goal cube by steps of at most \"MaxAltitudeChange\" 1e-06: it reads as 10.",
         7, 28, 10.0f, 32.0f},
        {2, nullptr, 7.99f, 32.0f,
         "Constant \"MaxAltitudeChange\" is 7.99; with it level 2's \"PlayerStartPointInCubes\" \"7|28\" "
         "reaches "
         "no goal cube by steps of at most \"MaxAltitudeChange\" 7.99: it reads as 10.",
         7, 28, 10.0f, 32.0f},
        // The door ends at 54 (or 84), out of a step's reach of the goal's side (of the way up).
        {2, nullptr, 10.0f, 50.0f,
         "Constant \"DoorDistance\" is 50; with it level 2's \"PlayerStartPointInCubes\" \"7|28\" reaches no "
         "goal "
         "cube (the door of Number 140 at column 7, row 8 ends out of a step's reach once open "
         "(\"DoorDistance\" "
         "50)): it reads as 32.",
         7, 28, 10.0f, 32.0f},
        {2, nullptr, 10.0f, 20.0f,
         "Constant \"DoorDistance\" is 20; with it level 2's \"PlayerStartPointInCubes\" \"7|28\" reaches no "
         "goal "
         "cube (the door of Number 140 at column 7, row 8 ends out of a step's reach once open "
         "(\"DoorDistance\" "
         "20)): it reads as 32.",
         7, 28, 10.0f, 32.0f},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(std::to_string(c.level) + " " + (c.start ? c.start : "") + " " +
                     std::to_string(c.maxChange) + " " + std::to_string(c.doorDistance));
        GameStart(3);
        VornManagerOpenGL& world = VornManagerOpenGL::instance;
        if (c.level != 1)
        {
            game.LevelLoad(c.level);
        }
        ASSERT_EQ(world.currentLevel, c.level);
        if (c.start)
        {
            world.levelDefinition->Set("PlayerStartPointInCubes", c.start);
        }
        game.MAX_ALTITUDE_CHANGE = c.maxChange;
        game.DOOR_DISTANCE = c.doorDistance;
        game.levelChecks.Clear();
        game.StartPlace();
        const std::string warnings = WarningsTake();
        EXPECT_EQ(LinesGet(warnings), std::string(c.warning) + "\n");
        // The game plays by the constants the check reads.
        EXPECT_EQ(game.MAX_ALTITUDE_CHANGE, c.maxChangeAfter);
        EXPECT_EQ(game.DOOR_DISTANCE, c.doorDistanceAfter);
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

// Level 2's door (column 7, row 8) of 104 sinks towards the cubes of 64 in front of it, level 5's
// doors of 32 (row 15) rise between cubes of 64: a door ends exactly its distance away, and the
// hero steps on it from the cube in front where that step is at most "MaxAltitudeChange" (10). A
// distance that leaves the step a hair too high is read anew as 32 as the level starts.
// A level without a goal cube could only hold the hero until he dies, one without a cube to start
// on not even that: neither is played. The check's words stay as datacheck gives them, and the
// game ends as after a level that does not load.
TEST_F(LevelCheckTest, ALevelWithoutAGoalOrACubeToStartOnIsNotPlayedAndTheGameEnds)
{
    const std::string noGoal = "Level 1 has no goal cube (Numbers 180 to 184): it can be lost but not won.\n";
    struct Case
    {
        const char* what;
        bool cubesKept;
        std::string warnings;
    } const cases[] = {
        {"the goals made plain cubes", true, noGoal},
        {"no cube at all", false,
         noGoal + "Level 1's \"PlayerStartPointInCubes\" \"7|28\" stands over no cube; there is no cube to "
                  "start on instead.\n"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        GameStart(3, true);
        VornManagerOpenGL& world = VornManagerOpenGL::instance;
        game.LevelDeinit();
        ASSERT_TRUE(world.LevelReload());
        const VornCubeCommon* start = world.CubeGet(world.playerStartPoint);
        ASSERT_NE(start, nullptr);
        const int plain = start->templateNumber;
        for (int i = 0; i < world.cubes.SizeGet(); ++i)
        {
            VornCubeOpenGL* cube = world.cubes[i];
            if (cube && MainGame::GoalCubeCheck(cube->templateNumber))
            {
                cube->templateNumber = plain;
            }
        }
        if (!c.cubesKept)
        {
            WorldCubesDelete();
        }
        game.levelChecks.Clear();
        game.LevelInit();
        EXPECT_EQ(WarningsTake(), c.warnings);
        EXPECT_FALSE(game.levelReady);
        EXPECT_EQ(player.sprite, nullptr) << "no hero is made";
        EXPECT_TRUE(GameLeftCheck(60));
        EXPECT_EQ(GameStateManager::instance.StateCurrentGet(), &HighScoresScreen::instance);
        GameStop();
    }
}

TEST_F(LevelCheckTest, AnOpenedDoorEndsExactlyItsDistanceAwayAndTheHeroStepsOnItFromTheWay)
{
    struct Case
    {
        int level;
        float doorDistance;
        // The constant read anew, or null.
        const char* warning;
        int key;
        int column;
        int row;
        float end;
    } cases[] = {
        {2, 32.0f, nullptr, 20, 7, 8, 72.0f},
        {2, 30.0f, nullptr, 20, 7, 8, 74.0f},
        {5, 42.0f, nullptr, 23, 7, 15, 74.0f},
        {2, 29.99f, "Constant \"DoorDistance\" is 29.99;", 20, 7, 8, 72.0f},
        {2, 50.0f, "Constant \"DoorDistance\" is 50;", 20, 7, 8, 72.0f},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE("level " + std::to_string(c.level) + ", \"DoorDistance\" " +
                     std::to_string(c.doorDistance));
        GameStart(3);
        VornManagerOpenGL& world = VornManagerOpenGL::instance;
        game.DOOR_DISTANCE = c.doorDistance;
        game.levelChecks.Clear();
        game.LevelLoad(c.level);
        const std::string warnings = WarningsTake();
        if (c.warning)
        {
            EXPECT_EQ(LinesGet(warnings).rfind(c.warning, 0), 0u) << warnings;
        }
        else
        {
            EXPECT_EQ(warnings, "");
        }
        const float distance = c.warning ? 32.0f : c.doorDistance;
        ASSERT_EQ(game.DOOR_DISTANCE, distance);
        const int columns = static_cast<int>(world.worldSizeInCubes.x);
        Door* door = nullptr;
        for (Door* d : game.doors)
        {
            door = d->cube && d->cube->gridIndex == c.column + c.row * columns ? d : door;
        }
        ASSERT_NE(door, nullptr);
        VornCubeCommon* cube = door->cube;
        player.InvincibleSet(true);
        PlayReach();
        VornSprite* key = nullptr;
        for (int i = 0; i < world.sprites.SizeGet(); ++i)
        {
            key = world.sprites[i]->templateNumber == c.key ? world.sprites[i] : key;
        }
        ASSERT_NE(key, nullptr);
        HeroPlace(SpritePlace::PositionGet(key));
        for (int i = 0; i < 600 && (door->distanceMoved == 0.0f || door->opening); ++i)
        {
            Frame(16, {});
        }
        EXPECT_FALSE(door->opening);
        EXPECT_EQ(door->distanceMoved, distance);
        EXPECT_EQ(cube->FaceUpAltitudeGet(), c.end);
        EXPECT_EQ(cube->FaceUpFrontAltitudeGet(), c.end);
        // From the middle of the cube in front, the hero walks on over the door.
        const float size = world.cubeSizeInUnits.x;
        HeroPlace(CellPointGet(c.column, c.row + 1, size * 0.5f, size * 0.5f));
        int rowReached = c.row + 1;
        for (int i = 0; i < 120 && game.state == MainGame::STATE_PLAYING; ++i)
        {
            Frame(16, {KEY_UP});
            rowReached =
                std::min(rowReached, static_cast<int>(SpritePlace::PositionGet(player.sprite).z / size));
        }
        EXPECT_LE(rowReached, c.row);
        GameStop();
        WarningsTake();
    }
}
} // namespace
