// A seeded run of the stage flow on the screen's pools, with the frame time injected and nothing
// drawn: the waves of stages 1 to 4, the spawners, replaying a stage after a death and the
// weapon-sphere timer.
#include "Ant.h"
#include "BoardTestSupport.h"
#include "MainGame.h"
#include "QuibMath.h"
#include "StageRules.h"

#include <gtest/gtest.h>

#include <string>

using namespace Velmora;
using namespace Velmora::TestSupport;

namespace
{
class StageFlowTest : public BoardFixture
{
protected:
    void SetUp() override
    {
        BoardFixture::SetUp();
        QuibMath::Seed1 = 12345;
        QuibMath::Seed2 = 6789;
        game.PoolsInit();
        game.stage = 0;
        game.bonusWaveActive = false;
        game.GAME_AREA = Box2<float>(24, 104, 104, 112);
        game.GROUND_POSITION = 0.0f;
        game.bonusAppearWaitDuration = 20000;
    }
    void TearDown() override { BoardFixture::TearDown(); }
    // Every bug in play flagged and returned, as when a wave is cleared.
    void WaveClear()
    {
        for (Bug* bug : game.bugsActive)
        {
            bug->recycle = true;
        }
        game.BugsUpdate(16);
    }
};

TEST_F(StageFlowTest, StageOneIsOneColumnOfNineAntsAtOneX)
{
    game.StageInit();
    EXPECT_EQ(1, game.stage);
    ASSERT_EQ(9u, game.antColumn1.size());
    EXPECT_TRUE(game.antColumn2.empty());
    EXPECT_EQ(9u, game.bugsActive.size());
    for (size_t k = 0; k < game.antColumn1.size(); k++)
    {
        Ant* ant = game.antColumn1[k];
        EXPECT_EQ(300u * k, ant->startDelay);
        EXPECT_EQ(game.antColumn1[0]->startPosition.x, ant->startPosition.x);
        EXPECT_EQ(104.0f, ant->startPosition.z);
        EXPECT_EQ(100, ant->points);
        EXPECT_EQ(Ant::ANT_STATE_WAITING, ant->antState);
    }
    EXPECT_GE(game.antColumn1[0]->startPosition.x, 24.0f);
    EXPECT_LT(game.antColumn1[0]->startPosition.x, 128.0f);
    EXPECT_FLOAT_EQ(10.1f, game.BUG_BASE_SPEED);
    EXPECT_STREQ(" 1", game.levelText); // no texts loaded: "%s %i" of "" and the stage
    EXPECT_TRUE(game.text.ShownCheck());
}

TEST_F(StageFlowTest, FourthStageIsABonusWaveWithoutSpawns)
{
    for (int s = 1; s <= 3; s++)
    {
        game.StageInit();
        WaveClear();
    }
    game.StageInit();
    EXPECT_EQ(4, game.stage);
    EXPECT_TRUE(game.bonusWaveActive);
    size_t roaches = game.roaches.ActiveGet().size();
    size_t wasps = game.wasps.ActiveGet().size();
    EXPECT_GE(roaches, 4u);
    EXPECT_LE(roaches, 6u);
    EXPECT_GE(wasps, 5u);
    EXPECT_LE(wasps, 9u);
    EXPECT_EQ(roaches + wasps, game.bugsActive.size());
    EXPECT_TRUE(game.antColumn1.empty());
    EXPECT_FLOAT_EQ(24.8f, game.BUG_BASE_SPEED);
    // No columns: the spawners stay idle however long the wave lasts.
    for (int frame = 0; frame < 2000; frame++)
    {
        game.SpawnUpdate(16);
    }
    EXPECT_EQ(roaches + wasps, game.bugsActive.size());
}

TEST_F(StageFlowTest, SpawnersRunWhileTheColumnsLast)
{
    game.StageInit();
    unsigned interval = game.antInterval;
    size_t before = game.bugsActive.size();
    // Just short of the ant timer nothing comes; the frame that reaches it brings one.
    unsigned elapsed = 0;
    while (game.antTimer > 16)
    {
        game.SpawnUpdate(16);
        elapsed += 16;
    }
    size_t spawnedBefore = game.bugsActive.size() - before;
    game.SpawnUpdate(16);
    EXPECT_EQ(interval, game.antTimer);
    EXPECT_GE(game.bugsActive.size() - before, spawnedBefore + 1);
    EXPECT_EQ(9u, game.antColumn1.size()); // spawned ants are in no column
    // A spider is never joined by a second while it is in play.
    for (int frame = 0; frame < 3000; frame++)
    {
        game.SpawnUpdate(16);
    }
    EXPECT_LE(game.spiders.ActiveGet().size(), 1u);
    EXPECT_LE(game.roaches.ActiveGet().size(), 1u);
    // With the columns gone, nothing more spawns.
    WaveClear();
    for (int frame = 0; frame < 3000; frame++)
    {
        game.SpawnUpdate(16);
    }
    EXPECT_TRUE(game.bugsActive.empty());
}

TEST_F(StageFlowTest, ADeathReplaysTheSameStageWithANewWave)
{
    for (int s = 1; s <= 7; s++)
    {
        game.StageInit();
        if (s < 7)
        {
            WaveClear();
            game.bonusWaveActive = false;
        }
    }
    std::string label = game.levelText;
    std::string line1 = game.text.Line1Get();
    // The reset: bugs flagged, the stage taken back, the stage started again.
    WaveClear();
    game.stage--;
    game.text.Update(2000);
    game.StageInit();
    EXPECT_EQ(7, game.stage);
    EXPECT_EQ(label, game.levelText);
    EXPECT_EQ(line1, game.text.Line1Get());
    EXPECT_EQ(3000u, game.text.timeRemaining);
    EXPECT_FALSE(game.bugsActive.empty());
}

TEST_F(StageFlowTest, WorldChangesEndTheGameFromStageThirty)
{
    struct Case
    {
        int stage;
        bool ends;
    } cases[] = {{4, false}, {28, false}, {29, false}, {30, true}, {32, true}};
    for (const Case& c : cases)
    {
        EXPECT_EQ(c.ends, StageRules::GameEndCheck(c.stage)) << c.stage;
    }
}

TEST_F(StageFlowTest, SphereTimerCountsOnlyWhileNoSphereIsOnTheBoard)
{
    game.weaponSphereTimer = 1000;
    EXPECT_FALSE(game.SphereTimerUpdate(600, true));
    EXPECT_EQ(1000u, game.weaponSphereTimer);
    EXPECT_FALSE(game.SphereTimerUpdate(600, false));
    EXPECT_EQ(400u, game.weaponSphereTimer);
    game.stage = 5;
    EXPECT_TRUE(game.SphereTimerUpdate(400, false));
    EXPECT_EQ(19000u, game.weaponSphereTimer);
    // Past 100 stages of 200 ms the restart would wrap: never again in this world.
    game.stage = 101;
    game.weaponSphereTimer = 0;
    EXPECT_TRUE(game.SphereTimerUpdate(16, false));
    EXPECT_EQ(StageRules::NEVER, game.weaponSphereTimer);
}
} // namespace
