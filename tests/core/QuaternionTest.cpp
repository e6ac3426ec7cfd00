/*
 * Tests quaternions against the rotation matrices they stand for. Rotations are built from degrees
 * and an axis, turned into a Matrix43 by the RotationMatrix helper, and then either read back with
 * Quaternion::Create or multiplied and applied to points. QuaternionNear compares the four
 * components as they are, so a test that may get the opposite sign has to flip it first. The
 * random tests use fixed seeds and normalise their axes, because RotationSet does not.
 */
#include "Matrix43.h"
#include "Quaternion.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>

using namespace Velmora;

namespace
{
typedef Point3<float> P3;

::testing::AssertionResult QuaternionNear(const Quaternion& q, const Quaternion& expected,
                                          float tolerance = 1e-5f)
{
    // A NaN component fails its comparison, so it is reported as a mismatch.
    if (std::fabs(q.w - expected.w) <= tolerance && std::fabs(q.x - expected.x) <= tolerance &&
        std::fabs(q.y - expected.y) <= tolerance && std::fabs(q.z - expected.z) <= tolerance)
    {
        return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure()
           << "(" << q.w << ", " << q.x << ", " << q.y << ", " << q.z << ") vs (" << expected.w << ", "
           << expected.x << ", " << expected.y << ", " << expected.z << ")";
}

Matrix43 RotationMatrix(const Quaternion& q)
{
    Matrix43 m;
    m.RotationSet(q);
    // Clears whatever RotationSet left in the flags, so Create and the products get their operands
    // with flags 0.
    m.flags = 0;
    return m;
}

TEST(QuaternionTest, RotationSetUsesHalfTheAngle)
{
    Quaternion q;
    // Half of 90 is 45 degrees, so w and z are both sqrt(0.5).
    q.RotationSet(90.0f, P3(0, 0, 1));
    EXPECT_TRUE(QuaternionNear(q, Quaternion(std::sqrt(0.5f), 0, 0, std::sqrt(0.5f))));
    q.RotationSet(180.0f, P3(1, 0, 0));
    EXPECT_TRUE(QuaternionNear(q, Quaternion(0, 1, 0, 0)));
    q.RotationSet(0.0f, P3(0, 1, 0));
    EXPECT_TRUE(QuaternionNear(q, Quaternion(1, 0, 0, 0)));
    // The axis is not normalised.
    q.RotationSet(180.0f, P3(0, 2, 0));
    // Half of 180 is 90 degrees, so y is sin 90 times the axis length: 1 * 2 = 2.
    EXPECT_TRUE(QuaternionNear(q, Quaternion(0, 0, 2, 0)));
}

TEST(QuaternionTest, CreateTakesEachBranch)
{
    struct Case
    {
        float degrees;
        P3 axis;
        Quaternion expected;
    } cases[] = {
        {0, {1, 0, 0}, {1, 0, 0, 0}},   // trace 3: branch 1
        {180, {1, 0, 0}, {0, 1, 0, 0}}, // trace -1, largest R00: branch 2
        {180, {0, 1, 0}, {0, 0, 1, 0}}, // largest R11: branch 3
        {180, {0, 0, 1}, {0, 0, 0, 1}}, // largest R22: branch 4
    };
    for (const Case& c : cases)
    {
        Quaternion q;
        q.RotationSet(c.degrees, c.axis);
        EXPECT_TRUE(QuaternionNear(Quaternion::Create(RotationMatrix(q)), c.expected)) << c.degrees;
    }
    EXPECT_TRUE(QuaternionNear(Quaternion::Create(Matrix43::identity), Quaternion(1, 0, 0, 0)));
}

TEST(QuaternionTest, CreateRecoversRandomRotationsInEveryBranch)
{
    std::mt19937 generator(99);
    std::uniform_real_distribution<float> unit(-1.0f, 1.0f);
    int branches[4] = {};
    for (int i = 0; i < 2000; ++i)
    {
        Quaternion q;
        q.RotationSet(unit(generator) * 360.0f,
                      Normalize(P3(unit(generator), unit(generator), unit(generator))));
        Matrix43 m = RotationMatrix(q);
        float r00 = m.xAxis.x, r11 = m.yAxis.y, r22 = m.zAxis.z;
        // The trace equals 4 * w * w - 1, so it is negative while w lies between -0.5 and 0.5.
        // With angles spread over -360 to 360 degrees that is a third of the trials, about 667, or
        // some 222 for each of the last three branches. The floor of 50 below is well under that.
        int branch = r00 + r11 + r22 >= 0 ? 0 : (r00 > r11 && r00 > r22) ? 1 : r11 > r22 ? 2 : 3;
        ++branches[branch];
        Quaternion back = Quaternion::Create(m);
        // q and -q are the same rotation.
        if (back.w * q.w + back.x * q.x + back.y * q.y + back.z * q.z < 0)
        {
            back = Quaternion(-back.w, -back.x, -back.y, -back.z);
        }
        ASSERT_TRUE(QuaternionNear(back, q, 1e-4f)) << "branch " << branch + 1;
    }
    for (int count : branches)
    {
        EXPECT_GT(count, 50);
    }
}

TEST(QuaternionTest, ProductComposesRotations)
{
    // The unit products of the Hamilton algebra.
    const Quaternion i(0, 1, 0, 0), j(0, 0, 1, 0), k(0, 0, 0, 1), one(1, 0, 0, 0);
    EXPECT_TRUE(QuaternionNear(i * j, k));
    // Swapping the factors flips the sign, so the order of a product matters.
    EXPECT_TRUE(QuaternionNear(j * i, Quaternion(0, 0, 0, -1)));
    EXPECT_TRUE(QuaternionNear(j * k, i));
    EXPECT_TRUE(QuaternionNear(k * i, j));
    EXPECT_TRUE(QuaternionNear(i * i, Quaternion(-1, 0, 0, 0)));
    EXPECT_TRUE(QuaternionNear(one * k, k));

    // The matrix of a product is the product of the matrices.
    std::mt19937 generator(5);
    std::uniform_real_distribution<float> unit(-1.0f, 1.0f);
    for (int trial = 0; trial < 50; ++trial)
    {
        Quaternion a, b;
        a.RotationSet(unit(generator) * 180.0f,
                      Normalize(P3(unit(generator), unit(generator), unit(generator))));
        b.RotationSet(unit(generator) * 180.0f,
                      Normalize(P3(unit(generator), unit(generator), unit(generator))));
        Matrix43 composed = RotationMatrix(a * b);
        Matrix43 product = RotationMatrix(a) * RotationMatrix(b);
        // Both matrices move the same random point, with a and b in the same order on both sides.
        P3 p(unit(generator), unit(generator), unit(generator));
        P3 x = composed * p;
        P3 y = product * p;
        EXPECT_NEAR(x.x, y.x, 1e-5f);
        EXPECT_NEAR(x.y, y.y, 1e-5f);
        EXPECT_NEAR(x.z, y.z, 1e-5f);
    }
}
} // namespace
