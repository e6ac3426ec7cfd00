#pragma once
// A spider: crosses the player's half sideways from a side edge, changing its depth direction every 0 to 3
// seconds, and leaves past the other side. Worth 300 points. Main thread only.

#include "Bug.h"

namespace Velmora
{
class Spider final : public Bug
{
public:
    using Bug::Init;
    // A random spider look, entering at the left or right edge of the game area at a random
    // depth of the player's half, 10 units per second across.
    void Init();
    void Deinit() override;
    void Update(unsigned dt) override;
    // Deinit, then back to the playing screen's spider pool.
    void Recycle() override;
};
} // namespace Velmora
