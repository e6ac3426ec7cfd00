/*
 * Checks the growable Table, the fixed-capacity TableStatic and FolderContentsTable against
 * worked-out contents and against the standard vector and sort functions as models. A
 * CountingAllocator is assigned to a table before its first allocation and records the byte size
 * of the blocks handed out, the blocks still live and the number given back, so memory use is
 * judged along with contents. Deinit returns the block and also drops the allocator pointer, so a
 * table needs its allocator set again before it can be reused. The random tests use constant
 * seeds, so a failing round comes back on the next run. The last test covers calls that break a
 * precondition and must abort.
 */
#include "FileManager.h"
#include "Table.h"
#include "TestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <random>
#include <set>
#include <string>
#include <vector>

using namespace Velmora;

namespace
{
using TestSupport::CountingAllocator;

// Copies by pointer range, so it also works on a table that has no block: a null pointer plus size
// 0 gives an empty range and an empty vector.
template <class T>
std::vector<T> Contents(const Table<T>& table)
{
    return std::vector<T>(table.data, table.data + table.size);
}

// Adds one value at a time, so the capacity follows the normal growth steps: five values in an
// empty table leave a capacity of 8. T is deduced from the table alone, which is what lets callers
// pass a plain braced list as the values.
template <class T>
void TableFill(Table<T>& table, const std::vector<T>& values)
{
    for (const T& value : values)
    {
        table.Add(value);
    }
}

// From 0 the steps are 0*2+8=8, 8*2+8=24, then 56, 120 and 248, and 130 adds need the last one
// because 120 is too small. From 5 they are 18 and 44, and the 19th add is the one that outgrows
// 18.
TEST(TableTest, GrowthRunsCapacityTimesTwoPlusEight)
{
    struct Case
    {
        const char* name;
        std::function<void(Table<int>&)> setUp;
        int adds;
        std::vector<int> capacities;
    };
    const Case cases[] = {
        {"from empty", [](Table<int>&) {}, 130, {8, 24, 56, 120, 248}},
        {"from capacity 5", [](Table<int>& t) { t.CapacitySet(5); }, 19, {5, 18, 44}},
    };
    for (const Case& c : cases)
    {
        CountingAllocator allocator;
        Table<int> table;
        table.allocator = &allocator;
        c.setUp(table);
        std::vector<int> seen;
        // A capacity chosen by setUp counts as the first step, because it has already cost one
        // allocation and has its own entry in the expected list.
        if (table.capacity)
        {
            seen.push_back(table.capacity);
        }
        for (int i = 0; i < c.adds; ++i)
        {
            table.Add(i);
            if (seen.empty() || seen.back() != table.capacity)
            {
                seen.push_back(table.capacity);
            }
        }
        EXPECT_EQ(seen, c.capacities) << c.name;
        // One allocation per capacity step shows that adds between two steps reuse the block. The
        // single live block checked below shows that each outgrown one was given back.
        ASSERT_EQ(allocator.sizes.size(), c.capacities.size()) << c.name;
        for (size_t i = 0; i < c.capacities.size(); ++i)
        {
            EXPECT_EQ(allocator.sizes[i], c.capacities[i] * sizeof(int)) << c.name;
        }
        EXPECT_EQ(allocator.live.size(), 1u);
        std::vector<int> expected(c.adds);
        for (int i = 0; i < c.adds; ++i)
        {
            expected[i] = i;
        }
        EXPECT_EQ(Contents(table), expected) << c.name;
        table.Deinit();
    }

    // Many elements at once grow in one step.
    CountingAllocator allocator;
    Table<int> table;
    table.allocator = &allocator;
    std::vector<int> twenty(20, 7);
    // The formula is applied until the result is large enough, 8 and then 24 for 20 elements, but
    // just the final capacity is allocated. That is why the allocator sees a single request.
    table.AddCount(twenty.data(), 20, 0);
    EXPECT_EQ(table.capacity, 24);
    EXPECT_EQ(allocator.sizes, std::vector<size_t>{24 * sizeof(int)});
    table.Deinit();
}

// Without truncate, a request below the size is raised to the size, so 3 becomes 5 for five
// elements. With truncate the elements past the new capacity are dropped, and a capacity of 0
// gives the block back and leaves a null data pointer.
TEST(TableTest, CapacitySetReplacesTheBlock)
{
    struct Case
    {
        int capacity;
        bool truncate;
        int size;
        int expectedCapacity;
    };
    const Case cases[] = {
        {3, false, 5, 5}, {3, true, 3, 3},    {0, true, 0, 0},
        {0, false, 5, 5}, {10, false, 5, 10}, {5, true, 5, 5},
    };
    const std::vector<int> values = {1, 2, 3, 4, 5};
    for (const Case& c : cases)
    {
        CountingAllocator allocator;
        Table<int> table;
        table.allocator = &allocator;
        TableFill(table, values);
        // Kept for the address comparison alone; the block it points to has been given back by the
        // time it is used, so it must not be read through.
        const int* before = table.data;
        size_t allocations = allocator.sizes.size();
        table.CapacitySet(c.capacity, c.truncate);
        EXPECT_EQ(table.size, c.size) << c.capacity << c.truncate;
        EXPECT_EQ(table.capacity, c.expectedCapacity);
        EXPECT_EQ(Contents(table), std::vector<int>(values.begin(), values.begin() + c.size));
        EXPECT_EQ(table.allocator, &allocator);
        if (c.expectedCapacity == 0)
        {
            EXPECT_EQ(table.data, nullptr);
            EXPECT_TRUE(allocator.live.empty());
        }
        else
        {
            // Always a fresh block of exactly the capacity, the old one given back.
            EXPECT_NE(table.data, before);
            EXPECT_EQ(allocator.sizes.size(), allocations + 1);
            EXPECT_EQ(allocator.sizes.back(), c.expectedCapacity * sizeof(int));
            EXPECT_EQ(allocator.live.size(), 1u);
        }
        table.Deinit();
    }

    // The one-argument form never cuts.
    CountingAllocator allocator;
    Table<int> table;
    table.allocator = &allocator;
    TableFill(table, values);
    table.CapacitySet(2);
    EXPECT_EQ(table.capacity, 5);
    EXPECT_EQ(Contents(table), values);
    // Reserve only grows; SizeSet reserves.
    table.Reserve(3);
    EXPECT_EQ(table.capacity, 5);
    // Reserve and SizeSet take the requested number as it is and do not apply the growth formula:
    // 9 gives 9, where growth by Add from 5 would give 18.
    table.Reserve(9);
    EXPECT_EQ(table.capacity, 9);
    table.SizeSet(12);
    EXPECT_EQ(table.size, 12);
    EXPECT_EQ(table.capacity, 12);
    // Shrinking the size leaves the capacity at 12 and the first element in place, so a later
    // refill needs no new block.
    table.SizeSet(1);
    EXPECT_EQ(table.capacity, 12);
    EXPECT_EQ(table[0], 1);
    table.Deinit();
}

TEST(TableTest, DeinitGivesBackOnlyWhatWasTaken)
{
    CountingAllocator allocator;
    Table<int> table;
    table.allocator = &allocator;
    // A table that never allocated has nothing to give back, yet Deinit still clears its allocator
    // pointer. The second call therefore runs with neither a block nor an allocator and must do
    // nothing.
    table.Deinit();
    EXPECT_EQ(allocator.deallocations, 0);
    EXPECT_EQ(table.allocator, nullptr);
    table.Deinit();

    // The earlier Deinit cleared this pointer, and an add without an allocator aborts.
    table.allocator = &allocator;
    table.Add(1);
    table.Deinit();
    EXPECT_EQ(allocator.deallocations, 1);
    EXPECT_EQ(table.data, nullptr);
    EXPECT_EQ(table.size, 0);
    EXPECT_EQ(table.capacity, 0);
    EXPECT_EQ(table.allocator, nullptr);
    table.Deinit();
    EXPECT_EQ(allocator.deallocations, 1);
}

TEST(TableTest, InsertRemoveAndFind)
{
    const char a = 'a', b = 'b', c = 'c', x = 'x', y = 'y';
    // With no spare room the insertion of two values has to grow a full table of 3, to 3*2+8=14.
    // With 10 spare places it shifts the tail inside the existing block. Both paths must give the
    // same order.
    for (int spare : {0, 10})
    {
        CountingAllocator allocator;
        Table<char> table;
        table.allocator = &allocator;
        table.Reserve(3 + spare);
        TableFill(table, {a, b, c});
        if (!spare)
        {
            table.CapacitySet(3);
        }
        const char values[] = {x, y};
        table.AddCount(values, 2, 1);
        EXPECT_EQ(Contents(table), (std::vector<char>{a, x, y, b, c})) << spare;
        table.Insert(y, 0);
        // An index equal to the size is valid and appends; one more would break the precondition.
        table.Insert(x, table.size);
        EXPECT_EQ(Contents(table), (std::vector<char>{y, a, x, y, b, c, x}));
        table.Deinit();
    }

    CountingAllocator allocator;
    Table<char> table;
    table.allocator = &allocator;
    TableFill(table, {a, b, c});
    table.RemoveIndex(0);
    EXPECT_EQ(Contents(table), (std::vector<char>{b, c}));
    // Removal closes the gap but keeps the block, so the capacity is still the 8 from the first
    // growth step.
    EXPECT_EQ(table.capacity, 8);
    table.RemoveIndex(1);
    EXPECT_EQ(Contents(table), (std::vector<char>{b}));

    table.Clear();
    // The value x appears twice, so the lookups below show that the first match wins. Remove takes
    // out that first x alone, and y, x stays in its old order.
    TableFill(table, {x, y, x});
    EXPECT_EQ(table.FindIndex(x), 0);
    EXPECT_EQ(table.Find(y), &table[1]);
    EXPECT_EQ(table.FindIndex(c), -1);
    EXPECT_EQ(table.Find(c), nullptr);
    EXPECT_TRUE(table.Remove(x));
    EXPECT_EQ(Contents(table), (std::vector<char>{y, x}));
    EXPECT_EQ(*table.GetFront(), y);
    EXPECT_EQ(*table.GetBack(), x);
    EXPECT_EQ(table.Peek(), x);
    table.Clear();
    EXPECT_TRUE(table.EmptyCheck());
    EXPECT_EQ(table.capacity, 8);
    table.Add(y);
    EXPECT_FALSE(table.Remove(x));
    EXPECT_EQ(table.SizeGet(), 1);
    table.Deinit();
}

// Values taken from the table's own storage, with and without growth.
TEST(TableTest, InsertingElementsOfTheTableItself)
{
    std::mt19937 random(17);
    for (int round = 0; round < 3000; ++round)
    {
        CountingAllocator allocator;
        Table<int> table;
        table.allocator = &allocator;
        // The size is 1 to 30, so the 40 spare places of the roomy case hold even the largest
        // insertion, while the tight case has to grow for a single element.
        const int size = 1 + static_cast<int>(random() % 30);
        for (int i = 0; i < size; ++i)
        {
            table.Add(100 + i);
        }
        // Room for growth or not.
        if (random() % 2)
        {
            table.CapacitySet(size);
        }
        else
        {
            table.CapacitySet(size + 40);
        }
        // The source span lies inside the table, since first is below the size and count is at
        // most size - first. The index may fall before, after or within that span. With elements 0
        // to 2 as source and index 1, moving the tail splits the source in two, and the values
        // inserted must still be the old ones.
        const int first = static_cast<int>(random() % size);
        const int count = 1 + static_cast<int>(random() % (size - first));
        const int index = static_cast<int>(random() % (size + 1));
        std::vector<int> expected = Contents(table);
        // The model needs its own copy of the span, because inserting a vector's own range into
        // itself is undefined in the standard library.
        std::vector<int> values(expected.begin() + first, expected.begin() + first + count);
        expected.insert(expected.begin() + index, values.begin(), values.end());
        if (count == 1 && random() % 2)
        {
            table.Insert(table[first], index);
        }
        else
        {
            table.AddCount(&table[first], count, index);
        }
        ASSERT_EQ(Contents(table), expected)
            << "size " << size << " first " << first << " count " << count << " index " << index;
        table.Deinit();
    }

    // Adding the last element to a full table reads it before the old block goes.
    CountingAllocator allocator;
    Table<int> table;
    table.allocator = &allocator;
    TableFill(table, {1, 2, 3, 4, 5, 6, 7, 8});
    ASSERT_EQ(table.capacity, 8);
    // Here the table is full at 8, so this add moves to a new block while its argument comes from
    // the old one. The next add finds room at capacity 24 and takes the path without growth.
    table.Add(table[7]);
    table.Add(table[0]);
    EXPECT_EQ(Contents(table), (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 8, 1}));
    table.Deinit();
}

