/*
 * Writes a bitmap's pixels as a PNG with 8 bits a channel, without interlace, and with all image
 * data in a single IDAT chunk. The compressed size is not known beforehand, so Write puts down a
 * placeholder chunk, streams rows through Deflate straight into the file, and then seeks back to
 * fill in the length and CRC. Deflate keeps the running CRC and byte count that this last step
 * uses. The file must therefore be able to seek, and a failure leaves in it whatever was already
 * written.
 */
#include "PNGWriter.h"

#include "Bitmap.h"
#include "BitmapLoaderPNG.h"
#include "File.h"
#include "Memory.h"
#include "PNGFormat.h"

#include <cstring>

namespace Velmora
{
using namespace PNGFormat;

namespace
{
// Both the least size of the output buffer and the target size of a batch of rows.
const size_t WRITE_BUFFER_BYTES = 64 * 1024;
} // namespace

PNGWriter::~PNGWriter()
{
    // True only when Write returned early while compressing; after a normal run the stream is
    // already closed.
    if (streamActive)
    {
        deflateEnd(&stream);
    }
    QuibFree(input);
    QuibFree(output);
}

// Compresses the input set in the stream and writes what comes out, adding it to the CRC and
// length of the IDAT chunk. With Z_NO_FLUSH it returns once the input is taken, though zlib may
// hold some of it back for later calls.
bool PNGWriter::Deflate(int flush)
{
    for (;;)
    {
        stream.next_out = output;
        stream.avail_out = static_cast<uInt>(outputCapacity);
        int result = deflate(&stream, flush);
        // Z_BUF_ERROR is let through: it only says that a call had nothing to do, as can happen
        // after the output was filled exactly.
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
        // Space left in the output means that deflate has taken all its input. When finishing,
        // only Z_STREAM_END shows that the stream's tail is out too.
        if (flush == Z_FINISH ? result == Z_STREAM_END : stream.avail_out != 0)
        {
            return true;
        }
    }
}

// The colour type must match bytesPerPixel, and the bitmap's rows must follow each other without
// padding, as the copy below steps by width times bytesPerPixel.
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
    // Bit depth, colour type, then compression, filter and interlace methods, each of the last
    // three 0.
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
    // The chunk's CRC starts with its type; Deflate carries it on over the data.
    crc = static_cast<uint32_t>(crc32(0, typeBytes, 4));
    chunk.length = 0;
    chunk.type = CHUNK_IDAT;
    chunk.data = nullptr;
    chunk.crc = crc;
    // Stepping back 4 bytes lets the compressed data overwrite the placeholder's CRC and follow
    // the type directly.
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
    // Rows of 401 bytes go 163 to a batch. A row longer than the buffer size would give 0 and no
    // progress, so one row is the minimum.
    rowsPerBatch = rowsPerBatch ? rowsPerBatch : 1;
    input = static_cast<unsigned char*>(_QuibMallocEx(rowsPerBatch * rowSize, heap, 8));
    if (!input)
    {
        return false;
    }
    const unsigned char* pixels = static_cast<const unsigned char*>(bitmap->DataGet());
    // The inner loop advances y. The batch that reaches the last row finishes the stream.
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
    // Keeps the destructor from ending the stream a second time.
    streamActive = false;
    if (dataLength > CHUNK_LENGTH_MAX)
    {
        return false;
    }

    chunk.length = static_cast<uint32_t>(dataLength);
    // Null data make WriteChunk step over the dataLength bytes already in the file, so the CRC
    // lands behind them and IEND follows.
    chunk.data = nullptr;
    chunk.crc = crc;
    if (!file->Seek(chunkPosition, File::FILE_ORIGIN_BEGIN) || !WriteChunk(file, &chunk))
    {
        return false;
    }
    return WriteExact(file, IEND_CHUNK, sizeof IEND_CHUNK);
}

// Writes length, type, data and the CRC given in the chunk, which it does not compute. Null data
// mean that the bytes are already in the file, or that the length is 0, and are passed over.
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
} // namespace Velmora
