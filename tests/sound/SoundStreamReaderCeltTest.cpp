/*
 * Tests the Celt functions directly, then the stream reader, on streams that SndBytes builds from
 * a tone. A stream is a 24-byte header followed by packets of one size, and several tests spoil a
 * valid one by writing at fixed offsets. The fixture serves the bytes from a file in memory,
 * starts the reader through ReaderInit and records its warnings, so tests can compare decoded
 * samples, frame counts and exact warning texts. A test that starts the reader again first stops
 * it and closes the file it holds.
 */
#include "Celt.h"
#include "Debug.h"
#include "File.h"
#include "SoundStreamReaderCelt.h"
#include "SoundTestSupport.h"
#include "TestSupport.h"

#include <gtest/gtest.h>

#include <random>

using namespace Velmora;
using namespace SoundTestSupport;

namespace
{
class SoundStreamReaderCeltTest : public ::testing::Test
{
protected:
    // Opens the bytes as a file and starts a reader on them; the reader's warnings are recorded.
    bool ReaderInit(const std::string& bytes, bool loop = false)
    {
        // Each call replaces the one file's contents and overwrites the file pointer, so the
        // previous file has to be closed first. A refused Init leaves the new file open for the
        // test or TearDown to close.
        files.files["s.snd"] = bytes;
        file = files.Open("s.snd", FileManager::OPEN_READ, HEAP_DEFAULT);
        return reader.Init(file, HEAP_SOUND_THREAD, loop);
    }
    void TearDown() override
    {
        reader.Deinit();
        // Null here means the test closed the file itself; clearing the pointer keeps it from
        // being closed twice.
        if (file)
        {
            files.Close(file);
        }
    }
    std::vector<std::string> Alerts() const { return recorder.alerts; }

