/*
 * Keeps one sprite and one particle effect for the whole level and moves them in and out of play
 * instead of recreating them. Init must come first, as Reset only repositions what it made;
 * RemoveFromPlaySet parks the sprite until the next Reset.
 */
#include "WeaponSphere.h"

#include "CorvathConstants.h"
#include "GameAccess.h"
#include "MainGame.h"
#include "QuibMath.h"
#include "SpritePlace.h"
#include "Vorn/VornParticleEffect.h"
#include "Vorn/VornSprite.h"

namespace Velmora
{

namespace
{
const float SPHERE_BOB_DEGREES_PER_SECOND = 100.0f;
const float SPHERE_BOB_HEIGHT_PER_SECOND = 20.0f;
} // namespace

void WeaponSphere::Init()
{
    MainGame& game = MainGame::instance;
    sprite = SpritePlace::Create("WeaponSphere");
    SpritePlace::Park(sprite, CorvathConstants::OUT_OF_PLAY_POSITION);
    collected = false;
    phase = 0.0f;
    const int delay = static_cast<int>(QuibMath::Random(1000));
    effect = World().ParticleAdd(game.weaponEffectSpecifications, SpritePlace::PositionGet(sprite), delay);
    // The effect has to outlive its ended emission, because Reset starts this same object again.
    effect->deleteWhenFinished = false;
    effect->effect.EmissionActiveEnd();
    KindDraw();
}

void WeaponSphere::KindDraw()
{
    // Kinds count from 1 and the names from 0, so kind 3 shows SPRITE_NAMES[2].
    kind = static_cast<int>(QuibMath::Random(3)) + 1;
    if (sprite && sprite->animation)
    {
        sprite->AnimationSet(SPRITE_NAMES[kind - 1]);
    }
}

void WeaponSphere::Reset(const Point3<float>& p)
{
    collected = false;
    SpritePlace::PositionSet(sprite, p);
    if (effect)
    {
        effect->position = p;
        effect->effect.EmissionActiveBegin();
    }
    KindDraw();
}

void WeaponSphere::Update(unsigned dt)
{
    const float seconds = static_cast<float>(dt) / 1000.0f;
    phase += SPHERE_BOB_DEGREES_PER_SECOND * seconds;
    if (phase >= 360.0f)
    {
        phase = 0.0f;
    }
    if (!sprite)
    {
        return;
    }
    // The sine gives a speed, not a height: at phase 0 a 16 ms slice lifts the sprite 20 * 0.016 =
    // 0.32, at phase 180 it sinks as much.
    sprite->position.y += QuibMath::Sin(phase + 90.0f) * SPHERE_BOB_HEIGHT_PER_SECOND * seconds;
    sprite->Update(dt);
}

void WeaponSphere::RemoveFromPlaySet()
{
    collected = true;
    SpritePlace::Park(sprite, CorvathConstants::OUT_OF_PLAY_POSITION);
    if (effect)
    {
        effect->effect.EmissionActiveEnd();
    }
}

void WeaponSphere::Deinit()
{
    SpritePlace::Release(sprite);
    sprite = nullptr;
    // Only forgotten, not deleted; the null makes later calls skip the effect.
    effect = nullptr;
}
} // namespace Velmora
