#pragma once
// A two-dimensional transform and colour animated over time: a position offset, a scale, a
// rotation and a colour, each blended through an easing curve from a begin to an end value.
// Read from a JSON object, driven by its owner's milliseconds and applied to the screen's matrix
// stack. Main thread only.

#include "ColorRGBA8.h"
#include "Point2.h"
#include "TimedTransition.h"

namespace Velmora
{
class JSONValue;

class TimedTransitionLinear2D
{
public:
    // Reads the object (missing keys take their defaults; malformed values warn and take them)
    // and starts all four tracks.
    void Init(JSONValue* definition);
    // The object's "StartDelay" (0) and "Duration" (1000), in ms, as Init reads them: each as an
    // unsigned (WholeNumber::UnsignedRead, which names one that reads as another); definition may
    // be null.
    static void TimesRead(JSONValue* definition, unsigned* delay, unsigned* duration);
    // Advances every running track.
    void Update(unsigned milliseconds);
    // Every track idle with the linear curve; begin and end values stay.
    void Reset();
    // Every track from elapsed 0, keeping timing, curves and values.
    void Restart();
    void FinishedSet();
    // True when all four tracks have finished (asked in order; asking marks passed tracks).
    bool FinishedCheck();
    // Pushes the screen matrix moved, rotated and scaled by the current values; the caller pops.
    void TransformPush();

    TimedTransitionLinear<Point2<float>> position;
    TimedTransitionLinear<Point2<float>> scale;
    TimedTransitionLinear<float> rotation;
    TimedTransitionLinear<ColorRGBA8> color;
};
} // namespace Velmora
