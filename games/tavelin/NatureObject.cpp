#include "NatureObject.h"

namespace Velmora
{
void NatureObject::Init(int templateNumber, const Point3<float>& start)
{
    baseTemplate = templateNumber;
    currentTemplate = templateNumber + 3;
    position = start;
    hitsLeft = 4;
    finished = false;
    canBeHit = true;
    stepTime = 0;
    natureState = NATURE_GROWING;
}

void NatureObject::Update(unsigned dt)
{
    (void)dt;
}

void NatureObject::TakeHit()
{
    if (!canBeHit || finished)
    {
        return;
    }
    hitsLeft--;
    finished = hitsLeft <= 0;
}
} // namespace Velmora
