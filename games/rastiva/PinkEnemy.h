#pragma once
// A pink enemy: hops at random onto any neighbouring cube whatever its height (never the
// platform), never over an edge. It shows a new facing one update after its hop begins. Main
// thread only.
//
// Failures: as NPC's (a missing template "PinkEnemy" gives a sprite without animation).

#include "NPC.h"

namespace Velmora
{
class PinkEnemy : public NPC
{
public:
    PinkEnemy() : NPC(KIND_PINK) {}
    ~PinkEnemy() override {}

    void Deinit() override;
    // The random walk, the animation of its facing, then NPC's update.
    void Update(unsigned ms) override;
    using NPC::Init;
    // Plays "Sounds/NewPinkEnemy" (without restart), then NPC's Init with the level's template "PinkEnemy".
    void Init();
    // "PinkFront", "PinkRight", "PinkBack", the right one mirrored for left.
    void AnimationUpdate();
};
} // namespace Velmora
