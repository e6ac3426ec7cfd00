#pragma once
// A patrolling tank that chases the ship (EnemyFollowing's chase): whenever the ship comes within
// range on its lane it drives in "FollowEnemyReachDuration" ms to the x where the ship was (facing
// it), then waits before patrolling again. While patrolling it runs the common enemy step twice a
// slice. Shoots slow aimed bullets. Main thread only.
//
// Failures: as EnemyFollowing's and EnemyTankMoving's; Deinit may be called any number of times.

#include "EnemyFollowing.h"
#include "EnemyTankMoving.h"

namespace Velmora
{
class EnemyTankFollow : public EnemyFollowing<EnemyTankMoving>
{
public:
    // The follow state by the tank's name (the other is FOLLOW_CHASING).
    static constexpr FollowState FOLLOW_PATROLLING = FOLLOW_ROAMING;

    using EnemyTankMoving::Init;
    // The kind's template ("TankFollow") and weapon (slow shots), on the ground at p, patrolling
    // and first waiting.
    void Init(const EnemyKind& kind, const Point3<float>& p);
    void Deinit() override { Enemy::Deinit(); }

    float targetX = 0.0f;
    float followStartX = 0.0f;

protected:
    // The target: the ship's x.
    void ChaseBegin() override;
    // Along the ground, facing the ship.
    void ChasePlace(float t) override;
};
} // namespace Velmora
