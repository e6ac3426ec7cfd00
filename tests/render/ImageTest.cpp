// Images from PNG pictures and ".img" files: their segments, what they draw, sub-images, clones,
// opaque bounds, refusal of damaged files and sharing.
#include <epoxy/gl.h>

#include "DisplayTestSupport.h"
#include "ImageManagerOpenGL.h"
#include "ImageOpenGL.h"
#include "Platform/Screen.h"
#include "TestSupport.h"
#include "TextureManagerOpenGL.h"
#include "TextureOpenGL.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

using namespace Velmora;
using TestSupport::Picture;

namespace
{
// Large enough for the 300 x 300 pictures at the offsets used here, such as (10, 7). Expected
// builds its pictures at this size, so they can be compared with a frame pixel by pixel.
const Point2<int> SCREEN_SIZE(320, 320);
// Set as the clear colour and used by Expected as the starting picture. The blue of 64 makes a
// wrongly blended pixel differ from one over black.
const ColorRGBA8 IMAGE_BACKGROUND(0, 0, 64, 255);

// Fixture that runs real drawing against files kept in memory. A test stores bytes in files, gets
// an image through Load, draws it with Drawn and compares the frame with a picture computed by
// Expected.
class ImageTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The screen comes first, then the textures, then the images that are built from textures.
        // TearDown goes the other way round.
        TestSupport::ScreenStart(SCREEN_SIZE);
        Screen::instance.ClearColorSet(IMAGE_BACKGROUND);
        TextureManagerOpenGL::instance.Init(HEAP_DEFAULT);
        ImageManagerOpenGL::instance.Init(HEAP_DEFAULT);
    }
    void TearDown() override
    {
        // Also releases shared images that a test left loaded, which several tests here rely on.
        // It must come before the texture manager's Deinit, since the images still hold textures.
        ImageManagerOpenGL::instance.Deinit();
        TextureManagerOpenGL::instance.Deinit();
        TestSupport::ScreenStop();
    }
    // Takes the bare name, while the keys in files carry the folder and extension: "icon" is found
    // as "Graphics/icon.png" or "Graphics/icon.img". With flags 0 a repeated name gives the shared
    // image and one more reference.
    ImageOpenGL* Load(const char* name, int flags = 0)
    {
        return ImageManagerOpenGL::instance.Load(name, flags, nullptr, HEAP_DEFAULT, &files, HEAP_TEMP);
    }
    // Draws the image at position (optionally clipped) in a fresh frame and reads it back.
    Picture Drawn(ImageOpenGL* image, const Point2<float>& position, const Box2<float>* clip = nullptr,
                  const ColorRGBA8& colour = COLOR_RGBA8_WHITE)
    {
        Screen& screen = Screen::instance;
        screen.PreDraw();
        if (clip)
        {
            image->Draw(*clip, position, colour, 0.0f);
        }
        else
        {
            image->Draw(position, colour, 0.0f);
        }
        // Read before PostDraw, while the frame just drawn is still the current one.
        Picture frame = TestSupport::FrameRead();
        screen.PostDraw();
        return frame;
    }
    // A new fixture object is made for each test, so no test sees the files of another.
    TestSupport::MemoryFileManager files;
};

// A picture with a different colour at every pixel and some transparency.
Picture Pattern(int width, int height)
{
    Picture picture(width, height);
    for (int y = 0; y < height; ++y)
    {
        for (int x = 0; x < width; ++x)
        {
            // The casts let the colours wrap around: red at x 37 is 259 - 256 = 3. Alpha changes
            // in squares of 16 pixels, beginning with 160 at the top left, so blended and opaque
            // parts lie next to each other.
            picture.At(x, y) =
                ColorRGBA8(static_cast<unsigned char>(x * 7), static_cast<unsigned char>(y * 5),
                           static_cast<unsigned char>((x + y) * 3),
                           static_cast<unsigned char>((x / 16 + y / 16) % 2 ? 255 : 160));
        }
    }
    return picture;
}

// The screen after drawing the part (sx, sy, w, h) of a straight-alpha picture at (px, py).
Picture Expected(const Picture& picture, int px, int py, int sx = 0, int sy = 0, int w = -1, int h = -1,
                 float alphaScale = 1.0f)
{
    Picture screen(SCREEN_SIZE.x, SCREEN_SIZE.y, IMAGE_BACKGROUND);
    // A negative size stands for the whole picture's.
    w = w < 0 ? picture.width : w;
    h = h < 0 ? picture.height : h;
    // The blend below adds the source as it is, so its colours have to be multiplied by alpha
    // beforehand.
    Picture premultiplied = TestSupport::PreMultiplied(picture);
    for (int y = 0; y < h; ++y)
    {
        for (int x = 0; x < w; ++x)
        {
            int tx = px + x;
            int ty = py + y;
            // Parts beyond the screen are dropped, as they are in a real frame.
            if (tx < 0 || ty < 0 || tx >= screen.width || ty >= screen.height)
            {
                continue;
            }
            const ColorRGBA8& s = premultiplied.At(sx + x, sy + y);
            // The colour's alpha scales the source's colours and its alpha alike, since the pixels
            // are premultiplied.
            float a = s.alpha / 255.0f * alphaScale;
            ColorRGBA8& d = screen.At(tx, ty);
            // The cast cuts off the fraction, so 0.5 is added to round. The screen's alpha is left
            // at the background's 255. For white at alpha 128 the blue would be 128 + 64 * (1 -
            // 128 / 255), about 159.9, stored as 160.
            d.red = static_cast<unsigned char>(s.red * alphaScale + d.red * (1.0f - a) + 0.5f);
            d.green = static_cast<unsigned char>(s.green * alphaScale + d.green * (1.0f - a) + 0.5f);
            d.blue = static_cast<unsigned char>(s.blue * alphaScale + d.blue * (1.0f - a) + 0.5f);
        }
    }
    return screen;
}

