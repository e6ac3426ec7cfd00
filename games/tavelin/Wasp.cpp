#include "Wasp.h"

#include "MainGame.h"

namespace Velmora
{
// stub until merged
void Wasp::Init() {}

void Wasp::Recycle()
{
    Deinit();
    MainGame::instance.WaspRecycle(this);
}
} // namespace Velmora
