#include "Spider.h"

#include "MainGame.h"

namespace Velmora
{
void Spider::Recycle()
{
    Deinit();
    MainGame::instance.SpiderRecycle(this);
}
} // namespace Velmora
