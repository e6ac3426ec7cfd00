// Umbrith's built data against what its rules read: every constant of the game's table is there in
// its form and the values agree; every level of the level list has its "LevelData" entry with
// music and time, a map whose lanes are fed by spawn cubes at their upstream ends with records that
// make traffic, the player's sprite, a goal reachable by hops, the eight bonuses over cubes, and
// the levels grow harder; vehicles, logs and bonuses meet the player only in its own row; the
// shadows of what stands on a cube's front edge lie round its feet on that cube; a fault
// in a crafted set is reported by the tables and by datacheck's Umbrith module alike; the templates,
// animations, layers, effects, sounds, tunes and texts the game names are in the set.
#include "Bitmap.h"
#include "BitmapLoaderPNG.h"
#include "BitmapManagerDefault.h"
#include "DataTestSupport.h"
#include "File.h"
#include "FileManagerStdio.h"
#include "GameDataTestSupport.h"
#include "JSONParser.h"
#include "JSONValue.h"
#include "JSONWriter.h"
#include "Memory.h"
#include "TestSupport.h"
#include "UmbrithConstants.h"
#include "UmbrithLevelData.h"
#include "WholeNumber.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <deque>
#include <map>
#include <set>
#include <string>
#include <vector>

using namespace Velmora;
using namespace Velmora::TestSupport;

namespace
{
const char* const UMBRITH_TREE = VELMORA_BIN_DIR "/../share/velmora/umbrith";
const int GOAL = 43;
const int WATER = 44;

bool CarSpawnCheck(int number)
{
    return Within(number, 1, 24);
}

bool LogSpawnCheck(int number)
{
    return Within(number, 26, 41);
}

// The top altitude of a cell (the mean of its four top corners).
float TopGet(const LevelMapFile& map, int column, int row)
{
    const std::vector<float>& tops = map.tops[column + row * map.columns];
    return (tops[0] + tops[1] + tops[2] + tops[3]) / 4.0f;
}

// Whether the hop rules lead from the start cell to a goal cube, walking on every cube (the rivers
// on their logs) and rising at most 5 a hop.
bool GoalReachableCheck(const LevelMapFile& map, int startColumn, int startRow)
{
    std::set<int> seen = {startColumn + startRow * map.columns};
    std::deque<std::pair<int, int>> open = {{startColumn, startRow}};
    const int steps[4][2] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}};
    while (!open.empty())
    {
        const std::pair<int, int> cell = open.front();
        open.pop_front();
        if (map.At(cell.first, cell.second) == GOAL)
        {
            return true;
        }
        for (const auto& step : steps)
        {
            const int column = cell.first + step[0];
            const int row = cell.second + step[1];
            if (!map.Inside(column, row) || map.At(column, row) == 0 ||
                TopGet(map, column, row) - TopGet(map, cell.first, cell.second) > 5.0f ||
                !seen.insert(column + row * map.columns).second)
            {
                continue;
            }
            open.push_back({column, row});
        }
    }
    return false;
}

// Whether two open ranges [a, a + aLength] and [b, b + bLength] overlap.
bool OverlapCheck(float a, float aLength, float b, float bLength)
{
    return a < b + bLength && b < a + aLength;
}

class UmbrithDataTest : public GameDataTest
{
protected:
    UmbrithDataTest() : GameDataTest(UMBRITH_TREE) {}
};

