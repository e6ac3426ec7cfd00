#pragma once
// Reads and writes pictures of one file format.

#include "Allocator.h"
#include "HeapID.h"

namespace Velmora
{
class Bitmap;
class File;

class BitmapLoader
{
public:
    virtual ~BitmapLoader() {}
    // A new bitmap owned by the caller (pixels from dataAllocator, the object on heap, working
    // memory on tempHeap), read from the file's current position; null on failure. The file
    // stays open.
    virtual Bitmap* Load(File* file, Allocator* dataAllocator, HeapID heap, HeapID tempHeap) = 0;
    // Writes the bitmap from the file's current position; false on failure.
    virtual bool Save(Bitmap* bitmap, File* file, HeapID heap) = 0;
};
} // namespace Velmora
