/*
 * Wraps a recursive pthread mutex and records the holding thread and its hold count beside it, so
 * that a thread can ask how deeply it holds the lock.
 */
#include "TinyThread/MutexTinyThread.h"

namespace Velmora
{
MutexTinyThread::MutexTinyThread() : owner()
{
    pthread_mutexattr_init(&attribute);
    pthread_mutexattr_settype(&attribute, PTHREAD_MUTEX_RECURSIVE);
    pthread_mutex_init(&mutex, &attribute);
}

MutexTinyThread::~MutexTinyThread()
{
    pthread_mutex_destroy(&mutex);
    pthread_mutexattr_destroy(&attribute);
}

void MutexTinyThread::Lock()
{
    pthread_mutex_lock(&mutex);
    owner.store(pthread_self(), std::memory_order_relaxed);
    depth.store(depth.load(std::memory_order_relaxed) + 1, std::memory_order_relaxed);
}

void MutexTinyThread::Unlock()
{
    // Both fields change before the real unlock, while no other thread can write them. After two
    // locks, the first unlock leaves depth 1 and the owner; the second clears the owner.
    int newDepth = depth.load(std::memory_order_relaxed) - 1;
    depth.store(newDepth, std::memory_order_relaxed);
    if (newDepth == 0)
    {
        owner.store(pthread_t(), std::memory_order_relaxed);
    }
    pthread_mutex_unlock(&mutex);
}

bool MutexTinyThread::LockTry()
{
    if (pthread_mutex_trylock(&mutex) != 0)
    {
        return false;
    }
    owner.store(pthread_self(), std::memory_order_relaxed);
    depth.store(depth.load(std::memory_order_relaxed) + 1, std::memory_order_relaxed);
    return true;
}

int MutexTinyThread::DepthGet() const
{
    // A thread's id is stored only by that thread, so a match means the depth is its own.
    if (!pthread_equal(owner.load(std::memory_order_relaxed), pthread_self()))
    {
        return 0;
    }
    return depth.load(std::memory_order_relaxed);
}
} // namespace Velmora
