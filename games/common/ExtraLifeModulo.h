#pragma once
// Extra lives every so many points: a score change earns one life when the new score's
// remainder by the step is below the old one's (a gain that passes a multiple of the step). Any
// thread; pure.

namespace Velmora
{
class ExtraLifeModulo
{
public:
    // Whether going from score from to score to earns a life; never for a step at or below 0.
    static bool EarnedCheck(int from, int to, int step) { return step > 0 && to % step < from % step; }
};
} // namespace Velmora
