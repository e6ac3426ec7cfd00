// Textures from ".tex" files and PNG pictures: what reaches the device, which file is used,
// refusal of damaged files, and sharing.
#include <epoxy/gl.h>

#include "Bitmap.h"
#include "BitmapManagerDefault.h"
#include "DisplayTestSupport.h"
#include "Platform/Screen.h"
#include "TestSupport.h"
#include "TextureManagerOpenGL.h"
#include "TextureOpenGL.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace Velmora;
using TestSupport::Picture;

namespace
{
// Gives each test a 64 x 64 screen, a freshly initialised texture manager and an in-memory file
// system. Tests put files under "Graphics/" with an extension, while Load takes the bare name, so
// "both" can be answered by either both.tex or both.png.
class TextureTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        TestSupport::ScreenStart(Point2<int>(64, 64));
        TextureManagerOpenGL::instance.Init(HEAP_DEFAULT);
    }
    void TearDown() override
    {
        // The reverse of SetUp: Deinit deletes the GL textures a test left loaded, which needs the
        // context that ScreenStop takes down. Tests may therefore end without unloading
        // everything.
        TextureManagerOpenGL::instance.Deinit();
        TestSupport::ScreenStop();
    }
    // Without a file manager the fixture's own files are searched. Passing another one gives a
    // texture of its own even for the same name. The result is null when nothing could be loaded.
    TextureOpenGL* Load(const char* name, int flags = 0, FileManager* fileManager = nullptr)
    {
        return TextureManagerOpenGL::instance.Load(name, flags, theAllocatorBitmapData, HEAP_DEFAULT,
                                                   fileManager ? fileManager : &files, HEAP_TEMP);
    }
    TestSupport::MemoryFileManager files;
};

// The texture's level 0 read back in the given layout.
std::string TexturePixelsRead(TextureOpenGL* texture, GLenum format, GLenum type, size_t bytes)
{
    // The caller's byte count has to match what GL writes for level 0 in this layout, as
    // glGetTexImage does not know the size of the buffer.
    std::string pixels(bytes, '\0');
    Screen::instance.TextureBind(texture->TextureIDGet());
    // The default alignment of 4 would pad rows: a 3 x 3 RGB8 picture has rows of 9 bytes, and GL
    // would write 12 + 12 + 9 = 33 bytes into a buffer of 27.
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glGetTexImage(GL_TEXTURE_2D, 0, format, type, &pixels[0]);
    return pixels;
}

// Builds binary content from values 0 to 255. Zero bytes are kept, which a string made from a
// plain literal would lose by ending at the first one.
std::string ByteText(std::initializer_list<int> values)
{
    std::string bytes;
    for (int value : values)
    {
        // Values over 127 may turn negative as char, but the bits stay: 200 is stored as 0xC8 and
        // compares equal to the same byte read back.
        bytes.push_back(static_cast<char>(value));
    }
    return bytes;
}