TEST_F(UmbrithDataTest, ConstantsHaveEveryKeyInItsFormAndAgree)
{
    JSONValue* consts = Document("Scripts/Consts");
    ASSERT_NE(consts, nullptr);
    UmbrithConstants record;
    ConstantsWholeExpect(consts, record);
    // The idle variety draws one number under 100 for the three extra animations.
    EXPECT_LE(record.PLAYER_BLINK_ANIMATION_PERCENT + record.PLAYER_DEWLAP_ANIMATION_PERCENT +
                  record.PLAYER_TONGUE_ANIMATION_PERCENT,
              100);
    // The camera follows from behind (+z) and above, looking ahead; the fly-in starts higher.
    EXPECT_GT(record.CAMERA_OFFSET.y, 0.0f);
    EXPECT_GT(record.CAMERA_OFFSET.z, 0.0f);
    EXPECT_LE(record.CAMERA_LOOK_AT_OFFSET.z, 0.0f);
    EXPECT_GT(record.CAMERA_FLYIN_START_OFFSET.y, record.CAMERA_OFFSET.y);
    // A dropped bonus bounces before it lands, and stays long enough to be reached.
    EXPECT_GE(record.BONUS_BOUNCE_COUNT, 2);
    EXPECT_GE(record.BONUS_LIVE_TIME, 3u * record.PLAYER_MOVEMENT_DURATION);
    // The fast bonus speeds the hop up, the slow one slows it down, the traffic bonus speeds the
    // vehicles up (its sound is the bad one).
    EXPECT_GT(record.BONUS_SPEED_UP_FACTOR, 1.0f);
    EXPECT_LT(record.BONUS_SPEED_DOWN_FACTOR, 1.0f);
    EXPECT_GT(record.BONUS_TRAFFIC_FACTOR, 1.0f);
}

TEST_F(UmbrithDataTest, FaultsInACraftedSetAreReportedByTheTablesAndByDatacheck)
{
    // The built constants without "PlayerSpinFlipTime", with "BonusLiveTime" 0, level 1's time 0
    // and its first vehicle lane's delay 0, and level 2 without music and with the time -1, as a
    // set of its own named like Umbrith's.
    const std::string text = FileRead(std::string(UMBRITH_TREE) + "/Scripts/Consts.json");
    std::string crafted = MemberEdit(text, "PlayerSpinFlipTime", nullptr);
    crafted = MemberEdit(crafted, "BonusLiveTime", "0");
    crafted = MemberEdit(crafted, "Time", "0", "", true);
    crafted = MemberEdit(crafted, "Delay", "0", "", true);
    crafted = MemberEdit(crafted, "Music", nullptr, "\"Music/Level2\"");
    crafted = MemberEdit(crafted, "Time", "-1", "40", true);
    ASSERT_NE(crafted.find("\"Time\": 0"), std::string::npos);
    ASSERT_NE(crafted.find("\"Delay\": 0"), std::string::npos);
    ASSERT_NE(crafted.find("\"Time\": -1"), std::string::npos);
    ASSERT_EQ(crafted.find("Music/Level2"), std::string::npos);
    TemporaryFolder folder;
    const std::string set = folder.PathGet() + "umbrith/";
    JSONValue* consts = CraftedConstsLoad(set, crafted);
    ASSERT_TRUE(consts);
    EXPECT_EQ(ConstTableFaultsGet<UmbrithConstants>(consts),
              (std::vector<std::string>{"PlayerSpinFlipTime", "BonusLiveTime"}));
    {
        AlertRecorder quiet;
        UmbrithConstants record;
        EXPECT_EQ(record.ReadAll(consts), 2);
        EXPECT_EQ(record.PLAYER_SPIN_FLIP_TIME, 90u); // their safe values: divisors
        EXPECT_EQ(record.BONUS_LIVE_TIME, 9000u);
        UmbrithLevelData first;
        EXPECT_EQ(first.Read(consts, 0, record.PLAYER_MOVEMENT_DURATION), 2);
        EXPECT_EQ(first.time, 0u); // no time limit
        EXPECT_EQ(first.carArrowData[0].delay,
                  UmbrithLevelData::DelayMinGet(true, first.carArrowData[0].speed,
                                                record.PLAYER_MOVEMENT_DURATION));
        UmbrithLevelData second;
        EXPECT_EQ(second.Read(consts, 1), 2);
        EXPECT_STREQ(second.music, "");
        EXPECT_EQ(second.time, UmbrithLevelData::TIME_SAFE);
        // A level beyond "LevelData" has no music, no time and zero arrow records, each warned.
        UmbrithLevelData beyond;
        EXPECT_EQ(beyond.Read(consts, 99),
                  2 + 3 * (UmbrithLevelData::MAX_CAR_DATA_COUNT + UmbrithLevelData::MAX_LOG_DATA_COUNT));
        EXPECT_EQ(beyond.carArrowData[5].speed, 0);
        EXPECT_EQ(UmbrithConstants::Check(consts), 6);
    }

    DatacheckWarningsExpect(
        set,
        {"Scripts/Consts.json: engine warning: Constant \"PlayerSpinFlipTime\" is missing",
         "Scripts/Consts.json: engine warning: Constant \"BonusLiveTime\" is 0",
         "Scripts/Consts.json: engine warning: Constant \"LevelData/0/CarArrowData/0/Delay\" is 0; with "
         "\"LevelData/0/CarArrowData/0/Speed\" 40 and \"PlayerMovementDuration\" 170 it must lie from 2840 "
         "to "
         "1000000: it reads as 2840.",
         "Scripts/Consts.json: engine warning: Constant \"LevelData/0/Time\" is 0; the level has no "
         "time limit.",
         "Scripts/Consts.json: engine warning: Constant \"LevelData/1/Time\" is -1; it must lie from 0 (no "
         "time limit) to 3600: it reads as 30.",
         "Scripts/Consts.json: engine warning: Constant \"LevelData/1/Music\" is missing"});
}

