#include "Bug.h"

namespace Velmora
{
void Bug::Init(int templateNumber)
{
    spriteTemplate = templateNumber;
    velocity = Point3<float>();
    recycle = false;
    StateSet(BUG_STATE_0);
}

void Bug::Deinit()
{
    velocity = Point3<float>();
}

void Bug::Update(unsigned dt)
{
    (void)dt;
}

void Bug::Recycle()
{
    Deinit();
}
} // namespace Velmora
