// The program "dusmere" driven through xdotool as a player would. On its real data: Play in the
// main menu, the hero walking and jumping with keys held, walking on up and to the left into the
// scorpion on the first level's left lane until every life is lost and the "Continue" layer comes
// up, Continue (the level again), then Escape, Quit and Yes, which offer the score to the
// high-score table, Back to the main menu and Quit. On a small ride level packed for the test: a
// jump onto the saddled rhino penned in front of the start, charges against the breakable wall
// beside it until the ride goes through to the goal behind it and the next level comes, then the
// same way out. The screenshots are kept in "artefacts/endtoend/dusmere".
#include "ProgramEndToEnd.h"

#include <string>

// The ride archive's path comes from the build, which makes it with the game data.
#ifndef VELMORA_RIDE_ARCHIVE
#define VELMORA_RIDE_ARCHIVE ""
#endif

using namespace Velmora;
using TestSupport::Rect;
using TestSupport::Shot;

namespace
{
class DusmereEndToEndTest : public TestSupport::ProgramEndToEndTest
{
protected:
    DusmereEndToEndTest() : ProgramEndToEndTest("dusmere", "Dusmere") {}
    // The ride's shots are named from "R" on, the other test's from a digit.
    std::string ShotPrefix() const override
    {
        const std::string name = ::testing::UnitTest::GetInstance()->current_test_info()->name();
        return name.rfind("Rides", 0) == 0 ? "R" : "[0-9]";
    }

    // Escape (taken once the fade is clear): the pause layer; Quit, Yes: the high-score table;
    // Back: the main menu; Quit: a clean shut-down with nothing logged. The shots are numbered
    // from first.
    void QuitToHighScoresAndOut(int first, const std::string& prefix = "")
    {
        const Rect pauseQuit = WidgetRect("Pause", "MenuPanel.Quit");
        const Rect yes = WidgetRect("ConfirmQuit", "MenuPanel.Yes");
        const Rect back = WidgetRect("HighScores", "Back");
        ASSERT_FALSE(HasFailure());
        auto name = [&](int n, const char* what) { return prefix + std::to_string(first + n) + "-" + what; };
        const Shot beforePause = shots.Snap();
        const Shot paused =
            PressAwaitStill([]() { X("key Escape"); }, pauseQuit, beforePause, "the pause layer");
        Keep(paused, name(0, "Pause").c_str());
        ASSERT_FALSE(HasFailure());
        Click(pauseQuit.CentreX(), pauseQuit.CentreY());
        const Shot confirm = AwaitStill(
            yes, [&](const Shot& s) { return s.ChangedShare(paused, s.Whole()) > 0.002; },
            "the quit confirmation");
        Keep(confirm, name(1, "ConfirmQuit").c_str());
        ASSERT_FALSE(HasFailure());
        ClickAwait(
            yes,
            [&](const Shot& s) { return s.ChangedShare(confirm, back) > 0.3 && s.Brightness(back) > 40; },
            "the high-score table");
        Keep(AwaitStill(
                 back, [](const Shot&) { return true; }, "the high-score table at rest"),
             name(2, "HighScores").c_str());
        ASSERT_FALSE(HasFailure());
        Click(back.CentreX(), back.CentreY());
        MainMenuAwait(name(3, "MainMenuAgain").c_str());
        ASSERT_FALSE(HasFailure());
        Click(quit.CentreX(), quit.CentreY());
        EXPECT_EQ(program.Wait(60.0), 0) << Output();
        EXPECT_EQ(TestSupport::FileRead(saveFolder + "Log.txt"), "") << Output();
    }

