/*
 * Holds a block of pixels with its size and format, and copies, blends, clears and measures it.
 * DataSizeGet decides how many bytes a size and format need, with 0 for a combination it rejects;
 * Allocate and Clone rely on it. The allocator field records ownership: it is set for memory from
 * Allocate and null for memory given to DataSet, and Deallocate frees only the former. The pixel
 * methods reach their data through PixelAddressGet, which expects rows without padding, and
 * rectangles are clipped to the bitmap before pixels are touched.
 */
#include "Bitmap.h"

#include "BitmapManagerDefault.h"
#include "ColorRGBA8.h"
#include "Debug.h"

#include <cstdint>
#include <cstring>

namespace Velmora
{
// Indexed by Format, so the order must match the enumeration. One entry is less than a byte, which
// is why DataSizeGet adds up bits before it rounds to bytes.
const int Bitmap::FORMAT_BITS_PER_PIXEL[FORMAT_COUNT] = {24, 32, 16, 16, 16, 24, 32, 32, 4, 16, 16, 24, 32};

namespace
{
bool OpaqueCheckGeneric(const ColorRGBA8& pixel)
{
    // Opaque here means not fully transparent: an alpha of 1 already counts.
    return pixel.alpha != 0;
}

bool OpaqueCheckGeneric(const ColorBGRA8& pixel)
{
    return pixel.alpha != 0;
}

bool OpaqueCheckGeneric(const ColorLA8& pixel)
{
    return pixel.alpha != 0;
}

// The 16-bit RGBA4 test: alpha in bits 0-3.
bool OpaqueCheckRGBA8(const unsigned short& pixel)
{
    return (pixel & 0xF) != 0;
}

// Scans area row by row and returns the bounds of the pixels at which opaqueAt(x, y) holds.
template <class OpaqueAt>
Box2<int> OpaqueBoundsFind(const Box2<int>& area, OpaqueAt opaqueAt)
{
    // The start values lie beyond any pixel, so the first hit replaces them all. A right of -1
    // after the scan means there was no hit, and the result is a default box.
    int left = INT32_MAX;
    int top = INT32_MAX;
    int right = -1;
    int bottom = -1;
    for (int y = area.y; y < area.y + area.height; ++y)
    {
        for (int x = area.x; x < area.x + area.width; ++x)
        {
            if (opaqueAt(x, y))
            {
                left = x < left ? x : left;
                right = x > right ? x : right;
                top = y < top ? y : top;
                // Rows are visited in rising order, so the latest hit is the lowest and needs no
                // comparison.
                bottom = y;
            }
        }
    }
    if (right < 0)
    {
        return Box2<int>();
    }
    // Both edges are inclusive, hence the + 1: hits at (2, 1) and (5, 3) give position (2, 1) and
    // size 4 by 3.
    return Box2<int>(left, top, right - left + 1, bottom - top + 1);
}

// The bounds of the pixels in area that pass the test.
template <class Pixel, bool (*OpaqueCheck)(const Pixel&)>
Box2<int> OpaqueBoundsGetHelper(const unsigned char* data, int width, const Box2<int>& area)
{
    return OpaqueBoundsFind(area,
                            [data, width](int x, int y)
                            {
                                Pixel pixel;
                                // Copying the bytes out avoids any demand on the alignment of
                                // data.
                                memcpy(&pixel, data + (static_cast<size_t>(y) * width + x) * sizeof(Pixel),
                                       sizeof(Pixel));
                                return OpaqueCheck(pixel);
                            });
}

// The bounds of the pixels in area whose alpha is not 0, in the 4x4 tiles of WII_RGBA8.
Box2<int> OpaqueBoundsGetHelperWiiRGBA8(const unsigned char* data, int width, const Box2<int>& area)
{
    return OpaqueBoundsFind(area,
                            [data, width](int x, int y)
                            {
                                // A tile takes 64 bytes and covers 4 by 4 pixels; alpha is the
                                // first byte of a pixel's pair in the first 32. In a bitmap 8
                                // wide, pixel (5, 2) lies in tile 1, at byte 64 + 16 + 2 = 82.
                                size_t tile = static_cast<size_t>(width / 4) * (y / 4) + x / 4;
                                return data[tile * 64 + (y % 4) * 8 + (x % 4) * 2] != 0;
                            });
}

// Lays the source pixel over the destination pixel; alpha is the fourth byte of both.
inline void BlendPixel(unsigned char* destination, const unsigned char* source)
{
    unsigned sourceAlpha = source[3];
    unsigned destinationAlpha = destination[3];
    // Source alpha 128 over destination alpha 255 gives alpha 254 and weight 129 of 256. A source
    // channel of 200 over 100 then becomes 150.
    unsigned alpha = sourceAlpha + (((255 - sourceAlpha) * destinationAlpha) >> 8);
    // Happens when the source alpha is 0 and the destination's is at most 1. The destination stays
    // as it is, and the division below is never by 0.
    if (alpha == 0)
    {
        return;
    }
    unsigned weight = (sourceAlpha * 256) / alpha;
    for (int channel = 0; channel < 3; ++channel)
    {
        destination[channel] = static_cast<unsigned char>(
            (source[channel] * weight + destination[channel] * (256 - weight)) >> 8);
    }
    // Worked out from the transparencies rather than taken from alpha, whose rounding can lose
    // one: an opaque destination stays at 255, where the sum above gives 254.
    destination[3] =
        static_cast<unsigned char>(255 - (((255 - destinationAlpha) * (255 - sourceAlpha)) >> 8));
}
} // namespace

size_t Bitmap::DataSizeGet(const Point2<int>& size, Format format)
{
    if (size.x <= 0 || size.y <= 0 || format < 0 || format >= FORMAT_COUNT)
    {
        return 0;
    }
    // This format is stored in whole 4 by 4 tiles, so other sizes are rejected.
    if (format == WII_RGBA8 && (size.x % 4 != 0 || size.y % 4 != 0))
    {
        return 0;
    }
    uint64_t bits;
    // The product is checked at each step, so a huge size gives 0 instead of a small wrapped value
    // that would lead to a block too short for its pixels.
    if (__builtin_mul_overflow(static_cast<uint64_t>(size.x), static_cast<uint64_t>(size.y), &bits) ||
        __builtin_mul_overflow(bits, static_cast<uint64_t>(FORMAT_BITS_PER_PIXEL[format]), &bits))
    {
        return 0;
    }
    // Rounds up to whole bytes: 3 by 3 pixels of 4 bits are 36 bits and need 5 bytes.
    uint64_t bytes = (bits + 7) / 8;
    if (bytes > SIZE_MAX / 2)
    {
        return 0;
    }
    return static_cast<size_t>(bytes);
}

bool Bitmap::Allocate(const Point2<int>& _dimensions, Format _format, Allocator* _allocator)
{
    QUIB_ASSERT(_allocator);
    QUIB_ASSERT((_format >= 0) && (_format < FORMAT_COUNT));
    QUIB_ASSERT(_dimensions.x && _dimensions.y);
    size_t bytes = DataSizeGet(_dimensions, _format);
    QUIB_ASSERT(bytes != 0);
    // Releases the old pixels before asking for new ones, so nothing of the earlier contents
    // survives. The new block is not cleared here.
    Deinit();
    data = _allocator->Allocate(bytes);
    QUIB_ASSERT(data);
    allocator = _allocator;
    size = _dimensions;
    format = _format;
    return true;
}

void Bitmap::Deinit()
{
    Deallocate();
    format = RGB8;
    size = Point2<int>();
}

void Bitmap::Deallocate()
{
    // Without an allocator the memory belongs to someone else and is only forgotten.
    if (allocator && data)
    {
        allocator->Deallocate(data);
    }
    data = nullptr;
    allocator = nullptr;
}

void Bitmap::DataSet(void* _data, const Point2<int>& _dimensions, Format _format)
{
    QUIB_ASSERT(_data);
    // Deinit leaves allocator null, which marks the new data as borrowed: the caller keeps it
    // alive while the bitmap uses it and releases it afterwards.
    Deinit();
    data = _data;
    size = _dimensions;
    format = _format;
}

void* Bitmap::PixelAddressGet(const Point2<int>& point) const
{
    QUIB_ASSERT(format != SIZED4);
    // For a width of 10 and 4 bytes per pixel, point (3, 2) lies at byte (20 + 3) * 4 = 92. The
    // point is not checked against the size, so callers must keep it inside.
    return static_cast<unsigned char*>(data) +
           (static_cast<size_t>(point.y) * size.x + point.x) * BytesPerPixelGet(format);
}

Bitmap* Bitmap::Clone(Allocator* _allocator, HeapID heap)
{
    QUIB_ASSERT(data);
    // The heap is for the bitmap object, while its pixels come from _allocator. The clone owns its
    // pixels even when this bitmap only borrows its own.
    Bitmap* clone = BitmapManagerDefault::instance.BitmapCreate(format, heap);
    clone->Allocate(size, format, _allocator);
    memcpy(clone->data, data, DataSizeGet(size, format));
    return clone;
}

Box2<int> Bitmap::OpaqueBoundsGet(const Box2<int>* box)
{
    Box2<int> area(0, 0, size.x, size.y);
    if (box)
    {
        // A box that misses the bitmap gives an empty result. One that overlaps it is clipped, so
        // the scan cannot leave the data.
        if (box->x + box->width < 1 || box->x >= size.x || box->y + box->height < 1 || box->y >= size.y)
        {
            return Box2<int>();
        }
        area.SetToIntersection(*box);
    }
    // Without pixels to test, the whole clipped area counts as opaque.
    if (!data)
    {
        return area;
    }
    const unsigned char* bytes = static_cast<const unsigned char*>(data);
    switch (format)
    {
        case RGBA8:
            return OpaqueBoundsGetHelper<ColorRGBA8, OpaqueCheckGeneric>(bytes, size.x, area);
        case BGRA8:
            return OpaqueBoundsGetHelper<ColorBGRA8, OpaqueCheckGeneric>(bytes, size.x, area);
        case RGBA4:
            return OpaqueBoundsGetHelper<unsigned short, OpaqueCheckRGBA8>(bytes, size.x, area);
        case LA8:
            return OpaqueBoundsGetHelper<ColorLA8, OpaqueCheckGeneric>(bytes, size.x, area);
        case WII_RGBA8:
            // Tiles exist only for whole 4x4 blocks: any other size has no reliable layout.
            if (size.x % 4 != 0 || size.y % 4 != 0)
            {
                return area;
            }
            return OpaqueBoundsGetHelperWiiRGBA8(bytes, size.x, area);
        // These formats have no alpha, so the answer is the area itself, without a scan.
        case RGB8:
        case RGB565:
        case BGR8:
            return area;
        default:
            WarningPrintf("Bitmap::BoundsGet -- Unsupported format: %d\n", static_cast<int>(format));
            return area;
    }
}

void Bitmap::Copy(Bitmap* sourceBitmap, Box2<int>* destinationBox, Box2<int>* sourceBox, CopyOptions options)
{
    QUIB_ASSERT(sourceBitmap);
    QUIB_ASSERT(data);
    void* sourceData = sourceBitmap->data;
    Format sourceFormat = sourceBitmap->format;
    QUIB_ASSERT(sourceData);
    QUIB_ASSERT(sourceFormat == format);
    QUIB_ASSERT(format != SIZED4);

    // Works on copies, so the caller's boxes are not changed by the clipping.
    Box2<int> destination = destinationBox ? *destinationBox : Box2<int>(0, 0, size.x, size.y);
    Box2<int> source = sourceBox ? *sourceBox : Box2<int>(0, 0, sourceBitmap->size.x, sourceBitmap->size.y);
    // Both rectangles lose the same columns and rows when one starts outside its bitmap.
    if (destinationBox)
    {
        if (destination.x < 0)
        {
            // A destination starting at x = -3 moves the source 3 columns to the right; the
            // intersection below then cuts the same 3 columns from the destination.
            source.x -= destination.x;
        }
        if (destination.y < 0)
        {
            source.y -= destination.y;
        }
    }
    if (sourceBox)
    {
        if (source.x < 0)
        {
            destination.x -= source.x;
        }
        if (source.y < 0)
        {
            destination.y -= source.y;
        }
    }
    // Negative extents are turned away before the boxes are intersected.
    if (destination.width < 0 || destination.height < 0 || source.width < 0 || source.height < 0)
    {
        return;
    }
    destination.SetToIntersection(Box2<int>(0, 0, size.x, size.y));
    source.SetToIntersection(Box2<int>(0, 0, sourceBitmap->size.x, sourceBitmap->size.y));
    if (destination.width <= 0 || destination.height <= 0 || source.width <= 0 || source.height <= 0)
    {
        return;
    }
    // Nothing is scaled: the smaller extent of the two boxes wins.
    int width = destination.width < source.width ? destination.width : source.width;
    int height = destination.height < source.height ? destination.height : source.height;
    size_t bytesPerPixel = BytesPerPixelGet(format);
    size_t destinationStride = static_cast<size_t>(size.x) * bytesPerPixel;
    size_t sourceStride = static_cast<size_t>(sourceBitmap->size.x) * bytesPerPixel;
    unsigned char* to =
        static_cast<unsigned char*>(PixelAddressGet(Point2<int>(destination.x, destination.y)));
    const unsigned char* from =
        static_cast<const unsigned char*>(sourceBitmap->PixelAddressGet(Point2<int>(source.x, source.y)));
    // BlendPixel needs four bytes with alpha last, so a blend asked for in another format becomes
    // a plain copy.
    bool blend = (options & COPY_OPTIONS_BLEND) && (format == RGBA8 || format == BGRA8);
    for (int row = 0; row < height; ++row)
    {
        if (blend)
        {
            for (int x = 0; x < width; ++x)
            {
                BlendPixel(to + x * 4, from + x * 4);
            }
        }
        else
        {
            // The source may be this same bitmap, so the two runs of a row can overlap, which
            // memcpy does not allow.
            memmove(to, from, width * bytesPerPixel);
        }
        to += destinationStride;
        from += sourceStride;
    }
}

void Bitmap::PixelGet(void* color, const Point2<int>& point)
{
    QUIB_ASSERT(color);
    QUIB_ASSERT(data);
    // The pixel is copied in the bitmap's own format, so color must have room for that many bytes.
    memcpy(color, PixelAddressGet(point), BytesPerPixelGet(format));
}

void Bitmap::PixelSet(const void* color, const Point2<int>& point)
{
    QUIB_ASSERT(color);
    QUIB_ASSERT(data);
    memcpy(PixelAddressGet(point), color, BytesPerPixelGet(format));
}

void Bitmap::Clear()
{
    QUIB_ASSERT(data);
    if (format == SIZED4 || format < 0 || format >= FORMAT_COUNT)
    {
        QUIB_ASSERT(false);
    }
    // Zero bytes also mean alpha 0 in the formats that have alpha, so those become fully
    // transparent.
    memset(data, 0, static_cast<size_t>(size.x) * size.y * BytesPerPixelGet(format));
}

void Bitmap::Clear(const void* color, const Box2<int>* box)
{
    QUIB_ASSERT(data);
    QUIB_ASSERT(color);
    QUIB_ASSERT(format != SIZED4);
    Box2<int> area(0, 0, size.x, size.y);
    if (box)
    {
        // A box with a negative extent or wholly outside the bitmap clears nothing.
        if (box->width < 0 || box->height < 0 || box->x >= size.x || box->x + box->width < 1 ||
            box->y >= size.y || box->y + box->height < 1)
        {
            return;
        }
        area.SetToIntersection(*box);
    }
    if (area.width <= 0 || area.height <= 0)
    {
        return;
    }
    size_t bytesPerPixel = BytesPerPixelGet(format);
    size_t stride = static_cast<size_t>(size.x) * bytesPerPixel;
    unsigned char* first = static_cast<unsigned char*>(PixelAddressGet(Point2<int>(area.x, area.y)));
    // Only the first row is filled pixel by pixel; the rows below are copied from it. An area of
    // 100 by 50 takes 100 small copies and 49 row copies.
    for (int x = 0; x < area.width; ++x)
    {
        memcpy(first + x * bytesPerPixel, color, bytesPerPixel);
    }
    for (int row = 1; row < area.height; ++row)
    {
        memcpy(first + row * stride, first, area.width * bytesPerPixel);
    }
}

void Bitmap::PreMultiplyAlpha()
{
    // Other formats are left unchanged without a warning.
    if (format != RGBA8 || !data)
    {
        return;
    }
    unsigned char* pixel = static_cast<unsigned char*>(data);
    size_t count = static_cast<size_t>(size.x) * size.y;
    for (size_t i = 0; i < count; ++i, pixel += 4)
    {
        // Alpha 128 turns a channel of 200 into 100, with the fraction cut off. Alpha itself is
        // kept, so a second call would darken the colours again.
        float factor = pixel[3] / 255.0f;
        pixel[0] = static_cast<unsigned char>(pixel[0] * factor);
        pixel[1] = static_cast<unsigned char>(pixel[1] * factor);
        pixel[2] = static_cast<unsigned char>(pixel[2] * factor);
    }
}
} // namespace Velmora
