// Umbrith's constants table and level-data reader on the shipped constants with a value or
// two changed: durations that would hold the game, factors that would stall the hop or close the
// lanes, a lane delay that would make a wall of vehicles and a negative level time each read as a
// value the rules can use, with one warning naming the key, the value and the bound or the value
// used; the hop read from the constants sets the lanes' lowest delays, in the game and in
// datacheck's module alike, and the delays' warnings name the keys their bound comes from; a lane
// that does not move keeps its delay.
#include "Debug.h"
#include "FileManagerStdio.h"
#include "JSONParser.h"
#include "JSONValue.h"
#include "TestSupport.h"
#include "UmbrithConstants.h"
#include "UmbrithLevelData.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

using namespace Velmora;
using namespace Velmora::TestSupport;

namespace
{
class ConstantsTest : public ::testing::Test
{
protected:
    void TearDown() override
    {
        for (JSONValue* document : documents)
        {
            document->Deinit();
            delete document;
        }
        DebugWarningEncounteredReset();
    }
    // The shipped constants, with key set to value unless key is null.
    JSONValue* Crafted(const char* key, double value)
    {
        FileManagerStdio files;
        EXPECT_TRUE(files.Init((std::string(VELMORA_SOURCE_DIR) + "/data/umbrith/Scripts").c_str()));
        JSONValue* document = JSONParser().Load("Consts", &files, HEAP_DEFAULT, HEAP_TEMP);
        if (document)
        {
            documents.push_back(document);
        }
        if (document && key)
        {
            JSONValue* member = document->PathGet(key);
            EXPECT_NE(member, nullptr) << key;
            if (member)
            {
                member->Set(value);
            }
        }
        return document;
    }
    // The warnings read(document) gives.
    static std::string Warnings(const std::function<void()>& read)
    {
        AlertRecorder quiet;
        LogRecorder log;
        log.Start();
        read();
        const std::string warnings = log.Take();
        log.Stop();
        return warnings;
    }
    // One warning holding expected, or none when expected is null.
    static void OneWarningExpect(const std::string& warnings, const char* expected)
    {
        const long lines = std::count(warnings.begin(), warnings.end(), '\n');
        if (!expected)
        {
            EXPECT_EQ(warnings, "");
            return;
        }
        EXPECT_EQ(lines, 1) << warnings;
        EXPECT_NE(warnings.find(expected), std::string::npos) << warnings;
    }

