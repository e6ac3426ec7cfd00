// Corvath's built data against what its rules read: every constant of the game's table is there
// and keeps its check, the enemies' own constants are in their form and the values agree (a
// strip wide enough for the longest formation row, searches that can end), and a fault in a
// crafted set is reported by the table and by datacheck's Corvath module alike; every level of
// the level list has its three lanes on the grid over ground, a warp block and a formation of
// valid codes that starts the ship out of every enemy's reach; the sprite templates, animations,
// layers, effects and texts the game names are in the set.
#include "CorvathConstants.h"
#include "DataTestSupport.h"
#include "FileManagerStdio.h"
#include "GameDataTestSupport.h"
#include "JSONParser.h"
#include "JSONValue.h"
#include "Memory.h"
#include "TestSupport.h"
#include "WholeNumber.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <functional>
#include <set>
#include <string>
#include <vector>

using namespace Velmora;
using namespace Velmora::TestSupport;

namespace
{
const char* const CORVATH_TREE = VELMORA_BIN_DIR "/../share/velmora/corvath";

class CorvathDataTest : public GameDataTest
{
protected:
    CorvathDataTest() : GameDataTest(CORVATH_TREE) {}
    static std::vector<std::string> TableFaultsGet(JSONValue* consts)
    {
        return ConstTableFaultsGet<CorvathConstants>(consts);
    }
    // An animation's length in milliseconds: its frame durations, or one duration per frame.
    static int DurationGet(JSONValue* animation)
    {
        JSONValue* durations = animation->Get("FrameDurations");
        const int frames = animation->Get("ImageSequence")->SizeGet();
        int total = 0;
        for (int i = 0; i < frames; ++i)
        {
            total += i < durations->SizeGet()
                         ? WholeNumber::IntRead(durations->Get(i), nullptr)
                         : WholeNumber::IntRead(animation->Get("FrameDuration"), nullptr);
        }
        return total;
    }
};

TEST_F(CorvathDataTest, ConstantsHaveEveryKeyInItsFormAndAgree)
{
    JSONValue* consts = Document("Scripts/Consts");
    ASSERT_NE(consts, nullptr);
    EXPECT_EQ(TableFaultsGet(consts), std::vector<std::string>());
    CorvathConstants record;
    {
        AlertRecorder quiet;
        EXPECT_EQ(record.ReadAll(consts), 0);
    }
    // The minimap divides by the strip's width and by its top.
    EXPECT_GT(record.PLAYER_WARP_BOUNDARY_RIGHT, record.PLAYER_WARP_BOUNDARY_LEFT);
    EXPECT_GT(record.PLAYER_BOUNDARY_TOP, 0.0f);
    EXPECT_TRUE(record.TEXT_TRANSITION && record.TEXT_TRANSITION->ObjectCheck());
    EXPECT_STRNE(record.GAME_FONT, "");
    ASSERT_EQ(consts->Get("EnemyBulletDef")->SizeGet(), CorvathConstants::WEAPON_TYPES);
    ASSERT_EQ(consts->Get("PlayerBulletDef")->SizeGet(), CorvathConstants::WEAPON_TYPES);
    for (int i = 0; i < CorvathConstants::WEAPON_TYPES; ++i)
    {
        EXPECT_EQ(record.PLAYER_WEAPON_AMMO[i] > 0, i > 0) << i; // specials run out
    }
    // The strip, the minimap and the formations' places.
    const float left = record.PLAYER_WARP_BOUNDARY_LEFT;
    const float right = record.PLAYER_WARP_BOUNDARY_RIGHT;
    const float top = record.PLAYER_BOUNDARY_TOP;
    JSONValue* formations = consts->Get("EnemyFomationData");
    int longest = 0;
    for (int i = 0; i < formations->SizeGet(); ++i)
    {
        JSONValue* rows = formations->Get(i)->Get("EnemyForces");
        for (int r = 0; r < rows->SizeGet(); ++r)
        {
            longest = std::max(longest, rows->Get(r)->SizeGet());
        }
    }
    EXPECT_GE(right - left, 50.0f + 200.0f * (longest - 1));

    // Ranges the game draws from, and searches that can end: the enemies wander within the strip
    // and below the top, and the saucers bounce inside it.
    EXPECT_GE(record.ALIEN_IDLE_DURATION_MAX, record.ALIEN_IDLE_DURATION_MIN);
    EXPECT_GE(record.ALIEN_MOVEMTNT_MAX, record.ALIEN_MOVEMTNT_MIN);
    EXPECT_GE(record.MOVING_ENEMY_MOVE_DURATION_MAX, 1000u);
    EXPECT_GT(record.FOLLOW_ENEMY_REACH_DURATION, 0.0f);
    EXPECT_GT(record.MOVING_ENEMY_DX_MAX, 0u);
    EXPECT_LT(static_cast<float>(record.MOVING_ENEMY_DY_MAX), top * 0.5f);
    const Box2<float> area = record.UFO_MOVEMENT_AREA;
    EXPECT_GE(area.x, left);
    EXPECT_LE(area.x + area.width, right);
    EXPECT_GT(area.height, 0.0f);
    EXPECT_GT(area.y, 0.0f);
    EXPECT_LE(area.y + area.height, top);
    // The camera looks from the front (+z) and above the ship, on the fly-in too.
    for (const Point3<float>& offset :
         {record.CAMERA_OFFSET, record.CAMERA_FLYIN_START_OFFSET, record.CAMERA_FLYIN_MIDDLE_OFFSET})
    {
        EXPECT_GT(offset.z, 0.0f);
        EXPECT_GT(offset.y, 0.0f);
    }
}

TEST_F(CorvathDataTest, AMissingAndAnOutOfRangeConstantAndCodesOfNoKindAreReportedByTheTableAndByDatacheck)
{
    // The built constants without "PlayerMaxVelocity", with snow in 130 % of the levels, the
    // double gun's delay at 0 and level 1's farthest row opening with three codes no enemy has,
    // as a set of its own named like Corvath's.
    const std::string text = FileRead(std::string(CORVATH_TREE) + "/Scripts/Consts.json");
    std::string crafted = MemberEdit(text, "PlayerMaxVelocity", nullptr);
    crafted = MemberEdit(crafted, "SnowChance", "130");
    crafted = MemberEdit(crafted, "Delay", "0", "150");
    const std::string row = "[0, 1, 0, 0, 1, 0, 0, 1]";
    ASSERT_NE(crafted.find(row), std::string::npos);
    crafted.replace(crafted.find(row), row.size(), "[2147483648, 99, -5, 0, 1, 0, 0, 1]");
    ASSERT_NE(crafted, text);
    TemporaryFolder folder;
    const std::string set = folder.PathGet() + "corvath/";
    JSONValue* consts = CraftedConstsLoad(set, crafted);
    ASSERT_TRUE(consts);
    EXPECT_EQ(TableFaultsGet(consts),
              (std::vector<std::string>{"PlayerMaxVelocity", "SnowChance", "PlayerBulletDef/2/Delay"}));

    DatacheckWarningsExpect(
        set,
        {"Scripts/Consts.json: engine warning: Constant \"PlayerMaxVelocity\" is missing",
         "Scripts/Consts.json: engine warning: Constant \"SnowChance\" is 130",
         "Scripts/Consts.json: engine warning: Constant \"PlayerBulletDef/2/Delay\" is 0",
         // A document's integer is read as it is written, never as another.
         "Scripts/Consts.json: engine warning: Constant \"EnemyFomationData/0/EnemyForces/0/0\" is "
         "2147483648; no enemy has that code",
         "Scripts/Consts.json: engine warning: Constant \"EnemyFomationData/0/EnemyForces/0/1\" is 99;",
         "Scripts/Consts.json: engine warning: Constant \"EnemyFomationData/0/EnemyForces/0/2\" is -5;"});
}

TEST_F(CorvathDataTest, AStripPastTheWorldIsKeptAndOnlyEnemiesBeyondTheShipsReachAreReportedByDatacheck)
{
    // The built set with the strip's right edge at 5000, past the world (2688 wide): the ship warps
    // there, and the game plays as it does. Level 1's farthest row holds drones at places 12 and
    // 26 to 28 (x 2834, 5634 to 6034): a flame from the edge (78 ahead of the ship, 560 long, 30
    // beyond its point) touches a drone (26 behind its point) short of x 5694.
    const std::string text = FileRead(std::string(CORVATH_TREE) + "/Scripts/Consts.json");
    std::string crafted = MemberEdit(text, "PlayerWarpBoundaryRight", "5000");
    const std::string row = "[0, 1, 0, 0, 1, 0, 0, 1]";
    ASSERT_NE(crafted.find(row), std::string::npos);
    std::string drones = "[0, 1, 0, 0, 1, 0, 0, 1, 0, 0, 0, 0, 1";
    for (int place = 13; place < 26; place++)
    {
        drones += ", 0";
    }
    drones += ", 1, 1, 1]";
    crafted.replace(crafted.find(row), row.size(), drones);
    TemporaryFolder folder;
    const std::string set = folder.PathGet() + "corvath/";
    ASSERT_EQ(CommandRun("cp -r " + std::string(CORVATH_TREE) + " " + set), 0);
    FileWriteMaking(set + "Scripts/Consts.json", crafted);
    std::string output;
    EXPECT_EQ(CommandRun(std::string(VELMORA_BIN_DIR) + "/datacheck " + set + " 2>&1", &output), 1);
    EXPECT_NE(output.find(
                  "Scripts/Consts.json: engine warning: Constant \"EnemyFomationData/0/EnemyForces/0\" has "
                  "2 enemies beyond the reach of the ship's shots (place 27 at x 5834; from the strip's "
                  "right edge, \"PlayerWarpBoundaryRight\" 5000, a shot of \"PlayerBulletLifeDistance\" 560 "
                  "touches it short of x 5694): they are left out.\n"),
              std::string::npos)
        << output;
    EXPECT_NE(output.find("datacheck: 1 problem in"), std::string::npos) << output;
}

TEST_F(CorvathDataTest, ALevelCountPastTheListIsCheckedUpToTheFirstLevelPastIt)
{
    // Formations for levels 9 and 10, past the eight levels listed, each with a drone beyond the
    // ship's reach (place 13, x 3034): datacheck answers at once, level 9 (made of the parent
    // files alone) standing for every later level the count reaches, and none for level 10 when
    // the count stops short of it.
    const std::string text = FileRead(std::string(CORVATH_TREE) + "/Scripts/Consts.json");
    const std::string drone = "{\"EnemyForces\": [[], [], [0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1]]}";
    size_t end = text.find('[', text.find("\"EnemyFomationData\""));
    for (int depth = 0; end < text.size(); ++end)
    {
        depth += text[end] == '[' ? 1 : (text[end] == ']' ? -1 : 0);
        if (depth == 0)
        {
            break;
        }
    }
    ASSERT_LT(end, text.size());
    const std::string crafted = text.substr(0, end) + ", " + drone + ", " + drone + text.substr(end);
    const struct
    {
        const char* count;
        const char* read;
        std::vector<int> named;
    } cases[] = {{"9", "9", {8}}, {"1e9", "1000000000", {8, 9}}};
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.count);
        TemporaryFolder folder;
        const std::string set = folder.PathGet() + "corvath/";
        ASSERT_EQ(CommandRun("cp -r " + std::string(CORVATH_TREE) + " " + set), 0);
        FileWriteMaking(set + "Scripts/Consts.json", crafted);
        const std::string levels = set + "Graphics/Vorn/Levels.json";
        FileWriteMaking(levels, MemberEdit(FileRead(levels), "LevelCount", c.count));
        std::string output;
        EXPECT_EQ(CommandRun(std::string(VELMORA_BIN_DIR) + "/datacheck " + set + " 2>&1", &output), 1);
        EXPECT_NE(
            output.find("LevelCount " + std::string(c.read) + " in Vorn/Levels is more than the 8 levels"),
            std::string::npos)
            << output;
        for (int formation : {8, 9})
        {
            const bool named = std::count(c.named.begin(), c.named.end(), formation) > 0;
            EXPECT_EQ(output.find(
                          "Constant \"EnemyFomationData/" + std::to_string(formation) +
                          "/EnemyForces/2\" has 1 enemy beyond the reach of the ship's shots (place 13 at x "
                          "3034;") != std::string::npos,
                      named)
                << formation << "\n"
                << output;
        }
        EXPECT_NE(output.find("datacheck: " + std::to_string(c.named.size() + 1) + " problems in "),
                  std::string::npos)
            << output;
    }
}

