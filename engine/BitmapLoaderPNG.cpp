#include "BitmapLoaderPNG.h"

#include "Bitmap.h"
#include "BitmapManagerDefault.h"
#include "Debug.h"
#include "File.h"
#include "Memory.h"

#include <zlib.h>

#include <cstdint>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace Velmora
{
BitmapLoaderPNG BitmapLoaderPNG::instance;

const int ElementsPerColourType[7] = {1, 0, 3, 1, 2, 0, 4};

namespace
{
const unsigned char SIGNATURE[8] = {0x89, 0x50, 0x4E, 0x47, 0x0D, 0x0A, 0x1A, 0x0A};
const unsigned char CGBI_CHUNK_START[8] = {0x00, 0x00, 0x00, 0x04, 'C', 'g', 'B', 'I'};
const unsigned char IEND_CHUNK[12] = {0, 0, 0, 0, 'I', 'E', 'N', 'D', 0xAE, 0x42, 0x60, 0x82};

constexpr uint32_t ChunkType(char a, char b, char c, char d)
{
    return (static_cast<uint32_t>(static_cast<unsigned char>(a)) << 24) |
           (static_cast<uint32_t>(static_cast<unsigned char>(b)) << 16) |
           (static_cast<uint32_t>(static_cast<unsigned char>(c)) << 8) |
           static_cast<uint32_t>(static_cast<unsigned char>(d));
}

const uint32_t CHUNK_IHDR = ChunkType('I', 'H', 'D', 'R');
const uint32_t CHUNK_PLTE = ChunkType('P', 'L', 'T', 'E');
const uint32_t CHUNK_TRNS = ChunkType('t', 'R', 'N', 'S');
const uint32_t CHUNK_IDAT = ChunkType('I', 'D', 'A', 'T');
const uint32_t CHUNK_IEND = ChunkType('I', 'E', 'N', 'D');

const uint32_t CHUNK_LENGTH_MAX = 0x7FFFFFFF;
const uint32_t DIMENSION_MAX = 0x7FFFFFFF;
// The largest picture accepted, in bytes of pixels.
const uint64_t PICTURE_BYTES_MAX = 256u << 20;
// Deflate never expands a byte of input into more than 1032 bytes of output.
const uint64_t DEFLATE_RATIO_MAX = 1032;
const size_t STAGING_BYTES = 128 * 1024;
const size_t WRITE_BUFFER_BYTES = 64 * 1024;

const char* const WARNING_MALFORMED = "BitmapLoaderPNG::Load -- Malformed or truncated file.\n";
const char* const WARNING_CRC = "BitmapLoaderPNG::Load -- Chunk CRC mismatch.\n";
const char* const WARNING_IMAGE_DATA =
    "BitmapLoaderPNG::Load -- Image data do not fill the picture exactly.\n";

struct AdamPass
{
    int firstRow;
    int rowStep;
    int columnMask;
    int widthAdd;
    int widthShift;
    int heightAdd;
    int heightShift;
};

const AdamPass ADAM7_PASSES[7] = {
    {0, 8, 1, 7, 3, 7, 3},  {0, 8, 16, 3, 3, 7, 3},  {4, 8, 17, 3, 2, 3, 3},  {0, 4, 68, 1, 2, 3, 2},
    {2, 4, 85, 1, 1, 1, 2}, {0, 2, 170, 0, 1, 1, 1}, {1, 2, 255, 0, 0, 0, 1},
};

inline uint32_t BigEndianRead(const unsigned char* bytes)
{
    return (static_cast<uint32_t>(bytes[0]) << 24) | (static_cast<uint32_t>(bytes[1]) << 16) |
           (static_cast<uint32_t>(bytes[2]) << 8) | bytes[3];
}

inline void BigEndianWrite(unsigned char* bytes, uint32_t value)
{
    bytes[0] = static_cast<unsigned char>(value >> 24);
    bytes[1] = static_cast<unsigned char>(value >> 16);
    bytes[2] = static_cast<unsigned char>(value >> 8);
    bytes[3] = static_cast<unsigned char>(value);
}

voidpf PNGZLibAllocate(voidpf opaque, uInt items, uInt size)
{
    size_t bytes;
    if (__builtin_mul_overflow(static_cast<size_t>(items), static_cast<size_t>(size), &bytes))
    {
        return Z_NULL;
    }
    return _QuibMallocEx(bytes, static_cast<HeapID>(reinterpret_cast<intptr_t>(opaque)), 8);
}

void PNGZLibDeallocate(voidpf, voidpf address)
{
    QuibFree(address);
}

bool ReadExact(File* file, void* buffer, size_t size)
{
    return file->Read(buffer, static_cast<unsigned long>(size)) == size;
}

bool WriteExact(File* file, const void* buffer, size_t size)
{
    return file->Write(buffer, static_cast<unsigned long>(size)) == size;
}

// ---- Unfiltering -------------------------------------------------------------------------

inline unsigned char PaethPredictorInline(int a, int b, int c)
{
    int pa = b - c;
    int pb = a - c;
    int pc = pa + pb;
    pa = pa < 0 ? -pa : pa;
    pb = pb < 0 ? -pb : pb;
    pc = pc < 0 ? -pc : pc;
    if (pa <= pb && pa <= pc)
    {
        return static_cast<unsigned char>(a);
    }
    return static_cast<unsigned char>(pb <= pc ? b : c);
}

void ReverseFilterGeneric(int filterType, unsigned char* destination, const unsigned char* source,
                          const unsigned char* previous, int rowBytes, int bpp)
{
    switch (filterType)
    {
        case 1:
            for (int i = 0; i < rowBytes; ++i)
            {
                destination[i] =
                    static_cast<unsigned char>(source[i] + (i >= bpp ? destination[i - bpp] : 0));
            }
            return;
        case 2:
            for (int i = 0; i < rowBytes; ++i)
            {
                destination[i] = static_cast<unsigned char>(source[i] + (previous ? previous[i] : 0));
            }
            return;
        case 3:
            for (int i = 0; i < rowBytes; ++i)
            {
                int a = i >= bpp ? destination[i - bpp] : 0;
                int b = previous ? previous[i] : 0;
                destination[i] = static_cast<unsigned char>(source[i] + ((a + b) >> 1));
            }
            return;
        case 4:
            for (int i = 0; i < rowBytes; ++i)
            {
                int a = i >= bpp ? destination[i - bpp] : 0;
                int b = previous ? previous[i] : 0;
                int c = (previous && i >= bpp) ? previous[i - bpp] : 0;
                destination[i] = static_cast<unsigned char>(source[i] + PaethPredictorInline(a, b, c));
            }
            return;
        default:
            if (destination != source)
            {
                memmove(destination, source, rowBytes);
            }
            return;
    }
}

#if defined(__SSE2__)
// Pixels of 3 or 4 bytes move through the low lanes of a vector; bytes beyond the pixel are
// neither read nor written.
template <int BPP>
inline __m128i PixelLoad(const unsigned char* pointer)
{
    int value = 0;
    memcpy(&value, pointer, BPP);
    return _mm_cvtsi32_si128(value);
}

template <int BPP>
inline void PixelStore(unsigned char* pointer, __m128i pixel)
{
    int value = _mm_cvtsi128_si32(pixel);
    memcpy(pointer, &value, BPP);
}

void UnfilterUp(unsigned char* destination, const unsigned char* source, const unsigned char* previous,
                int rowBytes)
{
    int i = 0;
    for (; i + 16 <= rowBytes; i += 16)
    {
        __m128i x = _mm_loadu_si128(reinterpret_cast<const __m128i*>(source + i));
        __m128i b = _mm_loadu_si128(reinterpret_cast<const __m128i*>(previous + i));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(destination + i), _mm_add_epi8(x, b));
    }
    for (; i < rowBytes; ++i)
    {
        destination[i] = static_cast<unsigned char>(source[i] + previous[i]);
    }
}

// Sub adds the pixel to its left: a running sum, four pixels at a time.
void UnfilterSub4(unsigned char* destination, const unsigned char* source, int rowBytes)
{
    __m128i carry = _mm_setzero_si128();
    int i = 0;
    for (; i + 16 <= rowBytes; i += 16)
    {
        __m128i x = _mm_loadu_si128(reinterpret_cast<const __m128i*>(source + i));
        x = _mm_add_epi8(x, _mm_slli_si128(x, 4));
        x = _mm_add_epi8(x, _mm_slli_si128(x, 8));
        x = _mm_add_epi8(x, carry);
        _mm_storeu_si128(reinterpret_cast<__m128i*>(destination + i), x);
        carry = _mm_shuffle_epi32(x, 0xFF);
    }
    for (; i < rowBytes; i += 4)
    {
        carry = _mm_add_epi8(carry, PixelLoad<4>(source + i));
        PixelStore<4>(destination + i, carry);
    }
}

void UnfilterSub3(unsigned char* destination, const unsigned char* source, int rowBytes)
{
    const __m128i low3 = _mm_cvtsi32_si128(0xFFFFFF);
    __m128i carry = _mm_setzero_si128();
    int i = 0;
    // Four pixels (12 bytes) a step; the 16-byte load stays inside the row.
    for (; i + 16 <= rowBytes; i += 12)
    {
        __m128i x = _mm_loadu_si128(reinterpret_cast<const __m128i*>(source + i));
        x = _mm_add_epi8(x, _mm_slli_si128(x, 3));
        x = _mm_add_epi8(x, _mm_slli_si128(x, 6));
        __m128i spread = _mm_or_si128(carry, _mm_slli_si128(carry, 3));
        spread = _mm_or_si128(spread, _mm_slli_si128(spread, 6));
        x = _mm_add_epi8(x, spread);
        _mm_storel_epi64(reinterpret_cast<__m128i*>(destination + i), x);
        int upper = _mm_cvtsi128_si32(_mm_srli_si128(x, 8));
        memcpy(destination + i + 8, &upper, 4);
        carry = _mm_and_si128(_mm_srli_si128(x, 9), low3);
    }
    for (; i < rowBytes; i += 3)
    {
        carry = _mm_add_epi8(carry, PixelLoad<3>(source + i));
        PixelStore<3>(destination + i, carry);
    }
}

template <int BPP>
void UnfilterAverage(unsigned char* destination, const unsigned char* source, const unsigned char* previous,
                     int rowBytes)
{
    const __m128i ones = _mm_set1_epi8(1);
    __m128i a = _mm_setzero_si128();
    for (int i = 0; i < rowBytes; i += BPP)
    {
        __m128i b = PixelLoad<BPP>(previous + i);
        // The rounded-up average less the lost low bit gives the floor.
        __m128i average = _mm_sub_epi8(_mm_avg_epu8(a, b), _mm_and_si128(_mm_xor_si128(a, b), ones));
        a = _mm_add_epi8(PixelLoad<BPP>(source + i), average);
        PixelStore<BPP>(destination + i, a);
    }
}

inline __m128i AbsoluteValue16(__m128i x)
{
    return _mm_max_epi16(x, _mm_sub_epi16(_mm_setzero_si128(), x));
}

inline __m128i Select(__m128i mask, __m128i yes, __m128i no)
{
    return _mm_or_si128(_mm_and_si128(mask, yes), _mm_andnot_si128(mask, no));
}

template <int BPP>
void UnfilterPaeth(unsigned char* destination, const unsigned char* source, const unsigned char* previous,
                   int rowBytes)
{
    const __m128i zero = _mm_setzero_si128();
    __m128i a = zero;
    __m128i c = zero;
    for (int i = 0; i < rowBytes; i += BPP)
    {
        __m128i b = _mm_unpacklo_epi8(PixelLoad<BPP>(previous + i), zero);
        __m128i pa = _mm_sub_epi16(b, c);
        __m128i pb = _mm_sub_epi16(a, c);
        __m128i pc = AbsoluteValue16(_mm_add_epi16(pa, pb));
        pa = AbsoluteValue16(pa);
        pb = AbsoluteValue16(pb);
        __m128i smallest = _mm_min_epi16(pa, _mm_min_epi16(pb, pc));
        __m128i predictor =
            Select(_mm_cmpeq_epi16(pa, smallest), a, Select(_mm_cmpeq_epi16(pb, smallest), b, c));
        __m128i result = _mm_add_epi8(PixelLoad<BPP>(source + i), _mm_packus_epi16(predictor, predictor));
        PixelStore<BPP>(destination + i, result);
        a = _mm_unpacklo_epi8(result, zero);
        c = b;
    }
}

template <int BPP>
bool ReverseFilterFast(int filterType, unsigned char* destination, const unsigned char* source,
                       const unsigned char* previous, int rowBytes)
{
    switch (filterType)
    {
        case 1:
            if (BPP == 4)
            {
                UnfilterSub4(destination, source, rowBytes);
            }
            else
            {
                UnfilterSub3(destination, source, rowBytes);
            }
            return true;
        case 2:
            if (!previous)
            {
                return false;
            }
            UnfilterUp(destination, source, previous, rowBytes);
            return true;
        case 3:
            if (!previous)
            {
                return false;
            }
            UnfilterAverage<BPP>(destination, source, previous, rowBytes);
            return true;
        case 4:
            if (!previous)
            {
                // Without a row above, Paeth always predicts the left pixel.
                ReverseFilterFast<BPP>(1, destination, source, previous, rowBytes);
                return true;
            }
            UnfilterPaeth<BPP>(destination, source, previous, rowBytes);
            return true;
        default:
            return false;
    }
}
#endif

// Whether the mask takes every step-th column from start on, within each group of 8.
bool ColumnProgressionGet(int columnMask, int* start, int* step)
{
    for (int s = 1; s <= 8; s <<= 1)
    {
        for (int first = 0; first < s; ++first)
        {
            int mask = 0;
            for (int x = first; x < 8; x += s)
            {
                mask |= 1 << x;
            }
            if (mask == columnMask)
            {
                *start = first;
                *step = s;
                return true;
            }
        }
    }
    return false;
}

template <int BYTES>
void TransferProgression(unsigned char* destination, const unsigned char* passRow, int width, int start,
                         int step)
{
    for (int x = start; x < width; x += step)
    {
        memcpy(destination + static_cast<size_t>(x) * BYTES, passRow, BYTES);
        passRow += BYTES;
    }
}

// ---- Reading -----------------------------------------------------------------------------

struct PassGeometry
{
    int firstRow;
    int rowStep;
    int columnMask;
    int pixels;
    int rows;
    size_t rowBytes;
};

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

PNGReader::~PNGReader()
{
    if (streamActive)
    {
        inflateEnd(&stream);
    }
    QuibFree(chunkData);
    QuibFree(staging);
    QuibFree(rowBuffers[0]);
    QuibFree(rowBuffers[1]);
    if (bitmap)
    {
        BitmapManagerDefault::instance.Unload(bitmap);
    }
}

void PNGReader::Fail(const char* warning)
{
    if (warning)
    {
        WarningPrintf("%s", warning);
    }
    failed = true;
}

uint64_t PNGReader::RemainingGet()
{
    int64_t position = file->Tell();
    uint64_t size = file->SizeGet();
    if (position < 0 || static_cast<uint64_t>(position) > size)
    {
        return 0;
    }
    return size - static_cast<uint64_t>(position);
}

Bitmap* PNGReader::Read()
{
    unsigned char start[16];
    if (!ReadExact(file, start, sizeof start) || memcmp(start, SIGNATURE, 8) != 0)
    {
        return nullptr;
    }
    if (memcmp(start + 8, CGBI_CHUNK_START, 8) == 0)
    {
        // Drop the CgBI chunk's data and CRC.
        unsigned char rest[8];
        if (!ReadExact(file, rest, sizeof rest))
        {
            WarningPrintf("%s", WARNING_MALFORMED);
            return nullptr;
        }
        cgbi = true;
    }
    else if (!file->Seek(-8, File::FILE_ORIGIN_CURRENT))
    {
        return nullptr;
    }

    Outcome outcome;
    do
    {
        outcome = ChunkRead();
    } while (outcome == OUTCOME_CONTINUE);
    if (outcome == OUTCOME_FAIL)
    {
        return nullptr;
    }

    if (!headerSeen || filterMethod != 0 || !imageDataSeen)
    {
        return nullptr;
    }
    if (colourType != 2 && colourType != 6)
    {
        WarningPrintf("BitmapLoaderPNG::Load -- Unsupported color type: %d\n", colourType);
        return nullptr;
    }
    if (bitDepth != 8)
    {
        WarningPrintf("BitmapLoaderPNG::Load -- Unsupported bit depth: %d\n", bitDepth);
        return nullptr;
    }
    if (interlaceMethod > 1 || !decoding)
    {
        return nullptr;
    }
    if (!streamEnded || filteredBytesLeft != 0 || stagingFilled != 0)
    {
        WarningPrintf("%s", WARNING_IMAGE_DATA);
        return nullptr;
    }

    if (cgbi)
    {
        // Blue, green, red (and alpha) become red, green, blue (and alpha).
        size_t count = static_cast<size_t>(width) * height;
        unsigned char* pixel = pixels;
        for (size_t i = 0; i < count; ++i, pixel += bytesPerPixel)
        {
            unsigned char blue = pixel[0];
            pixel[0] = pixel[2];
            pixel[2] = blue;
        }
    }
    Bitmap* result = bitmap;
    bitmap = nullptr;
    return result;
}

PNGReader::Outcome PNGReader::ChunkRead()
{
    unsigned char header[8];
    uint64_t got = file->Read(header, sizeof header);
    if (got == 0)
    {
        return OUTCOME_END;
    }
    if (got != sizeof header)
    {
        Fail(WARNING_MALFORMED);
        return OUTCOME_FAIL;
    }
    uint32_t length = BigEndianRead(header);
    uint32_t type = BigEndianRead(header + 4);
    if (length > CHUNK_LENGTH_MAX || static_cast<uint64_t>(length) + 4 > RemainingGet())
    {
        Fail(WARNING_MALFORMED);
        return OUTCOME_FAIL;
    }
    if (type == CHUNK_IHDR)
    {
        return HeaderRead(length);
    }
    if (type == CHUNK_PLTE || type == CHUNK_TRNS)
    {
        Fail("BitmapLoaderPNG::Load -- Paletes not currently supported.\n");
        return OUTCOME_FAIL;
    }
    if (type == CHUNK_IDAT)
    {
        return ImageDataRead(length);
    }
    if (type == CHUNK_IEND)
    {
        return OUTCOME_END;
    }
    // Other chunks are skipped unread, their CRCs unchecked.
    if (!ChunkSkip(length))
    {
        Fail(WARNING_MALFORMED);
        return OUTCOME_FAIL;
    }
    return OUTCOME_CONTINUE;
}

bool PNGReader::ChunkSkip(uint32_t length)
{
    return file->Seek(static_cast<long long>(length) + 4, File::FILE_ORIGIN_CURRENT);
}

// Reads length bytes of data and the CRC, which must match the type and data.
bool PNGReader::ChunkDataRead(uint32_t type, uint32_t length)
{
    if (length > chunkCapacity)
    {
        QuibFree(chunkData);
        chunkData = static_cast<unsigned char*>(_QuibMallocEx(length, tempHeap, 8));
        chunkCapacity = length;
    }
    unsigned char crcBytes[4];
    if (!ReadExact(file, chunkData, length) || !ReadExact(file, crcBytes, 4))
    {
        Fail(WARNING_MALFORMED);
        return false;
    }
    unsigned char typeBytes[4];
    BigEndianWrite(typeBytes, type);
    uLong crc = crc32(0, typeBytes, 4);
    crc = crc32(crc, chunkData, length);
    if (crc != BigEndianRead(crcBytes))
    {
        Fail(WARNING_CRC);
        return false;
    }
    return true;
}

PNGReader::Outcome PNGReader::HeaderRead(uint32_t length)
{
    if (headerSeen || imageDataSeen || length != 13)
    {
        Fail(WARNING_MALFORMED);
        return OUTCOME_FAIL;
    }
    if (!ChunkDataRead(CHUNK_IHDR, length))
    {
        return OUTCOME_FAIL;
    }
    headerSeen = true;
    width = BigEndianRead(chunkData);
    height = BigEndianRead(chunkData + 4);
    bitDepth = chunkData[8];
    colourType = chunkData[9];
    filterMethod = chunkData[11];
    interlaceMethod = chunkData[12];
    if (width == 0 || height == 0 || width > DIMENSION_MAX || height > DIMENSION_MAX)
    {
        Fail(WARNING_MALFORMED);
        return OUTCOME_FAIL;
    }
    // Only pictures that can be read get a stream; the others are refused once the chunks are
    // through, with the message their kind calls for.
    if ((colourType != 2 && colourType != 6) || bitDepth != 8 || filterMethod != 0 || interlaceMethod > 1)
    {
        return OUTCOME_CONTINUE;
    }
    return DecodingPrepare() ? OUTCOME_CONTINUE : OUTCOME_FAIL;
}

bool PNGReader::DecodingPrepare()
{
    bytesPerPixel = ElementsPerColourType[colourType];
    uint64_t pictureBytes = static_cast<uint64_t>(width) * height * bytesPerPixel;
    if (pictureBytes > PICTURE_BYTES_MAX)
    {
        WarningPrintf("BitmapLoaderPNG::Load -- Picture too large: %u x %u\n", width, height);
        failed = true;
        return false;
    }

    uint64_t filteredBytes = 0;
    size_t rowBytesMax = 0;
    passCount = 0;
    for (int p = 0; p < (interlaceMethod ? 7 : 1); ++p)
    {
        PassGeometry geometry;
        if (interlaceMethod)
        {
            const AdamPass& adam = ADAM7_PASSES[p];
            geometry.firstRow = adam.firstRow;
            geometry.rowStep = adam.rowStep;
            geometry.columnMask = adam.columnMask;
            geometry.pixels =
                static_cast<int>((static_cast<uint64_t>(width) + adam.widthAdd) >> adam.widthShift);
            geometry.rows =
                static_cast<int>((static_cast<uint64_t>(height) + adam.heightAdd) >> adam.heightShift);
        }
        else
        {
            geometry.firstRow = 0;
            geometry.rowStep = 1;
            geometry.columnMask = 255;
            geometry.pixels = static_cast<int>(width);
            geometry.rows = static_cast<int>(height);
        }
        // Passes without pixels have no rows in the data, not even filter bytes.
        if (geometry.pixels == 0 || geometry.rows == 0)
        {
            continue;
        }
        geometry.rowBytes = static_cast<size_t>(geometry.pixels) * bytesPerPixel;
        rowBytesMax = geometry.rowBytes > rowBytesMax ? geometry.rowBytes : rowBytesMax;
        filteredBytes += static_cast<uint64_t>(geometry.rows) * (geometry.rowBytes + 1);
        passes[passCount++] = geometry;
    }
    // The rest of the file must be able to hold the compressed data before memory is taken.
    if (filteredBytes / DEFLATE_RATIO_MAX > RemainingGet())
    {
        Fail(WARNING_MALFORMED);
        return false;
    }
    filteredBytesLeft = filteredBytes;

    Bitmap::Format format = colourType == 6 ? Bitmap::RGBA8 : Bitmap::RGB8;
    bitmap = BitmapManagerDefault::instance.BitmapCreate(format, heap);
    bitmap->Allocate(Point2<int>(static_cast<int>(width), static_cast<int>(height)), format, dataAllocator);
    pixels = static_cast<unsigned char*>(bitmap->DataGet());
    stride = static_cast<size_t>(width) * bytesPerPixel;

    stagingCapacity = (rowBytesMax + 1) * 2;
    stagingCapacity = stagingCapacity < STAGING_BYTES ? STAGING_BYTES : stagingCapacity;
    staging = static_cast<unsigned char*>(_QuibMallocEx(stagingCapacity, tempHeap, 16));
    if (interlaceMethod)
    {
        rowBuffers[0] = static_cast<unsigned char*>(_QuibMallocEx(stride, tempHeap, 16));
        rowBuffers[1] = static_cast<unsigned char*>(_QuibMallocEx(stride, tempHeap, 16));
    }

    memset(&stream, 0, sizeof stream);
    stream.zalloc = PNGZLibAllocate;
    stream.zfree = PNGZLibDeallocate;
    stream.opaque = reinterpret_cast<voidpf>(static_cast<intptr_t>(tempHeap));
    // The CgBI form holds raw deflate data without the zlib header and checksum.
    int result = cgbi ? inflateInit2(&stream, -15) : inflateInit(&stream);
    if (result != Z_OK)
    {
        WarningPrintf("ZLib error! %d\n", result);
        failed = true;
        return false;
    }
    streamActive = true;
    decoding = true;
    return true;
}

PNGReader::Outcome PNGReader::ImageDataRead(uint32_t length)
{
    if (!headerSeen)
    {
        Fail(WARNING_MALFORMED);
        return OUTCOME_FAIL;
    }
    imageDataSeen = true;
    if (!decoding || streamEnded)
    {
        if (!ChunkSkip(length))
        {
            Fail(WARNING_MALFORMED);
            return OUTCOME_FAIL;
        }
        return OUTCOME_CONTINUE;
    }
    if (!ChunkDataRead(CHUNK_IDAT, length) || !Inflate(chunkData, length))
    {
        return OUTCOME_FAIL;
    }
    return OUTCOME_CONTINUE;
}

bool PNGReader::Inflate(const unsigned char* input, size_t inputSize)
{
    stream.next_in = const_cast<Bytef*>(input);
    stream.avail_in = static_cast<uInt>(inputSize);
    while (!streamEnded)
    {
        stream.next_out = staging + stagingFilled;
        stream.avail_out = static_cast<uInt>(stagingCapacity - stagingFilled);
        int result = inflate(&stream, Z_NO_FLUSH);
        stagingFilled = stagingCapacity - stream.avail_out;
        if (!RowsConsume())
        {
            return false;
        }
        if (result == Z_STREAM_END)
        {
            streamEnded = true;
            break;
        }
        if (result == Z_BUF_ERROR)
        {
            // No progress was possible: the input is used up.
            break;
        }
        if (result != Z_OK)
        {
            WarningPrintf("ZLib error! %d\n", result == Z_NEED_DICT ? Z_DATA_ERROR : result);
            failed = true;
            return false;
        }
        if (stream.avail_in == 0 && stream.avail_out != 0)
        {
            break;
        }
    }
    return true;
}

// Hands every complete row in the staging buffer on and keeps the rest at its start.
bool PNGReader::RowsConsume()
{
    size_t consumed = 0;
    while (pass < passCount)
    {
        size_t rowSize = passes[pass].rowBytes + 1;
        if (stagingFilled - consumed < rowSize)
        {
            break;
        }
        RowConsume(staging + consumed);
        if (failed)
        {
            return false;
        }
        consumed += rowSize;
        filteredBytesLeft -= rowSize;
        if (++passRow == passes[pass].rows)
        {
            ++pass;
            passRow = 0;
        }
    }
    if (pass == passCount && stagingFilled > consumed)
    {
        Fail(WARNING_IMAGE_DATA);
        return false;
    }
    if (consumed)
    {
        memmove(staging, staging + consumed, stagingFilled - consumed);
        stagingFilled -= consumed;
    }
    return true;
}

void PNGReader::RowConsume(const unsigned char* filteredRow)
{
    int filterType = filteredRow[0];
    if (filterType > 4)
    {
        Fail(WARNING_IMAGE_DATA);
        return;
    }
    const PassGeometry& geometry = passes[pass];
    int rowBytes = static_cast<int>(geometry.rowBytes);
    if (!interlaceMethod)
    {
        unsigned char* row = pixels + static_cast<size_t>(passRow) * stride;
        ReverseFilterTo(filterType, row, filteredRow + 1, passRow ? row - stride : nullptr, rowBytes,
                        bytesPerPixel);
        return;
    }
    unsigned char* row = rowBuffers[passRow & 1];
    unsigned char* previous = passRow ? rowBuffers[(passRow - 1) & 1] : nullptr;
    ReverseFilterTo(filterType, row, filteredRow + 1, previous, rowBytes, bytesPerPixel);
    size_t y = static_cast<size_t>(geometry.firstRow) + static_cast<size_t>(passRow) * geometry.rowStep;
    TransferToDestination(pixels + y * stride, row, bytesPerPixel * 8, static_cast<int>(width),
                          geometry.columnMask);
}

// ---- Writing -----------------------------------------------------------------------------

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

PNGWriter::~PNGWriter()
{
    if (streamActive)
    {
        deflateEnd(&stream);
    }
    QuibFree(input);
    QuibFree(output);
}

bool PNGWriter::Deflate(int flush)
{
    for (;;)
    {
        stream.next_out = output;
        stream.avail_out = static_cast<uInt>(outputCapacity);
        int result = deflate(&stream, flush);
        if (result == Z_STREAM_ERROR)
        {
            return false;
        }
        size_t produced = outputCapacity - stream.avail_out;
        if (produced)
        {
            if (!WriteExact(file, output, produced))
            {
                return false;
            }
            crc = static_cast<uint32_t>(crc32(crc, output, static_cast<uInt>(produced)));
            dataLength += produced;
        }
        if (flush == Z_FINISH ? result == Z_STREAM_END : stream.avail_out != 0)
        {
            return true;
        }
    }
}

bool PNGWriter::Write(int colourType, int bytesPerPixel)
{
    int width = bitmap->WidthGet();
    int height = bitmap->HeightGet();
    if (width <= 0 || height <= 0)
    {
        return false;
    }
    size_t rowBytes = static_cast<size_t>(width) * bytesPerPixel;
    outputCapacity = static_cast<size_t>(width) * 8;
    outputCapacity = outputCapacity < WRITE_BUFFER_BYTES ? WRITE_BUFFER_BYTES : outputCapacity;
    output = static_cast<unsigned char*>(_QuibMallocEx(outputCapacity, heap, 8));
    if (!output)
    {
        return false;
    }
    if (!WriteExact(file, SIGNATURE, sizeof SIGNATURE))
    {
        return false;
    }

    unsigned char header[13];
    BigEndianWrite(header, static_cast<uint32_t>(width));
    BigEndianWrite(header + 4, static_cast<uint32_t>(height));
    header[8] = 8;
    header[9] = static_cast<unsigned char>(colourType);
    header[10] = 0;
    header[11] = 0;
    header[12] = 0;
    PNG_Chunk chunk;
    chunk.length = sizeof header;
    chunk.type = CHUNK_IHDR;
    chunk.data = header;
    unsigned char typeBytes[4];
    BigEndianWrite(typeBytes, chunk.type);
    chunk.crc = static_cast<uint32_t>(crc32(crc32(0, typeBytes, 4), header, sizeof header));
    if (!WriteChunk(file, &chunk))
    {
        return false;
    }

    // An empty IDAT chunk whose length and CRC are put right once the data are written.
    int64_t chunkPosition = file->Tell();
    BigEndianWrite(typeBytes, CHUNK_IDAT);
    crc = static_cast<uint32_t>(crc32(0, typeBytes, 4));
    chunk.length = 0;
    chunk.type = CHUNK_IDAT;
    chunk.data = nullptr;
    chunk.crc = crc;
    if (chunkPosition < 0 || !WriteChunk(file, &chunk) || !file->Seek(-4, File::FILE_ORIGIN_CURRENT))
    {
        return false;
    }

    memset(&stream, 0, sizeof stream);
    stream.zalloc = PNGZLibAllocate;
    stream.zfree = PNGZLibDeallocate;
    stream.opaque = reinterpret_cast<voidpf>(static_cast<intptr_t>(heap));
    if (deflateInit2(&stream, Z_DEFAULT_COMPRESSION, Z_DEFLATED, 15, 8, Z_DEFAULT_STRATEGY) != Z_OK)
    {
        return false;
    }
    streamActive = true;

    // Whole rows, each behind its filter byte 0 (None), go to deflate in batches.
    size_t rowSize = rowBytes + 1;
    size_t rowsPerBatch = WRITE_BUFFER_BYTES / rowSize;
    rowsPerBatch = rowsPerBatch ? rowsPerBatch : 1;
    input = static_cast<unsigned char*>(_QuibMallocEx(rowsPerBatch * rowSize, heap, 8));
    if (!input)
    {
        return false;
    }
    const unsigned char* pixels = static_cast<const unsigned char*>(bitmap->DataGet());
    for (int y = 0; y < height;)
    {
        size_t rows = 0;
        for (; rows < rowsPerBatch && y < height; ++rows, ++y)
        {
            unsigned char* row = input + rows * rowSize;
            row[0] = 0;
            memcpy(row + 1, pixels + static_cast<size_t>(y) * rowBytes, rowBytes);
        }
        stream.next_in = input;
        stream.avail_in = static_cast<uInt>(rows * rowSize);
        if (!Deflate(y == height ? Z_FINISH : Z_NO_FLUSH))
        {
            return false;
        }
    }
    deflateEnd(&stream);
    streamActive = false;
    if (dataLength > CHUNK_LENGTH_MAX)
    {
        return false;
    }

    chunk.length = static_cast<uint32_t>(dataLength);
    chunk.data = nullptr;
    chunk.crc = crc;
    if (!file->Seek(chunkPosition, File::FILE_ORIGIN_BEGIN) || !WriteChunk(file, &chunk))
    {
        return false;
    }
    return WriteExact(file, IEND_CHUNK, sizeof IEND_CHUNK);
}
} // namespace

