#pragma once
// JSONObject: the members of one JSON object as a single block of (key, value) entries in
// byte-wise key order (strcmp), found by binary search. The block comes from an allocator that
// the owner sets with Init: a loaded document's arena or a heap. Growing replaces the block
// (twice the capacity); removing closes the gap. A loaded object's block holds exactly its
// members right after the object's own fields, so a document costs 16 bytes per member and 24
// per object here.
//
// The object never owns what its keys and values point at: JSONValue releases them. Iterators
// walk the entries by position; they stay valid while members are only read or replaced in
// place, and see a shifted order after an insertion or a removal before them.
//
// Results on failure: the engine heaps do not fail (they stop the program); asserts guard the
// indexes. The destructor releases nothing: owners call Deinit. Main thread only, like the
// values.

#include "Allocator.h"
#include "Debug.h"

namespace Velmora
{
class JSONValue;

class JSONObject
{
public:
    struct Member
    {
        const char* key;
        JSONValue* value;
    };

    // A position in an object: at a member while WithinCheck is true.
    class Iterator
    {
    public:
        Iterator() : object(nullptr), index(0) {}
        Iterator(JSONObject* object, int index) : object(object), index(index) {}

        bool WithinCheck() const
        {
            QUIB_ASSERT(object);
            return index >= 0 && index < object->size;
        }
        void Next() { ++index; }
        const char* Key() const { return object->members[index].key; }
        // The member's value, which may be replaced in place.
        JSONValue*& Value() const { return object->members[index].value; }

    private:
        JSONObject* object;
        int index;
    };

    // Empty, with storage from allocator; no block until the first member.
    void Init(Allocator* allocator);
    // Gives the block back (not the keys or values) and leaves the object empty.
    void Deinit();

    int SizeGet() const { return size; }
    Iterator Begin() { return Iterator(this, 0); }
    Member& MemberGet(int index)
    {
        QUIB_ASSERT(index >= 0 && index < size);
        return members[index];
    }
    // The position of key, or -1 when absent.
    int IndexFind(const char* key) const;
    // The value of key, or null when absent.
    JSONValue* ValueGet(const char* key) const
    {
        int index = IndexFind(key);
        return index >= 0 ? members[index].value : nullptr;
    }
    // Adds a member whose key is absent (asserted) at its place in key order.
    void Add(const char* key, JSONValue* value);
    // Removes the member at index; later members move up one place.
    void RemoveIndex(int index);

    // Orders members[0..count) by key and keeps only the last (in the given order) of each key
    // at the front; drop receives the value of every other one. Returns the number kept.
    static int SortUnique(Member* members, int count, void (*drop)(JSONValue*));
    // A new object holding exactly count members copied from sorted (in key order without
    // repeats), header and entries in one block of allocator's. Only for an allocator that
    // ignores Deallocate of that block's entries (a document's arena): growing later moves the
    // entries out and leaves them to it.
    static JSONObject* Make(Allocator* allocator, const Member* sorted, int count);

private:
    // The first position whose key is not less than key; found tells whether it is equal.
    int LowerBound(const char* key, bool* found) const;
    void CapacitySet(int newCapacity);

    Member* members;
    int size;
    int capacity;
    Allocator* allocator;
};
} // namespace Velmora
