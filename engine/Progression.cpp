/*
 * Each curve clamps its input, and the three smooth ones then read a stretch of the sine wave,
 * shifted so that the result runs from 0 to 1.
 */
#include "Progression.h"

#include "QuibMath.h"

namespace Velmora
{
ProgressionLinear ProgressionLinear::instance;
ProgressionSmooth ProgressionSmooth::instance;
ProgressionSmoothStart ProgressionSmoothStart::instance;
ProgressionSmoothStop ProgressionSmoothStop::instance;

namespace
{
// The product of x and the span, with the full span above 1 and 0 below 0.
float AngleGet(float x, float span)
{
    // Written as a negated comparison so that NaN also gives 0.
    if (!(x > 0.0f))
    {
        return 0.0f;
    }
    if (x > 1.0f)
    {
        return span;
    }
    return span * x;
}
} // namespace

float ProgressionLinear::ValueGet(float x)
{
    if (!(x > 0.0f))
    {
        return 0.0f;
    }
    return x > 1.0f ? 1.0f : x;
}

float ProgressionSmooth::ValueGet(float x)
{
    float angle = AngleGet(x, 180.0f);
    // The angle runs from 270 to 450 degrees, where sine climbs from -1 to 1; x = 0.5 gives 360
    // and so 0.5.
    angle += 180.0f;
    angle += 90.0f;
    return 0.5f * QuibMath::Sin(angle) + 0.5f;
}

float ProgressionSmoothStart::ValueGet(float x)
{
    float angle = AngleGet(x, 90.0f);
    // From 270 to 360 degrees: x = 0.5 gives 315, about 0.29.
    angle += 180.0f;
    angle += 90.0f;
    return QuibMath::Sin(angle) + 1.0f;
}

float ProgressionSmoothStop::ValueGet(float x)
{
    float angle = AngleGet(x, 90.0f);
    // From 360 to 450 degrees: x = 0.5 gives 405, about 0.71.
    angle += 270.0f;
    angle += 90.0f;
    return QuibMath::Sin(angle);
}
} // namespace Velmora
