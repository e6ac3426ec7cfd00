#pragma once
// What a game's objects reach, spelled the same in every game:
// - World(): the one world manager, VornManagerOpenGL::instance.
// - Constants(): the game's constants record as its playing screen read it. Each game's
//   GameConstants.h declares it for its own record and its MainGame.cpp defines it, so an object
//   reads Constants().GAME_AREA without including MainGame.h.
// - The playing screen and the player themselves: MainGame::instance and Player::instance.
// Never fails. Main thread only.

#include "Vorn/VornManagerOpenGL.h"

namespace Velmora
{
inline VornManagerOpenGL& World()
{
    return VornManagerOpenGL::instance;
}
} // namespace Velmora
