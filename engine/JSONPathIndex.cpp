#include "JSONPathIndex.h"

#include "JSONObject.h"
#include "JSONValue.h"

#include <cstdio>
#include <vector>

namespace Velmora
{
namespace
{
// The container's size, as it stands: 0 for a value that holds none.
int SizeOf(const JSONValue* container)
{
    if (container->_valueType == JSONValue::TYPE_OBJECT && container->objectValue)
    {
        return container->objectValue->SizeGet();
    }
    if (container->_valueType == JSONValue::TYPE_ARRAY && container->arrayValue)
    {
        return container->arrayValue->SizeGet();
    }
    return 0;
}

// The container's value at index (below SizeOf).
const JSONValue* ChildGet(const JSONValue* container, int index)
{
    if (container->_valueType == JSONValue::TYPE_OBJECT)
    {
        return container->objectValue->MemberGet(index).value;
    }
    return (*container->arrayValue)[index];
}
} // namespace

void JSONPathIndex::Walk(const JSONValue* root)
{
    places.clear();
    walkedRoot = root;
    std::vector<const JSONValue*> waiting = {root};
    places[root] = Place{nullptr, 0};
    while (!waiting.empty())
    {
        const JSONValue* container = waiting.back();
        waiting.pop_back();
        const int size = SizeOf(container);
        for (int i = 0; i < size; ++i)
        {
            const JSONValue* child = ChildGet(container, i);
            // The first place found is kept, should a value be held twice.
            if (child && places.emplace(child, Place{container, i}).second && SizeOf(child) > 0)
            {
                waiting.push_back(child);
            }
        }
    }
}

JSONPathIndex::Written JSONPathIndex::PathWrite(const JSONValue* root, const JSONValue* value, char* path,
                                                size_t size) const
{
    // The chain from the value up to the root, as the walk found it.
    std::vector<Place> chain;
    for (const JSONValue* at = value; at != root;)
    {
        auto found = places.find(at);
        if (found == places.end() || !found->second.container || chain.size() > places.size())
        {
            return WRITTEN_STALE;
        }
        chain.push_back(found->second);
        at = found->second.container;
    }
    // Down from the root, each step taken in the document as it stands now.
    size_t used = 0;
    path[0] = 0;
    const JSONValue* at = root;
    for (auto step = chain.rbegin(); step != chain.rend(); ++step)
    {
        if (step->container != at || step->index >= SizeOf(at))
        {
            return WRITTEN_STALE;
        }
        const JSONValue* child = ChildGet(at, step->index);
        const JSONValue* next = step + 1 == chain.rend() ? value : (step + 1)->container;
        if (child != next)
        {
            return WRITTEN_STALE;
        }
        const char* separator = used ? "/" : "";
        const int written = at->_valueType == JSONValue::TYPE_OBJECT
                                ? snprintf(path + used, size - used, "%s%s", separator,
                                           at->objectValue->MemberGet(step->index).key)
                                : snprintf(path + used, size - used, "%s%d", separator, step->index);
        if (written < 0 || static_cast<size_t>(written) >= size - used)
        {
            return WRITTEN_TOO_LONG;
        }
        used += static_cast<size_t>(written);
        at = child;
    }
    return WRITTEN;
}

bool JSONPathIndex::PathGet(const JSONValue* root, const JSONValue* value, char* path, size_t size)
{
    if (size == 0)
    {
        return false;
    }
    path[0] = 0;
    if (!root || !value)
    {
        return false;
    }
    Written written = walkedRoot == root ? PathWrite(root, value, path, size) : WRITTEN_STALE;
    if (written == WRITTEN_STALE)
    {
        // A document walked before it changed (or not yet walked) is walked again, once.
        Walk(root);
        written = PathWrite(root, value, path, size);
    }
    if (written != WRITTEN)
    {
        path[0] = 0;
    }
    return written == WRITTEN;
}
} // namespace Velmora