// What one segment of a loaded picture should look like. The region's origin is not listed,
// because the test expects (0, 0) for each.
struct SegmentLayout
{
    // The position is where the segment lies in the whole image; the region is the part of its
    // texture that holds picture.
    float positionX, positionY, regionWidth, regionHeight;
    // Powers of two, so they can be larger than the region.
    int textureWidth, textureHeight;
};

// Large pictures are cut into several textures and small remainders are padded. 300 becomes 256 +
// 44, with the 44 in a texture 64 wide; 768 becomes 512 + 256 without padding; 100 x 60 stays
// whole in 128 x 64. The segments are compared by index, so their order, row by row from the left,
// is part of the check.
TEST_F(ImageTest, PngPicturesBecomePowerOfTwoSegments)
{
    struct Case
    {
        int width, height;
        std::vector<SegmentLayout> segments;
    } cases[] = {
        {1024, 768, {{0, 0, 1024, 512, 1024, 512}, {0, 512, 1024, 256, 1024, 256}}},
        {100, 60, {{0, 0, 100, 60, 128, 64}}},
        {64, 64, {{0, 0, 64, 64, 64, 64}}},
        {300,
         300,
         {{0, 0, 256, 256, 256, 256},
          {256, 0, 44, 256, 64, 256},
          {0, 256, 256, 44, 256, 64},
          {256, 256, 44, 44, 64, 64}}},
    };
    for (const Case& c : cases)
    {
        std::string name = "p" + std::to_string(c.width) + "x" + std::to_string(c.height);
        files.files["Graphics/" + name + ".png"] =
            TestSupport::PngBytes(Picture(c.width, c.height, COLOR_RGBA8_RED));
        ImageOpenGL* image = Load(name.c_str());
        ASSERT_TRUE(image) << name;
        ASSERT_EQ(image->SegmentCountGet(), static_cast<int>(c.segments.size())) << name;
        for (int i = 0; i < image->SegmentCountGet(); ++i)
        {
            const ImageSegment* segment = image->SegmentGet(i);
            const SegmentLayout& e = c.segments[i];
            EXPECT_EQ(segment->position, Point2<float>(e.positionX, e.positionY)) << name << " " << i;
            EXPECT_EQ(segment->region, Box2<float>(0, 0, e.regionWidth, e.regionHeight)) << name << " " << i;
            EXPECT_EQ(segment->texture->SizeGet(), Point2<int>(e.textureWidth, e.textureHeight))
                << name << " " << i;
            // These textures belong to the segment, unlike those of sub-images, which borrow them
            // from their sheet.
            EXPECT_TRUE(segment->textureOwned);
            // Shared images keep no pixels.
            EXPECT_EQ(segment->texture->bitmap->DataGet(), nullptr);
        }
        // The bounds are the picture's size, without the padding of its textures: 100 x 60, not
        // 128 x 64.
        EXPECT_EQ(*image->BoundsGet(),
                  Box2<float>(0, 0, static_cast<float>(c.width), static_cast<float>(c.height)));
        ImageManagerOpenGL::instance.Unload(image);
    }
}

TEST_F(ImageTest, ImagesDrawTheirPictureInEverySegment)
{
    Picture picture = Pattern(300, 300);
    files.files["Graphics/pattern.png"] = TestSupport::PngBytes(picture);
    ImageOpenGL* image = Load("pattern");
    // The cut at 256 in both directions is what makes this test meaningful: a misplaced segment
    // would show as a seam or a shift.
    ASSERT_EQ(image->SegmentCountGet(), 4);
    Picture frame = Drawn(image, Point2<float>(10, 7));
    EXPECT_EQ(TestSupport::PixelsDifferentCount(frame, Expected(picture, 10, 7), 2), 0);
    // Two triangles per segment.
    EXPECT_EQ(Screen::instance.polygonCount, 8);

    // Half-transparent modulation scales the premultiplied pixels.
    frame = Drawn(image, Point2<float>(0, 0), nullptr, ColorRGBA8(255, 255, 255, 128));
    // The same factor, 128 / 255, goes into the expected picture as alphaScale; the two -1 keep
    // the whole picture.
    EXPECT_EQ(
        TestSupport::PixelsDifferentCount(frame, Expected(picture, 0, 0, 0, 0, -1, -1, 128 / 255.0f), 2), 0);
}