// Random operation sequences against std::vector.
TEST(TableTest, BehavesLikeAVector)
{
    std::mt19937 random(4242);
    for (int run = 0; run < 20; ++run)
    {
        CountingAllocator allocator;
        Table<int> table;
        table.allocator = &allocator;
        std::vector<int> model;
        for (int step = 0; step < 1000; ++step)
        {
            // Values stay below 50 so that Remove and FindIndex often meet a value that is
            // present, and duplicates test that the first one is chosen.
            const int value = static_cast<int>(random() % 50);
            const int size = static_cast<int>(model.size());
            switch (random() % 10)
            {
                case 0:
                case 1:
                    table.Add(value);
                    model.push_back(value);
                    break;
                case 2:
                {
                    int index = static_cast<int>(random() % (size + 1));
                    table.Insert(value, index);
                    model.insert(model.begin() + index, value);
                    break;
                }
                case 3:
                {
                    int count = 1 + static_cast<int>(random() % 20);
                    std::vector<int> values(count);
                    for (int& v : values)
                    {
                        v = static_cast<int>(random() % 50);
                    }
                    int index = static_cast<int>(random() % (size + 1));
                    table.AddCount(values.data(), count, index);
                    model.insert(model.begin() + index, values.begin(), values.end());
                    break;
                }
                case 4:
                    // The check avoids both a remainder by zero and a removal from an empty table,
                    // which would abort. Cases 8 and 9 need it for the same reasons.
                    if (size)
                    {
                        int index = static_cast<int>(random() % size);
                        table.RemoveIndex(index);
                        model.erase(model.begin() + index);
                    }
                    break;
                case 5:
                {
                    // The model is searched before the table is changed, so the result of Remove
                    // can be compared with what was present at that moment.
                    auto found = std::find(model.begin(), model.end(), value);
                    EXPECT_EQ(table.Remove(value), found != model.end());
                    if (found != model.end())
                    {
                        model.erase(found);
                    }
                    break;
                }
                case 6:
                {
                    auto found = std::find(model.begin(), model.end(), value);
                    EXPECT_EQ(table.FindIndex(value), found == model.end() ? -1 : found - model.begin());
                    break;
                }
                case 7:
                {
                    // The capacity runs from 0 to size + 9, which covers requests below, at and
                    // above the size. The model is cut just when truncate is set and the request
                    // is below the size; otherwise the contents must not change.
                    int capacity = static_cast<int>(random() % (size + 10));
                    bool truncate = random() % 4 == 0;
                    table.CapacitySet(capacity, truncate);
                    if (truncate && capacity < size)
                    {
                        model.resize(capacity);
                    }
                    break;
                }
                case 8:
                    if (random() % 20 == 0)
                    {
                        table.Clear();
                        model.clear();
                    }
                    else if (size)
                    {
                        // The new size is below the old one, so no element without a known value
                        // enters the comparison with the model.
                        int newSize = static_cast<int>(random() % size);
                        table.SizeSet(newSize);
                        model.resize(newSize);
                    }
                    break;
                case 9:
                    if (size)
                    {
                        EXPECT_EQ(table.Peek(), model.back());
                        table.RemoveIndex(size - 1);
                        model.pop_back();
                    }
                    break;
            }
            ASSERT_EQ(Contents(table), model) << "run " << run << " step " << step;
            ASSERT_LE(table.size, table.capacity);
            // These two checks tie the block to the capacity after each step: a null pointer
            // exactly when the capacity is 0, and otherwise one live block. A leaked old block
            // would show up as a second live one.
            ASSERT_EQ(table.data == nullptr, table.capacity == 0);
            ASSERT_EQ(allocator.live.size(), table.data ? 1u : 0u);
        }
        table.Deinit();
    }
}

