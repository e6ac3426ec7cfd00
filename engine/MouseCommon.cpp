/*
 * Turns the input gathered during a frame into button state and a clamped position. PreUpdate
 * saves the old position before PostUpdate moves it.
 */
#include "MouseCommon.h"

namespace Velmora
{
void MouseCommon::Init(const Point2<int>& positionStart, const Box2<int>& boundsNew)
{
    buttonsPending = 0;
    buttonsCurrent = 0;
    buttonsPrevious = 0;
    buttonsTapped = 0;
    wheel = 0;
    connected = false;
    hoverExcluded = false;
    position = positionStart;
    positionPrevious = positionStart;
    motion = Point2<int>(0, 0);
    bounds = boundsNew;
}

void MouseCommon::PreUpdate()
{
    positionPrevious = position;
}

void MouseCommon::PostUpdate(bool active)
{
    // An inactive frame leaves the pending and tapped sets untouched, so they wait for the next
    // active one.
    if (!active)
    {
        return;
    }
    // Wide sums: motion from a driver may be anything.
    long long x = static_cast<long long>(position.x) + motion.x;
    long long y = static_cast<long long>(position.y) + motion.y;
    Box2<long long> area(bounds.x, bounds.y, bounds.width, bounds.height);
    Point2<long long> clamped = area.ClosestPointGet(Point2<long long>(x, y));
    position = Point2<int>(static_cast<int>(clamped.x), static_cast<int>(clamped.y));
    buttonsPrevious = buttonsCurrent;
    // A left press and release within one frame leaves pending 0 and tapped 1, so current is 1 now
    // and 0 next frame.
    buttonsCurrent = buttonsPending | buttonsTapped;
    buttonsTapped = 0;
}
} // namespace Velmora
