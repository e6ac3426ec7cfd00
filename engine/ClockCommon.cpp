#include "ClockCommon.h"

namespace Velmora
{
void ClockCommon::Init()
{
    firstUpdate = true;
    resetRequested = false;
    tickCount = TickCountGet();
    tickCountPrevious = tickCount;
    loopDuration = 0;
    frameCount = 0;
}

void ClockCommon::Update()
{
    tickCountPrevious = tickCount;
    tickCount = TickCountGet();

    if (resetRequested)
    {
        resetRequested = false;
        loopDuration = 0;
    }
    else
    {
        // Unsigned subtraction gives the right duration across a wrap of the tick count.
        loopDuration = tickCount - tickCountPrevious;
    }

    if (firstUpdate)
    {
        firstUpdate = false;
    }
    else
    {
        ++frameCount;
    }
}
} // namespace Velmora
