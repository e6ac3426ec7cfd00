/*
 * Presents one archive entry as a file of its own. Positions are shifted by the entry's data
 * offset onto the private archive handle, and bytes are unscrambled in the caller's buffer after
 * each read. Offset, size and key are looked up in the manager's table on every use, so its
 * directory must outlive the file.
 */
#include "FileDat.h"

#include "Debug.h"
#include "FileManagerDat.h"

namespace Velmora
{
FileDat::~FileDat()
{
    QUIB_ASSERT(!resourceFile);
}

uint64_t FileDat::Read(void* buffer, unsigned long size)
{
    if (size == 0 || !hresource)
    {
        return 0;
    }
    // Stops the read at the entry's end, as the archive goes on with other data. With 50 bytes of
    // data and Tell at 40, a request for 64 reads 10.
    int64_t remaining = static_cast<int64_t>(fileManager->EntryDataSizeGet(hresource)) - Tell();
    if (remaining <= 0)
    {
        return 0;
    }
    unsigned long count =
        static_cast<uint64_t>(remaining) < size ? static_cast<unsigned long>(remaining) : size;
    uint64_t read = resourceFile->Read(buffer, count);
    unsigned char key = fileManager->EntryDataKeyGet(hresource);
    unsigned char* bytes = static_cast<unsigned char*>(buffer);
    // The key is the same for every byte, so reading can start at any position; only the bytes
    // really read are changed.
    for (uint64_t i = 0; i < read; ++i)
    {
        bytes[i] ^= key;
    }
    return read;
}

uint64_t FileDat::SizeGet()
{
    QUIB_ASSERT(hresource);
    return fileManager->EntryDataSizeGet(hresource);
}

int64_t FileDat::Tell()
{
    QUIB_ASSERT(hresource);
    return resourceFile->Tell() - fileManager->EntryDataOffsetGet(hresource);
}

bool FileDat::Seek(long long offset, FILE_ORIGIN origin)
{
    if (!hresource)
    {
        return false;
    }
    long long base;
    switch (origin)
    {
        case FILE_ORIGIN_BEGIN:
            base = 0;
            break;
        case FILE_ORIGIN_CURRENT:
            base = Tell();
            break;
        case FILE_ORIGIN_END:
            base = fileManager->EntryDataSizeGet(hresource);
            break;
        default:
            return false;
    }
    long long position;
    long long archivePosition;
    // Both sums are checked before the handle moves, so a refused seek changes nothing. For a
    // 50-byte entry at archive offset 1000, -10 from the end gives position 40 and archive
    // position 1040.
    if (__builtin_add_overflow(base, offset, &position) || position < 0 ||
        __builtin_add_overflow(position, static_cast<long long>(fileManager->EntryDataOffsetGet(hresource)),
                               &archivePosition))
    {
        return false;
    }
    return resourceFile->Seek(archivePosition, FILE_ORIGIN_BEGIN);
}

bool FileDat::EndCheck()
{
    if (!hresource)
    {
        return true;
    }
    return Tell() >= static_cast<int64_t>(fileManager->EntryDataSizeGet(hresource));
}
} // namespace Velmora