TEST_F(UmbrithDataTest, DatacheckCondemnsOnlyWhatTheRulesShowCannotBeWon)
{
    // The built set with a level edited each way. The lanes run 50 s before the fly-in, a log lane
    // tries first after its delay and, with a chance above 0, may bring a log at any try: a lane
    // whose logs come seldom, a short level time or a low chance leave the level to be won, and
    // are not named; one that spawns nothing, or whose first try comes after the level's time,
    // is. Level 1's start emptied of its cube moves the player beside it, off the road above.
    JSONValue* consts = Document("Scripts/Consts");
    ASSERT_TRUE(consts);
    JSONValue* levels = consts->Get("LevelData");
    JSONValue* first = levels->Get(0)->Get("LogArrowData")->Get(0);
    first->Set("Delay", 1679);
    first->Set("Random", 2);
    first->Set("Speed", 28);
    levels->Get(1)->Set("Time", 3);
    levels->Get(2)->Get("LogArrowData")->Get(0)->Set("Random", 3);
    levels->Get(3)->Get("LogArrowData")->Get(0)->Set("Random", 0);
    levels->Get(4)->Get("LogArrowData")->Get(0)->Set("Delay", 200000);
    TemporaryFolder folder;
    const std::string set = folder.PathGet() + "umbrith/";
    ASSERT_EQ(CommandRun("cp -r " + std::string(UMBRITH_TREE) + " " + set), 0);
    FileManagerStdio setFiles;
    ASSERT_TRUE(setFiles.Init((set + "Scripts").c_str()));
    JSONWriter writer;
    ASSERT_TRUE(writer.Save("Consts", &setFiles, consts, "  ", HEAP_DEFAULT));
    // Level 1's map without the cube under the player's sprite (column 9, row 7).
    const std::string map = set + "Graphics/Vorn/Level1.map";
    const std::string mapmake = std::string(VELMORA_BIN_DIR) + "/mapmake";
    std::string text;
    ASSERT_EQ(CommandRun(mapmake + " --dump " + map, &text), 0);
    const size_t grid = text.find("\ngrid\n");
    ASSERT_NE(grid, std::string::npos);
    size_t row = grid + 6;
    for (int r = 0; r < 7; r++)
    {
        row = text.find('\n', row) + 1;
    }
    ASSERT_EQ(text.compare(row, 19, "ACCCCCCCCCCCCCCCCCA"), 0) << text;
    text[row + 9] = '.';
    FileWriteMaking(set + "Level1.txt", text);
    ASSERT_EQ(CommandRun(mapmake + " " + set + "Level1.txt " + map), 0);

    // Each under the file whose key it names: the level's map (its start), the constants.
    const std::vector<std::string> named = {
        "Graphics/Vorn/Level1.map: engine warning: Level 1: the player's start (column 9, row 7) stands over "
        "no cube: the player starts on the nearest cube to stand on and leave off the roads and rivers, "
        "column 8, row 7.",
        "Scripts/Consts.json: engine warning: Level 4 can be won only with the walk-on-water bonus: "
        "\"LevelData/3/LogArrowData/0/Random\" is 0: its lane spawns no log.",
        "Scripts/Consts.json: engine warning: Level 5 cannot be won: \"LevelData/4/LogArrowData/0/Delay\" is "
        "200000: its first log comes when the lanes have run 200.0 s, after the level's time is out (130.4 s "
        "with the lanes' run before play, the fly-in and the time bonuses)."};
    std::string output;
    EXPECT_EQ(CommandRun(std::string(VELMORA_BIN_DIR) + "/datacheck " + set + " 2>&1", &output), 1);
    for (const std::string& line : named)
    {
        EXPECT_NE(output.find(line + "\n"), std::string::npos) << line << "\n" << output;
    }
    EXPECT_NE(output.find("datacheck: 3 problems in"), std::string::npos) << output;
}

