#pragma once
// A tank that patrols the ground along the strip: it drives to a random x within the strip's
// edges (facing its way), keeping to the cubes' tops, then by even chances waits a while or
// drives on. Shoots fast aimed bullets. Main thread only.
//
// Failures: when no destination within the strip is drawn in FreePlace::ATTEMPTS draws the tank
// keeps its place for that drive. "MovingEnemyMoveDurationMax" below 1000 counts as 1000. As
// Enemy's otherwise; Deinit may be called any number of times.

#include "Enemy.h"

namespace Velmora
{
struct EnemyKind;

class EnemyTankMoving : public Enemy
{
public:
    enum State
    {
        STATE_MOVING = 0,
        STATE_WAITING = 1
    };

    using Enemy::Init;
    void Init(JSONValue* spriteTemplate, WeaponType weapon) override { Enemy::Init(spriteTemplate, weapon); }
    // The kind's template ("TankSimple") and weapon (fast shots), on the ground at p's x and
    // depth, driving at once.
    void Init(const EnemyKind& kind, const Point3<float>& p);
    void Deinit() override { Enemy::Deinit(); }
    // The drive or the wait, then the common step.
    void Update(unsigned dt) override;
    // Starts a wait of a random length, or a drive to a newly drawn x.
    void StateSet(State s);
    // Whether x lies within the strip's edges.
    bool IsValidLocationX(float x) const;

    State moveState = STATE_MOVING;
    float startX = 0.0f;
    float destinationX = 0.0f;
    unsigned waitDuration = 0;
    unsigned moveDuration = 0;
    unsigned moveTime = 0;

protected:
    // p's x and depth at the ground's height there.
    void GroundPlaceSet(const Point3<float>& p);
};
} // namespace Velmora
