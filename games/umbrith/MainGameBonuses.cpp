// MainGame's bonuses. Stand-ins until the bonuses come: none is made or dropped.
#include "MainGame.h"

namespace Velmora
{
void MainGame::BonusesInit() {}

void MainGame::BonusesClear()
{
    bonuses.clear();
}

void MainGame::BonusDropUpdate(unsigned) {}

void MainGame::BonusesUpdate(unsigned) {}
} // namespace Velmora
