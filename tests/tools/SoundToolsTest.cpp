// sndenc and snd2wav, run as programs.
#include "File.h"
#include "SoundStreamReaderCelt.h"
#include "SoundTestSupport.h"
#include "TestSupport.h"
#include "WAVHeader.h"

#include <gtest/gtest.h>

#include <cstdlib>

using namespace Velmora;
using namespace SoundTestSupport;

namespace
{
// Encodes WAV files to .snd and back with the real programs, then checks their exit status and
// compares the audio with a computed reference. A test writes its input to the fixture's temporary
// folder and hands a command built from Tool and Path to Run, which leaves the error text in
// stderr.txt. The round trip skips the codec's delay, taken from Lookahead. The loop test reads
// the .snd in this process through SoundStreamReaderCelt, as it needs more frames than the file
// holds.
class SoundToolsTest : public ::testing::Test
{
protected:
    std::string Path(const char* name) const { return folder.PathGet() + name; }
    int Run(const std::string& arguments) const
    {
        std::string command = arguments + " 2>" + Path("stderr.txt");
        int status = system(command.c_str());
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    std::string Tool(const char* name) const { return std::string(VELMORA_BIN_DIR) + "/" + name; }
    // The samples of a 16-bit WAV file written by snd2wav.
    std::vector<int16_t> WAVSamples(const char* name, WAVHeader* header)
    {
        TestSupport::MemoryFileManager files;
        files.files["w"] = TestSupport::FileRead(Path(name));
        File* file = files.Open("w", FileManager::OPEN_READ, HEAP_DEFAULT);
        // EXPECT, not ASSERT: ASSERT returns without a value, which doesn't compile in a function
        // that returns a vector.
        EXPECT_TRUE(header->Read(file, name));
        std::vector<int16_t> samples(header->dataSize / 2);
        file->Read(samples.data(), header->dataSize);
        files.Close(file);
        return samples;
    }
    // Asks a short-lived Opus encoder how many samples per channel its output lags behind its
    // input. The lag depends on the application mode as well as the rate, so both have to suit the
    // streams compared.
    static int Lookahead(uint32_t sampleRate)
    {
        int error = 0;
        OpusEncoder* encoder = opus_encoder_create(static_cast<opus_int32>(sampleRate), 1,
                                                   OPUS_APPLICATION_RESTRICTED_LOWDELAY, &error);
        opus_int32 lookahead = 0;
        opus_encoder_ctl(encoder, OPUS_GET_LOOKAHEAD(&lookahead));
        opus_encoder_destroy(encoder);
        return lookahead;
    }

    TestSupport::TemporaryFolder folder;
};

TEST_F(SoundToolsTest, RoundTripKeepsLengthAndSignal)
{
    struct Case
    {
        const char* what;
        std::vector<int16_t> input;
        uint32_t inputRate;
        int channels;
        std::string options;
        uint32_t samplesPerFrame;
        // The input as heard at 48 kHz.
        std::vector<int16_t> reference;
    } cases[] = {
        {"tone, 48 kHz stereo, 20 ms", Tone(440, 48000, 36000, 2), 48000, 2, "", 960,
         Tone(440, 48000, 36000, 2)},
        {"sweep, 44.1 kHz mono, 10 ms", Sweep(100, 6000, 44100, 44100), 44100, 1,
         " --frame 10 --bitrate 96000", 480, Sweep(100, 6000, 48000, 48000)},
    };
    const int delay = Lookahead(48000);
    for (const Case& c : cases)
    {
        TestSupport::FileWrite(Path("in.wav"), WAVBytes(SamplesBytes(c.input), c.channels, c.inputRate, 16));
        // ASSERT ends the test on a failed encode: the cases share file names, so going on could
        // decode the previous case's out.snd.
        ASSERT_EQ(Run(Tool("sndenc") + " " + Path("in.wav") + " " + Path("out.snd") + c.options), 0)
            << c.what;
        ASSERT_EQ(Run(Tool("snd2wav") + " " + Path("out.snd") + " " + Path("out.wav")), 0) << c.what;
        WAVHeader header;
        std::vector<int16_t> decoded = WAVSamples("out.wav", &header);
        EXPECT_EQ(header.sampleRate, 48000u) << c.what;
        EXPECT_EQ(header.channels, c.channels) << c.what;
        size_t frames = c.reference.size() / c.channels;
        // Rounds up to whole packets, with room for the delay. With a delay of 120, 36000 frames
        // need 36120, so 38 packets of 960 give 36480; 48000 frames fill 100 packets of 480
        // exactly, yet the delay adds one more: 48480.
        size_t expected = (frames + delay + c.samplesPerFrame - 1) / c.samplesPerFrame * c.samplesPerFrame;
        EXPECT_EQ(decoded.size() / c.channels, expected) << c.what;
        // Keeps the SNR below from reading past the end of decoded, as the failed EXPECT above
        // wouldn't stop the test.
        ASSERT_GE(decoded.size(), (frames + delay) * c.channels);
        // Past the encoder's delay the signal is the input's.
        EXPECT_GT(SNR(c.reference.data(), decoded.data() + delay * c.channels, frames * c.channels), 20.0)
            << c.what;
    }
}

TEST_F(SoundToolsTest, LoopsRunOnWithoutASeam)
{
    // A 480 Hz tone of exactly 50 frames, and one of 241 periods in 24100 samples that is fitted
    // to 50 frames (and so becomes 482 Hz).
    struct Case
    {
        size_t inputFrames;
        double heard;
    } cases[] = {{24000, 480.0}, {24100, 482.0}};
    for (const Case& c : cases)
    {
        TestSupport::FileWrite(Path("in.wav"),
                               WAVBytes(SamplesBytes(Tone(480, 48000, c.inputFrames, 1)), 1, 48000, 16));
        ASSERT_EQ(Run(Tool("sndenc") + " " + Path("in.wav") + " " + Path("loop.snd") + " --loop --frame 10"),
                  0);
        TestSupport::MemoryFileManager files;
        files.files["loop.snd"] = TestSupport::FileRead(Path("loop.snd"));
        File* file = files.Open("loop.snd", FileManager::OPEN_READ, HEAP_DEFAULT);
        SoundStreamReaderCelt reader;
        ASSERT_TRUE(reader.Init(file, HEAP_DEFAULT, true));
        EXPECT_EQ(reader.frameCount, 50u);
        // 150 frames of 480 samples are three passes through the 50-frame loop, which puts the
        // seams at samples 24000 and 48000.
        std::vector<int16_t> decoded(150 * 480);
        EXPECT_EQ(reader.FramesRead(decoded.data(), 150), 150);
        reader.Deinit();
        files.Close(file);
        // Both seams, compared with the endless tone.
        std::vector<int16_t> ideal = Tone(c.heard, 48000, decoded.size(), 1);
        for (size_t seam : {24000u, 48000u})
        {
            // Compares 2400 samples (50 ms) on each side of the seam. No delay is added, unlike in
            // the round trip: the looped stream has to start in step with the tone.
            EXPECT_GT(SNR(ideal.data() + seam - 2400, decoded.data() + seam - 2400, 4800), 20.0)
                << c.inputFrames;
        }
    }
}

TEST_F(SoundToolsTest, FailuresWarnAndExitWithOne)
{
    TestSupport::FileWrite(Path("in.wav"), WAVBytes(SamplesBytes(Tone(440, 48000, 4800, 1)), 1, 48000, 16));
    TestSupport::FileWrite(Path("float.wav"), WAVBytes(std::string(400, '\0'), 1, 48000, 32, 3));
    TestSupport::FileWrite(Path("bad.snd"), std::string(24, '\1'));
    // in.wav is a valid input, so the commands that use it fail through their option, their
    // missing output argument or their missing folder.
    const std::string commands[] = {
        Tool("sndenc") + " " + Path("missing.wav") + " " + Path("o.snd"),
        Tool("sndenc") + " " + Path("float.wav") + " " + Path("o.snd"),
        Tool("sndenc") + " " + Path("in.wav") + " " + Path("o.snd") + " --frame 7",
        Tool("sndenc") + " " + Path("in.wav") + " " + Path("o.snd") + " --bitrate 1000000",
        Tool("sndenc") + " " + Path("in.wav"),
        Tool("sndenc") + " " + Path("in.wav") + " " + Path("nofolder/o.snd"),
        Tool("snd2wav") + " " + Path("bad.snd") + " " + Path("o.wav"),
        Tool("snd2wav") + " " + Path("missing.snd") + " " + Path("o.wav"),
    };
    for (const std::string& command : commands)
    {
        // Exactly 1: a crash (-1 from Run) or a program the shell can't find (127) doesn't pass as
        // a reported failure.
        EXPECT_EQ(Run(command), 1) << command;
        EXPECT_NE(TestSupport::FileRead(Path("stderr.txt")), "") << command;
    }
}
} // namespace
