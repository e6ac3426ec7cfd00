#pragma once
// A recursive mutex: the owning thread may lock it again; each lock needs its unlock.

#include <pthread.h>

#include <atomic>

namespace Velmora
{
class MutexTinyThread
{
public:
    MutexTinyThread();
    ~MutexTinyThread();
    MutexTinyThread(const MutexTinyThread&) = delete;
    MutexTinyThread& operator=(const MutexTinyThread&) = delete;

    // Any thread. Blocks until the mutex is taken.
    void Lock();
    // Any thread that holds the mutex.
    void Unlock();
    // Returns true when the mutex was taken without waiting.
    bool LockTry();
    // How many times the calling thread holds the mutex (0 when it does not).
    int DepthGet() const;

    pthread_mutex_t* NativeGet() { return &mutex; }

private:
    friend class ConditionVariableTinyThread;
    pthread_mutex_t mutex;
    pthread_mutexattr_t attribute;
    // Written only by the owner while it holds the mutex.
    std::atomic<pthread_t> owner;
    std::atomic<int> depth{0};
};

// Holds a mutex for the lifetime of the object.
class MutexTinyThreadLock
{
public:
    explicit MutexTinyThreadLock(MutexTinyThread* mutex) : mutex(mutex)
    {
        if (mutex)
        {
            mutex->Lock();
        }
    }
    ~MutexTinyThreadLock()
    {
        if (mutex)
        {
            mutex->Unlock();
        }
    }
    MutexTinyThreadLock(const MutexTinyThreadLock&) = delete;
    MutexTinyThreadLock& operator=(const MutexTinyThreadLock&) = delete;

private:
    MutexTinyThread* mutex;
};
} // namespace Velmora
