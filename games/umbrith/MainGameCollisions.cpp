// MainGame's touches between the player and the traffic. Stand-in until the lanes come: nothing
// touches the player.
#include "MainGame.h"

namespace Velmora
{
void MainGame::ProcessCollisions() {}
} // namespace Velmora
