// A vehicle lane whose data asks for a vehicle in every frame (a delay of 0, or a negative one) on
// the real level 1: the lane runs at its lowest delay, the stretch of road in front of the player
// stays free for two hops between any two vehicles, and the player crosses it, starting when it
// sees no vehicle reach its stretch within two hops.
#include "UmbrithTestSupport.h"

#include "JSONValue.h"
#include "SpritePlace.h"
#include "Vorn/VornManagerOpenGL.h"
#include "Vorn/VornSprite.h"

#include <algorithm>
#include <vector>

using namespace Velmora;
using namespace Velmora::TestSupport;

namespace
{
const unsigned LANE_FRAME_MS = 16;
// Level 1: grass below, the lane fed by car record 0 (towards +x), the lane of record 1 above it.
const int COLUMN = 9;
const int BELOW = 7;
const int LANE = 6;
const int ABOVE = 5;

class LaneGapTest : public UmbrithFixture
{
protected:
    void TearDown() override
    {
        for (auto edit = edits.rbegin(); edit != edits.rend(); ++edit)
        {
            edit->member->Set(edit->was);
        }
        UmbrithFixture::TearDown();
    }
    // Sets a number of level 1's car records, put back after the test.
    void RecordSet(int record, const char* key, double value)
    {
        JSONValue* member =
            theConsts->Get("LevelData")->Get(0)->Get("CarArrowData")->Get(record)->ElementGet(key);
        ASSERT_NE(member, nullptr) << key;
        edits.push_back({member, static_cast<double>(*member)});
        member->Set(value);
    }
    // Whether a vehicle of the lane covers [left, right] of x now or within seconds.
    static bool VehicleComingCheck(float left, float right, float seconds)
    {
        VornManagerOpenGL& world = VornManagerOpenGL::instance;
        for (int i = 0; i < world.sprites.SizeGet(); i++)
        {
            const VornSprite* s = world.sprites[i];
            const int n = s->templateNumber;
            if (s->removeRequested || n < MainGame::NUMBER_VEHICLE_FIRST ||
                n > MainGame::NUMBER_VEHICLE_LAST ||
                static_cast<int>(SpritePlace::PositionGet(s).z / world.cubeSizeInUnits.y) != LANE)
            {
                continue;
            }
            const Box3<float> box = s->CollisionBoxWorldGet();
            const float travel = static_cast<float>(s->skills[0]) * seconds;
            if (box.x + std::min(travel, 0.0f) <= right && box.x + box.width + std::max(travel, 0.0f) >= left)
            {
                return true;
            }
        }
        return false;
    }

    struct Edit
    {
        JSONValue* member;
        double was;
    };
    std::vector<Edit> edits;
};

TEST_F(LaneGapTest, ALaneAtItsLowestDelayLeavesTwoHopsBetweenVehiclesAndThePlayerCrossesIt)
{
    for (const double delay : {0.0, -1.0})
    {
        SCOPED_TRACE(delay);
        RecordSet(0, "Delay", delay);
        RecordSet(0, "Random", 100);
        RecordSet(1, "Random", 0);
        GameStart(31);
        const std::string warnings = WarningsTake();
        EXPECT_NE(warnings.find("\"LevelData/0/CarArrowData/0/Delay\""), std::string::npos) << warnings;
        const unsigned hop = game.PLAYER_MOVEMENT_DURATION;
        ASSERT_EQ(game.carArrowData[0].delay,
                  UmbrithLevelData::DelayMinGet(true, game.carArrowData[0].speed, hop));
        PlayReach();
        game.BONUS_DROP_CHANCE = 0;
        game.timeRemaining = 600000;
        PlayerPut(COLUMN, BELOW);
        const Box3<float> stretch = player.sprite->CollisionBoxWorldGet();
        const float left = stretch.x;
        const float right = stretch.x + stretch.width;

        // The player's stretch of the lane, frame by frame: its free stretches between vehicles.
        std::vector<unsigned> gaps;
        unsigned free = 0;
        bool vehicleSeen = false;
        for (int frame = 0; frame < 1200; frame++)
        {
            Frame(LANE_FRAME_MS);
            if (!VehicleComingCheck(left, right, 0.0f))
            {
                free += LANE_FRAME_MS;
                continue;
            }
            if (vehicleSeen && free > 0)
            {
                gaps.push_back(free);
            }
            vehicleSeen = true;
            free = 0;
        }
        ASSERT_GE(gaps.size(), 4u) << "a wall of vehicles";
        EXPECT_GE(*std::min_element(gaps.begin(), gaps.end()), 2 * hop - 2 * LANE_FRAME_MS);

        for (int crossing = 0; crossing < 3; crossing++)
        {
            PlayerPut(COLUMN, BELOW);
            ASSERT_TRUE(Until([&]() { return !VehicleComingCheck(left, right, 2.0f * hop / 1000.0f); }, 1000))
                << "no gap";
            int column = -1, row = -1;
            for (int frame = 0; frame < 100 && row != ABOVE; frame++)
            {
                FrameHeld(LANE_FRAME_MS, HELD_UP);
                PlayerCellGet(&column, &row);
            }
            ASSERT_TRUE(Until([&]() { return player.hopTransition.FinishedCheck(); }));
            PlayerCellGet(&column, &row);
            EXPECT_EQ(row, ABOVE) << "crossing " << crossing;
            EXPECT_EQ(player.lives, 3) << "crossing " << crossing;
            ASSERT_EQ(game.state, MainGame::STATE_PLAY) << "crossing " << crossing;
        }
        GameStop();
    }
}
} // namespace
