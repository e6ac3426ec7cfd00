/*
 * Gives the wandering machine a drive along one axis: only x is drawn and blended, while the
 * height comes from the ground under the tank at each placing.
 */
#include "EnemyTankMoving.h"

#include "CorvathConstants.h"
#include "EnemyKind.h"
#include "FreePlace.h"
#include "GameConstants.h"
#include "QuibMath.h"

namespace Velmora
{
void EnemyTankMoving::Init(const EnemyKind& kind, const Point3<float>& p)
{
    Enemy::Init(TemplateGet(kind.spriteTemplate), kind.weapon);
    GroundPlaceSet(p);
    // Needs the tank placed first, since the draw measures from position.x.
    StateSet(STATE_MOVING);
}

void EnemyTankMoving::GroundPlaceSet(const Point3<float>& p)
{
    PlaceSet(Point3<float>(p.x, GroundGet(p), p.z));
}

bool EnemyTankMoving::IsValidLocationX(float x) const
{
    return x >= Constants().PLAYER_WARP_BOUNDARY_LEFT && x <= Constants().PLAYER_WARP_BOUNDARY_RIGHT;
}

void EnemyTankMoving::DestinationClear()
{
    destinationX = 0.0f;
}

void EnemyTankMoving::DestinationDraw()
{
    startX = position.x;
    // When x = 0 lies within the strip the tank heads there and keeps its facing.
    if (!IsValidLocationX(destinationX))
    {
        const unsigned dxMax = Constants().MOVING_ENEMY_DX_MAX;
        auto pick = [this, dxMax]()
        {
            // The facing is set with each draw, so it goes with the sign of that draw: true
            // towards greater x, false towards smaller x.
            flipX = true;
            float sign = 1.0f;
            if (QuibMath::Random(100) & 1)
            {
                flipX = false;
                sign = -1.0f;
            }
            return startX + sign * static_cast<float>(QuibMath::Random(dxMax));
        };
        auto valid = [this](float x) { return IsValidLocationX(x); };
        if (!FreePlace::Find(&destinationX, pick, valid, "a tank's destination"))
        {
            // The drive then covers no distance but still lasts its drawn duration.
            destinationX = startX;
        }
    }
}

void EnemyTankMoving::MovePlace(float t)
{
    // At t 0.25 from x 10 to x 30 the tank stands at 15, with its height looked up there.
    GroundPlaceSet(Point3<float>(startX * (1.0f - t) + destinationX * t, position.y, depth));
}
} // namespace Velmora
