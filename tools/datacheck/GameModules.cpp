// Each game's checks of its data set, by the set's name: one line per game.
#include "ConstReader.h"
#include "CorvathConstants.h"
#include "DataCheck.h"
#include "DusmereConstants.h"
#include "PellivarConstants.h"
#include "QuenlowConstants.h"
#include "RastivaConstants.h"
#include "SelvaneConstants.h"
#include "TavelinConstants.h"
#include "UmbrithConstants.h"

namespace Velmora
{
// Umbrith's hopper starts where the map puts its sprite (Numbers 1 to 4), standing on the cube
// there. Corvath's ship flies from its start point; Dusmere's and Pellivar's starts and Rastiva's
// start cube are their own checks'; the other games start nowhere the level files say.
const VornStartRule START_UMBRITH = {VornStartRule::SPRITE, 1, 4};

// clang-format off
const DataCheckGame DATA_CHECK_GAMES[] = {
    {"tavelin", TavelinConstants::Check, {}},
    {"corvath", CorvathConstants::Check, {}},
    {"dusmere", DusmereConstants::Check, {}},
    {"pellivar", PellivarConstants::Check, {}},
    {"quenlow", QuenlowConstants::Check, {}},
    {"rastiva", RastivaConstants::Check, {}},
    {"selvane", SelvaneConstants::Check, {}},
    {"umbrith", UmbrithConstants::Check, START_UMBRITH},
};
// clang-format on
const int DATA_CHECK_GAME_COUNT = sizeof(DATA_CHECK_GAMES) / sizeof(DATA_CHECK_GAMES[0]);
} // namespace Velmora
