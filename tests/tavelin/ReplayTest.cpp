// A seeded game replays exactly: the bot's game of one seed played twice, and once from the
// first run's recording with the sound device shut down, gives the same state hash in every
// frame (play draws nothing that depends on the device). Nothing the seed does not set carries
// over from one of Tavelin's games to the next (the side roaches' drop countdowns carry over
// from world to world, but every game makes its pools anew), so the header holds the seed alone.
#include "EntryServicesEngine.h"
#include "SoundManagerOpenAL.h"
#include "TavelinBot.h"
#include "TavelinTestSupport.h"

#include <string>

using namespace Velmora;
using namespace Velmora::TestSupport;

namespace
{
const unsigned SEED = 2027;
const unsigned REPLAY_FRAME_MS = 32;
// The bound of the first play, should the bot cross no stage change and lost life before it.
const int REPLAY_FRAMES_MAX = 20000;

class ReplayTest : public TavelinFixture
{
protected:
    // The bot's game from the header, its keys chosen each frame, recorded, then played: the
    // fly-in, shots and hits; the bot dodges in the first stage only, so that a life is soon
    // lost after it. With a tail, the play ends that many frames after it has begun a stage and
    // lost a life.
    Replay BotGamePlay(const ReplayHeader& header, int frames, int tail = -1)
    {
        return BotPlay(
            header, frames, REPLAY_FRAME_MS,
            [this]() { return TavelinBot::Choose(game.stage <= 1).HeldGet(); }, tail);
    }
    void SoundDeviceStop()
    {
        for (Sound* sound : menuSounds)
        {
            if (sound)
            {
                SoundManagerOpenAL::instance.Unload(sound);
            }
        }
        menuSounds.clear();
        EntryServicesEngine().Run(EntryServices::SOUND_DEINIT);
    }
};

TEST_F(ReplayTest, TheBotsSeededGameIsTheSameTwiceFromItsRecordingAndWithoutASoundDevice)
{
    const Replay first = BotGamePlay(HeaderGet(SEED), REPLAY_FRAMES_MAX, REPLAY_TAIL);
    const int scoreAtEnd = first.end.score;
    ASSERT_FALSE(first.hashes.empty());
    EXPECT_GT(scoreAtEnd, 0) << "the bot scored nothing: a poor test of the replay";

    // Stages begun and lives lost: the replay crosses both.
    EXPECT_GE(first.levelChanges, 1);
    EXPECT_GE(first.livesLost, 1);

    const Replay second = BotGamePlay(first.header, static_cast<int>(first.inputs.size()));
    ReplayAgreesCheck(first, second, "the same seed");

    const Replay replayed = RecordingPlay(first);
    ReplayAgreesCheck(first, replayed, "the recording");

    ASSERT_TRUE(SoundManagerOpenAL::instance.InitializedCheck());
    SoundDeviceStop();
    const Replay silent = RecordingPlay(first);
    ReplayAgreesCheck(first, silent, "without a sound device the game");
    // Without a device the layers' widgets find none of their sounds, and say so.
    const std::string warnings = WarningsTake();
    EXPECT_NE(warnings.find("not found: \"Sounds/"), std::string::npos) << warnings;
    EntryServicesEngine().Run(EntryServices::SOUND_INIT);
}
} // namespace
