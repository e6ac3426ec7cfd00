#include "Roach.h"

#include "MainGame.h"

namespace Velmora
{
void Roach::Recycle()
{
    Deinit();
    MainGame::instance.RoachRecycle(this);
}
} // namespace Velmora
