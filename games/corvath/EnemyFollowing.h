#pragma once
// The chase of Corvath's following enemies, over a wandering enemy's own machine (Wandering:
// EnemySimpleMoving or EnemyTankMoving): whenever the ship comes within range on the enemy's
// lane it goes in "FollowEnemyReachDuration" ms from where it is to a target the subclass takes
// from the ship, then waits before wandering again. While wandering it runs the common enemy step
// twice a slice (its cooldown and animation run at twice the rate). The ship is only read. Main
// thread only.
//
// Failures: "FollowEnemyReachDuration" 0 ends a chase at once (at its target). As Wandering's
// otherwise.

#include "CorvathConstants.h"
#include "Enemy.h"
#include "GameConstants.h"

namespace Velmora
{
template <class Wandering>
class EnemyFollowing : public Wandering
{
public:
    enum FollowState
    {
        FOLLOW_ROAMING = 0,
        FOLLOW_CHASING = 1
    };

    // The chase, or the wandering and the range test; then the common step.
    void Update(unsigned dt) override
    {
        followTime += dt;
        if (followState == FOLLOW_CHASING)
        {
            const float reach = Constants().FOLLOW_ENEMY_REACH_DURATION;
            ChasePlace(Enemy::ProgressGet(static_cast<float>(followTime), reach));
            if (reach <= static_cast<float>(followTime))
            {
                FollowStateSet(FOLLOW_ROAMING);
            }
        }
        else
        {
            // Ends with the common step, which runs again below.
            Wandering::Update(dt);
            if (this->PlayerInRange())
            {
                FollowStateSet(FOLLOW_CHASING);
            }
        }
        Enemy::Update(dt);
    }

    // The wandering pauses (a wait starts); a chase takes its start and target.
    void FollowStateSet(FollowState s)
    {
        followTime = 0;
        followState = s;
        Wandering::StateSet(Wandering::STATE_WAITING);
        if (s == FOLLOW_CHASING)
        {
            ChaseBegin();
        }
    }

    FollowState followState = FOLLOW_ROAMING;
    unsigned followTime = 0;

protected:
    // Takes the enemy's place as the chase's start and its target from the ship.
    virtual void ChaseBegin() = 0;
    // Places the enemy at share t (0 to 1) of the way from the chase's start to its target.
    virtual void ChasePlace(float t) = 0;
};
} // namespace Velmora
