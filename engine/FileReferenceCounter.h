#pragma once
// The registry of shared resources loaded by name (textures, images, fonts, sounds): one entry
// per name and file manager, counting its users. It never makes or destroys a resource; the last
// Decrement hands the resource back to its manager for destruction. Names match exactly (case
// and separators included). Main thread only.

#include "FileKey.h"
#include "HeapID.h"
#include "Map.h"
#include "Table.h"

#include <cstdint>

namespace Velmora
{
class FileManager;

class FileReferenceCounter
{
public:
    struct Entry
    {
        int32_t count;
        // The resource; not owned.
        void* data;
        // A second pointer kept with the resource; not owned.
        void* extra;
    };
    typedef Map<FileKey, Entry*> EntryMap;
    typedef MapIterator<FileKey, Entry*> Iterator;

    FileReferenceCounter() : heap(HEAP_DEFAULT) {}

    // Sets up the empty registry; its nodes and name copies come from the heap.
    void Init(HeapID heap);
    // Forgets every entry (their resources are not touched) and releases the registry's memory.
    void Deinit();

    // Registers a resource with count 1 under a copy of the name. Asserts that data and filename
    // are not null. A name already registered for that manager is refused with a warning and the
    // existing entry stays.
    void Add(const char* filename, FileManager* fileManager, void* data, void* extra);
    // Adds one user and returns the resource; null (nothing changed) when it is not registered.
    void* Increment(const char* filename, FileManager* fileManager);
    // The resource, or null; the count is unchanged.
    void* Get(const char* filename, FileManager* fileManager);
    // The first entry in key order whose resource is data: returns data and, when iterator is
    // given, positions it there; null when data is not registered.
    void* Get(void* data, Iterator* iterator);
    // Removes one user. When none is left the entry goes and the resource is returned for the
    // caller to destroy; null otherwise, and for a resource that is not registered.
    void* Decrement(const char* filename, FileManager* fileManager);
    void* Decrement(void* data);
    // Adds one user to every entry and appends its resource to held (whose allocator the caller
    // has set), in key order; the manager's own release of each later gives that user back.
    void AllIncrement(Table<void*>* held);

    int SizeGet() const { return entries.SizeGet(); }
    // The last entry in key order; not within the registry when it is empty. For managers that
    // release every resource still registered at their Deinit.
    Iterator LastGet() { return Iterator(entries.NodePreviousGet(&entries.tail), &entries); }

private:
    // Counts one user off the entry at the iterator; removes it when none is left.
    void* EntryDecrement(Iterator& iterator);
    // Removes the entry at the iterator, releasing its name copy and record.
    void EntryRemove(Iterator& iterator);

    HeapID heap;
    EntryMap entries;
};
} // namespace Velmora
