// The program "pellivar" on its real data, driven through xdotool as a player would: Play in the
// main menu, the hero floating in, walking, jumping and blowing bubbles with keys held, then
// Escape, Quit and Yes, which return to the main menu without offering the score, and Quit. The
// screenshots are kept in "artefacts/endtoend/pellivar".
#include "ProgramEndToEnd.h"

using namespace Velmora;
using TestSupport::Rect;
using TestSupport::Shot;

namespace
{
class PellivarEndToEndTest : public TestSupport::ProgramEndToEndTest
{
protected:
    PellivarEndToEndTest() : ProgramEndToEndTest("pellivar", "Pellivar") {}
};

TEST_F(PellivarEndToEndTest, FloatsInWalksJumpsAndBlowsBubblesThenQuitsToTheMenu)
{
    ProgramStart();
    const Rect lives = WidgetRect("MainGame", "LivesPanel.LivesText");
    const Rect livesPanel{lives.x - 70, 0, 220, 70};
    const Rect pauseQuit = WidgetRect("Pause", "MenuPanel.Quit");
    const Rect yes = WidgetRect("ConfirmQuit", "MenuPanel.Yes");
    ASSERT_FALSE(HasFailure());
    const Shot menu = MainMenuAwait("1-MainMenu");
    ASSERT_FALSE(HasFailure());
    PlayStart(menu, livesPanel, "2-FloatIn");
    ASSERT_FALSE(HasFailure());

    // After the float-in: a bubble each way, a walk to the right with a jump on the way.
    Pause(2600);
    Keep(shots.Snap(), "3-Start");
    X("key space");
    Pause(120);
    Keep(shots.Snap(), "4-Bubble");
    X("keydown Right");
    Pause(600);
    X("key Up");
    Pause(200);
    Keep(shots.Snap(), "5-Jump");
    Pause(600);
    X("keyup Right");
    X("keydown Left");
    Pause(300);
    X("keyup Left");
    X("key space");
    Pause(400);
    Keep(shots.Snap(), "6-Bubbles");

    // Escape (taken once the fade is clear): the pause layer; Quit, Yes: the main menu again.
    const Shot beforePause = shots.Snap();
    const Shot paused = PressAwaitStill([]() { X("key Escape"); }, pauseQuit, beforePause, "the pause layer");
    Keep(paused, "7-Pause");
    ASSERT_FALSE(HasFailure());
    Click(pauseQuit.CentreX(), pauseQuit.CentreY());
    const Shot confirm = AwaitStill(
        yes, [&](const Shot& s) { return s.ChangedShare(paused, s.Whole()) > 0.002; },
        "the quit confirmation");
    Keep(confirm, "8-ConfirmQuit");
    ASSERT_FALSE(HasFailure());
    Click(yes.CentreX(), yes.CentreY());
    MainMenuAwait("9-MainMenuAgain");
    ASSERT_FALSE(HasFailure());
    Click(quit.CentreX(), quit.CentreY());
    EXPECT_EQ(program.Wait(60.0), 0) << Output();
    EXPECT_EQ(TestSupport::FileRead(saveFolder + "Log.txt"), "") << Output();
}
} // namespace
