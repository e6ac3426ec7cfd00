// The program "rastiva" on its real data, driven through xdotool as a player would, to the end
// of a game: Play, the first rocks dropping onto the landscape while the player hops about, then
// the left arrow held so that the player hops off the landscape again and again until every life
// is gone and the high-score screen asks for a name (the save folder's table starts with entries
// every score beats); the name typed and OK, the table, Back and Exit, with nothing in the log
// but, when the lives went before any point was scored, the warning of a score of 0.
// The screenshots are kept in "artefacts/endtoend/rastiva".
#include "ProgramEndToEnd.h"

#include <string>

using namespace Velmora;
using TestSupport::Rect;
using TestSupport::Shot;

namespace
{
class RastivaGameOverEndToEndTest : public TestSupport::ProgramEndToEndTest
{
protected:
    RastivaGameOverEndToEndTest() : ProgramEndToEndTest("rastiva", "Rastiva") {}

    // One hop: the key held until the program has shown a frame with it, then a frame more. The
    // game may already be over on a slow machine, so nothing is awaited.
    void Hop(const std::string& key)
    {
        KeyPress(key);
        shots.Snap();
    }
};

TEST_F(RastivaGameOverEndToEndTest, HopsAmongTheCreaturesThenFallsOffUntilTheNameEntry)
{
    LowTableWrite();
    ProgramStart();
    const Rect score = WidgetRect("MainGame", "ScorePanel.ScoreText");
    const Rect scorePanel{score.x - 30, 0, 240, 80};
    ASSERT_FALSE(HasFailure());
    const Shot menu = MainMenuAwait("G1-MainMenu");
    ASSERT_FALSE(HasFailure());
    const Shot flyIn = PlayStart(menu, scorePanel, "G2-FlyIn");
    ASSERT_FALSE(HasFailure());
    // The flight over: the front rows of the landscape, below the player, held still between two
    // shots. Creatures rolling there may keep them moving on a busy machine until the player
    // standing at the top has lost a life, which shows play under way as well.
    const Rect front{340, 470, 340, 160};
    const Rect lives = WidgetRect("MainGame", "LivesPanel.LivesText");
    Shot previous;
    const Shot ready = Await(
        [&](const Shot& s)
        {
            const bool still = s.ChangedShare(previous, front) < 0.02;
            previous = s;
            return still || s.ChangedShare(flyIn, lives) > 0.02;
        },
        "the landscape at rest after the fly-in");
    Keep(ready, "G3-Ready");
    ASSERT_FALSE(HasFailure());
    // The first creature (a rock, mostly) drops onto the landscape, far more of it than the
    // player standing there changes (or the game has gone on past it).
    const Rect landscape{320, 280, 400, 380};
    Keep(Await([&](const Shot& s) { return s.ChangedShare(ready, landscape) > 0.02; },
               "a creature on the landscape"),
         "G4-FirstRock");
    ASSERT_FALSE(HasFailure());
    for (const char* key : {"Up", "Right", "Down", "Down", "Left", "Up"})
    {
        Hop(key);
    }
    Keep(shots.Snap(), "G5-Creatures");

    // The left arrow held: hop after hop off the edge, a life each time, to the end, told by the
    // name entry's OK button (a score going up changes its panel as much). The hops above may
    // already have cost the last life on a slow machine.
    const Rect ok = WidgetRect("NameEnter", "MenuPanel.OK");
    auto entryShown = [&](const Shot& s) { return TestSupport::PillCheck(s, ok); };
    X("keydown Left");
    Await(entryShown, "the game's end", FramesOf(300));
    X("keyup Left");
    NameEntryAwait("G6-NameEntry");
    ASSERT_FALSE(HasFailure());
    // On a slow machine the first hops may end the game before a rock gives a point.
    NameEnterToExit([](const Shot& s) { return s.Brightness(s.Whole()) > 10; }, "G7-HighScores",
                    "G8-MainMenuLast", true);
}
} // namespace
