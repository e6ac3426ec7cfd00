// The program "umbrith" driven through xdotool as a player would. On a small crossing level
// packed for the test (the only level of its list): Play in the main menu, the fly-in, a hop onto
// the empty road, one onto a log lying still in the river, one onto the far bank and one onto the
// goal; the goal rises, the time left turns into points, the player spins and flies off, and past
// the last level the high-score screen asks for a name (the save folder's table starts with
// entries every score beats): the name typed, OK, the table, Back, the main menu and Exit, with
// nothing logged. The screenshots are kept in "artefacts/endtoend/umbrith".
#include "ProgramEndToEnd.h"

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
// The crossing below the far hedge, which the camera following the player shifts by a row at each
// hop (the clouds and the scrolling text above it).
const Rect FIELD{0, 300, 1024, 400};

class UmbrithEndToEndTest : public TestSupport::ProgramEndToEndTest
{
protected:
    UmbrithEndToEndTest() : ProgramEndToEndTest("umbrith", "Umbrith") {}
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
    ASSERT_FALSE(HasFailure());
    const Shot menu = MainMenuAwait("01-MainMenu");
    ASSERT_FALSE(HasFailure());
    PlayStart(menu, panels, "02-FlyIn");
    ASSERT_FALSE(HasFailure());

    // Road, log, bank, goal: Up tapped after every shot until the score changes (the goal rises,
    // then the time left turns into points) from the first shot in which it held still (the
    // panels fade in with the fly-in). The level's time runs on meanwhile, so the hops do not wait
    // for the field to rest: a tap counts for a frame however short, and one that comes while the
    // player is still in the air, or the camera still flies in, is ignored. A shot in which the
    // field has shifted by a row from the last one kept is kept.
    const char* const hopNames[] = {"04-Road", "05-Log", "06-FarBank"};
    int hops = 0;
    Shot previous, start, landed;
    Keep(Await(
             [&](const Shot& s)
             {
                 if (start.EmptyCheck() && !previous.EmptyCheck() &&
                     s.ChangedShare(previous, score, 1, 12) < 0.005)
                 {
                     start = landed = s;
                     Keep(start, "03-Start");
                 }
                 previous = s;
                 if (!start.EmptyCheck() && s.ChangedShare(start, score) > 0.02)
                 {
                     return true;
                 }
                 if (!start.EmptyCheck() && hops < 3 && s.ChangedShare(landed, FIELD) > 0.1)
                 {
                     landed = s;
                     Keep(s, hopNames[hops++]);
                 }
                 X("key Up");
                 return false;
             },
             "the time bonus"),
         "07-TimeBonus");
    ASSERT_FALSE(HasFailure());
    Keep(Await([&](const Shot& s) { return s.ChangedShare(start, time) > 0.02; }, "the time counted down",
               FramesOf(30)),
         "08-TimeCounted");
    NameEntryAwait("09-NameEntry", FramesOf(90));
    ASSERT_FALSE(HasFailure());
    NameEnterToExit([](const Shot& s) { return s.Brightness(s.Whole()) > 10; }, "10-HighScores",
                    "11-MainMenuLast", false);
}
} // namespace
