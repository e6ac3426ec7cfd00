#pragma once
// A ray: an origin and a direction taken to be of unit length.

#include "Point3.h"

namespace Velmora
{
class Ray3
{
public:
    constexpr Ray3() : origin(), direction() {}
    constexpr Ray3(const Point3<float>& originValue, const Point3<float>& directionValue)
        : origin(originValue), direction(directionValue)
    {
    }

    Point3<float> origin;
    Point3<float> direction;
};
} // namespace Velmora
