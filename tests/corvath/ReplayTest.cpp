// A seeded game replays exactly: the bot's game played twice from one header and once from its
// recording gives the same state hash in every frame. The play is bounded: it ends a little after
// the bot has begun a level after its first and lost a life.
#include "CorvathBot.h"
#include "CorvathTestSupport.h"

using namespace Velmora;
using namespace Velmora::TestSupport;

namespace
{
const unsigned SEED = 2031;
const unsigned REPLAY_FRAME_MS = 32;
// The bound of the first play, should the bot cross no level change and lost life before it.
const int REPLAY_FRAMES_MAX = 40000;

// The bot's keys as held-key bits (its lane keys are A and Z).
uint16_t HeldGet(CorvathBot& bot)
{
    uint16_t held = 0;
    EXPECT_TRUE(HeldFromCodes(bot.Choose(), &held)) << "a key the recording has no bit for";
    return held;
}

class ReplayTest : public CorvathFixture
{
};

TEST_F(ReplayTest, TheBotsSeededGameIsTheSameTwiceAndFromItsRecording)
{
    ReplayRunsCheck(BotReplaysRun<CorvathBot>(HeaderGet(SEED), REPLAY_FRAMES_MAX, REPLAY_FRAME_MS,
                                              [](CorvathBot& bot) { return HeldGet(bot); }));
}
} // namespace
