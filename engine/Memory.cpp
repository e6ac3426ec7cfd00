/*
 * Hands out memory blocks by heap ID and frames each with a header in front and guard bytes
 * behind. An allocation picks the heap's delegate, or the default one when none is set, obtains a
 * larger raw block and places the aligned user pointer in it. Release reads the header to find the
 * raw address, the serving heap and the size class, so the header must stay intact while the block
 * lives. Small blocks of the default delegate pass through a per-thread cache. The entry points at
 * the end create the shared Memory object on demand and sort live blocks from released or foreign
 * ones.
 */
#include "Memory.h"

#include "Debug.h"
#include "HeapDelegate.h"
#include "SmallBlockCache.h"

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <new>

namespace Velmora
{
const char* const DEBUG_HEAP_NAMES[HEAP_COUNT] = {
    "HEAP_DEFAULT",
    "HEAP_TEMP",
    "HEAP_DEBUG",
    "HEAP_WII_MEM2",
    "HEAP_WII_MEM2_TEMP",
    "HEAP_3DS_DEVICE_MEMORY",
    "HEAP_3DS_DEVICE_MEMORY_TEMP",
    "HEAP_WII_U_MEM1",
    "HEAP_WII_U_FG",
    "HEAP_SOUND_THREAD",
};

const unsigned char Memory::TOP_GUARD_BYTES_ARRAY[4] = {0xEF, 0xCD, 0xAB, 0x89};

// Set once by QuibMemoryInit and kept after Deinit, so a non-null pointer does not mean that the
// object is initialized.
Memory* theMemory = nullptr;

namespace
{
const uint32_t RELEASED_GUARD = 0xFFFFFFFF;
// Has to cover HEADER_SIZE plus the 4 bytes of the top guard, or the guard would be written past
// the raw block.
const size_t GUARD_OVERHEAD = 28;
// The largest block that a size class holds at the least alignment.
const size_t SMALL_SIZE_MAX =
    SmallBlockCache::CLASS_COUNT * SmallBlockCache::CLASS_STEP - (Memory::MIN_ALIGNMENT - 1) - GUARD_OVERHEAD;
// The distance from the raw block to the user pointer is stored in 16 bits. At 32768 it is at most
// HEADER_SIZE + 32767, which fits; the next power of two could exceed 65535.
const int MAX_ALIGNMENT = 32768;

// GCC names the sanitizers with macros, clang with features.
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
#define VELMORA_SANITIZED_BUILD 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(thread_sanitizer)
#define VELMORA_SANITIZED_BUILD 1
#endif
#endif
#ifndef VELMORA_SANITIZED_BUILD
#define VELMORA_SANITIZED_BUILD 0
#endif

// Copies header bytes. The header read may belong to a block that is not ours (a block of the C
// library, or one already released), so under the sanitizers the bytes are copied one at a time
// where they are told to let them be looked at; otherwise a plain copy compiles to single loads.
__attribute__((no_sanitize("address", "thread"))) inline void HeaderRead(void* target, const void* user,
                                                                         int offset, size_t size)
{
#if VELMORA_SANITIZED_BUILD
    // Volatile keeps the compiler from turning the loop into a memcpy call, which the sanitizers
    // would intercept.
    const volatile unsigned char* source = static_cast<const unsigned char*>(user) - offset;
    unsigned char* bytes = static_cast<unsigned char*>(target);
    for (size_t i = 0; i < size; ++i)
    {
        bytes[i] = source[i];
    }
#else
    memcpy(target, static_cast<const unsigned char*>(user) - offset, size);
#endif
}

__attribute__((no_sanitize("address"))) inline unsigned char* TopGuardPointerGet(const void* user)
{
    unsigned char* pointer;
    HeaderRead(&pointer, user, Memory::TOP_GUARD_BYTE_POINTER_OFFSET, sizeof(pointer));
    return pointer;
}

__attribute__((no_sanitize("address"))) inline uint16_t DistanceGet(const void* user)
{
    uint16_t distance;
    HeaderRead(&distance, user, Memory::TRUE_ALLOCATION_OFFSET_OFFSET, sizeof(distance));
    return distance;
}

__attribute__((no_sanitize("address"))) inline uint16_t HeapGet(const void* user)
{
    uint16_t heap;
    HeaderRead(&heap, user, Memory::HEAP_ID_OFFSET, sizeof(heap));
    return heap;
}

__attribute__((no_sanitize("address"))) inline unsigned char BlockClassGet(const void* user)
{
    unsigned char blockClass;
    HeaderRead(&blockClass, user, Memory::BLOCK_CLASS_OFFSET, sizeof(blockClass));
    return blockClass;
}

__attribute__((no_sanitize("address"))) inline uint32_t BottomGuardGet(const void* user)
{
    uint32_t guard;
    HeaderRead(&guard, user, Memory::BOTTOM_GUARD_BYTES_OFFSET, sizeof(guard));
    return guard;
}

// The default heap's delegate: final, so that the calls below are direct. It lives as long as the
// process, so its blocks are counted by thread.
class DefaultHeapDelegate final : public HeapDelegateMalloc
{
public:
    void ThreadSharesEnable() { allocationCounter.ThreadSharesEnable(); }
};

DefaultHeapDelegate* defaultDelegate = nullptr;

// A raw block from the default delegate: small sizes are rounded up to their class and taken from
// the thread's kept blocks when it has one.
unsigned char* DefaultRawAllocate(size_t rawSize, unsigned char& blockClass)
{
    int sizeClass = SmallBlockCache::ClassGet(rawSize);
    if (sizeClass == 0)
    {
        blockClass = 0;
        return static_cast<unsigned char*>(defaultDelegate->Allocate(rawSize));
    }
    blockClass = static_cast<unsigned char>(sizeClass);
    void* raw = SmallBlockCache::Take(sizeClass);
    if (!raw)
    {
        // The whole class size is requested, not rawSize, so that the block can later serve any
        // request of the same class.
        raw = malloc(SmallBlockCache::ClassSizeGet(sizeClass));
    }
    defaultDelegate->PostAllocate(raw);
    return static_cast<unsigned char*>(raw);
}

void DefaultRawDeallocate(unsigned char* raw, unsigned char blockClass)
{
    // Class 0 marks a block without a size class, which came from the delegate's Allocate and so
    // must go back through its Deallocate.
    if (blockClass == 0)
    {
        defaultDelegate->Deallocate(raw);
        return;
    }
    // Runs while the block is still held, because after Keep or free the raw memory may belong to
    // someone else.
    defaultDelegate->PreDeallocate(raw);
    if (!SmallBlockCache::Keep(raw, blockClass))
    {
        free(raw);
    }
}

// Places the user pointer in a raw block of size + mask + 28 bytes, writes the header (top-guard
// pointer, distance, serving heap, size class, bottom guard) and the top guard; returns it.
inline void* HeaderWrite(unsigned char* raw, size_t size, size_t mask, uint16_t servingHeap,
                         unsigned char blockClass)
{
    // Adding the mask and then rounding down leaves the user pointer aligned and at least
    // HEADER_SIZE above raw. If raw + HEADER_SIZE is 0x1018 and the mask 255, the sum 0x1117 is
    // cut to 0x1100.
    uintptr_t userAddress =
        (reinterpret_cast<uintptr_t>(raw) + Memory::HEADER_SIZE + mask) & ~static_cast<uintptr_t>(mask);
    unsigned char* user = reinterpret_cast<unsigned char*>(userAddress);
    unsigned char* topGuard = user + size;
    uint16_t distance = static_cast<uint16_t>(user - raw);
    uint32_t bottomGuard = Memory::BOTTOM_GUARD;
    memcpy(user - Memory::TOP_GUARD_BYTE_POINTER_OFFSET, &topGuard, sizeof(topGuard));
    memcpy(user - Memory::TRUE_ALLOCATION_OFFSET_OFFSET, &distance, sizeof(distance));
    memcpy(user - Memory::HEAP_ID_OFFSET, &servingHeap, sizeof(servingHeap));
    user[-Memory::BLOCK_CLASS_OFFSET] = blockClass;
    memcpy(user - Memory::BOTTOM_GUARD_BYTES_OFFSET, &bottomGuard, sizeof(bottomGuard));
    memcpy(topGuard, Memory::TOP_GUARD_BYTES_ARRAY, sizeof(Memory::TOP_GUARD_BYTES_ARRAY));
    return user;
}

// An alignment at or below the minimum, zero and negative included, gets the minimum. Above it,
// 256 gives the mask 255, while 384 stops on the assertion because 384 & 383 is 256.
size_t MaskGet(int alignment)
{
    if (alignment > Memory::MIN_ALIGNMENT)
    {
        QUIB_ASSERT(alignment <= MAX_ALIGNMENT && (alignment & (alignment - 1)) == 0);
        return static_cast<size_t>(alignment) - 1;
    }
    return Memory::MIN_ALIGNMENT - 1;
}
} // namespace

// ---- Set-up ---------------------------------------------------------------------------------

void QuibMemoryInit()
{
    // Once the object exists this returns at once, even after a Deinit; the next allocation then
    // calls Init again through BlockAllocate.
    if (theMemory)
    {
        return;
    }
    static Memory* memory = new Memory;
    theMemory = memory;
    theMemory->Init();
}

void QuibMemoryDeinit()
{
    if (theMemory)
    {
        theMemory->Deinit();
    }
}

void Memory::Init()
{
    if (initialized)
    {
        return;
    }
    DebugPrintf("Memory::Init -- HEADER_SIZE: %d, MIN_ALIGNMENT: %d\n", HEADER_SIZE, MIN_ALIGNMENT);
    // Set before the remaining steps, so that an allocation made from within them does not start
    // Init again.
    initialized = true;
    for (HeapDelegate*& delegate : heapDelegates)
    {
        delegate = nullptr;
    }
    // Made once per process and never destroyed, so that late releases at exit still work.
    static DefaultHeapDelegate* fallback = new DefaultHeapDelegate;
    defaultDelegate = fallback;
    fallbackDelegate = fallback;
    fallback->Init(true);
    fallback->ThreadSharesEnable();
    heapDelegates[HEAP_DEFAULT] = fallbackDelegate;
    AllocatorsInit();
    ProjectMemoryInit();
}

void Memory::Deinit()
{
    if (!initialized)
    {
        return;
    }
    // The log has to be switched off while the flag is set and the table still filled, since
    // LogDisable depends on both.
    LogDisable();
    ProjectMemoryDeinit();
    for (HeapDelegate*& delegate : heapDelegates)
    {
        delegate = nullptr;
    }
    fallbackDelegate->Deinit();
    fallbackDelegate = nullptr;
    initialized = false;
}

// Release looks the delegate up again by heap ID, so a delegate must stay in its slot while blocks
// it served are live.
void Memory::HeapDelegateSet(HeapID heap, HeapDelegate* delegate)
{
    if (!initialized)
    {
        return;
    }
    QUIB_ASSERT(heap >= 0 && heap < HEAP_COUNT);
    QUIB_ASSERT(delegate);
    heapDelegates[heap] = delegate;
}

HeapDelegate* Memory::HeapDelegateGet(HeapID heap) const
{
    QUIB_ASSERT(heap >= 0 && heap < HEAP_COUNT);
    return heapDelegates[heap];
}

// ---- Blocks ---------------------------------------------------------------------------------

void* Memory::Allocate(size_t size, HeapID heap, int alignment)
{
    // The common case in few steps: a small block of the default delegate at the least
    // alignment, one the thread kept.
    if (initialized && alignment <= MIN_ALIGNMENT && static_cast<unsigned>(heap) < HEAP_COUNT &&
        size <= SMALL_SIZE_MAX)
    {
        HeapDelegate* delegate = heapDelegates[heap];
        const uint16_t servingHeap = delegate ? static_cast<uint16_t>(heap) : uint16_t(HEAP_DEFAULT);
        if ((delegate ? delegate : heapDelegates[HEAP_DEFAULT]) == defaultDelegate)
        {
            // The same raw size that BlockAllocate computes for the least alignment, so both paths
            // put a given size into the same class.
            const int sizeClass = SmallBlockCache::ClassGet(size + MIN_ALIGNMENT - 1 + GUARD_OVERHEAD);
            void* raw = SmallBlockCache::Take(sizeClass);
            if (raw)
            {
                defaultDelegate->PostAllocate(raw);
                return HeaderWrite(static_cast<unsigned char*>(raw), size, MIN_ALIGNMENT - 1, servingHeap,
                                   static_cast<unsigned char>(sizeClass));
            }
        }
    }
    return BlockAllocate(size, heap, alignment);
}

void* Memory::BlockAllocate(size_t size, HeapID heap, int alignment)
{
    if (!initialized)
    {
        Init();
    }
    QUIB_ASSERT(heap >= 0 && heap < HEAP_COUNT);
    HeapDelegate* delegate = heapDelegates[heap];
    uint16_t servingHeap = static_cast<uint16_t>(heap);
    if (!delegate)
    {
        delegate = heapDelegates[HEAP_DEFAULT];
        // The header records the heap that really serves the block, so release goes to the default
        // delegate even if the requested heap gets its own later.
        servingHeap = HEAP_DEFAULT;
        if (!delegate)
        {
            ErrorPrintf("Memory::Allocate -- Requested heap (%s) and default heap not defined.\n",
                        HeapDebugNameGet(heap));
        }
    }
    size_t mask = MaskGet(alignment);
    // Checked before the sum below, which could otherwise wrap around and yield a tiny raw block.
    // Size 100 with mask 255 asks for 383 bytes.
    QUIB_ASSERT(size <= SIZE_MAX - mask - GUARD_OVERHEAD);
    size_t rawSize = size + mask + GUARD_OVERHEAD;
    unsigned char blockClass = 0;
    unsigned char* raw = delegate == defaultDelegate
                             ? DefaultRawAllocate(rawSize, blockClass)
                             : static_cast<unsigned char*>(delegate->Allocate(rawSize));
    QUIB_ASSERT(raw);
    return HeaderWrite(raw, size, mask, servingHeap, blockClass);
}

// The header is read before the guards are overwritten and the raw block is given up. The released
// mark lets a second QuibFree of the same pointer be recognised. Without initialization there is
// no delegate to return the block to, so the call does nothing.
void Memory::Deallocate(void* user)
{
    if (!initialized)
    {
        return;
    }
    unsigned char* userBytes = static_cast<unsigned char*>(user);
    uint16_t distance = DistanceGet(user);
    uint16_t heap = HeapGet(user);
    unsigned char blockClass = BlockClassGet(user);
    unsigned char* topGuard = TopGuardPointerGet(user);
    memcpy(userBytes - BOTTOM_GUARD_BYTES_OFFSET, &RELEASED_GUARD, sizeof(RELEASED_GUARD));
    memcpy(topGuard, &RELEASED_GUARD, sizeof(RELEASED_GUARD));
    QUIB_ASSERT(heap < HEAP_COUNT);
    HeapDelegate* delegate = heapDelegates[heap];
    QUIB_ASSERT(delegate);
    if (delegate == defaultDelegate)
    {
        DefaultRawDeallocate(userBytes - distance, blockClass);
        return;
    }
    delegate->Deallocate(userBytes - distance);
}

size_t Memory::AllocationSizeGet(void* user) const
{
    if (!initialized)
    {
        return 0;
    }
    // The top guard starts right after the last requested byte, so the difference is the requested
    // size, without alignment or class rounding.
    return static_cast<size_t>(TopGuardPointerGet(user) - static_cast<unsigned char*>(user));
}

// Works outwards from the bytes next to the pointer: the top-guard pointer is followed only after
// the bottom guard, heap number and range have passed, because in a foreign block it could hold
// any value. The bytes in front of user must be readable.
__attribute__((no_sanitize("address"))) bool Memory::Check(void* user)
{
    if (BottomGuardGet(user) != BOTTOM_GUARD)
    {
        return false;
    }
    if (HeapGet(user) >= HEAP_COUNT)
    {
        return false;
    }
    unsigned char* topGuard = TopGuardPointerGet(user);
    unsigned char* userBytes = static_cast<unsigned char*>(user);
    // A top pointer below the block or absurdly far behind it is no block of ours.
    if (topGuard < userBytes || static_cast<uint64_t>(topGuard - userBytes) > (uint64_t(1) << 46))
    {
        return false;
    }
    unsigned char top[sizeof(TOP_GUARD_BYTES_ARRAY)];
    HeaderRead(top, topGuard, 0, sizeof(top));
    return memcmp(top, TOP_GUARD_BYTES_ARRAY, sizeof(TOP_GUARD_BYTES_ARRAY)) == 0;
}

// Relies on the mark that Deallocate leaves, so it answers only while that memory has not been
// reused.
__attribute__((no_sanitize("address"))) bool Memory::ReleasedCheck(void* user)
{
    return BottomGuardGet(user) == RELEASED_GUARD;
}

// ---- The allocation log ---------------------------------------------------------------------

void Memory::LogEnable()
{
    if (!initialized)
    {
        return;
    }
    for (HeapDelegate* delegate : heapDelegates)
    {
        if (delegate)
        {
            delegate->LogEnable();
        }
    }
}

void Memory::LogDisable()
{
    if (!initialized)
    {
        return;
    }
    for (HeapDelegate* delegate : heapDelegates)
    {
        if (delegate)
        {
            delegate->LogDisable();
        }
    }
}

void Memory::LogPrint()
{
    if (!initialized)
    {
        return;
    }
    for (HeapDelegate* delegate : heapDelegates)
    {
        if (delegate)
        {
            delegate->LogPrint();
        }
    }
}

bool Memory::LogCheck()
{
    if (!initialized)
    {
        return true;
    }
    bool result = true;
    for (HeapDelegate* delegate : heapDelegates)
    {
        // The loop goes on after a failure so that the remaining delegates run their check too.
        if (delegate && !delegate->LogCheck())
        {
            result = false;
        }
    }
    return result;
}

// The record goes to the delegate that served the block, found through its header, while the entry
// keeps the heap the caller asked for. The entry lives in this stack frame, so its address is
// valid only during the call.
void Memory::LogAllocation(void* user, size_t size, HeapID heap, int alignment, const char* file, int line)
{
    if (!initialized)
    {
        return;
    }
    AllocationEntry entry = {user, size, file, line, alignment, heap};
    uint16_t servingHeap = HeapGet(user);
    QUIB_ASSERT(servingHeap < HEAP_COUNT && heapDelegates[servingHeap]);
    heapDelegates[servingHeap]->LogAllocation(user, &entry);
}

// Reads the block's header, so it has to be called before the block is released.
void Memory::LogDeallocation(void* user)
{
    uint16_t servingHeap = HeapGet(user);
    QUIB_ASSERT(servingHeap < HEAP_COUNT);
    QUIB_ASSERT(heapDelegates[servingHeap]);
    heapDelegates[servingHeap]->LogDeallocation(user);
}

// Defines a query that forwards to the delegate's method of the same name. A heap without its own
// delegate reports 0, although its allocations are served by the default heap.
#define MEMORY_STATISTIC(name)                                                                               \
    uint64_t Memory::name(HeapID heap)                                                                       \
    {                                                                                                        \
        if (!initialized || heap < 0 || heap >= HEAP_COUNT || !heapDelegates[heap])                          \
        {                                                                                                    \
            return 0;                                                                                        \
        }                                                                                                    \
        return heapDelegates[heap]->name();                                                                  \
    }
MEMORY_STATISTIC(MemoryFreeGet)
MEMORY_STATISTIC(MemoryUsedGet)
MEMORY_STATISTIC(MemoryTotalGet)
MEMORY_STATISTIC(FreeBlockCountGet)
MEMORY_STATISTIC(MaxFreeContiguousSizeGet)
MEMORY_STATISTIC(AllocationCountGet)
MEMORY_STATISTIC(AllocationCountMaxGet)
MEMORY_STATISTIC(MemoryUsedMaxGet)
#undef MEMORY_STATISTIC
} // namespace Velmora

