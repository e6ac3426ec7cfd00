/*
 * Supplies fallbacks for file types without writing or a background read of their own; ReadAsync
 * finishes its read before returning.
 */
#include "File.h"

namespace Velmora
{
uint64_t File::Write(const void*, unsigned long)
{
    return 0;
}

bool File::ReadAsync(void* buffer, unsigned long size, long long offset)
{
    int64_t position = Tell();
    Seek(offset, FILE_ORIGIN_BEGIN);
    Read(buffer, size);
    return Seek(position, FILE_ORIGIN_BEGIN);
}
} // namespace Velmora
