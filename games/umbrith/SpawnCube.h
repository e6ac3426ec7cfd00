#pragma once
// A lane feeder: a world cube of Number 1 to 24 (vehicles) or 26 to 41 (logs). Its Number gives
// the direction its vehicles or logs move and the record of the level's arrow data that times and
// speeds them. Once the lane has run delay milliseconds it tries to spawn, and a try spawns chance
// times in 100; the next try comes delay ms after a spawn and min(delay, 1000) ms after a failed
// try (UmbrithLane, which the level check reads too).
// A spawned vehicle or log is a world sprite of the world manager, put on the cube's top a quarter
// cube width towards +z, with its speed in the Skills entry of its direction's axis (see Traffic).
// A lane of speed 0 makes one vehicle or log, which stands where it spawned, and then no more, so
// standing items never pile up. The spawn cubes are owned by the playing screen's list spawnCubes,
// their cubes by the world manager. Main thread only.
//
// Failures: a Number outside both ranges fails an assertion in Init. A template the level lacks
// spawns nothing (a developer message); the timer runs on as after a spawn. Update before Init,
// or after Deinit, does nothing. Deinit may be called any number of times.

#include "UmbrithIds.h"
#include "UmbrithLane.h"
#include "UmbrithLevelData.h"

namespace Velmora
{
class VornCubeOpenGL;
class VornSprite;

class SpawnCube
{
public:
    static constexpr int CAR_FIRST = UmbrithIds::CUBE_CAR_SPAWN_FIRST;
    static constexpr int CAR_LAST = UmbrithIds::CUBE_CAR_SPAWN_LAST;
    static constexpr int LOG_FIRST = UmbrithIds::CUBE_LOG_SPAWN_FIRST;
    static constexpr int LOG_LAST = UmbrithIds::CUBE_LOG_SPAWN_LAST;
    // The longest wait before a failed try is repeated.
    static constexpr int RETRY_MAX = UmbrithLane::RETRY_MAX;

    // Whether a cube Number makes a spawn cube.
    static bool NumberCheck(int number)
    {
        return (number >= CAR_FIRST && number <= CAR_LAST) || (number >= LOG_FIRST && number <= LOG_LAST);
    }

    // Kind, direction and record from the cube's Number and the playing screen's arrow data.
    void Init(VornCubeOpenGL* vornCube);
    // The same with the records given: carData holds MAX_CAR_DATA_COUNT records, logData
    // MAX_LOG_DATA_COUNT.
    void Init(VornCubeOpenGL* vornCube, const ArrowData* carData, const ArrowData* logData);
    // The timer and, when a try is due, the try.
    void Update(unsigned dt);
    // Forgets the cube.
    void Deinit() { cube = nullptr; }

    // The sprite a successful try makes; null without the template.
    VornSprite* Spawn();

    VornCubeOpenGL* cube = nullptr;
    int isCar = 0;
    // 0 towards -z, 1 towards +z, 2 towards +x, 3 towards -x.
    int direction = 0;
    int delay = 0;
    int chance = 0;
    int speed = 0;
    // Milliseconds towards the next try, which is due when the timer reaches delay.
    unsigned timer = 0;
    // A lane of speed 0 has made its one standing vehicle or log.
    bool standingMade = false;
};
} // namespace Velmora
