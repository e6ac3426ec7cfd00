#include "AllocationCounter.h"
#include "Debug.h"
#include "HeapDelegate.h"
#include "Memory.h"
#include "SmallBlockCache.h"
#include "TestSupport.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <thread>
#include <vector>

using namespace Velmora;

namespace
{
class MemoryTest : public ::testing::Test
{
protected:
    void SetUp() override { QuibMemoryInit(); }
};

TEST_F(MemoryTest, AlignmentsGiveAlignedBlocksWithTheHeaderInFront)
{
    struct Case
    {
        int alignment;
        uintptr_t expected;
    };
    const Case cases[] = {{0, 8}, {1, 8}, {4, 8}, {8, 8}, {16, 16}, {64, 64}, {4096, 4096}, {32768, 32768}};
    for (const Case& c : cases)
    {
        for (size_t size : {0u, 1u, 7u, 100u, 4099u})
        {
            unsigned char* block =
                static_cast<unsigned char*>(_QuibMallocEx(size, HEAP_DEFAULT, c.alignment));
            ASSERT_NE(block, nullptr);
            EXPECT_EQ(reinterpret_cast<uintptr_t>(block) % c.expected, 0u) << c.alignment;
            EXPECT_TRUE(Memory::Check(block));
            EXPECT_EQ(theMemory->AllocationSizeGet(block), size);
            uint32_t bottomGuard;
            memcpy(&bottomGuard, block - 4, 4);
            EXPECT_EQ(bottomGuard, 0x1234567u);
            const unsigned char top[4] = {0xEF, 0xCD, 0xAB, 0x89};
            EXPECT_EQ(memcmp(block + size, top, 4), 0);
            memset(block, 0x5A, size);
            QuibFree(block);
        }
    }
}

TEST_F(MemoryTest, DamagedGuardsFailTheCheck)
{
    unsigned char* block = static_cast<unsigned char*>(_QuibMallocEx(10, HEAP_DEFAULT, 8));
    block[10] ^= 0xFF;
    EXPECT_FALSE(Memory::Check(block));
    block[10] ^= 0xFF;
    EXPECT_TRUE(Memory::Check(block));
    block[-1] ^= 0xFF;
    EXPECT_FALSE(Memory::Check(block));
    block[-1] ^= 0xFF;
    uint16_t heap = 12;
    uint16_t saved;
    memcpy(&saved, block - 14, 2);
    memcpy(block - 14, &heap, 2);
    EXPECT_FALSE(Memory::Check(block));
    memcpy(block - 14, &saved, 2);
    QuibFree(block);
}

TEST_F(MemoryTest, HeapsWithoutDelegateFallBackToTheDefault)
{
    uint64_t defaultCount = theMemory->AllocationCountGet(HEAP_DEFAULT);
    unsigned char* block = static_cast<unsigned char*>(_QuibMallocEx(32, HEAP_TEMP, 8));
    uint16_t recorded;
    memcpy(&recorded, block - 14, 2);
    EXPECT_EQ(recorded, HEAP_DEFAULT);
    EXPECT_EQ(theMemory->AllocationCountGet(HEAP_TEMP), 0u);
    EXPECT_EQ(theMemory->AllocationCountGet(HEAP_DEFAULT), defaultCount + 1);
    EXPECT_GE(theMemory->AllocationCountMaxGet(HEAP_DEFAULT), defaultCount + 1);
    QuibFree(block);
    EXPECT_EQ(theMemory->AllocationCountGet(HEAP_DEFAULT), defaultCount);
    EXPECT_EQ(theMemory->MemoryUsedGet(HEAP_DEFAULT), 0u);
}

TEST_F(MemoryTest, ReallocMovesAndCopiesTheSmallerSize)
{
    unsigned char* block = static_cast<unsigned char*>(_QuibReallocEx(nullptr, 8, HEAP_DEFAULT, 8));
    ASSERT_NE(block, nullptr);
    EXPECT_EQ(theMemory->AllocationSizeGet(block), 8u);
    for (int i = 0; i < 8; ++i)
    {
        block[i] = static_cast<unsigned char>(i + 1);
    }
    unsigned char* grown = static_cast<unsigned char*>(_QuibReallocEx(block, 16, HEAP_DEFAULT, 8));
    EXPECT_NE(grown, block);
    for (int i = 0; i < 8; ++i)
    {
        EXPECT_EQ(grown[i], i + 1);
    }
    unsigned char* shrunk = static_cast<unsigned char*>(_QuibReallocEx(grown, 3, HEAP_DEFAULT, 8));
    EXPECT_EQ(theMemory->AllocationSizeGet(shrunk), 3u);
    EXPECT_EQ(shrunk[2], 3);
    EXPECT_TRUE(Memory::Check(shrunk));
    EXPECT_EQ(_QuibReallocEx(shrunk, 0, HEAP_DEFAULT, 8), nullptr);
}

TEST_F(MemoryTest, CallocClears)
{
    unsigned char* block = static_cast<unsigned char*>(_QuibCallocEx(7, 9, HEAP_DEFAULT, 16));
    for (int i = 0; i < 63; ++i)
    {
        EXPECT_EQ(block[i], 0);
    }
    EXPECT_EQ(theMemory->AllocationSizeGet(block), 63u);
    QuibFree(block);
}

TEST_F(MemoryTest, FreeOfForeignReleasedAndNullPointers)
{
    TestSupport::AlertRecorder recorder;
    QuibFree(nullptr);
    EXPECT_TRUE(recorder.alerts.empty());

    // A block of the C library goes back to it, with the warning.
    void* foreign = malloc(64);
    memset(foreign, 0, 64);
    QuibFree(foreign);
    ASSERT_EQ(recorder.alerts.size(), 1u);
    EXPECT_EQ(recorder.alerts[0], "Warning -- Memory::Check failed in QuibFree.  Using standard free.\n");

    // A second release is recognised and never reaches the C library.
    uint64_t count = theMemory->AllocationCountGet(HEAP_DEFAULT);
    void* block = _QuibMallocEx(48, HEAP_DEFAULT, 8);
    // Keep the raw block from being reused between the two releases.
    void* keep = _QuibMallocEx(48, HEAP_DEFAULT, 8);
    QuibFree(block);
    EXPECT_FALSE(Memory::Check(block));
    EXPECT_TRUE(Memory::ReleasedCheck(block));
    QuibFree(keep);
    EXPECT_EQ(theMemory->AllocationCountGet(HEAP_DEFAULT), count);
}

TEST(MemoryDeathTest, FatalForms)
{
    QuibMemoryInit();
    EXPECT_DEATH(_QuibMallocEx(16, static_cast<HeapID>(10), 8), "heap");
    EXPECT_DEATH(_QuibMallocEx(16, HEAP_DEFAULT, 24), "alignment");
    EXPECT_DEATH(_QuibMallocEx(SIZE_MAX - 8, HEAP_DEFAULT, 8), "size");
    EXPECT_DEATH(_QuibCallocEx(SIZE_MAX / 2, 3, HEAP_DEFAULT, 8), "mul_overflow");
    EXPECT_DEATH(theMemory->HeapDelegateSet(HEAP_TEMP, nullptr), "delegate");
    // Releasing more blocks than a delegate counts out, counted by thread or not.
    EXPECT_DEATH(
        {
            HeapDelegateMalloc delegate;
            delegate.Init(true);
            delegate.Deallocate(malloc(8));
        },
        "> 0");
    EXPECT_DEATH(
        {
            std::thread([] {}).join();
            // The count may hold blocks of earlier tests: release more than it can hold.
            for (;;)
            {
                theMemory->HeapDelegateGet(HEAP_DEFAULT)->PreDeallocate(nullptr);
            }
        },
        "> 0");
}

TEST_F(MemoryTest, AllocatorsServeTheirHeaps)
{
    EXPECT_EQ(theAllocatorBitmapData, theAllocatorDefault);
    EXPECT_EQ(theAllocatorSoundData, theAllocatorDefault);
    for (int heap = 0; heap < HEAP_COUNT; ++heap)
    {
        ASSERT_NE(theAllocatorHeaps[heap], nullptr);
        void* block = theAllocatorHeaps[heap]->Allocate(5);
        EXPECT_TRUE(Memory::Check(block));
        theAllocatorHeaps[heap]->Deallocate(block);
    }
    void* debugBlock = theAllocatorDebugUnlogged->Allocate(12);
    EXPECT_TRUE(Memory::Check(debugBlock));
    theAllocatorDebugUnlogged->Deallocate(debugBlock);
    void* raw = theAllocatorMallocFree->Allocate(12);
    theAllocatorMallocFree->Deallocate(raw);
}

TEST_F(MemoryTest, AllocationLogRecordsAndChecksBlocks)
{
    EXPECT_TRUE(theMemory->LogCheck());
    theMemory->LogEnable();
    void* block = _QuibMallocExLogged(20, HEAP_DEFAULT, 8, __FILE__, __LINE__);
    EXPECT_TRUE(theMemory->LogCheck());
    static_cast<unsigned char*>(block)[20] = 0;
    EXPECT_FALSE(theMemory->LogCheck());
    static_cast<unsigned char*>(block)[20] = 0xEF;
    theMemory->LogDeallocation(block);
    QuibFree(block);
    EXPECT_TRUE(theMemory->LogCheck());
    theMemory->LogDisable();
}

// Exposes the allocation log for inspection.
class InspectableDelegate : public HeapDelegateMalloc
{
public:
    using HeapDelegate::log;
};

TEST_F(MemoryTest, AllocationLogTakesItsNodesFromItsDelegateUnlogged)
{
    InspectableDelegate delegate;
    delegate.Init(true);
    static int addresses[50];
    delegate.LogEnable();
    for (int i = 49; i >= 0; --i)
    {
        AllocationEntry entry = {&addresses[i], static_cast<uint64_t>(i), __FILE__, i, 8, HEAP_TEMP};
        delegate.LogAllocation(&addresses[i], &entry);
    }
    // One node per entry, taken from the delegate itself; the nodes are not logged.
    EXPECT_EQ(delegate.AllocationCountGet(), 50u);
    EXPECT_EQ(delegate.log.SizeGet(), 50);
    // Logging an address again overwrites its entry.
    AllocationEntry again = {&addresses[3], 1000, __FILE__, 7, 16, HEAP_DEFAULT};
    delegate.LogAllocation(&addresses[3], &again);
    EXPECT_EQ(delegate.AllocationCountGet(), 50u);
    int index = 0;
    for (auto iterator = delegate.log.Begin(); iterator.WithinCheck(); iterator.Next(), ++index)
    {
        ASSERT_EQ(iterator.Key(), &addresses[index]);
        EXPECT_EQ(iterator.Value().size, index == 3 ? 1000u : static_cast<uint64_t>(index));
    }

    EXPECT_TRUE(delegate.LogDeallocation(&addresses[0]));
    EXPECT_FALSE(delegate.LogDeallocation(&addresses[0]));
    EXPECT_EQ(delegate.AllocationCountGet(), 49u);
    // Switching the log off empties it and gives its nodes back.
    delegate.LogDisable();
    EXPECT_EQ(delegate.AllocationCountGet(), 0u);
    EXPECT_TRUE(delegate.LogDeallocation(&addresses[1]));

    delegate.LogEnable();
    for (int i = 0; i < 3; ++i)
    {
        AllocationEntry entry = {&addresses[i], 4, __FILE__, i, 8, HEAP_DEFAULT};
        delegate.LogAllocation(&addresses[i], &entry);
    }
    EXPECT_EQ(delegate.AllocationCountGet(), 3u);
    delegate.Deinit();
    EXPECT_EQ(delegate.AllocationCountGet(), 0u);
    EXPECT_EQ(delegate.log.SizeGet(), 0);
}

// Released small blocks of the default heap come back for the next block of their size class on
// the same thread, counted as any other; larger ones, and blocks of other delegates, are not kept.
TEST_F(MemoryTest, SmallBlocksAreKeptPerClassAndCountedAsOthers)
{
    SmallBlockCache::ThreadFlush();
    uint64_t base = theMemory->AllocationCountGet(HEAP_DEFAULT);
    struct Case
    {
        size_t size;
        int alignment;
        bool kept;
    };
    // The raw block is the size, the alignment's slack and 28 header and guard bytes.
    const Case cases[] = {{0, 8, true},     {1, 8, true},    {64, 8, true},  {512, 8, true},
                          {541, 8, true},   {542, 8, false}, {64, 64, true}, {485, 64, true},
                          {486, 64, false}, {4096, 8, false}};
    for (const Case& c : cases)
    {
        void* block = _QuibMallocEx(c.size, HEAP_DEFAULT, c.alignment);
        memset(block, 0x33, c.size);
        QuibFree(block);
        EXPECT_EQ(SmallBlockCache::KeptCountGet(), c.kept ? 1 : 0) << c.size << " " << c.alignment;
        EXPECT_EQ(theMemory->AllocationCountGet(HEAP_DEFAULT), base);
        // The same class gives the same raw block back, with a fresh header.
        void* again = _QuibMallocEx(c.size, HEAP_DEFAULT, c.alignment);
        if (c.kept)
        {
            EXPECT_EQ(again, block);
        }
        EXPECT_TRUE(Memory::Check(again));
        EXPECT_EQ(theMemory->AllocationSizeGet(again), c.size);
        EXPECT_EQ(SmallBlockCache::KeptCountGet(), 0);
        EXPECT_EQ(theMemory->AllocationCountGet(HEAP_DEFAULT), base + 1);
        QuibFree(again);
        SmallBlockCache::ThreadFlush();
    }

    // A block released twice is kept once: two later blocks never share it.
    TestSupport::AlertRecorder recorder;
    void* block = _QuibMallocEx(40, HEAP_DEFAULT, 8);
    QuibFree(block);
    QuibFree(block);
    EXPECT_EQ(recorder.alerts.size(), 1u);
    EXPECT_EQ(SmallBlockCache::KeptCountGet(), 1);
    void* first = _QuibMallocEx(40, HEAP_DEFAULT, 8);
    void* second = _QuibMallocEx(40, HEAP_DEFAULT, 8);
    EXPECT_NE(first, second);
    QuibFree(first);
    QuibFree(second);

    // A thread keeps only up to its depth per class; the rest goes back to the C library.
    SmallBlockCache::ThreadFlush();
    void* blocks[SmallBlockCache::DEPTH + 8];
    for (void*& each : blocks)
    {
        each = _QuibMallocEx(100, HEAP_DEFAULT, 8);
    }
    for (void* each : blocks)
    {
        QuibFree(each);
    }
    EXPECT_EQ(SmallBlockCache::KeptCountGet(), SmallBlockCache::DEPTH);
    EXPECT_EQ(theMemory->AllocationCountGet(HEAP_DEFAULT), base);
    SmallBlockCache::ThreadFlush();
}

#if defined(__SANITIZE_ADDRESS__)
// A kept block stays poisoned: writing into a released block is still reported.
TEST(MemoryDeathTest, WritingIntoAKeptBlockIsReported)
{
    QuibMemoryInit();
    EXPECT_DEATH(
        {
            unsigned char* block = static_cast<unsigned char*>(_QuibMallocEx(32, HEAP_DEFAULT, 8));
            QuibFree(block);
            block[3] = 1;
        },
        "use-after-poison");
}
#endif

// The default heap counts by thread: blocks released on another thread than the one that made
// them, threads that end while their blocks are out, more threads than the counter has slots
// (those count in its shared part) and later threads taking over the slots of ended ones all
// leave the count right, and the maximum saw every block out at once.
TEST_F(MemoryTest, BlocksAreCountedAcrossThreadsThatComeAndGo)
{
    const int threadCount = AllocationCounter::SLOT_COUNT + 4;
    const size_t sizes[] = {8, 512, 4096};
    const int perThread = 3;
    const uint64_t base = theMemory->AllocationCountGet(HEAP_DEFAULT);
    for (int round = 0; round < 2; ++round)
    {
        std::vector<void*> blocks(threadCount * perThread);
        std::atomic<int> arrived{0};
        std::vector<std::thread> threads;
        for (int t = 0; t < threadCount; ++t)
        {
            threads.emplace_back(
                [&, t]
                {
                    for (int i = 0; i < perThread; ++i)
                    {
                        blocks[t * perThread + i] = _QuibMallocEx(sizes[i], HEAP_DEFAULT, 8);
                    }
                    // Every thread holds its slot (or has none left) at once.
                    arrived.fetch_add(1);
                    while (arrived.load() < threadCount)
                    {
                        std::this_thread::yield();
                    }
                    // One block of each thread goes back on the thread that made it.
                    QuibFree(blocks[t * perThread]);
                    blocks[t * perThread] = nullptr;
                });
        }
        for (std::thread& thread : threads)
        {
            thread.join();
        }
        const uint64_t out = static_cast<uint64_t>(threadCount * (perThread - 1));
        EXPECT_EQ(theMemory->AllocationCountGet(HEAP_DEFAULT), base + out) << round;
        EXPECT_GE(theMemory->AllocationCountMaxGet(HEAP_DEFAULT), base + out) << round;
        for (void* block : blocks)
        {
            QuibFree(block);
        }
        EXPECT_EQ(theMemory->AllocationCountGet(HEAP_DEFAULT), base) << round;
    }
}

TEST_F(MemoryTest, ThreadsAllocateAndReleaseTogether)
{
    uint64_t base = theMemory->AllocationCountGet(HEAP_DEFAULT);
    auto work = []
    {
        for (int i = 0; i < 20000; ++i)
        {
            unsigned char* a = static_cast<unsigned char*>(_QuibMallocEx(16 + i % 64, HEAP_SOUND_THREAD, 8));
            unsigned char* b = static_cast<unsigned char*>(_QuibMallocEx(8, HEAP_DEFAULT, 16));
            memset(a, 1, 16);
            memset(b, 2, 8);
            QuibFree(a);
            QuibFree(b);
        }
    };
    std::thread first(work);
    std::thread second(work);
    work();
    first.join();
    second.join();
    // No update of the counters was lost.
    EXPECT_EQ(theMemory->AllocationCountGet(HEAP_DEFAULT), base);
    EXPECT_GE(theMemory->AllocationCountMaxGet(HEAP_DEFAULT), base + 2);
}
} // namespace
