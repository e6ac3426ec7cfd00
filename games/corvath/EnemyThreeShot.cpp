#include "EnemyThreeShot.h"

#include "EnemyKind.h"
#include "Player.h"
#include "SpritePlace.h"

namespace Velmora
{
void EnemyThreeShot::Init(const EnemyKind& kind, const Point3<float>& p)
{
    Enemy::Init(TemplateGet(kind.spriteTemplate), kind.weapon);
    PlaceSet(p);
}

void EnemyThreeShot::Update(unsigned dt)
{
    // The picture faces the other way from the chasing tank's, hence the opposite rule.
    flipX = position.x >= SpritePlace::PositionGet(Player::instance.sprite).x;
    Enemy::Update(dt);
}
} // namespace Velmora
