#pragma once
// Table: the engine's growable array of plain values, with storage from an allocator that its
// owner sets before the table first grows. Elements are copied as bytes; no constructor or
// destructor runs on them, and a table of pointers never deletes what they point at. The
// destructor releases nothing: owners call Deinit. No internal locking: a table belongs to one
// thread at a time.

#include "Allocator.h"
#include "Debug.h"
#include "TableStatic.h"

#include <climits>
#include <cstdint>
#include <cstring>
#include <functional>
#include <type_traits>

namespace Velmora
{
// Growth: capacity * 2 + 8, repeated until the new size fits (8, 24, 56, 120, ... from empty).
template <class T>
class TableExpansionPolicyDefault
{
public:
    // The capacity to grow to from capacity so that newSize elements fit; never above INT_MAX.
    static int CapacityNextGet(int capacity, int64_t newSize)
    {
        int64_t newCapacity = capacity;
        while (newCapacity < newSize)
        {
            newCapacity = newCapacity * 2 + 8;
        }
        return newCapacity > INT_MAX ? INT_MAX : static_cast<int>(newCapacity);
    }
};

template <class T, class Policy = TableExpansionPolicyDefault<T>>
class Table
{
    static_assert(std::is_trivially_copyable<T>::value, "Table holds plain values only");

public:
    int size = 0;
    int capacity = 0;
    T* data = nullptr;
    Allocator* allocator = nullptr;

    // Appends a copy of value (which may be an element of this table). Growing needs the allocator.
    void Add(const T& value)
    {
        // A local count: a store through data may alias the int fields when T is int.
        const int count = size;
        if (__builtin_expect(count < capacity, 1))
        {
            data[count] = value;
            size = count + 1;
            return;
        }
        AddGrow(value);
    }

    // Inserts a copy of value at index (0 is the front); value may be an element of this table.
    void Insert(const T& value, int index) { AddCount(&value, 1, index); }

    // Inserts copies of values[0..newValueCount) at insertionIndex, moving the elements from
    // there on up. The values may lie in the table itself. Asserts a positive count and a valid
    // index; a table that must grow asserts its allocator.
    void AddCount(const T* values, int newValueCount, int insertionIndex)
    {
        QUIB_ASSERT(newValueCount > 0);
        QUIB_ASSERT(insertionIndex >= 0);
        QUIB_ASSERT(insertionIndex <= size);
        const int64_t newSize = static_cast<int64_t>(size) + newValueCount;
        QUIB_ASSERT(newSize <= INT_MAX);
        if (newSize <= capacity)
        {
            TableHelper::InsertInPlace(data, size, capacity, values, newValueCount, insertionIndex);
            size = static_cast<int>(newSize);
            return;
        }
        QUIB_ASSERT(allocator);
        const int newCapacity = Policy::CapacityNextGet(capacity, newSize);
        T* newData = static_cast<T*>(allocator->Allocate(BytesGet(newCapacity)));
        // The old block is read before it is released, so the values may lie in it.
        CopyBytes(newData, data, insertionIndex);
        CopyBytes(newData + insertionIndex, values, newValueCount);
        CopyBytes(newData + insertionIndex + newValueCount, data + insertionIndex, size - insertionIndex);
        if (data && allocator)
        {
            allocator->Deallocate(data);
        }
        data = newData;
        capacity = newCapacity;
        size = static_cast<int>(newSize);
    }

    // Removes the element at index, moving later elements down; the storage stays. Asserts a
    // valid index.
    void RemoveIndex(int index)
    {
        QUIB_ASSERT(index < size);
        QUIB_ASSERT(index >= 0);
        memmove(static_cast<void*>(data + index), data + index + 1,
                static_cast<size_t>(size - index - 1) * sizeof(T));
        --size;
    }

    // Removes the first element equal to value; false (nothing changed) when there is none.
    bool Remove(const T& value)
    {
        int index = FindIndex(value);
        if (index < 0)
        {
            return false;
        }
        RemoveIndex(index);
        return true;
    }

    // The slot of the first element equal to value, or null.
    T* Find(const T& value)
    {
        int index = FindIndex(value);
        return index < 0 ? nullptr : &data[index];
    }

    // The index of the first element equal to value, or -1.
    int FindIndex(const T& value) const
    {
        for (int i = 0; i < size; ++i)
        {
            if (data[i] == value)
            {
                return i;
            }
        }
        return -1;
    }

    // The slot of the first element; asserts storage and an element.
    T* GetFront()
    {
        QUIB_ASSERT(data);
        QUIB_ASSERT(size > 0);
        return data;
    }

    // The slot of the last element; asserts storage and an element.
    T* GetBack()
    {
        QUIB_ASSERT(data);
        QUIB_ASSERT(size > 0);
        return data + size - 1;
    }

    // The last element's value (a table used as a stack); asserts as GetBack.
    T Peek() { return *GetBack(); }

    // Unchecked: callers check the bounds.
    T& operator[](int index) { return data[index]; }
    const T& operator[](int index) const { return data[index]; }

    int SizeGet() const { return size; }
    bool EmptyCheck() const { return size == 0; }
    // Empties the table; storage and capacity stay.
    void Clear() { size = 0; }

    // Makes room for count elements; nothing when the capacity already suffices.
    void Reserve(int count)
    {
        if (capacity < count)
        {
            CapacitySet(count, false);
        }
    }

