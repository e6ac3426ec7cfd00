// A seeded game replays exactly: the bot's game played twice from one header and once from its
// recording gives the same state hash in every frame. The play is bounded: it ends a little after
// the bot has begun a level after its first and lost a life.
#include "RastivaBot.h"
#include "RastivaTestSupport.h"

using namespace Velmora;
using namespace Velmora::TestSupport;

namespace
{
const unsigned SEED = 3911;
const unsigned REPLAY_FRAME_MS = 50;
// The bound of the first play, should the bot cross no level change and lost life before it.
const int REPLAY_FRAMES_MAX = 40000;

class ReplayTest : public RastivaFixture
{
};

TEST_F(ReplayTest, TheBotsSeededGameIsTheSameTwiceAndFromItsRecording)
{
    ReplayRunsCheck(BotReplaysRun<RastivaBot>(HeaderGet(SEED), REPLAY_FRAMES_MAX, REPLAY_FRAME_MS,
                                              [](RastivaBot& bot) { return bot.Choose().HeldGet(); }));
}
} // namespace
