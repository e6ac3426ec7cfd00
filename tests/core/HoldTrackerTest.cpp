#include "HoldTracker.h"

#include <gtest/gtest.h>
#include <vector>

using namespace Velmora;

namespace
{
// The frames (counted from the press) at which the tracker fires when held for frameCount frames
// of the given length.
std::vector<int> FiringsGet(HoldTracker& tracker, unsigned frameMilliseconds, int frameCount)
{
    std::vector<int> firings;
    for (int frame = 0; frame < frameCount; ++frame)
    {
        if (tracker.Update(frameMilliseconds, true))
        {
            firings.push_back(frame);
        }
    }
    return firings;
}

TEST(HoldTrackerTest, PressDelayThenRepeat)
{
    HoldTracker tracker;
    // 16 ms frames: at the press, at 512 ms (more than 500 subtracted), then every 64 ms.
    EXPECT_EQ(FiringsGet(tracker, 16, 45), (std::vector<int>{0, 32, 36, 40, 44}));
    EXPECT_EQ(tracker.fireCount, 5);
    EXPECT_FALSE(tracker.Update(16, false));
    EXPECT_EQ(tracker.fireCount, 0);
    EXPECT_FALSE(tracker.held);
    // Exactly 500 ms is not enough: the remaining time must fall below 0.
    EXPECT_EQ(FiringsGet(tracker, 100, 8), (std::vector<int>{0, 6, 7}));
}

TEST(HoldTrackerTest, SettingsAndLongFrames)
{
    HoldTracker tracker;
    tracker.fireOnPress = false;
    EXPECT_FALSE(tracker.Update(16, true)) << "no firing on the press frame";
    EXPECT_TRUE(tracker.Update(600, true)) << "a long frame fires at once";
    EXPECT_EQ(tracker.remaining, 50) << "the overshoot is dropped";
    EXPECT_FALSE(tracker.Update(50, true));
    EXPECT_TRUE(tracker.Update(1, true));
    // A frame far longer than int milliseconds still fires once.
    EXPECT_TRUE(tracker.Update(4000000000u, true));
    EXPECT_EQ(tracker.fireCount, 3);

    tracker.Reset();
    tracker.initialDelay = 100;
    tracker.repeatInterval = 10;
    EXPECT_EQ(FiringsGet(tracker, 30, 8), (std::vector<int>{0, 4, 5, 6, 7}));
    EXPECT_EQ(tracker.initialDelay, 100);
    tracker.Reset();
    EXPECT_EQ(tracker.initialDelay, 500);
    EXPECT_EQ(tracker.repeatInterval, 50);
    EXPECT_TRUE(tracker.fireOnPress);
}
} // namespace
