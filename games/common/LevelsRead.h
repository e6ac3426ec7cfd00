#pragma once
// Each level's data as the game first read it, by level number: a level set up again takes its
// copy from here, so that every fault its reading warns of is warned once a game. Main thread only.

#include <map>

namespace Velmora
{
template <class Data>
class LevelsRead
{
public:
    // Level n's data: read(&data) the first time it is asked for, the kept copy from then on.
    template <class Read>
    const Data& Take(int n, Read read)
    {
        auto found = levels.find(n);
        if (found == levels.end())
        {
            Data data;
            read(&data);
            found = levels.emplace(n, data).first;
        }
        return found->second;
    }
    // Forgets every level (a new game warns again).
    void Clear() { levels.clear(); }

private:
    std::map<int, Data> levels;
};
} // namespace Velmora
