#pragma once
// A condition variable whose notification wakes every waiter.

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
    // waiting), or the program stops on an assertion. Wake-ups without a notification happen:
    // wait in a loop on your own condition. Any thread.
    void Wait(MutexTinyThread* mutex);
    // Wakes every waiting thread. Any thread.
    void Notify();

private:
    pthread_cond_t condition;
};
} // namespace Velmora
