/*
 * Checks the byte layout of the colour type, the values of the named colours and the channel-wise
 * product Modulate. The layout matters beyond this type, because callers hand a colour's address
 * to functions that read raw pixel bytes. The product is tested for its neutral element and then
 * against the same formula written out in the test.
 */
#include "ColorRGBA8.h"

#include <gtest/gtest.h>

using namespace Velmora;

namespace
{
TEST(ColorRGBA8Test, ChannelsLieInMemoryInOrder)
{
    // With four one-byte channels, this size leaves no room for padding.
    static_assert(sizeof(ColorRGBA8) == 4, "four bytes");
    ColorRGBA8 colour(1, 2, 3, 4);
    const unsigned char* bytes = reinterpret_cast<const unsigned char*>(&colour);
    EXPECT_EQ(bytes[0], 1);
    EXPECT_EQ(bytes[1], 2);
    EXPECT_EQ(bytes[2], 3);
    EXPECT_EQ(bytes[3], 4);
}

TEST(ColorRGBA8Test, NamedColours)
{
    struct Case
    {
        ColorRGBA8 colour;
        ColorRGBA8 expected;
    } cases[] = {
        {COLOR_RGBA8_WHITE, {255, 255, 255, 255}}, {COLOR_RGBA8_RED, {255, 0, 0, 255}},
        {COLOR_RGBA8_GREEN, {0, 255, 0, 255}},     {COLOR_RGBA8_BLUE, {0, 0, 255, 255}},
        {COLOR_RGBA8_YELLOW, {255, 255, 0, 255}},  {COLOR_RGBA8_MAGENTA, {255, 0, 255, 255}},
        {COLOR_RGBA8_CYAN, {0, 255, 255, 255}},    {COLOR_RGBA8_ORANGE, {255, 165, 0, 255}},
        {COLOR_RGBA8_BLACK, {0, 0, 0, 255}},       {COLOR_RGBA8_TRANSPARENT, {0, 0, 0, 0}},
    };
    for (const Case& c : cases)
    {
        EXPECT_EQ(c.colour, c.expected);
    }
}

TEST(ColorRGBA8Test, ModulateWithWhiteIsTheIdentityForEveryValue)
{
    for (int v = 0; v < 256; ++v)
    {
        unsigned char c = static_cast<unsigned char>(v);
        ColorRGBA8 colour(c, static_cast<unsigned char>(255 - v), c, static_cast<unsigned char>(v / 2));
        // Truncation makes this delicate: if v / 255 * 255 came out just below v in floating
        // point, the result would be v - 1. Both orders are tried, as either factor may be white.
        EXPECT_EQ(Modulate(colour, COLOR_RGBA8_WHITE), colour) << v;
        EXPECT_EQ(Modulate(COLOR_RGBA8_WHITE, colour), colour) << v;
    }
}

TEST(ColorRGBA8Test, ModulateTruncatesTheSinglePrecisionProduct)
{
    // 128 / 255 * 128 / 255 * 255 is about 64.25, which truncates to 64.
    EXPECT_EQ(Modulate(ColorRGBA8(128, 128, 128, 128), ColorRGBA8(128, 128, 128, 128)),
              ColorRGBA8(64, 64, 64, 64));
    EXPECT_EQ(Modulate(COLOR_RGBA8_ORANGE, COLOR_RGBA8_TRANSPARENT), COLOR_RGBA8_TRANSPARENT);
    // Every pair against the formula computed channel by channel.
    for (int a = 0; a < 256; a += 3)
    {
        for (int b = 0; b < 256; b += 5)
        {
            // Must stay in single precision and in this order, since a different rounding could
            // move a product across a whole number and change the truncated value.
            unsigned char expected = static_cast<unsigned char>((a / 255.0f) * (b / 255.0f) * 255.0f);
            ColorRGBA8 result = Modulate(ColorRGBA8(static_cast<unsigned char>(a), 0, 0, 255),
                                         ColorRGBA8(static_cast<unsigned char>(b), 0, 0, 255));
            ASSERT_EQ(result.red, expected) << a << " " << b;
            EXPECT_LE(result.red, std::min(a, b));
        }
    }
}
} // namespace
