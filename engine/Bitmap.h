#pragma once
// A rectangle of pixels in memory in one of thirteen pixel formats. Rows are stored top row
// first, each left to right, directly one after another (WII_RGBA8 is tiled, see below).
// Main thread only.

#include "Allocator.h"
#include "Box2.h"
#include "HeapID.h"
#include "Point2.h"

namespace Velmora
{
// Luminance and alpha bytes.
struct ColorLA8
{
    unsigned char luminance;
    unsigned char alpha;
};

// Blue, green, red and alpha bytes.
struct ColorBGRA8
{
    unsigned char blue;
    unsigned char green;
    unsigned char red;
    unsigned char alpha;
};

class Bitmap
{
public:
    enum Format
    {
        // Bytes red, green, blue.
        RGB8 = 0,
        // Bytes red, green, blue, alpha.
        RGBA8 = 1,
        // One 16-bit word in machine order: red 12-15, green 8-11, blue 4-7, alpha 0-3.
        RGBA4 = 2,
        // One 16-bit word: red 11-15, green 5-10, blue 0-4.
        RGB565 = 3,
        // Bytes luminance, alpha.
        LA8 = 4,
        // Three bytes; written and uploaded like RGB8.
        BGR8 = 5,
        // Four bytes with alpha last; written, uploaded and blended like RGBA8.
        BGRA8 = 6,
        // 4x4 tiles of 64 bytes, tiles across first; in a tile 16 (alpha, red) pairs, then 16
        // (green, blue) pairs, pixels in row-major order. Width and height are multiples of 4.
        WII_RGBA8 = 7,
        // Formats that are only sized: nothing but Allocate, Clone and Deallocate applies.
        SIZED4 = 8,
        SIZED16A = 9,
        SIZED16B = 10,
        SIZED24 = 11,
        SIZED32 = 12,
        FORMAT_COUNT = 13
    };

    // Bit set for Copy: bit 0 blends RGBA8 and BGRA8 pixels over the destination.
    enum CopyOptions
    {
        COPY_OPTIONS_NONE = 0,
        COPY_OPTIONS_BLEND = 1
    };

    static const int FORMAT_BITS_PER_PIXEL[FORMAT_COUNT];

    // Empty: no data, format RGB8, no allocator, size (0, 0).
    Bitmap() {}
    // Releases nothing: bitmaps end through BitmapManagerDefault::Unload or Deinit.
    virtual ~Bitmap() {}
    Bitmap(const Bitmap&) = delete;
    Bitmap& operator=(const Bitmap&) = delete;

    // Drops the old contents, then takes ceil(width * height * bits / 8) bytes from allocator.
    // The pixels are not cleared. A null allocator, a format out of range, a size that is not
    // positive or too large, or an allocator that returns nothing is an assertion failure.
    bool Allocate(const Point2<int>& size, Format format, Allocator* allocator);
    // Releases owned pixels; the bitmap becomes empty with format RGB8 and size (0, 0).
    void Deinit();
    // Releases owned pixels and forgets the data; format and size stay.
    void Deallocate();
    // Adopts memory the bitmap never releases (after Deinit). Asserts data.
    void DataSet(void* data, const Point2<int>& size, Format format);

    static int BitsPerPixelGet(Format format) { return FORMAT_BITS_PER_PIXEL[format]; }
    // Bytes per addressed pixel: bits / 8 rounded up.
    static int BytesPerPixelGet(Format format) { return (FORMAT_BITS_PER_PIXEL[format] + 7) >> 3; }
    // ceil(width * height * bits / 8); 0 when that does not fit in size_t, and for WII_RGBA8 when
    // the width or height is not a multiple of 4 (the tiles cover whole 4x4 blocks only).
    static size_t DataSizeGet(const Point2<int>& size, Format format);

    void* DataGet() const { return data; }
    Format FormatGet() const { return format; }
    Allocator* AllocatorGet() const { return allocator; }
    const Point2<int>& SizeGet() const { return size; }
    int WidthGet() const { return size.x; }
    int HeightGet() const { return size.y; }

    // Address of the pixel at point, unchecked. Not for SIZED4 (asserted).
    void* PixelAddressGet(const Point2<int>& point) const;

    // A copy of the pixels from allocator, owned by the caller (release with
    // BitmapManagerDefault::Unload). Asserts data.
    virtual Bitmap* Clone(Allocator* allocator, HeapID heap);
    // The smallest box holding every pixel with non-zero alpha inside box (the whole bitmap
    // when null); (0, 0, 0, 0) when there is none or box lies outside. Formats without alpha
    // and bitmaps without data give the searched area.
    virtual Box2<int> OpaqueBoundsGet(const Box2<int>* box);
    // Copies a rectangle of source (null box: the whole bitmap) into this bitmap, clipped to
    // both. Asserts source, both data and equal formats.
    virtual void Copy(Bitmap* source, Box2<int>* destinationBox, Box2<int>* sourceBox, CopyOptions options);
    // Copies the bytes of the pixel at point (which must lie inside) to colour.
    virtual void PixelGet(void* colour, const Point2<int>& point);
    // Copies colour into the pixel at point (which must lie inside).
    virtual void PixelSet(const void* colour, const Point2<int>& point);
    // Sets every byte to 0. Asserts data and a format other than SIZED4.
    virtual void Clear();
    // Fills box (clipped; the whole bitmap when null) with colour; nothing for an empty box.
    virtual void Clear(const void* colour, const Box2<int>* box);
    // RGBA8 with data: each colour channel times alpha / 255, truncated. Otherwise nothing.
    virtual void PreMultiplyAlpha();

private:
    void* data = nullptr;
    Format format = RGB8;
    Allocator* allocator = nullptr;
    Point2<int> size;
};
} // namespace Velmora
