#pragma once
// Cuts a frame's time into the slices a game steps by: every whole slice, then the remainder.
// Any thread (it only calls the step it is given).

namespace Velmora
{
class TimeSlicer
{
public:
    // step(sliceMs) once for every whole sliceMs of dt, then step(dt mod sliceMs) when that is
    // not 0; a frame of 0 ms gives no step. sliceMs 0 steps once by the whole frame (also 0).
    template <class Step>
    static void ForEachSlice(unsigned dt, unsigned sliceMs, Step step)
    {
        if (sliceMs == 0)
        {
            step(dt);
            return;
        }
        for (unsigned whole = dt / sliceMs; whole > 0; whole--)
        {
            step(sliceMs);
        }
        if (dt % sliceMs != 0)
        {
            step(dt % sliceMs);
        }
    }
};
} // namespace Velmora
