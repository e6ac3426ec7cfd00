// The program "corvath" on its real data, on a private X server of its own, driven through
// xdotool as a player would: Play in the main menu, some seconds of flying and shooting with
// keys held (a lane change among them), Escape to the pause layer, Quit, Yes in the
// confirmation, back in the main menu, then Quit. Every wait is on something seen in the
// program's own screenshots (F9), each bounded; the screenshots are kept under the build folder
// in "artefacts/endtoend/corvath".
#include "ProgramEndToEnd.h"

using namespace Velmora;
using TestSupport::Rect;
using TestSupport::Shot;

namespace
{
// The playing screen's lives panel, top centre, where the main menu shows its logotype.
const Rect LIVES_PANEL{410, 10, 200, 60};

class CorvathEndToEndTest : public TestSupport::ProgramEndToEndTest
{
protected:
    CorvathEndToEndTest() : ProgramEndToEndTest("corvath", "Corvath") {}
};

TEST_F(CorvathEndToEndTest, PlaysWithHeldKeysThenQuitsThroughPauseAndConfirmationToTheMainMenu)
{
    ProgramStart();
    const Rect pauseQuit = WidgetRect("Pause", "MenuPanel.Quit");
    const Rect yes = WidgetRect("ConfirmQuit", "MenuPanel.Yes");
    ASSERT_FALSE(HasFailure());
    const Shot menu = MainMenuAwait("1-MainMenu");
    ASSERT_FALSE(HasFailure());
    const Shot flyIn = PlayStart(menu, LIVES_PANEL, "2-FlyIn");
    ASSERT_FALSE(HasFailure());

    // After the fly-in: firing while flying right, then up, then one lane further.
    Pause(3500);
    X("keydown space Right");
    Shot previous =
        Await([&](const Shot& s) { return s.ChangedShare(flyIn, s.Whole()) > 0.002; }, "the game moving on");
    Pause(1500);
    Keep(shots.Snap(), "3-Shooting");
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

} // namespace
