// A console demo of the engine core until the window demo exists: allocates on the engine
// heaps and prints their statistics.
#include "Memory.h"

#include <cstdio>

using namespace Velmora;

int main()
{
    QuibMemoryInit();
    void* blocks[16];
    for (int i = 0; i < 16; ++i)
    {
        blocks[i] = QuibMallocEx(64 << (i % 8), static_cast<HeapID>(i % HEAP_COUNT), 16);
    }
    printf("Velmora engine: %llu blocks out on %s (%llu at most)\n",
           static_cast<unsigned long long>(theMemory->AllocationCountGet(HEAP_DEFAULT)),
           Memory::HeapDebugNameGet(HEAP_DEFAULT),
           static_cast<unsigned long long>(theMemory->AllocationCountMaxGet(HEAP_DEFAULT)));
    for (void* block : blocks)
    {
        QuibFree(block);
    }
    printf("after release: %llu blocks out\n",
           static_cast<unsigned long long>(theMemory->AllocationCountGet(HEAP_DEFAULT)));
    return 0;
}
