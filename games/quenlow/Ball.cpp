/*
 * Moves a ball chunk by chunk and turns its velocity when it meets something. Update either pins
 * the ball to the paddle or rescales the velocity, moves the ball from O to N and then tests
 * sprites, cubes and walls, so a new direction takes effect in the next chunk. Reflections set the
 * sign of a velocity component from the face that was hit instead of flipping it, so touching the
 * same face again does not send the ball back in. Launch and a bounce off the paddle share
 * BounceVelocityGet, so both obey one angle rule.
 */
#include "Ball.h"

#include "BoxRules.h"
#include "Cube.h"
#include "GameAccess.h"
#include "GameConstants.h"
#include "MainGame.h"
#include "Player.h"
#include "QuenlowConstants.h"
#include "QuenlowFiles.h"
#include "QuenlowIds.h"
#include "QuibMath.h"
#include "SpritePlace.h"
#include "Vorn/VornSprite.h"

#include <algorithm>
#include <cmath>

namespace Velmora
{
namespace
{
bool ReflectorCheck(int number)
{
    return number == QuenlowIds::NUMBER_PADDLE ||
           (number >= QuenlowIds::NUMBER_MAP_ENEMY && number <= QuenlowIds::NUMBER_ENEMY_LAST);
}
} // namespace

void Ball::Init()
{
    sprite = SpritePlace::Create("Ball");
    state = STATE_MOVING;
    disabled = false;
    disabledTimeRemaining = 0;
    age = 0;
    velocity = Point3<float>();
}

void Ball::Deinit()
{
    SpritePlace::Release(sprite);
    sprite = nullptr;
}

void Ball::StateSet(State s)
{
    state = s;
    if (s == STATE_HELD)
    {
        HoldOffsetRecord();
    }
}

void Ball::HoldOffsetRecord()
{
    const Player& player = Player::instance;
    const float x = SpritePlace::PositionGet(sprite).x - player.PositionGet().x;
    // Of the ball's own place just x is kept: a ball at x 130 over a paddle at 100 stays 30 to the
    // side. Its height is fixed and its z comes from the paddle's box.
    holdOffset = Point3<float>(x, HELD_ALTITUDE, player.BoxOffsetGet().z);
}

void Ball::Launch()
{
    // A held ball recorded its offset when it was caught. One launched from another state needs it
    // now, or the angle would come from an old offset.
    if (state != STATE_HELD)
    {
        HoldOffsetRecord();
    }
    state = STATE_MOVING;
    velocity = BounceVelocityGet(Player::instance.PositionGet().x + holdOffset.x,
                                 MainGame::instance.BallSpeedGet(age));
}

Point3<float> Ball::BounceVelocityGet(float x, float s)
{
    const Player& player = Player::instance;
    const float width = player.WidthGet();
    // With Sin in degrees, as the 90s imply, the paddle's own x gives a = -90 and a ball straight
    // to the far side. Half a width to the right gives -45, so x and z speeds of 0.707 s and
    // -0.707 s; half a width to the left mirrors that. The length stays s, and a zero width falls
    // back to straight.
    const float a = width > 0.0f ? (x - player.PositionGet().x) / width * 90.0f - 90.0f : -90.0f;
    return Point3<float>(QuibMath::Sin(90.0f - a) * s, 0.0f, -QuibMath::Sin(-a) * s);
}

void Ball::DisabledSet(bool on)
{
    disabled = on;
    // Turning the bad state on again restarts its full time.
    disabledTimeRemaining = on ? Constants().BONUS_BAD_STATE_TIME : 0;
    if (sprite)
    {
        sprite->AnimationSet(on ? QuenlowFiles::BAD_BALL : QuenlowFiles::BALL);
    }
}

void Ball::Update(unsigned ms)
{
    age += ms;
    if (disabled)
    {
        // The strict comparison keeps the unsigned remainder from wrapping below zero: 30 left
        // with chunks of 20 becomes 10, then the state ends.
        if (ms < disabledTimeRemaining)
        {
            disabledTimeRemaining -= ms;
        }
        else
        {
            DisabledSet(false);
        }
    }
    // A held ball still ages and its bad state still runs out, but it skips the move and the
    // collision tests.
    if (state == STATE_HELD)
    {
        SpritePlace::PositionSet(sprite, Player::instance.PositionGet() + holdOffset);
        return;
    }
    const Point3<float> O = SpritePlace::PositionGet(sprite);
    Rescale();
    const float dt = static_cast<float>(ms) / 1000.0f;
    const Point3<float> N = O + velocity * dt;
    SpritePlace::PositionSet(sprite, N);
    // A glued touch here just changes the state; the cube and wall tests still run in this chunk,
    // and the ball follows the paddle from the next one.
    SpritesTouch(O);
    CubesTouch(O, N);
    // Takes N, not the sprite's place, because CubesTouch may have set the sprite back to a
    // block's face.
    WallsApply(N);
}

void Ball::Rescale()
{
    const float length = std::sqrt(velocity.x * velocity.x + velocity.z * velocity.z);
    if (length == 0.0f)
    {
        return; // nothing to scale; such a ball stands until something moves it
    }
    // Keeps the direction and replaces the speed: (3, 0, 4) has length 5, so at speed 10 it
    // becomes (6, 0, 8). This also picks up the change of speed with age.
    velocity = velocity * (MainGame::instance.BallSpeedGet(age) / length);
}

void Ball::SpritesTouch(const Point3<float>& O)
{
    MainGame& game = MainGame::instance;
    Table<VornSprite*>* touching = World().SpriteCollisionListGet(sprite);
    for (int i = 0; i < touching->SizeGet(); i++)
    {
        VornSprite* other = (*touching)[i];
        const int number = other->templateNumber;
        if (!ReflectorCheck(number))
        {
            continue;
        }
        const Box3<float> box = other->CollisionBoxWorldGet();
        // Reflected before the disabled test, so a bad ball still bounces off enemies.
        FaceReflect(box, MainGame::IntersectionGet(O, SpritePlace::PositionGet(other), box), number, -1.0f);
        if (!disabled && number != QuenlowIds::NUMBER_PADDLE && game.EnemyCheck(other))
        {
            game.EnemyKill(other, true);
        }
    }
    // The collision list belongs to this method once returned, so it is emptied and deleted here.
    touching->Deinit();
    delete touching;
}

bool Ball::FaceReflect(const Box3<float>& box, const Point3<float>& I, int number, float paddleSpeed)
{
    const float tolerance = Constants().COLLISION_TOLERANCE;
    // The side faces are tested first, so at a corner x wins: a ball on the paddle's far corner is
    // turned sideways rather than bounced by angle or glued.
    if (std::fabs(I.x - box.x) < tolerance)
    {
        velocity.x = -std::fabs(velocity.x);
    }
    else if (std::fabs(I.x - (box.x + box.width)) < tolerance)
    {
        velocity.x = std::fabs(velocity.x);
    }
    else if (std::fabs(I.z - box.z) < tolerance)
    {
        if (number != QuenlowIds::NUMBER_PADDLE)
        {
            velocity.z = -std::fabs(velocity.z);
        }
        else if (Player::instance.state == Player::PLAYER_GLUE)
        {
            // The velocity is left as it was, since Launch replaces it, and the result is false
            // because nothing bounced.
            StateSet(STATE_HELD);
        }
        else
        {
            // The bounce and the glue always refer to the real paddle, also for the ghost's touch.
            const float s = paddleSpeed >= 0.0f
                                ? paddleSpeed
                                : std::sqrt(velocity.x * velocity.x + velocity.z * velocity.z);
            MainGame::instance.SoundPlay(QuenlowIds::SOUND_HIT_PADDLE, false);
            velocity = BounceVelocityGet(I.x, s);
            return true;
        }
    }
    else if (std::fabs(I.z - (box.z + box.depth)) < tolerance)
    {
        velocity.z = std::fabs(velocity.z);
    }
    return false;
}

void Ball::CubesTouch(const Point3<float>& O, const Point3<float>& N)
{
    VornManagerOpenGL& world = World();
    VornCubeCommon* from = world.CubeGet(O);
    VornCubeCommon* to = world.CubeGet(N);
    // Only a cell change counts; the flat floor lies below the ball and never touches it.
    if (!from || !to || from == to || !BoxRules::Touch(sprite->CollisionBoxWorldGet(), to->bounds))
    {
        return;
    }
    // A copy, because Collide below may turn the cube into floor, while the reflection needs the
    // faces of the block that was hit.
    const Box3<float> C = to->bounds;
    const Point3<float> I = MainGame::IntersectionGet(O, to->CentreGet(), C);
    // Puts the ball back at the contact point instead of leaving it inside the block.
    SpritePlace::PositionSet(sprite, I);
    MainGame& game = MainGame::instance;
    // A bad ball makes the sound of an unbreakable block and skips Collide, but is reflected below
    // like any other.
    if (disabled)
    {
        game.SoundPlay(QuenlowIds::SOUND_INDESTRUCTIBLE_BLOCK, true);
    }
    else if (Cube* cube = game.CubeFind(to))
    {
        cube->Collide();
    }
    if (std::fabs(I.x - C.x) < CUBE_TOLERANCE)
    {
        velocity.x = -std::fabs(velocity.x);
    }
    else if (std::fabs(I.x - (C.x + C.width)) < CUBE_TOLERANCE)
    {
        velocity.x = std::fabs(velocity.x);
    }
    // Tested apart from x, unlike in FaceReflect, so a hit on a block's corner can turn both
    // components.
    if (std::fabs(I.z - C.z) < CUBE_TOLERANCE)
    {
        velocity.z = -std::fabs(velocity.z);
    }
    else if (std::fabs(I.z - (C.z + C.depth)) < CUBE_TOLERANCE)
    {
        velocity.z = std::fabs(velocity.z);
    }
}

void Ball::WallsApply(const Point3<float>& N)
{
    const Box3<float>& A = MainGame::instance.ballArea;
    // The position is not corrected. A ball still outside in the next chunk keeps its inward sign,
    // where a plain flip would send it out again.
    if (N.x < A.x)
    {
        velocity.x = std::fabs(velocity.x);
    }
    else if (N.x > A.x + A.width)
    {
        velocity.x = -std::fabs(velocity.x);
    }
    if (N.z < A.z)
    {
        velocity.z = std::fabs(velocity.z);
    }
}
} // namespace Velmora
