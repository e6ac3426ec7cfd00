#include "AllocationCounter.h"

namespace Velmora
{
namespace
{
// Gives the thread's slot up when the thread ends. Its destructor is registered when the thread
// first takes a slot (SlotTake).
struct CounterThreadEnd
{
    bool armed = false;
    ~CounterThreadEnd();
};

thread_local CounterThreadEnd counterThreadEnd;
} // namespace

void AllocationCounter::Init(bool threadSafe)
{
    this->threadSafe = threadSafe;
    shared.store(0, std::memory_order_relaxed);
    maximum.store(0, std::memory_order_relaxed);
    for (Slot& slot : slots)
    {
        slot.share.store(0, std::memory_order_relaxed);
    }
}

void AllocationCounter::ThreadSharesEnable()
{
    AllocationCounter* expected = nullptr;
    const bool enabled = threadCounter.compare_exchange_strong(expected, this) || expected == this;
    QUIB_ASSERT(enabled);
}

AllocationCounter::Slot* AllocationCounter::SlotTake()
{
    if (threadSlot.ended)
    {
        return nullptr;
    }
    for (int i = 0; i < SLOT_COUNT; ++i)
    {
        bool taken = false;
        if (slots[i].taken.load(std::memory_order_relaxed) ||
            !slots[i].taken.compare_exchange_strong(taken, true, std::memory_order_acquire))
        {
            continue;
        }
        int used = slotsUsed.load(std::memory_order_relaxed);
        while (used < i + 1 && !slotsUsed.compare_exchange_weak(used, i + 1, std::memory_order_release))
        {
        }
        counterThreadEnd.armed = true;
        threadSlot.slot = &slots[i];
        return threadSlot.slot;
    }
    // Every slot is taken: this thread counts in the shared part from now on.
    threadSlot.ended = true;
    return nullptr;
}

void AllocationCounter::ThreadSlotRelease()
{
    Slot* slot = threadSlot.slot;
    threadSlot.slot = nullptr;
    threadSlot.ended = true;
    if (slot)
    {
        slot->taken.store(false, std::memory_order_release);
    }
}

namespace
{
CounterThreadEnd::~CounterThreadEnd()
{
    AllocationCounter::ThreadSlotRelease();
}
} // namespace
} // namespace Velmora
