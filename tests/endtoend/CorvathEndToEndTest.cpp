// The program "corvath" on its real data, on a private X server of its own, driven through
// xdotool as a player would: the main menu over its animated background, Play, the fly-in, the
// ship flown with keys held and moved between lanes, every level in turn, the high-score screen
// and back to the main menu, then Quit. Every wait is on something seen in the program's own
// screenshots (F9), each bounded; the screenshots are kept under the build folder in
// "artefacts/endtoend/corvath".
#include "DisplayTestSupport.h"
#include "Memory.h"
#include "ProgramDriver.h"
#include "ProgramShots.h"
#include "TestSupport.h"

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <string>
#include <thread>

using namespace Velmora;
using TestSupport::Rect;
using TestSupport::Shot;

namespace
{
const char* const ARTEFACT_FOLDER = VELMORA_BIN_DIR "/../artefacts/endtoend/corvath";
const char* const LAYOUT_FOLDER = VELMORA_BIN_DIR "/../share/velmora/corvath/Graphics/GUI/";

void Pause(int milliseconds)
{
    std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds));
}

void X(const std::string& command)
{
    EXPECT_EQ(TestSupport::CommandRun("xdotool " + command + " >/dev/null 2>&1"), 0) << command;
}

Rect WidgetRect(const std::string& layer, const std::string& path)
{
    Rect rect;
    EXPECT_TRUE(TestSupport::LayoutRectGet(LAYOUT_FOLDER + layer + "/Widgets.json", path, &rect))
        << layer << "." << path;
    return rect;
}

class CorvathEndToEndTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        QuibMemoryInit();
        ASSERT_TRUE(display.StartedCheck()) << "Xvfb did not start";
        saveFolder = home.PathGet() + "data/Velmora/Corvath/";
        TestSupport::CommandRun(std::string("rm -rf '") + ARTEFACT_FOLDER + "' && mkdir -p '" +
                                ARTEFACT_FOLDER + "'");
    }
    void TearDown() override
    {
        TestSupport::CommandRun("xdotool keyup Left Right Up Down space a z Escape >/dev/null 2>&1");
    }

    std::string Output() { return TestSupport::FileRead(home.PathGet() + "out.txt"); }

    Shot Await(const std::function<bool(const Shot&)>& ready, const char* what, double seconds = 60.0)
    {
        bool met = false;
        Shot shot = shots.Await(ready, seconds, &met);
        if (!met)
        {
            ADD_FAILURE() << "never saw " << what << "\n" << Output();
        }
        return shot;
    }
    // The next shot in which rect holds still against the shot before it.
    Shot AwaitStill(const Rect& rect, const std::function<bool(const Shot&)>& ready, const char* what,
                    double seconds = 60.0)
    {
        Shot previous;
        return Await(
            [&](const Shot& s)
            {
                const bool still = s.ChangedShare(previous, rect, 1, 12) < 0.005;
                previous = s;
                return still && ready(s);
            },
            what, seconds);
    }
    void Keep(const Shot& shot, const char* name)
    {
        TestSupport::ProgramShots::Keep(shot, ARTEFACT_FOLDER, name);
    }

    void Click(int x, int y)
    {
        X("mousemove_relative -- -3000 -3000");
        Pause(200);
        X("mousemove_relative -- " + std::to_string(x) + " " + std::to_string(y));
        Pause(300);
        X("mousedown 1");
        Pause(300);
        X("mouseup 1");
        Pause(300);
    }

    TestSupport::PrivateDisplay display{"1024x768x24"};
    TestSupport::TemporaryFolder home;
    TestSupport::ProgramDriver program;
    std::string saveFolder;
    TestSupport::ProgramShots shots{""};
};

TEST_F(CorvathEndToEndTest, FliesEveryLevelThroughToTheHighScoresAndBackToTheMenu)
{
    shots = TestSupport::ProgramShots(saveFolder);
    ASSERT_TRUE(program.Start(VELMORA_BIN_DIR "/corvath",
                              {"HOME=" + home.PathGet(), "XDG_DATA_HOME=" + home.PathGet() + "data",
                               "SDL_VIDEODRIVER=x11", "ALSOFT_DRIVERS=null", "VELMORA_ALERTS=stderr",
                               "LSAN_OPTIONS=suppressions=" VELMORA_SOURCE_DIR "/scripts/lsan.supp"},
                              home.PathGet() + "out.txt"));
    ASSERT_TRUE(program.WindowAwait("Corvath")) << Output();
    const Rect play = WidgetRect("MainMenu", "Play");
    const Rect quit = WidgetRect("MainMenu", "Exit");
    // The playing screen's score panel, top left.
    const Rect score{2, 0, 380, 70};
    ASSERT_FALSE(HasFailure());

    // The main menu, still, over its animated background (bright around the buttons).
    const Rect above{0, 0, 1024, play.y > 40 ? play.y - 20 : 20};
    Shot menu = AwaitStill(
        play, [&](const Shot& s) { return s.Brightness(above) > 8; }, "the main menu");
    Keep(menu, "1-MainMenu");
    ASSERT_FALSE(HasFailure());

    // Play: the fly-in of level 1 over the world, under the playing screen's panels.
    Click(play.CentreX(), play.CentreY());
    Shot flyIn = AwaitStill(
        score,
        [&](const Shot& s) { return s.ChangedShare(menu, score) > 0.3 && s.Brightness(s.Whole()) > 20; },
        "the fly-in");
    Keep(flyIn, "2-FlyIn");
    ASSERT_FALSE(HasFailure());

    // The ship flown right and up with the gun held and sent one lane further: the levels end
    // in their first playing moment, so the keys stay held through all of them.
    X("keydown Right Up space");
    X("key a");
    Shot previous =
        Await([&](const Shot& s) { return s.ChangedShare(flyIn, s.Whole()) > 0.002; }, "the game moving on");
    Keep(previous, "3-Flying");
    X("key a");
    X("keyup Up");

    // Every level flies in and ends; then the high-score screen, still, where the game was.
    Shot scores = AwaitStill(
        score,
        [&](const Shot& s) { return s.ChangedShare(previous, score) > 0.3 && s.Brightness(s.Whole()) > 20; },
        "the high-score screen", 240.0);
    X("keyup Right space");
    Keep(scores, "4-HighScores");
    ASSERT_FALSE(HasFailure());

    // Back leaves the high scores for the main menu; Quit ends the program cleanly.
    const Rect back = WidgetRect("HighScores", "Back");
    Click(back.CentreX(), back.CentreY());
    Shot again = AwaitStill(
        play, [&](const Shot& s) { return s.ChangedShare(scores, play) > 0.3; },
        "the main menu after the game");
    Keep(again, "5-MainMenuAgain");
    ASSERT_FALSE(HasFailure());
    Click(quit.CentreX(), quit.CentreY());
    EXPECT_EQ(program.Wait(60.0), 0) << Output();
    EXPECT_EQ(TestSupport::FileRead(saveFolder + "Log.txt"), "") << Output();
}
} // namespace
