// The program "corvath" on its real data, on a private X server of its own, driven through
// xdotool as a player would: Play in the main menu, some seconds of flying and shooting with
// keys held (a lane change among them), Escape to the pause layer, Quit, Yes in the
// confirmation, back in the main menu, then Quit; and a whole game played until the ship is
// lost for good, the name entry, the high-score table and the name in the saved table. Every
// wait is on something seen in the program's own screenshots (F9), each bounded; the screenshots
// are kept under the build folder in "artefacts/endtoend/corvath".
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
// The playing screen's lives panel, top centre, where the main menu shows its logotype.
const Rect LIVES_PANEL{410, 10, 200, 60};
// Where the ship shows while it flies level: the camera follows it along the strip and across
// the lanes at the height of the fly-in's end.
const Rect SHIP{470, 355, 90, 35};
// The ship over the night sky there (the sky alone, or the screen fading after a loss, is dark).
const double SHIP_BRIGHTNESS = 80.0;
// The save folder's high-score table the game-over run starts with: one shot enemy beats its
// last entry.
const char* const SEEDED_SCORES = R"({"HighScores": [
 {"Score": 1000, "Name": "Alder"}, {"Score": 900, "Name": "Birch"}, {"Score": 800, "Name": "Cedar"},
 {"Score": 700, "Name": "Dogwood"}, {"Score": 600, "Name": "Elm"}, {"Score": 500, "Name": "Fir"},
 {"Score": 400, "Name": "Gorse"}, {"Score": 300, "Name": "Holly"}, {"Score": 200, "Name": "Juniper"},
 {"Score": 100, "Name": "Larch"}]})";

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

// A button's pill in its rest state (the orange of the interface's buttons), on both sides of
// its caption.
bool PillCheck(const Shot& s, const Rect& rect)
{
    for (int x : {rect.x + rect.width / 8, rect.x + rect.width * 7 / 8})
    {
        TestSupport::Rgb c = s.At(x, rect.CentreY());
        if (!(c.r > 200 && c.g > 90 && c.g < 215 && c.b < 110))
        {
            return false;
        }
    }
    return true;
}

class CorvathEndToEndTest : public ::testing::Test
{
protected:
    // Each test runs in a program of its own: it clears only its own screenshots, named from
    // prefix on.
    static void ArtefactsClear(const std::string& prefix)
    {
        TestSupport::CommandRun(std::string("mkdir -p '") + ARTEFACT_FOLDER + "' && rm -f '" +
                                ARTEFACT_FOLDER + "'/" + prefix + "*.png");
    }
    void SetUp() override
    {
        QuibMemoryInit();
        ASSERT_TRUE(display.StartedCheck()) << "Xvfb did not start";
        saveFolder = home.PathGet() + "data/Velmora/Corvath/";
        play = WidgetRect("MainMenu", "Play");
        quit = WidgetRect("MainMenu", "Exit");
    }
    void TearDown() override
    {
        TestSupport::CommandRun("xdotool keyup Left Right Up Down space a z Escape >/dev/null 2>&1");
    }

    std::string Output() { return TestSupport::FileRead(home.PathGet() + "out.txt"); }

