/*
 * Tests bitmap storage, pixel operations and format conversion, then loading pictures by name. The
 * first fixture builds bitmaps through the shared manager but gives them pixels from its own
 * allocator, so a test can read the size asked for and count releases. Pixel tests fill a bitmap
 * with known bytes, apply one operation and compare the pixels with values worked out separately.
 * Warnings land in an alert recorder and log lines in a log recorder, where the tests check their
 * text. Bitmaps made by the manager go back through Unload while their allocator still exists.
 */
#include "Bitmap.h"
#include "BitmapLoaderPNG.h"
#include "BitmapManagerDefault.h"
#include "ColorRGBA8.h"
#include "Debug.h"
#include "File.h"
#include "GraphicsPathManager.h"
#include "Memory.h"
#include "TestSupport.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

using namespace Velmora;

namespace
{
// Hands out engine blocks and remembers the size last asked for.
class RecordingAllocator : public Allocator
{
public:
    void* Allocate(size_t size) override
    {
        lastSize = size;
        return _QuibMallocEx(size, HEAP_DEFAULT, 8);
    }
    void Deallocate(void* pointer) override
    {
        // Counts calls, so releasing the same pixels twice would show up as an extra one.
        ++releases;
        QuibFree(pointer);
    }
    size_t lastSize = 0;
    int releases = 0;
};

class BitmapTest : public ::testing::Test
{
protected:
    void SetUp() override { QuibMemoryInit(); }

    // Takes the pixels from the fixture's allocator and zeroes them. The copy, clear and bounds
    // tests rely on an untouched pixel being zero. The caller must Unload the result.
    Bitmap* Make(int width, int height, Bitmap::Format format)
    {
        Bitmap* bitmap = BitmapManagerDefault::instance.BitmapCreate(format, HEAP_DEFAULT);
        bitmap->Allocate(Point2<int>(width, height), format, &allocator);
        bitmap->Clear();
        return bitmap;
    }

    // Every pixel of an RGBA8 bitmap numbered: (x, y, index, 255).
    Bitmap* Numbered(int width, int height)
    {
        Bitmap* bitmap = Make(width, height, Bitmap::RGBA8);
        for (int y = 0; y < height; ++y)
        {
            for (int x = 0; x < width; ++x)
            {
                // The casts keep the low eight bits, which loses nothing at the sizes used here.
                // In a 10 by 10 bitmap pixel (3, 2) holds (3, 2, 23, 255), and the last index is
                // 99.
                ColorRGBA8 colour(static_cast<unsigned char>(x), static_cast<unsigned char>(y),
                                  static_cast<unsigned char>(y * width + x), 255);
                bitmap->PixelSet(&colour, Point2<int>(x, y));
            }
        }
        return bitmap;
    }

    // PixelGet fills as many bytes as one pixel of the bitmap's format takes, so this helper suits
    // the four-byte formats. Tests of smaller formats pass buffers of their own.
    static ColorRGBA8 At(Bitmap* bitmap, int x, int y)
    {
        ColorRGBA8 colour;
        bitmap->PixelGet(&colour, Point2<int>(x, y));
        return colour;
    }

