#pragma once
// The life cycle of a table of objects made and deleted during play (and under Pool's table in
// play): the one sweep, taking one object out, and emptying the table.
//
// TableSweep gives each object to a step, in the order the rules give, forwards or backwards; an
// object the step reports done is released (its Deinit and delete, or what its owner does to let
// it go) and taken out of the table; the others keep their order.
//
//     TableSweep(balls, SweepOrder::BACKWARDS,
//                [ms](Ball* ball) { ball->Update(ms); return ball->lost; }, ObjectDelete);
//
// Forwards, objects appended by a step are stepped too; backwards, they wait for the next sweep.
// A step may change the objects after its own (forwards) or before it (backwards) but takes none
// out; a release leaves the table to the sweep.
//
// TableTake takes one object out (a hit), the others keeping their order, and then releases it;
// TableTakeIfHeld does the same for an object the table may not hold (a sprite that may be one of
// the table's, or another); TableClear releases every object in order (a release leaves the table
// alone), then empties the table. ObjectDelete is the release of an object the table owns.
//
// Failures: TableTake of an object the table does not hold is refused with a line in the log
// (DebugLogPrintf): false, the table untouched and nothing released; TableTakeIfHeld refuses it
// the same way without the line. While the kit keeps its debug checks (KitChecks.h), a done object
// listed twice (it would be released twice) stops the program, and so does a release during a
// sweep or a clear after which the table's size or the released object's slot differ: one that
// appends or takes out an object changes one of them, but one that takes out an object after its
// own slot and appends another leaves both as they were and is not caught. Main thread only, like
// the tables it sweeps. Tables may have any allocator.

#include "Debug.h"
#include "KitChecks.h"

#include <algorithm>
#include <cstddef>
#include <vector>

namespace Velmora
{
enum class SweepOrder
{
    FORWARDS,
    BACKWARDS
};

// Deinit, then delete.
inline constexpr auto ObjectDelete = [](auto* object)
{
    object->Deinit();
    delete object;
};

namespace TableSweepDetail
{
// release(table[i]); with the checks on, the table keeps its size and the object its slot.
template <class T, class Allocator, class Release>
void ReleaseChecked(std::vector<T*, Allocator>& table, size_t i, Release& release)
{
    const size_t size = table.size();
    T* const object = table[i];
    release(object);
    KIT_ASSERT(table.size() == size && table[i] == object && "a release leaves the table as it was");
}

// table[i] released once and taken out.
template <class T, class Allocator, class Release>
void Take(std::vector<T*, Allocator>& table, size_t i, Release& release)
{
    KIT_ASSERT(std::count(table.begin(), table.end(), table[i]) == 1);
    ReleaseChecked(table, i, release);
    table.erase(table.begin() + static_cast<std::ptrdiff_t>(i));
}
} // namespace TableSweepDetail

// step(object) returns true when the object is done: release(object), then out of the table.
template <class T, class Allocator, class Step, class Release>
void TableSweep(std::vector<T*, Allocator>& table, SweepOrder order, Step step, Release release)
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

// The table's entry equal to object out of the table, then release(entry); false, silently, when
// none is.
template <class T, class Allocator, class Object, class Release>
bool TableTakeIfHeld(std::vector<T*, Allocator>& table, const Object* object, Release release)
{
    auto found = std::find(table.begin(), table.end(), object);
    if (found == table.end())
    {
        return false;
    }
    T* taken = *found;
    table.erase(found);
    release(taken);
    return true;
}

// Out of the table only; the caller keeps the object.
template <class T, class Allocator, class Object>
bool TableTakeIfHeld(std::vector<T*, Allocator>& table, const Object* object)
{
    return TableTakeIfHeld(table, object, [](T*) {});
}

// TableTakeIfHeld for an object the table is meant to hold; false, with a line in the log, when
// it does not.
template <class T, class Allocator, class Object, class Release>
bool TableTake(std::vector<T*, Allocator>& table, const Object* object, Release release)
{
    if (!TableTakeIfHeld(table, object, release))
    {
        DebugLogPrintf("TableTake -- taking an object that is not in the table; refused.\n");
        return false;
    }
    return true;
}

// Out of the table only; the caller keeps the object.
template <class T, class Allocator, class Object>
bool TableTake(std::vector<T*, Allocator>& table, const Object* object)
{
    return TableTake(table, object, [](T*) {});
}

// release(object) for each object in order, then the table empty.
template <class T, class Allocator, class Release>
void TableClear(std::vector<T*, Allocator>& table, Release release)
{
    for (size_t i = 0; i < table.size(); i++)
    {
        TableSweepDetail::ReleaseChecked(table, i, release);
    }
    table.clear();
}
} // namespace Velmora
