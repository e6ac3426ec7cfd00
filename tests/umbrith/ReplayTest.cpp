// A seeded game replays exactly: the bot's game played twice from one header and once from its
// recording gives the same state hash in every frame. The header holds the bonus drop timer,
// which carries over from game to game: without it the second game would part from the first.
// The bot loses no life in its whole game, so from the third level on the play runs straight
// ahead into the traffic: the play is a whole game, the bot's first two levels won, then every
// life lost in the third, to the game's end.
#include "UmbrithBot.h"
#include "UmbrithTestSupport.h"

using namespace Velmora;
using namespace Velmora::TestSupport;

namespace
{
const unsigned SEED = 4141;
const unsigned REPLAY_FRAME_MS = 16;
// The bound of the play, should the game not end before it.
const int REPLAY_FRAMES_MAX = 40000;

class ReplayTest : public UmbrithFixture
{
};

TEST_F(ReplayTest, TheBotsSeededGameIsTheSameTwiceAndFromItsRecording)
{
    const auto keys = [](UmbrithBot& bot)
    { return WorldLevelGet() > 2 ? static_cast<uint16_t>(HELD_UP) : bot.Choose().HeldGet(); };
    const ReplayRuns runs =
        BotReplaysRun<UmbrithBot>(HeaderGet(SEED), REPLAY_FRAMES_MAX, REPLAY_FRAME_MS, keys, -1);
    ReplayRunsCheck(runs);
    EXPECT_TRUE(runs.first.ended) << "the play did not reach the game's end";
    EXPECT_NE(runs.first.carriedLeft, runs.first.header.carried) << "the drop timer is where it started";
}
} // namespace
