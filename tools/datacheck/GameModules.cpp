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
// The hero of Dusmere and of Pellivar starts at the level's start point, standing on the cube
// there. Corvath's ship flies from its start point; Rastiva and Umbrith start where their own
// checks see; the other games start nowhere the level files say.
const VornStartRule START_POINT = {VornStartRule::POINT, 0, 0};

// clang-format off
const DataCheckGame DATA_CHECK_GAMES[] = {
    {"tavelin", TavelinConstants::Check, {}},
    {"corvath", CorvathConstants::Check, {}},
    {"dusmere", DusmereConstants::Check, START_POINT},
    {"pellivar", PellivarConstants::Check, START_POINT},
    {"quenlow", QuenlowConstants::Check, {}},
    {"rastiva", RastivaConstants::Check, {}},
    {"selvane", SelvaneConstants::Check, {}},
    {"umbrith", UmbrithConstants::Check, {}},
};
// clang-format on
const int DATA_CHECK_GAME_COUNT = sizeof(DATA_CHECK_GAMES) / sizeof(DATA_CHECK_GAMES[0]);
} // namespace Velmora