    void ProgramStart()
    {
        shots = TestSupport::ProgramShots(saveFolder);
        ASSERT_TRUE(program.Start(VELMORA_BIN_DIR "/corvath",
                                  {"HOME=" + home.PathGet(), "XDG_DATA_HOME=" + home.PathGet() + "data",
                                   "SDL_VIDEODRIVER=x11", "ALSOFT_DRIVERS=null", "VELMORA_ALERTS=stderr",
                                   "LSAN_OPTIONS=suppressions=" VELMORA_SOURCE_DIR "/scripts/lsan.supp"},
                                  home.PathGet() + "out.txt"));
        ASSERT_TRUE(program.WindowAwait("Corvath")) << Output();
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
    // The next shot in which rect has held still over the last three shots (no fade,
    // transition or camera flight runs there).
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

    // The main menu fully in (its Play button standing still over the background), kept.
    Shot MainMenuAwait(const char* name)
    {
        const Rect above{0, 0, 1024, play.y > 40 ? play.y - 20 : 20};
        Shot menu = AwaitStill(
            play, [&](const Shot& s) { return s.Brightness(above) > 8 && s.Brightness(play) > 40; },
            "the main menu");
        Keep(menu, name);
        return menu;
    }

    // A click on the rectangle's centre, repeated (at most three times) while what it should
    // bring has not been seen after a while: a click may land while the program takes no input.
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

    // Play: the fly-in over the world, the playing screen's panels where the logotype was, kept.
    Shot PlayStart(const Shot& menu, const char* name)
    {
        Shot flyIn = ClickAwait(
            play, [&](const Shot& s) { return s.ChangedShare(menu, LIVES_PANEL) > 0.3; }, "the game screen");
        Keep(flyIn, name);
        return flyIn;
    }

    TestSupport::PrivateDisplay display{"1024x768x24"};
    TestSupport::TemporaryFolder home;
    TestSupport::ProgramDriver program;
    std::string saveFolder;
    TestSupport::ProgramShots shots{""};
    Rect play, quit;
};

TEST_F(CorvathEndToEndTest, PlaysWithHeldKeysThenQuitsThroughPauseAndConfirmationToTheMainMenu)
{
    ArtefactsClear("[0-9]-");
    ProgramStart();
    const Rect pauseQuit = WidgetRect("Pause", "MenuPanel.Quit");
    const Rect yes = WidgetRect("ConfirmQuit", "MenuPanel.Yes");
    ASSERT_FALSE(HasFailure());
    const Shot menu = MainMenuAwait("1-MainMenu");
    ASSERT_FALSE(HasFailure());
    const Shot flyIn = PlayStart(menu, "2-FlyIn");
    ASSERT_FALSE(HasFailure());

    // After the fly-in: firing while flying right, then up, then one lane further.
    Pause(3500);
    X("keydown space Right");
    // The first shot of the game moving on with the ship in the middle of the screen: a ship
    // flying into the formation may be lost within a second or two, and is then awaited at the
    // end of the next fly-in.
    Shot previous =
        Await([&](const Shot& s)
              { return s.ChangedShare(flyIn, s.Whole()) > 0.002 && s.Brightness(SHIP) > SHIP_BRIGHTNESS; },
              "the game moving on with the ship in view", 40.0);
    Keep(previous, "3-Shooting");
    X("keyup Right");
    X("keydown Up");
    Pause(600);
    X("keyup Up");
    X("key a");
    Pause(1500);
    Keep(shots.Snap(), "4-NextLane");
    X("keydown Left");
    Pause(1200);
    X("keyup Left space");
    previous = shots.Snap();
    Keep(previous, "5-Left");
    ASSERT_FALSE(HasFailure());

    // Escape: the pause layer, its Quit button standing still over the frozen world. The key is
    // not taken while the screen fades (after a lost ship), so it is pressed again until seen.
    bool met = false;
    Shot paused;
    for (int attempt = 0; attempt < 4 && !met; ++attempt)
    {
        X("keydown Escape");
        Pause(300);
        X("keyup Escape");
        Shot before;
        int still = 0;
        paused = shots.Await(
            [&](const Shot& s)
            {
                still = s.ChangedShare(before, pauseQuit, 1, 12) < 0.005 ? still + 1 : 0;
                before = s;
                return still >= 2 && s.ChangedShare(previous, pauseQuit) > 0.3;
            },
            12.0, &met);
    }
    if (!met)
    {
        ADD_FAILURE() << "never saw the pause layer\n" << Output();
    }
    Keep(paused, "6-Pause");
    ASSERT_FALSE(HasFailure());

    // Quit: the confirmation replaces the pause layer; Yes returns to the main menu.
    Click(pauseQuit.CentreX(), pauseQuit.CentreY());
    Shot confirm = AwaitStill(
        yes, [&](const Shot& s) { return s.ChangedShare(paused, s.Whole()) > 0.002; },
        "the quit confirmation");
    Keep(confirm, "7-ConfirmQuit");
    ASSERT_FALSE(HasFailure());
    Click(yes.CentreX(), yes.CentreY());
    MainMenuAwait("8-MainMenuAgain");
    ASSERT_FALSE(HasFailure());

    // Quit: a clean shut-down with nothing logged.
    Click(quit.CentreX(), quit.CentreY());
    EXPECT_EQ(program.Wait(60.0), 0) << Output();
    EXPECT_EQ(TestSupport::FileRead(saveFolder + "Log.txt"), "") << Output();
}

TEST_F(CorvathEndToEndTest, AGameLostToTheEndEntersItsNameInTheHighScoreTable)
{
    ArtefactsClear("G");
    TestSupport::CommandRun("mkdir -p '" + saveFolder + "'");
    TestSupport::FileWrite(saveFolder + "HighScores.json", SEEDED_SCORES);
    // Keys held through the game press once: no repeated space reaches the name entry.
    EXPECT_EQ(TestSupport::CommandRun("xset r off"), 0);
    ProgramStart();
    const Rect ok = WidgetRect("NameEnter", "MenuPanel.OK");
    const Rect back = WidgetRect("HighScores", "Back");
    ASSERT_FALSE(HasFailure());
    const Shot menu = MainMenuAwait("G1-MainMenu");
    ASSERT_FALSE(HasFailure());
    PlayStart(menu, "G2-FlyIn");
    ASSERT_FALSE(HasFailure());

    // Flying right with the gun held runs the ship into the formation, shooting on the way; lane
    // changes bring it to the others. Every ship is lost within seconds, the game with the last.
    Pause(3500);
    X("keydown space Right");
    bool kept = false;
    const char* const laneKeys[] = {"a", "a", "z", "z"};
    int turn = 0;
    bool met = false;
    Shot nameEntry = shots.Await(
        [&](const Shot& s)
        {
            if (!kept && s.Brightness(SHIP) > SHIP_BRIGHTNESS)
            {
                Keep(s, "G3-Playing");
                kept = true;
            }
            // The table's Back pill alone: the game ended without beating the table.
            if (PillCheck(s, ok) || PillCheck(s, back))
            {
                return true;
            }
            X(std::string("key ") + laneKeys[turn++ % 4]);
            return false;
        },
        300.0, &met);
    X("keyup space Right");
    if (!met)
    {
        Keep(nameEntry, "G9-LastSeen");
    }
    ASSERT_TRUE(met) << "never saw the end of the game\n" << Output();
    nameEntry = AwaitStill(
        ok, [&](const Shot& s) { return PillCheck(s, ok); }, "the name entry at rest");
    Keep(nameEntry, "G4-NameEntry");
    ASSERT_FALSE(HasFailure());

    // The name typed on the keyboard goes straight into the entry (after whatever lane key
    // reached it as the game ended); OK shows the table with it.
    X("key --delay 80 BackSpace BackSpace BackSpace BackSpace BackSpace BackSpace BackSpace BackSpace");
    X("type --delay 120 Tester");
    Pause(500);
    Keep(shots.Snap(), "G5-NameTyped");
    Click(ok.CentreX(), ok.CentreY());
    Keep(AwaitStill(
             back, [&](const Shot& s) { return PillCheck(s, back) && !PillCheck(s, ok); },
             "the high-score table"),
         "G6-HighScores");
    ASSERT_FALSE(HasFailure());
    Click(back.CentreX(), back.CentreY());
    MainMenuAwait("G7-MainMenuAgain");
    ASSERT_FALSE(HasFailure());
    Click(quit.CentreX(), quit.CentreY());
    EXPECT_EQ(program.Wait(60.0), 0) << Output();
    EXPECT_EQ(TestSupport::FileRead(saveFolder + "Log.txt"), "") << Output();

    // The saved table: the new name in place of the lowest entry, which is gone.
    const std::string saved = TestSupport::FileRead(saveFolder + "HighScores.json");
    EXPECT_NE(saved.find("\"Tester\""), std::string::npos) << saved;
    EXPECT_NE(saved.find("\"Juniper\""), std::string::npos) << saved;
    EXPECT_EQ(saved.find("\"Larch\""), std::string::npos) << saved;
}

} // namespace
