/*
 * Moves one coloured cell in world units and keeps its row and column in step with it. The
 * position itself lives in the sprite, reached through SpritePlace, so falls, sideways steps and
 * drops read it, change it and write it back, then adjust gridPosition. StateSet fixes the two
 * ends of a drop, and Update interpolates between them until the end point is reached, which makes
 * the block idle again.
 */
#include "Block.h"

#include "GameConstants.h"
#include "MainGame.h"
#include "SelvaneConstants.h"
#include "SpritePlace.h"
#include "Vorn/VornSprite.h"

#include <cmath>

namespace Velmora
{
namespace
{
const float FAST_FALL = 4.0f;
} // namespace

Block::Block()
{
    sprite = SpritePlace::CreateParked(SelvaneConstants::OUT_OF_PLAY_POSITION);
}

Block::~Block()
{
    SpritePlace::Release(sprite);
    sprite = nullptr;
}

void Block::Init(int templateNumber)
{
    velocity = Point3<float>(0.0f, 0.0f, MainGame::instance.blockVelocityZ);
    recycleRequested = false;
    SpritePlace::TemplateSet(sprite, templateNumber);
    SpritePlace::Park(sprite, SelvaneConstants::OUT_OF_PLAY_POSITION);
    StateSet(BLOCK_IDLE);
}

void Block::Deinit()
{
    velocity = Point3<float>(0.0f, 0.0f, 0.0f);
    SpritePlace::Park(sprite, SelvaneConstants::OUT_OF_PLAY_POSITION);
}

void Block::Update(unsigned dt)
{
    if (state == BLOCK_DROPPING)
    {
        float t = static_cast<float>(dropTime) / static_cast<float>(DROP_MS);
        // Holding t at 1 makes the last point exactly the drop's end, so the comparison below
        // succeeds. Without it a long frame would carry the block past dropEnd and the drop might
        // not finish.
        t = t > 1.0f ? 1.0f : t;
        const Point3<float> p = dropStart * (1.0f - t) + dropEnd * t;
        PositionSet(p);
        gridPosition.y = RowFromDepthGet(p.z);
        if (p == dropEnd)
        {
            StateSet(BLOCK_IDLE);
        }
        // Counted after the move, so the first update of a drop still shows its start point.
        dropTime += dt;
    }
    if (sprite)
    {
        sprite->Update(dt);
    }
}

void Block::StateSet(BlockState s)
{
    state = s;
    if (s != BLOCK_DROPPING)
    {
        return;
    }
    dropTime = 0;
    dropStart = PositionGet();
    dropEnd = dropStart + Point3<float>(0.0f, 0.0f, static_cast<float>(dropCells) * CubeSizeGet());
}

float Block::FallDistanceGet(float speed, unsigned dt, bool fast)
{
    const float distance = speed * (static_cast<float>(dt) / 1000.0f);
    return fast ? distance * FAST_FALL : distance;
}

void Block::MoveDown(unsigned dt, bool fast)
{
    MoveDownBy(FallDistanceGet(velocity.z, dt, fast));
}

void Block::MoveDownBy(float distance)
{
    Point3<float> p = PositionGet();
    p.z += distance;
    PositionSet(p);
    gridPosition.y = RowFromDepthGet(p.z);
}

void Block::MoveRight()
{
    PositionSet(PositionGet() + Point3<float>(CubeSizeGet(), 0.0f, 0.0f));
    gridPosition.x++;
}

void Block::MoveLeft()
{
    PositionSet(PositionGet() - Point3<float>(CubeSizeGet(), 0.0f, 0.0f));
    gridPosition.x--;
}

bool Block::OverHalf() const
{
    const float c = CubeSizeGet();
    const float z = PositionGet().z;
    // Floor rather than truncation keeps the remainder positive above the board: with a cube of
    // 10, depth -3 gives -3 + 10 = 7, which is past the middle.
    return z - std::floor(z / c) * c > c / 2.0f;
}

void Block::GridPositionSet(const Point2<int>& cell)
{
    gridPosition = cell;
    PositionSet(CellPositionGet(cell, sprite ? sprite->SizeInUnitsGet().x : 0.0f));
}

int Block::TemplateNumberGet() const
{
    return sprite ? sprite->templateNumber : 0;
}

Point3<float> Block::PositionGet() const
{
    return SpritePlace::PositionGet(sprite);
}

void Block::PositionSet(const Point3<float>& p)
{
    SpritePlace::PositionSet(sprite, p);
}

void Block::VisibleSet(bool visible)
{
    if (sprite)
    {
        sprite->visible = visible;
    }
}

void Block::RecycleRequest()
{
    recycleRequested = true;
    VisibleSet(false);
    PositionSet(MainGame::LEFT_BOARD_POSITION);
}

Point3<float> Block::CellPositionGet(const Point2<int>& cell, float w)
{
    const float c = CubeSizeGet();
    // With a cube of 10 and a sprite 10 wide, cell (3, 0) gives x = 50 + 5 = 55 and z = 10.
    return Point3<float>(static_cast<float>(cell.x + 2) * c + w / 2.0f, 0.0f,
                         static_cast<float>(cell.y + 1) * c);
}

int Block::RowFromDepthGet(float z)
{
    // The row changes only when a whole cube has been covered: with a cube of 10, depths 20 to
    // just under 30 are row 1, and depths between -10 and 10 are row -1, not yet on the board.
    return static_cast<int>(std::trunc(z / CubeSizeGet())) - 1;
}

float Block::CubeSizeGet()
{
    return static_cast<float>(Constants().CUBE_SIZE);
}
} // namespace Velmora
