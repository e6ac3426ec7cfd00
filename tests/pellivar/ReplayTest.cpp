// A seeded game replays exactly: the bot's game played twice from one header and once from its
// recording gives the same state hash in every frame. The bot clears no level: it loses its three
// lives in the first and is then offered a continue, where the play waits; the play is bounded a
// little after that.
#include "PellivarBot.h"
#include "PellivarTestSupport.h"

using namespace Velmora;
using namespace Velmora::TestSupport;

namespace
{
const unsigned SEED = 3404;
const unsigned REPLAY_FRAME_MS = 10;
// The bot's game with its three lost lives and a few seconds of the continue offer.
const int FRAMES = 3000;

class ReplayTest : public PellivarFixture
{
};

TEST_F(ReplayTest, TheBotsSeededGameIsTheSameTwiceAndFromItsRecording)
{
    const ReplayRuns runs = BotReplaysRun<PellivarBot>(
        HeaderGet(SEED), FRAMES, REPLAY_FRAME_MS,
        [](PellivarBot& bot) { return bot.Choose(REPLAY_FRAME_MS).HeldGet(); }, -1);
    const Replay& first = runs.first;
    EXPECT_EQ(first.livesLost, 3) << "the bot's game lost no life, or not all three";
    ReplayAgreesCheck(first, runs.second, "the same header");
    ReplayAgreesCheck(first, runs.recorded, "the recording");
}
} // namespace