TEST_F(TextureTest, TexFilesUploadTheirPixelsAsStored)
{
    struct Case
    {
        Bitmap::Format format;
        int width, height;
        // These must describe the very layout the file stores, so that reading back converts
        // nothing. The bytes 0x1F, 0xF8 make 0xF81F on a little-endian machine, full red and blue
        // without green, and come back as the same two bytes.
        GLenum readFormat, readType;
        std::string pixels;
    } cases[] = {
        // Not premultiplied on the way.
        {Bitmap::RGBA8, 2, 2, GL_RGBA, GL_UNSIGNED_BYTE,
         ByteText({200, 100, 50, 128, 1, 2, 3, 4, 255, 255, 255, 0, 9, 8, 7, 6})},
        // Rows of 9 bytes: not a multiple of 4.
        {Bitmap::RGB8, 3, 3, GL_RGB, GL_UNSIGNED_BYTE,
         ByteText({1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11, 12, 13, 14,
                   15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25, 26, 27})},
        {Bitmap::LA8, 3, 1, GL_LUMINANCE_ALPHA, GL_UNSIGNED_BYTE, ByteText({10, 20, 30, 40, 50, 60})},
        {Bitmap::RGB565, 2, 1, GL_RGB, GL_UNSIGNED_SHORT_5_6_5, ByteText({0x1F, 0xF8, 0xE0, 0x07})},
        {Bitmap::RGBA4, 2, 1, GL_RGBA, GL_UNSIGNED_SHORT_4_4_4_4, ByteText({0x34, 0x12, 0xCD, 0xAB})},
    };
    int index = 0;
    for (const Case& c : cases)
    {
        // A name for each case keeps one case from being answered with another's texture.
        std::string name = "t" + std::to_string(index++);
        files.files["Graphics/" + name + ".tex"] =
            TestSupport::TexBytes(c.format, c.width, c.height, c.pixels);
        TextureOpenGL* texture = Load(name.c_str());
        ASSERT_TRUE(texture) << name;
        EXPECT_EQ(texture->SizeGet(), Point2<int>(c.width, c.height));
        EXPECT_EQ(texture->bitmap->FormatGet(), c.format);
        // Only size and format are kept once uploaded.
        EXPECT_EQ(texture->bitmap->DataGet(), nullptr);
        EXPECT_EQ(texture->data, nullptr);
        // Compared inside EXPECT_TRUE, so that a mismatch prints the case's name and not two
        // binary strings.
        EXPECT_TRUE(TexturePixelsRead(texture, c.readFormat, c.readType, c.pixels.size()) == c.pixels)
            << name;
        TextureManagerOpenGL::instance.Unload(texture);
    }
    EXPECT_FALSE(Screen::instance.ErrorCheck("TexFilesUploadTheirPixelsAsStored"));
}

TEST_F(TextureTest, TexIsPreferredToThePngAndNeitherWarns)
{
    files.files["Graphics/both.png"] = TestSupport::PngBytes(Picture(2, 2, ColorRGBA8(1, 2, 3, 255)));
    files.files["Graphics/both.tex"] = TestSupport::TexBytes(Bitmap::RGB8, 1, 1, ByteText({7, 8, 9}));
    TextureOpenGL* texture = Load("both");
    ASSERT_TRUE(texture);
    // The sizes tell the files apart: the .tex picture is 1 wide, the PNG 2.
    EXPECT_EQ(texture->WidthGet(), 1);

    testing::internal::CaptureStderr();
    EXPECT_EQ(Load("missing"), nullptr);
    std::string output = testing::internal::GetCapturedStderr();
    // Searched for within the output, so further lines around the message do not fail the test.
    EXPECT_NE(output.find("TextureManagerOpenGL::Load -- Unable to load texture: missing\n"),
              std::string::npos)
        << output;
}

TEST_F(TextureTest, ABrokenPictureEveryFaceLoadsIsWarnedOnceARun)
{
    // Every cube face of a texture loads it again: what a name's load warns of is said once, the
    // picture reader's line that names no file included; another name's is its own.
    TestSupport::LogRecorder log;
    log.Start();
    const std::string picture = TestSupport::PngBytes(Picture(8, 8, ColorRGBA8(1, 2, 3, 255)));
    // Half a PNG still begins with a valid signature, so it is recognised and fails only further
    // in. Both broken files hold the same bytes and differ in name alone.
    files.files["Graphics/cut.png"] = picture.substr(0, picture.size() / 2);
    files.files["Graphics/torn.png"] = picture.substr(0, picture.size() / 2);
    for (int face = 0; face < 6; ++face)
    {
        for (const char* name : {"cut", "missing", "torn"})
        {
            EXPECT_EQ(Load(name), nullptr) << name;
        }
    }
    // Eighteen loads leave seven lines, all from the first round: three for each broken picture
    // and one for the missing name, which has no file to read. The reader's line appearing again
    // for "torn" shows that repeats are dropped per name, not per text.
    EXPECT_EQ(log.Get(), "BitmapLoaderPNG::Load -- Malformed or truncated file.\n"
                         "BitmapManagerDefault::Load -- unable to load bitmap: \"cut\"\n"
                         "TextureManagerOpenGL::Load -- Unable to load texture: cut\n"
                         "TextureManagerOpenGL::Load -- Unable to load texture: missing\n"
                         "BitmapLoaderPNG::Load -- Malformed or truncated file.\n"
                         "BitmapManagerDefault::Load -- unable to load bitmap: \"torn\"\n"
                         "TextureManagerOpenGL::Load -- Unable to load texture: torn\n");
    log.Stop();
}

