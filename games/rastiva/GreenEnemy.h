#pragma once
// A green enemy: hops towards the player onto any neighbouring cube whatever its height (never
// the platform), never over an edge; with no way towards the player it waits. It shows a new
// facing one update after its hop begins. Main thread only.
//
// Failures: as NPC's (a missing template "GreenEnemy" gives a sprite without animation).

#include "NPC.h"

namespace Velmora
{
class GreenEnemy : public NPC
{
public:
    GreenEnemy() : NPC(KIND_GREEN) {}
    ~GreenEnemy() override {}

    void Deinit() override;
    // The walk towards the player, the animation of its facing, then NPC's update.
    void Update(unsigned ms) override;
    using NPC::Init;
    // Plays "Sounds/NewGreenEnemy" (without restart), then NPC's Init with the level's template "GreenEnemy".
    void Init();
    // "GreenFront", "GreenRight", "GreenBack", the right one mirrored for left.
    void AnimationUpdate();
};
} // namespace Velmora