    // The key held for the milliseconds.
    static void KeyHold(const char* key, int milliseconds)
    {
        X(std::string("keydown ") + key);
        Pause(milliseconds);
        X(std::string("keyup ") + key);
    }
};

TEST_F(DusmereEndToEndTest, WalksJumpsAndDiesUntilContinueThenQuitsToTheHighScores)
{
    ProgramStart();
    const Rect lives = WidgetRect("MainGame", "LivesPanel.LivesText");
    const Rect livesPanel{lives.x - 70, 0, 220, 70};
    const Rect continueButton = WidgetRect("Continue", "MenuPanel.Continue");
    ASSERT_FALSE(HasFailure());
    const Shot menu = MainMenuAwait("1-MainMenu");
    ASSERT_FALSE(HasFailure());
    const Shot flyIn = PlayStart(menu, livesPanel, "2-FlyIn");
    ASSERT_FALSE(HasFailure());

    // After the fly-in: up and to the left towards the scorpion, with a jump on the way.
    Pause(4500);
    Keep(shots.Snap(), "3-Start");
    X("keydown Up");
    X("keydown Left");
    Pause(500);
    X("keydown space");
    Pause(150);
    Keep(shots.Snap(), "4-Jump");
    X("keyup space");
    Pause(1500);
    Keep(shots.Snap(), "5-Walking");

    // Walking on into the scorpion, three times: the "Continue" layer holds still over the world.
    const Shot walking = shots.Snap();
    const Shot offered = AwaitStill(
        continueButton, [&](const Shot& s) { return s.ChangedShare(walking, continueButton) > 0.3; },
        "the Continue layer", 120.0);
    X("keyup Left");
    X("keyup Up");
    Keep(offered, "6-Continue");
    ASSERT_FALSE(HasFailure());

    // Continue: the level again, the layer gone.
    const Shot again = ClickAwait(
        continueButton, [&](const Shot& s) { return s.ChangedShare(offered, continueButton) > 0.3; },
        "the level again");
    Keep(again, "7-LevelAgain");
    ASSERT_FALSE(HasFailure());

    // Escape once the fade is clear, then out through the high-score table.
    Pause(4500);
    QuitToHighScoresAndOut(8);
}

TEST_F(DusmereEndToEndTest, RidesTheRhinoThroughTheWallToTheNextLevelThenQuitsToTheHighScores)
{
    if (std::string(VELMORA_RIDE_ARCHIVE).empty())
    {
        GTEST_SKIP() << "built without the game data";
    }
    ArchiveProgramFolderMake(VELMORA_RIDE_ARCHIVE);
    ASSERT_FALSE(HasFailure());
    ProgramStart();
    const Rect lives = WidgetRect("MainGame", "LivesPanel.LivesText");
    const Rect livesPanel{lives.x - 70, 0, 220, 70};
    const Rect level = WidgetRect("MainGame", "LevelPanel.LevelText");
    ASSERT_FALSE(HasFailure());
    const Shot menu = MainMenuAwait("R1-MainMenu");
    ASSERT_FALSE(HasFailure());
    PlayStart(menu, livesPanel, "R2-FlyIn");
    ASSERT_FALSE(HasFailure());

    // After the fly-in the rhino paces its pen right ahead: a jump forward lands on its back.
    Pause(4500);
    const Shot start = shots.Snap();
    Keep(start, "R3-Start");
    X("keydown space Up");
    Pause(150);
    X("keyup space");
    Pause(650);
    X("keyup Up");
    Pause(400);
    Keep(shots.Snap(), "R4-Mounted");

    // Charges from the far end of the pen: each lowers the wall a step until the ride goes
    // through, on to the goal behind it.
    for (int charge = 0; charge < 3; ++charge)
    {
        KeyHold("Right", 400);
        KeyHold("Left", 400);
    }
    X("keydown Left");
    Pause(500);
    Keep(shots.Snap(), "R5-ThroughTheWall");
    Pause(2000);
    X("keyup Left");

    // The goal won: fireworks, the fade, and the next level's number once the screen is clear.
    const Shot next = AwaitStill(
        level,
        [&](const Shot& s) {
            return s.ChangedShare(start, level, 1) > 0.01 &&
                   s.Brightness(level) > 0.5 * start.Brightness(level);
        },
        "the next level", 60.0);
    Keep(next, "R6-NextLevel");
    ASSERT_FALSE(HasFailure());

    Pause(4500);
    QuitToHighScoresAndOut(7, "R");
}
} // namespace
