#pragma once
// What the PNG reader and writer share: the file's fixed bytes and chunk types, big-endian
// numbers, zlib's allocation in the engine's heaps, whole reads and writes. Any thread.

#include "File.h"
#include "Memory.h"

#include <zlib.h>

#include <cstddef>
#include <cstdint>

namespace Velmora
{
namespace PNGFormat
{
inline const unsigned char SIGNATURE[8] = {0x89, 0x50, 0x4E, 0x47, 0x0D, 0x0A, 0x1A, 0x0A};
inline const unsigned char CGBI_CHUNK_START[8] = {0x00, 0x00, 0x00, 0x04, 'C', 'g', 'B', 'I'};
inline const unsigned char IEND_CHUNK[12] = {0, 0, 0, 0, 'I', 'E', 'N', 'D', 0xAE, 0x42, 0x60, 0x82};

constexpr uint32_t ChunkType(char a, char b, char c, char d)
{
    return (static_cast<uint32_t>(static_cast<unsigned char>(a)) << 24) |
           (static_cast<uint32_t>(static_cast<unsigned char>(b)) << 16) |
           (static_cast<uint32_t>(static_cast<unsigned char>(c)) << 8) |
           static_cast<uint32_t>(static_cast<unsigned char>(d));
}

// The largest chunk length the format allows.
inline const uint32_t CHUNK_LENGTH_MAX = 0x7FFFFFFF;
inline const uint32_t CHUNK_IHDR = ChunkType('I', 'H', 'D', 'R');
inline const uint32_t CHUNK_PLTE = ChunkType('P', 'L', 'T', 'E');
inline const uint32_t CHUNK_TRNS = ChunkType('t', 'R', 'N', 'S');
inline const uint32_t CHUNK_IDAT = ChunkType('I', 'D', 'A', 'T');
inline const uint32_t CHUNK_IEND = ChunkType('I', 'E', 'N', 'D');

inline uint32_t BigEndianRead(const unsigned char* bytes)
{
    return (static_cast<uint32_t>(bytes[0]) << 24) | (static_cast<uint32_t>(bytes[1]) << 16) |
           (static_cast<uint32_t>(bytes[2]) << 8) | bytes[3];
}

inline void BigEndianWrite(unsigned char* bytes, uint32_t value)
{
    bytes[0] = static_cast<unsigned char>(value >> 24);
    bytes[1] = static_cast<unsigned char>(value >> 16);
    bytes[2] = static_cast<unsigned char>(value >> 8);
    bytes[3] = static_cast<unsigned char>(value);
}

// zlib's allocation in the heap given as its opaque value; null when the size overflows.
inline voidpf PNGZLibAllocate(voidpf opaque, uInt items, uInt size)
{
    size_t bytes;
    if (__builtin_mul_overflow(static_cast<size_t>(items), static_cast<size_t>(size), &bytes))
    {
        return Z_NULL;
    }
    return _QuibMallocEx(bytes, static_cast<HeapID>(reinterpret_cast<intptr_t>(opaque)), 8);
}

inline void PNGZLibDeallocate(voidpf, voidpf address)
{
    QuibFree(address);
}

// Whether the whole size was read or written.
inline bool ReadExact(File* file, void* buffer, size_t size)
{
    return file->Read(buffer, static_cast<unsigned long>(size)) == size;
}

inline bool WriteExact(File* file, const void* buffer, size_t size)
{
    return file->Write(buffer, static_cast<unsigned long>(size)) == size;
}
} // namespace PNGFormat
} // namespace Velmora
