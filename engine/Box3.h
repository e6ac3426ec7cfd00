#pragma once
// An axis-aligned box, used with float: (x, y, z) is the corner with the smallest coordinates.
// Plain value; any thread.

namespace Velmora
{
template <class T>
class Box3
{
public:
    constexpr Box3() : x(0), y(0), z(0), width(0), height(0), depth(0) {}
    constexpr Box3(T xValue, T yValue, T zValue, T widthValue, T heightValue, T depthValue)
        : x(xValue), y(yValue), z(zValue), width(widthValue), height(heightValue), depth(depthValue)
    {
    }

    constexpr bool operator==(const Box3& other) const
    {
        return x == other.x && y == other.y && z == other.z && width == other.width &&
               height == other.height && depth == other.depth;
    }
    constexpr bool operator!=(const Box3& other) const { return !(*this == other); }

    T x;
    T y;
    T z;
    T width;
    T height;
    T depth;
};
} // namespace Velmora
