#pragma once
// A sideRoach: walks across the board dropping flowers and rocks. Main thread only.

#include "Bug.h"

namespace Velmora
{
class SideRoach final : public Bug
{
public:
    using Bug::Init;
    // stub until merged
    void Init();
    // Deinit, then back to the playing screen's sideRoach pool.
    void Recycle() override;
};
} // namespace Velmora
