// The program "pellivar" on its real data, driven through xdotool as a player would: Play in the
// main menu, the hero floating in, jumping onto the ledge above him, blowing bubbles and walking
// there with taps of the keys, then Escape, Quit and Yes, which return to the main menu without
// offering the score, and Quit; and a game walked to and fro among the enemies until every life
// is lost, Quit in the "Continue" layer, the name entry, the high-score table and the name in the
// saved table. The screenshots are kept in "artefacts/endtoend/pellivar".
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
// How many shots after the key, BUBBLE_SHOT_FRAMES apart, a blown bubble must show in: it shoots
// out within a few frames.
const int BUBBLE_SHOTS = 12;
const int BUBBLE_SHOT_FRAMES = 6;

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

// Standing on the cave's floor, the top of its white icing front shows this far down the screen
// (the camera keeps the hero's middle at the screen's); on a tier above it shows this much lower.
const int FLOOR_SHOWN_TOP = 387;
const int TIER_SHOWN = 66;
// How many rows of the floor's white front show at least, below its top.
const int FLOOR_FRONT_BAND = 12;
// The rows where the ledge the hero stands on shows, and where the one a tier above him does.
const int LEDGE_SHOWN_Y = 380;
const int LEDGE_ABOVE_SHOWN_Y = LEDGE_SHOWN_Y - TIER_SHOWN;
// Half the hero's width as shown (the ledge's width under his feet), how far a ledge must run on
// past the middle on both sides for him to land on it from a jump, and the narrowest gap in a
// ledge told from a seam between its tiles.
const int HERO_HALF_SHOWN = 30;
const int LANDING_SHOWN = 12;
const int LEDGE_SEAM = 6;

// A platform's or the floor's top: light candy or icing (the backdrop's purple, its glows and the
// walls are darker).
bool LedgeCheck(const TestSupport::Rgb& c)
{
    return std::max({c.r, c.g, c.b}) >= 200 && c.r + c.g + c.b >= 450;
}

// Whether much of the row across the view's middle shows icing white.
bool WhiteRowCheck(const Shot& s, int y)
{
    int white = 0;
    int total = 0;
    for (int x = 200; x < 824; x += 8)
    {
        const TestSupport::Rgb c = s.At(x, y);
        white += std::min({c.r, c.g, c.b}) >= 225 ? 1 : 0;
        ++total;
    }
    return white * 10 >= total * 4;
}

// The top of the floor's white front: the topmost row from which a band of rows shows much of the
// view's middle icing white (a platform's top shows a thin white rim); -1 when none does.
int FloorTopFind(const Shot& s)
{
    for (int y = 300; y < TestSupport::VIEW_HEIGHT - 40; y += 2)
    {
        bool band = true;
        for (int dy = 0; dy <= FLOOR_FRONT_BAND && band; dy += 2)
        {
            band = WhiteRowCheck(s, y + dy);
        }
        if (band)
        {
            return y;
        }
    }
    return -1;
}

// The tier the hero stands on (0: the floor) with the camera at rest; -1 when the floor is not seen.
int HeroTierGet(const Shot& s)
{
    const int top = FloorTopFind(s);
    return top < 0 ? -1
                   : static_cast<int>(std::lround(static_cast<double>(top - FLOOR_SHOWN_TOP) / TIER_SHOWN));
}

// A ledge as shown in the rows from y (every second unit over 14): its left and right ends (view
// units); both 0 when none shows.
struct Ledge
{
    int left = 0;
    int right = 0;
};

