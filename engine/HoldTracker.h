#pragma once
// Turns a held key or button into repeated reports: at the press, again once more than the
// initial delay has passed, then after every further repeat interval. Time advances only in the
// calls made. Main thread only.

namespace Velmora
{
class HoldTracker
{
public:
    HoldTracker() { Reset(); }
    virtual ~HoldTracker() {}

    // Not held, fire on press, remaining 500, initial delay 500, repeat interval 50, count 0.
    void Reset();
    // Whether to report in this frame, given the frame's milliseconds and whether the key or
    // button is held. Not held clears the count and reports nothing.
    bool Update(unsigned int milliseconds, bool heldNow);

    // The state of the previous update.
    bool held;
    // Report in the first held update.
    bool fireOnPress;
    // Milliseconds until the next report.
    int remaining;
    int initialDelay;
    int repeatInterval;
    // Reports since the key or button was last not held.
    int fireCount;
};
} // namespace Velmora
