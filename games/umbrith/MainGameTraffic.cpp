// MainGame's lanes: the spawn cubes of the level and the traffic they feed.
#include "GameAccess.h"
#include "MainGame.h"
#include "SpawnCube.h"
#include "TableSweep.h"
#include "Traffic.h"
#include "Vorn/VornCubeOpenGL.h"

namespace Velmora
{
void MainGame::SpawnCubesInit()
{
    Table<VornCubeOpenGL*>& cubes = World().cubes;
    for (int i = 0; i < cubes.SizeGet(); ++i)
    {
        VornCubeOpenGL* cube = cubes[i];
        if (cube && SpawnCube::NumberCheck(cube->templateNumber))
        {
            SpawnCube* spawnCube = new SpawnCube;
            spawnCube->Init(cube);
            spawnCubes.push_back(spawnCube);
        }
    }
}

void MainGame::SpawnCubesClear()
{
    TableClear(spawnCubes, ObjectDelete);
}

void MainGame::LanesPreRun()
{
    // The vehicles at their own speed: the traffic factor is left out.
    Traffic::PreRun(spawnCubes);
}

void MainGame::SpawnCubesUpdate(unsigned dt)
{
    for (SpawnCube* spawnCube : spawnCubes)
    {
        spawnCube->Update(dt);
    }
}

void MainGame::TrafficStep(unsigned dt, float factor)
{
    Traffic::Step(dt, factor);
}
} // namespace Velmora
