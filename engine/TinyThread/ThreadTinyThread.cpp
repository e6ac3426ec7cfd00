/*
 * Manages one tthread::thread through a pointer and places threads in the round-robin priority
 * range. Init creates the object, Join waits for its function, and Deinit deletes the object,
 * after which Init may be called again. Init and MainThreadInit both read the system's range and
 * map it through PriorityCompute.
 */
#include "TinyThread/ThreadTinyThread.h"

#include "Debug.h"
#include "TinyThread/TinyThread.h"

#include <cerrno>
#include <cstdint>
#include <ctime>

#include <pthread.h>
#include <sched.h>

namespace Velmora
{
namespace
{
// Asks for round-robin scheduling at the priority; a refusal (no permission) is ignored. Builds
// without real-time threads (the default) leave the thread in the normal class.
void SchedulingSet(pthread_t thread, int priority)
{
#if defined(VELMORA_REALTIME_THREADS) && VELMORA_REALTIME_THREADS
    sched_param parameters = {};
    parameters.sched_priority = priority;
    pthread_setschedparam(thread, SCHED_RR, &parameters);
#else
    (void)thread;
    (void)priority;
#endif
}
} // namespace

// With a range of 1 to 99, mid is 50 and the five priorities give 49 to 53. With 1 to 3, mid is 2,
// so PRIORITY_HIGHEST wants 5 and is clamped to 3.
int ThreadTinyThread::PriorityCompute(Priority priority, int priorityMin, int priorityMax)
{
    int mid = (priorityMin + priorityMax) / 2;
    int wanted = mid;
    switch (priority)
    {
        case PRIORITY_BELOW_NORMAL:
            wanted = mid - 1;
            break;
        case PRIORITY_NORMAL:
            wanted = mid;
            break;
        case PRIORITY_ABOVE_NORMAL:
            wanted = mid + 1;
            break;
        case PRIORITY_HIGH:
            wanted = mid + 2;
            break;
        case PRIORITY_HIGHEST:
            wanted = mid + 3;
            break;
    }
    if (wanted < priorityMin)
    {
        wanted = priorityMin;
    }
    if (wanted > priorityMax)
    {
        wanted = priorityMax;
    }
    return wanted;
}

void ThreadTinyThread::MainThreadInit()
{
    int priorityMin = sched_get_priority_min(SCHED_RR);
    int priorityMax = sched_get_priority_max(SCHED_RR);
    if (priorityMin == -1 || priorityMax == -1)
    {
        WarningPrintf(
            "MainThreadInit -- Failed to get thread priority range.  priorityMin: %d, priorityMax: %d\n",
            priorityMin, priorityMax);
        return;
    }
    SchedulingSet(pthread_self(), PriorityCompute(PRIORITY_NORMAL, priorityMin, priorityMax));
}

void ThreadTinyThread::Init(void (*function)(void*), void* argument, Priority priority, size_t stackSize,
                            HeapID heap, int alignment)
{
    (void)stackSize;
    (void)heap;
    (void)alignment;

    internalThread = new tthread::thread(function, argument);
    QUIB_ASSERT(internalThread);

    int priorityMin = sched_get_priority_min(SCHED_RR);
    int priorityMax = sched_get_priority_max(SCHED_RR);
    if (priorityMin == -1 || priorityMax == -1)
    {
        WarningPrintf(
            "Thread::Init -- Failed to get thread priority range.  priorityMin: %d, priorityMax: %d\n",
            priorityMin, priorityMax);
        return;
    }
    // False after a failed start, when there is no handle to use, and also when the function has
    // already returned. A thread that ends just after this test keeps a valid handle until it is
    // joined.
    if (internalThread->joinable())
    {
        SchedulingSet(internalThread->native_handle(), PriorityCompute(priority, priorityMin, priorityMax));
    }
}

void ThreadTinyThread::Join()
{
    if (internalThread)
    {
        internalThread->join();
    }
}

void ThreadTinyThread::Deinit()
{
    if (!internalThread)
    {
        return;
    }
    QUIB_ASSERT(!internalThread->joinable());
    // The destructor joins the POSIX thread if that is still due, so a finished thread is
    // reclaimed even without Join.
    delete internalThread;
    internalThread = nullptr;
}

void ThreadTinyThread::Sleep(unsigned milliseconds)
{
    // Widened first, because 32 bits would overflow above 4294967 milliseconds. 1500 gives 1
    // second and 500000000 nanoseconds.
    uint64_t microseconds = static_cast<uint64_t>(milliseconds) * 1000u;
    timespec remaining;
    remaining.tv_sec = static_cast<time_t>(microseconds / 1000000u);
    remaining.tv_nsec = static_cast<long>(microseconds % 1000000u) * 1000;
    // A signal ends the sleep early and leaves the unslept time in remaining, so the loop sleeps
    // only the rest.
    while (nanosleep(&remaining, &remaining) != 0 && errno == EINTR)
    {
    }
}

void ThreadTinyThread::Yield()
{
    sched_yield();
}
} // namespace Velmora
