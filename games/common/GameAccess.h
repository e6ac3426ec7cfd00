#pragma once
// The one world manager, World(), spelled so in every game and in the kit. The rest of what a
// game's objects reach is declared in the game's own headers, for its own types:
// - GameConstants.h: Constants(), the game's constants record as its playing screen read it
//   (defined by the game's MainGame.cpp), so an object reads Constants().GAME_AREA without
//   including MainGame.h;
// - the game's ids header (<Game>Ids.h): its sound ids and template Numbers, which the playing
//   screen inherits;
// - MainGame.h and Player.h: the playing screen and the player themselves, MainGame::instance
//   and Player::instance.
// Never fails. Main thread only.

#include "Vorn/VornManagerOpenGL.h"

namespace Velmora
{
inline VornManagerOpenGL& World()
{
    return VornManagerOpenGL::instance;
}
} // namespace Velmora
