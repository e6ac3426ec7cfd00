#pragma once
// Writes a bitmap as one PNG file: the header, one IDAT chunk of unfiltered rows deflated as
// they are produced (its length and CRC written once known, by seeking back), the end chunk.
// Write gives false when the file refuses a write or a seek or zlib fails; what was written
// stays. The bitmap is not changed. One writer per file; main thread only.

#include "HeapID.h"

#include <zlib.h>

#include <cstddef>
#include <cstdint>

namespace Velmora
{
class Bitmap;
class File;

class PNGWriter
{
public:
    PNGWriter(Bitmap* bitmap, File* file, HeapID heap) : bitmap(bitmap), file(file), heap(heap) {}
    ~PNGWriter();
    bool Write(int colourType, int bytesPerPixel);

private:
    bool Deflate(int flush);

    Bitmap* bitmap;
    File* file;
    HeapID heap;
    z_stream stream;
    bool streamActive = false;
    unsigned char* input = nullptr;
    unsigned char* output = nullptr;
    size_t outputCapacity = 0;
    uint32_t crc = 0;
    uint64_t dataLength = 0;
};
} // namespace Velmora
