// A seeded game replays exactly: the bot's game played twice from one header and once from its
// recording gives the same state hash in every frame. The bot wins every level without losing a
// life: the play is its whole game, to its end.
#include "DusmereBot.h"
#include "DusmereTestSupport.h"

using namespace Velmora;
using namespace Velmora::TestSupport;

namespace
{
const unsigned SEED = 3303;
const unsigned REPLAY_FRAME_MS = 32;
// The bound of the play, should the game not end before it.
const int REPLAY_FRAMES_MAX = 40000;

class ReplayTest : public DusmereFixture
{
};

TEST_F(ReplayTest, TheBotsSeededGameIsTheSameTwiceAndFromItsRecording)
{
    ReplayRunsCheck(BotReplaysRun<DusmereBot>(HeaderGet(SEED), REPLAY_FRAMES_MAX, REPLAY_FRAME_MS,
                                              [](DusmereBot& bot)
                                              { return bot.Choose(REPLAY_FRAME_MS).HeldGet(); }),
                    false);
}
} // namespace
