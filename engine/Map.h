#pragma once
// The ordered map: keys of type K to values of type V in the order of a comparator function.
//
// A balanced search tree of the AA kind (every node carries a level; Skew and Split restore the
// balance) with parent links, so that iterators step both ways without a stack, and a pool of
// spare nodes. Keys and values are plain values copied by assignment; the map never owns what a
// pointer key or value points at. Removal relinks nodes and never moves an entry into another
// node, so iterators at other entries stay valid.
//
// No locking: one thread at a time. The owner sets the map up with Init and releases it with
// Clear followed by ReserveSizeSet(0); the destructor releases nothing.

#include "Allocator.h"
#include "Debug.h"

#include <cstdint>
#include <functional>
#include <new>
#include <type_traits>

namespace Velmora
{
// ---- Comparator and nodes -------------------------------------------------------------------
// Orders keys by their own operator< (integers and pointers unsigned, pointers by address).
template <class K>
bool MapComparatorDefault(const K& a, const K& b)
{
    return std::less<K>()(a, b);
}

template <class K, class V, class Comparator>
struct MapNode
{
    K key;
    V value;
    // 1 at the bottom of the tree, 0 only in the nil sentinel.
    int32_t level;
    // A missing child, and the root's parent, is the map's nil sentinel, never null.
    MapNode* parent;
    MapNode* left;
    MapNode* right;
};

template <class K, class V, class Comparator = bool (*)(const K&, const K&)>
class Map;

// ---- Iterators ------------------------------------------------------------------------------
// A position in a map: at an entry, or at the map's head (before the first entry) or tail
// (after the last). Valid across Add and across the removal of other entries.
template <class K, class V, class Comparator = bool (*)(const K&, const K&)>
class MapIterator
{
public:
    typedef MapNode<K, V, Comparator> Node;
    typedef Map<K, V, Comparator> MapType;

    MapIterator() : node(nullptr), map(nullptr) {}
    MapIterator(Node* node, MapType* map) : node(node), map(map) {}

    // True when the iterator is at an entry.
    bool WithinCheck() const
    {
        QUIB_ASSERT(map);
        QUIB_ASSERT(node);
        return node != &map->head && node != &map->tail;
    }
    // Steps to the next entry, or to the tail.
    void Next()
    {
        QUIB_ASSERT(map);
        QUIB_ASSERT(node);
        node = map->NodeNextGet(node);
    }
    // Steps to the previous entry, or to the head.
    void Previous()
    {
        QUIB_ASSERT(map);
        QUIB_ASSERT(node);
        node = map->NodePreviousGet(node);
    }
    // True when an entry lies before the current position; does not move.
    bool PreviousCheck() const
    {
        QUIB_ASSERT(map);
        QUIB_ASSERT(node);
        return map->NodePreviousGet(node) != &map->head;
    }
    K Key() const
    {
        QUIB_ASSERT(node);
        return node->key;
    }
    // The current entry's value, which may be changed in place.
    V& Value() const
    {
        QUIB_ASSERT(node);
        return node->value;
    }

    Node* node;
    MapType* map;
};

// ---- The map --------------------------------------------------------------------------------
template <class K, class V, class Comparator>
class Map
{
public:
    typedef MapNode<K, V, Comparator> Node;
    typedef MapIterator<K, V, Comparator> Iterator;

    // An empty map without comparator or allocator; Init makes it usable.
    Map()
        : size(0), reserveSize(0), availableCount(0), comparator(), allocator(nullptr), root(&nilNode),
          nilNode(), nil(&nilNode), head(), tail(), availableHead(nullptr)
    {
        SentinelsSet();
    }
    Map(const Map&) = delete;
    Map& operator=(const Map&) = delete;

    // Sets up an empty map that holds no nodes (also on zeroed memory). Main or owning thread.
    void Init(Comparator comparator, Allocator* allocator)
    {
        size = 0;
        reserveSize = 0;
        availableCount = 0;
        this->comparator = comparator;
        this->allocator = allocator;
        nil = &nilNode;
        root = nil;
        nilNode.value = V();
        SentinelsSet();
        availableHead = nullptr;
    }

