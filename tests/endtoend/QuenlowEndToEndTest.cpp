// The program "quenlow" on its real data, driven through xdotool as a player would: Play in the
// main menu, the fly-in over the board, the paddle steered and the ball launched with the keys
// until blocks break, Escape, Quit and Yes back to the main menu; then a second game with the paddle
// swept from wall to wall until the high-score screen asks for a name (the save folder's table starts with
// entries every score beats), the name typed and OK, the table, Back and Exit. The screenshots
// are kept in "artefacts/endtoend/quenlow".
#include "ProgramEndToEnd.h"

#include <chrono>

using namespace Velmora;
using TestSupport::Rect;
using TestSupport::Shot;

namespace
{
class QuenlowEndToEndTest : public TestSupport::ProgramEndToEndTest
{
protected:
    QuenlowEndToEndTest() : ProgramEndToEndTest("quenlow", "Quenlow") {}
};

TEST_F(QuenlowEndToEndTest, PlaysBreaksBlocksQuitsThenLosesEveryBallToTheNameEntry)
{
    LowTableWrite();
    ProgramStart();
    const Rect score = WidgetRect("MainGame", "ScorePanel.ScoreText");
    const Rect scorePanel{score.x - 40, 0, 260, 70};
    const Rect pauseQuit = WidgetRect("Pause", "MenuPanel.Quit");
    const Rect yes = WidgetRect("ConfirmQuit", "MenuPanel.Yes");
    const Rect nameEntry = WidgetRect("NameEnter", "MenuPanel.NameEntry");
    const Rect board{312, 150, 400, 330};
    ASSERT_FALSE(HasFailure());
    const Shot menu = MainMenuAwait("01-MainMenu");
    ASSERT_FALSE(HasFailure());
    PlayStart(menu, scorePanel, "02-FlyIn");
    ASSERT_FALSE(HasFailure());

    // After the fly-in: the paddle to the left, the ball launched, the paddle back under it.
    Pause(3500);
    Keep(shots.Snap(), "03-Ready");
    X("keydown Left");
    Pause(400);
    X("keyup Left");
    Keep(shots.Snap(), "04-PaddleMoved");
    X("keydown space");
    Pause(200);
    X("keyup space");
    Pause(600);
    Keep(shots.Snap(), "05-Launched");
    const Shot launched = shots.Snap();
    const Shot broken =
        Await([&](const Shot& s) { return s.ChangedShare(launched, board) > 0.01; }, "blocks broken", 60.0);
    Keep(broken, "06-BlocksBroken");
    ASSERT_FALSE(HasFailure());

    // Escape: the pause layer; Quit, Yes: back to the main menu.
    const Shot beforePause = shots.Snap();
    const Shot paused = PressAwaitStill([]() { X("key Escape"); }, pauseQuit, beforePause, "the pause layer");
    Keep(paused, "07-Pause");
    ASSERT_FALSE(HasFailure());
    Click(pauseQuit.CentreX(), pauseQuit.CentreY());
    const Shot confirm = AwaitStill(
        yes, [&](const Shot& s) { return s.ChangedShare(paused, s.Whole()) > 0.002; },
        "the quit confirmation");
    Keep(confirm, "08-ConfirmQuit");
    ASSERT_FALSE(HasFailure());
    Click(yes.CentreX(), yes.CentreY());
    const Shot menuAgain = MainMenuAwait("09-MainMenuAgain");
    ASSERT_FALSE(HasFailure());

    // A second game: Action held and the paddle swept from wall to wall until every ball is lost
    // and the name entry comes up.
    PlayStart(menuAgain, scorePanel, "10-SecondGame");
    ASSERT_FALSE(HasFailure());
    X("keydown space");
    const Shot playing = shots.Snap();
    const auto sweepStart = std::chrono::steady_clock::now();
    int held = -1;
    Await(
        [&](const Shot& s)
        {
            const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(
                                std::chrono::steady_clock::now() - sweepStart)
                                .count();
            const int side = static_cast<int>(ms / 1400 % 2);
            if (side != held)
            {
                X(side ? "keyup Left" : "keyup Right");
                X(side ? "keydown Right" : "keydown Left");
                held = side;
            }
            // The score panel stands still through play and goes with the playing screen.
            return s.ChangedShare(playing, scorePanel) > 0.5;
        },
        "the game's end", 300.0);
    X("keyup space");
    X("keyup Left");
    X("keyup Right");
    const Shot entry = AwaitStill(
        nameEntry, [&](const Shot& s) { return s.ChangedShare(playing, nameEntry) > 0.3; }, "the name entry");
    Keep(entry, "11-NameEntry");
    ASSERT_FALSE(HasFailure());
    // A game that scored nothing enters this test's table as 0, which the high-score screen
    // reports as an entry without data; nothing else may be logged.
    NameEnterToExit([](const Shot& s) { return s.Brightness(s.Whole()) > 10; }, "12-HighScores",
                    "13-MainMenuLast", true);
}
} // namespace
