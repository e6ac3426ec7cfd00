#include "JSONKeyCache.h"

#include "JSONArena.h"

#include <cstring>

namespace Velmora
{
namespace
{
const size_t WORDS_EXACT_MAX = 16;

uint64_t Load64(const char* bytes)
{
    uint64_t word;
    memcpy(&word, bytes, sizeof(word));
    return word;
}

uint64_t Load32(const char* bytes)
{
    uint32_t word;
    memcpy(&word, bytes, sizeof(word));
    return word;
}

// Two words of a key's bytes (its first and its last ones, which overlap for a short key):
// with the length, equal words mean equal keys up to 16 bytes. Reads nothing past the key.
void KeyWordsGet(const char* key, size_t length, uint64_t* words)
{
    if (length >= 8)
    {
        words[0] = Load64(key);
        words[1] = Load64(key + length - 8);
    }
    else if (length >= 4)
    {
        words[0] = Load32(key);
        words[1] = Load32(key + length - 4);
    }
    else
    {
        const unsigned char* bytes = reinterpret_cast<const unsigned char*>(key);
        words[0] = length == 0 ? 0 : bytes[0] | bytes[length / 2] << 8 | bytes[length - 1] << 16;
        words[1] = 0;
    }
}

uint64_t KeyHash(const uint64_t* words, size_t length)
{
    return (words[0] * 0x9E3779B97F4A7C15ull) ^ (words[1] * 0xC2B2AE3D27D4EB4Full) ^ length;
}
} // namespace

void JSONKeyCache::Init(Allocator* slotAllocator)
{
    slots.Deinit();
    slots.allocator = slotAllocator;
    slots.SizeSet(SLOT_COUNT);
    memset(slots.data, 0, sizeof(Slot) * SLOT_COUNT);
}

void JSONKeyCache::Deinit()
{
    slots.Deinit();
}

const char* JSONKeyCache::KeyGet(JSONArena* arena, const char* key, size_t length)
{
    QUIB_ASSERT(arena->OpenCheck());
    if (slots.EmptyCheck())
    {
        return arena->StringCopy(key, length);
    }
    uint64_t words[2];
    KeyWordsGet(key, length, words);
    const uint64_t hash = KeyHash(words, length);
    for (int probe = 0; probe < PROBE_MAX; ++probe)
    {
        // The high bits of the products depend on every byte of the key.
        Slot& slot = slots[((hash >> (64 - SLOT_BITS)) + static_cast<uint64_t>(probe)) & (SLOT_COUNT - 1)];
        if (!slot.copy)
        {
            slot.words[0] = words[0];
            slot.words[1] = words[1];
            slot.length = length;
            slot.copy = arena->StringCopy(key, length);
            return slot.copy;
        }
        if (slot.length == length && slot.words[0] == words[0] && slot.words[1] == words[1] &&
            (length <= WORDS_EXACT_MAX || memcmp(slot.copy, key, length) == 0))
        {
            return slot.copy;
        }
    }
    return arena->StringCopy(key, length);
}
} // namespace Velmora