// The order field holds the input position and is ignored by RecordKeyLess. Records with equal
// keys can thus be told apart, which is how a stable result is recognised.
struct Record
{
    int key;
    int order;
};

bool RecordKeyLess(const Record& a, const Record& b)
{
    return a.key < b.key;
}

// Fixes the exact comparator calls as well as the result, so a different algorithm fails here even
// if it sorts correctly. Spans of 0 and 1 make no call. For two elements the second is passed
// first, so {1, 2} gives the call (2, 1). The pair (2, 3) is expected twice for {3, 1, 2}.
TEST(TableTest, SortComparesExactlyAsSpecifiedForSmallSpans)
{
    struct Case
    {
        std::vector<int> values;
        std::vector<std::pair<int, int>> calls;
    };
    const Case cases[] = {
        {{}, {}},
        {{5}, {}},
        {{1, 2}, {{2, 1}}},
        {{2, 1}, {{1, 2}}},
        {{3, 1, 2}, {{3, 1}, {2, 3}, {2, 3}, {2, 1}}},
    };
    CountingAllocator allocator;
    for (const Case& c : cases)
    {
        Table<int> table;
        table.allocator = &allocator;
        TableFill(table, c.values);
        std::vector<std::pair<int, int>> calls;
        table.Sort(
            [&](int a, int b)
            {
                calls.push_back({a, b});
                return a < b;
            });
        EXPECT_EQ(calls, c.calls);
        std::vector<int> sorted = c.values;
        std::sort(sorted.begin(), sorted.end());
        EXPECT_EQ(Contents(table), sorted);
        table.Deinit();
    }
}

