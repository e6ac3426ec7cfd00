#pragma once
// Dusmere's hero: walks in eight directions over the cube tops with acceleration, ground
// friction and a speed cap, slides along the guard strips of edges it may not cross (and is
// nudged out of one it stands in), climbs low steps without jumping, jumps (not from glue),
// falls and lands; its walking sprite turns one eighth at a time and its walk animation
// advances with the distance walked. It may ride a rhino (faster; left and right steer). Its
// score rolls on the screen and earns a life every "PlayerScoreExtraLife" points. The one object
// is Player::instance; it reads its constants from MainGame::instance. Main thread only.
//
// Failures: labels the layer lacks are skipped. Update, Jump and the sprite steps do nothing
// without a sprite (a level that failed to load). A nudge of zero length does nothing. Deinit
// may be called any number of times.

#include "Point3.h"
#include "ScoreLives.h"

namespace Velmora
{
class Rhino;
class VornSprite;

class Player : public ScoreLives
{
public:
    enum PlayerState
    {
        PLAYER_STARTING = 0,
        PLAYER_WALKING = 1,
        PLAYER_RIDING = 3,
        PLAYER_WON = 4,
        PLAYER_DYING = 5
    };
    // 1 +x, then clockwise seen from above in steps of 45 degrees: 3 +z (down), 5 -x, 7 -z (up).
    enum Direction
    {
        DIRECTION_NONE = 0,
        DIRECTION_RIGHT = 1,
        DIRECTION_DOWN_RIGHT = 2,
        DIRECTION_DOWN = 3,
        DIRECTION_DOWN_LEFT = 4,
        DIRECTION_LEFT = 5,
        DIRECTION_UP_LEFT = 6,
        DIRECTION_UP = 7,
        DIRECTION_UP_RIGHT = 8,
        DIRECTION_COUNT = 9
    };
    static const int START_LIVES = 3;
    // The animation names, one constant each (AnimationSet compares them by pointer).
    static const char* const ANIMATION_WALK_1;
    static const char* const ANIMATION_WALK_2;
    static const char* const ANIMATION_WALK_3;
    static const char* const ANIMATION_WALK_4;
    static const char* const ANIMATION_WALK_5;
    static const char* const ANIMATION_RIDE_RIGHT;
    static const char* const ANIMATION_WIN_LEVEL;
    static const char* const ANIMATION_DIE;

    Player() {}
    Player(const Player&) = delete;
    Player& operator=(const Player&) = delete;

    // A new game: the score (shown at once), 3 lives (the label keeps its layout text), not
    // invincible, the turning timer at 0.
    void Init(int score);
    // The hero of a level at the start point (state 0), facing down.
    void LevelInit();
    // Releases the sprite to the world manager and leaves a ridden rhino.
    void Deinit();
    // One slice: score, cooldown, keys, turning, friction, thrust, cap, the move over the cube
    // tops, height and the animation.
    void Update(unsigned ms);
    void StateSet(PlayerState s);
    void DirectionSet(Direction d);
    // Turning towards facingWanted, one eighth per "PlayerRotationDelay" (walking only).
    void AnimationUpdate(unsigned ms);
    // Nothing for the name already set (compared by pointer).
    void AnimationSet(const char* name);
    // Whether p lies over a cube and outside its guard strips.
    bool CanMove(const Point3<float>& p);
    // From the ground, not riding: glue plays its sound, elsewhere the hero jumps.
    void Jump();
    // One life less, the dying animation and sound, the fly-out (not when invincible).
    void Die();
    // The rhino ridden (null: none).
    void RhinoSet(Rhino* r);
    void Bounce();
    void HorizontalBounce();
    void RhinoDismount();
    // The score; a gain past a multiple of "PlayerScoreExtraLife" earns a life (sound 4).
    void ScoreSet(int s);
    void ScoreUpdate(unsigned dt);
    void InvincibleSet(bool on) { invincible = on; }
    int ScoreGet() const { return rolling.score; }
    // The direction of the held keys while walking.
    static Direction DirectionFromKeys(bool up, bool down, bool left, bool right);
    // The movement angle of a direction in degrees (0 for none).
    static float AngleGet(Direction d);

    static Player instance;

    PlayerState state = PLAYER_STARTING;
    VornSprite* sprite = nullptr;
    bool invincible = false;
    Point3<float> previousPosition;
    float velocityX = 0.0f;
    float velocityY = 0.0f;
    float velocityZ = 0.0f;
    Direction direction = DIRECTION_NONE;
    Direction previousDirection = DIRECTION_NONE;
    int facingWanted = 3;
    int facing = 3;
    float walkDistance = 0.0f;
    bool grounded = false;
    const char* animationName = nullptr;
    unsigned rotationTime = 0;
    bool animateByDistance = false;
    Rhino* rhino = nullptr;
    unsigned rhinoCooldown = 0;

private:
    Direction InputRead(const Point3<float>& p0);
    void Friction(float t);
    void Thrust(Direction d, float t);
    void SpeedCap();
    // The point the hero moves to from p0 this slice (and the speeds it leaves).
    Point3<float> MoveChoose(const Point3<float>& p0, float t);
    // Speeds towards the centre of the top face of p0's cube, out of a guard strip.
    void Nudge(const Point3<float>& p0);
    // The new height at n from the old height y0, with gravity and landing.
    float HeightGet(const Point3<float>& n, float y0, float t);
    void SpriteAnimate(const Point3<float>& p0, const Point3<float>& n, unsigned ms);
    // The walking animation and flip of a facing.
    void WalkAnimationSet(int facingShown);
    // The ridden rhino's sprite mirrored as the hero's (riding).
    void RideFlipSet(bool flipped);
};
} // namespace Velmora
