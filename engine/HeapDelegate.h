#pragma once
// The back end of one heap: obtains raw memory and keeps counters and an optional log of
// the blocks handed out.

#include "AllocationCounter.h"
#include "Allocator.h"
#include "HeapID.h"
#include "Map.h"
#include "TinyThread/MutexTinyThread.h"

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <cstdlib>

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
    // Count the blocks out (AllocationCounter: no lock, so Allocate and Deallocate need not hold
    // the mutex); defined here so that calls on a known delegate can be inlined.
    virtual void PostAllocate(void* pointer)
    {
        (void)pointer;
        allocationCounter.Increment();
        MaximumRaise(memoryUsedMax, MemoryUsedGet());
    }
    virtual void PreDeallocate(void* pointer)
    {
        (void)pointer;
        allocationCounter.Decrement();
    }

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
    static void MaximumRaise(std::atomic<uint64_t>& maximum, uint64_t value)
    {
        uint64_t current = maximum.load(std::memory_order_relaxed);
        while (value > current && !maximum.compare_exchange_weak(current, value, std::memory_order_relaxed))
        {
        }
    }

    bool threadSafe = false;
    bool logEnabled = false;
    AllocationCounter allocationCounter;
    std::atomic<uint64_t> memoryUsedMax{0};
    // Logged blocks by address; the nodes come from logAllocator, so they are not logged.
    Map<void*, AllocationEntry> log;
    AllocatorHeapDelegateUnlogged logAllocator;
    MutexTinyThread mutex;
};

// The delegate over the C library's malloc and free.
class HeapDelegateMalloc : public HeapDelegate
{
public:
    // Defined here so that the memory system's calls can be inlined.
    // The C library's malloc and free are thread-safe, so these take no lock.
    void* Allocate(size_t size) override
    {
        void* pointer = malloc(size);
        PostAllocate(pointer);
        return pointer;
    }
    void Deallocate(void* pointer) override
    {
        PreDeallocate(pointer);
        free(pointer);
    }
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
