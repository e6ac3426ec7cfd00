#pragma once
// One open file of a FileManager. Not thread-safe: one thread uses a file at a time.

#include <cstdint>

namespace Velmora
{
class File
{
public:
    enum FILE_ORIGIN
    {
        FILE_ORIGIN_BEGIN = 0,
        FILE_ORIGIN_CURRENT = 1,
        FILE_ORIGIN_END = 2
    };
    enum Priority
    {
        PRIORITY_NORMAL = 0
    };

    virtual ~File() {}
    // Reads up to size bytes at the current position; returns the count read.
    virtual uint64_t Read(void* buffer, unsigned long size) = 0;
    // Returns the count written; the default writes nothing.
    virtual uint64_t Write(const void* buffer, unsigned long size);
    virtual bool Flush() { return true; }
    virtual uint64_t SizeGet() = 0;
    virtual int64_t Tell() = 0;
    // False (position unchanged) when the new position is not valid.
    virtual bool Seek(long long offset, FILE_ORIGIN origin) = 0;
    virtual bool EndCheck() = 0;
    virtual void PrioritySet(Priority) {}
    // Synchronous: reads size bytes at offset and restores the position; returns the result of
    // that last seek.
    virtual bool ReadAsync(void* buffer, unsigned long size, long long offset);
    virtual bool ReadPendingCheck() { return false; }
};
} // namespace Velmora
