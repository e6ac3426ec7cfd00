// Rastiva's built data against what its rules read: every constant of the game's table is there in
// its form and the values agree (foes drop from above, fast ones are faster, a rock leaves dust
// within a hop, the tally's lines are whole and fit their rows); every level of the level list has
// its "LevelData" entry, an empty map, a layout inside the world whose cubes all have templates,
// reached by hops from a start that what drops onto it rolls away from, and the levels grow harder, bringing
// the foes in one by one; the camera sees the hopper and the top it stands on wherever it stands; a fault in
// a crafted set is reported by the tables and by datacheck's Rastiva module alike; the templates, animations,
// layers, effects, sounds, tunes and texts the game names are in the set.
#include "DataTestSupport.h"
#include "FileManagerStdio.h"
#include "GameDataTestSupport.h"
#include "JSONParser.h"
#include "JSONValue.h"
#include "JSONWriter.h"
#include "Memory.h"
#include "RastivaConstants.h"
#include "RastivaLevelData.h"
#include "TestSupport.h"
#include "WholeNumber.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

using namespace Velmora;
using namespace Velmora::TestSupport;

namespace
{
const char* const RASTIVA_TREE = VELMORA_BIN_DIR "/../share/velmora/rastiva";
const int PLATFORM = 50;
const int HOURGLASS = 56;
const int RED_ENEMY = 60;
// The rock and the green and pink enemies, in any order.
const int DEADLY[] = {55, 70, 111};
// The body stands this high above the hopper's feet (a built-in offset of the player).
const float BODY_OFFSET = 2.0f;
const int SCREEN_WIDTH = 1024;

typedef std::pair<int, int> Place;

// A level's cells by (column, row).
std::map<Place, RastivaLevelData::Cell> CellMapGet(const RastivaLevelData& level)
{
    std::map<Place, RastivaLevelData::Cell> cells;
    for (const RastivaLevelData::Cell& cell : level.CellsGet())
    {
        if (cell.letter != ' ')
        {
            cells[{cell.column, cell.row}] = cell;
        }
    }
    return cells;
}

// The start: the first 'A' cell in reading order.
Place StartGet(const RastivaLevelData& level)
{
    for (const RastivaLevelData::Cell& cell : level.CellsGet())
    {
        if (cell.letter == 'A')
        {
            return {cell.column, cell.row};
        }
    }
    return {-1, -1};
}

// The cells a hopper reaches from the start, a hop at a time to a neighbouring cube; a platform
// carries it away, so no hop leads on from one.
std::set<Place> ReachedGet(const std::map<Place, RastivaLevelData::Cell>& cells, Place start)
{
    std::set<Place> reached = {start};
    std::vector<Place> todo = {start};
    while (!todo.empty())
    {
        const Place at = todo.back();
        todo.pop_back();
        if (cells.at(at).letter == 'X')
        {
            continue;
        }
        for (const Place& next : {Place{at.first + 1, at.second}, Place{at.first - 1, at.second},
                                  Place{at.first, at.second + 1}, Place{at.first, at.second - 1}})
        {
            if (cells.count(next) && reached.insert(next).second)
            {
                todo.push_back(next);
            }
        }
    }
    return reached;
}

// The cube templates the game builds for a level in a world columns wide: the letter's template,
// + 120 when the cell before (index - 1) stands higher, 100 for a platform.
std::set<int> BuiltTemplatesGet(const RastivaLevelData& level, int columns)
{
    std::map<int, int> heights; // by grid index
    std::set<int> built;
    for (const RastivaLevelData::Cell& cell : level.CellsGet())
    {
        if (cell.letter == ' ')
        {
            continue;
        }
        const int index = cell.column + columns * cell.row;
        heights[index] = cell.height;
        if (cell.letter == 'X')
        {
            built.insert(RastivaLevelData::PLATFORM_CUBE);
            continue;
        }
        int number = RastivaLevelData::CubeTemplateGet(cell.letter, level.blockType);
        auto before = heights.find(index - 1);
        if (before != heights.end() && before->second > cell.height)
        {
            number += RastivaLevelData::SHADOWED_STEP;
        }
        built.insert(number);
    }
    return built;
}

// Whether the segment from one point to another passes through the inside of the box from lo to hi
// (the slab method).
bool SegmentHitsBox(const Point3<float>& from, const Point3<float>& to, const Point3<float>& lo,
                    const Point3<float>& hi)
{
    float enter = 0.0f;
    float leave = 1.0f;
    const float starts[] = {from.x, from.y, from.z};
    const float ends[] = {to.x, to.y, to.z};
    const float lows[] = {lo.x, lo.y, lo.z};
    const float highs[] = {hi.x, hi.y, hi.z};
    for (int axis = 0; axis < 3; ++axis)
    {
        const float span = ends[axis] - starts[axis];
        if (span == 0.0f)
        {
            if (starts[axis] <= lows[axis] || starts[axis] >= highs[axis])
            {
                return false;
            }
            continue;
        }
        float a = (lows[axis] - starts[axis]) / span;
        float b = (highs[axis] - starts[axis]) / span;
        if (a > b)
        {
            std::swap(a, b);
        }
        enter = std::max(enter, a);
        leave = std::min(leave, b);
        if (enter >= leave)
        {
            return false;
        }
    }
    return true;
}

// The distinct spawn kinds of an "Enemies" string.
std::set<char> KindsGet(const char* enemies)
{
    return std::set<char>(enemies, enemies + strlen(enemies));
}

class RastivaDataTest : public GameDataTest
{
protected:
    RastivaDataTest() : GameDataTest(RASTIVA_TREE) {}
    // Each level of "LevelData", read with no fault.
    std::vector<RastivaLevelData> LevelsRead(JSONValue* consts)
    {
        std::vector<RastivaLevelData> levels;
        AlertRecorder quiet;
        for (int i = 0; i < consts->Get("LevelData")->SizeGet(); ++i)
        {
            levels.emplace_back();
            EXPECT_EQ(levels.back().Read(consts, i), 0) << "level " << i + 1;
        }
        EXPECT_EQ(quiet.alerts, std::vector<std::string>());
        return levels;
    }
};

TEST_F(RastivaDataTest, ConstantsHaveEveryKeyInItsFormAndAgree)
{
    JSONValue* consts = Document("Scripts/Consts");
    JSONValue* mainGame = Document("Graphics/GUI/MainGame/Sprites");
    ASSERT_TRUE(consts && mainGame);
    RastivaConstants record;
    ConstantsWholeExpect(consts, record);
    // New foes drop from above onto the start; the fast ones hop faster; a rock leaves dust within
    // each hop; the camera looks from above and in front; the fireworks go off round the hopper.
    EXPECT_GT(record.NPC_START_POSITION_OFFSET.y, 0.0f);
    EXPECT_LT(record.NPC_TRANSITION_DURATION_FAST, record.NPC_TRANSITION_DURATION_DEFAULT);
    EXPECT_LT(record.DUST_PARTICLE_EMITTER_DELAY, record.NPC_TRANSITION_DURATION_DEFAULT);
    EXPECT_GT(record.CAMERA_OFFSET.y, 0.0f);
    EXPECT_GT(record.CAMERA_OFFSET.z, 0.0f);
    EXPECT_LT(record.FIREWORKS_BOX.x, 0.0f);
    EXPECT_GT(record.FIREWORKS_BOX.x + record.FIREWORKS_BOX.width, 0.0f);
    // A turn of half the frames ends within one hop.
    EXPECT_LE(16 * record.PLAYER_ROTATION_DELAY, record.PLAYER_MOVEMENT_DURATION);

    // The tally's lines stand 100 pixels apart: each must fit its row and the screen, and the
    // pictures its widgets show are in the layer the game puts them in.
    for (const char* key : {"BonusLine", "TotalLine"})
    {
        SCOPED_TRACE(key);
        JSONValue* children = consts->Get(key)->Get("Children");
        ASSERT_GT(children->SizeGet(), 0);
        for (int i = 0; i < children->SizeGet(); ++i)
        {
            JSONValue* child = children->Get(i);
            const Point2<float> at = *child->Get("Position");
            EXPECT_GE(at.x, 0.0f);
            EXPECT_GE(at.y, 0.0f);
            if (child->ElementGet("Bounds"))
            {
                const Box2<float> bounds = *child->Get("Bounds");
                EXPECT_LE(at.x + bounds.width, SCREEN_WIDTH);
                EXPECT_LE(at.y + bounds.height, 100.0f);
            }
            const char* animation = *child->Get("Animation");
            if (animation)
            {
                EXPECT_NE(mainGame->ElementGet(animation), nullptr) << animation;
            }
        }
    }
}

TEST_F(RastivaDataTest, FaultsInACraftedSetAreReportedByTheTablesAndByDatacheck)
{
    // The built constants without "NPCInitTime", with a rock dust interval of 0, no "TotalText" in
    // the total line, "BlockType" 5 on level 1, no foes on level 2, a partial cell on level 3, foes
    // that are no digit on level 4 and a box no hop reaches on level 5, as a set of its own named
    // like Rastiva's.
    const std::string text = FileRead(std::string(RASTIVA_TREE) + "/Scripts/Consts.json");
    std::string crafted = MemberEdit(text, "NPCInitTime", nullptr);
    crafted = MemberEdit(crafted, "DustParticleEmitterDelay", "0");
    crafted = TextReplace(crafted, "\"TotalText\"", "\"TotalSum\"");
    crafted = MemberEdit(crafted, "BlockType", "5", "", true);
    crafted = MemberEdit(crafted, "Enemies", "\"\"", "\"009\"");
    crafted = MemberEdit(crafted, "Enemies", "\"zz9\"", "\"00229\"");
    crafted = TextReplace(crafted, "\"   X01A01A01A01A01A01A01\"", "\"   X01A01A01A01A01A01A01C0\"");
    crafted = TextReplace(crafted, "\"   A01A01A01A01A01A01X01\"", "\"   A01A01A01A01A01A01X01   B01\"");
    ASSERT_NE(crafted.find("\"Enemies\": \"\""), std::string::npos);
    ASSERT_NE(crafted.find("\"Enemies\": \"zz9\""), std::string::npos);
    ASSERT_NE(crafted.find("A01C0\""), std::string::npos);
    ASSERT_NE(crafted.find("X01   B01\""), std::string::npos);
    TemporaryFolder folder;
    const std::string set = folder.PathGet() + "rastiva/";
    JSONValue* consts = CraftedConstsLoad(set, crafted);
    ASSERT_TRUE(consts);
    EXPECT_EQ(ConstTableFaultsGet<RastivaConstants>(consts),
              (std::vector<std::string>{"DustParticleEmitterDelay", "NPCInitTime"}));
    {
        AlertRecorder quiet;
        RastivaConstants record;
        EXPECT_EQ(record.ReadAll(consts), 2);
        EXPECT_EQ(record.DUST_PARTICLE_EMITTER_DELAY, 120u); // 0 reads as its safe value, warned
        EXPECT_EQ(record.NPC_INIT_TIME, 900u);
        EXPECT_EQ(RastivaConstants::TallyLinesCheck(consts), 1);
        RastivaLevelData level;
        EXPECT_EQ(level.Read(consts, 0), 1);
        EXPECT_EQ(level.blockType, 4); // the last set of templates
        EXPECT_EQ(level.Read(consts, 1), 1);
        EXPECT_STREQ(level.enemies, "");
        EXPECT_EQ(level.Read(consts, 2), 0);
        EXPECT_EQ(level.LayoutCheck(), 1);
        EXPECT_EQ(level.Read(consts, 3), 1);
        EXPECT_EQ(level.Read(consts, 4), 0);
        EXPECT_EQ(level.LayoutCheck(), 1);
    }

    DatacheckWarningsExpect(
        set,
        {"Scripts/Consts.json: engine warning: Constant \"NPCInitTime\" is missing",
         "Scripts/Consts.json: engine warning: Constant \"DustParticleEmitterDelay\" is 0; it must be above "
         "0: it reads as 120.",
         "Scripts/Consts.json: engine warning: Constant \"TotalLine\" has no child \"TotalText\"",
         "Scripts/Consts.json: engine warning: Constant \"LevelData/0/BlockType\" is 5",
         "Scripts/Consts.json: engine warning: Constant \"LevelData/1/Enemies\" is empty; nothing spawns.",
         "Scripts/Consts.json: engine warning: Constant \"LevelData/2/Layout/7\" ends in a partial cell",
         "Scripts/Consts.json: engine warning: Constant \"LevelData/3/Enemies\" holds 'z', which is not a "
         "digit; it spawns nothing.",
         "Scripts/Consts.json: engine warning: Constant \"LevelData/4/Layout\" has the cube to fill \"B01\" "
         "at row 7, column 9, which no hop from the start reaches; it is left out."});
}

TEST_F(RastivaDataTest, DatacheckSeesTheCubesOfEachLevelsMapWhereTheLayoutHasHoles)
{
    // Levels 1 and 2 of the built set with one row of boxes with a hole, each map with one plain
    // cube (template 10, top 12): in the hole on level 1, which the player crosses by it (once
    // two boxes left out), beside it on level 2, where it bridges nothing.
    struct Case
    {
        int level;
        int column;
        int row;
        const char* warning; // null for none
    };
    const Case cases[] = {
        {1, 3, 1, nullptr},
        {2, 3, 0,
         "Scripts/Consts.json: engine warning: Constant \"LevelData/1/Layout\" has 2 cubes to fill that no "
         "hop "
         "from the start reaches (the first \"B01\" at row 1, column 4); they are left out."},
    };
    JSONValue* consts = Document("Scripts/Consts");
    ASSERT_TRUE(consts);
    TemporaryFolder folder;
    const std::string set = folder.PathGet() + "rastiva/";
    ASSERT_EQ(CommandRun("cp -r " + std::string(RASTIVA_TREE) + " " + set), 0);
    for (const Case& c : cases)
    {
        JSONValue* level = consts->Get("LevelData")->Get(c.level - 1);
        level->Set("BlockType", 1);
        JSONValue* layout = level->ArraySet("Layout");
        layout->Set(0, "");
        layout->Set(1, "A01B01B01   B01B01");
        std::string grid;
        for (int row = 0; row < 12; ++row)
        {
            for (int column = 0; column < 12; ++column)
            {
                grid += column == c.column && row == c.row ? 'P' : '.';
            }
            grid += "\n";
        }
        const std::string map = set + "Graphics/Vorn/Level" + std::to_string(c.level) + ".map";
        FileWriteMaking(map + ".txt",
                        "columns 12\nrows 12\ncube 12\nlegend P 10 top 12 bottom 0\ngrid\n" + grid);
        ASSERT_EQ(CommandRun(std::string(VELMORA_BIN_DIR) + "/mapmake " + map + ".txt " + map), 0);
        ASSERT_EQ(CommandRun("rm " + map + ".txt"), 0);
    }
    FileManagerStdio setFiles;
    ASSERT_TRUE(setFiles.Init((set + "Scripts").c_str()));
    JSONWriter writer;
    ASSERT_TRUE(writer.Save("Consts", &setFiles, consts, "  ", HEAP_DEFAULT));
    std::string output;
    EXPECT_EQ(CommandRun(std::string(VELMORA_BIN_DIR) + "/datacheck " + set + " 2>&1", &output), 1);
    for (const Case& c : cases)
    {
        SCOPED_TRACE("level " + std::to_string(c.level));
        const std::string key = "LevelData/" + std::to_string(c.level - 1) + "/Layout";
        EXPECT_EQ(output.find(key) != std::string::npos, c.warning != nullptr) << output;
        if (c.warning)
        {
            EXPECT_NE(output.find(c.warning), std::string::npos) << output;
        }
    }
}

TEST_F(RastivaDataTest, EveryLevelHasItsDataAnEmptyMapAndALandscapeTheHopperCanClear)
{
    JSONValue* consts = Document("Scripts/Consts");
    JSONValue* levels = Document("Graphics/Vorn/Levels");
    ASSERT_TRUE(consts && levels);
    const int count = WholeNumber::IntRead(levels->Get("LevelCount"), "LevelCount");
    EXPECT_GE(count, 8);
    EXPECT_EQ(levels->Get("Levels")->SizeGet(), count);
    ASSERT_EQ(consts->Get("LevelData")->SizeGet(), count);
    const std::set<int> cubes = CubeTemplatesGet(levels);
    const std::vector<RastivaLevelData> data = LevelsRead(consts);
    for (int n = 1; n <= count; ++n)
    {
        SCOPED_TRACE("level " + std::to_string(n));
        RastivaLevelData level = data[n - 1];
        // The map holds no cube nor sprite (the game builds the landscape).
        LevelMapFile map;
        ASSERT_TRUE(LevelMapLoad(levels, n, map));
        EmptyLevelMapExpect(levels, n, map);
        {
            AlertRecorder quiet;
            EXPECT_EQ(level.LayoutCheck(map.columns, map.rows, &cubes), 0);
            EXPECT_FALSE(level.wonAtStart);
        }

        // Every cell lies inside the world (a longer row would spill into the next one), every
        // cube it builds has its template, and every cube and platform is reached by hops from
        // the start; what drops onto the start finds a cube no higher beside it to roll on to.
        const std::map<Place, RastivaLevelData::Cell> cells = CellMapGet(level);
        for (const auto& cell : cells)
        {
            EXPECT_LT(cell.first.first, map.columns);
            EXPECT_LT(cell.first.second, map.rows);
        }
        for (int number : BuiltTemplatesGet(level, map.columns))
        {
            EXPECT_TRUE(cubes.count(number)) << "cube template " << number;
        }
        const Place start = StartGet(level);
        ASSERT_TRUE(cells.count(start));
        int downhill = 0;
        for (const Place& next : {Place{start.first + 1, start.second}, Place{start.first - 1, start.second},
                                  Place{start.first, start.second + 1}, Place{start.first, start.second - 1}})
        {
            auto cell = cells.find(next);
            downhill += cell != cells.end() && cell->second.letter != 'X' &&
                        cell->second.height <= cells.at(start).height;
        }
        EXPECT_GT(downhill, 0);
        EXPECT_EQ(ReachedGet(cells, start).size(), cells.size());
    }
}

TEST_F(RastivaDataTest, TheCameraSeesTheHopperAndTheTopOfEveryCubeItStandsOn)
{
    // The camera follows the hopper from "CameraOffset" above and in front of it. Wherever the
    // hopper stands, no other cube of the landscape comes between the camera and the hopper's
    // head, nor between the camera and the back half of the top it stands on (the part of a top
    // that shows it filled). A cube one row in front and two steps higher hides both.
    JSONValue* consts = Document("Scripts/Consts");
    JSONValue* levels = Document("Graphics/Vorn/Levels");
    ASSERT_TRUE(consts && levels);
    TemplatesRead(levels);
    ASSERT_NE(byNumber[1], nullptr);
    const Box3<float> body = BoxGet(byNumber[1]);
    const float cube = static_cast<Point2<float>>(*DefinitionGet(levels, 1, "CubeSizeInUnits")).x;
    RastivaConstants record;
    {
        AlertRecorder quiet;
        ASSERT_EQ(record.ReadAll(consts), 0);
    }
    const std::vector<RastivaLevelData> data = LevelsRead(consts);
    for (size_t n = 0; n < data.size(); ++n)
    {
        SCOPED_TRACE("level " + std::to_string(n + 1));
        const std::map<Place, RastivaLevelData::Cell> cells = CellMapGet(data[n]);
        for (const auto& stand : cells)
        {
            if (stand.second.letter == 'X')
            {
                continue;
            }
            const float top = static_cast<float>(stand.second.height) * cube;
            const Point3<float> feet((static_cast<float>(stand.first.first) + 0.5f) * cube, top,
                                     (static_cast<float>(stand.first.second) + 0.5f) * cube);
            const Point3<float> eye = feet + record.CAMERA_LOOK_AT_OFFSET + record.CAMERA_OFFSET;
            const Point3<float> head(feet.x, top + BODY_OFFSET + body.y + body.height, feet.z);
            const Point3<float> backHalf(feet.x, top + 0.01f, feet.z - cube / 4);
            for (const auto& other : cells)
            {
                if (other.first == stand.first)
                {
                    continue;
                }
                const Point3<float> lo(static_cast<float>(other.first.first) * cube,
                                       static_cast<float>(other.second.height - 1) * cube,
                                       static_cast<float>(other.first.second) * cube);
                const Point3<float> hi = lo + Point3<float>(cube, cube, cube);
                const std::string where = "standing at column " + std::to_string(stand.first.first) +
                                          ", row " + std::to_string(stand.first.second) +
                                          "; cube at column " + std::to_string(other.first.first) + ", row " +
                                          std::to_string(other.first.second);
                EXPECT_FALSE(SegmentHitsBox(eye, head, lo, hi)) << "head hidden " << where;
                EXPECT_FALSE(SegmentHitsBox(eye, backHalf, lo, hi)) << "top hidden " << where;
            }
        }
    }
}

TEST_F(RastivaDataTest, LevelsGrowHarderAndBringTheFoesInOneByOne)
{
    JSONValue* consts = Document("Scripts/Consts");
    ASSERT_NE(consts, nullptr);
    const std::vector<RastivaLevelData> levels = LevelsRead(consts);
    ASSERT_GE(levels.size(), 2u);
    std::set<char> seen;
    std::set<int> types;
    for (size_t i = 0; i < levels.size(); ++i)
    {
        SCOPED_TRACE("level " + std::to_string(i + 1));
        const RastivaLevelData& level = levels[i];
        const std::set<char> kinds = KindsGet(level.enemies);
        // Foes come sooner, the kinds met stay, and at most one new kind comes with each level.
        if (i > 0)
        {
            EXPECT_LT(level.frequency, levels[i - 1].frequency);
            EXPECT_TRUE(std::includes(kinds.begin(), kinds.end(), seen.begin(), seen.end()));
            std::set<char> fresh;
            std::set_difference(kinds.begin(), kinds.end(), seen.begin(), seen.end(),
                                std::inserter(fresh, fresh.begin()));
            EXPECT_LE(fresh.size(), 1u);
        }
        seen.insert(kinds.begin(), kinds.end());
        // Boxes first; stars and bulbs come later.
        std::set<int> levelTypes;
        for (const RastivaLevelData::Cell& cell : level.CellsGet())
        {
            if (cell.letter != ' ' && cell.letter != 'X')
            {
                levelTypes.insert(
                    RastivaLevelData::CubeTypeGet(RastivaLevelData::CubeTemplateGet(cell.letter, 1)));
            }
        }
        if (i < 2)
        {
            EXPECT_EQ(levelTypes, (std::set<int>{1, 2}));
        }
        types.insert(levelTypes.begin(), levelTypes.end());
    }
    EXPECT_EQ(KindsGet(levels[0].enemies), std::set<char>{'0'});
    EXPECT_EQ(seen, (std::set<char>{'0', '1', '2', '3', '4', '5', '6', '9'}));
    EXPECT_EQ(types, (std::set<int>{1, 2, 3, 4}));
}

TEST_F(RastivaDataTest, EveryTemplateAndAnimationTheGameNamesIsDrawable)
{
    JSONValue* levels = Document("Graphics/Vorn/Levels");
    ASSERT_NO_FATAL_FAILURE(TemplatesAndAnimationsRead(levels));
    JSONValue* animations = templateAnimations;
    const Point2<float> cubeSize = *DefinitionGet(levels, 1, "CubeSizeInUnits");
    // Made by name: the hopper, its sneakers and the five kinds of foe.
    for (const char* name :
         {"Player", "PlayerShoes", "Platform", "Rock", "Hourglass", "RedEnemy", "GreenEnemy", "PinkEnemy"})
    {
        ASSERT_TRUE(byName.count(name)) << name;
        DrawableTemplateExpect(byName[name], name);
    }
    // Classified by Number.
    const std::pair<const char*, int> numbered[] = {
        {"Platform", PLATFORM}, {"Hourglass", HOURGLASS}, {"RedEnemy", RED_ENEMY}};
    for (const auto& entry : numbered)
    {
        EXPECT_EQ(WholeNumber::IntRead(byName[entry.first]->Get("Number"), nullptr), entry.second)
            << entry.first;
    }
    std::set<int> deadly;
    for (const char* name : {"Rock", "GreenEnemy", "PinkEnemy"})
    {
        deadly.insert(WholeNumber::IntRead(byName[name]->Get("Number"), nullptr));
    }
    EXPECT_EQ(deadly, std::set<int>(std::begin(DEADLY), std::end(DEADLY)));

    // The hopper's body touches a foe on its cube: the body's box starts BODY_OFFSET above the feet,
    // lower than a foe's box reaches. The platform's sprite fills its cube's height (the ride puts
    // its top under the feet) and its box reaches the body standing on it.
    const Box3<float> body = BoxGet(byName["Player"]);
    for (const char* name : {"Rock", "Hourglass", "RedEnemy", "GreenEnemy", "PinkEnemy"})
    {
        const Box3<float> foe = BoxGet(byName[name]);
        EXPECT_GT(foe.y + foe.height, BODY_OFFSET + body.y) << name;
    }
    EXPECT_EQ(static_cast<float>(*byName["Platform"]->Get("Height")), cubeSize.x);
    const Box3<float> platform = BoxGet(byName["Platform"]);
    EXPECT_GT(platform.y + platform.height, cubeSize.x + BODY_OFFSET + body.y);

    // The turning frames are still and the idle looks play once, so that the hopper picks its next
    // look when one ends; the foes face every way.
    std::vector<std::string> oneShots;
    for (int frame = 1; frame <= 32; ++frame)
    {
        oneShots.push_back("player_" + std::to_string(frame));
    }
    for (const char* name : {"PlayerIdleFront", "PlayerIdleFrontBlink", "PlayerIdleRight",
                             "PlayerIdleRightBlink", "PlayerIdleBack"})
    {
        oneShots.push_back(name);
    }
    OneShotsExpect(animations, oneShots);
    for (const char* colour : {"Red", "Green", "Pink"})
    {
        for (const char* view : {"Front", "Right", "Back"})
        {
            EXPECT_NE(animations->ElementGet((std::string(colour) + view).c_str()), nullptr)
                << colour << view;
        }
    }
    ElementsExpect(animations,
                   {"PlayerWin", "ClockIcon", "RockIcon", "GreenEnemyIcon", "RedEnemyIcon", "PinkEnemyIcon"});

    // Cube templates: for each block set the types the letters give and their shadowed variants,
    // and the platform's; named by Number, six faces each from the textures document.
    const std::set<int> numbers = CubeTemplatesGet(levels);
    EXPECT_TRUE(numbers.count(RastivaLevelData::PLATFORM_CUBE));
    for (int blockType = 1; blockType <= 4; ++blockType)
    {
        for (int type : {1, 2, 3, 4, 9, 10, 11, 12, 13})
        {
            const int number = 20 * (blockType - 1) + type;
            EXPECT_TRUE(numbers.count(number)) << number;
            EXPECT_TRUE(numbers.count(number + RastivaLevelData::SHADOWED_STEP)) << number;
        }
    }
    JSONValue* cubes = DefinitionGet(levels, 1, "VornCubeTemplates");
    JSONValue* textures =
        Document("Graphics/" + std::string(static_cast<const char*>(*levels->Get("ParentTextureFile"))));
    ASSERT_TRUE(cubes && textures);
    CubeTemplatesCheck(cubes, textures);
}

TEST_F(RastivaDataTest, LayersEffectsSoundsTunesAndTextsTheGameNamesExist)
{
    JSONValue* mainGame = Document("Graphics/GUI/MainGame/Widgets");
    JSONValue* mainGameSprites = Document("Graphics/GUI/MainGame/Sprites");
    ASSERT_TRUE(mainGame && mainGameSprites);
    const std::pair<const char*, const char*> widgets[] = {{"LevelText", "Label"},
                                                           {"ClockTime", "Label"},
                                                           {"DisplayContainer", "Container"},
                                                           {"LivesPanel.LivesSprite", "Sprite"},
                                                           {"LivesPanel.LivesText", "Label"},
                                                           {"ScorePanel.ScoreText", "Label"},
                                                           {"QuitButton", "PressButton"}};
    for (const auto& widget : widgets)
    {
        JSONValue* found = WidgetFind(mainGame, widget.first);
        ASSERT_NE(found, nullptr) << widget.first;
        EXPECT_STREQ(static_cast<const char*>(*found->Get("Type")), widget.second) << widget.first;
    }
    // The lives sprite takes its looks from the layer's own sprite file.
    ElementsExpect(mainGameSprites, {"Lives1", "Lives2", "Lives3"});
    PauseLayersExpect();
    // World effects are found under the graphics folder.
    EffectsExpect("Graphics/Vorn/Particles/", {"EnemyDieEffect", "FireworkEffect", "DustEffect"});
    // The game's sound table, in the spellings it loads them by.
    FilesExpect("Sounds/", {"CubeDowngrade", "CubeHalfUpgrade", "CubeUpgrade",  "EatClock",  "EatRedEnemy",
                            "EscKey",        "ExtraLife",       "GameOver",     "GameStart", "NewClock",
                            "NewGreenEnemy", "NewRedEnemy",     "NewPinkEnemy", "NewRock",   "Platform",
                            "PlayerDie",     "PlayerFall",      "PlayerJump",   "PlayerWin", "RedEnemyJump"},
                ".wav");
    // A tune for each "LevelType" and the menu's.
    NumberedFilesExpect("Music/Music", 6, ".snd");
    EXPECT_TRUE(FileCheck("Graphics/AnimatedBackgrounds/BG.json"));
    EXPECT_TRUE(FileCheck("Graphics/Interface/TitleLogo.png"));
    // "Level" is a format of exactly one integer, the level's number.
    JSONValue* text = Document("Text/English/Text");
    ASSERT_NE(text, nullptr);
    TextFormatsExpect(text, {{"Level", "i"}});
    LoadedAtStartExpect({"MainGame", "Pause", "ConfirmQuit", "Sounds/MenuChange"});
}
} // namespace
