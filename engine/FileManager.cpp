#include "FileManager.h"

#include "Debug.h"
#include "File.h"
#include "Memory.h"

namespace Velmora
{
FileManager* theFiles = nullptr;
FileManager* theFilesPersistence = nullptr;

void* FileManager::FileLoadHelper(const char* name, unsigned long* size, Allocator* allocator, int alignment,
                                  HeapID heap, bool text)
{
    File* file = Open(name, OPEN_READ, heap);
    if (!file)
    {
        return nullptr;
    }
    uint64_t fileSize = file->SizeGet();
    if (fileSize >= UINT64_MAX / 2)
    {
        Close(file);
        return nullptr;
    }
    size_t blockSize = static_cast<size_t>(fileSize) + (text ? 1 : 0);
    unsigned char* data = static_cast<unsigned char*>(allocator ? allocator->Allocate(blockSize)
                                                                : _QuibMallocEx(blockSize, heap, alignment));
    uint64_t read = data ? file->Read(data, static_cast<unsigned long>(fileSize)) : 0;
    Close(file);
    if (!data || read != fileSize)
    {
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
    if (text)
    {
        data[fileSize] = 0;
    }
    if (size)
    {
        *size = static_cast<unsigned long>(fileSize);
    }
    return data;
}

void* FileManager::FileLoad(const char* name, unsigned long* size, int alignment, HeapID heap)
{
    return FileLoadHelper(name, size, nullptr, alignment, heap, false);
}

void* FileManager::FileLoad(const char* name, unsigned long* size, Allocator* allocator)
{
    return FileLoadHelper(name, size, allocator, 8, HEAP_DEFAULT, false);
}

void FileManager::FileUnload(void* data)
{
    QuibFree(data);
}

char* FileManager::TextFileLoad(const char* name, unsigned long* size, int alignment, HeapID heap)
{
    return static_cast<char*>(FileLoadHelper(name, size, nullptr, alignment, heap, true));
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

void FileManager::FolderContentsTableFree(FolderContentsTable*)
{
}

int64_t FileManager::ModificationTimeGet(const char*)
{
    return 0;
}

void* FileManager::GraphicsPathFileLoad(const char*, unsigned long*, Allocator*, HeapID, char*, unsigned long)
{
    return nullptr;
}

bool FileManager::GraphicsPathExistsCheck(const char*)
{
    return false;
}

File* FileManager::GraphicsPathOpen(const char*, int, HeapID)
{
    return nullptr;
}
} // namespace Velmora
