// Selvane's data against what its rules read. The constants table keeps "Level", "Difficulty"
// and "CubeSize" usable whatever a set holds: each value out of its range is mended, warned with
// its key, and counted.
#include "Debug.h"
#include "GameDataTestSupport.h"
#include "JSONValue.h"
#include "Memory.h"
#include "SelvaneConstants.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace Velmora;
using namespace Velmora::TestSupport;

namespace
{
// A constants document holding every key of the table in its form, with "Level" 2,
// "Difficulty" 2 and "CubeSize" 8.
class SelvaneConstantsDocument
{
public:
    SelvaneConstantsDocument()
    {
        document.Init(HEAP_DEFAULT);
        document.ObjectSet();
        SelvaneConstants record;
        for (const ConstKey& entry : record.KeysGet())
        {
            switch (entry.kind)
            {
                case ConstKind::POINT:
                    document.Set(entry.key, "1|2|3");
                    break;
                case ConstKind::TEXT:
                    document.Set(entry.key, "Fonts/Game");
                    break;
                case ConstKind::MEMBER:
                    document.ObjectSet(entry.key);
                    break;
                default:
                    document.Set(entry.key, 2);
                    break;
            }
        }
        document.Set("CubeSize", 8);
    }
    ~SelvaneConstantsDocument() { document.Deinit(); }

    JSONValue document;
};

std::string Joined(const std::vector<std::string>& lines)
{
    std::string text;
    for (const std::string& line : lines)
    {
        text += line;
    }
    return text;
}

TEST(SelvaneConstantsTest, LevelDifficultyAndCubeSizeOutOfRangeAreMendedWithAWarningNamingTheKey)
{
    QuibMemoryInit();
    struct Case
    {
        const char* key;
        int value; // set into the document; INT_MIN removes the key
        int level, difficulty, cubeSize;
        int faults;
        const char* warning;
    };
    const int REMOVED = -2147483647 - 1;
    const Case cases[] = {
        {"Level", 1, 1, 2, 8, 0, ""},
        {"Level", 5, 5, 2, 8, 0, ""},
        {"Level", 0, 1, 2, 8, 1, "Constant \"Level\" is 0; it must lie from 1 to 5: it reads as 1."},
        {"Level", 6, 5, 2, 8, 1, "Constant \"Level\" is 6; it must lie from 1 to 5: it reads as 5."},
        {"Level", REMOVED, 1, 2, 8, 2, "Constant \"Level\" is missing"},
        {"Difficulty", 3, 2, 3, 8, 0, ""},
        {"Difficulty", -1, 2, 1, 8, 1,
         "Constant \"Difficulty\" is -1; it must lie from 1 to 3: it reads as 1."},
        {"Difficulty", 4, 2, 3, 8, 1,
         "Constant \"Difficulty\" is 4; it must lie from 1 to 3: it reads as 3."},
        {"Difficulty", REMOVED, 2, 1, 8, 2, "Constant \"Difficulty\" is 0; it must lie from 1 to 3"},
        {"CubeSize", 1, 2, 2, 1, 0, ""},
        {"CubeSize", 0, 2, 2, 1, 1, "Constant \"CubeSize\" is 0; it must be above 0: it reads as 1."},
        {"CubeSize", -8, 2, 2, 1, 1, "Constant \"CubeSize\" is -8; it must be above 0: it reads as 1."},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(std::string(c.key) + " " + std::to_string(c.value));
        SelvaneConstantsDocument consts;
        if (c.value == REMOVED)
        {
            consts.document.Remove(c.key);
        }
        else
        {
            consts.document.Set(c.key, c.value);
        }
        SelvaneConstants record;
        AlertRecorder alerts;
        LogRecorder log;
        log.Start();
        EXPECT_EQ(record.ReadAll(&consts.document), c.faults);
        const std::string warnings = log.Take();
        log.Stop();
        EXPECT_EQ(record.LEVEL, c.level);
        EXPECT_EQ(record.DIFFICULTY, c.difficulty);
        EXPECT_EQ(record.CUBE_SIZE, c.cubeSize);
        EXPECT_EQ(DebugWarningEncounteredCheck(), c.faults > 0);
        EXPECT_EQ(warnings.empty(), c.faults == 0) << warnings;
        EXPECT_NE(warnings.find(c.warning), std::string::npos) << warnings;
        // Datacheck's module counts the same faults.
        EXPECT_EQ(SelvaneConstants::Check(&consts.document), c.faults);
    }
    DebugWarningEncounteredReset();
}

TEST(SelvaneConstantsTest, EveryKeyIsReadIntoItsField)
{
    QuibMemoryInit();
    SelvaneConstantsDocument consts;
    consts.document.Set("CameraOffset", "0|40|90");
    consts.document.Set("CameraFlyinDuration", 2500);
    consts.document.Set("BlockVelocityZStart", 12.5f);
    consts.document.Set("BlocksToClearStart", 14);
    consts.document.Set("GameFont", "Fonts/Jewel");
    SelvaneConstants record;
    AlertRecorder alerts;
    EXPECT_EQ(record.ReadAll(&consts.document), 0) << Joined(alerts.alerts);
    std::vector<std::string> keys;
    for (const ConstKey& entry : record.KeysGet())
    {
        keys.push_back(entry.key);
    }
    EXPECT_EQ(keys, (std::vector<std::string>{"CameraStartPosition",
                                              "CameraHeightDefault",
                                              "CameraFlyinDuration",
                                              "CameraFlyoutDuration",
                                              "CameraLookAtOffset",
                                              "CameraOffset",
                                              "CameraFlyinStartOffset",
                                              "CameraFlyinMiddleOffset",
                                              "CameraFlyoutMiddleOffset",
                                              "CameraFlyoutEndOffset",
                                              "Level",
                                              "CubeSize",
                                              "BlocksToClearStart",
                                              "BlockVelocityZStart",
                                              "BlockVelocityMultiplier",
                                              "PlayerScoreScroll",
                                              "PlayerScoreScaleRate",
                                              "PlayerScoreMaximumScaleOffset",
                                              "GameFont",
                                              "TextTransition",
                                              "Difficulty"}));
    EXPECT_EQ(record.CAMERA_OFFSET.y, 40.0f);
    EXPECT_EQ(record.CAMERA_OFFSET.z, 90.0f);
    EXPECT_EQ(record.CAMERA_FLYOUT_END_OFFSET.x, 1.0f);
    EXPECT_EQ(record.CAMERA_FLYIN_DURATION, 2500u);
    EXPECT_EQ(record.BLOCK_VELOCITY_Z_START, 12.5f);
    EXPECT_EQ(record.BLOCKS_TO_CLEAR_START, 14);
    EXPECT_STREQ(record.GAME_FONT, "Fonts/Jewel");
    EXPECT_TRUE(record.TEXT_TRANSITION && record.TEXT_TRANSITION->ObjectCheck());
}
} // namespace
