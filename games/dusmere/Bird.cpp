/*
 * Adds a vertical bob to the animal's walk by changing heightOffset, which Animal::Update then
 * turns into the sprite's altitude. The base Init has to run first, because it stores the sprite
 * and resets that offset.
 */
#include "Bird.h"

#include "DusmereConstants.h"
#include "GameConstants.h"
#include "QuibMath.h"
#include "Vorn/VornSprite.h"

#include <algorithm>
#include <cmath>

namespace Velmora
{
void Bird::Init(VornSprite* s)
{
    Animal::Init(s);
    bounceTravel = 0.0f;
    const int* skills = sprite ? sprite->skills : nullptr;
    VelocitySet(skills ? static_cast<float>(skills[0]) : 0.0f);
    if (QuibMath::Random(2) == 1)
    {
        VelocitySet(-velocity);
    }
    verticalSpeed = skills ? static_cast<float>(skills[1]) * VERTICAL_SPEED_SCALE : 0.0f;
    if (skills && skills[3] == 0)
    {
        // Starts at the top of its flight, going down.
        heightOffset = Constants().BIRD_VERTICAL_DISTANCE;
        verticalSpeed = -verticalSpeed;
    }
}

void Bird::Update(unsigned ms)
{
    const float d = static_cast<float>(ms) / 1000.0f * verticalSpeed;
    heightOffset += d;
    bounceTravel += d;
    // Travel is counted apart from the height, so the bob turns after the set distance even while
    // the floor below holds the height up.
    if (std::fabs(bounceTravel) > Constants().BIRD_VERTICAL_DISTANCE)
    {
        bounceTravel = 0.0f;
        verticalSpeed = -verticalSpeed;
    }
    heightOffset = std::max(heightOffset, HEIGHT_FLOOR);
    Animal::Update(ms);
}
} // namespace Velmora
