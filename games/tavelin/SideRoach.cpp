#include "SideRoach.h"

#include "MainGame.h"

namespace Velmora
{
// stub until merged
void SideRoach::Init() {}

void SideRoach::Recycle()
{
    Deinit();
    MainGame::instance.SideRoachRecycle(this);
}
} // namespace Velmora
