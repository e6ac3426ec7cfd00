#pragma once
// Selvane's player: the falling column of three blocks (entry 0 the lowest) that it moves
// sideways (one cell at the press, then every 250 ms while held; right before left), speeds up
// with the down key (four times as fast) and whose colours it cycles with the action key (the
// lowest colour to the top, shown by a 175 ms animation). A column that comes to rest fills its
// cells, ends the game when it rests on blocks in the top three rows, or has its lines cleared,
// or the next column falls. The score rolls on the screen; the three lives are never taken or
// shown. The one object is Player::instance; it works on MainGame::instance's board. Main
// thread only.
//
// Failures: without a column (none started) Update does nothing. The score label missing from
// the layer is skipped. Deinit may be called any number of times.

#include "BlockBoard.h"
#include "HoldTracker.h"
#include "RollingScore.h"

namespace Velmora
{
class AnimatedBlock;
class Block;

class Player
{
public:
    enum PlayerState
    {
        PLAYER_WAITING = 0,
        PLAYER_ACTIVE = 1
    };
    static const int COLUMN_BLOCKS = BlockBoard::COLUMN_BLOCKS;
    // The sideways keys' first repeat and every later one.
    static const int MOVE_REPEAT_MS = 250;

    Player() {}
    Player(const Player&) = delete;
    Player& operator=(const Player&) = delete;

    // A new game: score 0, shown 0, 3 lives, not invincible, the score label's scale as the
    // pulse's base, the three order-change animations.
    void Init();
    // Deletes the order-change animations.
    void Deinit();
    // A level's start: the score pulse, no order change, both trackers at 250 ms, waiting.
    void LevelInit();
    // One frame of the column: sideways, fall (at most one cell per step, each step followed by
    // the landing test), order change, the order animation, then the landing.
    void Update(unsigned dt);
    bool CanMoveRight() const;
    bool CanMoveLeft() const;
    // Cycles the column's colours one place down (the lowest to the top) and starts the
    // animation that shows it; a running one ends first.
    void ChangeBlockOrder();
    // Ends a running order animation at once: the column's own blocks show again.
    void OrderAnimationEnd();
    // The rolling score into the score label.
    void ScoreUpdate(unsigned dt);
    void StateSet(PlayerState s);
    void LivesSet(int n) { lives = n; }
    void Die() {}
    void InvincibleSet(bool on) { invincible = on; }
    void CurrentBlocksSet(Block** blocks);
    int ScoreGet() const { return rolling.score; }

    static Player instance;

    PlayerState state = PLAYER_WAITING;
    // score, shown, scale, scaleBase and scaleRate.
    RollingScore rolling;
    int lives = 0;
    bool invincible = false;
    bool orderChanging = false;
    Block* currentBlocks[COLUMN_BLOCKS] = {};
    AnimatedBlock* animatedBlocks[COLUMN_BLOCKS] = {};
    HoldTracker moveLeftTracker;
    HoldTracker moveRightTracker;

private:
    void SidewaysStep(unsigned dt);
    void ColumnShift(int step);
    // Falls by dt in steps of at most one cell; true once the column rests.
    bool FallStep(unsigned dt, bool fast);
    BlockBoard::Landing LandingGet() const;
    // The column takes its cells; then the game's end, the clear or the next column.
    void Land(BlockBoard::Landing landing);
    static void TrackerSet(HoldTracker* tracker);
};
} // namespace Velmora
