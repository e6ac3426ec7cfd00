#pragma once
// Corvath's ship: flies with inertia over the play strip (braking before thrust, a speed cap),
// warps from one side edge to the other, sinks to the ground over cubes whose side faces show
// "Warp", changes between the three depth lanes (A further, Z nearer) and fires one of four
// weapons, the special ones with ammunition. Its score rolls on the screen; its lives and weapon
// show on the layer's panels. The one object is Player::instance; it reads its constants from
// MainGame::instance. Main thread only.
//
// Failures: panel labels and sprite widgets the layer lacks are skipped; a missing template 100
// gives a sprite without animation. An exhausted bullet pool drops a shot silently (the
// ammunition and cooldown are still spent). Update does nothing without a ship. LevelDeinit may
// be called any number of times.

#include "CorvathFiles.h"
#include "EightWay.h"
#include "Inertia2D.h"
#include "Point3.h"
#include "RollingScore.h"

namespace Velmora
{
class Sprite;
class VornSprite;

class Player
{
public:
    enum PlayerState
    {
        PLAYER_WAITING = 0,
        PLAYER_FLYING = 1,
        PLAYER_CHANGING_LANE = 2,
        PLAYER_DESTROYED = 3
    };
    typedef EightWay::Direction Direction;
    enum WeaponType
    {
        WEAPON_SINGLE = 0,
        WEAPON_TRIPLE = 1,
        WEAPON_DOUBLE = 2,
        WEAPON_FLAMETHROWER = 3,
        WEAPON_COUNT = 4
    };

    static constexpr const char* const* LIVES_REMAINING_SPRITE_NAMES = CorvathFiles::LIVES_SHINES;
    // The keyboard's codes of the lane keys.
    static const int KEY_LANE_FURTHER = 0;
    static const int KEY_LANE_NEARER = 6;

    Player() {}
    Player(const Player&) = delete;
    Player& operator=(const Player&) = delete;

    // A new game: score 0, shown 0, not invincible, 5 lives, single shot.
    void Init();
    void Deinit() {}
    // The ship of a level at the start point on lane 0, facing left, with its minimap icon.
    void LevelInit();
    // Releases the ship's sprite to the world manager and deletes the icon.
    void LevelDeinit();
    // One slice: cooldown, score, keys, braking, thrust, cap, floor, warp, the icon.
    void Update(unsigned dt);
    // s 3 plays "PlayerDie" and takes a life (while any is left).
    void StateSet(PlayerState s);
    void Shoot();
    void WeaponSet(WeaponType w);
    void AmmoSet(int n);
    void AnimationUpdate();
    void LivesSet(int n);
    void ScoreUpdate(unsigned dt);
    void InvincibleSet(bool on) { invincible = on; }
    void DirectionSet(Direction d);
    // Whether the ship's current animation is the named one.
    bool AnimationCheck(const char* name) const;
    int ScoreGet() const { return rolling.score; }

    static Player instance;

    PlayerState state = PLAYER_WAITING;
    int lane = 0;
    int targetLane = 0;
    VornSprite* sprite = nullptr;
    // a along the strip (x), b the height (y), in units per second.
    Inertia2D velocity;
    Direction direction = EightWay::NONE;
    Direction previousDirection = EightWay::NONE;
    bool invincible = false;
    unsigned stateTime = 0;
    unsigned shotCooldown = 0;
    int lives = 0;
    int ammo = 0;
    // score, scoreShown, scoreScale and scoreScaleRate (base 1).
    RollingScore rolling;
    WeaponType weapon = WEAPON_SINGLE;
    Sprite* mapIcon = nullptr;

private:
    Direction InputRead();
    void LaneKeysRead();
    void LaneChangeStart(int target, const char* animation);
    float LaneChangeDepthGet();
    float FloorGet(const Point3<float>& p);
    float WarpApply(float x);
    // The bullets of one shot; false (none fired) when the pool has fewer idle than the shot needs.
    bool BulletsFire(float facing);
};
} // namespace Velmora