TEST_F(TextureTest, DamagedTexFilesFallBackToThePng)
{
    // 64 bytes, just what 4 x 4 RGBA8 needs. The case that claims 64 x 64 with them would need
    // 16384.
    const std::string pixels(4 * 4 * 4, 'x');
    const std::string good = TestSupport::TexBytes(Bitmap::RGBA8, 4, 4, pixels);
    std::string truncated = good.substr(0, good.size() - 5);
    std::string trailing = good + "extra";
    // The stream holds more than the stated size.
    std::string overlong = TestSupport::TexBytes(Bitmap::RGBA8, 4, 4, pixels, 12 + 4 * 4 * 4 - 1);
    struct Case
    {
        const char* label;
        std::string bytes;
    } cases[] = {
        {"truncated stream", truncated},
        {"input left over", trailing},
        {"inflates past its size", overlong},
        {"pixels beyond the payload", TestSupport::TexBytes(Bitmap::RGBA8, 64, 64, pixels)},
        {"unknown format", TestSupport::TexBytes(static_cast<Bitmap::Format>(99), 4, 4, pixels)},
        {"no width", TestSupport::TexBytes(Bitmap::RGBA8, 0, 4, pixels)},
        {"payload shorter than its header", TestSupport::ContainerBytes("abc")},
        {"size only", std::string("\x10\0\0", 3)},
        {"absurd stated size", TestSupport::TexBytes(Bitmap::RGBA8, 4, 4, pixels, 0xFFFFFFFFll)},
        {"not deflate at all", std::string("\x40\0\0\0", 4) + std::string(100, '\xFF')},
        // Found by fuzzing: tiles cover whole 4x4 blocks only.
        {"tiled, width not a multiple of 4",
         TestSupport::TexBytes(Bitmap::WII_RGBA8, 6, 4, std::string(6 * 4 * 4, 'x'))},
        {"tiled, height not a multiple of 4",
         TestSupport::TexBytes(Bitmap::WII_RGBA8, 4, 5, std::string(4 * 5 * 4, 'x'))},
    };
    // Its size of 2 x 3 differs from the 4 x 4 of the sound .tex file, so the size of the loaded
    // texture shows which file was used.
    files.files["Graphics/picture.png"] = TestSupport::PngBytes(Picture(2, 3, ColorRGBA8(10, 20, 30, 255)));
    for (const Case& c : cases)
    {
        files.files["Graphics/picture.tex"] = c.bytes;
        TextureOpenGL* texture = Load("picture");
        ASSERT_TRUE(texture) << c.label;
        EXPECT_EQ(texture->SizeGet(), Point2<int>(2, 3)) << c.label;
        // Needed before the next round: a texture still held would be shared by the next Load, and
        // the replaced .tex file would never be read.
        TextureManagerOpenGL::instance.Unload(texture);
    }
    // The good file itself is taken.
    files.files["Graphics/picture.tex"] = good;
    TextureOpenGL* texture = Load("picture");
    // Shows that the refusals above come from the damage, since the file most of the cases derive
    // from loads by itself.
    EXPECT_EQ(texture->SizeGet(), Point2<int>(4, 4));
    TextureManagerOpenGL::instance.Unload(texture);
}

