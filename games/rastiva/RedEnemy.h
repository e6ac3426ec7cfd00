#pragma once
// A red enemy: rolls downhill like a rock; boxed in a hollow (every neighbour higher or a
// platform) it plays "Sounds/RedEnemyJump" and undoes one step of the game cube under it in
// every update it stays there; a red enemy that hops, drops or falls leaves cubes alone. It can
// always be eaten. It shows a new facing as its hop begins.
// Main thread only.
//
// Failures: as NPC's (a missing template "RedEnemy" gives a sprite without animation).

#include "NPC.h"

namespace Velmora
{
class RedEnemy : public NPC
{
public:
    RedEnemy() : NPC(KIND_RED) {}
    ~RedEnemy() override {}

    void Deinit() override;
    // The downhill move, the hollow test, NPC's update, then the animation of its facing.
    void Update(unsigned ms) override;
    using NPC::Init;
    // Plays "Sounds/NewRedEnemy" (without restart), then NPC's Init with the level's template "RedEnemy".
    void Init();
    // The facing's animation: "RedFront", "RedRight", "RedBack", the right one mirrored for left.
    void AnimationUpdate();
};
} // namespace Velmora
