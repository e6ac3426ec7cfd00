/*
 * Runs a two-state cycle in which a timer counts up until the current rest or walk is over, and
 * entering the next state resets the timer and draws that state's random length. A walk is
 * computed from its starting point and the elapsed time, not accumulated step by step. After the
 * movement, each update animates the sprite and then places the map icon and the glow from its new
 * point, so neither lags behind it.
 */
#include "Alien.h"

#include "CorvathConstants.h"
#include "Enemy.h"
#include "GameAccess.h"
#include "GameConstants.h"
#include "MainGame.h"
#include "QuibMath.h"
#include "Sprite.h"
#include "SpriteAnimation.h"
#include "SpritePlace.h"
#include "Vorn/VornParticleEffect.h"
#include "Vorn/VornSprite.h"

namespace Velmora
{
namespace
{
const unsigned GLOW_DELAY_RANGE = 1000;
} // namespace

void Alien::Init()
{
    MainGame& game = MainGame::instance;
    VornManagerOpenGL& world = World();
    sprite = SpritePlace::Create("Alien");
    SpritePlace::Park(sprite, CorvathConstants::OUT_OF_PLAY_POSITION);
    rescued = false;
    mapIcon = new Sprite;
    mapIcon->Init(world.levelSpriteFile, CorvathFiles::ALIEN_MAP_ICON);
    mapIcon->scale = MainGame::MINI_MAP_SCALE;
    // The random delay keeps aliens created together from all starting their glow at the same
    // moment.
    const int delay = static_cast<int>(QuibMath::Random(GLOW_DELAY_RANGE));
    effect = world.ParticleAdd(game.alienEffectSpecifications, SpritePlace::PositionGet(sprite), delay);
    // The alien keeps this pointer and writes to it on later updates, so the effect must not
    // delete itself when it finishes.
    effect->deleteWhenFinished = false;
    StateSet(STATE_IDLE);
}

void Alien::StateSet(AlienState s)
{
    state = s;
    stateTime = 0;
    if (s == STATE_IDLE)
    {
        // With a minimum of 2000 and a maximum of 5000, the rest is 2000 ms plus a draw over a
        // span of 3000.
        idleDuration =
            Constants().ALIEN_IDLE_DURATION_MIN +
            Enemy::RandomRangeDraw(Constants().ALIEN_IDLE_DURATION_MIN, Constants().ALIEN_IDLE_DURATION_MAX);
        return;
    }
    const int low = static_cast<int>(Constants().ALIEN_MOVEMTNT_MIN);
    const int high = static_cast<int>(Constants().ALIEN_MOVEMTNT_MAX);
    walkDistance = static_cast<float>(low) +
                   static_cast<float>(QuibMath::Random(high > low ? static_cast<unsigned>(high - low) : 0u));
    // The lowest bit of the draw picks the side: odd walks towards -x, even towards +x.
    if (QuibMath::Random(100) & 1)
    {
        walkDistance = -walkDistance;
    }
    walkStart = SpritePlace::PositionGet(sprite);
    // Back rather than off the strip.
    const float end = walkStart.x + walkDistance;
    // With bounds of -100 and 100, a start at 90 and a distance of 30 would end at 120, so the
    // distance becomes -30 and the walk ends at 60.
    if (end < Constants().PLAYER_WARP_BOUNDARY_LEFT || end > Constants().PLAYER_WARP_BOUNDARY_RIGHT)
    {
        walkDistance = -walkDistance;
    }
}

void Alien::Update(unsigned dt)
{
    const MainGame& game = MainGame::instance;
    stateTime += dt;
    if (state == STATE_WALKING)
    {
        // Progress is clamped to 1, so a long frame still ends the walk exactly at its full
        // distance. For example, 500 ms of a 2000 ms walk of -40 gives 0.25, which is 10 to the
        // left of the start.
        const float t = Enemy::ProgressGet(static_cast<float>(stateTime),
                                           static_cast<float>(Constants().ALIEN_MOVEMTNT_DURATION));
        const float x = walkStart.x + walkDistance * t;
        SpritePlace::PositionSet(
            sprite,
            Point3<float>(x, Enemy::GroundGet(Point3<float>(x, walkStart.y, walkStart.z)), walkStart.z));
        if (stateTime >= Constants().ALIEN_MOVEMTNT_DURATION)
        {
            // The timer restarts from 0 here; time beyond the walk's duration is not carried into
            // the rest.
            StateSet(STATE_IDLE);
        }
    }
    else if (stateTime >= idleDuration)
    {
        StateSet(STATE_WALKING);
    }
    if (!sprite)
    {
        return;
    }
    // Its own update too: the world manager updates the sprite as well.
    sprite->Update(dt);
    const Point3<float> p = SpritePlace::PositionGet(sprite);
    if (mapIcon)
    {
        mapIcon->position = game.WorldToMap(p, lane);
    }
    if (effect)
    {
        // The glow sits a quarter of the animation's height above the sprite's point, or right on
        // it when there is no animation.
        const float height = sprite->animation ? sprite->animation->FullBoundsGet().height : 0.0f;
        effect->position = Point3<float>(p.x, p.y + height / 4.0f, p.z);
    }
}

void Alien::RemoveFromPlaySet()
{
    rescued = true;
    if (effect)
    {
        effect->effect.EmissionActiveEnd();
    }
    SpritePlace::Park(sprite, CorvathConstants::OUT_OF_PLAY_POSITION);
}

void Alien::DrawMap()
{
    if (mapIcon)
    {
        mapIcon->Draw();
    }
}

void Alien::Deinit()
{
    SpritePlace::Release(sprite);
    sprite = nullptr;
    // The world manager owns the glow.
    effect = nullptr;
    if (mapIcon)
    {
        mapIcon->Deinit();
        delete mapIcon;
        mapIcon = nullptr;
    }
}
} // namespace Velmora
