/*
 * Shows an award as a rising, fading sprite and pays its points into the hero's score. Init
 * chooses the picture, adds the points and sets the place; Update then ages it slice by slice.
 * MainGame's sweep reads time to decide when it is over, and Deinit gives the sprite back.
 */
#include "PopEffect.h"

#include "Debug.h"
#include "GameAccess.h"
#include "GameConstants.h"
#include "PellivarConstants.h"
#include "Player.h"
#include "QuibMath.h"
#include "SpritePlace.h"
#include "Vorn/VornSprite.h"

#include <cstdio>

namespace Velmora
{
namespace
{
const int NAME_SIZE = 50;
const int ALPHA_FULL = 255;

VornSprite* FallbackMake()
{
    const int number =
        PopEffect::FALLBACK_FIRST + static_cast<int>(QuibMath::Random(PopEffect::FALLBACK_COUNT));
    VornSprite* sprite = World().SpriteAdd(number);
    if (!sprite)
    {
        DebugPrintf("No sprite template %i; skipped.\n", number);
    }
    return sprite;
}
} // namespace

void PopEffect::Init(const Point3<float>& p, int pointsGiven)
{
    time = 0;
    color = COLOR_RGBA8_WHITE;
    points = pointsGiven;
    if (points < 0)
    {
        sprite = FallbackMake();
    }
    else
    {
        char name[NAME_SIZE];
        snprintf(name, sizeof(name), "Bonus%i", points);
        sprite = World().SpriteAdd(name);
        // The points count also when no picture shows them.
        Player::instance.ScoreSet(Player::instance.ScoreGet() + points);
        if (!sprite)
        {
            sprite = FallbackMake();
        }
    }
    SpritePlace::PositionSet(sprite, p);
}

void PopEffect::Deinit()
{
    SpritePlace::Release(sprite);
    sprite = nullptr;
}

void PopEffect::Update(unsigned ms)
{
    time += ms;
    const long duration = static_cast<long>(Constants().POP_EFFECT_DURATION);
    // Signed, so a slice that overshoots the duration gives a negative rest and alpha 0 instead of
    // wrapping.
    const long left = duration - static_cast<long>(time);
    // Fades in a straight line: with duration 1000 and 250 gone, 750 * 255 / 1000 gives 191.
    color.alpha = static_cast<unsigned char>(duration > 0 && left > 0 ? left * ALPHA_FULL / duration : 0);
    if (!sprite)
    {
        return;
    }
    sprite->position.y += Constants().POP_EFFECT_VELOCITY * static_cast<float>(ms) / 1000.0f;
    sprite->color = color;
}
} // namespace Velmora
