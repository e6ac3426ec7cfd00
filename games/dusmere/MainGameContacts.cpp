// MainGame's contacts that involve the creatures and riding: keys, bones and gems, rhinos and
// birds touched by the hero, and the walls a ridden rhino breaks.
#include "MainGame.h"

namespace Velmora
{
void MainGame::CreatureCollide(VornSprite*)
{
    // Keys, bones, gems, rhinos and birds come with their classes.
}

void MainGame::WallsBreak(VornCubeCommon*)
{
    // Breaking walls comes with riding.
}
} // namespace Velmora
