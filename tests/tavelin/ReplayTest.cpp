// A seeded game replays exactly: the bot's game of one seed played twice, and once from the
// first run's recording with the sound device shut down, gives the same state hash in every
// frame (play draws nothing that depends on the device). Nothing the seed does not set carries
// over from one of Tavelin's games to the next (the side roaches' drop countdowns carry over
// from world to world, but every game makes its pools anew), so the header holds the seed alone.
#include "EntryServicesEngine.h"
#include "SoundManagerOpenAL.h"
#include "TavelinBot.h"
#include "TavelinTestSupport.h"

#include <set>
#include <string>

using namespace Velmora;
using namespace Velmora::TestSupport;

namespace
{
const unsigned SEED = 2027;
const unsigned FRAME_MS = 32;
// About 64 seconds of play: the fly-in, several stages, shots, hits and deaths.
const int FRAMES = 2000;

class ReplayTest : public TavelinFixture
{
protected:
    // The bot's game from the header, its keys chosen each frame, recorded, then played.
    Replay BotGamePlay(const ReplayHeader& header)
    {
        return BotPlay(header, FRAMES, FRAME_MS, []() { return TavelinBot::Choose().HeldGet(); });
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
    const Replay first = BotGamePlay(HeaderGet(SEED));
    const int scoreAtEnd = first.end.score;
    ASSERT_FALSE(first.hashes.empty());
    EXPECT_GT(scoreAtEnd, 0) << "the bot scored nothing: a poor test of the replay";
    EXPECT_GT(std::set<uint64_t>(first.hashes.begin(), first.hashes.end()).size(), first.hashes.size() / 2);

    // Stages begun and lives lost: the replay crosses both.
    EXPECT_GE(first.levelChanges, 1);
    EXPECT_GE(first.livesLost, 1);

    const Replay second = BotGamePlay(first.header);
    EXPECT_EQ(-1, first.FirstDifferenceGet(second)) << "the same seed played differently";

    const Replay replayed = RecordingPlay(first);
    EXPECT_EQ(-1, first.FirstDifferenceGet(replayed)) << "the recording played differently";

    ASSERT_TRUE(SoundManagerOpenAL::instance.InitializedCheck());
    SoundDeviceStop();
    const Replay silent = RecordingPlay(first);
    EXPECT_EQ(-1, first.FirstDifferenceGet(silent)) << "without a sound device the game played differently";
    // Without a device the layers' widgets find none of their sounds, and say so.
    const std::string warnings = WarningsTake();
    EXPECT_NE(warnings.find("not found: \"Sounds/"), std::string::npos) << warnings;
    EntryServicesEngine().Run(EntryServices::SOUND_INIT);
}
} // namespace
