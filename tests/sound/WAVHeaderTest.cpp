/*
 * Feeds WAVHeader::Read files built in memory and checks which ones it accepts and where it says
 * their samples lie. The tests go through HeaderRead, which on success also checks the position
 * the file is left at. Two tables hold the accepted and the refused layouts, and the last test
 * damages a valid file at random, where an accepted header still has to describe data inside the
 * file.
 */
#include "Debug.h"
#include "File.h"
#include "SoundTestSupport.h"
#include "TestSupport.h"
#include "WAVHeader.h"

#include <gtest/gtest.h>

#include <random>

using namespace Velmora;
using namespace SoundTestSupport;

namespace
{
// The name given to Read differs from the file's own; it is the one the ADPCM warning quotes.
bool HeaderRead(const std::string& bytes, WAVHeader* header)
{
    TestSupport::MemoryFileManager files;
    files.files["a.wav"] = bytes;
    File* file = files.Open("a.wav", FileManager::OPEN_READ, HEAP_DEFAULT);
    bool result = header->Read(file, "Sounds/A");
    if (result)
    {
        // The position is left at the first sample.
        EXPECT_EQ(file->Tell(), static_cast<int64_t>(header->dataOffset));
    }
    files.Close(file);
    return result;
}

// The plain offset is 12 bytes of RIFF header, 8 + 16 of format chunk and 8 of data chunk header:
// 44. The LIST chunk adds 8 + 6 = 14, giving 58, and the odd one 8 + 3 and a pad byte, giving 56.
// A partial frame is dropped: 399 bytes in 4-byte frames leave 396.
TEST(WAVHeaderTest, AcceptsPCMAndFindsTheSamples)
{
    const std::string samples(400, 'x');
    std::string list = "LIST";
    WordAppend(list, 6);
    list += "INFOab";
    std::string odd = "junk";
    WordAppend(odd, 3);
    odd += "abc";
    odd.push_back('\0');
    struct Case
    {
        const char* what;
        std::string bytes;
        int channels, bits;
        uint64_t offset;
        uint32_t size;
    } cases[] = {
        {"16-bit stereo", WAVBytes(samples, 2, 44100, 16), 2, 16, 44, 400},
        {"8-bit mono", WAVBytes(samples, 1, 22050, 8), 1, 8, 44, 400},
        {"format chunk of 18 bytes", WAVBytes(samples, 1, 8000, 16, 1, 18), 1, 16, 46, 400},
        {"LIST chunk before the data", WAVBytes(samples, 2, 48000, 16, 1, 16, list), 2, 16, 58, 400},
        {"odd chunk with its pad byte", WAVBytes(samples, 2, 48000, 16, 1, 16, odd), 2, 16, 56, 400},
        {"part of a frame at the end", WAVBytes(samples.substr(0, 399), 2, 48000, 16), 2, 16, 44, 396},
    };
    for (const Case& c : cases)
    {
        WAVHeader header;
        ASSERT_TRUE(HeaderRead(c.bytes, &header)) << c.what;
        EXPECT_EQ(header.channels, c.channels) << c.what;
        EXPECT_EQ(header.bitsPerSample, c.bits) << c.what;
        EXPECT_EQ(header.dataOffset, c.offset) << c.what;
        EXPECT_EQ(header.dataSize, c.size) << c.what;
    }
}

TEST(WAVHeaderTest, RefusesWhatOpenALCannotPlayAsIs)
{
    TestSupport::AlertRecorder recorder;
    const std::string samples(400, 'x');
    std::string pastEnd = WAVBytes(samples, 2, 44100, 16);
    // Offset 40 holds the data chunk's size, after its 4-byte name at 36; 401 is one byte more
    // than the file has.
    WordSet(pastEnd, 40, 401);
    std::string notRiff = WAVBytes(samples, 2, 44100, 16);
    notRiff[0] = 'X';
    std::string fmtNotFirst = "RIFF";
    WordAppend(fmtNotFirst, 0);
    fmtNotFirst += "WAVELIST";
    WordAppend(fmtNotFirst, 0);
    // Leaving out the first 12 bytes drops the second RIFF header, so the format chunk directly
    // follows the empty LIST chunk.
    fmtNotFirst += WAVBytes(samples, 2, 44100, 16).substr(12);
    std::string noData = WAVBytes("", 2, 44100, 16);
    // The format chunk ends at 12 + 8 + 16 = 36, so this removes the whole data chunk header.
    noData.resize(36);
    struct Case
    {
        const char* what;
        std::string bytes;
    } cases[] = {
        {"float samples", WAVBytes(samples, 2, 44100, 32, 3)},
        {"extensible format", WAVBytes(samples, 2, 44100, 16, 0xFFFE, 18)},
        {"24-bit", WAVBytes(samples, 2, 44100, 24)},
        {"32-bit", WAVBytes(samples, 1, 44100, 32)},
        {"four channels", WAVBytes(samples, 4, 44100, 16)},
        {"no channels", WAVBytes(samples, 0, 44100, 16)},
        {"rate 0", WAVBytes(samples, 1, 0, 16)},
        {"data running past the end", pastEnd},
        {"empty data", WAVBytes("", 2, 44100, 16)},
        {"less than a frame of data", WAVBytes("x", 2, 44100, 16)},
        {"no data chunk", noData},
        {"not RIFF", notRiff},
        {"format chunk not first", fmtNotFirst},
        {"format chunk of 14 bytes",
         WAVBytes(samples, 2, 44100, 16).replace(16, 4, std::string("\x0e\0\0\0", 4))},
        {"a header alone", WAVBytes(samples, 2, 44100, 16).substr(0, 30)},
        {"empty file", ""},
    };
    for (const Case& c : cases)
    {
        WAVHeader header;
        EXPECT_FALSE(HeaderRead(c.bytes, &header)) << c.what;
    }
    // The refusals above give no warning. This has to be checked before the ADPCM file below,
    // which does give one.
    EXPECT_TRUE(recorder.alerts.empty());

    WAVHeader header;
    EXPECT_FALSE(HeaderRead(WAVBytes(samples, 1, 44100, 4, 2), &header));
    EXPECT_EQ(recorder.alerts,
              std::vector<std::string>{"Warning -- SoundManager::WAVLoad -- ADPCM not currently "
                                       "supported.  filename: Sounds/A\n"});
}

// Random damage to valid files: accepted headers always describe samples inside the file.
TEST(WAVHeaderTest, DamagedFilesAreHandled)
{
    std::mt19937 random(99);
    std::string list = "LIST";
    WordAppend(list, 4);
    list += "INFO";
    const std::string valid = WAVBytes(std::string(64, 's'), 2, 44100, 16, 1, 16, list);
    DebugAlertSet([](const char*, bool) {});
    for (int round = 0; round < 3000; ++round)
    {
        std::string bytes = valid;
        // Stops once a cut has emptied the string, because the remainder by a size of 0 is
        // undefined.
        for (int i = 0, damage = 1 + static_cast<int>(random() % 4); i < damage && !bytes.empty(); ++i)
        {
            size_t at = random() % bytes.size();
            if (random() % 5 == 0)
            {
                bytes.resize(at);
            }
            else
            {
                // The samples start at 56 here, 44 and the 12-byte LIST chunk, so the first 64
                // bytes are all the headers and 8 sample bytes. The remainder is never above at,
                // so it stays inside a shortened string.
                bytes[at % 64] = static_cast<char>(random());
            }
        }
        WAVHeader header;
        if (HeaderRead(bytes, &header))
        {
            EXPECT_LE(header.dataOffset + header.dataSize, bytes.size());
            EXPECT_GT(header.dataSize, 0u);
        }
    }
    DebugAlertSet(nullptr);
}
} // namespace
