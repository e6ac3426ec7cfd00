#pragma once
// An ant: waits for its start delay, then walks down the board in its column, steering around
// obstacles. Main thread only.

#include "Bug.h"

namespace Velmora
{
class Ant final : public Bug
{
public:
    enum AntState
    {
        ANT_STATE_WAITING = 0,
        ANT_STATE_WALKING = 1
    };
    enum Direction
    {
        EAST = 0,
        NORTH_EAST,
        NORTH,
        NORTH_WEST,
        WEST,
        SOUTH_WEST,
        SOUTH,
        SOUTH_EAST
    };

    using Bug::Init;
    // stub until merged
    void Init(const Point3<float>& p, unsigned delay);
    // State 0 is waiting.
    void StateSet(BugState state) override;
    // Deinit, then back to the ant pool (and out of its column).
    void Recycle() override;
    void DirectionSet(Direction direction) { heading = direction; }
    void AnimationSet(const char* name) { animationCurrent = name; }

    const char* animationCurrent = nullptr;
    AntState antState = ANT_STATE_WAITING;
    unsigned startDelay = 0;
    Point3<float> startPosition;
    Direction heading = SOUTH;
    Direction headingSaved = SOUTH;
};
} // namespace Velmora
