#pragma once
// The wait-then-move machine of Corvath's wandering enemies (the saucers and the tanks): a move
// to a newly drawn destination over a drawn duration, then by even chances a wait of a random
// length or the next move at once. Where a move heads and how the enemy is placed along it are
// the subclass's; it moves only its own sprite. Main thread only.
//
// Failures: "MovingEnemyMoveDurationMax" below 1000 counts as 1000. As Enemy's otherwise; Deinit
// may be called any number of times.

#include "Enemy.h"

namespace Velmora
{
class EnemyMoving : public Enemy
{
public:
    enum State
    {
        STATE_MOVING = 0,
        STATE_WAITING = 1
    };

    void Deinit() override { Enemy::Deinit(); }
    // The move or the wait, then the common step.
    void Update(unsigned dt) override;
    // Forgets the destination, then starts a wait of a random length, or a move to a newly drawn
    // destination.
    void StateSet(State s);

    State moveState = STATE_MOVING;
    unsigned waitDuration = 0;
    unsigned moveDuration = 0;
    unsigned moveTime = 0;

protected:
    // Forgets the destination of the last move.
    virtual void DestinationClear() = 0;
    // Takes the enemy's place as the move's start and draws its destination.
    virtual void DestinationDraw() = 0;
    // Places the enemy at share t (0 to 1) of the way from the move's start to its destination.
    virtual void MovePlace(float t) = 0;
};
} // namespace Velmora
