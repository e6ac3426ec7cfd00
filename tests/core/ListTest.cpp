/*
 * Runs a doubly linked List and its fixed-capacity counterpart ListStatic through GoogleTest,
 * looking at their public links and counters as well as their values. The List tests that store
 * elements call Init with a counting allocator first, so node ownership can be compared with the
 * live allocations. Both lists keep head and tail nodes that hold no element, and the walks in the
 * helpers stop at these. A List test that has set a reserve ends with Clear and then
 * ReserveSizeSet(0), because Clear alone may keep spares. The last test covers calls that must
 * abort.
 */
#include "List.h"
#include "TestSupport.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <iterator>
#include <list>
#include <random>
#include <set>
#include <vector>

using namespace Velmora;

namespace
{
using TestSupport::CountingAllocator;

// Copies the elements front to back. The walk stops at the node with a null next, which is the
// tail, so the tail's value is never read and an empty list gives an empty vector.
template <class T>
std::vector<T> Contents(List<T>& list)
{
    std::vector<T> values;
    for (ListIterator<T> iterator{list.head.next}; iterator.node->next; iterator.node = iterator.node->next)
    {
        values.push_back(iterator.node->value);
    }
    // The backward links agree.
    std::vector<T> backwards;
    for (ListNode<T>* node = list.tail.previous; node->previous; node = node->previous)
    {
        // Inserting at the beginning undoes the reversed walk, so both vectors are in
        // front-to-back order when compared.
        backwards.insert(backwards.begin(), node->value);
    }
    // EXPECT is needed here: a fatal ASSERT returns without a value and does not compile in a
    // function that returns one.
    EXPECT_EQ(values, backwards);
    return values;
}

// Counts the spares by walking the chain itself, which is linked through previous and ends at
// null. The result does not depend on availableCount, so it can be used to check that counter.
template <class T>
int SpareChainLength(List<T>& list)
{
    int count = 0;
    for (ListNode<T>* node = list.availableHead; node; node = node->previous)
    {
        ++count;
    }
    return count;
}

TEST(ListTest, AddsAtBothEnds)
{
    // Declared before the list, so it is destroyed after it and the pointer given to Init stays
    // valid for the list's whole life.
    CountingAllocator allocator;
    List<char> list;
    list.Init(&allocator);
    EXPECT_EQ(list.SizeGet(), 0);
    // In an empty list head and tail point at each other, and only their outer links are null.
    // Loops rely on those nulls to recognise the ends.
    EXPECT_EQ(list.head.previous, nullptr);
    EXPECT_EQ(list.head.next, &list.tail);
    EXPECT_EQ(list.tail.previous, &list.head);
    EXPECT_EQ(list.tail.next, nullptr);
    list.AddFront('a');
    list.AddFront('b');
    EXPECT_EQ(Contents(list), (std::vector<char>{'b', 'a'}));
    EXPECT_EQ(*list.GetBack(), 'a');
    list.Add('c');
    EXPECT_EQ(Contents(list), (std::vector<char>{'b', 'a', 'c'}));
    EXPECT_EQ(list.SizeGet(), 3);
    // Without a reserve every node goes back at once.
    list.Clear();
    EXPECT_EQ(list.SizeGet(), 0);
    EXPECT_EQ(Contents(list), std::vector<char>{});
    EXPECT_TRUE(allocator.live.empty());
    EXPECT_EQ(list.availableCount, 0);
}

TEST(ListTest, RemoveThroughAnIteratorMovesItOn)
{
    CountingAllocator allocator;
    List<int> list;
    list.Init(&allocator);
    for (int i = 1; i <= 4; ++i)
    {
        list.Add(i);
    }
    // Removing every even element while iterating.
    ListIterator<int> iterator{list.head.next};
    while (iterator.node->next)
    {
        if (iterator.node->value % 2 == 0)
        {
            // Remove already leaves the iterator on the following node, so this branch must not
            // advance it as well, or an element would be skipped. Removing 2 puts it on 3;
            // removing 4 puts it on the tail, which ends the loop.
            list.Remove(iterator);
        }
        else
        {
            iterator.node = iterator.node->next;
        }
    }
    EXPECT_EQ(Contents(list), (std::vector<int>{1, 3}));
    // At the last element the iterator ends at the tail.
    iterator.node = list.tail.previous;
    list.Remove(iterator);
    EXPECT_EQ(iterator.node, &list.tail);
    EXPECT_EQ(Contents(list), (std::vector<int>{1}));
    // Taking the oldest of a queue: GetBack, then remove the tail's previous.
    EXPECT_EQ(*list.GetBack(), 1);
    list.NodeRemove(list.tail.previous);
    EXPECT_EQ(list.SizeGet(), 0);
    EXPECT_TRUE(allocator.live.empty());
}

TEST(ListTest, SparePoolFollowsTheReserve)
{
    CountingAllocator allocator;
    List<int> list;
    list.Init(&allocator);

    // The spares are allocated at once: with no elements, a reserve of 4 makes 4 nodes, and the
    // four adds below use them up without another allocation.
    list.ReserveSizeSet(4);
    EXPECT_EQ(allocator.allocations, 4);
    EXPECT_EQ(list.availableCount, 4);
    for (int i = 0; i < 4; ++i)
    {
        list.AddFront(i);
    }
    EXPECT_EQ(allocator.allocations, 4);
    EXPECT_EQ(list.availableCount, 0);
    // availableCount + size (4, the node still counted) is not below 4: freed.
    list.NodeRemove(list.tail.previous);
    EXPECT_EQ(allocator.deallocations, 1);
    EXPECT_EQ(list.availableCount, 0);
    // Now 0 + 3 < 4: kept.
    list.NodeRemove(list.tail.previous);
    EXPECT_EQ(allocator.deallocations, 1);
    EXPECT_EQ(list.availableCount, 1);
    list.Clear();
    // Clear may keep nodes as spares while the reserve is 4, so the reserve has to drop to 0
    // before the allocator can be empty.
    list.ReserveSizeSet(0);
    EXPECT_TRUE(allocator.live.empty());

    // 3 elements and 9 spares; a reserve of 10 frees 2, then 2 frees every spare.
    list.ReserveSizeSet(12);
    for (int i = 0; i < 3; ++i)
    {
        list.Add(i);
    }
    ASSERT_EQ(list.availableCount, 9);
    // There are 3 + 9 = 12 nodes against a reserve of 10, so two spares go and 7 stay.
    list.ReserveSizeSet(10);
    EXPECT_EQ(list.availableCount, 7);
    EXPECT_EQ(allocator.live.size(), 10u);
    // The elements alone exceed this reserve, so all 7 spares are freed, but the 3 elements are
    // left untouched.
    list.ReserveSizeSet(2);
    EXPECT_EQ(list.availableCount, 0);
    EXPECT_EQ(allocator.live.size(), 3u);
    EXPECT_EQ(Contents(list), (std::vector<int>{0, 1, 2}));

    // Clear of S elements keeps at most reserveSize - S - availableCount of them.
    list.ReserveSizeSet(10);
    for (int i = 0; i < 9; ++i)
    {
        list.Add(i);
    }
    ASSERT_EQ(list.SizeGet(), 12);
    for (int i = 0; i < 4; ++i)
    {
        // Removals at sizes 12, 11 and 10 free their node, since the size is not below 10. The
        // fourth, at size 9, keeps its node as the one spare.
        list.NodeRemove(list.tail.previous);
    }
    ASSERT_EQ(list.availableCount, 1);
    ASSERT_EQ(list.SizeGet(), 8);
    // Here S is 8 with 1 spare, so 10 - 8 - 1 = 1 node is kept, which makes 2 spares.
    list.Clear();
    EXPECT_EQ(list.availableCount, 2);
    EXPECT_EQ(allocator.live.size(), 2u);

    list.ReserveSizeSet(0);
    EXPECT_TRUE(allocator.live.empty());
}

// Random operation sequences against std::list, with the pool's bounds checked at every step.
TEST(ListTest, BehavesLikeAStandardList)
{
    // The fixed seed gives the same sequence each time, so the run and step printed on a failure
    // are enough to reach it again.
    std::mt19937 random(31337);
    for (int run = 0; run < 20; ++run)
    {
        CountingAllocator allocator;
        List<int> list;
        list.Init(&allocator);
        std::list<int> model;
        for (int step = 0; step < 1000; ++step)
        {
            const int value = static_cast<int>(random() % 1000);
            // Half the steps add, a quarter try to remove one element, an eighth change the
            // reserve and about one in eighty clears, so the list tends to grow between clears.
            switch (random() % 8)
            {
                case 0:
                case 1:
                    list.AddFront(value);
                    model.push_front(value);
                    break;
                case 2:
                case 3:
                    list.Add(value);
                    model.push_back(value);
                    break;
                case 4:
                    // An empty model would make the remainder below a division by zero.
                    if (!model.empty())
                    {
                        // Remove the element at a random position through an iterator.
                        int position = static_cast<int>(random() % model.size());
                        ListIterator<int> iterator{list.head.next};
                        for (int i = 0; i < position; ++i)
                        {
                            iterator.node = iterator.node->next;
                        }
                        // Saved before the removal, because afterwards the node may be freed or
                        // relinked as a spare. For the last element this is the tail.
                        ListNode<int>* next = iterator.node->next;
                        list.Remove(iterator);
                        ASSERT_EQ(iterator.node, next);
                        model.erase(std::next(model.begin(), position));
                    }
                    break;
                case 5:
                    if (!model.empty())
                    {
                        ASSERT_EQ(*list.GetBack(), model.back());
                        list.NodeRemove(list.tail.previous);
                        model.pop_back();
                    }
                    break;
                case 6:
                    // Values from 0 to 29 can fall below or above the current size, so both
                    // trimming and filling of the pool occur.
                    list.ReserveSizeSet(static_cast<int>(random() % 30));
                    break;
                case 7:
                    if (random() % 10 == 0)
                    {
                        list.Clear();
                        model.clear();
                    }
                    break;
            }
            ASSERT_EQ(Contents(list), std::vector<int>(model.begin(), model.end())) << run << " " << step;
            ASSERT_EQ(list.SizeGet(), static_cast<int>(model.size()));
            ASSERT_EQ(SpareChainLength(list), list.availableCount);
            // Every live allocation must be either an element or a spare; a leaked or doubly freed
            // node would break this sum.
            ASSERT_EQ(allocator.live.size(), static_cast<size_t>(list.SizeGet() + list.availableCount));
            // Spares exist only below the reserve.
            ASSERT_TRUE(list.availableCount == 0 || list.availableCount + list.SizeGet() <= list.reserveSize)
                << run << " " << step;
        }
        list.Clear();
        // Clear can leave spares up to the last random reserve, so they are released before the
        // allocator is checked.
        list.ReserveSizeSet(0);
        EXPECT_TRUE(allocator.live.empty());
    }
}

// Fails once failAt allocations have succeeded. It throws before the base class counts the call,
// so the count stays at failAt and later calls fail too.
class ThrowingAllocator : public CountingAllocator
{
public:
    void* Allocate(size_t size) override
    {
        if (allocations == failAt)
        {
            throw std::bad_alloc();
        }
        return CountingAllocator::Allocate(size);
    }
    int failAt = 3;
};

TEST(ListTest, ReserveStopsAtAFailedAllocation)
{
    ThrowingAllocator allocator;
    List<int> list;
    list.Init(&allocator);
    list.Add(1);
    // Add used the first allocation. The reserve asks for nine more nodes, gets two, and the
    // fourth allocation throws.
    EXPECT_THROW(list.ReserveSizeSet(10), std::bad_alloc);
    // One element, two spares made before the failure.
    EXPECT_EQ(list.reserveSize, 3);
    EXPECT_EQ(list.availableCount, 2);
    list.Clear();
    list.ReserveSizeSet(0);
}

TEST(ListStaticTest, QueueOfFixedNodes)
{
    // Static storage keeps the 256 nodes, which are part of the object, off the stack.
    static ListStatic<int, 256> queue;
    queue.Init();
    EXPECT_EQ(queue.SizeGet(), 0);
    EXPECT_FALSE(queue.FullCheck());
    // First in at the front, first out at the back.
    for (int i = 0; i < 256; ++i)
    {
        EXPECT_FALSE(queue.FullCheck());
        queue.AddFront(i);
        if (i == 0)
        {
            // The first node handed out is the last one of the array.
            EXPECT_EQ(queue.head.next, &queue.nodes[255]);
        }
    }
    EXPECT_TRUE(queue.FullCheck());
    EXPECT_EQ(queue.SizeGet(), 256);
    // Unlike in List, availableHead is a node here, and its null next means that no spare is left.
    EXPECT_EQ(queue.availableHead.next, nullptr);
    for (int i = 0; i < 100; ++i)
    {
        EXPECT_EQ(*queue.GetBack(), i);
        queue.NodeRemove(queue.tail.previous);
    }
    EXPECT_EQ(queue.SizeGet(), 156);
    // The node freed last is handed out next.
    ListNode<int>* freed = queue.tail.previous;
    queue.NodeRemove(freed);
    queue.AddFront(1000);
    EXPECT_EQ(queue.head.next, freed);
    // Drains in order.
    std::vector<int> drained;
    while (queue.SizeGet())
    {
        drained.push_back(*queue.GetBack());
        queue.NodeRemove(queue.tail.previous);
    }
    ASSERT_EQ(drained.size(), 156u);
    // 0 to 99 left in the loop and 100 with the freed node, so 101 to 255 fill indexes 0 to 154
    // and 1000 comes last.
    EXPECT_EQ(drained.front(), 101);
    EXPECT_EQ(drained[154], 255);
    EXPECT_EQ(drained.back(), 1000);
    EXPECT_EQ(queue.head.next, &queue.tail);
    EXPECT_EQ(queue.tail.previous, &queue.head);
}

TEST(ListDeathTest, BrokenPreconditionsAbortNamingTheCheck)
{
    struct Case
    {
        std::function<void()> call;
        // A regular expression matched against the error output of the dying process, hence the
        // escaped parentheses and dots.
        const char* message;
    };
    // Static objects can be used by the lambdas without a capture. Init is not called, so Add runs
    // into the missing allocator.
    static List<int> list;
    static ListStatic<int, 4> fixed;
    static ListNode<int> loose;
    const Case cases[] = {
        {[] { list.GetBack(); },
         "\\(tail\\.previous && tail\\.previous->previous\\), function GetBack, file List\\.h"},
        {[] { list.LinkAfter(&list.tail, &loose); },
         "\\(reference->next\\), function LinkAfter, file List\\.h"},
        {[] { list.LinkBefore(&list.head, &loose); },
         "\\(reference->previous\\), function LinkBefore, file List\\.h"},
        {[] { list.NodeUnlink(&list.head); },
         "\\(node->previous && node->next\\), function NodeUnlink, file List\\.h"},
        {[] { list.NodeRemove(&list.tail); }, "\\(node->previous && node->next\\), function NodeUnlink"},
        {[] { list.NodeRemove(nullptr); }, "\\(node\\), function NodeRemove, file List\\.h"},
        {[]
         {
             ListIterator<int> iterator;
             list.Remove(iterator);
         },
         "\\(iterator\\.node\\), function Remove, file List\\.h"},
        {[] { list.Add(1); }, "\\(allocator\\), function NodeAvailableGet, file List\\.h"},
        {[] { fixed.GetBack(); },
         "\\(tail\\.previous && tail\\.previous->previous\\), function GetBack, file ListStatic\\.h"},
        {[]
         {
             // Five adds are one more than the four nodes, so the check must fail by the fifth at
             // the latest.
             for (int i = 0; i < 5; ++i)
             {
                 fixed.AddFront(i);
             }
         },
         "\\(availableHead\\.next\\), function AvailablePop, file ListStatic\\.h"},
        {[] { fixed.NodeUnlink(&fixed.tail); },
         "\\(node->previous && node->next\\), function NodeUnlink, file ListStatic\\.h"},
        {[] { fixed.LinkAfter(&fixed.tail, &loose); },
         "\\(reference->next\\), function LinkAfter, file ListStatic\\.h"},
        {[] { fixed.NodeRemove(nullptr); }, "\\(node\\), function NodeRemove, file ListStatic\\.h"},
    };
    for (const Case& c : cases)
    {
        // The call runs in a child process, so its abort and any changes it makes to the lists do
        // not reach the following cases.
        EXPECT_DEATH(c.call(), c.message);
    }
}
} // namespace
