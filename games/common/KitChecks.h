#pragma once
// The games' kit's debug checks, those a release build leaves out: the checks of its templates
// (TableSweep, Pool), compiled into every game, follow whether the kit itself was compiled with
// them (KitChecks.cpp without NDEBUG), not the build of the file that uses them. KIT_ASSERT is an
// assertion (QUIB_ASSERT's report and stop) while they are on, and evaluates nothing while they
// are off. Any thread.

#include "Debug.h"
#include "DebugChecks.h"

namespace Velmora
{
// Whether the kit was compiled with its debug checks (see CoreDebugChecksCheck).
bool KitDebugChecksCheck();
} // namespace Velmora

#define KIT_ASSERT(expression)                                                                               \
    ((!::Velmora::KitDebugChecksCheck() || (expression))                                                     \
         ? (void)0                                                                                           \
         : ::Velmora::DebugAssertFail(#expression, __func__, __FILE__, __LINE__))
