// A whole seeded game on the real data, played by a simple bot (keys chosen each frame from the
// bugs in play) with the frame time injected and nothing drawn, until the game hands over to the
// high-score screen. Every frame the score moves by exactly the points of the scoring events
// seen in it (each shot or blown-up bug raises a score sprite showing its points) and no pooled
// object is lost; at each new world the board is back to its initial set of objects; after the
// game screen's de-initialisation no engine memory is left. Every sound, tune and layer the game
// opened is on its list of files.
// So is every animation its code played by name.
#include "Ant.h"
#include "Bug.h"
#include "BugKind.h"
#include "FloatyScore.h"
#include "GameFilesCoverage.h"
#include "GameStateManager.h"
#include "ScreenMemoryWatch.h"
#include "MainGame.h"
#include "Roach.h"
#include "SideRoach.h"
#include "Spider.h"
#include "TavelinBot.h"
#include "TavelinTestSupport.h"
#include "Vorn/VornSprite.h"
#include "Wasp.h"

#include <map>
#include <set>
#include <sstream>

using namespace Velmora;
using namespace Velmora::TestSupport;

namespace
{
const unsigned FRAME_MS = 32;
// Frames of a game at 30 frames a second; the bound is about 53 minutes of play, far more than
// the bot lasts.
const int FRAMES_MAX = 100000;
const int DODGE_STAGES = 8;

// The row of a bug's kind.
const BugKind* KindGet(const Bug* bug)
{
    const BugKind::Id id = dynamic_cast<const Ant*>(bug)         ? BugKind::ANT
                           : dynamic_cast<const Spider*>(bug)    ? BugKind::SPIDER
                           : dynamic_cast<const Roach*>(bug)     ? BugKind::ROACH
                           : dynamic_cast<const SideRoach*>(bug) ? BugKind::SIDE_ROACH
                           : dynamic_cast<const Wasp*>(bug)      ? BugKind::WASP
                                                                 : BugKind::COUNT;
    return id == BugKind::COUNT ? nullptr : &BugKind::KINDS[id];
}

// The points a score sprite shows, from its template.
int FloatyPointsGet(const FloatyScore* floaty)
{
    static const std::map<int, int> POINTS = {{138, 50}, {139, 100}, {133, 200}, {134, 300}};
    auto found = POINTS.find(floaty->sprite ? floaty->sprite->templateNumber : 0);
    return found == POINTS.end() ? -1 : found->second;
}

class BotGameTest : public TavelinFixture
{
protected:
    void BotFrame()
    {
        // It dodges through the first two worlds only, so that the game ends in a few worlds.
        FrameHeld(FRAME_MS, TavelinBot::Choose(game.stage <= DODGE_STAGES).HeldGet());
    }

