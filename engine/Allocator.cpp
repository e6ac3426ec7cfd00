/*
 * Gives one interface to several sources of memory: the engine heaps through _QuibMallocEx and
 * QuibFree, theMemory directly, the C library heap, and a single heap delegate. The process-wide
 * pointers are null until AllocatorsInit has run; running it again sets them to the same objects.
 * The bitmap and sound pointers share the default allocator's object. A block must go back to the
 * source it came from, since the Deallocate methods call different release functions.
 */
#include "Allocator.h"

#include "HeapDelegate.h"
#include "Memory.h"

#include <cstdlib>

namespace Velmora
{
Allocator* theAllocatorDefault = nullptr;
Allocator* theAllocatorTemp = nullptr;
Allocator* theAllocatorDebugUnlogged = nullptr;
Allocator* theAllocatorMallocFree = nullptr;
Allocator* theAllocatorHeaps[HEAP_COUNT] = {};
Allocator* theAllocatorBitmapData = nullptr;
Allocator* theAllocatorSoundData = nullptr;

void* AllocatorDefault::Allocate(size_t size)
{
    return _QuibMallocEx(size, HEAP_DEFAULT, 8);
}

void AllocatorDefault::Deallocate(void* pointer)
{
    QuibFree(pointer);
}

void* AllocatorTemp::Allocate(size_t size)
{
    return _QuibMallocEx(size, HEAP_TEMP, 8);
}

void AllocatorTemp::Deallocate(void* pointer)
{
    QuibFree(pointer);
}

void* AllocatorHeap::Allocate(size_t size)
{
    return _QuibMallocEx(size, heap, 8);
}

void AllocatorHeap::Deallocate(void* pointer)
{
    QuibFree(pointer);
}

void* AllocatorDebugUnlogged::Allocate(size_t size)
{
    // This may be the first use of the memory system, so it is started here when needed.
    // Deallocate does not start it.
    if (!theMemory)
    {
        QuibMemoryInit();
    }
    return theMemory->Allocate(size, HEAP_DEBUG, 8);
}

void AllocatorDebugUnlogged::Deallocate(void* pointer)
{
    if (theMemory && pointer)
    {
        theMemory->Deallocate(pointer);
    }
}

void* AllocatorMallocFree::Allocate(size_t size)
{
    return malloc(size);
}

void AllocatorMallocFree::Deallocate(void* pointer)
{
    free(pointer);
}

void* AllocatorHeapDelegateUnlogged::Allocate(size_t size)
{
    // Returns null while no delegate is set, so a caller of this allocator must check the result.
    return heapDelegate ? heapDelegate->Allocate(size) : nullptr;
}

void AllocatorHeapDelegateUnlogged::Deallocate(void* pointer)
{
    if (heapDelegate && pointer)
    {
        heapDelegate->Deallocate(pointer);
    }
}

void AllocatorsInit()
{
    // Made once per process and never destroyed: blocks may be released during exit.
    static AllocatorDefault* allocatorDefault = new AllocatorDefault;
    static AllocatorTemp* allocatorTemp = new AllocatorTemp;
    static AllocatorDebugUnlogged* allocatorDebugUnlogged = new AllocatorDebugUnlogged;
    static AllocatorMallocFree* allocatorMallocFree = new AllocatorMallocFree;
    static AllocatorHeap* allocatorHeaps = new AllocatorHeap[HEAP_COUNT];
    theAllocatorDefault = allocatorDefault;
    theAllocatorTemp = allocatorTemp;
    theAllocatorDebugUnlogged = allocatorDebugUnlogged;
    theAllocatorMallocFree = allocatorMallocFree;
    for (int i = 0; i < HEAP_COUNT; ++i)
    {
        // Entry i serves heap i, so theAllocatorHeaps can be indexed by a HeapID.
        allocatorHeaps[i].heap = static_cast<HeapID>(i);
        theAllocatorHeaps[i] = &allocatorHeaps[i];
    }
    theAllocatorBitmapData = allocatorDefault;
    theAllocatorSoundData = allocatorDefault;
}
} // namespace Velmora
