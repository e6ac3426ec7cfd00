#pragma once
// A file system that opens, closes and tests files by name. Names are UTF-8 with "/" as
// separator; every manager prepends its own root. Not thread-safe: the main thread and the
// sound thread each use their own files.

#include "Allocator.h"
#include "HeapID.h"

#include <cstdint>

namespace Velmora
{
class File;
template <class T>
class TableExpansionPolicyDefault;
template <class T, class Policy>
class Table;
typedef Table<const char*, TableExpansionPolicyDefault<const char*>> FolderContentsTable;

class FileManager
{
public:
    enum OpenOptions
    {
        OPEN_READ = 1,
        OPEN_WRITE = 2,
        OPEN_READ_WRITE = 3
    };

    virtual ~FileManager() {}
    // A new file, or null. options: 1 read, 2 write (create or truncate), 3 read and write.
    virtual File* Open(const char* name, int options, HeapID heap) = 0;
    // Closes and destroys a file of this manager.
    virtual bool Close(File* file) = 0;
    // The whole file in a new engine block (release with FileUnload), or null; size may be null.
    virtual void* FileLoad(const char* name, unsigned long* size, int alignment, HeapID heap);
    virtual void* FileLoad(const char* name, unsigned long* size, Allocator* allocator);
    virtual void FileUnload(void* data);
    // The whole file followed by a terminator (release with TextFileUnload), or null.
    virtual char* TextFileLoad(const char* name, unsigned long* size, int alignment, HeapID heap);
    virtual void TextFileUnload(const char* text);
    virtual bool ExistsCheck(const char* name) = 0;
    // The operations below are "not supported" by default: false, null or 0.
    virtual bool FileCheck(const char* name);
    virtual bool FolderCheck(const char* name);
    virtual bool FileRemove(const char* name);
    virtual bool FolderRemove(const char* name);
    virtual bool FileRename(const char* newName, const char* oldName);
    virtual bool FolderRename(const char* newName, const char* oldName);
    virtual bool FileCopy(const char* destination, const char* source, HeapID heap);
    virtual bool FolderCreate(const char* name);
    virtual FolderContentsTable* FolderContentsGet(const char* folder, HeapID heap, HeapID secondHeap);
    virtual void FolderContentsTableFree(FolderContentsTable* table);
    virtual int64_t ModificationTimeGet(const char* name);
    virtual void* GraphicsPathFileLoad(const char* name, unsigned long* size, Allocator* allocator, HeapID heap,
                                       char* foundPath, unsigned long foundPathSize);

    bool GraphicsPathExistsCheck(const char* name);
    File* GraphicsPathOpen(const char* name, int options, HeapID heap);

protected:
    void* FileLoadHelper(const char* name, unsigned long* size, Allocator* allocator, int alignment, HeapID heap,
                         bool text);
};

// The read-only game data (archive or loose files).
extern FileManager* theFiles;
// The per-user save folder; null when it cannot be made.
extern FileManager* theFilesPersistence;
} // namespace Velmora
