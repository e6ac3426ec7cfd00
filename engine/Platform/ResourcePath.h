#pragma once
// Where a game's resource archive lies beside its program:
// "<folder of the executable>/../share/velmora/<game>/resource.dat", which holds both in the
// build tree (bin/ and share/ side by side) and after installation.

#include <cstddef>

namespace Velmora
{
// Writes the archive's path for the game into buffer. False, with buffer untouched, when the
// executable's folder cannot be found, the game name is empty or holds a "/", or the path does
// not fit. The file need not exist. Any thread.
bool ResourceArchivePathGet(const char* game, char* buffer, size_t bufferSize);
} // namespace Velmora
