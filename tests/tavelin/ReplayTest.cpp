// A seeded game replays exactly: the bot's game of one seed played twice, and once from the
// first run's recording with the sound device shut down, gives the same state hash in every
// frame (play draws nothing that depends on the device).
#include "EntryServicesEngine.h"
#include "GameStateManager.h"
#include "MainGame.h"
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
    bool Playing() { return GameStateManager::instance.StateCurrentGet() == &game; }

    // The bot's game: its keys chosen each frame, recorded, then played.
    Replay BotPlay()
    {
        Replay replay;
        GameStart(SEED);
        for (int frame = 0; frame < FRAMES && Playing(); ++frame)
        {
            FrameRecorded(&replay, {FRAME_MS, TavelinBot::Choose().HeldGet()});
            replay.hashes.push_back(StateHashGet());
        }
        scoreAtEnd = player.ScoreGet();
        GameStop();
        return replay;
    }
    // The recorded inputs played again.
    Replay RecordingPlay(const std::vector<FrameInput>& inputs)
    {
        Replay replay;
        GameStart(SEED);
        for (const FrameInput& input : inputs)
        {
            FrameRecorded(&replay, input);
            replay.hashes.push_back(StateHashGet());
        }
        GameStop();
        return replay;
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

    int scoreAtEnd = 0;
};

TEST_F(ReplayTest, TheBotsSeededGameIsTheSameTwiceFromItsRecordingAndWithoutASoundDevice)
{
    const Replay first = BotPlay();
    ASSERT_FALSE(first.hashes.empty());
    EXPECT_GT(scoreAtEnd, 0) << "the bot scored nothing: a poor test of the replay";
    EXPECT_GT(std::set<uint64_t>(first.hashes.begin(), first.hashes.end()).size(), first.hashes.size() / 2);

    const Replay second = BotPlay();
    EXPECT_EQ(-1, first.FirstDifferenceGet(second)) << "the same seed played differently";

    const Replay replayed = RecordingPlay(first.inputs);
    EXPECT_EQ(-1, first.FirstDifferenceGet(replayed)) << "the recording played differently";

    ASSERT_TRUE(SoundManagerOpenAL::instance.InitializedCheck());
    SoundDeviceStop();
    const Replay silent = RecordingPlay(first.inputs);
    EXPECT_EQ(-1, first.FirstDifferenceGet(silent)) << "without a sound device the game played differently";
    // Without a device the layers' widgets find none of their sounds, and say so.
    const std::string warnings = WarningsTake();
    EXPECT_NE(warnings.find("not found: \"Sounds/"), std::string::npos) << warnings;
    EntryServicesEngine().Run(EntryServices::SOUND_INIT);
}
} // namespace