    // ---- Entries ----------------------------------------------------------------------------
    // Adds a copy of (key, value) and returns true; returns false and leaves the stored value
    // unchanged when the key is present.
    bool Add(const K& key, const V& value)
    {
        Node* node = NodeAvailableGet();
        node->key = key;
        node->value = value;
        bool added = true;
        root = NodeAdd(node, root, added);
        if (added)
        {
            ++size;
        }
        else
        {
            NodeAvailableSet(node);
        }
        return added;
    }

    // Removes the entry with that key: true; false, changing nothing, when it is absent.
    bool Remove(const K& key)
    {
        Node* deleted = nil;
        Node* last = nil;
        Node* replacement = nil;
        root = NodeRemove(key, root, deleted, last, replacement);
        if (deleted == nil)
        {
            return false;
        }
        --size;
        NodeAvailableSet(deleted);
        return true;
    }

    // Removes the entry at the iterator and moves the iterator to the entry that followed it, or
    // to the tail. False, with the iterator unchanged, at the head or the tail or when the key is
    // no longer present.
    bool Remove(Iterator& iterator)
    {
        Node* node = iterator.node;
        if (node == &tail || node == &head)
        {
            return false;
        }
        // The successor keeps its own node through the removal (nodes are relinked, never
        // copied), so it is the entry with the following key afterwards.
        Node* next = NodeNextGet(node);
        K key = node->key;
        if (!Remove(key))
        {
            return false;
        }
        iterator.node = next;
        return true;
    }

    // The node with that key in the subtree under start (callers pass root), or &tail.
    Node* NodeGet(const K& key, Node* start)
    {
        return ComparatorDispatch([&](const auto& compare) { return NodeGetWith(compare, key, start); });
    }

    // The stored value of the key; when absent, the key is first added with a value-initialised
    // value (the nil sentinel's).
    V& ValueGet(const K& key)
    {
        Node* node = NodeGet(key, root);
        if (node == &tail)
        {
            // Adding an absent key always succeeds, and the new node holds the entry.
            node = NodeAvailableGet();
            node->key = key;
            node->value = nilNode.value;
            bool added = true;
            root = NodeAdd(node, root, added);
            ++size;
        }
        return node->value;
    }

    // Removes every entry; nodes go to the spare pool while it is below the reserve, else back
    // to the allocator. Children are given back before their parents.
    void Clear()
    {
        if (size != 0)
        {
            Node* node = NodePostorderNextGet(&head);
            while (node != &tail)
            {
                Node* next = NodePostorderNextGet(node);
                NodeAvailableSet(node);
                node = next;
            }
        }
        size = 0;
        root = nil;
    }

    // ---- Spare nodes ------------------------------------------------------------------------
    // Sets the bound on entries plus spares and allocates or releases spares to match. When an
    // allocation fails (null or an exception, which goes on to the caller) the bound is lowered to
    // what was reached.
    void ReserveSizeSet(int reserveSize)
    {
        this->reserveSize = reserveSize;
        int total = size + availableCount;
        if (total < reserveSize)
        {
            int made = 0;
            try
            {
                for (; made < reserveSize - total; ++made)
                {
                    Node* node = NodeAllocate();
                    if (!node)
                    {
                        this->reserveSize = total + made;
                        return;
                    }
                    NodeAvailableSet(node);
                }
            }
            catch (...)
            {
                this->reserveSize = total + made;
                throw;
            }
        }
        else if (total > reserveSize && availableCount > 0)
        {
            int count = total - reserveSize < availableCount ? total - reserveSize : availableCount;
            for (int i = 0; i < count; ++i)
            {
                Node* node = availableHead;
                availableHead = node->right;
                --availableCount;
                NodeRelease(node);
            }
        }
    }

    // A spare node or a new one, set to level 1 with nil links. Stops the program when the
    // allocator has no memory.
    Node* NodeAvailableGet()
    {
        Node* node;
        if (availableHead)
        {
            node = availableHead;
            availableHead = node->right;
            --availableCount;
        }
        else
        {
            node = NodeAllocate();
            QUIB_ASSERT(node);
        }
        node->level = 1;
        node->parent = nil;
        node->left = nil;
        node->right = nil;
        return node;
    }

