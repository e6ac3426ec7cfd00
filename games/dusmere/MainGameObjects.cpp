// MainGame's level objects: the pools of barrels and dust puffs, the creatures, bones and doors
// made from the level, their updates in each slice and their tear-down.
#include "MainGame.h"

namespace Velmora
{
void MainGame::BarrelsCreate()
{
    // The 32 idle barrels come with their class.
}

void MainGame::DustEffectsCreate()
{
    // The 64 dust puffs come with the barrels.
}

void MainGame::WorldObjectsCreate()
{
    // Monkeys, birds, bones, rhinos and doors come with their classes.
}

void MainGame::LevelObjectsDelete()
{
    // Taken down with the objects' classes.
}

void MainGame::BarrelsReturn()
{
    // Barrels come with their class.
}

void MainGame::BarrelAdd(const Point3<float>&, bool)
{
    // Barrels come with their class.
}

void MainGame::DustParticleEffectAdd(const Point3<float>&)
{
    // The dust puffs come with the barrels.
}

void MainGame::LevelObjectsUpdate(unsigned)
{
    // Monkeys, barrels and doors come with their classes.
}

void MainGame::AnimationsUpdate(unsigned)
{
    // The fly-away animations come with their class.
}

void MainGame::AnimalsUpdate(unsigned)
{
    // Rhinos and birds come with their classes.
}
} // namespace Velmora
