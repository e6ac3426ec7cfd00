// The program "umbrith" driven through xdotool as a player would. On a small crossing level
// packed for the test (the only level of its list): Play in the main menu, the fly-in, a hop onto
// the empty road, one onto a log lying still in the river, one onto the far bank and one onto the
// goal; the goal rises, the time left turns into points, the player spins and flies off, and past
// the last level the high-score screen asks for a name (the save folder's table starts with
// entries every score beats): the name typed, OK, the table, Back, the main menu and Exit, with
// nothing logged. The screenshots are kept in "artefacts/endtoend/umbrith".
#include "ProgramEndToEnd.h"

#include <chrono>
#include <cstdio>
#include <string>

// The crossing archive's path comes from the build, which makes it with the game data.
#ifndef VELMORA_CROSS_ARCHIVE
#define VELMORA_CROSS_ARCHIVE ""
#endif

using namespace Velmora;
using TestSupport::Rect;
using TestSupport::Shot;

namespace
{
class UmbrithEndToEndTest : public TestSupport::ProgramEndToEndTest
{
protected:
    UmbrithEndToEndTest() : ProgramEndToEndTest("umbrith", "Umbrith") {}

    // One hop away from the camera, and time for it to end.
    void HopUp(const char* name)
    {
        X("key Up");
        Pause(700);
        Keep(shots.Snap(), name);
    }
};

TEST_F(UmbrithEndToEndTest, HopsOverARoadAndARiverOntoTheGoalThenEntersANameForTheScore)
{
    if (std::string(VELMORA_CROSS_ARCHIVE).empty())
    {
        GTEST_SKIP() << "built without the game data";
    }
    ArchiveProgramFolderMake(VELMORA_CROSS_ARCHIVE);
    ASSERT_FALSE(HasFailure());
    LowTableWrite();
    ProgramStart();
    const Rect score = WidgetRect("MainGame", "ScorePanel.ScoreText");
    const Rect time = WidgetRect("MainGame", "LevelTime");
    const Rect panels{0, 0, 620, 80};
    const Rect nameEntry = WidgetRect("NameEnter", "MenuPanel.NameEntry");
    ASSERT_FALSE(HasFailure());
    const Shot menu = MainMenuAwait("01-MainMenu");
    ASSERT_FALSE(HasFailure());
    PlayStart(menu, panels, "02-FlyIn");
    ASSERT_FALSE(HasFailure());

    // After the fly-in: road, log, bank, goal.
    Pause(3500);
    const Shot start = shots.Snap();
    Keep(start, "03-Start");
    HopUp("04-Road");
    HopUp("05-Log");
    HopUp("06-FarBank");
    X("key Up");
    // The goal rises, then the time left turns into points: the score changes. A tap that came
    // while the program was busy elsewhere may have been lost on a loaded machine, so Up is
    // tapped again now and then until it does (off the playing state, taps are ignored).
    const auto goalHop = std::chrono::steady_clock::now();
    int retaps = 0;
    Keep(Await(
             [&](const Shot& s)
             {
                 const auto seconds = std::chrono::duration_cast<std::chrono::seconds>(
                                          std::chrono::steady_clock::now() - goalHop)
                                          .count();
                 if (retaps < 3 && seconds >= 6 * (retaps + 1))
                 {
                     X("key Up");
                     ++retaps;
                 }
                 return s.ChangedShare(start, score) > 0.02;
             },
             "the time bonus", 40.0),
         "07-TimeBonus");
    ASSERT_FALSE(HasFailure());
    Keep(Await([&](const Shot& s) { return s.ChangedShare(start, time) > 0.02; }, "the time counted down",
               30.0),
         "08-TimeCounted");
    // The field is dark; the sky the camera flies off into, still as well, is not.
    const Shot entry = AwaitStill(
        nameEntry,
        [&](const Shot& s) { return s.ChangedShare(start, nameEntry) > 0.3 && s.Brightness(nameEntry) < 80; },
        "the name entry", 90.0);
    Keep(entry, "09-NameEntry");
    ASSERT_FALSE(HasFailure());
    NameEnterToExit([](const Shot& s) { return s.Brightness(s.Whole()) > 10; }, "10-HighScores",
                    "11-MainMenuLast", false);
}
} // namespace
