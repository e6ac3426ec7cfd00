/*
 * Serves as the PNG entry point: reading hands the whole file to a PNGReader, while writing first
 * maps the bitmap's format to a colour type and pixel size, then hands the bitmap to a PNGWriter.
 */
#include "BitmapLoaderPNG.h"

#include "Bitmap.h"
#include "Debug.h"
#include "PNGReader.h"
#include "PNGWriter.h"

namespace Velmora
{
BitmapLoaderPNG BitmapLoaderPNG::instance;
std::atomic<uint64_t> BitmapLoaderPNG::decodeCount(0);

// Colour types 1 and 5 are not defined by PNG and hold 0; type 3 holds 1 because a palette pixel
// is a single index.
const int ElementsPerColourType[7] = {1, 0, 3, 1, 2, 0, 4};

Bitmap* BitmapLoaderPNG::Load(File* file, Allocator* dataAllocator, HeapID heap, HeapID tempHeap)
{
    QUIB_ASSERT(file);
    QUIB_ASSERT(dataAllocator);
    // Relaxed order is enough, as no other data is published through this counter.
    decodeCount.fetch_add(1, std::memory_order_relaxed);
    PNGReader reader(file, dataAllocator, heap, tempHeap);
    return reader.Read();
}

uint64_t BitmapLoaderPNG::DecodeCountGet()
{
    return decodeCount.load(std::memory_order_relaxed);
}

bool BitmapLoaderPNG::Save(Bitmap* bitmap, File* file, HeapID heap)
{
    QUIB_ASSERT(bitmap);
    QUIB_ASSERT(file);
    int colourType;
    int bytesPerPixel;
    switch (bitmap->FormatGet())
    {
        case Bitmap::RGB8:
        case Bitmap::BGR8:
            colourType = 2;
            bytesPerPixel = 3;
            break;
        case Bitmap::RGBA8:
        case Bitmap::BGRA8:
            colourType = 6;
            bytesPerPixel = 4;
            break;
        default:
            WarningPrintf("BimapLoaderPNG::Save -- Format not supported: %d\n",
                          static_cast<int>(bitmap->FormatGet()));
            return false;
    }
    // Checked after the switch, so an unsupported format without data returns false instead of
    // asserting.
    QUIB_ASSERT(bitmap->DataGet());
    PNGWriter writer(bitmap, file, heap);
    return writer.Write(colourType, bytesPerPixel);
}
} // namespace Velmora