TEST_F(UmbrithDataTest, ALevelCountPastTheLevelDataIsNamedOnceWhateverItsSize)
{
    // The built set with its level list's "LevelCount" raised past its six levels: datacheck once
    // walked every level up to the count, warning of each key of the levels of zeros the game then
    // played (a count of 1000000000 never ended). The game ends after the last level with data,
    // and that alone is said.
    const char* const counts[] = {"7", "1000000000"};
    for (const char* count : counts)
    {
        SCOPED_TRACE(count);
        TemporaryFolder folder;
        const std::string set = folder.PathGet() + "umbrith/";
        ASSERT_EQ(CommandRun("cp -r " + std::string(UMBRITH_TREE) + " " + set), 0);
        const std::string list = set + "Graphics/Vorn/Levels.json";
        const std::string text = FileRead(list);
        const std::string shipped = "\"LevelCount\": 6,";
        const size_t at = text.find(shipped);
        ASSERT_NE(at, std::string::npos) << text;
        FileWriteMaking(list, text.substr(0, at) + "\"LevelCount\": " + count + "," +
                                  text.substr(at + shipped.size()));
        std::string output;
        EXPECT_EQ(CommandRun(std::string(VELMORA_BIN_DIR) + "/datacheck " + set + " 2>&1", &output), 1);
        const std::string named =
            "Scripts/Consts.json: engine warning: Constant \"LevelData\" holds 6 levels, "
            "fewer than the " +
            std::string(count) +
            " of the level list; the game ends after level 6, as "
            "after the last.\n";
        EXPECT_NE(output.find(named), std::string::npos) << output;
        // One line says what happens: no level past the list is made, so none is named.
        EXPECT_EQ(output.find("made of the parent files alone"), std::string::npos) << output;
        EXPECT_NE(output.find("datacheck: 1 problem in"), std::string::npos) << output;
    }
}

