/*
 * Shows the points of a hit as a sprite that drifts up, sways and fades, then reports itself
 * finished. The constructor makes one parked sprite that is used again and again: Init dresses it
 * for an amount and restarts its life, Update moves and fades it, and Deinit parks it for the next
 * use. Setting finished removes nothing by itself; the owner has to look at the flag and call
 * Deinit.
 */
#include "FloatyScore.h"

#include "Debug.h"
#include "QuibMath.h"
#include "SpritePlace.h"
#include "TavelinConstants.h"
#include "Vorn/VornSprite.h"

namespace Velmora
{
namespace
{
const int TEMPLATE_50 = 138;
const float RISE = 15.0f;
const float SCORE_WOBBLE_RATE = 600.0f;
const float SCORE_WOBBLE_WIDTH = 0.15f;
} // namespace

FloatyScore::FloatyScore()
{
    sprite = SpritePlace::Create(TEMPLATE_50);
    SpritePlace::Park(sprite, TavelinConstants::OUT_OF_PLAY_POSITION);
}

int FloatyScore::TemplateGet(int points)
{
    switch (points)
    {
        case 50:
            return 138;
        case 100:
            return 139;
        case 200:
            return 133;
        case 300:
            return 134;
        default:
            DebugPrintf("Score amount does not have a sprite for the floaty text! Using 50... \n");
            return TEMPLATE_50;
    }
}

void FloatyScore::Init(int points, const Point3<float>& p)
{
    finished = false;
    wobbleAngle = 0.0f;
    velocity = Point3<float>(0.0f, RISE, 0.0f);
    lifeRemaining = LIFE;
    SpritePlace::TemplateSet(sprite, TemplateGet(points));
    if (sprite)
    {
        sprite->color = ColorRGBA8(255, 255, 255, 255);
        sprite->visible = true;
    }
    SpritePlace::PositionSet(sprite, p);
}

void FloatyScore::Update(unsigned dt)
{
    const float t = static_cast<float>(dt) / 1000.0f;
    // Tested before subtracting because the life is unsigned: with 10 ms left and a dt of 16, the
    // subtraction would wrap to a huge value and the sprite would live on.
    if (lifeRemaining <= dt)
    {
        lifeRemaining = 0;
        finished = true;
    }
    else
    {
        lifeRemaining -= dt;
    }
    wobbleAngle += SCORE_WOBBLE_RATE * t;
    if (wobbleAngle > 360.0f)
    {
        wobbleAngle = 0.0f;
    }
    Point3<float> p = SpritePlace::PositionGet(sprite) + velocity * t;
    p.x += SCORE_WOBBLE_WIDTH * QuibMath::Sin(wobbleAngle);
    SpritePlace::PositionSet(sprite, p);
    if (!sprite)
    {
        return;
    }
    float fraction = static_cast<float>(lifeRemaining) / static_cast<float>(LIFE);
    fraction = fraction < 0.0f ? 0.0f : (fraction > 1.0f ? 1.0f : fraction);
    // Alpha follows the life left: 400 of 1600 ms gives 0.25, and 255 times that is cut to 63.
    sprite->color = ColorRGBA8(255, 255, 255, static_cast<unsigned char>(255.0f * fraction));
    sprite->Update(dt);
}

FloatyScore::~FloatyScore()
{
    SpritePlace::Release(sprite);
}

void FloatyScore::Deinit()
{
    SpritePlace::Park(sprite, TavelinConstants::OUT_OF_PLAY_POSITION);
}
} // namespace Velmora
