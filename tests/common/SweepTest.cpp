// The one sweep of objects made and deleted during play: over a plain table (TableSweep) and over
// a pool's objects in play (Pool::Sweep), forwards and backwards.
#include "Pool.h"
#include "TableSweep.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace Velmora;

namespace
{
struct Counted
{
    explicit Counted(int i) : id(i) { alive++; }
    ~Counted() { alive--; }
    Counted(const Counted&) = delete;
    Counted& operator=(const Counted&) = delete;
    int id;
    static int alive;
};
int Counted::alive = 0;

std::vector<int> IdsGet(const std::vector<Counted*>& objects)
{
    std::vector<int> ids;
    for (const Counted* object : objects)
    {
        ids.push_back(object->id);
    }
    return ids;
}

// Five objects 0 to 4; the step records the order it sees them and reports done the ids of the
// mask; a forwards step may append one object (id 5) when it meets `appendAt`.
struct Case
{
    const char* name;
    SweepOrder order;
    int doneMask;
    std::vector<int> stepped, released, kept;
    int appendAt = -1;
} const CASES[] = {
    {"forwards: none done", SweepOrder::FORWARDS, 0, {0, 1, 2, 3, 4}, {}, {0, 1, 2, 3, 4}},
    {"forwards: the done leave in order, the rest keep theirs",
     SweepOrder::FORWARDS,
     0b10011,
     {0, 1, 2, 3, 4},
     {0, 1, 4},
     {2, 3}},
    {"backwards: from the last, the rest keep their order",
     SweepOrder::BACKWARDS,
     0b01010,
     {4, 3, 2, 1, 0},
     {3, 1},
     {0, 2, 4}},
    {"backwards: all done", SweepOrder::BACKWARDS, 0b11111, {4, 3, 2, 1, 0}, {4, 3, 2, 1, 0}, {}},
    {"forwards: an object put in during the sweep is stepped too",
     SweepOrder::FORWARDS,
     0b100001,
     {0, 1, 2, 3, 4, 5},
     {0, 5},
     {1, 2, 3, 4},
     2},
    {"backwards: an object put in during the sweep waits",
     SweepOrder::BACKWARDS,
     0b100000,
     {4, 3, 2, 1, 0},
     {},
     {0, 1, 2, 3, 4, 5},
     2},
};

TEST(SweepTest, StepsInItsOrderAndReleasesEachDoneObjectOnce)
{
    for (const Case& c : CASES)
    {
        std::vector<Counted*> table;
        for (int i = 0; i < 5; i++)
        {
            table.push_back(new Counted(i));
        }
        std::vector<int> stepped, released;
        TableSweep(
            table, c.order,
            [&](Counted* o)
            {
                stepped.push_back(o->id);
                if (o->id == c.appendAt)
                {
                    table.push_back(new Counted(5));
                }
                return ((c.doneMask >> o->id) & 1) != 0;
            },
            [&released](Counted* o)
            {
                released.push_back(o->id);
                delete o;
            });
        EXPECT_EQ(c.stepped, stepped) << c.name;
        EXPECT_EQ(c.released, released) << c.name;
        EXPECT_EQ(c.kept, IdsGet(table)) << c.name;
        EXPECT_EQ(static_cast<int>(c.kept.size()), Counted::alive)
            << c.name << ": each released object freed once";
        for (Counted* o : table)
        {
            delete o;
        }
    }
}

TEST(SweepTest, APoolParksTheDoneInTheOrderFoundAndKeepsItsCounts)
{
    for (const Case& c : CASES)
    {
        if (c.appendAt >= 0)
        {
            continue; // a pool's sweep puts nothing in play
        }
        {
            // Spawn takes the last idle: made as 5, 4, ... 0, the ids 0 to 4 come into play in order.
            Pool<Counted> pool;
            int made = 0;
            pool.Fill(6, [&made]() { return new Counted(5 - made++); });
            for (int i = 0; i < 5; i++)
            {
                ASSERT_NE(pool.Spawn([](Counted*) { return true; }), nullptr);
            }
            ASSERT_EQ(std::vector<int>({0, 1, 2, 3, 4}), IdsGet(pool.ActiveGet()));
            std::vector<int> stepped, parked;
            pool.Sweep(
                [&](Counted* o)
                {
                    stepped.push_back(o->id);
                    return ((c.doneMask >> o->id) & 1) != 0;
                },
                [&parked](Counted* o) { parked.push_back(o->id); }, c.order);
            EXPECT_EQ(c.stepped, stepped) << c.name;
            EXPECT_EQ(c.released, parked) << c.name;
            EXPECT_EQ(c.kept, IdsGet(pool.ActiveGet())) << c.name;
            std::vector<int> idleIds = {5};
            idleIds.insert(idleIds.end(), c.released.begin(), c.released.end());
            EXPECT_EQ(idleIds, IdsGet(pool.FreeGet())) << c.name << ": parked objects idle again, last";
            EXPECT_TRUE(pool.CountsCheck()) << c.name;
            EXPECT_EQ(6, Counted::alive) << c.name;
        }
        EXPECT_EQ(0, Counted::alive) << c.name << ": the pool deletes each object once";
    }
}
} // namespace
