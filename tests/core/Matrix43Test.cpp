/*
 * Checks an affine matrix of three axes and a translation, whose flags let products and transforms
 * skip parts. The fixture draws random matrices whose numbers agree with given flags, and the
 * Reference functions compute the expected results from all the numbers while ignoring the flags.
 * Products, transforms and in-place changes are compared with those within a tolerance, while
 * small whole-number cases are compared exactly. The flags of a result are checked along with its
 * numbers, since a wrong flag would spoil later operations.
 */
#include "Matrix43.h"
#include "Quaternion.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <vector>

using namespace Velmora;

namespace
{
typedef Point3<float> P3;

// Supplies random points, scales, rotations and matrices from one seeded generator.
class Matrix43Test : public ::testing::Test
{
protected:
    float Uniform(float low, float high)
    {
        return std::uniform_real_distribution<float>(low, high)(generator);
    }
    P3 RandomPoint() { return P3(Uniform(-10, 10), Uniform(-10, 10), Uniform(-10, 10)); }

    // A random matrix whose numbers meet the given flags.
    Matrix43 RandomMatrix(int flags)
    {
        Matrix43 m;
        // A set bit promises that a part is absent: 1 for scaling, 2 for rotation, 4 for
        // translation. So flags 3 give a pure translation, 6 a diagonal scale, and 7 the identity.
        bool noScaling = flags & Matrix43::FLAG_NO_SCALING;
        bool noRotation = flags & Matrix43::FLAG_NO_ROTATION;
        bool noTranslation = flags & Matrix43::FLAG_NO_TRANSLATION;
        if (noRotation)
        {
            P3 d = noScaling ? P3(1, 1, 1) : P3(Scale(), Scale(), Scale());
            m.xAxis = P3(d.x, 0, 0);
            m.yAxis = P3(0, d.y, 0);
            m.zAxis = P3(0, 0, d.z);
        }
        else if (noScaling)
        {
            // RotationSet also clears the translation, so the translation is assigned further
            // down.
            m.RotationSet(RandomRotation());
        }
        else
        {
            // With neither promise the axes are arbitrary, so skewed matrices are covered too.
            m.xAxis = RandomPoint();
            m.yAxis = RandomPoint();
            m.zAxis = RandomPoint();
        }
        m.translation = noTranslation ? P3() : RandomPoint();
        m.flags = flags;
        return m;
    }

    float Scale()
    {
        // Magnitudes stay between 0.25 and 4, away from zero; about three in ten are negated,
        // which brings in mirrored axes.
        float magnitude = Uniform(0.25f, 4.0f);
        return Uniform(0, 1) < 0.3f ? -magnitude : magnitude;
    }

    Quaternion RandomRotation()
    {
        Quaternion q;
        // The axis is normalised first, so that the result is a pure rotation without scaling.
        q.RotationSet(Uniform(-360, 360), Normalize(RandomPoint()));
        return q;
    }

