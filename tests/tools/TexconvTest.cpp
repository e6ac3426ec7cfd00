// The texconv tool, and imgdump reading what it writes, run as programs; the engine loads and
// draws the files like the PNG they came from.
#include "DisplayTestSupport.h"
#include "ImageManagerOpenGL.h"
#include "ImageOpenGL.h"
#include "Platform/Screen.h"
#include "Memory.h"
#include "TestSupport.h"
#include "TextureManagerOpenGL.h"
#include "TextureOpenGL.h"

#include <gtest/gtest.h>

#include <string>

using namespace Velmora;
using TestSupport::CommandOutcome;
using TestSupport::Picture;

namespace
{
// Converts generated pictures with texconv and checks the result in two ways: as the raw pixels
// imgdump gets out of it, and as the frame the engine draws from it. PictureWrite stores a Pattern
// as a PNG in the fixture's temporary folder, Run starts a tool on it and returns its status,
// output and error text, and RGBABytes lays out the pixels expected of the dump. The drawing test
// runs the engine in this process: memory is set up first by SetUp, then the screen, then the
// texture and image managers.
class TexconvTest : public ::testing::Test
{
protected:
    void SetUp() override { QuibMemoryInit(); }

    CommandOutcome Run(const char* tool, const std::string& arguments)
    {
        // A hung tool is ended after 60 s, and timeout then exits with 124, which no status check
        // here accepts.
        return TestSupport::CommandRunApart(
            std::string("timeout 60 ") + VELMORA_BIN_DIR + "/" + tool + " " + arguments, folder);
    }
    std::string Path(const std::string& name) { return folder.PathGet() + name; }
    std::string PictureWrite(const std::string& name, const Picture& picture, bool withAlpha = true)
    {
        TestSupport::FileWrite(Path(name), TestSupport::PngBytes(picture, withAlpha));
        return Path(name);
    }

