#pragma once
// A node of the engine's doubly linked lists, its linking and unlinking, and an iterator over
// them. The links are rewritten without checks: the lists check their sentinels first.

namespace Velmora
{
template <class T>
class ListNode
{
public:
    // Null only in the head sentinel.
    ListNode* previous;
    // Null only in the tail sentinel.
    ListNode* next;
    T value;

    // Links this node directly after reference, which is not the tail.
    void LinkAfter(ListNode* reference)
    {
        previous = reference;
        next = reference->next;
        reference->next->previous = this;
        reference->next = this;
    }

    // Links this node directly before reference, which is not the head.
    void LinkBefore(ListNode* reference)
    {
        next = reference;
        previous = reference->previous;
        reference->previous->next = this;
        reference->previous = this;
    }

    // Joins this node's neighbours (it is no sentinel); its own links stay.
    void Unlink()
    {
        previous->next = next;
        next->previous = previous;
    }
};

// Starts at a list's head.next; it is at an element while node->next is set (the tail has
// none) and steps to node->next.
template <class T>
class ListIterator
{
public:
    ListNode<T>* node = nullptr;
};
} // namespace Velmora
