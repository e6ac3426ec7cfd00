#pragma once
// A rock: a creature that rolls downhill and leaves a cloud of dust every
// "DustParticleEmitterDelay" ms, while dropping, hopping and falling alike. Touching it outside
// the clock costs a life. Main thread only.
//
// Failures: as NPC's (a missing template "Rock" gives a sprite without animation). The dust
// interval is at least 1 (the constants mend 0).

#include "NPC.h"

namespace Velmora
{
class Rock : public NPC
{
public:
    Rock() : NPC(KIND_ROCK) {}
    ~Rock() override {}

    void Deinit() override;
    // The dust, the downhill move, then NPC's update.
    void Update(unsigned ms) override;
    using NPC::Init;
    // Plays "Sounds/NewRock" (without restart), then NPC's Init with the level's template "Rock".
    void Init();
    // Time towards the next cloud of dust.
    unsigned dustTime = 0;
};
} // namespace Velmora
