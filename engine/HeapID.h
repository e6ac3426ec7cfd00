#pragma once

namespace Velmora
{
// The ten heaps every allocation names; on this platform all are served by the default heap.
enum HeapID
{
    HEAP_DEFAULT = 0,
    HEAP_TEMP,
    HEAP_DEBUG,
    HEAP_WII_MEM2,
    HEAP_WII_MEM2_TEMP,
    HEAP_3DS_DEVICE_MEMORY,
    HEAP_3DS_DEVICE_MEMORY_TEMP,
    HEAP_WII_U_MEM1,
    HEAP_WII_U_FG,
    HEAP_SOUND_THREAD,
    HEAP_COUNT
};
} // namespace Velmora
