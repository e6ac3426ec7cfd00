#pragma once
// A saucer that wanders over the play strip: it moves in a straight line to a random place up
// and right or down and left of it, then by even chances moves on at once or waits a while.
// Shoots aimed bullets. Main thread only.
//
// Failures: when no valid destination is drawn within FreePlace::ATTEMPTS draws the saucer keeps
// its place for that move. "MovingEnemyMoveDurationMax" below 1000 counts as 1000. As Enemy's
// otherwise; Deinit may be called any number of times.

#include "Enemy.h"

namespace Velmora
{
struct EnemyKind;

class EnemySimpleMoving : public Enemy
{
public:
    enum Type
    {
        TYPE_BLUE = 0,
        TYPE_RED = 1,
        TYPE_BLACK = 2
    };
    enum State
    {
        STATE_MOVING = 0,
        STATE_WAITING = 1
    };

    using Enemy::Init;
    void Init(JSONValue* spriteTemplate, WeaponType weapon) override { Enemy::Init(spriteTemplate, weapon); }
    // The kind's template, weapon and type, at p, moving at once.
    void Init(const EnemyKind& kind, const Point3<float>& p);
    void Deinit() override { Enemy::Deinit(); }
    // The move or the wait, then the common step.
    void Update(unsigned dt) override;
    // Starts a wait of a random length, or a move to a newly drawn destination.
    void StateSet(State s);
    // Within the strip's edges, not above its top and not below the ground at q.
    bool IsValidLocation(const Point3<float>& q) const;

    Type type = TYPE_BLUE;
    State moveState = STATE_MOVING;
    Point3<float> moveStart;
    Point3<float> moveDestination;
    unsigned waitDuration = 0;
    unsigned moveDuration = 0;
    unsigned moveTime = 0;
};
} // namespace Velmora
