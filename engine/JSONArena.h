#pragma once
// JSONArena: the storage of one loaded JSON document. While open it hands out memory from
// chunks taken from one engine heap (4 KB first, each next chunk twice as large up to 1 MB),
// so a document's values, keys, strings, maps, map nodes and tables cost one bump each and are
// released together with the arena. Once sealed (the reader seals it when the document is
// complete) it forwards allocations to the heap; Deallocate releases a block that is not in a
// chunk to the heap and ignores one that is, so containers of the document may keep growing
// and shrinking after the load. An arena may adopt another (a merged document's), whose chunks
// then live and die with it.
//
// The arena also remembers whether its document may hold storage outside the chunks: a block
// it forwarded to the heap once sealed, or whatever its values were given from outside
// (OutsideMark). While it holds none, the document is released by dropping the chunks, without
// visiting its values. The mark is never cleared. A marked arena's adopters are always marked
// too (the mark climbs to every adopter, and an arena adopting a marked one takes the mark), so
// a document is released block by block whenever any arena it adopted holds storage outside.
//
// HoldsCheck is the one answer to "is this block the arena's?": Deallocate asks it, and so
// does every release of a document's values (JSONValue keeps that answer for each value's own
// record in its arenaHeld flag).
//
// Results on failure: the engine heaps do not fail (they stop the program). Nothing is ever
// released before the arena is destroyed. Main thread only, like the values.

#include "Allocator.h"
#include "Debug.h"
#include "HeapID.h"

#include <cstddef>
#include <cstdint>
#include <cstring>

namespace Velmora
{
class JSONArena final : public Allocator
{
public:
    explicit JSONArena(HeapID heap);
    // Releases every chunk and every adopted arena.
    ~JSONArena() override;
    JSONArena(const JSONArena&) = delete;
    JSONArena& operator=(const JSONArena&) = delete;

    // Open: size bytes (8-byte aligned) from the chunks; sealed: a block of the heap, which
    // marks the document as holding storage outside the chunks.
    void* Allocate(size_t size) override
    {
        size = (size + ALIGNMENT - 1) & ~(ALIGNMENT - 1);
        // A sealed arena has no room left, so every request goes the slow way.
        if (size != 0 && static_cast<size_t>(limit - cursor) >= size)
        {
            void* block = cursor;
            cursor += size;
            return block;
        }
        return AllocateSlow(size);
    }
    // Nothing for null or a block in a chunk (of this arena or an adopted one), and nothing at
    // all while open (every block then comes from the chunks); other blocks go back to the heap.
    void Deallocate(void* pointer) override;
    // A copy of length bytes and a terminator from the chunks; only while open (asserted).
    char* StringCopy(const char* text, size_t length)
    {
        QUIB_ASSERT(!sealed);
        char* copy = static_cast<char*>(Allocate(length + 1));
        memcpy(copy, text, length);
        copy[length] = 0;
        return copy;
    }
    // Whether pointer lies in a chunk of this arena or of an adopted one.
    bool HoldsCheck(const void* pointer) const;
    bool OpenCheck() const { return !sealed; }
    // Ends the bump allocation; the chunks are sorted by address for HoldsCheck.
    void Seal();
    // Takes over other (and what it adopted, and its outside mark); other must not be used by
    // anyone else afterwards.
    void Adopt(JSONArena* other);
    // Notes that the document now holds storage outside the chunks: marks this arena and each
    // adopter above it. It stops at the first one already marked, which is sound because every
    // adopter of a marked arena is marked already.
    void OutsideMark();
    // Whether the document may hold storage outside the chunks of this arena and of those it
    // adopted.
    bool OutsideCheck() const { return outside; }
    // Whether other is this arena or one it adopted, directly or through others.
    bool AdoptsCheck(const JSONArena* other) const;
    // Bytes of the chunks of this arena, adopted ones excluded.
    size_t ChunkBytesGet() const { return chunkBytes; }

    static const size_t ALIGNMENT = 8;
    static const size_t CHUNK_FIRST = 4096;
    static const size_t CHUNK_MAX = 1 << 20;

private:
    struct Chunk
    {
        Chunk* next;
        char* end;
    };

    // Allocate once the current chunk is full, for a size of 0, or once sealed.
    void* AllocateSlow(size_t size);
    void* ChunkAllocate(size_t size);
    bool ChunkHoldsCheck(uintptr_t address) const;

    HeapID heap;
    bool sealed = false;
    bool outside = false;
    Chunk* chunks = nullptr;
    char* cursor = nullptr;
    char* limit = nullptr;
    size_t chunkBytes = 0;
    size_t nextChunkSize = CHUNK_FIRST;
    // Once sealed: the chunks in address order.
    Chunk** sorted = nullptr;
    int chunkCount = 0;
    JSONArena* adopted = nullptr;
    JSONArena* sibling = nullptr;
    // The arena that adopted this one, which the outside mark reaches too.
    JSONArena* adopter = nullptr;
};
} // namespace Velmora
