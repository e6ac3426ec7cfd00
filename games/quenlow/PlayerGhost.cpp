/*
 * Moves the ghost paddle by pursuit: speed builds up towards the paddle's x and drops to 0 once
 * that x is met, and the balls are tested after the move.
 */
#include "PlayerGhost.h"

#include "GameConstants.h"
#include "MainGame.h"
#include "Player.h"
#include "QuenlowConstants.h"
#include "SpritePlace.h"
#include "Vorn/VornSprite.h"

namespace Velmora
{
namespace
{
const ColorRGBA8 GHOST_COLOUR(255, 255, 255, 100);
} // namespace

void PlayerGhost::Init()
{
    MainGame& game = MainGame::instance;
    sprite = SpritePlace::Create("Paddle");
    sprite->color = GHOST_COLOUR;
    velocity = Point3<float>();
    // Starts from the level's paddleStart, not from where the paddle is now.
    SpritePlace::PositionSet(sprite, game.paddleStart + Constants().PLAYER_GHOST_OFFSET);
}

void PlayerGhost::Deinit()
{
    SpritePlace::Release(sprite);
    sprite = nullptr;
}

void PlayerGhost::Update(unsigned ms)
{
    if (!sprite)
    {
        return;
    }
    MainGame& game = MainGame::instance;
    const float dt = static_cast<float>(ms) / 1000.0f;
    const float paddleX = Player::instance.PositionGet().x;
    Point3<float> at = SpritePlace::PositionGet(sprite);
    if (at.x > paddleX)
    {
        velocity.x -= Constants().PLAYER_GHOST_MOVEMENT_ACCELERATION * dt;
    }
    else if (at.x < paddleX)
    {
        velocity.x += Constants().PLAYER_GHOST_MOVEMENT_ACCELERATION * dt;
    }
    // Only the speed towards +x is capped.
    if (velocity.x > Constants().PLAYER_MAX_VELOCITY)
    {
        velocity = velocity * (Constants().PLAYER_MAX_VELOCITY / velocity.x);
    }
    const float next = at.x + velocity.x * dt;
    // Landing on or passing the paddle's x counts as reached: a step from 100 to 104 with the
    // paddle at 103 ends at 103 with speed 0, where the ghost would otherwise swing past and back.
    // Being level already counts too, so a ghost in line with a resting paddle stays put.
    const bool reached = (at.x <= paddleX && next >= paddleX) || (at.x >= paddleX && next <= paddleX);
    if (reached)
    {
        velocity.x = 0.0f;
        const Point3<float>& offset = Constants().PLAYER_GHOST_OFFSET;
        at = Point3<float>(paddleX, game.paddleStart.y + offset.y, game.paddleStart.z + offset.z);
    }
    else
    {
        at.x = next;
    }
    SpritePlace::PositionSet(sprite, at);
    game.BallsDeflect(sprite);
}
} // namespace Velmora