TEST_F(TextureTest, PngColoursArePremultipliedUnlessAskedNotTo)
{
    files.files["Graphics/soft.png"] = TestSupport::PngBytes(Picture(1, 1, ColorRGBA8(200, 100, 50, 128)));
    TextureOpenGL* premultiplied = Load("soft");
    // Each colour is scaled by alpha / 255: 200 * 128 / 255 is about 100.4 and is stored as 100,
    // and likewise 100 gives 50 and 50 gives 25. Alpha stays as it was.
    EXPECT_TRUE(TexturePixelsRead(premultiplied, GL_RGBA, GL_UNSIGNED_BYTE, 4) ==
                ByteText({100, 50, 25, 128}));
    // Textures are shared per name and file manager, so a second manager with the same files makes
    // this a load of its own while the first texture is still held.
    TestSupport::MemoryFileManager otherFiles;
    otherFiles.files = files.files;
    TextureOpenGL* straight = Load("soft", TextureManagerOpenGL::LOAD_FLAG_UNPREMULTIPLIED, &otherFiles);
    EXPECT_TRUE(TexturePixelsRead(straight, GL_RGBA, GL_UNSIGNED_BYTE, 4) == ByteText({200, 100, 50, 128}));
}

TEST_F(TextureTest, TexturesAreSharedPerNameAndFileManager)
{
    files.files["Graphics/shared.tex"] = TestSupport::TexBytes(Bitmap::RGB8, 1, 1, ByteText({1, 2, 3}));
    TestSupport::MemoryFileManager otherFiles;
    otherFiles.files = files.files;
    TextureManagerOpenGL& manager = TextureManagerOpenGL::instance;

    TextureOpenGL* first = Load("shared");
    TextureOpenGL* second = Load("shared");
    TextureOpenGL* other = Load("shared", 0, &otherFiles);
    EXPECT_EQ(first, second);
    EXPECT_NE(first, other);
    // The second Load was answered from the first without opening the file again. The load through
    // otherFiles is not counted here.
    EXPECT_EQ(files.openCount, 1);
    // Kept aside because the texture object must not be touched after its last release.
    const GLuint name = first->TextureIDGet();

    // Two loads hold this texture, so the first release leaves it alive and the second, made by
    // name this time, deletes it.
    manager.Unload(first);
    EXPECT_TRUE(glIsTexture(name));
    manager.Unload("shared", &files);
    EXPECT_FALSE(glIsTexture(name));
    // Released names, and names that never loaded, are ignored.
    manager.Unload("shared", &files);
    manager.Unload("never", &files);
    // What remains is the texture of the same name loaded through otherFiles, untouched by the
    // releases for files.
    EXPECT_EQ(manager.counter.SizeGet(), 1);
    manager.Unload(other);
    EXPECT_EQ(manager.counter.SizeGet(), 0);
}

TEST_F(TextureTest, ManagerDeinitDestroysTexturesStillInUse)
{
    files.files["Graphics/busy.tex"] = TestSupport::TexBytes(Bitmap::RGB8, 1, 1, ByteText({1, 2, 3}));
    TextureOpenGL* texture = Load("busy");
    Load("busy");
    Load("busy");
    // Three loads less one release leave two holders, so the texture is still valid for the next
    // line and Deinit meets it in use.
    TextureManagerOpenGL::instance.Unload(texture);
    const GLuint name = texture->TextureIDGet();
    TextureManagerOpenGL::instance.Deinit();
    EXPECT_FALSE(glIsTexture(name));
    EXPECT_EQ(TextureManagerOpenGL::instance.counter.SizeGet(), 0);
    // TearDown calls Deinit again and expects an initialised manager.
    TextureManagerOpenGL::instance.Init(HEAP_DEFAULT);
}

