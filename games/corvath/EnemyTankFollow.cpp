#include "EnemyTankFollow.h"

#include "CorvathConstants.h"
#include "EnemyKind.h"
#include "GameConstants.h"
#include "Player.h"
#include "SpritePlace.h"

namespace Velmora
{
void EnemyTankFollow::Init(const EnemyKind& kind, const Point3<float>& p)
{
    Enemy::Init(TemplateGet(kind.spriteTemplate), kind.weapon);
    GroundPlaceSet(p);
    EnemyTankMoving::StateSet(STATE_MOVING);
    followTime = 0;
    followState = FOLLOW_PATROLLING;
    // It starts by waiting.
    EnemyTankMoving::StateSet(STATE_WAITING);
}

void EnemyTankFollow::FollowStateSet(FollowState s)
{
    followTime = 0;
    followState = s;
    EnemyTankMoving::StateSet(STATE_WAITING);
    if (s == FOLLOW_CHASING)
    {
        followStartX = position.x;
        targetX = SpritePlace::PositionGet(Player::instance.sprite).x;
    }
}

void EnemyTankFollow::Update(unsigned dt)
{
    followTime += dt;
    if (followState == FOLLOW_CHASING)
    {
        const float reach = Constants().FOLLOW_ENEMY_REACH_DURATION;
        const float t = ProgressGet(static_cast<float>(followTime), reach);
        GroundPlaceSet(Point3<float>(followStartX * (1.0f - t) + targetX * t, position.y, depth));
        // The picture faces the other way from the turret's, hence the opposite rule.
        flipX = position.x < SpritePlace::PositionGet(Player::instance.sprite).x;
        if (reach <= static_cast<float>(followTime))
        {
            FollowStateSet(FOLLOW_PATROLLING);
        }
    }
    else
    {
        // Ends with the common step, which runs again below.
        EnemyTankMoving::Update(dt);
        if (PlayerInRange())
        {
            FollowStateSet(FOLLOW_CHASING);
        }
    }
    Enemy::Update(dt);
}
} // namespace Velmora
