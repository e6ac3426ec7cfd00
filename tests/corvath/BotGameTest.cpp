// A whole seeded game on the real data, played by a simple bot (keys chosen each frame from the
// enemies in play) with the frame time injected and nothing drawn, until the game hands over to
// the high-score screen. Every frame the score moves by exactly the points of the scoring events
// seen in it (each enemy shot down starts an explosion, each rescue flags an alien, each sphere
// collected is flagged) and no pooled object is lost; each level starts with both pools full;
// after the game screen's de-initialisation no engine memory is left. Every sound, tune and layer
// the game opened is on its list of files.
// So is every animation its code played by name.
#include "Alien.h"
#include "Bullet.h"
#include "CorvathBot.h"
#include "CorvathTestSupport.h"
#include "Explosion.h"
#include "GameFilesCoverage.h"
#include "GameStateManager.h"
#include "HighScoresScreen.h"
#include "ScreenMemoryWatch.h"
#include "Vorn/VornManagerOpenGL.h"
#include "Vorn/VornSprite.h"
#include "WeaponSphere.h"

#include <cstdio>
#include <set>

using namespace Velmora;
using namespace Velmora::TestSupport;

namespace
{
// One 32 ms frame is one slice of the game.
const unsigned FRAME_MS = 32;
// About 53 minutes of play, far more than the bot lasts.
const int FRAMES_MAX = 100000;

class BotGameTest : public CorvathFixture
{
protected:
    // Explosions started in the last slice (not yet advanced): one per enemy shot down.
    int FreshExplosionsCount()
    {
        int count = 0;
        for (const Explosion* explosion : game.explosions.ActiveGet())
        {
            count += !explosion->done && explosion->sprite && explosion->sprite->time == 0;
        }
        return count;
    }
    std::set<const Alien*> RescuedGet()
    {
        std::set<const Alien*> rescued;
        for (const Alien* alien : game.aliens)
        {
            if (alien->rescued)
            {
                rescued.insert(alien);
            }
        }
        return rescued;
    }
    // Every bullet and explosion either idle or in play, once; every bullet in play listed in
    // one flight table.
    std::string PoolsCountCheck()
    {
        std::string out;
        if (game.bullets.ActiveGet().size() + game.bullets.FreeGet().size() != MainGame::POOL_SIZE)
        {
            out += "bullets lost; ";
        }
        if (game.explosions.ActiveGet().size() + game.explosions.FreeGet().size() != MainGame::POOL_SIZE)
        {
            out += "explosions lost; ";
        }
        if (game.playerBullets.size() + game.enemyBullets.size() != game.bullets.ActiveGet().size())
        {
            out += "bullets in flight not listed once; ";
        }
        return out;
    }
};

TEST_F(BotGameTest, PlaysASeededGameToTheEndWithEveryPointAndObjectAccountedFor)
{
    // The engine's blocks before the game and after the game screen's de-initialisation.
    ScreenMemoryWatch memory;
    memory.Start({"MainGame"});
    GameStart(2031);

    CorvathBot bot;
    VornManagerOpenGL& world = VornManagerOpenGL::instance;
    int scoreSum = 0;
    int kills = 0, rescues = 0, spheres = 0, deaths = 0, levels = 1;
    int frame = 0;
    for (; frame < FRAMES_MAX && GameStateManager::instance.StateCurrentGet() == &game; ++frame)
    {
        const int scoreBefore = player.ScoreGet();
        const int livesBefore = player.lives;
        const MainGame::State stateBefore = game.state;
        const int levelBefore = world.currentLevel;
        const std::set<const Alien*> rescuedBefore = RescuedGet();
        const bool sphereOutBefore = game.weaponSphere && !game.weaponSphere->collected;
        FrameKeys(FRAME_MS, bot.Choose());
        if (GameStateManager::instance.StateCurrentGet() != &game)
        {
            break;
        }
        deaths += player.lives < livesBefore && game.state == MainGame::STATE_SHIP_DESTROYED;
        ASSERT_LE(livesBefore - player.lives, 1) << "frame " << frame << ": one life per death";

        // The scoring events of the frame, unless a new level was set up in it.
        if (world.currentLevel == levelBefore)
        {
            const int shot = FreshExplosionsCount();
            int rescued = 0;
            for (const Alien* alien : RescuedGet())
            {
                rescued += !rescuedBefore.count(alien);
            }
            const int collected = sphereOutBefore && game.weaponSphere && game.weaponSphere->collected;
            const int points =
                shot * game.ENEMY_POINTS + rescued * game.ALIEN_POINTS + collected * game.POWER_UP_POINTS;
            ASSERT_EQ(player.ScoreGet() - scoreBefore, points)
                << "frame " << frame << ": " << shot << " shot, " << rescued << " rescued, " << collected
                << " spheres";
            kills += shot;
            rescues += rescued;
            spheres += collected;
            scoreSum += points;
        }
        else
        {
            ASSERT_EQ(player.ScoreGet(), scoreBefore) << "frame " << frame << ": points while changing level";
        }

        ASSERT_EQ(PoolsCountCheck(), "") << "frame " << frame;
        if (stateBefore != MainGame::STATE_LEVEL_WON && game.state == MainGame::STATE_LEVEL_WON)
        {
            EXPECT_TRUE(game.enemies.empty()) << "frame " << frame << ": a level won with enemies left";
        }
        if (world.currentLevel != levelBefore)
        {
            // A new level: both pools full, nothing in flight.
            ++levels;
            EXPECT_EQ(game.bullets.FreeGet().size(), static_cast<size_t>(MainGame::POOL_SIZE))
                << "level " << levels;
            EXPECT_EQ(game.explosions.FreeGet().size(), static_cast<size_t>(MainGame::POOL_SIZE))
                << "level " << levels;
            EXPECT_TRUE(game.playerBullets.empty() && game.enemyBullets.empty());
            EXPECT_EQ(game.aliens.size(), 6u);
        }
    }
    ASSERT_NE(GameStateManager::instance.StateCurrentGet(), &game)
        << "no game over in " << frame << " frames";
    EXPECT_EQ(HighScoresScreen::instance.newScore, static_cast<double>(scoreSum));
    EXPECT_EQ(player.ScoreGet(), scoreSum);
    EXPECT_GT(kills, 0);
    EXPECT_GE(levels, 2) << "the bot never won a level";
    EXPECT_EQ(filesOpened.OpenedGet().count(std::string(CorvathFiles::SOUNDS[0]) + ".wav"), 1u);
    EXPECT_EQ(GameFilesUnlistedGet(CorvathFiles::FILES, filesOpened.OpenedGet(), animationsPlayed.PlayedGet(),
                                   theConsts, levels),
              std::vector<std::string>())
        << "opened or played by name, but not on CorvathFiles";
    std::printf("[ bot      ] %d frames, level %d, %d levels, %d kills, %d rescues, %d spheres, %d deaths, "
                "score %d\n",
                frame, world.currentLevel, levels, kills, rescues, spheres, deaths, player.ScoreGet());

    ASSERT_TRUE(memory.deinitSeen);
    EXPECT_EQ(memory.blocksDefaultAfter, memory.blocksDefaultBefore)
        << "engine blocks left by the game screen";
    EXPECT_EQ(memory.blocksTempAfter, memory.blocksTempBefore) << "temporary blocks left by the game screen";
}
} // namespace
