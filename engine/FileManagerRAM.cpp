/*
 * Serves read-only files from an archive table that is already in memory. Init keeps only a
 * pointer to the table, so the table must stay valid until Deinit or the next Init. Open finds the
 * entry by name and hands its data and size to a new FileRAM, which the caller returns through
 * Close.
 */
#include "FileManagerRAM.h"

#include "Debug.h"
#include "FileRAM.h"

#include <cstring>

namespace Velmora
{
bool FileManagerRAM::Init(const FileManagerRAMArchive* _archive)
{
    archive = _archive;
    return true;
}

void FileManagerRAM::Deinit()
{
    archive = nullptr;
}

const FileManagerRAMArchiveEntry* FileManagerRAM::EntryFind(const char* name) const
{
    // Before Init and after Deinit there is no archive, and each lookup simply fails.
    if (!archive)
    {
        return nullptr;
    }
    for (int32_t i = 0; i < archive->count; ++i)
    {
        // The match is exact, including case and separators, and the first of several equal names
        // wins.
        if (strcmp(archive->entries[i].name, name) == 0)
        {
            return &archive->entries[i];
        }
    }
    return nullptr;
}

File* FileManagerRAM::Open(const char* name, int options, HeapID)
{
    if (options != OPEN_READ)
    {
        WarningPrintf("FileManagerRAM::Open -- invalid options (%d) for file \"%s\"\n", options,
                      name ? name : "");
        return nullptr;
    }
    if (!name)
    {
        WarningPrintf("FileManagerRAM::Open -- filename not specified\n");
        return nullptr;
    }
    const FileManagerRAMArchiveEntry* entry = EntryFind(name);
    if (!entry)
    {
        WarningPrintf("FileManagerRAM::Open -- Unable to open file for reading: \"%s\"\n", name);
        return nullptr;
    }
    FileRAM* file = new FileRAM;
    file->Init(entry->data, static_cast<unsigned long>(entry->size));
    return file;
}

bool FileManagerRAM::Close(File* file)
{
    if (!file)
    {
        return false;
    }
    // The virtual destructor of File lets this delete destroy the FileRAM made in Open.
    delete file;
    return true;
}

bool FileManagerRAM::ExistsCheck(const char* name)
{
    return name && EntryFind(name) != nullptr;
}
} // namespace Velmora
