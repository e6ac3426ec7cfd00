/*
 * Checks the fixed start of the file, takes the sample layout from the format chunk, then walks
 * the later chunks by absolute offset until it meets "data". The layout has to come first, because
 * the frame size that trims the data is computed from it. Offsets are 64-bit and compared with the
 * file's size before the seek.
 */
#include "WAVHeader.h"

#include "Debug.h"
#include "File.h"
#include "LittleEndian.h"

#include <cstring>

namespace Velmora
{
namespace
{

const int FORMAT_PCM = 1;
const int FORMAT_ADPCM = 2;
} // namespace

bool WAVHeader::Read(File* file, const char* name)
{
    const uint64_t fileSize = file->SizeGet();
    unsigned char bytes[20];
    if (!file->Seek(0, File::FILE_ORIGIN_BEGIN) || file->Read(bytes, 20) != 20 ||
        memcmp(bytes, "RIFF", 4) != 0 || memcmp(bytes + 8, "WAVE", 4) != 0 ||
        memcmp(bytes + 12, "fmt ", 4) != 0)
    {
        return false;
    }
    uint32_t formatSize = LittleEndian32Get(bytes + 16);
    unsigned char format[16];
    if (formatSize < 16 || file->Read(format, 16) != 16)
    {
        return false;
    }
    int audioFormat = LittleEndian16SignedGet(format);
    channels = LittleEndian16SignedGet(format + 2);
    sampleRate = LittleEndian32Get(format + 4);
    bitsPerSample = LittleEndian16SignedGet(format + 14);
    if (audioFormat == FORMAT_ADPCM)
    {
        WarningPrintf("SoundManager::WAVLoad -- ADPCM not currently supported.  filename: %s\n", name);
        return false;
    }
    if (audioFormat != FORMAT_PCM || (channels != 1 && channels != 2) ||
        (bitsPerSample != 8 && bitsPerSample != 16) || sampleRate == 0)
    {
        return false;
    }

    // Chunks are padded to an even size.
    uint64_t position = 20 + static_cast<uint64_t>(formatSize) + (formatSize & 1);
    // A format chunk of 16 bytes puts the first step at offset 36, one of 18 bytes at 38.
    for (;;)
    {
        unsigned char chunk[8];
        if (position + 8 > fileSize ||
            !file->Seek(static_cast<long long>(position), File::FILE_ORIGIN_BEGIN) ||
            file->Read(chunk, 8) != 8)
        {
            return false;
        }
        uint32_t chunkSize = LittleEndian32Get(chunk + 4);
        position += 8;
        if (memcmp(chunk, "data", 4) == 0)
        {
            // The test above left position at most fileSize, so this subtraction cannot wrap.
            if (chunkSize > fileSize - position)
            {
                return false;
            }
            // Stereo 16-bit gives 2 * 16 / 8 = 4 bytes, so a chunk of 1003 bytes is cut to 1000.
            const uint32_t frameBytes = static_cast<uint32_t>(channels * bitsPerSample / 8);
            dataOffset = position;
            dataSize = chunkSize - chunkSize % frameBytes;
            return dataSize != 0;
        }
        // Widened before the padding is added, so a size of 4294967295 does not wrap to 0 and
        // position keeps growing.
        position += static_cast<uint64_t>(chunkSize) + (chunkSize & 1);
    }
}
} // namespace Velmora
