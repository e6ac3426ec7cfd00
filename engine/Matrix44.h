#pragma once
// A 4x4 matrix of floats in column-major order (element index = column * 4 + row), the layout
// the shader's matrix uniforms take untransposed. Plain value; any thread.

namespace Velmora
{
class Matrix44
{
public:
    // The identity.
    Matrix44();

    // The standard orthographic projection: x from left to right, y from bottom to top and z
    // from -near to -far map to -1..1. A zero width, height or depth is an assertion.
    void OrthographicSet(float left, float right, float bottom, float top, float nearPlane, float farPlane);
    // The product this * b (b applied first).
    Matrix44 operator*(const Matrix44& b) const;

    float& At(int row, int column) { return elements[column * 4 + row]; }
    float At(int row, int column) const { return elements[column * 4 + row]; }

    float elements[16];
};
} // namespace Velmora