TEST_F(CorvathDataTest, AnAnimationTheGameWaitsOutForGoodIsNamedOnceByDatacheckInTheGamesWords)
{
    // The ship stays destroyed until "PlayerDie" has played (14 frames, 1320 ms after the first)
    // and a lane change lasts its animation (6 frames): from 2147483647 ms on the wait never ends.
    // Each row edits members of the built sprite file, as a set of its own. The time is the one the
    // engine holds: 1e10 reads as 1410065408, a wait of 16.3 days; -1 as 4294967295 a frame, whose
    // frames together last 4294967295 ms (their sum held there).
    struct Edit
    {
        const char* animation;
        const char* key;
        const char* value;
    };
    struct Case
    {
        std::vector<Edit> edits;
        // Each once, and nothing else waits.
        std::vector<std::string> named;
        // The reader's line for a number that reads as another, when one does.
        const char* read = nullptr;
    };
    const Case cases[] = {
        {{{"PlayerDie", "FrameDurations/0", "2147483647"}, {"PlayerNextTier", "FrameDuration", "-1"}},
         {"\"PlayerDie\" lasts 2147484967 ms (24.8 days)",
          "\"PlayerNextTier\" lasts 4294967295 ms (49.7 days)"}},
        // Just at the bound, and just short of it (6 x 357913941 = 2147483646).
        {{{"PlayerDie", "FrameDurations/0", "2147482327"},
          {"PlayerPreviousTier", "FrameDuration", "357913941"}},
         {"\"PlayerDie\" lasts 2147483647 ms (24.8 days)"}},
        {{{"PlayerDie", "FrameDurations/0", "1e10"}},
         {},
         "PlayerDie/FrameDurations/0 is 10000000000, not a whole number from 0 to 4294967295: it reads as "
         "1410065408\n"},
    };
    const std::string sprites = "Graphics/Sprites/CorvathArt.json";
    const std::string text = FileRead(std::string(CORVATH_TREE) + "/" + sprites);
    for (const Case& c : cases)
    {
        std::string edited = text;
        std::string what;
        for (const Edit& edit : c.edits)
        {
            const std::string before = edited;
            edited = AnimationMemberSet(edited, edit.animation, edit.key, edit.value);
            ASSERT_NE(edited, before) << edit.animation << " " << edit.key;
            what += std::string(edit.animation) + " " + edit.key + " " + edit.value + "; ";
        }
        SCOPED_TRACE(what);
        TemporaryFolder folder;
        const std::string set = folder.PathGet() + "corvath/";
        ASSERT_EQ(CommandRun("cp -r " + std::string(CORVATH_TREE) + " " + set), 0);
        FileWriteMaking(set + sprites, edited);
        std::string output;
        const int status = CommandRun(std::string(VELMORA_BIN_DIR) + "/datacheck " + set + " 2>&1", &output);
        output = "\n" + output;
        size_t waits = 0;
        for (size_t at = output.find("the game waits for it to end"); at != std::string::npos;
             at = output.find("the game waits for it to end", at + 1))
        {
            ++waits;
        }
        EXPECT_EQ(waits, c.named.size()) << output;
        if (c.read)
        {
            EXPECT_EQ(status, 1);
            EXPECT_NE(output.find(": engine warning: " + sprites + ": " + c.read), std::string::npos)
                << output;
        }
        for (const std::string& named : c.named)
        {
            EXPECT_EQ(status, 1);
            EXPECT_NE(output.find("\n" + sprites + ": engine warning: " + sprites + ": animation " + named +
                                  ": the game waits for it to end\n"),
                      std::string::npos)
                << named << "\n"
                << output;
        }
    }
}

