/*
 * Adds up the time spent in the current move or wait and, once it has run out, enters the next
 * through StateSet, which has the subclass clear and draw destinations.
 */
#include "EnemyMoving.h"

#include "CorvathConstants.h"
#include "GameConstants.h"
#include "QuibMath.h"

namespace Velmora
{
void EnemyMoving::StateSet(State s)
{
    moveTime = 0;
    moveState = s;
    // Comes before the draw, since the subclasses' DestinationDraw keeps the destination it finds
    // if that is valid.
    DestinationClear();
    if (s == STATE_WAITING)
    {
        waitDuration = QuibMath::Random(Constants().MOVING_ENEMY_WAIT_DURATION_MAX);
        return;
    }
    DestinationDraw();
    moveDuration = MoveDurationDraw();
}

void EnemyMoving::Update(unsigned dt)
{
    moveTime += dt;
    if (moveState == STATE_WAITING)
    {
        if (waitDuration < moveTime)
        {
            StateSet(STATE_MOVING);
        }
    }
    else
    {
        MovePlace(ProgressGet(static_cast<float>(moveTime), static_cast<float>(moveDuration)));
        if (moveTime >= moveDuration)
        {
            StateSet(QuibMath::Random(100) & 1 ? STATE_WAITING : STATE_MOVING);
        }
    }
    Enemy::Update(dt);
}
} // namespace Velmora