TEST_F(TextureTest, ClonesCopyPixelsAndFormatsWithoutParametersAreRefused)
{
    Bitmap* bitmap = BitmapManagerDefault::instance.BitmapCreate(Bitmap::RGBA8, HEAP_DEFAULT);
    bitmap->Allocate(Point2<int>(1, 2), Bitmap::RGBA8, theAllocatorBitmapData);
    // 1 x 2 pixels of 4 bytes are exactly the 8 copied. The temporary string lives until the end
    // of the statement.
    memcpy(bitmap->DataGet(), ByteText({1, 2, 3, 4, 5, 6, 7, 8}).data(), 8);
    TextureOpenGL* source = Screen::instance.TextureCreate(HEAP_DEFAULT);
    source->Init(HEAP_DEFAULT);
    ASSERT_TRUE(source->BitmapSet(bitmap));

    TextureOpenGL* clone =
        TextureManagerOpenGL::instance.CloneCreate(source, theAllocatorBitmapData, HEAP_DEFAULT);
    ASSERT_TRUE(clone);
    // The clone has a bitmap of its own, so releasing it leaves the source's pixels in place for
    // the checks that follow.
    EXPECT_NE(clone->bitmap, source->bitmap);
    EXPECT_TRUE(TexturePixelsRead(clone, GL_RGBA, GL_UNSIGNED_BYTE, 8) == ByteText({1, 2, 3, 4, 5, 6, 7, 8}));
    // Not registered: released at once.
    TextureManagerOpenGL::instance.Unload(clone);

    // A sized-only bitmap has no upload parameters: the texture keeps its picture.
    Bitmap* sized = BitmapManagerDefault::instance.BitmapCreate(Bitmap::SIZED32, HEAP_DEFAULT);
    sized->Allocate(Point2<int>(4, 4), Bitmap::SIZED32, theAllocatorBitmapData);
    EXPECT_FALSE(source->BitmapSet(sized));
    EXPECT_EQ(source->bitmap, bitmap);
    // A refused bitmap stays with the caller, who has to release it. The accepted one is left to
    // its texture.
    BitmapManagerDefault::instance.Unload(sized);

    // Once the pixels are gone nothing can be copied.
    source->UnnecessaryBitmapDataDeallocate();
    EXPECT_EQ(TextureManagerOpenGL::instance.CloneCreate(source, theAllocatorBitmapData, HEAP_DEFAULT),
              nullptr);
    TextureManagerOpenGL::instance.Unload(source);
}
// Uses no fixture, as OpaqueCheck is static and is handed nothing but a bitmap. Formats without
// alpha count as opaque whatever their colours, and a single alpha below full is enough to refuse
// the others.
TEST(TextureOpaqueTest, OnlyEveryAlphaFullIsOpaque)
{
    // Two pixels of each format; the second one's alpha is the one under test.
    const struct
    {
        Bitmap::Format format;
        // RGBA4 keeps alpha in the lowest four bits of a little-endian 16-bit value: 0x0F, 0 is
        // black with alpha 15, which is full, while 0xFE, 0xFF is white with alpha 14 and so not
        // opaque.
        std::string pixels;
        bool opaque;
    } cases[] = {
        {Bitmap::RGB8, ByteText({1, 2, 3, 4, 5, 6}), true},
        {Bitmap::BGR8, ByteText({1, 2, 3, 4, 5, 6}), true},
        {Bitmap::RGB565, ByteText({0, 0, 0, 0}), true},
        {Bitmap::RGBA8, ByteText({0, 0, 0, 255, 0, 0, 0, 255}), true},
        {Bitmap::RGBA8, ByteText({255, 255, 255, 255, 255, 255, 255, 254}), false},
        {Bitmap::BGRA8, ByteText({0, 0, 0, 255, 255, 255, 255, 0}), false},
        {Bitmap::LA8, ByteText({0, 255, 0, 255}), true},
        {Bitmap::LA8, ByteText({255, 255, 255, 128}), false},
        {Bitmap::RGBA4, ByteText({0x0F, 0, 0xFF, 0xFF}), true},
        {Bitmap::RGBA4, ByteText({0x0F, 0, 0xFE, 0xFF}), false},
    };
    for (const auto& c : cases)
    {
        // A writable copy, since the cases are const. Declared before the bitmap, it outlives the
        // bitmap that is given its address.
        std::string pixels = c.pixels;
        Bitmap bitmap;
        bitmap.DataSet(&pixels[0], Point2<int>(2, 1), c.format);
        EXPECT_EQ(TextureOpenGL::OpaqueCheck(&bitmap), c.opaque) << int(c.format) << " " << c.opaque;
    }
}

} // namespace