TEST_F(ImageTest, OnlyOpaquePicturesInOpaqueColoursReplaceWhatIsBelow)
{
    // Opaque pictures are drawn without blending: the picture must be the blended one whenever a
    // texel or the colour lets the background through.
    Picture opaque = Pattern(32, 32);
    // Pattern has squares with alpha 160, which are all raised to 255 here.
    for (int y = 0; y < opaque.height; ++y)
    {
        for (int x = 0; x < opaque.width; ++x)
        {
            opaque.At(x, y).alpha = 255;
        }
    }
    // Differs in the single last texel, so a test for opaqueness that looked at a sample or
    // stopped early would be caught.
    Picture holed = opaque;
    holed.At(31, 31).alpha = 0;
    files.files["Graphics/opaque.png"] = TestSupport::PngBytes(opaque);
    files.files["Graphics/holed.png"] = TestSupport::PngBytes(holed);
    const struct
    {
        const char* name;
        // A reference to one of the two local pictures above, which outlive the table.
        const Picture& picture;
        unsigned char alpha;
        // Describes the texture alone. The second row keeps true although its colour has alpha
        // 128: whether to blend depends on both.
        bool opaque;
    } cases[] = {
        {"opaque", opaque, 255, true},
        {"opaque", opaque, 128, true},
        {"holed", holed, 255, false},
    };
    Screen& screen = Screen::instance;
    for (const auto& c : cases)
    {
        ImageOpenGL* image = Load(c.name);
        // 32 x 32 fits in one texture, so there is only this segment. The name is copied because
        // it is still needed after the image is unloaded.
        const unsigned texture = image->segments[0].texture->TextureIDGet();
        EXPECT_EQ(screen.TextureOpaqueCheck(texture), c.opaque) << c.name;
        Picture frame = Drawn(image, Point2<float>(10, 7), nullptr, ColorRGBA8(255, 255, 255, c.alpha));
        Picture expected = Expected(c.picture, 10, 7, 0, 0, -1, -1, c.alpha / 255.0f);
        EXPECT_EQ(TestSupport::PixelsDifferentCount(frame, expected, 2), 0) << c.name << " " << int(c.alpha);
        // Drawing without blending must not leave it switched off for whatever is drawn next.
        EXPECT_TRUE(glIsEnabled(GL_BLEND));
        ImageManagerOpenGL::instance.Unload(image);
        // A texture name handed back and made again is not taken as opaque from before.
        screen.TextureRelease(texture);
        // A new texture could get the same name with transparent texels; a leftover mark would
        // then make it cover what is below.
        EXPECT_FALSE(screen.TextureOpaqueCheck(texture));
    }
}

