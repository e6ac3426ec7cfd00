// The hero's ride on a rhino: taking and leaving the rhino, and its sprite turned with the hero's.
#include "Player.h"

namespace Velmora
{
void Player::RhinoSet(Rhino* r)
{
    // The rhino's own velocity and ridden flag come with its class.
    rhino = r;
}

void Player::RideFlipSet(bool)
{
    // The ridden rhino's sprite comes with its class.
}
} // namespace Velmora