TEST_F(CorvathDataTest, EveryLevelHasItsLanesOnTheGridOverGroundAndAWarpBlock)
{
    JSONValue* consts = Document("Scripts/Consts");
    JSONValue* levels = Document("Graphics/Vorn/Levels");
    ASSERT_TRUE(consts && levels);
    const int count = WholeNumber::IntRead(levels->Get("LevelCount"), "LevelCount");
    EXPECT_GE(count, 6);
    EXPECT_EQ(levels->Get("Levels")->SizeGet(), count);
    CorvathConstants record;
    {
        AlertRecorder quiet;
        ASSERT_EQ(record.ReadAll(consts), 0);
    }
    const float left = record.PLAYER_WARP_BOUNDARY_LEFT;
    const float right = record.PLAYER_WARP_BOUNDARY_RIGHT;
    JSONValue* cubes = DefinitionGet(levels, 1, "VornCubeTemplates");
    std::set<int> warpBlocks; // cube template ids with a "Warp" left or right face
    for (int i = 0; i < cubes->SizeGet(); ++i)
    {
        std::vector<std::string> faces;
        std::string text = static_cast<const char*>(*cubes->Get(i)->Get("Textures"));
        for (size_t start = 0; start <= text.size();)
        {
            size_t end = text.find('|', start);
            end = end == std::string::npos ? text.size() : end;
            faces.push_back(text.substr(start, end - start));
            start = end + 1;
        }
        ASSERT_EQ(faces.size(), 6u) << text;
        if (faces[2] == "Warp" || faces[4] == "Warp")
        {
            warpBlocks.insert(WholeNumber::IntRead(cubes->Get(i)->Get("Number"), nullptr));
        }
        EXPECT_EQ(std::string(static_cast<const char*>(*cubes->Get(i)->Get("Name"))),
                  "CubeTemplate" +
                      std::to_string(WholeNumber::IntRead(cubes->Get(i)->Get("Number"), nullptr)));
    }
    EXPECT_FALSE(warpBlocks.empty());
    for (int n = 1; n <= count; ++n)
    {
        SCOPED_TRACE("level " + std::to_string(n));
        const Point2<float> size = *DefinitionGet(levels, n, "WorldSizeInCubes");
        const Point2<float> cubeSize = *DefinitionGet(levels, n, "CubeSizeInUnits");
        ASSERT_TRUE(DefinitionGet(levels, n, "PlayerStartPointInCubes")->Point2FCheck());
        const Point2<float> start = *DefinitionGet(levels, n, "PlayerStartPointInCubes");
        LevelMapFile map;
        ASSERT_TRUE(map.Load(std::string(CORVATH_TREE) + "/Graphics/" + MapNameGet(levels, n) + ".map"));
        ASSERT_EQ(map.columns, static_cast<int>(size.x));
        ASSERT_EQ(map.rows, static_cast<int>(size.y));
        ASSERT_EQ(static_cast<float>(map.cube), cubeSize.x);
        ASSERT_EQ(cubeSize.x, cubeSize.y);
        const float cube = map.cube;
        const float startX = cube * 0.5f + start.x * cube;
        EXPECT_GT(startX, left);
        EXPECT_LT(startX, right);
        EXPECT_LE(right, size.x * cube); // the strip lies on the grid
        int warps = 0;
        for (int lane = 0; lane < 3; ++lane)
        {
            const float z = cube * 0.5f + start.y * cube - lane * 8 * cube;
            ASSERT_GE(z, 0.0f) << "lane " << lane;
            const int row = static_cast<int>(z / cube);
            ASSERT_LT(row, map.rows) << "lane " << lane;
            for (int column = static_cast<int>(left / cube); column * cube <= right && column < map.columns;
                 ++column)
            {
                EXPECT_NE(map.At(column, row), 0) << "lane " << lane << " column " << column;
                warps += warpBlocks.count(map.At(column, row)) ? 1 : 0;
            }
        }
        EXPECT_GT(warps, 0);
    }
}

