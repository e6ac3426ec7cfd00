/*
 * Sets up the dashing saucer and gives the chase its two hooks: one fixes both ends of the dash,
 * the other blends between them in a straight line.
 */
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
    // Puts the wandering machine into a wait, which clears the destination the line above drew.
    FollowStateSet(FOLLOW_WANDERING);
}

void EnemySimpleFollow::ChaseBegin()
{
    followStart = PlaceGet();
    // Read once as the dash begins, so a ship that moves on is not tracked.
    const Point3<float> ship = SpritePlace::PositionGet(Player::instance.sprite);
    const Point2<float> offset = Constants().FOLLOW_ENEMY_DESTINATION_OFFSET;
    followTarget = Point3<float>(ship.x + offset.x, ship.y + offset.y, ship.z);
}

void EnemySimpleFollow::ChasePlace(float t)
{
    PlaceSet(followStart * (1.0f - t) + followTarget * t);
}
} // namespace Velmora
