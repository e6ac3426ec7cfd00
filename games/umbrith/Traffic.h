#pragma once
// The lanes' traffic: the spawn cubes' tries and the movement of every vehicle (world sprite
// Numbers 100 to 126) and log (150 and 151) along its Skills speeds (Skills[0] on x, Skills[1] on
// z, units per second); a vehicle's speed is scaled by the traffic factor, a log's never. A
// vehicle or log that moves off the cubes (out of the grid or over an empty cell) is released to
// the world manager. Other world sprites are untouched; sprites released before are skipped. Works
// on the world manager (World()); main thread only.
//
// Failures: none; without a level nothing moves.

#include "UmbrithIds.h"
#include "UmbrithLane.h"

namespace Velmora
{
class VornSprite;

class Traffic
{
public:
    // The lanes' pre-run at a level start: rounds of PRE_RUN_STEP ms.
    static constexpr int PRE_RUN_ROUNDS = UmbrithLane::PRE_RUN_ROUNDS;
    static constexpr unsigned PRE_RUN_STEP = UmbrithLane::PRE_RUN_STEP;

    static bool VehicleCheck(int number)
    {
        return number >= UmbrithIds::NUMBER_VEHICLE_FIRST && number <= UmbrithIds::NUMBER_VEHICLE_LAST;
    }
    static bool LogCheck(int number)
    {
        return number == UmbrithIds::NUMBER_LOG_ALONG_X || number == UmbrithIds::NUMBER_LOG_ALONG_Z;
    }

    // Every vehicle and log moved by dt ms, the vehicles at factor times their speed.
    static void Step(unsigned dt, float factor);
    // The spawn cubes' Update(dt) in order, then Step(dt, factor).
    template <class SpawnCubes>
    static void Run(SpawnCubes& spawnCubes, unsigned dt, float factor)
    {
        for (auto* spawnCube : spawnCubes)
        {
            spawnCube->Update(dt);
        }
        Step(dt, factor);
    }
    // The lanes filled as if they had run PRE_RUN_ROUNDS rounds of PRE_RUN_STEP ms,
    // the vehicles at their own speed.
    template <class SpawnCubes>
    static void PreRun(SpawnCubes& spawnCubes)
    {
        for (int round = 0; round < PRE_RUN_ROUNDS; round++)
        {
            Run(spawnCubes, PRE_RUN_STEP, 1.0f);
        }
    }

private:
    static void Move(VornSprite* sprite, float seconds);
};
} // namespace Velmora
