/*
 * Tests the random generator, the sine table and its lookup, the intersection tests and the angle
 * conversions. The generator's two seeds are shared static state that each draw changes, so the
 * fixture resets them around each test. The sequence is checked twice, against four fixed outputs
 * and against ModelAdvance, a separate copy of the step that runs beside the real one. Sines are
 * checked in two stages as well: first the table's contents, then which entry an angle selects.
 */
#include "QuibMath.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>

using namespace Velmora;

namespace
{
// Seed1 and Seed2 belong to QuibMath and outlive a test. Setting both to 0 before and after each
// one keeps results independent of the order in which tests run.
class QuibMathTest : public ::testing::Test
{
protected:
    void SetUp() override { Seed(0); }
    void TearDown() override { Seed(0); }
    static void Seed(unsigned seed)
    {
        QuibMath::Seed1 = seed;
        QuibMath::Seed2 = seed;
    }
};

// An independent model of one generator step: returns the raw output.
uint32_t ModelAdvance(uint32_t& seed1, uint32_t& seed2)
{
    // Both new seeds are made from the old seed2. From 0 and 0, seed1 becomes 0x02CBBC71 and seed2
    // becomes 0x02CBBC71 ^ 0x0632D80F = 0x04F9647E; the difference wraps to 0xFDD257F3, the first
    // output expected below.
    uint32_t old2 = seed2;
    seed1 = (seed1 + 0x2CBBC71u) ^ old2;
    seed2 = seed1 ^ (((old2 << 3) | (old2 >> 29)) + 0x632D80Fu);
    return seed1 - seed2;
}

TEST_F(QuibMathTest, FirstOutputsFromSeedZero)
{
    const unsigned expected[] = {0xFDD257F3u, 0xD4DA3539u, 0xE6321128u, 0xF81441C1u};
    for (unsigned value : expected)
    {
        EXPECT_EQ(QuibMath::Random(), value);
    }
}

TEST_F(QuibMathTest, AllThreeFormsAdvanceTheOneSequence)
{
    for (unsigned seed : {0u, 1u, 0xDEADBEEFu, 0xFFFFFFFFu})
    {
        Seed(seed);
        uint32_t seed1 = seed;
        uint32_t seed2 = seed;
        for (int i = 0; i < 300; ++i)
        {
            uint32_t raw = ModelAdvance(seed1, seed2);
            uint32_t low = raw & 0xFFFFu;
            switch (i % 5)
            {
                case 0:
                    EXPECT_EQ(QuibMath::Random(), raw);
                    break;
                case 1:
                    // Scales the low 16 bits to the range 0 to 999: the largest, 65535, gives
                    // 65535000 >> 16 = 999.
                    EXPECT_EQ(QuibMath::Random(1000), (1000u * low) >> 16);
                    break;
                case 2:
                    EXPECT_EQ(QuibMath::Random(65536), low);
                    break;
                case 3:
                    EXPECT_EQ(QuibMath::RandomF(), static_cast<float>(low) / 65535.0f);
                    break;
                case 4:
                    // n = 0 gives 0 but still advances.
                    EXPECT_EQ(QuibMath::Random(0), 0u);
                    break;
            }
            // Compared after each draw, so a form that advanced twice or not at all is caught at
            // that step.
            ASSERT_EQ(QuibMath::Seed1, seed1);
            ASSERT_EQ(QuibMath::Seed2, seed2);
        }
    }
}

TEST_F(QuibMathTest, BoundedResultsStayInRange)
{
    for (int i = 0; i < 2000; ++i)
    {
        EXPECT_EQ(QuibMath::Random(1), 0u);
        // n runs from 1 to 63969, so n times a 16-bit value still fits in 32 bits.
        unsigned n = 1 + static_cast<unsigned>(i) * 32;
        EXPECT_LT(QuibMath::Random(n), n);
        float f = QuibMath::RandomF();
        EXPECT_GE(f, 0.0f);
        // 1 itself is allowed, since low bits of 65535 divide to exactly 1.
        EXPECT_LE(f, 1.0f);
    }
}

TEST_F(QuibMathTest, SinTableHoldsRoundedSines)
{
    EXPECT_EQ(QuibMath::SIN_TABLE[0], 0.0f);
    EXPECT_EQ(QuibMath::SIN_TABLE[1024], 1.0f);
    EXPECT_EQ(QuibMath::SIN_TABLE[2048], 0.0f);
    EXPECT_EQ(QuibMath::SIN_TABLE[3072], -1.0f);
    for (int i = 0; i < QuibMath::SIN_TABLE_SIZE; ++i)
    {
        // Entries are sines rounded to six decimals and then to float: entry 1 is sin(0.00153398),
        // stored as 0.001534.
        double rounded = std::round(std::sin(2.0 * 3.14159265358979323846 * i / 4096.0) * 1e6) / 1e6;
        ASSERT_EQ(QuibMath::SIN_TABLE[i], static_cast<float>(rounded)) << "entry " << i;
    }
}

TEST_F(QuibMathTest, SinReadsTheTruncatedWrappedIndex)
{
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float infinity = std::numeric_limits<float>::infinity();
    // The position is degrees * 11.377778, cut to an int and masked to 12 bits: -90 gives -1024,
    // and -1024 & 0xFFF = 3072. For 190000000 it is about 2161777820, above the largest int,
    // 2147483647.
    struct Case
    {
        float degrees;
        int index;
    } cases[] = {
        {0.0f, 0},
        {90.0f, 1024},
        {270.0f, 3072},
        {-90.0f, 3072},
        {360.0f, 0},
        {45.0f, 512},
        {0.05f, 0},    // 0.57 truncates to 0
        {0.1f, 1},     // 1.14 truncates to 1
        {-0.05f, 0},   // truncation toward zero, not down
        {-0.1f, 4095}, // -1 wraps to the last entry
        {720.0f + 90.0f, 1024},
        {-3600.0f - 90.0f, 3072},
        {180000000.0f, static_cast<int>(180000000.0f * 11.377778f) & 0xFFF},
        {-188000000.0f, static_cast<int>(-188000000.0f * 11.377778f) & 0xFFF},
        // Positions outside the 32-bit range, infinities and NaN read entry 0.
        {190000000.0f, 0},
        {-190000000.0f, 0},
        {1e30f, 0},
        {infinity, 0},
        {-infinity, 0},
        {nan, 0},
    };
    for (const Case& c : cases)
    {
        EXPECT_EQ(QuibMath::Sin(c.degrees), QuibMath::SIN_TABLE[c.index]) << c.degrees;
    }
}

TEST_F(QuibMathTest, SpheresIntersectWhenTheyTouch)
{
    const Circle3 unit(Point3<float>(0, 0, 0), 1.0f);
    struct Case
    {
        Circle3 other;
        bool expected;
    } cases[] = {
        {Circle3(Point3<float>(2, 0, 0), 1.0f), true}, // touching
        {Circle3(Point3<float>(2.01f, 0, 0), 1.0f), false},
        {Circle3(Point3<float>(0, 0, 0.5f), 0.1f), true}, // inside
        {Circle3(Point3<float>(3, 4, 0), 4.0f), true},    // distance 5 = 1 + 4
        {Circle3(Point3<float>(3, 4, 0), 3.9f), false},
    };
    for (const Case& c : cases)
    {
        EXPECT_EQ(QuibMath::Intersect(unit, c.other), c.expected);
        // The answer must not depend on which sphere comes first.
        EXPECT_EQ(QuibMath::Intersect(c.other, unit), c.expected);
    }
}

TEST_F(QuibMathTest, RayMeetsSpheresNearItsLineOnBothSides)
{
    // The ray runs along the x axis, so a centre's distance from that axis is what counts against
    // the radius.
    const Ray3 ray(Point3<float>(0, 0, 0), Point3<float>(1, 0, 0));
    struct Case
    {
        Circle3 circle;
        bool expected;
    } cases[] = {
        {Circle3(Point3<float>(10, 0.5f, 0), 1.0f), true},
        {Circle3(Point3<float>(10, 1.0f, 0), 1.0f), true}, // grazing
        {Circle3(Point3<float>(10, 0, 1.5f), 1.0f), false},
        {Circle3(Point3<float>(-10, 0.5f, 0), 1.0f), true}, // behind the origin
        {Circle3(Point3<float>(0, 0, 0), 0.5f), true},
    };
    for (const Case& c : cases)
    {
        EXPECT_EQ(QuibMath::Intersect(ray, c.circle), c.expected);
    }
}

TEST_F(QuibMathTest, AngleConversionsUseSinglePrecisionFactors)
{
    EXPECT_EQ(DegreesToRadians(180.0f), 180.0f * 0.017453292f);
    EXPECT_EQ(RadiansToDegrees(1.0f), 57.29578f);
    EXPECT_NEAR(RadiansToDegrees(DegreesToRadians(123.0f)), 123.0f, 1e-4f);
}
} // namespace
