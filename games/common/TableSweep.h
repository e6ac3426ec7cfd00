#pragma once
// The one sweep over a table of objects made and deleted during play (and under Pool's table in
// play): each object is given to a step, in the order the rules give, forwards or backwards; an
// object the step reports done is released (its Deinit and delete, or what its owner does to let
// it go) and taken out of the table; the others keep their order.
//
//     TableSweep(balls, SweepOrder::BACKWARDS,
//                [ms](Ball* ball) { ball->Update(ms); return ball->lost; },
//                [](Ball* ball) { ball->Deinit(); delete ball; });
//
// Forwards, objects appended by a step are stepped too; backwards, they wait for the next sweep.
// A step may change the objects after its own (forwards) or before it (backwards) but takes none
// out; a release leaves the table to the sweep.
//
// Failures: none reported. In builds with assertions a done object listed twice (it would be
// released twice) and a release that changed the table stop the program. Main thread only, like
// the tables it sweeps.

#include <algorithm>
#include <cassert>
#include <cstddef>
#include <vector>

namespace Velmora
{
enum class SweepOrder
{
    FORWARDS,
    BACKWARDS
};

namespace TableSweepDetail
{
// table[i] released once and taken out.
template <class T, class Release>
void Take(std::vector<T*>& table, size_t i, Release& release)
{
    T* object = table[i];
    assert(std::count(table.begin(), table.end(), object) == 1);
    release(object);
    assert(i < table.size() && table[i] == object);
    table.erase(table.begin() + static_cast<std::ptrdiff_t>(i));
}
} // namespace TableSweepDetail

// step(object) returns true when the object is done: release(object), then out of the table.
template <class T, class Step, class Release>
void TableSweep(std::vector<T*>& table, SweepOrder order, Step step, Release release)
{
    if (order == SweepOrder::BACKWARDS)
    {
        for (size_t i = table.size(); i-- > 0;)
        {
            if (step(table[i]))
            {
                TableSweepDetail::Take(table, i, release);
            }
        }
        return;
    }
    for (size_t i = 0; i < table.size();)
    {
        if (step(table[i]))
        {
            TableSweepDetail::Take(table, i, release);
        }
        else
        {
            i++;
        }
    }
}
} // namespace Velmora
