/*
 * Implements a recursive mutex and a thread object over POSIX threads. The constructor passes its
 * start record to wrapper_function, which runs the function on the new thread and then sets
 * notAThread under dataMutex. That flag answers joinable and get_id, while reclaimPending
 * separately tells join whether the POSIX thread must still be reclaimed.
 */
#include "TinyThread/TinyThread.h"

#include <exception>
#include <map>

#include <unistd.h>

namespace Velmora
{
namespace tthread
{
mutex::mutex()
{
    pthread_mutexattr_init(&attribute);
    pthread_mutexattr_settype(&attribute, PTHREAD_MUTEX_RECURSIVE);
    pthread_mutex_init(&handle, &attribute);
}

mutex::~mutex()
{
    pthread_mutex_destroy(&handle);
    pthread_mutexattr_destroy(&attribute);
}

namespace
{
// Process-wide numbers of POSIX threads, counting from 1 in order of first sight.
unsigned long ThreadNumberGet(pthread_t handle)
{
    static mutex numbersMutex;
    static std::map<pthread_t, unsigned long> numbers;
    static unsigned long numberNext = 1;
    // Guards the lookup and the insertion together, so two threads cannot draw the same number.
    lock_guard<mutex> guard(numbersMutex);
    auto found = numbers.find(handle);
    if (found != numbers.end())
    {
        return found->second;
    }
    numbers[handle] = numberNext;
    return numberNext++;
}
} // namespace

thread::thread() : handle(), notAThread(true), start{nullptr, nullptr, this}, reclaimPending(false) {}

thread::thread(void (*function)(void*), void* argument)
    : handle(), notAThread(true), start{function, argument, this}, reclaimPending(false)
{
    // Held until the fields are set, so that the new thread cannot mark its end before its start.
    lock_guard<mutex> guard(dataMutex);
    notAThread = false;
    if (pthread_create(&handle, nullptr, wrapper_function, &start) != 0)
    {
        handle = pthread_t();
        notAThread = true;
        return;
    }
    reclaimPending = true;
}

thread::~thread()
{
    if (joinable())
    {
        std::terminate();
    }
    // The function has returned, but its thread may still be releasing dataMutex. Joining waits
    // for it to exit before the members are destroyed.
    join();
}

void* thread::wrapper_function(void* startRecord)
{
    StartRecord* record = static_cast<StartRecord*>(startRecord);
    try
    {
        record->function(record->argument);
    }
    catch (...)
    {
        // An exception ends the program here instead of leaving the thread's entry function.
        std::terminate();
    }
    thread* owner = record->owner;
    lock_guard<mutex> guard(owner->dataMutex);
    owner->notAThread = true;
    return nullptr;
}

void thread::join()
{
    // Clearing the flag after the join makes a second call do nothing; joining a POSIX thread
    // twice is undefined.
    if (reclaimPending)
    {
        pthread_join(handle, nullptr);
        reclaimPending = false;
    }
}

bool thread::joinable() const
{
    lock_guard<mutex> guard(dataMutex);
    return !notAThread;
}

unsigned long thread::get_id() const
{
    lock_guard<mutex> guard(dataMutex);
    if (notAThread)
    {
        return 0;
    }
    // Locks the number table while dataMutex is held; ThreadNumberGet takes no dataMutex, so the
    // order is never reversed.
    return ThreadNumberGet(handle);
}

unsigned thread::hardware_concurrency()
{
    long count = sysconf(_SC_NPROCESSORS_ONLN);
    return count > 0 ? static_cast<unsigned>(count) : 0;
}

namespace this_thread
{
unsigned long get_id()
{
    return ThreadNumberGet(pthread_self());
}
} // namespace this_thread
} // namespace tthread
} // namespace Velmora