    // Every object of every pool is either idle or in play, once.
    std::string PoolsCountCheck()
    {
        std::ostringstream out;
        auto count = [&](const char* name, size_t active, size_t free, int made)
        {
            if (active + free != static_cast<size_t>(made))
            {
                out << name << ": " << active << " in play + " << free << " idle != " << made << "; ";
            }
        };
        count("bullets", game.bullets.ActiveGet().size(), game.bullets.FreeGet().size(), 64);
        count("bombs", game.explosives.ActiveGet().size(), game.explosives.FreeGet().size(), 12);
        count("explosions", game.explosions.ActiveGet().size(), game.explosions.FreeGet().size(), 12);
        count("score sprites", game.floatyScores.ActiveGet().size(), game.floatyScores.FreeGet().size(), 64);
        count("flowers and rocks", game.nature.ActiveGet().size(), game.nature.FreeGet().size(), 64);
        const BugKind* kinds = BugKind::KINDS;
        count(kinds[BugKind::SPIDER].name, game.spiders.ActiveGet().size(), game.spiders.FreeGet().size(),
              kinds[BugKind::SPIDER].pooled);
        count(kinds[BugKind::ROACH].name, game.roaches.ActiveGet().size(), game.roaches.FreeGet().size(),
              kinds[BugKind::ROACH].pooled);
        count(kinds[BugKind::SIDE_ROACH].name, game.sideRoaches.ActiveGet().size(),
              game.sideRoaches.FreeGet().size(), kinds[BugKind::SIDE_ROACH].pooled);
        count(kinds[BugKind::WASP].name, game.wasps.ActiveGet().size(), game.wasps.FreeGet().size(),
              kinds[BugKind::WASP].pooled);
        count(kinds[BugKind::ANT].name, game.ants.ActiveGet().size(), game.ants.FreeGet().size(),
              kinds[BugKind::ANT].pooled);
        int bugs = 0;
        for (const BugKind& kind : BugKind::KINDS)
        {
            bugs += kind.pooled;
        }
        count("bugs", game.bugsActive.size(), game.bugsFree.size(), bugs);
        const size_t kindsInPlay = game.spiders.ActiveGet().size() + game.roaches.ActiveGet().size() +
                                   game.sideRoaches.ActiveGet().size() + game.wasps.ActiveGet().size() +
                                   game.ants.ActiveGet().size();
        if (kindsInPlay != game.bugsActive.size())
        {
            out << "bugs in play " << game.bugsActive.size() << " != " << kindsInPlay << " of the kinds; ";
        }
        return out.str();
    }
};

TEST_F(BotGameTest, PlaysASeededGameToTheEndWithEveryPointAndObjectAccountedFor)
{
    // The engine's blocks before the game and after the game screen's de-initialisation.
    ScreenMemoryWatch memory;
    memory.Start({"MainGame"});
    GameStart(2027);

    int scoreSum = 0;
    int worlds = 1;
    int deaths = 0;
    int frame = 0;
    std::set<const Bug*> flagged;
    for (; frame < FRAMES_MAX && GameStateManager::instance.StateCurrentGet() == &game; ++frame)
    {
        const int scoreBefore = player.ScoreGet();
        const MainGame::State stateBefore = game.state;
        const int livesBefore = player.lives;
        BotFrame();
        if (GameStateManager::instance.StateCurrentGet() != &game)
        {
            break;
        }
        deaths += player.lives < livesBefore;

        // Scoring events: the score sprites raised in this frame, and the bugs newly flagged by a
        // hit (not by the sweep after a death).
        int raised = 0;
        for (const FloatyScore* floaty : game.floatyScores.ActiveGet())
        {
            if (floaty->lifeRemaining == FloatyScore::LIFE)
            {
                const int points = FloatyPointsGet(floaty);
                ASSERT_GT(points, 0) << "frame " << frame;
                raised += points;
            }
        }
        int hit = 0;
        std::set<const Bug*> nowFlagged;
        for (const Bug* bug : game.bugsActive)
        {
            if (bug->recycle)
            {
                nowFlagged.insert(bug);
                if (!flagged.count(bug) && stateBefore != MainGame::STATE_PLAYER_DEAD)
                {
                    ASSERT_NE(KindGet(bug), nullptr) << "frame " << frame;
                    ASSERT_EQ(bug->points, KindGet(bug)->points) << "frame " << frame;
                    hit += bug->points;
                }
            }
        }
        flagged.swap(nowFlagged);
        const int delta = player.ScoreGet() - scoreBefore;
        if (!game.floatyScores.FreeGet().empty())
        {
            ASSERT_EQ(delta, raised) << "frame " << frame << ": the score moved by other than its events";
        }
        ASSERT_GE(delta, hit) << "frame " << frame << ": a bug was hit without scoring";
        scoreSum += raised;

        ASSERT_EQ(PoolsCountCheck(), "") << "frame " << frame;
        if (stateBefore != MainGame::STATE_WORLD_CLEAR && game.state == MainGame::STATE_WORLD_CLEAR)
        {
            EXPECT_TRUE(game.bugsActive.empty())
                << "frame " << frame << ": a world cleared with bugs in play";
        }
        if (stateBefore == MainGame::STATE_WORLD_CLEAR && game.state == MainGame::STATE_FLY_IN)
        {
            // A new world: the board's objects as at the start of the game, nothing else in play.
            ++worlds;
            EXPECT_TRUE(game.bullets.ActiveGet().empty()) << "world " << worlds;
            EXPECT_TRUE(game.explosions.ActiveGet().empty()) << "world " << worlds;
            EXPECT_EQ(game.nature.ActiveGet().size(), 40u) << "world " << worlds;
            EXPECT_EQ(game.explosives.ActiveGet().size(), 10u) << "world " << worlds;
            EXPECT_EQ(game.bugsActive.size(), game.antColumn1.size() + game.antColumn2.size())
                << "world " << worlds;
        }
    }
    ASSERT_NE(GameStateManager::instance.StateCurrentGet(), &game)
        << "no game over in " << frame << " frames";
    EXPECT_EQ(player.ScoreGet(), scoreSum);
    EXPECT_GT(scoreSum, 0);
    EXPECT_GE(worlds, 2) << "the bot never cleared a world";
    EXPECT_TRUE(player.lives <= 0 || game.stage >= 30) << "the game ended early";
    EXPECT_EQ(filesOpened.OpenedGet().count(std::string(TavelinFiles::SOUNDS[0]) + ".wav"), 1u);
    EXPECT_EQ(GameFilesUnlistedGet(TavelinFiles::FILES, filesOpened.OpenedGet(), animationsPlayed.PlayedGet(),
                                   theConsts, worlds),
              std::vector<std::string>())
        << "opened or played by name, but not on TavelinFiles";
    std::printf("[ bot      ] %d frames, stage %d, %d worlds, %d deaths, score %d\n", frame, game.stage,
                worlds, deaths, player.ScoreGet());

    ASSERT_TRUE(memory.deinitSeen);
    EXPECT_EQ(memory.blocksDefaultAfter, memory.blocksDefaultBefore)
        << "engine blocks left by the game screen";
    EXPECT_EQ(memory.blocksTempAfter, memory.blocksTempBefore) << "temporary blocks left by the game screen";
}
} // namespace
