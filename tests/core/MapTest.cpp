/*
 * Exercises an ordered map through its calls and by reading its nodes, sentinels and spare count
 * directly. The checks work in layers: SubtreeCheck walks the balanced tree recursively, TreeCheck
 * adds the sentinels, the size and the height, and SameAs compares a forward walk with a std::map
 * that received the same operations. Tests built on the fixture share a counting allocator, so
 * node ownership is checked too, at teardown and inside several tests. The key tests use the
 * library's own allocators and empty their maps by hand. Each map gets its comparator and
 * allocator from Init before it is used.
 */
#include "Map.h"
#include "Memory.h"
#include "TestSupport.h"
#include "UTF8.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <map>
#include <random>
#include <set>
#include <string>
#include <vector>

using namespace Velmora;

namespace
{
typedef Map<int, int> IntMap;
typedef IntMap::Node IntNode;
typedef IntMap::Iterator IntIterator;

using TestSupport::CountingAllocator;

// Checks the AA rules, the parent links and the key order below t; returns the node count and
// describes the first broken rule in error.
int SubtreeCheck(IntMap& map, IntNode* t, const int* low, const int* high, int depth, int& height,
                 std::string& error)
{
    // A recorded error also ends the recursion, so the first message is kept. The count is then
    // too low, which does no harm because TreeCheck looks at error before it compares counts.
    if (t == map.nil || !error.empty())
    {
        return 0;
    }
    // Depth starts at 1 for the root, so height counts nodes on the longest path, not links.
    height = std::max(height, depth);
    std::string at = " at key " + std::to_string(t->key);
    if (t->level < 1)
    {
        error = "level below 1" + at;
    }
    else if ((low && !(*low < t->key)) || (high && !(t->key < *high)))
    {
        error = "key out of order" + at;
    }
    else if ((t->left != map.nil && t->left->parent != t) || (t->right != map.nil && t->right->parent != t))
    {
        error = "broken parent link" + at;
    }
    // A missing child counts as level 0, so leaves are at level 1 and a node above level 1 has
    // two children.
    else if (t->left->level != t->level - 1)
    {
        error = "left child's level" + at;
    }
    else if (t->right->level != t->level && t->right->level != t->level - 1)
    {
        // A right child may share its parent's level, which a left child may not: such a pair
        // stands for one wider node of the balanced tree.
        error = "right child's level" + at;
    }
    else if (t->right->right->level >= t->level)
    {
        // Two right links in a row on one level are refused. Reading t->right->right is valid even
        // without a right child, because nil's own links lead back to nil.
        error = "right child's right child's level" + at;
    }
    int count = 1;
    // Low and high are exclusive bounds taken from the ancestors, null meaning no bound, so a key
    // is tested against its whole path and not just its parent. Under 5 with left child 3, the
    // right child of 3 gets low 3 and high 5: a 6 there fails although it is greater than 3.
    count += SubtreeCheck(map, t->left, low, &t->key, depth + 1, height, error);
    count += SubtreeCheck(map, t->right, &t->key, high, depth + 1, height, error);
    return count;
}

// Checks the whole tree, its size, its height bound and the sentinels.
::testing::AssertionResult TreeCheck(IntMap& map)
{
    // This comes first because SubtreeCheck reads level, links and parent through nil; a changed
    // sentinel would make its findings meaningless.
    if (map.nil != &map.nilNode || map.nilNode.level != 0 || map.nilNode.left != map.nil ||
        map.nilNode.right != map.nil || map.nilNode.parent != map.nil)
    {
        return ::testing::AssertionFailure() << "nil sentinel changed";
    }
    // An empty map passes as well: its root is nil, and nil is its own parent.
    if (map.root->parent != map.nil)
    {
        return ::testing::AssertionFailure() << "root has a parent";
    }
    int height = 0;
    std::string error;
    int count = SubtreeCheck(map, map.root, nullptr, nullptr, 1, height, error);
    if (!error.empty())
    {
        return ::testing::AssertionFailure() << error;
    }
    // The walk counts nodes reachable from the root, so an entry lost from the tree shows here
    // even if the size was kept up to date.
    if (count != map.SizeGet())
    {
        return ::testing::AssertionFailure() << count << " nodes, size " << map.SizeGet();
    }
    // An AA tree is at most twice as high as a perfectly balanced one. For 1000 entries the bound
    // is about 19.9, so 19 levels pass and 20 fail; for an empty map both sides are 0, and the
    // small addend absorbs rounding.
    if (height > 2.0 * std::log2(map.SizeGet() + 1.0) + 1e-9)
    {
        return ::testing::AssertionFailure() << "height " << height << " for size " << map.SizeGet();
    }
    return ::testing::AssertionSuccess();
}

std::vector<int> KeysForward(IntMap& map)
{
    std::vector<int> keys;
    for (IntIterator iterator = map.Begin(); iterator.WithinCheck(); iterator.Next())
    {
        keys.push_back(iterator.Key());
    }
    return keys;
}

// Walks from the tail to the first entry, so the result is in decreasing order.
std::vector<int> KeysBackward(IntMap& map)
{
    std::vector<int> keys;
    // The tail sentinel holds no entry, so the loop asks PreviousCheck and steps back before it
    // reads the first key. In an empty map PreviousCheck is false at once.
    IntIterator iterator(&map.tail, &map);
    while (iterator.PreviousCheck())
    {
        iterator.Previous();
        keys.push_back(iterator.Key());
    }
    return keys;
}

// Walks both containers in step. Equal sizes alone don't prove equal walks, so the iterator must
// be inside the map at every reference entry and outside it after the last one.
bool SameAs(IntMap& map, const std::map<int, int>& reference)
{
    if (map.SizeGet() != static_cast<int>(reference.size()))
    {
        return false;
    }
    IntIterator iterator = map.Begin();
    for (const auto& entry : reference)
    {
        if (!iterator.WithinCheck() || iterator.Key() != entry.first || iterator.Value() != entry.second)
        {
            return false;
        }
        iterator.Next();
    }
    return !iterator.WithinCheck();
}

// Gives each test an initialised, empty map on a counting allocator, and fails the test if a node
// is still out after teardown.
class MapTest : public ::testing::Test
{
protected:
    void SetUp() override { map.Init(MapComparatorDefault<int>, &allocator); }
    void TearDown() override
    {
        map.Clear();
        // Under a reserve, Clear may keep nodes as spares. Dropping the reserve to 0 hands those
        // back too, so that the live count can reach 0.
        map.ReserveSizeSet(0);
        EXPECT_EQ(allocator.LiveCountGet(), 0);
    }
    void Fill(std::initializer_list<int> keys)
    {
        for (int key : keys)
        {
            // Values are ten times their key, so later checks can tell them apart: key 3 holds 30.
            // A failed ASSERT leaves only Fill, not the test that called it. Keys must be new to
            // the map.
            ASSERT_TRUE(map.Add(key, key * 10));
        }
    }

