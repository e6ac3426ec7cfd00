// A seeded game replays exactly: the bot's game played twice from one header and once from its
// recording gives the same state hash in every frame. The play is bounded: it ends a little after
// the bot has begun a level after its first and lost a life.
#include "QuenlowBot.h"
#include "QuenlowTestSupport.h"

using namespace Velmora;
using namespace Velmora::TestSupport;

namespace
{
const unsigned SEED = 3637;
const unsigned FRAME_MS = 16;
// The bound of the first play, should the bot cross no level change and lost life before it.
const int FRAMES_MAX = 40000;

class ReplayTest : public QuenlowFixture
{
};

TEST_F(ReplayTest, TheBotsSeededGameIsTheSameTwiceAndFromItsRecording)
{
    ReplayRunsCheck(BotReplaysRun<QuenlowBot>(HeaderGet(SEED), FRAMES_MAX, FRAME_MS,
                                              [](QuenlowBot& bot) { return bot.Choose().HeldGet(); }));
}
} // namespace
