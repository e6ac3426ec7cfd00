// The playing screen's pools: sizes, the bug tables every bug is in exactly one of, recycling
// through a bug's own Recycle (ants also leave their column), and release.
#include "Ant.h"
#include "BoardTestSupport.h"
#include "MainGame.h"
#include "NatureObject.h"
#include "Roach.h"
#include "Spider.h"
#include "Wasp.h"

#include <gtest/gtest.h>

using namespace Velmora;
using namespace Velmora::TestSupport;

namespace
{
// Checks the playing screen's pools through the fixture's game object, taking them as handed over
// instead of making them here. A bug leaves bugsFree when it is taken, enters bugsActive when it
// is added to the world and goes back through Recycle. The last test drains one pool, then
// releases them all with objects still in play.
class PoolsTest : public BoardFixture
{
};

TEST_F(PoolsTest, SizesAndTheBugTables)
{
    struct Case
    {
        const char* pool;
        size_t size;
    } cases[] = {{"bullets", game.bullets.FreeGet().size()},
                 {"explosions", game.explosions.FreeGet().size()},
                 {"scores", game.floatyScores.FreeGet().size()},
                 {"bombs", game.explosives.FreeGet().size()},
                 {"nature", game.nature.FreeGet().size()},
                 {"spiders", game.spiders.FreeGet().size()},
                 {"ants", game.ants.FreeGet().size()}};
    // Matched to cases by position, and its length bounds the loop, so a new pool needs an entry
    // at the same place in both arrays.
    size_t expected[] = {64, 12, 64, 12, 64, 8, 64};
    for (size_t i = 0; i < sizeof(expected) / sizeof(expected[0]); i++)
    {
        EXPECT_EQ(expected[i], cases[i].size) << cases[i].pool;
    }
    // The 64 ants and 8 spiders above and the 8 wasps drained in the last test leave 16 for the
    // other bugs.
    EXPECT_EQ(96u, game.bugsFree.size());
    EXPECT_TRUE(game.bugsActive.empty());
    EXPECT_NE(nullptr, game.weaponSphere);
}

TEST_F(PoolsTest, BugsMoveBetweenTheTablesAndAntsLeaveTheirColumns)
{
    Ant* first = game.AntAvailableGet();
    Ant* second = game.AntAvailableGet();
    Spider* spider = game.SpiderAvailableGet();
    // Taking a bug removes it from bugsFree at once, before it joins the world: 96 - 3 = 93.
    EXPECT_EQ(93u, game.bugsFree.size());
    game.AntAddToWorld(first);
    game.antColumn1.push_back(first);
    game.AntAddToWorld(second);
    game.antColumn2.push_back(second);
    game.SpiderAddToWorld(spider);
    ASSERT_EQ(3u, game.bugsActive.size());

    // The update's loop: a bug flagged for recycling runs its own Recycle, the same index next.
    first->recycle = true;
    spider->recycle = true;
    // Recycle takes the bug out of bugsActive, so i stands still; advancing could skip the bug
    // that moves into its place.
    for (size_t i = 0; i < game.bugsActive.size();)
    {
        Bug* bug = game.bugsActive[i];
        if (bug->recycle)
        {
            bug->Recycle();
        }
        else
        {
            i++;
        }
    }
    ASSERT_EQ(1u, game.bugsActive.size());
    EXPECT_EQ(second, game.bugsActive[0]);
    EXPECT_TRUE(game.antColumn1.empty());
    EXPECT_EQ(1u, game.antColumn2.size());
    EXPECT_EQ(95u, game.bugsFree.size());
    EXPECT_EQ(8u, game.spiders.FreeGet().size());
    EXPECT_EQ(spider, game.SpiderAvailableGet());
    game.SpiderRecycle(spider);
}

TEST_F(PoolsTest, DryPoolsGiveNothingAndReleaseIsRepeatable)
{
    int taken = 0;
    while (Wasp* wasp = game.WaspAvailableGet())
    {
        game.WaspAddToWorld(wasp);
        taken++;
    }
    EXPECT_EQ(8, taken);
    EXPECT_EQ(nullptr, game.WaspAvailableGet());
    NatureObject* flower = game.NatureAvailableGet();
    flower->Init(Point3<float>(28, 0, 108), 300);
    game.nature.AddToWorld(flower);
    // Three hits must not finish the flower and the fourth must, which pins the count.
    for (int hit = 0; hit < 3; hit++)
    {
        flower->TakeHit();
    }
    EXPECT_FALSE(flower->finished);
    flower->TakeHit();
    EXPECT_TRUE(flower->finished);
    game.PoolsDeinit();
    game.PoolsDeinit();
    EXPECT_EQ(nullptr, game.weaponSphere);
    EXPECT_TRUE(game.bugsFree.empty());
}
} // namespace
