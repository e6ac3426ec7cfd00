#pragma once
// An axis-aligned rectangle over int or float: (x, y) is the corner with the smallest
// coordinates; a point is inside when x <= px < x + width and y <= py < y + height. Plain value;
// any thread.

#include "Point2.h"

namespace Velmora
{
template <class T>
class Box2
{
public:
    constexpr Box2() : x(0), y(0), width(0), height(0) {}
    constexpr Box2(T xValue, T yValue, T widthValue, T heightValue)
        : x(xValue), y(yValue), width(widthValue), height(heightValue)
    {
    }

    constexpr bool operator==(const Box2& other) const
    {
        return x == other.x && y == other.y && width == other.width && height == other.height;
    }
    constexpr bool operator!=(const Box2& other) const { return !(*this == other); }

    // Becomes the overlap of both boxes. Boxes that do not overlap leave a width or height of 0
    // or less, which callers test; nothing is clamped.
    void SetToIntersection(const Box2& other)
    {
        T right = Minimum(x + width, other.x + other.width);
        T bottom = Minimum(y + height, other.y + other.height);
        x = Maximum(x, other.x);
        y = Maximum(y, other.y);
        width = right - x;
        height = bottom - y;
    }

    // The overlap of both boxes, as SetToIntersection; this box is left untouched.
    Box2 Intersection(const Box2& other) const
    {
        Box2 result = *this;
        result.SetToIntersection(other);
        return result;
    }

    // The point moved into the box on each axis separately; the far edges count as inside.
    Point2<T> ClosestPointGet(const Point2<T>& point) const
    {
        Point2<T> result = point;
        if (result.x < x)
        {
            result.x = x;
        }
        else if (result.x > x + width)
        {
            result.x = x + width;
        }
        if (result.y < y)
        {
            result.y = y;
        }
        else if (result.y > y + height)
        {
            result.y = y + height;
        }
        return result;
    }

    // Grows to the smallest box holding both. A box with a width or height of exactly 0 is
    // empty: an empty argument changes nothing, an empty box becomes a copy of the argument.
    void SetToUnion(const Box2& other)
    {
        if (other.width == 0 || other.height == 0)
        {
            return;
        }
        if (width == 0 || height == 0)
        {
            *this = other;
            return;
        }
        T right = Maximum(x + width, other.x + other.width);
        T bottom = Maximum(y + height, other.y + other.height);
        x = Minimum(x, other.x);
        y = Minimum(y, other.y);
        width = right - x;
        height = bottom - y;
    }

    T x;
    T y;
    T width;
    T height;

private:
    static T Minimum(T a, T b) { return b < a ? b : a; }
    static T Maximum(T a, T b) { return a < b ? b : a; }
};
} // namespace Velmora
