/*
 * Builds whole-file loading and the graphics-path search on the Open, Close and ExistsCheck that
 * each concrete manager supplies. Loads go through FileLoadHelper or GraphicsPathFileLoad into
 * FileLoadFromFile, which takes over the open file and returns a block the caller must release.
 * Path lookups try the GraphicsPathManager entries in order. The remaining operations simply
 * refuse unless a manager overrides them.
 */
#include "FileManager.h"

#include "Debug.h"
#include "File.h"
#include "GraphicsPathManager.h"
#include "Memory.h"
#include "UTF8.h"

namespace Velmora
{
FileManager* theFiles = nullptr;
FileManager* theFilesPersistence = nullptr;

void* FileManager::FileLoadHelper(const char* name, unsigned long* size, Allocator* allocator, int alignment,
                                  HeapID heap, unsigned long extra)
{
    File* file = Open(name, OPEN_READ, heap);
    if (!file)
    {
        return nullptr;
    }
    return FileLoadFromFile(file, size, allocator, alignment, heap, extra);
}

// Takes over file: each exit closes it exactly once, and the caller must not use it again. The
// extra bytes enlarge the block but are neither filled here nor counted in *size.
void* FileManager::FileLoadFromFile(File* file, unsigned long* size, Allocator* allocator, int alignment,
                                    HeapID heap, unsigned long extra)
{
    uint64_t fileSize = file->SizeGet();
    // The sum is unsigned, so a blockSize below fileSize means that adding extra wrapped round.
    uint64_t blockSize = fileSize + extra;
    // All bits set is a size that could not be found, not a file that large.
    if (fileSize == 0 || fileSize == UINT64_MAX || blockSize < fileSize)
    {
        Close(file);
        return nullptr;
    }
    // alignment, raised to at least 8, applies only to engine blocks; an allocator is asked for
    // the size alone.
    void* data = allocator ? allocator->Allocate(blockSize)
                           : _QuibMallocEx(blockSize, heap, alignment > 8 ? alignment : 8);
    if (!data)
    {
        Close(file);
        return nullptr;
    }
    // The file is closed whatever the read gave. A short read or a failed close then discards the
    // block, so the caller gets the whole file or null.
    bool read = file->Read(data, static_cast<unsigned long>(fileSize)) == fileSize;
    bool closed = Close(file);
    if (!read || !closed)
    {
        // The block must go back to the source it was taken from above.
        if (allocator)
        {
            allocator->Deallocate(data);
        }
        else
        {
            QuibFree(data);
        }
        return nullptr;
    }
    if (size)
    {
        *size = static_cast<unsigned long>(fileSize);
    }
    return data;
}

void* FileManager::FileLoad(const char* name, unsigned long* size, int alignment, HeapID heap)
{
    return FileLoadHelper(name, size, nullptr, alignment, heap, 0);
}

void* FileManager::FileLoad(const char* name, unsigned long* size, Allocator* allocator)
{
    return FileLoadHelper(name, size, allocator, 8, HEAP_DEFAULT, 0);
}

void FileManager::FileUnload(void* data)
{
    QuibFree(data);
}

char* FileManager::TextFileLoad(const char* name, unsigned long* size, int alignment, HeapID heap)
{
    unsigned long fileSize = 0;
    // The one extra byte makes room for the terminator: a 5-byte file gets a 6-byte block with
    // text[5] = 0. An empty file gives null here, not an empty string.
    char* text = static_cast<char*>(FileLoadHelper(name, &fileSize, nullptr, alignment, heap, 1));
    if (!text)
    {
        return nullptr;
    }
    text[fileSize] = 0;
    UTF8Truncate(text, fileSize + 1);
    if (size)
    {
        *size = fileSize;
    }
    return text;
}

void FileManager::TextFileUnload(const char* text)
{
    QuibFree(const_cast<char*>(text));
}

bool FileManager::FileCheck(const char*)
{
    return false;
}

bool FileManager::FolderCheck(const char*)
{
    return false;
}

bool FileManager::FileRemove(const char*)
{
    return false;
}

bool FileManager::FolderRemove(const char*)
{
    return false;
}

bool FileManager::FileRename(const char*, const char*)
{
    return false;
}

bool FileManager::FolderRename(const char*, const char*)
{
    return false;
}

bool FileManager::FileCopy(const char*, const char*, HeapID)
{
    return false;
}

bool FileManager::FolderCreate(const char*)
{
    return false;
}

FolderContentsTable* FileManager::FolderContentsGet(const char*, HeapID, HeapID)
{
    return nullptr;
}

void FileManager::FolderContentsTableFree(FolderContentsTable*) {}

int64_t FileManager::ModificationTimeGet(const char*)
{
    return 0;
}

void* FileManager::GraphicsPathFileLoad(const char* name, unsigned long* size, Allocator* allocator,
                                        HeapID heap, char* foundPath, unsigned long foundPathSize)
{
    // Without this test FileLoadFromFile would take the block from the engine heap instead.
    if (!allocator)
    {
        return nullptr;
    }
    File* file = GraphicsPathOpen(name, OPEN_READ, heap, foundPath, foundPathSize);
    if (!file)
    {
        return nullptr;
    }
    return FileLoadFromFile(file, size, allocator, 8, heap, 0);
}

bool FileManager::GraphicsPathExistsCheck(const char* name, char* foundPath, unsigned long foundPathSize)
{
    if (!name)
    {
        return false;
    }
    GraphicsPathManager& paths = GraphicsPathManager::instance;
    for (int i = 0; i < paths.CountGet(); ++i)
    {
        char candidate[GRAPHICS_PATH_SIZE];
        // A candidate that cannot be built in the buffer is skipped like a missing one, and the
        // next path is tried.
        if (!UTF8Snprintf(candidate, sizeof(candidate), "%s%s", paths.Get(i), name) ||
            !ExistsCheck(candidate))
        {
            continue;
        }
        // The first hit ends the search even when it does not fit foundPath; later, shorter paths
        // are not tried.
        return !foundPath || UTF8Strncpy(foundPath, candidate, foundPathSize);
    }
    return false;
}

File* FileManager::GraphicsPathOpen(const char* name, int options, HeapID heap, char* foundPath,
                                    unsigned long foundPathSize)
{
    char candidate[GRAPHICS_PATH_SIZE];
    // The name must already exist behind a path, so OPEN_WRITE does not create a missing file
    // here. When Open fails on the candidate found, later paths are not tried.
    if (GraphicsPathExistsCheck(name, candidate, sizeof(candidate)))
    {
        File* file = Open(candidate, options, heap);
        if (file)
        {
            // The caller gets null on this exit and could not close the file itself.
            if (foundPath && !UTF8Strncpy(foundPath, candidate, foundPathSize))
            {
                Close(file);
                return nullptr;
            }
            return file;
        }
    }
    if (options == OPEN_READ)
    {
        WarningPrintf("FileManager::GraphicsPathOpen -- Unable to open file for reading: \"%s\"\n",
                      name ? name : "");
    }
    else
    {
        WarningPrintf("FileManager::GraphicsPathOpen -- Unable to open file for writing: \"%s\"\n",
                      name ? name : "");
    }
    return nullptr;
}
} // namespace Velmora
