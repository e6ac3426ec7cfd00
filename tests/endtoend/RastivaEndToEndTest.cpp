// The program "rastiva" on its real data, driven through xdotool as a player would: Play in the
// main menu, the fly-in over the first landscape, hops by the arrow keys over every cube of it
// until the level is won (fireworks, the fly-out and the next level's title), Escape, Quit and Yes
// back to the main menu, and Exit. The screenshots are kept in "artefacts/endtoend/rastiva".
#include "ProgramEndToEnd.h"

#include <string>
#include <vector>

using namespace Velmora;
using TestSupport::Rect;
using TestSupport::Shot;

namespace
{
class RastivaEndToEndTest : public TestSupport::ProgramEndToEndTest
{
protected:
    RastivaEndToEndTest() : ProgramEndToEndTest("rastiva", "Rastiva") {}

    // One hop: the key held over a frame or more but less than the hop's 300 ms, then the
    // landing waited for.
    static void Hop(const std::string& key)
    {
        X("keydown " + key);
        Pause(240);
        X("keyup " + key);
        Pause(460);
    }
};

TEST_F(RastivaEndToEndTest, PlaysHopsOverEveryCubeOfTheFirstLevelToTheNextThenQuits)
{
    ProgramStart();
    const Rect score = WidgetRect("MainGame", "ScorePanel.ScoreText");
    const Rect scorePanel{score.x - 30, 0, 240, 80};
    const Rect levelText = WidgetRect("MainGame", "LevelText");
    const Rect pauseQuit = WidgetRect("Pause", "MenuPanel.Quit");
    const Rect yes = WidgetRect("ConfirmQuit", "MenuPanel.Yes");
    ASSERT_FALSE(HasFailure());
    const Shot menu = MainMenuAwait("01-MainMenu");
    ASSERT_FALSE(HasFailure());
    PlayStart(menu, scorePanel, "02-FlyIn");
    ASSERT_FALSE(HasFailure());
    // The fly-in lasts 2.4 s.
    Pause(3500);
    const Shot ready = shots.Snap();
    Keep(ready, "03-Ready");

    // The first level's 5 x 5 cubes from the start in the middle: to the far left corner, then
    // row by row.
    const std::vector<std::pair<std::string, int>> path = {
        {"Left", 2},  {"Up", 2},   {"Right", 4}, {"Down", 1}, {"Left", 4},  {"Down", 1},
        {"Right", 4}, {"Down", 1}, {"Left", 4},  {"Down", 1}, {"Right", 4},
    };
    int hops = 0;
    for (const auto& leg : path)
    {
        for (int i = 0; i < leg.second; i++)
        {
            Hop(leg.first);
            if (++hops == 6)
            {
                Keep(shots.Snap(), "04-CubesUpgraded");
            }
        }
    }
    // The last landing wins: fireworks over the landscape while the camera flies out.
    Pause(700);
    Keep(shots.Snap(), "05-Fireworks");
    const Shot won = Await([&](const Shot& s) { return s.ChangedShare(ready, levelText) > 0.01; },
                           "the next level's title", 30.0);
    Keep(won, "06-NextLevel");
    ASSERT_FALSE(HasFailure());

    // Escape: the pause layer; Quit, Yes: back to the main menu, then Exit.
    Pause(3000);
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
    MainMenuAwait("09-MainMenuAgain");
    ASSERT_FALSE(HasFailure());
    Click(quit.CentreX(), quit.CentreY());
    EXPECT_EQ(program.Wait(60.0), 0) << Output();
    EXPECT_EQ(TestSupport::FileRead(saveFolder + "Log.txt"), "") << Output();
}
} // namespace
