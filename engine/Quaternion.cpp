/*
 * Turns rotation matrices and angle-axis pairs into quaternions and multiplies quaternions. Create
 * works from the matrix's nine rotation entries in double precision and narrows to float at the
 * end, while RotationSet overwrites the object in place.
 */
#include "Quaternion.h"

#include "Matrix43.h"
#include "QuibMath.h"

#include <cmath>

namespace Velmora
{
Quaternion Quaternion::Create(const Matrix43& m)
{
    // Rrc is row r of column c.
    double r00 = m.xAxis.x, r10 = m.xAxis.y, r20 = m.xAxis.z;
    double r01 = m.yAxis.x, r11 = m.yAxis.y, r21 = m.yAxis.z;
    double r02 = m.zAxis.x, r12 = m.zAxis.y, r22 = m.zAxis.z;
    // The trace is 4w² - 1 for a rotation. Each branch divides by a component that is not near
    // zero, which keeps the result stable. The identity has trace 3, so s = 4, k = 0.25 and w = 1.
    double trace = r00 + r11 + r22;
    double s;
    double w, x, y, z;
    if (trace >= 0.0)
    {
        s = trace + 1.0;
        double k = 0.5 / std::sqrt(s);
        w = s * k;
        x = (r21 - r12) * k;
        y = (r02 - r20) * k;
        z = (r10 - r01) * k;
    }
    else if (r00 > r11 && r00 > r22)
    {
        // A half turn about x has trace -1 and lands here: s = 4, k = 0.25, x = 1, w = 0.
        s = r00 - r11 - r22 + 1.0;
        double k = 0.5 / std::sqrt(s);
        w = (r21 - r12) * k;
        x = s * k;
        y = (r10 + r01) * k;
        z = (r02 + r20) * k;
    }
    else if (r11 > r22)
    {
        s = r11 - r00 - r22 + 1.0;
        double k = 0.5 / std::sqrt(s);
        w = (r02 - r20) * k;
        x = (r10 + r01) * k;
        y = s * k;
        z = (r21 + r12) * k;
    }
    else
    {
        s = r22 - r00 - r11 + 1.0;
        double k = 0.5 / std::sqrt(s);
        w = (r10 - r01) * k;
        x = (r02 + r20) * k;
        y = (r21 + r12) * k;
        z = s * k;
    }
    return Quaternion(static_cast<float>(w), static_cast<float>(x), static_cast<float>(y),
                      static_cast<float>(z));
}

void Quaternion::RotationSet(float degrees, const Point3<float>& axis)
{
    double half = DegreesToRadians(degrees * 0.5f);
    double sine = std::sin(half);
    w = static_cast<float>(std::cos(half));
    x = static_cast<float>(axis.x * sine);
    y = static_cast<float>(axis.y * sine);
    z = static_cast<float>(axis.z * sine);
}

Quaternion Quaternion::operator*(const Quaternion& q) const
{
    // The order matters: as rotations, q acts first and this quaternion second.
    return Quaternion(w * q.w - x * q.x - y * q.y - z * q.z, w * q.x + x * q.w + y * q.z - z * q.y,
                      w * q.y - x * q.z + y * q.w + z * q.x, w * q.z + x * q.y - y * q.x + z * q.w);
}
} // namespace Velmora
