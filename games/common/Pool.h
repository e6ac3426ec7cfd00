#pragma once
// A pool of game objects made once, owning each object's whole life: a table of idle objects
// and one of objects in play, every object made in exactly one of them until Clear deletes it.
//
// - Spawn takes the last idle object, initialises it and puts it in play in one call.
// - Sweep runs a step over the objects in play, in order (forwards, or backwards where the rules
//   walk from the last); those the step reports done are parked and go back to the idle table,
//   in the order they were found, the others keep their order (TableSweep).
// - Recycle takes one object out of play by itself (a hit, a sweep after a death).
// - Clear deletes every object, each first given to a release (its Deinit) where one is passed.
//
// Failures: Spawn gives null when no object is idle (init not run) or init refuses (the object idle
// again, last, as before). Recycling an object that is not in play (idle already, or not this
// pool's) is refused with a line in the log (DebugLogPrintf): false, both tables untouched. While
// the kit keeps its debug checks (KitChecks.h) every operation checks that in play + idle = made.
// Main thread only.

#include "Debug.h"
#include "KitChecks.h"
#include "TableSweep.h"

#include <algorithm>
#include <vector>

namespace Velmora
{
template <class T>
class Pool
{
public:
    Pool() {}
    Pool(const Pool&) = delete;
    Pool& operator=(const Pool&) = delete;
    ~Pool() { Clear(); }

    // Makes count objects with make() (both tables reserved first), all idle; deletes earlier ones.
    template <class Make>
    void Fill(int count, Make make)
    {
        Clear();
        freeObjects.reserve(count);
        activeObjects.reserve(count);
        for (int i = 0; i < count; i++)
        {
            freeObjects.push_back(make());
        }
        madeCount = count;
    }

    // The last idle object, given to init(object) (returning bool: true when it took) and then
    // put in play at the end; null when none is idle or init refused it.
    template <class Init>
    T* Spawn(Init init)
    {
        if (freeObjects.empty())
        {
            return nullptr;
        }
        T* object = freeObjects.back();
        if (!init(object))
        {
            return nullptr;
        }
        freeObjects.pop_back();
        activeObjects.push_back(object);
        KIT_ASSERT(CountsCheck());
        return object;
    }

    // step(object) for each object in play, in order (forwards, objects put in play during the
    // sweep are stepped too); when it returns true the object is done: park(object), then idle.
    template <class Step, class Park>
    void Sweep(Step step, Park park, SweepOrder order = SweepOrder::FORWARDS)
    {
        TableSweep(activeObjects, order, step,
                   [this, &park](T* object)
                   {
                       park(object);
                       freeObjects.push_back(object);
                   });
        KIT_ASSERT(CountsCheck());
    }

    // Out of play and idle again (last); the caller parks it. False when it was not in play.
    bool Recycle(T* object)
    {
        auto found = std::find(activeObjects.begin(), activeObjects.end(), object);
        if (found == activeObjects.end())
        {
            const bool idle = std::find(freeObjects.begin(), freeObjects.end(), object) != freeObjects.end();
            DebugLogPrintf("Pool -- recycling an object that is %s; refused.\n",
                           idle ? "idle already" : "not the pool's");
            return false;
        }
        activeObjects.erase(found);
        freeObjects.push_back(object);
        KIT_ASSERT(CountsCheck());
        return true;
    }

    // release(object) for each object, in play then idle (their order kept), then Clear().
    template <class Release>
    void Clear(Release release)
    {
        for (T* object : activeObjects)
        {
            release(object);
        }
        for (T* object : freeObjects)
        {
            release(object);
        }
        Clear();
    }

    // Deletes every object, idle or in play.
    void Clear()
    {
        for (T* object : freeObjects)
        {
            delete object;
        }
        for (T* object : activeObjects)
        {
            delete object;
        }
        freeObjects.clear();
        activeObjects.clear();
        madeCount = 0;
    }

    // Whether every object made is in exactly one table, once.
    bool CountsCheck() const
    {
        return activeObjects.size() + freeObjects.size() == static_cast<size_t>(madeCount);
    }

    const std::vector<T*>& ActiveGet() const { return activeObjects; }
    const std::vector<T*>& FreeGet() const { return freeObjects; }
    int MadeCountGet() const { return madeCount; }

private:
    std::vector<T*> freeObjects;
    std::vector<T*> activeObjects;
    int madeCount = 0;
};
} // namespace Velmora
