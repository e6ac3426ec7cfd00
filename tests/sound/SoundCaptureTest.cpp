// What the sound manager plays really comes out: OpenAL-soft's wave-file output records an
// effect (440 Hz) and a music stream (660 Hz) played together.
#include "OwnProcess.h"
#include "SoundManagerTestSupport.h"

#include <algorithm>

using namespace Velmora;
using namespace SoundTestSupport;

namespace
{
WaveCapture waveDriver("capture");

// The wave output is a driver of its own: the test runs in a process of its own.
class SoundCaptureTest : public SoundManagerFixture
{
protected:
    void SetUp() override
    {
        OWN_PROCESS_ENTER();
        SoundManagerFixture::SetUp();
    }
    bool DriverPrepare() override { return DriverChoose("", waveDriver.config); }
};

TEST_F(SoundCaptureTest, TheToneComesOut)
{
    OWN_PROCESS_ENTER();
    ASSERT_FALSE(manager.SilentCheck());
    // Both tones last seconds, so that they overlap however late the stream starts on a busy
    // machine.
    music.files["Music/Tone.snd"] = SndBytes(Tone(660, 48000, 4 * 48000, 2), 48000, 960, 2, 160);
    effects.files["Sounds/Tone.wav"] = WAVBytes(SamplesBytes(Tone(440, 48000, 2 * 48000, 1)), 1, 48000, 16);
    Sound* sound = Load("Sounds/Tone");
    ASSERT_NE(sound, nullptr);
    Play(sound);
    MusicPlay("Music/Tone", false);

    // The recording is read until it holds a stretch of 200 ms, 50 ms after the sound's onset or
    // later, in which both tones are heard.
    std::vector<int16_t> samples;
    const uint32_t sampleRate = 48000;
    const size_t length = 9600;
    const int16_t* stretch = nullptr;
    double tone440 = 0;
    double tone660 = 0;
    ASSERT_TRUE(WaitFor(
        [&]
        {
            if (!CaptureRead(TestSupport::FileRead(waveDriver.output), &samples))
            {
                return false;
            }
            const size_t frames = samples.size() / 2;
            size_t onset = 0;
            while (onset + 480 <= frames && Energy(samples.data() + onset * 2, 480, 2, 0) < 0.001)
            {
                onset += 480;
            }
            for (size_t start = onset + 2400; start + length <= frames; start += 480)
            {
                stretch = samples.data() + start * 2;
                tone440 = GoertzelPower(stretch, length, 2, 0, 440, sampleRate);
                tone660 = GoertzelPower(stretch, length, 2, 0, 660, sampleRate);
                if (tone440 > 0.001 && tone660 > 0.001)
                {
                    return true;
                }
            }
            return false;
        }));
    double total = Energy(stretch, length, 2, 0);
    double other = GoertzelPower(stretch, length, 2, 0, 1000, sampleRate);
    EXPECT_GT(tone440, 0.001);
    EXPECT_GT(tone660, 0.001);
    EXPECT_LT(other, tone440 / 100);
    // Each sine of amplitude a carries a²/2 of energy and a²/4 in its Goertzel power. On a busy
    // machine the stream may start a little after the effect, so most, not all, of the stretch
    // holds both tones.
    EXPECT_GT(2.0 * (tone440 + tone660) / total, 0.6);
}
} // namespace
