#include "Spider.h"

#include "MainGame.h"

namespace Velmora
{
// stub until merged
void Spider::Init() {}

void Spider::Recycle()
{
    Deinit();
    MainGame::instance.SpiderRecycle(this);
}
} // namespace Velmora
