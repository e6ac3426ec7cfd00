#pragma once
// An hourglass: a creature that rolls downhill like a rock; touching it starts the playing
// screen's clock. Main thread only.
//
// Failures: as NPC's (a missing template "Hourglass" gives a sprite without animation).

#include "NPC.h"

namespace Velmora
{
class Hourglass : public NPC
{
public:
    Hourglass() : NPC(KIND_HOURGLASS) {}
    ~Hourglass() override {}

    void Deinit() override;
    // The downhill move, then NPC's update.
    void Update(unsigned ms) override;
    using NPC::Init;
    // Plays "Sounds/NewClock" (without restart), then NPC's Init with the level's template "Hourglass".
    void Init();
};
} // namespace Velmora
