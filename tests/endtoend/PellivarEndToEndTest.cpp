// The program "pellivar" on its real data, driven through xdotool as a player would: Play in the
// main menu, the hero floating in, walking, jumping and blowing bubbles with keys held, then
// Escape, Quit and Yes, which return to the main menu without offering the score, and Quit; and a
// game walked to and fro among the enemies until every life is lost, Quit in the "Continue" layer,
// the name entry, the high-score table and the name in the saved table. The screenshots are kept
// in "artefacts/endtoend/pellivar".
#include "ProgramEndToEnd.h"

#include <algorithm>
#include <climits>
#include <functional>
#include <string>
#include <utility>
#include <vector>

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

// A bubble's rim, white and blue (the mint platforms are greener, the far bubbles of the backdrop
// lilac).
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

// Ahead of the hero to his right, from his feet to well above his head: where a bubble he blows
// facing right travels to (some 150 units in well under a second) and floats up, or rises with an
// enemy it caught on its way.
const Rect AHEAD{540, 140, 440, 270};
// A bubble's rim, once grown, shows as a ring (some 60 units across, at some 100 pixels every
// second unit) in a square this wide; the glow of the walls' crystals and the enemies' visors as
// small filled blobs.
const int BUBBLE_SIZE = 80;
const int BUBBLE_PIXELS = 40;
const int BUBBLE_WIDTH_LEAST = 40;
// How far right a blown bubble's middle must show: past the hero's own, who floats in a bubble as a
// new life starts.
const int BUBBLE_AWAY_X = 560;
// How many shots after the key a blown bubble must show in: it shoots out within a few frames.
const int BUBBLE_SHOTS = 12;

// The pixels that look like a bubble in the bubble-sized square ahead of the hero that holds most
// of them: how many, where their box's middle is, how wide and tall it is, and how many lie in
// its middle, around which a bubble's rim is empty.
struct BubbleSeen
{
    int count = 0;
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    int inner = 0;

    bool Ring() const
    {
        return count >= BUBBLE_PIXELS && width >= BUBBLE_WIDTH_LEAST && height >= BUBBLE_WIDTH_LEAST &&
               inner * 10 <= count;
    }
};