// The ledge in the rows from y nearest the screen's middle (the one it lies on, if any); the hero's
// own width at the middle taken for ledge when underfoot. Columns where two of the rows look like
// a ledge, gaps up to a seam's width bridged.
Ledge LedgeFind(const Shot& s, int y, bool underfoot)
{
    const int middle = TestSupport::VIEW_WIDTH / 2;
    std::vector<Ledge> ledges;
    int gap = LEDGE_SEAM + 1;
    for (int x = 0; x < TestSupport::VIEW_WIDTH; x += 2)
    {
        int rows = 0;
        for (int dy = 0; dy <= 14; dy += 2)
        {
            rows += LedgeCheck(s.At(x, y + dy)) ? 1 : 0;
        }
        if (rows >= 2 || (underfoot && std::abs(x - middle) <= HERO_HALF_SHOWN))
        {
            if (gap > LEDGE_SEAM)
            {
                ledges.push_back({x, x});
            }
            ledges.back().right = x;
            gap = 0;
        }
        else
        {
            gap += 2;
        }
    }
    Ledge nearest;
    int distance = TestSupport::VIEW_WIDTH;
    for (const Ledge& ledge : ledges)
    {
        const int d = middle < ledge.left    ? ledge.left - middle
                      : middle > ledge.right ? middle - ledge.right
                                             : 0;
        if (d < distance)
        {
            nearest = ledge;
            distance = d;
        }
    }
    return nearest;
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

    // The floor's enemy walks to and fro across it, the hero's way at the start: he climbs onto the
    // ledge above him, where it cannot reach, and takes his steps there, resting between them. Up
    // there: a bubble blown to the right, seen ahead of him; a walk to the right, one to the left
    // and one to the right again, each until the cave has moved a stretch the other way; another
    // bubble. A walk is made of taps of its key (WALK_TAP_FRAMES of the program each), each taken
    // with the ledge running on ahead of him far enough for a tap; it goes on until the ledge
    // behind him runs on far enough for the next walk back. A step starts from
    // the camera at rest (it follows the hero). Should he fall off, he climbs again first. An
    // enemy may take his life: a new one floats in where the cave began, climbs, and takes the
    // step again; when the last is lost, the cave is played again from its start ("Continue").
    enum class Step
    {
        DONE,
        LIFE_LOST,
        GAME_OVER,
        // Disturbed (the hero moved while it looked): taken again.
        AGAIN
    };
    const Rect continueButton = WidgetRect("Continue", "MenuPanel.Continue");
    const Rect enemiesLeft = WidgetRect("MainGame", "EnemiesPanel.EnemiesText");
    ASSERT_FALSE(HasFailure());
    auto over = [&](const Shot& s) { return TestSupport::PillCheck(s, continueButton); };
    // The shot of the running step's start: a life is lost once the count of lives has changed
    // from it.
    Shot stepStart;
    auto stepState = [&](const Shot& s)
    {
        return over(s)                                    ? Step::GAME_OVER
               : s.ChangedShare(stepStart, lives) >= 0.05 ? Step::LIFE_LOST
                                                          : Step::DONE;
    };
    // Shots one after another until two in a row show the floor's front and the walls in the same
    // places (the camera at rest), or the step's end; the two. No rest between them: the floor's
    // enemy is on its way.
    auto restAwait = [&](Step* step)
    {
        std::vector<Shot> rest;
        const uint32_t until = frames.BegunGet() + TestSupport::WAIT_FRAMES;
        for (Shot s = shots.Snap(); !s.EmptyCheck() && s.frame < until; s = shots.Snap())
        {
            *step = stepState(s);
            bool still = false;
            if (!rest.empty())
            {
                const Walls walls = WallsFind(s);
                const Walls before = WallsFind(rest.back());
                still = FloorTopFind(s) >= 0 && FloorTopFind(s) == FloorTopFind(rest.back()) &&
                        std::abs(walls.left - before.left) <= 2 && std::abs(walls.right - before.right) <= 2;
            }
            if (!still)
            {
                rest.clear();
            }
            rest.push_back(s);
            if (*step != Step::DONE || rest.size() >= 2)
            {
                return rest;
            }
        }
        ADD_FAILURE() << "never saw the camera at rest\n" << Output();
        *step = Step::GAME_OVER;
        rest.push_back(Shot());
        return rest;
    };
    // A tap: a jump's key for a frame, a walk's for WALK_TAP_FRAMES.
    const int WALK_TAP_FRAMES = 6;
    auto tap = [&](const char* key) { KeyHold(key, std::string(key) == "Up" ? 1 : WALK_TAP_FRAMES); };
    // Onto the ledge above the floor: under it (seen over him on both sides) he jumps, elsewhere
    // he taps towards the middle of the nearest one; done once he stands a tier up. The first
    // time, the jump's landing is kept.
    bool climbed = false;
    auto ledgeClimb = [&]()
    {
        for (int taps = 0; taps < 40; ++taps)
        {
            Step step = Step::DONE;
            const std::vector<Shot> rest = restAwait(&step);
            if (step != Step::DONE || HasFailure())
            {
                return HasFailure() ? Step::GAME_OVER : step;
            }
            const int tier = HeroTierGet(rest.back());
            if (tier == 1)
            {
                if (!climbed)
                {
                    Keep(rest.back(), "4-Jump");
                }
                climbed = true;
                return Step::DONE;
            }
            // Elsewhere the camera eases into a flight's end (a new life's, a lost one's).
            if (tier != 0)
            {
                continue;
            }
            if (!climbed && taps == 0)
            {
                Keep(rest.back(), "3-Start");
            }
            const Ledge above = LedgeFind(rest.back(), LEDGE_ABOVE_SHOWN_Y, false);
            const int middle = TestSupport::VIEW_WIDTH / 2;
            const bool under = above.left <= middle - LANDING_SHOWN && above.right >= middle + LANDING_SHOWN;
            tap(under ? "Up" : above.left + above.right > 2 * middle ? "Right" : "Left");
        }
        ADD_FAILURE() << "never saw the hero climb onto the ledge above the floor";
        return Step::GAME_OVER;
    };
    // A bubble blown facing right shoots ahead: its rim is looked for past where it is blown, new
    // since the camera stood still, with the camera still, in the shots of the second after the key; or it
    // catches an enemy close by, who may be gone (and counted) by the next shot. A bubble only
    // grows and floats where it is blown. Should the camera move meanwhile (the hero knocked or
    // fallen), the step is taken again.
    auto blow = [&](const char* name)
    {
        Step step = Step::DONE;
        const std::vector<Shot> rest = restAwait(&step);
        if (step != Step::DONE)
        {
            return step;
        }
        const Walls walls = WallsFind(rest.back());
        const int top = FloorTopFind(rest.back());
        BubbleSeen ahead;
        bool blown = false;
        bool still = false;
        // The press, then a shot every BUBBLE_SHOT_FRAMES, the program held while each is looked at.
        Shot shot = shots.Snap("space", true);
        for (int after = 0; after < BUBBLE_SHOTS && !blown && step == Step::DONE && !HasFailure(); ++after)
        {
            shot = ShotAfter(BUBBLE_SHOT_FRAMES - 1);
            step = stepState(shot);
            ahead = BubbleAheadFind(rest, shot);
            const Walls now = WallsFind(shot);
            still = FloorTopFind(shot) == top && std::abs(now.left - walls.left) <= 2 &&
                    std::abs(now.right - walls.right) <= 2;
            blown = (still && ahead.Ring() && ahead.x >= BUBBLE_AWAY_X) ||
                    shot.ChangedShare(rest.back(), enemiesLeft) >= 0.05;
        }
        frames.Free();
        if (step == Step::DONE && !blown && !still)
        {
            return Step::AGAIN;
        }
        if (step == Step::DONE)
        {
            EXPECT_TRUE(blown) << "the bubble's rim from " << rest.back().path << " last seen " << ahead.count
                               << " times about " << ahead.x << ", " << ahead.y << " over " << ahead.width
                               << " by " << ahead.height << " (" << ahead.inner << " inside) in "
                               << shot.path;
            Keep(shot, name);
        }
        return step;
    };
    // A walk of taps until the walls have moved WALK_SHOWN the other way and the ledge behind him
    // runs on for a walk back (WALK_ROOM, or no longer ahead); a tap only with the ledge running
    // on ahead by TAP_ROOM. Where it does not run on for the whole walk (a new life climbs at the
    // ledge's end), he taps the other way first, until it runs on for WALK_ROOM: the walk and the
    // room for a tap at its end, with some to spare for how the walls and the ledge are seen.
    // Should he fall off, he climbs again and walks anew.
    const int WALK_SHOWN = 48;
    const int TAP_ROOM = 60;
    const int WALK_ROOM = WALK_SHOWN + TAP_ROOM + 24;
    // The ledge's run ahead of the hero and behind him, as shown.
    auto ledgeRoom = [&](const Shot& s, int direction, int* ahead, int* behind)
    {
        const Ledge ledge = LedgeFind(s, LEDGE_SHOWN_Y, true);
        const int middle = TestSupport::VIEW_WIDTH / 2;
        *ahead = direction > 0 ? ledge.right - middle : middle - ledge.left;
        *behind = direction > 0 ? middle - ledge.left : ledge.right - middle;
    };
    auto walk = [&](int direction, const char* what)
    {
        const char* key = direction > 0 ? "Right" : "Left";
        const char* back = direction > 0 ? "Left" : "Right";
        for (int fall = 0; fall < 4; ++fall)
        {
            Step step = ledgeClimb();
            if (step != Step::DONE)
            {
                return step;
            }
            std::vector<Shot> rest = restAwait(&step);
            int ahead = 0;
            int behind = 0;
            for (int taps = 0; taps < 80 && step == Step::DONE && HeroTierGet(rest.back()) == 1; ++taps)
            {
                ledgeRoom(rest.back(), direction, &ahead, &behind);
                if (ahead >= WALK_ROOM || behind < TAP_ROOM)
                {
                    break;
                }
                tap(back);
                rest = restAwait(&step);
            }
            const Walls from = WallsFind(rest.back());
            for (int taps = 0; taps < 80 && step == Step::DONE && HeroTierGet(rest.back()) == 1; ++taps)
            {
                ledgeRoom(rest.back(), direction, &ahead, &behind);
                double moved = 0.0;
                const bool far =
                    CaveMoveGet(from, WallsFind(rest.back()), &moved) && moved * -direction >= WALK_SHOWN;
                if (far && (behind >= WALK_ROOM || ahead < TAP_ROOM))
                {
                    return Step::DONE;
                }
                if (ahead < TAP_ROOM)
                {
                    ADD_FAILURE() << "never saw " << what << ": the walls moved " << moved << " by "
                                  << rest.back().path << ", the ledge's end " << ahead << " ahead";
                    return Step::GAME_OVER;
                }
                tap(key);
                rest = restAwait(&step);
            }
            if (step != Step::DONE)
            {
                return step;
            }
            if (HeroTierGet(rest.back()) == 1)
            {
                ADD_FAILURE() << "never saw " << what << " in " << rest.back().path;
                return Step::GAME_OVER;
            }
        }
        ADD_FAILURE() << "the hero fell off the ledge each time: never saw " << what;
        return Step::GAME_OVER;
    };
    // The steps in turn, each taken again after a lost life (from the ledge) or a lost game (the
    // cave again, "Continue").
    const std::vector<std::function<Step()>> steps = {
        ledgeClimb,
        [&] { return blow("5-Bubble"); },
        [&] { return walk(1, "the hero walking right"); },
        [&] { return walk(-1, "the hero walking left"); },
        [&] { return walk(1, "the hero walking right again"); },
        [&] { return blow("6-Bubbles"); },
    };
    stepStart = shots.Snap();
    size_t next = 0;
    int continued = 0;
    for (int taken = 0; taken < 40 && next < steps.size() && !HasFailure(); ++taken)
    {
        Step step = ledgeClimb();
        if (step == Step::DONE)
        {
            step = steps[next]();
        }
        if (step == Step::DONE)
        {
            ++next;
        }
        else if (step == Step::GAME_OVER && !HasFailure())
        {
            ASSERT_LT(++continued, 4) << "every life was lost each time the cave was played";
            ClickAwait(
                continueButton, [&](const Shot& s) { return !over(s); }, "the cave played again");
        }
        stepStart = shots.Snap();
    }
    ASSERT_FALSE(HasFailure());
    ASSERT_EQ(next, steps.size()) << "the steps were taken again too often";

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
    const Rect ok = WidgetRect("NameEnter", "MenuPanel.OK");
    ClickAwait(
        continueQuit, [&](const Shot& s) { return TestSupport::PillCheck(s, ok); }, "the name entry coming");
    const Shot entry = NameEntryAwait("G5-NameEntry");
    ASSERT_FALSE(HasFailure());
    // A game that scored nothing enters the table as 0, which the high-score screen reports as an
    // entry without data; nothing else may be logged.
    NameEnterToExit([&](const Shot& s) { return s.ChangedShare(entry, back) > 0.3; }, "G6-HighScores",
                    "G7-MainMenuAgain", true);
}
} // namespace
