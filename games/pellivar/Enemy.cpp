/*
 * Moves an enemy whose kind, taken from its sprite's template number, sets its speed and the
 * heights it may keep over a cube. Init stands it on the cube below; Update then either walks it,
 * turning round where CanMove refuses, or lets it fall until it lands. A Bubble sets trapped and
 * clears grounded, which stops the movement here and makes the enemy fall once it is freed.
 */
#include "Enemy.h"

#include "CubeTop.h"
#include "GameAccess.h"
#include "GameConstants.h"
#include "MainGame.h"
#include "PellivarConstants.h"
#include "PellivarIds.h"
#include "QuibMath.h"
#include "SpritePlace.h"
#include "Vorn/VornCubeOpenGL.h"
#include "Vorn/VornSprite.h"

#include <algorithm>

namespace Velmora
{
namespace
{
// Inclusive upper ends that KindGet tests in rising order, so they must stay sorted: 70 is past 65
// and 67 but not 75 and gives a bee, 82 is past them all and gives a devil.
const int ROBOT_LAST = 65;
const int SPRING_LAST = 67;
const int BEE_LAST = 75;
const int FISH_LAST = 81;
} // namespace

Enemy::Kind Enemy::KindGet(int number)
{
    if (number <= ROBOT_LAST)
    {
        return KIND_ROBOT;
    }
    if (number <= SPRING_LAST)
    {
        return KIND_SPRING;
    }
    if (number <= BEE_LAST)
    {
        return KIND_BEE;
    }
    return number <= FISH_LAST ? KIND_FISH : KIND_DEVIL;
}

float Enemy::SpeedGet() const
{
    switch (kind)
    {
        case KIND_BEE:
            return Constants().ENEMY_VELOCITY_BEE;
        case KIND_ROBOT:
            return Constants().ENEMY_VELOCITY_ROBOT;
        case KIND_FISH:
            return Constants().ENEMY_VELOCITY_FISH;
        case KIND_SPRING:
            return Constants().ENEMY_VELOCITY_SPRING;
        case KIND_DEVIL:
            break;
    }
    return Constants().ENEMY_VELOCITY_DEVIL;
}

void Enemy::Init(VornSprite* s)
{
    sprite = s;
    trapped = false;
    age = 0;
    inactiveTime = 0;
    kind = KindGet(sprite->templateNumber);
    velocityX = SpeedGet();
    if (kind == KIND_DEVIL)
    {
        inactiveTime = Constants().ENEMY_INACTIVE_TIME;
        sprite->color = ColorRGBA8(PellivarIds::OPAQUE, PellivarIds::OPAQUE, PellivarIds::OPAQUE,
                                   static_cast<unsigned char>(Constants().ENEMY_INACTIVE_ALPHA));
    }
    velocityY = 0.0f;
    GroundedSet(true);
    if (VornCubeCommon* cube = MainGame::CubeUnderGet(SpritePlace::PositionGet(sprite)))
    {
        SpritePlace::PositionSet(sprite, CubeTop::StandPointGet(cube));
    }
    // Read after the sprite was moved to its standing point, since a spring's bounce is measured
    // from this height.
    groundY = SpritePlace::PositionGet(sprite).y;
    // Odd template numbers start the other way, with the picture flipped: 65 is turned round, 64
    // is not.
    if (sprite->templateNumber % 2 != 0)
    {
        velocityX = -velocityX;
        sprite->flipX = true;
    }
}

void Enemy::Deinit()
{
    SpritePlace::Release(sprite);
    sprite = nullptr;
}

// Without a cube below, the enemy counts as not grounded even when b is true. groundY changes only
// on landing, so it keeps the last ground's height during a fall.
void Enemy::GroundedSet(bool b)
{
    grounded = b;
    VornCubeCommon* cube = MainGame::CubeUnderGet(SpritePlace::PositionGet(sprite));
    if (!cube)
    {
        grounded = false;
        return;
    }
    if (b)
    {
        groundY = cube->FaceUpAltitudeGet();
    }
}

void Enemy::InactiveTimeUpdate(unsigned ms)
{
    if (inactiveTime == 0)
    {
        return;
    }
    // Compared before subtracting, because the unsigned difference would wrap: with 500 left and a
    // step of 600, the time becomes 0 and the colour is restored.
    if (ms < inactiveTime)
    {
        inactiveTime -= ms;
        return;
    }
    inactiveTime = 0;
    sprite->color = COLOR_RGBA8_WHITE;
}

void Enemy::Update(unsigned ms)
{
    if (!sprite)
    {
        return;
    }
    MainGame& game = MainGame::instance;
    age += ms;
    InactiveTimeUpdate(ms);
    // Tested after the two times have advanced, so a devil's inactive time also runs out inside a
    // bubble.
    if (trapped)
    {
        return;
    }
    const float t = static_cast<float>(ms) / 1000.0f;
    const Point3<float> p = SpritePlace::PositionGet(sprite);
    Point3<float> q = p;
    if (kind == KIND_SPRING)
    {
        const float bounce = QuibMath::Sin(Constants().ENEMY_BOUNCE_FACTOR * static_cast<float>(age));
        // Maps the sine from -1..1 to 0..1: with a maximum of 80 and ground at 100, a sine of 0
        // gives 140 and a sine of 1 gives 180.
        q.y = (bounce + 1.0f) * 0.5f * Constants().ENEMY_MAX_ALTITUDE + groundY;
    }
    q.x += velocityX * t;
    if (!grounded)
    {
        // The falling speed is kept on landing: freed again, the enemy falls on from it.
        velocityY =
            std::max(velocityY - Constants().GRAVITY_ACCELERATION * t, -Constants().FALL_VELOCITY_MAX);
        q.y = p.y + velocityY * t;
        VornCubeCommon* ground = MainGame::CubeUnderGet(q);
        // Landing is found by passing the top: from 52 at -200 per second, a step of 16 ms gives
        // 48.8, so a top at 50 stops the fall and sets the height to 50.
        if (ground && ground->FaceUpAltitudeGet() >= q.y)
        {
            GroundedSet(true);
            q.y = ground->FaceUpAltitudeGet();
        }
    }
    if (grounded)
    {
        if (CanMove(q))
        {
            SpritePlace::PositionSet(sprite, q);
            return;
        }
        // A refused step is dropped whole, height included; the enemy only turns and moves off at
        // the next Update.
        velocityX = -velocityX;
        sprite->flipX = velocityX < 0.0f;
        return;
    }
    // Falling: straight down, at the depth of the altitude reached.
    SpritePlace::PositionSet(sprite, Point3<float>(p.x, q.y, game.PlatformDepthGet(q.y, p.z)));
}

bool Enemy::CanMove(const Point3<float>& p)
{
    VornManagerOpenGL& world = World();
    VornCubeCommon* to = MainGame::CubeUnderGet(p);
    if (!to || !sprite)
    {
        return false;
    }
    const Point3<float> here = SpritePlace::PositionGet(sprite);
    // Moved to p only for the touch checks, which take the sprite itself. A return added before it
    // is put back would leave the enemy at the tried place.
    SpritePlace::PositionSet(sprite, p);
    bool ok = !MainGame::CubeTouchCheck(sprite, to);
    const float halfWidth = sprite->SizeInUnitsGet().x / 2.0f;
    VornCubeCommon* side = nullptr;
    // The neighbour matters only when the sprite sticks out over the cube's edge on the side it
    // moves to: with an edge at 200 and half a width of 20, an x of 185 reaches 205 and tests the
    // right one.
    if (p.x < here.x && CubeTop::LeftGet(to) > p.x - halfWidth)
    {
        side = world.AdjacentLeftCubeGet(to);
    }
    else if (p.x >= here.x && p.x + halfWidth > CubeTop::RightGet(to))
    {
        side = world.AdjacentRightCubeGet(to);
    }
    if (side && side->templateNumber != PellivarIds::CUBE_PASS_THROUGH &&
        MainGame::CubeTouchCheck(sprite, side))
    {
        ok = false;
    }
    SpritePlace::PositionSet(sprite, here);
    return ok && AltitudeAllowedCheck(p, to->FaceUpAltitudeGet());
}

bool Enemy::AltitudeAllowedCheck(const Point3<float>& p, float m) const
{
    switch (kind)
    {
        case KIND_BEE:
            return m <= p.y;
        case KIND_SPRING:
            return p.y <= Constants().ENEMY_MAX_ALTITUDE + m && m <= p.y;
        case KIND_ROBOT:
        case KIND_FISH:
        case KIND_DEVIL:
            break;
    }
    // The heights must be exactly equal, so these kinds turn at a step up as well as at a step
    // down; bees may be at any height above the top.
    return m == p.y;
}
} // namespace Velmora
