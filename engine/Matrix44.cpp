/*
 * Fills and multiplies 4x4 float matrices, addressing single cells through At so that the formulas
 * do not depend on the column-major layout.
 */
#include "Matrix44.h"

#include "Debug.h"

namespace Velmora
{
Matrix44::Matrix44()
{
    for (int i = 0; i < 16; ++i)
    {
        // Indices 0, 5, 10 and 15 are the diagonal.
        elements[i] = (i % 5 == 0) ? 1.0f : 0.0f;
    }
}

void Matrix44::OrthographicSet(float left, float right, float bottom, float top, float nearPlane,
                               float farPlane)
{
    float rightMinusLeft = right - left;
    float topMinusBottom = top - bottom;
    float farMinusNear = farPlane - nearPlane;
    QUIB_ASSERT(rightMinusLeft);
    QUIB_ASSERT(topMinusBottom);
    QUIB_ASSERT(farMinusNear);
    for (float& element : elements)
    {
        element = 0.0f;
    }
    At(0, 0) = 2.0f / rightMinusLeft;
    At(1, 1) = 2.0f / topMinusBottom;
    At(2, 2) = -2.0f / farMinusNear;
    // With left 0 and right 800 the scale is 0.0025 and this offset -1, so x = 800 maps to 2 - 1 =
    // 1.
    At(0, 3) = -(right + left) / rightMinusLeft;
    At(1, 3) = -(top + bottom) / topMinusBottom;
    At(2, 3) = -(farPlane + nearPlane) / farMinusNear;
    At(3, 3) = 1.0f;
}

Matrix44 Matrix44::operator*(const Matrix44& b) const
{
    // A separate result keeps both operands intact while they are still being read.
    Matrix44 result;
    for (int column = 0; column < 4; ++column)
    {
        for (int row = 0; row < 4; ++row)
        {
            float sum = 0.0f;
            for (int k = 0; k < 4; ++k)
            {
                sum += At(row, k) * b.At(k, column);
            }
            result.At(row, column) = sum;
        }
    }
    return result;
}
} // namespace Velmora
