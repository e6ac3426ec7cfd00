// A seeded game replays exactly: the bot's game played twice from one header and once from its
// recording gives the same state hash in every frame. The bot loses no life in this many frames:
// the play is bounded and crosses level changes only.
#include "QuenlowBot.h"
#include "QuenlowTestSupport.h"

using namespace Velmora;
using namespace Velmora::TestSupport;

namespace
{
const unsigned SEED = 3637;
const unsigned REPLAY_FRAME_MS = 16;
// About ten minutes of play: five levels.
const int FRAMES = 40000;

class ReplayTest : public QuenlowFixture
{
};

TEST_F(ReplayTest, TheBotsSeededGameIsTheSameTwiceAndFromItsRecording)
{
    const ReplayRuns runs = BotReplaysRun<QuenlowBot>(
        HeaderGet(SEED), FRAMES, REPLAY_FRAME_MS, [](QuenlowBot& bot) { return bot.Choose().HeldGet(); }, -1);
    const Replay& first = runs.first;
    EXPECT_GE(first.levelChanges, 1) << "the play began no level after its first";
    ReplayAgreesCheck(first, runs.second, "the same header");
    ReplayAgreesCheck(first, runs.recorded, "the recording");
}
} // namespace
