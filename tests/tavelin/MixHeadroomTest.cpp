// The mix as the player hears it keeps headroom: a seeded game played by the bot in real time,
// with both volume sliders at the top, is recorded through OpenAL-soft's wave-file output with
// its output limiter off, so that only the levels of the music and the effects keep the peaks
// in. Shots, bug explosions and bombs over the music must leave no run of clipped samples and
// keep their peak below full scale.
#include "OwnProcess.h"
#include "ScreenCommon.h"
#include "SoundManagerOpenAL.h"
#include "SoundTestSupport.h"
#include "TavelinBot.h"
#include "TavelinTestSupport.h"

#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <thread>

using namespace Velmora;
using namespace Velmora::TestSupport;

namespace
{
const unsigned MIX_FRAME_MS = 32;
const int PLAY_SECONDS = 24;
// Two samples in a row at full scale in one channel: the mixer clamped the sum there.
const int CLIPPED_RUN = 2;
// The room the loudest moment must leave below full scale.
const double HEADROOM_DB = 1.0;

// OpenAL-soft reads its configuration once a process: the test runs in a process of its own.
class MixHeadroomTest : public TavelinFixture
{
protected:
    void SetUp() override
    {
        OWN_PROCESS_ENTER();
        unsetenv("ALSOFT_DRIVERS");
        setenv("ALSOFT_CONF", capture.config.c_str(), 1);
        TavelinFixture::SetUp();
    }
    void TearDown() override
    {
        OWN_PROCESS_ENTER();
        TavelinFixture::TearDown();
    }

    // The game's frames paced to the clock, so that the sounds overlap as they do in play.
    void PlayInRealTime(int seconds)
    {
        const auto start = std::chrono::steady_clock::now();
        const int frames = seconds * 1000 / static_cast<int>(MIX_FRAME_MS);
        for (int frame = 0; frame < frames; ++frame)
        {
            FrameHeld(MIX_FRAME_MS, TavelinBot::Choose(true).HeldGet());
            std::this_thread::sleep_until(start + std::chrono::milliseconds(MIX_FRAME_MS * (frame + 1)));
        }
    }

    SoundTestSupport::WaveCapture capture{"mix", true};
};

// The runs of at least CLIPPED_RUN full-scale samples in one channel of interleaved stereo.
int ClippedRunsCount(const std::vector<int16_t>& samples)
{
    int runs = 0;
    for (int channel = 0; channel < 2; ++channel)
    {
        int length = 0;
        for (size_t i = channel; i < samples.size(); i += 2)
        {
            length = samples[i] >= 32767 || samples[i] <= -32767 ? length + 1 : 0;
            runs += length == CLIPPED_RUN;
        }
    }
    return runs;
}

double DecibelsGet(double level)
{
    return 20.0 * std::log10(level > 0.0 ? level : 1e-9);
}

TEST_F(MixHeadroomTest, ShotsAndExplosionsOverTheMusicKeepHeadroom)
{
    OWN_PROCESS_ENTER();
    // The window has the focus, as a player's has: sounds play instead of waiting paused.
    ScreenCommon::started->OSFocusGain();
    SoundManagerOpenAL::instance.UsageVolumeSet(Sound::USAGE_MUSIC, 100);
    SoundManagerOpenAL::instance.UsageVolumeSet(Sound::USAGE_EFFECTS, 100);
    GameStart(2027);
    PlayInRealTime(PLAY_SECONDS);
    const int score = player.ScoreGet();
    GameStop();

    // The wave output's writes reach its file as its buffer fills: read once the play is over.
    const std::string recording = TestSupport::FileRead(capture.output);
    ASSERT_FALSE(recording.empty()) << "no recording: the wave output did not open";
    std::vector<int16_t> samples;
    ASSERT_TRUE(SoundTestSupport::CaptureRead(recording, &samples));
    ASSERT_GT(samples.size(), 2u * 48000 * (PLAY_SECONDS - 4)) << "the recording is too short";
    EXPECT_GE(score, 1000) << "too little happened in play to judge the mix";

    int peak = 0;
    double loudest = 0.0;
    const size_t window = 2 * 48000 / 5;
    for (size_t at = 0; at + window <= samples.size(); at += window)
    {
        double sum = 0.0;
        for (size_t i = at; i < at + window; ++i)
        {
            peak = std::max(peak, std::abs(static_cast<int>(samples[i])));
            sum += static_cast<double>(samples[i]) * samples[i];
        }
        loudest = std::max(loudest, std::sqrt(sum / window) / 32768.0);
    }
    std::printf("[ mix      ] peak %.1f dBFS, loudest 200 ms %.1f dBFS RMS, score %d\n",
                DecibelsGet(peak / 32768.0), DecibelsGet(loudest), score);
    EXPECT_GT(loudest, 0.05) << "the music and effects hardly came out";
    EXPECT_LT(DecibelsGet(peak / 32768.0), -HEADROOM_DB);
    EXPECT_EQ(ClippedRunsCount(samples), 0);
}
} // namespace
