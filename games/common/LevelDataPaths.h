#pragma once
// The constant array "LevelData" that holds one object per level (Quenlow, Rastiva, Umbrith): the
// paths "LevelData/<index>/<key>" of one element's keys, kept for a constants table to point into
// and for warnings to name the level; the number of levels and its check against the level list;
// and a check of every level. A game ends after the last level that has data, as after the list's
// last (LevelFlow::MoreCheck). Main thread only (the paths are plain strings).
//
// Failures: CountGet gives 0 when "LevelData" is missing or not an array. CountCheck warns once
// and counts one fault when it is not a non-empty array or holds fewer levels than the list;
// CheckAll warns the first the same way. No document is changed.

#include "Debug.h"
#include "JSONValue.h"

#include <string>
#include <vector>

namespace Velmora
{
class LevelDataPaths
{
public:
    // The paths of keys[0 .. count - 1] in element index, replacing those made before.
    void Make(int index, const char* const* keys, int count);
    // Path i of the last Make.
    const char* operator[](int i) const { return paths[i].c_str(); }
    // The last key's path; fallback before the first Make.
    const char* LastGet(const char* fallback) const
    {
        return paths.empty() ? fallback : paths.back().c_str();
    }

    // The number of elements of "LevelData"; 0 when it is not an array.
    static int CountGet(JSONValue* document);
    // "LevelData" must be a non-empty array holding a level for each of the level list's listed
    // levels (0: not known): 0 or 1 fault, warned (by a game once, at its start).
    static int CountCheck(JSONValue* document, int listed);
    // Level's Read and LayoutCheck of every element of "LevelData", which must be a non-empty
    // array; the number of faults.
    template <class Level>
    static int CheckAll(JSONValue* document)
    {
        const int count = CountGet(document);
        if (count == 0)
        {
            return CountCheck(document, 0);
        }
        int faults = 0;
        for (int i = 0; i < count; i++)
        {
            Level level;
            faults += level.Read(document, i);
            faults += level.LayoutCheck();
        }
        return faults;
    }

private:
    std::vector<std::string> paths;
};
} // namespace Velmora
