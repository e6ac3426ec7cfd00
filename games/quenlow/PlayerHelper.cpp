/*
 * Moves the helper at a constant speed and turns it at the paddle's bounds, which Player's
 * LevelInit must have set.
 */
#include "PlayerHelper.h"

#include "GameConstants.h"
#include "MainGame.h"
#include "Player.h"
#include "QuenlowConstants.h"
#include "SpritePlace.h"
#include "Vorn/VornSprite.h"

namespace Velmora
{
void PlayerHelper::Init()
{
    MainGame& game = MainGame::instance;
    sprite = SpritePlace::Create("Helper");
    velocity = Point3<float>(Constants().PLAYER_HELPER_VELOCITY, 0.0f, 0.0f);
    SpritePlace::PositionSet(sprite, game.paddleStart + Constants().PLAYER_HELPER_OFFSET);
}

void PlayerHelper::Deinit()
{
    SpritePlace::Release(sprite);
    sprite = nullptr;
}

void PlayerHelper::Update(unsigned ms)
{
    if (!sprite)
    {
        return;
    }
    MainGame& game = MainGame::instance;
    const float dt = static_cast<float>(ms) / 1000.0f;
    const Point3<float> at = SpritePlace::PositionGet(sprite);
    SpritePlace::PositionSet(sprite, Point3<float>(at.x + velocity.x * dt, at.y, at.z + velocity.z * dt));
    const Box3<float> box = sprite->CollisionBoxWorldGet();
    const Box3<float>& bounds = Player::instance.bounds;
    // The turn sets the direction instead of negating it, so a box still past the edge on the next
    // update isn't sent back out. The bounds are meant for the paddle's position, so the helper's
    // edge turns half a paddle's width short of where the paddle's edge can get.
    if (box.x <= bounds.x)
    {
        velocity.x = Constants().PLAYER_HELPER_VELOCITY;
    }
    else if (box.x + box.width >= bounds.x + bounds.width)
    {
        velocity.x = -Constants().PLAYER_HELPER_VELOCITY;
    }
    game.BallsDeflect(sprite);
}
} // namespace Velmora
