/*
 * Bobs a saucer by adding a small vertical step each slice, so its height is a running sum and not
 * worked out from a stored centre.
 */
#include "EnemySimple.h"

#include "EnemyKind.h"
#include "QuibMath.h"

namespace Velmora
{
namespace
{
const float ENEMY_BOB_DEGREES_PER_SECOND = 100.0f;
const float ENEMY_BOB_HEIGHT_PER_SECOND = 20.0f;
} // namespace

void EnemySimple::Init(const EnemyKind& kind, const Point3<float>& p)
{
    Enemy::Init(TemplateGet(kind.spriteTemplate), kind.weapon);
    type = static_cast<Type>(kind.type);
    phase = static_cast<float>(QuibMath::Random(360));
    PlaceSet(p);
}

void EnemySimple::Update(unsigned dt)
{
    const float seconds = static_cast<float>(dt) / 1000.0f;
    phase += ENEMY_BOB_DEGREES_PER_SECOND * seconds;
    if (phase >= 360.0f)
    {
        phase = 0.0f;
    }
    // The lead of 90 degrees makes the speed a cosine of the phase: 20 units a second upwards at
    // phase 0, none at 90, 20 downwards at 180.
    position.y += QuibMath::Sin(phase + 90.0f) * ENEMY_BOB_HEIGHT_PER_SECOND * seconds;
    Enemy::Update(dt);
}
} // namespace Velmora
