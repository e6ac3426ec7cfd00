#include "TinyThread/ConditionVariableTinyThread.h"

#include "Debug.h"
#include "TinyThread/MutexTinyThread.h"

namespace Velmora
{
ConditionVariableTinyThread::ConditionVariableTinyThread()
{
    pthread_cond_init(&condition, nullptr);
}

ConditionVariableTinyThread::~ConditionVariableTinyThread()
{
    pthread_cond_destroy(&condition);
}

void ConditionVariableTinyThread::Wait(MutexTinyThread* mutex)
{
    QUIB_ASSERT(mutex);
    // The wait releases one level of a recursive mutex only: held twice, it would stay locked.
    QUIB_ASSERT(mutex->DepthGet() == 1);
    MutexTinyThread* expected = nullptr;
    bool sameMutex = waitMutex.compare_exchange_strong(expected, mutex) || expected == mutex;
    QUIB_ASSERT(sameMutex);

    // Other threads may take the mutex while this one waits.
    mutex->depth.store(0, std::memory_order_relaxed);
    mutex->owner.store(pthread_t(), std::memory_order_relaxed);
    pthread_cond_wait(&condition, &mutex->mutex);
    mutex->owner.store(pthread_self(), std::memory_order_relaxed);
    mutex->depth.store(1, std::memory_order_relaxed);
}

void ConditionVariableTinyThread::Notify()
{
    pthread_cond_broadcast(&condition);
}
} // namespace Velmora
