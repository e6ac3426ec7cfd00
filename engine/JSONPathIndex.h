#pragma once
// JSONPathIndex: where each value of a document lies below its root, found by one walk of the
// document and kept, so that naming one value after another ("Levels/3/Speed") costs the walk once
// and then a step per level of depth, not a walk per value. The document may change after the walk
// (a merge adds members, an edit replaces them): an answer is checked against the document as it
// stands, from the root down, and the walk is taken again when it no longer holds. Only the
// values reached from the root are read; a value no longer in the document is never touched.
// Main thread only, like the values.

#include <cstddef>
#include <unordered_map>

namespace Velmora
{
class JSONValue;

class JSONPathIndex
{
public:
    // The path of value below root, its steps (member keys, array indexes) joined by "/", into
    // path ("" for the root itself); false when value is not below root or the path does not fit
    // in size bytes (path then holds "").
    bool PathGet(const JSONValue* root, const JSONValue* value, char* path, size_t size);

private:
    // The container a value was found in, and its place there (member or element index).
    struct Place
    {
        const JSONValue* container;
        int index;
    };

    enum Written
    {
        WRITTEN,
        // A step the walk found no longer holds, or the value was not found.
        WRITTEN_STALE,
        WRITTEN_TOO_LONG
    };

    void Walk(const JSONValue* root);
    // The path as the places give it, each step checked in the document from root down.
    Written PathWrite(const JSONValue* root, const JSONValue* value, char* path, size_t size) const;

    const JSONValue* walkedRoot = nullptr;
    std::unordered_map<const JSONValue*, Place> places;
};
} // namespace Velmora
