// The program "quenlow" on its real data, driven through xdotool as a player would: Play in the
// main menu, the fly-in over the board, the paddle steered and the ball launched with the keys
// until blocks break, Escape, Quit and Yes back to the main menu; then a second game with the paddle
// swept from wall to wall until the high-score screen asks for a name (the save folder's table starts with
// entries every score beats), the name typed and OK, the table, Back and Exit. The screenshots
// are kept in "artefacts/endtoend/quenlow".
#include "ProgramEndToEnd.h"

using namespace Velmora;
using TestSupport::Rect;
using TestSupport::Shot;

namespace
{
// The paddle by its neon end caps (bright magenta; the cubes floating beside the board are
// duller), along the near end of the board below the panels.
const TestSupport::Look PADDLE{{0, 560, 1024, 208},
                               [](const TestSupport::Rgb& c) { return c.r > 235 && c.g < 130 && c.b > 180; }};

// The ball lying on the paddle: its white, cyan-tinged orb just above the paddle, between its caps
// or just past one (it is drawn a frame behind a moving paddle; the paddle's chrome is grey; the
// walls' strips, further out, share the orb's colours).
bool BallOnPaddleCheck(const Shot& s)
{
    const TestSupport::Spot paddle = PADDLE.Find(s);
    const Rect above{static_cast<int>(paddle.x) - 84, static_cast<int>(paddle.y) - 30, 168, 24};
    return paddle.count && s.Find(
                                above,
                                [](const TestSupport::Rgb& c) {
                                    return c.b > 235 && c.g > 230 && c.g - c.r >= 10 && c.r > 150;
                                }).count >= 3;
}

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
    const Rect board{312, 150, 400, 330};
    ASSERT_FALSE(HasFailure());
    const Shot menu = MainMenuAwait("01-MainMenu");
    ASSERT_FALSE(HasFailure());
    PlayStart(menu, scorePanel, "02-FlyIn");
    ASSERT_FALSE(HasFailure());

    // The paddle to the left, Left held until it has gone a stretch that way; the ball launched,
    // gone from the paddle it lay on; then blocks broken.
    Shot previous = AwaitStill(
        board, [](const Shot&) { return true; }, "the board at rest after the fly-in");
    Keep(previous, "03-Ready");
    previous = KeyMoveAwait("Left", PADDLE, previous, -1, 0, 40, "the paddle moving left");
    Keep(previous, "04-PaddleMoved");
    Await(BallOnPaddleCheck, "the ball on the paddle");
    ASSERT_FALSE(HasFailure());
    KeyPress("space");
    const Shot launched = Await([](const Shot& s) { return PADDLE.Find(s).count && !BallOnPaddleCheck(s); },
                                "the ball launched from the paddle");
    Keep(launched, "05-Launched");
    ASSERT_FALSE(HasFailure());
    const Shot broken =
        Await([&](const Shot& s) { return s.ChangedShare(launched, board) > 0.01; }, "blocks broken");
    Keep(broken, "06-BlocksBroken");
    ASSERT_FALSE(HasFailure());

    // Escape: the pause layer; Quit, Yes: back to the main menu.
    const Shot beforePause = shots.Snap();
    auto pausePill = [&](const Shot& s) { return TestSupport::PillCheck(s, pauseQuit); };
    const Shot paused =
        PressAwaitStill([]() { X("key Escape"); }, pauseQuit, beforePause, pausePill, "the pause layer");
    Keep(paused, "07-Pause");
    ASSERT_FALSE(HasFailure());
    // The confirmation's Yes pill stands where the pause layer shows part of its Quit button.
    auto confirming = [&](const Shot& s) { return TestSupport::PillCheck(s, yes); };
    ClickAwait(pauseQuit, confirming, "the quit confirmation coming");
    const Shot confirm = AwaitStill(yes, confirming, "the quit confirmation");
    Keep(confirm, "08-ConfirmQuit");
    ASSERT_FALSE(HasFailure());
    ClickAwait(
        yes, [&](const Shot& s) { return s.ChangedShare(confirm, play) > 0.3; }, "the confirmation leaving");
    const Shot menuAgain = MainMenuAwait("09-MainMenuAgain");
    ASSERT_FALSE(HasFailure());

    // A second game: Action held and the paddle swept from wall to wall (turned where its row
    // stops changing) until every ball is lost and the name entry comes up.
    PlayStart(menuAgain, scorePanel, "10-SecondGame");
    ASSERT_FALSE(HasFailure());
    const Rect paddleRow{150, 625, 730, 60};
    X("keydown space");
    const Shot playing = shots.Snap();
    previous = playing;
    bool right = false;
    X("keydown Left");
    Await(
        [&](const Shot& s)
        {
            if (s.ChangedShare(previous, paddleRow) < 0.02)
            {
                right = !right;
                X(right ? "keyup Left" : "keyup Right");
                X(right ? "keydown Right" : "keydown Left");
            }
            previous = s;
            // The score panel stands still through play and goes with the playing screen.
            return s.ChangedShare(playing, scorePanel) > 0.5;
        },
        "the game's end", FramesOf(300));
    X("keyup space");
    X("keyup Left");
    X("keyup Right");
    NameEntryAwait("11-NameEntry");
    ASSERT_FALSE(HasFailure());
    // A game that scored nothing enters this test's table as 0, which the high-score screen
    // reports as an entry without data; nothing else may be logged.
    NameEnterToExit([](const Shot& s) { return s.Brightness(s.Whole()) > 10; }, "12-HighScores",
                    "13-MainMenuLast", true);
}
} // namespace
