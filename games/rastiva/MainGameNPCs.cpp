#include "MainGame.h"

namespace Velmora
{
// Until the NPC kinds come, nothing spawns: the spawn clock only runs.
void MainGame::UpdateSpawns(unsigned ms)
{
    spawnTime += ms;
    if (spawnTime < spawnFrequency)
    {
        return;
    }
    spawnTime %= spawnFrequency;
}

void MainGame::NPCsUpdate(unsigned) {}

void MainGame::NPCsTally(int counts[BONUS_CLASS_COUNT])
{
    for (int c = 0; c < BONUS_CLASS_COUNT; c++)
    {
        counts[c] = 0;
    }
    npcs.clear();
}

int MainGame::NPCIndexGet(const VornSprite*) const
{
    return -1;
}

void MainGame::NPCRetire(int, bool) {}
} // namespace Velmora
