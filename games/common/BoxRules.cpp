/*
 * Tests points and boxes one axis at a time: each public method puts x, y and z to a one-axis
 * helper and needs all three to agree, so a gap on a single axis is enough for a no.
 */
#include "BoxRules.h"

namespace Velmora
{
namespace
{
// With low 2 and size 3, the value 2 is inside and 5 is not.
bool AxisInside(float value, float low, float size)
{
    return value >= low && value < low + size;
}

bool AxisOverlap(float lowA, float sizeA, float lowB, float sizeB)
{
    return lowA < lowB + sizeB && lowB < lowA + sizeA;
}

// Takes the smaller end minus the larger start: spans 0 to 2 and 2 to 5 give 0 and touch, while
// AxisOverlap refuses them.
bool AxisTouch(float lowA, float sizeA, float lowB, float sizeB)
{
    const float high = lowA + sizeA < lowB + sizeB ? lowA + sizeA : lowB + sizeB;
    const float low = lowA > lowB ? lowA : lowB;
    return high - low >= 0.0f;
}
} // namespace

bool BoxRules::PointInside(const Point3<float>& point, const Point3<float>& corner, const Point3<float>& size)
{
    return AxisInside(point.x, corner.x, size.x) && AxisInside(point.y, corner.y, size.y) &&
           AxisInside(point.z, corner.z, size.z);
}

bool BoxRules::Overlap(const Point3<float>& cornerA, const Point3<float>& sizeA, const Point3<float>& cornerB,
                       const Point3<float>& sizeB)
{
    return AxisOverlap(cornerA.x, sizeA.x, cornerB.x, sizeB.x) &&
           AxisOverlap(cornerA.y, sizeA.y, cornerB.y, sizeB.y) &&
           AxisOverlap(cornerA.z, sizeA.z, cornerB.z, sizeB.z);
}

bool BoxRules::Touch(const Box3<float>& a, const Box3<float>& b)
{
    return AxisTouch(a.x, a.width, b.x, b.width) && AxisTouch(a.y, a.height, b.y, b.height) &&
           AxisTouch(a.z, a.depth, b.z, b.depth);
}
} // namespace Velmora
