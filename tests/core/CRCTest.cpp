/*
 * Holds the checksum to zlib's CRC-32, by a known value, by random data and by the 256 table
 * entries. The bit reversal of CrcTable is tested apart, with bit counts outside 0 to 32 as well.
 */
#include "CRC.h"

#include <gtest/gtest.h>
#include <zlib.h>

#include <random>
#include <vector>

using namespace Velmora;

namespace
{
TEST(CRCTest, StandardCheckValues)
{
    // This is the published check value of CRC-32. A null string gives 0, and MakeCrc stops at the
    // length given, not at the terminator.
    EXPECT_EQ(CRC::Str("123456789"), 0xCBF43926u);
    EXPECT_EQ(CRC::Str(""), 0u);
    EXPECT_EQ(CRC::Str(nullptr), 0u);
    EXPECT_EQ(CRC::MakeCrc(nullptr, 0), 0u);
    EXPECT_EQ(CRC::MakeCrc("123456789", 4), CRC::Str("1234"));
}

TEST(CRCTest, MatchesZlibOnRandomBuffers)
{
    // The fixed seed gives the same bytes on each run, so a failing length can be repeated.
    std::mt19937 generator(12345);
    std::uniform_int_distribution<int> byte(0, 255);
    std::vector<char> buffer(4096);
    for (char& c : buffer)
    {
        c = static_cast<char>(byte(generator));
    }
    // Every length up to 300 from varying offsets, then a few long blocks.
    for (size_t length = 0; length <= 300; ++length)
    {
        // The start moves by 7 from one length to the next to vary the alignment: length 20 starts
        // at 140 % 97 = 43. The furthest read, 96 + 300, stays inside the buffer.
        size_t offset = (length * 7) % 97;
        const char* data = buffer.data() + offset;
        uLong expected = crc32(0L, reinterpret_cast<const Bytef*>(data), static_cast<uInt>(length));
        ASSERT_EQ(CRC::MakeCrc(data, length), expected) << length;
    }
    for (size_t length : {1000u, 4096u})
    {
        uLong expected = crc32(0L, reinterpret_cast<const Bytef*>(buffer.data()), static_cast<uInt>(length));
        EXPECT_EQ(CRC::MakeCrc(buffer.data(), length), expected);
    }
}

TEST(CRCTest, TableIsZlibs)
{
    const z_crc_t* zlibTable = get_crc_table();
    for (int i = 0; i < 256; ++i)
    {
        ASSERT_EQ(crc32_table[i], zlibTable[i]) << i;
    }
}

// Bit i goes to bit (bits - 1 - i), so 110 in three bits becomes 011. What would land above bit 31
// is lost, and a count of zero or less gives 0.
TEST(CRCTest, ReflectReversesTheLowBits)
{
    CrcTable table;
    struct Case
    {
        unsigned value;
        int bits;
        unsigned expected;
    } cases[] = {
        {0x1u, 8, 0x80u},
        {0x80u, 8, 0x1u},
        {0xF0u, 8, 0x0Fu},
        {0x1u, 1, 0x1u},
        {0xFFFFFF01u, 8, 0x80u}, // bits above the count are ignored
        {0x04C11DB7u, 32, 0xEDB88320u},
        {0x1u, 32, 0x80000000u},
        {0x5u, 3, 0x5u},
        {0x6u, 3, 0x3u},
        {0xFFu, 0, 0u},
        {0xFFu, -3, 0u},
        {0x1u, 40, 0u},            // bit 0 would land on bit 39
        {0x80000000u, 40, 0x100u}, // bit 31 lands on bit 8
    };
    for (const Case& c : cases)
    {
        EXPECT_EQ(table.Reflect(c.value, static_cast<char>(c.bits)), c.expected) << c.value << " " << c.bits;
    }
}
} // namespace