using namespace Velmora;

// ---- The C-style entry points ---------------------------------------------------------------

void* _QuibMallocEx(size_t size, HeapID heap, int alignment)
{
    if (!theMemory)
    {
        QuibMemoryInit();
    }
    return theMemory->Allocate(size, heap, alignment);
}

void* _QuibMallocExLogged(size_t size, HeapID heap, int alignment, const char* file, int line)
{
    void* result = _QuibMallocEx(size, heap, alignment);
    if (result)
    {
        theMemory->LogAllocation(result, size, heap, alignment, file, line);
    }
    return result;
}

// Null is ignored, as is any pointer while the Memory object does not exist yet. A live block goes
// to Deallocate, one carrying the released mark gives only a warning, and anything else is taken
// for a C library block.
void QuibFree(void* pointer)
{
    if (!theMemory || !pointer)
    {
        return;
    }
    if (Memory::Check(pointer))
    {
        theMemory->Deallocate(pointer);
        return;
    }
    if (Memory::ReleasedCheck(pointer))
    {
        // Handing an interior address to free would corrupt the C library's heap.
        WarningPrintf("QuibFree -- block already released: %p\n", pointer);
        return;
    }
    WarningPrintf("Memory::Check failed in QuibFree.  Using standard free.\n");
    free(pointer);
}

