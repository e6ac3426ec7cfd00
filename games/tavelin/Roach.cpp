#include "Roach.h"

#include "MainGame.h"

namespace Velmora
{
// stub until merged
void Roach::Init() {}

void Roach::Recycle()
{
    Deinit();
    MainGame::instance.RoachRecycle(this);
}
} // namespace Velmora
