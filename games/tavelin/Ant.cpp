#include "Ant.h"

#include "MainGame.h"

namespace Velmora
{
// stub until merged
void Ant::Init(const Point3<float>& p, unsigned delay)
{
    startPosition = p;
    startDelay = delay;
}

void Ant::StateSet(BugState state)
{
    antState = state == BUG_STATE_0 ? ANT_STATE_WAITING : ANT_STATE_WALKING;
}

void Ant::Recycle()
{
    Deinit();
    MainGame::instance.AntRecycle(this);
}
} // namespace Velmora
