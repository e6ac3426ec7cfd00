/*
 * Builds the path of a game's resource archive relative to the running executable, so the result
 * does not depend on the working directory.
 */
#include "Platform/ResourcePath.h"

#include <climits>
#include <cstdio>
#include <cstring>
#include <unistd.h>

namespace Velmora
{
bool ResourceArchivePathGet(const char* game, char* buffer, size_t bufferSize)
{
    // The name becomes a single path component, so separators and the parent directory are
    // refused.
    if (!game || !*game || strchr(game, '/') || strcmp(game, "..") == 0 || !buffer)
    {
        return false;
    }
    char executable[PATH_MAX];
    // readlink adds no terminator, so one byte is kept back for it.
    const ssize_t length = readlink("/proc/self/exe", executable, sizeof(executable) - 1);
    if (length <= 0)
    {
        return false;
    }
    executable[length] = 0;
    char* slash = strrchr(executable, '/');
    if (!slash)
    {
        return false;
    }
    *slash = 0;
    char path[PATH_MAX];
    const int written = snprintf(path, sizeof(path), "%s/../share/velmora/%s/resource.dat", executable, game);
    if (written < 0 || static_cast<size_t>(written) >= sizeof(path) ||
        static_cast<size_t>(written) >= bufferSize)
    {
        return false;
    }
    memcpy(buffer, path, static_cast<size_t>(written) + 1);
    return true;
}
} // namespace Velmora
