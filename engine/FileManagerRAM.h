#pragma once
// Named byte blocks built into the program, served read-only as FileRAM files. Names match
// exactly (bytes and case). Any thread, once Init has run.

#include "FileManager.h"

#include <cstdint>

namespace Velmora
{
struct FileManagerRAMArchiveEntry
{
    const char* name;
    uint64_t size;
    const void* data;
};

// The blocks of an in-memory archive; built and kept by its user.
struct FileManagerRAMArchive
{
    int32_t count;
    const FileManagerRAMArchiveEntry* entries;
};

class FileManagerRAM : public FileManager
{
public:
    FileManagerRAM() : archive(nullptr) {}

    // Serves the archive's blocks (not owned) until Deinit. Always true.
    bool Init(const FileManagerRAMArchive* _archive);
    void Deinit();

    // Opens a block (options 1 only); null with a warning when no block has that name.
    File* Open(const char* name, int options, HeapID heap) override;
    // Destroys the file; false for null.
    bool Close(File* file) override;
    bool ExistsCheck(const char* name) override;

private:
    // The first entry with exactly that name, or null.
    const FileManagerRAMArchiveEntry* EntryFind(const char* name) const;

    const FileManagerRAMArchive* archive;
};
} // namespace Velmora
