/*
 * Drives the falling column frame by frame: keys and gravity move its three blocks, and once the
 * board reports a landing the column is written into the board and the game goes on to its end, a
 * clearing or the next column. Entry 0, the lowest block, speaks for the whole column in the tests
 * for moving and landing. The blocks are borrowed from MainGame's pool, while the three
 * order-change animations are owned here, made in Init and deleted in Deinit. During an order
 * change the column's own blocks are hidden and the animated ones show in their place, with
 * orderChanging marking that time.
 */
#include "Player.h"

#include "AnimatedBlock.h"
#include "Block.h"
#include "GameAccess.h"
#include "GameConstants.h"
#include "MainGame.h"
#include "SelvaneConstants.h"
#include "SelvaneIds.h"
#include "SpritePlace.h"
#include "Vorn/VornSprite.h"

namespace Velmora
{
Player Player::instance;

namespace
{
const char* const SCORE_LABEL = "MainGame.ScorePanel.ScoreText";
const int INITIAL_LIVES = 3;
} // namespace

void Player::Init()
{
    // Frees the animations of an earlier game before new ones are made, and drops the old column,
    // so Update idles until CurrentBlocksSet.
    Deinit();
    rolling.score = 0;
    rolling.shown = 0.0f;
    rolling.scaleBase = MainGame::LabelScaleGet(SCORE_LABEL);
    lives = INITIAL_LIVES;
    invincible = false;
    orderChanging = false;
    for (AnimatedBlock*& animated : animatedBlocks)
    {
        animated = new AnimatedBlock;
    }
}

void Player::Deinit()
{
    for (AnimatedBlock*& animated : animatedBlocks)
    {
        if (animated)
        {
            animated->Deinit();
            delete animated;
            animated = nullptr;
        }
    }
    // The pointers are only dropped: the blocks belong to MainGame's pool, which recycles them.
    for (Block*& block : currentBlocks)
    {
        block = nullptr;
    }
    orderChanging = false;
}

void Player::LevelInit()
{
    rolling.Reset(Constants().PLAYER_SCORE_SCALE_RATE);
    OrderAnimationEnd();
    TrackerSet(&moveLeftTracker);
    TrackerSet(&moveRightTracker);
    StateSet(PLAYER_WAITING);
}

void Player::TrackerSet(HoldTracker* tracker)
{
    tracker->Reset();
    tracker->initialDelay = MOVE_REPEAT_MS;
    tracker->remaining = MOVE_REPEAT_MS;
    tracker->repeatInterval = MOVE_REPEAT_MS;
}

void Player::StateSet(PlayerState s)
{
    state = s;
    // Waiting ends the roll of the score at once: the shown number jumps to the real one.
    if (s == PLAYER_WAITING)
    {
        rolling.shown = static_cast<float>(rolling.score);
    }
}

void Player::CurrentBlocksSet(Block** blocks)
{
    for (int i = 0; i < COLUMN_BLOCKS; i++)
    {
        currentBlocks[i] = blocks[i];
    }
}

void Player::Update(unsigned dt)
{
    // Testing entry 0 is enough, as the three entries are set together and cleared together.
    if (!currentBlocks[0])
    {
        return;
    }
    VornManagerOpenGL& world = World();
    // Only keys and falling depend on the active state; a running order animation and the landing
    // test below go on while waiting.
    if (state == PLAYER_ACTIVE)
    {
        SidewaysStep(dt);
        FallStep(dt, world.KeyDownPressed());
        if (world.KeyActionJustPressed())
        {
            MainGame::instance.SoundPlay(SelvaneIds::SOUND_CHANGE_BLOCK_ORDER);
            ChangeBlockOrder();
            // Set after the call, because ChangeBlockOrder begins with OrderAnimationEnd, which
            // clears the flag.
            orderChanging = true;
        }
    }
    if (orderChanging)
    {
        for (AnimatedBlock* animated : animatedBlocks)
        {
            animated->Update(dt);
        }
        if (animatedBlocks[0]->finished)
        {
            OrderAnimationEnd();
        }
    }
    const BlockBoard::Landing landing = LandingGet();
    if (landing != BlockBoard::LANDING_NONE)
    {
        Land(landing);
    }
}

void Player::SidewaysStep(unsigned dt)
{
    // Each tracker is updated before its board test, so a held key keeps its repeat timing even
    // while the column is blocked.
    VornManagerOpenGL& world = World();
    // Right first: the left key is read only in frames without a move to the right.
    if (moveRightTracker.Update(dt, world.KeyRightPressed()) && CanMoveRight())
    {
        ColumnShift(1);
        return;
    }
    if (moveLeftTracker.Update(dt, world.KeyLeftPressed()) && CanMoveLeft())
    {
        ColumnShift(-1);
    }
}

void Player::ColumnShift(int step)
{
    // No test is made here: the caller has asked the board first, and all three blocks must move
    // alike to stay one column.
    for (Block* block : currentBlocks)
    {
        if (step > 0)
        {
            block->MoveRight();
        }
        else
        {
            block->MoveLeft();
        }
    }
    MainGame::instance.SoundPlay(SelvaneIds::SOUND_MOVE_BLOCK);
}

bool Player::FallStep(unsigned dt, bool fast)
{
    // A long frame must not carry the column past its landing cell: it falls a cell at a time.
    const float cell = Block::CubeSizeGet();
    // The lowest block's speed sets the distance for all three. With a cell of 16 and 40 units to
    // fall, the steps are 16, 16 and 8, and a landing found between them discards the rest.
    float left = Block::FallDistanceGet(currentBlocks[0]->velocity.z, dt, fast);
    while (left > 0.0f && LandingGet() == BlockBoard::LANDING_NONE)
    {
        const float step = left < cell ? left : cell;
        for (Block* block : currentBlocks)
        {
            block->MoveDownBy(step);
        }
        left -= step;
    }
    return LandingGet() != BlockBoard::LANDING_NONE;
}

BlockBoard::Landing Player::LandingGet() const
{
    const Point2<int>& cell = currentBlocks[0]->gridPosition;
    return MainGame::instance.LandingCheck(cell.x, cell.y);
}

bool Player::CanMoveRight() const
{
    const Point2<int>& cell = currentBlocks[0]->gridPosition;
    return MainGame::instance.BlockBoard::CanMoveRight(cell.x, cell.y);
}

bool Player::CanMoveLeft() const
{
    const Point2<int>& cell = currentBlocks[0]->gridPosition;
    return MainGame::instance.BlockBoard::CanMoveLeft(cell.x, cell.y);
}

void Player::Land(BlockBoard::Landing landing)
{
    MainGame& game = MainGame::instance;
    // Must come before NewBlocksInit replaces currentBlocks: ending the animation later would show
    // the new column's blocks and leave the landed ones hidden.
    OrderAnimationEnd();
    const int column = currentBlocks[0]->gridPosition.x;
    int row = currentBlocks[0]->gridPosition.y;
    // A column that has run past the floor is pulled back up to the floor row.
    row = row > BlockBoard::FLOOR_ROW ? BlockBoard::FLOOR_ROW : row;
    int numbers[COLUMN_BLOCKS];
    for (int i = 0; i < COLUMN_BLOCKS; i++)
    {
        // Rows count downwards, so the blocks above take smaller numbers: a landing in row 5 fills
        // rows 5, 4 and 3. numbers keeps the same order, lowest first.
        currentBlocks[i]->GridPositionSet(Point2<int>(column, row - i));
        numbers[i] = currentBlocks[i]->TemplateNumberGet();
    }
    // The board has to hold the column before BlocksMatchTest looks for lines.
    game.BlockBoard::Land(column, row, numbers);
    if (BlockBoard::GameOverCheck(landing, row))
    {
        // Resting on blocks this high ends the game; no lines are scanned.
        game.StateSet(MainGame::STATE_GAME_OVER);
    }
    else if (game.BlocksMatchTest())
    {
        game.StateSet(MainGame::STATE_CLEARING);
    }
    else
    {
        game.NewBlocksInit();
    }
    // The key's state at the moment of landing decides the shake, however the column fell before.
    if (World().KeyDownPressed())
    {
        game.CameraShakeStart();
    }
    game.SoundPlay(SelvaneIds::SOUND_PLACE_BLOCK);
}

void Player::ChangeBlockOrder()
{
    // The animated blocks are used again below, so a running change is finished first.
    OrderAnimationEnd();
    Block* lowest = currentBlocks[0];
    Block* middle = currentBlocks[1];
    Block* top = currentBlocks[2];
    // All three numbers are read before a sprite is changed, since the loop below overwrites them.
    const int l = lowest->TemplateNumberGet();
    const int m = middle->TemplateNumberGet();
    const int t = top->TemplateNumberGet();
    // The colours move down one place and the lowest goes to the top; TemplateSet keeps points.
    const int after[COLUMN_BLOCKS] = {m, t, l};
    // From the lowest up, 10, 11, 12 becomes 11, 12, 10. The real blocks take their new colours at
    // once but stay hidden until the animation ends.
    for (int i = 0; i < COLUMN_BLOCKS; i++)
    {
        SpritePlace::TemplateSet(currentBlocks[i]->sprite, after[i]);
        currentBlocks[i]->VisibleSet(false);
    }
    // Each animated block takes a colour, the block it leaves and the block it goes to; the goals
    // agree with after, where the middle gets t, the top l and the lowest m.
    animatedBlocks[0]->Init(t, top, middle);
    animatedBlocks[1]->Init(l, lowest, top);
    animatedBlocks[2]->Init(m, middle, lowest);
}

void Player::OrderAnimationEnd()
{
    // This guard lets LevelInit, Land and ChangeBlockOrder call here whether or not a change is
    // running.
    if (!orderChanging)
    {
        return;
    }
    for (int i = 0; i < COLUMN_BLOCKS; i++)
    {
        AnimatedBlock* animated = animatedBlocks[i];
        if (animated)
        {
            animated->done = true;
            if (animated->sprite)
            {
                animated->sprite->visible = false;
            }
            SpritePlace::PositionSet(animated->sprite, MainGame::LEFT_BOARD_POSITION);
        }
        if (currentBlocks[i])
        {
            currentBlocks[i]->VisibleSet(true);
        }
    }
    orderChanging = false;
}

void Player::ScoreUpdate(unsigned dt)
{
    // The label is the one whose scale Init took as the base.
    GameScreen::ScoreLabelUpdate(SCORE_LABEL, rolling, dt, Constants().PLAYER_SCORE_SCROLL,
                                 Constants().PLAYER_SCORE_MAXIMUM_SCALE_OFFSET);
}
} // namespace Velmora
