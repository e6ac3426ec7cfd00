#include "Point2.h"
#include "Point3.h"

#include <gtest/gtest.h>

#include <limits>

using namespace Velmora;

namespace
{
TEST(PointTest, LengthIsEuclidean)
{
    EXPECT_EQ(Length(Point2<float>(3, 4)), 5.0f);
    EXPECT_EQ(Length(Point2<float>(-3, -4)), 5.0f);
    EXPECT_EQ(Length(Point3<float>(2, 3, 6)), 7.0f);
    EXPECT_EQ(Length(Point3<float>()), 0.0f);
}

TEST(PointTest, NormalizeGivesUnitVectorsAndZeroForZero)
{
    Point2<float> a = Normalize(Point2<float>(3, -4));
    EXPECT_FLOAT_EQ(a.x, 0.6f);
    EXPECT_FLOAT_EQ(a.y, -0.8f);
    Point3<float> b = Normalize(Point3<float>(0, 0, -5));
    EXPECT_EQ(b, Point3<float>(0, 0, -1));
    Point3<float> c = Normalize(Point3<float>(1, 2, 3));
    EXPECT_NEAR(Length(c), 1.0f, 1e-6f);

    // A zero vector, also signed zeros, gives the zero vector rather than NaN.
    EXPECT_EQ(Normalize(Point2<float>()), Point2<float>(0, 0));
    EXPECT_EQ(Normalize(Point2<float>(-0.0f, 0.0f)), Point2<float>(0, 0));
    EXPECT_EQ(Normalize(Point3<float>()), Point3<float>(0, 0, 0));
    // A vector too short for its squared length to be represented has length 0 as well.
    const float tiny = std::numeric_limits<float>::denorm_min();
    Point3<float> d = Normalize(Point3<float>(tiny, tiny, 0));
    EXPECT_EQ(d, Point3<float>(0, 0, 0));
}

TEST(PointTest, DefaultPointsAreZero)
{
    EXPECT_EQ(Point2<int>(), Point2<int>(0, 0));
    EXPECT_EQ(Point3<float>(), Point3<float>(0, 0, 0));
}
} // namespace
