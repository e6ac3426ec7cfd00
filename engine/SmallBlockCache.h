#pragma once
// Released small blocks of the default heap, kept per thread for the next allocation of the same
// size class, so that a small allocate/release pair rarely reaches the C library.
//
// Blocks are sorted into classes of 16-byte steps up to 576 bytes of raw size (a block of 512
// bytes with its header, guard and alignment slack is 547); each thread keeps up to DEPTH
// blocks per class. Take gives null when the thread has none of that class; Keep
// refuses (the caller then frees the block) when the class is full or the thread is ending, and
// leaves the block untouched. A thread's kept blocks go back to the C library when it ends.
// Under AddressSanitizer a kept block is poisoned until it is taken again, so a use after its
// release is still reported. Every function may be called from any thread; each thread only ever
// sees its own blocks.

#include <cstddef>
#include <cstdint>

#if defined(__SANITIZE_ADDRESS__)
#define VELMORA_BLOCK_ASAN 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define VELMORA_BLOCK_ASAN 1
#endif
#endif

#if defined(VELMORA_BLOCK_ASAN)
#include <sanitizer/asan_interface.h>
#define VELMORA_BLOCK_POISON(address, size) ASAN_POISON_MEMORY_REGION((address), (size))
#define VELMORA_BLOCK_UNPOISON(address, size) ASAN_UNPOISON_MEMORY_REGION((address), (size))
#else
#define VELMORA_BLOCK_POISON(address, size) ((void)(address), (void)(size))
#define VELMORA_BLOCK_UNPOISON(address, size) ((void)(address), (void)(size))
#endif

namespace Velmora
{
class SmallBlockCache
{
public:
    static constexpr size_t CLASS_STEP = 16;
    static constexpr int CLASS_COUNT = 36;
    static constexpr int DEPTH = 32;

    // The class of a raw size (1 … CLASS_COUNT), or 0 when the size is too large to be kept.
    static int ClassGet(size_t rawSize)
    {
        size_t index = (rawSize + CLASS_STEP - 1) / CLASS_STEP;
        return index <= static_cast<size_t>(CLASS_COUNT) ? static_cast<int>(index) : 0;
    }
    // The raw size every block of a class has.
    static size_t ClassSizeGet(int blockClass) { return static_cast<size_t>(blockClass) * CLASS_STEP; }

    // A kept block of the class, or null.
    static void* Take(int blockClass)
    {
        unsigned char& count = stacks.counts[blockClass];
        if (count == 0)
        {
            return nullptr;
        }
        void* raw = stacks.blocks[blockClass][--count];
        VELMORA_BLOCK_UNPOISON(raw, ClassSizeGet(blockClass));
        return raw;
    }
    // Keeps a block of the class for this thread; false when it cannot.
    static bool Keep(void* raw, int blockClass)
    {
        unsigned char& count = stacks.counts[blockClass];
        if (count >= DEPTH || (!stacks.open && !ThreadOpen()))
        {
            return false;
        }
        VELMORA_BLOCK_POISON(raw, ClassSizeGet(blockClass));
        stacks.blocks[blockClass][count++] = raw;
        return true;
    }
    // Gives this thread's kept blocks back to the C library.
    static void ThreadFlush();
    // As ThreadFlush, and blocks this thread releases later are freed at once (its end).
    static void ThreadClose();
    // The number of blocks this thread keeps.
    static int KeptCountGet();

private:
    // Plain data without a constructor, so that reaching it needs no thread-local set-up and it
    // stays usable while the thread's other thread-local objects are destroyed.
    struct Stacks
    {
        void* blocks[CLASS_COUNT + 1][DEPTH];
        unsigned char counts[CLASS_COUNT + 1];
        bool open;   // set by the first Keep of the thread, once its end is looked after
        bool closed; // the thread is ending
    };
    static inline thread_local Stacks stacks;

    // Opens the thread's stacks, arranging for their flush at its end; false once it is ending.
    static bool ThreadOpen();
};
} // namespace Velmora
