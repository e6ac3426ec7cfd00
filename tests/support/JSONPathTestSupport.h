#pragma once
// A member of a loaded document by a constants table's key: a name, or a path of names and
// element numbers joined by '/' ("LevelData/0/Time"). Main thread only.

#include "JSONValue.h"

#include <algorithm>
#include <cstdlib>
#include <string>

namespace Velmora
{
namespace TestSupport
{
// The member at key, or null when any step of the path is missing.
inline JSONValue* MemberAt(JSONValue* document, const std::string& key)
{
    JSONValue* at = document;
    for (size_t start = 0; at && start <= key.size();)
    {
        const size_t slash = std::min(key.find('/', start), key.size());
        const std::string name = key.substr(start, slash - start);
        char* end = nullptr;
        const long index = strtol(name.c_str(), &end, 10);
        const bool numbered = !name.empty() && *end == 0 && at->ArrayCheck();
        at = numbered ? at->ElementGet(static_cast<int>(index)) : at->ElementGet(name.c_str());
        start = slash + 1;
    }
    return at;
}
} // namespace TestSupport
} // namespace Velmora