TEST_F(UmbrithDataTest, EveryLevelIsFedPlayableAndHarderThanTheLast)
{
    JSONValue* consts = Document("Scripts/Consts");
    JSONValue* levels = Document("Graphics/Vorn/Levels");
    ASSERT_TRUE(consts && levels);
    const int count = WholeNumber::IntRead(levels->Get("LevelCount"), "LevelCount");
    EXPECT_GE(count, 6);
    EXPECT_EQ(levels->Get("Levels")->SizeGet(), count);
    ASSERT_EQ(consts->Get("LevelData")->SizeGet(), count);
    const std::set<int> cubes = CubeTemplatesGet(levels);
    int previousLanes = 0;
    int previousSpeed = 0;
    float previousTimePerLane = 1e9f;
    for (int n = 1; n <= count; ++n)
    {
        SCOPED_TRACE("level " + std::to_string(n));
        UmbrithLevelData level;
        {
            AlertRecorder quiet;
            ASSERT_EQ(level.Read(consts, n - 1), 0);
        }
        EXPECT_TRUE(FileCheck(std::string(level.music) + ".snd")) << level.music;
        LevelMapFile map;
        ASSERT_TRUE(LevelMapLoad(levels, n, map));

        // Every lane is one row fed by one spawn cube at its upstream end, pointing into the row,
        // whose record makes traffic; a river row is fed by logs.
        int lanes = 0;
        int fastest = 0;
        for (int row = 0; row < map.rows; ++row)
        {
            int spawns = 0;
            bool water = false;
            bool logs = false;
            for (int column = 0; column < map.columns; ++column)
            {
                const int number = map.At(column, row);
                EXPECT_TRUE(number == 0 || cubes.count(number)) << "cube template " << number;
                water = water || number == WATER;
                if (!CarSpawnCheck(number) && !LogSpawnCheck(number))
                {
                    continue;
                }
                spawns++;
                logs = LogSpawnCheck(number);
                const int first = logs ? 26 : 1;
                const int direction = (number - first) % 4;
                const ArrowData& record = logs ? level.logArrowData[(number - first) / 4]
                                               : level.carArrowData[(number - first) / 4];
                EXPECT_EQ(direction, column == 0 ? 2 : 3) << "row " << row << " column " << column;
                EXPECT_TRUE(column == 0 || column == map.columns - 1) << "row " << row;
                EXPECT_TRUE(record.speed > 0 && record.chance > 0 && record.delay > 0) << "row " << row;
                fastest = logs ? fastest : std::max(fastest, record.speed);
                // No other spawn cube next to it in its column: each is reached only along its lane.
                for (int other : {row - 1, row + 1})
                {
                    EXPECT_FALSE(map.Inside(column, other) && (CarSpawnCheck(map.At(column, other)) ||
                                                               LogSpawnCheck(map.At(column, other))))
                        << "row " << row << " column " << column;
                }
            }
            EXPECT_LE(spawns, 1) << "row " << row;
            EXPECT_TRUE(!water || (spawns == 1 && logs)) << "river row " << row << " has no logs";
            lanes += spawns;
        }

        // The player's sprite stands over a cube from which hops lead to a goal; the eight bonuses
        // wait above cubes.
        const LevelMapFile::Sprite* player = nullptr;
        std::set<int> bonuses;
        for (const LevelMapFile::Sprite& sprite : map.sprites)
        {
            const std::pair<int, int> cell = map.CellOf(sprite.x, sprite.z);
            player = !player && Within(sprite.number, 1, 4) ? &sprite : player;
            if (Within(sprite.number, 80, 87))
            {
                bonuses.insert(sprite.number);
                EXPECT_TRUE(map.Inside(cell.first, cell.second) && map.At(cell.first, cell.second) != 0)
                    << "bonus " << sprite.number;
                EXPECT_GT(sprite.y, TopGet(map, cell.first, cell.second)) << "bonus " << sprite.number;
            }
        }
        ASSERT_NE(player, nullptr);
        const std::pair<int, int> start = map.CellOf(player->x, player->z);
        ASSERT_TRUE(map.Inside(start.first, start.second) && map.At(start.first, start.second) != 0);
        EXPECT_TRUE(GoalReachableCheck(map, start.first, start.second));
        EXPECT_EQ(bonuses.size(), 8u);

        // Harder level by level: as many lanes or more, traffic as fast or faster, less time a lane.
        const float timePerLane = static_cast<float>(level.time) / static_cast<float>(std::max(lanes, 1));
        EXPECT_GE(lanes, previousLanes);
        EXPECT_GE(fastest, previousSpeed);
        EXPECT_LE(timePerLane, previousTimePerLane);
        EXPECT_GT(lanes, 0);
        previousLanes = lanes;
        previousSpeed = fastest;
        previousTimePerLane = timePerLane;
    }
}

