#include "EnemyThreeShot.h"

#include "EnemyKind.h"
#include "Player.h"
#include "SpritePlace.h"

namespace Velmora
{
void EnemyThreeShot::Init(const Point3<float>& p)
{
    const EnemyKind& kind = EnemyKind::ClassGet(EnemyKind::CLASS_THREE_SHOT);
    Enemy::Init(kind.TemplateGet(), kind.weapon);
    PlaceSet(p);
}

void EnemyThreeShot::Update(unsigned dt)
{
    // The picture faces the other way from the chasing tank's, hence the opposite rule.
    flipX = position.x >= SpritePlace::PositionGet(Player::instance.sprite).x;
    Enemy::Update(dt);
}
} // namespace Velmora
