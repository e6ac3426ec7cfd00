// Guarded engine allocation (_QuibMallocEx and QuibFree on the default heap) against the C
// library's malloc and free, for single pairs and for batches released in another order.
// The ...Threaded variants run while a second thread exists (as in the programs, whose sound
// thread allocates too), so the default heap takes its mutex; they are registered last because
// the process stays marked as multi-threaded once a thread was started.

#include "Memory.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <future>
#include <thread>

namespace
{
const int BATCH = 16;

void GuardedPair(benchmark::State& state)
{
    Velmora::QuibMemoryInit();
    size_t size = static_cast<size_t>(state.range(0));
    for (auto _ : state)
    {
        void* block = _QuibMallocEx(size, Velmora::HEAP_DEFAULT, 8);
        benchmark::DoNotOptimize(block);
        QuibFree(block);
    }
    state.SetItemsProcessed(state.iterations());
}

void GlibcPair(benchmark::State& state)
{
    size_t size = static_cast<size_t>(state.range(0));
    for (auto _ : state)
    {
        void* block = malloc(size);
        benchmark::DoNotOptimize(block);
        free(block);
    }
    state.SetItemsProcessed(state.iterations());
}

// Allocates a batch, then releases every other block forwards and the rest backwards.
template <class Allocate, class Release>
void Batch(benchmark::State& state, Allocate allocate, Release release)
{
    size_t size = static_cast<size_t>(state.range(0));
    void* blocks[BATCH];
    for (auto _ : state)
    {
        for (int i = 0; i < BATCH; ++i)
        {
            blocks[i] = allocate(size + static_cast<size_t>(i % 4) * 8);
        }
        benchmark::DoNotOptimize(blocks);
        for (int i = 0; i < BATCH; i += 2)
        {
            release(blocks[i]);
        }
        for (int i = BATCH - 1; i > 0; i -= 2)
        {
            release(blocks[i]);
        }
    }
    state.SetItemsProcessed(state.iterations() * BATCH);
}

void GuardedBatch(benchmark::State& state)
{
    Velmora::QuibMemoryInit();
    Batch(
        state, [](size_t size) { return _QuibMallocEx(size, Velmora::HEAP_DEFAULT, 8); },
        [](void* block) { QuibFree(block); });
}

void GlibcBatch(benchmark::State& state)
{
    Batch(
        state, [](size_t size) { return malloc(size); }, [](void* block) { free(block); });
}

// Keeps an idle second thread alive until the program ends.
class IdleThread
{
public:
    IdleThread() : thread([this] { stop.get_future().wait(); }) {}
    ~IdleThread()
    {
        stop.set_value();
        thread.join();
    }

private:
    std::promise<void> stop;
    std::thread thread;
};

void SecondThreadStart()
{
    static IdleThread idle;
}

void GuardedPairThreaded(benchmark::State& state)
{
    SecondThreadStart();
    GuardedPair(state);
}

void GlibcPairThreaded(benchmark::State& state)
{
    SecondThreadStart();
    GlibcPair(state);
}

BENCHMARK(GuardedPair)->Arg(8)->Arg(64)->Arg(512)->Arg(4096);
BENCHMARK(GlibcPair)->Arg(8)->Arg(64)->Arg(512)->Arg(4096);
BENCHMARK(GuardedBatch)->Arg(8)->Arg(64)->Arg(512)->Arg(4096);
BENCHMARK(GlibcBatch)->Arg(8)->Arg(64)->Arg(512)->Arg(4096);
BENCHMARK(GuardedPairThreaded)->Arg(64);
BENCHMARK(GlibcPairThreaded)->Arg(64);
} // namespace
