// The data pipeline on a tiny source tree: what each kind of source becomes, re-making only what
// changed, a game's files replacing common ones, the archive holding exactly the tree, removed
// sources leaving the tree, and broken sources failing the build with their file named.
#include "DataTestSupport.h"
#include "TestSupport.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <filesystem>
#include <map>
#include <string>

using namespace Velmora;
using namespace Velmora::TestSupport;
namespace fs = std::filesystem;

namespace
{
const char* const RED_SVG = R"(<svg xmlns="http://www.w3.org/2000/svg" width="8" height="4">
<rect width="8" height="4" fill="#ff0000"/></svg>)";
const char* const BLUE_SVG = R"(<svg xmlns="http://www.w3.org/2000/svg" width="8" height="4">
<rect width="8" height="4" fill="#0000ff"/></svg>)";
// A full-scale tone: the pipeline must turn it down and fade its ends.
const char* const BEEP = "# a test tone\n-n -r 22050 -b 16 -c 1 $T1 synth 0.05 sine 440 gain 2\n$T1 $OUT\n";
const char* const LOW_BEEP = "-n -r 22050 -b 16 -c 1 $OUT synth 0.05 sine 220 vol 0.2\n";

// A 48 s tune (12 times four bars at 240): the melody, bass and drum bars given.
std::string TuneText(const char* lead, const char* bass, const char* drums)
{
    std::string text = "X:1\nT:Test\nM:4/4\nL:1/8\nQ:1/4=240\nK:C\n";
    const char* voices[] = {lead, bass, drums};
    for (int v = 0; v < 3; ++v)
    {
        text += "V:" + std::to_string(v + 1) + "\n" + (v == 2 ? "%%MIDI channel 10\n" : "");
        for (int i = 0; i < 12; ++i)
        {
            text += voices[v] + std::string("\n");
        }
    }
    return text;
}
const char* const VARIED_DRUMS = "C,,8|D,,8|C,,4D,,4|^F,,8|";

class DataPipelineTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        root = folder.PathGet();
        Write("CMakeLists.txt",
              "cmake_minimum_required(VERSION 3.25)\n"
              "project(DataPipelineTest NONE)\n"
              "set(VELMORA_DATA_DATPACK " VELMORA_BIN_DIR "/datpack)\n"
              "set(VELMORA_DATA_TEXCONV " VELMORA_BIN_DIR "/texconv)\n"
              "set(VELMORA_DATA_FONTBAKE " VELMORA_BIN_DIR "/fontbake)\n"
              "set(VELMORA_DATA_SNDENC " VELMORA_BIN_DIR "/sndenc)\n"
              "include(" VELMORA_SOURCE_DIR "/data/build/DataPipeline.cmake)\n"
              "velmora_game_data(demo ${CMAKE_SOURCE_DIR}/data/common ${CMAKE_SOURCE_DIR}/data/demo\n"
              "  ${CMAKE_BINARY_DIR}/share/velmora/demo ${CMAKE_BINARY_DIR}/work)\n");
        Write("data/common/Graphics/Interface/Red.svg", RED_SVG);
        Write("data/common/Graphics/Interface/Wide.img.svg", BLUE_SVG);
        Write("data/common/Graphics/Interface/Swap.svg", BLUE_SVG);
        Write("data/common/Graphics/Fonts/Tiny.font",
              "dejavu/DejaVuSans-Bold.ttf 12 --outline 1 --chars ABC\n");
        Write("data/common/Sounds/Beep.sox", BEEP);
        Write("data/common/Text/English/Note.txt", "common\n");
        Write("data/common/Scripts/Consts.json", "{\"WindowTitle\": \"Demo\"}\n");
        // The game's own files: a text and a ready picture that replaces a common SVG.
        Write("data/demo/Text/English/Note.txt", "game\n");
        Write("data/demo/Graphics/Interface/Swap.png", "not really a picture");
    }

    void Write(const std::string& name, const std::string& contents)
    {
        FileWriteMaking(root + name, contents);
    }
    // The first build configures; the later ones find added and removed sources themselves (the
    // pipeline's source lists are checked at every build).
    int Build(std::string* output = nullptr)
    {
        std::string text;
        const std::string configure = fs::exists(root + "build/CMakeCache.txt")
                                          ? ""
                                          : "cmake -S " + root + " -B " + root + "build >/dev/null 2>&1 && ";
        int status = CommandRun(configure + "cmake --build " + root + "build 2>&1", &text);
        if (output)
        {
            *output = text;
        }
        return status;
    }
    std::string Tree() { return root + "build/share/velmora/demo/"; }
    fs::file_time_type Stamp(const std::string& name) { return fs::last_write_time(Tree() + name); }

    TemporaryFolder folder;
    std::string root;
};