    // Sets the number of elements in use, growing as needed; newly used slots keep whatever
    // they held and the caller fills them. Asserts count >= 0.
    void SizeSet(int count)
    {
        QUIB_ASSERT(count >= 0);
        Reserve(count);
        size = count;
    }

    // Replaces the storage by a new block of exactly newCapacity slots (none for 0). Without
    // truncate the capacity is raised to the size, so no element is lost; with it the elements
    // from newCapacity on are dropped. Asserts the allocator and newCapacity >= 0.
    void CapacitySet(int newCapacity, bool truncate = false)
    {
        QUIB_ASSERT(allocator);
        QUIB_ASSERT(newCapacity >= 0);
        if (!truncate && newCapacity < size)
        {
            newCapacity = size;
        }
        const int newSize = size < newCapacity ? size : newCapacity;
        T* newData = CopyTableData(data, newSize, newCapacity, allocator);
        if (data && allocator)
        {
            allocator->Deallocate(data);
        }
        data = newData;
        capacity = newCapacity;
        size = newSize;
    }

    // Gives the storage back and clears allocator, storage, size and capacity. May be repeated.
    void Deinit()
    {
        if (data && allocator)
        {
            allocator->Deallocate(data);
        }
        allocator = nullptr;
        data = nullptr;
        size = 0;
        capacity = 0;
    }

    // Sorts in place, not stable: comparator(a, b) is true when a must come before b and false
    // for equal elements. Allocates nothing.
    template <class Comparator>
    void Sort(Comparator comparator)
    {
        if (data && size >= 2)
        {
            QuickSortSpan(&data[0], &data[size - 1], comparator);
        }
    }

    // Sorts in place keeping the order of equal elements, with two temporary blocks of
    // tempAllocator that are given back before returning. Asserts tempAllocator.
    template <class Comparator>
    void SortStable(Comparator comparator, Allocator* tempAllocator)
    {
        QUIB_ASSERT(tempAllocator);
        if (!data || size < 2)
        {
            return;
        }
        T* copy = CopyTableData(data, size, capacity, tempAllocator);
        Table<T*> slots;
        slots.allocator = tempAllocator;
        slots.SizeSet(size);
        for (int i = 0; i < size; ++i)
        {
            slots[i] = copy + i;
        }
        slots.Sort(SortStableComparatorWrapper<Comparator>(comparator));
        for (int i = 0; i < size; ++i)
        {
            data[i] = *slots[i];
        }
        slots.Deinit();
        tempAllocator->Deallocate(copy);
    }

    // A new block of capacity slots from allocator with source[0..count) at its start; null for
    // capacity 0.
    static T* CopyTableData(const T* source, int count, int capacity, Allocator* allocator)
    {
        if (capacity == 0)
        {
            return nullptr;
        }
        T* block = static_cast<T*>(allocator->Allocate(BytesGet(capacity)));
        if (source && count > 0)
        {
            CopyBytes(block, source, count);
        }
        return block;
    }

    // Sorts the inclusive span [first, last].
    template <class Comparator>
    static void QuickSortSpan(T* first, T* last, Comparator& comparator)
    {
        while (first < last)
        {
            const ptrdiff_t distance = last - first;
            if (distance == 1)
            {
                if (comparator(*last, *first))
                {
                    SwapValues(first, last);
                }
                return;
            }
            T* middle = first + distance / 2;
            if (comparator(*first, *middle))
            {
                SwapValues(first, middle);
            }
            if (comparator(*last, *first))
            {
                SwapValues(first, last);
            }
            // The pivot stays at *first during the partition.
            const T& pivot = *first;
            T* left = first;
            T* right = last;
            for (;;)
            {
                // The bound at first only matters for a comparator that is true for equal
                // elements; a sound one stops there by itself.
                while (comparator(pivot, *right))
                {
                    if (right == first)
                    {
                        break;
                    }
                    --right;
                }
                ++left;
                while (left < right && comparator(*left, pivot))
                {
                    ++left;
                }
                if (left >= right)
                {
                    break;
                }
                SwapValues(left, right);
                --right;
            }
            SwapValues(first, right);
            if (right - first >= 2)
            {
                QuickSortSpan(first, right - 1, comparator);
            }
            first = right + 1;
        }
    }

    // Orders element slots by comparator, breaking ties by the slots' addresses.
    template <class Comparator>
    class SortStableComparatorWrapper
    {
    public:
        explicit SortStableComparatorWrapper(Comparator comparator) : comparator(comparator) {}
        bool operator()(T* a, T* b)
        {
            if (comparator(*a, *b))
            {
                return true;
            }
            if (comparator(*b, *a))
            {
                return false;
            }
            return std::less<T*>()(a, b);
        }

    private:
        Comparator comparator;
    };

private:
    // Add's growing path, out of line; takes a copy, so value may lie in the old block.
    void AddGrow(T value) { AddCount(&value, 1, size); }

    static size_t BytesGet(int count)
    {
        QUIB_ASSERT(static_cast<uint64_t>(count) <= SIZE_MAX / sizeof(T));
        return static_cast<size_t>(count) * sizeof(T);
    }

    static void CopyBytes(T* destination, const T* source, int count)
    {
        if (count > 0)
        {
            memcpy(static_cast<void*>(destination), source, static_cast<size_t>(count) * sizeof(T));
        }
    }

    static void SwapValues(T* a, T* b)
    {
        T value = *a;
        *a = *b;
        *b = value;
    }
};
} // namespace Velmora
