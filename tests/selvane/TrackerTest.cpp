// The column's sideways keys: a report at the press, then one each time a further 250 ms of
// holding have passed.
#include "Player.h"

#include <gtest/gtest.h>

#include <vector>

using namespace Velmora;

namespace
{
// The frames (of ms each, from the press at 0) in which a tracker held throughout reports.
std::vector<unsigned> ReportTimes(HoldTracker* tracker, unsigned ms, unsigned until)
{
    std::vector<unsigned> times;
    for (unsigned t = 0; t <= until; t += ms)
    {
        if (tracker->Update(ms, true))
        {
            times.push_back(t);
        }
    }
    return times;
}

TEST(TrackerTest, SidewaysKeysReportAtThePressAndEvery250MsWhileHeld)
{
    Player& player = Player::instance;
    player.LevelInit();
    // The press, then the first frame past each further 250 ms.
    EXPECT_EQ(ReportTimes(&player.moveRightTracker, 10, 800), (std::vector<unsigned>{0, 260, 520, 780}));
    EXPECT_EQ(ReportTimes(&player.moveLeftTracker, 1, 600), (std::vector<unsigned>{0, 251, 502}));
    // A release starts again at the press.
    player.moveRightTracker.Update(10, false);
    EXPECT_TRUE(player.moveRightTracker.Update(10, true));
    EXPECT_FALSE(player.moveRightTracker.Update(240, true));
    EXPECT_TRUE(player.moveRightTracker.Update(20, true));
    EXPECT_EQ(player.state, Player::PLAYER_WAITING);
}
} // namespace
