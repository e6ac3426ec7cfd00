// A whole seeded game on each difficulty, played by a simple bot with the frame time injected and
// nothing drawn, until the game hands over to the high-score screen. Every frame the score moves
// by exactly the points of the clearing step begun in it (none in any other frame) and no block
// is lost; after each stage's start the pool holds all its blocks but the new column's; after the
// game screen's de-initialisation no engine memory is left. Every sound, tune and layer the game
// opened is on its list of files.
// So is every animation its code played by name.
#include "GameFilesCoverage.h"
#include "GameStateManager.h"
#include "HighScoresScreen.h"
#include "ScreenMemoryWatch.h"
#include "SelvaneBot.h"
#include "SelvaneTestSupport.h"

#include <cstdio>

using namespace Velmora;
using namespace Velmora::TestSupport;

namespace
{
const unsigned FRAME_MS = 32;
// About 53 minutes of play, far more than the bot lasts.
const int FRAMES_MAX = 100000;

class BotGameTest : public SelvaneFixture, public ::testing::WithParamInterface<int>
{
};

TEST_P(BotGameTest, PlaysASeededGameToTheEndWithEveryPointAndBlockAccountedFor)
{
    const int difficulty = GetParam();
    // The engine's blocks before the game and after the game screen's de-initialisation.
    ScreenMemoryWatch memory;
    memory.Start({"MainGame"});
    GameStart(difficulty + 1, difficulty, 4000u + static_cast<unsigned>(difficulty));

    SelvaneBot bot;
    int scoreSum = 0, steps = 0, cleared = 0, columns = 0;
    int frame = 0;
    const Block* column = nullptr;
    for (; frame < FRAMES_MAX && GameStateManager::instance.StateCurrentGet() == &game; ++frame)
    {
        const int scoreBefore = player.ScoreGet();
        const int stageBefore = game.stage;
        FrameHeld(FRAME_MS, bot.Choose().HeldGet());
        if (GameStateManager::instance.StateCurrentGet() != &game)
        {
            break;
        }
        // A clearing step is begun in the frame that leaves its state time at 0.
        int points = 0;
        if (game.state == MainGame::STATE_CLEARING && game.stateTime == 0)
        {
            const int n = static_cast<int>(game.blocksClearing.size());
            ASSERT_GE(n, 3) << "frame " << frame;
            points = MainGame::StepScoreGet(difficulty, n, game.cascade);
            steps++;
            cleared += n;
        }
        ASSERT_EQ(player.ScoreGet() - scoreBefore, points) << "frame " << frame;
        scoreSum += points;
        ASSERT_EQ(game.blocks.ActiveGet().size() + game.blocks.FreeGet().size(),
                  static_cast<size_t>(MainGame::POOL_SIZE))
            << "frame " << frame;
        ASSERT_GE(game.blocksToClear, 0);
        if (game.stage != stageBefore)
        {
            // The old board goes back to the pool in the next update.
            Frame(FRAME_MS);
            EXPECT_EQ(game.blocks.ActiveGet().size(), 3u) << "stage " << game.stage;
        }
        if (player.currentBlocks[0] != column)
        {
            column = player.currentBlocks[0];
            columns++;
        }
    }
    ASSERT_NE(GameStateManager::instance.StateCurrentGet(), &game)
        << "no game over in " << frame << " frames";
    EXPECT_EQ(HighScoresScreen::instance.newScore, static_cast<double>(scoreSum));
    EXPECT_EQ(player.ScoreGet(), scoreSum);
    EXPECT_GT(steps, 0);
    EXPECT_EQ(filesOpened.OpenedGet().count(std::string(SelvaneFiles::SOUNDS[0]) + ".wav"), 1u);
    EXPECT_EQ(GameFilesUnlistedGet(SelvaneFiles::FILES, filesOpened.OpenedGet(), animationsPlayed.PlayedGet(),
                                   theConsts, difficulty + 1),
              std::vector<std::string>())
        << "opened or played by name, but not on SelvaneFiles";
    std::printf("[ bot      ] difficulty %d: %d frames, %d columns, stage %d, %d steps, %d blocks cleared, "
                "score %d\n",
                difficulty, frame, columns, game.stage, steps, cleared, player.ScoreGet());

    ASSERT_TRUE(memory.deinitSeen);
    EXPECT_EQ(memory.blocksDefaultAfter, memory.blocksDefaultBefore)
        << "engine blocks left by the game screen";
    EXPECT_EQ(memory.blocksTempAfter, memory.blocksTempBefore) << "temporary blocks left by the game screen";
}

INSTANTIATE_TEST_SUITE_P(EachDifficulty, BotGameTest, ::testing::Values(1, 2, 3));
} // namespace
