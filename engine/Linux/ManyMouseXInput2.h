#pragma once
// The X input driver of the mouse layer: every pointer device's raw motion, buttons and wheel
// through XInput2 on a connection of its own. Main thread only.

namespace Velmora
{
struct ManyMouseDriver;
// One motion axis of a pointer device: turns raw values into whole units of relative motion.
struct XInputAxis
{
    // Absolute axes report positions between minimum and maximum, which span screenSize pixels;
    // their motion is the change of position in pixels.
    bool absolute = false;
    double minimum = 0.0;
    double maximum = 0.0;
    double screenSize = 0.0;
    bool valueKnown = false;
    double valueLast = 0.0;
    // Motion below one unit, carried to the next value.
    double remainder = 0.0;

    // The whole units of motion of one raw value (the first value of an absolute axis gives 0).
    int MotionGet(double rawValue);
};
// The driver (in Platform/ManyMouseDrivers.h's table).
extern const ManyMouseDriver ManyMouseDriver_xinput2;
} // namespace Velmora
