/*
 * Keeps an object's members in one array sorted by key, built in either of two ways. Add inserts a
 * member at the place LowerBound finds, growing through CapacitySet when full; for a whole object
 * at once, SortUnique prepares the members and Make copies them behind a new header. Both ways
 * must agree on strcmp order, or the binary search would miss keys that are present.
 */
#include "JSONObject.h"

#include <algorithm>
#include <cstring>
#include <new>

namespace Velmora
{
namespace
{
// Below this many members an insertion sort beats anything that needs a buffer.
const int INSERTION_SORT_MAX = 24;

// Byte-wise key order (negative, zero or positive); most keys of an object differ in their first
// byte, and keys shared by a document's members are equal by address.
int KeyCompare(const char* a, const char* b)
{
    // Unsigned, as strcmp compares: a signed char would put UTF-8 bytes from 0x80 up before ASCII.
    const int first = static_cast<unsigned char>(a[0]);
    const int second = static_cast<unsigned char>(b[0]);
    if (first != second)
    {
        return first - second;
    }
    // The first bytes are equal here, so a zero means two empty keys; going on would read past
    // their terminators.
    if (first == 0 || a == b)
    {
        return 0;
    }
    return strcmp(a + 1, b + 1);
}

bool KeyLess(const JSONObject::Member& a, const JSONObject::Member& b)
{
    return KeyCompare(a.key, b.key) < 0;
}

// Stable: a member goes after the equal ones before it. Returns whether two keys were equal.
bool InsertionSort(JSONObject::Member* members, int count)
{
    bool repeated = false;
    for (int i = 1; i < count; ++i)
    {
        JSONObject::Member member = members[i];
        int j = i;
        for (; j > 0; --j)
        {
            const int order = KeyCompare(member.key, members[j - 1].key);
            if (order >= 0)
            {
                // The sorted part ends its search at the last key not greater, so a repeat always
                // shows up here as equal.
                repeated = repeated || order == 0;
                break;
            }
            members[j] = members[j - 1];
        }
        members[j] = member;
    }
    return repeated;
}
} // namespace

void JSONObject::Init(Allocator* allocator)
{
    members = nullptr;
    size = 0;
    capacity = 0;
    this->allocator = allocator;
}

// The allocator stays set, so members can be added again without another Init.
void JSONObject::Deinit()
{
    if (members)
    {
        allocator->Deallocate(members);
    }
    members = nullptr;
    size = 0;
    capacity = 0;
}

int JSONObject::LowerBound(const char* key, bool* found) const
{
    int low = 0;
    int high = size;
    while (low < high)
    {
        int middle = (low + high) / 2;
        int order = strcmp(members[middle].key, key);
        if (order == 0)
        {
            *found = true;
            return middle;
        }
        if (order < 0)
        {
            low = middle + 1;
        }
        else
        {
            high = middle;
        }
    }
    *found = false;
    // With keys a, c, e, a search for d tries c, then e, and returns 2, the place to insert it.
    return low;
}

int JSONObject::IndexFind(const char* key) const
{
    bool found = false;
    int index = LowerBound(key, &found);
    return found ? index : -1;
}

void JSONObject::Add(const char* key, JSONValue* value)
{
    bool found = false;
    int index = LowerBound(key, &found);
    QUIB_ASSERT(!found);
    if (size == capacity)
    {
        // Must come before the shift, which needs the free entry and the new block. A full block
        // of 6 grows to 12.
        CapacitySet(capacity < 4 ? 4 : capacity * 2);
    }
    memmove(members + index + 1, members + index, sizeof(Member) * (size - index));
    members[index].key = key;
    members[index].value = value;
    ++size;
}

void JSONObject::RemoveIndex(int index)
{
    QUIB_ASSERT(index >= 0 && index < size);
    memmove(members + index, members + index + 1, sizeof(Member) * (size - index - 1));
    --size;
}

void JSONObject::CapacitySet(int newCapacity)
{
    QUIB_ASSERT(allocator);
    Member* block = static_cast<Member*>(allocator->Allocate(sizeof(Member) * newCapacity));
    if (size > 0)
    {
        memcpy(block, members, sizeof(Member) * size);
    }
    if (members)
    {
        allocator->Deallocate(members);
    }
    members = block;
    capacity = newCapacity;
}

int JSONObject::SortUnique(Member* members, int count, void (*drop)(JSONValue*))
{
    if (count <= INSERTION_SORT_MAX)
    {
        if (!InsertionSort(members, count))
        {
            return count;
        }
    }
    else
    {
        // Must be stable: the pass below takes the last of equal keys as the latest in the given
        // order.
        std::stable_sort(members, members + count, KeyLess);
    }
    int kept = 0;
    for (int i = 0; i < count; ++i)
    {
        // A later member of the same key replaces this one.
        if (i + 1 < count && KeyCompare(members[i].key, members[i + 1].key) == 0)
        {
            drop(members[i].value);
            continue;
        }
        // kept never passes i, so no unread member is overwritten. For a=1, a=2, b=3 the value 1
        // is dropped, a=2 and b=3 move to the front, and 2 is returned.
        members[kept++] = members[i];
    }
    return kept;
}

JSONObject* JSONObject::Make(Allocator* allocator, const Member* sorted, int count)
{
    static_assert(sizeof(JSONObject) % alignof(Member) == 0, "the entries follow the object's fields");
    char* block = static_cast<char*>(allocator->Allocate(sizeof(JSONObject) + sizeof(Member) * count));
    JSONObject* object = new (block) JSONObject;
    // Null when there are no entries, so that Deinit and CapacitySet have no block to give back.
    object->members = count > 0 ? reinterpret_cast<Member*>(block + sizeof(JSONObject)) : nullptr;
    object->size = count;
    // No spare room: the first Add moves the entries to a block of their own.
    object->capacity = count;
    object->allocator = allocator;
    if (count > 0)
    {
        memcpy(object->members, sorted, sizeof(Member) * count);
    }
    return object;
}
} // namespace Velmora
