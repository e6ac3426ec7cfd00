#include "HeapDelegate.h"

#include "Debug.h"
#include "Memory.h"

#include <map>
#include <new>

namespace Velmora
{
namespace
{
// Takes the log's nodes from the watched delegate itself, without logging them.
template <class T>
struct LogNodeAllocator
{
    typedef T value_type;
    Allocator* allocator;
    explicit LogNodeAllocator(Allocator* allocator) : allocator(allocator) {}
    template <class U>
    LogNodeAllocator(const LogNodeAllocator<U>& other) : allocator(other.allocator)
    {
    }
    T* allocate(size_t count)
    {
        void* pointer = allocator->Allocate(count * sizeof(T));
        QUIB_ASSERT(pointer);
        return static_cast<T*>(pointer);
    }
    void deallocate(T* pointer, size_t) { allocator->Deallocate(pointer); }
    template <class U>
    bool operator==(const LogNodeAllocator<U>& other) const
    {
        return allocator == other.allocator;
    }
    template <class U>
    bool operator!=(const LogNodeAllocator<U>& other) const
    {
        return allocator != other.allocator;
    }
};
} // namespace

struct HeapDelegateLog
{
    typedef std::map<void*, AllocationEntry, std::less<void*>,
                     LogNodeAllocator<std::pair<void* const, AllocationEntry>>>
        Entries;
    explicit HeapDelegateLog(Allocator* allocator)
        : entries(std::less<void*>(), LogNodeAllocator<std::pair<void* const, AllocationEntry>>(allocator))
    {
    }
    Entries entries;
};

HeapDelegate::HeapDelegate()
{
}

HeapDelegate::~HeapDelegate()
{
    delete log;
}

void HeapDelegate::Init(bool threadSafe)
{
    this->threadSafe = threadSafe;
    logEnabled = false;
    allocationCount = 0;
    allocationCountMax = 0;
    memoryUsedMax = 0;
    logAllocator.heapDelegate = this;
    if (!log)
    {
        log = new HeapDelegateLog(&logAllocator);
    }
    log->entries.clear();
}

void HeapDelegate::Deinit()
{
    MutexTinyThreadLock lock(LockGet());
    if (log)
    {
        log->entries.clear();
    }
}

void HeapDelegate::PostAllocate(void*)
{
    ++allocationCount;
    if (allocationCount > allocationCountMax)
    {
        allocationCountMax = allocationCount;
    }
    uint64_t used = MemoryUsedGet();
    if (used > memoryUsedMax)
    {
        memoryUsedMax = used;
    }
}

void HeapDelegate::PreDeallocate(void*)
{
    QUIB_ASSERT(allocationCount > 0);
    --allocationCount;
}

void HeapDelegate::LogEnable()
{
    MutexTinyThreadLock lock(LockGet());
    if (!logEnabled && log)
    {
        logEnabled = true;
        log->entries.clear();
    }
}

void HeapDelegate::LogDisable()
{
    MutexTinyThreadLock lock(LockGet());
    if (logEnabled)
    {
        logEnabled = false;
        LogPrint();
        log->entries.clear();
    }
}

bool HeapDelegate::LogEnabledCheck()
{
    return logEnabled;
}

void HeapDelegate::LogAllocation(void* pointer, AllocationEntry* entry)
{
    MutexTinyThreadLock lock(LockGet());
    if (logEnabled && log)
    {
        log->entries[pointer] = *entry;
    }
}

bool HeapDelegate::LogDeallocation(void* pointer)
{
    MutexTinyThreadLock lock(LockGet());
    if (!logEnabled || !log)
    {
        return true;
    }
    return log->entries.erase(pointer) != 0;
}

bool HeapDelegate::LogCheck()
{
    MutexTinyThreadLock lock(LockGet());
    if (!log)
    {
        return true;
    }
    for (auto& entry : log->entries)
    {
        if (!Memory::Check(entry.first))
        {
            return false;
        }
    }
    return true;
}

void HeapDelegate::LogPrint()
{
    MutexTinyThreadLock lock(LockGet());
    if (!log || log->entries.empty())
    {
        return;
    }
    DebugPrintf("%zu logged allocation(s) not freed.\n", log->entries.size());
    for (auto& entry : log->entries)
    {
        const AllocationEntry& value = entry.second;
        DebugPrintf("   address: %p, size: %llu, alignment: %d, heap: %s, file: %s, line: %d\n", value.address,
                    static_cast<unsigned long long>(value.size), value.alignment,
                    Memory::HeapDebugNameGet(value.heap), value.file ? value.file : "", value.line);
    }
}

uint64_t HeapDelegate::AllocationCountGet()
{
    MutexTinyThreadLock lock(LockGet());
    return allocationCount;
}

uint64_t HeapDelegate::AllocationCountMaxGet()
{
    MutexTinyThreadLock lock(LockGet());
    return allocationCountMax;
}

uint64_t HeapDelegate::MemoryUsedMaxGet()
{
    MutexTinyThreadLock lock(LockGet());
    return memoryUsedMax;
}
} // namespace Velmora
