#pragma once
// Reads one PNG file into a new bitmap, chunk by chunk, inflating and unfiltering the image data
// as they arrive (see BitmapLoaderPNG for what is accepted). Read gives null after a refusal (a
// warning names it, except for the refusals BitmapLoaderPNG lists) and leaves the file where
// reading stopped; the memory it took is given back. One reader per file; main thread only.

#include "Bitmap.h"
#include "HeapID.h"

#include <zlib.h>

#include <cstddef>
#include <cstdint>

namespace Velmora
{
class Allocator;
class File;

// One interlace pass, or the whole picture without interlace: where its rows lie in the picture
// and the size of one filtered row.
struct PassGeometry
{
    int firstRow;
    int rowStep;
    int columnMask;
    int pixels;
    int rows;
    size_t rowBytes;
};

// Read gives the bitmap or null; a reader reads once.
class PNGReader
{
public:
    PNGReader(File* file, Allocator* dataAllocator, HeapID heap, HeapID tempHeap)
        : file(file), dataAllocator(dataAllocator), heap(heap), tempHeap(tempHeap)
    {
    }
    ~PNGReader();

    Bitmap* Read();

private:
    enum Outcome
    {
        OUTCOME_CONTINUE,
        OUTCOME_END,
        OUTCOME_FAIL
    };

    Outcome ChunkRead();
    Outcome HeaderRead(uint32_t length);
    Outcome ImageDataRead(uint32_t length);
    bool ChunkDataRead(uint32_t type, uint32_t length);
    bool ChunkSkip(uint32_t length);
    bool DecodingPrepare();
    bool Inflate(const unsigned char* input, size_t inputSize);
    bool RowsConsume();
    void RowConsume(const unsigned char* filteredRow);
    uint64_t RemainingGet();
    void Fail(const char* warning);

    File* file;
    Allocator* dataAllocator;
    HeapID heap;
    HeapID tempHeap;

    bool cgbi = false;
    bool headerSeen = false;
    bool imageDataSeen = false;
    bool decoding = false;
    bool failed = false;
    uint32_t width = 0;
    uint32_t height = 0;
    int bitDepth = 0;
    int colourType = 0;
    int filterMethod = 0;
    int interlaceMethod = 0;
    int bytesPerPixel = 0;

    z_stream stream;
    bool streamActive = false;
    bool streamEnded = false;

    PassGeometry passes[7];
    int passCount = 0;
    int pass = 0;
    int passRow = 0;
    uint64_t filteredBytesLeft = 0;

    unsigned char* chunkData = nullptr;
    size_t chunkCapacity = 0;
    unsigned char* staging = nullptr;
    size_t stagingCapacity = 0;
    size_t stagingFilled = 0;
    unsigned char* rowBuffers[2] = {nullptr, nullptr};
    Bitmap* bitmap = nullptr;
    unsigned char* pixels = nullptr;
    size_t stride = 0;
};
} // namespace Velmora
