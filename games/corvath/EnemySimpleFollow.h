#pragma once
// A wandering saucer that dashes at the ship (EnemyFollowing's chase): whenever the ship comes
// within range on its lane it flies in "FollowEnemyReachDuration" ms to a point offset from where
// the ship was, then waits before wandering again. Its weapon only sounds: the dash is its threat.
// While wandering it runs the common enemy step twice a slice. Main thread only.
//
// Failures: as EnemyFollowing's and EnemySimpleMoving's; Deinit may be called any number of
// times.

#include "EnemyFollowing.h"
#include "EnemySimpleMoving.h"

namespace Velmora
{
class EnemySimpleFollow : public EnemyFollowing<EnemySimpleMoving>
{
public:
    enum Type
    {
        TYPE_PLAIN = 0,
        TYPE_BLACK = 1
    };
    // The follow states by the saucer's names.
    static constexpr FollowState FOLLOW_WANDERING = FOLLOW_ROAMING;
    static constexpr FollowState FOLLOW_DASHING = FOLLOW_CHASING;

    using EnemySimpleMoving::Init;
    // The kind's template and weapon (sound only), at p, wandering (and first waiting).
    void Init(const EnemyKind& kind, const Point3<float>& p);
    void Deinit() override { Enemy::Deinit(); }

    Point3<float> followTarget;
    Point3<float> followStart;

protected:
    // The target: the ship's point plus "FollowEnemyDestinationOffset".
    void ChaseBegin() override;
    void ChasePlace(float t) override;
};
} // namespace Velmora
