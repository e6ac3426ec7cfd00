// The program "pellivar" on its real data, driven through xdotool as a player would: Play in the
// main menu, the hero floating in, walking, jumping and blowing bubbles with keys held, then
// Escape, Quit and Yes, which return to the main menu without offering the score, and Quit; and a
// game walked to and fro among the enemies until every life is lost, Quit in the "Continue" layer,
// the name entry, the high-score table and the name in the saved table. The screenshots are kept
// in "artefacts/endtoend/pellivar".
#include "ProgramEndToEnd.h"

#include <algorithm>

using namespace Velmora;
using TestSupport::Rect;
using TestSupport::Shot;

namespace
{
// The layered ground below the first cave's floor once the camera has come to rest.
const Rect CAVE_BASE{450, 470, 440, 140};
// The cave's walls, the only things below the panels that stand through most of the screen's height,
// told from the backdrop (which drifts on its own) by their colours: greyer and greener than its
// purple. The camera keeps the hero in the middle of the screen, between them: as he walks, they
// move the other way.
const Rect BELOW_PANELS{0, 140, 1024, 628};
bool CaveCheck(const TestSupport::Rgb& c)
{
    return std::max({c.r, c.g, c.b}) >= 60 && c.g * 100 >= 65 * c.r && c.b >= c.r;
}

// The inner sides of the walls left and right of the middle (-1 where none shows): the columns
// (every second unit) at least half of whose rows below the panels look like the cave.
struct Walls
{
    int left = -1;
    int right = -1;
};

Walls WallsFind(const Shot& s)
{
    Walls walls;
    for (int x = 0; x < TestSupport::VIEW_WIDTH; x += 2)
    {
        if (s.Find({x, BELOW_PANELS.y, 1, BELOW_PANELS.height}, CaveCheck).count * 4 >= BELOW_PANELS.height)
        {
            walls.left = x < TestSupport::VIEW_WIDTH / 2 ? x : walls.left;
            walls.right = x >= TestSupport::VIEW_WIDTH / 2 && walls.right < 0 ? x : walls.right;
        }
    }
    return walls;
}

// How far the cave has moved sideways from one shot's walls to another's: the mean move of the
// walls seen in both (a camera closing in moves them apart, not along); false when none is.
bool CaveMoveGet(const Walls& from, const Walls& to, double* moved)
{
    int sum = 0;
    int count = 0;
    if (from.left >= 0 && to.left >= 0)
    {
        sum += to.left - from.left;
        ++count;
    }
    if (from.right >= 0 && to.right >= 0)
    {
        sum += to.right - from.right;
        ++count;
    }
    *moved = count ? static_cast<double>(sum) / count : 0.0;
    return count > 0;
}

// Either side of the hero, whom the camera keeps in the middle, from above his head to his feet:
// where a bubble he blows shows, its rim white and blue (the mint platforms are greener, the
// far bubbles of the backdrop lilac). The hero himself, who floats in a bubble as a new life
// starts, is left out.
const Rect BESIDE_HERO[] = {{362, 320, 116, 80}, {546, 320, 116, 80}};
bool BubbleCheck(const TestSupport::Rgb& c)
{
    return c.b >= 150 && c.r >= 100 && c.b - c.r >= 25 && c.g - c.r >= 10 && c.b > c.g + 5;
}

// The enemies' pink, round their visors (which look like a bubble).
bool EnemyCheck(const TestSupport::Rgb& c)
{
    return c.r >= 200 && c.r - c.g >= 40 && c.b - c.g >= 20;
}

// Whether looks holds for a pixel within reach of (x, y) (every half reach).
bool NearCheck(const Shot& s, int x, int y, int reach, bool (*looks)(const TestSupport::Rgb&))
{
    for (int dy = -reach; dy <= reach; dy += reach / 2)
    {
        for (int dx = -reach; dx <= reach; dx += reach / 2)
        {
            if (looks(s.At(std::min(std::max(x + dx, 0), TestSupport::VIEW_WIDTH - 1),
                           std::min(std::max(y + dy, 0), TestSupport::VIEW_HEIGHT - 1))))
            {
                return true;
            }
        }
    }
    return false;
}

bool EnemyNearCheck(const Shot& s, int x, int y)
{
    return NearCheck(s, x, y, 20, EnemyCheck);
}

// The pixels beside the hero (every second unit) that look like a bubble in the shot and did not
// in the one before, with the cave standing still between them and no enemy beside them: the
// backdrop's blue crystals stay where they are.
int BubbleNewCount(const Shot& before, const Shot& s)
{
    if (s.ChangedShare(before, CAVE_BASE) >= 0.02)
    {
        return 0;
    }
    int count = 0;
    for (const Rect& side : BESIDE_HERO)
    {
        for (int y = side.y; y < side.y + side.height; y += 2)
        {
            for (int x = side.x; x < side.x + side.width; x += 2)
            {
                count += BubbleCheck(s.At(x, y)) && !BubbleCheck(before.At(x, y)) && !EnemyNearCheck(s, x, y);
            }
        }
    }
    return count;
}

// Ahead of the hero to his right, from above his head to his feet: where a bubble he blows facing
// right travels to (some 300 units in well under a second) before it floats up.
const Rect AHEAD{560, 280, 420, 130};
// How far right a blown bubble's rim must show, well past where it is blown.
const int BUBBLE_AWAY_X = 660;

// The pixels ahead of the hero (every second unit) that look like a bubble in the shot where none
// did close by in the one before, no enemy beside them: how many, and their centre.
TestSupport::Spot BubbleAheadFind(const Shot& before, const Shot& s)
{
    TestSupport::Spot spot;
    for (int y = AHEAD.y; y < AHEAD.y + AHEAD.height; y += 2)
    {
        for (int x = AHEAD.x; x < AHEAD.x + AHEAD.width; x += 2)
        {
            if (BubbleCheck(s.At(x, y)) && !NearCheck(before, x, y, 8, BubbleCheck) &&
                !EnemyNearCheck(s, x, y))
            {
                spot.x += x;
                spot.y += y;
                ++spot.count;
            }
        }
    }
    spot.x /= std::max(spot.count, 1);
    spot.y /= std::max(spot.count, 1);
    return spot;
}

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

