/*
 * Keeps a small indexed list of folder prefixes, each stored with its closing slash so that a file
 * name can be put straight behind it.
 */
#include "GraphicsPathManager.h"

#include "Debug.h"
#include "UTF8.h"

#include <cstring>

namespace Velmora
{
GraphicsPathManager GraphicsPathManager::instance;

GraphicsPathManager::GraphicsPathManager()
{
    // Set can grow the count past entries never written; zeroed, those read as empty strings.
    // Setting index 2 first gives a count of 3 with entries 0 and 1 empty.
    memset(paths.data, 0, sizeof(paths.data));
}

void GraphicsPathManager::Set(int index, const char* path)
{
    if (!path || index < 0)
    {
        return;
    }
    if (index >= GRAPHICS_PATHS_COUNT_MAX)
    {
        WarningPrintf(
            "GraphicsPathManager::Set -- pathIndex (%d) is too high.  GRAPHICS_PATHS_COUNT_MAX: %d\n", index,
            GRAPHICS_PATHS_COUNT_MAX);
        return;
    }
    if (paths.SizeGet() < index + 1)
    {
        paths.SizeSet(index + 1);
    }
    char* entry = paths[index].path;
    if (!UTF8Snprintf(entry, GRAPHICS_PATH_SIZE, "%s/", path))
    {
        // A path that does not fit leaves an empty prefix rather than a cut-off one, and the entry
        // still counts.
        entry[0] = 0;
    }
}

const char* GraphicsPathManager::Get(int index) const
{
    if (index < 0 || index >= paths.SizeGet())
    {
        return nullptr;
    }
    return paths[index].path;
}
} // namespace Velmora
