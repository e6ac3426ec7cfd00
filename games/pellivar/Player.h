#pragma once
// Pellivar's hero: floats in inside a bubble, walks left and right along the platforms (taking
// the depth of the platform for its altitude while in the air), jumps, falls under gravity up to
// a speed cap, is pushed out of walls (cubes Number 3), blows bubbles and floats out at the
// level's end. Its score rolls on the screen at scale 1 and earns a life every
// "PlayerScoreExtraLife" points. The one object is Player::instance; it reads its constants
// from MainGame::instance. Main thread only.
//
// Failures: labels the layer lacks are skipped. Without a sprite (a level that failed to load,
// or a missing template) Update, Jump, Fire and the tests do nothing (false). Die does nothing
// unless the hero plays (state 1), so one death costs one life. Deinit may be called any number
// of times.

#include "Point3.h"
#include "ScoreLives.h"
#include "TimedTransition.h"

namespace Velmora
{
class VornCubeCommon;
class VornSprite;

class Player : public ScoreLives
{
public:
    enum PlayerState
    {
        PLAYER_LEVEL_START = 0,
        PLAYER_PLAYING = 1,
        PLAYER_DYING = 2,
        PLAYER_LEVEL_END = 3
    };
    static constexpr int START_LIVES = 3;
    // A rising hero at this speed or faster is not on the ground.
    static constexpr float RISING_FAST = 5.0f;
    static const char* const ANIMATION_ROTATE;
    static const char* const ANIMATION_RIGHT;
    static const char* const ANIMATION_DIE;

    Player() {}
    Player(const Player&) = delete;
    Player& operator=(const Player&) = delete;

    // A new game: score 0 (shown at once), 3 lives, not invincible, facing right.
    void Init();
    // The hero and its bubble sprite at the level's start, floating in (state 0).
    void LevelInit();
    // Both sprites released to the world manager.
    void Deinit();
    // One slice, in every game state.
    void Update(unsigned ms);
    void StateSet(PlayerState s);
    // A deadly contact: state 2 and the game's state 2, unless invincible or not playing.
    void Die();
    // Whether the hero stands on the ground (checked at its current position).
    bool GroundedCheck() const;
    // Whether the hero may stand at p (a cube under it, no cube in the way).
    bool CanMove(const Point3<float>& p);
    void Jump();
    // A bubble from the pool in front of the hero.
    void Fire();
    // On for "PlayerInvincibleTime" (none when it is 0), or off.
    void TemporarilyInvincibleSet(bool on);
    void TemporarilyInvincibleUpdate(unsigned ms);
    // The score; a gain past a multiple of "PlayerScoreExtraLife" earns a life (sound 6).
    void ScoreSet(int s);
    void ScoreAdd(int n) { ScoreSet(rolling.score + n); }
    void ScoreUpdate(unsigned dt);
    void InvincibleSet(bool on) { invincible = on; }
    int ScoreGet() const { return rolling.score; }

    static Player instance;

    PlayerState state = PLAYER_LEVEL_START;
    VornSprite* sprite = nullptr;
    VornSprite* bubbleSprite = nullptr;
    TimedTransitionLinear<Point3<float>> moveTransition;
    float walkDistance = 0.0f;
    bool facingLeft = false;
    float velocityY = 0.0f;
    unsigned bubbleTime = 0;
    unsigned invincibleTime = 0;
    bool invincible = false;
    bool temporarilyInvincible = false;

private:
    // The walking step of state 1 from p (its back neighbour B); the point reached before the
    // wall push-out.
    Point3<float> Walk(const Point3<float>& p, VornCubeCommon* back, float t);
    // Out of every wall the hero touches but back, within the level box.
    void WallsPushOut(const Point3<float>& n, VornCubeCommon* back, float t);
    void Animate(const Point3<float>& p, const Point3<float>& n, unsigned ms);
    // The float from from to to over ms, smoothly.
    void FloatStart(const Point3<float>& from, const Point3<float>& to, unsigned ms);
};
} // namespace Velmora
