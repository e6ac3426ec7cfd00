/*
 * Moves a shot of the player's weapons from its start until it leaves the game area or, for a
 * flame, until its animation ends. Init gives a pooled bullet its type, look and velocity, Update
 * moves it and raises finished, and Deinit parks the sprite for the next use.
 */
#include "Bullet.h"

#include "GameConstants.h"
#include "SpritePlace.h"
#include "TavelinConstants.h"
#include "Vorn/VornSprite.h"

namespace Velmora
{
namespace
{
// Indexed by BulletType, in units per second. Negative z leads to the far edge: the triple's outer
// shots drift 10 sideways while keeping the forward speed of BULLET_FORWARD.
const Point3<float> VELOCITIES[Bullet::BULLET_TYPE_COUNT] = {
    Point3<float>(0.0f, 0.0f, -137.0f),   Point3<float>(0.0f, 0.0f, -85.0f),
    Point3<float>(-10.0f, 0.0f, -107.0f), Point3<float>(0.0f, 0.0f, -107.0f),
    Point3<float>(10.0f, 0.0f, -107.0f),  Point3<float>(87.0f, 0.0f, 0.0f),
    Point3<float>(-87.0f, 0.0f, 0.0f),    Point3<float>(0.0f, 0.0f, -50.0f),
};
const int FIRST_TEMPLATE = 20;
} // namespace

Bullet::Bullet()
{
    sprite = SpritePlace::Create(FIRST_TEMPLATE);
    sprite->visible = false;
    sprite->updateEnabled = false;
    SpritePlace::Park(sprite, TavelinConstants::OUT_OF_PLAY_POSITION);
}

Point3<float> Bullet::VelocityGet(BulletType t)
{
    if (t < BULLET_NORMAL || t >= BULLET_TYPE_COUNT)
    {
        return Point3<float>(0.0f, 0.0f, 0.0f);
    }
    return VELOCITIES[t];
}

void Bullet::Init(BulletType newType, int spriteTemplate, const Point3<float>& p)
{
    type = newType;
    velocity = VelocityGet(newType);
    finished = false;
    if (!sprite)
    {
        return;
    }
    SpritePlace::TemplateSet(sprite, spriteTemplate);
    sprite->visible = true;
    // Update advances the sprite itself, so the world manager must not do so as well.
    sprite->updateEnabled = false;
    SpritePlace::PositionSet(sprite, p);
    if (type == BULLET_FLAME)
    {
        sprite->scale = sprite->scale * FLAME_SCALE;
    }
}

void Bullet::Hide()
{
    if (sprite)
    {
        sprite->visible = false;
    }
}

void Bullet::Update(unsigned dt)
{
    const Point3<float> p = SpritePlace::PositionGet(sprite);
    // At -137 a normal shot covers about 2.2 units in a 16 ms frame.
    const Point3<float> next = p + velocity * (static_cast<float>(dt) / 1000.0f);
    if (type == BULLET_FLAME && sprite && sprite->FinishedPlayingCheck())
    {
        finished = true;
        Hide();
    }
    const Box2<float>& area = Constants().GAME_AREA;
    // Tests the position before this move, so a shot that crosses the edge now is finished at the
    // next update. The low edges count as inside and the high ones as outside.
    if (p.x < area.x || p.x >= area.x + area.width || p.z < area.y || p.z >= area.y + area.height)
    {
        finished = true;
        Hide();
    }
    SpritePlace::PositionSet(sprite, next);
    if (sprite)
    {
        sprite->Update(dt);
    }
}

Bullet::~Bullet()
{
    SpritePlace::Release(sprite);
}

void Bullet::Deinit()
{
    Hide();
    SpritePlace::Park(sprite, TavelinConstants::OUT_OF_PLAY_POSITION);
}
} // namespace Velmora