TEST(TableTest, SortsAgreeWithTheStandardLibrary)
{
    std::mt19937 random(99);
    CountingAllocator allocator;
    CountingAllocator temp;
    for (int round = 0; round < 400; ++round)
    {
        const int size = static_cast<int>(random() % 200);
        // At most 40 different keys for up to 199 records makes ties common, and a single key
        // makes the whole input one tie.
        const int keys = 1 + static_cast<int>(random() % 40);
        std::vector<Record> records(size);
        for (int i = 0; i < size; ++i)
        {
            records[i] = {static_cast<int>(random() % keys), i};
        }
        // Sorted and reversed inputs too.
        if (round % 10 == 1)
        {
            std::sort(records.begin(), records.end(), RecordKeyLess);
        }
        else if (round % 10 == 2)
        {
            std::sort(records.begin(), records.end(),
                      [](const Record& a, const Record& b) { return a.key > b.key; });
        }
        Table<Record> table;
        table.allocator = &allocator;
        TableFill(table, records);

        Table<Record> unstable;
        unstable.allocator = &allocator;
        TableFill(unstable, records);
        unstable.Sort(RecordKeyLess);
        std::vector<Record> stable = records;
        std::stable_sort(stable.begin(), stable.end(), RecordKeyLess);
        for (int i = 0; i < size; ++i)
        {
            // Just the keys are compared, because Sort may put records with equal keys in any
            // order.
            ASSERT_EQ(unstable[i].key, stable[i].key) << round;
        }
        // A permutation of the input.
        std::vector<int> orders;
        for (int i = 0; i < size; ++i)
        {
            orders.push_back(unstable[i].order);
        }
        // Sorted, the input positions must read 0 to size - 1. A record that was lost or written
        // twice would leave a gap even where the keys still match.
        std::sort(orders.begin(), orders.end());
        for (int i = 0; i < size; ++i)
        {
            ASSERT_EQ(orders[i], i);
        }
        unstable.Deinit();

        // The temp allocator is shared by the rounds, so the count is taken as a difference.
        // SortStable asks for two temporary blocks from two elements up and none below that, and
        // gives them back before it returns.
        size_t tempAllocations = temp.sizes.size();
        table.SortStable(RecordKeyLess, &temp);
        for (int i = 0; i < size; ++i)
        {
            ASSERT_EQ(table[i].key, stable[i].key) << round;
            ASSERT_EQ(table[i].order, stable[i].order) << round;
        }
        EXPECT_EQ(temp.sizes.size() - tempAllocations, size >= 2 ? 2u : 0u);
        EXPECT_TRUE(temp.live.empty());
        table.Deinit();
    }
}

