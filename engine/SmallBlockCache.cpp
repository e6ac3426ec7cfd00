#include "SmallBlockCache.h"

#include <cstdlib>

namespace Velmora
{
namespace
{
// Gives the thread's blocks back when the thread ends; blocks released after that are freed.
// Its destructor is registered when the thread first touches it (ThreadOpen).
struct CacheThreadEnd
{
    bool armed = false;
    ~CacheThreadEnd() { SmallBlockCache::ThreadClose(); }
};

thread_local CacheThreadEnd cacheThreadEnd;
} // namespace

bool SmallBlockCache::ThreadOpen()
{
    if (stacks.closed)
    {
        return false;
    }
    cacheThreadEnd.armed = true;
    stacks.open = true;
    return true;
}

void SmallBlockCache::ThreadClose()
{
    stacks.open = false;
    stacks.closed = true;
    ThreadFlush();
}

void SmallBlockCache::ThreadFlush()
{
    for (int blockClass = 1; blockClass <= CLASS_COUNT; ++blockClass)
    {
        unsigned char& count = stacks.counts[blockClass];
        while (count > 0)
        {
            void* raw = stacks.blocks[blockClass][--count];
            VELMORA_BLOCK_UNPOISON(raw, ClassSizeGet(blockClass));
            free(raw);
        }
    }
}

int SmallBlockCache::KeptCountGet()
{
    int total = 0;
    for (int blockClass = 1; blockClass <= CLASS_COUNT; ++blockClass)
    {
        total += stacks.counts[blockClass];
    }
    return total;
}
} // namespace Velmora