// The pixels ahead of the hero (every second unit) that look like a bubble, not on an enemy
// (their visors look like one), where none did close by in any shot before: a bubble blown
// earlier, which flashes its colours before it bursts, shows in one of them at least.
BubbleSeen BubbleAheadFind(const std::vector<Shot>& before, const Shot& s)
{
    std::vector<std::pair<int, int>> pixels;
    for (int y = AHEAD.y; y < AHEAD.y + AHEAD.height; y += 2)
    {
        for (int x = AHEAD.x; x < AHEAD.x + AHEAD.width; x += 2)
        {
            if (BubbleCheck(s.At(x, y)) && !NearCheck(s, x, y, 8, EnemyCheck) &&
                std::none_of(before.begin(), before.end(),
                             [&](const Shot& b) { return NearCheck(b, x, y, 8, BubbleCheck); }))
            {
                pixels.emplace_back(x, y);
            }
        }
    }
    // The square (on a grid of a quarter of its width) holding the most.
    const int step = BUBBLE_SIZE / 4;
    auto within = [](const std::pair<int, int>& p, int left, int top)
    {
        return p.first >= left && p.first < left + BUBBLE_SIZE && p.second >= top &&
               p.second < top + BUBBLE_SIZE;
    };
    int most = 0;
    int bestLeft = AHEAD.x;
    int bestTop = AHEAD.y;
    for (int top = AHEAD.y; top < AHEAD.y + AHEAD.height; top += step)
    {
        for (int left = AHEAD.x; left < AHEAD.x + AHEAD.width; left += step)
        {
            const int count = static_cast<int>(std::count_if(pixels.begin(), pixels.end(),
                                                             [&](const std::pair<int, int>& p)
                                                             { return within(p, left, top); }));
            if (count > most)
            {
                most = count;
                bestLeft = left;
                bestTop = top;
            }
        }
    }
    BubbleSeen seen;
    int left = INT_MAX, right = -1, top = INT_MAX, bottom = -1;
    for (const auto& p : pixels)
    {
        if (within(p, bestLeft, bestTop))
        {
            left = std::min(left, p.first);
            right = std::max(right, p.first);
            top = std::min(top, p.second);
            bottom = std::max(bottom, p.second);
            ++seen.count;
        }
    }
    if (seen.count == 0)
    {
        return seen;
    }
    seen.x = (left + right) / 2;
    seen.y = (top + bottom) / 2;
    seen.width = right - left;
    seen.height = bottom - top;
    const int radius = std::min(seen.width, seen.height) / 4;
    seen.inner = static_cast<int>(std::count_if(pixels.begin(), pixels.end(),
                                                [&](const std::pair<int, int>& p)
                                                {
                                                    const int dx = p.first - seen.x;
                                                    const int dy = p.second - seen.y;
                                                    return dx * dx + dy * dy < radius * radius;
                                                }));
    return seen;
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
    const Shot atRest = RestAwait(
        CAVE_BASE, 0.02, [](const Shot&) { return true; }, "the cave at rest after the float-in");
    ASSERT_FALSE(HasFailure());

    // A walk to the right with a jump on the way (off the floor, where an enemy walks by the start),
    // a bubble blown to the right, seen ahead of the hero; a walk to the left, each held until the
    // cave has moved a stretch the other way; a walk to the right again, and another bubble.
    // Each step starts from the cave at rest over a few shots. An enemy may take the hero's life on
    // the way: a new one floats in where the cave began, and the step is taken again from there;
    // when the last is lost, the cave is played again from its start ("Continue").
    enum class Step
    {
        DONE,
        LIFE_LOST,
        GAME_OVER
    };
    const Rect continueButton = WidgetRect("Continue", "MenuPanel.Continue");
    const Rect enemiesLeft = WidgetRect("MainGame", "EnemiesPanel.EnemiesText");
    auto over = [&](const Shot& s) { return TestSupport::PillCheck(s, continueButton); };
    // Shots until the cave has stood still over three and ready holds for the last (or the game is
    // over).
    auto restShots = [&](const std::function<bool(const Shot&)>& ready)
    {
        std::vector<Shot> rest;
        Await(
            [&](const Shot& s)
            {
                if (!rest.empty() && s.ChangedShare(rest.back(), CAVE_BASE) >= 0.02)
                {
                    rest.clear();
                }
                rest.push_back(s);
                return over(s) || (rest.size() >= 3 && ready(s));
            },
            "the cave at rest");
        return rest;
    };
    // Shots after a press until done holds, or the count of lives has changed from from's (the
    // cave shows round the panels as it moves).
    auto stepAwait =
        [&](const Shot& from, const std::function<bool(const Shot&)>& done, const char* what, Shot* last)
    {
        Step step = Step::DONE;
        *last = Await(
            [&](const Shot& s)
            {
                step = over(s)                               ? Step::GAME_OVER
                       : s.ChangedShare(from, lives) >= 0.05 ? Step::LIFE_LOST
                                                             : Step::DONE;
                return step != Step::DONE || done(s);
            },
            what);
        return step;
    };
    // A step taken from the cave at rest (ready holding for its last shot): press, then shots until
    // done holds, then release; taken again when a life was lost on the way.
    auto stepTake = [&](const std::function<bool(const Shot&)>& ready,
                        const std::function<void(const std::vector<Shot>&)>& press,
                        const std::function<bool(const Shot&)>& done, const std::function<void()>& release,
                        const char* what, Shot* last)
    {
        for (int life = 0; life < 4; ++life)
        {
            const std::vector<Shot> rest = restShots(ready);
            if (HasFailure() || over(rest.back()))
            {
                return Step::GAME_OVER;
            }
            press(rest);
            const Step step = stepAwait(rest.back(), done, what, last);
            release();
            if (step != Step::LIFE_LOST)
            {
                return step;
            }
        }
        return Step::GAME_OVER;
    };
    // A bubble blown facing right into the open cave shoots ahead: its rim is looked for past where
    // it is blown, new since the cave stood still, with the cave still, in the few shots after the
    // key; or it catches an enemy close by, who may be gone (and counted) by the next shot. A bubble
    // only grows and floats where it is blown.
    auto blow = [&](const char* name)
    {
        // The rest shots live only while the step is taken; the message names the last one's file.
        const std::vector<Shot>* before = nullptr;
        std::string beforePath;
        BubbleSeen ahead;
        bool blown = false;
        int after = 0;
        Shot shot;
        const Step step = stepTake([](const Shot&) { return true; },
                                   [&](const std::vector<Shot>& rest)
                                   {
                                       before = &rest;
                                       beforePath = rest.back().path;
                                       blown = false;
                                       after = 0;
                                       KeyPress("space");
                                   },
                                   [&](const Shot& s)
                                   {
                                       ahead = BubbleAheadFind(*before, s);
                                       blown = (s.ChangedShare(before->back(), CAVE_BASE) < 0.02 &&
                                                ahead.Ring() && ahead.x >= BUBBLE_AWAY_X) ||
                                               s.ChangedShare(before->back(), enemiesLeft) >= 0.05;
                                       return blown || ++after >= BUBBLE_SHOTS;
                                   },
                                   [] {}, "a bubble blown ahead of the hero", &shot);
        if (step == Step::DONE)
        {
            EXPECT_TRUE(blown) << "the bubble's rim from " << beforePath << " last seen " << ahead.count
                               << " times about " << ahead.x << ", " << ahead.y << " over " << ahead.width
                               << " by " << ahead.height << " in " << shot.path;
            Keep(shot, name);
        }
        return step;
    };
    // The walk: from a shot showing the cave's walls, the key held until they have moved 48 units
    // the other way.
    auto walk = [&](int direction, bool jump, const char* what)
    {
        const std::string key = direction > 0 ? "Right" : "Left";
        Walls from;
        Shot shot;
        return stepTake(
            [&](const Shot& s)
            {
                from = WallsFind(s);
                return from.left >= 0 || from.right >= 0;
            },
            [&](const std::vector<Shot>&)
            {
                X("keydown " + key);
                if (jump)
                {
                    Keep(KeyPress("Up"), "5-Jump");
                }
            },
            [&](const Shot& s)
            {
                double moved = 0.0;
                return CaveMoveGet(from, WallsFind(s), &moved) && moved * -direction >= 48.0;
            },
            [&] { X("keyup " + key); }, what, &shot);
    };
    auto playSteps = [&]()
    {
        Step step = walk(1, true, "the hero walking right");
        step = step == Step::DONE ? blow("4-Bubble") : step;
        step = step == Step::DONE ? walk(-1, false, "the hero walking left") : step;
        step = step == Step::DONE ? walk(1, false, "the hero walking right again") : step;
        return step == Step::DONE ? blow("6-Bubbles") : step;
    };
    Keep(atRest, "3-Start");
    Step played = playSteps();
    for (int again = 0; again < 3 && played == Step::GAME_OVER && !HasFailure(); ++again)
    {
        ClickAwait(
            continueButton, [&](const Shot& s) { return !over(s); }, "the cave played again");
        played = playSteps();
    }
    ASSERT_FALSE(HasFailure());
    ASSERT_TRUE(played == Step::DONE) << "every life was lost each time the cave was played";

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
