#include "Debug.h"
#include "Memory.h"

// The programs install no further heap delegates.
void ProjectMemoryInit()
{
    DebugPrintf("   GCC Version (application): %d.%d.%d\n", 4, 2, 1);
}

void ProjectMemoryDeinit() {}
