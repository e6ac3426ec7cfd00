#include "Explosive.h"

namespace Velmora
{
void Explosive::Init(const Point3<float>& start)
{
    position = start;
    exploded = false;
}

void Explosive::Update(unsigned dt)
{
    (void)dt;
}
} // namespace Velmora