// Comparators outside the contract must not make the sort leave its span.
TEST(TableTest, BrokenComparatorsStayInsideTheTable)
{
    std::mt19937 random(5);
    CountingAllocator allocator;
    // The first two claim that an element is less than itself, and the third contradicts itself
    // from call to call, so none is a strict weak ordering.
    const std::function<bool(int, int)> comparators[] = {
        [](int, int) { return true; },
        [](int a, int b) { return a <= b; },
        [&](int, int) { return random() % 2 == 0; },
    };
    for (const auto& comparator : comparators)
    {
        for (int size : {2, 3, 5, 17, 100})
        {
            for (bool stable : {false, true})
            {
                Table<int> table;
                table.allocator = &allocator;
                for (int i = 0; i < size; ++i)
                {
                    // Four possible values guarantee duplicates from size 5 up, which is where <=
                    // differs from <.
                    table.Add(static_cast<int>(random() % 4));
                }
                std::vector<int> before = Contents(table);
                if (stable)
                {
                    table.SortStable(comparator, &allocator);
                }
                else
                {
                    table.Sort(comparator);
                }
                std::vector<int> after = Contents(table);
                // No order can be expected from such comparators. Sorting both copies checks that
                // the same values are still there, so an element pulled in from outside or
                // overwritten is noticed.
                std::sort(before.begin(), before.end());
                std::sort(after.begin(), after.end());
                EXPECT_EQ(after, before);
                table.Deinit();
            }
        }
    }
}