// The little-endian 16-bit samples of a mono PCM WAV file written by the pipeline.
std::vector<int16_t> SamplesGet(const std::string& bytes, int* rate)
{
    *rate = static_cast<int>(LittleEndian32At(bytes, 24));
    size_t at = 12;
    while (at + 8 <= bytes.size() && bytes.compare(at, 4, "data") != 0)
    {
        at += 8 + LittleEndian32At(bytes, at + 4);
    }
    std::vector<int16_t> samples;
    for (size_t i = at + 8; i + 1 < bytes.size(); i += 2)
    {
        samples.push_back(static_cast<int16_t>(static_cast<unsigned char>(bytes[i]) |
                                               (static_cast<unsigned char>(bytes[i + 1]) << 8)));
    }
    return samples;
}

// The characters of a font document's grid, row after row (plain characters only).
std::string GridCharactersGet(const std::string& document)
{
    std::string characters;
    const size_t lines = document.find("\"Lines\"");
    if (lines == std::string::npos)
    {
        return characters;
    }
    size_t at = document.find('[', lines);
    const size_t end = document.find(']', at);
    while (at != std::string::npos && (at = document.find('"', at + 1)) < end)
    {
        const size_t close = document.find('"', at + 1);
        characters += document.substr(at + 1, close - at - 1);
        at = close;
    }
    return characters;
}
} // namespace

TEST_F(DataPipelineTest, EachKindOfSourceBecomesItsFileAndTheGameWins)
{
    std::string output;
    ASSERT_EQ(Build(&output), 0) << output;

    // An SVG is drawn at its own size.
    const std::string red = FileRead(Tree() + "Graphics/Interface/Red.png");
    ASSERT_GT(red.size(), 24u);
    EXPECT_EQ(red.substr(1, 3), "PNG");
    EXPECT_EQ(BigEndian32At(red, 16), 8u);
    EXPECT_EQ(BigEndian32At(red, 20), 4u);
    // A ".img.svg" becomes a pre-processed image, no PNG.
    EXPECT_TRUE(fs::exists(Tree() + "Graphics/Interface/Wide.img"));
    EXPECT_FALSE(fs::exists(Tree() + "Graphics/Interface/Wide.png"));
    // A font recipe gives the document and its glyph picture.
    EXPECT_EQ(GridCharactersGet(FileRead(Tree() + "Graphics/Fonts/Tiny.json")), "ABC");
    EXPECT_TRUE(fs::exists(Tree() + "Graphics/Fonts/Tiny.png"));
    // The game's files replace the common ones of the same built name.
    EXPECT_EQ(FileRead(Tree() + "Text/English/Note.txt"), "game\n");
    EXPECT_EQ(FileRead(Tree() + "Graphics/Interface/Swap.png"), "not really a picture");
    EXPECT_EQ(FileRead(Tree() + "Scripts/Consts.json"), "{\"WindowTitle\": \"Demo\"}\n");

    // A sound: 16-bit PCM at the recipe's rate, its peak at -1.5 dBFS, no click at either end.
    int rate = 0;
    const std::vector<int16_t> samples = SamplesGet(FileRead(Tree() + "Sounds/Beep.wav"), &rate);
    ASSERT_GT(samples.size(), 1000u);
    EXPECT_EQ(rate, 22050);
    int peak = 0;
    for (int16_t sample : samples)
    {
        peak = std::max(peak, std::abs(static_cast<int>(sample)));
    }
    const double peakDb = 20.0 * std::log10(peak / 32768.0);
    EXPECT_NEAR(peakDb, -1.5, 0.1);
    EXPECT_LT(std::abs(samples.front()), 300);
    EXPECT_LT(std::abs(samples.back()), 300);
}

TEST_F(DataPipelineTest, TheArchiveHoldsExactlyTheTree)
{
    std::string output;
    ASSERT_EQ(Build(&output), 0) << output;
    // Removing a source removes its file from the tree and the archive.
    fs::remove(root + "data/common/Graphics/Interface/Red.svg");
    ASSERT_EQ(Build(&output), 0) << output;

    std::map<std::string, uintmax_t> tree;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(Tree()))
    {
        const std::string name = entry.path().lexically_relative(Tree()).generic_string();
        if (entry.is_regular_file() && name != "resource.dat")
        {
            tree[ArchiveNameGet(name)] = entry.file_size();
        }
    }
    EXPECT_EQ(tree.count(ArchiveNameGet("Graphics/Interface/Red.png")), 0u);
    EXPECT_EQ(tree.size(), 7u);
    EXPECT_EQ(ArchiveListGet(Tree() + "resource.dat"), tree);
}

