/*
 * Maps elapsed time to eased progress, marking the transition finished at its end.
 */
#include "TimedTransition.h"

namespace Velmora
{
float TimedTransition::ProgressGet()
{
    if (!active || elapsed < start)
    {
        return progression->ValueGet(0.0f);
    }
    if (elapsed >= end)
    {
        finished = true;
        return progression->ValueGet(1.0f);
    }
    if (finished || end == start)
    {
        return progression->ValueGet(1.0f);
    }
    // With start 200 and end 1200, elapsed 700 gives 0.5.
    float ratio = static_cast<float>(elapsed - start) / static_cast<float>(end - start);
    return progression->ValueGet(ratio);
}
} // namespace Velmora
