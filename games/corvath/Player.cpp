/*
 * Flies the player's ship and keeps its weapon, ammo, lives and score along with the labels that
 * show them. Init starts a game and LevelInit gives each level its sprite and minimap icon, which
 * LevelDeinit takes away. In between, Update runs once per slice: it reads the keys or advances a
 * lane change, picks the animation, then brakes, thrusts, clamps and wraps the position. Shots are
 * drawn from MainGame's bullet pool, and the lane depths come from MainGame too, so its level must
 * be set up first.
 */
#include "Player.h"

#include "Bullet.h"
#include "CorvathAwaited.h"
#include "CorvathConstants.h"
#include "CorvathIds.h"
#include "CorvathReach.h"
#include "GameAccess.h"
#include "GameConstants.h"
#include "KeyboardManager.h"
#include "LivesDisplay.h"
#include "MainGame.h"
#include "ParticleEffect2D.h"
#include "SpriteAnimation.h"
#include "SpritePlace.h"
#include "Vorn/VornCubeCommon.h"
#include "Vorn/VornSprite.h"
#include "Vorn/VornTexture.h"

#include <cstdio>
#include <cstring>

namespace Velmora
{
Player Player::instance;

namespace
{
const char* const SCORE_LABEL = "MainGame.ScorePanel.ScoreText";
const char* const LIVES_LABEL = "MainGame.LivesPanel.LivesText";
const char* const LIVES_SPRITE = "MainGame.LivesPanel.LivesSprite";
const char* const AMMO_LABEL = "MainGame.WeaponPanel.AmmoText";
const char* const WEAPON_SPRITE = "MainGame.WeaponPanel.CurrentWeaponSprite";
const int START_LIVES = 5;
// Applied once up and once down, so the two shots of a pair fly 40 units apart.
const float DOUBLE_SPREAD = 20.0f;

// The muzzle, the bullets' templates and the ship's are the level's reach's (CorvathReach).
struct Weapon
{
    const char* panelAnimation;
    int sound;
};

// Indexed by WeaponType, so the rows must stay in the enum's order; the check below covers the
// count and the flamethrower's place, not the order of the rest.
const Weapon WEAPONS[Player::WEAPON_COUNT] = {
    {CorvathFiles::WEAPON_PANELS[0], CorvathIds::SOUND_PLAYER_SHOOT_NORMAL},
    {CorvathFiles::WEAPON_PANELS[1], CorvathIds::SOUND_PLAYER_SHOOT_TRIPLE},
    {CorvathFiles::WEAPON_PANELS[2], CorvathIds::SOUND_PLAYER_SHOOT_DOUBLE},
    {CorvathFiles::WEAPON_PANELS[3], CorvathIds::SOUND_PLAYER_SHOOT_FLAME},
};
static_assert(Player::WEAPON_COUNT == CorvathReach::WEAPON_TYPES &&
                  Player::WEAPON_FLAMETHROWER == CorvathReach::WEAPON_FLAMETHROWER,
              "the reach knows every weapon");

// Thrust angle in degrees by direction (x along the strip, y up).
const float THRUST_ANGLES[EightWay::COUNT] = {0.0f,   0.0f,   45.0f,  90.0f, 135.0f,
                                              180.0f, 225.0f, 270.0f, 315.0f};

// Gives an empty string when the sprite, its animation or the name is missing, so that
// AnimationCheck can pass the result straight to strcmp.
const char* AnimationNameGet(const VornSprite* sprite)
{
    return sprite && sprite->animation && sprite->animation->name ? sprite->animation->name : "";
}

// True when the right or left face carries the texture named "Warp". FloorGet uses it to let the
// ship through such cubes instead of lifting it onto them.
bool WarpFaceCheck(VornCubeCommon* cube)
{
    for (int face : {VornCubeCommon::FACE_RIGHT, VornCubeCommon::FACE_LEFT})
    {
        VornTexture* texture = cube->faceTextures[face];
        const char* name = texture ? texture->NameGet() : nullptr;
        if (name && !strcmp(name, "Warp"))
        {
            return true;
        }
    }
    return false;
}
} // namespace

// Sets what lasts through a whole game; the sprite, lane and speed belong to LevelInit. LivesSet
// and WeaponSet are used instead of plain assignments because they also refresh the panels.
void Player::Init()
{
    invincible = false;
    rolling.shown = 0.0f;
    rolling.score = 0;
    LivesSet(START_LIVES);
    WeaponSet(WEAPON_SINGLE);
}

// Lives, score and weapon carry over from the last level. The sprite and icon pointers are
// overwritten unchecked, so LevelDeinit must run between two calls.
void Player::LevelInit()
{
    VornManagerOpenGL& world = World();
    rolling.scaleRate = Constants().PLAYER_SCORE_SCALE_RATE;
    rolling.scale = 1.0f;
    lane = targetLane = 0;
    direction = previousDirection = EightWay::NONE;
    velocity = Inertia2D();
    sprite = SpritePlace::Create(CorvathReach::SHIP_TEMPLATE);
    SpritePlace::PositionSet(sprite,
                             Point3<float>(world.playerStartPoint.x, Constants().PLAYER_BOUNDARY_TOP * 0.5f,
                                           world.playerStartPoint.z));
    // An unflipped ship faces left, toward smaller x; Shoot and AnimationUpdate rely on this.
    sprite->flipX = false;
    mapIcon = new Sprite;
    mapIcon->Init(world.levelSpriteFile, CorvathFiles::PLAYER_MAP_ICON);
    mapIcon->scale = MainGame::MINI_MAP_SCALE;
}

void Player::LevelDeinit()
{
    SpritePlace::Release(sprite);
    // Update takes a null sprite to mean that there is no ship and does nothing.
    sprite = nullptr;
    if (mapIcon)
    {
        mapIcon->Deinit();
        delete mapIcon;
        mapIcon = nullptr;
    }
}

void Player::StateSet(PlayerState s)
{
    state = s;
    // LaneChangeDepthGet measures its progress by this time, so each state has to start from 0.
    stateTime = 0;
    if (s != PLAYER_DESTROYED)
    {
        return;
    }
    if (sprite)
    {
        sprite->AnimationSet(World().levelSpriteFile, CorvathAwaited::PLAYER_DIE);
    }
    // The count stops at 0, so being destroyed with no lives left does not make it negative.
    if (lives > 0)
    {
        LivesSet(lives - 1);
    }
}

bool Player::AnimationCheck(const char* name) const
{
    return !strcmp(AnimationNameGet(sprite), name);
}

void Player::DirectionSet(Direction d)
{
    // AnimationUpdate detects a change by comparing these two, so this must run once per slice and
    // before it.
    previousDirection = direction;
    direction = d;
}

void Player::Update(unsigned dt)
{
    if (!sprite)
    {
        return;
    }
    MainGame& game = MainGame::instance;
    const float seconds = static_cast<float>(dt) / 1000.0f;
    stateTime += dt;
    // The cooldown is unsigned: subtracting 128 from a remaining 100 would wrap to a huge wait, so
    // it goes to 0 instead.
    shotCooldown = shotCooldown > dt ? shotCooldown - dt : 0;
    // Compares whole points, so the label keeps rolling at 99.6 of 100 and rests once 100 is
    // reached.
    if (static_cast<int>(rolling.shown) != rolling.score)
    {
        ScoreUpdate(dt);
    }
    Point3<float> p = SpritePlace::PositionGet(sprite);
    Direction d = EightWay::NONE;
    // Only a flying ship reads the keys. In the other states the direction stays NONE, so the ship
    // coasts on under braking, and during a lane change it can neither shoot nor start another.
    if (state == PLAYER_CHANGING_LANE)
    {
        p.z = LaneChangeDepthGet();
    }
    else if (state == PLAYER_FLYING)
    {
        // This may start a lane change. The lane is still the old one then, so the depth below
        // holds for this slice and the blend begins in the next. AnimationUpdate leaves the
        // lane-change animation alone because the state is no longer PLAYER_FLYING.
        d = InputRead();
        p.z = game.TIER_Z_LOCATIONS[lane];
    }
    DirectionSet(d);
    AnimationUpdate();
    if (d != EightWay::NONE)
    {
        game.SoundPlay(CorvathIds::SOUND_THRUST);
    }
    // Braking comes before thrust, so a held key settles where the two balance (or at the cap).
    velocity.Brake(Constants().PLAYER_DECELERATION, seconds);
    if (d != EightWay::NONE)
    {
        velocity.Thrust(THRUST_ANGLES[d], Constants().PLAYER_ACCELERATION, seconds);
    }
    velocity.SpeedCap(Constants().PLAYER_MAX_VELOCITY);
    // Speeds are in units per second: at 300 a slice of 128 ms moves the ship 38.4 units.
    Point3<float> next(p.x + velocity.a * seconds, p.y + velocity.b * seconds, p.z);
    const float floor = FloorGet(next);
    if (next.y < floor)
    {
        // Only the vertical speed is dropped, so the ship slides along the ground or the ceiling.
        // The floor is tested first and wins where the ground is higher than the ceiling.
        next.y = floor;
        velocity.b = 0.0f;
    }
    else if (next.y > Constants().PLAYER_BOUNDARY_TOP)
    {
        next.y = Constants().PLAYER_BOUNDARY_TOP;
        velocity.b = 0.0f;
    }
    next.x = WarpApply(next.x);
    SpritePlace::PositionSet(sprite, next);
    if (mapIcon)
    {
        // During a lane change the lane is still the old one, so the icon moves to the other strip
        // when the change completes.
        mapIcon->position = game.WorldToMap(next, lane);
    }
}

Player::Direction Player::InputRead()
{
    VornManagerOpenGL& world = World();
    const Direction d = EightWay::FromKeys(world.KeyUpPressed(), world.KeyDownPressed(),
                                           world.KeyLeftPressed(), world.KeyRightPressed());
    // Fires from where the last slice left the ship, since Update moves the sprite later. Shooting
    // before the lane keys are read lets a shot and a lane change start in the same slice.
    if (world.KeyActionPressed() && shotCooldown == 0)
    {
        Shoot();
    }
    LaneKeysRead();
    return d;
}

void Player::LaneKeysRead()
{
    const KeyboardCommon& keyboard = KeyboardManager::keyboard;
    // The further key is looked at first, so when both are pressed in one slice the nearer one is
    // ignored. Changes past lane 0 or the last lane are dropped.
    if (keyboard.KeyJustPressed(KEY_LANE_FURTHER))
    {
        if (lane + 1 <= MainGame::LANE_COUNT - 1)
        {
            LaneChangeStart(lane + 1, CorvathAwaited::PLAYER_NEXT_TIER);
        }
    }
    else if (keyboard.KeyJustPressed(KEY_LANE_NEARER) && lane - 1 >= 0)
    {
        LaneChangeStart(lane - 1, CorvathAwaited::PLAYER_PREVIOUS_TIER);
    }
}

void Player::LaneChangeStart(int target, const char* animation)
{
    // The current lane stays in force until the blend is over. The animation set here also gives
    // the change its length, which LaneChangeDepthGet reads from the sprite.
    targetLane = target;
    sprite->AnimationSet(World().levelSpriteFile, animation);
    StateSet(PLAYER_CHANGING_LANE);
}

float Player::LaneChangeDepthGet()
{
    const float* depths = MainGame::instance.TIER_Z_LOCATIONS;
    const unsigned duration = AwaitedAnimation::DurationGet(sprite);
    // A change without length completes at once.
    float t = duration == 0 ? 1.0f : static_cast<float>(stateTime) / static_cast<float>(duration);
    t = t < 0.0f ? 0.0f : (t > 1.0f ? 1.0f : t);
    // A straight blend between the two depths: 100 ms into a 400 ms change from 0 to -80, t is
    // 0.25 and z is -20. It is computed before the lane is replaced below, as it needs the old
    // one.
    const float z = depths[lane] * (1.0f - t) + depths[targetLane] * t;
    if (stateTime >= duration)
    {
        lane = targetLane;
        StateSet(PLAYER_FLYING);
    }
    return z;
}

// The lowest height allowed at p: the top of the cube there, or 0 where there is no cube or it is
// a warp cube.
float Player::FloorGet(const Point3<float>& p)
{
    VornManagerOpenGL& world = World();
    VornCubeCommon* cube = world.CubeGet(p);
    if (!cube || WarpFaceCheck(cube))
    {
        return 0.0f;
    }
    return cube->FaceUpAltitudeGet(p);
}

// Puts a ship that passed one end of the strip exactly on the other end, dropping the overshoot:
// on a strip from 0 to 5000, 5010 becomes 0. The comparisons are strict, so a ship resting on a
// boundary is not sent back.
float Player::WarpApply(float x)
{
    MainGame& game = MainGame::instance;
    float warped = x;
    if (x < Constants().PLAYER_WARP_BOUNDARY_LEFT)
    {
        warped = Constants().PLAYER_WARP_BOUNDARY_RIGHT;
    }
    else if (x > Constants().PLAYER_WARP_BOUNDARY_RIGHT)
    {
        warped = Constants().PLAYER_WARP_BOUNDARY_LEFT;
    }
    // An untouched x is an exact copy, so comparing floats for equality is enough to tell that no
    // warp happened. A destroyed ship still wraps, but without the animation, effect and sound.
    if (warped == x || state == PLAYER_DESTROYED)
    {
        return warped;
    }
    // A turn in progress is left to finish rather than being replaced by the warp animation.
    if (!AnimationCheck(CorvathFiles::PLAYER_TURN))
    {
        const char* file = World().levelSpriteFile;
        sprite->AnimationSet(file, CorvathFiles::PLAYER_WARP);
        sprite->AnimationEnqueue(file, CorvathFiles::PLAYER_STATIONARY);
    }
    if (game.warpEffect)
    {
        game.warpEffect->EmissionActiveBegin();
    }
    game.SoundPlay(CorvathIds::SOUND_WARP);
    return warped;
}

void Player::AnimationUpdate()
{
    if (state != PLAYER_FLYING || !sprite)
    {
        return;
    }
    const char* file = World().levelSpriteFile;
    const int d = direction;
    if (d == previousDirection)
    {
        // Without a change of direction an idle ship returns to rest, which also ends a finished
        // lane change's animation. A turn is spared because it has the resting animation queued
        // behind it.
        if (d == EightWay::NONE && !AnimationCheck(CorvathFiles::PLAYER_TURN) &&
            !AnimationCheck(CorvathFiles::PLAYER_STATIONARY))
        {
            sprite->AnimationSet(file, CorvathFiles::PLAYER_STATIONARY);
        }
        else if ((d == EightWay::RIGHT || d == EightWay::LEFT) && sprite->FinishedPlayingCheck())
        {
            // Restarts the thrust animation when it runs out while left or right is held;
            // diagonals keep what is showing.
            sprite->AnimationSet(file, CorvathFiles::PLAYER_ACCELERATE);
        }
        return;
    }
    // A turn mirrors the ship and its icon, plays CorvathFiles::PLAYER_TURN once and rests.
    const bool turnRight = EightWay::RightwardsCheck(d) && !sprite->flipX;
    // The ship turns only when the new direction is opposite to its facing; going from up to
    // up-left while already facing left is no turn.
    const bool turnLeft = EightWay::LeftwardsCheck(d) && sprite->flipX;
    if (turnRight || turnLeft)
    {
        sprite->flipX = turnRight;
        sprite->AnimationSet(file, CorvathFiles::PLAYER_TURN);
        sprite->AnimationEnqueue(file, CorvathFiles::PLAYER_STATIONARY);
        if (mapIcon)
        {
            // The icon is mirrored by a negative x scale, since its facing has to follow the
            // ship's flipX.
            mapIcon->scale = Point2<float>(MainGame::MINI_MAP_SCALE.x * (turnRight ? -1.0f : 1.0f),
                                           MainGame::MINI_MAP_SCALE.y);
        }
    }
    else if (EightWay::RightwardsCheck(d) || EightWay::LeftwardsCheck(d))
    {
        // A new sideways direction that matches the facing, such as from rest to right on a ship
        // already facing right, shows thrust without a turn.
        sprite->AnimationSet(file, CorvathFiles::PLAYER_ACCELERATE);
    }
    else if (d == EightWay::NONE && !AnimationCheck(CorvathFiles::PLAYER_TURN))
    {
        sprite->AnimationSet(file, CorvathFiles::PLAYER_STATIONARY);
    }
}

void Player::Shoot()
{
    MainGame& game = MainGame::instance;
    if (weapon != WEAPON_SINGLE && ammo > 0)
    {
        AmmoSet(ammo - 1);
    }
    // In milliseconds, as Update takes the slice's length off it.
    shotCooldown = Constants().PLAYER_BULLET_DELAY[weapon];
    const float facing = sprite->flipX ? 1.0f : -1.0f;
    if (!BulletsFire(facing))
    {
        return;
    }
    // Must come before the fall-back below, while weapon still names the one that fired. The last
    // round thus sounds right: ammo goes from 1 to 0, the shot is heard, then the single weapon
    // returns.
    game.sounds.Restart(WEAPONS[weapon].sound);
    if (ammo <= 0 && weapon != WEAPON_SINGLE)
    {
        WeaponSet(WEAPON_SINGLE);
    }
}

bool Player::BulletsFire(float facing)
{
    MainGame& game = MainGame::instance;
    VornManagerOpenGL& world = World();
    const Point3<float> p = SpritePlace::PositionGet(sprite);
    const Point3<float> muzzle(p.x + CorvathReach::MuzzleAheadGet(weapon, world.cubeSizeInUnits.x) * facing,
                               p.y, p.z);
    const float speed = Constants().PLAYER_BULLET_SPEED[weapon];
    const Point3<float> ahead(facing * speed, 0.0f, 0.0f);
    struct Shot
    {
        Point3<float> from;
        Point3<float> velocity;
    };
    Shot shots[3];
    int count = 1;
    shots[0] = {muzzle, ahead};
    if (weapon == WEAPON_TRIPLE)
    {
        const Point3<float> rise(0.0f, static_cast<float>(Bullet::SIN_45) * speed, 0.0f);
        // All three keep the full speed along x, so they stay level with each other while the
        // outer two drift up and down.
        shots[0] = {muzzle, ahead + rise};
        shots[1] = {muzzle, ahead};
        shots[2] = {muzzle, ahead - rise};
        count = 3;
    }
    else if (weapon == WEAPON_DOUBLE)
    {
        shots[0] = {muzzle + Point3<float>(0.0f, DOUBLE_SPREAD, 0.0f), ahead};
        shots[1] = {muzzle - Point3<float>(0.0f, DOUBLE_SPREAD, 0.0f), ahead};
        count = 2;
    }
    else if (weapon == WEAPON_FLAMETHROWER)
    {
        shots[0] = {muzzle - Point3<float>(0.0f, CorvathReach::FLAME_DROP, 0.0f), ahead};
    }
    // All of the weapon's bullets or none.
    if (game.bullets.FreeGet().size() < static_cast<size_t>(count))
    {
        return false;
    }
    JSONValue* spriteTemplate = world.SpriteTemplateGet(CorvathReach::BULLET_TEMPLATES[weapon]);
    for (int i = 0; i < count; i++)
    {
        game.BulletSpawn(true, spriteTemplate, shots[i].from, shots[i].velocity);
    }
    return true;
}

void Player::WeaponSet(WeaponType w)
{
    // Must be set before AmmoSet, which looks at the weapon to choose between a number and a blank
    // label. Clearing the cooldown lets the new weapon fire at once.
    weapon = w;
    shotCooldown = 0;
    AmmoSet(Constants().PLAYER_WEAPON_AMMO[w]);
    MainGame::SpriteWidgetAnimationSet(WEAPON_SPRITE, WEAPONS[w].panelAnimation);
}

void Player::AmmoSet(int n)
{
    ammo = n;
    char text[16];
    if (weapon == WEAPON_SINGLE)
    {
        snprintf(text, sizeof(text), " ");
    }
    else
    {
        snprintf(text, sizeof(text), "%i", n);
    }
    MainGame::LabelTextSet(AMMO_LABEL, text);
}

void Player::LivesSet(int n)
{
    // Changes to the count go through here so that the label and the lives picture stay in step
    // with it.
    lives = n;
    char text[16];
    snprintf(text, sizeof(text), "%i", n);
    MainGame::LabelTextSet(LIVES_LABEL, text);
    MainGame::SpriteWidgetAnimationSet(LIVES_SPRITE,
                                       LIVES_REMAINING_SPRITE_NAMES[LivesDisplay::SpriteIndexGet(n, 3)]);
}

void Player::ScoreUpdate(unsigned dt)
{
    // Moves the shown figure toward rolling.score, which MainGame raises directly on hits, rescues
    // and spheres; the score itself is not changed here.
    GameScreen::ScoreLabelUpdate(SCORE_LABEL, rolling, dt, Constants().PLAYER_SCORE_SCROLL,
                                 Constants().PLAYER_SCORE_MAXIMUM_SCALE_OFFSET);
}
} // namespace Velmora
