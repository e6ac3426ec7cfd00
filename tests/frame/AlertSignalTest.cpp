// A program showing its first warning in a message box (on a private X server) still ends on
// SIGTERM and SIGINT, by the signal, and the box goes with it.
#include "DisplayTestSupport.h"
#include "ProgramDriver.h"
#include "TestSupport.h"

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <string>
#include <thread>

using namespace Velmora;

namespace
{
bool WarningBoxShownCheck()
{
    return TestSupport::CommandRun("xwininfo -name Warning >/dev/null 2>&1") == 0;
}

// Taps F9 in the focused window: a screenshot asked for with no save folder warns.
void ScreenshotAsk()
{
    TestSupport::CommandRun("xdotool keydown F9 >/dev/null 2>&1");
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    TestSupport::CommandRun("xdotool keyup F9 >/dev/null 2>&1");
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
}

TEST(AlertSignalTest, SignalEndsAProgramWaitingOnItsWarningBox)
{
    for (int signalNumber : {SIGTERM, SIGINT})
    {
        SCOPED_TRACE(signalNumber);
        TestSupport::PrivateDisplay display{"1024x768x24"};
        ASSERT_TRUE(display.StartedCheck()) << "Xvfb did not start";
        TestSupport::TemporaryFolder home;
        // A save path of 259 characters ("<data home>/Velmora/Tavelin") fits the path buffer but not
        // a root: the program starts without a save folder and says nothing until a save.
        std::string dataHome = home.PathGet() + "data";
        dataHome += std::string(243 - dataHome.size(), 'd');
        const std::string outputPath = home.PathGet() + "out.txt";
        TestSupport::ProgramDriver program;
        ASSERT_TRUE(program.Start(VELMORA_BIN_DIR "/tavelin",
                                  {"HOME=" + home.PathGet(), "XDG_DATA_HOME=" + dataHome,
                                   "SDL_VIDEODRIVER=x11", "ALSOFT_DRIVERS=null", "VELMORA_ALERTS=",
                                   "LSAN_OPTIONS=suppressions=" VELMORA_SOURCE_DIR "/scripts/lsan.supp"},
                                  outputPath));
        ASSERT_TRUE(program.WindowAwait("Tavelin")) << TestSupport::FileRead(outputPath);
        ASSERT_TRUE(TestSupport::ProgramDriver::Await(
            [&]
            {
                ScreenshotAsk();
                return WarningBoxShownCheck() || !program.RunningCheck();
            }))
            << TestSupport::FileRead(outputPath);
        ASSERT_TRUE(WarningBoxShownCheck()) << TestSupport::FileRead(outputPath);
        ASSERT_TRUE(program.Signal(signalNumber));
        EXPECT_TRUE(TestSupport::ProgramDriver::Await([&] { return !program.RunningCheck(); }))
            << "still waiting on its warning box";
        EXPECT_TRUE(TestSupport::ProgramDriver::Await([] { return !WarningBoxShownCheck(); }))
            << "the box outlived the program";
    }
}
} // namespace
