// The program "tavelin" whose save folder cannot be made (its data folder lies under a file), on
// a private X server of its own with alerts on standard error: one alert as it starts, naming the
// folder and why on a line of its own; screenshots asked for (F9) until the main menu's Quit has
// ended the program add none.
#include "DisplayTestSupport.h"
#include "Memory.h"
#include "ProgramDriver.h"
#include "ProgramShots.h"
#include "TestSupport.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <thread>

using namespace Velmora;

namespace
{
void X(const std::string& command)
{
    EXPECT_EQ(TestSupport::CommandRun("xdotool " + command + " >/dev/null 2>&1"), 0) << command;
}

void Pause(int milliseconds)
{
    std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds));
}

size_t CountOf(const std::string& text, const std::string& part)
{
    size_t count = 0;
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1))
    {
        ++count;
    }
    return count;
}

TEST(SaveFolderAlertTest, AnUnusableSaveFolderIsToldInOneAlertAsTheProgramStarts)
{
    QuibMemoryInit();
    TestSupport::PrivateDisplay display{TestSupport::ProgramScreenGet()};
    ASSERT_TRUE(display.StartedCheck()) << "Xvfb did not start";
    TestSupport::TemporaryFolder home;
    TestSupport::FileWrite(home.PathGet() + "file", "x");
    const std::string dataHome = home.PathGet() + "file/data";
    TestSupport::Rect quit;
    ASSERT_TRUE(TestSupport::LayoutRectGet(
        VELMORA_BIN_DIR "/../share/velmora/tavelin/Graphics/GUI/MainMenu/Widgets.json", "Exit", &quit));
    const std::string outputPath = home.PathGet() + "out.txt";
    TestSupport::ProgramDriver program;
    ASSERT_TRUE(program.Start(VELMORA_BIN_DIR "/tavelin",
                              {"HOME=" + home.PathGet(), "XDG_DATA_HOME=" + dataHome, "SDL_VIDEODRIVER=x11",
                               "ALSOFT_DRIVERS=null", "VELMORA_ALERTS=stderr",
                               "LSAN_OPTIONS=suppressions=" VELMORA_SOURCE_DIR "/scripts/lsan.supp"},
                              outputPath));
    ASSERT_TRUE(program.WindowAwait("Tavelin")) << TestSupport::FileRead(outputPath);

    // F9, then a click on Quit (a click taken before the main menu stands does nothing), until the
    // program has ended: the screenshots asked for before the click that ended it were taken in.
    const bool ended = TestSupport::ProgramDriver::Await(
        [&]
        {
            X("key F9");
            Pause(300);
            X("mousemove_relative -- -3000 -3000");
            Pause(200);
            X("mousemove_relative -- " + std::to_string(quit.CentreX()) + " " +
              std::to_string(quit.CentreY()));
            Pause(300);
            X("click 1");
            return TestSupport::ProgramDriver::Await([&] { return !program.RunningCheck(); }, 10.0);
        });
    ASSERT_TRUE(ended) << TestSupport::FileRead(outputPath);
    EXPECT_EQ(program.Wait(), 0);

    const std::string output = TestSupport::FileRead(outputPath);
    EXPECT_EQ(CountOf(output, "Warning -- "), 1u) << output;
    EXPECT_NE(output.find("Warning -- FileManagerStdio::PersistenceFileManagerInit -- Failed to create the "
                          "grandparent of the game's persistence folder: \"" +
                          dataHome + "\" (Not a directory); nothing is saved\n"),
              std::string::npos)
        << output;
}
} // namespace
