// A whole seeded game on the real data, played by a simple bot (fruit, then full-grown bubbles
// with an enemy, then the nearest enemy to bubble) with the frame time injected and nothing
// drawn, until the last level is won or every life is lost (then "Continue"'s Quit). The score is
// the sum of the pop effects' points, one death costs one life, the bubble pool is whole in
// every frame and full at each level's start, and after the game screen's de-initialisation no
// engine memory is left. Every sound, tune and layer the game opened is on its list of files.
// So is every animation its code played by name.
#include "GameFilesCoverage.h"
#include "GameStateManager.h"
#include "HighScoresScreen.h"
#include "PellivarBot.h"
#include "PellivarFiles.h"
#include "PellivarTestSupport.h"
#include "PopEffect.h"
#include "ScreenMemoryWatch.h"
#include "Vorn/VornManagerOpenGL.h"

#include <cstdio>

using namespace Velmora;
using namespace Velmora::TestSupport;

namespace
{
// One slice a frame: a pop effect made in a frame is the one whose time is still 0.
const unsigned FRAME_MS = 10;
// About 25 minutes of play.
const int FRAMES_MAX = 150000;

class BotGameTest : public PellivarFixture
{
};

TEST_F(BotGameTest, PlaysASeededGameToTheEndWithEveryPointAndBubbleAccountedFor)
{
    ScreenMemoryWatch memory;
    memory.Start({"MainGame", "Continue"});
    GameStart(3404);

    PellivarBot bot;
    VornManagerOpenGL& world = VornManagerOpenGL::instance;
    int scoreSum = 0, pops = 0, deaths = 0, levels = 1;
    bool quitOffered = false;
    int frame = 0;
    for (; frame < FRAMES_MAX && GameStateManager::instance.StateCurrentGet() == &game; ++frame)
    {
        const int livesBefore = player.lives;
        const int levelBefore = world.currentLevel;
        if (game.state == MainGame::STATE_OUT_OF_LIVES && !quitOffered)
        {
            quitOffered = true;
            MainGame::ContinueButtons::OnQuitClick(nullptr, nullptr);
        }
        FrameHeld(FRAME_MS, bot.Choose(FRAME_MS).HeldGet());
        if (GameStateManager::instance.StateCurrentGet() != &game)
        {
            break;
        }
        ASSERT_LE(livesBefore - player.lives, 1) << "frame " << frame << ": one life per death";
        deaths += player.lives < livesBefore ? 1 : 0;
        ASSERT_TRUE(game.bubbles.CountsCheck()) << "frame " << frame;
        for (const PopEffect* effect : game.popEffects)
        {
            if (effect->time == 0 && effect->points > 0)
            {
                scoreSum += effect->points;
                pops++;
            }
        }
        ASSERT_EQ(player.ScoreGet(), scoreSum) << "frame " << frame;
        if (world.currentLevel != levelBefore)
        {
            ++levels;
            EXPECT_EQ(game.bubbles.FreeGet().size(), static_cast<size_t>(game.BUBBLE_POOL_SIZE))
                << "level " << levels;
        }
    }
    ASSERT_NE(GameStateManager::instance.StateCurrentGet(), &game)
        << "no end of the game in " << frame << " frames";
    EXPECT_EQ(HighScoresScreen::instance.newScore, static_cast<double>(scoreSum));
    EXPECT_GT(pops, 0) << "the bot scored nothing";
    EXPECT_EQ(filesOpened.OpenedGet().count(std::string(PellivarFiles::SOUNDS[0]) + ".wav"), 1u);
    EXPECT_EQ(GameFilesUnlistedGet(PellivarFiles::FILES, filesOpened.OpenedGet(),
                                   animationsPlayed.PlayedGet(), theConsts, levels),
              std::vector<std::string>())
        << "opened or played by name, but not on PellivarFiles";
    std::printf("[ bot      ] %d frames, level %d, %d levels, %d points given, %d deaths, score %d\n", frame,
                world.currentLevel, levels, pops, deaths, scoreSum);

    ASSERT_TRUE(memory.deinitSeen);
    EXPECT_EQ(memory.blocksDefaultAfter, memory.blocksDefaultBefore)
        << "engine blocks left by the game screen";
    EXPECT_EQ(memory.blocksTempAfter, memory.blocksTempBefore) << "temporary blocks left by the game screen";
}
} // namespace
