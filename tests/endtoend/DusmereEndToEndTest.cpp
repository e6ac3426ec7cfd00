// The program "dusmere" on its real data, driven through xdotool as a player would: Play in the
// main menu, the hero walking and jumping with keys held, walking on into the deadly thorn ahead
// of the start until every life is lost and the "Continue" layer comes up, Continue (the level
// again), then Escape, Quit and Yes, which offer the score to the high-score table, Back to the
// main menu and Quit. The screenshots are kept in "artefacts/endtoend/dusmere".
#include "ProgramEndToEnd.h"

using namespace Velmora;
using TestSupport::Rect;
using TestSupport::Shot;

namespace
{
class DusmereEndToEndTest : public TestSupport::ProgramEndToEndTest
{
protected:
    DusmereEndToEndTest() : ProgramEndToEndTest("dusmere", "Dusmere") {}
};

TEST_F(DusmereEndToEndTest, WalksJumpsAndDiesUntilContinueThenQuitsToTheHighScores)
{
    ProgramStart();
    const Rect lives = WidgetRect("MainGame", "LivesPanel.LivesText");
    const Rect livesPanel{lives.x - 70, 0, 220, 70};
    const Rect continueButton = WidgetRect("Continue", "MenuPanel.Continue");
    const Rect pauseQuit = WidgetRect("Pause", "MenuPanel.Quit");
    const Rect yes = WidgetRect("ConfirmQuit", "MenuPanel.Yes");
    const Rect back = WidgetRect("HighScores", "Back");
    ASSERT_FALSE(HasFailure());
    const Shot menu = MainMenuAwait("1-MainMenu");
    ASSERT_FALSE(HasFailure());
    const Shot flyIn = PlayStart(menu, livesPanel, "2-FlyIn");
    ASSERT_FALSE(HasFailure());

    // After the fly-in: up the path towards the thorn, with a jump on the way.
    Pause(4500);
    Keep(shots.Snap(), "3-Start");
    X("keydown Up");
    Pause(500);
    X("keydown space");
    Pause(150);
    Keep(shots.Snap(), "4-Jump");
    X("keyup space");
    Pause(1500);
    Keep(shots.Snap(), "5-Walking");

    // Walking on into the thorn, three times: the "Continue" layer holds still over the world.
    const Shot walking = shots.Snap();
    const Shot offered = AwaitStill(
        continueButton, [&](const Shot& s) { return s.ChangedShare(walking, continueButton) > 0.3; },
        "the Continue layer", 120.0);
    X("keyup Up");
    Keep(offered, "6-Continue");
    ASSERT_FALSE(HasFailure());

    // Continue: the level again, the layer gone.
    const Shot again = ClickAwait(
        continueButton, [&](const Shot& s) { return s.ChangedShare(offered, continueButton) > 0.3; },
        "the level again");
    Keep(again, "7-LevelAgain");
    ASSERT_FALSE(HasFailure());

    // Escape (taken once the fade is clear): the pause layer; Quit, Yes: the high-score table.
    Pause(4500);
    const Shot beforePause = shots.Snap();
    const Shot paused = PressAwaitStill([]() { X("key Escape"); }, pauseQuit, beforePause, "the pause layer");
    Keep(paused, "8-Pause");
    ASSERT_FALSE(HasFailure());
    Click(pauseQuit.CentreX(), pauseQuit.CentreY());
    const Shot confirm = AwaitStill(
        yes, [&](const Shot& s) { return s.ChangedShare(paused, s.Whole()) > 0.002; },
        "the quit confirmation");
    Keep(confirm, "9-ConfirmQuit");
    ASSERT_FALSE(HasFailure());
    ClickAwait(
        yes, [&](const Shot& s) { return s.ChangedShare(confirm, back) > 0.3 && s.Brightness(back) > 40; },
        "the high-score table");
    Keep(AwaitStill(
             back, [](const Shot&) { return true; }, "the high-score table at rest"),
         "10-HighScores");
    ASSERT_FALSE(HasFailure());

    // Back: the main menu; Quit: a clean shut-down with nothing logged.
    Click(back.CentreX(), back.CentreY());
    MainMenuAwait("11-MainMenuAgain");
    ASSERT_FALSE(HasFailure());
    Click(quit.CentreX(), quit.CentreY());
    EXPECT_EQ(program.Wait(60.0), 0) << Output();
    EXPECT_EQ(TestSupport::FileRead(saveFolder + "Log.txt"), "") << Output();
}
} // namespace
