// The life cycle of objects made and deleted during play: the one sweep over a plain table
// (TableSweep) and over a pool's objects in play (Pool::Sweep), forwards and backwards; one object
// taken out (TableTake, and TableTakeIfHeld, silent when the table does not hold it); a table or a
// pool emptied (TableClear, Pool::Clear); the checks that a release leaves the table as it was, in
// a sweep and in a clear (in a build that keeps the debug checks), which copy nothing.
#include "Counted.h"
#include "Pool.h"
#include "TableSweep.h"
#include "TestSupport.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using namespace Velmora;
using TestSupport::Counted;
using TestSupport::IdsGet;

namespace
{
// The table's operation: a sweep (in the case's order) or emptying it (TableClear).
enum class Operation
{
    SWEEP,
    CLEAR
};

// What a release does besides its own object: nothing, or what it must leave to the sweep or the
// clear.
enum class Misuse
{
    NONE,
    APPENDS,
    TAKES_ANOTHER_OUT
};

// Five objects 0 to 4; the step records the order it sees them and reports done the ids of the
// mask; a forwards step may append one object (id 5) when it meets `appendAt`. A release that
// changes the table stops the program, in a sweep as in a clear.
struct Case
{
    const char* name;
    SweepOrder order;
    int doneMask;
    std::vector<int> stepped, released, kept;
    int appendAt = -1;
    Misuse misuse = Misuse::NONE;
    Operation operation = Operation::SWEEP;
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
    {"forwards: a release that appends an object",
     SweepOrder::FORWARDS,
     0b00100,
     {},
     {},
     {},
     -1,
     Misuse::APPENDS},
    // One after its own: the released object's slot is unchanged.
    {"forwards: a release that takes another object out",
     SweepOrder::FORWARDS,
     0b00010,
     {},
     {},
     {},
     -1,
     Misuse::TAKES_ANOTHER_OUT},
    {"clear: a release that appends an object",
     SweepOrder::FORWARDS,
     0,
     {},
     {},
     {},
     -1,
     Misuse::APPENDS,
     Operation::CLEAR},
    {"clear: a release that takes another object out",
     SweepOrder::FORWARDS,
     0,
     {},
     {},
     {},
     -1,
     Misuse::TAKES_ANOTHER_OUT,
     Operation::CLEAR},
};

std::vector<Counted*> FiveMake()
{
    std::vector<Counted*> table;
    for (int i = 0; i < 5; i++)
    {
        table.push_back(new Counted(i));
    }
    return table;
}

void AllDelete(std::vector<Counted*>& table)
{
    for (Counted* o : table)
    {
        delete o;
    }
    table.clear();
}

// The case's sweep (or clear) of the table: the ids stepped and released, in order.
void CaseRun(const Case& c, std::vector<Counted*>& table, std::vector<int>* stepped,
             std::vector<int>* released)
{
    auto release = [&](Counted* o)
    {
        released->push_back(o->id);
        delete o;
        if (c.misuse == Misuse::APPENDS)
        {
            table.push_back(new Counted(5));
        }
        else if (c.misuse == Misuse::TAKES_ANOTHER_OUT)
        {
            delete table.back();
            table.pop_back();
        }
    };
    if (c.operation == Operation::CLEAR)
    {
        TableClear(table, release);
        return;
    }
    TableSweep(
        table, c.order,
        [&](Counted* o)
        {
            stepped->push_back(o->id);
            if (o->id == c.appendAt)
            {
                table.push_back(new Counted(5));
            }
            return ((c.doneMask >> o->id) & 1) != 0;
        },
        release);
}

TEST(SweepTest, StepsInItsOrderAndReleasesEachDoneObjectOnce)
{
    for (const Case& c : CASES)
    {
        if (c.misuse != Misuse::NONE)
        {
            continue;
        }
        std::vector<Counted*> table = FiveMake();
        std::vector<int> stepped, released;
        CaseRun(c, table, &stepped, &released);
        EXPECT_EQ(c.stepped, stepped) << c.name;
        EXPECT_EQ(c.released, released) << c.name;
        EXPECT_EQ(c.kept, IdsGet(table)) << c.name;
        EXPECT_EQ(static_cast<int>(c.kept.size()), Counted::alive)
            << c.name << ": each released object freed once";
        AllDelete(table);
    }
}

#if VELMORA_ASSERTIONS
TEST(SweepTest, AReleaseThatChangesTheTableStopsTheProgram)
{
    for (const Case& c : CASES)
    {
        if (c.misuse == Misuse::NONE)
        {
            continue;
        }
        std::vector<Counted*> table = FiveMake();
        std::vector<int> stepped, released;
        EXPECT_DEATH(CaseRun(c, table, &stepped, &released), "a release leaves the table as it was")
            << c.name;
        AllDelete(table);
    }
}
#endif

// A standard allocator that counts the blocks it hands out.
template <class T>
struct TallyAllocator
{
    using value_type = T;
    explicit TallyAllocator(int* count) : count(count) {}
    template <class U>
    TallyAllocator(const TallyAllocator<U>& other) : count(other.count)
    {
    }
    T* allocate(size_t n)
    {
        ++*count;
        return std::allocator<T>().allocate(n);
    }
    void deallocate(T* block, size_t n) { std::allocator<T>().deallocate(block, n); }
    bool operator==(const TallyAllocator& other) const { return count == other.count; }
    bool operator!=(const TallyAllocator& other) const { return count != other.count; }
    int* count;
};

// The checks of a release cost no copy of the table: sweeps that release many of a large table's
// objects, and its clear, allocate nothing.
TEST(SweepTest, ReleasesInASweepOrAClearAllocateNothing)
{
    int allocations = 0;
    std::vector<Counted*, TallyAllocator<Counted*>> table{TallyAllocator<Counted*>(&allocations)};
    table.reserve(200);
    for (int i = 0; i < 200; i++)
    {
        table.push_back(new Counted(i));
    }
    const auto release = [](Counted* o) { delete o; };
    allocations = 0;
    TableSweep(
        table, SweepOrder::FORWARDS, [](Counted* o) { return o->id % 3 == 0; }, release);
    TableSweep(
        table, SweepOrder::BACKWARDS, [](Counted* o) { return o->id % 3 == 1; }, release);
    EXPECT_EQ(table.size(), 66u);
    TableClear(table, release);
    EXPECT_EQ(allocations, 0);
    EXPECT_EQ(Counted::alive, 0);
}

TEST(SweepTest, APoolParksTheDoneInTheOrderFoundAndKeepsItsCounts)
{
    for (const Case& c : CASES)
    {
        if (c.appendAt >= 0 || c.misuse != Misuse::NONE || c.operation != Operation::SWEEP)
        {
            continue; // a pool's sweep puts nothing in play, and its release leaves the table alone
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

TEST(SweepTest, TakeTakesOutTheObjectAndReleasesItOrLeavesTheTableAsItWasAndSaysSo)
{
    // TableTake says in the log that it was asked for an object the table does not hold;
    // TableTakeIfHeld, asked for one that may be another's, refuses it the same way silently.
    const std::string refused = "TableTake -- taking an object that is not in the table; refused.\n";
    TestSupport::LogRecorder log;
    log.Start();
    Counted stranger(9);
    struct TakeCase
    {
        const char* name;
        int id; // the object of the table to take; -1: one it does not hold, -2: null
        std::vector<int> kept;
    } const cases[] = {
        {"the first", 0, {1, 2, 3, 4}}, {"one in the middle", 2, {0, 1, 3, 4}},
        {"the last", 4, {0, 1, 2, 3}},  {"one the table does not hold", -1, {0, 1, 2, 3, 4}},
        {"null", -2, {0, 1, 2, 3, 4}},
    };
    for (const bool ifHeld : {false, true})
    {
        const std::string said = ifHeld ? "" : refused;
        const auto take = [ifHeld](std::vector<Counted*>& table, const Counted* object, auto release)
        { return ifHeld ? TableTakeIfHeld(table, object, release) : TableTake(table, object, release); };
        const auto takeOnly = [ifHeld](std::vector<Counted*>& table, const Counted* object)
        { return ifHeld ? TableTakeIfHeld(table, object) : TableTake(table, object); };
        for (const TakeCase& c : cases)
        {
            SCOPED_TRACE(std::string(ifHeld ? "if held: " : "") + c.name);
            std::vector<Counted*> table = FiveMake();
            const Counted* object = c.id >= 0    ? table[static_cast<size_t>(c.id)]
                                    : c.id == -1 ? &stranger
                                                 : nullptr;
            std::vector<int> released;
            const bool taken = take(table, object,
                                    [&released](Counted* o)
                                    {
                                        released.push_back(o->id);
                                        delete o;
                                    });
            EXPECT_EQ(taken, c.id >= 0);
            EXPECT_EQ(released, c.id >= 0 ? std::vector<int>{c.id} : std::vector<int>{});
            EXPECT_EQ(c.kept, IdsGet(table));
            EXPECT_EQ(static_cast<int>(c.kept.size()) + 1, Counted::alive);
            EXPECT_EQ(log.Take(), c.id >= 0 ? "" : said);
            // Without a release the object stays the caller's.
            Counted* kept = table.back();
            EXPECT_TRUE(takeOnly(table, kept));
            EXPECT_EQ(log.Take(), "");
            EXPECT_FALSE(takeOnly(table, kept)) << "taken once";
            EXPECT_EQ(log.Take(), said);
            delete kept;
            AllDelete(table);
        }
    }
    EXPECT_EQ(1, Counted::alive);
    log.Stop();
}

TEST(SweepTest, ClearReleasesEveryObjectInOrderAndEmptiesTheTableOrThePool)
{
    std::vector<Counted*> table = FiveMake();
    std::vector<int> released;
    TableClear(table,
               [&released](Counted* o)
               {
                   released.push_back(o->id);
                   delete o;
               });
    EXPECT_EQ(std::vector<int>({0, 1, 2, 3, 4}), released);
    EXPECT_TRUE(table.empty());
    EXPECT_EQ(0, Counted::alive);

    // A pool: those in play first, then the idle ones, each once, then every object deleted.
    {
        Pool<Counted> pool;
        int made = 0;
        pool.Fill(4, [&made]() { return new Counted(made++); });
        ASSERT_NE(pool.Spawn([](Counted*) { return true; }), nullptr);
        ASSERT_NE(pool.Spawn([](Counted*) { return true; }), nullptr);
        released.clear();
        pool.Clear([&released](Counted* o) { released.push_back(o->id); });
        EXPECT_EQ(std::vector<int>({3, 2, 0, 1}), released);
        EXPECT_EQ(0, Counted::alive);
        EXPECT_TRUE(pool.ActiveGet().empty() && pool.FreeGet().empty());
        EXPECT_TRUE(pool.CountsCheck());
    }
    EXPECT_EQ(0, Counted::alive);
}
} // namespace
