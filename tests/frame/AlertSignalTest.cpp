// A program showing its first warning in a message box (on a private X server) still ends on
// SIGTERM and SIGINT, and the box goes with it.
#include "DisplayTestSupport.h"
#include "ProgramDriver.h"
#include "TestSupport.h"

#include <gtest/gtest.h>

#include <csignal>
#include <string>

using namespace Velmora;

namespace
{
bool WarningBoxShownCheck()
{
    std::string found;
    TestSupport::CommandRun("xdotool search --name '^Warning$' 2>/dev/null", &found);
    return !found.empty();
}

TEST(AlertSignalTest, SignalEndsAProgramWaitingOnItsWarningBox)
{
    for (int signalNumber : {SIGTERM, SIGINT})
    {
        SCOPED_TRACE(signalNumber);
        TestSupport::PrivateDisplay display{"1024x768x24"};
        ASSERT_TRUE(display.StartedCheck()) << "Xvfb did not start";
        TestSupport::TemporaryFolder home;
        // The save folder cannot be made under a file: the first warning of the run.
        TestSupport::FileWrite(home.PathGet() + "file", "x");
        TestSupport::ProgramDriver program;
        ASSERT_TRUE(program.Start(VELMORA_BIN_DIR "/tavelin",
                                  {"HOME=" + home.PathGet(), "XDG_DATA_HOME=" + home.PathGet() + "file/data",
                                   "SDL_VIDEODRIVER=x11", "ALSOFT_DRIVERS=null", "VELMORA_ALERTS=",
                                   "LSAN_OPTIONS=suppressions=" VELMORA_SOURCE_DIR "/scripts/lsan.supp"},
                                  home.PathGet() + "out.txt"));
        ASSERT_TRUE(TestSupport::ProgramDriver::Await(WarningBoxShownCheck))
            << TestSupport::FileRead(home.PathGet() + "out.txt");
        program.Signal(signalNumber);
        EXPECT_TRUE(TestSupport::ProgramDriver::Await([&] { return !program.RunningCheck(); }))
            << "still waiting on its warning box";
        EXPECT_TRUE(TestSupport::ProgramDriver::Await([] { return !WarningBoxShownCheck(); }))
            << "the box outlived the program";
    }
}
} // namespace
