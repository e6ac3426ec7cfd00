/*
 * Turns a PNG file into a bitmap in one pass over its chunks. Read checks the signature and then
 * calls ChunkRead until a chunk ends or fails the file; the header sizes everything through
 * DecodingPrepare, and image data go from the chunk buffer through zlib into a staging buffer,
 * from which finished rows are unfiltered into the picture. zlib's state, the staged bytes and the
 * pass and row counters outlive a chunk, so a row may begin in one IDAT and end in the next. The
 * checks for unsupported kinds and for a completely filled picture come after the last chunk.
 * Until Read hands the bitmap over, the reader owns it, and the destructor unloads it after a
 * failure.
 */
#include "PNGReader.h"

#include "BitmapLoaderPNG.h"
#include "BitmapManagerDefault.h"
#include "Debug.h"
#include "File.h"
#include "Memory.h"
#include "PNGFormat.h"

#include <cstring>

namespace Velmora
{
using namespace PNGFormat;

namespace
{
// Keeps both dimensions within int, to which they are cast for the pass geometry and the bitmap's
// size.
const uint32_t DIMENSION_MAX = 0x7FFFFFFF;
// The largest picture accepted, in bytes of pixels.
const uint64_t PICTURE_BYTES_MAX = 256u << 20;
// Deflate never expands a byte of input into more than 1032 bytes of output.
const uint64_t DEFLATE_RATIO_MAX = 1032;
// The least size of the staging buffer; DecodingPrepare enlarges it when two of the longest
// filtered rows need more.
const size_t STAGING_BYTES = 128 * 1024;

const char* const WARNING_MALFORMED = "BitmapLoaderPNG::Load -- Malformed or truncated file.\n";
const char* const WARNING_CRC = "BitmapLoaderPNG::Load -- Chunk CRC mismatch.\n";
const char* const WARNING_IMAGE_DATA =
    "BitmapLoaderPNG::Load -- Image data do not fill the picture exactly.\n";

// Describes one Adam7 pass as rows of the picture, columns within each group of 8, and the
// rounding that gives the pass's size.
struct AdamPass
{
    int firstRow;
    int rowStep;
    // Bit n stands for column n of each group of 8, so 17 (bits 0 and 4) takes columns 0, 4, 8, 12
    // and so on.
    int columnMask;
    // A pass has (width + widthAdd) >> widthShift pixels in a row. The second pass starts at
    // column 4: a width of 5 gives (5 + 3) >> 3 = 1 pixel, a width of 4 gives none. The height
    // pair works the same way for rows.
    int widthAdd;
    int widthShift;
    int heightAdd;
    int heightShift;
};

const AdamPass ADAM7_PASSES[7] = {
    {0, 8, 1, 7, 3, 7, 3},  {0, 8, 16, 3, 3, 7, 3},  {4, 8, 17, 3, 2, 3, 3},  {0, 4, 68, 1, 2, 3, 2},
    {2, 4, 85, 1, 1, 1, 2}, {0, 2, 170, 0, 1, 1, 1}, {1, 2, 255, 0, 0, 0, 1},
};
} // namespace

// ---- Reading --------------------------------------------------------------------------------

PNGReader::~PNGReader()
{
    // Set only after zlib's setup has succeeded, so inflateEnd never sees a stream that was not
    // initialised.
    if (streamActive)
    {
        inflateEnd(&stream);
    }
    QuibFree(chunkData);
    QuibFree(staging);
    QuibFree(rowBuffers[0]);
    QuibFree(rowBuffers[1]);
    // Still set only when Read did not reach its end; a bitmap that was handed over has been
    // cleared from here.
    if (bitmap)
    {
        BitmapManagerDefault::instance.Unload(bitmap);
    }
}

// Records the failure for RowsConsume, which reads the flag because RowConsume has no result of
// its own. A null warning fails silently.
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
    // A failed Tell or a position past the end counts as nothing left, so the length checks that
    // use this refuse the data.
    if (position < 0 || static_cast<uint64_t>(position) > size)
    {
        return 0;
    }
    return size - static_cast<uint64_t>(position);
}

Bitmap* PNGReader::Read()
{
    // The 8 bytes of the signature and the 8 that follow, which are either the start of a CgBI
    // chunk or the length and type of the first ordinary chunk.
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
        // Chooses raw deflate in DecodingPrepare and the swap of red and blue at the end, so it
        // must be known before IHDR is read.
        cgbi = true;
    }
    else if (!file->Seek(-8, File::FILE_ORIGIN_CURRENT))
    {
        return nullptr;
    }

    Outcome outcome;
    // The loop ends at IEND or where the file stops exactly between two chunks; both give
    // OUTCOME_END, and the checks below decide whether enough was read.
    do
    {
        outcome = ChunkRead();
    } while (outcome == OUTCOME_CONTINUE);
    if (outcome == OUTCOME_FAIL)
    {
        return nullptr;
    }

    // These refusals give no warning. They come before the colour type and depth checks, whose
    // fields are still 0 when no header was read.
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
    // Three conditions together mean an exact fit: the deflate stream reached its end, all
    // expected rows were consumed, and no part of a row is left staged.
    if (!streamEnded || filteredBytesLeft != 0 || stagingFilled != 0)
    {
        WarningPrintf("%s", WARNING_IMAGE_DATA);
        return nullptr;
    }

    // Waits until all rows are in place, because each row is unfiltered against the one above it
    // in the channel order of the file.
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
    // Ownership passes to the caller; without this the destructor would unload the bitmap being
    // returned.
    bitmap = nullptr;
    return result;
}

