// The hero's ride on a rhino: taking and leaving the rhino, and its sprite turned with the hero's.
#include "Player.h"

#include "Rhino.h"
#include "Vorn/VornSprite.h"

namespace Velmora
{
void Player::RhinoSet(Rhino* r)
{
    if (rhino)
    {
        // Left where it stands, facing the way it walks.
        rhino->VelocitySet(rhino->velocity);
        rhino->ridden = false;
    }
    rhino = r;
    if (rhino)
    {
        rhino->VelocitySet(rhino->velocity);
        rhino->ridden = true;
    }
}

void Player::RideFlipSet(bool flipped)
{
    if (rhino && rhino->sprite)
    {
        rhino->sprite->flipX = flipped;
    }
}
} // namespace Velmora
