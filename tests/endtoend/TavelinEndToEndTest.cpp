// The program "tavelin" on its real data, on a private X server of its own, driven through
// xdotool as a player would: Play in the main menu, a few seconds of play with keys held (run,
// shoot, jump), Escape to the pause layer, Quit, Yes in the confirmation, back in the main menu,
// then Quit. Every wait is on something seen in the program's own screenshots (F9), each
// bounded; the screenshots of the game screen are kept under the build folder in
// "artefacts/endtoend".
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
using TestSupport::Rect;
using TestSupport::Shot;

namespace
{
const char* const ARTEFACT_FOLDER = VELMORA_BIN_DIR "/../artefacts/endtoend";
const char* const LAYOUT_FOLDER = VELMORA_BIN_DIR "/../share/velmora/tavelin/Graphics/GUI/";

void Pause(int milliseconds)
{
    std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds));
}

void X(const std::string& command)
{
    EXPECT_EQ(TestSupport::CommandRun("xdotool " + command + " >/dev/null 2>&1"), 0) << command;
}

// The rectangle of a widget of a layer, from the built data's layout.
Rect WidgetRect(const std::string& layer, const std::string& path)
{
    Rect rect;
    EXPECT_TRUE(TestSupport::LayoutRectGet(LAYOUT_FOLDER + layer + "/Widgets.json", path, &rect))
        << layer << "." << path;
    return rect;
}

// A button's pill in its rest state (the orange of the interface's buttons).
bool OrangeCheck(const Shot& s, int x, int y)
{
    TestSupport::Rgb c = s.At(x, y);
    return c.r > 200 && c.g > 90 && c.g < 215 && c.b < 110;
}

class TavelinEndToEndTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        QuibMemoryInit();
        ASSERT_TRUE(display.StartedCheck()) << "Xvfb did not start";
        saveFolder = home.PathGet() + "data/Velmora/Tavelin/";
        TestSupport::CommandRun(std::string("rm -rf '") + ARTEFACT_FOLDER + "' && mkdir -p '" +
                                ARTEFACT_FOLDER + "'");
        play = WidgetRect("MainMenu", "Play");
        quit = WidgetRect("MainMenu", "Exit");
    }
    void TearDown() override
    {
        TestSupport::CommandRun("xdotool keyup Left Right Up Down space b Escape >/dev/null 2>&1");
    }

    std::string Output() { return TestSupport::FileRead(home.PathGet() + "out.txt"); }

    // The main menu is up and bright: its Play and Quit pills stand in place.
    bool MainMenuCheck(const Shot& s) const
    {
        return OrangeCheck(s, play.x + 16, play.CentreY()) && OrangeCheck(s, quit.x + 16, quit.CentreY()) &&
               s.At(play.x + 16, play.CentreY()).r > 240;
    }

    Shot Await(const std::function<bool(const Shot&)>& ready, const char* what)
    {
        bool met = false;
        Shot shot = shots.Await(ready, TestSupport::WAIT_SECONDS, &met);
        if (!met)
        {
            ADD_FAILURE() << "never saw " << what << "\n" << Output();
        }
        return shot;
    }
    // The next shot in which rect holds still against the shot before it (no fade, transition
    // or camera flight runs there).
    Shot AwaitStill(const Rect& rect, const std::function<bool(const Shot&)>& ready, const char* what)
    {
        Shot previous;
        return Await(
            [&](const Shot& s)
            {
                const bool still = s.ChangedShare(previous, rect, 1, 12) < 0.005;
                previous = s;
                return still && ready(s);
            },
            what);
    }
    void Keep(const Shot& shot, const char* name)
    {
        TestSupport::ProgramShots::Keep(shot, ARTEFACT_FOLDER, name);
    }

    // The program's cursor moves by raw motion only: first into the top-left corner, then there.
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
    Rect play, quit;
};