bool WriteChunk(File* file, PNG_Chunk* chunk)
{
    unsigned char bytes[8];
    BigEndianWrite(bytes, chunk->length);
    BigEndianWrite(bytes + 4, chunk->type);
    if (!WriteExact(file, bytes, 8))
    {
        return false;
    }
    if (chunk->data)
    {
        if (!WriteExact(file, chunk->data, chunk->length))
        {
            return false;
        }
    }
    else if (!file->Seek(chunk->length, File::FILE_ORIGIN_CURRENT))
    {
        return false;
    }
    BigEndianWrite(bytes, chunk->crc);
    return WriteExact(file, bytes, 4);
}

unsigned char PaethPredictor(unsigned char a, unsigned char b, unsigned char c)
{
    return PaethPredictorInline(a, b, c);
}

void ReverseFilterTo(int filterType, unsigned char* destination, const unsigned char* source,
                     const unsigned char* previousRow, int rowBytes, int bytesPerPixel)
{
#if defined(__SSE2__)
    if (rowBytes % bytesPerPixel == 0)
    {
        if (bytesPerPixel == 4 &&
            ReverseFilterFast<4>(filterType, destination, source, previousRow, rowBytes))
        {
            return;
        }
        if (bytesPerPixel == 3 &&
            ReverseFilterFast<3>(filterType, destination, source, previousRow, rowBytes))
        {
            return;
        }
    }
#endif
    ReverseFilterGeneric(filterType, destination, source, previousRow, rowBytes, bytesPerPixel);
}

