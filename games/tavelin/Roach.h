#pragma once
// A roach: walks from just behind the far edge down the board, dropping a flower or rock every 2000 ms, and
// leaves past the near edge. Worth 200 points. Main thread only.

#include "Bug.h"

namespace Velmora
{
class Roach final : public Bug
{
public:
    using Bug::Init;
    // Just behind the far edge at a random x, walking toward the player at the bugs' speed.
    void Init();
    void Deinit() override;
    void Update(unsigned dt) override;
    // Deinit, then back to the playing screen's roach pool.
    void Recycle() override;
};
} // namespace Velmora