// ---- Chunks ---------------------------------------------------------------------------------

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
    // The 4 is the CRC behind the data. The sum is made in 64 bits so that it cannot wrap, and
    // checking it against the file's size keeps a false length from causing a huge allocation in
    // ChunkDataRead.
    if (length > CHUNK_LENGTH_MAX || static_cast<uint64_t>(length) + 4 > RemainingGet())
    {
        Fail(WARNING_MALFORMED);
        return OUTCOME_FAIL;
    }
    if (type == CHUNK_IHDR)
    {
        return HeaderRead(length);
    }
    // Either chunk refuses the file whatever its colour type, even where a palette would only be a
    // suggestion.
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
    // Passes over the data and the 4 bytes of CRC behind them.
    return file->Seek(static_cast<long long>(length) + 4, File::FILE_ORIGIN_CURRENT);
}

// Reads length bytes of data and the CRC, which must match the type and data.
bool PNGReader::ChunkDataRead(uint32_t type, uint32_t length)
{
    // The buffer is reused from chunk to chunk and only grows. Its old contents are not needed, so
    // it is freed before the larger one is taken.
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
    // A PNG CRC covers the type and the data but not the length. The type was already read as a
    // number, so its 4 bytes are rebuilt first.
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
    // A second IHDR would run DecodingPrepare again over buffers and a stream that are already in
    // use, so it is refused.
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

// ---- Image data -----------------------------------------------------------------------------

bool PNGReader::DecodingPrepare()
{
    // The colour type is 2 or 6 here, as HeaderRead lets no other through.
    bytesPerPixel = ElementsPerColourType[colourType];
    // 64 bits are enough: even 0x7FFFFFFF by 0x7FFFFFFF at 4 bytes a pixel stays below 2^64. A
    // picture of 8192 x 8192 at 4 bytes reaches the limit exactly and is accepted.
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
        // Each row carries one filter byte. An interlaced 5 x 5 picture of 3-byte pixels has 11
        // rows over its seven passes, so 75 bytes of pixels become 86 filtered bytes.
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

    // Room for two of the longest rows. RowsConsume leaves less than one row behind, so inflate
    // always gets free output space and any row can become complete.
    stagingCapacity = (rowBytesMax + 1) * 2;
    stagingCapacity = stagingCapacity < STAGING_BYTES ? STAGING_BYTES : stagingCapacity;
    staging = static_cast<unsigned char*>(_QuibMallocEx(stagingCapacity, tempHeap, 16));
    if (interlaceMethod)
    {
        // The last pass has rows of the full width, so stride is enough for the rows of each pass.
        rowBuffers[0] = static_cast<unsigned char*>(_QuibMallocEx(stride, tempHeap, 16));
        rowBuffers[1] = static_cast<unsigned char*>(_QuibMallocEx(stride, tempHeap, 16));
    }

    // inflateInit reads the input fields and the allocator, so they must hold defined values
    // before the call.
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
    // Skips the data of pictures that Read will refuse later, and of IDAT chunks that come after
    // the end of the deflate stream.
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

// Feeds one chunk's data to zlib, handing rows on after each call so that the staging buffer has
// room for the next. Returns true when the input is used up or the stream has ended; bytes behind
// the stream's end are ignored.
bool PNGReader::Inflate(const unsigned char* input, size_t inputSize)
{
    stream.next_in = const_cast<Bytef*>(input);
    stream.avail_in = static_cast<uInt>(inputSize);
    while (!streamEnded)
    {
        // New output goes behind the partial row kept from the previous call or chunk.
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
            // Z_NEED_DICT is a positive code, not an error to zlib, but a PNG has no way to supply
            // a dictionary, so it is reported as bad data.
            WarningPrintf("ZLib error! %d\n", result == Z_NEED_DICT ? Z_DATA_ERROR : result);
            failed = true;
            return false;
        }
        // Input used up with output space left means zlib holds nothing back. With a full output
        // buffer it may still have bytes pending, so the loop goes round again.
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
    // With rows of 16 bytes and 40 bytes staged, two rows are consumed and the last 8 bytes move
    // to the start.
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
        // Starting a new pass resets the row to 0, which also tells RowConsume that there is no
        // row above.
        if (++passRow == passes[pass].rows)
        {
            ++pass;
            passRow = 0;
        }
    }
    // Bytes beyond the last row of the last pass mean more data than the picture can hold.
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
        // Without interlace the row is unfiltered straight into the picture, where the finished
        // row above serves as its reference.
        unsigned char* row = pixels + static_cast<size_t>(passRow) * stride;
        ReverseFilterTo(filterType, row, filteredRow + 1, passRow ? row - stride : nullptr, rowBytes,
                        bytesPerPixel);
        return;
    }
    // Filters in an interlaced picture refer to the previous row of the same pass, not to the
    // picture's row above. Two buffers in turn keep that row intact while the next one is built.
    unsigned char* row = rowBuffers[passRow & 1];
    unsigned char* previous = passRow ? rowBuffers[(passRow - 1) & 1] : nullptr;
    ReverseFilterTo(filterType, row, filteredRow + 1, previous, rowBytes, bytesPerPixel);
    // The third pass starts at row 4 with a step of 8, so its second row (passRow 1) lands on
    // picture row 12.
    size_t y = static_cast<size_t>(geometry.firstRow) + static_cast<size_t>(passRow) * geometry.rowStep;
    TransferToDestination(pixels + y * stride, row, bytesPerPixel * 8, static_cast<int>(width),
                          geometry.columnMask);
}
} // namespace Velmora
