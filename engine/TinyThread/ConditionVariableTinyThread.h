#pragma once
// A condition variable whose notification wakes every waiter.

#include <atomic>
#include <pthread.h>

namespace Velmora
{
class MutexTinyThread;

class ConditionVariableTinyThread
{
public:
    ConditionVariableTinyThread();
    ~ConditionVariableTinyThread();
    ConditionVariableTinyThread(const ConditionVariableTinyThread&) = delete;
    ConditionVariableTinyThread& operator=(const ConditionVariableTinyThread&) = delete;

    // Releases the mutex, waits for a notification and takes the mutex again before returning.
    // The caller must hold the mutex exactly once (a recursive hold would not be released while
    // waiting), and every wait on one condition variable must use the same mutex, or the program
    // stops on an assertion. Wake-ups without a notification happen:
    // wait in a loop on your own condition. Any thread.
    void Wait(MutexTinyThread* mutex);
    // Wakes every waiting thread. Any thread.
    void Notify();

private:
    pthread_cond_t condition;
    // The mutex of the first wait; every later wait must use it too.
    std::atomic<MutexTinyThread*> waitMutex{nullptr};
};
} // namespace Velmora
