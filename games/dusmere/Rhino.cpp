/*
 * Draws a rhino's first direction at random, then either lets Animal walk it or, while it is
 * ridden, copies the hero's position in each Update, so that the rider's movement carries both.
 */
#include "Rhino.h"

#include "DusmereIds.h"
#include "Player.h"
#include "QuibMath.h"
#include "SpritePlace.h"
#include "Vorn/VornSprite.h"

namespace Velmora
{
namespace
{
// A ridden rhino stands this much less deep than its rider.
const float RIDE_DEPTH_OFFSET = 2.0f;
} // namespace

void Rhino::Init(VornSprite* s)
{
    Animal::Init(s);
    // Read after Animal::Init through the member sprite. Without skills the rhino has speed 0 and
    // cannot be ridden.
    const int* skills = sprite ? sprite->skills : nullptr;
    VelocitySet(skills ? static_cast<float>(skills[1]) : 0.0f);
    if (QuibMath::Random(2) == 1)
    {
        VelocitySet(-velocity);
    }
    rideable = skills && DusmereIds::RideableCheck(skills);
    ridden = false;
}

void Rhino::Update(unsigned ms)
{
    if (!ridden)
    {
        Animal::Update(ms);
        return;
    }
    VornSprite* hero = Player::instance.sprite;
    if (hero)
    {
        Point3<float> p = SpritePlace::PositionGet(hero);
        p.z -= RIDE_DEPTH_OFFSET;
        PositionSet(p);
    }
}
} // namespace Velmora
