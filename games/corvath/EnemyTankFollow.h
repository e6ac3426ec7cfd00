#pragma once
// A patrolling tank that chases the ship: whenever the ship comes within range on its lane it
// drives in "FollowEnemyReachDuration" ms to the x where the ship was (facing it), then waits
// before patrolling again. While patrolling it runs the common enemy step twice a slice.
// Shoots slow aimed bullets. Main thread only.
//
// Failures: "FollowEnemyReachDuration" 0 ends a chase at once (at its target). As
// EnemyTankMoving's otherwise; Deinit may be called any number of times.

#include "EnemyTankMoving.h"

namespace Velmora
{
class EnemyTankFollow : public EnemyTankMoving
{
public:
    enum FollowState
    {
        FOLLOW_PATROLLING = 0,
        FOLLOW_CHASING = 1
    };

    using EnemyTankMoving::Init;
    // The kind's template ("TankFollow") and weapon (slow shots), on the ground at p, patrolling
    // and first waiting.
    void Init(const EnemyKind& kind, const Point3<float>& p);
    void Deinit() override { Enemy::Deinit(); }
    // The chase, or the patrol and the range test; then the common step.
    void Update(unsigned dt) override;
    // The patrol pauses; a chase heads for the ship's x.
    void FollowStateSet(FollowState s);

    FollowState followState = FOLLOW_PATROLLING;
    unsigned followTime = 0;
    float targetX = 0.0f;
    float followStartX = 0.0f;
};
} // namespace Velmora
