#pragma once
// A file system that opens, closes and tests files by name. Names are UTF-8 with "/" as
// separator; every manager prepends its own root. Open, Close, reads and the checks keep no state
// in the manager, so the main thread and the sound thread may use one manager at once, each with
// its own files.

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
// The names listed by FolderContentsGet.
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
    // Size of the buffers that hold a graphics-path candidate.
    static const int GRAPHICS_PATH_SIZE = 260;

    virtual ~FileManager() {}
    // A new file, or null (with a warning). options: 1 read, 2 write (create or truncate),
    // 3 read and write an existing file.
    virtual File* Open(const char* name, int options, HeapID heap) = 0;
    // Closes and destroys a file of this manager; false when closing failed (data may be lost).
    virtual bool Close(File* file) = 0;
    // The whole file in a new engine block of the heap (release with FileUnload), or null; an
    // empty file gives null. *size (when size is not null) is set only on success.
    virtual void* FileLoad(const char* name, unsigned long* size, int alignment, HeapID heap);
    // The same in a block of the allocator (release through it).
    virtual void* FileLoad(const char* name, unsigned long* size, Allocator* allocator);
    virtual void FileUnload(void* data);
    // The whole file followed by a terminator, cut at its first malformed UTF-8 sequence (release
    // with TextFileUnload), or null. *size receives the file's size, not the text's length.
    virtual char* TextFileLoad(const char* name, unsigned long* size, int alignment, HeapID heap);
    virtual void TextFileUnload(const char* text);
    // Whether the name exists (file or folder); a missing name gives no message.
    virtual bool ExistsCheck(const char* name) = 0;

    // Slots 10 to 20 are "not supported" here: false, null or 0, nothing done. Only the
    // loose-file manager implements them. Renames and copies take the destination first.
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

    // The whole file found behind the graphics search paths, in a block of the allocator; null
    // for a null allocator, a missing or empty file or a failed read. The path found is copied to
    // foundPath when it is given.
    virtual void* GraphicsPathFileLoad(const char* name, unsigned long* size, Allocator* allocator,
                                       HeapID heap, char* foundPath, unsigned long foundPathSize);

    // Whether the name exists behind one of the graphics search paths (the first that has it);
    // with foundPath given, also whether that path fits it. The bare name is never tried alone.
    bool GraphicsPathExistsCheck(const char* name, char* foundPath = nullptr,
                                 unsigned long foundPathSize = 0);
    // Opens the name behind the first graphics search path that has it; null with a warning when
    // it is missing or cannot be opened, null without one when the path found does not fit
    // foundPath.
    File* GraphicsPathOpen(const char* name, int options, HeapID heap, char* foundPath = nullptr,
                           unsigned long foundPathSize = 0);

private:
    void* FileLoadHelper(const char* name, unsigned long* size, Allocator* allocator, int alignment,
                         HeapID heap, unsigned long extra);
    // Reads an open file whole and closes it (through this manager) in every case.
    void* FileLoadFromFile(File* file, unsigned long* size, Allocator* allocator, int alignment, HeapID heap,
                           unsigned long extra);
};

// The read-only game data (archive or loose files); null until the start-up sets it.
extern FileManager* theFiles;
// The per-user save folder; null when it cannot be made. Writers test it first.
extern FileManager* theFilesPersistence;
} // namespace Velmora
