// Tests that need a process the earlier tests left as it started (OpenAL's driver not yet chosen,
// the video system not yet started) pass after one that set it up otherwise: they run in a process
// of their own, not skipped.
#include "TestSupport.h"

#include <gtest/gtest.h>

#include <string>

using namespace Velmora;

namespace
{
TEST(SharedProcessTest, ATestThatNeedsAFreshProcessPassesAfterAnotherInOneOfItsOwn)
{
    struct Case
    {
        const char* program;
        // The test that sets the process up, then the one that needs it fresh.
        const char* filter;
        const char* ownProcess;
    } const cases[] = {
        {"soundTests",
         "SoundManagerTest.DeinitStopsAndReleasesEverything:SoundSilentTest."
         "RunsWithoutSoundAndWithoutAnAlert",
         "SoundSilentTest.RunsWithoutSoundAndWithoutAnAlert runs in a process of its own"},
        {"soundTests", "SoundManagerTest.DeinitStopsAndReleasesEverything:SoundCaptureTest.TheToneComesOut",
         "SoundCaptureTest.TheToneComesOut runs in a process of its own"},
        {"platformTests",
         "ScreenWindowTest.WindowIsCentredWithTheGameSize:ScreenTimerPacingTest."
         "FramesArePacedWhenVerticalSyncIsNotAvailable",
         "ScreenTimerPacingTest.FramesArePacedWhenVerticalSyncIsNotAvailable runs in a process of its own"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.filter);
        // Run twice: the second time the test that needs a fresh process comes after the other,
        // whichever order the program runs them in.
        std::string output;
        const int status =
            TestSupport::CommandRun(std::string("'") + VELMORA_BIN_DIR + "/" + c.program +
                                        "' --gtest_repeat=2 --gtest_filter=" + c.filter + " 2>&1",
                                    &output);
        EXPECT_EQ(status, 0) << output;
        int ownProcesses = 0;
        int passes = 0;
        for (const std::string& line : TestSupport::LinesGet(output))
        {
            ownProcesses += line.find(c.ownProcess) != std::string::npos;
            passes += line == "[  PASSED  ] 2 tests.";
        }
        EXPECT_EQ(ownProcesses, 2) << output;
        EXPECT_EQ(passes, 2) << output;
        EXPECT_EQ(output.find("[  SKIPPED ]"), std::string::npos) << output;
    }
}
} // namespace
