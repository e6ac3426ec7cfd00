// A build that keeps the debug checks on (VELMORA_ASSERTIONS) runs every test, game and replay
// with them: each library that has such checks says whether it was compiled with them, and every
// one must. A build without them has no such test.
#include "DebugChecks.h"
#include "KitChecks.h"

#include <gtest/gtest.h>

using namespace Velmora;

namespace
{
#if VELMORA_ASSERTIONS
TEST(DebugChecksTest, EveryLibraryWithDebugChecksWasCompiledWithThem)
{
    EXPECT_TRUE(CoreDebugChecksCheck()) << "the engine core (JSON values' refused hand-overs)";
    EXPECT_TRUE(KitDebugChecksCheck()) << "the games' kit (the tables' sweeps and clears, the pools' counts)";
}
#endif
} // namespace
