// The program "dusmere" driven through xdotool as a player would. On its real data: Play in the
// main menu, the hero walking and jumping with keys held, walking on up and to the left into the
// scorpion on the first level's left lane until every life is lost and the "Continue" layer comes
// up, Continue (the level again), then Escape, Quit and Yes, which offer the score to the
// high-score table, Back to the main menu and Quit. On a small ride level packed for the test: a
// jump onto the saddled rhino penned in front of the start, charges against the breakable wall
// beside it until the ride goes through to the goal behind it and the next level comes, then the
// same way out. The screenshots are kept in "artefacts/endtoend/dusmere".
#include "ProgramEndToEnd.h"

#include <functional>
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
// The hero's body where he stands while the camera follows him, below the rhino (and its shadow)
// in its pen ahead of him on the ride level: the middle of the screen, a little below.
const Rect HERO{482, 500, 60, 50};
// The ground in front of the hero, and the share of it that may change between two shots of a
// still camera: the plants on it sway (more between shots far apart on a busy machine), while a
// camera on the move changes most of it.
const Rect GROUND{0, 570, 1024, 198};
const double GROUND_STILL = 0.04;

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

    // The level at rest: the camera's flight and the fade over (the ground in front of the hero
    // holds still over three shots; behind him a rhino may pace and clouds drift), the hero standing.
    Shot LevelStillAwait(const char* what)
    {
        return RestAwait(
            GROUND, GROUND_STILL, [](const Shot& s) { return s.Brightness(HERO) > 40; }, what);
    }

    // Escape: the pause layer; Quit, Yes: the high-score table; Back: the main menu; Quit: a clean
    // shut-down with nothing logged. The shots are numbered from first.
    void QuitToHighScoresAndOut(int first, const std::string& prefix = "")
    {
        const Rect pauseQuit = WidgetRect("Pause", "MenuPanel.Quit");
        const Rect yes = WidgetRect("ConfirmQuit", "MenuPanel.Yes");
        const Rect back = WidgetRect("HighScores", "Back");
        ASSERT_FALSE(HasFailure());
        auto name = [&](int n, const char* what) { return prefix + std::to_string(first + n) + "-" + what; };
        const Shot beforePause = shots.Snap();
        auto pausePill = [&](const Shot& s) { return TestSupport::PillCheck(s, pauseQuit); };
        const Shot paused =
            PressAwaitStill([]() { X("key Escape"); }, pauseQuit, beforePause, pausePill, "the pause layer");
        Keep(paused, name(0, "Pause").c_str());
        ASSERT_FALSE(HasFailure());
        // The confirmation's Yes pill stands where the pause layer shows part of its Quit button.
        auto confirming = [&](const Shot& s) { return TestSupport::PillCheck(s, yes); };
        ClickAwait(pauseQuit, confirming, "the quit confirmation coming");
        const Shot confirm = AwaitStill(yes, confirming, "the quit confirmation");
        Keep(confirm, name(1, "ConfirmQuit").c_str());
        ASSERT_FALSE(HasFailure());
        ClickAwait(
            yes,
            [&](const Shot& s) { return s.ChangedShare(confirm, back) > 0.3 && s.Brightness(back) > 40; },
            "the high-score table");
        const Shot table = AwaitStill(
            back, [](const Shot&) { return true; }, "the high-score table at rest");
        Keep(table, name(2, "HighScores").c_str());
        ASSERT_FALSE(HasFailure());
        ClickAwait(
            back, [&](const Shot& s) { return s.ChangedShare(table, play) > 0.3; }, "the table leaving");
        MainMenuAwait(name(3, "MainMenuAgain").c_str());
        ASSERT_FALSE(HasFailure());
        EXPECT_EQ(QuitClickAwait(), 0) << Output();
        EXPECT_EQ(TestSupport::FileRead(saveFolder + "Log.txt"), "") << Output();
    }

    // The key held until the ride has come to a stop (the ground in front of the hero held still
    // over two shots once it moved, over four when it never did: at the pen's end already) or
    // ended is seen; whether it ended.
    bool RideUntilStopped(const char* key, const std::function<bool(const Shot&)>& ended)
    {
        Shot previous = shots.Snap();
        int still = 0;
        bool moved = false;
        bool end = false;
        KeyHoldAwait(
            key,
            [&](const Shot& s)
            {
                end = ended(s);
                const bool stopped = s.ChangedShare(previous, GROUND) < GROUND_STILL;
                moved = moved || !stopped;
                still = stopped ? still + 1 : 0;
                previous = s;
                return end || still >= (moved ? 2 : 4);
            },
            "the ride coming to a stop");
        return end;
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
    PlayStart(menu, livesPanel, "2-FlyIn");
    ASSERT_FALSE(HasFailure());

    // After the fly-in, a jump where the hero stands: a shot within a second of play catches him in
    // the air; then the landing on the same spot.
    const Shot start = LevelStillAwait("the level at rest after the fly-in");
    Keep(start, "3-Start");
    ASSERT_FALSE(HasFailure());
    KeyHold("space", 1);
    const Shot jump = Await([&](const Shot& s) { return s.ChangedShare(start, HERO) > 0.05; },
                            "the hero in the air", FramesOf(1));
    Keep(jump, "4-Jump");
    LevelStillAwait("the hero standing again");
    ASSERT_FALSE(HasFailure());

    // Up and to the left, with both keys held through every life, the way leads into the scorpion
    // on the left lane; after the last life the "Continue" layer holds still over the world.
    X("keydown Up Left");
    const Shot walking = shots.Snap();
    Keep(walking, "5-Walking");
    const Shot offered = AwaitStill(
        continueButton, [&](const Shot& s) { return TestSupport::PillCheck(s, continueButton); },
        "the Continue layer");
    X("keyup Left Up");
    Keep(offered, "6-Continue");
    ASSERT_FALSE(HasFailure());

    // Continue: the level again, the layer gone.
    const Shot again = ClickAwait(
        continueButton, [&](const Shot& s) { return s.ChangedShare(offered, continueButton) > 0.3; },
        "the level again");
    Keep(again, "7-LevelAgain");
    ASSERT_FALSE(HasFailure());

    // Escape once the level is at rest, then out through the high-score table.
    LevelStillAwait("the level again at rest");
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

    // After the fly-in the rhino stands in its pen right ahead: a jump forward, Up held until
    // the hero has come to rest, lands on its back.
    const Shot start = LevelStillAwait("the level at rest after the fly-in");
    Keep(start, "R3-Start");
    ASSERT_FALSE(HasFailure());
    X("keydown Up space");
    X("keyup space");
    // On its back: the ground in front has held still over three shots (the jump is over, the
    // camera following him at rest) and where he stood shows the rhino's back under him, most of it
    // changed. The ridden rhino's idle animation goes on under him: his spot is not still. Should
    // he lose a life on the way, that shows in the count of lives.
    Shot previous;
    int still = 0;
    const Shot mounted = Await(
        [&](const Shot& s)
        {
            still = s.ChangedShare(previous, GROUND) < GROUND_STILL ? still + 1 : 0;
            previous = s;
            return s.ChangedShare(start, lives) >= 0.05 || (still >= 2 && s.ChangedShare(start, HERO) > 0.5);
        },
        "the hero on the rhino");
    X("keyup Up");
    EXPECT_LT(mounted.ChangedShare(start, lives), 0.05) << "a life lost by " << mounted.path;
    Keep(mounted, "R4-Mounted");
    ASSERT_FALSE(HasFailure());

    // Charges from the far end of the pen (Right until the ride stops there, then Left until it
    // stops at the wall) lower the wall a step each until Left carries the ride through it to the
    // goal behind. The goal won: fireworks, the fade and the next level's number.
    auto levelEnding = [&](const Shot& s)
    {
        return s.Brightness(s.Whole()) < 0.5 * start.Brightness(start.Whole()) ||
               (s.ChangedShare(start, level, 1) > 0.01 &&
                s.Brightness(level) > 0.5 * start.Brightness(level));
    };
    bool ended = false;
    for (int charge = 0; charge < 12 && !ended && !HasFailure(); ++charge)
    {
        ended = RideUntilStopped("Right", levelEnding) || RideUntilStopped("Left", levelEnding);
    }
    Keep(shots.Snap(), "R5-ThroughTheWall");
    EXPECT_TRUE(ended) << "never saw the level end";
    const Shot next = AwaitStill(
        level,
        [&](const Shot& s) {
            return s.ChangedShare(start, level, 1) > 0.01 &&
                   s.Brightness(level) > 0.5 * start.Brightness(level);
        },
        "the next level");
    Keep(next, "R6-NextLevel");
    ASSERT_FALSE(HasFailure());

    LevelStillAwait("the next level at rest");
    QuitToHighScoresAndOut(7, "R");
}
} // namespace
