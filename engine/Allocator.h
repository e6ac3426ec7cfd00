#pragma once
// Allocators: the interface through which containers and loaders obtain memory.

#include "HeapID.h"

#include <cstddef>

namespace Velmora
{
class HeapDelegate;

class Allocator
{
public:
    virtual ~Allocator() {}
    // Returns a block of at least size bytes; engine heaps never return null.
    virtual void* Allocate(size_t size) = 0;
    // Releases a block of this allocator; null is ignored.
    virtual void Deallocate(void* pointer) = 0;
};

class AllocatorDefault : public Allocator
{
public:
    void* Allocate(size_t size) override;
    void Deallocate(void* pointer) override;
};

class AllocatorTemp : public Allocator
{
public:
    void* Allocate(size_t size) override;
    void Deallocate(void* pointer) override;
};

class AllocatorHeap : public Allocator
{
public:
    HeapID heap = HEAP_DEFAULT;
    void* Allocate(size_t size) override;
    void Deallocate(void* pointer) override;
};

class AllocatorDebugUnlogged : public Allocator
{
public:
    void* Allocate(size_t size) override;
    void Deallocate(void* pointer) override;
};

class AllocatorMallocFree : public Allocator
{
public:
    void* Allocate(size_t size) override;
    void Deallocate(void* pointer) override;
};

// Raw memory of one heap delegate: no header, no log.
class AllocatorHeapDelegateUnlogged : public Allocator
{
public:
    HeapDelegate* heapDelegate = nullptr;
    void* Allocate(size_t size) override;
    void Deallocate(void* pointer) override;
};

// Sets the process-wide allocator pointers. Main thread, at start-up.
void AllocatorsInit();

extern Allocator* theAllocatorDefault;
extern Allocator* theAllocatorTemp;
extern Allocator* theAllocatorDebugUnlogged;
extern Allocator* theAllocatorMallocFree;
extern Allocator* theAllocatorHeaps[HEAP_COUNT];
extern Allocator* theAllocatorBitmapData;
extern Allocator* theAllocatorSoundData;
} // namespace Velmora
