#include "JSONArena.h"

#include "JSONPathIndex.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <mutex>
#include <new>
#include <unordered_set>

#if defined(__unix__)
#include <sys/mman.h>
#define JSON_ARENA_MAPPED 1
#endif

#if defined(__SANITIZE_ADDRESS__)
#define JSON_ARENA_ASAN 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define JSON_ARENA_ASAN 1
#endif
#endif
// A kept chunk is poisoned, and a chunk in use is one of the places the leak checker searches
// for pointers to heap blocks (it searches no mapping of its own accord).
#ifdef JSON_ARENA_ASAN
#include <sanitizer/asan_interface.h>
#include <sanitizer/lsan_interface.h>
#define JSON_ARENA_POISON(address, size) ASAN_POISON_MEMORY_REGION(address, size)
#define JSON_ARENA_UNPOISON(address, size) ASAN_UNPOISON_MEMORY_REGION(address, size)
#define JSON_ARENA_ROOT_ADD(address, size) __lsan_register_root_region(address, size)
#define JSON_ARENA_ROOT_REMOVE(address, size) __lsan_unregister_root_region(address, size)
#else
#define JSON_ARENA_POISON(address, size) ((void)(address), (void)(size))
#define JSON_ARENA_UNPOISON(address, size) ((void)(address), (void)(size))
#define JSON_ARENA_ROOT_ADD(address, size) ((void)(address), (void)(size))
#define JSON_ARENA_ROOT_REMOVE(address, size) ((void)(address), (void)(size))
#endif