TEST_F(CorvathDataTest, EveryLevelHasAFormationOfThreeRowsOfCodesGrowingHarder)
{
    JSONValue* consts = Document("Scripts/Consts");
    JSONValue* levels = Document("Graphics/Vorn/Levels");
    ASSERT_TRUE(consts && levels);
    JSONValue* formations = consts->Get("EnemyFomationData");
    const int count = WholeNumber::IntRead(levels->Get("LevelCount"), "LevelCount");
    ASSERT_GE(formations->SizeGet(), count);
    std::set<int> used;
    int previousEnemies = 0;
    int previousToughest = 0;
    for (int level = 0; level < count; ++level)
    {
        JSONValue* rows = formations->Get(level)->Get("EnemyForces");
        ASSERT_EQ(rows->SizeGet(), 3) << "level " << level + 1;
        int enemies = 0;
        int toughest = 0;
        for (int r = 0; r < 3; ++r)
        {
            ASSERT_TRUE(rows->Get(r)->ArrayCheck()) << "level " << level + 1 << " row " << r;
            for (int c = 0; c < rows->Get(r)->SizeGet(); ++c)
            {
                JSONValue* code = rows->Get(r)->Get(c);
                ASSERT_TRUE(NumberCheck(code));
                const int value = WholeNumber::IntRead(code, nullptr);
                EXPECT_TRUE(value >= 0 && value <= 13) << "level " << level + 1 << ": code " << value;
                enemies += value > 0 ? 1 : 0;
                toughest = std::max(toughest, value);
                used.insert(value);
            }
        }
        EXPECT_GT(enemies, 0) << "level " << level + 1;
        EXPECT_GE(enemies, previousEnemies) << "level " << level + 1;
        EXPECT_GE(toughest, previousToughest) << "level " << level + 1;
        previousEnemies = enemies;
        previousToughest = toughest;
    }
    for (int code = 1; code <= 13; ++code)
    {
        EXPECT_TRUE(used.count(code)) << "code " << code << " is used by no level";
    }
}

