/*
 * Checks the conversion of points, boxes and colours to and from text with fields separated by
 * "|". The extract tests start from known values, so the result shows which fields were stored
 * before a failure: points and boxes keep the fields already read, while a colour is stored whole
 * or left alone. The print tests fix the exact text and the behaviour when the buffer is too
 * small. The last test joins both directions and requires printed values to read back equal.
 */
#include "TestSupport.h"
#include "TextForms.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <random>
#include <string>

using namespace Velmora;

namespace
{
// The base follows the prefix, so "0x10|010" reads as 16 and 8. A number ends at the first
// character that does not fit it, and the next character must then be the separator: "1.5|2"
// stores 1, meets the dot and fails with y untouched.
TEST(TextFormsTest, Point2IExtractCases)
{
    struct Case
    {
        const char* text;
        bool ok;
        Point2<int> expected; // the value after the call, starting from (-7, -7)
    } cases[] = {
        {"3|4", true, {3, 4}},
        {"-3|+4", true, {-3, 4}},
        {"0x10|010", true, {16, 8}},
        {"0X1a|-0x10", true, {26, -16}},
        {"  5|\t6", true, {5, 6}},      // whitespace before a number is skipped
        {"5|6 and more", true, {5, 6}}, // text after the last field is ignored
        {"5|6|7", true, {5, 6}},
        {"5 |6", false, {5, -7}}, // "|" must follow its number directly
        {"5", false, {5, -7}},
        {"5|", false, {5, -7}},
        {"5|x", false, {5, -7}},
        {"08|1", false, {0, -7}}, // octal stops at 8
        {"0x|1", false, {0, -7}},
        {"", false, {-7, -7}},
        {"|5", false, {-7, -7}},
        {"- 5|1", false, {-7, -7}},
        {"1.5|2", false, {1, -7}},
        // Out of the int range: the nearest int.
        {"99999999999|-99999999999", true, {INT_MAX, INT_MIN}},
        {"2147483647|-2147483648", true, {INT_MAX, INT_MIN}},
        {"2147483648|0xFFFFFFFF", true, {INT_MAX, INT_MAX}},
        {"999999999999999999999999999|1", true, {INT_MAX, 1}},
    };
    for (const Case& c : cases)
    {
        // No text in the table contains -7, so a -7 in the result means that the field was never
        // written.
        Point2<int> value(-7, -7);
        EXPECT_EQ(Point2IExtract(c.text, &value), c.ok) << c.text;
        EXPECT_EQ(value, c.expected) << c.text;
    }
    Point2<int> value;
    // A null text and a null destination are both reported as failure, with no access through
    // either pointer.
    EXPECT_FALSE(Point2IExtract(nullptr, &value));
    EXPECT_FALSE(Point2IExtract("1|2", nullptr));
}

TEST(TextFormsTest, FloatFormsExtractCases)
{
    const float infinity = HUGE_VALF;
    struct Case
    {
        const char* text;
        bool ok;
        // One six-field type carries the expected values of the four forms, so they can share a
        // table and a comparison.
        Box3<float> expected; // Box3 from (-7, ...); fewer fields read by the shorter forms
        int fields;           // which form: 2, 3, 4 or 6 fields
    } cases[] = {
        {"3|x", false, {3, -7, -7, -7, -7, -7}, 2},
        {"1.5|-2.25", true, {1.5f, -2.25f, -7, -7, -7, -7}, 2},
        {"1e3|.5", true, {1000, 0.5f, -7, -7, -7, -7}, 2},
        {" 1| 2| 3", true, {1, 2, 3, -7, -7, -7}, 3},
        {"1|2|3 ", true, {1, 2, 3, -7, -7, -7}, 3},
        {"1|2", false, {1, 2, -7, -7, -7, -7}, 3},
        {"1|2 |3", false, {1, 2, -7, -7, -7, -7}, 3},
        {"0|0|1024|768", true, {0, 0, 1024, 768, -7, -7}, 4},
        {"0|0|1024", false, {0, 0, 1024, -7, -7, -7}, 4},
        {"1|2|3|4|5|6", true, {1, 2, 3, 4, 5, 6}, 6},
        {"1|2|3|4|5|6|7", true, {1, 2, 3, 4, 5, 6}, 6},
        {"1|2|3|4|5", false, {1, 2, 3, 4, 5, -7}, 6},
        {"1,2", false, {1, -7, -7, -7, -7, -7}, 2},
        {"", false, {-7, -7, -7, -7, -7, -7}, 2},
        // Out of the float range: infinities; below it: zero.
        {"1e39|-1e39", true, {infinity, -infinity, -7, -7, -7, -7}, 2},
        {"1e-50|1e999", true, {0, infinity, -7, -7, -7, -7}, 2},
    };
    for (const Case& c : cases)
    {
        Box3<float> value(-7, -7, -7, -7, -7, -7);
        bool ok = false;
        // Each form reads into its own type, and the result is then copied into the leading fields
        // of the Box3. Fields beyond the form keep their -7.
        switch (c.fields)
        {
            case 2:
            {
                Point2<float> point(-7, -7);
                ok = Point2FExtract(c.text, &point);
                value.x = point.x;
                value.y = point.y;
                break;
            }
            case 3:
            {
                Point3<float> point(-7, -7, -7);
                ok = Point3FExtract(c.text, &point);
                value.x = point.x;
                value.y = point.y;
                value.z = point.z;
                break;
            }
            case 4:
            {
                Box2<float> box(-7, -7, -7, -7);
                ok = Box2FExtract(c.text, &box);
                value.x = box.x;
                value.y = box.y;
                // The copy follows the order in the text, not the field names: for "0|0|1024|768"
                // the width 1024 lands in z and the height 768 in width.
                value.z = box.width;
                value.width = box.height;
                break;
            }
            case 6:
                ok = Box3FExtract(c.text, &value);
                break;
        }
        EXPECT_EQ(ok, c.ok) << c.text;
        EXPECT_EQ(value, c.expected) << c.text;
    }
    Point2<float> p;
    Point3<float> q;
    Box2<float> b;
    Box3<float> d;
    EXPECT_FALSE(Point2FExtract(nullptr, &p));
    EXPECT_FALSE(Point3FExtract(nullptr, &q));
    EXPECT_FALSE(Box2FExtract(nullptr, &b));
    EXPECT_FALSE(Box3FExtract(nullptr, &d));
    EXPECT_FALSE(Point2FExtract("1|2", nullptr));
    EXPECT_FALSE(Box3FExtract("1|2|3|4|5|6", nullptr));

    // NaN compares unequal to itself, so this input cannot be a row in the table above and needs
    // its own check.
    Point2<float> notANumber;
    EXPECT_TRUE(Point2FExtract("nan|1", &notANumber));
    EXPECT_TRUE(std::isnan(notANumber.x));
}

// Channels are decimal and must lie between 0 and 255. The destination is written after the fourth
// channel has passed, so "1|2|3|" leaves it unchanged although three channels were read.
TEST(TextFormsTest, ColorExtractStoresOnlyWholeValidColours)
{
    const ColorRGBA8 before(1, 2, 3, 4);
    // The value 4294967296 is 2 to the power 32 and would become 0 if cut to 32 bits, so the range
    // has to be judged before any narrowing. The negative row tests the same from the other side.
    struct Case
    {
        const char* text;
        bool ok;
        ColorRGBA8 expected;
    } cases[] = {
        {"255|0|0|255", true, {255, 0, 0, 255}},
        {"10| 20| 30| 40 trailing", true, {10, 20, 30, 40}},
        {"+7|0|0|0", true, {7, 0, 0, 0}},
        {"255|0|0|256", false, before},
        {"-1|0|0|0", false, before},
        {"1|2|3", false, before},
        {"1|2|3|", false, before},
        {"1|2|x|4", false, before},
        {"0x10|0|0|0", false, before}, // decimal only: reads 0, then "x"
        {"010|0|0|0", true, {10, 0, 0, 0}},
        {"99999999999|0|0|0", false, before},
        {"4294967296|0|0|0", false, before},
        {"-4294967296|0|0|0", false, before},
        {"", false, before},
    };
    for (const Case& c : cases)
    {
        ColorRGBA8 value = before;
        EXPECT_EQ(ColorRGBA8Extract(c.text, &value), c.ok) << c.text;
        EXPECT_EQ(value, c.expected) << c.text;
    }
    ColorRGBA8 value;
    EXPECT_FALSE(ColorRGBA8Extract(nullptr, &value));
    EXPECT_FALSE(ColorRGBA8Extract("1|2|3|4", nullptr));
}

TEST(TextFormsTest, PrintFormats)
{
    char buffer[128];
    EXPECT_TRUE(Point2IPrint(buffer, sizeof buffer, Point2<int>(-3, INT_MAX)));
    EXPECT_STREQ(buffer, "-3|2147483647");
    // Floats are printed with up to ten significant digits and no trailing zeros. The nearest
    // float to 0.1 is about 0.10000000149, which gives 0.1000000015, while -2 gets no decimal
    // point.
    EXPECT_TRUE(Point2FPrint(buffer, sizeof buffer, Point2<float>(0.1f, -2)));
    EXPECT_STREQ(buffer, "0.1000000015|-2");
    EXPECT_TRUE(Point3FPrint(buffer, sizeof buffer, Point3<float>(1.5f, 1e20f, 0)));
    EXPECT_STREQ(buffer, "1.5|1.00000002e+20|0");
    EXPECT_TRUE(Box2FPrint(buffer, sizeof buffer, Box2<float>(0, 0, 1024, 768)));
    EXPECT_STREQ(buffer, "0|0|1024|768");
    EXPECT_TRUE(Box3FPrint(buffer, sizeof buffer, Box3<float>(1, 2, 3, 4, 5, 6)));
    EXPECT_STREQ(buffer, "1|2|3|4|5|6");
    EXPECT_TRUE(ColorRGBA8Print(buffer, sizeof buffer, COLOR_RGBA8_ORANGE));
    EXPECT_STREQ(buffer, "255|165|0|255");
}

TEST(TextFormsTest, PrintIntoASmallBufferWarnsAndCuts)
{
    // Has to exist before the print, so that the warning raised by the cut text ends up in its
    // list.
    TestSupport::AlertRecorder recorder;
    char buffer[8];
    EXPECT_FALSE(ColorRGBA8Print(buffer, sizeof buffer, COLOR_RGBA8_WHITE));
    // The full text has 15 characters, but 8 bytes hold 7 and the terminator. The cut text is
    // still terminated, which the string comparison relies on.
    EXPECT_STREQ(buffer, "255|255");
    EXPECT_FALSE(recorder.alerts.empty());
    char exact[12];
    // The text has 10 characters and takes 11 bytes with its terminator, so it fits in 12 and the
    // print succeeds.
    EXPECT_TRUE(ColorRGBA8Print(exact, sizeof exact, ColorRGBA8(1, 22, 133, 4)));
    EXPECT_STREQ(exact, "1|22|133|4");
}

TEST(TextFormsTest, PrintedValuesReadBackExactly)
{
    std::mt19937 generator(777);
    std::uniform_real_distribution<float> real(-1e6f, 1e6f);
    // The whole int range is used, so negative numbers and values of ten digits are read back too.
    std::uniform_int_distribution<int> integer(INT_MIN, INT_MAX);
    // Drawn as int and cast later, because the standard distribution is not defined for character
    // types.
    std::uniform_int_distribution<int> channel(0, 255);
    // A float takes at most 16 characters in this format, such as -1.234567891e+20, so six of them
    // with five separators stay near 100 and fit easily.
    char buffer[256];
    for (int i = 0; i < 500; ++i)
    {
        Point2<int> pi(integer(generator), integer(generator));
        ASSERT_TRUE(Point2IPrint(buffer, sizeof buffer, pi));
        Point2<int> pi2;
        ASSERT_TRUE(Point2IExtract(buffer, &pi2));
        ASSERT_EQ(pi2, pi) << buffer;

        // Ten significant digits are enough to give every float back.
        Box3<float> box(real(generator), real(generator), real(generator) * 1e-9f, real(generator) * 1e25f,
                        real(generator), real(generator));
        // The third field is scaled down to at most about 1e-3 and the fourth up to about 1e31,
        // still below the float limit near 3.4e38. Both plain and exponent notation are therefore
        // read back.
        ASSERT_TRUE(Box3FPrint(buffer, sizeof buffer, box));
        Box3<float> box2;
        ASSERT_TRUE(Box3FExtract(buffer, &box2));
        ASSERT_EQ(box2, box) << buffer;

        // The smaller types reuse the values of the box, so the very small and the very large
        // field pass through the Box2 form as well.
        Box2<float> flat(box.x, box.y, box.z, box.width);
        ASSERT_TRUE(Box2FPrint(buffer, sizeof buffer, flat));
        Box2<float> flat2;
        ASSERT_TRUE(Box2FExtract(buffer, &flat2));
        ASSERT_EQ(flat2, flat) << buffer;

        Point3<float> p3(box.x, box.y, box.z);
        ASSERT_TRUE(Point3FPrint(buffer, sizeof buffer, p3));
        Point3<float> p32;
        ASSERT_TRUE(Point3FExtract(buffer, &p32));
        ASSERT_EQ(p32, p3) << buffer;

        Point2<float> p2(box.height, box.depth);
        ASSERT_TRUE(Point2FPrint(buffer, sizeof buffer, p2));
        Point2<float> p22;
        ASSERT_TRUE(Point2FExtract(buffer, &p22));
        // Equality is exact here, without a tolerance, since one lost digit would already be a
        // failure.
        ASSERT_EQ(p22, p2) << buffer;

        ColorRGBA8 colour(
            static_cast<unsigned char>(channel(generator)), static_cast<unsigned char>(channel(generator)),
            static_cast<unsigned char>(channel(generator)), static_cast<unsigned char>(channel(generator)));
        ASSERT_TRUE(ColorRGBA8Print(buffer, sizeof buffer, colour));
        ColorRGBA8 colour2;
        ASSERT_TRUE(ColorRGBA8Extract(buffer, &colour2));
        ASSERT_EQ(colour2, colour) << buffer;
    }
}
} // namespace
