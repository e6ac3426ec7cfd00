/*
 * Shows an explosion at a point until its animation has played out. Init picks the look by type
 * and Update raises finished, which stays set until the next Init; parking the sprite is left to
 * Deinit.
 */
#include "Explosion.h"

#include "SpritePlace.h"
#include "TavelinAwaited.h"
#include "TavelinConstants.h"
#include "Vorn/VornSprite.h"

namespace Velmora
{
Explosion::Explosion() : sprite(SpritePlace::CreateParked(TavelinConstants::OUT_OF_PLAY_POSITION)) {}

Explosion::~Explosion()
{
    SpritePlace::Release(sprite);
}

void Explosion::Init(ExplosionType type, const Point3<float>& p)
{
    explosionType = type;
    finished = false;
    velocity = Point3<float>();
    SpritePlace::TemplateSet(sprite, type == EXPLOSION_LARGE ? TavelinAwaited::EXPLOSION_LARGE_TEMPLATE
                                                             : TavelinAwaited::EXPLOSION_SMALL_TEMPLATE);
    SpritePlace::PositionSet(sprite, p);
}

void Explosion::Update(unsigned dt)
{
    // Checked before the sprite is advanced, so an animation that ends during this update is
    // noticed in the next one.
    if (AwaitedAnimation::FinishedCheck(sprite))
    {
        finished = true;
    }
    const Point3<float> p = SpritePlace::PositionGet(sprite);
    SpritePlace::PositionSet(sprite, p + velocity * (static_cast<float>(dt) / 1000.0f));
    sprite->Update(dt);
}

void Explosion::Deinit()
{
    SpritePlace::Park(sprite, TavelinConstants::OUT_OF_PLAY_POSITION);
}
} // namespace Velmora
