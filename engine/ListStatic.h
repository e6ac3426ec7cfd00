#pragma once
// ListStatic: a doubly linked list of plain values with N nodes held inside the object; it
// never allocates. Its nodes point into the object, so it is neither copied nor moved. No
// internal locking: a list belongs to one thread at a time.

#include "Debug.h"
#include "ListNode.h"

#include <type_traits>

namespace Velmora
{
template <class T, int N>
class ListStatic
{
    static_assert(std::is_trivially_copyable<T>::value, "ListStatic holds plain values only");
    static_assert(N > 0, "ListStatic needs nodes");

public:
    typedef ListNode<T> Node;

    int size;
    Node head;
    Node tail;
    // Its next starts the chain of free nodes, linked through next.
    Node availableHead;
    Node nodes[N];

    ListStatic() { Init(); }
    ListStatic(const ListStatic&) = delete;
    ListStatic& operator=(const ListStatic&) = delete;

    // Sets the list up empty with every node free, the highest index handed out first.
    void Init()
    {
        size = 0;
        head.previous = nullptr;
        head.next = &tail;
        tail.previous = &head;
        tail.next = nullptr;
        availableHead.previous = nullptr;
        availableHead.next = &nodes[N - 1];
        for (int i = N - 1; i > 0; --i)
        {
            nodes[i].next = &nodes[i - 1];
        }
        nodes[0].next = nullptr;
    }

    // Takes the first free node; asserts that one exists. Its links are not set.
    Node* AvailablePop()
    {
        QUIB_ASSERT(availableHead.next);
        Node* node = availableHead.next;
        availableHead.next = node->next;
        return node;
    }

    // Links node directly after reference; asserts that reference is not the tail.
    void LinkAfter(Node* reference, Node* node)
    {
        QUIB_ASSERT(reference->next);
        node->LinkAfter(reference);
    }

    // Unlinks an element node and makes it the first free node. Asserts node.
    void NodeRemove(Node* node)
    {
        QUIB_ASSERT(node);
        NodeUnlink(node);
        node->next = availableHead.next;
        availableHead.next = node;
        --size;
    }

    // Joins node's neighbours; node's own links stay. Asserts that node is not a sentinel.
    void NodeUnlink(Node* node)
    {
        QUIB_ASSERT(node->previous && node->next);
        node->Unlink();
    }

    // The last element's slot; asserts that the list is not empty.
    T* GetBack()
    {
        QUIB_ASSERT(tail.previous && tail.previous->previous);
        return &tail.previous->value;
    }

    int SizeGet() const { return size; }
    // True when every node is in use.
    bool FullCheck() const { return size == N; }

    // Adds value as the first element; asserts that a node is free.
    void AddFront(const T& value)
    {
        Node* node = AvailablePop();
        node->value = value;
        LinkAfter(&head, node);
        ++size;
    }
};
} // namespace Velmora
