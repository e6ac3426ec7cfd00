// Each game's checks of its data set, by the set's name: one line per game.
#include "ConstReader.h"
#include "CorvathAwaited.h"
#include "CorvathConstants.h"
#include "CorvathFiles.h"
#include "DataCheck.h"
#include "DusmereAwaited.h"
#include "DusmereConstants.h"
#include "DusmereFiles.h"
#include "LevelDataPaths.h"
#include "PellivarConstants.h"
#include "PellivarFiles.h"
#include "QuenlowAwaited.h"
#include "QuenlowConstants.h"
#include "QuenlowFiles.h"
#include "RastivaConstants.h"
#include "RastivaFiles.h"
#include "SelvaneConstants.h"
#include "SelvaneFiles.h"
#include "TavelinAwaited.h"
#include "TavelinConstants.h"
#include "TavelinFiles.h"
#include "UmbrithConstants.h"
#include "UmbrithFiles.h"

namespace Velmora
{
// The start of a game whose own checks see where its player starts: the level check leaves it
// alone.
const VornStartRule START_OWN = {VornStartRule::OWN, 0, 0};

// clang-format off
const DataCheckGame DATA_CHECK_GAMES[] = {
    {"tavelin", TavelinConstants::Check, {}, nullptr, TavelinAwaited::LIST, TavelinAwaited::COUNT,
     &TavelinFiles::FILES},
    {"corvath", CorvathConstants::Check, START_OWN, nullptr, CorvathAwaited::LIST, CorvathAwaited::COUNT,
     &CorvathFiles::FILES},
    {"dusmere", DusmereConstants::Check, START_OWN, nullptr, DusmereAwaited::LIST, DusmereAwaited::COUNT,
     &DusmereFiles::FILES},
    {"pellivar", PellivarConstants::Check, START_OWN, nullptr, nullptr, 0, &PellivarFiles::FILES},
    {"quenlow", QuenlowConstants::Check, {}, LevelDataPaths::CountGet,
     QuenlowAwaited::LIST, QuenlowAwaited::COUNT, &QuenlowFiles::FILES},
    {"rastiva", RastivaConstants::Check, {}, LevelDataPaths::CountGet, nullptr, 0, &RastivaFiles::FILES},
    {"selvane", SelvaneConstants::Check, {}, nullptr, nullptr, 0, &SelvaneFiles::FILES},
    {"umbrith", UmbrithConstants::Check, START_OWN, LevelDataPaths::CountGet, nullptr, 0, &UmbrithFiles::FILES},
};
// clang-format on
const int DATA_CHECK_GAME_COUNT = sizeof(DATA_CHECK_GAMES) / sizeof(DATA_CHECK_GAMES[0]);
} // namespace Velmora