TEST(TableTest, FolderContentsTableIsATableOfTexts)
{
    CountingAllocator allocator;
    FolderContentsTable table;
    table.allocator = &allocator;
    table.Add("b");
    table.Add("a");
    // Building a string makes this compare the characters; comparing the two pointers would order
    // by address.
    table.Sort([](const char* a, const char* b) { return std::string(a) < b; });
    EXPECT_STREQ(table[0], "a");
    table.Deinit();
}

TEST(TableStaticTest, BehavesLikeABoundedVector)
{
    std::mt19937 random(8);
    for (int run = 0; run < 20; ++run)
    {
        TableStatic<int, 32> table;
        // The table has inline storage and takes no allocator, so Clear is the setup that brings
        // it to the size 0 of the empty model.
        table.Clear();
        std::vector<int> model;
        for (int step = 0; step < 500; ++step)
        {
            const int size = static_cast<int>(model.size());
            const int value = static_cast<int>(random() % 100);
            switch (random() % 6)
            {
                case 0:
                    if (size < 32)
                    {
                        table.Add(value);
                        model.push_back(value);
                    }
                    break;
                case 1:
                    if (size < 32)
                    {
                        int index = static_cast<int>(random() % (size + 1));
                        table.Insert(value, index);
                        model.insert(model.begin() + index, value);
                    }
                    break;
                case 2:
                    // Values from the table itself.
                    if (size && size < 32)
                    {
                        int first = static_cast<int>(random() % size);
                        // The count is limited by both the end of the source and the free places.
                        // With size 30 and first 10 the limit is min(20, 2) = 2, so the result
                        // never exceeds 32, where AddCount would abort.
                        int count = 1 + static_cast<int>(random() % std::min(size - first, 32 - size));
                        int index = static_cast<int>(random() % (size + 1));
                        std::vector<int> values(model.begin() + first, model.begin() + first + count);
                        table.AddCount(&table[first], count, index);
                        model.insert(model.begin() + index, values.begin(), values.end());
                    }
                    break;
                case 3:
                    if (size)
                    {
                        int index = static_cast<int>(random() % size);
                        table.RemoveIndex(index);
                        model.erase(model.begin() + index);
                    }
                    break;
                case 4:
                    if (size)
                    {
                        EXPECT_EQ(*table.GetBack(), model.back());
                        int newSize = static_cast<int>(random() % size);
                        table.SizeSet(newSize);
                        model.resize(newSize);
                    }
                    break;
                case 5:
                    if (random() % 10 == 0)
                    {
                        table.Clear();
                        model.clear();
                    }
                    break;
            }
            ASSERT_EQ(table.SizeGet(), static_cast<int>(model.size()));
            ASSERT_EQ(table.EmptyCheck(), model.empty());
            ASSERT_EQ(std::vector<int>(table.data, table.data + table.size), model) << run << " " << step;
        }
    }
}