namespace Velmora
{
namespace
{
size_t AlignUp(size_t size)
{
    return (size + JSONArena::ALIGNMENT - 1) & ~(JSONArena::ALIGNMENT - 1);
}

// The size of the chunk that holds size bytes: a power of two from CHUNK_FIRST up to
// CHUNK_LARGE, or a multiple of CHUNK_LARGE.
size_t ChunkSizeGet(size_t size)
{
    if (size > JSONArena::CHUNK_LARGE)
    {
        return (size + JSONArena::CHUNK_LARGE - 1) & ~(JSONArena::CHUNK_LARGE - 1);
    }
    size_t chunkSize = JSONArena::CHUNK_FIRST;
    while (chunkSize < size)
    {
        chunkSize *= 2;
    }
    return chunkSize;
}

// The chunks kept for the next documents, with their sizes and their bytes in all. A chunk is
// poisoned while kept, so that a sanitized build still reports a value read after its document
// was released.
struct Spares
{
    std::mutex lock;
    void* chunks[JSONArena::SPARE_COUNT_MAX];
    size_t sizes[JSONArena::SPARE_COUNT_MAX];
    int count = 0;
    size_t bytes = 0;
};

Spares& SparesGet()
{
    // Never destroyed (arenas may be released by other objects' destructors at exit), and not
    // a block of any heap.
    alignas(Spares) static unsigned char storage[sizeof(Spares)];
    static Spares* spares = new (storage) Spares;
    return *spares;
}

#ifdef JSON_ARENA_MAPPED
// A new mapping of size bytes (a chunk size), or null when the system refuses; a large one is
// aligned to CHUNK_LARGE and offered huge pages.
void* ChunkMap(size_t size)
{
    // A large chunk is mapped with room to spare, then cut to an aligned range.
    const size_t spare = size >= JSONArena::CHUNK_LARGE ? JSONArena::CHUNK_LARGE : 0;
    void* mapping = mmap(nullptr, size + spare, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (mapping == MAP_FAILED)
    {
        return nullptr;
    }
    if (spare == 0)
    {
        return mapping;
    }
    const uintptr_t start = reinterpret_cast<uintptr_t>(mapping);
    const uintptr_t aligned = (start + spare - 1) & ~static_cast<uintptr_t>(spare - 1);
    if (aligned > start)
    {
        munmap(mapping, aligned - start);
    }
    if (start + spare > aligned)
    {
        munmap(reinterpret_cast<void*>(aligned + size), start + spare - aligned);
    }
#ifdef MADV_HUGEPAGE
    madvise(reinterpret_cast<void*>(aligned), size, MADV_HUGEPAGE);
#endif
    return reinterpret_cast<void*>(aligned);
}
#endif
} // namespace

struct JSONArena::Notes
{
    // A value's address with its tag in the low bits (values are aligned to ALIGNMENT).
    std::unordered_set<uintptr_t> given;
    JSONPathIndex paths;
};

JSONArena::JSONArena(HeapID heapID) : heap(heapID) {}

JSONArena::~JSONArena()
{
    theAllocatorHeaps[heap]->Deallocate(sorted);
    delete notes;
    while (chunks)
    {
        Chunk* next = chunks->next;
        ChunkGive(chunks);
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
    const size_t need = size + header;
    // A block of a quarter of a large chunk or more gets a chunk of its own: the current one goes
    // on serving the small blocks.
    const bool own = need > CHUNK_LARGE / 4 && cursor;
    Chunk* chunk = ChunkTake(own || need > nextChunkSize ? need : nextChunkSize, heap);
    chunk->next = chunks;
    chunks = chunk;
    ++chunkCount;
    char* block = reinterpret_cast<char*>(chunk) + header;
    if (own)
    {
        usedBytes += size;
        return block;
    }
    const size_t taken = static_cast<size_t>(chunk->end - reinterpret_cast<char*>(chunk));
    nextChunkSize = taken < CHUNK_LARGE ? taken * 2 : CHUNK_LARGE;
    usedBytes += static_cast<size_t>(cursor - chunkStart);
    chunkStart = block;
    cursor = block + size;
    limit = chunk->end;
    return block;
}

JSONArena::Chunk* JSONArena::ChunkTake(size_t size, HeapID heap)
{
    const size_t chunkSize = ChunkSizeGet(size);
    Spares& spares = SparesGet();
    {
        // A kept chunk of that size, or for a large one the smallest large enough.
        std::lock_guard<std::mutex> guard(spares.lock);
        int best = -1;
        for (int i = 0; i < spares.count && (best < 0 || spares.sizes[best] != chunkSize); ++i)
        {
            const size_t kept = spares.sizes[i];
            const bool fits = kept == chunkSize || (chunkSize > CHUNK_LARGE / 2 && kept > chunkSize);
            if (fits && (best < 0 || kept < spares.sizes[best]))
            {
                best = i;
            }
        }
        if (best >= 0)
        {
            Chunk* chunk = static_cast<Chunk*>(spares.chunks[best]);
            const size_t kept = spares.sizes[best];
            --spares.count;
            spares.chunks[best] = spares.chunks[spares.count];
            spares.sizes[best] = spares.sizes[spares.count];
            spares.bytes -= kept;
            JSON_ARENA_UNPOISON(chunk, kept);
            JSON_ARENA_ROOT_ADD(chunk, kept);
            chunk->end = reinterpret_cast<char*>(chunk) + kept;
            chunk->mapped = true;
            return chunk;
        }
    }
    Chunk* chunk = nullptr;
#ifdef JSON_ARENA_MAPPED
    chunk = static_cast<Chunk*>(ChunkMap(chunkSize));
#endif
    if (chunk)
    {
        JSON_ARENA_ROOT_ADD(chunk, chunkSize);
        chunk->mapped = true;
    }
    else
    {
        chunk = static_cast<Chunk*>(theAllocatorHeaps[heap]->Allocate(chunkSize));
        chunk->mapped = false;
        chunk->heap = static_cast<unsigned char>(heap);
    }
    chunk->end = reinterpret_cast<char*>(chunk) + chunkSize;
    return chunk;
}

void JSONArena::ChunkGive(Chunk* chunk)
{
    const size_t chunkSize = static_cast<size_t>(chunk->end - reinterpret_cast<char*>(chunk));
    if (!chunk->mapped)
    {
        theAllocatorHeaps[chunk->heap]->Deallocate(chunk);
        return;
    }
    JSON_ARENA_ROOT_REMOVE(chunk, chunkSize);
    Spares& spares = SparesGet();
    {
        std::lock_guard<std::mutex> guard(spares.lock);
        if (spares.count < SPARE_COUNT_MAX && spares.bytes + chunkSize <= SPARE_MAX)
        {
            spares.chunks[spares.count] = chunk;
            spares.sizes[spares.count] = chunkSize;
            ++spares.count;
            spares.bytes += chunkSize;
            JSON_ARENA_POISON(chunk, chunkSize);
            return;
        }
    }
#ifdef JSON_ARENA_MAPPED
    munmap(chunk, chunkSize);
#endif
}

void* JSONArena::WorkBlockTake(size_t size, HeapID heap)
{
    const size_t header = AlignUp(sizeof(Chunk));
    Chunk* chunk = ChunkTake(size + header, heap);
    chunk->next = nullptr;
    return reinterpret_cast<char*>(chunk) + header;
}

void JSONArena::WorkBlockGive(void* block)
{
    ChunkGive(reinterpret_cast<Chunk*>(static_cast<char*>(block) - AlignUp(sizeof(Chunk))));
}

void JSONArena::SpareRelease()
{
    Spares& spares = SparesGet();
    std::lock_guard<std::mutex> guard(spares.lock);
    for (int i = 0; i < spares.count; ++i)
    {
        JSON_ARENA_UNPOISON(spares.chunks[i], spares.sizes[i]);
#ifdef JSON_ARENA_MAPPED
        munmap(spares.chunks[i], spares.sizes[i]);
#endif
    }
    spares.count = 0;
    spares.bytes = 0;
}

size_t JSONArena::SpareBytesGet()
{
    Spares& spares = SparesGet();
    std::lock_guard<std::mutex> guard(spares.lock);
    return spares.bytes;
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
    usedBytes += static_cast<size_t>(cursor - chunkStart);
    cursor = nullptr;
    limit = nullptr;
    chunkStart = nullptr;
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

void JSONArena::NumberTextNote(const void* value, double number, const char* text, size_t length)
{
    QUIB_ASSERT(!sealed);
    NumberText* note = static_cast<NumberText*>(Allocate(sizeof(NumberText)));
    *note = NumberText{value, number, StringCopy(text, length), numberTexts};
    numberTexts = note;
}

const char* JSONArena::NumberTextFind(const void* value, double number) const
{
    for (const NumberText* note = numberTexts; note; note = note->next)
    {
        if (note->value == value && note->number == number)
        {
            return note->text;
        }
    }
    for (const JSONArena* other = adopted; other; other = other->sibling)
    {
        if (const char* text = other->NumberTextFind(value, number))
        {
            return text;
        }
    }
    return nullptr;
}

void JSONArena::SourceNote(const char* source, const void* document)
{
    name = source ? StringCopy(source, strlen(source)) : nullptr;
    root = document;
}

void JSONArena::NamesPrint(char* buffer, size_t size) const
{
    buffer[0] = 0;
    NamesAppend(buffer, size);
}

void JSONArena::NamesAppend(char* buffer, size_t size) const
{
    if (name)
    {
        const size_t length = strlen(buffer);
        snprintf(buffer + length, size - length, "%s%s", length > 0 ? ", " : "", name);
    }
    AdoptedNamesAppend(adopted, buffer, size);
}

void JSONArena::AdoptedNamesAppend(const JSONArena* latest, char* buffer, size_t size)
{
    // The list holds the latest adopted first.
    if (latest)
    {
        AdoptedNamesAppend(latest->sibling, buffer, size);
        latest->NamesAppend(buffer, size);
    }
}

const void* JSONArena::RootGet() const
{
    const JSONArena* top = this;
    while (top->adopter)
    {
        top = top->adopter;
    }
    return top->root;
}

JSONArena::Notes* JSONArena::NotesGet()
{
    if (!notes)
    {
        notes = new Notes;
    }
    return notes;
}

bool JSONArena::FirstNoteCheck(const void* value, int tag)
{
    QUIB_ASSERT(tag >= 0 && tag < static_cast<int>(ALIGNMENT));
    return NotesGet()->given.insert(reinterpret_cast<uintptr_t>(value) | static_cast<uintptr_t>(tag)).second;
}

JSONPathIndex* JSONArena::PathIndexGet()
{
    JSONArena* top = this;
    while (top->adopter)
    {
        top = top->adopter;
    }
    return &top->NotesGet()->paths;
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
