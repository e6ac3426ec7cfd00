/*
 * Reorders an object's members by replaying a remembered permutation when its key addresses match
 * those of an object sorted before. SortUnique picks one slot by hash and compares the addresses,
 * then either replays the slot's order or sorts through JSONObject and stores the result. Since
 * equality is by address, the orders must be forgotten before the memory of the keys is reused.
 */
#include "JSONMemberOrderCache.h"

#include <cstring>

namespace Velmora
{
void JSONMemberOrderCache::Init(Allocator* slotAllocator)
{
    slots.Deinit();
    slots.allocator = slotAllocator;
    slots.SizeSet(SLOT_COUNT);
    // A zero count marks an empty slot: lookups start at MEMBER_MIN (4) members, so it never
    // matches.
    memset(slots.data, 0, sizeof(Slot) * SLOT_COUNT);
}

void JSONMemberOrderCache::Deinit()
{
    slots.Deinit();
}

JSONMemberOrderCache::Slot* JSONMemberOrderCache::SlotGet(const JSONObject::Member* members, int count)
{
    const uint64_t first = reinterpret_cast<uintptr_t>(members[0].key);
    const uint64_t last = reinterpret_cast<uintptr_t>(members[count - 1].key);
    const uint64_t hash = (first * 0x9E3779B97F4A7C15ull) ^ (last * 0xC2B2AE3D27D4EB4Full) ^ count;
    // The shift by 58 keeps the top 6 bits, a slot from 0 to 63.
    return &slots[hash >> (64 - SLOT_BITS)];
}

bool JSONMemberOrderCache::KeysMatchCheck(const Slot& slot, const JSONObject::Member* members, int count)
{
    if (slot.count != count)
    {
        return false;
    }
    for (int i = 0; i < count; ++i)
    {
        if (slot.keys[i] != members[i].key)
        {
            return false;
        }
    }
    return true;
}

void JSONMemberOrderCache::OrderStore(Slot* slot, const char* const* keys, const JSONObject::Member* sorted,
                                      int count)
{
    // Without repeated keys every key of the sorted members is a distinct copy.
    for (int place = 0; place < count; ++place)
    {
        int position = 0;
        // Needs no bound, since sorted holds the same addresses as keys. Document keys b, a, d, c
        // give the order 1, 0, 3, 2.
        while (keys[position] != sorted[place].key)
        {
            ++position;
        }
        slot->order[place] = static_cast<uint8_t>(position);
    }
    memcpy(slot->keys, keys, sizeof(const char*) * count);
    slot->count = count;
}

int JSONMemberOrderCache::SortUnique(JSONObject::Member* members, int count, void (*drop)(JSONValue*))
{
    if (slots.EmptyCheck() || count < MEMBER_MIN || count > MEMBER_MAX)
    {
        return JSONObject::SortUnique(members, count, drop);
    }
    Slot* slot = SlotGet(members, count);
    JSONObject::Member document[MEMBER_MAX];
    memcpy(document, members, sizeof(JSONObject::Member) * count);
    if (KeysMatchCheck(*slot, members, count))
    {
        for (int place = 0; place < count; ++place)
        {
            members[place] = document[slot->order[place]];
        }
        // Only orders without repeats are stored, so a match leaves nothing to drop.
        return count;
    }
    const int kept = JSONObject::SortUnique(members, count, drop);
    if (kept == count)
    {
        const char* keys[MEMBER_MAX];
        for (int i = 0; i < count; ++i)
        {
            keys[i] = document[i].key;
        }
        OrderStore(slot, keys, members, count);
    }
    return kept;
}
} // namespace Velmora
