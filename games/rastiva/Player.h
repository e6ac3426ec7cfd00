#pragma once
// Rastiva's player: a body that hops from cell to cell of the cube landscape, one hop per held
// arrow key (left before right before down before up), turning through 32 rotation frames the
// short way round, with two shoes across its facing. A hop onto a cube arcs 5 units above the
// higher end (Smooth); a hop towards a cell without a cube goes over the edge (SmoothStart) and
// the player falls until it is below altitude 0. Landing on a new cell upgrades the game cube
// there. The escape platform carries it back to the start in 2000 ms. Its score rolls in a label
// sized to the text, its lives show as "Lives1"-"Lives3" and a number. The one object is
// Player::instance; it reads its constants from MainGame::instance. Main thread only.
//
// Failures: Update, DirectionSet and the position steps do nothing without a body sprite (outside
// a level, or a level that failed to load). Labels and sprite widgets the layer lacks are skipped.
// Die acts only in state 1 (one life per death); an invincible player loses no life. Deinit may be
// called any number of times.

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
        PLAYER_STANDING = 0,
        PLAYER_PLAYING = 1,
        PLAYER_RIDING = 2,
        PLAYER_DYING = 3,
        PLAYER_WON = 4
    };
    // 0 front (+z), 1 right (+x), 2 back (-z), 3 left (-x).
    enum Direction
    {
        DIRECTION_FRONT = 0,
        DIRECTION_RIGHT = 1,
        DIRECTION_BACK = 2,
        DIRECTION_LEFT = 3
    };
    static constexpr int START_LIVES = 3;
    static constexpr int ROTATION_FRAMES = 32;
    // The platform ride's length and the height of its arc.
    static constexpr unsigned RIDE_DURATION = 2000;
    static constexpr float RIDE_ASCENT = 20.0f;
    // A hop's arc above the higher end.
    static constexpr float HOP_ASCENT = 5.0f;
    // The score label's room beside the text.
    static constexpr float SCORE_LABEL_PADDING = 64.0f;
    // The body's offset from the feet.
    static const Point3<float> PLAYER_SPRITE_POSITION_OFFSET;

    Player() {}
    Player(const Player&) = delete;
    Player& operator=(const Player&) = delete;

    // No platform sprite, cube index -1, score 0, 3 lives, not invincible.
    void Init();
    // The body and shoes of a level at the screen's startPoint, facing front, state 0; the cube
    // index is left as the layout set it.
    void LevelInit();
    // Retires the body and shoe sprites and forgets them; the platform sprite is left alone.
    void Deinit();
    // One frame: the score, the state's step, the body's place.
    void Update(unsigned ms);
    // state = s; 4 shows "PlayerWin" and hides the shoes; 0 sets the shown score to the score.
    void StateSet(PlayerState s);
    // A hop in direction d from the cube under the body: onto its neighbour or over the edge.
    void DirectionSet(Direction d);
    // Turning towards the direction, then the idle and blink animations.
    void AnimationUpdate(unsigned ms);
    // The shoes across the facing, lifted by the hop.
    void FeetUpdate(unsigned ms);
    // The dying spin: two frames per PLAYER_SPIN_DELAY.
    void SpinUpdate(unsigned ms);
    // The body at position + offset + bob (exactly at position in state 4).
    void SpritePositionUpdate();
    // The rolling score by ms into "MainGame.ScorePanel.ScoreText".
    void ScoreUpdate(unsigned ms);
    // Lives and their sprite and label.
    void LivesSet(int n);
    // Death by an NPC (state 1 only): a life, the spin, the screen's fly-out.
    void Die();
    // Death by falling: a life (unless invincible), the spin, the screen's LevelReset.
    void FallDie();
    // The platform ride from the player's position back to the screen's startPoint; the platform's
    // cube is removed.
    void FlyToHome(VornSprite* platform, VornCubeCommon* platformCube);
    void InvincibleSet(bool on) { invincible = on; }
    // The next turning step from frame from towards frame to, the shorter way round the 32 frames:
    // -1, +1, or 0 when they are equal.
    static int TurnStepGet(int from, int to);
    // The centre of a world cube's top face; the origin for null.
    static Point3<float> TopCentreGet(const VornCubeCommon* cube);

    PlayerState state = PLAYER_STANDING;
    // The feet, in world units.
    Point3<float> position;
    VornSprite* bodySprite = nullptr;
    VornSprite* shoeSprite1 = nullptr;
    VornSprite* shoeSprite2 = nullptr;
    // The escape platform's sprite while it is ridden; not owned.
    VornSprite* platformSprite = nullptr;
    // The grid index of the cell last landed on.
    int cubeIndex = -1;
    // Units per second; only y is used, for falling.
    Point3<float> velocity;
    Direction direction = DIRECTION_FRONT;
    Direction previousDirection = DIRECTION_FRONT;
    // 1 to 32; 8 × direction + 1 faces the direction.
    int rotationFrame = 1;
    TimedTransitionBezierQuadratic<Point3<float>> movementTransition;
    // score, shown score and its pulse.
    RollingScore rolling;
    int lives = START_LIVES;
    unsigned animationTime = 0;
    // The hop's progress × 180 degrees.
    float bobAngle = 0.0f;
    float shoeAngle = 0.0f;
    bool invincible = false;

    static Player instance;

private:
    void PlayStep(unsigned ms);
    void HopStep(unsigned ms);
    void LandedStep(unsigned ms);
    void FallStep(unsigned ms);
    void RideStep(unsigned ms);
    void KeysApply();
    void IdleChoose();
    void BodyAnimationSet(const char* name, bool flipX);
    void RotationFrameShow();
    static void Retire(VornSprite*& sprite);
};
} // namespace Velmora
