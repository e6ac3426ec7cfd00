#include "Wasp.h"

#include "MainGame.h"

namespace Velmora
{
void Wasp::Recycle()
{
    Deinit();
    MainGame::instance.WaspRecycle(this);
}
} // namespace Velmora
