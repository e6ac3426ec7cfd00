// Pellivar's built data against what its rules read: every constant of the game's table is there
// and keeps its check, the values agree (extra lives that can happen, a collection delay within
// the collection time, bubbles that live long enough, a fade that fits the level's end, the
// particle documents the constants name), and a fault in a crafted set is reported by the table
// and by datacheck's Pellivar module alike, which checks the listed levels and one past them
// whatever the level count; every level of the level list is a single screen
// whose platforms the game can use (each height in a row of its own, higher further back, the
// rows covered between the walls, at least one platform and two heights or more, pass-through
// cubes and walls, a start over a platform), every platform reached by walking, jumping and
// falling, enemies standing on platforms and growing in number and speed level by level; the
// templates, animations, points, layers, effects, sounds, tunes and texts the game names are in
// the set.
#include "DataTestSupport.h"
#include "FileManagerStdio.h"
#include "GameDataTestSupport.h"
#include "JSONParser.h"
#include "JSONValue.h"
#include "Memory.h"
#include "PellivarConstants.h"
#include "PellivarPlatforms.h"
#include "TestSupport.h"
#include "WholeNumber.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

using namespace Velmora;
using namespace Velmora::TestSupport;

namespace
{
const char* const PELLIVAR_TREE = VELMORA_BIN_DIR "/../share/velmora/pellivar";
const int PASS_THROUGH = 2;
const int WALL = 3;
// The game's rules: anything at a platform's height stands this far in front of its row's front
// edge, and platforms whose tops differ by at most this much are one platform height.
const float STAND_BEHIND_FRONT = PellivarPlatforms::IN_FRONT;
const float SAME_HEIGHT = PellivarPlatforms::MERGE;

// A level map as the world manager reads it, with the centre altitude of each cell's top and the
// Number of its cube's template.
struct LevelMap : LevelMapFile
{
    float TopAt(int column, int row) const
    {
        const std::vector<float>& top = tops[column + row * columns];
        return (top[0] + top[1] + top[2] + top[3]) * 0.25f;
    }
    // The template Number of the cell's cube, 0 for none.
    int NumberAt(int column, int row) const
    {
        const auto number = numbers.find(At(column, row));
        return number == numbers.end() ? 0 : number->second;
    }
    // A cube that carries anyone: neither empty, nor pass-through, nor a wall.
    bool PlatformAt(int column, int row) const
    {
        const int number = NumberAt(column, row);
        return number != 0 && number != PASS_THROUGH && number != WALL;
    }
    // The Numbers of the definition's cube templates ("CubeTemplate<id>").
    void NumbersRead(JSONValue* templates)
    {
        for (int i = 0; i < templates->SizeGet(); ++i)
        {
            const char* name = *templates->Get(i)->Get("Name");
            if (name && !strncmp(name, "CubeTemplate", 12))
            {
                numbers[atoi(name + 12)] = WholeNumber::IntRead(templates->Get(i)->Get("Number"), nullptr);
            }
        }
    }
    std::map<int, int> numbers;
};

// The platform heights of a level, highest first, each with the row of the first of its cubes in
// grid order: the depth the game gives anything at that height.
std::vector<std::pair<float, int>> PlatformHeightsGet(const LevelMap& map)
{
    std::vector<std::pair<float, int>> heights;
    for (int row = 0; row < map.rows; ++row)
    {
        for (int column = 0; column < map.columns; ++column)
        {
            const float top = map.TopAt(column, row);
            const bool known = std::any_of(heights.begin(), heights.end(),
                                           [top](const std::pair<float, int>& h)
                                           { return std::fabs(h.first - top) <= SAME_HEIGHT; });
            if (map.PlatformAt(column, row) && !known)
            {
                heights.push_back({top, row});
            }
        }
    }
    std::sort(heights.begin(), heights.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
    return heights;
}

// The platform cells the hero reaches from the start: walking along a row, falling from an edge to
// a lower platform and jumping to the next height up when the jump rises into that height's row,
// each at most two columns aside (the hero drifts while in the air).
std::set<std::pair<int, int>> ReachGet(const LevelMap& map, std::pair<int, int> start, float rise)
{
    const std::vector<std::pair<float, int>> heights = PlatformHeightsGet(map);
    const float depth = static_cast<float>(map.cube);
    std::set<std::pair<int, int>> seen{start};
    std::vector<std::pair<int, int>> todo{start};
    while (!todo.empty())
    {
        const auto [c, r] = todo.back();
        todo.pop_back();
        const float here = map.TopAt(c, r);
        for (int row = 0; row < map.rows; ++row)
        {
            for (int column = c - 2; column <= c + 2; ++column)
            {
                if (!map.Inside(column, row) || !map.PlatformAt(column, row) || seen.count({column, row}))
                {
                    continue;
                }
                const float there = map.TopAt(column, row);
                bool ok = row == r && std::abs(column - c) == 1;
                // Down from an edge: the hero walks onto a pass-through cube and falls.
                const bool edge = (map.Inside(c - 1, r) && map.NumberAt(c - 1, r) == PASS_THROUGH) ||
                                  (map.Inside(c + 1, r) && map.NumberAt(c + 1, r) == PASS_THROUGH);
                ok = ok || (edge && there < here - SAME_HEIGHT);
                // The next height up: the jump must carry the hero into its row before it falls.
                auto above = std::find_if(heights.rbegin(), heights.rend(),
                                          [here](const auto& h) { return h.first > here + SAME_HEIGHT; });
                if (above != heights.rend() && std::fabs(above->first - there) <= SAME_HEIGHT)
                {
                    ok = ok || rise > (there - here) * (depth - STAND_BEHIND_FRONT) / depth;
                }
                if (ok)
                {
                    seen.insert({column, row});
                    todo.push_back({column, row});
                }
            }
        }
    }
    return seen;
}

// Runs datacheck on the set: how many times text stands in its output, kept in output.
size_t DatacheckTimesGet(const std::string& set, const std::string& text, std::string* output)
{
    CommandRun(std::string(VELMORA_BIN_DIR) + "/datacheck " + set + " 2>&1", output);
    size_t times = 0;
    for (size_t at = output->find(text); at != std::string::npos; at = output->find(text, at + 1))
    {
        ++times;
    }
    return times;
}

class PellivarDataTest : public GameDataTest
{
protected:
    PellivarDataTest() : GameDataTest(PELLIVAR_TREE) {}
    JSONValue* TemplateNamed(const std::string& name) { return byName.count(name) ? byName[name] : nullptr; }
    // The speed constant of an enemy's kind, by its template Number.
    static float EnemySpeedGet(const PellivarConstants& record, int number)
    {
        if (number <= 65)
        {
            return record.ENEMY_VELOCITY_ROBOT;
        }
        if (number <= 67)
        {
            return record.ENEMY_VELOCITY_SPRING;
        }
        return number <= 75 ? record.ENEMY_VELOCITY_BEE : record.ENEMY_VELOCITY_FISH;
    }
};

TEST_F(PellivarDataTest, ConstantsHaveEveryKeyInItsFormAndAgree)
{
    JSONValue* consts = Document("Scripts/Consts");
    ASSERT_NE(consts, nullptr);
    EXPECT_EQ(ConstTableFaultsGet<PellivarConstants>(consts), std::vector<std::string>());
    PellivarConstants record;
    {
        AlertRecorder quiet;
        EXPECT_EQ(record.ReadAll(consts), 0);
        EXPECT_EQ(quiet.alerts, std::vector<std::string>());
    }
    EXPECT_GT(record.PLAYER_SCORE_EXTRA_LIFE, 0);
    EXPECT_LE(record.PLAYER_COLLECTION_DELAY, record.PLAYER_COLLECTION_TIME);
    EXPECT_GE(record.BUBBLE_LIFE_DURATION, 3u);
    EXPECT_LE(record.FADE_OUT_DURATION, record.LEVEL_END_DURATION);
    // The bubbles flash before they burst, and fruit flashes before it vanishes.
    EXPECT_LT(record.BUBBLE_WARNING_TIME, record.BUBBLE_LIFE_DURATION);
    EXPECT_LT(record.FRUIT_FLASH_TIME, record.FRUIT_IDLE_TIME);
    // A blown bubble drifts sideways before it rises (its trapping time), and rises at its end.
    EXPECT_GT(std::fabs(record.BUBBLE_STARTING_VELOCITY.x), 0.0f);
    EXPECT_GE(record.BUBBLE_ENDING_VELOCITY.y, 1.0f);
    const float curve = record.BUBBLE_LIFE_DURATION / 3.0f;
    EXPECT_GE(curve / record.BUBBLE_ENDING_VELOCITY.y, 200.0f) << "ms in which a blown bubble traps";
    // A jump still rises fast after a slice's gravity, so the hero leaves the ground; the camera
    // looks from the front and above the hero.
    EXPECT_GE(record.PLAYER_JUMP_VELOCITY - record.GRAVITY_ACCELERATION * 0.010f, 5.0f);
    for (const Point3<float>& offset : {record.CAMERA_OFFSET, record.CAMERA_LEVEL_START_OFFSET,
                                        record.CAMERA_LEVEL_END_OFFSET, record.CAMERA_DYING_OFFSET})
    {
        EXPECT_GT(offset.z, 0.0f);
        EXPECT_GT(offset.y, 0.0f);
    }
    // The background bubbles stay at most half the size of a grown bubble of the hero's.
    EXPECT_GT(record.BACKGROUND_BUBBLE_SCALE_MIN, 0.0f);
    EXPECT_LE(record.BACKGROUND_BUBBLE_SCALE_MIN + record.BACKGROUND_BUBBLE_SCALE_DEVIATION, 0.5f);
    // The three particle documents, read by the whole paths the constants give.
    for (const char* effect :
         {record.PARTICLE_BUBBLE_EFFECT, record.PARTICLE_FRUIT_EFFECT, record.PARTICLE_DEVIL_EFFECT})
    {
        JSONValue* emitters = Document(effect);
        ASSERT_NE(emitters, nullptr) << effect;
        EXPECT_GT(emitters->SizeGet(), 0) << effect;
    }
}

TEST_F(PellivarDataTest, FaultyConstantsAreReportedByTheTableAndByDatacheck)
{
    // The built constants without "FruitSpeed", with a bubble life of 2 ms and a collection
    // delay longer than the collection time, as a set of its own named like Pellivar's.
    const std::string text = FileRead(std::string(PELLIVAR_TREE) + "/Scripts/Consts.json");
    std::string crafted = MemberEdit(text, "FruitSpeed", nullptr);
    crafted = MemberEdit(crafted, "BubbleLifeDuration", "2");
    crafted = MemberEdit(crafted, "PlayerCollectionDelay", "99999");
    ASSERT_NE(crafted, text);
    TemporaryFolder folder;
    const std::string set = folder.PathGet() + "pellivar/";
    JSONValue* consts = CraftedConstsLoad(set, crafted);
    ASSERT_TRUE(consts);
    EXPECT_EQ(ConstTableFaultsGet<PellivarConstants>(consts),
              (std::vector<std::string>{"BubbleLifeDuration", "FruitSpeed"}));
    PellivarConstants record;
    {
        AlertRecorder quiet;
        EXPECT_EQ(record.ReadAll(consts), 3);
    }
    EXPECT_EQ(record.BUBBLE_LIFE_DURATION, 3u);
    EXPECT_EQ(record.FRUIT_SPEED, 260.0f);
    EXPECT_EQ(record.PLAYER_COLLECTION_DELAY, record.PLAYER_COLLECTION_TIME);

    DatacheckWarningsExpect(
        set,
        {"Scripts/Consts.json: engine warning: Constant \"FruitSpeed\" is missing",
         "Scripts/Consts.json: engine warning: Constant \"BubbleLifeDuration\" is 2; it must lie from 3 to "
         "1000000: it reads as 3.",
         "Scripts/Consts.json: engine warning: Constant \"PlayerCollectionDelay\" is 99999, above "
         "\"PlayerCollectionTime\" 7000; it reads as 7000: the collection time is not cut short when the "
         "last "
         "fruit is gone."});
}

TEST_F(PellivarDataTest, AValueReadsAsOneTheRulesCanUseWithOneWarningOnlyWhereItBreaksOne)
{
    // Each row: one key of the built constants set to a value; the warning's text (naming the key,
    // the value and the bound), or "" for none, and what the record then holds. Warned: values that
    // once froze a state for minutes, left the hero unable to move, made his jump too high for the
    // first level to be cleared, passed a step through a platform or a sprite, or sank a spring into
    // its ground. Kept without a word, since no rule of the game breaks: rare devils, bubbles blown
    // seconds apart or living a minute, a long fruit time, a slow fade, high springs, a jump that
    // lands the hero two tiers up; a weak jump is each level's check's (its tiers).
    struct Case
    {
        const char* key;
        const char* value;
        const char* warning;
        float (*stored)(const PellivarConstants&);
        float expected;
    };
    const Case cases[] = {
        {"LevelStartDuration", "1e6", "is 1000000; it must be at most 10000: it reads as 2200.",
         [](const PellivarConstants& r) { return float(r.LEVEL_START_DURATION); }, 2200},
        {"LevelEndDuration", "1e6", "is 1000000; it must be at most 10000: it reads as 2800.",
         [](const PellivarConstants& r) { return float(r.LEVEL_END_DURATION); }, 2800},
        {"DyingDuration", "1e6", "is 1000000; it must be at most 10000: it reads as 2000.",
         [](const PellivarConstants& r) { return float(r.DYING_DURATION); }, 2000},
        {"PlayerMovementSpeed", "1e-6", "is 1e-06; it must lie from 16 to 1000: it reads as 16.",
         [](const PellivarConstants& r) { return r.PLAYER_MOVEMENT_SPEED; }, 16},
        {"PlayerMovementSpeed", "1e6", "is 1000000; it must lie from 16 to 1000: it reads as 1000.",
         [](const PellivarConstants& r) { return r.PLAYER_MOVEMENT_SPEED; }, 1000},
        {"PlayerJumpVelocity", "1e6", "is 1000000; it must be at most 1000: it reads as 340.",
         [](const PellivarConstants& r) { return r.PLAYER_JUMP_VELOCITY; }, 340},
        {"EnemyMaxAltitude", "-1", "is -1; it must lie from 0 to 1000000: it reads as 0.",
         [](const PellivarConstants& r) { return r.ENEMY_MAX_ALTITUDE; }, 0},
        {"GravityAcceleration", "1e-6", "is 1e-06; it must lie from 500 to 5000: it reads as 500.",
         [](const PellivarConstants& r) { return r.GRAVITY_ACCELERATION; }, 500},
        {"GravityAcceleration", "400", "is 400; it must lie from 500 to 5000: it reads as 500.",
         [](const PellivarConstants& r) { return r.GRAVITY_ACCELERATION; }, 500},
        {"FallVelocityMax", "1e-6", "is 1e-06; it must lie from 100 to 800: it reads as 100.",
         [](const PellivarConstants& r) { return r.FALL_VELOCITY_MAX; }, 100},
        {"FallVelocityMax", "1e6", "is 1000000; it must lie from 100 to 800: it reads as 800.",
         [](const PellivarConstants& r) { return r.FALL_VELOCITY_MAX; }, 800},
        {"BubbleScaleRate", "1e-6",
         "is 1e-06; it must lie from 0.00048828125 to 1000000: it reads as "
         "0.00048828125.",
         [](const PellivarConstants& r) { return r.BUBBLE_SCALE_RATE; }, 1.0f / 2048.0f},
        {"BubbleMaxAltitudeOffset", "-1e6", "is -1000000; it must lie from 0 to 1000: it reads as 0.",
         [](const PellivarConstants& r) { return r.BUBBLE_MAX_ALTITUDE_OFFSET; }, 0},
        {"BubbleStartingVelocity", "\"1e6|0|0\"",
         "is \"1e6|0|0\"; each of its numbers must lie from -1000 to 1000: it reads as 170|0|0.",
         [](const PellivarConstants& r) { return r.BUBBLE_STARTING_VELOCITY.x; }, 170},
        {"BubbleEndingVelocity", "\"0|-1e6|0\"",
         "is \"0|-1e6|0\"; each of its numbers must lie from -1000 to 1000: it reads as 0|10|0.",
         [](const PellivarConstants& r) { return r.BUBBLE_ENDING_VELOCITY.y; }, 10},
        {"EnemyVelocityBee", "1e6", "is 1000000; it must lie from -1000 to 1000: it reads as 1000.",
         [](const PellivarConstants& r) { return r.ENEMY_VELOCITY_BEE; }, 1000},
        {"EnemyVelocityRobot", "-1e6", "is -1000000; it must lie from -1000 to 1000: it reads as -1000.",
         [](const PellivarConstants& r) { return r.ENEMY_VELOCITY_ROBOT; }, -1000},
        {"EnemyDiabloInterval", "3000", "",
         [](const PellivarConstants& r) { return float(r.ENEMY_DIABLO_INTERVAL); }, 3000},
        {"PlayerBubbleInterval", "5000", "",
         [](const PellivarConstants& r) { return float(r.PLAYER_BUBBLE_INTERVAL); }, 5000},
        {"BubbleLifeDuration", "60000", "",
         [](const PellivarConstants& r) { return float(r.BUBBLE_LIFE_DURATION); }, 60000},
        {"PlayerCollectionTime", "60000", "",
         [](const PellivarConstants& r) { return float(r.PLAYER_COLLECTION_TIME); }, 60000},
        {"FadeInDuration", "8000", "", [](const PellivarConstants& r) { return float(r.FADE_IN_DURATION); },
         8000},
        {"EnemyMaxAltitude", "200", "", [](const PellivarConstants& r) { return r.ENEMY_MAX_ALTITUDE; }, 200},
        {"PlayerJumpVelocity", "1e-6", "", [](const PellivarConstants& r) { return r.PLAYER_JUMP_VELOCITY; },
         1e-6f},
        // From 500 up the jump lands the hero two tiers up, and the first level is still cleared.
        {"GravityAcceleration", "500", "", [](const PellivarConstants& r) { return r.GRAVITY_ACCELERATION; },
         500},
        {"GravityAcceleration", "800", "", [](const PellivarConstants& r) { return r.GRAVITY_ACCELERATION; },
         800},
    };
    const std::string text = FileRead(std::string(PELLIVAR_TREE) + "/Scripts/Consts.json");
    TemporaryFolder folder;
    const std::string set = folder.PathGet() + "pellivar/";
    AlertRecorder quiet;
    LogRecorder log;
    log.Start();
    for (const Case& c : cases)
    {
        SCOPED_TRACE(std::string(c.key) + " " + c.value);
        const std::string crafted = MemberEdit(text, c.key, c.value);
        ASSERT_NE(crafted, text);
        JSONValue* consts = CraftedConstsLoad(set, crafted);
        ASSERT_TRUE(consts);
        log.Clear();
        PellivarConstants record;
        const bool warned = *c.warning != 0;
        EXPECT_EQ(record.ReadAll(consts), warned ? 1 : 0);
        const std::string warnings = log.Take();
        EXPECT_EQ(std::count(warnings.begin(), warnings.end(), '\n'), warned ? 1 : 0) << warnings;
        EXPECT_TRUE(!warned || warnings.find(std::string("Constant \"") + c.key + "\" " + c.warning) !=
                                   std::string::npos)
            << warnings;
        EXPECT_FLOAT_EQ(c.stored(record), c.expected);
    }
    log.Stop();
}

TEST_F(PellivarDataTest, DatacheckSaysOfALevelWhatTheGameSaysAsItStarts)
{
    // The first level alone, its start on the right wall's top (3 lives and no point in 20,000
    // frames once), a jump too weak for its tiers, four cubes high in its back row above every
    // enemy (no tier on the way), and three enemies more: one over a cell of the first tier's row
    // emptied (it falls onto the floor), one over a pass-through cube (set on it, it would walk far
    // below the floor), one over a cell emptied with the floor's cell in front (nothing below it:
    // it would fall for ever). The words the game gives as the level starts (its flow tests), each
    // once, and of the enemies only the last two.
    JSONValue* levels = Document("Graphics/Vorn/Levels");
    ASSERT_NE(levels, nullptr);
    LevelMap map;
    ASSERT_TRUE(map.Load(std::string(PELLIVAR_TREE) + "/Graphics/" + MapNameGet(levels, 1) + ".map"));
    map.NumbersRead(DefinitionGet(levels, 1, "VornCubeTemplates"));
    int leftWall = 0;
    while (leftWall + 1 < map.columns && map.NumberAt(leftWall + 1, map.rows - 1) == WALL)
    {
        ++leftWall;
    }
    const int rightWall = leftWall + 17;
    ASSERT_EQ(map.NumberAt(rightWall, 0), WALL);
    ASSERT_EQ(map.NumberAt(rightWall - 1, 0), PASS_THROUGH);
    const int tierRow = map.rows - 2;
    const int kept = leftWall + 8;
    const int lost = leftWall + 1;
    ASSERT_EQ(map.NumberAt(kept, tierRow), PASS_THROUGH);
    ASSERT_EQ(map.NumberAt(lost, tierRow), PASS_THROUGH);
    ASSERT_TRUE(map.PlatformAt(kept, map.rows - 1));
    ASSERT_TRUE(map.PlatformAt(leftWall + 3, tierRow));
    const float tier = map.TopAt(leftWall + 3, tierRow);
    const std::string start = std::to_string(rightWall) + "|0";
    const std::string at = std::to_string(rightWall - 1) + "|1";
    TemporaryFolder folder;
    const std::string set = folder.PathGet() + "pellivar/";
    FileWriteMaking(set + "Scripts/Consts.json",
                    MemberEdit(FileRead(std::string(PELLIVAR_TREE) + "/Scripts/Consts.json"),
                               "PlayerJumpVelocity", "1e-6"));
    FileWriteMaking(set + "Graphics/Vorn/Levels.json",
                    R"({"LevelCount": 1, "ParentSpriteFile": "Sprites/PellivarArt", "ParentTextureFile": )"
                    R"("Vorn/Textures", "ParentDefFile": "Vorn/Level1", "ParentMapFile": "Vorn/Level1", )"
                    R"("Levels": [{"ChildMap": "Vorn/Level1"}]})");
    FileWriteMaking(set + "Graphics/Vorn/Level1.json",
                    MemberEdit(FileRead(std::string(PELLIVAR_TREE) + "/Graphics/Vorn/Level1.json"),
                               "PlayerStartPointInCubes", ("\"" + start + "\"").c_str()));
    // The map: a 12-byte header (its third word the sprite count), 24-byte sprite records (Number,
    // x, y, z, ...), the grid's rows and columns, then each cell's template id and eight altitudes.
    std::string bytes = FileRead(std::string(PELLIVAR_TREE) + "/Graphics/Vorn/Level1.map");
    int32_t sprites = 0;
    ASSERT_GE(bytes.size(), 12u);
    memcpy(&sprites, &bytes[8], 4);
    ASSERT_GE(sprites, 1);
    const size_t cellsAt = 12 + 24 * static_cast<size_t>(sprites) + 8;
    ASSERT_EQ(bytes.size(), cellsAt + 36 * static_cast<size_t>(map.rows * map.columns));
    auto cellSet = [&](int column, int row, int32_t id, int32_t top)
    {
        int32_t cell[9] = {id, top, top, top, top, top - 8, top - 8, top - 8, top - 8};
        memcpy(&bytes[cellsAt + 36 * static_cast<size_t>(column + row * map.columns)], cell, sizeof cell);
    };
    for (int column = leftWall + 3; column <= leftWall + 6; ++column)
    {
        cellSet(column, 0, map.At(leftWall + 3, tierRow), 200);
    }
    cellSet(kept, tierRow, 0, 0);
    cellSet(lost, tierRow, 0, 0);
    cellSet(lost, map.rows - 1, 0, 0);
    // The first record moved, two more after the last.
    const float cube = static_cast<float>(map.cube);
    auto spriteMake = [&](float x, float y, float z)
    {
        std::string record = bytes.substr(12, 24);
        memcpy(&record[4], &x, 4);
        memcpy(&record[8], &y, 4);
        memcpy(&record[12], &z, 4);
        return record;
    };
    const float middle = (static_cast<float>(tierRow) + 0.5f) * cube;
    int32_t number = 0;
    memcpy(&number, &bytes[12], 4);
    const float lostX = (static_cast<float>(lost) + 0.5f) * cube;
    const float asideX = (static_cast<float>(rightWall - 1) + 0.5f) * cube;
    const std::string added = spriteMake(lostX, tier, middle) + spriteMake(asideX, 0.0f, 0.5f * cube);
    bytes.replace(12, 24, spriteMake((static_cast<float>(kept) + 0.5f) * cube, tier, middle));
    bytes.insert(12 + 24 * static_cast<size_t>(sprites), added);
    sprites += 2;
    memcpy(&bytes[8], &sprites, 4);
    FileWriteMaking(set + "Graphics/Vorn/Level1.map", bytes);
    char enemy[240];
    snprintf(
        enemy, sizeof(enemy),
        "Level 1: the enemy of Number %d at %g|%g|%g stands over no cube, and no cube below it catches its "
        "fall: it would fall for ever; it is left out, so that the level can be won.",
        static_cast<int>(number), static_cast<double>(lostX), static_cast<double>(tier),
        static_cast<double>(middle));
    char aside[240];
    snprintf(aside, sizeof(aside),
             "Level 1: the enemy of Number %d at %g|0|%g stands over a pass-through cube (Number 2); it is "
             "left out, so that the level can be won.",
             static_cast<int>(number), static_cast<double>(asideX), static_cast<double>(0.5f * cube));
    // Each under the file it concerns: the constants, the level's definition, its map.
    const std::string warning = ": engine warning: ";
    DatacheckWarningsExpect(
        set, {"Scripts/Consts.json" + warning +
                  "Constant \"PlayerJumpVelocity\" is 1e-06; with "
                  "\"GravityAcceleration\" 1050 a jump rises 0 units, "
                  "not above the 35 units level 1's next tier asks (from altitude 0 "
                  "to 40): in level 1 it reads as "
                  "277.",
              "Graphics/Vorn/Level1.json" + warning + "Level 1: \"PlayerStartPointInCubes\" is " + start +
                  ", over a wall (Number 3); the hero starts at " + at + ".",
              "Graphics/Vorn/Level1.map" + warning + enemy, "Graphics/Vorn/Level1.map" + warning + aside});
    std::string output;
    EXPECT_EQ(DatacheckTimesGet(set, "the enemy of Number", &output), 2u) << output;
    EXPECT_EQ(output.find("PlayerJumpVelocity"), output.rfind("PlayerJumpVelocity")) << output;
}

TEST_F(PellivarDataTest, DatacheckChecksTheListedLevelsAndOnePastWhateverTheCount)
{
    // The built set with a jump too weak for any level's tiers (one warning a level checked) and
    // "LevelCount" at the list's ten, two past it, and far past it (once walked level by level for
    // minutes): the levels past the list are all made of the parent files alone, so the first of
    // them stands for the rest.
    struct Case
    {
        const char* count;
        size_t checked;
    } cases[] = {{"10", 10}, {"12", 11}, {"1e9", 11}};
    const std::string consts = MemberEdit(FileRead(std::string(PELLIVAR_TREE) + "/Scripts/Consts.json"),
                                          "PlayerJumpVelocity", "1e-6");
    const std::string list = FileRead(std::string(PELLIVAR_TREE) + "/Graphics/Vorn/Levels.json");
    TemporaryFolder folder;
    const std::string set = folder.PathGet() + "pellivar/";
    FileWriteMaking(set + "Scripts/Consts.json", consts);
    for (int n = 1; n <= 10; ++n)
    {
        for (const char* kind : {".json", ".map"})
        {
            const std::string name = "/Graphics/Vorn/Level" + std::to_string(n) + kind;
            FileWriteMaking(set + name, FileRead(std::string(PELLIVAR_TREE) + name));
        }
    }
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.count);
        const std::string edited = MemberEdit(list, "LevelCount", c.count);
        ASSERT_NE(edited.find(c.count), std::string::npos);
        FileWriteMaking(set + "Graphics/Vorn/Levels.json", edited);
        std::string output;
        EXPECT_EQ(DatacheckTimesGet(set, "\"PlayerJumpVelocity\" is 1e-06", &output), c.checked) << output;
        EXPECT_NE(output.find("level " + std::to_string(c.checked) + "'s next tier"), std::string::npos)
            << output;
    }
}