    // The float-in over: the camera's flight has ended, the bricks below the cave's floor are at
    // rest (the enemies walk above them).
    Shot previous = RestAwait(
        CAVE_BASE, 0.02, [](const Shot&) { return true; }, "the cave at rest after the float-in");
    Keep(previous, "3-Start");
    ASSERT_FALSE(HasFailure());

    // A bubble each way, seen beside the hero; a walk to the right with a jump on the way, and one
    // to the left, each held until the cave has moved a stretch the other way.
    // A bubble blown shows in the frame that takes the key and floats off: it is looked for there
    // and in the few frames shot after, while the hero keeps his life (a new one starts in a bubble).
    auto blow = [&](const Shot& before, const char* name)
    {
        auto blown = [&](const Shot& s)
        { return s.ChangedShare(before, livesPanel) < 0.02 && BubbleNewCount(before, s) >= 10; };
        Shot shot = KeyPress("space");
        for (int more = 0; more < 3 && !blown(shot); ++more)
        {
            shot = shots.Snap();
        }
        EXPECT_TRUE(blown(shot)) << "never saw a bubble blown beside the hero from " << before.path << " to "
                                 << shot.path;
        Keep(shot, name);
    };
    // The first, blown facing right into the open cave, shoots ahead: its rim is looked for well
    // past where it is blown, new since the hero stood still, with the cave still and the hero
    // keeping his life. A bubble only grows and floats where it is blown.
    TestSupport::Spot ahead;
    KeyPress("space");
    const Shot blown = Await(
        [&](const Shot& s)
        {
            ahead = BubbleAheadFind(previous, s);
            return s.ChangedShare(previous, livesPanel) < 0.02 &&
                   s.ChangedShare(previous, CAVE_BASE) < 0.02 && ahead.count >= 12 &&
                   ahead.x >= BUBBLE_AWAY_X;
        },
        "a bubble blown ahead of the hero");
    EXPECT_GE(ahead.x, BUBBLE_AWAY_X)
        << "the bubble's rim from " << previous.path << " last seen " << ahead.count << " times about "
        << ahead.x << ", " << ahead.y << " in " << blown.path;
    Keep(blown, "4-Bubble");
    ASSERT_FALSE(HasFailure());
    // The walk: from a shot showing the cave's walls (the camera may be closing in on a new life),
    // the key held until they have moved 48 units the other way.
    Walls before;
    auto wallsSeen = [&](const Shot& s)
    {
        before = WallsFind(s);
        return before.left >= 0 || before.right >= 0;
    };
    auto walkAwait = [&](int direction, const char* what)
    {
        return Await(
            [&](const Shot& s)
            {
                double moved = 0.0;
                return CaveMoveGet(before, WallsFind(s), &moved) && moved * -direction >= 48.0;
            },
            what);
    };
    Await(wallsSeen, "the cave's walls");
    X("keydown Right");
    Keep(KeyPress("Up"), "5-Jump");
    walkAwait(1, "the hero walking right");
    X("keyup Right");
    ASSERT_FALSE(HasFailure());
    Await(wallsSeen, "the cave's walls");
    X("keydown Left");
    walkAwait(-1, "the hero walking left");
    X("keyup Left");
    ASSERT_FALSE(HasFailure());
    blow(RestAwait(
             CAVE_BASE, 0.02, [](const Shot&) { return true; }, "the cave at rest after the walk"),
         "6-Bubbles");
    ASSERT_FALSE(HasFailure());

