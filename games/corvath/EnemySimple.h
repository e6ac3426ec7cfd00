#pragma once
// A saucer that hovers at its formation place, bobbing up and down, and shoots aimed bullets.
// Main thread only.
//
// Failures: as Enemy's. Deinit may be called any number of times.

#include "Enemy.h"

namespace Velmora
{
struct EnemyKind;

class EnemySimple : public Enemy
{
public:
    enum Type
    {
        TYPE_BLUE = 0,
        TYPE_RED = 1,
        TYPE_RED_SPIKE = 2,
        TYPE_BLACK = 3
    };

    using Enemy::Init;
    // The kind's template and weapon (slow aimed shots) and type, a random bob phase, at p.
    void Init(const EnemyKind& kind, const Point3<float>& p);
    void Deinit() override { Enemy::Deinit(); }
    // The bob, then the common step.
    void Update(unsigned dt) override;

    Type type = TYPE_BLUE;
    // Degrees.
    float phase = 0.0f;
};
} // namespace Velmora
