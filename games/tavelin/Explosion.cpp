#include "Explosion.h"

namespace Velmora
{
void Explosion::Init(ExplosionType type, const Point3<float>& start)
{
    explosionType = type;
    position = start;
    finished = false;
}

void Explosion::Update(unsigned dt)
{
    (void)dt;
}
} // namespace Velmora
