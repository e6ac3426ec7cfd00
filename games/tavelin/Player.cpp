/*
 * Runs the player: turns held keys into movement, shots and jumps, and shows score, lives,
 * ammunition and jumps on the panels. Update is the centre: it reads the input, bends the velocity
 * by friction, thrust and cap, tests the resulting move and only then places the sprite. Init
 * prepares a game and LevelInit a world or life; LevelInit must have made the sprite before Update
 * runs. Obstacles, bullets and sounds are reached through MainGame::instance. The setters for
 * lives, ammunition and jumps change field and label together, so writing such a field directly
 * leaves the panel behind.
 */
#include "Player.h"

#include "Bullet.h"
#include "Debug.h"
#include "EightWay.h"
#include "GameAccess.h"
#include "GameConstants.h"
#include "Inertia2D.h"
#include "Explosion.h"
#include "LivesDisplay.h"
#include "MainGame.h"
#include "NatureObject.h"
#include "QuibMath.h"
#include "SpritePlace.h"
#include "TavelinConstants.h"
#include "TavelinIds.h"
#include "Vorn/VornSprite.h"

#include <cmath>
#include <cstdio>
#include <cstring>

namespace Velmora
{
Player Player::instance;

namespace
{
const char* const SCORE_LABEL = "MainGame.ScorePanel.ScoreText";

// One bullet of a shot: its type, template and offset from the player's muzzle.
struct Shot
{
    Bullet::BulletType type;
    int spriteTemplate;
    float offsetX;
};

// Only the first bulletCount entries of bullets are used; the rest are zero-filled and must not be
// fired.
struct Weapon
{
    const char* panelAnimation;
    int ammunition;
    int bulletCount;
    Shot bullets[3];
    int sound;
};

// Indexed by WeaponType, so the rows must stay in the order of the enum. The normal weapon's
// ammunition of 0 is not a limit, since Shoot handles that weapon before it looks at ammo.
const Weapon WEAPONS[Player::WEAPON_COUNT] = {
    {TavelinFiles::WEAPON_PANELS[Player::WEAPON_NORMAL],
     0,
     1,
     {{Bullet::BULLET_NORMAL, 20, 0.0f}},
     TavelinIds::SOUND_WEAPON_NORMAL},
    {TavelinFiles::WEAPON_PANELS[Player::WEAPON_MISSILE],
     5,
     1,
     {{Bullet::BULLET_MISSILE, 24, 0.0f}},
     TavelinIds::SOUND_WEAPON_MISSLE},
    {TavelinFiles::WEAPON_PANELS[Player::WEAPON_TRIPLE],
     20,
     3,
     {{Bullet::BULLET_TRIPLE_LEFT, 23, -0.5f},
      {Bullet::BULLET_FORWARD, 23, 0.0f},
      {Bullet::BULLET_TRIPLE_RIGHT, 23, 0.5f}},
     TavelinIds::SOUND_WEAPON_TRIPLE},
    // The flamethrower sounds as the boomerang does; no weapon plays "Sounds/WeaponDouble".
    {TavelinFiles::WEAPON_PANELS[Player::WEAPON_FLAMETHROWER],
     100,
     1,
     {{Bullet::BULLET_FLAME, 22, 0.0f}},
     TavelinIds::SOUND_WEAPON_BOOMERANG},
    {TavelinFiles::WEAPON_PANELS[Player::WEAPON_TRIPLE_SIDE],
     20,
     3,
     {{Bullet::BULLET_LEFT, 21, 0.0f}, {Bullet::BULLET_FORWARD, 21, 0.0f}, {Bullet::BULLET_RIGHT, 21, 0.5f}},
     TavelinIds::SOUND_WEAPON_TRIPLE},
};

// Thrust angle in degrees by direction 1..8.
const float THRUST_ANGLES[9] = {0.0f, 0.0f, 315.0f, 270.0f, 225.0f, 180.0f, 135.0f, 90.0f, 45.0f};

struct WalkAnimation
{
    const char* name;
    // -1 unchanged, 0 no, 1 yes.
    int mirrored;
    bool walking;
};

// Indexed by Direction. Eight directions share three moving animations with the help of flipX:
// right is PLAYER_LEFT_MOVE unflipped and left is the same one flipped. Standing still leaves the
// flip alone, so the player keeps facing the way it last ran.
const WalkAnimation WALK_ANIMATIONS[9] = {
    {TavelinFiles::PLAYER_STATIONARY, -1, false},      {TavelinFiles::PLAYER_LEFT_MOVE, 0, true},
    {TavelinFiles::PLAYER_FORWARD_LEFT_MOVE, 1, true}, {TavelinFiles::PLAYER_FORWARD_MOVE, 0, true},
    {TavelinFiles::PLAYER_FORWARD_LEFT_MOVE, 0, true}, {TavelinFiles::PLAYER_LEFT_MOVE, 1, true},
    {TavelinFiles::PLAYER_FORWARD_LEFT_MOVE, 0, true}, {TavelinFiles::PLAYER_FORWARD_MOVE, 0, true},
    {TavelinFiles::PLAYER_FORWARD_LEFT_MOVE, 1, true},
};

} // namespace

void Player::Init()
{
    rolling.score = 0;
    rolling.shown = 0.0f;
    LivesSet(3);
    AmmoSet(0);
    WeaponSet(WEAPON_NORMAL);
    JumpsSet(Constants().PLAYER_JUMPS_PER_LEVEL);
    invincible = false;
    rolling.scaleBase = MainGame::LabelScaleGet(SCORE_LABEL);
}

// The sprite pointer is overwritten, so an earlier sprite must have gone through Deinit first. The
// full shootWait keeps a held fire key from shooting in the first moments.
void Player::LevelInit()
{
    rolling.scaleRate = Constants().PLAYER_SCORE_SCALE_RATE;
    rolling.scale = 1.0f;
    velocity = Point3<float>(0.0f, 0.0f, 0.0f);
    walkDistance = 0.0f;
    direction = previousDirection = DIRECTION_NONE;
    shootWait = Constants().PLAYER_SHOOT_WAIT_DURATION_MAX;
    JumpsSet(Constants().PLAYER_JUMPS_PER_LEVEL);
    walkAnimation = false;
    sprite = SpritePlace::Create("SpriteTemplate2");
    sprite->visible = true;
    // Without this, AnimationSet could find the same name still current and leave the new sprite
    // without its animation.
    animationCurrent = nullptr;
    AnimationSet(TavelinFiles::PLAYER_STATIONARY);
    SpritePlace::PositionSet(sprite, Constants().PLAYER_STARTING_POSITION);
    onGround = true;
    StateSet(PLAYER_STARTING);
}

void Player::Deinit()
{
    SpritePlace::Release(sprite);
    sprite = nullptr;
    animationCurrent = nullptr;
}

Player::Direction Player::DirectionFromKeys(bool up, bool down, bool left, bool right)
{
    return static_cast<Direction>(EightWay::FromKeys(up, down, left, right));
}

// Shots and jumps happen in here, before the frame's movement is worked out. When still or dead
// only x and z are stopped, so a player in the air goes on falling. In PLAYER_STARTING the keys
// are ignored and the velocity is kept.
Player::Direction Player::InputRead()
{
    if (state == PLAYER_STILL || state == PLAYER_DEAD)
    {
        velocity.x = velocity.z = 0.0f;
        return DIRECTION_NONE;
    }
    if (state != PLAYER_PLAYING)
    {
        return DIRECTION_NONE;
    }
    VornManagerOpenGL& world = World();
    Direction d = DirectionFromKeys(world.KeyUpPressed(), world.KeyDownPressed(), world.KeyLeftPressed(),
                                    world.KeyRightPressed());
    if (world.KeyActionPressed() && shootWait == 0)
    {
        Shoot();
    }
    // A held key asks again every frame; Jump itself refuses while in the air, so one leap costs
    // one jump.
    if (world.KeySecondaryActionPressed() && jumps > 0)
    {
        Jump();
    }
    return d;
}

void Player::Update(unsigned dt)
{
    const float t = static_cast<float>(dt) / 1000.0f;
    // Must be read before the sprite moves: MoveTest slides back to it and WalkAnimate measures
    // the distance from it.
    previousPosition = SpritePlace::PositionGet(sprite);
    if (static_cast<int>(rolling.shown) != rolling.score)
    {
        ScoreUpdate(dt);
    }
    Direction d = InputRead();
    // In the air the direction and animation stay as they were, though the keys still steer
    // through Thrust below.
    if (onGround)
    {
        DirectionSet(d);
        AnimationUpdate();
    }
    Friction(t);
    Thrust(d, t);
    SpeedCap();
    Point3<float> p = MoveTest(previousPosition + velocity * t);
    // A jump ends here. The height is clamped and the fall speed cleared, or the next frame would
    // sink again; onGround then stops the pull in Friction.
    if (p.y < Constants().GROUND_POSITION)
    {
        onGround = true;
        p.y = Constants().GROUND_POSITION;
        velocity.y = 0.0f;
    }
    ObstaclesPush(&p);
    SpritePlace::PositionSet(sprite, p);
    WalkAnimate(dt, p);
    // Stops at 0 because an unsigned wait would wrap: 10 left with a dt of 16 gives 0.
    shootWait = shootWait > dt ? shootWait - dt : 0;
}

// The same deceleration slows the run and, in the air, acts as gravity. It is applied in the air
// only, so a standing player gathers no downward speed.
void Player::Friction(float t)
{
    const float deceleration = Constants().PLAYER_DECELERATION;
    velocity.x = Inertia2D::TowardZero(velocity.x, deceleration * t);
    velocity.z = Inertia2D::TowardZero(velocity.z, deceleration * t);
    if (!onGround)
    {
        velocity.y -= deceleration * t;
    }
}

// Inertia2D works on two axes, here x as a and z as b, so the vertical speed is untouched.
// DIRECTION_NONE must leave early: its table entry of 0 degrees is a real angle, the one for
// running right.
void Player::Thrust(Direction d, float t)
{
    if (d == DIRECTION_NONE)
    {
        return;
    }
    Inertia2D ground{velocity.x, velocity.z};
    ground.Thrust(THRUST_ANGLES[d], Constants().PLAYER_ACCELERATION, t);
    velocity.x = ground.a;
    velocity.z = ground.b;
}

// The cap covers the ground plane only; jump and fall speeds are not limited by it.
void Player::SpeedCap()
{
    Inertia2D ground{velocity.x, velocity.z};
    ground.SpeedCap(Constants().PLAYER_MAX_VELOCITY);
    velocity.x = ground.a;
    velocity.z = ground.b;
}

// Tries the full move, then x alone, then z alone, then no ground move. From (0, 0) to (1, 1) that
// is (1, 1), (1, 0), (0, 1), (0, 0). The blocked axis loses its speed, so none builds up against a
// wall. Tests use y 0, so jumping does not change what blocks the way, and the proposed height is
// kept in each case.
Point3<float> Player::MoveTest(const Point3<float>& proposed)
{
    const Point3<float>& was = previousPosition;
    if (CanMove(Point3<float>(proposed.x, 0.0f, proposed.z)))
    {
        return proposed;
    }
    if (CanMove(Point3<float>(proposed.x, 0.0f, was.z)))
    {
        velocity.z = 0.0f;
        return Point3<float>(proposed.x, proposed.y, was.z);
    }
    if (CanMove(Point3<float>(was.x, 0.0f, proposed.z)))
    {
        velocity.x = 0.0f;
        return Point3<float>(was.x, proposed.y, proposed.z);
    }
    velocity.x = velocity.z = 0.0f;
    return Point3<float>(was.x, proposed.y, was.z);
}

// Unlike MoveTest this checks the real height. Only z changes, to the object's z plus its box
// depth, and the moved point is what later objects are tested against.
void Player::ObstaclesPush(Point3<float>* p)
{
    for (NatureObject* object : MainGame::instance.nature.ActiveGet())
    {
        if (object->sprite && SpritePlace::PointInsideCheck(*p, object->sprite))
        {
            p->z = SpritePlace::PositionGet(object->sprite).z + object->sprite->collisionBox.depth;
        }
    }
}

// While walking, the animation advances by ground covered, not by time, so the legs stop when a
// wall stops the player. Only whole units are passed on and the rest is carried over: with a magic
// of 10, a distance of 0.25 gives 2 units and leaves 0.05. Dropping the rest would freeze the legs
// at slow speeds.
void Player::WalkAnimate(unsigned dt, const Point3<float>& p)
{
    if (!sprite)
    {
        return;
    }
    if (!walkAnimation)
    {
        sprite->Update(dt);
        return;
    }
    const float magic = Constants().PLAYER_ANIMATION_MAGIC;
    const float dx = p.x - previousPosition.x;
    const float dz = p.z - previousPosition.z;
    walkDistance += std::sqrt(dx * dx + dz * dz);
    const unsigned n = static_cast<unsigned>(walkDistance * magic);
    sprite->Update(n);
    if (n != 0)
    {
        walkDistance -= static_cast<float>(n) / magic;
    }
}

// Relies on DirectionSet having run just before: the two directions differ only in the frame of a
// change, and only then is a new animation chosen.
void Player::AnimationUpdate()
{
    if (state != PLAYER_PLAYING || direction == previousDirection)
    {
        return;
    }
    const WalkAnimation& walk = WALK_ANIMATIONS[direction];
    AnimationSet(walk.name);
    if (sprite && walk.mirrored >= 0)
    {
        sprite->flipX = walk.mirrored == 1;
    }
    walkAnimation = walk.walking;
}

// The weapon indexes the table unchecked, so callers must check its range as Shoot does. The free
// bullets are counted before the first Spawn, since each spawn uses one up.
bool Player::BulletsFire()
{
    MainGame& game = MainGame::instance;
    const Weapon& w = WEAPONS[weapon];
    // All of the weapon's bullets or none.
    if (game.bullets.FreeGet().size() < static_cast<size_t>(w.bulletCount))
    {
        return false;
    }
    const Point3<float> muzzle = SpritePlace::PositionGet(sprite) + Point3<float>(0.0f, 0.0f, -4.0f);
    for (int i = 0; i < w.bulletCount; i++)
    {
        const Shot& shot = w.bullets[i];
        game.bullets.Spawn(
            [&](Bullet* bullet)
            {
                bullet->Init(shot.type, shot.spriteTemplate,
                             muzzle + Point3<float>(shot.offsetX, 0.0f, 0.0f));
                return true;
            });
    }
    return true;
}

// The wait is set even when no bullet was free. For special weapons ammunition is spent first and
// tested again after the shot, so the last missile still flies (1 becomes 0) and the normal weapon
// returns at once. The flamethrower waits a quarter as long: 50 where the others wait 200.
void Player::Shoot()
{
    MainGame& game = MainGame::instance;
    if (weapon < WEAPON_NORMAL || weapon >= WEAPON_COUNT)
    {
        return;
    }
    const Weapon& w = WEAPONS[weapon];
    if (weapon == WEAPON_NORMAL)
    {
        shootWait = Constants().PLAYER_SHOOT_WAIT_DURATION_MAX;
        if (BulletsFire())
        {
            game.SoundPlay(w.sound);
        }
        return;
    }
    if (ammo > 0)
    {
        AmmoSet(ammo - 1);
        shootWait = weapon == WEAPON_FLAMETHROWER ? Constants().PLAYER_SHOOT_WAIT_DURATION_MAX / 4
                                                  : Constants().PLAYER_SHOOT_WAIT_DURATION_MAX;
        if (BulletsFire())
        {
            game.SoundPlay(w.sound);
        }
    }
    if (ammo <= 0)
    {
        WeaponSet(WEAPON_NORMAL);
    }
}

void Player::Jump()
{
    if (!onGround || jumps <= 0)
    {
        return;
    }
    MainGame::instance.SoundPlay(TavelinIds::SOUND_PLAYER_JUMP);
    // The upward speed works together with onGround: clearing the flag lets Friction pull the
    // player down again and blocks a second jump before landing.
    velocity.y = Constants().PLAYER_JUMP_VELOCITY;
    onGround = false;
    AnimationSet(TavelinFiles::PLAYER_FLY);
    JumpsSet(jumps - 1);
}

// PLAYER_DEAD is set before the game is told, so a further hit in the same collision pass returns
// early and costs no second life. The explosion is made only if the pool has one free; the life is
// lost either way.
void Player::Die()
{
    MainGame& game = MainGame::instance;
    if (invincible || state == PLAYER_DEAD)
    {
        DebugPrintf("Player would have died!\n");
        return;
    }
    LivesSet(lives - 1);
    state = PLAYER_DEAD;
    if (sprite)
    {
        sprite->visible = false;
    }
    if (game.explosions.FreeGet().size() != 0)
    {
        game.ExplosionSmallMake(SpritePlace::PositionGet(sprite));
        game.SoundPlay(TavelinIds::SOUND_PLAYER_EXPLODE);
    }
    // Every death sounds "Sounds/GameOver", also while lives remain.
    game.SoundPlay(TavelinIds::SOUND_GAME_OVER);
    game.SoundPlay(TavelinIds::SOUND_PLAYER_EXPLODE);
    // Entered at once, from inside the collision pass: the rest of that pass still runs.
    game.StateSet(MainGame::STATE_PLAYER_DEAD);
}

void Player::LivesSet(int n)
{
    lives = n;
    char text[16];
    snprintf(text, sizeof(text), "%i", n);
    MainGame::LabelTextSet("MainGame.LivesPanel.LivesText", text);
    MainGame::SpriteWidgetAnimationSet("MainGame.LivesPanel.LivesSprite",
                                       LIVES_REMAINING_SPRITE_NAMES[LivesDisplay::SpriteIndexGet(n, 3)]);
}

void Player::ScoreUpdate(unsigned dt)
{
    GameScreen::ScoreLabelUpdate(SCORE_LABEL, rolling, dt, Constants().PLAYER_SCORE_SCROLL,
                                 Constants().PLAYER_SCORE_MAXIMUM_SCALE_OFFSET);
}

void Player::InvincibleSet(bool on)
{
    invincible = on;
    DebugPrintf(on ? "Invincibility ON\n" : "Invincibility OFF\n");
}

// The weapon must be stored before AmmoSet, which reads it to choose between a number and a blank.
// Ammunition is replaced, not added: taking missiles with 3 left gives 5, not 8.
void Player::WeaponSet(WeaponType w)
{
    weapon = w;
    if (w < WEAPON_NORMAL || w >= WEAPON_COUNT)
    {
        return;
    }
    MainGame::SpriteWidgetAnimationSet("MainGame.WeaponPanel.WeaponSprite", WEAPONS[w].panelAnimation);
    AmmoSet(WEAPONS[w].ammunition);
}

// The normal weapon shows a single space in place of its count.
void Player::AmmoSet(int n)
{
    ammo = n;
    char text[16];
    if (weapon == WEAPON_NORMAL)
    {
        snprintf(text, sizeof(text), " ");
    }
    else
    {
        snprintf(text, sizeof(text), "%i", n);
    }
    MainGame::LabelTextSet("MainGame.WeaponPanel.AmmoText", text);
}

void Player::JumpsSet(int n)
{
    jumps = n;
    char text[16];
    snprintf(text, sizeof(text), "%i", n);
    MainGame::LabelTextSet("MainGame.JumpsPanel.JumpsText", text);
}

// The area's y and height stand for z. Upper bounds are excluded: with x 0 and width 10, 0 passes
// and 10 does not.
bool Player::CanMove(const Point3<float>& p)
{
    MainGame& game = MainGame::instance;
    if (game.CollidesWithNature(p))
    {
        return false;
    }
    const Box2<float>& area = game.playerMovementArea;
    return area.x <= p.x && p.x < area.x + area.width && area.y <= p.z && p.z < area.y + area.height;
}

// Asking for the current animation again does nothing, so it is not restarted. Only the pointer is
// kept, not a copy, so the name must outlive its use here; the table strings do.
void Player::AnimationSet(const char* name)
{
    if (!name || (animationCurrent && !strcmp(name, animationCurrent)))
    {
        return;
    }
    animationCurrent = name;
    if (sprite)
    {
        sprite->AnimationSet(World().levelSpriteFile, name);
    }
}

void Player::StateSet(PlayerState s)
{
    state = s;
    // With shown equal to the score, Update finds nothing to roll, so a new life does not replay
    // the count.
    if (s == PLAYER_STARTING)
    {
        rolling.shown = static_cast<float>(rolling.score);
    }
}

// Called each frame on the ground, so the two directions become equal again one frame after a
// change.
void Player::DirectionSet(Direction d)
{
    previousDirection = direction;
    direction = d;
}
} // namespace Velmora