    // Keeps the node as a spare while spares plus entries are below the reserve, else releases it.
    void NodeAvailableSet(Node* node)
    {
        if (availableCount + size < reserveSize)
        {
            node->right = availableHead;
            availableHead = node;
            ++availableCount;
        }
        else
        {
            NodeRelease(node);
        }
    }

    // A new node from the allocator with its key and value constructed; null when the allocator
    // has no memory.
    Node* NodeAllocate()
    {
        void* block = allocator->Allocate(sizeof(Node));
        if (!block)
        {
            return nullptr;
        }
        return new (block) Node;
    }

    // ---- Insertion --------------------------------------------------------------------------
    // Inserts newNode into the subtree t and returns the subtree's new root; sets added to false
    // and changes nothing when the key is present.
    Node* NodeAdd(Node* newNode, Node* t, bool& added)
    {
        return ComparatorDispatch([&](const auto& compare)
                                  { return NodeAddWith(compare, newNode, t, added); });
    }

private:
    // The insertion runs down the search path, links the new node at its bottom and then goes back
    // up through the parent links, doing at each node what a recursive insertion does after its
    // recursive call returns.
    template <class Compare>
    Node* NodeAddWith(const Compare& compare, Node* newNode, Node* start, bool& added)
    {
        if (start == nil)
        {
            return newNode;
        }
        Node* t = start;
        for (;;)
        {
            if (compare(newNode->key, t->key))
            {
                if (t->left == nil)
                {
                    t->left = newNode;
                    break;
                }
                t = t->left;
            }
            else if (compare(t->key, newNode->key))
            {
                if (t->right == nil)
                {
                    t->right = newNode;
                    break;
                }
                t = t->right;
            }
            else
            {
                // Present: nothing changes, and rebalancing an unchanged tree changes nothing.
                added = false;
                return start;
            }
        }
        newNode->parent = t;
        // Once two nodes in a row come back as the same node at the same level, the nodes above
        // see the same children and grandchildren as before and stay unchanged.
        bool previousUnchanged = false;
        for (;;)
        {
            int32_t level = t->level;
            Node* up = t->parent;
            Node* result = Skew(t);
            result->parent = up;
            result = Split(result);
            result->parent = up;
            if (t == start)
            {
                return result;
            }
            bool unchanged = result == t && result->level == level;
            if (up->left == t)
            {
                up->left = result;
            }
            else
            {
                up->right = result;
            }
            if (unchanged && previousUnchanged)
            {
                return start;
            }
            previousUnchanged = unchanged;
            t = up;
        }
    }

public:
    // ---- Removal ----------------------------------------------------------------------------
    // Removes the node with the key from the subtree t and returns the subtree's new root.
    // deleted: the last node of the search path at which the search went right (the entry to
    // remove when its key is equal); last: the bottom of the search path; replacement: the node
    // (deleted's in-order successor) that is relinked into deleted's place. Nodes are relinked,
    // never copied into one another, so every other entry stays in its own node.
    Node* NodeRemove(const K& key, Node* t, Node*& deleted, Node*& last, Node*& replacement)
    {
        return ComparatorDispatch([&](const auto& compare)
                                  { return NodeRemoveWith(compare, key, t, deleted, last, replacement); });
    }

private:
    // The removal runs down the search path and then back up it through the parent links, doing
    // at each node what a recursive removal does after its recursive call returns.
    template <class Compare>
    Node* NodeRemoveWith(const Compare& compare, const K& key, Node* start, Node*& deleted, Node*& last,
                         Node*& replacement)
    {
        if (start == nil)
        {
            return nil;
        }
        for (Node* t = start; t != nil;)
        {
            last = t;
            if (compare(key, t->key))
            {
                t = t->left;
            }
            else
            {
                deleted = t;
                t = t->right;
            }
        }
        // The search went right at deleted, so its key is equal unless it orders before key.
        if (deleted == nil || compare(deleted->key, key))
        {
            // Absent: nothing changes, and rebalancing an unchanged tree changes nothing.
            deleted = nil;
            return start;
        }
        // The bottom of the path: its right child takes its place. When it is not deleted itself,
        // it becomes the replacement and takes deleted's level, parent and children.
        Node* node = last;
        Node* up = node->parent;
        Node* child = last->right;
        if (last != deleted)
        {
            replacement = last;
            last->level = deleted->level;
            last->parent = deleted->parent;
            last->left = deleted->left;
            if (last->left != nil)
            {
                last->left->parent = last;
            }
            if (deleted->right != last)
            {
                last->right = deleted->right;
                if (last->right != nil)
                {
                    last->right->parent = last;
                }
            }
        }
        // Up the path: node is the path's node below up, child the new root of the subtree that
        // node headed. A path node's parent is changed below it only by the relinking above,
        // which gives deleted's right child the replacement as parent.
        // Once deleted is passed and a subtree comes back with the same root at the same level, the
        // rest of the path was balanced before and stays unchanged.
        bool deletedPassed = last == deleted;
        int32_t nodeLevel = 0;
        while (node != start)
        {
            if (deletedPassed && child == node && child->level == nodeLevel)
            {
                return start;
            }
            Node* pathNode = up;
            nodeLevel = pathNode->level;
            up = pathNode->parent;
            if (up == replacement && replacement != nil)
            {
                up = deleted;
            }
            Node* t = pathNode;
            if (t->left == node)
            {
                t->left = child;
            }
            else
            {
                if (t == deleted && replacement != nil)
                {
                    // The replacement already carries t's level, parent and left child.
                    t = replacement;
                }
                t->right = child;
            }
            if (child != nil)
            {
                child->parent = t;
            }
            child = RemoveRebalance(t);
            deletedPassed = deletedPassed || pathNode == deleted;
            node = pathNode;
        }
        return child;
    }

