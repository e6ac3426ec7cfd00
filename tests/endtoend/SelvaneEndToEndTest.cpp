// The program "selvane" on its real data, on a private X server of its own, driven through
// xdotool as a player would: Play on the home panel, level 3, Hard, the columns moved and turned
// with the keys, Escape to pause and again to resume, then columns dropped until the game ends
// and the high-score screen asks for a name (the save folder's table starts with entries every
// score beats), the name typed and OK, the table, back to the home panel, then Exit. Every wait is on
// something seen in the program's own screenshots (F9), each bounded; the screenshots are kept
// under the build folder in "artefacts/endtoend/selvane".
#include "ProgramEndToEnd.h"

using namespace Velmora;
using TestSupport::Rect;
using TestSupport::Shot;

namespace
{
class SelvaneEndToEndTest : public TestSupport::ProgramEndToEndTest
{
protected:
    SelvaneEndToEndTest()
        : ProgramEndToEndTest("selvane", "Selvane", "MainMenuHome", "MenuPanel.Play", "MenuPanel.Exit")
    {
    }
    void SetUp() override
    {
        ProgramEndToEndTest::SetUp();
        if (HasFatalFailure())
        {
            return;
        }
        levelThree = WidgetRect("LevelSelect", "MenuPanel.LevelThree");
        hard = WidgetRect("DifficultySelect", "MenuPanel.Hard");
    }

    // The home panel fully in: its Play button standing still and lit.
    Shot MainMenuAwait(const char* name) override
    {
        Shot panel = AwaitStill(
            play, [&](const Shot& s) { return s.Brightness(play) > 40; }, "the home panel");
        Keep(panel, name);
        return panel;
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
            KeyPress(key);
        }
    }

    Rect levelThree, hard;
};

TEST_F(SelvaneEndToEndTest, ChoosesLevelAndDifficultyPlaysPausesAndEndsAtTheNameEntry)
{
    LowTableWrite();
    ProgramStart();
    const Rect pauseContinue = WidgetRect("Pause", "MenuPanel.Continue");
    const Rect nameEntry = WidgetRect("NameEnter", "MenuPanel.NameEntry");
    ASSERT_FALSE(HasFailure());
    const Shot menu = MainMenuAwait("01-Home");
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
    // The flight over: the front of the board's stone rim at rest (the hummingbirds fly on above
    // it, the column falls inside it).
    const Rect rim{200, 565, 620, 50};
    Keep(RestAwait(
             rim, 0.02, [](const Shot&) { return true; }, "the board at rest after the fly-in"),
         "05-Playing");
    ASSERT_FALSE(HasFailure());

    // The column two to the left and turned, then one to the right; then dropped.
    Tap("Left", 2);
    Tap("space");
    Shot previous = shots.Snap();
    Keep(previous, "06-MovedAndTurned");
    Tap("Right");
    previous = KeyHoldAwait(
        "Down", [&](const Shot& s) { return s.ChangedShare(previous, s.Whole()) > 0.002; },
        "the column dropping");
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
    // The name, the table, back to the home panel and Exit: a clean shut-down. A game that cleared
    // nothing scores 0, which the table shows as an empty entry, with its warning; nothing else
    // may be logged.
    NameEnterToExit([&](const Shot& s) { return s.ChangedShare(entry, nameEntry) > 0.1; }, "12-HighScores",
                    "13-HomeAgain", true, "11-NameTyped");
}
} // namespace
