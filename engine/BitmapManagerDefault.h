#pragma once
// The factory for bitmaps: creates and destroys them, loads pictures by name through the
// graphics search paths and converts RGB8 and RGBA8 pixels into the packed formats.
// Main thread only.

#include "Allocator.h"
#include "Bitmap.h"
#include "HeapID.h"

#include <cstdint>

namespace Velmora
{
class FileManager;

class BitmapManagerDefault
{
public:
    // Writes source's width * height pixels to destination in the target's storage order.
    typedef bool (*ConvertHelper)(void* destination, Bitmap* source);

    static BitmapManagerDefault instance;

    // A new empty bitmap; never null. A format out of range warns and still gives a bitmap.
    Bitmap* BitmapCreate(Bitmap::Format format, HeapID heap);
    // Whether "<filename>.png" is found behind the graphics paths of fileManager.
    bool ExistsCheck(const char* filename, FileManager* fileManager);
    // Reads "<filename>.png" from behind the graphics paths: pixels from dataAllocator, the
    // object on heap, working memory on tempHeap. Null after a warning naming filename when the
    // picture is missing, cannot be opened or cannot be read; each such warning once a run for the
    // picture (WarningOnceScope). The caller owns the bitmap.
    Bitmap* Load(const char* filename, Allocator* dataAllocator, HeapID heap, FileManager* fileManager,
                 HeapID tempHeap);
    // Deinit, then destroys the bitmap. Asserts bitmap.
    void Unload(Bitmap* bitmap);
    // The modification time of "<filename>.png" behind the graphics paths; 0 when not found.
    int64_t FileModificationTimeGet(const char* filename, FileManager* fileManager);

    // A new bitmap of format holding source converted; null (after a warning) without a
    // converter for the pair.
    Bitmap* BitmapConvert(Bitmap::Format format, Bitmap* source, HeapID heap, Allocator* allocator);
    // Converts source into caller memory; false (after a warning) without a converter.
    bool BitmapDataConvert(void* destination, Bitmap::Format format, Bitmap* source);
    // The converter from source's format to format, or null.
    ConvertHelper BitmapConvertHelperGet(Bitmap::Format format, Bitmap* source);
};
} // namespace Velmora
