#pragma once
// A roach: walks down the board dropping flowers and rocks. Main thread only.

#include "Bug.h"

namespace Velmora
{
class Roach final : public Bug
{
public:
    using Bug::Init;
    // stub until merged
    void Init();
    // Deinit, then back to the playing screen's roach pool.
    void Recycle() override;
};
} // namespace Velmora
