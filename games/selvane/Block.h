#pragma once
// One coloured cell of Selvane's board: a pooled object owning a world sprite. It falls with the
// column (moved by the player's column), rests in a cell, drops after a clear (one second
// however far) and is cleared or wiped with its stage. Cells and world points follow the board:
// a block resting in cell (c, r) stands at x = (c + 2) C + w / 2, y = 0, z = (r + 1) C (C the cube
// size, w the sprite's width), and its row follows its depth as trunc(z / C) - 1. The screen
// pools 256 of them. Main thread only.
//
// Failures: a missing sprite template gives a sprite without animation (the sprite's own
// warning); the block still keeps its cell. Deinit and Recycle may be called any number of times.

#include "Point2.h"
#include "Point3.h"

namespace Velmora
{
class VornSprite;

class Block final
{
public:
    enum BlockState
    {
        // In the pool, resting on the board or falling with the column.
        BLOCK_IDLE = 0,
        // Dropping after a clear.
        BLOCK_DROPPING = 1
    };
    // A drop lasts this long however many cells it covers.
    static const unsigned DROP_MS = 1000;

    // A hidden sprite waiting out of play, in the world manager's table.
    Block();
    // Releases the sprite to the world manager (it deletes it).
    ~Block();
    Block(const Block&) = delete;
    Block& operator=(const Block&) = delete;

    // Colour by template Number n: the column's falling speed, not recycled, the sprite made
    // from the template and parked out of play, idle.
    virtual void Init(int templateNumber);
    // No speed; parked out of play.
    virtual void Deinit();
    // A drop's step (dropping only), then the sprite's own update.
    virtual void Update(unsigned dt);
    // s 1 starts a drop of dropCells cells from the sprite's point.
    virtual void StateSet(BlockState s);
    virtual void Recycle() { Deinit(); }

    // The column's fall by dt at its speed, four times as far when fast; the row follows.
    void MoveDown(unsigned dt, bool fast);
    // The same by a distance in world units.
    void MoveDownBy(float distance);
    // The fall of dt at speed, four times as far when fast.
    static float FallDistanceGet(float speed, unsigned dt, bool fast);
    void MoveRight();
    void MoveLeft();
    // Whether the sprite has passed the middle of its cell.
    bool OverHalf() const;
    // The resting point of the cell and the cell as the grid position.
    void GridPositionSet(const Point2<int>& cell);
    // The template Number the block shows.
    int TemplateNumberGet() const;
    // The sprite's point (x, altitude, depth).
    Point3<float> PositionGet() const;
    void PositionSet(const Point3<float>& p);
    void VisibleSet(bool visible);
    // Hidden at the point where blocks that left the board wait; flagged for the pool.
    void RecycleRequest();

    // The resting point of a cell for a sprite of width w.
    static Point3<float> CellPositionGet(const Point2<int>& cell, float w);
    // The row a depth lies in.
    static int RowFromDepthGet(float z);
    // The cube size in world units (from the screen's constants).
    static float CubeSizeGet();

    BlockState state = BLOCK_IDLE;
    VornSprite* sprite = nullptr;
    Point3<float> velocity;
    Point2<int> gridPosition;
    Point3<float> dropStart;
    Point3<float> dropEnd;
    int dropCells = 0;
    unsigned dropTime = 0;
    bool recycleRequested = false;
};
} // namespace Velmora
