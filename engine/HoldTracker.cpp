#include "HoldTracker.h"

namespace Velmora
{
void HoldTracker::Reset()
{
    held = false;
    fireOnPress = true;
    remaining = 500;
    initialDelay = 500;
    repeatInterval = 50;
    fireCount = 0;
}

bool HoldTracker::Update(unsigned int milliseconds, bool heldNow)
{
    if (!heldNow)
    {
        fireCount = 0;
        held = false;
        return false;
    }
    bool fire;
    if (!held)
    {
        // The press frame's own time does not count towards the delay.
        remaining = initialDelay;
        fire = fireOnPress;
    }
    else
    {
        // Wide arithmetic: a long frame must not wrap the count round.
        long long left = static_cast<long long>(remaining) - milliseconds;
        remaining = left < 0 ? -1 : static_cast<int>(left);
        fire = false;
    }
    if (remaining < 0)
    {
        // Any overshoot is dropped.
        remaining = repeatInterval;
        fire = true;
    }
    held = true;
    if (fire)
    {
        ++fireCount;
    }
    return fire;
}
} // namespace Velmora
