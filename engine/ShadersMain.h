#pragma once
// The GLSL sources of the screen's three shader programs, built into the program as an in-memory
// archive of twelve texts (the ES forms are kept but not loaded on desktop OpenGL).

#include "FileManagerRAM.h"

namespace Velmora
{
extern const FileManagerRAMArchive SHADERS_MAIN_ARCHIVE;
} // namespace Velmora