TEST_F(CorvathDataTest, EveryLevelStartsTheShipInAClearStretchOfItsLane)
{
    // Only enemies on the ship's own lane can reach it. None starts within their range of the ship's
    // start point; on level 1 those of the start lane keep their place (bobbing drones, the
    // turret) at least one formation place beyond the range, so a new player who waits is never
    // shot at. Later the stretch may narrow and wanderers join, never the other way round.
    JSONValue* consts = Document("Scripts/Consts");
    JSONValue* levels = Document("Graphics/Vorn/Levels");
    ASSERT_TRUE(consts && levels);
    CorvathConstants record;
    {
        AlertRecorder quiet;
        record.ReadAll(consts);
    }
    const std::set<int> stationary = {1, 2, 3, 4, 8};
    const float place = 200.0f; // between formation columns, from 50 inside the left edge
    const float range = record.ENEMY_TO_PLAYER_RANGE;
    ASSERT_GT(range, 0.0f);
    JSONValue* formations = consts->Get("EnemyFomationData");
    const int count = WholeNumber::IntRead(levels->Get("LevelCount"), "LevelCount");
    float previousNearest = 1e9f;
    int previousMovers = 0;
    for (int level = 1; level <= count; ++level)
    {
        SCOPED_TRACE("level " + std::to_string(level));
        const float cube = static_cast<Point2<float>>(*DefinitionGet(levels, level, "CubeSizeInUnits")).x;
        const float startX =
            (static_cast<Point2<float>>(*DefinitionGet(levels, level, "PlayerStartPointInCubes")).x + 0.5f) *
            cube;
        JSONValue* startLane = formations->Get(level - 1)->Get("EnemyForces")->Get(2);
        float nearest = 1e9f;
        int movers = 0;
        for (int c = 0; c < startLane->SizeGet(); ++c)
        {
            const int code = WholeNumber::IntRead(startLane->Get(c), nullptr);
            if (code < 1 || code > 13)
            {
                continue;
            }
            const float distance = std::fabs(record.PLAYER_WARP_BOUNDARY_LEFT + 50.0f + place * c - startX);
            EXPECT_GT(distance, range) << "column " << c;
            nearest = std::min(nearest, distance);
            movers += stationary.count(code) ? 0 : 1;
        }
        if (level == 1)
        {
            EXPECT_EQ(movers, 0);
            EXPECT_GE(nearest, range + place);
        }
        EXPECT_LE(nearest, previousNearest);
        EXPECT_GE(movers, previousMovers);
        previousNearest = nearest;
        previousMovers = movers;
    }
}

