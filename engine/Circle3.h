#pragma once
// A sphere: a centre and a radius.

#include "Point3.h"

namespace Velmora
{
class Circle3
{
public:
    constexpr Circle3() : centre(), radius(0.0f) {}
    constexpr Circle3(const Point3<float>& centreValue, float radiusValue)
        : centre(centreValue), radius(radiusValue)
    {
    }

    Point3<float> centre;
    float radius;
};
} // namespace Velmora
