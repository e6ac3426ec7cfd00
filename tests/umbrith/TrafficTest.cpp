// The traffic on a small lane level: vehicles and logs moving by their Skills speeds, the traffic
// factor on vehicles only, the release of what leaves the cubes, and the lanes pre-run.
#include "LaneFixture.h"

using namespace Velmora;
using namespace Velmora::TestSupport;

namespace
{
class TrafficTest : public LaneFixture
{
};

struct Mover
{
    int number;
    Point3<float> from;
    int speedX;
    int speedZ;
    Point3<float> to;
};

TEST_F(TrafficTest, VehiclesMoveWithTheFactorLogsWithout)
{
    LevelLoad({"RRRRRRRRRR", "RRRRRRRRRR", "RRRRRRRRRR"}, {{'R', 50}});
    // Half a second at traffic factor 2.
    const Mover movers[] = {
        {100, {50, 4, 5}, 20, 0, {70, 4, 5}},  {115, {50, 4, 25}, 0, -10, {50, 4, 15}},
        {126, {20, 4, 5}, 0, 10, {20, 4, 15}}, {150, {50, 4, 15}, -30, 0, {35, 4, 15}},
        {151, {80, 4, 5}, 0, 40, {80, 4, 25}}, {OTHER, {30, 4, 15}, 20, 20, {30, 4, 15}},
        {106, {10, 4, 25}, 7, 0, {17, 4, 25}},
    };
    std::vector<VornSprite*> sprites;
    for (const Mover& m : movers)
    {
        sprites.push_back(SpriteAt(m.number, m.from, m.speedX, m.speedZ));
    }
    Traffic::Step(500, 2.0f);
    for (size_t i = 0; i < sprites.size(); i++)
    {
        const Point3<float> at = SpritePlace::PositionGet(sprites[i]);
        EXPECT_NEAR(at.x, movers[i].to.x, 1e-3f) << movers[i].number;
        EXPECT_NEAR(at.y, movers[i].to.y, 1e-3f) << movers[i].number;
        EXPECT_NEAR(at.z, movers[i].to.z, 1e-3f) << movers[i].number;
        EXPECT_FALSE(sprites[i]->removeRequested) << movers[i].number;
        EXPECT_TRUE(sprites[i]->visible) << movers[i].number;
    }
}

TEST_F(TrafficTest, WhatLeavesTheCubesIsReleased)
{
    // x 0..50, z 0..20; cell (3, 0) is empty.
    LevelLoad({"RRR.R", "RRRRR"}, {{'R', 50}});
    struct Case
    {
        Mover mover;
        bool released;
    };
    // One second at factor 1.
    const Case cases[] = {
        {{100, {25, 4, 5}, 10, 0, {35, 4, 5}}, true},      // onto the empty cell
        {{150, {25, 4, 15}, 10, 0, {35, 4, 15}}, false},   // beside it, on a cube
        {{103, {5, 4, 5}, -10, 0, {-5, 4, 5}}, true},      // off the left edge
        {{151, {45, 4, 5}, 0, -10, {45, 4, -5}}, true},    // off the back
        {{120, {45, 4, 15}, 0, 10, {45, 4, 25}}, true},    // off the front
        {{104, {45, 4, 15}, 10, 0, {55, 4, 15}}, true},    // off the right edge
        {{OTHER, {45, 4, 15}, 10, 0, {45, 4, 15}}, false}, // not traffic
    };
    std::vector<VornSprite*> sprites;
    for (const Case& c : cases)
    {
        sprites.push_back(SpriteAt(c.mover.number, c.mover.from, c.mover.speedX, c.mover.speedZ));
    }
    Traffic::Step(1000, 1.0f);
    for (size_t i = 0; i < sprites.size(); i++)
    {
        const Case& c = cases[i];
        EXPECT_EQ(SpritePlace::PositionGet(sprites[i]), c.mover.to) << i;
        EXPECT_EQ(sprites[i]->removeRequested, c.released) << i;
        EXPECT_EQ(sprites[i]->visible, !c.released) << i;
        EXPECT_EQ(sprites[i]->canCollide, !c.released) << i;
    }
    // A released sprite stays where it was let go.
    Traffic::Step(1000, 1.0f);
    EXPECT_EQ(SpritePlace::PositionGet(sprites[0]), cases[0].mover.to);
    EXPECT_EQ(SpritePlace::PositionGet(sprites[1]), Point3<float>(45, 4, 15));
}

TEST_F(TrafficTest, PreRunFillsTheLanesAsFiftySecondsOfPlay)
{
    // A car lane towards +x (one spawn a second at 10 units/s) and a log lane towards -z (one
    // every 500 ms at 20 units/s).
    carData[0] = {100, 10, 1000};
    logData[0] = {100, 20, 500};
    LevelLoad({"...R..", "SRRRR.", "...R..", "...R..", "...L.."}, {{'S', 3}, {'R', 50}, {'L', 26}});
    SpawnCubesMake();
    ASSERT_EQ(spawnCubes.size(), 2u);
    Traffic::PreRun(spawnCubes);
    std::vector<float> cars, logs;
    for (VornSprite* s : LiveSprites())
    {
        const Point3<float> at = SpritePlace::PositionGet(s);
        if (Traffic::VehicleCheck(s->templateNumber))
        {
            EXPECT_NEAR(at.z, 17.5f, 1e-3f);
            cars.push_back(at.x);
        }
        else
        {
            EXPECT_EQ(s->templateNumber, MainGame::NUMBER_LOG_ALONG_Z);
            EXPECT_NEAR(at.x, 35.0f, 1e-3f);
            logs.push_back(at.z);
        }
    }
    // The newest moved one round (0.5 units); the older ones one spawn interval (10 units) each
    // further on; the one past x 50 has gone.
    const std::vector<float> expectedCars = {45.5f, 35.5f, 25.5f, 15.5f, 5.5f};
    ASSERT_EQ(cars.size(), expectedCars.size());
    for (size_t i = 0; i < cars.size(); i++)
    {
        EXPECT_NEAR(cars[i], expectedCars[i], 0.01f) << i;
    }
    // From z 47.5 towards the back at 1 unit a round, one every 10 rounds, until z 0.
    const std::vector<float> expectedLogs = {6.5f, 16.5f, 26.5f, 36.5f, 46.5f};
    ASSERT_EQ(logs.size(), expectedLogs.size());
    for (size_t i = 0; i < logs.size(); i++)
    {
        EXPECT_NEAR(logs[i], expectedLogs[i], 0.01f) << i;
    }
}
} // namespace
