#pragma once
// A UFO that bounces inside the area "UFOMovmentArea" at the speed "UFOEnemyVelocity", turning
// back on each axis at the area's edges, and shoots fast aimed bullets. Main thread only.
//
// Failures: one placed outside the area in x turns every slice and keeps its x. As Enemy's
// otherwise; Deinit may be called any number of times.

#include "Enemy.h"

namespace Velmora
{
struct EnemyKind;

class EnemyUFO : public Enemy
{
public:
    using Enemy::Init;
    // The kind's template ("Ufo") and weapon (fast shots), at p's x and depth and a random height
    // within the area, moving right and up or left and down.
    void Init(const EnemyKind& kind, const Point3<float>& p);
    void Deinit() override { Enemy::Deinit(); }
    // The bounce, then the common step.
    void Update(unsigned dt) override;

    bool movingRight = false;
    bool movingUp = false;
    Box2<float> area;
    // Units per second.
    Point2<float> velocity;
};
} // namespace Velmora
