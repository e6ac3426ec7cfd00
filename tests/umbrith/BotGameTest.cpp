// A whole seeded game on the real data, played by a simple bot (hops towards the goal into gaps
// of the traffic and onto logs) with the frame time injected and nothing drawn, until every life
// is lost or the last level is won. In every frame the score moves only by the time left turned
// into points at the goal (truncated frame by frame) or by a points bonus; one death costs one
// life; no picture is read in a frame that loads no level; after the game screen's
// de-initialisation no engine memory is left. Every sound, tune and layer the game opened is on
// its list of files.
// So is every animation its code played by name.
#include "BitmapLoaderPNG.h"
#include "GameFilesCoverage.h"
#include "GameStateManager.h"
#include "HighScoresScreen.h"
#include "ScreenMemoryWatch.h"
#include "UmbrithBot.h"
#include "UmbrithTestSupport.h"
#include "Vorn/VornManagerOpenGL.h"

#include <algorithm>
#include <cstdio>

using namespace Velmora;
using namespace Velmora::TestSupport;

namespace
{
const unsigned FRAME_MS = 16;
// About 50 minutes of play.
const int FRAMES_MAX = 190000;

class BotGameTest : public UmbrithFixture
{
};

TEST_F(BotGameTest, PlaysASeededGameToTheEndWithEveryPointAccountedFor)
{
    ScreenMemoryWatch memory;
    memory.Start({"MainGame", "Pause", "ConfirmQuit"});
    GameStart(4141, true);
    UmbrithBot bot;
    VornManagerOpenGL& world = VornManagerOpenGL::instance;
    int scoreSum = 0, lost = 0, goals = 0, pointBonuses = 0, levelMost = 1;
    uint64_t playDecodes = 0;
    int frame = 0;
    for (; frame < FRAMES_MAX && GameStateManager::instance.StateCurrentGet() == &game; ++frame)
    {
        const int scoreBefore = player.rolling.score;
        const int livesBefore = player.lives;
        const unsigned timeBefore = game.timeRemaining;
        const MainGame::State stateBefore = game.state;
        const uint64_t decodesBefore = BitmapLoaderPNG::DecodeCountGet();
        FrameHeld(FRAME_MS, bot.Choose().HeldGet());
        if (GameStateManager::instance.StateCurrentGet() != &game)
        {
            break;
        }
        // A lost life and the next level load a level; every other frame only plays.
        if (stateBefore != MainGame::STATE_LIFE_LOST && stateBefore != MainGame::STATE_NEXT_LEVEL)
        {
            playDecodes += BitmapLoaderPNG::DecodeCountGet() - decodesBefore;
        }
        ASSERT_LE(livesBefore - player.lives, 1) << "frame " << frame << ": one life per death";
        lost += player.lives < livesBefore ? 1 : 0;
        const int gained = player.rolling.score - scoreBefore;
        if (stateBefore == MainGame::STATE_TIME_BONUS)
        {
            const unsigned taken = timeBefore - game.timeRemaining;
            ASSERT_EQ(gained, static_cast<int>(static_cast<float>(taken) * game.PLAYER_TIME_BONUS_FACTOR))
                << "frame " << frame;
        }
        else
        {
            ASSERT_TRUE(gained == 0 || gained == game.BONUS_POINTS)
                << "frame " << frame << ", state " << stateBefore << ": " << gained;
            pointBonuses += gained > 0 ? 1 : 0;
        }
        goals += game.state == MainGame::STATE_GOAL && stateBefore != MainGame::STATE_GOAL ? 1 : 0;
        levelMost = std::max(levelMost, world.currentLevel);
        scoreSum += gained;
    }
    ASSERT_NE(GameStateManager::instance.StateCurrentGet(), &game)
        << "no end of the game in " << frame << " frames";
    EXPECT_EQ(HighScoresScreen::instance.newScore, static_cast<double>(scoreSum));
    EXPECT_GT(goals, 0) << "the bot reached no goal";
    EXPECT_EQ(playDecodes, 0u) << "pictures read during play";
    EXPECT_EQ(filesOpened.OpenedGet().count(std::string(UmbrithFiles::SOUNDS[0]) + ".wav"), 1u);
    EXPECT_EQ(GameFilesUnlistedGet(UmbrithFiles::FILES, filesOpened.OpenedGet(), animationsPlayed.PlayedGet(),
                                   theConsts, levelMost),
              std::vector<std::string>())
        << "opened or played by name, but not on UmbrithFiles";
    std::printf("[ bot      ] %d frames, level %d, %d goals, %d points bonuses, %d lives lost, score %d\n",
                frame, world.currentLevel, goals, pointBonuses, lost, scoreSum);
    ASSERT_TRUE(memory.deinitSeen);
    EXPECT_EQ(memory.blocksDefaultAfter, memory.blocksDefaultBefore)
        << "engine blocks left by the game screen";
    EXPECT_EQ(memory.blocksTempAfter, memory.blocksTempBefore) << "temporary blocks left by the game screen";
}
} // namespace
