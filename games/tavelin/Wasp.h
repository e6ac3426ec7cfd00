#pragma once
// A wasp: wobbles down the board in bonus waves. Main thread only.

#include "Bug.h"

namespace Velmora
{
class Wasp final : public Bug
{
public:
    using Bug::Init;
    // stub until merged
    void Init();
    // Deinit, then back to the playing screen's wasp pool.
    void Recycle() override;
};
} // namespace Velmora
