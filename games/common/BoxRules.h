#pragma once
// The games' collision tests on boxes given as a lower corner and a size. A point is inside when
// each coordinate is at least the lower bound and below the upper bound; two boxes overlap when
// each one's lower bound is below the other's upper bound on every axis; two boxes touch when
// they overlap or meet on every axis. Any thread.

#include "Box3.h"
#include "Point3.h"

namespace Velmora
{
class BoxRules
{
public:
    static bool PointInside(const Point3<float>& point, const Point3<float>& corner,
                            const Point3<float>& size);
    static bool Overlap(const Point3<float>& cornerA, const Point3<float>& sizeA,
                        const Point3<float>& cornerB, const Point3<float>& sizeB);
    // min(end a, end b) - max(start a, start b) >= 0 on x, y and z: touching counts.
    static bool Touch(const Box3<float>& a, const Box3<float>& b);
};
} // namespace Velmora
