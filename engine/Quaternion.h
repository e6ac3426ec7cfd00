#pragma once
// A quaternion (w, x, y, z); a unit quaternion describes a rotation, w being the cosine of half
// its angle. Plain value; any thread.

#include "Point3.h"

namespace Velmora
{
class Matrix43;

class Quaternion
{
public:
    constexpr Quaternion() : w(0.0f), x(0.0f), y(0.0f), z(0.0f) {}
    constexpr Quaternion(float wValue, float xValue, float yValue, float zValue)
        : w(wValue), x(xValue), y(yValue), z(zValue)
    {
    }

    // The quaternion of the rotation in the 3x3 part of m.
    static Quaternion Create(const Matrix43& m);
    // The rotation by an angle in degrees about an axis; the axis is not normalised, so a unit
    // rotation needs a unit axis.
    void RotationSet(float degrees, const Point3<float>& axis);
    // The Hamilton product this * q.
    Quaternion operator*(const Quaternion& q) const;

    float w;
    float x;
    float y;
    float z;
};
} // namespace Velmora