    RecordingAllocator allocator;
    TestSupport::AlertRecorder recorder;
};

// Letting go has two stages: Deallocate drops the pixels and the allocator but keeps size and
// format, while Deinit also resets these to 0 by 0 and RGB8.
TEST_F(BitmapTest, AllocateAsksForWholeBytesAndDeallocateKeepsTheShape)
{
    struct Case
    {
        int width;
        int height;
        Bitmap::Format format;
        size_t bytes;
    };
    // Bytes are width * height * bits per pixel, rounded up to whole bytes. SIZED4 shows the
    // rounding: 3 * 3 * 4 = 36 bits need 5 bytes.
    const Case cases[] = {{3, 5, Bitmap::RGB8, 45},      {3, 3, Bitmap::SIZED4, 5},
                          {2, 2, Bitmap::RGBA8, 16},     {5, 1, Bitmap::RGB565, 10},
                          {4, 4, Bitmap::WII_RGBA8, 64}, {1, 1, Bitmap::SIZED24, 3},
                          {7, 3, Bitmap::SIZED32, 84}};
    for (const Case& c : cases)
    {
        Bitmap bitmap;
        ASSERT_TRUE(bitmap.Allocate(Point2<int>(c.width, c.height), c.format, &allocator));
        EXPECT_EQ(allocator.lastSize, c.bytes) << c.format;
        bitmap.Deallocate();
        EXPECT_EQ(bitmap.DataGet(), nullptr);
        EXPECT_EQ(bitmap.AllocatorGet(), nullptr);
        EXPECT_EQ(bitmap.SizeGet(), Point2<int>(c.width, c.height));
        EXPECT_EQ(bitmap.FormatGet(), c.format);
        bitmap.Deinit();
        EXPECT_EQ(bitmap.SizeGet(), Point2<int>(0, 0));
        EXPECT_EQ(bitmap.FormatGet(), Bitmap::RGB8);
    }
    // One release for each of the seven cases, so Deinit after Deallocate does not release the
    // pixels again.
    EXPECT_EQ(allocator.releases, 7);
    // Sizes whose byte count overflows are refused before anything is allocated.
    EXPECT_EQ(Bitmap::DataSizeGet(Point2<int>(0x7FFFFFFF, 0x7FFFFFFF), Bitmap::RGBA8), 0u);
    // 2^32 pixels of four bytes make 2^34, more than 32 bits can hold, so the product must not be
    // computed in int.
    EXPECT_EQ(Bitmap::DataSizeGet(Point2<int>(65536, 65536), Bitmap::RGBA8), static_cast<size_t>(1) << 34);
    EXPECT_EQ(Bitmap::DataSizeGet(Point2<int>(-1, 5), Bitmap::RGBA8), 0u);
}

TEST_F(BitmapTest, AdoptedDataIsNeverReleased)
{
    // Twelve bytes hold 2 * 2 pixels of RGB8. They live on the stack, and DataSet leaves the
    // allocator null, so Deinit has nobody to return them to.
    unsigned char pixels[12] = {};
    Bitmap bitmap;
    bitmap.DataSet(pixels, Point2<int>(2, 2), Bitmap::RGB8);
    EXPECT_EQ(bitmap.DataGet(), pixels);
    EXPECT_EQ(bitmap.AllocatorGet(), nullptr);
    bitmap.Deinit();
    EXPECT_EQ(allocator.releases, 0);
}

TEST_F(BitmapTest, OpaqueBoundsByFormat)
{
    Bitmap* rgba = Make(10, 12, Bitmap::RGBA8);
    EXPECT_EQ(rgba->OpaqueBoundsGet(nullptr), Box2<int>(0, 0, 0, 0));
    // Alpha 1 already counts as opaque: the bounds look for a nonzero alpha, not for 255.
    ColorRGBA8 opaque(1, 2, 3, 1);
    rgba->PixelSet(&opaque, Point2<int>(5, 7));
    EXPECT_EQ(rgba->OpaqueBoundsGet(nullptr), Box2<int>(5, 7, 1, 1));
    rgba->PixelSet(&opaque, Point2<int>(2, 9));
    rgba->PixelSet(&opaque, Point2<int>(8, 3));
    // The marks (5, 7), (2, 9) and (8, 3) span x 2 to 8 and y 3 to 9, both ends included, hence 7
    // by 7.
    EXPECT_EQ(rgba->OpaqueBoundsGet(nullptr), Box2<int>(2, 3, 7, 7));
    // The rows of this box end at 7, which leaves out (2, 9). The other two marks span x 5 to 8
    // and y 3 to 7, and the result is in bitmap coordinates, not relative to the box.
    Box2<int> box(3, 0, 10, 8);
    EXPECT_EQ(rgba->OpaqueBoundsGet(&box), Box2<int>(5, 3, 4, 5));
    // Covers x -5 to -2, wholly outside, as the next box is by starting at row 12 of 12. An empty
    // overlap gives the zero box.
    Box2<int> left(-5, 0, 4, 4);
    EXPECT_EQ(rgba->OpaqueBoundsGet(&left), Box2<int>(0, 0, 0, 0));
    Box2<int> below(0, 12, 4, 4);
    EXPECT_EQ(rgba->OpaqueBoundsGet(&below), Box2<int>(0, 0, 0, 0));

    Bitmap* rgb = Make(10, 12, Bitmap::RGB8);
    EXPECT_EQ(rgb->OpaqueBoundsGet(nullptr), Box2<int>(0, 0, 10, 12));
    // RGB8 has no alpha, so the answer is the clipped box itself: x 4 to 23 becomes 4 to 9, and y
    // -2 to 2 becomes 0 to 2.
    Box2<int> overhanging(4, -2, 20, 5);
    EXPECT_EQ(rgb->OpaqueBoundsGet(&overhanging), Box2<int>(4, 0, 6, 3));

    // The alpha of each format with alpha, at (3, 2).
    struct Case
    {
        Bitmap::Format format;
        std::vector<unsigned char> pixel;
    };
    // RGBA4 keeps alpha in the low four bits of a 16-bit word: 0x0001 has alpha 1 and no colour,
    // 0xFFF0 full colour and alpha 0. Copying with memcpy keeps the machine's byte order.
    unsigned short rgba4 = 0x0001;
    unsigned short rgba4Clear = 0xFFF0;
    std::vector<unsigned char> rgba4Bytes(2), rgba4ClearBytes(2);
    memcpy(rgba4Bytes.data(), &rgba4, 2);
    memcpy(rgba4ClearBytes.data(), &rgba4Clear, 2);
    const Case cases[] = {{Bitmap::RGBA8, {0, 0, 0, 9}},
                          {Bitmap::BGRA8, {0, 0, 0, 9}},
                          {Bitmap::LA8, {0, 9}},
                          {Bitmap::RGBA4, rgba4Bytes}};
    for (const Case& c : cases)
    {
        Bitmap* bitmap = Make(6, 5, c.format);
        // Colour without alpha counts as transparent.
        std::vector<unsigned char> clear(c.pixel.size(), 0xFF);
        // Alpha is the last byte in the other three formats. In RGBA4 it shares a byte with blue,
        // so that clear pixel is replaced as a whole.
        clear.back() = 0;
        if (c.format == Bitmap::RGBA4)
        {
            clear = rgba4ClearBytes;
        }
        // Sits at the origin, so mistaking colour for opacity would stretch the bounds to (0, 0).
        bitmap->PixelSet(clear.data(), Point2<int>(0, 0));
        bitmap->PixelSet(c.pixel.data(), Point2<int>(3, 2));
        EXPECT_EQ(bitmap->OpaqueBoundsGet(nullptr), Box2<int>(3, 2, 1, 1)) << c.format;
        BitmapManagerDefault::instance.Unload(bitmap);
    }

    // WII_RGBA8: the alpha byte of pixel (5, 6) lies in tile 3 (second row of tiles), pair 9.
    Bitmap* wii = Make(8, 8, Bitmap::WII_RGBA8);
    // Tiles are 4 by 4 pixels and 64 bytes, two to a row here. Pixel (5, 6) is at (1, 2) within
    // tile 1 * 2 + 1 = 3, so its alpha lies at 192 + 16 + 2 = 210, first in its two-byte pair.
    static_cast<unsigned char*>(wii->DataGet())[3 * 64 + 2 * 8 + 1 * 2] = 1;
    EXPECT_EQ(wii->OpaqueBoundsGet(nullptr), Box2<int>(5, 6, 1, 1));

    Bitmap* sized = Make(4, 4, Bitmap::SIZED16A);
    // A format the scan does not support yields the full box and one warning. The count of one
    // also shows that the formats above raised none.
    EXPECT_EQ(sized->OpaqueBoundsGet(nullptr), Box2<int>(0, 0, 4, 4));
    ASSERT_EQ(recorder.alerts.size(), 1u);
    EXPECT_EQ(recorder.alerts[0], "Warning -- Bitmap::BoundsGet -- Unsupported format: 9\n");

    for (Bitmap* bitmap : {rgba, rgb, wii, sized})
    {
        BitmapManagerDefault::instance.Unload(bitmap);
    }
}

// Trimming one rectangle must trim the other by the same amount, or the copied picture would
// shift.
TEST_F(BitmapTest, CopyClipsBothRectanglesAlike)
{
    struct Case
    {
        const char* name;
        bool hasDestination;
        Box2<int> destination;
        bool hasSource;
        Box2<int> source;
        // Destination pixel (x, y) takes source pixel (x + dx, y + dy) inside this box.
        Box2<int> copied;
        int dx;
        int dy;
    };
    // With the destination at x -2, two columns fall off, so destination x 0 takes source x 2 and
    // 8 columns remain. With the source at x -4, destination x 4 takes source x 0 and 6 - 4 = 2
    // columns remain. At destination x 7, the 5 columns of the source are cut to 3.
    const Case cases[] = {
        {"whole", false, {}, false, {}, {0, 0, 10, 10}, 0, 0},
        {"destination left of the bitmap", true, {-2, 0, 10, 10}, false, {}, {0, 0, 8, 10}, 2, 0},
        {"destination above", true, {0, -3, 10, 10}, false, {}, {0, 0, 10, 7}, 0, 3},
        {"source left of the bitmap", false, {}, true, {-4, 1, 6, 3}, {4, 0, 2, 3}, -4, 1},
        {"overhanging right", true, {7, 2, 10, 10}, true, {0, 0, 5, 5}, {7, 2, 3, 5}, -7, -2},
        {"negative width", true, {0, 0, -1, 10}, false, {}, {0, 0, 0, 0}, 0, 0},
        {"outside", true, {12, 0, 5, 5}, false, {}, {0, 0, 0, 0}, 0, 0},
    };
    for (const Case& c : cases)
    {
        Bitmap* source = Numbered(10, 10);
        Bitmap* destination = Make(10, 10, Bitmap::RGBA8);
        // Copy gets local copies of the boxes, so the table stays as written. A null box stands
        // for the whole bitmap.
        Box2<int> destinationBox = c.destination;
        Box2<int> sourceBox = c.source;
        destination->Copy(source, c.hasDestination ? &destinationBox : nullptr,
                          c.hasSource ? &sourceBox : nullptr, Bitmap::COPY_OPTIONS_NONE);
        for (int y = 0; y < 10; ++y)
        {
            for (int x = 0; x < 10; ++x)
            {
                bool inside = x >= c.copied.x && x < c.copied.x + c.copied.width && y >= c.copied.y &&
                              y < c.copied.y + c.copied.height;
                // Outside the box the pixels must still be as Make left them. Numbered pixels have
                // alpha 255, so even a copied (0, 0) differs from an untouched pixel.
                ColorRGBA8 expected = inside ? At(source, x + c.dx, y + c.dy) : ColorRGBA8();
                ASSERT_EQ(At(destination, x, y), expected) << c.name << " at " << x << "," << y;
            }
        }
        BitmapManagerDefault::instance.Unload(source);
        BitmapManagerDefault::instance.Unload(destination);
    }
}

TEST_F(BitmapTest, BlendedCopyLaysSourceOverDestination)
{
    struct Case
    {
        ColorRGBA8 source;
        ColorRGBA8 destination;
        ColorRGBA8 expected;
    };
    // The half-transparent case fits a weight of 129 out of 256 with fractions dropped: 200 * 129
    // / 256 = 100, 100 * 129 / 256 = 50 and, for the destination's blue, 200 * 127 / 256 = 99.
    const Case cases[] = {
        {{10, 20, 30, 255}, {200, 200, 200, 255}, {10, 20, 30, 255}},  // opaque source wins
        {{10, 20, 30, 0}, {200, 150, 100, 255}, {200, 150, 100, 255}}, // transparent source keeps
        {{10, 20, 30, 0}, {200, 150, 100, 0}, {200, 150, 100, 0}},     // nothing at all: unchanged
        {{200, 100, 0, 128}, {0, 0, 200, 255}, {100, 50, 99, 255}},    // w = 129
        {{255, 255, 255, 128}, {0, 0, 0, 0}, {255, 255, 255, 129}},    // over nothing: the source, alpha 129
    };
    // One table serves both formats because the three colour channels blend alike, whichever byte
    // is red.
    for (Bitmap::Format format : {Bitmap::RGBA8, Bitmap::BGRA8})
    {
        for (const Case& c : cases)
        {
            Bitmap* source = Make(1, 1, format);
            Bitmap* destination = Make(1, 1, format);
            source->PixelSet(&c.source, Point2<int>(0, 0));
            destination->PixelSet(&c.destination, Point2<int>(0, 0));
            destination->Copy(source, nullptr, nullptr, Bitmap::COPY_OPTIONS_BLEND);
            EXPECT_EQ(At(destination, 0, 0), c.expected);
            BitmapManagerDefault::instance.Unload(source);
            BitmapManagerDefault::instance.Unload(destination);
        }
    }
    // Formats without alpha copy plainly.
    Bitmap* source = Make(1, 1, Bitmap::LA8);
    Bitmap* destination = Make(1, 1, Bitmap::LA8);
    unsigned char la[2] = {7, 0};
    source->PixelSet(la, Point2<int>(0, 0));
    // The source pixel has alpha 0, so a blend would keep the destination's 0. Getting 7 shows
    // that the option makes no difference for LA8.
    destination->Copy(source, nullptr, nullptr, Bitmap::COPY_OPTIONS_BLEND);
    unsigned char got[2];
    destination->PixelGet(got, Point2<int>(0, 0));
    EXPECT_EQ(got[0], 7);
    BitmapManagerDefault::instance.Unload(source);
    BitmapManagerDefault::instance.Unload(destination);
}

TEST_F(BitmapTest, ClearFillsTheClippedBox)
{
    struct Case
    {
        const char* name;
        Box2<int> box;
        Box2<int> filled;
    };
    // The box {-3, -3, 5, 4} spans x -3 to 1 and y -3 to 0, so 2 by 1 pixels remain in the corner.
    // The box {-3, 0, 3, 3} ends at x -1 and fills nothing.
    const Case cases[] = {
        {"inside", {1, 2, 3, 2}, {1, 2, 3, 2}},
        {"overhanging right", {6, 1, 10, 2}, {6, 1, 2, 2}},
        {"overhanging top left", {-3, -3, 5, 4}, {0, 0, 2, 1}},
        {"negative width", {2, 2, -1, 3}, {0, 0, 0, 0}},
        {"right of the bitmap", {8, 0, 3, 3}, {0, 0, 0, 0}},
        {"ends at the left edge", {-3, 0, 3, 3}, {0, 0, 0, 0}},
    };
    const unsigned char colour[3] = {9, 8, 7};
    for (const Case& c : cases)
    {
        Bitmap* bitmap = Make(8, 5, Bitmap::RGB8);
        bitmap->Clear(colour, &c.box);
        for (int y = 0; y < 5; ++y)
        {
            for (int x = 0; x < 8; ++x)
            {
                bool inside = x >= c.filled.x && x < c.filled.x + c.filled.width && y >= c.filled.y &&
                              y < c.filled.y + c.filled.height;
                unsigned char pixel[3];
                bitmap->PixelGet(pixel, Point2<int>(x, y));
                ASSERT_EQ(pixel[0], inside ? 9 : 0) << c.name << " at " << x << "," << y;
                ASSERT_EQ(pixel[2], inside ? 7 : 0) << c.name;
            }
        }
        bitmap->Clear(colour, nullptr);
        // A null box fills the whole bitmap. Index 8 * 5 * 3 - 1 = 119 is the third channel of the
        // bottom right pixel.
        EXPECT_EQ(static_cast<unsigned char*>(bitmap->DataGet())[8 * 5 * 3 - 1], 7);
        BitmapManagerDefault::instance.Unload(bitmap);
    }
}

TEST_F(BitmapTest, PreMultiplyAlphaTruncatesAndTouchesOnlyRGBA8)
{
    Bitmap* rgba = Make(2, 1, Bitmap::RGBA8);
    ColorRGBA8 half(200, 100, 50, 128);
    ColorRGBA8 full(200, 100, 50, 255);
    rgba->PixelSet(&half, Point2<int>(0, 0));
    rgba->PixelSet(&full, Point2<int>(1, 0));
    rgba->PreMultiplyAlpha();
    // Expected is channel * alpha / 255 without the fraction: 200 * 128 / 255 = 100.4 gives 100,
    // and 50 gives 25. Alpha itself stays, and alpha 255 must change nothing.
    EXPECT_EQ(At(rgba, 0, 0), ColorRGBA8(100, 50, 25, 128));
    EXPECT_EQ(At(rgba, 1, 0), full);
    Bitmap* bgra = Make(1, 1, Bitmap::BGRA8);
    bgra->PixelSet(&half, Point2<int>(0, 0));
    bgra->PreMultiplyAlpha();
    EXPECT_EQ(At(bgra, 0, 0), half);
    BitmapManagerDefault::instance.Unload(rgba);
    BitmapManagerDefault::instance.Unload(bgra);
}

TEST_F(BitmapTest, CloneCopiesThePixels)
{
    Bitmap* source = Numbered(5, 3);
    // Must outlive the clone, whose pixels Unload returns here. The source's pixels go back to the
    // fixture's allocator, so this one counts a single release.
    RecordingAllocator other;
    Bitmap* clone = source->Clone(&other, HEAP_DEFAULT);
    EXPECT_EQ(clone->AllocatorGet(), &other);
    EXPECT_EQ(clone->SizeGet(), source->SizeGet());
    EXPECT_EQ(memcmp(clone->DataGet(), source->DataGet(), 5 * 3 * 4), 0);
    BitmapManagerDefault::instance.Unload(clone);
    BitmapManagerDefault::instance.Unload(source);
    EXPECT_EQ(other.releases, 1);
}

TEST_F(BitmapTest, CreateWarnsForUnknownFormats)
{
    // A format number without an implementation of its own still yields a bitmap, along with a
    // warning, so the result is not null.
    Bitmap* bitmap =
        BitmapManagerDefault::instance.BitmapCreate(static_cast<Bitmap::Format>(13), HEAP_DEFAULT);
    ASSERT_NE(bitmap, nullptr);
    ASSERT_EQ(recorder.alerts.size(), 1u);
    EXPECT_EQ(recorder.alerts[0],
              "Warning -- BitmapManagerDefault::BitmapCreate -- No specific implementation "
              "defined for type \"13\".  Using default Bitmap.\n");
    BitmapManagerDefault::instance.Unload(bitmap);
}

TEST_F(BitmapTest, ConvertersPackTheChannels)
{
    Bitmap* rgba = Make(4, 4, Bitmap::RGBA8);
    Bitmap* rgb = Make(4, 4, Bitmap::RGB8);
    for (int i = 0; i < 16; ++i)
    {
        // Alpha runs from 0x00 to 0xFF in steps of 0x11 and so takes each four-bit value once. Red
        // wraps at the end: 0x12 * 15 = 270 is stored as 14.
        ColorRGBA8 colour(static_cast<unsigned char>(0x12 * i), static_cast<unsigned char>(0xF0 - i),
                          static_cast<unsigned char>(7 * i), static_cast<unsigned char>(0x11 * i));
        rgba->PixelSet(&colour, Point2<int>(i % 4, i / 4));
        // RGB8 takes the first three bytes of the colour, so both bitmaps hold the same colours
        // and rgba can supply the expected values in both rounds.
        rgb->PixelSet(&colour, Point2<int>(i % 4, i / 4));
    }
    BitmapManagerDefault& manager = BitmapManagerDefault::instance;
    for (Bitmap* source : {rgb, rgba})
    {
        bool alpha = source == rgba;
        Bitmap* rgba4 = manager.BitmapConvert(Bitmap::RGBA4, source, HEAP_DEFAULT, &allocator);
        Bitmap* rgb565 = manager.BitmapConvert(Bitmap::RGB565, source, HEAP_DEFAULT, &allocator);
        Bitmap* la8 = manager.BitmapConvert(Bitmap::LA8, source, HEAP_DEFAULT, &allocator);
        Bitmap* wii = manager.BitmapConvert(Bitmap::WII_RGBA8, source, HEAP_DEFAULT, &allocator);
        ASSERT_TRUE(rgba4 && rgb565 && la8 && wii);
        const unsigned char* tile = static_cast<const unsigned char*>(wii->DataGet());
        for (int i = 0; i < 16; ++i)
        {
            ColorRGBA8 c = At(rgba, i % 4, i / 4);
            // A source without alpha converts as fully opaque.
            unsigned a = alpha ? c.alpha : 255;
            unsigned short word;
            rgba4->PixelGet(&word, Point2<int>(i % 4, i / 4));
            // Pixel 5 of rgba is (0x5A, 0xEB, 0x23, 0x55). RGBA4 keeps the top four bits of each
            // channel, giving 0x5E25. RGB565 packs 11, 58 and 4 into 0x5F44, and the LA8 grey is
            // (90 + 235 + 35) / 3 = 120.
            EXPECT_EQ(word, ((c.red >> 4) << 12) | ((c.green >> 4) << 8) | ((c.blue >> 4) << 4) | (a >> 4));
            rgb565->PixelGet(&word, Point2<int>(i % 4, i / 4));
            EXPECT_EQ(word, ((c.red >> 3) << 11) | ((c.green >> 2) << 5) | (c.blue >> 3));
            unsigned char la[2];
            la8->PixelGet(la, Point2<int>(i % 4, i / 4));
            EXPECT_EQ(la[0], (c.red + c.green + c.blue) / 3);
            EXPECT_EQ(la[1], a);
            // The bitmap is a single tile, so i is also the index within it. The first 32 bytes
            // hold alpha and red pairs, the last 32 green and blue: pixel 5 uses bytes 10, 11, 42
            // and 43.
            EXPECT_EQ(tile[i * 2], a);
            EXPECT_EQ(tile[i * 2 + 1], c.red);
            EXPECT_EQ(tile[32 + i * 2], c.green);
            EXPECT_EQ(tile[32 + i * 2 + 1], c.blue);
        }
        for (Bitmap* bitmap : {rgba4, rgb565, la8, wii})
        {
            manager.Unload(bitmap);
        }
    }
    // Tiles need multiples of 4; other pairs have no converter.
    Bitmap* odd = Make(6, 8, Bitmap::RGB8);
    EXPECT_EQ(manager.BitmapConvert(Bitmap::WII_RGBA8, odd, HEAP_DEFAULT, &allocator), nullptr);
    // The single alert also shows that the eight conversions above were silent. It is checked
    // before the next refused conversion, which could add another.
    ASSERT_EQ(recorder.alerts.size(), 1u);
    EXPECT_EQ(recorder.alerts[0],
              "Warning -- BitmapManagerDefault::BitmapDataConvert -- No converter available "
              "for bitmap.\n");
    // Holds the 4 * 4 * 2 = 32 bytes of RGB565. BitmapDataConvert writes into the caller's buffer
    // and reports success, where BitmapConvert returns a bitmap.
    unsigned char out[64];
    EXPECT_FALSE(manager.BitmapDataConvert(out, Bitmap::RGB8, rgba));
    EXPECT_TRUE(manager.BitmapDataConvert(out, Bitmap::RGB565, rgba));
    for (Bitmap* bitmap : {rgba, rgb, odd})
    {
        manager.Unload(bitmap);
    }
}

// Picture files behind a modification time.
class TimedFileManager : public TestSupport::MemoryFileManager
{
public:
    int64_t ModificationTimeGet(const char* name) override
    {
        // The count comes first because files[name] would insert a missing name. Zero stands for
        // no such file, and the size makes the time depend on the file found.
        return files.count(name) ? 1000 + files[name].size() : 0;
    }
};

class BitmapManagerLoadTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        QuibMemoryInit();
        log.Start();
        // The path manager is a shared instance, so this setting outlasts the test.
        GraphicsPathManager::instance.Set(0, "Graphics");
    }
    void TearDown() override { log.Stop(); }
    // What was logged since the last call.
    std::string LogGet() { return log.Take(); }

    TestSupport::LogRecorder log;
    TestSupport::AlertRecorder recorder;
    TimedFileManager files;
};