TEST_F(PellivarDataTest, EveryLevelIsAScreenOfPlatformsTheHeroAndTheEnemiesCanUse)
{
    JSONValue* levels = Document("Graphics/Vorn/Levels");
    JSONValue* consts = Document("Scripts/Consts");
    ASSERT_TRUE(levels && consts);
    TemplatesRead(levels);
    PellivarConstants record;
    {
        AlertRecorder quiet;
        record.ReadAll(consts);
    }
    const float rise =
        record.PLAYER_JUMP_VELOCITY * record.PLAYER_JUMP_VELOCITY / (2.0f * record.GRAVITY_ACCELERATION);
    const int count = WholeNumber::IntRead(levels->Get("LevelCount"), "LevelCount");
    EXPECT_GE(count, 10);
    EXPECT_EQ(levels->Get("Levels")->SizeGet(), count);
    size_t previousCount = 0;
    float previousSpeed = 0.0f;
    for (int n = 1; n <= count; ++n)
    {
        SCOPED_TRACE("level " + std::to_string(n));
        const Point2<float> size = *DefinitionGet(levels, n, "WorldSizeInCubes");
        const Point2<float> cubeSize = *DefinitionGet(levels, n, "CubeSizeInUnits");
        ASSERT_TRUE(DefinitionGet(levels, n, "PlayerStartPointInCubes")->Point2FCheck());
        const Point2<float> start = *DefinitionGet(levels, n, "PlayerStartPointInCubes");
        LevelMap map;
        ASSERT_TRUE(map.Load(std::string(PELLIVAR_TREE) + "/Graphics/" + MapNameGet(levels, n) + ".map"));
        map.NumbersRead(DefinitionGet(levels, n, "VornCubeTemplates"));
        ASSERT_EQ(map.columns, static_cast<int>(size.x));
        ASSERT_EQ(map.rows, static_cast<int>(size.y));
        ASSERT_EQ(static_cast<float>(map.cube), cubeSize.x);
        ASSERT_EQ(cubeSize.x, cubeSize.y);

        // At least one platform (the depth of anything in the air is read from them), two heights
        // or more (fruit hops between heights), pass-through cubes and walls.
        const std::vector<std::pair<float, int>> heights = PlatformHeightsGet(map);
        ASSERT_GE(heights.size(), 2u);
        EXPECT_TRUE(std::count(map.templates.begin(), map.templates.end(), PASS_THROUGH) > 0);
        EXPECT_TRUE(std::count(map.templates.begin(), map.templates.end(), WALL) > 0);
        // Each height in a row of its own, higher further back, each row covered by cubes between
        // the outermost platforms so that the hero can move over it in the air.
        int minColumn = map.columns, maxColumn = -1;
        for (int row = 0; row < map.rows; ++row)
        {
            for (int column = 0; column < map.columns; ++column)
            {
                if (!map.PlatformAt(column, row))
                {
                    continue;
                }
                minColumn = std::min(minColumn, column);
                maxColumn = std::max(maxColumn, column);
                const float top = map.TopAt(column, row);
                auto height =
                    std::find_if(heights.begin(), heights.end(),
                                 [top](const auto& h) { return std::fabs(h.first - top) <= SAME_HEIGHT; });
                EXPECT_EQ(height->second, row) << "the platform at column " << column << " row " << row
                                               << " stands in another height's row";
            }
        }
        for (size_t i = 1; i < heights.size(); ++i)
        {
            EXPECT_LT(heights[i - 1].second, heights[i].second)
                << "a higher platform in front of a lower one";
            // The jump carries the hero into the next height's row, but not into the row of the
            // one after, which would carry him there.
            const float gap = heights[i - 1].first - heights[i].first;
            const float entry = (map.cube - STAND_BEHIND_FRONT) / map.cube;
            EXPECT_GT(rise, gap * entry) << "gap " << gap;
            if (i >= 2)
            {
                EXPECT_LT(rise, gap + (heights[i - 2].first - heights[i - 1].first) * entry) << "gap " << gap;
            }
        }
        for (const auto& height : heights)
        {
            for (int column = minColumn; column <= maxColumn; ++column)
            {
                EXPECT_NE(map.At(column, height.second), 0)
                    << "a hole at column " << column << " row " << height.second;
            }
        }

        // The start stands over a platform; the hero reaches every platform from it.
        const std::pair<int, int> startCell{static_cast<int>(start.x), static_cast<int>(start.y)};
        ASSERT_TRUE(map.Inside(startCell.first, startCell.second));
        ASSERT_TRUE(map.PlatformAt(startCell.first, startCell.second)) << "the start is over no platform";
        const std::set<std::pair<int, int>> reached = ReachGet(map, startCell, rise);
        for (int row = 0; row < map.rows; ++row)
        {
            for (int column = 0; column < map.columns; ++column)
            {
                EXPECT_TRUE(!map.PlatformAt(column, row) || reached.count({column, row}))
                    << "the hero cannot reach column " << column << " row " << row;
            }
        }

        // Enemies stand on platforms, more of them and faster level by level.
        float speed = 0.0f;
        size_t enemies = 0;
        for (const LevelMap::Sprite& sprite : map.sprites)
        {
            EXPECT_TRUE(Within(sprite.number, 60, 81)) << "sprite " << sprite.number << " is no enemy";
            EXPECT_TRUE(byNumber.count(sprite.number)) << "no template for sprite " << sprite.number;
            const auto cell = map.CellOf(sprite.x, sprite.z);
            ASSERT_TRUE(map.Inside(cell.first, cell.second)) << sprite.number;
            EXPECT_TRUE(map.PlatformAt(cell.first, cell.second))
                << "enemy " << sprite.number << " over no platform";
            EXPECT_NEAR(sprite.y, map.TopAt(cell.first, cell.second), 0.5f) << sprite.number;
            speed += EnemySpeedGet(record, sprite.number);
            enemies++;
        }
        EXPECT_GE(enemies, 3u);
        EXPECT_GE(enemies, previousCount) << "fewer enemies than the level before";
        EXPECT_GT(speed, previousSpeed) << "enemies no faster together than the level before";
        previousCount = enemies;
        previousSpeed = speed;
    }
}

