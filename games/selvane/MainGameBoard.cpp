// MainGame's board steps: clearing, dropping, stages and the blocks' cells.
#include "MainGame.h"

#include "Block.h"
#include "Debug.h"
#include "GUI/GUIManager.h"
#include "GameAccess.h"
#include "Player.h"
#include "QuibMath.h"
#include "TableSweep.h"
#include "Vorn/VornParticleEffect.h"
#include "Vorn/VornSprite.h"

#include <cstdio>

namespace Velmora
{
namespace
{
const char* const BLOCKS_LEFT_LABEL = "MainGame.BlocksLeftPanel.BlocksLeftText";
const char* const LEVEL_LABEL = "MainGame.LevelPanel.LevelText";
// Added to y, the altitude, so the effect appears above the block and not further down the board.
const float PLOP_RAISE = 4.0f;
const unsigned CLEARING_MS = 750;
// The clearing blocks' squash per second, narrower and taller.
const float CLEARING_SQUASH = 0.028f;
const int QUOTA_PER_STAGE = 6;
// The random part is 0 to 5, less than the 6 added per stage, so a later stage's quota is larger
// whatever is drawn.
const unsigned QUOTA_SPREAD = 6;
const unsigned STAGE_TEXT_MS = 3000;

// The label's text; a layer without it gets a developer message.
void LabelShow(const char* path, const char* text)
{
    if (!GUIManager::instance.WidgetGetByPath(path))
    {
        DebugPrintf("MainGame -- no label %s; its text is skipped\n", path);
        return;
    }
    GameScreen::LabelTextSet(path, text);
}
} // namespace

Block* MainGame::BlockGetByGrid(const Point2<int>& cell) const
{
    for (Block* block : blocks.ActiveGet())
    {
        // The grid holds only template Numbers, so this comparison is the link from a cell to its
        // block. A block whose gridPosition lags behind the grid is not found at its new cell.
        if (block->gridPosition == cell)
        {
            return block;
        }
    }
    return nullptr;
}

void MainGame::ClearingEnter()
{
    cascade++;
    SoundPlay(SOUND_BLOCKS_MATCH);
    blocksClearing.clear();
    // Cascade steps 1, 2 and 3 pick effects 0, 1 and 2, and every later step stays with 2. The
    // cascade was raised above, so the index is never negative.
    const int plop = cascade < 3 ? cascade - 1 : 2;
    for (int r = 0; r < ROWS; r++)
    {
        for (int c = 0; c < COLUMNS; c++)
        {
            Block* block = matchGrid[c][r] == 1 ? BlockGetByGrid(Point2<int>(c, r)) : nullptr;
            if (!block)
            {
                continue;
            }
            VornParticleEffect* effect = new VornParticleEffect;
            effect->Init(SelvaneFiles::PLOPS[plop],
                         block->PositionGet() + Point3<float>(0.0f, PLOP_RAISE, 0.0f), 0);
            World().particleEffects.Add(effect);
            blocksClearing.push_back(block);
            // Emptied at once, though the block stays visible while it is squashed: ColumnsCloseUp
            // later finds its gaps by these zeros.
            grid[c][r] = 0;
            // The scans never take flags off, so one left here would clear whatever block falls
            // into this cell at the next step.
            matchGrid[c][r] = 0;
        }
    }
    const int n = static_cast<int>(blocksClearing.size());
    blocksToClear = QuotaAfterGet(blocksToClear, n);
    BlocksLeftShow();
    // Counts blocks and not lines. At difficulty 2, four blocks in the second step give (2 + 80) *
    // 4 * (2 + 2) = 1312 points.
    Player::instance.rolling.score += StepScoreGet(DIFFICULTY, n, cascade);
}

void MainGame::ClearingStep(unsigned dt)
{
    CameraLook();
    if (stateTime < CLEARING_MS)
    {
        const float s = static_cast<float>(dt) / 1000.0f;
        for (Block* block : blocksClearing)
        {
            if (block->sprite)
            {
                // Scaled by the frame's time so the look does not depend on the frame rate; over
                // the whole 750 ms each axis changes by about 0.021.
                block->sprite->scale.x -= CLEARING_SQUASH * s;
                block->sprite->scale.y += CLEARING_SQUASH * s;
            }
        }
        return;
    }
    // The request only hides, moves and flags the blocks; they do not return to the pool at this
    // point.
    TableClear(blocksClearing, [](Block* block) { block->RecycleRequest(); });
    StateSet(STATE_DROPPING);
}

void MainGame::DroppingEnter()
{
    blocksFalling.clear();
    // Blocks keep their cells until their own update, so each drop finds the block it moves.
    for (const Drop& drop : ColumnsCloseUp())
    {
        // The drop names the row the block is leaving. The grid already holds its new row, but
        // gridPosition still has the old one.
        Block* block = BlockGetByGrid(Point2<int>(drop.column, drop.row));
        if (!block)
        {
            continue;
        }
        // Must be set before StateSet, which works out the end of the drop from it.
        block->dropCells = drop.cells;
        block->StateSet(Block::BLOCK_DROPPING);
        blocksFalling.push_back(block);
    }
}

void MainGame::DroppingStep()
{
    CameraLook();
    // Also true straight after entry when nothing stood above the cleared cells; the board is then
    // scanned without any drop.
    if (blocksFalling.empty())
    {
        if (BlocksMatchTest())
        {
            // The next step of the cascade.
            StateSet(STATE_CLEARING);
            return;
        }
        if (blocksToClear <= 0)
        {
            // The stage is won only once the cascade has settled.
            SoundPlay(SOUND_LEVEL_WIN);
            stage++;
            StageInit(stage);
        }
        // Follows StageInit, whose wipe flags every block in play and would take the new column
        // along with the old board.
        NewBlocksInit();
        StateSet(STATE_FALLING);
        return;
    }
    // A block that has landed leaves the table (the pool keeps it): the step sees it empty in the
    // next frame.
    TableSweep(
        blocksFalling, SweepOrder::FORWARDS,
        [](Block* block) { return block->state != Block::BLOCK_DROPPING; }, [](Block*) {});
}

void MainGame::BoardWipe()
{
    for (Block* block : blocks.ActiveGet())
    {
        // Flagging leaves the pool's active list unchanged, so it can be walked here while every
        // block on it is dismissed.
        block->RecycleRequest();
    }
    BoardClear();
}

void MainGame::StageInit(int n)
{
    BoardWipe();
    blocksToClear =
        QUOTA_PER_STAGE * n + BLOCKS_TO_CLEAR_START + static_cast<int>(QuibMath::Random() % QUOTA_SPREAD);
    // Reaches only blocks initialised from now on, since a block copies the speed in its Init.
    blockVelocityZ = StageSpeedGet(n);
    BlocksLeftShow();
    char text[CentredText::LINE_BYTES];
    snprintf(text, sizeof(text), "%s %i", TextGet("Stage"), n);
    LabelShow(LEVEL_LABEL, text);
    snprintf(text, sizeof(text), "%s %d", TextGet("Stage"), n);
    ShowText(text, "", STAGE_TEXT_MS);
}

void MainGame::BlocksLeftShow()
{
    char text[CentredText::LINE_BYTES];
    snprintf(text, sizeof(text), "%s: %i", TextGet("BlocksLeft"), blocksToClear);
    LabelShow(BLOCKS_LEFT_LABEL, text);
}
} // namespace Velmora