// Compares quads trimmed to the visible texels with the same quads drawn whole, then checks when
// an empty picture may be left out. The second part relies on the first having dropped the disc's
// record with TextureRelease.
TEST_F(ImageTest, QuadsCutToTheTexelsThatShowDrawTheSamePicture)
{
    // A soft disc in the middle of a clear square, and a square with nothing in it.
    Picture disc(64, 64, ColorRGBA8(0, 0, 0, 0));
    for (int y = 0; y < disc.height; ++y)
    {
        for (int x = 0; x < disc.width; ++x)
        {
            // Distance from (30, 36), off the square's centre, so that a trimmed quad shifted or
            // mirrored would not match by chance.
            const float d = std::sqrt(float((x - 30) * (x - 30) + (y - 36) * (y - 36)));
            if (d < 12.0f)
            {
                // Opaque up to a distance of 8, then fading: at 10 alpha is (12 - 10) * 60 = 120.
                // Pixels at 12 or more keep the clear colour.
                disc.At(x, y) =
                    ColorRGBA8(static_cast<unsigned char>(x * 4), 200, static_cast<unsigned char>(y * 4),
                               static_cast<unsigned char>(d < 8.0f ? 255 : (12.0f - d) * 60.0f));
            }
        }
    }
    files.files["Graphics/disc.png"] = TestSupport::PngBytes(disc);
    files.files["Graphics/clear.png"] = TestSupport::PngBytes(Picture(64, 64, ColorRGBA8(0, 0, 0, 0)));
    ImageOpenGL* image = Load("disc");
    ImageOpenGL* clear = Load("clear");
    Screen& screen = Screen::instance;
    // Upright, turned and scaled, half a pixel off, and one sheet cell of it.
    auto drawn = [&]()
    {
        screen.PreDraw();
        image->Draw(Point2<float>(10, 10), COLOR_RGBA8_WHITE, 0.0f);
        screen.MatrixPush();
        screen.MatrixTranslate(Point3<float>(160, 40, 0));
        screen.MatrixPreRotate(35.0f);
        screen.MatrixPreScale(Point3<float>(2.5f, 1.5f, 1));
        // Turned and stretched, the trimmed edge no longer follows pixel rows, and filtering reads
        // neighbouring texels. The cut must leave room for both.
        image->Draw(Point2<float>(0, 0), ColorRGBA8(255, 255, 255, 200), 0.0f);
        screen.MatrixPop();
        image->Draw(Point2<float>(20.5f, 200.25f), COLOR_RGBA8_WHITE, 0.0f);
        // The cell covers 16 to 47 in both directions, and the disc spans x 19 to 41 and y 25 to
        // 47, so it is wholly inside, touching the cell's last row.
        const Box2<float> cell(16, 16, 32, 32);
        image->Draw(cell, Point2<float>(200, 200), COLOR_RGBA8_WHITE, 0.0f);
        Picture frame = TestSupport::FrameRead();
        screen.PostDraw();
        return frame;
    };
    // Must be drawn before the record is released, since trimming depends on it.
    Picture cut = drawn();
    // Without the record of what shows the quads are drawn whole.
    screen.TextureRelease(image->segments[0].texture->TextureIDGet());
    Picture whole = drawn();
    // Compared with 0, not the 2 used for computed pictures: both frames come from the same
    // drawing path and have to agree exactly.
    EXPECT_EQ(TestSupport::PixelsDifferentCount(cut, whole, 0), 0);
    // Two empty frames would also be equal, so this makes sure that the disc is really there.
    EXPECT_GT(
        TestSupport::PixelsDifferentCount(cut, Picture(SCREEN_SIZE.x, SCREEN_SIZE.y, IMAGE_BACKGROUND), 0),
        1000);

    // A picture with nothing to show adds no quad, unless its quad writes depth.
    for (bool depthWrites : {false, true})
    {
        screen.PreDraw();
        // Set before the draw, because the decision to leave out the quad depends on it: even an
        // invisible quad changes the depth buffer while writes are on.
        glDepthMask(depthWrites ? GL_TRUE : GL_FALSE);
        glEnable(GL_DEPTH_TEST);
        // The counter runs on through the frame, so each step is measured as a difference. One
        // quad counts 2.
        const int before = screen.polygonCount;
        clear->Draw(Point2<float>(0, 0), COLOR_RGBA8_WHITE, 0.0f);
        EXPECT_EQ(screen.polygonCount - before, depthWrites ? 2 : 0);
        // The same when quads of a texture without a record began the gathering, after the
        // state had been read for other depth writes.
        screen.BatchFlush();
        // The opposite of what the loop is testing. Drawing and flushing under it leaves the
        // screen with a reading of the depth state that is out of date after the mask is set back.
        glDepthMask(depthWrites ? GL_FALSE : GL_TRUE);
        clear->Draw(Point2<float>(0, 0), COLOR_RGBA8_WHITE, 0.0f);
        screen.BatchFlush();
        glDepthMask(depthWrites ? GL_TRUE : GL_FALSE);
        // The disc's texture lost its record above, so this quad starts the new gathering without
        // the empty texture being looked at.
        image->Draw(Point2<float>(0, 0), COLOR_RGBA8_WHITE, 0.0f);
        // Taken after the disc was drawn, so that only the clear picture's quad is counted below.
        const int middle = screen.polygonCount;
        clear->Draw(Point2<float>(0, 0), COLOR_RGBA8_WHITE, 0.0f);
        EXPECT_EQ(screen.polygonCount - middle, depthWrites ? 2 : 0);
        // Quads still gathered would otherwise be drawn under the state set next.
        screen.BatchFlush();
        // Depth writes and the test are switched off again, so the next round and the other tests
        // start without them.
        glDepthMask(GL_FALSE);
        glDisable(GL_DEPTH_TEST);
        screen.PostDraw();
    }
    ImageManagerOpenGL::instance.Unload(image);
    ImageManagerOpenGL::instance.Unload(clear);
}

