/*
 * Keeps the books of one heap: an optional log of live allocations, keyed by address, and counters
 * read under the same lock. While the log is enabled, LogAllocation adds an entry and
 * LogDeallocation takes it out, so whatever is left is still allocated. LogDisable prints that
 * rest and empties the log. Init must come first, since it gives the log its comparator and
 * allocator.
 */
#include "HeapDelegate.h"

#include "Debug.h"
#include "Memory.h"

#include <cinttypes>

namespace Velmora
{
HeapDelegate::HeapDelegate() {}

HeapDelegate::~HeapDelegate() {}

void HeapDelegate::Init(bool threadSafe)
{
    // The parameter hides the field of the same name, hence the explicit this. No lock is taken in
    // Init, so it must finish before other threads use the delegate.
    this->threadSafe = threadSafe;
    logEnabled = false;
    allocationCounter.Init(threadSafe);
    memoryUsedMax = 0;
    logAllocator.heapDelegate = this;
    // A second Init without Deinit must not lose the nodes of the old log.
    log.Clear();
    log.ReserveSizeSet(0);
    log.Init(MapComparatorDefault<void*>, &logAllocator);
}

void HeapDelegate::Deinit()
{
    MutexTinyThreadLock lock(LockGet());
    log.Clear();
    log.ReserveSizeSet(0);
}

void HeapDelegate::LogEnable()
{
    MutexTinyThreadLock lock(LockGet());
    // Only the step from off to on empties the log; enabling it again keeps the entries gathered
    // so far.
    if (!logEnabled)
    {
        logEnabled = true;
        log.Clear();
    }
}

void HeapDelegate::LogDisable()
{
    MutexTinyThreadLock lock(LockGet());
    if (logEnabled)
    {
        logEnabled = false;
        // LogPrint takes the lock again while it is held here, so the lock must let the same
        // thread in twice.
        LogPrint();
        log.Clear();
    }
}

bool HeapDelegate::LogEnabledCheck()
{
    return logEnabled;
}

void HeapDelegate::LogAllocation(void* pointer, AllocationEntry* entry)
{
    MutexTinyThreadLock lock(LockGet());
    if (logEnabled)
    {
        // The entry is copied into the log, so the caller may reuse its own afterwards.
        log.ValueGet(pointer) = *entry;
    }
}

// With the log off the answer is true, as nothing can be said about the pointer. With it on, a
// block allocated before LogEnable has no entry to remove.
bool HeapDelegate::LogDeallocation(void* pointer)
{
    MutexTinyThreadLock lock(LockGet());
    if (!logEnabled)
    {
        return true;
    }
    return log.Remove(pointer);
}

bool HeapDelegate::LogCheck()
{
    // Held for the whole walk, so no entry is added or removed under the iterator. The walk stops
    // at the first block that fails its check.
    MutexTinyThreadLock lock(LockGet());
    for (Map<void*, AllocationEntry>::Iterator iterator = log.Begin(); iterator.WithinCheck();
         iterator.Next())
    {
        if (!Memory::Check(iterator.Key()))
        {
            return false;
        }
    }
    return true;
}

void HeapDelegate::LogPrint()
{
    MutexTinyThreadLock lock(LockGet());
    if (log.SizeGet() == 0)
    {
        return;
    }
    DebugPrintf("%d logged allocation(s) not freed.\n", log.SizeGet());
    for (Map<void*, AllocationEntry>::Iterator iterator = log.Begin(); iterator.WithinCheck();
         iterator.Next())
    {
        const AllocationEntry& value = iterator.Value();
        DebugPrintf("   address: 0x%08" PRIxPTR ", size: %" PRIu64
                    ", alignment: %d, heap: %s, file: %s, line: %d\n",
                    reinterpret_cast<uintptr_t>(value.address), value.size, value.alignment,
                    Memory::HeapDebugNameGet(value.heap), value.file ? value.file : "", value.line);
    }
}

uint64_t HeapDelegate::AllocationCountGet()
{
    MutexTinyThreadLock lock(LockGet());
    return allocationCounter.CountGet();
}

uint64_t HeapDelegate::AllocationCountMaxGet()
{
    MutexTinyThreadLock lock(LockGet());
    return allocationCounter.MaximumGet();
}

uint64_t HeapDelegate::MemoryUsedMaxGet()
{
    MutexTinyThreadLock lock(LockGet());
    return memoryUsedMax;
}
} // namespace Velmora
