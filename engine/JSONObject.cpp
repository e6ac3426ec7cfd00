#include "JSONObject.h"

#include <algorithm>
#include <cstring>

namespace Velmora
{
namespace
{
// Below this many members an insertion sort beats anything that needs a buffer.
const int INSERTION_SORT_MAX = 24;

// Byte-wise key order; most keys of an object differ in their first byte.
bool KeyLess(const JSONObject::Member& a, const JSONObject::Member& b)
{
    const unsigned char first = static_cast<unsigned char>(a.key[0]);
    const unsigned char second = static_cast<unsigned char>(b.key[0]);
    if (first != second)
    {
        return first < second;
    }
    return first != 0 && strcmp(a.key + 1, b.key + 1) < 0;
}

void InsertionSort(JSONObject::Member* members, int count)
{
    for (int i = 1; i < count; ++i)
    {
        JSONObject::Member member = members[i];
        int j = i;
        for (; j > 0 && KeyLess(member, members[j - 1]); --j)
        {
            members[j] = members[j - 1];
        }
        members[j] = member;
    }
}
} // namespace

void JSONObject::Init(Allocator* allocator)
{
    members = nullptr;
    size = 0;
    capacity = 0;
    this->allocator = allocator;
}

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
        InsertionSort(members, count);
    }
    else
    {
        std::stable_sort(members, members + count, KeyLess);
    }
    int kept = 0;
    for (int i = 0; i < count; ++i)
    {
        // A later member of the same key replaces this one.
        if (i + 1 < count && !KeyLess(members[i], members[i + 1]))
        {
            drop(members[i].value);
            continue;
        }
        members[kept++] = members[i];
    }
    return kept;
}

void JSONObject::Assign(const Member* sorted, int count)
{
    QUIB_ASSERT(size == 0);
    if (count == 0)
    {
        return;
    }
    if (capacity < count)
    {
        CapacitySet(count);
    }
    memcpy(members, sorted, sizeof(Member) * count);
    size = count;
}
} // namespace Velmora
