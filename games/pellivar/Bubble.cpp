/*
 * Runs a bubble from being blown to its burst, with or without an enemy inside. Init measures the
 * full size that SizeSet later scales; ActiveSet(true) starts the velocity curve, and Update ages,
 * grows and moves the bubble. EnemySet ends the curve early and hands over the enemy's position,
 * which Update then sets until ActiveSet(false) frees it.
 */
#include "Bubble.h"

#include "Debug.h"
#include "Enemy.h"
#include "GameAccess.h"
#include "GameConstants.h"
#include "MainGame.h"
#include "PellivarBubbleFlight.h"
#include "PellivarConstants.h"
#include "PellivarIds.h"
#include "QuibMath.h"
#include "SpritePlace.h"
#include "Vorn/VornSprite.h"

#include <algorithm>

namespace Velmora
{
void Bubble::Init()
{
    // Cleared first, because the ActiveSet call at the end would free an enemy it still found
    // here, with the sound.
    enemy = nullptr;
    sprite = World().SpriteAdd(PellivarIds::BUBBLE_TEMPLATE);
    if (!sprite)
    {
        DebugPrintf("No sprite template \"%s\"; skipped.\n", PellivarIds::BUBBLE_TEMPLATE);
    }
    else
    {
        sprite->color = ColorRGBA8(PellivarIds::OPAQUE, PellivarIds::OPAQUE, PellivarIds::OPAQUE,
                                   static_cast<unsigned char>(Constants().BUBBLE_ALPHA));
        const Point2<float> size = sprite->SizeInUnitsGet();
        baseWidth = size.x;
        baseHeight = size.y;
    }
    ActiveSet(false, false);
}

void Bubble::Deinit()
{
    SpritePlace::Release(sprite);
    sprite = nullptr;
    enemy = nullptr;
}

void Bubble::SizeSet(float factor)
{
    if (!sprite)
    {
        return;
    }
    // Set from the measured full size, not from the current one, so repeated calls do not add up:
    // a full height of 200 at 0.01 gives 2. The base sizes are in units, so the percent part is
    // cleared.
    sprite->size.y = baseHeight * factor;
    sprite->sizePercent.y = 0.0f;
    sprite->AnimationOffsetSet();
    sprite->size.x = baseWidth * factor;
    sprite->sizePercent.x = 0.0f;
    sprite->AnimationOffsetSet();
}

void Bubble::VelocityTransitionStart(const Point3<float>& begin, const Point3<float>& control,
                                     const Point3<float>& end, unsigned ms)
{
    velocityTransition.Start(0, ms, &ProgressionLinear::instance);
    velocityTransition.beginValue = begin;
    velocityTransition.control = control;
    velocityTransition.endValue = end;
}

void Bubble::ActiveSet(bool a, bool left)
{
    MainGame& game = MainGame::instance;
    active = a;
    lifeTime = 0;
    flashTime = 0;
    scale = 0.0f;
    if (a)
    {
        SizeSet(START_SCALE);
        if (sprite)
        {
            sprite->visible = true;
            sprite->AnimationSet(BUBBLE_ANIMATIONS[0]);
        }
        PellivarBubbleFlight::CurveStart(&velocityTransition, Constants(), left);
        return;
    }
    if (sprite)
    {
        sprite->visible = false;
    }
    if (enemy)
    {
        // No longer trapped and not grounded, the enemy falls from where the bubble burst at its
        // next Update.
        enemy->trapped = false;
        enemy->GroundedSet(false);
        enemy = nullptr;
        game.SoundRestart(PellivarIds::SOUND_ENEMY_FREE);
    }
    const Point3<float> s = Constants().BUBBLE_STARTING_VELOCITY;
    VelocityTransitionStart(s, s, s, 0);
}

void Bubble::EnemySet(Enemy* e)
{
    enemy = e;
    if (!e)
    {
        return;
    }
    e->trapped = true;
    e->GroundedSet(false);
    lifeTime = 0;
    // The curve must be finished here, or the next Update would overwrite the end velocity with
    // the curve's value.
    velocityTransition.FinishedSet();
    velocity = Constants().BUBBLE_ENDING_VELOCITY;
}

void Bubble::Update(unsigned ms)
{
    if (!active)
    {
        return;
    }
    MainGame& game = MainGame::instance;
    lifeTime += ms;
    if (lifeTime >= Constants().BUBBLE_LIFE_DURATION)
    {
        ActiveSet(false, false);
        return;
    }
    flashTime += ms;
    // flashTime also counts before the warning, so the first change need not wait: with a warning
    // at 4000 and an interval of 200, a bubble without an enemy changes at about 4000, then about
    // every 200.
    if (lifeTime >= Constants().BUBBLE_WARNING_TIME && flashTime >= Constants().BUBBLE_FLASH_INTERVAL)
    {
        flashTime = 0;
        const char* animation = BUBBLE_ANIMATIONS[QuibMath::Random(ANIMATION_COUNT)];
        if (sprite)
        {
            sprite->AnimationSet(animation);
        }
    }
    if (scale < 1.0f)
    {
        scale = std::min(1.0f, scale + Constants().BUBBLE_SCALE_RATE * static_cast<float>(ms));
        SizeSet(scale);
    }
    if (!velocityTransition.FinishedCheck())
    {
        velocityTransition.Update(ms);
        velocity = velocityTransition.ValueGet();
    }
    const float t = static_cast<float>(ms) / 1000.0f;
    const Point3<float> p = SpritePlace::PositionGet(sprite);
    const float y = PellivarBubbleFlight::AltitudeStep(
        p.y, velocity.y, ms, game.levelMaxY + Constants().BUBBLE_MAX_ALTITUDE_OFFSET);
    // The depth is taken for the new altitude, not the old one, so it fits the height the bubble
    // has just reached.
    const Point3<float> next(p.x + velocity.x * t, y, game.PlatformDepthGet(y, p.z));
    SpritePlace::PositionSet(sprite, next);
    // Enemy::Update returns early while trapped, so this is what carries the enemy along.
    if (enemy)
    {
        SpritePlace::PositionSet(enemy->sprite, next);
    }
}
} // namespace Velmora
