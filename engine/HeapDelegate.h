#pragma once
// The back end of one heap: obtains raw memory and keeps counters and an optional log of
// the blocks handed out.

#include "Allocator.h"
#include "HeapID.h"
#include "Map.h"
#include "TinyThread/MutexTinyThread.h"

#include <cstddef>
#include <cstdint>

namespace Velmora
{
struct AllocationEntry
{
    void* address;
    uint64_t size;
    const char* file;
    int line;
    int alignment;
    HeapID heap;
};

class HeapDelegate
{
public:
    HeapDelegate();
    virtual ~HeapDelegate();
    HeapDelegate(const HeapDelegate&) = delete;
    HeapDelegate& operator=(const HeapDelegate&) = delete;

    void Init(bool threadSafe);
    // Empties the allocation log and releases its spare nodes.
    virtual void Deinit();

    // Raw memory, or null.
    virtual void* Allocate(size_t size) = 0;
    virtual void Deallocate(void* pointer) = 0;
    virtual void* AllocateTop(size_t size) = 0;
    virtual void* AllocateBottom(size_t size) = 0;
    virtual void PostAllocate(void* pointer);
    virtual void PreDeallocate(void* pointer);

    virtual void LogEnable();
    virtual void LogDisable();
    virtual bool LogEnabledCheck();
    virtual void LogAllocation(void* pointer, AllocationEntry* entry);
    virtual bool LogDeallocation(void* pointer);
    virtual bool LogCheck();
    virtual void LogPrint();
    virtual bool HeapDelegateReferencingCheck() { return false; }

    virtual uint64_t MemoryFreeGet() = 0;
    virtual uint64_t MemoryUsedGet() = 0;
    virtual uint64_t MemoryTotalGet() = 0;
    virtual uint64_t FreeBlockCountGet() = 0;
    virtual uint64_t MaxFreeContiguousSizeGet() = 0;
    virtual uint64_t AllocationCountGet();
    virtual uint64_t AllocationCountMaxGet();
    virtual uint64_t MemoryUsedMaxGet();

protected:
    // The delegate's mutex when it is thread-safe, else null.
    MutexTinyThread* LockGet() { return threadSafe ? &mutex : nullptr; }

    bool threadSafe = false;
    bool logEnabled = false;
    uint64_t allocationCount = 0;
    uint64_t allocationCountMax = 0;
    uint64_t memoryUsedMax = 0;
    // Logged blocks by address; the nodes come from logAllocator, so they are not logged.
    Map<void*, AllocationEntry> log;
    AllocatorHeapDelegateUnlogged logAllocator;
    MutexTinyThread mutex;
};

// The delegate over the C library's malloc and free.
class HeapDelegateMalloc : public HeapDelegate
{
public:
    void* Allocate(size_t size) override;
    void Deallocate(void* pointer) override;
    void* AllocateTop(size_t size) override { return Allocate(size); }
    void* AllocateBottom(size_t size) override { return Allocate(size); }
    uint64_t MemoryFreeGet() override { return 0; }
    uint64_t MemoryUsedGet() override { return 0; }
    uint64_t MemoryTotalGet() override { return 0; }
    uint64_t FreeBlockCountGet() override { return 0; }
    uint64_t MaxFreeContiguousSizeGet() override { return 0; }

    static HeapDelegateMalloc instance;
};
} // namespace Velmora
