#pragma once
// JSONKeyCache: the object keys already copied into a document's arena while it is read, so
// that the members of a document that share a key share one copy of it (the arena never
// releases a single block, and a value never writes into its keys). A fixed table of slots,
// found by a hash of the key and a few probes; once the probes find no free slot, a key is
// copied without being remembered.
//
// Results on failure: the engine heaps do not fail (they stop the program). KeyGet without
// Init copies every key. Main thread only, like the reader.

#include "Allocator.h"
#include "Table.h"

#include <cstddef>
#include <cstdint>

namespace Velmora
{
class JSONArena;

class JSONKeyCache
{
public:
    // Empty, with its slots from allocator.
    void Init(Allocator* allocator);
    // Gives the slots back and forgets every key.
    void Deinit();

    // The arena's copy of key (length bytes and a terminator): the one made for an equal key
    // before, else a new one. The arena must be open (asserted): a sealed one makes no copies, and
    // a slot must never remember a missing one.
    const char* KeyGet(JSONArena* arena, const char* key, size_t length);

    static const int SLOT_BITS = 8;
    static const int SLOT_COUNT = 1 << SLOT_BITS;
    static const int PROBE_MAX = 8;

private:
    // Two words of a key's first and last bytes, its length and its copy.
    struct Slot
    {
        uint64_t words[2];
        const char* copy;
        size_t length;
    };

    Table<Slot> slots;
};
} // namespace Velmora