    // GoogleTest builds a new fixture for each test, so every test starts from this seed and
    // doesn't depend on which tests ran before it.
    std::mt19937 generator{2024};
};

// The affine product in double precision from the numbers alone.
void ReferenceProduct(const Matrix43& a, const Matrix43& b, double out[12])
{
    // Reads the axes and the translation as twelve consecutive floats, three per column, with the
    // translation at 9 to 11. This relies on the members lying without gaps.
    const float* A = &a.xAxis.x;
    const float* B = &b.xAxis.x;
    for (int column = 0; column < 4; ++column)
    {
        for (int row = 0; row < 3; ++row)
        {
            // Only the translation column picks up a's own translation. With a scaling by 2 and b
            // moving by (1, 2, 3), x becomes 2 * 1 + 0 = 2.
            double sum = column == 3 ? A[9 + row] : 0.0;
            for (int k = 0; k < 3; ++k)
            {
                // The cast comes before the multiplication, so the product itself is formed in
                // double.
                sum += static_cast<double>(A[3 * k + row]) * B[3 * column + k];
            }
            out[3 * column + row] = sum;
        }
    }
}

::testing::AssertionResult NumbersNear(const Matrix43& m, const double expected[12])
{
    const float* numbers = &m.xAxis.x;
    for (int i = 0; i < 12; ++i)
    {
        // Absolute near zero and relative for large numbers: 0.0001 for an expected 0, about 0.01
        // for an expected 100.
        double tolerance = 1e-4 * (1.0 + std::fabs(expected[i]));
        // Written as a negated <= so that a NaN, for which every comparison is false, fails
        // instead of passing.
        if (!(std::fabs(numbers[i] - expected[i]) <= tolerance))
        {
            return ::testing::AssertionFailure()
                   << "number " << i << ": " << numbers[i] << " vs " << expected[i];
        }
    }
    return ::testing::AssertionSuccess();
}

::testing::AssertionResult PointNear(const P3& p, const P3& q)
{
    for (int i = 0; i < 3; ++i)
    {
        float a = (&p.x)[i];
        float b = (&q.x)[i];
        // The margin is scaled by q, so the expected point belongs second.
        if (!(std::fabs(a - b) <= 1e-4f * (1.0f + std::fabs(b))))
        {
            return ::testing::AssertionFailure() << "component " << i << ": " << a << " vs " << b;
        }
    }
    return ::testing::AssertionSuccess();
}

// Sums the axes weighted by the components, whatever m.flags says. Without translate it gives the
// result for a direction.
P3 ReferenceApply(const Matrix43& m, const P3& p, bool translate)
{
    P3 r = m.xAxis * p.x + m.yAxis * p.y + m.zAxis * p.z;
    return translate ? r + m.translation : r;
}

TEST_F(Matrix43Test, DefaultMatrixIsZeroed)
{
    Matrix43 m;
    const float* numbers = &m.xAxis.x;
    for (int i = 0; i < 12; ++i)
    {
        EXPECT_EQ(numbers[i], 0.0f);
    }
    EXPECT_EQ(m.flags, 0);
    // Any padding would also break the reads through a float pointer in these tests.
    static_assert(sizeof(Matrix43) == 13 * sizeof(float), "twelve floats and the flags");
}

TEST_F(Matrix43Test, EveryTableEntryEqualsTheGeneralProduct)
{
    for (int bFlags = 0; bFlags < 8; ++bFlags)
    {
        for (int aFlags = 0; aFlags < 8; ++aFlags)
        {
            for (int trial = 0; trial < 20; ++trial)
            {
                Matrix43 a = RandomMatrix(aFlags);
                Matrix43 b = RandomMatrix(bFlags);
                double expected[12];
                ReferenceProduct(a, b, expected);
                Matrix43 product = a * b;
                ASSERT_TRUE(NumbersNear(product, expected)) << "a.flags " << aFlags << " b.flags " << bFlags;
                // A product keeps a promise only if both factors make it: 3 and 6 give 2, no
                // rotation, since one factor scales and the other translates.
                ASSERT_EQ(product.flags, aFlags & bFlags);
                // MM00 is held to the same numbers for every pair of flags, so it must not depend
                // on either factor's promises.
                ASSERT_TRUE(NumbersNear(a.MM00(b), expected));
            }
        }
    }
}

TEST_F(Matrix43Test, EachRoutineHoldsUnderItsAssumption)
{
    const std::vector<int> any = {0, 1, 2, 3, 4, 5, 6, 7};
    // Each list holds the flag values that contain the needed bits: diagonal needs 2, translation
    // 1 and 2, untranslated 4, scale 2 and 4.
    const std::vector<int> diagonal = {2, 3, 6, 7};
    const std::vector<int> translation = {3, 7};
    const std::vector<int> untranslated = {4, 5, 6, 7};
    const std::vector<int> scale = {6, 7};
    const std::vector<int> identity = {7};
    struct Case
    {
        const char* name;
        Matrix43::MultiplyMethod method;
        const std::vector<int>& aFlags;
        const std::vector<int>& bFlags;
    } cases[] = {
        {"MM00", &Matrix43::MM00, any, any},           {"MM2x", &Matrix43::MM2x, diagonal, any},
        {"MM3x", &Matrix43::MM3x, translation, any},   {"MM4x", &Matrix43::MM4x, untranslated, any},
        {"MM6x", &Matrix43::MM6x, scale, any},         {"MM7x", &Matrix43::MM7x, identity, any},
        {"MMx2", &Matrix43::MMx2, any, diagonal},      {"MMx3", &Matrix43::MMx3, any, translation},
        {"MMx4", &Matrix43::MMx4, any, untranslated},  {"MMx6", &Matrix43::MMx6, any, scale},
        {"MM36", &Matrix43::MM36, translation, scale}, {"MMx7", &Matrix43::MMx7, any, identity},
    };
    for (const Case& c : cases)
    {
        for (int aFlags : c.aFlags)
        {
            for (int bFlags : c.bFlags)
            {
                for (int trial = 0; trial < 10; ++trial)
                {
                    Matrix43 a = RandomMatrix(aFlags);
                    Matrix43 b = RandomMatrix(bFlags);
                    double expected[12];
                    ReferenceProduct(a, b, expected);
                    // Calling through the member pointer fixes the routine, so each is tried on
                    // every pair its assumption admits, whatever operator* would choose.
                    Matrix43 product = (a.*c.method)(b);
                    ASSERT_TRUE(NumbersNear(product, expected))
                        << c.name << " a.flags " << aFlags << " b.flags " << bFlags;
                    ASSERT_EQ(product.flags, aFlags & bFlags) << c.name;
                }
            }
        }
    }
}

TEST_F(Matrix43Test, IdentityLeavesEveryMatrixAndItsFlags)
{
    for (int flags = 0; flags < 8; ++flags)
    {
        Matrix43 m = RandomMatrix(flags);
        for (const Matrix43& product : {Matrix43::identity * m, m * Matrix43::identity})
        {
            // Compared exactly, without a tolerance: multiplying by the identity must not
            // introduce rounding.
            EXPECT_EQ(product.xAxis, m.xAxis);
            EXPECT_EQ(product.yAxis, m.yAxis);
            EXPECT_EQ(product.zAxis, m.zAxis);
            EXPECT_EQ(product.translation, m.translation);
            EXPECT_EQ(product.flags, flags);
        }
    }
}

TEST_F(Matrix43Test, TranslationAndScaleInBothOrders)
{
    Matrix43 translate = Matrix43::identity;
    translate.translation = P3(1, 2, 3);
    translate.flags = 3;
    Matrix43 scale = Matrix43::identity;
    scale.Scale(P3(2, 2, 2));
    EXPECT_EQ(scale.flags, 6);

    // The right factor acts first. Here a point is scaled and then moved, so the translation stays
    // (1, 2, 3); in the other order the movement is scaled as well and becomes (2, 4, 6).
    Matrix43 ts = translate * scale;
    EXPECT_EQ(ts.xAxis, P3(2, 0, 0));
    EXPECT_EQ(ts.yAxis, P3(0, 2, 0));
    EXPECT_EQ(ts.zAxis, P3(0, 0, 2));
    EXPECT_EQ(ts.translation, P3(1, 2, 3));
    EXPECT_EQ(ts.flags, 2);

    Matrix43 st = scale * translate;
    EXPECT_EQ(st.xAxis, P3(2, 0, 0));
    EXPECT_EQ(st.translation, P3(2, 4, 6));
    EXPECT_EQ(st.flags, 2);
}

TEST_F(Matrix43Test, PointAndVectorTransformsFollowTheNumbers)
{
    for (int flags = 0; flags < 8; ++flags)
    {
        for (int trial = 0; trial < 20; ++trial)
        {
            Matrix43 m = RandomMatrix(flags);
            P3 p = RandomPoint();
            EXPECT_TRUE(PointNear(m * p, ReferenceApply(m, p, true))) << flags;
            EXPECT_TRUE(PointNear(m.VectorTransform(p), ReferenceApply(m, p, false))) << flags;
        }
    }
}

TEST_F(Matrix43Test, TransformsTrustTheFlags)
{
    // The numbers contradict flags 7, so reading any part that the flags rule out would show in
    // the result.
    Matrix43 garbage(P3(5, 6, 7), P3(8, 9, 10), P3(11, 12, 13), P3(14, 15, 16), 7);
    P3 p(1, -2, 3);
    EXPECT_EQ(garbage * p, p);
    EXPECT_EQ(garbage.VectorTransform(p), p);
    garbage.flags = 3; // the 3x3 part is taken to be the identity
    EXPECT_EQ(garbage * p, p + garbage.translation);
    EXPECT_EQ(garbage.VectorTransform(p), p);
    garbage.flags = 2; // only the diagonal is read
    // Works out to (19, -3, 55); the axes' other components would change it if they were used.
    EXPECT_EQ(garbage * p, P3(1 * 5 + 14, -2 * 9 + 15, 3 * 13 + 16));
    EXPECT_EQ(garbage.VectorTransform(p), P3(5, -18, 39));
    garbage.flags = 4; // the translation is skipped
    EXPECT_EQ(garbage * p, ReferenceApply(garbage, p, false));
}

TEST_F(Matrix43Test, ScalePreScaleAndPreTranslateEqualProducts)
{
    for (int flags = 0; flags < 8; ++flags)
    {
        Matrix43 m = RandomMatrix(flags);
        P3 v = RandomPoint();
        // Scale is expected to equal the product with this matrix on the left, so it scales the
        // translation too. PreScale has it on the right and leaves the translation alone.
        Matrix43 diagonal(P3(v.x, 0, 0), P3(0, v.y, 0), P3(0, 0, v.z), P3(), 6);
        Matrix43 shift(P3(1, 0, 0), P3(0, 1, 0), P3(0, 0, 1), v, 3);
        double expected[12];

        Matrix43 scaled = m;
        scaled.Scale(v);
        ReferenceProduct(diagonal, m, expected);
        EXPECT_TRUE(NumbersNear(scaled, expected));
        // Only the no-scaling promise is lost: a diagonal matrix stays diagonal, and a zero
        // translation stays zero.
        EXPECT_EQ(scaled.flags, flags & ~1);

        Matrix43 preScaled = m;
        preScaled.PreScale(v);
        ReferenceProduct(m, diagonal, expected);
        EXPECT_TRUE(NumbersNear(preScaled, expected));
        EXPECT_EQ(preScaled.flags, flags & ~1);

        Matrix43 preTranslated = m;
        preTranslated.PreTranslate(v);
        // The shift acts before m, so m's axes stay and v passes through them before it is added
        // to the translation.
        ReferenceProduct(m, shift, expected);
        EXPECT_TRUE(NumbersNear(preTranslated, expected));
        EXPECT_EQ(preTranslated.flags, flags & ~4);
    }
}

TEST_F(Matrix43Test, RotationSetFromQuaternion)
{
    const float h = std::sqrt(0.5f);
    Matrix43 m = Matrix43::identity;
    m.translation = P3(4, 5, 6);
    m.RotationSet(Quaternion(h, 0, 0, h)); // 90 degrees about z
    EXPECT_EQ(m.translation, P3());
    EXPECT_EQ(m.flags, 7); // left to the caller
    // The flags must be lowered before transforming: under 7 the product would return the point
    // unchanged. Both 0 and 4 fit, as the translation is now zero.
    for (int flags : {0, 4})
    {
        m.flags = flags;
        EXPECT_TRUE(PointNear(m * P3(1, 0, 0), P3(0, 1, 0)));
        EXPECT_TRUE(PointNear(m * P3(0, 1, 0), P3(-1, 0, 0)));
        EXPECT_TRUE(PointNear(m * P3(0, 0, 1), P3(0, 0, 1)));
    }
}

TEST_F(Matrix43Test, InverseOfRigidTransforms)
{
    Matrix43 translate(P3(1, 0, 0), P3(0, 1, 0), P3(0, 0, 1), P3(1, 2, 3), 3);
    Matrix43 back = Inverse(translate);
    EXPECT_EQ(back.translation, P3(-1, -2, -3));
    EXPECT_EQ(back.xAxis, P3(1, 0, 0));
    EXPECT_EQ(back.flags, 3);

    // The flag values without the no-rotation bit; the pure translation above covers 3.
    for (int flags : {0, 1, 4, 5})
    {
        // Forcing bit 1 makes the numbers a true rotation, even when the flags set next no longer
        // promise that there is no scaling.
        Matrix43 m = RandomMatrix(flags | 1); // rigid: rotation only
        m.flags = flags;
        Matrix43 inverse = Inverse(m);
        EXPECT_EQ(inverse.flags, flags);
        // Uses the general routine so that all twelve numbers of both matrices count, whatever the
        // flags say.
        Matrix43 product = m.MM00(inverse);
        const double identity[12] = {1, 0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0};
        EXPECT_TRUE(NumbersNear(product, identity));
    }
}

TEST_F(Matrix43Test, MisuseStopsOnAssertions)
{
    Matrix43 scaled = Matrix43::identity;
    scaled.Scale(P3(2, 2, 2));
    // Scaling all three axes by 2 gives a determinant of 8, far outside the accepted range around
    // 1.
    EXPECT_DEATH(Inverse(scaled), "Det\\(m\\) >= 0.96f && Det\\(m\\) <= 1.04f");
    Matrix43 bad = Matrix43::identity;
    // The first value that doesn't fit in the three flag bits; it must be refused as the left and
    // as the right factor.
    bad.flags = 8;
    EXPECT_DEATH(bad * Matrix43::identity, "flags < 8 && b.flags < 8");
    EXPECT_DEATH(Matrix43::identity * bad, "flags < 8 && b.flags < 8");
    // Since -1 is below 8, it meets the condition matched above, so only the general assertion
    // text is expected.
    bad.flags = -1;
    EXPECT_DEATH(bad * Matrix43::identity, "Assertion failed");
}
} // namespace
