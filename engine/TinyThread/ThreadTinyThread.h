#pragma once
// A thread; builds with real-time threads put it on the round-robin scheduling class, others leave
// every thread in the normal class at its default priority.

#include "HeapID.h"

#include <cstddef>

namespace Velmora
{
namespace tthread
{
class thread;
}

class ThreadTinyThread
{
public:
    // One below, at, and one, two or three above the middle of the round-robin priority range.
    enum Priority
    {
        PRIORITY_BELOW_NORMAL = 0,
        PRIORITY_NORMAL = 1,
        PRIORITY_ABOVE_NORMAL = 2,
        PRIORITY_HIGH = 3,
        PRIORITY_HIGHEST = 4
    };

    ThreadTinyThread() {}

    // Puts the calling thread (the main thread, at start-up) on the round-robin class at the middle
    // of its range, in builds with real-time threads. Warns and changes nothing when the range cannot be
    // read; a refusal by the system is ignored.
    static void MainThreadInit();

    // Starts function(argument) on a new thread, then asks for the priority; when the range cannot
    // be read it warns and the thread keeps the default priority. The stack size, heap and alignment
    // are not used. A thread that cannot be started is left not joinable, without a report. Main
    // thread, for a thread object not started or de-initialised.
    void Init(void (*function)(void*), void* argument, Priority priority, size_t stackSize, HeapID heap,
              int alignment);
    // Waits until the function has returned; at once when it already has. Main thread.
    void Join();
    // Releases the thread object; its function must have returned (Join first), or the program
    // stops on an assertion. Nothing when no thread was started. Main thread.
    void Deinit();

    // Suspends the calling thread for the given milliseconds.
    static void Sleep(unsigned milliseconds);
    // Gives up the processor.
    static void Yield();

    // The scheduling priority wanted for a Priority within the range priorityMin..priorityMax:
    // mid - 1 to mid + 3 for Priority 0 to 4 (mid for any other value), clamped to the range, where
    // mid = (priorityMin + priorityMax) / 2.
    static int PriorityCompute(Priority priority, int priorityMin, int priorityMax);

    tthread::thread* internalThread = nullptr;
};
} // namespace Velmora
