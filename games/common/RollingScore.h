#pragma once
// The score counting up on the screen: the shown value climbs towards the score at a fixed rate
// while its text scale pulses between the base and base + the largest offset. Writing it into a
// label is the player's. Main thread only.

namespace Velmora
{
class RollingScore
{
public:
    // scroll: points per millisecond; maximumScaleOffset: the pulse's height above the base.
    void Update(unsigned dt, float scroll, float maximumScaleOffset);
    // Shown = score, scale = 1, the given pulse rate (a level start).
    void Reset(float rate);

    int score = 0;
    float shown = 0.0f;
    float scaleBase = 1.0f;
    float scale = 1.0f;
    float scaleRate = 0.0f;
};
} // namespace Velmora
