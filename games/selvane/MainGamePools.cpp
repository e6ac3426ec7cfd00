// MainGame's block pool, the next column and its preview.
#include "MainGame.h"

#include "Block.h"
#include "Debug.h"
#include "GUI/GUIManager.h"
#include "GUI/SpriteWidget.h"
#include "Player.h"
#include "QuibMath.h"

#include <cstdio>

namespace Velmora
{
namespace
{
const float PREVIEW_SCALE = 0.5f;
const Point2<float> PREVIEW_FIRST(950.0f, 185.0f);
const float PREVIEW_STEP = 75.0f;

// Where the widget stands with no transition running anywhere above it.
Point2<float> RestingPositionGet(const Widget* widget)
{
    Point2<float> p;
    for (; widget; widget = widget->parent)
    {
        p = p + widget->positionRelative;
    }
    return p;
}

// The widget at the screen point, measured from where its parents rest: a panel still sliding in
// must not carry the preview off with it.
void RestingPlace(Widget* widget, const Point2<float>& point)
{
    widget->PositionRelativeSet(point - RestingPositionGet(widget->parent));
}
} // namespace

void MainGame::BlocksCreate()
{
    blocks.Fill(POOL_SIZE, []() { return new Block; });
    blocksFalling.clear();
    blocksClearing.clear();
}

void MainGame::BlocksDelete()
{
    blocks.Clear([](Block* block) { block->Deinit(); });
    blocksFalling.clear();
    blocksClearing.clear();
}

void MainGame::BlocksUpdate(unsigned dt)
{
    // A block flagged for the pool goes back to it; the next one takes its place in the order.
    blocks.Sweep(
        [dt](Block* block)
        {
            block->Update(dt);
            return block->recycleRequested;
        },
        [](Block* block) { block->Deinit(); });
}

Block* MainGame::BlockAvailableGet(int templateNumber, const Point2<int>& cell)
{
    return blocks.Spawn(
        [templateNumber, cell](Block* block)
        {
            block->Init(templateNumber);
            block->GridPositionSet(cell);
            return true;
        });
}

void MainGame::BlockRecycle(Block* block)
{
    if (blocks.Recycle(block))
    {
        block->Deinit();
    }
}

void MainGame::NewBlocksInit()
{
    if (blocks.FreeGet().size() < static_cast<size_t>(COLUMN_BLOCKS))
    {
        WarningPrintf("MainGame::NewBlocksInit -- fewer than three free blocks; no column started\n");
        return;
    }
    Block* column[COLUMN_BLOCKS];
    // The lowest block enters in row 0, the other two above the board; slot 2 is the lowest.
    for (int i = 0; i < COLUMN_BLOCKS; i++)
    {
        column[i] = BlockAvailableGet(BLOCK_TEMPLATE_FIRST + nextBlocks[COLUMN_BLOCKS - 1 - i].type,
                                      Point2<int>(SelvaneIds::ENTRY_COLUMN, -i));
    }
    Player::instance.CurrentBlocksSet(column);
    PreviewDraw();
}

void MainGame::PreviewDraw()
{
    for (int i = 0; i < PREVIEW_COUNT; i++)
    {
        NextBlock& next = nextBlocks[i];
        next.type = static_cast<int>(QuibMath::Random() % static_cast<unsigned>(ColourCountGet()));
        char path[64];
        snprintf(path, sizeof(path), "MainGame.NextBlockPanel.NextBlock%d", i + 1);
        next.widget = dynamic_cast<SpriteWidget*>(GUIManager::instance.WidgetGetByPath(path));
        if (!next.widget)
        {
            DebugPrintf("MainGame::NewBlocksInit -- no sprite widget %s; its preview is skipped\n", path);
            continue;
        }
        // From the layer's own sprites: the world's copy of the animation carries the world
        // sprites' anchor, which would shift the picture in the panel.
        next.widget->AnimationSet(nullptr, SelvaneFiles::PREVIEW_BLOCKS[next.type]);
        next.widget->ScaleSet(Point2<float>(PREVIEW_SCALE, PREVIEW_SCALE));
        RestingPlace(next.widget, PREVIEW_FIRST + Point2<float>(0.0f, PREVIEW_STEP * static_cast<float>(i)));
    }
}
} // namespace Velmora
