#include "Bullet.h"

namespace Velmora
{
void Bullet::Init(BulletType bulletType, const Point3<float>& start, const Point3<float>& speed)
{
    type = bulletType;
    position = start;
    velocity = speed;
    finished = false;
}

void Bullet::Update(unsigned dt)
{
    float t = static_cast<float>(dt) / 1000.0f;
    position = position + Point3<float>(velocity.x * t, velocity.y * t, velocity.z * t);
}
} // namespace Velmora
