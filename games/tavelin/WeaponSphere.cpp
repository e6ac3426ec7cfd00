#include "WeaponSphere.h"

namespace Velmora
{
void WeaponSphere::Init(const Point3<float>& start)
{
    position = start;
    taken = false;
}

void WeaponSphere::Update(unsigned dt)
{
    (void)dt;
}
} // namespace Velmora
