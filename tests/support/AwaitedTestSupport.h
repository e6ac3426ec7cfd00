#pragma once
// The games' fixtures' check after each test of a game that waits out animations
// (AwaitedAnimation): the game waited out none that its list lacks. The kit notes such an
// animation only where it was compiled with its debug checks (KitDebugChecksCheck), so only
// there is it checked; a release build notes none. Main thread only.

#include "AwaitedAnimation.h"
#include "KitChecks.h"

#include <gtest/gtest.h>

namespace Velmora
{
namespace TestSupport
{
// Checks the note where the kit keeps it, then takes the game's list back (ListHand with none).
inline void AwaitedListRelease()
{
    if (KitDebugChecksCheck())
    {
        EXPECT_EQ(AwaitedAnimation::UnlistedGet(), nullptr)
            << "an animation the game waits out is not in its list";
    }
    AwaitedAnimation::ListHand(nullptr, 0);
}
} // namespace TestSupport
} // namespace Velmora
