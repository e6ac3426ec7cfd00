/*
 * Zeroes the per-frame wheel and motion so that new events add up from nothing.
 */
#include "Mouse.h"

namespace Velmora
{
void Mouse::PreUpdate()
{
    MouseCommon::PreUpdate();
    wheel = 0;
    motion = Point2<int>(0, 0);
}
} // namespace Velmora
