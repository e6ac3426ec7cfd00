#pragma once
// The short animation of a column's order change: a copy of one colour's sprite travelling from
// its block's old place to the block that now shows it, following that block as the column
// falls, for 175 ms. The player owns three. Main thread only.
//
// Failures: a missing sprite template gives a sprite without animation; the timing still runs.
// Deinit and Recycle may be called any number of times.

#include "Point3.h"

namespace Velmora
{
class Block;
class VornSprite;

class AnimatedBlock final
{
public:
    static const unsigned DURATION_MS = 175;

    // A hidden sprite waiting out of play, in the world manager's table.
    AnimatedBlock();
    // Releases the sprite to the world manager.
    ~AnimatedBlock();
    AnimatedBlock(const AnimatedBlock&) = delete;
    AnimatedBlock& operator=(const AnimatedBlock&) = delete;

    // Colour n from from's sprite to to's, which it follows; not done, not finished.
    virtual void Init(int templateNumber, Block* from, Block* to);
    // Parked out of play.
    virtual void Deinit();
    // Between the start and the target's current point by the time elapsed; finished once
    // 175 ms have passed; then the sprite's own update.
    virtual void Update(unsigned dt);
    virtual void Recycle() { Deinit(); }

    VornSprite* sprite = nullptr;
    Block* target = nullptr;
    Point3<float> start;
    Point3<float> end;
    bool done = true;
    bool finished = true;
    unsigned elapsed = 0;
};
} // namespace Velmora
