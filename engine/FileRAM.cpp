/*
 * Reads a borrowed memory block through the File interface. Init only keeps the pointer, so the
 * bytes must outlive the reads; Read and Seek then share one position.
 */
#include "FileRAM.h"

#include <cstring>

namespace Velmora
{
void FileRAM::Init(const void* _data, unsigned long _size)
{
    data = static_cast<const unsigned char*>(_data);
    size = _size;
    position = 0;
}

uint64_t FileRAM::Read(void* buffer, unsigned long count)
{
    // Seek from the beginning may leave the position past the end; stopping here keeps the
    // subtraction below from wrapping.
    if (size == 0 || !data || static_cast<uint64_t>(position) >= size)
    {
        return 0;
    }
    uint64_t remaining = size - static_cast<uint64_t>(position);
    uint64_t copied = count < remaining ? count : remaining;
    memcpy(buffer, data + position, copied);
    position += static_cast<int64_t>(copied);
    return copied;
}

bool FileRAM::Seek(long long offset, FILE_ORIGIN origin)
{
    if (!data)
    {
        return false;
    }
    switch (origin)
    {
        case FILE_ORIGIN_BEGIN:
            if (offset < 0)
            {
                return false;
            }
            position = offset;
            break;
        case FILE_ORIGIN_CURRENT:
        {
            // Unsigned on purpose: with size 10 and position 4, offset -3 gives 1, while -6 wraps
            // to a huge number and is clamped to 10.
            uint64_t moved = static_cast<uint64_t>(position) + static_cast<uint64_t>(offset);
            position = static_cast<int64_t>(moved > size ? size : moved);
            break;
        }
        case FILE_ORIGIN_END:
            position = static_cast<int64_t>(size);
            break;
        default:
            break;
    }
    return true;
}

bool FileRAM::EndCheck()
{
    return !data || static_cast<uint64_t>(position) >= size;
}
} // namespace Velmora