void ReverseFilter(int filterType, unsigned char* row, unsigned char* previousRow, int rowBytes,
                   int bytesPerPixel)
{
    ReverseFilterTo(filterType, row, row, previousRow, rowBytes, bytesPerPixel);
}

void TransferToDestination(unsigned char* destinationRow, unsigned char* passRow, int bitsPerPixel, int width,
                           int columnMask)
{
    int bytes = bitsPerPixel >> 3;
    int start;
    int step;
    if (ColumnProgressionGet(columnMask & 255, &start, &step))
    {
        if (bytes == 4)
        {
            TransferProgression<4>(destinationRow, passRow, width, start, step);
            return;
        }
        if (bytes == 3)
        {
            TransferProgression<3>(destinationRow, passRow, width, start, step);
            return;
        }
    }
    for (int x = 0; x < width; ++x)
    {
        if ((columnMask >> (x & 7)) & 1)
        {
            memcpy(destinationRow + static_cast<size_t>(x) * bytes, passRow, bytes);
            passRow += bytes;
        }
    }
}

Bitmap* BitmapLoaderPNG::Load(File* file, Allocator* dataAllocator, HeapID heap, HeapID tempHeap)
{
    QUIB_ASSERT(file);
    QUIB_ASSERT(dataAllocator);
    PNGReader reader(file, dataAllocator, heap, tempHeap);
    return reader.Read();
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
    QUIB_ASSERT(bitmap->DataGet());
    PNGWriter writer(bitmap, file, heap);
    return writer.Write(colourType, bytesPerPixel);
}
} // namespace Velmora
