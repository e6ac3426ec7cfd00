#include "EnemyTankFollow.h"

#include "EnemyKind.h"
#include "Player.h"
#include "SpritePlace.h"

namespace Velmora
{
void EnemyTankFollow::Init(const EnemyKind& kind, const Point3<float>& p)
{
    EnemyTankMoving::Init(kind, p);
    // It starts by waiting.
    FollowStateSet(FOLLOW_PATROLLING);
}

void EnemyTankFollow::ChaseBegin()
{
    followStartX = position.x;
    targetX = SpritePlace::PositionGet(Player::instance.sprite).x;
}

void EnemyTankFollow::ChasePlace(float t)
{
    GroundPlaceSet(Point3<float>(followStartX * (1.0f - t) + targetX * t, position.y, depth));
    // The picture faces the other way from the turret's, hence the opposite rule.
    flipX = position.x < SpritePlace::PositionGet(Player::instance.sprite).x;
}
} // namespace Velmora