    // Loaded in the test, freed after it.
    std::vector<JSONValue*> documents;
};

TEST_F(ConstantsTest, DurationsAndFactorsTheGameCannotUseReadAsBoundedValues)
{
    struct Case
    {
        const char* key;
        double value;
        std::function<double(const UmbrithConstants&)> stored;
        double expected;
        const char* warning;
    };
    const auto hop = [](const UmbrithConstants& r) { return r.PLAYER_MOVEMENT_DURATION; };
    const Case cases[] = {
        // A hop of 17 minutes locked the game.
        {"PlayerMovementDuration", 1e6, hop, 170,
         "Constant \"PlayerMovementDuration\" is 1000000; it must be at most 1000: it reads as 170."},
        {"PlayerMovementDuration", 1000, hop, 1000, nullptr},
        {"PlayerSpinDuration", 1e6, [](const UmbrithConstants& r) { return r.PLAYER_SPIN_DURATION; }, 1300,
         "Constant \"PlayerSpinDuration\" is 1000000; it must be at most 10000: it reads as 1300."},
        {"PlayerFlyoutDuration", 1e6, [](const UmbrithConstants& r) { return r.PLAYER_FLYOUT_DURATION; },
         1300, "Constant \"PlayerFlyoutDuration\" is 1000000; it must be at most 10000: it reads as 1300."},
        {"CameraFlyinDuration", 1e6, [](const UmbrithConstants& r) { return r.CAMERA_FLYIN_DURATION; }, 2400,
         "Constant \"CameraFlyinDuration\" is 1000000; it must be at most 10000: it reads as 2400."},
        {"CameraFlyoutDuration", 1e6, [](const UmbrithConstants& r) { return r.CAMERA_FLYOUT_DURATION; },
         2000, "Constant \"CameraFlyoutDuration\" is 1000000; it must be at most 10000: it reads as 2000."},
        // The slowed hop's progress truncated to 0 ms a frame: the player hung in mid-hop.
        {"BonusSpeedDownFactor", 1e-6, [](const UmbrithConstants& r) { return r.BONUS_SPEED_DOWN_FACTOR; },
         0.25, "Constant \"BonusSpeedDownFactor\" is 1e-06; it must lie from 0.25 to 1: it reads as 0.25."},
        // Slowed vehicles heaped up into a wall; sped up past twice, the gaps lost their hop.
        {"BonusTrafficFactor", 0.01, [](const UmbrithConstants& r) { return r.BONUS_TRAFFIC_FACTOR; }, 1,
         "Constant \"BonusTrafficFactor\" is 0.01; it must lie from 1 to 2: it reads as 1."},
        {"BonusTrafficFactor", 1e6, [](const UmbrithConstants& r) { return r.BONUS_TRAFFIC_FACTOR; }, 2,
         "Constant \"BonusTrafficFactor\" is 1000000; it must lie from 1 to 2: it reads as 2."},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(std::string(c.key) + " " + std::to_string(c.value));
        JSONValue* document = Crafted(c.key, c.value);
        ASSERT_NE(document, nullptr);
        UmbrithConstants record;
        const std::string warnings = Warnings([&]() { record.ReadAll(document); });
        OneWarningExpect(warnings, c.warning);
        EXPECT_FLOAT_EQ(static_cast<float>(c.stored(record)), static_cast<float>(c.expected));
    }
}

TEST_F(ConstantsTest, LaneDelaysLeaveGapsAndANegativeTimeReadsAsTheSafeTime)
{
    // Level 1's first vehicle lane runs at 40 units a second, its first log lane at 28.
    const int carLowest = static_cast<int>(std::ceil(1000.0 * 100.0 / 40.0 + 2 * 170));
    ASSERT_EQ(UmbrithLevelData::DelayMinGet(true, 40, 170), carLowest);
    ASSERT_EQ(carLowest, 2840);
    struct Case
    {
        const char* key; // null: the shipped data
        double value;
        unsigned hop;
        std::function<int(const UmbrithLevelData&)> stored;
        int expected;
        const char* warning;
        // A second key set, unless null.
        const char* alsoKey = nullptr;
        double alsoValue = 0;
    };
    const auto car = [](const UmbrithLevelData& l) { return l.carArrowData[0].delay; };
    const auto time = [](const UmbrithLevelData& l) { return static_cast<int>(l.time); };
    const char* const carDelay = "LevelData/0/CarArrowData/0/Delay";
    const Case cases[] = {
        // A vehicle about every second frame: a solid wall; a negative delay read as 0 did the same.
        // The bounds follow from the lane's speed and the hop: the warning names them.
        {carDelay, 0, 170, car, 2840,
         "Constant \"LevelData/0/CarArrowData/0/Delay\" is 0; with \"LevelData/0/CarArrowData/0/Speed\" 40 "
         "and "
         "\"PlayerMovementDuration\" 170 it must lie from 2840 to 1000000: it reads as 2840."},
        {carDelay, -1, 170, car, 2840,
         "Constant \"LevelData/0/CarArrowData/0/Delay\" is -1; with \"LevelData/0/CarArrowData/0/Speed\" 40 "
         "and \"PlayerMovementDuration\" 170 it must lie from 2840 to 1000000: it reads as 2840."},
        {carDelay, 2839, 170, car, 2840, "is 2839; with \"LevelData/0/CarArrowData/0/Speed\" 40 and"},
        {carDelay, 2840, 170, car, 2840, nullptr},
        // The hop of the constants sets the lowest delay: the shipped 2900 no longer lets a slow
        // hopper across, and the warning says so.
        {nullptr, 0, 300, car, 3100,
         "Constant \"LevelData/0/CarArrowData/0/Delay\" is 2900; with \"LevelData/0/CarArrowData/0/Speed\" "
         "40 "
         "and \"PlayerMovementDuration\" 300 it must lie from 3100 to 1000000: it reads as 3100."},
        {nullptr, 0, 170, car, 2900, nullptr},
        // Logs lie at least half a log apart.
        {"LevelData/0/LogArrowData/0/Delay", 0, 170,
         [](const UmbrithLevelData& l) { return l.logArrowData[0].delay; }, 1679,
         "Constant \"LevelData/0/LogArrowData/0/Delay\" is 0; with \"LevelData/0/LogArrowData/0/Speed\" 28 "
         "it "
         "must lie from 1679 to 1000000: it reads as 1679."},
        // A lane that does not move makes no wall: its vehicles stand on its spawn cube, one more
        // every delay, which it keeps (it once read as 1000000 ms, with a warning); a delay below
        // the lowest of the fastest lane is named.
        {"LevelData/0/CarArrowData/0/Speed", 0, 170, car, 2900, nullptr},
        {"LevelData/0/CarArrowData/0/Speed", 0, 170, car, 440,
         "Constant \"LevelData/0/CarArrowData/0/Delay\" is 0; with \"LevelData/0/CarArrowData/0/Speed\" 0 "
         "and \"PlayerMovementDuration\" 170 it must lie from 440 to 1000000: it reads as 440.",
         carDelay, 0},
        // A speed the collision step follows; the shipped delay leaves gaps at it.
        {"LevelData/0/CarArrowData/0/Speed", 1e6, 170,
         [](const UmbrithLevelData& l) { return l.carArrowData[0].speed; }, UmbrithLevelData::SPEED_MAX,
         "Constant \"LevelData/0/CarArrowData/0/Speed\" is 1000000; it must lie from 0 to 1000: it reads as "
         "1000."},
        // -1 was warned twice and became no time limit.
        {"LevelData/0/Time", -1, 170, time, 30,
         "Constant \"LevelData/0/Time\" is -1; it must lie from 0 (no time limit) to 3600: it reads as 30."},
        {"LevelData/0/Time", -1e39, 170, time, 30, "is -1e+39; it must lie from 0 (no time limit)"},
        {"LevelData/0/Time", 0, 170, time, 0,
         "Constant \"LevelData/0/Time\" is 0; the level has no time limit."},
        {"LevelData/0/Time", 1e6, 170, time, 3600, "it must lie from 0 to 3600: it reads as 3600."},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(std::string(c.key ? c.key : "shipped") + " " + std::to_string(c.value) + ", hop " +
                     std::to_string(c.hop));
        JSONValue* document = Crafted(c.key, c.value);
        ASSERT_NE(document, nullptr);
        if (c.alsoKey)
        {
            document->PathGet(c.alsoKey)->Set(c.alsoValue);
        }
        UmbrithLevelData level;
        int faults = -1;
        const std::string warnings = Warnings([&]() { faults = level.Read(document, 0, c.hop); });
        OneWarningExpect(warnings, c.warning);
        EXPECT_EQ(faults, c.warning ? 1 : 0);
        EXPECT_EQ(c.stored(level), c.expected);
    }
}

TEST_F(ConstantsTest, DatachecksModuleBoundsTheDelaysByTheConstantsHopAndNamesIt)
{
    // A hop of 1000 ms, within its range, leaves the shipped delays too short: each warning names
    // the hop, the key that moved.
    JSONValue* document = Crafted("PlayerMovementDuration", 1000);
    ASSERT_NE(document, nullptr);
    int slow = 0, shipped = 0, check = 0;
    UmbrithConstants read;
    EXPECT_EQ(Warnings([&]() { read.ReadAll(document); }), "");
    ASSERT_EQ(read.PLAYER_MOVEMENT_DURATION, 1000u);
    UmbrithConstants quick = read;
    quick.PLAYER_MOVEMENT_DURATION = 170;
    const std::string warnings = Warnings([&]() { slow = UmbrithLevelData::CheckAll(document, read); });
    Warnings(
        [&]()
        {
            shipped = UmbrithLevelData::CheckAll(document, quick);
            check = UmbrithConstants::Check(document);
        });
    EXPECT_EQ(shipped, 0);
    EXPECT_GT(slow, 0);
    EXPECT_EQ(check, slow);
    EXPECT_EQ(std::count(warnings.begin(), warnings.end(), '\n'), slow) << warnings;
    size_t named = 0;
    for (size_t at = warnings.find("and \"PlayerMovementDuration\" 1000 it must lie from");
         at != std::string::npos;
         at = warnings.find("and \"PlayerMovementDuration\" 1000 it must lie from", at + 1))
    {
        named++;
    }
    EXPECT_EQ(named, static_cast<size_t>(slow)) << warnings;
}
} // namespace
