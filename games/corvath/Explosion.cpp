/*
 * Plays a blast on a sprite that is made once and used again: Start brings it into play, and
 * Update parks it when the animation has finished.
 */
#include "Explosion.h"

#include "CorvathAwaited.h"
#include "CorvathConstants.h"
#include "SpritePlace.h"
#include "Vorn/VornSprite.h"

namespace Velmora
{
void Explosion::Init()
{
    done = true;
    sprite = SpritePlace::Create("Explosion");
    SpritePlace::Park(sprite, CorvathConstants::OUT_OF_PLAY_POSITION);
}

void Explosion::Start(const Point3<float>& p)
{
    done = false;
    SpritePlace::PositionSet(sprite, p);
    if (sprite && sprite->animation)
    {
        sprite->AnimationSet(CorvathAwaited::EXPLOSION);
    }
}

void Explosion::Update(unsigned dt)
{
    if (!sprite)
    {
        // Nothing is left to wait for, so the owner's sweep can take the blast back.
        done = true;
        return;
    }
    sprite->Update(dt);
    if (AwaitedAnimation::FinishedCheck(sprite))
    {
        done = true;
        SpritePlace::Park(sprite, CorvathConstants::OUT_OF_PLAY_POSITION);
    }
}

void Explosion::Deinit()
{
    SpritePlace::Release(sprite);
    // Cleared so that the destructor's Deinit does not release the same sprite again.
    sprite = nullptr;
}
} // namespace Velmora
