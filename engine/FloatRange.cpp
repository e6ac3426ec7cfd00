/*
 * Holds a value between two limits, snapped to steps counted from the minimum; changing the
 * minimum or step snaps it again unless the step is zero.
 */
#include "FloatRange.h"

#include <algorithm>
#include <cmath>

namespace Velmora
{
void FloatRange::ValueSet(float newValue)
{
    float stepped = StepMinimumApply(newValue);
    // Clamping follows snapping: for 0 to 10 with step 4, 10 snaps to 12 and returns to 10.
    value = std::min(MaximumGet(), std::max(MinimumGet(), stepped));
}

void FloatRange::MaximumSet(float newMaximum)
{
    maximum = newMaximum;
}

void FloatRange::MinimumSet(float newMinimum)
{
    minimum = newMinimum;
    if (StepMinimumGet() != 0.0f)
    {
        ValueSet(ValueGet());
    }
}

void FloatRange::StepMinimumSet(float newStep)
{
    stepMinimum = newStep;
    if (newStep != 0.0f)
    {
        ValueSet(ValueGet());
    }
}

float FloatRange::StepMinimumApply(float v) const
{
    float step = StepMinimumGet();
    if (step == 0.0f)
    {
        return v;
    }
    float lower = MinimumGet();
    return std::floor((v - lower) / step + 0.5f) * step + lower;
}
} // namespace Velmora
