#include "Bonus.h"

#include "GameAccess.h"
#include "GameConstants.h"
#include "MainGame.h"
#include "SpritePlace.h"
#include "UmbrithConstants.h"
#include "Vorn/VornCubeCommon.h"
#include "Vorn/VornParticleEffect.h"
#include "Vorn/VornSprite.h"

namespace Velmora
{
void Bonus::Init(VornSprite* bonusSprite)
{
    sprite = bonusSprite;
    effect = nullptr;
    activated = false;
    markedForDelete = false;
    landed = false;
    velocityY = 0.0f;
    lifeRemaining = static_cast<int>(Constants().BONUS_LIVE_TIME);
    bouncesLeft = Constants().BONUS_BOUNCE_COUNT;
}

void Bonus::ActivatedSet()
{
    activated = true;
    if (sprite)
    {
        sprite->visible = true;
    }
}

void Bonus::Update(unsigned dt)
{
    if (!activated || markedForDelete || !sprite)
    {
        return;
    }
    if (landed)
    {
        Fade(dt);
    }
    else
    {
        Fall(dt);
    }
}

void Bonus::Fall(unsigned dt)
{
    const float t = static_cast<float>(dt) / 1000.0f;
    Point3<float> at = SpritePlace::PositionGet(sprite);
    velocityY += -GRAVITY * t;
    float y = at.y + velocityY * t;
    const VornCubeCommon* cube = MainGame::CubeUnderGet(at);
    if (cube && cube->FaceUpAltitudeGet() > y)
    {
        bouncesLeft -= 1;
        if (bouncesLeft > 0)
        {
            // Back up at a share of the impact speed that shrinks with every contact.
            velocityY = -velocityY * static_cast<float>(bouncesLeft) /
                        static_cast<float>(Constants().BONUS_BOUNCE_COUNT);
            y = at.y + velocityY * t;
        }
        else
        {
            y = cube->FaceUpAltitudeGet();
            at.y = y;
            SpritePlace::PositionSet(sprite, at);
            Land(y);
            return;
        }
    }
    at.y = y;
    SpritePlace::PositionSet(sprite, at);
}

void Bonus::Land(float y)
{
    landed = true;
    if (lifeRemaining <= 0)
    {
        // No live time: used up as it lands.
        MarkedForDeleteSet();
        return;
    }
    if (JSONValue* glow = MainGame::instance.bonusIdleEffect)
    {
        Point3<float> at = SpritePlace::PositionGet(sprite);
        at.y = y;
        effect = World().ParticleAdd(glow, at, 0);
        // Held while the bonus lies there: a glow that ends early (no emitters, or emitters
        // that stop) is not deleted under the bonus.
        effect->deleteWhenFinished = false;
    }
}

void Bonus::Fade(unsigned dt)
{
    lifeRemaining -= static_cast<int>(dt);
    if (lifeRemaining <= 0)
    {
        MarkedForDeleteSet();
        return;
    }
    // In floating point: a whole-number share would be 0 at once.
    const float share = static_cast<float>(lifeRemaining) / static_cast<float>(Constants().BONUS_LIVE_TIME);
    sprite->color = ColorRGBA8(255, 255, 255, static_cast<unsigned char>(static_cast<int>(share * 255.0f)));
}

void Bonus::MarkedForDeleteSet()
{
    markedForDelete = true;
    SpritePlace::Release(sprite);
    if (effect)
    {
        effect->delay = 0;
        effect->effect.EmissionActiveEnd();
        // Handed back: the world manager deletes it once its particles are gone.
        effect->deleteWhenFinished = true;
    }
    sprite = nullptr;
    effect = nullptr;
}

void Bonus::Deinit()
{
    sprite = nullptr;
    effect = nullptr;
}
} // namespace Velmora
