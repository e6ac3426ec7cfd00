/*
 * Reuses one sprite for many flights: it is created parked, given a look and a place when fired,
 * and parked again when the range is used up. Ending a flight keeps the sprite registered for the
 * next one; only Deinit lets it go.
 */
#include "Bullet.h"

#include "CorvathConstants.h"
#include "GameAccess.h"
#include "GameConstants.h"
#include "SpritePlace.h"
#include "Vorn/VornSprite.h"

#include <cmath>

namespace Velmora
{
void Bullet::Init()
{
    sprite = SpritePlace::CreateParked(CorvathConstants::OUT_OF_PLAY_POSITION);
    done = true;
}

void Bullet::Fire(bool fromShip, JSONValue* spriteTemplate, const Point3<float>& position,
                  const Point3<float>& newVelocity)
{
    fromPlayer = fromShip;
    velocity = newVelocity;
    done = false;
    distance = 0.0f;
    if (!sprite)
    {
        return;
    }
    sprite->Init(World().levelSpriteFile, spriteTemplate);
    // Set after Init so that it holds for the new look; Update advances the animation itself.
    sprite->updateEnabled = false;
    SpritePlace::PositionSet(sprite, position);
    sprite->flipX = velocity.x > 0.0f;
}

void Bullet::Update(unsigned dt)
{
    const float seconds = static_cast<float>(dt) / 1000.0f;
    const Point3<float> step = velocity * seconds;
    SpritePlace::PositionSet(sprite, SpritePlace::PositionGet(sprite) + step);
    if (sprite)
    {
        sprite->Update(dt);
    }
    // A step of 30 by 40 adds 50. With a range of 120, the totals run 50, 100, 150, and the third
    // update ends the flight.
    distance += std::sqrt(step.x * step.x + step.y * step.y);
    const float range =
        fromPlayer ? Constants().PLAYER_BULLET_LIFE_DISTANCE : Constants().ENEMY_BULLET_LIFE_DISTANCE;
    if (distance > range)
    {
        RemoveFromPlaySet();
    }
}

void Bullet::RemoveFromPlaySet()
{
    if (sprite)
    {
        sprite->Deinit();
    }
    done = true;
    SpritePlace::Park(sprite, CorvathConstants::OUT_OF_PLAY_POSITION);
}

void Bullet::Deinit()
{
    SpritePlace::Release(sprite);
    sprite = nullptr;
}
} // namespace Velmora
