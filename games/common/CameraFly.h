#pragma once
// The camera's fly-in or fly-out: a quadratic Bezier curve through three offsets from an anchor
// (the player's position plus the look-at offset), over a duration. Main thread only.

#include "Point3.h"
#include "TimedTransition.h"

namespace Velmora
{
class Progression;

class CameraFly
{
public:
    // Active, not finished, elapsed 0; points anchor + begin/middle/end + lookAt.
    void Start(const Point3<float>& anchor, const Point3<float>& begin, const Point3<float>& middle,
               const Point3<float>& end, const Point3<float>& lookAt, unsigned duration, Progression* curve);
    // One frame: evaluates the progress (finishing at the end), then, while active and not
    // finished, adds dt to the elapsed time.
    void Update(unsigned dt);
    // The curve's current point.
    Point3<float> PointGet() { return transition.ValueGet(); }
    bool FinishedCheck() { return transition.FinishedCheck(); }

    TimedTransitionBezierQuadratic<Point3<float>> transition;
};
} // namespace Velmora
