#pragma once
// A turret that stands at its formation place facing away from the ship's side and fires a fan
// of three fast bullets towards that side, level with itself. Main thread only.
//
// Failures: as Enemy's. Deinit may be called any number of times.

#include "Enemy.h"

namespace Velmora
{
struct EnemyKind;

class EnemyThreeShot : public Enemy
{
public:
    using Enemy::Init;
    // The kind's template ("ThreeShot") and weapon (the fan), at p.
    void Init(const EnemyKind& kind, const Point3<float>& p);
    void Deinit() override { Enemy::Deinit(); }
    // Its facing, then the common step.
    void Update(unsigned dt) override;
};
} // namespace Velmora
