#pragma once
// JSONMemberOrderCache: the key order of the objects a reader has completed, so that an object
// whose keys are the same copies in the same document order as an earlier one's (the key cache
// shares the copies of equal keys) takes that order again instead of being sorted. Kept for
// objects of MEMBER_MIN to MEMBER_MAX members without repeated keys (fewer are sorted in a few
// steps), in a fixed table of slots (a new order replaces the one in its slot).
//
// Results on failure: the engine heaps do not fail (they stop the program). SortUnique without
// Init sorts every object. Main thread only, like the reader.

#include "Allocator.h"
#include "JSONObject.h"
#include "Table.h"

#include <cstdint>

namespace Velmora
{
class JSONMemberOrderCache
{
public:
    // Empty, with its slots from allocator.
    void Init(Allocator* allocator);
    // Gives the slots back and forgets every order.
    void Deinit();

    // What JSONObject::SortUnique gives for members[0..count) (drop receives the values of
    // repeated keys but the last), taken from an earlier object with the same key copies when
    // there is one.
    int SortUnique(JSONObject::Member* members, int count, void (*drop)(JSONValue*));

    static const int MEMBER_MIN = 4;
    static const int MEMBER_MAX = 16;
    static const int SLOT_BITS = 6;
    static const int SLOT_COUNT = 1 << SLOT_BITS;

private:
    // Keys in document order and, for each place in key order, the document position there.
    struct Slot
    {
        int count;
        const char* keys[MEMBER_MAX];
        uint8_t order[MEMBER_MAX];
    };

    Slot* SlotGet(const JSONObject::Member* members, int count);
    static bool KeysMatchCheck(const Slot& slot, const JSONObject::Member* members, int count);
    // Records the key order of members (document order: keys) once they are sorted.
    static void OrderStore(Slot* slot, const char* const* keys, const JSONObject::Member* sorted, int count);

    Table<Slot> slots;
};
} // namespace Velmora
