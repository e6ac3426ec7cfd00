#pragma once
// The graphics search paths: up to three folder prefixes behind which graphics are looked for
// (FileManager::GraphicsPathExistsCheck and its relatives). Set once at start-up, before other
// threads run; read by any thread afterwards.

#include "TableStatic.h"

namespace Velmora
{
class GraphicsPathManager
{
public:
    static const int GRAPHICS_PATHS_COUNT_MAX = 3;
    static const int GRAPHICS_PATH_SIZE = 260;

    struct Entry
    {
        char path[GRAPHICS_PATH_SIZE];
    };

    GraphicsPathManager();

    // Entry index becomes path + "/" (the empty string when that does not fit); the count grows
    // to index + 1, entries skipped keep what they hold. A null path or negative index is
    // ignored; an index above 2 warns and changes nothing.
    void Set(int index, const char* path);
    // The entry's prefix, or null for an index outside the count.
    const char* Get(int index) const;
    int CountGet() const { return paths.SizeGet(); }

    static GraphicsPathManager instance;

private:
    TableStatic<Entry, GRAPHICS_PATHS_COUNT_MAX> paths;
};
} // namespace Velmora
