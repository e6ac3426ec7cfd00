#include "JSONArena.h"

#include <cstdint>
#include <algorithm>
#include <cstring>

namespace Velmora
{
namespace
{
size_t AlignUp(size_t size)
{
    return (size + JSONArena::ALIGNMENT - 1) & ~(JSONArena::ALIGNMENT - 1);
}
} // namespace

JSONArena::JSONArena(HeapID heapID) : heap(heapID) {}

JSONArena::~JSONArena()
{
    Allocator* allocator = theAllocatorHeaps[heap];
    allocator->Deallocate(sorted);
    while (chunks)
    {
        Chunk* next = chunks->next;
        allocator->Deallocate(chunks);
        chunks = next;
    }
    while (adopted)
    {
        JSONArena* next = adopted->sibling;
        delete adopted;
        adopted = next;
    }
}

void* JSONArena::AllocateSlow(size_t size)
{
    if (sealed)
    {
        OutsideMark();
        return theAllocatorHeaps[heap]->Allocate(size);
    }
    size = AlignUp(size == 0 ? 1 : size);
    if (static_cast<size_t>(limit - cursor) < size)
    {
        return ChunkAllocate(size);
    }
    void* block = cursor;
    cursor += size;
    return block;
}

void* JSONArena::ChunkAllocate(size_t size)
{
    const size_t header = AlignUp(sizeof(Chunk));
    size_t chunkSize = nextChunkSize;
    while (chunkSize < size + header)
    {
        chunkSize *= 2;
    }
    if (nextChunkSize < CHUNK_MAX)
    {
        nextChunkSize *= 2;
    }
    Chunk* chunk = static_cast<Chunk*>(theAllocatorHeaps[heap]->Allocate(chunkSize));
    chunk->next = chunks;
    chunk->end = reinterpret_cast<char*>(chunk) + chunkSize;
    chunks = chunk;
    chunkBytes += chunkSize;
    ++chunkCount;
    char* block = reinterpret_cast<char*>(chunk) + header;
    cursor = block + size;
    limit = chunk->end;
    return block;
}

void JSONArena::Deallocate(void* pointer)
{
    if (sealed && pointer && !HoldsCheck(pointer))
    {
        theAllocatorHeaps[heap]->Deallocate(pointer);
    }
}

void JSONArena::Seal()
{
    if (sealed)
    {
        return;
    }
    sealed = true;
    cursor = nullptr;
    limit = nullptr;
    if (chunkCount == 0)
    {
        return;
    }
    sorted = static_cast<Chunk**>(theAllocatorHeaps[heap]->Allocate(sizeof(Chunk*) * chunkCount));
    int i = 0;
    for (Chunk* chunk = chunks; chunk; chunk = chunk->next)
    {
        sorted[i++] = chunk;
    }
    std::sort(sorted, sorted + chunkCount);
}

bool JSONArena::ChunkHoldsCheck(uintptr_t address) const
{
    if (!sorted)
    {
        for (const Chunk* chunk = chunks; chunk; chunk = chunk->next)
        {
            if (address >= reinterpret_cast<uintptr_t>(chunk) &&
                address < reinterpret_cast<uintptr_t>(chunk->end))
            {
                return true;
            }
        }
        return false;
    }
    // The last chunk that starts at or below the address.
    Chunk* const* after = std::upper_bound(sorted, sorted + chunkCount, address,
                                           [](uintptr_t value, const Chunk* chunk)
                                           { return value < reinterpret_cast<uintptr_t>(chunk); });
    if (after == sorted)
    {
        return false;
    }
    const Chunk* chunk = *(after - 1);
    return address < reinterpret_cast<uintptr_t>(chunk->end);
}

bool JSONArena::HoldsCheck(const void* pointer) const
{
    const uintptr_t address = reinterpret_cast<uintptr_t>(pointer);
    if (ChunkHoldsCheck(address))
    {
        return true;
    }
    for (const JSONArena* other = adopted; other; other = other->sibling)
    {
        if (other->HoldsCheck(pointer))
        {
            return true;
        }
    }
    return false;
}

bool JSONArena::AdoptsCheck(const JSONArena* other) const
{
    for (const JSONArena* arena = other; arena; arena = arena->adopter)
    {
        if (arena == this)
        {
            return true;
        }
    }
    return false;
}

void JSONArena::Adopt(JSONArena* other)
{
    if (!other || other == this)
    {
        return;
    }
    other->sibling = adopted;
    other->adopter = this;
    adopted = other;
    // The adopter of a marked arena is marked too (OutsideMark relies on it).
    if (other->outside)
    {
        OutsideMark();
    }
}

void JSONArena::OutsideMark()
{
    // Past a marked arena every adopter is marked already.
    for (JSONArena* arena = this; arena && !arena->outside; arena = arena->adopter)
    {
        arena->outside = true;
    }
}
} // namespace Velmora
