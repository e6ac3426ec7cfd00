/*
 * Keeps one sprite for the object's whole life and moves it on and off the board, with a new
 * particle effect for each appearance. Init shows the sprite and starts the effect, Update
 * advances the sprite and keeps the effect on it, and Deinit hides the sprite and lets the effect
 * go.
 */
#include "WeaponSphere.h"

#include "GameAccess.h"
#include "QuibMath.h"
#include "SpritePlace.h"
#include "TavelinConstants.h"
#include "TavelinFiles.h"
#include "Vorn/VornParticleEffect.h"
#include "Vorn/VornSprite.h"

namespace Velmora
{
const int WeaponSphere::WEAPON_SPHERE_SPRITE_TEMPLATES_NUMBERS[5] = {25, 29, 28, 27, 26};

WeaponSphere::WeaponSphere()
{
    sprite = SpritePlace::Create(WEAPON_SPHERE_SPRITE_TEMPLATES_NUMBERS[1]);
    sprite->visible = false;
    sprite->updateEnabled = false;
    SpritePlace::Park(sprite, TavelinConstants::OUT_OF_PLAY_POSITION);
}

void WeaponSphere::Init(const Point3<float>& p)
{
    weapon = static_cast<int>(QuibMath::Random(4)) + 1;
    SpritePlace::TemplateSet(sprite, WEAPON_SPHERE_SPRITE_TEMPLATES_NUMBERS[weapon]);
    if (sprite)
    {
        sprite->updateEnabled = false;
        sprite->visible = true;
        SpritePlace::PositionSet(sprite, p);
    }
    taken = false;
    // The pointer is overwritten here, so an earlier appearance must have ended with Deinit first;
    // otherwise its effect would keep deleteWhenFinished false.
    effect = new VornParticleEffect;
    effect->Init(TavelinFiles::SPHERE_SPARKLE, SpritePlace::PositionGet(sprite), 0);
    // Kept while the sphere lies on the board, even between two emissions.
    effect->deleteWhenFinished = false;
    World().particleEffects.Add(effect);
}

void WeaponSphere::Update(unsigned dt)
{
    if (sprite)
    {
        sprite->Update(dt);
    }
    if (!effect)
    {
        return;
    }
    effect->position = SpritePlace::PositionGet(sprite);
    if (!effect->effect.EmissionActiveCheck())
    {
        effect->effect.EmissionActiveBegin();
    }
}

WeaponSphere::~WeaponSphere()
{
    // Deinit still uses the sprite, so it comes before Release.
    Deinit();
    SpritePlace::Release(sprite);
}

void WeaponSphere::TakenSet()
{
    taken = true;
    Deinit();
}

void WeaponSphere::Deinit()
{
    if (sprite)
    {
        sprite->visible = false;
    }
    SpritePlace::Park(sprite, TavelinConstants::OUT_OF_PLAY_POSITION);
    if (effect)
    {
        effect->effect.EmissionActiveEnd();
        effect->deleteWhenFinished = true;
        // Forgetting the pointer keeps Update from touching an effect the world may already have
        // deleted, and lets Deinit run again.
        effect = nullptr;
    }
}
} // namespace Velmora
