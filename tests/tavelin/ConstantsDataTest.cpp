// Tavelin's constants as shipped: every key of the game's table is there and keeps its check, and
// the floor plans and the playing area agree with the board.
#include "ConstReader.h"
#include "Debug.h"
#include "FileManagerStdio.h"
#include "FloorPlans.h"
#include "HeapID.h"
#include "JSONParser.h"
#include "JSONValue.h"
#include "TavelinConstants.h"

#include <gtest/gtest.h>

using namespace Velmora;

namespace
{
class ConstantsDataTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(files.Init(VELMORA_SOURCE_DIR "/data/tavelin/Scripts/"));
        JSONParser parser;
        consts = parser.Load("Consts", &files, HEAP_DEFAULT, HEAP_TEMP);
        ASSERT_NE(nullptr, consts);
    }
    void TearDown() override
    {
        if (consts)
        {
            consts->Deinit();
            delete consts;
        }
    }
    FileManagerStdio files;
    JSONValue* consts = nullptr;
};

TEST_F(ConstantsDataTest, EveryKeyOfTheTableIsThereAndKeepsItsCheck)
{
    DebugWarningEncounteredReset();
    TavelinConstants record;
    ConstReader reader(consts);
    for (const ConstKey& entry : record.KeysGet())
    {
        EXPECT_TRUE(reader.Read(entry)) << entry.key;
    }
    EXPECT_NE(nullptr, record.TEXT_TRANSITION);
    EXPECT_TRUE(record.TEXT_TRANSITION && record.TEXT_TRANSITION->ObjectCheck());
    EXPECT_EQ(0, reader.FaultCountGet());
    EXPECT_FALSE(DebugWarningEncounteredCheck());
}

TEST_F(ConstantsDataTest, FloorPlansAndTheAreaFitTheBoard)
{
    ConstReader reader(consts);
    int boardSize = reader.IntGet("BoardSize");
    EXPECT_EQ(boardSize, FloorPlans::BoardSizeLimit(boardSize));
    FloorPlans plans;
    plans.Read(reader.MemberGet("LevelData"));
    ASSERT_GE(plans.worldCount, 2);
    for (int world = 1; world <= plans.worldCount; world++)
    {
        for (int r = 0; r < FloorPlans::WORLD_HEIGHT; r++)
        {
            for (int c = 3; c <= 15; c++)
            {
                char letter = plans.CellGet(world, c, r, boardSize).letter;
                // Letters A to F: the cube templates the worlds' level provides.
                EXPECT_TRUE(letter >= 'A' && letter <= 'F') << world << " " << c << " " << r;
            }
        }
    }
    // The playing area over the board: x 24..128, z from row 13 to the board's end.
    Box2<float> area = reader.BoxGet("GameArea");
    EXPECT_GE(area.x, 24.0f);
    EXPECT_LE(area.x + area.width, 128.0f);
    EXPECT_GE(area.y, 104.0f);
    EXPECT_LE(area.y + area.height, 8.0f * (boardSize + 13));
    Point3<float> start = reader.Point3Get("PlayerStartingPosition");
    EXPECT_GE(start.z, area.y + area.height / 2);
    EXPECT_LT(start.z, area.y + area.height);
    EXPECT_GE(start.x, area.x);
    EXPECT_LT(start.x, area.x + area.width);
}
} // namespace
