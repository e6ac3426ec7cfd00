#include "Debug.h"
#include "Memory.h"

// The programs install no further heap delegates.
void ProjectMemoryInit()
{
    DebugPrintf("ProjectMemoryInit\n");
}

void ProjectMemoryDeinit() {}
