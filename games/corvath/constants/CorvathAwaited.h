#pragma once
// The animations of the level's sprite file that Corvath plays to their end before it goes on:
// the ship stays destroyed until "PlayerDie" has played (MainGame::ShipDestroyedStep), a lane
// change lasts "PlayerNextTier" or "PlayerPreviousTier" (Player::LaneChangeDepthGet), and an
// explosion is done when "Explosion" has played (Explosion::Update). The game hands the list over
// (AwaitedAnimation::ListHand) and datacheck checks it (GameModules). Constants only; any thread.

#include "AwaitedAnimation.h"

namespace Velmora
{
struct CorvathAwaited
{
    static constexpr const char* PLAYER_DIE = "PlayerDie";
    static constexpr const char* PLAYER_NEXT_TIER = "PlayerNextTier";
    static constexpr const char* PLAYER_PREVIOUS_TIER = "PlayerPreviousTier";
    static constexpr const char* EXPLOSION = "Explosion";
    static constexpr AwaitedAnimation LIST[] = {
        {PLAYER_DIE, 0}, {PLAYER_NEXT_TIER, 0}, {PLAYER_PREVIOUS_TIER, 0}, {EXPLOSION, 0}};
    static constexpr int COUNT = sizeof(LIST) / sizeof(LIST[0]);
};
} // namespace Velmora
