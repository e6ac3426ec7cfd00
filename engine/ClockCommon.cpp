/*
 * Measures a frame as the difference between two successive tick counts. Init must run before the
 * first Update, as it supplies the reading that the first difference is taken from; it leaves the
 * fixed step as it was.
 */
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
    tickCount = fixedStep ? tickCount + fixedStep : TickCountGet();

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

uint32_t ClockCommon::FixedStepParse(const char* text)
{
    if (!text || !*text)
    {
        return 0;
    }
    uint32_t step = 0;
    for (const char* c = text; *c; ++c)
    {
        // Testing step before it grows keeps it at 1000 * 10 + 9 = 10009 or less, so a long text
        // cannot overflow it.
        if (*c < '0' || *c > '9' || step > FIXED_STEP_MOST)
        {
            return 0;
        }
        step = step * 10 + static_cast<uint32_t>(*c - '0');
    }
    return step <= FIXED_STEP_MOST ? step : 0;
}
} // namespace Velmora
