#pragma once
// JSONArena: the storage of one loaded JSON document. While open it hands out memory from
// chunks that stay where they are (nothing the arena holds is ever copied), so a document's
// values, keys, strings, maps, map nodes and tables cost one bump each and are released together
// with the arena. Chunks are mapped from the system: 4 KB first, each next twice as large up to
// CHUNK_LARGE (2 MB), then chunks of CHUNK_LARGE, aligned so that they may use huge pages; a block
// of a quarter of that or more gets a chunk of its own. A released arena keeps its chunks for the
// next documents (up to SPARE_COUNT_MAX chunks and SPARE_MAX bytes, shared by every arena of the
// process), so that loading documents one after another touches the same memory again instead of
// giving it back and faulting it in afresh: a load costs the same per byte at any size, whatever
// the C library keeps. Once sealed (the reader seals it when the document is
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
// Results on failure: the engine heaps do not fail (they stop the program); a chunk whose
// mapping fails is taken from the heap instead. Nothing is ever released before the arena is destroyed. An
// arena is used on the main thread only, like the values; the kept chunks are shared under a
// lock.

#include "Allocator.h"
#include "Debug.h"
#include "HeapID.h"

#include <cstddef>
#include <cstdint>
#include <cstring>

namespace Velmora
{
class JSONPathIndex;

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
    // The text a document gave one of its integers that the double does not hold exactly (from
    // 2^53 on), kept for a warning that quotes the number as the file writes it. The reader notes
    // it while the arena is open (a copy in the chunks); Find answers for the value while it still
    // holds that number, searching this arena and those it adopted, else null.
    void NumberTextNote(const void* value, double number, const char* text, size_t length);
    // 2^53: from here on, not every integer has a double of its own.
    static constexpr double EXACT_INTEGER_LIMIT = 9007199254740992.0;
    const char* NumberTextFind(const void* value, double number) const;
    // The file the document was read from and its root, noted by the reader while the arena is
    // open (the name is copied into the chunks). NameGet: that name, else null. RootGet: the root
    // of the document that holds this arena's values now (the top adopter's), else null.
    void SourceNote(const char* name, const void* root);
    const char* NameGet() const { return name; }
    // The files of a merged document, for a message: this arena's name, then, in the order they
    // were merged, those of the arenas it adopted (and they adopted), separated by ", "; arenas
    // without a name are left out. Cut to fit size bytes (size at least 1).
    void NamesPrint(char* buffer, size_t size) const;
    const void* RootGet() const;
    // True the first time it is asked for value and tag (a warning of one kind given once per
    // value; tag from 0 to 7), then false; the notes live until the arena goes.
    bool FirstNoteCheck(const void* value, int tag);
    // Where the values of the document that holds this arena's values lie below its root (the
    // top adopter's index: RootGet), kept from the first question until the arena goes.
    JSONPathIndex* PathIndexGet();
    // Bytes handed out from the chunks of this arena (adopted ones excluded).
    size_t UsedBytesGet() const { return usedBytes + static_cast<size_t>(cursor - chunkStart); }

    // A block of at least size bytes for a reader's work, not a document's: a chunk of its own
    // (a kept one when there is one), so that work that grows with a document also finds the same
    // memory from one load to the next. Give it back with WorkBlockGive.
    static void* WorkBlockTake(size_t size, HeapID heap);
    static void WorkBlockGive(void* block);
    // Gives every kept chunk back to the system; the next documents map theirs afresh.
    static void SpareRelease();
    // Bytes of the chunks kept for the next documents.
    static size_t SpareBytesGet();

    static const size_t ALIGNMENT = 8;
    static const size_t CHUNK_FIRST = 4096;
    static const size_t CHUNK_LARGE = 2 << 20;
    static const size_t SPARE_MAX = size_t(64) << 20;
    static const int SPARE_COUNT_MAX = 64;

private:
    struct Chunk
    {
        Chunk* next;
        char* end;
        // Mapped from the system, else a block of the heap heap.
        bool mapped;
        unsigned char heap;
    };

    // Allocate once the current chunk is full, for a size of 0, or once sealed.
    void* AllocateSlow(size_t size);
    // A new chunk for a block of size: the next bump chunk, or one of the block's own when the
    // block is large (the current chunk then stays in use).
    void* ChunkAllocate(size_t size);
    bool ChunkHoldsCheck(uintptr_t address) const;
    // NamesPrint's steps: this arena's name and those it adopted; the adopted list from latest on.
    void NamesAppend(char* buffer, size_t size) const;
    static void AdoptedNamesAppend(const JSONArena* latest, char* buffer, size_t size);
    // A chunk of at least size bytes (a power of two from CHUNK_FIRST up to CHUNK_LARGE, or a
    // multiple of CHUNK_LARGE): a kept one, or newly mapped; from heap when the mapping fails.
    static Chunk* ChunkTake(size_t size, HeapID heap);
    // Keeps a mapped chunk for the next documents, or gives it back to the system past the
    // limits; a chunk of a heap goes back to it.
    static void ChunkGive(Chunk* chunk);

    HeapID heap;
    bool sealed = false;
    bool outside = false;
    Chunk* chunks = nullptr;
    char* cursor = nullptr;
    char* limit = nullptr;
    // Where the current bump chunk's blocks begin; the bytes used in the chunks before it.
    char* chunkStart = nullptr;
    size_t usedBytes = 0;
    size_t nextChunkSize = CHUNK_FIRST;
    // Once sealed: the chunks in address order.
    Chunk** sorted = nullptr;
    int chunkCount = 0;
    struct NumberText
    {
        const void* value;
        double number;
        const char* text;
        NumberText* next;
    };
    NumberText* numberTexts = nullptr;
    // The notes of FirstNoteCheck and the path index, made when first asked for.
    struct Notes;
    Notes* NotesGet();
    Notes* notes = nullptr;
    const char* name = nullptr;
    const void* root = nullptr;
    JSONArena* adopted = nullptr;
    JSONArena* sibling = nullptr;
    // The arena that adopted this one, which the outside mark reaches too.
    JSONArena* adopter = nullptr;
};
} // namespace Velmora
