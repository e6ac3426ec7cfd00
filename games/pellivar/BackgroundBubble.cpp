/*
 * Moves one background bubble from below the level to above it on a sine sway. Init makes the
 * sprite and draws randomFactor, which ties size, alpha and rise speed together for the bubble's
 * whole life. ActiveSet(true) draws a new sway and start point for each rise, and Update moves the
 * bubble until it passes the top and switches itself off, ready to be started again.
 */
#include "BackgroundBubble.h"

#include "Debug.h"
#include "GameAccess.h"
#include "GameConstants.h"
#include "MainGame.h"
#include "PellivarConstants.h"
#include "QuibMath.h"
#include "SpritePlace.h"
#include "Vorn/VornSprite.h"

namespace Velmora
{
namespace
{
const char* const BUBBLE_TEMPLATE = "BubbleFar";
// A level without a picture of their own draws them as the hero's bubbles.
const char* const BUBBLE_TEMPLATE_FALLBACK = "BubbleClear";
const float FULL_TURN = 360.0f;
} // namespace

void BackgroundBubble::Init()
{
    VornManagerOpenGL& world = World();
    sprite = world.SpriteAdd(BUBBLE_TEMPLATE);
    if (!sprite)
    {
        sprite = world.SpriteAdd(BUBBLE_TEMPLATE_FALLBACK);
    }
    // Drawn before the sprite is tested, because ActiveSet needs it for the rise speed even when
    // there is nothing to draw.
    randomFactor = QuibMath::RandomF();
    if (!sprite)
    {
        DebugPrintf("No sprite template \"%s\" nor \"%s\"; skipped.\n", BUBBLE_TEMPLATE,
                    BUBBLE_TEMPLATE_FALLBACK);
    }
    else
    {
        const float factor = randomFactor * Constants().BACKGROUND_BUBBLE_SCALE_DEVIATION +
                             Constants().BACKGROUND_BUBBLE_SCALE_MIN;
        // Scales the template's own size, so this belongs right after SpriteAdd and once only: a
        // second pass would multiply the factor in again.
        sprite->size = sprite->size * factor;
        sprite->sizePercent = sprite->sizePercent * factor;
        sprite->AnimationOffsetSet();
        sprite->color = ColorRGBA8(PellivarIds::OPAQUE, PellivarIds::OPAQUE, PellivarIds::OPAQUE,
                                   static_cast<unsigned char>(PellivarIds::OPAQUE * randomFactor));
    }
    ActiveSet(false);
}

void BackgroundBubble::Deinit()
{
    SpritePlace::Release(sprite);
    sprite = nullptr;
}

void BackgroundBubble::ActiveSet(bool a)
{
    active = a;
    if (!a)
    {
        if (sprite)
        {
            sprite->visible = false;
        }
        return;
    }
    MainGame& game = MainGame::instance;
    phaseSpeed = QuibMath::RandomF() * Constants().BACKGROUND_BUBBLE_ANGLE_SPEED_DEVIATION +
                 Constants().BACKGROUND_BUBBLE_ANGLE_SPEED_MIN;
    amplitude = QuibMath::RandomF() * Constants().BACKGROUND_BUBBLE_SIN_FACTOR_DEVIATION +
                Constants().BACKGROUND_BUBBLE_SIN_FACTOR_MIN;
    phase = QuibMath::RandomF() * FULL_TURN;
    speedX = QuibMath::Sin(phase) * amplitude;
    speedY = randomFactor * Constants().BACKGROUND_BUBBLE_Y_VELOCITY_DEVIATION +
             Constants().BACKGROUND_BUBBLE_Y_VELOCITY_MIN;
    speedZ = 0.0f;
    const float reach = Constants().BACKGROUND_BUBBLE_X_POSITION_OFFSET;
    const Point3<float>& start = Constants().BACKGROUND_BUBBLE_START_POSITION_OFFSET;
    // The range is the level's width plus reach on both sides: for a level from 0 to 1000 and a
    // reach of 100, random values 0 and 1 give -100 and 1100, before start.x is added.
    const float x = game.levelMinX - reach +
                    QuibMath::RandomF() * (2.0f * reach + game.levelMaxX - game.levelMinX) + start.x;
    SpritePlace::PositionSet(sprite, Point3<float>(x, game.levelMinY + start.y, game.levelMinZ + start.z));
    if (sprite)
    {
        sprite->visible = true;
    }
}

void BackgroundBubble::Update(unsigned ms)
{
    if (!active)
    {
        return;
    }
    MainGame& game = MainGame::instance;
    // The phase advances per millisecond, while the speeds are per second and so are multiplied by
    // t below.
    phase += phaseSpeed * static_cast<float>(ms);
    speedX = QuibMath::Sin(phase) * amplitude;
    const float t = static_cast<float>(ms) / 1000.0f;
    const Point3<float> p = SpritePlace::PositionGet(sprite) + Point3<float>(speedX, speedY, speedZ) * t;
    SpritePlace::PositionSet(sprite, p);
    if (p.y > game.levelMaxY + Constants().BACKGROUND_BUBBLE_MAX_ALTITUDE_OFFSET)
    {
        ActiveSet(false);
    }
}
} // namespace Velmora
