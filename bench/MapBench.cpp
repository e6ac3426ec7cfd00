// Map against std::map: insertion, search and removal of random int keys. Both take their nodes
// from the C library (Map through AllocatorMallocFree), so the containers themselves are compared.
// The ...Function variants order both containers through a comparator function that is not
// MapComparatorDefault, called through a pointer.

#include "Allocator.h"
#include "Map.h"
#include "Memory.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <map>
#include <random>
#include <vector>

using namespace Velmora;

namespace
{
// Yields count distinct keys, 0, 7, 14 and so on, in an order fixed by the seed. Equal seeds give
// both containers the same sequence, and the gaps of 7 leave room for keys that are sure to be
// absent.
std::vector<int> KeysMake(int count, unsigned seed)
{
    std::vector<int> keys(count);
    for (int i = 0; i < count; ++i)
    {
        keys[i] = i * 7;
    }
    std::shuffle(keys.begin(), keys.end(), std::mt19937(seed));
    return keys;
}

// The parameters are const references because StdMapFunction's map type names exactly this
// signature.
bool IntComparator(const int& a, const int& b)
{
    return a < b;
}

template <bool DEFAULT_COMPARATOR>
struct EngineMapWith
{
    EngineMapWith()
    {
        // Memory is set up before the map is given its allocator and comparator.
        QuibMemoryInit();
        map.Init(DEFAULT_COMPARATOR ? MapComparatorDefault<int> : IntComparator, theAllocatorMallocFree);
    }
    ~EngineMapWith()
    {
        map.Clear();
        map.ReserveSizeSet(0);
    }
    void Add(int key) { map.Add(key, key); }
    bool Find(int key) { return map.Find(key).WithinCheck(); }
    void Remove(int key) { map.Remove(key); }
    void Clear() { map.Clear(); }
    Map<int, int> map;
};

typedef EngineMapWith<true> EngineMap;
typedef EngineMapWith<false> EngineMapFunction;

struct StdMap
{
    void Add(int key) { map.emplace(key, key); }
    bool Find(int key) { return map.find(key) != map.end(); }
    void Remove(int key) { map.erase(key); }
    void Clear() { map.clear(); }
    std::map<int, int> map;
};

struct StdMapFunction
{
    // The function must be passed here: a default-constructed comparator of this pointer type
    // would be null, and the first comparison would call through it.
    StdMapFunction() : map(IntComparator) {}
    void Add(int key) { map.emplace(key, key); }
    bool Find(int key) { return map.find(key) != map.end(); }
    void Remove(int key) { map.erase(key); }
    void Clear() { map.clear(); }
    std::map<int, int, bool (*)(const int&, const int&)> map;
};

// Impl needs no base class, only Add, Find, Remove and Clear, so calls are bound at compile time
// and add no virtual dispatch to the timing.
template <class Impl>
void Insert(benchmark::State& state)
{
    std::vector<int> keys = KeysMake(static_cast<int>(state.range(0)), 1);
    Impl impl;
    for (auto _ : state)
    {
        for (int key : keys)
        {
            impl.Add(key);
        }
        // Emptying is left out of the time but must happen each pass, otherwise the next pass
        // would add keys that are already present.
        state.PauseTiming();
        impl.Clear();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

// The map is filled once, untimed, since searching leaves its contents alone. Different seeds keep
// the probe order from following the insertion order.
template <class Impl>
void Find(benchmark::State& state)
{
    std::vector<int> keys = KeysMake(static_cast<int>(state.range(0)), 2);
    Impl impl;
    for (int key : keys)
    {
        impl.Add(key);
    }
    // Half of the searches miss.
    std::vector<int> probes = KeysMake(static_cast<int>(state.range(0)), 3);
    for (size_t i = 0; i < probes.size(); i += 2)
    {
        // A multiple of 7 plus 1 is never a key: 14 becomes 15. With 1024 keys, 512 probes miss,
        // spread over the same range as the hits.
        probes[i] += 1;
    }
    for (auto _ : state)
    {
        int found = 0;
        for (int key : probes)
        {
            found += impl.Find(key);
        }
        // Using the sum keeps the compiler from dropping the searches.
        benchmark::DoNotOptimize(found);
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

// Both lists hold the same keys in different orders, so each pass removes everything it added and
// the next refill starts from an empty map without Clear.
template <class Impl>
void Remove(benchmark::State& state)
{
    std::vector<int> keys = KeysMake(static_cast<int>(state.range(0)), 4);
    std::vector<int> order = KeysMake(static_cast<int>(state.range(0)), 5);
    Impl impl;
    for (auto _ : state)
    {
        state.PauseTiming();
        for (int key : keys)
        {
            impl.Add(key);
        }
        state.ResumeTiming();
        for (int key : order)
        {
            impl.Remove(key);
        }
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

BENCHMARK_TEMPLATE(Insert, EngineMap)->Arg(1 << 10)->Arg(1 << 16);
BENCHMARK_TEMPLATE(Insert, StdMap)->Arg(1 << 10)->Arg(1 << 16);
BENCHMARK_TEMPLATE(Find, EngineMap)->Arg(1 << 10)->Arg(1 << 16);
BENCHMARK_TEMPLATE(Find, StdMap)->Arg(1 << 10)->Arg(1 << 16);
BENCHMARK_TEMPLATE(Remove, EngineMap)->Arg(1 << 10)->Arg(1 << 16);
BENCHMARK_TEMPLATE(Remove, StdMap)->Arg(1 << 10)->Arg(1 << 16);
BENCHMARK_TEMPLATE(Insert, EngineMapFunction)->Arg(1 << 10);
BENCHMARK_TEMPLATE(Insert, StdMapFunction)->Arg(1 << 10);
BENCHMARK_TEMPLATE(Find, EngineMapFunction)->Arg(1 << 10);
BENCHMARK_TEMPLATE(Find, StdMapFunction)->Arg(1 << 10);
BENCHMARK_TEMPLATE(Remove, EngineMapFunction)->Arg(1 << 10);
BENCHMARK_TEMPLATE(Remove, StdMapFunction)->Arg(1 << 10);
} // namespace
