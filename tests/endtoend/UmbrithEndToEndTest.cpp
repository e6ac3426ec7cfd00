// The program "umbrith" driven through xdotool as a player would. On a small crossing level
// packed for the test (the only level of its list): Play in the main menu, the fly-in, a hop onto
// the empty road, one onto a log lying still in the river, one onto the far bank and one onto the
// goal; the goal rises, the time left turns into points, the player spins and flies off, and past
// the last level the high-score screen asks for a name (the save folder's table starts with
// entries every score beats): the name typed, OK, the table, Back, the main menu and Exit, with
// nothing logged. The screenshots are kept in "artefacts/endtoend/umbrith".
#include "ProgramEndToEnd.h"

#include <cstdio>
#include <functional>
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
// hop (the clouds and the scrolling text above it), and the share of it that may change between
// two shots of a still camera (the player's own idle moves).
const Rect FIELD{0, 300, 1024, 400};
const double FIELD_STILL = 0.02;
// How long a tap the program may have missed is awaited before it is made again: far above what a
// loaded machine takes to show a hop, so that a hop taken is never made twice.
const double RETRY_SECONDS = 90.0;

class UmbrithEndToEndTest : public TestSupport::ProgramEndToEndTest
{
protected:
    UmbrithEndToEndTest() : ProgramEndToEndTest("umbrith", "Umbrith") {}

    // Up tapped (a tap counts for a frame however short), then the first shot in which ready
    // holds once the hop was seen (the field shifted from before). A tap that came while no hop
    // could start is made again when no hop has been seen for a long while (at most three times).
    Shot HopAwait(const Shot& before, const std::function<bool(const Shot&)>& ready, const char* what)
    {
        bool met = false;
        bool hopped = false;
        Shot shot;
        auto hopReady = [&](const Shot& s)
        {
            hopped = hopped || s.ChangedShare(before, FIELD) > 0.1;
            return hopped && ready(s);
        };
        for (int attempt = 0; attempt < 3 && !hopped; ++attempt)
        {
            X("key Up");
            shot = shots.Await(hopReady, RETRY_SECONDS, &met);
        }
        if (hopped && !met)
        {
            shot = shots.Await(hopReady, TestSupport::WAIT_SECONDS, &met);
        }
        if (!met)
        {
            ADD_FAILURE() << "never saw " << what << "\n" << Output();
        }
        return shot;
    }

    // One hop away from the camera, the field at rest after it; kept.
    Shot HopUp(const Shot& before, const char* name)
    {
        Shot previous;
        int still = 0;
        const Shot landed = HopAwait(
            before,
            [&](const Shot& s)
            {
                still = s.ChangedShare(previous, FIELD) < FIELD_STILL ? still + 1 : 0;
                previous = s;
                return still >= 2;
            },
            name);
        Keep(landed, name);
        return landed;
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

    // After the fly-in (the field at rest): road, log, bank, goal.
    const Shot start = RestAwait(
        FIELD, FIELD_STILL, [](const Shot&) { return true; }, "the level at rest");
    Keep(start, "03-Start");
    ASSERT_FALSE(HasFailure());
    Shot previous = start;
    for (const char* name : {"04-Road", "05-Log", "06-FarBank"})
    {
        previous = HopUp(previous, name);
        ASSERT_FALSE(HasFailure());
    }
    // The goal rises, then the time left turns into points: the score changes.
    Keep(HopAwait(
             previous, [&](const Shot& s) { return s.ChangedShare(start, score) > 0.02; }, "the time bonus"),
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