    TestSupport::TemporaryFolder folder;
};

// Values wrap at 256, so in the 300x200 picture alpha covers the whole range. At (200, 56) red is
// 200, green 168 and blue 240 while alpha is 256, stored as 0: premultiplying turns that pixel
// black, and straight storage has to keep its colour.
Picture Pattern(int width, int height)
{
    Picture picture(width, height);
    for (int y = 0; y < height; ++y)
    {
        for (int x = 0; x < width; ++x)
        {
            picture.At(x, y) =
                ColorRGBA8(static_cast<unsigned char>(x), static_cast<unsigned char>(y * 3),
                           static_cast<unsigned char>(x ^ y), static_cast<unsigned char>(x + y));
        }
    }
    return picture;
}

// Four bytes a pixel, in the order of picture.pixels, to match what imgdump --rgba writes. Without
// alpha the fourth byte is 255, as the dump has four bytes a pixel for an RGB8 file too.
std::string RGBABytes(const Picture& picture, bool withAlpha = true)
{
    std::string bytes;
    for (const ColorRGBA8& pixel : picture.pixels)
    {
        bytes += static_cast<char>(pixel.red);
        bytes += static_cast<char>(pixel.green);
        bytes += static_cast<char>(pixel.blue);
        bytes += static_cast<char>(withAlpha ? pixel.alpha : 255);
    }
    return bytes;
}

TEST_F(TexconvTest, WrittenFilesHoldThePictureAsTheLoadersWouldUploadIt)
{
    Picture picture = Pattern(300, 200);
    std::string png = PictureWrite("pattern.png", picture);
    const std::string premultiplied = RGBABytes(TestSupport::PreMultiplied(picture));
    struct Case
    {
        const char* form;
        const char* options;
        std::string expected;
    } cases[] = {
        {"tex", "", premultiplied},
        {"img", "", premultiplied},
        {"img", " --straight", RGBABytes(picture)},
    };
    for (const Case& c : cases)
    {
        std::string output = Path(std::string("pattern.") + c.form);
        CommandOutcome run = Run("texconv", std::string(c.form) + " " + png + " " + output + c.options);
        ASSERT_EQ(run.status, 0) << run.err;
        run = Run("imgdump", output + " --rgba " + Path("pixels.rgba"));
        EXPECT_EQ(run.status, 0) << run.err;
        EXPECT_EQ(run.out, "300x200 RGBA8\n");
        // Compared with == inside EXPECT_TRUE, so a mismatch reports the form and options instead
        // of 240000 bytes.
        EXPECT_TRUE(TestSupport::FileRead(Path("pixels.rgba")) == c.expected) << c.form << c.options;
    }

    // A picture without alpha stays RGB8 and is kept whole when it needs no cutting.
    Picture opaque = Pattern(64, 32);
    std::string rgb = PictureWrite("opaque.png", opaque, false);
    ASSERT_EQ(Run("texconv", "img " + rgb + " " + Path("opaque.img")).status, 0);
    CommandOutcome run = Run("imgdump", Path("opaque.img") + " --rgba " + Path("opaque.rgba"));
    EXPECT_EQ(run.out, "64x32 RGB8\n");
    EXPECT_TRUE(TestSupport::FileRead(Path("opaque.rgba")) == RGBABytes(opaque, false));
}

TEST_F(TexconvTest, FailuresExitWithAMessage)
{
    std::string png = PictureWrite("small.png", Pattern(4, 4));
    CommandOutcome run = Run("texconv", "tex " + Path("missing.png") + " " + Path("out.tex"));
    EXPECT_EQ(run.status, 1);
    EXPECT_NE(run.err.find("missing.png"), std::string::npos) << run.err;
    run = Run("texconv", "tex " + png + " " + Path("no/such/folder/out.tex"));
    EXPECT_EQ(run.status, 1);
    EXPECT_NE(run.err.find("texconv -- unable to write"), std::string::npos) << run.err;
    // Status 2 is for a wrong command line, here an unknown form and a missing output path; work
    // that was understood but failed gives 1.
    EXPECT_EQ(Run("texconv", "png " + png + " " + Path("out.tex")).status, 2);
    EXPECT_EQ(Run("texconv", "tex " + png).status, 2);

    // imgdump refuses a damaged file.
    ASSERT_EQ(Run("texconv", "img " + png + " " + Path("good.img")).status, 0);
    std::string good = TestSupport::FileRead(Path("good.img"));
    // Half of a file that was converted without error, so the missing rest is the reason to refuse
    // it.
    TestSupport::FileWrite(Path("bad.img"), good.substr(0, good.size() / 2));
    run = Run("imgdump", Path("bad.img"));
    EXPECT_EQ(run.status, 1);
    EXPECT_NE(run.err.find("imgdump -- unable to load image file"), std::string::npos) << run.err;
    TestSupport::FileWrite(Path("bad.tex"), "\x40\0\0\0garbage");
    EXPECT_EQ(Run("imgdump", Path("bad.tex")).status, 1);
}

TEST_F(TexconvTest, TheEngineDrawsConvertedFilesLikeThePng)
{
    Picture picture = Pattern(300, 200);
    std::string png = PictureWrite("art.png", picture);
    ASSERT_EQ(Run("texconv", "img " + png + " " + Path("art.img")).status, 0);
    ASSERT_EQ(Run("texconv", "tex " + png + " " + Path("art.tex")).status, 0);

    TestSupport::ScreenStart(Point2<int>(320, 240));
    TextureManagerOpenGL::instance.Init(HEAP_DEFAULT);
    ImageManagerOpenGL::instance.Init(HEAP_DEFAULT);
    // One file manager holds the PNG and the other the converted files, so loading "art" through
    // one can't pick up the other's form.
    TestSupport::MemoryFileManager pngFiles;
    pngFiles.files["Graphics/art.png"] = TestSupport::FileRead(png);
    TestSupport::MemoryFileManager convertedFiles;
    convertedFiles.files["Graphics/art.img"] = TestSupport::FileRead(Path("art.img"));
    convertedFiles.files["Graphics/art.tex"] = TestSupport::FileRead(Path("art.tex"));

    auto drawn = [](FileManager* files)
    {
        ImageOpenGL* image =
            ImageManagerOpenGL::instance.Load("art", 0, nullptr, HEAP_DEFAULT, files, HEAP_TEMP);
        // EXPECT, as ASSERT can't be used in a lambda that returns a value; the null check below
        // then keeps a failed load from crashing the test.
        EXPECT_TRUE(image);
        Screen::instance.PreDraw();
        if (image)
        {
            image->Draw(Point2<float>(7, 9), COLOR_RGBA8_WHITE, 0.0f);
        }
        Picture frame = TestSupport::FrameRead();
        Screen::instance.PostDraw();
        return frame;
    };
    // C++ doesn't fix which drawn call runs first, so neither frame may depend on the other.
    EXPECT_EQ(TestSupport::PixelsDifferentCount(drawn(&convertedFiles), drawn(&pngFiles), 0), 0);
    TextureOpenGL* texture = TextureManagerOpenGL::instance.Load("art", 0, theAllocatorBitmapData,
                                                                 HEAP_DEFAULT, &convertedFiles, HEAP_TEMP);
    ASSERT_TRUE(texture);
    EXPECT_EQ(texture->SizeGet(), Point2<int>(300, 200));

    // The reverse of the start: the managers go while the screen still exists, since OpenGL
    // objects can be released only while their context is there.
    ImageManagerOpenGL::instance.Deinit();
    TextureManagerOpenGL::instance.Deinit();
    TestSupport::ScreenStop();
}
} // namespace
