#pragma once
// A node of the engine's doubly linked lists and an iterator over them.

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
