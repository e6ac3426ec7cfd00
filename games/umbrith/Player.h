#pragma once
// Umbrith's player: hops one cube at a time by the held keys (left before right before down
// before up) onto a neighbour at most 5 units higher, rides the log under it between cubes of
// equal top, dies under vehicles and the anvil and drowns in water. Its score rolls on the screen
// in a label sized to the text; its lives show as a sprite and a number. The one object is
// Player::instance; it reads its constants from MainGame::instance. Main thread only.
//
// Failures: widgets the layer lacks are skipped. Update and the state entries do nothing to a
// missing sprite (a level without a player sprite). Die and Drown act only while playing or out
// of time, so one death takes one life. "PlayerSpinFlipTime" 0 spins without flips. A missing
// "Splash" template makes no splash. Deinit may be called any number of times.

#include "Point3.h"
#include "RollingScore.h"
#include "TimedTransition.h"

namespace Velmora
{
class VornCubeCommon;
class VornSprite;

class Player
{
public:
    enum PlayerState
    {
        PLAYER_START = 0,
        PLAYER_PLAYING = 1,
        PLAYER_OUT_OF_TIME = 2,
        PLAYER_HIT = 3,
        PLAYER_DROWNED = 4,
        PLAYER_GOAL = 5,
        PLAYER_SPINNING = 6,
        PLAYER_FLYING_AWAY = 7
    };
    enum Direction
    {
        DIRECTION_NONE = 0,
        DIRECTION_RIGHT = 1,
        DIRECTION_FRONT = 2,
        DIRECTION_LEFT = 3,
        DIRECTION_BACK = 4
    };
    static const int START_LIVES = 3;
    // The highest step up a hop may take.
    static constexpr float HOP_STEP_UP_LIMIT = 5.0f;
    // Units per second of the rise after a hit and of the flight away.
    static constexpr float HIT_RISE_SPEED = 12.0f;
    static constexpr float FLY_AWAY_SPEED = 180.0f;
    // The hit sprite's step towards the camera and its alpha.
    static constexpr float HIT_DEPTH_STEP = 1.0f;
    static const int HIT_ALPHA = 180;
    // The score label's room beside the text.
    static constexpr float SCORE_LABEL_PADDING = 64.0f;

    Player() {}
    Player(const Player&) = delete;
    Player& operator=(const Player&) = delete;

    // A game start: score 0, shown 0, 3 lives, spin time 0, not invincible (panels untouched).
    void Init();
    // The first sprite numbered 1 to 4 (without one, a new sprite of the first such template),
    // facing front, on startCube's top centre (null: the cube under the sprite's); state 0.
    void LevelInit(VornCubeCommon* startCube = nullptr);
    // The frame: score, idle animations, keys (state 1), rises and spin, the hop or the ride, the
    // sprite's own update by dt scaled.
    void Update(unsigned dt);
    void StateSet(PlayerState s);
    // Turns to d: its move animation, then its idle one.
    void DirectionSet(Direction d);
    // Starts a hop towards d; false (nothing changed) when refused.
    bool CanMove(const Direction& d);
    // A random idle animation once the current one has finished (not facing back).
    void IdleAnimationUpdate();
    // A life lost under a vehicle or the anvil.
    void Die();
    // A life lost in water (nothing with the walk-on-water bonus).
    void Drown();
    // Lives and their sprite and label.
    void LivesSet(int n);
    // The rolling score by dt into "MainGame.ScorePanel.ScoreText".
    void ScoreUpdate(unsigned dt);
    // The ride: on or off (off clears the ride speed).
    void LogSet(bool on);
    // Releases the sprite and forgets it.
    void Deinit();
    void InvincibleSet(bool on) { invincible = on; }
    // Whether Die and Drown take a life now (playing or out of time).
    bool MortalCheck() const { return state == PLAYER_PLAYING || state == PLAYER_OUT_OF_TIME; }
    // The sprite's position; the origin without a sprite.
    Point3<float> PositionGet() const;
    // The top centre of a cube: mean x of top corners 0 and 3, mean top altitude, z of top
    // corner 0 less 0.01.
    static Point3<float> CubeTopCentreGet(const VornCubeCommon* cube);

    PlayerState state = PLAYER_START;
    VornSprite* sprite = nullptr;
    Point3<float> startPosition;
    // Units per second; y is always 0.
    Point3<float> rideVelocity;
    Direction direction = DIRECTION_NONE;
    TimedTransitionLinear<Point3<float>> hopTransition;
    // score, shown score and its pulse (resting scale 1).
    RollingScore rolling;
    int lives = START_LIVES;
    bool onLog = false;
    unsigned spinTime = 0;
    float speedFactor = 1.0f;
    bool walkOnWater = false;
    bool invincible = false;

    static Player instance;

private:
    Direction WantedDirectionGet();
    void HopStep(unsigned dt, Direction wanted);
    void Ride(unsigned dt);
    void SpinStep(unsigned dt);
    void Rise(unsigned dt, float speed);
    // The screen's camera fly-out and its state 3.
    void LifeLostFinish();
};
} // namespace Velmora