TEST_F(UmbrithDataTest, VehiclesLogsAndBonusesMeetThePlayerOnlyInItsOwnRow)
{
    JSONValue* levels = Document("Graphics/Vorn/Levels");
    ASSERT_NE(levels, nullptr);
    TemplatesRead(levels);
    ASSERT_TRUE(byNumber.count(1));
    const float cube = static_cast<Point2<float>>(*DefinitionGet(levels, 1, "CubeSizeInUnits")).x;
    // The player stands on its cube's front edge; lane traffic starts a quarter cube behind the
    // middle of its row's cube; a bonus waits over the front edge of a cube.
    const Box3<float> player = BoxGet(byNumber[1]);
    const float playerZ = cube - 0.01f;
    std::vector<int> movers = {150};
    for (int number = 100; number <= 106; ++number)
    {
        movers.push_back(number);
    }
    for (int number : movers)
    {
        SCOPED_TRACE("template " + std::to_string(number));
        ASSERT_TRUE(byNumber.count(number));
        const Box3<float> box = BoxGet(byNumber[number]);
        for (int row = -1; row <= 1; ++row)
        {
            const float z = row * cube + 0.75f * cube;
            EXPECT_EQ(OverlapCheck(playerZ + player.z, player.depth, z + box.z, box.depth), row == 0) << row;
        }
        EXPECT_TRUE(OverlapCheck(player.y, player.height, box.y, box.height));
        // The collision query looks only 20 units away in z.
        EXPECT_LE(playerZ - 0.75f * cube, 20.0f);
    }
    for (int number = 80; number <= 87; ++number)
    {
        ASSERT_TRUE(byNumber.count(number)) << number;
        const Box3<float> box = BoxGet(byNumber[number]);
        EXPECT_TRUE(OverlapCheck(playerZ + player.z, player.depth, cube - 1.0f + box.z, box.depth)) << number;
        EXPECT_FALSE(OverlapCheck(playerZ + player.z, player.depth, 2.0f * cube - 1.0f + box.z, box.depth))
            << number;
    }
}

TEST_F(UmbrithDataTest, VehiclesFitTheLanesBoundsOfDelayAndSpeed)
{
    // The lanes' lowest delays leave room for the longest vehicle beside the player; their top
    // speed, sped up by the traffic bonus, moves the shortest one less in a 60 Hz frame than it
    // and the player cover side by side.
    JSONValue* levels = Document("Graphics/Vorn/Levels");
    ASSERT_NE(levels, nullptr);
    TemplatesRead(levels);
    ASSERT_TRUE(byNumber.count(1));
    const Box3<float> player = BoxGet(byNumber[1]);
    const float playerWidth = std::max(player.width, player.depth);
    float longest = 0.0f;
    float shortest = 1e9f;
    for (int number = 100; number <= 126; ++number)
    {
        if (number % 10 > 6)
        {
            continue;
        }
        ASSERT_TRUE(byNumber.count(number)) << number;
        const Box3<float> box = BoxGet(byNumber[number]);
        const float length = number < 110 ? box.width : box.depth;
        longest = std::max(longest, length);
        shortest = std::min(shortest, length);
    }
    EXPECT_LE(longest + playerWidth, UmbrithLevelData::LANE_CLEARANCE);
    EXPECT_GT(shortest + std::min(player.width, player.depth),
              UmbrithLevelData::SPEED_MAX * UmbrithConstants::TRAFFIC_FACTOR_MAX / 60.0f);
    for (int number : {150, 151})
    {
        ASSERT_TRUE(byNumber.count(number)) << number;
        const Box3<float> box = BoxGet(byNumber[number]);
        EXPECT_GE(number == 150 ? box.width : box.depth, 2.0f * UmbrithLevelData::LOG_SPACING) << number;
    }
}

