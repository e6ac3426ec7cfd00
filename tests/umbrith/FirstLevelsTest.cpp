// Umbrith's first two levels on the real data, seeded, keys and clock injected, nothing drawn:
// level 1 asks for timing, so holding Up alone from the start meets a vehicle or the water in
// nearly every game, whatever state the lanes start in; a player who waits for the gaps and the
// logs, as the bot does at a human's pace, crosses level 1 and then level 2 in every game.
#include "BotKeys.h"
#include "UmbrithBot.h"
#include "UmbrithTestSupport.h"
#include "Vorn/VornManagerOpenGL.h"

#include <cstdio>
#include <vector>

using namespace Velmora;
using namespace Velmora::TestSupport;

namespace
{
const unsigned CROSSING_FRAME_MS = 16;
const unsigned SEEDS = 12;

class FirstLevelsTest : public UmbrithFixture
{
};

TEST_F(FirstLevelsTest, HoldingUpAloneOnLevelOneDiesInNearlyEveryGame)
{
    int crossed = 0, drowned = 0;
    for (unsigned seed = 1; seed <= SEEDS; ++seed)
    {
        SCOPED_TRACE("seed " + std::to_string(seed));
        GameStart(seed);
        const int lives = player.lives;
        // Up held from the fly-in on, until a life is lost or the goal is reached (the level's time
        // bounds it).
        bool ended = false;
        for (int frame = 0; frame < 4000 && !ended; ++frame)
        {
            FrameHeld(CROSSING_FRAME_MS, HELD_UP);
            ended = player.lives < lives || game.state == MainGame::STATE_GOAL;
        }
        EXPECT_TRUE(ended);
        crossed += game.state == MainGame::STATE_GOAL ? 1 : 0;
        drowned += player.state == Player::PLAYER_DROWNED ? 1 : 0;
        GameStop();
        WarningsTake();
    }
    std::printf("[ up held  ] %d of %u games crossed level 1; %d drowned, %d hit\n", crossed, SEEDS, drowned,
                static_cast<int>(SEEDS) - crossed - drowned);
    EXPECT_LE(crossed, 1);
}

TEST_F(FirstLevelsTest, TheBotAtAHumansPaceCrossesLevelOneAndThenLevelTwo)
{
    // The bot waits for gaps and logs as a careful player does, with a human's reaction: it sees
    // the lanes a quarter of a second late, wants half a second clear after a hop, and looks again
    // after each hop.
    const size_t REACTION_FRAMES = 15;
    VornManagerOpenGL& world = VornManagerOpenGL::instance;
    int lostOne = 0, lostTwo = 0;
    for (unsigned seed = 1; seed <= SEEDS; ++seed)
    {
        SCOPED_TRACE("seed " + std::to_string(seed));
        GameStart(seed);
        UmbrithBot bot(0.5f);
        std::vector<uint16_t> seen;
        int livesAtTwo = -1;
        // Two levels of 36 and 40 s, each tried at most three times, bound the play.
        int frame = 0;
        for (; frame < 30000 && world.currentLevel < 3 && player.lives > 0; ++frame)
        {
            seen.push_back(bot.Choose().HeldGet());
            FrameHeld(CROSSING_FRAME_MS,
                      seen.size() > REACTION_FRAMES ? seen[seen.size() - 1 - REACTION_FRAMES] : 0);
            if (!player.hopTransition.FinishedCheck())
            {
                seen.clear();
            }
            livesAtTwo = world.currentLevel == 2 && livesAtTwo < 0 ? player.lives : livesAtTwo;
        }
        EXPECT_EQ(world.currentLevel, 3) << "lives " << player.lives << " after " << frame << " frames";
        lostOne += Player::START_LIVES - (livesAtTwo >= 0 ? livesAtTwo : player.lives);
        lostTwo += livesAtTwo >= 0 ? livesAtTwo - player.lives : 0;
        GameStop();
        WarningsTake();
    }
    std::printf("[ bot      ] lives lost in %u games: %d on level 1, %d on level 2\n", SEEDS, lostOne,
                lostTwo);
    EXPECT_LE(lostOne + lostTwo, static_cast<int>(SEEDS) / 4);
}
} // namespace
