#pragma once
// Hops from cube to cube on the world manager's grid, as Rastiva's player and creatures make
// them: the neighbour in one of four directions, a point moved one cell, the arc from one point
// to another rising a given height above its higher end, the fall of something that has hopped
// off the landscape, and the facing a hop gives. Main thread only.
//
// Failures: a null cube or a direction outside 0 to 3 has no neighbour (null) and moves no
// point; equal points give no facing (-1). Nothing here allocates.

#include "Point3.h"
#include "TimedTransition.h"

namespace Velmora
{
class Progression;
class VornCubeCommon;

class CubeHop
{
public:
    // Front is +z, right +x, back -z, left -x.
    enum Direction
    {
        FRONT = 0,
        RIGHT = 1,
        BACK = 2,
        LEFT = 3,
        DIRECTION_COUNT = 4
    };
    // A fall gains this many units per second in every second.
    static constexpr float GRAVITY = 50.0f;

    // The cube's neighbour that way on the world manager's grid, or null.
    static VornCubeCommon* NeighbourGet(VornCubeCommon* cube, int direction);
    // p moved one cell that way (the level's cube width or depth); y unchanged.
    static Point3<float> CellStep(const Point3<float>& p, int direction);
    // hop becomes active and not finished at elapsed 0, running from delay to delay + duration
    // with the curve (null: linear), over from, the point ascent above the higher end midway,
    // and to.
    static void ArcStart(TimedTransitionBezierQuadratic<Point3<float>>* hop, const Point3<float>& from,
                         const Point3<float>& to, float ascent, unsigned delay, unsigned duration,
                         Progression* curve);
    // One step of a fall of ms: the velocity (units per second, up positive) loses GRAVITY per
    // second, then y moves by it.
    static void FallStep(float* velocity, float* y, unsigned ms);
    // The facing of a hop from from to to: greater z front, smaller z back; at equal z greater
    // x right, smaller x left; -1 for equal points.
    static int FacingGet(const Point3<float>& from, const Point3<float>& to);
};
} // namespace Velmora
