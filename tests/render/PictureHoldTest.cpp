// Holding the shared images and textures over a change: a picture released and loaded again
// comes back without being read, the others are destroyed when the hold ends, and nothing is
// left behind.
#include "DisplayTestSupport.h"
#include "ImageManagerOpenGL.h"
#include "ImageOpenGL.h"
#include "Memory.h"
#include "PictureHold.h"
#include "TestSupport.h"
#include "TextureManagerOpenGL.h"
#include "TextureOpenGL.h"

#include <gtest/gtest.h>

#include <string>

using namespace Velmora;
using TestSupport::Picture;

namespace
{
class PictureHoldTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        TestSupport::ScreenStart(Point2<int>(64, 64));
        TextureManagerOpenGL::instance.Init(HEAP_DEFAULT);
        ImageManagerOpenGL::instance.Init(HEAP_DEFAULT);
        files.files["Graphics/kept.png"] =
            TestSupport::PngBytes(Picture(24, 10, ColorRGBA8(200, 10, 10, 255)));
        files.files["Graphics/dropped.png"] =
            TestSupport::PngBytes(Picture(8, 8, ColorRGBA8(10, 200, 10, 255)));
        files.files["Graphics/face.png"] =
            TestSupport::PngBytes(Picture(16, 16, ColorRGBA8(10, 10, 200, 255)));
        files.files["Graphics/other.png"] =
            TestSupport::PngBytes(Picture(16, 16, ColorRGBA8(90, 90, 90, 255)));
    }
    void TearDown() override
    {
        ImageManagerOpenGL::instance.Deinit();
        TextureManagerOpenGL::instance.Deinit();
        TestSupport::ScreenStop();
    }
    ImageOpenGL* ImageLoad(const char* name)
    {
        return ImageManagerOpenGL::instance.Load(name, 0, nullptr, HEAP_DEFAULT, &files, HEAP_TEMP);
    }
    TextureOpenGL* TextureLoad(const char* name)
    {
        return TextureManagerOpenGL::instance.Load(name, 0, theAllocatorBitmapData, HEAP_DEFAULT, &files,
                                                   HEAP_TEMP);
    }
    static int Images() { return ImageManagerOpenGL::instance.counter.SizeGet(); }
    static int Textures() { return TextureManagerOpenGL::instance.counter.SizeGet(); }

    TestSupport::MemoryFileManager files;
};

TEST_F(PictureHoldTest, PicturesReleasedAndLoadedAgainComeBackUnreadAndTheRestGoAtTheEnd)
{
    ImageOpenGL* kept = ImageLoad("kept");
    ImageOpenGL* dropped = ImageLoad("dropped");
    TextureOpenGL* face = TextureLoad("face");
    TextureOpenGL* other = TextureLoad("other");
    ASSERT_TRUE(kept && dropped && face && other);

    PictureHold hold;
    hold.Begin();
    hold.Begin();
    EXPECT_TRUE(hold.HoldingCheck());
    // The old level goes: every picture is released by its last user.
    ImageManagerOpenGL::instance.Unload(kept);
    ImageManagerOpenGL::instance.Unload(dropped);
    TextureManagerOpenGL::instance.Unload(face);
    TextureManagerOpenGL::instance.Unload(other);
    EXPECT_EQ(Images(), 2);
    EXPECT_EQ(Textures(), 2);
    // The new one takes two of them again, twice each, without reading them (their files are
    // gone).
    files.files.erase("Graphics/kept.png");
    files.files.erase("Graphics/face.png");
    for (int user = 0; user < 2; ++user)
    {
        EXPECT_EQ(ImageLoad("kept"), kept);
        EXPECT_EQ(TextureLoad("face"), face);
    }
    hold.End();
    hold.End();
    EXPECT_FALSE(hold.HoldingCheck());

    // What nobody took again is gone; the others have exactly their new users.
    EXPECT_EQ(ImageManagerOpenGL::instance.counter.Get("dropped", &files), nullptr);
    EXPECT_EQ(TextureManagerOpenGL::instance.counter.Get("other", &files), nullptr);
    EXPECT_EQ(kept->SegmentGet(0)->texture->WidthGet(), 32);
    for (int user = 0; user < 2; ++user)
    {
        EXPECT_EQ(Images(), 1);
        EXPECT_EQ(Textures(), 1);
        ImageManagerOpenGL::instance.Unload(kept);
        TextureManagerOpenGL::instance.Unload(face);
    }
    EXPECT_EQ(Images(), 0);
    EXPECT_EQ(Textures(), 0);
}

TEST_F(PictureHoldTest, PicturesFirstLoadedWhileHoldingAndFailedLoadsAreAsWithoutAHold)
{
    ImageOpenGL* kept = ImageLoad("kept");
    const uint64_t blocksBefore = theMemory->AllocationCountGet(HEAP_DEFAULT);
    {
        PictureHold hold;
        hold.Begin();
        TextureOpenGL* face = TextureLoad("face");
        ASSERT_TRUE(face);
        // A picture nobody can read stays unreadable.
        testing::internal::CaptureStderr();
        EXPECT_EQ(TextureLoad("missing"), nullptr);
        const std::string output = testing::internal::GetCapturedStderr();
        EXPECT_NE(output.find("Unable to load texture: missing"), std::string::npos) << output;
        EXPECT_EQ(Textures(), 1);
        // Not held: its last release destroys it at once.
        TextureManagerOpenGL::instance.Unload(face);
        EXPECT_EQ(Textures(), 0);
        // The destructor ends the hold.
    }
    EXPECT_EQ(Images(), 1);
    EXPECT_EQ(theMemory->AllocationCountGet(HEAP_DEFAULT), blocksBefore);
    ImageManagerOpenGL::instance.Unload(kept);
    EXPECT_EQ(Images(), 0);
}
} // namespace
