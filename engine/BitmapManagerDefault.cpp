/*
 * Finds PNG pictures by name, manages the life of bitmaps and repacks RGB8 or RGBA8 pixels into
 * four other formats. Loading builds a path, looks it up through the FileManager, opens the file
 * and passes it to the PNG loader. Conversion first asks BitmapConvertHelperGet for a function
 * matching both formats, then runs it on a new bitmap or on caller memory. The functions are
 * templates over the presence of alpha and do not check the source themselves, so that choice is
 * what keeps their reads valid.
 */
#include "BitmapManagerDefault.h"

#include "BitmapLoaderPNG.h"
#include "Debug.h"
#include "File.h"
#include "FileManager.h"
#include "UTF8.h"

#include <cstring>

namespace Velmora
{
BitmapManagerDefault BitmapManagerDefault::instance;

namespace
{
// Has to hold the name, the four characters of ".png" and the terminator, which leaves 255 bytes
// for the name.
const int BITMAP_PATH_SIZE = 260;
const int WII_TILE = 4;

// Source pixels as red, green, blue, alpha (alpha 255 for RGB8).
template <bool HAS_ALPHA>
inline void SourcePixelGet(const unsigned char* pixels, size_t index, unsigned char* rgba)
{
    // HAS_ALPHA sets the stride and must match the source: pixel 2 starts at byte 8 with alpha and
    // at byte 6 without. A wrong choice would mix channels of neighbouring pixels or read past the
    // end.
    const unsigned char* pixel = pixels + index * (HAS_ALPHA ? 4 : 3);
    rgba[0] = pixel[0];
    rgba[1] = pixel[1];
    rgba[2] = pixel[2];
    rgba[3] = HAS_ALPHA ? pixel[3] : 255;
}

// Hands every source pixel, in storage order, to write with its index; returns true.
template <bool HAS_ALPHA, class PixelWrite>
bool PixelsConvert(Bitmap* source, PixelWrite write)
{
    const unsigned char* pixels = static_cast<const unsigned char*>(source->DataGet());
    // The width is widened before the multiplication, so the product is not limited to int. A
    // single running index works because rows follow one another without padding.
    size_t count = static_cast<size_t>(source->WidthGet()) * source->HeightGet();
    for (size_t i = 0; i < count; ++i)
    {
        unsigned char c[4];
        SourcePixelGet<HAS_ALPHA>(pixels, i, c);
        write(i, c);
    }
    return true;
}

// Keeps the top four bits of a channel. Without alpha the low four bits become 15, fully opaque:
// RGB8 (255, 128, 64) gives 15, 8, 4 and 15, the word 0xF84F.
template <bool HAS_ALPHA>
bool BitmapConvertHelperToRGBA4(void* destination, Bitmap* source)
{
    unsigned short* out = static_cast<unsigned short*>(destination);
    return PixelsConvert<HAS_ALPHA>(source,
                                    [out](size_t i, const unsigned char* c)
                                    {
                                        out[i] = static_cast<unsigned short>(
                                            ((c[0] >> 4) << 12) | ((c[1] >> 4) << 8) | ((c[2] >> 4) << 4) |
                                            (HAS_ALPHA ? (c[3] >> 4) : 15));
                                    });
}

// Drops the low three bits of red and blue and the low two of green; alpha is lost. For example
// (255, 128, 64) gives 31, 32 and 8, the word 0xFC08.
template <bool HAS_ALPHA>
bool BitmapConvertHelperToRGB565(void* destination, Bitmap* source)
{
    unsigned short* out = static_cast<unsigned short*>(destination);
    return PixelsConvert<HAS_ALPHA>(
        source, [out](size_t i, const unsigned char* c)
        { out[i] = static_cast<unsigned short>(((c[0] >> 3) << 11) | ((c[1] >> 2) << 5) | (c[2] >> 3)); });
}

// Luminance is the plain average of the three colours, truncated: (255, 128, 64) gives 447 / 3 =
// 149. The sum is formed in int, so it does not wrap at 255. An RGB8 source gets alpha 255.
template <bool HAS_ALPHA>
bool BitmapConvertHelperToLA8(void* destination, Bitmap* source)
{
    unsigned char* out = static_cast<unsigned char*>(destination);
    return PixelsConvert<HAS_ALPHA>(source,
                                    [out](size_t i, const unsigned char* c)
                                    {
                                        out[i * 2] = static_cast<unsigned char>((c[0] + c[1] + c[2]) / 3);
                                        out[i * 2 + 1] = c[3];
                                    });
}

// Walks the picture tile by tile and advances out by 64 bytes per tile. Pixel (5, 2) lies in the
// second tile at i = 9, so alpha and red go to bytes 82 and 83, green and blue to 114 and 115.
// Width and height must be multiples of 4, or PixelGet would be asked for points outside the
// source.
template <bool HAS_ALPHA>
bool BitmapConvertHelperToWiiRGBA8(void* destination, Bitmap* source)
{
    unsigned char* out = static_cast<unsigned char*>(destination);
    int width = source->WidthGet();
    int height = source->HeightGet();
    for (int tileY = 0; tileY < height; tileY += WII_TILE)
    {
        for (int tileX = 0; tileX < width; tileX += WII_TILE)
        {
            for (int i = 0; i < 16; ++i)
            {
                // PixelGet copies three bytes for an RGB8 source, so the preset 255 remains as its
                // alpha.
                unsigned char c[4] = {0, 0, 0, 255};
                source->PixelGet(c, Point2<int>(tileX + i % 4, tileY + i / 4));
                out[i * 2] = c[3];
                out[i * 2 + 1] = c[0];
                out[32 + i * 2] = c[1];
                out[32 + i * 2 + 1] = c[2];
            }
            out += 64;
        }
    }
    return true;
}

// The converters BitmapConvertHelperGet hands out, by source and target format.
const BitmapManagerDefault::ConvertHelper BitmapConvertHelper_RGB8_TO_RGBA4 =
    BitmapConvertHelperToRGBA4<false>;
const BitmapManagerDefault::ConvertHelper BitmapConvertHelper_RGBA8_TO_RGBA4 =
    BitmapConvertHelperToRGBA4<true>;
const BitmapManagerDefault::ConvertHelper BitmapConvertHelper_RGB8_TO_RGB565 =
    BitmapConvertHelperToRGB565<false>;
const BitmapManagerDefault::ConvertHelper BitmapConvertHelper_RGBA8_TO_RGB565 =
    BitmapConvertHelperToRGB565<true>;
const BitmapManagerDefault::ConvertHelper BitmapConvertHelper_RGB8_TO_LA8 = BitmapConvertHelperToLA8<false>;
const BitmapManagerDefault::ConvertHelper BitmapConvertHelper_RGBA8_TO_LA8 = BitmapConvertHelperToLA8<true>;
const BitmapManagerDefault::ConvertHelper BitmapConvertHelper_RGB8_TO_WII_RGBA8 =
    BitmapConvertHelperToWiiRGBA8<false>;
const BitmapManagerDefault::ConvertHelper BitmapConvertHelper_RGBA8_TO_WII_RGBA8 =
    BitmapConvertHelperToWiiRGBA8<true>;
} // namespace

// The format is checked for the warning but not stored; the bitmap stays empty with its default
// format until Allocate or DataSet gives it one.
Bitmap* BitmapManagerDefault::BitmapCreate(Bitmap::Format format, HeapID)
{
    if (format < 0 || format >= Bitmap::FORMAT_COUNT)
    {
        WarningPrintf(
            "BitmapManagerDefault::BitmapCreate -- No specific implementation defined for type \"%d\".  "
            "Using default Bitmap.\n",
            static_cast<int>(format));
    }
    return new Bitmap;
}

bool BitmapManagerDefault::ExistsCheck(const char* filename, FileManager* fileManager)
{
    QUIB_ASSERT(filename);
    QUIB_ASSERT(fileManager);
    char path[BITMAP_PATH_SIZE];
    // A name that cannot be formatted into the buffer counts as a picture that does not exist.
    if (!UTF8Snprintf(path, sizeof path, "%s.png", filename))
    {
        return false;
    }
    return fileManager->GraphicsPathExistsCheck(path);
}

Bitmap* BitmapManagerDefault::Load(const char* filename, Allocator* dataAllocator, HeapID heap,
                                   FileManager* fileManager, HeapID tempHeap)
{
    QUIB_ASSERT(filename);
    QUIB_ASSERT(dataAllocator);
    QUIB_ASSERT(fileManager);
    // Each picture loaded again (by every user of a broken one) warns of nothing new; the
    // reader's lines name no file.
    WarningOnceScope once(filename);
    char path[BITMAP_PATH_SIZE];
    // The separate existence check lets the log tell a missing picture from one that is present
    // but cannot be opened.
    if (!UTF8Snprintf(path, sizeof path, "%s.png", filename) || !fileManager->GraphicsPathExistsCheck(path))
    {
        WarningPrintf("BitmapManagerDefault::Load -- unable to find bitmap: \"%s\"\n", filename);
        return nullptr;
    }
    File* file = fileManager->GraphicsPathOpen(path, FileManager::OPEN_READ, tempHeap);
    if (!file)
    {
        WarningPrintf("BitmapManagerDefault::Load -- unable to open bitmap: \"%s\"\n", filename);
        return nullptr;
    }
    Bitmap* bitmap = BitmapLoaderPNG::instance.Load(file, dataAllocator, heap, tempHeap);
    // The loader leaves the file open, so it is closed here before the result is tested; success
    // and failure both pass this line.
    fileManager->Close(file);
    if (!bitmap)
    {
        WarningPrintf("BitmapManagerDefault::Load -- unable to load bitmap: \"%s\"\n", filename);
    }
    return bitmap;
}

void BitmapManagerDefault::Unload(Bitmap* bitmap)
{
    QUIB_ASSERT(bitmap);
    // The destructor releases no pixels, so deleting without Deinit first would leak the memory
    // taken from the bitmap's allocator.
    bitmap->Deinit();
    delete bitmap;
}

int64_t BitmapManagerDefault::FileModificationTimeGet(const char* filename, FileManager* fileManager)
{
    QUIB_ASSERT(filename);
    QUIB_ASSERT(fileManager);
    char path[BITMAP_PATH_SIZE];
    char foundPath[BITMAP_PATH_SIZE];
    // The search also reports where the picture was found. The time is asked for that path, since
    // the bare name is relative to the search paths.
    if (!UTF8Snprintf(path, sizeof path, "%s.png", filename) ||
        !fileManager->GraphicsPathExistsCheck(path, foundPath, sizeof foundPath))
    {
        return 0;
    }
    return fileManager->ModificationTimeGet(foundPath);
}

// The converter is looked up before anything is created, so an unsupported pair leaves nothing to
// release. The source is read but neither changed nor unloaded.
Bitmap* BitmapManagerDefault::BitmapConvert(Bitmap::Format format, Bitmap* sourceBitmap, HeapID heap,
                                            Allocator* allocator)
{
    QUIB_ASSERT(sourceBitmap);
    ConvertHelper helper = BitmapConvertHelperGet(format, sourceBitmap);
    if (!helper)
    {
        WarningPrintf("BitmapManagerDefault::BitmapDataConvert -- No converter available for bitmap.\n");
        return nullptr;
    }
    Bitmap* bitmap = BitmapCreate(format, heap);
    bitmap->Allocate(sourceBitmap->SizeGet(), format, allocator);
    // Until it is returned the new bitmap belongs to this method, so a converter reporting failure
    // must have it unloaded here.
    if (!helper(bitmap->DataGet(), sourceBitmap))
    {
        Unload(bitmap);
        return nullptr;
    }
    return bitmap;
}

// No buffer size is passed or checked: destination must hold Bitmap::DataSizeGet(source size,
// format) bytes. For RGBA4 and RGB565 it must also be aligned for 16-bit words.
bool BitmapManagerDefault::BitmapDataConvert(void* destination, Bitmap::Format format, Bitmap* sourceBitmap)
{
    QUIB_ASSERT(sourceBitmap);
    ConvertHelper helper = BitmapConvertHelperGet(format, sourceBitmap);
    if (!helper)
    {
        WarningPrintf("BitmapManagerDefault::BitmapDataConvert -- No converter available for bitmap.\n");
        return false;
    }
    return helper(destination, sourceBitmap);
}

BitmapManagerDefault::ConvertHelper BitmapManagerDefault::BitmapConvertHelperGet(Bitmap::Format format,
                                                                                 Bitmap* source)
{
    Bitmap::Format sourceFormat = source->FormatGet();
    // BGR8 and BGRA8 are turned away although their pixel sizes match, because the converters take
    // the first byte as red and would swap red and blue.
    if (sourceFormat != Bitmap::RGB8 && sourceFormat != Bitmap::RGBA8)
    {
        return nullptr;
    }
    bool alpha = sourceFormat == Bitmap::RGBA8;
    switch (format)
    {
        case Bitmap::RGBA4:
            return alpha ? BitmapConvertHelper_RGBA8_TO_RGBA4 : BitmapConvertHelper_RGB8_TO_RGBA4;
        case Bitmap::RGB565:
            return alpha ? BitmapConvertHelper_RGBA8_TO_RGB565 : BitmapConvertHelper_RGB8_TO_RGB565;
        case Bitmap::LA8:
            return alpha ? BitmapConvertHelper_RGBA8_TO_LA8 : BitmapConvertHelper_RGB8_TO_LA8;
        case Bitmap::WII_RGBA8:
            // The tile converter covers whole 4x4 blocks. A width of 6 leaves 2 and is refused, as
            // its second tile would reach columns 6 and 7, outside the picture.
            if (source->WidthGet() % WII_TILE)
            {
                DebugPrintf(
                    "Bitmap conversion to WII_RGBA8 not possible.  Width of source bitmap must be a multiple "
                    "of %d.\n",
                    WII_TILE);
                return nullptr;
            }
            if (source->HeightGet() % WII_TILE)
            {
                DebugPrintf("Bitmap conversion to WII_RGBA8 not possible.  Height of source bitmap must be a "
                            "multiple of %d.\n",
                            WII_TILE);
                return nullptr;
            }
            return alpha ? BitmapConvertHelper_RGBA8_TO_WII_RGBA8 : BitmapConvertHelper_RGB8_TO_WII_RGBA8;
        default:
            return nullptr;
    }
}
} // namespace Velmora