// Consecutive quads of one texture are gathered into one draw call. The overlaps are laid out so
// that sorting by texture, which would save more calls, would give a different picture.
TEST_F(ImageTest, QuadsOfOneTextureShareADrawCallAndKeepTheirOrder)
{
    files.files["Graphics/red.png"] = TestSupport::PngBytes(Picture(20, 20, ColorRGBA8(255, 0, 0, 255)));
    files.files["Graphics/green.png"] = TestSupport::PngBytes(Picture(20, 20, ColorRGBA8(0, 255, 0, 255)));
    ImageOpenGL* red = Load("red");
    ImageOpenGL* green = Load("green");
    Screen& screen = Screen::instance;
    screen.PreDraw();
    // Red, red, green over both, red over the green, a half-white rectangle over everything,
    // then red again over the rectangle.
    red->Draw(Point2<float>(0, 0), COLOR_RGBA8_WHITE, 0.0f);
    red->Draw(Point2<float>(40, 0), COLOR_RGBA8_WHITE, 0.0f);
    green->Draw(Point2<float>(10, 0), COLOR_RGBA8_WHITE, 0.0f);
    // A different colour does not end the run: it still shares a call with the green quad before
    // it.
    green->Draw(Point2<float>(30, 0), ColorRGBA8(255, 255, 255, 128), 0.0f);
    red->Draw(Point2<float>(25, 0), COLOR_RGBA8_WHITE, 0.0f);
    // Uses no image texture, so the gathered red quad has to be drawn before it. The red quad that
    // follows starts a call of its own.
    screen.RectangleFilledDraw(Box2<float>(0, 10, 100, 20), COLOR_RGBA8_WHITE);
    red->Draw(Point2<float>(60, 15), COLOR_RGBA8_WHITE, 0.0f);
    Picture frame = TestSupport::FrameRead();
    screen.PostDraw();
    // One call per run of one texture, one for the rectangle.
    EXPECT_EQ(screen.drawCallCount, 5);
    // Six images and the rectangle, 2 triangles each: 7 * 2. Gathering lowers the number of calls
    // but not that of triangles.
    EXPECT_EQ(screen.polygonCount, 14);

    // Points chosen where pictures overlap. At (47, 5) green at alpha 128 lies over red, which
    // gives red 255 * 127 / 255 = 127 and green 128. At (27, 5) the later red covers green, and at
    // (65, 20) it covers the white rectangle.
    const struct
    {
        int x, y;
        ColorRGBA8 colour;
    } cases[] = {
        {5, 5, ColorRGBA8(255, 0, 0, 255)},   {15, 5, ColorRGBA8(0, 255, 0, 255)},
        {27, 5, ColorRGBA8(255, 0, 0, 255)},  {47, 5, ColorRGBA8(127, 128, 0, 255)},
        {55, 5, ColorRGBA8(255, 0, 0, 255)},  {5, 15, COLOR_RGBA8_WHITE},
        {65, 20, ColorRGBA8(255, 0, 0, 255)}, {90, 5, IMAGE_BACKGROUND},
    };
    for (const auto& c : cases)
    {
        EXPECT_TRUE(TestSupport::ColorNear(frame.At(c.x, c.y), c.colour, 1))
            << c.x << "," << c.y << " " << int(frame.At(c.x, c.y).red) << " " << int(frame.At(c.x, c.y).green)
            << " " << int(frame.At(c.x, c.y).blue);
    }
    ImageManagerOpenGL::instance.Unload(red);
    ImageManagerOpenGL::instance.Unload(green);
}

TEST_F(ImageTest, ImgFilesDrawLikeThePng)
{
    Picture picture = Pattern(100, 60);
    files.files["Graphics/cut.png"] = TestSupport::PngBytes(picture);
    ImageOpenGL* fromPng = Load("cut");
    // Kept as the reference for the ".img" version; the last line checks it against the computed
    // picture too, so both cannot be wrong in the same way.
    Picture expected = Drawn(fromPng, Point2<float>(20, 30));

    // Cut differently: a 64x64 texture for the left 64 columns, a 64x64 texture holding the rest
    // at an offset inside it.
    Picture premultiplied = TestSupport::PreMultiplied(picture);
    // The values are the texture's size, the position in the image, the region in the texture and
    // the pixels. The second segment is placed at x 64 and is 36 wide, so the two add up to the
    // bounds of 100 x 60. The pixels are stored premultiplied.
    std::vector<TestSupport::ImgSegment> segments = {
        {64, 64, 0, 0, 0, 0, 64, 60, TestSupport::TexturePixels(premultiplied, 0, 0, 64, 60, 64, 64)},
        {64, 64, 64, 0, 0, 0, 36, 60, TestSupport::TexturePixels(premultiplied, 64, 0, 36, 60, 64, 64)},
    };
    // Texture pixels beyond the announced size are allowed (D larger than needed).
    segments[0].pixels += "pad";
    // The PNG stays in place, so the load after both references are gone has two files to choose
    // from.
    files.files["Graphics/cut.img"] = TestSupport::ImgBytes(Bitmap::RGBA8, segments);
    ImageOpenGL* fromImg =
        ImageManagerOpenGL::instance.Load("cut", 0, nullptr, HEAP_DEFAULT, &files, HEAP_TEMP);
    // Still the shared PNG image: one more reference to it.
    EXPECT_EQ(fromImg, fromPng);
    ImageManagerOpenGL::instance.Unload(fromImg);
    // The last reference: the shared image is freed, and the next Load has to read a file again.
    ImageManagerOpenGL::instance.Unload(fromPng);

    fromImg = Load("cut");
    ASSERT_TRUE(fromImg);
    // Two segments prove that the ".img" was taken: a 100 x 60 PNG gives just one.
    ASSERT_EQ(fromImg->SegmentCountGet(), 2);
    EXPECT_EQ(*fromImg->BoundsGet(), Box2<float>(0, 0, 100, 60));
    EXPECT_EQ(TestSupport::PixelsDifferentCount(Drawn(fromImg, Point2<float>(20, 30)), expected, 2), 0);
    EXPECT_EQ(TestSupport::PixelsDifferentCount(expected, Expected(picture, 20, 30), 2), 0);
}

