// A whole seeded game on each difficulty, played by a simple bot with the frame time injected and
// nothing drawn, until the game hands over to the high-score screen. Every frame the score moves
// by exactly the points of the clearing step begun in it (none in any other frame) and no block
// is lost; after each stage's start the pool holds all its blocks but the new column's; after the
// game screen's de-initialisation no engine memory is left.
#include "EventID.h"
#include "EventManager.h"
#include "GUI/GUIManager.h"
#include "GameStateManager.h"
#include "HighScoresScreen.h"
#include "Memory.h"
#include "SelvaneBot.h"
#include "SelvaneTestSupport.h"
#include "SoundManagerOpenAL.h"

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
public:
    // The engine's blocks once the game screen has been de-initialised (after the GUI manager's
    // own clean-up, which runs first).
    void PostDeinitRecord()
    {
        if (!deinitSeen)
        {
            deinitSeen = true;
            // The music and the last effects play on into the next screen: stopped, they are not
            // counted.
            SoundManagerOpenAL::instance.AllStop();
            blocksDefaultAfter = theMemory->AllocationCountGet(HEAP_DEFAULT);
            blocksTempAfter = theMemory->AllocationCountGet(HEAP_TEMP);
        }
    }

protected:
    bool deinitSeen = false;
    uint64_t blocksDefaultAfter = 0;
    uint64_t blocksTempAfter = 0;
};

TEST_P(BotGameTest, PlaysASeededGameToTheEndWithEveryPointAndBlockAccountedFor)
{
    const int difficulty = GetParam();
    // A layer's first showing leaves a little with the toolkit for the rest of the run: shown
    // once before the count, then the clean-up that follows a screen's de-initialisation.
    GUIManager::instance.Push("MainGame", nullptr, nullptr);
    GUIManager::instance.Pop();
    static const EventID postDeinit("GameStatePostDeinit");
    EventManager::instance.Trigger(&postDeinit, nullptr);
    EventManager::instance.Register(
        &postDeinit, new Method0EventRegistration<BotGameTest>(this, &BotGameTest::PostDeinitRecord, -1),
        this);
    GameStateManager::instance.Init(nullptr, 32, HEAP_DEFAULT);
    const uint64_t blocksDefaultBefore = theMemory->AllocationCountGet(HEAP_DEFAULT);
    const uint64_t blocksTempBefore = theMemory->AllocationCountGet(HEAP_TEMP);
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
    std::printf("[ bot      ] difficulty %d: %d frames, %d columns, stage %d, %d steps, %d blocks cleared, "
                "score %d\n",
                difficulty, frame, columns, game.stage, steps, cleared, player.ScoreGet());

    ASSERT_TRUE(deinitSeen);
    EXPECT_EQ(blocksDefaultAfter, blocksDefaultBefore) << "engine blocks left by the game screen";
    EXPECT_EQ(blocksTempAfter, blocksTempBefore) << "temporary blocks left by the game screen";
    EventManager::instance.UnregisterHandlerHelper(this);
}

INSTANTIATE_TEST_SUITE_P(EachDifficulty, BotGameTest, ::testing::Values(1, 2, 3));
} // namespace