TEST_F(TavelinEndToEndTest, PlaysWithHeldKeysThenQuitsThroughPauseAndConfirmationToTheMainMenu)
{
    shots = TestSupport::ProgramShots(saveFolder);
    ASSERT_TRUE(program.Start(VELMORA_BIN_DIR "/tavelin",
                              {"HOME=" + home.PathGet(), "XDG_DATA_HOME=" + home.PathGet() + "data",
                               "SDL_VIDEODRIVER=x11", "ALSOFT_DRIVERS=null", "VELMORA_ALERTS=stderr",
                               "LSAN_OPTIONS=suppressions=" VELMORA_SOURCE_DIR "/scripts/lsan.supp"},
                              home.PathGet() + "out.txt"));
    ASSERT_TRUE(program.WindowAwait("Tavelin")) << Output();
    const Rect jumps = WidgetRect("MainGame", "JumpsPanel.JumpsText");
    const Rect pauseQuit = WidgetRect("Pause", "MenuPanel.Quit");
    const Rect yes = WidgetRect("ConfirmQuit", "MenuPanel.Yes");
    ASSERT_FALSE(HasFailure());
    Keep(Await([&](const Shot& s) { return MainMenuCheck(s); }, "the main menu"), "1-MainMenu");
    ASSERT_FALSE(HasFailure());

    // Play: the game screen fades in over the world (bright, no longer the menu).
    Click(play.CentreX(), play.CentreY());
    auto gameCheck = [&](const Shot& s) { return !MainMenuCheck(s) && s.Brightness(s.Whole()) > 30; };
    Shot start = AwaitStill(jumps, gameCheck, "the game screen");
    Keep(start, "2-GameStart");
    ASSERT_FALSE(HasFailure());

    // Left with shooting and jumping held: the jumps counter goes down once the fly-in is over.
    X("keydown Left space b");
    Shot running = Await([&](const Shot& s) { return s.ChangedShare(start, jumps, 1) > 0.02; },
                         "a jump counted while the keys were held");
    Keep(running, "3-GameRunLeft");
    ASSERT_FALSE(HasFailure());
    X("keyup Left b");
    // Then up and to the right, still shooting, for a few screenshots in which the game moves on.
    X("keydown Right Up");
    Shot previous = running;
    for (int i = 0; i < 3 && !HasFailure(); ++i)
    {
        previous = Await([&](const Shot& s) { return s.ChangedShare(previous, s.Whole()) > 0.0005; },
                         "the game moving on");
    }
    Keep(previous, "4-GameRunRightUp");
    X("keyup Right Up space");
    ASSERT_FALSE(HasFailure());

    // Escape: the pause layer, its Quit button standing still over the frozen world.
    const Shot playing = previous;
    X("keydown Escape");
    Shot paused = AwaitStill(
        pauseQuit, [&](const Shot& s) { return s.ChangedShare(playing, pauseQuit) > 0.3; },
        "the pause layer");
    X("keyup Escape");
    Keep(paused, "5-Pause");
    ASSERT_FALSE(HasFailure());
    Shot frozen = shots.Snap();
    EXPECT_LT(frozen.ChangedShare(paused, pauseQuit), 0.01) << "the pause layer did not hold still";

    // Quit: the confirmation replaces the pause layer; Yes returns to the main menu. Its Yes pill
    // stands where the pause layer has none (a program slow to follow the pointer shows the
    // pointer's moves first).
    Click(pauseQuit.CentreX(), pauseQuit.CentreY());
    Shot confirm = AwaitStill(
        yes, [&](const Shot& s) { return OrangeCheck(s, yes.x + 16, yes.CentreY()); },
        "the quit confirmation");
    Keep(confirm, "6-ConfirmQuit");
    ASSERT_FALSE(HasFailure());
    Click(yes.CentreX(), yes.CentreY());
    Keep(Await([&](const Shot& s) { return MainMenuCheck(s); }, "the main menu after the game"),
         "7-MainMenuAgain");
    ASSERT_FALSE(HasFailure());

    // Quit: a clean shut-down with nothing logged.
    Click(quit.CentreX(), quit.CentreY());
    EXPECT_EQ(program.Wait(), 0) << Output();
    EXPECT_EQ(TestSupport::FileRead(saveFolder + "Log.txt"), "") << Output();
}
} // namespace
