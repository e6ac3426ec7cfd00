#pragma once
// A spider: crosses the player's half sideways. Main thread only.

#include "Bug.h"

namespace Velmora
{
class Spider final : public Bug
{
public:
    using Bug::Init;
    // stub until merged
    void Init();
    // Deinit, then back to the playing screen's spider pool.
    void Recycle() override;
};
} // namespace Velmora