// EXPECT_DEATH runs the call in a child process and matches its error output against a regular
// expression, hence the escaped brackets and dots. The changes made by the call stay in the child.
TEST(TableDeathTest, BrokenPreconditionsAbortNamingTheCheck)
{
    // Being static, the pointer can be used by the lambda below without a capture. The object is
    // never deleted, so it outlives the static table that refers to it.
    static CountingAllocator* allocator = new CountingAllocator;
    struct Case
    {
        std::function<void()> call;
        const char* message;
    };
    auto filled = []
    {
        static Table<int> table;
        table.allocator = allocator;
        // Clearing first keeps the table at exactly three elements however often the lambda runs.
        // Index 3 is then the first invalid one for removal and 4 the first invalid one for
        // insertion.
        table.Clear();
        TableFill(table, {1, 2, 3});
        return &table;
    };
    static TableStatic<int, 32> full;
    full.SizeSet(32);
    static TableStatic<int, 32> none;
    none.Clear();
    int value = 0;
    // The messages name the function that holds the check, which is not always the one called: Add
    // and Insert report AddCount, and Peek reports GetBack.
    const Case cases[] = {
        {[&] { filled()->AddCount(&value, 0, 0); },
         "\\(newValueCount > 0\\), function AddCount, file Table\\.h"},
        {[&] { filled()->Insert(value, -1); },
         "\\(insertionIndex >= 0\\), function AddCount, file Table\\.h"},
        {[&] { filled()->Insert(value, 4); },
         "\\(insertionIndex <= size\\), function AddCount, file Table\\.h"},
        {[&] { filled()->RemoveIndex(3); }, "\\(index < size\\), function RemoveIndex, file Table\\.h"},
        {[&] { filled()->RemoveIndex(-1); }, "\\(index >= 0\\), function RemoveIndex, file Table\\.h"},
        {[&] { Table<int>().GetFront(); }, "\\(data\\), function GetFront, file Table\\.h"},
        {[&] { Table<int>().GetBack(); }, "\\(data\\), function GetBack, file Table\\.h"},
        {[&] { Table<int>().Peek(); }, "\\(data\\), function GetBack, file Table\\.h"},
        {[&]
         {
             // Clear keeps the block, so the data check passes and the size check is the one that
             // stops the call. A table that was never filled stops at the data check instead.
             Table<int>* table = filled();
             table->Clear();
             table->GetBack();
         },
         "\\(size > 0\\), function GetBack"},
        {[&] { Table<int>().CapacitySet(4); }, "\\(allocator\\), function CapacitySet, file Table\\.h"},
        {[&] { Table<int>().Add(1); }, "\\(allocator\\), function AddCount, file Table\\.h"},
        {[&] { filled()->SizeSet(-1); }, "\\(count >= 0\\), function SizeSet"},
        {[&] { filled()->SortStable([](int a, int b) { return a < b; }, nullptr); },
         "\\(tempAllocator\\), function SortStable, file Table\\.h"},
        {[&] { full.Add(1); }, "\\(newSize <= capacity\\), function AddCount, file TableStatic\\.h"},
        {[&] { none.Insert(1, 1); }, "\\(insertionIndex <= size\\), function AddCount, file TableStatic\\.h"},
        {[&] { none.GetBack(); }, "\\(size\\), function GetBack, file TableStatic\\.h"},
        {[&] { none.RemoveIndex(0); }, "\\(index < size\\), function RemoveIndex, file TableStatic\\.h"},
        {[&] { none.SizeSet(33); }, "\\(newCount <= capacity\\), function SizeSet, file TableStatic\\.h"},
    };
    for (const Case& c : cases)
    {
        EXPECT_DEATH(c.call(), c.message);
    }
}
} // namespace
