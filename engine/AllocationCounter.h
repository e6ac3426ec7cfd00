#pragma once
// AllocationCounter: how many blocks a heap delegate has handed out and not taken back, and the
// most there ever were out at once. Counting takes no lock.
//
// The counter that counts by thread (ThreadSharesEnable: the default heap's, which lives as long
// as the process) gives each thread that counts a slot of its own: a share of the count that only
// that thread writes, so that counting a block needs no locked instruction. The count is the
// shared part plus every share. A thread gives its slot up when it ends; the share stays in the
// slot and the next thread that takes the slot carries it on. Threads beyond SLOT_COUNT, the
// counters that do not count by thread, and every count while the process has a single thread
// update the shared part (atomically once the process has a second thread and the counter is
// thread-safe; a thread started later sees every earlier plain update).
//
// Results on failure: Decrement of a count of 0 is an assertion failure; the count stays
// unchanged by no call. Init must not run while another thread counts. Increment, Decrement,
// CountGet and MaximumGet may be called from any thread of a thread-safe counter; read while
// other threads count, the count and the maximum are the values of a moment.

#include "Debug.h"

#include <sys/single_threaded.h>

#include <atomic>
#include <cstdint>

namespace Velmora
{
class AllocationCounter
{
public:
    static const int SLOT_COUNT = 16;

    AllocationCounter() {}
    AllocationCounter(const AllocationCounter&) = delete;
    AllocationCounter& operator=(const AllocationCounter&) = delete;

    // Count and maximum 0; threadSafe: other threads may count at the same time.
    void Init(bool threadSafe);
    // Makes this the counter that counts by thread. At most one counter of the process, which
    // must outlive every thread that counts; main thread, before other threads count.
    void ThreadSharesEnable();

    // Count + 1; the maximum follows the count.
    void Increment()
    {
        Slot* slot = SlotGet();
        if (!slot)
        {
            MaximumRaise(SharedAdd(1));
            return;
        }
        slot->share.store(slot->share.load(std::memory_order_relaxed) + 1, std::memory_order_release);
        MaximumRaise(Sum());
    }
    // Asserts a count above 0, then count − 1.
    void Decrement()
    {
        Slot* slot = SlotGet();
        if (!slot)
        {
            QUIB_ASSERT(SharedAdd(-1) + 1 > 0);
            return;
        }
        QUIB_ASSERT(Sum() > 0);
        slot->share.store(slot->share.load(std::memory_order_relaxed) - 1, std::memory_order_release);
    }
    uint64_t CountGet() const { return static_cast<uint64_t>(Sum()); }
    uint64_t MaximumGet() const { return static_cast<uint64_t>(maximum.load(std::memory_order_relaxed)); }
    // Gives the calling thread's slot up for good: the thread counts in the shared part from
    // then on. Runs when a thread that took a slot ends.
    static void ThreadSlotRelease();

private:
    // One thread's share of the count, on a cache line of its own.
    struct alignas(64) Slot
    {
        std::atomic<int64_t> share{0};
        std::atomic<bool> taken{false};
    };

    // The calling thread's slot of this counter, or null when it counts in the shared part (also
    // while the process has one thread, which then updates the shared part plainly).
    Slot* SlotGet()
    {
        if (__libc_single_threaded || this != threadCounter.load(std::memory_order_relaxed))
        {
            return nullptr;
        }
        Slot* slot = threadSlot.slot;
        return slot ? slot : SlotTake();
    }
    // Takes a free slot for the calling thread; null when every slot is taken or the thread ends.
    Slot* SlotTake();
    // Adds delta to the shared part; returns the new count.
    int64_t SharedAdd(int64_t delta)
    {
        if (threadSafe && !__libc_single_threaded)
        {
            shared.fetch_add(delta, std::memory_order_acq_rel);
        }
        else
        {
            shared.store(shared.load(std::memory_order_relaxed) + delta, std::memory_order_relaxed);
        }
        return Sum();
    }
    int64_t Sum() const
    {
        int64_t total = shared.load(std::memory_order_acquire);
        const int used = slotsUsed.load(std::memory_order_acquire);
        for (int i = 0; i < used; ++i)
        {
            total += slots[i].share.load(std::memory_order_acquire);
        }
        return total;
    }
    void MaximumRaise(int64_t count)
    {
        int64_t current = maximum.load(std::memory_order_relaxed);
        while (count > current && !maximum.compare_exchange_weak(current, count, std::memory_order_relaxed))
        {
        }
    }

    // The calling thread's slot; plain data, so that it stays usable while the thread ends.
    struct ThreadSlot
    {
        Slot* slot;
        bool ended;
    };
    static inline thread_local ThreadSlot threadSlot;
    static inline std::atomic<AllocationCounter*> threadCounter{nullptr};

    bool threadSafe = false;
    std::atomic<int64_t> shared{0};
    std::atomic<int64_t> maximum{0};
    // Slots ever taken: the count adds up this many.
    std::atomic<int> slotsUsed{0};
    Slot slots[SLOT_COUNT];
};
} // namespace Velmora
