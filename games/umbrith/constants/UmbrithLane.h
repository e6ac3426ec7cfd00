#pragma once
// How a spawn cube runs its lane, as the game's spawn cubes and traffic run it and as the level
// check reads it: the kind, direction and record a cube Number gives; the tries (the first when
// the lane has run delay ms, a failed one again after min(delay, RETRY_MAX) ms, one that spawned
// waiting delay ms again); the lanes' run before a level is shown; where a spawned vehicle or log
// is put on its cube; and the grid step and speed axis of its direction. Constants and pure
// functions; any thread.
//
// Failures: none; KindGet of a Number that makes no spawn cube gives the kind with record -1.

#include "Point3.h"

namespace Velmora
{
struct UmbrithLane
{
    // The longest wait before a failed try is repeated, in ms.
    static constexpr int RETRY_MAX = 1000;
    // The lanes' run at a level start, before the fly-in: rounds of PRE_RUN_STEP ms.
    static constexpr int PRE_RUN_ROUNDS = 1000;
    static constexpr unsigned PRE_RUN_STEP = 50;
    static constexpr unsigned PRE_RUN_TIME = PRE_RUN_ROUNDS * PRE_RUN_STEP;
    // A spawned object stands this share of a cube width in front of its cube's middle.
    static constexpr float FRONT_SHARE = 0.25f;
    static constexpr int DIRECTION_COUNT = 4;

    // A spawn cube's lane: vehicles (car) or logs, the direction its objects move (0 towards -z,
    // 1 towards +z, 2 towards +x, 3 towards -x) and its record of the level's arrow data.
    struct Kind
    {
        bool car = false;
        int direction = 0;
        int record = -1;
    };
    static Kind KindGet(int number);

    // The grid step (columns along x, rows along z) of a direction.
    static int ColumnStepGet(int direction);
    static int RowStepGet(int direction);
    // The Skills entry that holds the speed of a direction (0: x, 1: z) and its sign.
    static int SkillGet(int direction) { return ColumnStepGet(direction) != 0 ? 0 : 1; }
    static int SignGet(int direction) { return ColumnStepGet(direction) + RowStepGet(direction); }

    // A spawn cube's timer after a try at a delay of delay ms, when it spawned and when not.
    static unsigned TimerAfterTryGet(int delay, bool spawned);
    // Where an object spawned on a cube stands, the cube's top centre at centre (mean x of its
    // top corners 0 and 3, mean altitude, mean z of corners 0 and 1), cubes cubeWidth wide.
    static Point3<float> SpawnPointGet(const Point3<float>& centre, float cubeWidth);
};
} // namespace Velmora
