/*
 * Moves a UFO at constant speed on both axes and reverses each axis on its own at the area's
 * edges, which Init copies from the constants.
 */
#include "EnemyUFO.h"

#include "CorvathConstants.h"
#include "EnemyKind.h"
#include "GameConstants.h"
#include "QuibMath.h"

namespace Velmora
{
void EnemyUFO::Init(const EnemyKind& kind, const Point3<float>& p)
{
    Enemy::Init(TemplateGet(kind.spriteTemplate), kind.weapon);
    area = Constants().UFO_MOVEMENT_AREA;
    velocity = Constants().UFO_ENEMY_VELOCITY;
    const int low = static_cast<int>(area.y);
    const int high = static_cast<int>(area.y + area.height);
    // A height below 1 after the cuts to whole numbers leaves no range to draw from, hence the
    // separate case.
    const unsigned height =
        high > low ? QuibMath::Random(static_cast<unsigned>(high - low)) : QuibMath::Random(0);
    PlaceSet(Point3<float>(p.x, area.y + static_cast<float>(height), p.z));
    movingRight = (QuibMath::Random() & 1) != 0;
    movingUp = movingRight;
}

void EnemyUFO::Update(unsigned dt)
{
    const float seconds = static_cast<float>(dt) / 1000.0f;
    float x = position.x + (movingRight ? velocity.x : -velocity.x) * seconds;
    float y = position.y + (movingUp ? velocity.y : -velocity.y) * seconds;
    // A step that would leave the area is dropped and only the direction turns. With the top at 7,
    // a UFO at 6.9 rising 0.2 a slice stays at 6.9 for one slice, then goes to 6.7.
    if (y < area.y || y > area.y + area.height)
    {
        movingUp = !movingUp;
        y = position.y;
    }
    if (x < area.x || x > area.x + area.width)
    {
        movingRight = !movingRight;
        x = position.x;
    }
    position.x = x;
    position.y = y;
    Enemy::Update(dt);
}
} // namespace Velmora
