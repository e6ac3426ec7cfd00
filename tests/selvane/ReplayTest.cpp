// A seeded game replays exactly: the bot's game played twice from one header and once from its
// recording gives the same state hash in every frame. The header holds the level and difficulty
// the menu wrote last, which every new game reads. The play is bounded: it ends a little after
// the bot has begun a stage after its first and lost a life.
#include "SelvaneBot.h"
#include "SelvaneTestSupport.h"

using namespace Velmora;
using namespace Velmora::TestSupport;

namespace
{
const unsigned SEED = 4002;
const int LEVEL = 3;
const int DIFFICULTY = 2;
const unsigned FRAME_MS = 32;
// The bound of the first play, should the bot cross no stage change and lost life before it.
const int FRAMES_MAX = 40000;

class ReplayTest : public SelvaneFixture
{
};

TEST_F(ReplayTest, TheBotsSeededGameIsTheSameTwiceAndFromItsRecording)
{
    CarriedSet({CarriedWordGet(LEVEL), CarriedWordGet(DIFFICULTY)});
    ReplayRunsCheck(BotReplaysRun<SelvaneBot>(HeaderGet(SEED), FRAMES_MAX, FRAME_MS,
                                              [](SelvaneBot& bot) { return bot.Choose().HeldGet(); }));
}
} // namespace
