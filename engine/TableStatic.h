#pragma once
// TableStatic: an array of plain values with a fixed capacity N held inside the object. It
// never allocates. No internal locking: a table belongs to one thread at a time.

#include "Debug.h"

#include <cstdint>
#include <cstring>
#include <type_traits>

namespace Velmora
{
namespace TableHelper
{
// Inserts count values at index into storage of capacity slots that holds size elements and has
// room for them, moving the elements from index on up by count. The values may lie anywhere,
// also in the storage itself: then each is read from where it is after the move.
template <class T>
void InsertInPlace(T* data, int size, int capacity, const T* values, int count, int index)
{
    const uintptr_t storageBegin = reinterpret_cast<uintptr_t>(data);
    const uintptr_t storageEnd = reinterpret_cast<uintptr_t>(data + capacity);
    const uintptr_t valuesBegin = reinterpret_cast<uintptr_t>(values);
    const uintptr_t valuesEnd = valuesBegin + static_cast<uintptr_t>(count) * sizeof(T);
    const bool valuesInStorage = valuesBegin < storageEnd && storageBegin < valuesEnd;
    if (!valuesInStorage)
    {
        if (index < size)
        {
            memmove(static_cast<void*>(data + index + count), data + index,
                    static_cast<size_t>(size - index) * sizeof(T));
        }
        memcpy(static_cast<void*>(data + index), values, static_cast<size_t>(count) * sizeof(T));
        return;
    }
    // Value slots are found by index: slots below index stay, used slots from index on move up
    // by count, unused slots are read where they are.
    int first = static_cast<int>((static_cast<intptr_t>(valuesBegin) - static_cast<intptr_t>(storageBegin)) /
                                 static_cast<intptr_t>(sizeof(T)));
    if (index < size)
    {
        memmove(static_cast<void*>(data + index + count), data + index,
                static_cast<size_t>(size - index) * sizeof(T));
    }
    for (int i = 0; i < count; ++i)
    {
        int slot = first + i;
        if (slot < 0 || slot >= capacity)
        {
            memcpy(static_cast<void*>(data + index + i), values + i, sizeof(T));
            continue;
        }
        int source = slot >= index && slot < size ? slot + count : slot;
        if (source != index + i)
        {
            memcpy(static_cast<void*>(data + index + i), data + source, sizeof(T));
        }
    }
}
} // namespace TableHelper

template <class T, int N>
class TableStatic
{
    static_assert(std::is_trivially_copyable<T>::value, "TableStatic holds plain values only");
    static_assert(N > 0, "TableStatic needs a capacity");

public:
    static constexpr int capacity = N;

    int size = 0;
    T data[N];

    // Appends a copy of value; asserts when the table is full.
    void Add(const T& value) { AddCount(&value, 1, size); }
    // Inserts a copy of value at index (0 is the front); asserts when the table is full.
    void Insert(const T& value, int index) { AddCount(&value, 1, index); }

    // Inserts copies of values[0..newValueCount) at insertionIndex, moving later elements up.
    // Asserts a positive count, a valid index and room for the new elements.
    void AddCount(const T* values, int newValueCount, int insertionIndex)
    {
        QUIB_ASSERT(newValueCount > 0);
        QUIB_ASSERT(insertionIndex >= 0);
        QUIB_ASSERT(insertionIndex <= size);
        const int64_t newSize = static_cast<int64_t>(size) + newValueCount;
        QUIB_ASSERT(newSize <= capacity);
        TableHelper::InsertInPlace(data, size, N, values, newValueCount, insertionIndex);
        size = static_cast<int>(newSize);
    }

    // Removes the element at index, moving later elements down; asserts a valid index.
    void RemoveIndex(int index)
    {
        QUIB_ASSERT(index < size);
        QUIB_ASSERT(index >= 0);
        memmove(static_cast<void*>(data + index), data + index + 1,
                static_cast<size_t>(size - index - 1) * sizeof(T));
        --size;
    }

    // The slot of the last element; asserts that the table is not empty.
    T* GetBack()
    {
        QUIB_ASSERT(size);
        return &data[size - 1];
    }

    // Sets the number of elements in use; newly used slots keep what they held. Asserts
    // 0 <= newCount <= capacity.
    void SizeSet(int newCount)
    {
        QUIB_ASSERT(newCount <= capacity);
        QUIB_ASSERT(newCount >= 0);
        size = newCount;
    }

    int SizeGet() const { return size; }
    bool EmptyCheck() const { return size == 0; }
    void Clear() { size = 0; }

    // Unchecked: callers check the bounds.
    T& operator[](int index) { return data[index]; }
    const T& operator[](int index) const { return data[index]; }
};
} // namespace Velmora
