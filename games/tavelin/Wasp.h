#pragma once
// A wasp of the bonus wave: wobbles sideways while it flies down the board and leaves past the near edge.
// Worth 200 points. Main thread only.

#include "Bug.h"

namespace Velmora
{
class Wasp final : public Bug
{
public:
    using Bug::Init;
    // A random wasp look just behind the far edge at a random x, at the bugs' speed.
    void Init();
    void Deinit() override;
    void Update(unsigned dt) override;
    // Deinit, then back to the playing screen's wasp pool.
    void Recycle() override;
};
} // namespace Velmora
