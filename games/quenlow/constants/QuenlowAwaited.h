#pragma once
// The animations of the level's sprite file that Quenlow plays to their end before it goes on: a
// boom (sprite template Number 20) stays in the world until its animation has played
// (MainGame::BoomsRetire). The game hands the list over (AwaitedAnimation::ListHand) and
// datacheck checks it (GameModules). Constants only; any thread.

#include "AwaitedAnimation.h"

namespace Velmora
{
struct QuenlowAwaited
{
    static constexpr int BOOM_TEMPLATE = 20;
    static constexpr AwaitedAnimation LIST[] = {{nullptr, BOOM_TEMPLATE}};
    static constexpr int COUNT = sizeof(LIST) / sizeof(LIST[0]);
};
} // namespace Velmora