    TestSupport::AlertRecorder recorder;
    TestSupport::MemoryFileManager files;
    File* file = nullptr;
    SoundStreamReaderCelt reader;
};

// The tone fills whole frames, and each is packed into 160 bytes. The defaults give 10 * 960 =
// 9600 samples per channel and 24 + 10 * 160 = 1624 bytes, which the patched headers below rely
// on.
std::string ValidStream(uint32_t frames = 10, int channels = 2, uint32_t samplesPerFrame = 960,
                        uint32_t sampleRate = 48000)
{
    return SndBytes(Tone(440.0, sampleRate, frames * samplesPerFrame, channels), sampleRate, samplesPerFrame,
                    channels, 160);
}

// Accepted frames last 2.5, 5, 10 or 20 ms: 120 / 48000 is 2.5 ms, while 1920 / 48000 is 40 ms.
// The frames given with 44100, 32000 and 96000 last 10 or 20 ms, so there it is the rate that is
// refused.
TEST(CeltTest, ModesExistOnlyForOpusRatesAndFrameLengths)
{
    struct Case
    {
        uint32_t rate, frame;
        bool valid;
    } cases[] = {{48000, 960, true},   {48000, 480, true},   {48000, 240, true}, {48000, 120, true},
                 {24000, 480, true},   {16000, 40, true},    {12000, 240, true}, {8000, 160, true},
                 {48000, 1920, false}, {48000, 256, false},  {48000, 0, false},  {44100, 441, false},
                 {32000, 640, false},  {96000, 1920, false}, {0, 0, false},      {8000, 960, false}};
    for (const Case& c : cases)
    {
        EXPECT_EQ(CeltModeValidCheck(c.rate, c.frame), c.valid) << c.rate << "/" << c.frame;
        int error = 1;
        CELTMode* mode = celt_mode_create(static_cast<int32_t>(c.rate), static_cast<int>(c.frame), &error);
        EXPECT_EQ(mode != nullptr, c.valid);
        EXPECT_EQ(error, c.valid ? CELT_OK : CELT_BAD_ARG);
        celt_mode_destroy(mode);
    }
    CELTMode* mode = celt_mode_create(48000, 960, nullptr);
    EXPECT_EQ(celt_decoder_create(mode, 0, nullptr), nullptr);
    EXPECT_EQ(celt_decoder_create(mode, 3, nullptr), nullptr);
    EXPECT_EQ(celt_decoder_create(nullptr, 2, nullptr), nullptr);
    CELTDecoder* decoder = celt_decoder_create(mode, 2, nullptr);
    ASSERT_NE(decoder, nullptr);
    std::vector<int16_t> pcm(960 * 2);
    unsigned char packet[4] = {0xFC, 0, 0, 0};
    EXPECT_EQ(celt_decode(decoder, packet, 4, pcm.data(), 480), CELT_BAD_ARG);
    EXPECT_EQ(celt_decode(decoder, packet, 0, pcm.data(), 960), CELT_CORRUPTED_DATA);
    // The array holds only 4 bytes, so a length above the 1275-byte limit has to be refused before
    // the packet is read.
    EXPECT_EQ(celt_decode(decoder, packet, 1276, pcm.data(), 960), CELT_CORRUPTED_DATA);
    // A 10 ms packet does not fill a 20 ms frame.
    unsigned char shortPacket[4] = {0xF4, 0, 0, 0};
    EXPECT_NE(celt_decode(decoder, shortPacket, 4, pcm.data(), 960), CELT_OK);
    // A null packet stands for a lost one and is concealed, whereas a packet that is present but
    // has 0 bytes is corrupted data.
    EXPECT_EQ(celt_decode(decoder, nullptr, 0, pcm.data(), 960), CELT_OK);
    celt_decoder_destroy(decoder);
    celt_mode_destroy(mode);
}

TEST_F(SoundStreamReaderCeltTest, DecodesATone)
{
    std::vector<int16_t> tone = Tone(440.0, 48000, 48000, 2);
    ASSERT_TRUE(ReaderInit(SndBytes(tone, 48000, 960, 2, 320)));
    EXPECT_EQ(reader.frameCount, 50u);
    EXPECT_EQ(reader.bytesPerFrame, 960u * 2 * 2);
    EXPECT_EQ(reader.pageFrames, 13);
    std::vector<int16_t> decoded(50 * 960 * 2);
    EXPECT_EQ(reader.FramesRead(decoded.data(), 50), 50);
    EXPECT_EQ(reader.framesRemaining, 0u);
    // The decoder lags the input by 120 samples.
    const size_t delay = 120;
    // Skips the first 0.1 s and shifts the decoded side by the delay. The comparison ends at
    // sample 4800 + 120 + 40000 = 44920 per channel, inside the 48000 decoded.
    EXPECT_GT(SNR(tone.data() + 4800 * 2, decoded.data() + (4800 + delay) * 2, 40000 * 2), 25.0);
    EXPECT_TRUE(Alerts().empty());
}

// The quarter second is rounded up to whole frames: 48000 / 960 is 50 frames a second, 12.5 in a
// quarter, so a page has 13.
TEST_F(SoundStreamReaderCeltTest, PageFramesCoverAQuarterSecond)
{
    struct Case
    {
        uint32_t rate, frame;
        int channels;
        int pageFrames;
    } cases[] = {{48000, 960, 2, 13}, {48000, 480, 1, 25}, {48000, 120, 2, 100},
                 {24000, 480, 1, 13}, {16000, 80, 1, 50},  {8000, 20, 2, 100}};
    for (const Case& c : cases)
    {
        reader.Deinit();
        ASSERT_TRUE(ReaderInit(ValidStream(3, c.channels, c.frame, c.rate))) << c.rate << "/" << c.frame;
        EXPECT_EQ(reader.pageFrames, c.pageFrames) << c.rate << "/" << c.frame;
        files.Close(file);
        file = nullptr;
    }
}

// The first check that fails picks the warning: rate, samples per frame, mode, then decoder. The
// mode warning also covers packet size, frame count and file length; the decoder warning covers
// the channel count and a first packet that contradicts the header.
TEST_F(SoundStreamReaderCeltTest, RefusesBadHeadersWithTheirWarnings)
{
    const std::string valid = ValidStream();
    const std::string mode = "Warning -- SoundStreamOpenALCelt::Init -- Unable to create Celt mode.\n";
    const std::string decoder = "Warning -- SoundStreamOpenALCelt::Init -- Unable to create Celt decoder.\n";
    // Overwrites one 32-bit header word in a copy: the rate is at 4, the frame count at 8, the
    // packet size at 12, the samples per frame at 16 and the channels at 20.
    auto patched = [&](size_t offset, uint32_t value)
    {
        std::string bytes = valid;
        WordSet(bytes, offset, value);
        return bytes;
    };
    std::string otherChannels = ValidStream(10, 1);
    WordSet(otherChannels, 20, 2);
    // Ten 480-sample frames in 80-byte packets. Stating 960 leaves the file length consistent, so
    // only the packets themselves disagree with the header.
    std::string shorterFrames = SndBytes(Tone(440, 48000, 4800, 2), 48000, 480, 2, 80);
    WordSet(shorterFrames, 16, 960);
    std::string silk = valid;
    silk[24] = 0x08;
    struct Case
    {
        const char* what;
        std::string bytes;
        std::string warning;
    } cases[] = {
        {"empty file", "", "Warning -- SoundStreamOpenALCelt::Init -- Sample rate too low: 0\n"},
        {"rate 0", patched(4, 0), "Warning -- SoundStreamOpenALCelt::Init -- Sample rate too low: 0\n"},
        {"no samples per frame", patched(16, 0),
         "Warning -- SoundStreamOpenALCelt::Init -- Not enough samples per frame: 0\n"},
        {"header cut short", valid.substr(0, 20), mode},
        {"44100 Hz", patched(4, 44100), mode},
        {"32000 Hz", patched(4, 32000), mode},
        {"odd frame", patched(16, 961), mode},
        {"40 ms frame", patched(16, 1920), mode},
        {"no frames", patched(8, 0), mode},
        {"packets of 0 bytes", patched(12, 0), mode},
        {"packets over 1275 bytes", patched(12, 1276), mode},
        {"frame count past the end", patched(8, 11), mode},
        {"huge frame count", patched(8, 0xFFFFFFFF), mode},
        {"last packet cut", valid.substr(0, valid.size() - 1), mode},
        {"no channels", patched(20, 0), decoder},
        {"three channels", patched(20, 3), decoder},
        {"mono packets in a stereo header", otherChannels, decoder},
        {"10 ms packets in a 20 ms header", shorterFrames, decoder},
        {"not CELT-only", silk, decoder},
    };
    for (const Case& c : cases)
    {
        recorder.alerts.clear();
        DebugWarningEncounteredReset();
        reader.Deinit();
        EXPECT_FALSE(ReaderInit(c.bytes)) << c.what;
        EXPECT_EQ(Alerts(), std::vector<std::string>{c.warning}) << c.what;
        files.Close(file);
        file = nullptr;
    }
}

TEST_F(SoundStreamReaderCeltTest, PagesLoopWithoutAGapOrEndInSilence)
{
    // 10 frames in a page of 13: a looping stream runs on into its first frame.
    std::string bytes = ValidStream(10);
    ASSERT_TRUE(ReaderInit(bytes, true));
    // Filled with ones, so that zeros found later are known to be written by the reader.
    std::vector<int16_t> page(13 * 960 * 2, 1);
    EXPECT_EQ(reader.FramesRead(page.data(), 13), 13);
    // Frames 10 to 12 of the page are frames 0 to 2 of the second pass, which leaves 10 - 3 = 7.
    EXPECT_EQ(reader.framesRemaining, 7u);
    EXPECT_GT(Energy(page.data() + 11 * 960 * 2, 960, 2, 0), 0.05);

    reader.Deinit();
    files.Close(file);
    ASSERT_TRUE(ReaderInit(bytes, false));
    std::fill(page.begin(), page.end(), 1);
    EXPECT_EQ(reader.FramesRead(page.data(), 13), 10);
    EXPECT_EQ(reader.framesRemaining, 0u);
    EXPECT_TRUE(std::all_of(page.begin() + 10 * 960 * 2, page.end(), [](int16_t s) { return s == 0; }));
    EXPECT_EQ(reader.FramesRead(page.data(), 13), 0);
    EXPECT_TRUE(Alerts().empty());
}

// The bad packet counts as read: once frames 0 to 5 are taken, 14 of the 20 remain, as the warning
// says, though only 5 are returned. Init does not notice the damage, unlike damage to the first
// packet.
TEST_F(SoundStreamReaderCeltTest, AFrameThatDoesNotDecodeSilencesTheRestOfItsPage)
{
    std::string bytes = ValidStream(20);
    // Frame 5 claims two frames in one packet.
    bytes[24 + 5 * 160] = static_cast<char>(0xFD);
    ASSERT_TRUE(ReaderInit(bytes));
    std::vector<int16_t> page(13 * 960 * 2, 1);
    EXPECT_EQ(reader.FramesRead(page.data(), 13), 5);
    EXPECT_TRUE(std::all_of(page.begin() + 5 * 960 * 2, page.end(), [](int16_t s) { return s == 0; }));
    EXPECT_EQ(Alerts(),
              std::vector<std::string>{"Warning -- SoundStreamOpenALCelt::PagePrepare -- Unable to decode "
                                       "frame with 14 frames remaining\n"});
    // The next page goes on after the bad frame.
    EXPECT_EQ(reader.FramesRead(page.data(), 13), 13);
}

// Random damage to valid streams: the reader refuses or plays, and never reads or writes out of
// bounds (the sanitizers watch).
TEST_F(SoundStreamReaderCeltTest, DamagedStreamsAreHandled)
{
    std::mt19937 random(1234);
    const std::string valid[] = {ValidStream(6), ValidStream(6, 1, 120), ValidStream(4, 2, 160, 8000)};
    // Room for 100 frames, the largest page, of 960 samples, the longest frame, in stereo.
    std::vector<int16_t> page(100 * 960 * 2);
    DebugAlertSet([](const char*, bool) {});
    for (int round = 0; round < 1500; ++round)
    {
        std::string bytes = valid[round % 3];
        int damage = 1 + static_cast<int>(random() % 8);
        for (int i = 0; i < damage; ++i)
        {
            size_t at = random() % bytes.size();
            switch (random() % 4)
            {
                case 0:
                    bytes[at] = static_cast<char>(random());
                    break;
                case 1:
                    bytes[at % 24] = static_cast<char>(random());
                    break;
                case 2:
                    bytes.resize(at);
                    break;
                default:
                    bytes[24 + at % (bytes.size() > 24 ? bytes.size() - 24 : 1)] ^=
                        static_cast<char>(1 << (random() % 8));
                    break;
            }
            // A cut to nothing ends the damage, since the next remainder by bytes.size() would
            // divide by zero.
            if (bytes.empty())
            {
                break;
            }
        }
        reader.Deinit();
        if (file)
        {
            files.Close(file);
        }
        if (ReaderInit(bytes, round % 2 == 0))
        {
            ASSERT_LE(reader.pageFrames, 100);
            reader.FramesRead(page.data(), reader.pageFrames);
            // Undamaged, these streams have 4 or 6 frames, fewer than one page, so the second read
            // starts after the end or after a wrap.
            reader.FramesRead(page.data(), reader.pageFrames);
        }
    }
    DebugAlertSet(nullptr);
}
} // namespace