// Does not resize in place: it allocates, copies the smaller of the two sizes and releases the old
// block. Going from 40 to 100 bytes copies 40 and leaves 60 uninitialised. A null pointer makes it
// a plain allocation, and size 0 a release that returns null.
void* _QuibReallocEx(void* pointer, size_t size, HeapID heap, int alignment)
{
    if (size == 0)
    {
        QuibFree(pointer);
        return nullptr;
    }
    void* result = _QuibMallocEx(size, heap, alignment);
    if (pointer)
    {
        size_t oldSize = Memory::Check(pointer) ? theMemory->AllocationSizeGet(pointer) : 0;
        memcpy(result, pointer, oldSize < size ? oldSize : size);
        QuibFree(pointer);
    }
    return result;
}

void* _QuibReallocExLogged(void* pointer, size_t size, HeapID heap, int alignment, const char* file, int line)
{
    void* result = _QuibReallocEx(pointer, size, heap, alignment);
    if (result)
    {
        theMemory->LogAllocation(result, size, heap, alignment, file, line);
    }
    return result;
}

namespace
{
size_t CallocSizeGet(size_t count, size_t size)
{
    size_t total;
    // The multiplication happens inside the assertion's expression, so total gets its value only
    // when the macro evaluates it. An overflowing product stops here instead of yielding a short
    // block.
    QUIB_ASSERT(!__builtin_mul_overflow(count, size, &total));
    return total;
}
} // namespace

void* _QuibCallocEx(size_t count, size_t size, HeapID heap, int alignment)
{
    size_t total = CallocSizeGet(count, size);
    void* result = _QuibMallocEx(total, heap, alignment);
    if (result)
    {
        // Kept small blocks come back with old contents, so the bytes have to be cleared here.
        memset(result, 0, total);
    }
    return result;
}

void* _QuibCallocExLogged(size_t count, size_t size, HeapID heap, int alignment, const char* file, int line)
{
    size_t total = CallocSizeGet(count, size);
    void* result = _QuibMallocExLogged(total, heap, alignment, file, line);
    if (result)
    {
        memset(result, 0, total);
    }
    return result;
}
