#pragma once
// Helpers shared by the benchmarks: a file over bytes in memory and a file manager over named
// byte strings. Header-only, since each benchmark is a program of its own.

#include "File.h"
#include "FileManager.h"

#include <algorithm>
#include <cstring>
#include <map>
#include <string>

namespace Velmora
{
namespace BenchSupport
{
// A seekable file over a byte string in memory; writable only when made over a string it may
// change.
class MemoryFile : public File
{
public:
    explicit MemoryFile(std::string* bytes) : bytes(bytes), writableBytes(bytes) {}
    explicit MemoryFile(const std::string* bytes) : bytes(bytes) {}
    uint64_t Read(void* buffer, unsigned long size) override
    {
        size_t count = position < bytes->size() ? std::min<size_t>(size, bytes->size() - position) : 0;
        memcpy(buffer, bytes->data() + position, count);
        position += count;
        return count;
    }
    // Writes nothing and returns 0 on a read-only file.
    uint64_t Write(const void* buffer, unsigned long size) override
    {
        if (!writableBytes)
        {
            return 0;
        }
        if (writableBytes->size() < position + size)
        {
            writableBytes->resize(position + size);
        }
        memcpy(&(*writableBytes)[position], buffer, size);
        position += size;
        return size;
    }
    uint64_t SizeGet() override { return bytes->size(); }
    int64_t Tell() override { return static_cast<int64_t>(position); }
    bool Seek(long long offset, FILE_ORIGIN origin) override
    {
        long long base = origin == FILE_ORIGIN_BEGIN     ? 0
                         : origin == FILE_ORIGIN_CURRENT ? static_cast<long long>(position)
                                                         : static_cast<long long>(bytes->size());
        if (base + offset < 0)
        {
            return false;
        }
        position = static_cast<size_t>(base + offset);
        return true;
    }
    bool EndCheck() override { return position >= bytes->size(); }

private:
    const std::string* bytes;
    std::string* writableBytes = nullptr;
    size_t position = 0;
};

// Opens the named byte strings read-only, whatever the options; null for an unknown name.
class MemoryFileManager : public FileManager
{
public:
    File* Open(const char* name, int, HeapID) override
    {
        auto found = files.find(name);
        if (found == files.end())
        {
            return nullptr;
        }
        const std::string* bytes = &found->second;
        return new MemoryFile(bytes);
    }
    bool Close(File* file) override
    {
        delete file;
        return true;
    }
    bool ExistsCheck(const char* name) override { return files.count(name) != 0; }

    std::map<std::string, std::string> files;
};
} // namespace BenchSupport
} // namespace Velmora
