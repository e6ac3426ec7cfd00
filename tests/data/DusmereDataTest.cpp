// Dusmere's built data against what its rules read: every constant the game reads is there in its
// form and the values agree (guard strips narrower than half a cube, extra lives and barrels that
// can happen, walls a rider can break, a camera in front of the hero); the first level has things
// to collect and one danger beside the way up; every level of the level list starts the hero on a
// plain cube and lets it reach a goal by steps it can climb, taking keys to open their doors and
// riding rhinos through their walls, with monkeys that have a cube in front of them and dangers
// that grow level by level; the templates, animations, layers, effects, sounds, tunes and texts the game
// names are in the set.
#include "DataTestSupport.h"
#include "Debug.h"
#include "DusmereConstants.h"
#include "FileManagerStdio.h"
#include "GameDataTestSupport.h"
#include "JSONParser.h"
#include "JSONValue.h"
#include "Memory.h"
#include "WholeNumber.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

using namespace Velmora;
using namespace Velmora::TestSupport;

namespace
{
const char* const DUSMERE_TREE = VELMORA_BIN_DIR "/../share/velmora/dusmere";
bool DeadlyCube(int number)
{
    return Within(number, 165, 169) || Within(number, 175, 179);
}
bool DoorCube(int number)
{
    return Within(number, 140, 143);
}
bool WallCube(int number)
{
    return Within(number, 150, 159);
}
bool SpecialCube(int number)
{
    return DoorCube(number) || WallCube(number) || Within(number, 165, 184);
}
bool DeadlySprite(int number)
{
    return Within(number, 85, 89) || Within(number, 102, 113);
}

// Where the hero can walk on a level: the guard-strip rule between side neighbours (a step of at
// most the largest climbable change between the shared edges), deadly cubes avoided. Taking a key
// opens its doors; reaching a rideable rhino's row lets a rider lower the walls on it.
class Walker
{
public:
    Walker(LevelMapFile map, float maxChange, float doorDistance, float wallOffset)
        : map(std::move(map)), maxChange(maxChange), doorDistance(doorDistance), wallOffset(wallOffset)
    {
    }
    // The cells reached from the start; with open false doors and walls stay as they are. The
    // map is left as it was.
    std::set<std::pair<int, int>> Reach(std::pair<int, int> start, bool open)
    {
        const std::vector<std::vector<float>> tops = map.tops;
        std::set<int> opened;
        std::set<int> brokenRows;
        for (;;)
        {
            std::set<std::pair<int, int>> seen = Flood(start);
            if (!open || !OpenWhatIsReached(seen, &opened, &brokenRows))
            {
                map.tops = tops;
                return seen;
            }
        }
    }
    LevelMapFile map;

private:
    static float Edge(const std::vector<float>& top, int side)
    {
        // 0 right, 1 left, 2 back, 3 front: the mean of the edge's two corners.
        static const int corners[4][2] = {{2, 3}, {0, 1}, {1, 2}, {0, 3}};
        return (top[corners[side][0]] + top[corners[side][1]]) * 0.5f;
    }
    std::set<std::pair<int, int>> Flood(std::pair<int, int> start)
    {
        static const int steps[4][4] = {{1, 0, 0, 1}, {-1, 0, 1, 0}, {0, -1, 2, 3}, {0, 1, 3, 2}};
        std::set<std::pair<int, int>> seen{start};
        std::vector<std::pair<int, int>> todo{start};
        while (!todo.empty())
        {
            const auto [c, r] = todo.back();
            todo.pop_back();
            for (const auto& step : steps)
            {
                const int nc = c + step[0];
                const int nr = r + step[1];
                if (!map.Inside(nc, nr) || seen.count({nc, nr}) || map.At(nc, nr) == 0 ||
                    DeadlyCube(map.At(nc, nr)))
                {
                    continue;
                }
                const float here = Edge(map.tops[c + r * map.columns], step[2]);
                const float there = Edge(map.tops[nc + nr * map.columns], step[3]);
                if (std::fabs(here - there) <= maxChange)
                {
                    seen.insert({nc, nr});
                    todo.push_back({nc, nr});
                }
            }
        }
        return seen;
    }
    // Opens the doors of the keys reached and breaks the walls on the rows of the rideable rhinos
    // reached; answers whether anything changed.
    bool OpenWhatIsReached(const std::set<std::pair<int, int>>& seen, std::set<int>* opened,
                           std::set<int>* brokenRows)
    {
        bool changed = false;
        for (const LevelMapFile::Sprite& sprite : map.sprites)
        {
            const auto cell = map.CellOf(sprite.x, sprite.z);
            if (!seen.count(cell))
            {
                continue;
            }
            if (Within(sprite.number, 20, 24) && opened->insert(std::min(sprite.number, 23)).second)
            {
                const int door = 140 + std::min(sprite.number, 23) - 20;
                Move([door](int t, int) { return t == door; }, door == 143 ? doorDistance : -doorDistance);
                changed = true;
            }
            if (rideable.count(sprite.number) && brokenRows->insert(cell.second).second)
            {
                const int row = cell.second;
                // A rider lowers a wall while it stands higher than the rider's cube.
                for (int pass = 0; pass < 64; ++pass)
                {
                    Move([row](int t, int r) { return WallCube(t) && r == row; }, wallOffset);
                }
                changed = true;
            }
        }
        return changed;
    }
    template <typename Which>
    void Move(Which which, float by)
    {
        for (int r = 0; r < map.rows; ++r)
        {
            for (int c = 0; c < map.columns; ++c)
            {
                if (!which(map.At(c, r), r))
                {
                    continue;
                }
                std::vector<float>& top = map.tops[c + r * map.columns];
                if (WallCube(map.At(c, r)))
                {
                    // Only while higher than a neighbour on the row.
                    const float ground =
                        std::min(c > 0 ? Edge(map.tops[c - 1 + r * map.columns], 0) : top[0],
                                 c + 1 < map.columns ? Edge(map.tops[c + 1 + r * map.columns], 1) : top[0]);
                    if (top[0] <= ground)
                    {
                        continue;
                    }
                }
                for (float& corner : top)
                {
                    corner += by;
                }
            }
        }
    }

public:
    std::set<int> rideable;

private:
    float maxChange;
    float doorDistance;
    float wallOffset;
};

class DusmereDataTest : public GameDataTest
{
protected:
    DusmereDataTest() : GameDataTest(DUSMERE_TREE) {}
};

TEST_F(DusmereDataTest, ConstantsHaveEveryKeyInItsFormAndAgree)
{
    JSONValue* consts = Document("Scripts/Consts");
    JSONValue* levels = Document("Graphics/Vorn/Levels");
    ASSERT_TRUE(consts && levels);
    // Every key the game reads, in its form and within its rule.
    EXPECT_EQ(ConstTableFaultsGet<DusmereConstants>(consts), std::vector<std::string>());
    DusmereConstants record;
    {
        AlertRecorder quiet;
        EXPECT_EQ(record.ReadAll(consts), 0);
    }
    EXPECT_GT(record.FIREWORKS_STATE_TIME, 0u);
    const Box3<float>& box = record.FIREWORKS_BOX;
    EXPECT_TRUE(box.width >= 1 && box.height >= 1 && box.depth >= 1); // Random of each side's length

    // The guard strips of two sides of a cube never meet: narrower than half a cube.
    const Point2<float> cube = *DefinitionGet(levels, 1, "CubeSizeInUnits");
    const float padding = record.PLAYER_CUBE_BOUNDARY_PADDING;
    EXPECT_LT(padding, 0.5f * std::min(cube.x, cube.y));
    EXPECT_LT(padding + record.PLAYER_CUBE_COLLISION_PADDING, 0.5f * cube.x);
    // A barrel crosses a cube in a whole number of milliseconds above zero.
    EXPECT_GE(cube.x / record.BARREL_MAX_VELOCITY * 1000.0f, 1.0f);
    // A rider is fast enough to break walls, and breaking lowers them.
    EXPECT_GE(record.PLAYER_RHINO_MAX_VELOCITY, record.PLAYER_RHINO_COLLISION_MIN_VELOCITY);
    EXPECT_LT(record.RHINO_COLLISION_OFFSET, 0.0f);
    // A jump rises above the climbing limit, so that it leaves the ground.
    const float jump = record.PLAYER_JUMP_VELOCITY;
    EXPECT_GT(jump * jump / (2.0f * record.PLAYER_GRAVITY), record.MAX_ALTITUDE_CHANGE);
    // The camera looks from the front (+z) and above the hero, also along its flights: an eye
    // behind the hero would turn the level over.
    for (const Point3<float>& offset :
         {record.CAMERA_OFFSET, record.CAMERA_FLYIN_START_OFFSET, record.CAMERA_FLYIN_MIDDLE_OFFSET,
          record.CAMERA_FLYOUT_MIDDLE_OFFSET, record.CAMERA_FLYOUT_END_OFFSET})
    {
        EXPECT_GT(offset.y, 0.0f);
        EXPECT_GT(offset.z, 0.0f);
    }
}

// Values that locked the game or let the hero through walls: a hero that could not move, a won
// state of 17 minutes, flights, jumps and cooldowns as long, walls that never broke, doors that
// never opened, a step longer than the guard strips. Each, set alone in the built constants,
// reads as a value the rules can use with one warning naming the key, the value and the bound
// (datacheck's module counts the same fault), and the record then keeps the rules between them.
TEST_F(DusmereDataTest, ValuesThatLockedTheGameReadAsUsableValuesWithOneWarning)
{
    struct Case
    {
        const char* key;
        double value;
        float DusmereConstants::*number; // the field, or null for a duration
        unsigned DusmereConstants::*duration;
        double used;
        const char* warning;
    };
    using D = DusmereConstants;
    const Case cases[] = {
        {"PlayerMaxVelocity", 1e-6, &D::PLAYER_MAX_VELOCITY, nullptr, 20,
         "Constant \"PlayerMaxVelocity\" is 1e-06; it must lie from 20 to 250: it reads as 20."},
        {"PlayerMaxVelocity", 1e6, &D::PLAYER_MAX_VELOCITY, nullptr, 250, "it must lie from 20 to 250"},
        {"FireworksStateTime", 1e6, nullptr, &D::FIREWORKS_STATE_TIME, 10000,
         "Constant \"FireworksStateTime\" is 1000000; it must lie from 0 to 10000: it reads as 10000."},
        {"CameraFlyinDuration", 1e6, nullptr, &D::CAMERA_FLYIN_DURATION, 2400,
         "Constant \"CameraFlyinDuration\" is 1000000; it must be at most 10000: it reads as 2400."},
        {"CameraFlyoutDuration", 1e6, nullptr, &D::CAMERA_FLYOUT_DURATION, 2000, "it must be at most 10000"},
        {"PlayerRhinoMaxVelocity", 1e-6, &D::PLAYER_RHINO_MAX_VELOCITY, nullptr, 120,
         "it must lie from 120 to 250: it reads as 120."},
        {"PlayerRhinoMaxVelocity", 1e6, &D::PLAYER_RHINO_MAX_VELOCITY, nullptr, 250, "it reads as 250."},
        {"PlayerRhinoCollisionMinVelocity", 1e6, &D::PLAYER_RHINO_COLLISION_MIN_VELOCITY, nullptr, 100,
         "it must be at most 108: it reads as 100."},
        {"PlayerAcceleration", 1e-6, &D::PLAYER_ACCELERATION, nullptr, 700,
         "it must lie from 700 to 1000000"},
        {"PlayerDeceleration", 1e6, &D::PLAYER_DECELERATION, nullptr, 520, "it must be at most 600"},
        {"PlayerGravity", 1e-6, &D::PLAYER_GRAVITY, nullptr, 100, "it must lie from 100 to 10000"},
        {"PlayerGravity", 1e6, &D::PLAYER_GRAVITY, nullptr, 10000, "it reads as 10000."},
        {"PlayerJumpVelocity", 1e6, &D::PLAYER_JUMP_VELOCITY, nullptr, 200, "it must be at most 500"},
        {"PlayerBounceVelocity", 1e6, &D::PLAYER_BOUNCE_VELOCITY, nullptr, 240, "it must be at most 500"},
        {"PlayerDismountVelocity", 1e6, &D::PLAYER_DISMOUNT_VELOCITY, nullptr, 170, "it must be at most 500"},
        {"PlayerRhinoCooldownTime", 1e6, nullptr, &D::PLAYER_RHINO_COOLDOWN_TIME, 700,
         "it must be at most 5000"},
        {"PlayerCubeBoundaryPadding", 1e-6, &D::PLAYER_CUBE_BOUNDARY_PADDING, nullptr, 2,
         "it must lie from 2 to 1000000: it reads as 2."},
        {"BarrelMaxVelocity", 1e6, &D::BARREL_MAX_VELOCITY, nullptr, 250, "it must lie from 1 to 250"},
        {"RhinoCollisionOffset", 0, &D::RHINO_COLLISION_OFFSET, nullptr, -1,
         "Constant \"RhinoCollisionOffset\" is 0; it must lie from -1000000 to -1: it reads as -1."},
        {"RhinoCollisionOffset", 1e6, &D::RHINO_COLLISION_OFFSET, nullptr, -1, "it reads as -1."},
        {"DoorVelocity", 1e-6, &D::DOOR_VELOCITY, nullptr, 3.2,
         "Constant \"DoorVelocity\" is 1e-06; it must be at least 3.2 (\"DoorDistance\" 32 in 10 s): it "
         "reads "
         "as 3.2."},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(std::string(c.key) + " " + std::to_string(c.value));
        JSONValue* consts = Document("Scripts/Consts");
        ASSERT_NE(consts, nullptr);
        ASSERT_NE(consts->ElementGet(c.key), nullptr);
        consts->Set(c.key, c.value);
        DusmereConstants record;
        AlertRecorder alerts;
        LogRecorder log;
        log.Start();
        EXPECT_EQ(record.ReadAll(consts), 1);
        const std::string warnings = log.Take();
        log.Stop();
        EXPECT_NE(warnings.find(c.warning), std::string::npos) << warnings;
        EXPECT_EQ(std::count(warnings.begin(), warnings.end(), '\n'), 1) << warnings;
        const double used = c.number ? static_cast<double>(record.*c.number) : record.*c.duration;
        EXPECT_FLOAT_EQ(static_cast<float>(used), static_cast<float>(c.used));
        EXPECT_EQ(DusmereConstants::Check(consts), 1);

        // The rules the bounds keep. A slice's step never crosses the two guard strips at a cube's
        // edge, on foot or riding, nor does a barrel's.
        const float strips = 2.0f * record.PLAYER_CUBE_BOUNDARY_PADDING;
        for (float speed :
             {record.PLAYER_MAX_VELOCITY, record.PLAYER_RHINO_MAX_VELOCITY, record.BARREL_MAX_VELOCITY})
        {
            EXPECT_LE(speed * 0.016f, strips * 1.0001f);
        }
        EXPECT_GE(record.PLAYER_MAX_VELOCITY, 20.0f);
        // A held key gathers speed; a rider at full speed breaks walls, which sink.
        EXPECT_LT(record.PLAYER_DECELERATION, record.PLAYER_ACCELERATION);
        EXPECT_LE(record.PLAYER_RHINO_COLLISION_MIN_VELOCITY, record.PLAYER_RHINO_MAX_VELOCITY * 0.9f);
        EXPECT_LT(record.RHINO_COLLISION_OFFSET, 0.0f);
        // Every jump comes down within ten seconds; a door opens within ten.
        for (float up :
             {record.PLAYER_JUMP_VELOCITY, record.PLAYER_BOUNCE_VELOCITY, record.PLAYER_DISMOUNT_VELOCITY})
        {
            EXPECT_LE(2.0f * up / record.PLAYER_GRAVITY, 10.0f);
        }
        EXPECT_LE(record.DOOR_DISTANCE / record.DOOR_VELOCITY, 10.0f * 1.0001f);
        // No wait of play is longer than ten seconds.
        for (unsigned wait : {record.CAMERA_FLYIN_DURATION, record.CAMERA_FLYOUT_DURATION,
                              record.FIREWORKS_STATE_TIME, record.PLAYER_RHINO_COOLDOWN_TIME})
        {
            EXPECT_LE(wait, 10000u);
        }
    }
    DebugWarningEncounteredReset();
}

TEST_F(DusmereDataTest, TheReproducingValuesAreReportedByDatacheck)
{
    // The built constants with a hero that cannot move and a won state of 17 minutes, as a set of
    // its own named like Dusmere's.
    const std::string text = FileRead(std::string(DUSMERE_TREE) + "/Scripts/Consts.json");
    std::string crafted = MemberEdit(text, "PlayerMaxVelocity", "1e-6");
    crafted = MemberEdit(crafted, "FireworksStateTime", "1e6");
    ASSERT_NE(crafted, text);
    TemporaryFolder folder;
    const std::string set = folder.PathGet() + "dusmere/";
    FileWriteMaking(set + "Scripts/Consts.json", crafted);
    DatacheckWarningsExpect(
        set, {"Scripts/Consts.json: engine warning: Constant \"PlayerMaxVelocity\" is 1e-06; it must "
              "lie from 20 to 250: it reads as 20.",
              "Scripts/Consts.json: engine warning: Constant \"FireworksStateTime\" is 1000000; it "
              "must lie from 0 to 10000: it reads as 10000."});
}

// Level n's map of a set, as mapmake prints it, changed line by line and made again.
void MapEdit(const std::string& set, int n, const std::function<void(std::vector<std::string>&)>& edit)
{
    const std::string map = set + "Graphics/Vorn/Level" + std::to_string(n) + ".map";
    std::string text;
    ASSERT_EQ(CommandRun(std::string(VELMORA_BIN_DIR) + "/mapmake --dump " + map, &text), 0);
    std::vector<std::string> lines;
    for (size_t at = 0; at < text.size();)
    {
        const size_t end = std::min(text.find('\n', at), text.size());
        lines.push_back(text.substr(at, end - at));
        at = end + 1;
    }
    const std::vector<std::string> was = lines;
    edit(lines);
    ASSERT_NE(lines, was);
    std::string edited;
    for (const std::string& line : lines)
    {
        edited += line + "\n";
    }
    FileWriteMaking(map + ".txt", edited);
    ASSERT_EQ(CommandRun(std::string(VELMORA_BIN_DIR) + "/mapmake " + map + ".txt " + map), 0);
}

// Row r of a dumped map's grid, cells from column first to last made of a new legend letter for
// the cube template (one of the definition's) at the altitude.
void GridRowSet(std::vector<std::string>& lines, int r, int first, int last, int templateId, int top)
{
    const auto grid = std::find(lines.begin(), lines.end(), "grid");
    ASSERT_NE(grid, lines.end());
    std::string& row = *(grid + 1 + r);
    for (int column = first; column <= last; ++column)
    {
        row[static_cast<size_t>(column)] = '$';
    }
    lines.insert(grid,
                 "legend $ " + std::to_string(templateId) + " top " + std::to_string(top) + " bottom -56");
}

// What keeps a start from every goal, in copies of the built set with a fault or two on levels of
// their own: datacheck names each once, in the game's own words (tests/dusmere/LevelCheckTest.cpp),
// with the cell the hero starts on instead or the constant read anew from the first level that
// needs it on.
TEST_F(DusmereDataTest, WhatKeepsAStartFromEveryGoalIsReportedByDatacheckAsTheGameSaysIt)
{
    using Edit = std::function<void(const std::string& set)>;
    const auto constant = [](const char* key, const char* value) -> Edit
    {
        return [=](const std::string& set)
        {
            const std::string consts = set + "Scripts/Consts.json";
            const std::string text = FileRead(consts);
            const std::string crafted = MemberEdit(text, key, value);
            ASSERT_NE(crafted, text);
            FileWriteMaking(consts, crafted);
        };
    };
    // The three cubes of 120 at 4|5, from which no step can be climbed.
    const Edit pillarStart = [](const std::string& set)
    {
        const std::string definition = set + "Graphics/Vorn/Level1.json";
        const std::string text = FileRead(definition);
        const std::string crafted = MemberEdit(text, "PlayerStartPointInCubes", "\"4|5\"");
        ASSERT_NE(crafted, text);
        FileWriteMaking(definition, crafted);
    };
    // Row 12 (56 high, between rows of 64 and 48) made of cubes of 104 that can open or break.
    const auto levelOneRow = [](int templateId) -> Edit
    {
        return [=](const std::string& set) {
            MapEdit(set, 1,
                    [=](std::vector<std::string>& lines) { GridRowSet(lines, 12, 4, 10, templateId, 104); });
        };
    };
    const Edit levelTwoKeyless = [](const std::string& set)
    {
        MapEdit(set, 2,
                [](std::vector<std::string>& lines)
                {
                    lines.erase(std::remove_if(lines.begin(), lines.end(),
                                               [](const std::string& line)
                                               { return line.rfind("sprite 20 ", 0) == 0; }),
                                lines.end());
                });
    };
    // Rhino 54 walks as 44 does but cannot be ridden.
    const Edit levelFourRhinoUnridden = [](const std::string& set)
    {
        MapEdit(set, 4,
                [](std::vector<std::string>& lines)
                {
                    for (std::string& line : lines)
                    {
                        line = line.rfind("sprite 44 ", 0) == 0 ? "sprite 54 " + line.substr(10) : line;
                    }
                });
    };
    struct Case
    {
        const char* what;
        std::vector<Edit> edits;
        std::vector<std::string> warnings;
    } cases[] = {
        // Level 1's start is the level's fault; every level climbs steps of 8, so level 2 is the
        // first whose start the climbing limit keeps from the goal.
        {"a start on a pillar and \"MaxAltitudeChange\" 7.99",
         {pillarStart, constant("MaxAltitudeChange", "7.99")},
         {"Level 1's \"PlayerStartPointInCubes\" \"4|5\" reaches no goal cube by steps of at most "
          "\"MaxAltitudeChange\" 7.99; the hero starts on column 5, row 6, the nearest cube from which a "
          "goal "
          "can be reached.",
          "Constant \"MaxAltitudeChange\" is 7.99; with it level 2's \"PlayerStartPointInCubes\" \"7|28\" "
          "reaches no goal cube by steps of at most \"MaxAltitudeChange\" 7.99: it reads as 10."}},
        {"doors with no key, a key gone, a rhino that cannot be ridden",
         {levelOneRow(140), levelTwoKeyless, levelFourRhinoUnridden},
         {"Level 1's \"PlayerStartPointInCubes\" \"7|28\" reaches no goal cube (the door of Number 140 at "
          "column "
          "5, row 12 opens with no key the hero can reach); the hero starts on column 7, row 11, the nearest "
          "cube "
          "from which a goal can be reached.",
          "Level 2's \"PlayerStartPointInCubes\" \"7|28\" reaches no goal cube (the door of Number 140 at "
          "column "
          "7, row 8 opens with no key the hero can reach); the hero starts on column 7, row 7, the nearest "
          "cube "
          "from which a goal can be reached.",
          "Level 4's \"PlayerStartPointInCubes\" \"6|28\" reaches no goal cube (the breakable wall of Number "
          "150 "
          "at column 5, row 14 has no rider: no rhino that can be ridden is within the hero's reach); the "
          "hero "
          "starts on column 4, row 14, the nearest cube from which a goal can be reached."}},
        // Level 2's door of 104 between cubes of 64 and 72 ends at 54 (at 84 below); level 1's
        // walls and doors stay the level's fault whatever the distance.
        {"walls with no rhino and \"DoorDistance\" 50",
         {levelOneRow(150), constant("DoorDistance", "50")},
         {"Level 1's \"PlayerStartPointInCubes\" \"7|28\" reaches no goal cube (the breakable wall of Number "
          "150 "
          "at column 5, row 12 has no rider: no rhino that can be ridden is within the hero's reach); the "
          "hero "
          "starts on column 7, row 11, the nearest cube from which a goal can be reached.",
          "Constant \"DoorDistance\" is 50; with it level 2's \"PlayerStartPointInCubes\" \"7|28\" reaches "
          "no goal "
          "cube (the door of Number 140 at column 7, row 8 ends out of a step's reach once open "
          "(\"DoorDistance\" "
          "50)): it reads as 32."}},
        {"\"MaxAltitudeChange\" 1e-6 and \"DoorDistance\" 20",
         {constant("MaxAltitudeChange", "1e-6"), constant("DoorDistance", "20")},
         {"Constant \"MaxAltitudeChange\" is 1e-06; with it level 1's \"PlayerStartPointInCubes\" \"7|28\" "
          "reaches no goal cube by steps of at most \"MaxAltitudeChange\" 1e-06: it reads as 10.",
          "Constant \"DoorDistance\" is 20; with it level 2's \"PlayerStartPointInCubes\" \"7|28\" reaches "
          "no goal "
          "cube (the door of Number 140 at column 7, row 8 ends out of a step's reach once open "
          "(\"DoorDistance\" "
          "20)): it reads as 32."}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        TemporaryFolder folder;
        const std::string set = folder.PathGet() + "dusmere/";
        ASSERT_EQ(CommandRun("cp -r " + std::string(DUSMERE_TREE) + " " + set), 0);
        for (const Edit& edit : c.edits)
        {
            edit(set);
        }
        std::string output;
        EXPECT_EQ(CommandRun(std::string(VELMORA_BIN_DIR) + "/datacheck " + set + " 2>&1", &output), 1);
        // Each fault once, in the levels' order, and no other: a level's start under its
        // definition (Graphics/Vorn/LevelN.json), a constant's under the constants.
        size_t at = 0;
        for (const std::string& warning : c.warnings)
        {
            const std::string file = warning.rfind("Level ", 0) == 0
                                         ? "Graphics/Vorn/Level" + warning.substr(6, 1) + ".json"
                                         : "Scripts/Consts.json";
            const size_t found = output.find(file + ": engine warning: " + warning + "\n", at);
            EXPECT_NE(found, std::string::npos) << warning << "\n" << output;
            at = found == std::string::npos ? at : found + 1;
        }
        EXPECT_NE(output.find("datacheck: " + std::to_string(c.warnings.size()) + " problems in "),
                  std::string::npos)
            << output;
    }
}

// A "LevelCount" past the six levels listed, with level 1's start (the parent definition's) moved
// onto the pillar at 4|5: datacheck answers at once, naming it for level 1 and for level 7, made of
// the parent files alone, which stands for every later level.
TEST_F(DusmereDataTest, ALevelCountPastTheListIsCheckedUpToTheFirstLevelPastIt)
{
    const std::string pillar =
        "\"PlayerStartPointInCubes\" \"4|5\" reaches no goal cube by steps of at most "
        "\"MaxAltitudeChange\" 10; the hero starts on column 5, row 6, the nearest cube "
        "from which a goal can be reached.\n";
    for (const char* count : {"100", "1e9"})
    {
        SCOPED_TRACE(count);
        TemporaryFolder folder;
        const std::string set = folder.PathGet() + "dusmere/";
        ASSERT_EQ(CommandRun("cp -r " + std::string(DUSMERE_TREE) + " " + set), 0);
        for (const auto& edit :
             {std::make_pair("Graphics/Vorn/Levels.json", std::make_pair("LevelCount", count)),
              std::make_pair("Graphics/Vorn/Level1.json",
                             std::make_pair("PlayerStartPointInCubes", "\"4|5\""))})
        {
            const std::string file = set + edit.first;
            const std::string text = FileRead(file);
            const std::string crafted = MemberEdit(text, edit.second.first, edit.second.second);
            ASSERT_NE(crafted, text);
            FileWriteMaking(file, crafted);
        }
        std::string output;
        EXPECT_EQ(CommandRun(std::string(VELMORA_BIN_DIR) + "/datacheck " + set + " 2>&1", &output), 1);
        EXPECT_NE(output.find("engine warning: Level 1's " + pillar), std::string::npos) << output;
        EXPECT_NE(output.find("engine warning: Level 7's " + pillar), std::string::npos) << output;
        EXPECT_EQ(output.find("Level 8's"), std::string::npos) << output;
        EXPECT_NE(output.find("LevelCount " +
                              std::string(count == std::string("1e9") ? "1000000000" : count) +
                              " in Vorn/Levels is more than the 6 levels listed"),
                  std::string::npos)
            << output;
        EXPECT_NE(output.find("datacheck: 3 problems in "), std::string::npos) << output;
    }
}

TEST_F(DusmereDataTest, TheFirstLevelHasThingsToCollectAndOneDangerBesideTheWayUp)
{
    JSONValue* levels = Document("Graphics/Vorn/Levels");
    ASSERT_NE(levels, nullptr);
    const Point2<float> start = *DefinitionGet(levels, 1, "PlayerStartPointInCubes");
    LevelMapFile map;
    ASSERT_TRUE(map.Load(std::string(DUSMERE_TREE) + "/Graphics/" + MapNameGet(levels, 1) + ".map"));
    int treasures = 0;
    std::vector<int> dangerColumns;
    for (const LevelMapFile::Sprite& sprite : map.sprites)
    {
        treasures += Within(sprite.number, 25, 30) ? 1 : 0;
        if (DeadlySprite(sprite.number) || Within(sprite.number, 50, 79) || Within(sprite.number, 90, 101))
        {
            dangerColumns.push_back(map.CellOf(sprite.x, sprite.z).first);
        }
    }
    for (int cube : map.templates)
    {
        EXPECT_FALSE(DeadlyCube(cube)) << "a deadly cube on the first level";
    }
    EXPECT_GE(treasures, 4) << "bones and gems to pick up";
    ASSERT_EQ(dangerColumns.size(), 1u) << "one danger to learn from";
    // Walking straight up from the start does not run into it.
    EXPECT_NE(dangerColumns[0], static_cast<int>(start.x));
}

TEST_F(DusmereDataTest, EveryLevelStartsOnAPlainCubeAndItsGoalCanBeReached)
{
    JSONValue* consts = Document("Scripts/Consts");
    JSONValue* levels = Document("Graphics/Vorn/Levels");
    ASSERT_TRUE(consts && levels);
    DusmereConstants record;
    {
        AlertRecorder quiet;
        ASSERT_EQ(record.ReadAll(consts), 0);
    }
    TemplatesRead(levels);
    const int count = WholeNumber::IntRead(levels->Get("LevelCount"), "LevelCount");
    EXPECT_GE(count, 5);
    EXPECT_EQ(levels->Get("Levels")->SizeGet(), count);
    int previousDanger = -1;
    std::set<int> kinds; // the kinds of things the levels use, over all of them
    for (int n = 1; n <= count; ++n)
    {
        SCOPED_TRACE("level " + std::to_string(n));
        const Point2<float> size = *DefinitionGet(levels, n, "WorldSizeInCubes");
        ASSERT_TRUE(DefinitionGet(levels, n, "PlayerStartPointInCubes")->Point2FCheck());
        const Point2<float> start = *DefinitionGet(levels, n, "PlayerStartPointInCubes");
        LevelMapFile map;
        ASSERT_TRUE(map.Load(std::string(DUSMERE_TREE) + "/Graphics/" + MapNameGet(levels, n) + ".map"));
        ASSERT_EQ(map.columns, static_cast<int>(size.x));
        ASSERT_EQ(map.rows, static_cast<int>(size.y));
        const std::pair<int, int> startCell{static_cast<int>(start.x), static_cast<int>(start.y)};
        ASSERT_TRUE(map.Inside(startCell.first, startCell.second));
        const int startCube = map.At(startCell.first, startCell.second);
        EXPECT_TRUE(startCube != 0 && !SpecialCube(startCube)) << "the start stands on cube " << startCube;

        Walker walker(map, record.MAX_ALTITUDE_CHANGE, record.DOOR_DISTANCE, record.RHINO_COLLISION_OFFSET);
        int danger = 0;
        std::set<int> doors, keys;
        for (const LevelMapFile::Sprite& sprite : map.sprites)
        {
            EXPECT_TRUE(byNumber.count(sprite.number)) << "no template for sprite " << sprite.number;
            const auto cell = map.CellOf(sprite.x, sprite.z);
            ASSERT_TRUE(map.Inside(cell.first, cell.second)) << sprite.number;
            EXPECT_NE(map.At(cell.first, cell.second), 0) << "sprite " << sprite.number << " over no cube";
            if (Within(sprite.number, 40, 49) && byNumber.count(sprite.number) &&
                SkillsGet(byNumber[sprite.number]).size() > 2 && SkillsGet(byNumber[sprite.number])[2] == 1)
            {
                walker.rideable.insert(sprite.number);
            }
            if (Within(sprite.number, 90, 101))
            {
                // A monkey's barrel starts on the cube in front of it.
                EXPECT_TRUE(map.Inside(cell.first, cell.second + 1) &&
                            map.At(cell.first, cell.second + 1) != 0)
                    << "monkey at column " << cell.first << " row " << cell.second;
                danger += 3;
            }
            danger += DeadlySprite(sprite.number) || Within(sprite.number, 50, 79) ? 1 : 0;
            if (Within(sprite.number, 20, 24))
            {
                keys.insert(std::min(sprite.number, 23));
            }
            kinds.insert(sprite.number < 40 ? sprite.number : sprite.number / 10 * 10);
        }
        bool closed = false;
        for (int cube : map.templates)
        {
            danger += DeadlyCube(cube) ? 1 : 0;
            closed = closed || DoorCube(cube) || WallCube(cube);
            if (DoorCube(cube))
            {
                doors.insert(cube - 140 + 20);
            }
            if (cube)
            {
                kinds.insert(cube);
            }
        }
        EXPECT_EQ(doors, keys) << "every door has its key and every key a door";
        auto goalIn = [&map](const std::set<std::pair<int, int>>& cells)
        {
            return std::any_of(cells.begin(), cells.end(),
                               [&map](const std::pair<int, int>& c)
                               { return Within(map.At(c.first, c.second), 180, 184); });
        };
        EXPECT_TRUE(goalIn(walker.Reach(startCell, true))) << "the goal cannot be reached";
        if (closed)
        {
            EXPECT_FALSE(goalIn(walker.Reach(startCell, false))) << "the doors and walls close nothing";
        }
        EXPECT_GE(danger, previousDanger) << "a level is easier than the one before";
        previousDanger = danger;
    }
    // The levels use every kind of thing the rules know.
    for (int kind :
         {20, 21, 22, 23, 25, 28, 40, 50, 60, 70, 80, 90, 100, 140, 141, 142, 143, 150, 165, 170, 175, 180})
    {
        EXPECT_TRUE(kinds.count(kind) || (kind >= 40 && kind < 140 && kinds.count(kind / 10 * 10)))
            << "no level uses " << kind;
    }
}

TEST_F(DusmereDataTest, EveryTemplateAndAnimationTheGameNamesIsDrawable)
{
    JSONValue* levels = Document("Graphics/Vorn/Levels");
    ASSERT_NO_FATAL_FAILURE(TemplatesAndAnimationsRead(levels));
    auto check = [this](JSONValue* sprite, const std::string& what) { DrawableTemplateExpect(sprite, what); };
    check(byName.count("SpriteTemplate1") ? byName["SpriteTemplate1"] : nullptr, "SpriteTemplate1");
    check(byName.count("SpriteTemplate111") ? byName["SpriteTemplate111"] : nullptr, "SpriteTemplate111");
    for (int number = 20; number <= 113; ++number)
    {
        if (Within(number, 31, 39))
        {
            continue;
        }
        check(byNumber.count(number) ? byNumber[number] : nullptr, "template " + std::to_string(number));
    }
    // Rhinos: 0|speed|rideable; birds: speed|vertical speed|0|start on the ground.
    int rideable = 0;
    for (int number = 40; number <= 79; ++number)
    {
        SCOPED_TRACE("template " + std::to_string(number));
        const std::vector<int> skills = SkillsGet(byNumber[number]);
        ASSERT_GE(skills.size(), number < 60 ? 3u : 4u);
        if (number < 60)
        {
            EXPECT_GT(skills[1], 0);
            EXPECT_TRUE(skills[2] == 0 || skills[2] == 1);
            rideable += skills[2];
        }
        else
        {
            EXPECT_GT(skills[0], 0);
            EXPECT_GT(skills[1], 0);
            EXPECT_TRUE(skills[3] == 0 || skills[3] == 1);
        }
    }
    EXPECT_GT(rideable, 0);

    // Cube templates: named by Number, six faces each from the textures document, every kind there.
    JSONValue* cubes = DefinitionGet(levels, 1, "VornCubeTemplates");
    JSONValue* textures =
        Document("Graphics/" + std::string(static_cast<const char*>(*levels->Get("ParentTextureFile"))));
    ASSERT_TRUE(cubes && textures);
    const std::set<int> numbers = CubeTemplatesCheck(cubes, textures);
    auto any = [&numbers](int first, int last)
    { return std::any_of(numbers.begin(), numbers.end(), [=](int n) { return Within(n, first, last); }); };
    EXPECT_TRUE(std::any_of(numbers.begin(), numbers.end(), [](int n) { return !SpecialCube(n); }));
    EXPECT_TRUE(any(165, 169) && any(175, 179) && any(170, 174) && any(180, 184) && any(150, 159));
    for (int door = 140; door <= 143; ++door)
    {
        EXPECT_TRUE(numbers.count(door)) << door;
    }

    for (const char* name : {"player_1", "player_2", "player_3", "player_4", "player_5", "player_ride_right",
                             "player_win_level", "monkey_standing_down"})
    {
        EXPECT_NE(templateAnimations->ElementGet(name), nullptr) << name;
    }
    // The rules wait for these to finish playing.
    for (const char* name : {"player_die", "monkey_start_attack", "monkey_continue_attack"})
    {
        JSONValue* animation = templateAnimations->ElementGet(name);
        ASSERT_NE(animation, nullptr) << name;
        EXPECT_EQ(std::string(static_cast<const char*>(*animation->Get("PlayType"))), "OneShot") << name;
        EXPECT_GT(animation->Get("ImageSequence")->SizeGet(), 1) << name;
    }
}

TEST_F(DusmereDataTest, LayersEffectsSoundsTunesAndTextsTheGameNamesExist)
{
    JSONValue* mainGame = Document("Graphics/GUI/MainGame/Widgets");
    ASSERT_NE(mainGame, nullptr);
    for (const char* path :
         {"ScorePanel.ScoreText", "LivesPanel.LivesText", "LevelPanel.LevelText", "QuitButton"})
    {
        EXPECT_NE(WidgetFind(mainGame, path), nullptr) << path;
    }
    // The lives label shows its layout text until the lives first change.
    JSONValue* lives = WidgetFind(mainGame, "LivesPanel.LivesText");
    ASSERT_NE(lives, nullptr);
    EXPECT_STREQ(static_cast<const char*>(*lives->Get("Text")), "3");
    PauseLayersExpect();
    LayerWidgetsExpect({{"Continue", "MenuPanel.Continue"}, {"Continue", "MenuPanel.Quit"}});
    // Loaded by whole path, not through the graphics folders.
    EffectsExpect("Graphics/Vorn/Particles/",
                  {"BoneEffect", "BoneIdleEffect", "DustEffect", "FireworkEffect", "KeyEffect"});
    AnimatedBackgroundExpect("BG");
    FilesExpect("Sounds/",
                {"BirdJump", "DestroyWall", "EatGem", "EatKey", "ExtraLife", "GameStart", "GlueTile", "Jump",
                 "LevelWin", "PlayerDie", "RhinoJump", "RhinoRide"},
                ".wav");
    NumberedFilesExpect("Music/Background", 4, ".snd");
    EXPECT_TRUE(FileCheck("Graphics/Interface/TitleLogo.png"));
    JSONValue* text = Document("Text/English/Text");
    ASSERT_NE(text, nullptr);
    // "%s %i" of the text and the level: the text itself holds no conversion.
    const char* level = *text->Get("Level");
    ASSERT_NE(level, nullptr);
    EXPECT_EQ(strchr(level, '%'), nullptr);
    LoadedAtStartExpect({"MainGame", "Pause", "ConfirmQuit", "Continue", "Sounds/MenuChange"});
}
} // namespace
