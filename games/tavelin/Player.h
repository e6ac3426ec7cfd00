#pragma once
// Tavelin's player: a world sprite that runs in eight directions over the near half of the
// board with inertia, jumps a limited number of times per life and fires one of five weapons;
// its score (rolling on the screen), lives and invincibility. The one object is
// Player::instance; it reads its constants from MainGame::instance. Main thread only.
//
// Failures: the panel labels and sprites that the layer lacks are skipped; a missing player
// template gives a sprite without animation. An empty bullet pool makes a shot silent (the
// ammunition and the interval are still spent). Deinit may be called any number of times.

#include "Point3.h"
#include "RollingScore.h"
#include "TavelinFiles.h"

namespace Velmora
{
class VornSprite;

class Player
{
public:
    enum PlayerState
    {
        PLAYER_STARTING = 0,
        PLAYER_PLAYING = 1,
        PLAYER_STILL = 2,
        PLAYER_DEAD = 3
    };
    // "Up" runs toward -z, away from the camera.
    enum Direction
    {
        DIRECTION_NONE = 0,
        DIRECTION_RIGHT,
        DIRECTION_UP_RIGHT,
        DIRECTION_UP,
        DIRECTION_UP_LEFT,
        DIRECTION_LEFT,
        DIRECTION_DOWN_LEFT,
        DIRECTION_DOWN,
        DIRECTION_DOWN_RIGHT
    };
    enum WeaponType
    {
        WEAPON_NORMAL = 0,
        WEAPON_MISSILE = 1,
        WEAPON_TRIPLE = 2,
        WEAPON_FLAMETHROWER = 3,
        WEAPON_TRIPLE_SIDE = 4,
        WEAPON_COUNT = 5
    };

    static constexpr const char* const* LIVES_REMAINING_SPRITE_NAMES = TavelinFiles::LIVES_SHINES;

    Player() {}
    Player(const Player&) = delete;
    Player& operator=(const Player&) = delete;

    // A new game: score 0, 3 lives, normal weapon without ammunition, a full set of jumps, not
    // invincible, the score label's scale as the pulse's base.
    void Init();
    // Each world and each new life: a new sprite at the start, still, jumps refilled. The weapon
    // and its ammunition stay.
    void LevelInit();
    // Releases the sprite to the world manager and forgets it.
    void Deinit();
    // One frame: the rolling score, the held keys, friction, thrust, the move with its slides,
    // the ground, the obstacles, the walk animation and the shot interval.
    void Update(unsigned dt);
    void Shoot();
    // Only on the ground and with a jump left.
    void Jump();
    // Ignored (developer message) while invincible or already dead.
    void Die();

    void LivesSet(int n);
    void ScoreUpdate(unsigned dt);
    void InvincibleSet(bool on);
    // A value outside the table only sets the weapon.
    void WeaponSet(WeaponType w);
    void AmmoSet(int n);
    void JumpsSet(int n);
    // Not inside a flower or rock, and inside the movement area (lower bounds included).
    bool CanMove(const Point3<float>& p);
    void AnimationSet(const char* name);
    // Entering PLAYER_STARTING also shows the score at once.
    void StateSet(PlayerState s);
    void DirectionSet(Direction d);
    int ScoreGet() const { return rolling.score; }
    // The direction the held keys ask for.
    static Direction DirectionFromKeys(bool up, bool down, bool left, bool right);

    static Player instance;

    PlayerState state = PLAYER_STARTING;
    VornSprite* sprite = nullptr;
    // score, scoreShown, scoreScaleBase, scoreScale and scoreScaleRate.
    RollingScore rolling;
    int lives = 0;
    bool invincible = false;
    Point3<float> velocity;
    Point3<float> previousPosition;
    Direction direction = DIRECTION_NONE;
    Direction previousDirection = DIRECTION_NONE;
    WeaponType weapon = WEAPON_NORMAL;
    const char* animationCurrent = nullptr;
    unsigned shootWait = 0;
    float walkDistance = 0.0f;
    int ammo = 0;
    int jumps = 0;
    bool onGround = true;
    bool walkAnimation = false;

private:
    Direction InputRead();
    void AnimationUpdate();
    void Friction(float t);
    void Thrust(Direction d, float t);
    void SpeedCap();
    // The move tested on the ground plane with its slides; the allowed point.
    Point3<float> MoveTest(const Point3<float>& proposed);
    // Pushed out of flowers and rocks toward the camera.
    void ObstaclesPush(Point3<float>* p);
    void WalkAnimate(unsigned dt, const Point3<float>& p);
    // The bullets of one shot; false (none taken) when the pool lacks any.
    bool BulletsFire();
};
} // namespace Velmora