    // Restores the AA rules at t after a removal below it; returns the subtree's new root.
    Node* RemoveRebalance(Node* t)
    {
        if (t->left->level < t->level - 1 || t->right->level < t->level - 1)
        {
            --t->level;
            if (t->right->level > t->level)
            {
                t->right->level = t->level;
            }
            Node* p = t->parent;
            t = Skew(t);
            t->parent = p;
            if (t->right != nil)
            {
                t->right = Skew(t->right);
                t->right->parent = t;
                Node* rightRight = Skew(t->right->right);
                t->right->right = rightRight;
                if (rightRight != nil)
                {
                    rightRight->parent = t->right;
                }
            }
            p = t->parent;
            t = Split(t);
            t->parent = p;
            if (t->right != nil)
            {
                t->right = Split(t->right);
                t->right->parent = t;
            }
        }
        return t;
    }

public:
    // ---- Balancing and walking --------------------------------------------------------------
    // Rotates right when t's left child has t's level; the caller sets the result's parent.
    Node* Skew(Node* t)
    {
        if (t == nil)
        {
            return nil;
        }
        Node* l = t->left;
        if (l == nil || l->level != t->level)
        {
            return t;
        }
        t->left = l->right;
        if (t->left != nil)
        {
            t->left->parent = t;
        }
        l->right = t;
        t->parent = l;
        return l;
    }

    // Rotates left and raises the new top when t's right child's right child has t's level; the
    // caller sets the result's parent.
    Node* Split(Node* t)
    {
        if (t == nil)
        {
            return nil;
        }
        Node* r = t->right;
        if (r->right->level != t->level)
        {
            return t;
        }
        t->right = r->left;
        if (t->right != nil)
        {
            t->right->parent = t;
        }
        r->left = t;
        t->parent = r;
        ++r->level;
        return r;
    }

    // The in-order successor: the first entry after the head; the tail after the last entry.
    Node* NodeNextGet(Node* node)
    {
        if (node == nil || node == &tail || size == 0)
        {
            return &tail;
        }
        if (node == &head)
        {
            return LeftmostGet(root);
        }
        if (node->right != nil)
        {
            return LeftmostGet(node->right);
        }
        for (;;)
        {
            Node* p = node->parent;
            if (p == nil)
            {
                return &tail;
            }
            if (node == p->left)
            {
                return p;
            }
            node = p;
        }
    }

