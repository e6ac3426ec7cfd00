#pragma once
// A wandering saucer that dashes at the ship: whenever the ship comes within range on its lane
// it flies in "FollowEnemyReachDuration" ms to a point offset from where the ship was, then
// waits before wandering again. Its weapon only sounds: the dash is its threat. While wandering
// it runs the common enemy step twice a slice (its cooldown and animation run at twice the
// rate). Main thread only.
//
// Failures: "FollowEnemyReachDuration" 0 ends a dash at once (at its target). As
// EnemySimpleMoving's otherwise; Deinit may be called any number of times.

#include "EnemySimpleMoving.h"

namespace Velmora
{
class EnemySimpleFollow : public EnemySimpleMoving
{
public:
    enum Type
    {
        TYPE_PLAIN = 0,
        TYPE_BLACK = 1
    };
    enum FollowState
    {
        FOLLOW_WANDERING = 0,
        FOLLOW_DASHING = 1
    };

    using EnemySimpleMoving::Init;
    // The kind's template and weapon (sound only), at p, wandering (and first waiting).
    void Init(const EnemyKind& kind, const Point3<float>& p);
    void Deinit() override { Enemy::Deinit(); }
    // The dash, or the wander and the range test; then the common step.
    void Update(unsigned dt) override;
    // The wandering pauses; a dash heads for the ship's point plus the offset.
    void FollowStateSet(FollowState s);

    FollowState followState = FOLLOW_WANDERING;
    unsigned followTime = 0;
    Point3<float> followTarget;
    Point3<float> followStart;
};
} // namespace Velmora