// Each case spoils one thing in a file that is otherwise right. A damaged ".img" must be refused
// as a whole and the PNG loaded in its place, and the sizes differ so that the bounds tell which
// file was used.
TEST_F(ImageTest, DamagedImgFilesFallBackToThePng)
{
    Picture picture(4, 4, COLOR_RGBA8_GREEN);
    std::string pixels = TestSupport::TexturePixels(picture, 0, 0, 4, 4, 4, 4);
    TestSupport::ImgSegment good = {4, 4, 0, 0, 0, 0, 4, 4, pixels};
    TestSupport::ImgSegment shortData = good;
    // A 4 x 4 texture of 4 bytes a pixel needs 64.
    shortData.pixels.resize(20);
    TestSupport::ImgSegment noWidth = good;
    noWidth.textureWidth = 0;
    TestSupport::ImgSegment regionBeyond = good;
    // The region is still 4 wide, so it ends at 5 in a texture of 4.
    regionBeyond.regionX = 1;
    // Found by fuzzing: a tiled texture whose size is not whole 4x4 blocks.
    TestSupport::ImgSegment tiledOdd = {6, 6, 0, 0, 0, 0, 6, 6, std::string(6 * 6 * 4, 'x')};
    TestSupport::ImgSegment farAway = good;
    // Every ordered comparison with NaN is false, so a check that looks for values too small or
    // too large lets it pass. The case puts this segment after a good one, so the refusal comes
    // when one segment is already read.
    farAway.positionY = std::numeric_limits<float>::quiet_NaN();
    std::string payload = TestSupport::ImgPayload(Bitmap::RGBA8, {good});
    std::string negative = payload;
    // The highest byte of the little-endian count at the start of the payload: it sets the sign.
    negative[3] = '\xFF';
    std::string tooMany = payload;
    // Announces two segments while the payload holds one.
    tooMany[0] = 2;
    std::string hugeCount = payload;
    // Keeps the count positive but makes it 0x7F000001, about two thousand million, so memory must
    // not be set aside on its word.
    hugeCount[3] = 0x7F;
    std::string dataBeyond = payload;
    // Past the 8 bytes of the header and the segment's eight values of 4 bytes each, this is the
    // second byte of its data size.
    dataBeyond[8 + 32 + 1] = 0x10;
    struct Case
    {
        const char* label;
        std::string bytes;
    } cases[] = {
        {"no segments", TestSupport::ImgBytes(Bitmap::RGBA8, {})},
        {"negative count", TestSupport::ContainerBytes(negative)},
        {"more segments than stored", TestSupport::ContainerBytes(tooMany)},
        {"huge count", TestSupport::ContainerBytes(hugeCount)},
        {"data size beyond the payload", TestSupport::ContainerBytes(dataBeyond)},
        {"fewer pixels than the texture", TestSupport::ImgBytes(Bitmap::RGBA8, {shortData})},
        {"empty texture", TestSupport::ImgBytes(Bitmap::RGBA8, {noWidth})},
        {"region beyond the texture", TestSupport::ImgBytes(Bitmap::RGBA8, {regionBeyond})},
        {"position not a number", TestSupport::ImgBytes(Bitmap::RGBA8, {good, farAway})},
        {"unknown format", TestSupport::ImgBytes(static_cast<Bitmap::Format>(13), {good})},
        {"tiled, size not whole tiles", TestSupport::ImgBytes(Bitmap::WII_RGBA8, {tiledOdd})},
        {"header only", TestSupport::ContainerBytes(payload.substr(0, 8))},
        {"truncated stream", TestSupport::ImgBytes(Bitmap::RGBA8, {good}).substr(0, 20)},
    };
    // 8 x 2, against the 4 x 4 of the ".img" files.
    files.files["Graphics/fallback.png"] = TestSupport::PngBytes(Picture(8, 2, COLOR_RGBA8_RED));
    for (const Case& c : cases)
    {
        files.files["Graphics/fallback.img"] = c.bytes;
        ImageOpenGL* image = Load("fallback");
        ASSERT_TRUE(image) << c.label;
        EXPECT_EQ(*image->BoundsGet(), Box2<float>(0, 0, 8, 2)) << c.label;
        // Without this the next case would get the shared image back, and its bytes would never be
        // read.
        ImageManagerOpenGL::instance.Unload(image);
    }
    // The undamaged segment is accepted, so the refusals above come from the damage and not from
    // the way the test files are built.
    files.files["Graphics/fallback.img"] = TestSupport::ImgBytes(Bitmap::RGBA8, {good});
    ImageOpenGL* image = Load("fallback");
    EXPECT_EQ(*image->BoundsGet(), Box2<float>(0, 0, 4, 4));
    ImageManagerOpenGL::instance.Unload(image);

    // With neither file left, the load has to fail and say so on stderr, which is captured before
    // the call.
    files.files.clear();
    testing::internal::CaptureStderr();
    EXPECT_EQ(Load("fallback"), nullptr);
    std::string output = testing::internal::GetCapturedStderr();
    EXPECT_NE(output.find("ImageManagerOpenGL::Load -- Unable to load image: fallback\n"), std::string::npos);
}