    // The in-order predecessor: the last entry before the tail; the head before the first entry.
    Node* NodePreviousGet(Node* node)
    {
        if (node == nil || node == &head || size == 0)
        {
            return &head;
        }
        if (node == &tail)
        {
            return RightmostGet(root);
        }
        if (node->left != nil)
        {
            return RightmostGet(node->left);
        }
        for (;;)
        {
            Node* p = node->parent;
            if (p == nil)
            {
                return &head;
            }
            if (node == p->right)
            {
                return p;
            }
            node = p;
        }
    }

    // The post-order successor: the first node in post-order after the head; the tail after the
    // root.
    Node* NodePostorderNextGet(Node* node)
    {
        if (node == nil || node == &tail || size == 0)
        {
            return &tail;
        }
        if (node == &head)
        {
            return PostorderFirstGet(root);
        }
        Node* p = node->parent;
        if (p == nil)
        {
            return &tail;
        }
        if (node == p->right || p->right == nil)
        {
            return p;
        }
        return PostorderFirstGet(p->right);
    }

    // The iterator at the first entry in key order, or at the tail when the map is empty.
    Iterator Begin() { return Iterator(NodeNextGet(&head), this); }
    // The iterator at the entry with that key, or at the tail.
    Iterator Find(const K& key) { return Iterator(NodeGet(key, root), this); }
    int SizeGet() const { return size; }

    int32_t size;
    int32_t reserveSize;
    int32_t availableCount;
    Comparator comparator;
    Allocator* allocator;
    Node* root;
    // Level 0, linked to itself; its value is the default value of ValueGet.
    Node nilNode;
    Node* nil;
    // The positions before the first and after the last entry.
    Node head;
    Node tail;
    // Spare nodes, chained through their right field.
    Node* availableHead;

private:
    // ---- Helpers ----------------------------------------------------------------------------
    typedef bool (*ComparatorDefaultType)(const K&, const K&);

    // Runs function with the comparator. The default comparator is passed as its inline form, so
    // that searches of the common maps make no call per step.
    template <class Function>
    auto ComparatorDispatch(const Function& function)
    {
        if constexpr (std::is_same<Comparator, ComparatorDefaultType>::value)
        {
            if (comparator == static_cast<ComparatorDefaultType>(MapComparatorDefault<K>))
            {
                return function(std::less<K>());
            }
        }
        return function(comparator);
    }

    // One comparison per level: the lowest node whose key does not order before key, then a test
    // for equality.
    template <class Compare>
    Node* NodeGetWith(const Compare& compare, const K& key, Node* start)
    {
        Node* candidate = nil;
        Node* t = start;
        while (t != nil)
        {
            if (compare(t->key, key))
            {
                t = t->right;
            }
            else
            {
                candidate = t;
                t = t->left;
            }
        }
        if (candidate != nil && !compare(key, candidate->key))
        {
            return candidate;
        }
        return &tail;
    }

    void SentinelsSet()
    {
        nilNode.level = 0;
        nilNode.parent = &nilNode;
        nilNode.left = &nilNode;
        nilNode.right = &nilNode;
        head.level = 1;
        head.parent = nullptr;
        head.left = nullptr;
        head.right = nullptr;
        tail.level = 1;
        tail.parent = nullptr;
        tail.left = nullptr;
        tail.right = nullptr;
    }

    Node* LeftmostGet(Node* t)
    {
        while (t->left != nil)
        {
            t = t->left;
        }
        return t;
    }

    Node* RightmostGet(Node* t)
    {
        while (t->right != nil)
        {
            t = t->right;
        }
        return t;
    }

    Node* PostorderFirstGet(Node* t)
    {
        for (;;)
        {
            if (t->left != nil)
            {
                t = t->left;
            }
            else if (t->right != nil)
            {
                t = t->right;
            }
            else
            {
                return t;
            }
        }
    }

    void NodeRelease(Node* node)
    {
        node->~Node();
        allocator->Deallocate(node);
    }
};
} // namespace Velmora
