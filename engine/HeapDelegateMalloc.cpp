/*
 * Provides the storage for the static delegate that serves allocations through malloc.
 */
#include "HeapDelegate.h"

namespace Velmora
{
HeapDelegateMalloc HeapDelegateMalloc::instance;
} // namespace Velmora
