// The check every game's replay test makes of its plays: two plays agree only when their state
// hashes agree in every frame and those hashes follow the play; a hash that stays the same (a
// fixture without one gives 0) is refused however well the plays agree.
#include "GameTestSupport.h"

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <vector>

using namespace Velmora;
using namespace Velmora::TestSupport;

namespace
{
struct ReplayChecks : GameFixture
{
    using GameFixture::ReplayAgreesCheck;
};

Replay PlayOf(const std::vector<uint64_t>& hashes)
{
    Replay play;
    play.hashes = hashes;
    return play;
}

TEST(ReplayCheckTest, HashesFollowThePlayWhenMoreThanHalfTheFramesDiffer)
{
    struct Case
    {
        std::vector<uint64_t> hashes;
        bool vary;
    } cases[] = {
        {{1, 2, 3, 4, 5, 6}, true},  {{1, 1, 2, 3, 4, 5}, true},
        {{7, 7, 7, 8, 8, 9}, false}, // half
        {{0, 0, 0, 0}, false},       {{}, false},
    };
    for (const Case& c : cases)
    {
        EXPECT_EQ(PlayOf(c.hashes).HashesVaryCheck(), c.vary) << ::testing::PrintToString(c.hashes);
    }
}

TEST(ReplayCheckTest, PlaysAgreeOnlyFrameByFrameAndOnHashesThatFollowThePlay)
{
    const Replay first = PlayOf({1, 2, 3, 4, 5, 6});
    ReplayChecks::ReplayAgreesCheck(first, PlayOf({1, 2, 3, 4, 5, 6}), "the same");
    EXPECT_NONFATAL_FAILURE(ReplayChecks::ReplayAgreesCheck(first, PlayOf({1, 2, 3, 9, 5, 6}), "the other"),
                            "the other played differently");
    EXPECT_NONFATAL_FAILURE(ReplayChecks::ReplayAgreesCheck(first, PlayOf({1, 2, 3, 4, 5}), "the shorter"),
                            "the shorter played differently");
    const Replay still = PlayOf({0, 0, 0, 0, 0, 0});
    EXPECT_NONFATAL_FAILURE(ReplayChecks::ReplayAgreesCheck(still, still, "the same"),
                            "does not follow the play");
}
} // namespace
