/*
 * Gives the wandering machine its places in the plane: a start, a destination near it that passes
 * IsValidLocation, and a straight blend between the two.
 */
#include "EnemySimpleMoving.h"

#include "CorvathConstants.h"
#include "EnemyKind.h"
#include "FreePlace.h"
#include "GameConstants.h"
#include "QuibMath.h"

namespace Velmora
{
void EnemySimpleMoving::Init(const EnemyKind& kind, const Point3<float>& p)
{
    Enemy::Init(TemplateGet(kind.spriteTemplate), kind.weapon);
    type = static_cast<Type>(kind.type);
    moveDestination = Point3<float>();
    PlaceSet(p);
    // Comes last, because the draw takes the place set above as the move's start.
    StateSet(STATE_MOVING);
}

void EnemySimpleMoving::DestinationClear()
{
    moveDestination = Point3<float>();
}

void EnemySimpleMoving::DestinationDraw()
{
    moveStart = PlaceGet();
    // The cleared destination is tried first: when the world origin is a valid place the saucer
    // heads there.
    if (!IsValidLocation(moveDestination))
    {
        const unsigned dxMax = Constants().MOVING_ENEMY_DX_MAX;
        const unsigned dyMax = Constants().MOVING_ENEMY_DY_MAX;
        const Point3<float> from = moveStart;
        // One sign for both axes: moves go up and right or down and left.
        auto pick = [from, dxMax, dyMax]()
        {
            // With sign -1, dx 3 and dy 2, a saucer at (10, 8) heads for (7, 6).
            const float sign = QuibMath::Random(100) % 2 == 0 ? 1.0f : -1.0f;
            const float dx = static_cast<float>(QuibMath::Random(dxMax));
            const float dy = static_cast<float>(QuibMath::Random(dyMax));
            return Point3<float>(from.x + sign * dx, from.y + sign * dy, from.z);
        };
        auto valid = [this](const Point3<float>& q) { return IsValidLocation(q); };
        if (!FreePlace::Find(&moveDestination, pick, valid, "a wandering enemy's destination"))
        {
            // Start and destination are then equal, so the move runs its full duration without
            // shifting the saucer.
            moveDestination = moveStart;
        }
    }
}

void EnemySimpleMoving::MovePlace(float t)
{
    PlaceSet(moveStart * (1.0f - t) + moveDestination * t);
}

// The ground is looked up at q itself, so the lower limit changes with the place. DestinationDraw
// tests only the end of a move with this, not the line that leads there.
bool EnemySimpleMoving::IsValidLocation(const Point3<float>& q) const
{
    return q.x >= Constants().PLAYER_WARP_BOUNDARY_LEFT && q.x <= Constants().PLAYER_WARP_BOUNDARY_RIGHT &&
           q.y <= Constants().PLAYER_BOUNDARY_TOP && q.y >= GroundGet(q);
}
} // namespace Velmora
