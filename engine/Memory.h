#pragma once
// Engine memory: guarded blocks on named heaps.
//
// Every block has a 24-byte header in front of the caller's bytes (top-guard pointer, distance
// to the raw block, serving heap, size class, bottom guard 0x1234567) and four guard bytes
// EF CD AB 89 behind them. Small blocks of the default heap's own delegate are recycled per thread
// by size class (SmallBlockCache); they are counted as every other block. Allocation, release and
// the statistics may be called from any thread.

#include "Allocator.h"
#include "HeapID.h"

#include <cstddef>
#include <cstdint>

namespace Velmora
{
class HeapDelegate;

extern const char* const DEBUG_HEAP_NAMES[HEAP_COUNT];

class Memory
{
public:
    static const int MIN_ALIGNMENT = 8;
    static const int HEADER_SIZE = 24;
    static const int TOP_GUARD_BYTE_POINTER_OFFSET = 24;
    static const int TRUE_ALLOCATION_OFFSET_OFFSET = 16;
    static const int HEAP_ID_OFFSET = 14;
    // One byte: the block's size class, 0 when its raw block was not sized by class.
    static const int BLOCK_CLASS_OFFSET = 12;
    static const int BOTTOM_GUARD_BYTES_OFFSET = 4;
    static const uint32_t BOTTOM_GUARD = 0x1234567;
    static const unsigned char TOP_GUARD_BYTES_ARRAY[4];

    Memory() {}
    Memory(const Memory&) = delete;
    Memory& operator=(const Memory&) = delete;

    // Installs the default delegate and the allocators; nothing when already initialised.
    void Init();
    void Deinit();
    bool InitializedCheck() const { return initialized; }

    // Ignored while not initialised; asserts a valid heap and a delegate.
    void HeapDelegateSet(HeapID heap, HeapDelegate* delegate);
    HeapDelegate* HeapDelegateGet(HeapID heap) const;

    // Returns the user pointer of a new guarded block; a delegate that cannot supply memory
    // is an assertion failure, no delegate at all a fatal error.
    void* Allocate(size_t size, HeapID heap, int alignment);
    // Releases a block without checking its guards; nothing while not initialised.
    void Deallocate(void* user);
    // The block's size; 0 while not initialised.
    size_t AllocationSizeGet(void* user) const;

    // True when both guards are intact and the recorded heap is valid. The bottom guard is read
    // before anything the header points at.
    static bool Check(void* user);
    // True when the block's guards carry the pattern a release leaves behind.
    static bool ReleasedCheck(void* user);
    static const char* HeapDebugNameGet(HeapID heap) { return DEBUG_HEAP_NAMES[heap]; }

    void LogEnable();
    void LogDisable();
    void LogPrint();
    bool LogCheck();
    void LogAllocation(void* user, size_t size, HeapID heap, int alignment, const char* file, int line);
    void LogDeallocation(void* user);

    // Statistics of a heap's own delegate; 0 while not initialised or without a delegate.
    uint64_t MemoryFreeGet(HeapID heap);
    uint64_t MemoryUsedGet(HeapID heap);
    uint64_t MemoryTotalGet(HeapID heap);
    uint64_t FreeBlockCountGet(HeapID heap);
    uint64_t MaxFreeContiguousSizeGet(HeapID heap);
    uint64_t AllocationCountGet(HeapID heap);
    uint64_t AllocationCountMaxGet(HeapID heap);
    uint64_t MemoryUsedMaxGet(HeapID heap);

private:
    // Allocate's steps for every block but a small one the thread kept.
    __attribute__((noinline)) void* BlockAllocate(size_t size, HeapID heap, int alignment);

    bool initialized = false;
    HeapDelegate* heapDelegates[HEAP_COUNT] = {};
    HeapDelegate* fallbackDelegate = nullptr;
};

extern Memory* theMemory;

void QuibMemoryInit();
void QuibMemoryDeinit();
} // namespace Velmora

// The allocation functions; every one names a heap and an alignment (at least 8).
void* _QuibMallocEx(size_t size, Velmora::HeapID heap, int alignment);
void* _QuibMallocExLogged(size_t size, Velmora::HeapID heap, int alignment, const char* file, int line);
void QuibFree(void* pointer);
void* _QuibReallocEx(void* pointer, size_t size, Velmora::HeapID heap, int alignment);
void* _QuibReallocExLogged(void* pointer, size_t size, Velmora::HeapID heap, int alignment, const char* file,
                           int line);
void* _QuibCallocEx(size_t count, size_t size, Velmora::HeapID heap, int alignment);
void* _QuibCallocExLogged(size_t count, size_t size, Velmora::HeapID heap, int alignment, const char* file,
                          int line);

#define QuibMallocEx(size, heap, alignment) _QuibMallocEx((size), (heap), (alignment))
#define QuibMalloc(size, heap) _QuibMallocEx((size), (heap), 8)
#define QuibReallocEx(pointer, size, heap, alignment) _QuibReallocEx((pointer), (size), (heap), (alignment))
#define QuibCallocEx(count, size, heap, alignment) _QuibCallocEx((count), (size), (heap), (alignment))

// Lifecycle hooks of the application frame: called last by Memory::Init, and by Memory::Deinit.
void ProjectMemoryInit();
void ProjectMemoryDeinit();
