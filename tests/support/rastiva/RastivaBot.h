#pragma once
// A simple Rastiva player: each time the player stands on a cube it hops one cell along the
// cheapest way to the nearest game cube still to fill, the ways scored by what lies on them:
// cells next to a deadly creature (a rock or a green or pink enemy, outside the clock) cost
// much, lit bulbs cost more than other cubes; the escape platform is taken when a deadly
// creature is near or, when it is nearer than any cube to fill, once three creatures are
// about. It never hops off the landscape while a cube is next to it. Its own generator breaks
// ties, so the game's draws stay the game's. Main thread only.

#include "BotKeys.h"

#include <cstdint>
#include <vector>

namespace Velmora
{
class VornCubeCommon;

namespace TestSupport
{
class RastivaBot
{
public:
    // The keys for the next frame: one arrow while the player stands in play, none otherwise.
    BotKeys Choose();

private:
    // The first step of the cheapest way from start to a cube to fill, or -1 to stay.
    int DirectionChoose(int start);
    // The direction of an escape platform next to cube, or -1.
    static int PlatformNextGet(VornCubeCommon* cube);
    // A game cube still to fill (not done and of a type a landing changes).
    static bool TargetCheck(int cell);
    int StepCostGet(int cell) const;
    // Cells on or next to a deadly creature (where it is and where it hops); none in the clock.
    void DangerMark(int cells);
    uint32_t Draw();

    std::vector<bool> danger;
    uint32_t seed = 12345;
};
} // namespace TestSupport
} // namespace Velmora