TEST_F(CorvathDataTest, EverySpriteTemplateAndAnimationTheGameNamesIsDrawable)
{
    JSONValue* levels = Document("Graphics/Vorn/Levels");
    ASSERT_NO_FATAL_FAILURE(TemplatesAndAnimationsRead(levels));
    JSONValue* templates = DefinitionGet(levels, 1, "VornSpriteTemplates");
    JSONValue* animations = templateAnimations;
    auto check = [this](JSONValue* sprite, const std::string& what) { DrawableTemplateExpect(sprite, what); };
    JSONValue* ship = nullptr;
    for (int i = 0; i < templates->SizeGet(); ++i)
    {
        if (WholeNumber::IntRead(templates->Get(i)->Get("Number"), nullptr) == 100)
        {
            ship = templates->Get(i);
        }
    }
    check(ship, "template 100");
    for (const char* name : {"PlayerBulletNormal",
                             "PlayerBulletTriple",
                             "PlayerBulletDouble",
                             "PlayerBulletFlamethrower",
                             "EnemyBulletSlow",
                             "EnemyBulletFast",
                             "Explosion",
                             "WeaponSphere",
                             "Alien",
                             "SimpleBlue",
                             "SimpleRed",
                             "SimpleRedSpike",
                             "SimpleBlack",
                             "SimpleMovingRed",
                             "ThreeShot",
                             "SimpleFollow",
                             "SimpleFollowBlack",
                             "Ufo",
                             "TankSimple",
                             "TankFollow"})
    {
        JSONValue* found = nullptr;
        for (int i = 0; i < templates->SizeGet(); ++i)
        {
            const char* templateName = *templates->Get(i)->Get("Name");
            found = templateName && !strcmp(templateName, name) ? templates->Get(i) : found;
        }
        check(found, name);
    }
    // The ship's loss shows at the ship, bigger than the ship and for over a second.
    ASSERT_NE(ship, nullptr);
    const Point2<float> shipSize = DrawnSizeGet(ship, animations->Get("PlayerStationary"));
    const Point2<float> lossSize = DrawnSizeGet(ship, animations->Get("PlayerDie"));
    EXPECT_GE(lossSize.x, 1.5f * shipSize.x);
    EXPECT_GE(lossSize.y, 1.5f * shipSize.y);
    EXPECT_GE(DurationGet(animations->Get("PlayerDie")), 1000);
    // The rules wait for these to finish playing; a lane change lasts as long as its animation.
    for (const char* name :
         {"PlayerDie", "PlayerTurn", "PlayerWarp", "Explosion", "PlayerNextTier", "PlayerPreviousTier"})
    {
        JSONValue* animation = animations->ElementGet(name);
        ASSERT_NE(animation, nullptr) << name;
        EXPECT_EQ(std::string(static_cast<const char*>(*animation->Get("PlayType"))), "OneShot") << name;
        EXPECT_GT(animation->Get("ImageSequence")->SizeGet(), 1) << name;
    }
    for (const char* name :
         {"PlayerStationary", "PlayerAccelerate", "WeaponSphereTriple", "WeaponSphereDouble",
          "WeaponSphereFlamethrower", "PlayerMapIcon", "EnemyMapIcon", "AlienMapIcon", "MapPanel"})
    {
        EXPECT_NE(animations->ElementGet(name), nullptr) << name;
    }
    // The minimap draws the icons at their points and the strips' backing at their middles:
    // centred pictures.
    for (const char* name : {"PlayerMapIcon", "EnemyMapIcon", "AlienMapIcon", "MapPanel"})
    {
        EXPECT_EQ(std::string(static_cast<const char*>(*animations->Get(name)->Get("Origin"))), "Center")
            << name;
    }
}

