#pragma once
// Quenlow's paddle: steered left, right, forward and back with acceleration, deceleration and a
// speed cap inside its bounds near the open edge of the board; Action launches the held balls (and
// fires the gun in state 2). Its touches are tested where it stood before the move: balls, enemies
// (which die) and bonuses. Its score rolls on the screen in a label sized to the text. The one
// object is Player::instance; it reads its constants from MainGame::instance. Main thread only.
//
// Failures: labels the layer lacks are skipped. Update does nothing without a sprite (a level
// that failed to load). Deinit may be called any number of times.

#include "Box3.h"
#include "Point3.h"
#include "RollingScore.h"

namespace Velmora
{
class PlayerGhost;
class PlayerHelper;
class VornSprite;

class Player
{
public:
    enum PlayerState
    {
        PLAYER_INACTIVE = 0,
        PLAYER_NORMAL = 1,
        PLAYER_GUN = 2,
        PLAYER_GLUE = 3
    };
    static const int START_LIVES = 3;
    // The score label's room beside the text.
    static constexpr float SCORE_LABEL_PADDING = 64.0f;

    Player() {}
    Player(const Player&) = delete;
    Player& operator=(const Player&) = delete;

    // No ghost or helper, score 0, 3 lives, not invincible (the lives label keeps its text).
    void Init();
    // The paddle of a level: a new sprite at the screen's paddle start, its bounds, state 0.
    void LevelInit();
    // One chunk: times, score, ghost and helper; in states 1 to 3 steering, Action, the move and
    // the touches at the old position; the end of a gun or glue state.
    void Update(unsigned ms);
    void StateSet(PlayerState s);
    // Retires the paddle's, ghost's and helper's sprites (the last two deleted).
    void Deinit();
    // Deinit, then LevelInit.
    void Reload();
    // A life lost (unless invincible); the screen enters state 5 either way.
    void Die();
    // Lives and their label.
    void LivesSet(int n);
    // The rolling score by ms into "MainGame.ScorePanel.ScoreText".
    void ScoreUpdate(unsigned ms);
    void InvincibleSet(bool on) { invincible = on; }
    // A bonus's effect (Numbers 101 to 116).
    void BonusApply(int number);
    // A ghost paddle or a helper unless there is one already.
    void GhostSpawn();
    void HelperSpawn();
    // The paddle's position, drawn width and collision box; the origin and empty without a sprite.
    Point3<float> PositionGet() const;
    float WidthGet() const;
    Box3<float> BoxGet() const;
    // The collision box's offset from the position.
    Point3<float> BoxOffsetGet() const;

    PlayerState state = PLAYER_INACTIVE;
    VornSprite* sprite = nullptr;
    // Units per second.
    Point3<float> velocity;
    // score, shown score and its pulse.
    RollingScore rolling;
    int lives = START_LIVES;
    Box3<float> bounds;
    unsigned stateTime = 0;
    unsigned weaponTime = 0;
    PlayerGhost* ghost = nullptr;
    PlayerHelper* helper = nullptr;
    bool invincible = false;

    static Player instance;

private:
    void Steer(float dt);
    void ActionApply();
    void SpeedCap();
    Point3<float> BoundedMove(float dt);
    void TouchesApply();
    void BallTouch(VornSprite* ballSprite);
    void StateTimeCheck();
};
} // namespace Velmora
