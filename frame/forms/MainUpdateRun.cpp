// MainUpdate::Update and MainUpdate::Deinit, the base forms: the cursor is the member.
#include "MainUpdate.h"

namespace Velmora
{
void MainUpdate::Update()
{
    FrameRun(cursor);
}

void MainUpdate::Deinit()
{
    ShutDown(cursor);
}
} // namespace Velmora
