#pragma once
// The animations of the level's sprite file that Tavelin plays to their end before it goes on: an
// explosion runs, and a large one damages what it overlaps, until the animation of its sprite
// template (Number 348 large, 349 small) has played (Explosion::Update). The game hands the list
// over (AwaitedAnimation::ListHand) and datacheck checks it (GameModules). Constants only; any
// thread.

#include "AwaitedAnimation.h"

namespace Velmora
{
struct TavelinAwaited
{
    static constexpr int EXPLOSION_LARGE_TEMPLATE = 348;
    static constexpr int EXPLOSION_SMALL_TEMPLATE = 349;
    static constexpr AwaitedAnimation LIST[] = {{nullptr, EXPLOSION_LARGE_TEMPLATE},
                                                {nullptr, EXPLOSION_SMALL_TEMPLATE}};
    static constexpr int COUNT = sizeof(LIST) / sizeof(LIST[0]);
};
} // namespace Velmora
