// Tests that need a process the earlier tests left as it started (OpenAL's driver not yet chosen,
// the video system not yet started) fail when run after one that set it up otherwise: a skip
// would pass unseen.
#include "TestSupport.h"

#include <gtest/gtest.h>

#include <string>

using namespace Velmora;

namespace
{
TEST(SharedProcessTest, ATestThatNeedsAFreshProcessFailsAfterAnotherInstead)
{
    struct Case
    {
        const char* program;
        // The test that sets the process up, then the one that needs it fresh.
        const char* filter;
        const char* said;
    } const cases[] = {
        {"soundTests",
         "SoundManagerTest.DeinitStopsAndReleasesEverything:SoundSilentTest."
         "RunsWithoutSoundAndWithoutAnAlert",
         "OpenAL runs on another driver in this process, chosen by an earlier test"},
        {"platformTests",
         "ScreenWindowTest.WindowIsCentredWithTheGameSize:ScreenTimerPacingTest."
         "FramesArePacedWhenVerticalSyncIsNotAvailable",
         "an earlier test of this process started the video system"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.program);
        std::string output;
        const int status = TestSupport::CommandRun(std::string("'") + VELMORA_BIN_DIR + "/" + c.program +
                                                       "' --gtest_filter=" + c.filter + " 2>&1",
                                                   &output);
        EXPECT_NE(status, 0) << output;
        EXPECT_NE(output.find(c.said), std::string::npos) << output;
        EXPECT_NE(output.find("1 FAILED TEST"), std::string::npos) << output;
        EXPECT_EQ(output.find("[  SKIPPED ]"), std::string::npos) << output;
    }
}
} // namespace
