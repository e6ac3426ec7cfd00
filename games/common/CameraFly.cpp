/*
 * Moves the camera along a curve whose points are fixed at the start, so a player who moves later
 * does not bend it.
 */
#include "CameraFly.h"

namespace Velmora
{
void CameraFly::Start(const Point3<float>& anchor, const Point3<float>& begin, const Point3<float>& middle,
                      const Point3<float>& end, const Point3<float>& lookAt, unsigned duration,
                      Progression* curve)
{
    transition.beginValue = anchor + begin + lookAt;
    transition.control = anchor + middle + lookAt;
    transition.endValue = anchor + end + lookAt;
    transition.Start(0, duration, curve);
}

void CameraFly::Update(unsigned dt)
{
    // The value is dropped; the call is made because it finishes the flight.
    transition.ProgressGet();
    transition.Update(dt);
}
} // namespace Velmora
