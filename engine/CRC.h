#pragma once
// The standard CRC-32 (the one of zlib, PNG and IEEE 802.3) of names and byte blocks.

#include <cstddef>

namespace Velmora
{
// The 256-entry table of the reflected CRC-32 (polynomial 0xEDB88320).
extern const unsigned crc32_table[256];

class CRC
{
public:
    // The CRC-32 of the bytes; 0 for length 0. Any thread.
    static unsigned MakeCrc(const char* data, size_t length);
    // The CRC-32 of the text's bytes without the terminator; 0 for the empty or null text.
    // Any thread.
    static unsigned Str(const char* text);
};

class CrcTable
{
public:
    CrcTable() {}
    // The lowest `bits` bits of value in reverse order (bit 0 becomes bit bits - 1); 0 when bits
    // is 0 or less. Bits reflected past bit 31 are dropped.
    unsigned Reflect(unsigned value, char bits) const;
};
} // namespace Velmora