TEST_F(ImageTest, ClippedDrawShowsOnlyThePartInsideTheClip)
{
    Picture picture = Pattern(64, 64);
    files.files["Graphics/square.png"] = TestSupport::PngBytes(picture);
    ImageOpenGL* image = Load("square");
    // The clip is given in the image's own coordinates. Its top left corner is drawn at the
    // position, so column 32 of the picture appears at x 10, as the arguments of Expected show.
    Box2<float> clip(32, 0, 32, 64);
    Picture frame = Drawn(image, Point2<float>(10, 10), &clip);
    EXPECT_EQ(TestSupport::PixelsDifferentCount(frame, Expected(picture, 10, 10, 32, 0, 32, 64), 2), 0);

    // Across the segments of a cut picture.
    Picture large = Pattern(300, 300);
    files.files["Graphics/large.png"] = TestSupport::PngBytes(large);
    ImageOpenGL* cut = Load("large");
    // Spans 200 to 290 and 230 to 280, across the cut at 256 in both directions, so all four
    // segments take part.
    clip = Box2<float>(200, 230, 90, 50);
    frame = Drawn(cut, Point2<float>(5, 6), &clip);
    EXPECT_EQ(TestSupport::PixelsDifferentCount(frame, Expected(large, 5, 6, 200, 230, 90, 50), 2), 0);
}

TEST_F(ImageTest, SubImagesShowASheetCellAndShareItsTextures)
{
    Picture sheet = Pattern(128, 64);
    files.files["Graphics/sheet.png"] = TestSupport::PngBytes(sheet);
    ImageOpenGL* image = Load("sheet");
    ImageManagerOpenGL& manager = ImageManagerOpenGL::instance;
    // Column 2, row 1 of 32x32 cells.
    ImageOpenGL* cell =
        manager.SubImageCreate(image, Box2<float>(64, 32, 32, 32), Point2<float>(-64, -32), HEAP_DEFAULT);
    ASSERT_TRUE(cell);
    ASSERT_EQ(cell->SegmentCountGet(), 1);
    // The region stays in the sheet's coordinates, while the offset (-64, -32) brings the cell's
    // position to (0, 0).
    EXPECT_EQ(cell->SegmentGet(0)->region, Box2<float>(64, 32, 32, 32));
    EXPECT_EQ(cell->SegmentGet(0)->position, Point2<float>(0, 0));
    EXPECT_EQ(cell->SegmentGet(0)->texture, image->SegmentGet(0)->texture);
    // The cell must not free the texture it borrows; the draw at the end of the test depends on
    // it.
    EXPECT_FALSE(cell->SegmentGet(0)->textureOwned);
    EXPECT_EQ(*cell->BoundsGet(), Box2<float>(0, 0, 32, 32));
    EXPECT_EQ(TestSupport::PixelsDifferentCount(Drawn(cell, Point2<float>(40, 50)),
                                                Expected(sheet, 40, 50, 64, 32, 32, 32), 2),
              0);
    // The box starts at 200 on a sheet 128 wide, so no segment touches it.
    EXPECT_EQ(manager.SubImageCreate(image, Box2<float>(200, 0, 10, 10), Point2<float>(0, 0), HEAP_DEFAULT),
              nullptr);

    // The sheet draws on after its cell is gone.
    manager.Unload(cell);
    EXPECT_EQ(TestSupport::PixelsDifferentCount(Drawn(image, Point2<float>(0, 0)), Expected(sheet, 0, 0), 2),
              0);
}

TEST_F(ImageTest, OpaqueBoundsAreExactOnlyForPrivateImages)
{
    Picture picture(300, 300);
    // In the second segment, at texel 270 - 256 = 14 of its texture. The bounds are right only if
    // the segment's position is added back.
    picture.At(270, 3) = COLOR_RGBA8_WHITE;
    files.files["Graphics/dot.png"] = TestSupport::PngBytes(picture);
    ImageOpenGL* privateImage = Load("dot", ImageManagerOpenGL::LOAD_FLAG_PRIVATE);
    ImageOpenGL* sharedImage = Load("dot");
    EXPECT_EQ(privateImage->OpaqueBoundsGet(nullptr), Box2<float>(270, 3, 1, 1));
    // A shared image has dropped its pixels, so the best it can give is the whole picture.
    EXPECT_EQ(sharedImage->OpaqueBoundsGet(nullptr), Box2<float>(0, 0, 300, 300));
    Box2<float> left(0, 0, 100, 300);
    // The box misses the dot, and a result without opaque pixels is an empty box at the origin.
    EXPECT_EQ(privateImage->OpaqueBoundsGet(&left), Box2<float>(0, 0, 0, 0));
    ImageManagerOpenGL::instance.Unload(privateImage);
}