TEST_F(BitmapManagerLoadTest, LoadsBehindTheGraphicsPathsAndNamesTheFileInEveryWarning)
{
    unsigned char pixels[2 * 2 * 4] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16};
    Bitmap source;
    source.DataSet(pixels, Point2<int>(2, 2), Bitmap::RGBA8);
    // Stored under the full name, since the manager adds the Graphics folder and the .png ending
    // to the name it is given.
    File* out = files.Open("Graphics/Sprites/Ball.png", FileManager::OPEN_WRITE, HEAP_TEMP);
    ASSERT_TRUE(BitmapLoaderPNG::instance.Save(&source, out, HEAP_TEMP));
    files.Close(out);
    // A PNG signature and header chunk take 8 + 25 = 33 bytes, so 40 bytes keep the header and
    // break off inside the next chunk.
    files.files["Graphics/Sprites/Bad.png"] = files.files["Graphics/Sprites/Ball.png"].substr(0, 40);
    // Same bytes, but outside the Graphics folder: the lookups must miss it for its place, not its
    // contents.
    files.files["Sprites/Root.png"] = files.files["Graphics/Sprites/Ball.png"];
    BitmapManagerDefault& manager = BitmapManagerDefault::instance;

    EXPECT_TRUE(manager.ExistsCheck("Sprites/Ball", &files));
    EXPECT_FALSE(manager.ExistsCheck("Sprites/Root", &files));
    EXPECT_EQ(manager.FileModificationTimeGet("Sprites/Ball", &files),
              static_cast<int64_t>(1000 + files.files["Graphics/Sprites/Ball.png"].size()));
    EXPECT_EQ(manager.FileModificationTimeGet("Sprites/Root", &files), 0);
    Bitmap* bitmap = manager.Load("Sprites/Ball", theAllocatorBitmapData, HEAP_DEFAULT, &files, HEAP_TEMP);
    ASSERT_NE(bitmap, nullptr);
    EXPECT_EQ(bitmap->FormatGet(), Bitmap::RGBA8);
    EXPECT_EQ(memcmp(bitmap->DataGet(), pixels, sizeof pixels), 0);
    manager.Unload(bitmap);
    EXPECT_EQ(LogGet(), "");

    EXPECT_EQ(manager.Load("Sprites/Bad", theAllocatorBitmapData, HEAP_DEFAULT, &files, HEAP_TEMP), nullptr);
    // The loader's line has no file name. The manager's second line supplies it.
    EXPECT_EQ(LogGet(), "BitmapLoaderPNG::Load -- Malformed or truncated file.\n"
                        "BitmapManagerDefault::Load -- unable to load bitmap: \"Sprites/Bad\"\n");
    EXPECT_EQ(manager.Load("Sprites/Root", theAllocatorBitmapData, HEAP_DEFAULT, &files, HEAP_TEMP), nullptr);
    EXPECT_EQ(LogGet(), "BitmapManagerDefault::Load -- unable to find bitmap: \"Sprites/Root\"\n");
    // The file still exists but cannot be opened, which is reported differently from a missing
    // one. The switch stays on, so this case comes last.
    files.failOpen = true;
    EXPECT_EQ(manager.Load("Sprites/Ball", theAllocatorBitmapData, HEAP_DEFAULT, &files, HEAP_TEMP), nullptr);
    EXPECT_NE(LogGet().find("BitmapManagerDefault::Load -- unable to open bitmap: \"Sprites/Ball\"\n"),
              std::string::npos);
    source.Deinit();
}
} // namespace
