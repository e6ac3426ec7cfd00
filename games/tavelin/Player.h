#pragma once
// Tavelin's player: its score (rolling on the screen), lives and invincibility, and the fields of
// its movement and weapons. Main thread only.

#include "Point3.h"
#include "RollingScore.h"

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
        PLAYER_STATE_2 = 2,
        PLAYER_DEAD = 3
    };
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
        WEAPON_TRIPLE_SIDE = 4
    };

    static const char* const LIVES_REMAINING_SPRITE_NAMES[3];

    // Score 0, 3 lives, not invincible.
    void Init();
    void LivesSet(int n) { lives = n; }
    // The rolling score by dt with the game's scroll and pulse height.
    void ScoreUpdate(unsigned dt, float scroll, float maximumScaleOffset)
    {
        rolling.Update(dt, scroll, maximumScaleOffset);
    }
    void InvincibleSet(bool on);
    // Ignored while invincible or already dead.
    void Die();
    void WeaponSet(WeaponType type) { weapon = type; }
    // The lives sprite's animation for the current lives.
    const char* LivesSpriteNameGet() const;

    static Player instance;

    PlayerState state = PLAYER_STARTING;
    VornSprite* sprite = nullptr;
    Point3<float> position;
    // The collision box relative to the position (from the sprite's template).
    Point3<float> boxOffset;
    Point3<float> boxSize;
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
};
} // namespace Velmora
