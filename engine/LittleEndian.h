#pragma once
// Reading and writing the little-endian words and floats of the engine's files: the resource
// archive, ".wav", ".snd", ".tex" and ".img". Any thread.

#include <cstdint>
#include <cstring>
#include <string>

namespace Velmora
{
// The word in the four bytes at bytes.
inline uint32_t LittleEndian32Get(const unsigned char* bytes)
{
    return static_cast<uint32_t>(bytes[0]) | (static_cast<uint32_t>(bytes[1]) << 8) |
           (static_cast<uint32_t>(bytes[2]) << 16) | (static_cast<uint32_t>(bytes[3]) << 24);
}

// The signed 16-bit word in the two bytes at bytes.
inline int16_t LittleEndian16SignedGet(const unsigned char* bytes)
{
    return static_cast<int16_t>(static_cast<uint16_t>(bytes[0] | bytes[1] << 8));
}

// The single-precision float whose bits are the word at bytes.
inline float LittleEndianFloatGet(const unsigned char* bytes)
{
    uint32_t bits = LittleEndian32Get(bytes);
    float value;
    memcpy(&value, &bits, sizeof(value));
    return value;
}

// Appends the four bytes of value to out.
inline void LittleEndian32Append(std::string* out, uint32_t value)
{
    for (int i = 0; i < 4; ++i)
    {
        out->push_back(static_cast<char>((value >> (8 * i)) & 0xFF));
    }
}

// Appends the bits of value as a word to out.
inline void LittleEndianFloatAppend(std::string* out, float value)
{
    uint32_t bits;
    memcpy(&bits, &value, sizeof(bits));
    LittleEndian32Append(out, bits);
}
} // namespace Velmora
