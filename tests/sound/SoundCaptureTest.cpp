// What the sound manager plays really comes out: OpenAL-soft's wave-file output records an
// effect (440 Hz) and a music stream (660 Hz) played together.
#include "SoundManagerTestSupport.h"

#include <algorithm>

using namespace Velmora;
using namespace SoundTestSupport;

namespace
{
WaveCapture waveDriver("capture");

class SoundCaptureTest : public SoundManagerFixture
{
protected:
    bool DriverPrepare() override { return DriverChoose("", waveDriver.config); }
};

TEST_F(SoundCaptureTest, TheToneComesOut)
{
    ASSERT_FALSE(manager.SilentCheck());
    music.files["Music/Tone.snd"] = SndBytes(Tone(660, 48000, 48000, 2), 48000, 960, 2, 160);
    effects.files["Sounds/Tone.wav"] = WAVBytes(SamplesBytes(Tone(440, 48000, 24000, 1)), 1, 48000, 16);
    Sound* sound = Load("Sounds/Tone");
    ASSERT_NE(sound, nullptr);
    Play(sound);
    MusicPlay("Music/Tone", false);

    // Sound begins once the manager has started; a stretch of 200 ms from 50 ms after that holds
    // both tones and little else. The recording is read until it holds that stretch.
    std::vector<int16_t> samples;
    size_t onset = 0;
    const uint32_t sampleRate = 48000;
    ASSERT_TRUE(WaitFor(
        [&]
        {
            if (!CaptureRead(TestSupport::FileRead(waveDriver.output), &samples))
            {
                return false;
            }
            size_t frames = samples.size() / 2;
            onset = 0;
            while (onset + 480 <= frames && Energy(samples.data() + onset * 2, 480, 2, 0) < 0.001)
            {
                onset += 480;
            }
            return onset + 480 <= frames && onset + 2400 + 9600 <= frames;
        }));
    const int16_t* stretch = samples.data() + (onset + 2400) * 2;
    const size_t length = 9600;
    double total = Energy(stretch, length, 2, 0);
    double tone440 = GoertzelPower(stretch, length, 2, 0, 440, sampleRate);
    double tone660 = GoertzelPower(stretch, length, 2, 0, 660, sampleRate);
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
