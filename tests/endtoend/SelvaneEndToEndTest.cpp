// The program "selvane" on its real data, on a private X server of its own, driven through
// xdotool as a player would: Play on the home panel, level 3, Hard, the columns moved and turned
// with the keys, Escape to pause and again to resume, then columns dropped until the game ends
// and the high-score screen asks for a name (the save folder's table starts with entries every
// score beats), the name typed and OK, the table, back to the home panel, then Exit. Every wait is on
// something seen in the program's own screenshots (F9), each bounded; the screenshots are kept
// under the build folder in "artefacts/endtoend/selvane".
#include "DisplayTestSupport.h"
#include "Memory.h"
#include "ProgramDriver.h"
#include "ProgramShots.h"
#include "TestSupport.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <functional>
#include <string>
#include <thread>

using namespace Velmora;
using TestSupport::Rect;
using TestSupport::Shot;

namespace
{
const char* const ARTEFACT_FOLDER = VELMORA_BIN_DIR "/../artefacts/endtoend/selvane";
const char* const LAYOUT_FOLDER = VELMORA_BIN_DIR "/../share/velmora/selvane/Graphics/GUI/";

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

class SelvaneEndToEndTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        TestSupport::CommandRun(std::string("rm -rf '") + ARTEFACT_FOLDER + "' && mkdir -p '" +
                                ARTEFACT_FOLDER + "'");
    }
    void SetUp() override
    {
        QuibMemoryInit();
        ASSERT_TRUE(display.StartedCheck()) << "Xvfb did not start";
        saveFolder = home.PathGet() + "data/Velmora/Selvane/";
        play = WidgetRect("MainMenuHome", "MenuPanel.Play");
        exit = WidgetRect("MainMenuHome", "MenuPanel.Exit");
        levelThree = WidgetRect("LevelSelect", "MenuPanel.LevelThree");
        hard = WidgetRect("DifficultySelect", "MenuPanel.Hard");
    }
    void TearDown() override
    {
        TestSupport::CommandRun("xdotool keyup Left Right Down space Escape >/dev/null 2>&1");
    }

    std::string Output() { return TestSupport::FileRead(home.PathGet() + "out.txt"); }

    // A high-score table in the save folder that any score beats.
    void LowTableWrite()
    {
        ASSERT_EQ(TestSupport::CommandRun("mkdir -p '" + saveFolder + "'"), 0);
        std::string table = "{\"HighScores\": [";
        for (int i = 0; i < 10; i++)
        {
            table += std::string(i ? ", " : "") + "{\"Score\": -1, \"Name\": \"Nobody\"}";
        }
        table += "]}\n";
        FILE* file = std::fopen((saveFolder + "HighScores.json").c_str(), "w");
        ASSERT_NE(file, nullptr);
        std::fputs(table.c_str(), file);
        std::fclose(file);
    }

    void ProgramStart()
    {
        shots = TestSupport::ProgramShots(saveFolder);
        ASSERT_TRUE(program.Start(VELMORA_BIN_DIR "/selvane",
                                  {"HOME=" + home.PathGet(), "XDG_DATA_HOME=" + home.PathGet() + "data",
                                   "SDL_VIDEODRIVER=x11", "ALSOFT_DRIVERS=null", "VELMORA_ALERTS=stderr",
                                   "LSAN_OPTIONS=suppressions=" VELMORA_SOURCE_DIR "/scripts/lsan.supp"},
                                  home.PathGet() + "out.txt"));
        ASSERT_TRUE(program.WindowAwait("Selvane")) << Output();
    }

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
    // The next shot in which rect has held still over the last three shots and ready holds.
    Shot AwaitStill(const Rect& rect, const std::function<bool(const Shot&)>& ready, const char* what,
                    double seconds = 60.0)
    {
        Shot previous;
        int still = 0;
        return Await(
            [&](const Shot& s)
            {
                still = s.ChangedShare(previous, rect, 1, 12) < 0.005 ? still + 1 : 0;
                previous = s;
                return still >= 2 && ready(s);
            },
            what, seconds);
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

    // A click on the rectangle's centre, repeated (at most three times) while what it should
    // bring has not been seen: a click may land while the program takes no input.
    Shot ClickAwait(const Rect& target, const std::function<bool(const Shot&)>& ready, const char* what)
    {
        bool met = false;
        Shot shot;
        for (int attempt = 0; attempt < 3 && !met; ++attempt)
        {
            Click(target.CentreX(), target.CentreY());
            shot = shots.Await(ready, 20.0, &met);
        }
        if (!met)
        {
            ADD_FAILURE() << "never saw " << what << "\n" << Output();
        }
        return shot;
    }

    // The home panel fully in: its Play button standing still and lit.
    Shot HomeAwait(const char* name)
    {
        Shot home = AwaitStill(
            play, [&](const Shot& s) { return s.Brightness(play) > 40; }, "the home panel");
        Keep(home, name);
        return home;
    }

    // A step of the menu: the click, then the next step's button standing still where the
    // previous picture showed something else.
    Shot StepAwait(const Rect& button, const Shot& before, const Rect& next, const char* what,
                   const char* name)
    {
        ClickAwait(
            button, [&](const Shot& s) { return s.ChangedShare(before, next) > 0.2; }, what);
        Shot shot = AwaitStill(
            next, [&](const Shot& s) { return s.Brightness(next) > 40; }, what);
        Keep(shot, name);
        return shot;
    }

    void Tap(const char* key, int times = 1)
    {
        for (int i = 0; i < times; i++)
        {
            X(std::string("keydown ") + key);
            Pause(60);
            X(std::string("keyup ") + key);
            Pause(120);
        }
    }

    TestSupport::PrivateDisplay display{"1024x768x24"};
    TestSupport::TemporaryFolder home;
    TestSupport::ProgramDriver program;
    std::string saveFolder;
    TestSupport::ProgramShots shots{""};
    Rect play, exit, levelThree, hard;
};

