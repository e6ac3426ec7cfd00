#include "EnemySimpleFollow.h"

#include "CorvathConstants.h"
#include "EnemyKind.h"
#include "GameConstants.h"
#include "Player.h"
#include "SpritePlace.h"

namespace Velmora
{
void EnemySimpleFollow::Init(const EnemyKind& kind, const Point3<float>& p)
{
    Enemy::Init(TemplateGet(kind.spriteTemplate), kind.weapon);
    PlaceSet(p);
    EnemySimpleMoving::StateSet(STATE_MOVING);
    FollowStateSet(FOLLOW_WANDERING);
}

void EnemySimpleFollow::FollowStateSet(FollowState s)
{
    followTime = 0;
    followState = s;
    EnemySimpleMoving::StateSet(STATE_WAITING);
    if (s == FOLLOW_DASHING)
    {
        followStart = PlaceGet();
        const Point3<float> ship = SpritePlace::PositionGet(Player::instance.sprite);
        const Point2<float> offset = Constants().FOLLOW_ENEMY_DESTINATION_OFFSET;
        followTarget = Point3<float>(ship.x + offset.x, ship.y + offset.y, ship.z);
    }
}

void EnemySimpleFollow::Update(unsigned dt)
{
    followTime += dt;
    if (followState == FOLLOW_DASHING)
    {
        const float reach = Constants().FOLLOW_ENEMY_REACH_DURATION;
        const float t = ProgressGet(static_cast<float>(followTime), reach);
        PlaceSet(followStart * (1.0f - t) + followTarget * t);
        if (reach <= static_cast<float>(followTime))
        {
            FollowStateSet(FOLLOW_WANDERING);
        }
    }
    else
    {
        // Ends with the common step, which runs again below.
        EnemySimpleMoving::Update(dt);
        if (PlayerInRange())
        {
            FollowStateSet(FOLLOW_DASHING);
        }
    }
    Enemy::Update(dt);
}
} // namespace Velmora
