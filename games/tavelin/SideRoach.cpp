#include "SideRoach.h"

#include "MainGame.h"

namespace Velmora
{
void SideRoach::Recycle()
{
    Deinit();
    MainGame::instance.SideRoachRecycle(this);
}
} // namespace Velmora
