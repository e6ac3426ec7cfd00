// The program "tavelin" on its real data, on a private X server of its own, driven through
// xdotool as a player would: Play in the main menu, a few seconds of play with keys held (run,
// shoot, jump), Escape to the pause layer, Quit, Yes in the confirmation, back in the main menu,
// then Quit. Every wait is on something seen in the program's own screenshots (F9), each
// bounded; the screenshots are kept under the build folder in "artefacts/endtoend/tavelin".
#include "ProgramEndToEnd.h"

using namespace Velmora;
using TestSupport::Rect;
using TestSupport::Shot;

namespace
{
// A button's pill in its rest state (the orange of the interface's buttons).
bool OrangeCheck(const Shot& s, int x, int y)
{
    TestSupport::Rgb c = s.At(x, y);
    return c.r > 200 && c.g > 90 && c.g < 215 && c.b < 110;
}

class TavelinEndToEndTest : public TestSupport::ProgramEndToEndTest
{
protected:
    TavelinEndToEndTest() : ProgramEndToEndTest("tavelin", "Tavelin") {}

    // The main menu is up and bright: its Play and Quit pills stand in place.
    bool MainMenuCheck(const Shot& s) const
    {
        return OrangeCheck(s, play.x + 16, play.CentreY()) && OrangeCheck(s, quit.x + 16, quit.CentreY()) &&
               s.At(play.x + 16, play.CentreY()).r > 240;
    }
};

TEST_F(TavelinEndToEndTest, PlaysWithHeldKeysThenQuitsThroughPauseAndConfirmationToTheMainMenu)
{
    ProgramStart();
    const Rect jumps = WidgetRect("MainGame", "JumpsPanel.JumpsText");
    const Rect pauseQuit = WidgetRect("Pause", "MenuPanel.Quit");
    const Rect yes = WidgetRect("ConfirmQuit", "MenuPanel.Yes");
    ASSERT_FALSE(HasFailure());
    Keep(Await([&](const Shot& s) { return MainMenuCheck(s); }, "the main menu"), "1-MainMenu");
    ASSERT_FALSE(HasFailure());

    // Play: the game screen fades in over the world (bright, no longer the menu).
    auto gameCheck = [&](const Shot& s) { return !MainMenuCheck(s) && s.Brightness(s.Whole()) > 30; };
    ClickAwait(play, gameCheck, "the game screen coming");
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
    // stands where the pause layer shows part of its Quit button (a program slow to follow the
    // pointer shows the pointer's moves first).
    auto confirming = [&](const Shot& s) { return TestSupport::PillCheck(s, yes); };
    ClickAwait(pauseQuit, confirming, "the quit confirmation coming");
    Shot confirm = AwaitStill(yes, confirming, "the quit confirmation");
    Keep(confirm, "6-ConfirmQuit");
    ASSERT_FALSE(HasFailure());
    ClickAwait(
        yes, [&](const Shot& s) { return MainMenuCheck(s); }, "the confirmation leaving");
    Keep(Await([&](const Shot& s) { return MainMenuCheck(s); }, "the main menu after the game"),
         "7-MainMenuAgain");
    ASSERT_FALSE(HasFailure());

    // Quit: a clean shut-down with nothing logged.
    EXPECT_EQ(QuitClickAwait(), 0) << Output();
    EXPECT_EQ(TestSupport::FileRead(saveFolder + "Log.txt"), "") << Output();
}
} // namespace
