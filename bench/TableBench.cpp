// Table against std::vector. Goal: Table at most 1.2 times the time of std::vector.
// - Add and push_back from empty, growth included (Table grows on the engine heap; std::vector
//   on the C++ heap, and once more on the engine heap, which separates the cost of the heap from
//   that of the container);
// - Add and push_back into storage that is already there (Clear, then refill);
// - reading every element by index.

#include "Allocator.h"
#include "Memory.h"
#include "Table.h"

#include <benchmark/benchmark.h>

#include <vector>

using namespace Velmora;

namespace
{
// Makes the elements observable without making the container object itself escape, for
// Table and std::vector alike.
void ElementsEscape(int* elements)
{
    benchmark::DoNotOptimize(elements);
}

void TableAdd(benchmark::State& state)
{
    QuibMemoryInit();
    const int count = static_cast<int>(state.range(0));
    for (auto _ : state)
    {
        Table<int> table;
        table.allocator = theAllocatorDefault;
        for (int i = 0; i < count; ++i)
        {
            table.Add(i);
        }
        ElementsEscape(table.data);
        benchmark::ClobberMemory();
        table.Deinit();
    }
    state.SetItemsProcessed(state.iterations() * count);
}

// std::vector's blocks from the engine's default allocator, as Table's.
template <class T>
class EngineHeapAllocator
{
public:
    typedef T value_type;
    EngineHeapAllocator() = default;
    template <class U>
    EngineHeapAllocator(const EngineHeapAllocator<U>&)
    {
    }
    T* allocate(size_t count) { return static_cast<T*>(theAllocatorDefault->Allocate(count * sizeof(T))); }
    void deallocate(T* pointer, size_t) { theAllocatorDefault->Deallocate(pointer); }
    bool operator==(const EngineHeapAllocator&) const { return true; }
    bool operator!=(const EngineHeapAllocator&) const { return false; }
};

template <class Vector>
void VectorPushBackHelper(benchmark::State& state)
{
    const int count = static_cast<int>(state.range(0));
    for (auto _ : state)
    {
        Vector vector;
        for (int i = 0; i < count; ++i)
        {
            vector.push_back(i);
        }
        ElementsEscape(vector.data());
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * count);
}

void VectorPushBack(benchmark::State& state)
{
    VectorPushBackHelper<std::vector<int>>(state);
}

void VectorPushBackEngineHeap(benchmark::State& state)
{
    QuibMemoryInit();
    VectorPushBackHelper<std::vector<int, EngineHeapAllocator<int>>>(state);
}

void TableAddReserved(benchmark::State& state)
{
    QuibMemoryInit();
    const int count = static_cast<int>(state.range(0));
    Table<int> table;
    table.allocator = theAllocatorDefault;
    table.Reserve(count);
    for (auto _ : state)
    {
        table.Clear();
        for (int i = 0; i < count; ++i)
        {
            table.Add(i);
        }
        ElementsEscape(table.data);
        benchmark::ClobberMemory();
    }
    table.Deinit();
    state.SetItemsProcessed(state.iterations() * count);
}

void VectorPushBackReserved(benchmark::State& state)
{
    const int count = static_cast<int>(state.range(0));
    std::vector<int> vector;
    vector.reserve(count);
    for (auto _ : state)
    {
        vector.clear();
        for (int i = 0; i < count; ++i)
        {
            vector.push_back(i);
        }
        ElementsEscape(vector.data());
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * count);
}

void TableIterate(benchmark::State& state)
{
    QuibMemoryInit();
    const int count = static_cast<int>(state.range(0));
    Table<int> table;
    table.allocator = theAllocatorDefault;
    for (int i = 0; i < count; ++i)
    {
        table.Add(i);
    }
    for (auto _ : state)
    {
        ElementsEscape(table.data);
        unsigned sum = 0;
        for (int i = 0; i < table.SizeGet(); ++i)
        {
            sum += static_cast<unsigned>(table[i]);
        }
        benchmark::DoNotOptimize(sum);
    }
    table.Deinit();
    state.SetItemsProcessed(state.iterations() * count);
}

void VectorIterate(benchmark::State& state)
{
    const int count = static_cast<int>(state.range(0));
    std::vector<int> vector;
    for (int i = 0; i < count; ++i)
    {
        vector.push_back(i);
    }
    for (auto _ : state)
    {
        ElementsEscape(vector.data());
        unsigned sum = 0;
        for (size_t i = 0; i < vector.size(); ++i)
        {
            sum += static_cast<unsigned>(vector[i]);
        }
        benchmark::DoNotOptimize(sum);
    }
    state.SetItemsProcessed(state.iterations() * count);
}
} // namespace

// 1000 and 100000 fall just under a capacity of either; 4096 needs one more growth of Table
// (4088 -> 8184) than of std::vector.
BENCHMARK(TableAdd)->Arg(16)->Arg(1000)->Arg(4096)->Arg(100000);
BENCHMARK(VectorPushBack)->Arg(16)->Arg(1000)->Arg(4096)->Arg(100000);
BENCHMARK(VectorPushBackEngineHeap)->Arg(16)->Arg(1000)->Arg(4096)->Arg(100000);
BENCHMARK(TableAddReserved)->Arg(1000)->Arg(100000);
BENCHMARK(VectorPushBackReserved)->Arg(1000)->Arg(100000);
BENCHMARK(TableIterate)->Arg(1000)->Arg(100000);
BENCHMARK(VectorIterate)->Arg(1000)->Arg(100000);
