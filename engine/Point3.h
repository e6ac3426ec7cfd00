#pragma once
// A three-dimensional point or vector, used with float. Plain value; any thread.

#include <cmath>

namespace Velmora
{
template <class T>
class Point3
{
public:
    constexpr Point3() : x(0), y(0), z(0) {}
    constexpr Point3(T xValue, T yValue, T zValue) : x(xValue), y(yValue), z(zValue) {}

    constexpr bool operator==(const Point3& other) const
    {
        return x == other.x && y == other.y && z == other.z;
    }
    constexpr bool operator!=(const Point3& other) const { return !(*this == other); }
    constexpr Point3 operator+(const Point3& other) const
    {
        return Point3(x + other.x, y + other.y, z + other.z);
    }
    constexpr Point3 operator-(const Point3& other) const
    {
        return Point3(x - other.x, y - other.y, z - other.z);
    }
    constexpr Point3 operator*(T factor) const { return Point3(x * factor, y * factor, z * factor); }

    T x;
    T y;
    T z;
};

// The Euclidean length in single precision.
inline float Length(const Point3<float>& vector)
{
    return std::sqrt(vector.x * vector.x + vector.y * vector.y + vector.z * vector.z);
}

// The vector divided by its length; a vector of length 0 gives (0, 0, 0).
inline Point3<float> Normalize(const Point3<float>& vector)
{
    float length = Length(vector);
    if (length == 0.0f)
    {
        return Point3<float>();
    }
    return Point3<float>(vector.x / length, vector.y / length, vector.z / length);
}
} // namespace Velmora
