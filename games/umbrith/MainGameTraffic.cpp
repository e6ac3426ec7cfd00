// MainGame's lanes: spawn cubes and the traffic they feed. Stand-ins until the lanes come: no
// spawn cube is made and nothing moves.
#include "MainGame.h"

namespace Velmora
{
void MainGame::SpawnCubesInit() {}

void MainGame::SpawnCubesClear()
{
    spawnCubes.clear();
}

void MainGame::LanesPreRun() {}

void MainGame::SpawnCubesUpdate(unsigned) {}

void MainGame::TrafficStep(unsigned, float) {}
} // namespace Velmora
