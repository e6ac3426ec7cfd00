#include "Explosive.h"

namespace Velmora
{
// stub until merged
void Explosive::Init() {}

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
