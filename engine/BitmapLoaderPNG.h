#pragma once
// The engine's PNG reader and writer, built on zlib.
//
// The reader takes 8-bit truecolour pictures with or without alpha, plain or Adam7-interlaced,
// in the standard form and in the CgBI form (a "CgBI" chunk right after the signature, raw
// deflate data, blue-green-red pixels). Everything else is refused: palettes and transparency
// chunks, grey pictures, other bit depths, damaged or truncated files. The writer produces one
// IDAT chunk of unfiltered 8-bit truecolour rows without interlace. Main thread only, except
// DecodeCountGet, which any thread may call.

#include "BitmapLoader.h"

#include <atomic>
#include <cstdint>

namespace Velmora
{
// One chunk while reading or writing. While writing, null data means the data are already in
// the file.
struct PNG_Chunk
{
    uint32_t length;
    uint32_t type;
    unsigned char* data;
    uint32_t crc;
};

class BitmapLoaderPNG : public BitmapLoader
{
public:
    static BitmapLoaderPNG instance;

    // A new RGB8 (colour type 2) or RGBA8 (colour type 6) bitmap, or null. Refusals warn, except
    // for a missing signature, no header, no image data and a filter or interlace method the
    // format does not define. Asserts file and dataAllocator.
    Bitmap* Load(File* file, Allocator* dataAllocator, HeapID heap, HeapID tempHeap) override;
    // Writes RGB8 and BGR8 bitmaps as colour type 2, RGBA8 and BGRA8 as colour type 6. The file
    // must allow seeking backwards. False for another format (after a warning) or when the
    // file cannot be written. Asserts bitmap, its data and file.
    bool Save(Bitmap* bitmap, File* file, HeapID heap) override;

    // The number of Load calls since the program started, refused pictures included: a watch
    // for pictures decoded at a time that should only draw. Never fails.
    static uint64_t DecodeCountGet();

private:
    static std::atomic<uint64_t> decodeCount;
};

// Samples per pixel by colour type 0 to 6.
extern const int ElementsPerColourType[7];

// Writes length, type, data (or, when data is null, seeks forward over length bytes) and CRC.
// False when the file refuses a write or a seek.
bool WriteChunk(File* file, PNG_Chunk* chunk);
// Undoes one filter on a row in place; previousRow is null for the first row of an image or
// pass. Filter types above 4 leave the row unchanged.
void ReverseFilter(int filterType, unsigned char* row, unsigned char* previousRow, int rowBytes,
                   int bytesPerPixel);
// As ReverseFilter, reading the filtered bytes from source and writing destination (which may
// be the same memory).
void ReverseFilterTo(int filterType, unsigned char* destination, const unsigned char* source,
                     const unsigned char* previousRow, int rowBytes, int bytesPerPixel);
// Scatters one interlace-pass row into a bitmap row: each x below width whose bit (x mod 8) is
// set in columnMask takes the next pixel of the pass row; other pixels stay.
void TransferToDestination(unsigned char* destinationRow, unsigned char* passRow, int bitsPerPixel, int width,
                           int columnMask);
// a left, b above, c upper left; ties prefer a, then b.
unsigned char PaethPredictor(unsigned char a, unsigned char b, unsigned char c);
} // namespace Velmora