TEST_F(PellivarDataTest, EveryTemplateAnimationAndPointsValueTheGameNamesIsThere)
{
    ASSERT_NO_FATAL_FAILURE(TemplatesAndAnimationsRead(Document("Graphics/Vorn/Levels")));
    auto check = [this](JSONValue* sprite, const std::string& what) { DrawableTemplateExpect(sprite, what); };
    // Made by name.
    check(TemplateNamed("Player"), "Player");
    check(TemplateNamed("BubbleClear"), "BubbleClear");
    // The background bubbles have their own picture, never the one of the hero's bubbles.
    check(TemplateNamed("BubbleFar"), "BubbleFar");
    ASSERT_TRUE(TemplateNamed("BubbleFar") && TemplateNamed("BubbleClear"));
    EXPECT_NE(std::string(static_cast<const char*>(*TemplateNamed("BubbleFar")->Get("Sprite"))),
              std::string(static_cast<const char*>(*TemplateNamed("BubbleClear")->Get("Sprite"))));
    check(TemplateNamed("DiabloRed1"), "DiabloRed1");
    ASSERT_NE(TemplateNamed("DiabloRed1"), nullptr);
    EXPECT_TRUE(Within(WholeNumber::IntRead(TemplateNamed("DiabloRed1")->Get("Number"), nullptr), 82, 83));
    std::set<int> points;
    for (const char* fruit : {"Apple", "Banana", "Cherry", "Guava", "Orange", "Pear", "Watermelon"})
    {
        check(TemplateNamed(fruit), fruit);
        ASSERT_NE(TemplateNamed(fruit), nullptr);
        const std::vector<int> skills = SkillsGet(TemplateNamed(fruit));
        ASSERT_FALSE(skills.empty()) << fruit;
        EXPECT_GT(skills[0], 0) << fruit;
        points.insert(skills[0]);
    }
    // The enemies by Number, their points in the fourth skill.
    for (int number = 60; number <= 81; ++number)
    {
        check(byNumber.count(number) ? byNumber[number] : nullptr, "template " + std::to_string(number));
        ASSERT_TRUE(byNumber.count(number));
        const std::vector<int> skills = SkillsGet(byNumber[number]);
        ASSERT_GE(skills.size(), 4u) << number;
        EXPECT_GT(skills[3], 0) << number;
        points.insert(skills[3]);
    }
    // A pop shows its points; an empty bubble shows 0; the fallbacks stand for the rest.
    points.insert(0);
    for (int value : points)
    {
        check(TemplateNamed("Bonus" + std::to_string(value)), "Bonus" + std::to_string(value));
    }
    for (int number = 170; number <= 172; ++number)
    {
        check(byNumber.count(number) ? byNumber[number] : nullptr, "template " + std::to_string(number));
    }
    for (const char* name :
         {"PlayerRotate", "PlayerRight", "BubbleClear", "BubbleRed", "BubbleGreen", "BubbleYellow"})
    {
        EXPECT_NE(templateAnimations->ElementGet(name), nullptr) << name;
    }
    // The dying hero keeps its last pose until the level starts again.
    JSONValue* die = templateAnimations->ElementGet("PlayerDie");
    ASSERT_NE(die, nullptr);
    EXPECT_EQ(std::string(static_cast<const char*>(*die->Get("PlayType"))), "OneShot");
    EXPECT_GT(die->Get("ImageSequence")->SizeGet(), 1);
}