TEST_F(UmbrithDataTest, ShadowsLieRoundTheFeetOfWhatStandsOnACubeFrontEdge)
{
    // The player, the bonuses and the anvil stand on the front edge of a cube (z 0 here, the cube
    // behind it). The visible part of the level's shadow picture, laid out as the world lays it
    // (the sprite's width, the picture's proportions, centred on the feet, moved by "ShadowOffset"),
    // lies on that cube and in its front half, is centred across, reaches beyond the collision box
    // on both sides but not beyond the sprite, is flat rather than round and firm rather than a
    // blur (most of it near its darkest).
    JSONValue* levels = Document("Graphics/Vorn/Levels");
    ASSERT_NE(levels, nullptr);
    TemplatesRead(levels);
    const float cube = static_cast<Point2<float>>(*DefinitionGet(levels, 1, "CubeSizeInUnits")).x;
    const std::string texture = static_cast<const char*>(*DefinitionGet(levels, 1, "ShadowTexture"));
    File* file = files.Open(("Graphics/" + texture + ".png").c_str(), FileManager::OPEN_READ, HEAP_TEMP);
    ASSERT_NE(file, nullptr) << texture;
    Bitmap* picture = BitmapLoaderPNG::instance.Load(file, theAllocatorDefault, HEAP_DEFAULT, HEAP_TEMP);
    files.Close(file);
    ASSERT_TRUE(picture && picture->FormatGet() == Bitmap::RGBA8);
    const unsigned char* pixels = static_cast<const unsigned char*>(picture->DataGet());
    const int width = picture->SizeGet().x;
    const int height = picture->SizeGet().y;
    int peak = 0;
    for (int i = 0; i < width * height; ++i)
    {
        peak = std::max(peak, static_cast<int>(pixels[i * 4 + 3]));
    }
    ASSERT_GT(peak, 0);
    // The visible part: alpha of at least a tenth of the darkest; its core: four fifths of it.
    int left = width, right = -1, top = height, bottom = -1, visible = 0, core = 0;
    for (int y = 0; y < height; ++y)
    {
        for (int x = 0; x < width; ++x)
        {
            const int alpha = pixels[(y * width + x) * 4 + 3];
            if (alpha * 10 < peak)
            {
                continue;
            }
            visible++;
            core += alpha * 5 >= peak * 4;
            left = std::min(left, x);
            right = std::max(right, x + 1);
            top = std::min(top, y);
            bottom = std::max(bottom, y + 1);
        }
    }
    BitmapManagerDefault::instance.Unload(picture);
    EXPECT_GE(core * 2, visible);
    std::vector<JSONValue*> standing = {byNumber[1], byName["AnvilTemplate"]};
    for (int number = 80; number <= 87; ++number)
    {
        standing.push_back(byNumber[number]);
    }
    for (JSONValue* sprite : standing)
    {
        ASSERT_NE(sprite, nullptr);
        SCOPED_TRACE(static_cast<const char*>(*sprite->Get("Name")));
        ASSERT_TRUE(static_cast<bool>(*sprite->Get("Shadow")));
        const float spriteWidth = *sprite->Get("Width");
        const float k = spriteWidth / width;
        const Point3<float> moved = sprite->ElementGet("ShadowOffset")
                                        ? static_cast<Point3<float>>(*sprite->Get("ShadowOffset"))
                                        : Point3<float>();
        const float x0 = -spriteWidth / 2 + moved.x;
        const float z0 = -height * k / 2 + moved.z;
        const float near = z0 + bottom * k;
        const float far = z0 + top * k;
        EXPECT_LE(near, 0.0f);
        EXPECT_GE(far, -cube / 2);
        EXPECT_NEAR(x0 + (left + right) * k / 2, 0.0f, 1.0f);
        const float across = (right - left) * k;
        EXPECT_GT(across, BoxGet(sprite).width);
        EXPECT_LE(across, spriteWidth);
        EXPECT_LE(near - far, across / 2);
    }
}

