/*
 * Works out hops on the world manager's grid without keeping any state of its own. NeighbourGet
 * finds the cube to land on, CellStep gives a target point where only the position matters, and
 * ArcStart or FallStep then moves the hopper.
 */
#include "CubeHop.h"

#include "GameAccess.h"

namespace Velmora
{
VornCubeCommon* CubeHop::NeighbourGet(VornCubeCommon* cube, int direction)
{
    if (!cube)
    {
        return nullptr;
    }
    VornManagerOpenGL& world = World();
    switch (direction)
    {
        case FRONT:
            return world.AdjacentFrontCubeGet(cube);
        case RIGHT:
            return world.AdjacentRightCubeGet(cube);
        case BACK:
            return world.AdjacentBackCubeGet(cube);
        case LEFT:
            return world.AdjacentLeftCubeGet(cube);
        default:
            return nullptr;
    }
}

Point3<float> CubeHop::CellStep(const Point3<float>& p, int direction)
{
    // The cell size is two-dimensional: its y is the cube's depth and goes along z, not up.
    const Point2<float>& cell = World().cubeSizeInUnits;
    Point3<float> q = p;
    switch (direction)
    {
        case FRONT:
            q.z += cell.y;
            break;
        case RIGHT:
            q.x += cell.x;
            break;
        case BACK:
            q.z -= cell.y;
            break;
        case LEFT:
            q.x -= cell.x;
            break;
        default:
            break;
    }
    return q;
}

void CubeHop::ArcStart(TimedTransitionBezierQuadratic<Point3<float>>* hop, const Point3<float>& from,
                       const Point3<float>& to, float ascent, unsigned delay, unsigned duration,
                       Progression* curve)
{
    hop->Start(delay, duration, curve);
    hop->beginValue = from;
    const float top = to.y > from.y ? to.y : from.y;
    // The control point sits midway in x and z. From y 0 to y 2 with ascent 3, its y is 2 + 3 = 5.
    hop->control = Point3<float>((from.x + to.x) / 2.0f, top + ascent, (from.z + to.z) / 2.0f);
    hop->endValue = to;
}

// The velocity changes before y does: from rest, a step of 100 ms gives velocity -5 and moves y by
// -0.5.
void CubeHop::FallStep(float* velocity, float* y, unsigned ms)
{
    const float t = static_cast<float>(ms) / 1000.0f;
    *velocity += -GRAVITY * t;
    *y += *velocity * t;
}

int CubeHop::FacingGet(const Point3<float>& from, const Point3<float>& to)
{
    if (to.z > from.z)
    {
        return FRONT;
    }
    if (to.z < from.z)
    {
        return BACK;
    }
    if (to.x > from.x)
    {
        return RIGHT;
    }
    return to.x < from.x ? LEFT : -1;
}
} // namespace Velmora
