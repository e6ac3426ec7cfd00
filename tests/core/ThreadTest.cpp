/*
 * Exercises the thread, mutex and condition variable wrappers with real threads, and checks that
 * misuse stops the program. Each helper function runs on a second thread and gets its data through
 * one void pointer to a record on the starter's stack, so the starter joins before that record
 * goes away. Results are atomics, fields guarded by a mutex, or plain fields read only after Join.
 * The death tests run their misuse in a child process and match the text of the failed check.
 */
#include "Debug.h"
#include "TestSupport.h"
#include "TinyThread/ConditionVariableTinyThread.h"
#include "TinyThread/MutexTinyThread.h"
#include "TinyThread/ThreadTinyThread.h"
#include "TinyThread/TinyThread.h"

#include <gtest/gtest.h>

#include <atomic>
#include <sched.h>
#include <thread>

using namespace Velmora;

namespace
{
TEST(ThreadTest, PriorityFollowsTheMiddleOfTheRangeAndIsClamped)
{
    struct Case
    {
        int priorityMin;
        int priorityMax;
        int priority;
        int expected;
    };
    // The expected value is the middle of the range plus priority minus 1, clamped to the range.
    // For 15..47 the middle is 31, so priority 0 gives 30 and 4 gives 34. For 0..1 the middle is
    // 0, so priority 0 would give -1 and is raised to 0, while 4 would give 3 and is lowered to 1.
    // For -10..-3 the half of -13 rounds toward zero to -6, so priority 0 gives -7.
    const Case cases[] = {
        {15, 47, 0, 30}, {15, 47, 1, 31}, {15, 47, 2, 32},  {15, 47, 3, 33},
        {15, 47, 4, 34}, {0, 1, 0, 0},    {0, 1, 1, 0},     {0, 1, 4, 1},
        {1, 99, 0, 49},  {1, 99, 4, 53},  {15, 47, 9, 31},  {15, 47, -1, 31}, // other values give the middle
        {5, 5, 0, 5},    {5, 5, 4, 5},    {-10, -3, 0, -7}, {-10, -3, 4, -3},
    };
    for (const Case& c : cases)
    {
        EXPECT_EQ(ThreadTinyThread::PriorityCompute(static_cast<ThreadTinyThread::Priority>(c.priority),
                                                    c.priorityMin, c.priorityMax),
                  c.expected)
            << c.priorityMin << ".." << c.priorityMax << " priority " << c.priority;
    }
}

void Increment(void* argument)
{
    static_cast<std::atomic<int>*>(argument)->fetch_add(1);
}

TEST(ThreadTest, ThreadRunsJoinsAndStartsAgainAfterDeinit)
{
    TestSupport::AlertRecorder recorder;
    std::atomic<int> counter{0};
    ThreadTinyThread thread;
    // Before Init there is no internal thread, and both Join and Deinit must accept that state.
    EXPECT_EQ(thread.internalThread, nullptr);
    thread.Join(); // nothing started: nothing to wait for
    thread.Deinit();

    thread.Init(Increment, &counter, ThreadTinyThread::PRIORITY_ABOVE_NORMAL, 4096, HEAP_DEFAULT, 8);
    ASSERT_NE(thread.internalThread, nullptr);
    thread.Join();
    EXPECT_EQ(counter.load(), 1);
    // Join leaves the internal thread object in place, merely no longer joinable; it is Deinit
    // that clears the pointer and makes the next Init possible.
    EXPECT_FALSE(thread.internalThread->joinable());
    thread.Join(); // already returned: at once
    thread.Deinit();
    EXPECT_EQ(thread.internalThread, nullptr);

    thread.Init(Increment, &counter, ThreadTinyThread::PRIORITY_BELOW_NORMAL, 0, HEAP_DEFAULT, 8);
    thread.Join();
    thread.Deinit();
    EXPECT_EQ(counter.load(), 2);
    EXPECT_TRUE(recorder.alerts.empty());
}

struct PolicyRecord
{
    std::atomic<bool> go{false};
    // Needs no atomic: the thread writes it before ending and the starter reads it after Join. The
    // -1 matches no scheduling class, so a thread that recorded nothing fails the check.
    int policy = -1;
};

// Records the thread's class once the starter has set its priority.
void PolicyRecordRun(void* argument)
{
    PolicyRecord* record = static_cast<PolicyRecord*>(argument);
    while (!record->go.load())
    {
        ThreadTinyThread::Yield();
    }
    // On Linux a process ID of 0 means the calling thread, so this reads the class of the thread
    // itself.
    record->policy = sched_getscheduler(0);
}

TEST(ThreadTest, ThreadsStayInTheNormalSchedulingClass)
{
    // A busy game on the real-time class can starve the whole machine.
    ThreadTinyThread::MainThreadInit();
    EXPECT_EQ(sched_getscheduler(0), SCHED_OTHER);
    for (int priority = ThreadTinyThread::PRIORITY_BELOW_NORMAL;
         priority <= ThreadTinyThread::PRIORITY_HIGHEST; ++priority)
    {
        PolicyRecord record;
        ThreadTinyThread thread;
        thread.Init(PolicyRecordRun, &record, static_cast<ThreadTinyThread::Priority>(priority), 0,
                    HEAP_DEFAULT, 8);
        // Init has returned by now, so whatever it does to the thread's scheduling is done before
        // the class is read.
        record.go.store(true);
        thread.Join();
        thread.Deinit();
        EXPECT_EQ(record.policy, SCHED_OTHER) << "priority " << priority;
    }
}

TEST(ThreadTest, FinishedThreadDeinitsWithoutJoin)
{
    // The function has returned before the owner looks: Deinit without Join succeeds and still
    // reclaims the thread (ThreadSanitizer reports a thread that is never joined).
    std::atomic<int> counter{0};
    ThreadTinyThread thread;
    thread.Init(Increment, &counter, ThreadTinyThread::PRIORITY_NORMAL, 0, HEAP_DEFAULT, 8);
    // Here joinable turns false by itself once the function has returned, unlike std::thread,
    // which stays joinable until it is joined.
    while (thread.internalThread->joinable())
    {
        ThreadTinyThread::Yield();
    }
    thread.Deinit();
    EXPECT_EQ(counter.load(), 1);
}

// The mutex guards the three plain fields. The waiting count only grows, so it tells how many
// threads have arrived, not how many are still blocked.
struct Gate
{
    MutexTinyThread mutex;
    ConditionVariableTinyThread condition;
    bool open = false;
    int waiting = 0;
    int passed = 0;
};

void GateWait(void* argument)
{
    Gate* gate = static_cast<Gate*>(argument);
    gate->mutex.Lock();
    ++gate->waiting;
    // The flag is tested again after every wake, so a thread woken while the gate is closed goes
    // back to waiting.
    while (!gate->open)
    {
        gate->condition.Wait(&gate->mutex);
        // Wait gives the mutex up while blocked and must hand it back at the same depth of 1.
        EXPECT_EQ(gate->mutex.DepthGet(), 1);
    }
    ++gate->passed;
    gate->mutex.Unlock();
}

TEST(ThreadTest, NotifyWakesEveryWaiter)
{
    const int WAITER_COUNT = 4;
    Gate gate;
    ThreadTinyThread threads[WAITER_COUNT];
    for (ThreadTinyThread& thread : threads)
    {
        thread.Init(GateWait, &gate, ThreadTinyThread::PRIORITY_NORMAL, 0, HEAP_DEFAULT, 8);
    }
    // A waiter counts itself under the mutex and releases it only inside Wait, so once all have
    // counted themselves and the mutex is free again, all are waiting.
    for (;;)
    {
        gate.mutex.Lock();
        if (gate.waiting == WAITER_COUNT)
        {
            // Leaves the loop with the mutex still held, so no waiter can move between the count,
            // the opening of the gate and the notification.
            break;
        }
        gate.mutex.Unlock();
        ThreadTinyThread::Sleep(1);
    }
    gate.open = true;
    gate.condition.Notify();
    gate.mutex.Unlock();

    // One notification must release all of them; give up after a few seconds so that a failure
    // does not hang, and release the rest before joining.
    int passed = 0;
    for (int attempt = 0; attempt < 5000; ++attempt)
    {
        gate.mutex.Lock();
        passed = gate.passed;
        gate.mutex.Unlock();
        if (passed == WAITER_COUNT)
        {
            break;
        }
        ThreadTinyThread::Sleep(1);
    }
    EXPECT_EQ(passed, WAITER_COUNT);
    gate.mutex.Lock();
    gate.condition.Notify();
    gate.mutex.Unlock();
    for (ThreadTinyThread& thread : threads)
    {
        thread.Join();
        thread.Deinit();
    }
}

struct TryRecord
{
    MutexTinyThread* mutex;
    bool taken;
};

void LockTryFromOtherThread(void* argument)
{
    TryRecord* record = static_cast<TryRecord*>(argument);
    record->taken = record->mutex->LockTry();
    if (record->taken)
    {
        record->mutex->Unlock();
    }
}

// A recursive mutex lets its owner in again, so exclusion can only be seen from another thread.
// The record may live on this stack because Join comes before the return.
bool LockTryElsewhere(MutexTinyThread* mutex)
{
    TryRecord record = {mutex, false};
    ThreadTinyThread thread;
    thread.Init(LockTryFromOtherThread, &record, ThreadTinyThread::PRIORITY_NORMAL, 0, HEAP_DEFAULT, 8);
    thread.Join();
    thread.Deinit();
    return record.taken;
}

TEST(ThreadTest, MutexIsRecursiveAndExcludesOtherThreads)
{
    MutexTinyThread mutex;
    mutex.Lock();
    EXPECT_TRUE(mutex.LockTry()); // the owner may take it again without waiting
    mutex.Lock();
    EXPECT_EQ(mutex.DepthGet(), 3);
    EXPECT_FALSE(LockTryElsewhere(&mutex));
    mutex.Unlock();
    mutex.Unlock();
    // Three acquisitions and two releases leave a depth of 1, which must still keep others out.
    EXPECT_FALSE(LockTryElsewhere(&mutex));
    mutex.Unlock();
    EXPECT_EQ(mutex.DepthGet(), 0);
    EXPECT_TRUE(LockTryElsewhere(&mutex));
    EXPECT_TRUE(mutex.LockTry());
    mutex.Unlock();
}

TEST(ThreadTest, ThreadNumbersAreStableAndZeroForNoThread)
{
    tthread::thread none;
    EXPECT_FALSE(none.joinable());
    EXPECT_EQ(none.get_id(), 0u);
    unsigned long mine = tthread::this_thread::get_id();
    EXPECT_NE(mine, 0u);
    EXPECT_EQ(tthread::this_thread::get_id(), mine);
    EXPECT_GE(tthread::thread::hardware_concurrency(), 1u);

    struct Record
    {
        MutexTinyThread mutex;
        unsigned long number = 0;
    } record;
    record.mutex.Lock(); // keeps the thread running while its number is read
    // A lambda without captures converts to a plain function pointer, which is why the record
    // travels through the argument.
    tthread::thread other(
        [](void* argument)
        {
            Record* r = static_cast<Record*>(argument);
            r->mutex.Lock();
            r->number = tthread::this_thread::get_id();
            r->mutex.Unlock();
        },
        &record);
    // Must be read before the thread is joined, since the number falls back to 0 afterwards.
    unsigned long otherNumber = other.get_id();
    record.mutex.Unlock();
    other.join();
    EXPECT_NE(otherNumber, 0u);
    EXPECT_NE(otherNumber, mine);
    EXPECT_EQ(record.number, otherNumber);
    EXPECT_EQ(other.get_id(), 0u);
}

using ThreadDeathTest = ::testing::Test;

// Depths 0 and 2 are stopped by the check inside Wait. A depth of 1 would pass it and block for
// good, as nothing here notifies.
void WaitAtDepth(int depth)
{
    MutexTinyThread mutex;
    ConditionVariableTinyThread condition;
    for (int i = 0; i < depth; ++i)
    {
        mutex.Lock();
    }
    condition.Wait(&mutex);
}

TEST(ThreadDeathTest, WaitOnAMutexHeldTwiceOrNotHeldStops)
{
    EXPECT_DEATH(WaitAtDepth(2), "DepthGet\\(\\) == 1");
    EXPECT_DEATH(WaitAtDepth(0), "DepthGet\\(\\) == 1");
    EXPECT_DEATH(ConditionVariableTinyThread().Wait(nullptr), "mutex");
}

// The first wait completes normally and ties the condition to the first mutex; the second wait,
// with another mutex, is the one that must stop.
void WaitWithTwoMutexes()
{
    MutexTinyThread first;
    MutexTinyThread second;
    ConditionVariableTinyThread condition;
    // The notifier gets the mutex only once the wait has released it.
    first.Lock();
    std::thread notifier(
        [&]
        {
            first.Lock();
            condition.Notify();
            first.Unlock();
        });
    condition.Wait(&first);
    first.Unlock();
    notifier.join();
    second.Lock();
    condition.Wait(&second);
}

TEST(ThreadDeathTest, WaitsOnOneConditionWithTwoMutexesStop)
{
    // This style runs the child from a fresh start of the test program instead of a bare fork,
    // which suits statements that start threads.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_DEATH(WaitWithTwoMutexes(), "sameMutex");
}

// Cannot get past Lock while the starter holds the mutex, so the thread is certain to be still
// running when Deinit is called.
void BlockOnMutex(void* argument)
{
    MutexTinyThread* mutex = static_cast<MutexTinyThread*>(argument);
    mutex->Lock();
    mutex->Unlock();
}

TEST(ThreadDeathTest, DeinitOfARunningThreadStops)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_DEATH(
        {
            MutexTinyThread mutex;
            mutex.Lock();
            ThreadTinyThread thread;
            thread.Init(BlockOnMutex, &mutex, ThreadTinyThread::PRIORITY_NORMAL, 0, HEAP_DEFAULT, 8);
            thread.Deinit();
        },
        "joinable");
}
} // namespace