    // Declared before the map, so it is constructed first and destroyed last; the map is given a
    // pointer to it.
    CountingAllocator allocator;
    IntMap map;
};

// 10000 random additions, removals (by key and by iterator) and ValueGet calls, checked against
// std::map and the tree rules after every step.
void RandomOperationsRun(IntMap& map, unsigned seed)
{
    std::mt19937 random(seed);
    // The reference starts empty, so the map passed in must be empty as well.
    std::map<int, int> reference;
    for (int step = 0; step < 10000; ++step)
    {
        // With just 400 possible keys over 10000 steps, keys repeat often, which brings up refused
        // additions as well as removals of present and of missing keys.
        int key = static_cast<int>(random() % 400);
        int value = static_cast<int>(random());
        // Out of ten values, 0 to 3 add, 4 and 5 remove by key, 6 and 7 remove by iterator, and 8
        // and 9 go through ValueGet.
        int operation = static_cast<int>(random() % 10);
        if (operation < 4)
        {
            // Like Add, emplace keeps the value of a key that is already present and reports
            // false.
            bool added = reference.emplace(key, value).second;
            ASSERT_EQ(map.Add(key, value), added) << "step " << step;
        }
        else if (operation < 6)
        {
            ASSERT_EQ(map.Remove(key), reference.erase(key) == 1) << "step " << step;
        }
        else if (operation < 8)
        {
            // Remove through an iterator and check where it lands.
            IntIterator iterator = map.Find(key);
            auto found = reference.find(key);
            ASSERT_EQ(iterator.WithinCheck(), found != reference.end()) << "step " << step;
            // The iterator is itself moved by the removal, so it is compared afterwards with the
            // entry that followed the removed one.
            bool removed = map.Remove(iterator);
            ASSERT_EQ(removed, found != reference.end());
            if (removed)
            {
                // The standard erase returns the following entry, which is where the map's
                // iterator should have landed.
                auto next = reference.erase(found);
                if (next == reference.end())
                {
                    ASSERT_EQ(iterator.node, &map.tail);
                }
                else
                {
                    ASSERT_TRUE(iterator.WithinCheck());
                    ASSERT_EQ(iterator.Key(), next->first);
                }
            }
        }
        else
        {
            // Assigning through the returned reference either creates the entry or overwrites its
            // value, the same as operator[] in the reference.
            map.ValueGet(key) = value;
            reference[key] = value;
        }
        ASSERT_TRUE(TreeCheck(map)) << "step " << step;
        ASSERT_TRUE(SameAs(map, reference)) << "step " << step;
    }
    // SameAs walks forward only, so the backward direction is compared once at the end.
    std::vector<int> backward = KeysBackward(map);
    std::vector<int> expected;
    for (auto entry = reference.rbegin(); entry != reference.rend(); ++entry)
    {
        expected.push_back(entry->first);
    }
    EXPECT_EQ(backward, expected);
}

// Orders like the default comparator, but is called through the map's function pointer.
bool IntComparator(const int& a, const int& b)
{
    return a < b;
}

TEST_F(MapTest, RandomOperationsMatchStdMap)
{
    RandomOperationsRun(map, 1234);
    // Empties the map before Init gives it another comparator, and also meets the empty start that
    // the second run needs.
    map.Clear();
    map.Init(IntComparator, &allocator);
    RandomOperationsRun(map, 4321);
}

TEST_F(MapTest, SortedInsertionAndRemovalKeepTheTreeBalanced)
{
    // Increasing and decreasing runs are the worst cases for an unbalanced tree.
    for (int key = 1; key <= 1000; ++key)
    {
        map.Add(key, key);
        ASSERT_TRUE(TreeCheck(map)) << key;
    }
    // Takes out the odd keys in increasing order; the next loop takes the 500 even ones from the
    // top down, so removal is rebalanced from both ends.
    for (int key = 1; key <= 1000; key += 2)
    {
        ASSERT_TRUE(map.Remove(key));
        ASSERT_TRUE(TreeCheck(map)) << key;
    }
    for (int key = 1000; key >= 1; key -= 2)
    {
        ASSERT_TRUE(map.Remove(key));
        ASSERT_TRUE(TreeCheck(map)) << key;
    }
    EXPECT_EQ(map.SizeGet(), 0);
    // The emptied tree must end at the sentinel itself and not at a released node.
    EXPECT_EQ(map.root, map.nil);
    for (int key = 1000; key >= 1; --key)
    {
        map.Add(key, key);
        ASSERT_TRUE(TreeCheck(map)) << key;
    }
    std::vector<int> forward = KeysForward(map);
    // An ASSERT, because the loop below indexes 1000 elements.
    ASSERT_EQ(forward.size(), 1000u);
    for (int i = 0; i < 1000; ++i)
    {
        ASSERT_EQ(forward[i], i + 1);
    }
}

TEST_F(MapTest, AddKeepsThePresentValueAndWalksInOrder)
{
    Fill({5, 3, 8, 1});
    EXPECT_EQ(KeysForward(map), (std::vector<int>{1, 3, 5, 8}));
    EXPECT_EQ(KeysBackward(map), (std::vector<int>{8, 5, 3, 1}));
    // The key is present, so Add must refuse, keep the value 30 and leave the size at 4.
    EXPECT_FALSE(map.Add(3, 999));
    EXPECT_EQ(map.Find(3).Value(), 30);
    EXPECT_EQ(map.SizeGet(), 4);
    // The refused node went back to the allocator (no reserve).
    EXPECT_EQ(allocator.LiveCountGet(), 4);
}

TEST_F(MapTest, RemovalLeavesIteratorsAtOtherEntriesInPlace)
{
    Fill({5, 3, 8, 1});
    IntIterator atEight = map.Find(8);
    IntNode* eightNode = atEight.node;
    // 8 is the key directly after 5. A removal that moved the successor's key and value into the
    // node of 5 would leave atEight at a wrong or released node, so the node address is checked
    // along with the contents.
    EXPECT_TRUE(map.Remove(5));
    EXPECT_EQ(KeysForward(map), (std::vector<int>{1, 3, 8}));
    EXPECT_EQ(atEight.node, eightNode);
    EXPECT_EQ(atEight.Key(), 8);
    EXPECT_EQ(atEight.Value(), 80);
    EXPECT_FALSE(map.Remove(5));
    EXPECT_EQ(map.SizeGet(), 3);

    struct Case
    {
        int at;
        bool withinAfter;
        int keyAfter;
    };
    // Removing 3 lands on 8; removing the last entry lands on the tail.
    const Case cases[] = {{3, true, 8}, {8, false, 0}};
    // The cases share one map, so their order matters: {1, 3, 8} becomes {1, 8} after the first
    // and {1} after the second.
    for (const Case& c : cases)
    {
        IntIterator iterator = map.Find(c.at);
        ASSERT_TRUE(map.Remove(iterator));
        EXPECT_EQ(iterator.WithinCheck(), c.withinAfter) << c.at;
        if (c.withinAfter)
        {
            EXPECT_EQ(iterator.Key(), c.keyAfter);
        }
        else
        {
            EXPECT_EQ(iterator.node, &map.tail);
        }
        ASSERT_TRUE(TreeCheck(map));
    }
    EXPECT_EQ(KeysForward(map), (std::vector<int>{1}));
}

TEST_F(MapTest, IteratorsSurviveMassRemovalOfOtherKeys)
{
    std::mt19937 random(99);
    std::vector<int> keys;
    for (int i = 0; i < 600; ++i)
    {
        // The keys are the multiples of 3 from 0 to 1797. After the shuffle, the first half of
        // this list serves as the random choice of keys to remove.
        keys.push_back(i * 3);
    }
    std::shuffle(keys.begin(), keys.end(), random);
    for (int key : keys)
    {
        map.Add(key, -key);
    }
    // Hold an iterator at every entry, then remove a random half of the entries; the others'
    // iterators must keep their node, key and value, and step to the right neighbours.
    std::map<int, IntIterator> held;
    for (IntIterator iterator = map.Begin(); iterator.WithinCheck(); iterator.Next())
    {
        held[iterator.Key()] = iterator;
    }
    std::set<int> remaining(keys.begin(), keys.end());
    for (size_t i = 0; i < keys.size() / 2; ++i)
    {
        ASSERT_TRUE(map.Remove(keys[i]));
        remaining.erase(keys[i]);
        // The iterator at a removed entry is dropped, since its node no longer belongs to an
        // entry.
        held.erase(keys[i]);
        // The last check in the loop falls at i = 296 of 299, so another one follows the loop.
        if (i % 37 == 0)
        {
            ASSERT_TRUE(TreeCheck(map));
        }
    }
    ASSERT_TRUE(TreeCheck(map));
    for (auto& entry : held)
    {
        // Works on a copy, so stepping it leaves the held iterator where it was.
        IntIterator iterator = entry.second;
        ASSERT_TRUE(iterator.WithinCheck());
        ASSERT_EQ(iterator.Key(), entry.first);
        ASSERT_EQ(iterator.Value(), -entry.first);
        // The smallest remaining key above this one is the expected neighbour; for the largest key
        // there is none, and Next must leave the entries.
        auto next = remaining.upper_bound(entry.first);
        iterator.Next();
        if (next == remaining.end())
        {
            ASSERT_FALSE(iterator.WithinCheck());
        }
        else
        {
            ASSERT_EQ(iterator.Key(), *next);
        }
    }
}

TEST_F(MapTest, ValueGetAddsAValueInitialisedEntryOnce)
{
    Fill({1, 2});
    int& value = map.ValueGet(7);
    EXPECT_EQ(value, 0);
    EXPECT_EQ(map.SizeGet(), 3);
    value = 70;
    // Comparing addresses shows that the second call found the same entry, and that the reference
    // from the first call is still good.
    EXPECT_EQ(&map.ValueGet(7), &value);
    EXPECT_EQ(map.ValueGet(7), 70);
    EXPECT_EQ(map.SizeGet(), 3);
    EXPECT_EQ(map.ValueGet(2), 20);
    EXPECT_TRUE(TreeCheck(map));
}

TEST_F(MapTest, EmptyMapAndSentinelPositions)
{
    IntIterator begin = map.Begin();
    EXPECT_EQ(begin.node, &map.tail);
    EXPECT_FALSE(begin.WithinCheck());
    EXPECT_FALSE(begin.PreviousCheck());
    // A failed lookup yields the tail and not nil, so the iterator made from it simply reads as
    // outside.
    EXPECT_EQ(map.NodeGet(4, map.root), &map.tail);
    EXPECT_FALSE(map.Find(4).WithinCheck());
    EXPECT_FALSE(map.Remove(4));
    map.Clear();
    EXPECT_EQ(map.SizeGet(), 0);
    // Lookup, removal and Clear on an empty map must not allocate; the head and tail sentinels are
    // members of the map itself.
    EXPECT_EQ(allocator.allocations, 0);

    Fill({2, 4, 6});
    // Removing through an iterator at a sentinel refuses and leaves the iterator alone.
    IntIterator atTail(&map.tail, &map);
    IntIterator atHead(&map.head, &map);
    EXPECT_FALSE(map.Remove(atTail));
    EXPECT_FALSE(map.Remove(atHead));
    EXPECT_EQ(atTail.node, &map.tail);
    EXPECT_EQ(atHead.node, &map.head);
    EXPECT_EQ(map.SizeGet(), 3);

    // From the tail, Previous reaches the last entry; from the head, Next the first one.
    ASSERT_TRUE(atTail.PreviousCheck());
    atTail.Previous();
    EXPECT_EQ(atTail.Key(), 6);
    atHead.Next();
    EXPECT_EQ(atHead.Key(), 2);
    // At the first entry PreviousCheck is already false, yet Previous may still be called: it
    // moves to the head and then stays there. Next behaves the same way at the tail.
    EXPECT_FALSE(atHead.PreviousCheck());
    atHead.Previous();
    EXPECT_EQ(atHead.node, &map.head);
    atHead.Previous();
    EXPECT_EQ(atHead.node, &map.head);
    IntIterator pastEnd = map.Find(6);
    pastEnd.Next();
    EXPECT_EQ(pastEnd.node, &map.tail);
    pastEnd.Next();
    EXPECT_EQ(pastEnd.node, &map.tail);
}

TEST_F(MapTest, ClearReleasesEveryNodeAndKeepsTheMapUsable)
{
    std::mt19937 random(5);
    for (int i = 0; i < 300; ++i)
    {
        map.Add(static_cast<int>(random() % 1000), i);
    }
    // Random keys can repeat and Add refuses the repeats, so the expected count comes from the map
    // and not from the 300 calls.
    int size = map.SizeGet();
    EXPECT_EQ(allocator.LiveCountGet(), size);
    map.Clear();
    EXPECT_EQ(map.SizeGet(), 0);
    EXPECT_EQ(map.root, map.nil);
    EXPECT_EQ(allocator.LiveCountGet(), 0);
    EXPECT_FALSE(map.Begin().WithinCheck());
    Fill({3, 1, 2});
    EXPECT_EQ(KeysForward(map), (std::vector<int>{1, 2, 3}));
}

TEST_F(MapTest, SpareNodesFollowTheReserve)
{
    map.ReserveSizeSet(4);
    EXPECT_EQ(map.availableCount, 4);
    EXPECT_EQ(allocator.LiveCountGet(), 4);
    Fill({1, 2, 3, 4});
    EXPECT_EQ(map.availableCount, 0);
    // Still 4 allocations in all: the entries took the spare nodes and asked for no new ones.
    EXPECT_EQ(allocator.allocations, 4);
    // A refused Add hands its node back; with entries at the reserve it is released.
    EXPECT_FALSE(map.Add(2, 0));
    EXPECT_EQ(map.availableCount, 0);
    EXPECT_EQ(allocator.LiveCountGet(), 4);
    // Remove lowers the size first, so the node stays as a spare.
    EXPECT_TRUE(map.Remove(1));
    EXPECT_EQ(map.availableCount, 1);
    EXPECT_EQ(allocator.LiveCountGet(), 4);
    // Clear keeps at most reserve - size - spares while size still counts every entry.
    map.Clear();
    // With 3 entries and 1 spare, 4 - 3 - 1 leaves no room, so the three nodes are released and
    // just the old spare remains.
    EXPECT_EQ(map.availableCount, 1);
    EXPECT_EQ(allocator.LiveCountGet(), 1);

    struct Case
    {
        int entries;
        int reserve;
        int sparesAfter;
        // Entries plus spares, which is what the allocator still has out: 3 entries and 1 spare
        // give 4.
        int outstandingAfter;
    };
    const Case cases[] = {
        {0, 6, 6, 6}, // grows the pool
        {3, 6, 3, 6}, // entries take spares; total stays 6
        {3, 4, 1, 4}, // releases spares down to reserve - size
        {3, 2, 0, 3}, // entries above the reserve: every spare goes
        {0, 0, 0, 0},
    };
    for (const Case& c : cases)
    {
        // Brings each case to the same start, no entries and six spares, whatever the previous
        // case left behind.
        map.Clear();
        map.ReserveSizeSet(0);
        map.ReserveSizeSet(6);
        for (int i = 0; i < c.entries; ++i)
        {
            map.Add(i, i);
        }
        map.ReserveSizeSet(c.reserve);
        EXPECT_EQ(map.availableCount, c.sparesAfter) << c.entries << "/" << c.reserve;
        EXPECT_EQ(allocator.LiveCountGet(), c.outstandingAfter) << c.entries << "/" << c.reserve;
    }
}

TEST(MapKeyTest, StringAndPointerKeys)
{
    QuibMemoryInit();
    // Separate arrays, because equal string literals may share one address and the pointer-keyed
    // half needs two distinct ones.
    char first[] = "alpha";
    char second[] = "alpha";
    char other[] = "beta";

    // Ordered by text: a different pointer to an equal string finds the entry.
    Map<const char*, int> byText;
    byText.Init(StringComparator, theAllocatorDefault);
    EXPECT_TRUE(byText.Add(first, 1));
    EXPECT_TRUE(byText.Add(other, 2));
    EXPECT_FALSE(byText.Add(second, 3));
    EXPECT_EQ(byText.Find(second).Value(), 1);
    // Compares pointers, not text: the entry keeps the key it was first added with.
    EXPECT_EQ(byText.Find(second).Key(), first);
    byText.Clear();
    byText.ReserveSizeSet(0);

    // Ordered by address: equal strings at different addresses are different keys.
    Map<void*, int> byAddress;
    byAddress.Init(MapComparatorDefault<void*>, theAllocatorDefault);
    EXPECT_TRUE(byAddress.Add(first, 1));
    EXPECT_TRUE(byAddress.Add(second, 2));
    EXPECT_EQ(byAddress.SizeGet(), 2);
    EXPECT_EQ(byAddress.Find(second).Value(), 2);
    EXPECT_FALSE(byAddress.Find(other).WithinCheck());
    byAddress.Clear();
    byAddress.ReserveSizeSet(0);
}

// A comparator that takes its keys by value, as for keys that are small handles.
bool ReverseComparator(unsigned int a, unsigned int b)
{
    // Strictly greater, so equal keys order neither way and count as the same key.
    return a > b;
}

TEST(MapKeyTest, ComparatorByValueSetsTheOrder)
{
    QuibMemoryInit();
    Map<unsigned int, int, bool (*)(unsigned int, unsigned int)> map;
    map.Init(ReverseComparator, theAllocatorHeaps[HEAP_TEMP]);
    // Added as 4, 9, 1, 7, neither sorted nor reversed, so the expected 9, 7, 4, 1 can come only
    // from the comparator.
    for (unsigned int key : {4u, 9u, 1u, 7u})
    {
        map.Add(key, 0);
    }
    std::vector<unsigned int> keys;
    for (auto iterator = map.Begin(); iterator.WithinCheck(); iterator.Next())
    {
        keys.push_back(iterator.Key());
    }
    EXPECT_EQ(keys, (std::vector<unsigned int>{9, 7, 4, 1}));
    map.Clear();
    map.ReserveSizeSet(0);
}

TEST(MapDeathTest, IteratorWithoutMapOrNode)
{
    CountingAllocator allocator;
    IntMap map;
    map.Init(MapComparatorDefault<int>, &allocator);
    IntIterator empty;
    IntIterator noNode(nullptr, &map);
    // EXPECT_DEATH runs the statement in a child process, so both iterators can be used again
    // below. The patterns pin the failed condition and the function: an iterator with neither
    // pointer must stop on map before node, while Key and Value ask for the node alone.
    EXPECT_DEATH(empty.WithinCheck(), "\\(map\\), function WithinCheck, file Map");
    EXPECT_DEATH(noNode.WithinCheck(), "\\(node\\), function WithinCheck, file Map");
    EXPECT_DEATH(empty.Next(), "\\(map\\), function Next, file Map");
    EXPECT_DEATH(noNode.Next(), "\\(node\\), function Next, file Map");
    EXPECT_DEATH(empty.Previous(), "\\(map\\), function Previous, file Map");
    EXPECT_DEATH(noNode.PreviousCheck(), "\\(node\\), function PreviousCheck, file Map");
    EXPECT_DEATH(empty.Key(), "\\(node\\), function Key, file Map");
    EXPECT_DEATH(empty.Value(), "\\(node\\), function Value, file Map");
}
} // namespace
