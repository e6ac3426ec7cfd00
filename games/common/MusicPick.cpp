#include "MusicPick.h"

#include "QuibMath.h"

namespace Velmora
{
void MusicPick::Draw()
{
    if (drawn)
    {
        return;
    }
    state = QuibMath::Random();
    drawn = true;
    fresh = true;
}

unsigned MusicPick::Next(unsigned count)
{
    // The low half of the draw, scaled, as the play generator's Random(count); then a linear
    // congruential step, whose high half is the better one.
    unsigned low = state & 0xFFFFu;
    if (!fresh)
    {
        state = state * 1664525u + 1013904223u;
        low = state >> 16;
    }
    fresh = false;
    return (count * low) >> 16;
}
} // namespace Velmora