TEST_F(ImageTest, SharedAndPrivateLoads)
{
    files.files["Graphics/icon.png"] = TestSupport::PngBytes(Pattern(16, 16));
    ImageManagerOpenGL& manager = ImageManagerOpenGL::instance;
    ImageOpenGL* first = Load("icon");
    ImageOpenGL* second = Load("icon");
    EXPECT_EQ(first, second);
    ImageOpenGL* privateOne = Load("icon", ImageManagerOpenGL::LOAD_FLAG_PRIVATE);
    ImageOpenGL* privateTwo = Load("icon", ImageManagerOpenGL::LOAD_FLAG_PRIVATE);
    EXPECT_NE(privateOne, first);
    EXPECT_NE(privateOne, privateTwo);
    // Private images keep their pixels, which cloning and exact bounds read.
    EXPECT_NE(privateOne->SegmentGet(0)->texture->bitmap->DataGet(), nullptr);
    // Two references to one shared name make one entry, and the private images are not entered.
    EXPECT_EQ(manager.counter.SizeGet(), 1);

    // A clone of a private image draws the same; a shared image has no pixels to clone.
    ImageOpenGL* clone = manager.CloneCreate(privateOne, theAllocatorBitmapData, HEAP_DEFAULT);
    ASSERT_TRUE(clone);
    // The clone has a texture of its own, so the two can be unloaded in any order.
    EXPECT_NE(clone->SegmentGet(0)->texture, privateOne->SegmentGet(0)->texture);
    EXPECT_EQ(TestSupport::PixelsDifferentCount(Drawn(clone, Point2<float>(3, 3)),
                                                Drawn(privateOne, Point2<float>(3, 3)), 0),
              0);
    EXPECT_EQ(manager.CloneCreate(first, theAllocatorBitmapData, HEAP_DEFAULT), nullptr);

    manager.Unload(clone);
    manager.Unload(privateOne);
    manager.Unload(privateTwo);
    manager.Unload(first);
    // Counts names and not references: second still holds the image.
    EXPECT_EQ(manager.counter.SizeGet(), 1);
    manager.Unload(second);
    EXPECT_EQ(manager.counter.SizeGet(), 0);
    // The manager's Deinit releases what is still shared.
    Load("icon");
    // Two references are deliberately left for TearDown to release.
    Load("icon");
}
// The pixels of the box (x, y, size, size) that are neither black nor white.
int GreysCount(const Picture& frame, int x, int y, int size)
{
    int greys = 0;
    for (int row = y; row < y + size; ++row)
    {
        for (int column = x; column < x + size; ++column)
        {
            const ColorRGBA8& c = frame.At(column, row);
            const bool black = TestSupport::ColorNear(c, COLOR_RGBA8_BLACK, 2);
            const bool white = TestSupport::ColorNear(c, COLOR_RGBA8_WHITE, 2);
            // The condition groups as (black || white), so a pixel near either one counts 0.
            greys += black || white ? 0 : 1;
        }
    }
    return greys;
}

// Image copies on whole pixels at their own size must keep the texels exact, while stretched or
// shifted ones are filtered. All four draws share one texture in one frame, so a filter chosen for
// one must not carry over to another.
TEST_F(ImageTest, PixelCopiesKeepTheirTexelsAndOtherPlacementsStayFiltered)
{
    // One-pixel checks: any blend of neighbouring texels shows as grey.
    Picture checks(32, 32);
    for (int y = 0; y < checks.height; ++y)
    {
        for (int x = 0; x < checks.width; ++x)
        {
            // Neighbours in a row or column always differ, so filtering cannot hide between equal
            // texels.
            checks.At(x, y) = (x + y) % 2 ? COLOR_RGBA8_WHITE : COLOR_RGBA8_BLACK;
        }
    }
    files.files["Graphics/checks.png"] = TestSupport::PngBytes(checks);
    ImageOpenGL* image = Load("checks");
    Screen& screen = Screen::instance;
    screen.PreDraw();
    // A copy, a stretched one, one half a pixel off, and a copy again after those.
    image->Draw(Point2<float>(10, 10), COLOR_RGBA8_WHITE, 0.0f);
    screen.MatrixPush();
    screen.MatrixTranslate(Point3<float>(100, 10, 0));
    // The picture now covers 64 x 64 pixels from (100, 10).
    screen.MatrixPreScale(Point3<float>(2, 2, 1));
    image->Draw(Point2<float>(0, 0), COLOR_RGBA8_WHITE, 0.0f);
    screen.MatrixPop();
    image->Draw(Point2<float>(200.5f, 10), COLOR_RGBA8_WHITE, 0.0f);
    // Repeats the first copy after the filtered draws, to show that their filter is not kept.
    image->Draw(Point2<float>(10, 100), COLOR_RGBA8_WHITE, 0.0f);
    Picture frame = TestSupport::FrameRead();
    screen.PostDraw();

    Picture expected = Expected(checks, 10, 10);
    Picture both = Expected(checks, 10, 100);
    for (int y = 0; y < 32; ++y)
    {
        for (int x = 0; x < 32; ++x)
        {
            // Expected paints a single picture, so the second copy is moved over from a screen of
            // its own.
            expected.At(10 + x, 100 + y) = both.At(10 + x, 100 + y);
        }
    }
    int wrong = 0;
    // The area takes in both copies and background around them, but ends well before the stretched
    // picture at x 100.
    for (int y = 0; y < 150; ++y)
    {
        for (int x = 0; x < 50; ++x)
        {
            // No tolerance: one blended texel, or one spilled past the edge, fails.
            wrong += TestSupport::ColorNear(frame.At(x, y), expected.At(x, y), 0) ? 0 : 1;
        }
    }
    EXPECT_EQ(wrong, 0);
    // Inside the stretched and the shifted pictures every pixel blends two texels or more.
    EXPECT_GT(GreysCount(frame, 102, 12, 60), 60 * 60 * 9 / 10);
    // Counted 2 or more pixels inside the edges, over 28 x 28. More than 705 of those 784 have to
    // be grey, so a few near black or white are allowed.
    EXPECT_GT(GreysCount(frame, 202, 12, 28), 28 * 28 * 9 / 10);
}

} // namespace
