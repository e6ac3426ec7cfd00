#pragma once
// List: the engine's doubly linked list of plain values between two sentinel nodes held in the
// list, with nodes from an allocator that its owner sets in Init and a bounded pool of spare
// nodes. A list of pointers never deletes what they point at. The destructor releases
// nothing: owners call Clear and ReserveSizeSet(0). The sentinels point at each other, so a
// list is neither copied nor moved. No internal locking: a list belongs to one thread at a time.

#include "Allocator.h"
#include "Debug.h"
#include "ListNode.h"
#include "ListStatic.h"

#include <type_traits>

namespace Velmora
{
template <class T>
class List
{
    static_assert(std::is_trivially_copyable<T>::value, "List holds plain values only");

public:
    typedef ListNode<T> Node;

    int size;
    // Bound on elements plus spare nodes.
    int reserveSize;
    int availableCount;
    Node head;
    Node tail;
    // Spare nodes, chained through previous.
    Node* availableHead;
    Allocator* allocator;

    List() { Init(nullptr); }
    List(const List&) = delete;
    List& operator=(const List&) = delete;

    // Sets the list up empty, with no reserve, no spares and the given node allocator. Nodes the
    // list held before are forgotten, so owners empty it first.
    void Init(Allocator* nodeAllocator)
    {
        size = 0;
        reserveSize = 0;
        availableCount = 0;
        head.previous = nullptr;
        head.next = &tail;
        tail.previous = &head;
        tail.next = nullptr;
        availableHead = nullptr;
        allocator = nodeAllocator;
    }

    // A spare node, or a new one from the allocator; its links are not set.
    Node* NodeAvailableGet()
    {
        if (availableHead)
        {
            Node* node = availableHead;
            availableHead = node->previous;
            --availableCount;
            return node;
        }
        QUIB_ASSERT(allocator);
        return static_cast<Node*>(allocator->Allocate(sizeof(Node)));
    }

    // Keeps node as a spare while spares plus elements (node still counted) stay below the
    // reserve; otherwise gives it back to the allocator.
    void NodeAvailableSet(Node* node)
    {
        if (availableCount + size < reserveSize)
        {
            node->previous = availableHead;
            availableHead = node;
            ++availableCount;
            return;
        }
        allocator->Deallocate(node);
    }

    // Links node directly after reference; asserts that reference is not the tail.
    void LinkAfter(Node* reference, Node* node)
    {
        QUIB_ASSERT(reference->next);
        node->LinkAfter(reference);
    }

    // Links node directly before reference; asserts that reference is not the head.
    void LinkBefore(Node* reference, Node* node)
    {
        QUIB_ASSERT(reference->previous);
        node->LinkBefore(reference);
    }

    // Joins node's neighbours; node's own links stay. Asserts that node is not a sentinel.
    void NodeUnlink(Node* node)
    {
        QUIB_ASSERT(node->previous && node->next);
        node->Unlink();
    }

    // Unlinks an element node and gives it back. Asserts node.
    void NodeRemove(Node* node)
    {
        QUIB_ASSERT(node);
        NodeUnlink(node);
        NodeAvailableSet(node);
        --size;
    }

    // Removes the iterator's element, first moving the iterator to the next node (the tail
    // after the last element). Asserts iterator.node.
    void Remove(ListIterator<T>& iterator)
    {
        QUIB_ASSERT(iterator.node);
        Node* node = iterator.node;
        if (node->next)
        {
            iterator.node = node->next;
        }
        NodeRemove(node);
    }

    // The last element's slot; asserts that the list is not empty.
    T* GetBack()
    {
        QUIB_ASSERT(tail.previous && tail.previous->previous);
        return &tail.previous->value;
    }

    // Gives every element node back, first to last, and empties the list.
    void Clear()
    {
        Node* node = head.next;
        while (node != &tail)
        {
            Node* next = node->next;
            NodeAvailableSet(node);
            node = next;
        }
        size = 0;
        head.next = &tail;
        tail.previous = &head;
    }

    // Sets the bound on elements plus spares, making or freeing spares to match it. When an
    // allocation throws, the bound becomes what is held and the exception continues.
    void ReserveSizeSet(int newReserveSize)
    {
        reserveSize = newReserveSize;
        const int total = size + availableCount;
        if (total < newReserveSize)
        {
            QUIB_ASSERT(allocator);
            int made = 0;
            try
            {
                for (; made < newReserveSize - total; ++made)
                {
                    NodeAvailableSet(static_cast<Node*>(allocator->Allocate(sizeof(Node))));
                }
            }
            catch (...)
            {
                reserveSize = total + made;
                throw;
            }
        }
        else if (total > newReserveSize && availableCount > 0)
        {
            int excess = total - newReserveSize;
            int count = availableCount < excess ? availableCount : excess;
            for (int i = 0; i < count; ++i)
            {
                allocator->Deallocate(NodeAvailableGet());
            }
        }
    }

    // Adds value as the first element.
    void AddFront(const T& value)
    {
        Node* node = NodeAvailableGet();
        node->value = value;
        LinkAfter(&head, node);
        ++size;
    }

    // Adds value as the last element.
    void Add(const T& value)
    {
        Node* node = NodeAvailableGet();
        node->value = value;
        LinkBefore(&tail, node);
        ++size;
    }

    int SizeGet() const { return size; }
};
} // namespace Velmora