TEST_F(UmbrithDataTest, EveryTemplateAndAnimationTheGameNamesIsDrawable)
{
    JSONValue* levels = Document("Graphics/Vorn/Levels");
    ASSERT_NO_FATAL_FAILURE(TemplatesAndAnimationsRead(levels));
    JSONValue* animations = templateAnimations;
    auto check = [&](JSONValue* sprite, const std::string& what)
    {
        DrawableTemplateExpect(sprite, what);
        const char* animation = *sprite->Get("Sprite");
        return std::string(animation ? animation : "");
    };
    std::vector<int> numbers = {1, 150, 151};
    for (int first : {80, 100, 110, 120})
    {
        for (int number = first; number < first + (first == 80 ? 8 : 7); ++number)
        {
            numbers.push_back(number);
        }
    }
    std::set<std::string> looks;
    for (int number : numbers)
    {
        const std::string what = "template " + std::to_string(number);
        ASSERT_TRUE(byNumber.count(number)) << what;
        looks.insert(check(byNumber[number], what));
    }
    // Every bonus and every vehicle in each orientation looks like no other.
    EXPECT_EQ(looks.size(), numbers.size());
    for (const char* name : {"AnvilTemplate", "Splash"})
    {
        ASSERT_TRUE(byName.count(name)) << name;
        check(byName[name], name);
        const int number = WholeNumber::IntRead(byName[name]->Get("Number"), "Number");
        EXPECT_FALSE(Within(number, 1, 4) || Within(number, 80, 87) || Within(number, 100, 126) ||
                     number == 150 || number == 151)
            << name << " " << number;
    }
    // The idle variety starts when an animation has finished, so the player's looks play once.
    OneShotsExpect(animations,
                   {"QuibMoveRight", "QuibMoveFront", "QuibMoveBack", "QuibIdleRight", "QuibIdleFront",
                    "QuibIdleBack", "QuibIdleBlinkRight", "QuibIdleDewlapRight", "QuibIdleTongueRight",
                    "QuibIdleBlinkFront", "QuibIdleDewlapFront", "QuibIdleTongueFront", "QuibDead"});
    EXPECT_NE(animations->ElementGet("QuibWin"), nullptr);
    JSONValue* splash = animations->ElementGet(static_cast<const char*>(*byName["Splash"]->Get("Sprite")));
    ASSERT_NE(splash, nullptr);
    EXPECT_STREQ(static_cast<const char*>(*splash->Get("PlayType")), "OneShot");
}

TEST_F(UmbrithDataTest, LayersEffectsSoundsTunesAndTextsTheGameNamesExist)
{
    JSONValue* mainGame = Document("Graphics/GUI/MainGame/Widgets");
    JSONValue* mainGameSprites = Document("Graphics/GUI/MainGame/Sprites");
    ASSERT_TRUE(mainGame && mainGameSprites);
    for (const char* path : {"ScrollingText", "LevelText", "LevelTime", "ScorePanel.ScoreText",
                             "LivesPanel.LivesText", "LivesPanel.LivesSprite", "QuitButton"})
    {
        EXPECT_NE(WidgetFind(mainGame, path), nullptr) << path;
    }
    // The lives panel shows its layout content until the first life is lost.
    EXPECT_STREQ(static_cast<const char*>(*WidgetFind(mainGame, "LivesPanel.LivesText")->Get("Text")), "3");
    EXPECT_STREQ(static_cast<const char*>(*WidgetFind(mainGame, "LivesPanel.LivesSprite")->Get("Animation")),
                 "Lives3");
    ElementsExpect(mainGameSprites, {"Lives1", "Lives2", "Lives3"});
    PauseLayersExpect();
    EffectsExpect("Graphics/Vorn/Particles/", {"FireworkEffect", "BonusIdleEffect", "BonusCollectEffect"});
    // The game's sound table, in its order and spellings.
    FilesExpect("Sounds/",
                {"BonusBad", "BonusGood", "BonusPoint", "BonusSpawn", "CarHorn", "CashRegister", "Death",
                 "Fly", "QuibHop", "QuibSpin", "Splash"},
                ".wav");
    EXPECT_TRUE(FileCheck("Music/MainMenu.snd"));
    EXPECT_TRUE(FileCheck("Graphics/Interface/TitleLogo.png"));
    JSONValue* consts = Document("Scripts/Consts");
    ASSERT_NE(consts, nullptr);
    LoadedAtStartExpect({"MainGame", "Pause", "ConfirmQuit", "Sounds/MenuChange"});

    // "Level" takes the level's number, "TimeFormat" minutes and seconds; every level has its
    // scrolling message.
    JSONValue* text = Document("Text/English/Text");
    ASSERT_NE(text, nullptr);
    TextFormatsExpect(text, {{"Level", "i"}, {"TimeFormat", "ii"}});
    EXPECT_NE(static_cast<const char*>(*text->Get("OutOfTime")), nullptr);
    const int count = consts->Get("LevelData")->SizeGet();
    for (int n = 1; n <= count; ++n)
    {
        const std::string key = "Level" + std::to_string(n);
        EXPECT_NE(static_cast<const char*>(*text->Get(key.c_str())), nullptr) << key;
    }
}
} // namespace