TEST_F(CorvathDataTest, TheSnowStaysLightAndEachFlakeFallsOffTheScreen)
{
    // Snow falls over everything the world draws: a few small pale flakes, so that the shots and
    // the ships read through it, each living until it has left the screen's 768 rows.
    JSONValue* snow = Document("Graphics/Sprites/Particles/SnowEffect");
    JSONValue* levels = Document("Graphics/Vorn/Levels");
    ASSERT_TRUE(snow && levels && snow->SizeGet() > 0);
    JSONValue* animations = ParentSpritesGet(levels);
    ASSERT_NE(animations, nullptr);
    float flakes = 0.0f;
    for (int i = 0; i < snow->SizeGet(); ++i)
    {
        JSONValue* emitter = snow->Get(i);
        SCOPED_TRACE("emitter " + std::to_string(i));
        const float slowest = *emitter->Get("LinearSpeedMin");
        const float fastest = *emitter->Get("LinearSpeedMax");
        const float life = *emitter->Get("LifeDuration");
        ASSERT_GT(slowest, 0.0f);
        EXPECT_GE(life / 1000.0f * slowest, 768.0f);
        // Flakes on the screen at once: those emitted while one falls across it.
        flakes +=
            static_cast<float>(*emitter->Get("EmissionFrequency")) * 768.0f * 2.0f / (slowest + fastest);
        const ColorRGBA8 colour = *emitter->Get("Color");
        EXPECT_LE(colour.alpha, 160);
        const char* picture = *emitter->Get("Animation");
        ASSERT_TRUE(picture && animations->ElementGet(picture));
        const Point2<float> frame = *animations->Get(picture)->Get("FrameSize");
        const Point2<float> scale = *emitter->Get("ScaleMax");
        EXPECT_LE(frame.x * scale.x, 16.0f);
    }
    EXPECT_LE(flakes, 100.0f);
}

