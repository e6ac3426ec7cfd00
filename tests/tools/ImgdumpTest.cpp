// The imgdump tool, run as a program.
#include "Bitmap.h"
#include "BitmapLoaderPNG.h"
#include "Memory.h"
#include "TestSupport.h"

#include <gtest/gtest.h>
#include <zlib.h>

#include <string>

using namespace Velmora;
using TestSupport::CommandOutcome;

namespace
{
// Runs the picture dump tool as a program and compares its exit status, messages and raw pixel
// file with known bytes. Valid pictures come from the engine's own PNG writer, which saves to an
// in-memory file manager; the bytes are then copied to a real folder, where the separate process
// can read them. Broken pictures are made by altering such bytes.
class ImgdumpTest : public ::testing::Test
{
protected:
    void SetUp() override { QuibMemoryInit(); }

    CommandOutcome Imgdump(const std::string& arguments)
    {
        return TestSupport::CommandRunApart(std::string(VELMORA_BIN_DIR) + "/imgdump " + arguments, folder);
    }

    // Writes pixels through the engine's PNG writer to a file of the folder; returns its path.
    std::string PictureWrite(const char* name, const unsigned char* pixels, int width, int height,
                             Bitmap::Format format)
    {
        Bitmap bitmap;
        bitmap.DataSet(const_cast<unsigned char*>(pixels), Point2<int>(width, height), format);
        File* file = files.Open(name, FileManager::OPEN_WRITE, HEAP_TEMP);
        // A fatal ASSERT cannot stand in a function that returns a value, so a failed save is
        // recorded and the helper goes on.
        EXPECT_TRUE(BitmapLoaderPNG::instance.Save(&bitmap, file, HEAP_TEMP));
        files.Close(file);
        std::string path = folder.PathGet() + name;
        TestSupport::FileWrite(path, files.files[name]);
        return path;
    }

    TestSupport::TemporaryFolder folder;
    TestSupport::MemoryFileManager files;
};

TEST_F(ImgdumpTest, PrintsTheSizeAndWritesRGBARows)
{
    // Width and height differ, so swapped sides would show; a row is 9 bytes, so padding to four
    // bytes would show too.
    const unsigned char rgb[3 * 2 * 3] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18};
    std::string path = PictureWrite("rgb.png", rgb, 3, 2, Bitmap::RGB8);
    CommandOutcome run = Imgdump(path + " --rgba " + folder.PathGet() + "rgb.rgba");
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.out, "3x2 RGB8\n");
    std::string expected;
    for (int i = 0; i < 6; ++i)
    {
        expected += std::string(reinterpret_cast<const char*>(rgb) + i * 3, 3) + "\xff";
    }
    EXPECT_EQ(TestSupport::FileRead(folder.PathGet() + "rgb.rgba"), expected);

    // The first pixel has alpha 0 but colour 1, 2, 3, which must come through unchanged. The
    // option also stands before the picture's path this time.
    const unsigned char rgba[2 * 2 * 4] = {1, 2, 3, 0, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15};
    path = PictureWrite("rgba.png", rgba, 2, 2, Bitmap::RGBA8);
    run = Imgdump("--rgba " + folder.PathGet() + "rgba.rgba " + path);
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.out, "2x2 RGBA8\n");
    EXPECT_EQ(TestSupport::FileRead(folder.PathGet() + "rgba.rgba"),
              std::string(reinterpret_cast<const char*>(rgba), sizeof rgba));
}

TEST_F(ImgdumpTest, RefusalsWarnWithTheFileNameAndExitWithOne)
{
    const unsigned char rgb[3] = {1, 2, 3};
    std::string good = TestSupport::FileRead(PictureWrite("good.png", rgb, 1, 1, Bitmap::RGB8));
    // A grey picture: IHDR colour type 0 with a valid stream of one row.
    std::string grey = good;
    // 8 bytes of signature, 8 of chunk length and type, then 9 into the IHDR data: byte 25 is the
    // colour type.
    grey[8 + 8 + 9] = 0;
    // The checksum covers the chunk's type and data, 4 + 13 bytes from byte 12, and is stored
    // big-endian at byte 29. Left stale, it would spoil the header before the colour type
    // mattered.
    uLong crc = crc32(0, reinterpret_cast<const Bytef*>(grey.data() + 12), 17);
    for (int i = 0; i < 4; ++i)
    {
        grey[29 + i] = static_cast<char>((crc >> (24 - 8 * i)) & 255);
    }
    struct Case
    {
        const char* name;
        std::string contents;
        const char* warning;
    };
    // The closing IEND chunk takes 12 bytes, so cutting 20 also damages the chunk before it. An
    // empty warning matches any output, leaving only the tool's own message to be checked for that
    // case.
    const Case cases[] = {
        {"cut.png", good.substr(0, good.size() - 20),
         "BitmapLoaderPNG::Load -- Malformed or truncated file.\n"},
        {"grey.png", grey, "BitmapLoaderPNG::Load -- Unsupported color type: 0\n"},
        {"text.png", "not a picture", ""},
    };
    for (const Case& c : cases)
    {
        std::string path = folder.PathGet() + c.name;
        TestSupport::FileWrite(path, c.contents);
        CommandOutcome run = Imgdump(path);
        EXPECT_EQ(run.status, 1) << c.name;
        EXPECT_EQ(run.out, "");
        EXPECT_NE(run.err.find(c.warning), std::string::npos) << run.err;
        EXPECT_NE(run.err.find("imgdump -- unable to load picture: \"" + path + "\""), std::string::npos)
            << run.err;
    }
    CommandOutcome missing = Imgdump(folder.PathGet() + "missing.png");
    EXPECT_EQ(missing.status, 1);
    EXPECT_NE(missing.err.find("missing.png"), std::string::npos);
}
} // namespace
