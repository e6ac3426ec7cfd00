// What the sound manager plays really comes out: OpenAL-soft's wave-file output records an
// effect (440 Hz) and a music stream (660 Hz) played together.
#include "SoundManagerTestSupport.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <unistd.h>

using namespace Velmora;
using namespace SoundTestSupport;

namespace
{
class WaveDriver
{
public:
    WaveDriver()
    {
        const char* temporary = getenv("TMPDIR");
        std::string base = std::string(temporary && *temporary ? temporary : "/tmp") + "/velmora-capture-" +
                           std::to_string(getpid());
        config = base + ".conf";
        output = base + ".wav";
        TestSupport::FileWrite(config, "[general]\ndrivers = wave\nfrequency = 48000\nchannels = stereo\n"
                                       "sample-type = int16\n[wave]\nfile = " +
                                           output + "\n");
    }
    ~WaveDriver()
    {
        remove(config.c_str());
        remove(output.c_str());
    }
    std::string config;
    std::string output;
} waveDriver;

class SoundCaptureTest : public SoundManagerFixture
{
protected:
    bool DriverPrepare() override { return DriverChoose("", waveDriver.config); }
};

// The samples recorded so far. The wave writer uses the extensible format, which effects may not,
// and fixes its sizes only when the device closes: the chunks are read here.
bool CaptureRead(const std::string& bytes, std::vector<int16_t>* samples)
{
    auto word = [&](size_t at, int size)
    {
        uint32_t value = 0;
        for (int i = size - 1; i >= 0; --i)
        {
            value = value << 8 | static_cast<unsigned char>(bytes[at + i]);
        }
        return value;
    };
    bool formatValid = false;
    for (size_t at = 12; at + 8 <= bytes.size();)
    {
        uint32_t size = word(at + 4, 4);
        std::string id = bytes.substr(at, 4);
        if (id == "fmt " && at + 24 <= bytes.size())
        {
            formatValid = word(at + 10, 2) == 2 && word(at + 12, 4) == 48000 && word(at + 22, 2) == 16;
        }
        else if (id == "data")
        {
            size_t available = (bytes.size() - at - 8) / 4 * 4;
            samples->resize((size == 0 || size > available ? available : size) / 2);
            memcpy(samples->data(), bytes.data() + at + 8, samples->size() * 2);
            return formatValid;
        }
        at += 8 + size + (size & 1);
    }
    return false;
}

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
