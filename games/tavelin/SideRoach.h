#pragma once
// A side roach: walks across the player's half from a side edge, dropping a flower or rock every 2000 ms, and
// leaves past the other side. Its drop countdown carries over from its last appearance. Worth 200 points.
// Main thread only.

#include "Bug.h"

namespace Velmora
{
class SideRoach final : public Bug
{
public:
    using Bug::Init;
    // At the left (mirrored) or right edge at a random depth of the player's half, walking
    // across at the bugs' speed; the drop countdown is kept.
    void Init();
    void Deinit() override;
    void Update(unsigned dt) override;
    // Deinit, then back to the playing screen's side roach pool.
    void Recycle() override;
};
} // namespace Velmora