TEST_F(SelvaneEndToEndTest, ChoosesLevelAndDifficultyPlaysPausesAndEndsAtTheNameEntry)
{
    LowTableWrite();
    ProgramStart();
    const Rect pauseContinue = WidgetRect("Pause", "MenuPanel.Continue");
    const Rect nameEntry = WidgetRect("NameEnter", "MenuPanel.NameEntry");
    const Rect nameOk = WidgetRect("NameEnter", "MenuPanel.OK");
    const Rect scoresBack = WidgetRect("HighScores", "Back");
    ASSERT_FALSE(HasFailure());
    const Shot menu = HomeAwait("01-Home");
    ASSERT_FALSE(HasFailure());
    const Shot levels = StepAwait(play, menu, levelThree, "the level choice", "02-LevelSelect");
    ASSERT_FALSE(HasFailure());
    const Shot difficulties =
        StepAwait(levelThree, levels, hard, "the difficulty choice", "03-DifficultySelect");
    ASSERT_FALSE(HasFailure());

    // Hard: the game flies in over the hummingbird garden.
    const Shot flyIn = ClickAwait(
        hard, [&](const Shot& s) { return s.ChangedShare(difficulties, s.Whole()) > 0.3; },
        "the game screen");
    Keep(flyIn, "04-FlyIn");
    ASSERT_FALSE(HasFailure());
    Pause(4000);
    Keep(shots.Snap(), "05-Playing");

    // The column two to the left and turned, then one to the right; then dropped.
    Tap("Left", 2);
    Tap("space");
    Pause(100);
    Keep(shots.Snap(), "06-MovedAndTurned");
    Tap("Right");
    X("keydown Down");
    Pause(1500);
    X("keyup Down");
    Shot previous = shots.Snap();
    Keep(previous, "07-Dropped");
    ASSERT_FALSE(HasFailure());

    // Escape: the pause layer over the frozen board; Escape again: play goes on.
    Tap("Escape");
    Shot paused = AwaitStill(
        pauseContinue, [&](const Shot& s) { return s.ChangedShare(previous, pauseContinue) > 0.3; },
        "the pause layer", 20.0);
    Keep(paused, "08-Pause");
    ASSERT_FALSE(HasFailure());
    Tap("Escape");
    Shot resumed = Await([&](const Shot& s) { return s.ChangedShare(paused, pauseContinue) > 0.3; },
                         "the game resumed", 20.0);
    Keep(resumed, "09-Resumed");
    ASSERT_FALSE(HasFailure());

    // Columns dropped where they enter until one rests too high: the game ends, the high-score
    // screen asks for a name.
    X("keydown Down");
    Shot entry = AwaitStill(
        nameEntry, [&](const Shot& s) { return s.ChangedShare(resumed, nameEntry) > 0.3; }, "the name entry",
        240.0);
    X("keyup Down");
    Keep(entry, "10-NameEntry");
    ASSERT_FALSE(HasFailure());
    X("type --delay 120 Tester");
    Pause(300);
    Keep(shots.Snap(), "11-NameTyped");
    Click(nameOk.CentreX(), nameOk.CentreY());
    Shot table = AwaitStill(
        scoresBack, [&](const Shot& s) { return s.ChangedShare(entry, nameEntry) > 0.1; },
        "the high-score table");
    Keep(table, "12-HighScores");
    ASSERT_FALSE(HasFailure());
    Click(scoresBack.CentreX(), scoresBack.CentreY());
    HomeAwait("13-HomeAgain");
    ASSERT_FALSE(HasFailure());

    // Exit: a clean shut-down with nothing logged.
    Click(exit.CentreX(), exit.CentreY());
    EXPECT_EQ(program.Wait(60.0), 0) << Output();
    // A game that cleared nothing scores 0, which the table shows as an empty entry, with its
    // warning; nothing else may be logged.
    const std::string log = TestSupport::FileRead(saveFolder + "Log.txt");
    EXPECT_TRUE(log.empty() || log == "High score list is missing data for high score 0\n")
        << log << Output();
    EXPECT_NE(TestSupport::FileRead(saveFolder + "HighScores.json").find("Tester"), std::string::npos);
}
} // namespace
