/*
 * Gives enemies their shared behaviour: a cooldown that leads to a shot, a map icon that follows
 * them, and helpers for ground height, random spans and progress. Each update first decides
 * whether to fire, using the ship's current place, and then refreshes the icon and the animation.
 * Bullets come from the playing screen's pool, and the pool's free count is checked before the
 * first one is spawned. Removal from play only flags and moves the enemy; deletion happens
 * elsewhere.
 */
#include "Enemy.h"

#include "Bullet.h"
#include "CorvathConstants.h"
#include "CorvathIds.h"
#include "GameAccess.h"
#include "GameConstants.h"
#include "JSONValue.h"
#include "MainGame.h"
#include "Player.h"
#include "QuibMath.h"
#include "Sprite.h"
#include "SpritePlace.h"
#include "Vorn/VornCubeCommon.h"

#include <cmath>

namespace Velmora
{
namespace
{
const unsigned ANIMATION_SCATTER_MS = 2000;
const unsigned MOVE_DURATION_MIN = 1000;

// The bullet template of each weapon type (none for the sound-only weapon).
const char* const BULLET_TEMPLATES[Enemy::WEAPON_COUNT] = {"EnemyBulletSlow", "EnemyBulletFast",
                                                           "EnemyBulletFast", nullptr};
} // namespace

void Enemy::Init(JSONValue* spriteTemplate, WeaponType weapon)
{
    VornManagerOpenGL& world = World();
    weaponType = weapon;
    reloadDelay = Constants().ENEMY_BULLET_DELAY[weapon];
    shotCooldown = QuibMath::Random(reloadDelay);
    dead = false;
    VornSprite::Init(world.levelSpriteFile, spriteTemplate);
    // The enemy updates its own sprite.
    updateEnabled = false;
    world.sprites.Add(this);
    // Enemies of one kind do not animate in step.
    VornSprite::Update(QuibMath::Random(ANIMATION_SCATTER_MS));
    // A repeated Init replaces the icon, so the old one is deleted first and does not leak.
    if (mapIcon)
    {
        mapIcon->Deinit();
        delete mapIcon;
    }
    mapIcon = new Sprite;
    mapIcon->Init(world.levelSpriteFile, CorvathFiles::ENEMY_MAP_ICON);
    mapIcon->scale = MainGame::MINI_MAP_SCALE;
}

void Enemy::Deinit()
{
    if (mapIcon)
    {
        mapIcon->Deinit();
        delete mapIcon;
        mapIcon = nullptr;
    }
    VornSprite::Deinit();
}

void Enemy::Update(unsigned dt)
{
    MainGame& game = MainGame::instance;
    // Out of range or outside play the cooldown stands still.
    if (PlayerInRange() && game.state == MainGame::STATE_PLAYING)
    {
        // The comparison comes before the subtraction because the cooldown is unsigned and would
        // wrap below 0. With 10 ms left and a dt of 16 the enemy fires; with exactly 16 left it
        // drops to 0 and fires on the next counted slice longer than 0 ms.
        if (shotCooldown < dt)
        {
            Shoot();
        }
        else
        {
            shotCooldown -= dt;
        }
    }
    if (mapIcon)
    {
        mapIcon->position = game.WorldToMap(PlaceGet(), lane);
    }
    // Calls the base version, which animates the sprite whether or not the ship is in range.
    VornSprite::Update(dt);
}

bool Enemy::PlayerInRange() const
{
    const VornSprite* ship = Player::instance.sprite;
    if (!ship)
    {
        return false;
    }
    const float dx = ship->position.x - position.x;
    const float dy = ship->position.y - position.y;
    // Only exactly on the enemy's lane: a ship between lanes is safe.
    return std::sqrt(dx * dx + dy * dy) < Constants().ENEMY_TO_PLAYER_RANGE && ship->depth == depth;
}

void Enemy::Shoot()
{
    MainGame& game = MainGame::instance;
    // Restarted before the pool is checked, so a shot that finds too few free bullets waits a
    // whole reload before the next try.
    shotCooldown = reloadDelay;
    const Point3<float> ship = SpritePlace::PositionGet(Player::instance.sprite);
    const Point3<float> from = PlaceGet();
    // Aimed shots lead nothing: they fly at where the ship is now.
    const double a = std::atan2(static_cast<double>(ship.y - from.y), static_cast<double>(ship.x - from.x));
    const float speed = Constants().ENEMY_BULLET_SPEED[weaponType];
    struct Shot
    {
        Point3<float> velocity;
    } shots[3];
    int count = 0;
    switch (weaponType)
    {
        case WEAPON_SLOW:
        case WEAPON_FAST:
            // The angle splits the speed into x and y, so the bullet is equally fast at any
            // distance. A ship 30 to the right and 40 above, at speed 100, gives a velocity of
            // about (60, 80).
            shots[0].velocity = Point3<float>(static_cast<float>(std::cos(a) * speed),
                                              static_cast<float>(std::sin(a) * speed), 0.0f);
            count = 1;
            break;
        case WEAPON_FAN:
        {
            // Towards the ship's side, level with the enemy whatever the ship's height.
            const float ahead = (ship.x - from.x >= 0.0f ? 1.0f : -1.0f) * speed;
            const float rise = static_cast<float>(Bullet::SIN_45 * speed);
            shots[0].velocity = Point3<float>(ahead, rise, 0.0f);
            shots[1].velocity = Point3<float>(ahead, 0.0f, 0.0f);
            shots[2].velocity = Point3<float>(ahead, -rise, 0.0f);
            count = 3;
            break;
        }
        // The sound-only weapon arrives here with a count of 0. It passes the pool check even when
        // the pool is empty, looks up no template, spawns nothing and still plays the shot sound.
        default:
            break;
    }
    // All of the shot's bullets or none, and then no sound.
    if (game.bullets.FreeGet().size() < static_cast<size_t>(count))
    {
        return;
    }
    JSONValue* spriteTemplate = count > 0 ? TemplateGet(BULLET_TEMPLATES[weaponType]) : nullptr;
    for (int i = 0; i < count; i++)
    {
        game.BulletSpawn(false, spriteTemplate, from, shots[i].velocity);
    }
    game.SoundPlay(CorvathIds::SOUND_ENEMY_SHOOT);
}

void Enemy::RemoveFromPlaySet()
{
    dead = true;
    PlaceSet(CorvathConstants::OUT_OF_PLAY_POSITION);
}

void Enemy::DrawMap()
{
    if (mapIcon)
    {
        mapIcon->Draw();
    }
}

Point3<float> Enemy::PlaceGet() const
{
    return SpritePlace::PositionGet(this);
}

void Enemy::PlaceSet(const Point3<float>& p)
{
    SpritePlace::PositionSet(this, p);
}

float Enemy::GroundGet(const Point3<float>& p)
{
    VornCubeCommon* cube = World().CubeGet(p);
    // The height depends on which cube contains p, so the altitude passed in matters as well as x
    // and z.
    return cube ? cube->FaceUpAltitudeGet(p) : 0.0f;
}

JSONValue* Enemy::TemplateGet(const char* name)
{
    return World().SpriteTemplateGet(name);
}

unsigned Enemy::RandomRangeDraw(unsigned min, unsigned max)
{
    // Returns only the part above min, which the caller adds itself. Without the test, a min of
    // 1000 and a max of 400 would wrap to a huge unsigned span.
    return QuibMath::Random(max > min ? max - min : 0u);
}

float Enemy::ProgressGet(float time, float duration)
{
    // Catches a zero duration before the division and treats such a move as already complete.
    // Otherwise 500 of 2000 gives 0.25, and 2500 of 2000 is held at 1.
    if (duration <= 0.0f)
    {
        return 1.0f;
    }
    const float t = time / duration;
    return t < 0.0f ? 0.0f : (t > 1.0f ? 1.0f : t);
}

unsigned Enemy::MoveDurationDraw()
{
    // A configured maximum of 3000 gives 1000 ms plus a draw over a span of 2000; one of 800 gives
    // exactly 1000 ms.
    return MOVE_DURATION_MIN + RandomRangeDraw(MOVE_DURATION_MIN, Constants().MOVING_ENEMY_MOVE_DURATION_MAX);
}
} // namespace Velmora
