#pragma once
// A small thread library in the manner of the standard one: a recursive mutex and a thread object
// over POSIX threads.

#include <pthread.h>

namespace Velmora
{
namespace tthread
{
// A recursive mutex: the owning thread may lock it again; each lock needs its unlock.
class mutex
{
public:
    mutex();
    ~mutex();
    mutex(const mutex&) = delete;
    mutex& operator=(const mutex&) = delete;

    void lock() { pthread_mutex_lock(&handle); }
    // True when the mutex was taken without waiting.
    bool try_lock() { return pthread_mutex_trylock(&handle) == 0; }
    void unlock() { pthread_mutex_unlock(&handle); }

private:
    pthread_mutex_t handle;
    pthread_mutexattr_t attribute;
};

// Holds a mutex for the lifetime of the object.
template <class T>
class lock_guard
{
public:
    explicit lock_guard(T& lockable) : lockable(lockable) { lockable.lock(); }
    ~lock_guard() { lockable.unlock(); }
    lock_guard(const lock_guard&) = delete;
    lock_guard& operator=(const lock_guard&) = delete;

private:
    T& lockable;
};

class thread
{
public:
    typedef pthread_t native_handle_type;

    // An object that is not a thread.
    thread();
    // Starts function(argument) on a new thread. When the start fails the object is not joinable.
    thread(void (*function)(void*), void* argument);
    // Ends the program when the function is still running; otherwise reclaims the finished thread.
    ~thread();
    thread(const thread&) = delete;
    thread& operator=(const thread&) = delete;

    // Waits until the function has returned and reclaims the thread; at once when it already has.
    // Owning thread only.
    void join();
    // True while the function has not returned. Any thread.
    bool joinable() const;
    // The thread's number, 0 when it is not a thread. Any thread.
    unsigned long get_id() const;
    native_handle_type native_handle() { return handle; }

    // The number of processors online, 0 when it cannot be read.
    static unsigned hardware_concurrency();

private:
    struct StartRecord
    {
        void (*function)(void*);
        void* argument;
        thread* owner;
    };
    static void* wrapper_function(void* startRecord);

    native_handle_type handle;
    mutable mutex dataMutex;
    // True when no thread runs or the function has returned.
    bool notAThread;
    StartRecord start;
    // True from a successful start until the POSIX thread is joined: a thread whose function has
    // returned still holds resources until then.
    bool reclaimPending;
};

namespace this_thread
{
// The calling thread's number (from 1, in order of first sight).
unsigned long get_id();
} // namespace this_thread
} // namespace tthread
} // namespace Velmora