    // Escape (taken once the fade is clear): the pause layer; Quit, Yes: the main menu again.
    const Shot beforePause = shots.Snap();
    auto pausePill = [&](const Shot& s) { return TestSupport::PillCheck(s, pauseQuit); };
    const Shot paused =
        PressAwaitStill([]() { X("key Escape"); }, pauseQuit, beforePause, pausePill, "the pause layer");
    Keep(paused, "7-Pause");
    ASSERT_FALSE(HasFailure());
    // The confirmation's Yes pill stands where the pause layer shows part of its Quit button.
    auto confirming = [&](const Shot& s) { return TestSupport::PillCheck(s, yes); };
    ClickAwait(pauseQuit, confirming, "the quit confirmation coming");
    const Shot confirm = AwaitStill(yes, confirming, "the quit confirmation");
    Keep(confirm, "8-ConfirmQuit");
    ASSERT_FALSE(HasFailure());
    ClickAwait(
        yes, [&](const Shot& s) { return s.ChangedShare(confirm, play) > 0.3; }, "the confirmation leaving");
    MainMenuAwait("9-MainMenuAgain");
    ASSERT_FALSE(HasFailure());
    EXPECT_EQ(QuitClickAwait(), 0) << Output();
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
    // until the last life is gone and the "Continue" layer holds still over the level. The camera
    // follows him: he turns where the cave's floor stops moving (a wall, or a new life's start),
    // and after three shots with no move at all.
    const Shot playing = shots.Snap();
    Keep(playing, "G3-Playing");
    const Rect floor{0, 460, 1024, 160};
    Shot previous = playing;
    bool movedOn = false;
    int stillShots = 0;
    bool right = false;
    X("keydown Left");
    X("key Up");
    const Shot offered = AwaitStill(
        continueQuit,
        [&](const Shot& s)
        {
            const bool stopped = s.ChangedShare(previous, floor) < 0.02;
            previous = s;
            stillShots = stopped ? stillShots + 1 : 0;
            if (stopped && (movedOn || stillShots >= 3))
            {
                stillShots = 0;
                right = !right;
                X(right ? "keyup Left" : "keyup Right");
                X(right ? "keydown Right" : "keydown Left");
                X("key Up");
            }
            movedOn = !stopped;
            return TestSupport::PillCheck(s, continueQuit);
        },
        "the Continue layer");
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
