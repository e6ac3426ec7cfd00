/*
 * Turns a spawn cube's Number into its lane, then gives that lane's grid steps, timer restart and
 * spawn point. Results depend only on the arguments and constants, so calls need no order.
 */
#include "UmbrithLane.h"

#include "UmbrithIds.h"

namespace Velmora
{
namespace
{
// By direction: 0 towards -z, 1 towards +z, 2 towards +x, 3 towards -x.
const int LANE_COLUMN_STEPS[UmbrithLane::DIRECTION_COUNT] = {0, 0, 1, -1};
// Each direction steps in just one of the two tables; SignGet adds both steps, so a diagonal entry
// would break it.
const int LANE_ROW_STEPS[UmbrithLane::DIRECTION_COUNT] = {-1, 1, 0, 0};
} // namespace

UmbrithLane::Kind UmbrithLane::KindGet(int number)
{
    Kind kind;
    if (number >= UmbrithIds::CUBE_CAR_SPAWN_FIRST && number <= UmbrithIds::CUBE_CAR_SPAWN_LAST)
    {
        kind.car = true;
        // Four Numbers in a row share a record: the first plus 6 gives direction 2, record 1.
        kind.direction = (number - UmbrithIds::CUBE_CAR_SPAWN_FIRST) % DIRECTION_COUNT;
        kind.record = (number - UmbrithIds::CUBE_CAR_SPAWN_FIRST) / DIRECTION_COUNT;
    }
    else if (number >= UmbrithIds::CUBE_LOG_SPAWN_FIRST && number <= UmbrithIds::CUBE_LOG_SPAWN_LAST)
    {
        kind.direction = (number - UmbrithIds::CUBE_LOG_SPAWN_FIRST) % DIRECTION_COUNT;
        kind.record = (number - UmbrithIds::CUBE_LOG_SPAWN_FIRST) / DIRECTION_COUNT;
    }
    return kind;
}

int UmbrithLane::ColumnStepGet(int direction)
{
    return direction >= 0 && direction < DIRECTION_COUNT ? LANE_COLUMN_STEPS[direction] : 0;
}

int UmbrithLane::RowStepGet(int direction)
{
    return direction >= 0 && direction < DIRECTION_COUNT ? LANE_ROW_STEPS[direction] : 0;
}

unsigned UmbrithLane::TimerAfterTryGet(int delay, bool spawned)
{
    // A spawn waits the whole delay again; a failed try comes again after min(delay, RETRY_MAX).
    if (spawned)
    {
        return 0;
    }
    // After a failed try, delay 3000 restarts at 2000, leaving 1000 ms; delay 800 restarts at 0,
    // as a negative difference would wrap.
    return delay > RETRY_MAX ? static_cast<unsigned>(delay - RETRY_MAX) : 0;
}

Point3<float> UmbrithLane::SpawnPointGet(const Point3<float>& centre, float cubeWidth)
{
    // The shift is along +z whatever the lane's direction: 10 for cubes 40 wide.
    return Point3<float>(centre.x, centre.y, centre.z + FRONT_SHARE * cubeWidth);
}
} // namespace Velmora
