// A seeded game replays exactly: the bot's game played twice from one header and once from its
// recording gives the same state hash in every frame. The header holds the level and difficulty
// the menu wrote last, which every new game reads. Selvane takes no lives and the bot clears no
// stage before its game ends: the play is the bot's whole game, to its end.
#include "SelvaneBot.h"
#include "SelvaneTestSupport.h"

using namespace Velmora;
using namespace Velmora::TestSupport;

namespace
{
const unsigned SEED = 4001;
const int LEVEL = 2;
const int DIFFICULTY = 1;
const unsigned REPLAY_FRAME_MS = 32;
// The bound of the play, should the game not end before it.
const int REPLAY_FRAMES_MAX = 40000;

class ReplayTest : public SelvaneFixture
{
};

TEST_F(ReplayTest, TheBotsSeededGameIsTheSameTwiceAndFromItsRecording)
{
    CarriedSet({CarriedWordGet(LEVEL), CarriedWordGet(DIFFICULTY)});
    ReplayRunsCheck(BotReplaysRun<SelvaneBot>(HeaderGet(SEED), REPLAY_FRAMES_MAX, REPLAY_FRAME_MS,
                                              [](SelvaneBot& bot) { return bot.Choose().HeldGet(); }),
                    false);
}
} // namespace
