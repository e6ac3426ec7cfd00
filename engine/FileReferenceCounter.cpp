/*
 * Counts the users of shared resources in a map keyed by name and file manager. Add stores a
 * record with its own copy of the name, Increment and Decrement change its count, and the
 * Decrement that reaches zero drops the record and returns the resource. Init must come first,
 * since it gives the map its comparator and allocator.
 */
#include "FileReferenceCounter.h"

#include "Allocator.h"
#include "Debug.h"
#include "UTF8.h"

namespace Velmora
{
void FileReferenceCounter::Init(HeapID _heap)
{
    heap = _heap;
    entries.Init(&MapComparatorDefault<FileKey>, theAllocatorHeaps[heap]);
}

void FileReferenceCounter::Deinit()
{
    for (Iterator iterator = entries.Begin(); iterator.WithinCheck(); iterator.Next())
    {
        // The map holds bare pointers, so the name copy and record are freed before Clear drops
        // them.
        const char* name = iterator.Key().name;
        StringDelete(name);
        delete iterator.Value();
    }
    entries.Clear();
    entries.ReserveSizeSet(0);
}

void FileReferenceCounter::Add(const char* filename, FileManager* fileManager, void* data, void* extra)
{
    QUIB_ASSERT(data);
    QUIB_ASSERT(filename);
    const char* name = StringClone(filename, heap);
    Entry* entry = new Entry{1, data, extra};
    // The key must point to the clone, not the caller's string; when the key is refused, both new
    // allocations are freed here.
    if (!entries.Add(FileKey(name, fileManager), entry))
    {
        WarningPrintf("FileReferenceCounter::Add -- \"%s\" is already registered.\n", filename);
        StringDelete(name);
        delete entry;
    }
}

void* FileReferenceCounter::Increment(const char* filename, FileManager* fileManager)
{
    Iterator iterator = entries.Find(FileKey(filename, fileManager));
    if (!iterator.WithinCheck())
    {
        return nullptr;
    }
    ++iterator.Value()->count;
    return iterator.Value()->data;
}

void* FileReferenceCounter::Get(const char* filename, FileManager* fileManager)
{
    Iterator iterator = entries.Find(FileKey(filename, fileManager));
    return iterator.WithinCheck() ? iterator.Value()->data : nullptr;
}

void* FileReferenceCounter::Get(void* data, Iterator* iterator)
{
    // The map is ordered by key, so finding a resource by pointer takes a linear walk.
    for (Iterator walk = entries.Begin(); walk.WithinCheck(); walk.Next())
    {
        if (walk.Value()->data == data)
        {
            if (iterator)
            {
                *iterator = walk;
            }
            return data;
        }
    }
    return nullptr;
}

void* FileReferenceCounter::Decrement(const char* filename, FileManager* fileManager)
{
    Iterator iterator = entries.Find(FileKey(filename, fileManager));
    return iterator.WithinCheck() ? EntryDecrement(iterator) : nullptr;
}

void* FileReferenceCounter::Decrement(void* data)
{
    Iterator iterator;
    return Get(data, &iterator) ? EntryDecrement(iterator) : nullptr;
}

void FileReferenceCounter::AllIncrement(Table<void*>* held)
{
    held->Reserve(held->SizeGet() + entries.SizeGet());
    for (Iterator walk = entries.Begin(); walk.WithinCheck(); walk.Next())
    {
        ++walk.Value()->count;
        held->Add(walk.Value()->data);
    }
}

void* FileReferenceCounter::EntryDecrement(Iterator& iterator)
{
    Entry* entry = iterator.Value();
    // A count of 2 drops to 1 and gives null; a count of 1 drops to 0 and the entry goes.
    if (--entry->count > 0)
    {
        return nullptr;
    }
    // Read before EntryRemove deletes the record.
    void* data = entry->data;
    EntryRemove(iterator);
    return data;
}

void FileReferenceCounter::EntryRemove(Iterator& iterator)
{
    // Name and record are taken out while the iterator is still valid; the name is freed only
    // after Remove, as the key in the map points to it.
    const char* name = iterator.Key().name;
    Entry* entry = iterator.Value();
    entries.Remove(iterator);
    StringDelete(name);
    delete entry;
}
} // namespace Velmora