TEST_F(DataPipelineTest, OnlyChangedSourcesAreMadeAgain)
{
    std::string output;
    ASSERT_EQ(Build(&output), 0) << output;
    const std::string oldRed = FileRead(Tree() + "Graphics/Interface/Red.png");
    const std::string oldBeep = FileRead(Tree() + "Sounds/Beep.wav");
    const auto beepStamp = Stamp("Sounds/Beep.wav");
    const auto archiveStamp = Stamp("resource.dat");

    Write("data/common/Graphics/Interface/Red.svg", BLUE_SVG);
    ASSERT_EQ(Build(&output), 0) << output;
    EXPECT_NE(FileRead(Tree() + "Graphics/Interface/Red.png"), oldRed);
    EXPECT_EQ(Stamp("Sounds/Beep.wav"), beepStamp);
    EXPECT_EQ(output.find("Sounds/Beep.sox"), std::string::npos) << output;
    EXPECT_NE(Stamp("resource.dat"), archiveStamp);

    const auto redStamp = Stamp("Graphics/Interface/Red.png");
    Write("data/common/Sounds/Beep.sox", LOW_BEEP);
    ASSERT_EQ(Build(&output), 0) << output;
    EXPECT_NE(FileRead(Tree() + "Sounds/Beep.wav"), oldBeep);
    EXPECT_EQ(Stamp("Graphics/Interface/Red.png"), redStamp);

    // Nothing changed: nothing is made.
    ASSERT_EQ(Build(&output), 0) << output;
    EXPECT_EQ(output.find("Data:"), std::string::npos) << output;
}

TEST_F(DataPipelineTest, ABrokenSourceFailsTheBuildNamingIt)
{
    struct Case
    {
        const char* name;
        std::string contents;
        const char* says;
    };
    const Case cases[] = {
        {"data/common/Graphics/Interface/Broken.svg", "<svg this is not", nullptr},
        {"data/common/Sounds/Broken.sox", "-n -r 22050 $OUT synth 0.1 nosuchwave\n", nullptr},
        {"data/common/Sounds/Silent.sox", "-n -r 22050 -b 16 -c 1 $OUT trim 0 0.1\n", nullptr},
        {"data/common/Sounds/Fast.sox", "-n -r 48000 -b 16 -c 1 $OUT synth 0.1 sine 440\n", nullptr},
        {"data/common/Graphics/Fonts/Broken.font", "nosuch/Missing.ttf 12\n", nullptr},
        {"data/demo/Music/Short.abc", "X:1\nT:Short\nM:4/4\nL:1/8\nQ:1/4=120\nK:C\nCDEF GABc|\n", nullptr},
        // A melody C over a bass B in the first bar of every four.
        {"data/demo/Music/Clash.abc", TuneText("c8|e8|g8|c8|", "B,,8|C,8|C,8|C,8|", VARIED_DRUMS),
         "bar 1: melody C against bass B"},
        {"data/demo/Music/OneBeat.abc",
         TuneText("c8|e8|g8|c8|", "C,8|C,8|C,8|C,8|", "C,,4D,,4|C,,4D,,4|C,,4D,,4|C,,4D,,4|"),
         "the drums play the same bars"},
    };
    // Only copied files beside each broken source, so that a build makes nothing else.
    for (const char* made : {"Graphics/Interface/Red.svg", "Graphics/Interface/Wide.img.svg",
                             "Graphics/Interface/Swap.svg", "Graphics/Fonts/Tiny.font", "Sounds/Beep.sox"})
    {
        fs::remove(root + "data/common/" + made);
    }
    std::string output;
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        Write(c.name, c.contents);
        EXPECT_NE(Build(&output), 0) << output;
        EXPECT_NE(output.find(c.name + strlen("data/")), std::string::npos) << output;
        EXPECT_TRUE(!c.says || output.find(c.says) != std::string::npos) << output;
        fs::remove(root + c.name);
    }
    // Without them the build succeeds again.
    EXPECT_EQ(Build(&output), 0) << output;
}
