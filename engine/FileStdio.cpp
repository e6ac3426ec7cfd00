/*
 * Passes File calls on to a C stream that its manager opens and closes; the destructor only
 * asserts that the handle was nulled.
 */
#include "FileStdio.h"

#include "Debug.h"

#include <sys/types.h>

namespace Velmora
{
FileStdio::~FileStdio()
{
    QUIB_ASSERT(!fileHandle);
}

uint64_t FileStdio::Read(void* buffer, unsigned long size)
{
    return fread(buffer, 1, size, fileHandle);
}

uint64_t FileStdio::Write(const void* buffer, unsigned long size)
{
    return fwrite(buffer, 1, size, fileHandle);
}

bool FileStdio::Flush()
{
    return fflush(fileHandle) == 0;
}

uint64_t FileStdio::SizeGet()
{
    // Measures by seeking to the end and back.
    int64_t position = Tell();
    if (position < 0 || !Seek(0, FILE_ORIGIN_END))
    {
        return UINT64_MAX;
    }
    int64_t size = Tell();
    // The seek back comes first in the test, so the position is restored even when Tell failed.
    if (!Seek(position, FILE_ORIGIN_BEGIN) || size < 0)
    {
        return UINT64_MAX;
    }
    return static_cast<uint64_t>(size);
}

int64_t FileStdio::Tell()
{
    return ftello(fileHandle);
}

bool FileStdio::Seek(long long offset, FILE_ORIGIN origin)
{
    int whence = origin == FILE_ORIGIN_BEGIN ? SEEK_SET : origin == FILE_ORIGIN_CURRENT ? SEEK_CUR : SEEK_END;
    return fseeko(fileHandle, static_cast<off_t>(offset), whence) == 0;
}

bool FileStdio::EndCheck()
{
    return feof(fileHandle) != 0;
}
} // namespace Velmora
