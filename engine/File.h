#pragma once
// One open file of a FileManager. A file belongs to one thread at a time; it is destroyed only by
// the Close of the manager that opened it.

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
    // Reading priority; nothing in the engine sets it.
    enum Priority
    {
        PRIORITY_NORMAL = 0
    };

    virtual ~File() {}
    // Reads up to size bytes at the current position; returns the count read (0 at the end or on
    // failure).
    virtual uint64_t Read(void* buffer, unsigned long size) = 0;
    // Returns the count written; the default writes nothing and returns 0.
    virtual uint64_t Write(const void* buffer, unsigned long size);
    // False when buffered data could not be written out. Default: true.
    virtual bool Flush() { return true; }
    // The size in bytes; all bits set when it cannot be found.
    virtual uint64_t SizeGet() = 0;
    // The current position.
    virtual int64_t Tell() = 0;
    // False, with the position unchanged, when the new position cannot be reached.
    virtual bool Seek(long long offset, FILE_ORIGIN origin) = 0;
    // True when the position is at or past the end.
    virtual bool EndCheck() = 0;
    virtual void PrioritySet(Priority) {}
    // Synchronous: reads size bytes at offset from the beginning and restores the position;
    // returns whether that last seek succeeded (the byte count is not reported).
    virtual bool ReadAsync(void* buffer, unsigned long size, long long offset);
    virtual bool ReadPendingCheck() { return false; }
};
} // namespace Velmora
