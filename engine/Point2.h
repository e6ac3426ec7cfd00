#pragma once
// A two-dimensional point or vector over int or float. Plain value; any thread.

#include <cmath>

namespace Velmora
{
template <class T>
class Point2
{
public:
    constexpr Point2() : x(0), y(0) {}
    constexpr Point2(T xValue, T yValue) : x(xValue), y(yValue) {}

    constexpr bool operator==(const Point2& other) const { return x == other.x && y == other.y; }
    constexpr bool operator!=(const Point2& other) const { return !(*this == other); }
    constexpr Point2 operator+(const Point2& other) const { return Point2(x + other.x, y + other.y); }
    constexpr Point2 operator-(const Point2& other) const { return Point2(x - other.x, y - other.y); }
    constexpr Point2 operator*(T factor) const { return Point2(x * factor, y * factor); }

    T x;
    T y;
};

// The Euclidean length in single precision.
inline float Length(const Point2<float>& vector)
{
    return std::sqrt(vector.x * vector.x + vector.y * vector.y);
}

// The vector divided by its length; a vector of length 0 gives (0, 0).
inline Point2<float> Normalize(const Point2<float>& vector)
{
    float length = Length(vector);
    if (length == 0.0f)
    {
        return Point2<float>();
    }
    return Point2<float>(vector.x / length, vector.y / length);
}
} // namespace Velmora
