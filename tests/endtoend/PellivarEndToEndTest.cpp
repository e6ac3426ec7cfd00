// The program "pellivar" on its real data, driven through xdotool as a player would: Play in the
// main menu, the hero floating in, walking, jumping and blowing bubbles with keys held, then
// Escape, Quit and Yes, which return to the main menu without offering the score, and Quit; and a
// game walked to and fro among the enemies until every life is lost, Quit in the "Continue" layer,
// the name entry, the high-score table and the name in the saved table. The screenshots are kept
// in "artefacts/endtoend/pellivar".
#include "ProgramEndToEnd.h"

#include <chrono>

using namespace Velmora;
using TestSupport::Rect;
using TestSupport::Shot;

namespace
{
class PellivarEndToEndTest : public TestSupport::ProgramEndToEndTest
{
protected:
    PellivarEndToEndTest() : ProgramEndToEndTest("pellivar", "Pellivar") {}
    // The lost game's shots are named from "G" on, the other test's from a digit.
    std::string ShotPrefix() const override
    {
        const std::string name = ::testing::UnitTest::GetInstance()->current_test_info()->name();
        return name.rfind("AGameLost", 0) == 0 ? "G" : "[0-9]-";
    }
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

TEST_F(PellivarEndToEndTest, AGameLostAmongTheEnemiesEntersItsNameInTheHighScoreTable)
{
    LowTableWrite();
    ASSERT_FALSE(HasFailure());
    ProgramStart();
    const Rect lives = WidgetRect("MainGame", "LivesPanel.LivesText");
    const Rect livesPanel{lives.x - 70, 0, 220, 70};
    const Rect continueQuit = WidgetRect("Continue", "MenuPanel.Quit");
    const Rect nameEntry = WidgetRect("NameEnter", "MenuPanel.NameEntry");
    const Rect back = WidgetRect("HighScores", "Back");
    ASSERT_FALSE(HasFailure());
    const Shot menu = MainMenuAwait("G1-MainMenu");
    ASSERT_FALSE(HasFailure());
    PlayStart(menu, livesPanel, "G2-FloatIn");
    ASSERT_FALSE(HasFailure());

    // Walking to and fro with a jump at each turn and no bubble blown, the hero meets the enemies
    // until the last life is gone and the "Continue" layer holds still over the level.
    Pause(2600);
    const Shot playing = shots.Snap();
    Keep(playing, "G3-Playing");
    const auto walkStart = std::chrono::steady_clock::now();
    int held = -1;
    const Shot offered = AwaitStill(
        continueQuit,
        [&](const Shot& s)
        {
            const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(
                                std::chrono::steady_clock::now() - walkStart)
                                .count();
            const int side = static_cast<int>(ms / 1700 % 2);
            if (side != held)
            {
                X(side ? "keyup Left" : "keyup Right");
                X(side ? "keydown Right" : "keydown Left");
                X("key Up");
                held = side;
            }
            return s.ChangedShare(playing, continueQuit) > 0.3;
        },
        "the Continue layer", 240.0);
    X("keyup Left");
    X("keyup Right");
    Keep(offered, "G4-Continue");
    ASSERT_FALSE(HasFailure());

    // Quit: the score goes to the table, which any score beats.
    const Shot entry = ClickAwait(
        continueQuit, [&](const Shot& s) { return s.ChangedShare(offered, nameEntry) > 0.3; },
        "the name entry");
    Keep(AwaitStill(
             nameEntry, [](const Shot&) { return true; }, "the name entry at rest"),
         "G5-NameEntry");
    ASSERT_FALSE(HasFailure());
    // A game that scored nothing enters the table as 0, which the high-score screen reports as an
    // entry without data; nothing else may be logged.
    NameEnterToExit([&](const Shot& s) { return s.ChangedShare(entry, back) > 0.3; }, "G6-HighScores",
                    "G7-MainMenuAgain", true);
}
} // namespace