TEST_F(PellivarDataTest, LayersSoundsTunesAndTextsTheGameNamesExist)
{
    JSONValue* mainGame = Document("Graphics/GUI/MainGame/Widgets");
    ASSERT_NE(mainGame, nullptr);
    for (const char* path : {"ScorePanel.ScoreText", "LivesPanel.LivesText", "LevelPanel.LevelText",
                             "EnemiesPanel.EnemiesText", "QuitButton"})
    {
        EXPECT_NE(WidgetFind(mainGame, path), nullptr) << path;
    }
    // The lives label shows its layout text until the lives first change.
    JSONValue* lives = WidgetFind(mainGame, "LivesPanel.LivesText");
    ASSERT_NE(lives, nullptr);
    EXPECT_STREQ(static_cast<const char*>(*lives->Get("Text")), "3");
    PauseLayersExpect();
    LayerWidgetsExpect({{"Continue", "MenuPanel.Continue"}, {"Continue", "MenuPanel.Quit"}});
    AnimatedBackgroundExpect("Background");
    FilesExpect("Sounds/",
                {"BubbleDestroy", "BubbleHitEnemy", "BubbleKillEnemy", "BubbleSpawn", "Devil", "EnemyFree",
                 "ExtraLife", "Fruit", "GameOver", "GameStart", "LevelWin", "PlayerDie"},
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
