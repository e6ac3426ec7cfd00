// The hero's slice: the score, the float, the invincibility countdown, the walking step (gravity,
// ground, depth in the air, keys, jump and bubble), the push-out from walls and the animation by
// distance walked.
#include "GameConstants.h"
#include "PellivarIds.h"
#include "Player.h"

#include "Bubble.h"
#include "CubeTop.h"
#include "GameAccess.h"
#include "MainGame.h"
#include "PellivarConstants.h"
#include "SpritePlace.h"
#include "Vorn/VornCubeOpenGL.h"
#include "Vorn/VornSprite.h"

#include <algorithm>
#include <cmath>

namespace Velmora
{
void Player::Update(unsigned ms)
{
    if (!sprite)
    {
        return;
    }
    const float t = static_cast<float>(ms) / 1000.0f;
    const Point3<float> p = SpritePlace::PositionGet(sprite);
    // Both cubes are taken at the position before the step, and back is null when no cube lies
    // under the hero.
    VornCubeCommon* c = MainGame::CubeUnderGet(p);
    VornCubeCommon* back = c ? World().AdjacentBackCubeGet(c) : nullptr;
    // Compares whole points, so a shown 99.6 counts as 99 and keeps rolling towards 100.
    if (static_cast<int>(rolling.shown) != rolling.score)
    {
        ScoreUpdate(ms);
    }
    moveTransition.ProgressGet();
    moveTransition.Update(ms);
    TemporarilyInvincibleUpdate(ms);
    bubbleTime += ms;
    Point3<float> n = p;
    switch (state)
    {
        case PLAYER_LEVEL_START:
        case PLAYER_LEVEL_END:
            SpritePlace::PositionSet(sprite, moveTransition.ValueGet());
            break;
        case PLAYER_PLAYING:
            n = Walk(p, back, t);
            break;
        case PLAYER_DYING:
            break;
    }
    // Animate gets the point Walk reached before the push-out, so being shoved by a wall does not
    // count as walking.
    Animate(p, n, ms);
    // Last, so the bubble follows the hero's final place, push-out included.
    SpritePlace::PositionSet(bubbleSprite, SpritePlace::PositionGet(sprite));
}

Point3<float> Player::Walk(const Point3<float>& p, VornCubeCommon* back, float t)
{
    MainGame& game = MainGame::instance;
    VornManagerOpenGL& world = World();
    Point3<float> n = p;
    // Gravity changes the speed before the speed moves the hero: from rest, with gravity 100 and t
    // 0.1, the speed becomes -10 and n.y drops by 1. The cap limits falling only.
    velocityY = std::max(velocityY - Constants().GRAVITY_ACCELERATION * t, -Constants().FALL_VELOCITY_MAX);
    n.y = p.y + velocityY * t;
    // The sprite still stands at p here, so this tests the ground before the step, but with the
    // new velocityY.
    if (GroundedCheck())
    {
        velocityY = 0.0f;
        if (VornCubeCommon* ground = MainGame::CubeUnderGet(n))
        {
            // Lifts the hero back onto the cube's top; otherwise gravity would sink it a little in
            // each slice on the ground.
            n.y = ground->FaceUpAltitudeGet();
        }
    }
    else
    {
        // In the air the hero takes the depth of its altitude, unless a wall stands there.
        const float z = game.PlatformDepthGet(n.y, n.z);
        VornCubeCommon* there = MainGame::CubeUnderGet(Point3<float>(n.x, n.y, z));
        if (!there || there->templateNumber != PellivarIds::CUBE_WALL)
        {
            n.z = z;
        }
    }
    const float step = Constants().PLAYER_MOVEMENT_SPEED * t;
    if (world.KeyLeftPressed() && CanMove(Point3<float>(n.x - step, n.y, n.z)))
    {
        n.x -= step;
        facingLeft = true;
        sprite->flipX = true;
    }
    // Starts from the x the left step may have changed. With both keys held and both ways clear
    // the hero ends where it began, facing right.
    if (world.KeyRightPressed() && CanMove(Point3<float>(n.x + step, n.y, n.z)))
    {
        n.x += step;
        facingLeft = false;
        sprite->flipX = false;
    }
    if (world.KeyUpJustPressed())
    {
        Jump();
    }
    if (bubbleTime > Constants().PLAYER_BUBBLE_INTERVAL && world.KeyActionJustPressed())
    {
        // The sprite has not moved yet, so the bubble is placed relative to p, not n.
        Fire();
    }
    // Must come before WallsPushOut, which tests the sprite where it stands.
    SpritePlace::PositionSet(sprite, n);
    WallsPushOut(n, back, t);
    return n;
}

void Player::WallsPushOut(const Point3<float>& n, VornCubeCommon* back, float t)
{
    MainGame& game = MainGame::instance;
    const float step = Constants().PLAYER_MOVEMENT_SPEED * t;
    for (VornCubeOpenGL* wall : game.cubes)
    {
        if (wall->templateNumber != PellivarIds::CUBE_WALL || wall == back || !sprite->CollisionCheck(wall))
        {
            continue;
        }
        // Each push starts from n: of several walls the last one still touched wins.
        const float x = n.x <= CubeTop::MiddleXGet(wall) ? n.x - step : n.x + step;
        // The push is one walking step away from the wall's middle: n.x 100, middle 120 and step 5
        // give 95. A push that would leave the level is dropped, and the hero stays put.
        if (game.levelMinX <= x && x <= game.levelMaxX)
        {
            SpritePlace::PositionSet(sprite, Point3<float>(x, n.y, n.z));
        }
    }
}

void Player::Animate(const Point3<float>& p, const Point3<float>& n, unsigned ms)
{
    if (state != PLAYER_PLAYING)
    {
        sprite->Update(ms);
        return;
    }
    // While walking, the animation advances by sideways distance, so it stops when the hero does.
    // The result goes to sprite->Update where the other states pass milliseconds.
    const float magic = Constants().PLAYER_ANIMATION_MAGIC;
    walkDistance += std::fabs(p.x - n.x);
    const unsigned frames = static_cast<unsigned>(walkDistance * magic);
    sprite->Update(frames);
    // Only the whole part is used up. With magic 0.5 and distance 5, 2.5 becomes 2, which takes 4
    // off and keeps 1 for later. The test also avoids dividing by a magic of 0.
    if (frames != 0)
    {
        walkDistance -= static_cast<float>(frames) / magic;
    }
}

bool Player::GroundedCheck() const
{
    // Without the speed test, Walk would zero a fresh jump while the hero is still at ground
    // height. Gravity is taken off first, so the jump must still be at RISING_FAST or more after
    // that.
    if (!sprite || velocityY >= RISING_FAST)
    {
        return false;
    }
    const Point3<float> p = SpritePlace::PositionGet(sprite);
    VornCubeCommon* cube = MainGame::CubeUnderGet(p);
    if (!cube || cube->templateNumber == PellivarIds::CUBE_PASS_THROUGH)
    {
        return false;
    }
    // At or below the top counts as standing: with a top of 20, height 20 is grounded and 20.1 is
    // not.
    return cube->FaceUpAltitudeGet() >= p.y;
}

void Player::Jump()
{
    if (!sprite || !MainGame::CubeUnderGet(SpritePlace::PositionGet(sprite)) || !GroundedCheck())
    {
        return;
    }
    // This slice's height is set already: the jump shows from the next one. The level's jump
    // reaches its next tier (its check).
    velocityY = MainGame::instance.levelPlay.jumpVelocity;
}

bool Player::CanMove(const Point3<float>& p)
{
    if (!sprite)
    {
        return false;
    }
    VornManagerOpenGL& world = World();
    const Point3<float> here = SpritePlace::PositionGet(sprite);
    VornCubeCommon* to = MainGame::CubeUnderGet(p);
    if (!MainGame::CubeUnderGet(here) || !to)
    {
        return false;
    }
    // The touch tests work on the sprite itself, so it is moved to p for a trial. No return may
    // come between here and the move back below.
    SpritePlace::PositionSet(sprite, p);
    bool ok = !MainGame::CubeTouchCheck(sprite, to);
    const float halfWidth = sprite->SizeInUnitsGet().x / 2.0f;
    VornCubeCommon* side = nullptr;
    // The neighbour matters only when the sprite hangs over the edge: left edge 100, p.x 110 and
    // half width 15 reach 95, so the left cube is tested.
    if (p.x < here.x && CubeTop::LeftGet(to) > p.x - halfWidth)
    {
        side = world.AdjacentLeftCubeGet(to);
    }
    else if (p.x > here.x && p.x + halfWidth > CubeTop::RightGet(to))
    {
        side = world.AdjacentRightCubeGet(to);
    }
    if (side && side->templateNumber != PellivarIds::CUBE_PASS_THROUGH &&
        MainGame::CubeTouchCheck(sprite, side))
    {
        ok = false;
    }
    SpritePlace::PositionSet(sprite, here);
    return ok;
}

void Player::Fire()
{
    MainGame& game = MainGame::instance;
    const bool left = facingLeft;
    Bubble* bubble = game.bubbles.Spawn(
        [left](Bubble* b)
        {
            b->ActiveSet(true, left);
            return true;
        });
    // With no bubble to be had, bubbleTime stays as it is and the next key press can try again.
    if (!bubble)
    {
        return;
    }
    Point3<float> offset = Constants().PLAYER_SHOOT_BUBBLE_OFFSET;
    // The offset is written for facing right; facing left mirrors its x, so 10 becomes -10.
    offset.x = left ? -offset.x : offset.x;
    SpritePlace::PositionSet(bubble->sprite, SpritePlace::PositionGet(sprite) + offset);
    bubbleTime = 0;
    game.SoundRestart(PellivarIds::SOUND_BUBBLE_SPAWN);
}
} // namespace Velmora
