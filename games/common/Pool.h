#pragma once
// A pool of game objects made once: a table of idle objects and one of objects in play. Taking
// gives the last idle object; recycling keeps the order of the objects in play. The pool owns
// every object it made. Main thread only.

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

    // Makes count objects with make() (both tables reserved first); releases earlier ones.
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
    }
    // The last idle object, taken out of the idle table; null when none is idle.
    T* AvailableGet()
    {
        if (freeObjects.empty())
        {
            return nullptr;
        }
        T* object = freeObjects.back();
        freeObjects.pop_back();
        return object;
    }
    // Puts a taken object in play.
    void AddToWorld(T* object) { activeObjects.push_back(object); }
    // Back to the idle table; taken out of play when it is there.
    void Recycle(T* object)
    {
        auto found = std::find(activeObjects.begin(), activeObjects.end(), object);
        if (found != activeObjects.end())
        {
            activeObjects.erase(found);
        }
        freeObjects.push_back(object);
    }
    // Deletes every object, idle or in play (a taken object not yet in play is the taker's).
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
    }

    std::vector<T*>& ActiveGet() { return activeObjects; }
    std::vector<T*>& FreeGet() { return freeObjects; }

private:
    std::vector<T*> freeObjects;
    std::vector<T*> activeObjects;
};
} // namespace Velmora