TEST_F(CorvathDataTest, LayersEffectsBackgroundAndTextsTheGameNamesExist)
{
    JSONValue* mainGame = Document("Graphics/GUI/MainGame/Widgets");
    JSONValue* mainGameSprites = Document("Graphics/GUI/MainGame/Sprites");
    ASSERT_TRUE(mainGame && mainGameSprites);
    for (const char* path : {"ScorePanel.ScoreText", "LivesPanel.LivesText", "LivesPanel.LivesSprite",
                             "WeaponPanel.AmmoText", "WeaponPanel.CurrentWeaponSprite"})
    {
        EXPECT_NE(WidgetFind(mainGame, path), nullptr) << path;
    }
    EXPECT_EQ(WidgetFind(mainGame, "QuitButton"), nullptr); // the pause comes from the menu key only
    for (const char* name : {"OneShipShine", "TwoShipsShine", "ThreeShipsShine", "SingleFireOn",
                             "TripleFireOn", "DoubleFireOn", "FlamethrowerOn"})
    {
        EXPECT_NE(mainGameSprites->ElementGet(name), nullptr) << name;
    }
    PauseLayersExpect();
    LayerWidgetsExpect({{"Continue", "MenuPanel.Continue"}, {"Continue", "MenuPanel.Quit"}});
    EffectsExpect("Graphics/Sprites/Particles/", {"WarpEffect", "SnowEffect", "TextEffect", "FireworkEffect",
                                                  "AlienEffect", "WeaponBonusEffect"});
    AnimatedBackgroundExpect("BG");
    JSONValue* text = Document("Text/English/Text");
    ASSERT_NE(text, nullptr);
    for (const char* key : {"Level", "Extra", "Life"})
    {
        EXPECT_NE(text->ElementGet(key), nullptr) << key;
    }
    // The preloaded layers and the menus' change sound are loaded at start-up.
    LoadedAtStartExpect({"MainGame", "Pause", "ConfirmQuit", "Continue", "Sounds/MenuChange"});
}
} // namespace
