#include "HeapDelegate.h"

#include <cstdlib>

namespace Velmora
{
HeapDelegateMalloc HeapDelegateMalloc::instance;

void* HeapDelegateMalloc::Allocate(size_t size)
{
    MutexTinyThreadLock lock(LockGet());
    void* pointer = malloc(size);
    PostAllocate(pointer);
    return pointer;
}

void HeapDelegateMalloc::Deallocate(void* pointer)
{
    MutexTinyThreadLock lock(LockGet());
    PreDeallocate(pointer);
    free(pointer);
}
} // namespace Velmora
