// The program "selvane" on its real data, on a private X server of its own, driven through
// xdotool as a player would: Play on the home panel, level 3, Hard, a column moved and turned with
// taps of the keys as it enters, Escape to pause and again to resume, a column left to fall by
// itself and the next one dropped with Down held (their speeds in rows a frame of the program), then columns
// dropped until the game ends and the high-score screen asks for a name (the save folder's table starts with
// entries every score beats), the name typed and OK, the table, back to the home panel, then Exit. Every wait
// is on something seen in the program's own screenshots (F9), each bounded; the screenshots are kept under
// the build folder in "artefacts/endtoend/selvane".
#include "ProgramEndToEnd.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

using namespace Velmora;
using TestSupport::Rect;
using TestSupport::Shot;

namespace
{
// The board's rows below its back rim down to its front rim, and the middle of the column a new
// column of jewels enters at the top of (the camera pans a little after the falling column).
const int BOARD_TOP = 236;
const int BOARD_BOTTOM = 556;
const int ENTRY_X = 490;
// The width of a board column at the top.
const int CELL_TOP = 34;
// The board seen in perspective: its columns run towards this point above the screen.
const double VANISH_X = 513.0;
const double VANISH_Y = -345.0;

// A jewel's colour by its hue in sixths of the circle (0 red, 1 yellow, 2 green, 3 cyan, 4 blue,
// 5 magenta); -1 for a grey or dark pixel (the board, its rims, the jewels' edges).
int JewelHue(const TestSupport::Rgb& c)
{
    const int high = std::max({c.r, c.g, c.b});
    const int low = std::min({c.r, c.g, c.b});
    if (high < 40 || high - low < std::max(25, high * 35 / 100))
    {
        return -1;
    }
    double hue = 0.0;
    if (high == c.r)
    {
        hue = std::fmod(60.0 * (c.g - c.b) / (high - low) + 360.0, 360.0);
    }
    else if (high == c.g)
    {
        hue = 60.0 * (c.b - c.r) / (high - low) + 120.0;
    }
    else
    {
        hue = 60.0 * (c.r - c.g) / (high - low) + 240.0;
    }
    return static_cast<int>(std::lround(hue / 60.0)) % 6;
}

// The topmost jewels of the board column through (x, y): the rows from the first row of jewels down
// to the last before a gap (the falling column, above any stack it has not reached), their
// colours from top to bottom (neighbours of one colour as one), and the colour of most rows of
// each third of them (a falling column's three jewels, neighbours of one colour apart).
struct Jewels
{
    Rect rect;
    std::vector<int> colours;
    std::vector<int> cells;
};

Jewels JewelsFind(const Shot& s, int x, int y)
{
    Jewels jewels;
    std::vector<int> rows, rowYs;
    int top = -1, last = -1, topX = x;
    for (int row = BOARD_TOP; row < BOARD_BOTTOM && (top < 0 || row - last <= 8); ++row)
    {
        // The colour of most of the row's jewel pixels about the column's middle.
        const int middle = static_cast<int>(VANISH_X + (x - VANISH_X) * (row - VANISH_Y) / (y - VANISH_Y));
        int counts[6] = {};
        for (int dx = -12; dx <= 12; dx += 2)
        {
            const int hue = JewelHue(s.At(middle + dx, row));
            counts[hue < 0 ? 0 : hue] += hue < 0 ? 0 : 1;
        }
        const int* most = std::max_element(counts, counts + 6);
        if (*most >= 3)
        {
            topX = top < 0 ? middle : topX;
            top = top < 0 ? row : top;
            last = row;
            rows.push_back(static_cast<int>(most - counts));
            rowYs.push_back(row);
        }
    }
    if (top < 0)
    {
        return jewels;
    }
    jewels.rect = Rect{topX - 24, top, 48, last - top + 1};
    for (int third = 0; third < 3; ++third)
    {
        int counts[6] = {};
        for (size_t i = 0; i < rows.size(); ++i)
        {
            counts[rows[i]] += (rowYs[i] - top) * 3 / jewels.rect.height == third;
        }
        const int* most = std::max_element(counts, counts + 6);
        jewels.cells.push_back(*most ? static_cast<int>(most - counts) : -1);
    }
    // Runs of four rows or more (a jewel's face), neighbours of one colour merged.
    for (size_t i = 0; i < rows.size();)
    {
        size_t end = i;
        while (end < rows.size() && rows[end] == rows[i])
        {
            ++end;
        }
        if (end - i >= 4 && (jewels.colours.empty() || jewels.colours.back() != rows[i]))
        {
            jewels.colours.push_back(rows[i]);
        }
        i = end;
    }
    return jewels;
}

// The board's row lines as seen, from its back edge (0) to its front edge (12): nearer rows show
// taller.
const int ROW_LINES[] = {219, 236, 256, 277, 299, 323, 349, 376, 406, 439, 474, 513, 555};
const int ROW_LINE_COUNT = sizeof(ROW_LINES) / sizeof(ROW_LINES[0]);
// Where the top of a column resting on the board's floor shows, as a row.
const double LANDED_ROW = 8.4;

// The row (with its fraction) a height on the screen shows.
double RowAt(int y)
{
    int line = 1;
    while (line < ROW_LINE_COUNT - 1 && ROW_LINES[line] < y)
    {
        ++line;
    }
    const int above = ROW_LINES[line - 1];
    return line - 1 + static_cast<double>(y - above) / (ROW_LINES[line] - above);
}

// Where a column was seen: its top's row, and the program's frame that showed it.
struct Place
{
    double row = 0.0;
    uint32_t frame = 0;
    std::string path;
};

// Whether the jewels show a column alone: three jewels tall (on a stack it shows as one with it).
bool AloneCheck(const Jewels& jewels)
{
    const double rows = RowAt(jewels.rect.y + jewels.rect.height) - RowAt(jewels.rect.y);
    return !jewels.colours.empty() && rows > 2.5 && rows < 4.5;
}

// Whether the jewels show a new column alone, whole below the back rim and within so many rows of
// it, of more than one colour (one of a colour looks the same turned, and clears as it lands).
bool EnteringCheck(const Jewels& jewels, int rows)
{
    const std::vector<int>& cells = jewels.cells;
    return AloneCheck(jewels) && jewels.colours.size() <= 3 && cells[0] >= 0 && cells[1] >= 0 &&
           cells[2] >= 0 && (cells[0] != cells[1] || cells[1] != cells[2]) && jewels.rect.y > BOARD_TOP &&
           jewels.rect.y < BOARD_TOP + rows * CELL_TOP;
}

// The column of these jewels (top to bottom), alone, at the top of a board column from "from" to
// "to" columns right of the entry's (left for less than 0); the highest such (one of the same
// jewels that has landed alone lies lower).
bool PlaceFind(const Shot& s, int from, int to, const std::vector<int>& cells, Place* place)
{
    bool found = false;
    for (int k = from; k <= to; ++k)
    {
        const Jewels jewels = JewelsFind(s, ENTRY_X + k * CELL_TOP, BOARD_TOP);
        if (jewels.cells == cells && AloneCheck(jewels) && (!found || RowAt(jewels.rect.y) < place->row))
        {
            *place = Place{RowAt(jewels.rect.y), s.frame, s.path};
            found = true;
        }
    }
    return found;
}

// A new column of more than one colour entering (whole below the back rim, within three rows of
// it) about the entry's board column (the camera may still be panning back from the last one):
// its jewels and place.
bool EnteringFind(const Shot& s, std::vector<int>* cells, Place* place)
{
    for (int k = -1; k <= 3; ++k)
    {
        const Jewels jewels = JewelsFind(s, ENTRY_X + k * CELL_TOP, BOARD_TOP);
        if (EnteringCheck(jewels, 3))
        {
            *cells = jewels.cells;
            *place = Place{RowAt(jewels.rect.y), s.frame, s.path};
            return true;
        }
    }
    return false;
}

// A falling column's speed in rows a frame, from its first sighting to the last one it fell on
// from (a lower one follows it: it had not landed); 0 when there is none. from and to: the shots.
double RowsAFrame(const std::vector<Place>& seen, std::string* paths)
{
    double speed = 0.0;
    for (size_t j = 1; j + 1 < seen.size(); ++j)
    {
        if (seen[j + 1].row > seen[j].row && seen[j].frame > seen[0].frame)
        {
            speed = (seen[j].row - seen[0].row) / (seen[j].frame - seen[0].frame);
            *paths = seen[0].path + " to " + seen[j].path;
        }
    }
    return speed;
}

// Colours as the hues' digits, top to bottom.
std::string Colours(const std::vector<int>& colours)
{
    std::string text;
    for (int colour : colours)
    {
        text += colour < 0 ? '-' : static_cast<char>('0' + colour);
    }
    return text.empty() ? "none" : text;
}

// A column's colours from top to bottom once turned: the lowest jewel's goes to the top.
std::vector<int> TurnedColours(const std::vector<int>& colours)
{
    return {colours[2], colours[0], colours[1]};
}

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

    // Shots one after another (no rest between them: a falling column is followed closely) of the
    // column of these jewels alone from "from" to "to" board columns right of the entry's, until
    // it is seen no more or resting on the board's floor: where it was seen, and the last shot.
    std::vector<Place> FallFollow(const std::vector<int>& cells, int from, int to, Shot* last)
    {
        std::vector<Place> seen;
        Place place;
        for (int shot = 0; shot < FOLLOW_SHOTS_MOST; ++shot)
        {
            *last = shots.Snap();
            if (!PlaceFind(*last, from, to, cells, &place))
            {
                break;
            }
            seen.push_back(place);
            if (place.row >= LANDED_ROW - 0.2)
            {
                break;
            }
        }
        return seen;
    }

    // A column falls the board's depth by itself in some ten seconds.
    static const int FOLLOW_SHOTS_MOST = 200;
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
    const Shot playing = RestAwait(
        rim, 0.02, [](const Shot&) { return true; }, "the board at rest after the fly-in");
    Keep(playing, "05-Playing");
    ASSERT_FALSE(HasFailure());

    // A new column near the top, held as it was seen, tapped two to the left, where the board is
    // empty so far, and turned in the frames right after: alone on the board's floor it stays in
    // sight once it has landed, its jewels' colours rotated, the lowest one's on top. A column
    // seen entering while the board still clears takes no keys: should a column not show so
    // within seconds of play, the next one is tapped (what the last one showed is kept). Then one
    // to the right.
    bool turned = false;
    std::string tried;
    for (int attempt = 0; attempt < 3 && !turned && !HasFailure(); ++attempt)
    {
        Jewels entering;
        const Shot in = AwaitHeld(
            [&](const Shot& s)
            {
                entering = JewelsFind(s, ENTRY_X, BOARD_TOP);
                return EnteringCheck(entering, 3);
            },
            "a column of more than one colour entering");
        if (HasFailure())
        {
            break;
        }
        Taps({"Left", "Left", "space"});
        const std::vector<int> rotated = TurnedColours(entering.cells);
        Place place;
        const Shot shot = shots.Await([&](const Shot& s) { return PlaceFind(s, -5, -2, rotated, &place); },
                                      FramesOf(4), &turned);
        Keep(shot, turned ? "06-MovedAndTurned" : ("06-NotTurned" + std::to_string(attempt)).c_str());
        tried += " " + Colours(entering.cells) + " (" + in.path + " to " + shot.path + ")";
    }
    EXPECT_TRUE(turned) << "never saw a column moved to the left and turned, their jewels:" << tried;
    KeyHold("Right", 1);
    ASSERT_FALSE(HasFailure());

    // Escape: the pause layer over the frozen board; Escape again: play goes on, the board's rim as
    // it was.
    KeyHold("Escape", 1);
    Shot paused = AwaitStill(
        pauseContinue, [&](const Shot& s) { return s.ChangedShare(playing, pauseContinue) > 0.3; },
        "the pause layer");
    Keep(paused, "07-Pause");
    ASSERT_FALSE(HasFailure());
    KeyHold("Escape", 1);
    Shot resumed = Await(
        [&](const Shot& s)
        {
            return s.ChangedShare(paused, pauseContinue) > 0.3 &&
                   std::fabs(s.Brightness(rim) - playing.Brightness(rim)) < 0.15 * playing.Brightness(rim);
        },
        "the game resumed");
    Keep(resumed, "08-Resumed");
    ASSERT_FALSE(HasFailure());

    // Down held: a column falls four times as fast. A new column sent right (away from the entry's
    // stack) is followed as it falls by itself; then the next column, sent left with Down held.
    // With Down, its rows a frame must be at least 1.5 times as many. The camera pans after the
    // falling column: it is looked for across the board, by its jewels.
    const double DOWN_FASTER_LEAST = 1.5;
    std::vector<int> cells;
    Place entered;
    Await([&](const Shot& s) { return EnteringFind(s, &cells, &entered); },
          "a new column of more than one colour entering");
    ASSERT_FALSE(HasFailure());
    Shot dropped;
    X("keydown Right");
    std::vector<Place> seen = FallFollow(cells, -1, 7, &dropped);
    X("keyup Right");
    seen.insert(seen.begin(), entered);
    std::string bySelfPaths, withDownPaths;
    const double bySelf = RowsAFrame(seen, &bySelfPaths);
    Await([&](const Shot& s) { return EnteringFind(s, &cells, &entered); },
          "a new column of more than one colour entering");
    ASSERT_FALSE(HasFailure());
    // Every frame from the first shot after the keys on has seen Down held.
    X("keydown Left Down");
    seen = FallFollow(cells, -7, 1, &dropped);
    X("keyup Left Down");
    const double withDown = RowsAFrame(seen, &withDownPaths);
    EXPECT_GT(bySelf, 0.0) << "never saw the column " << Colours(cells) << " falling by itself";
    EXPECT_GE(withDown, DOWN_FASTER_LEAST * bySelf)
        << "rows a frame with Down held " << withDown << " (" << withDownPaths << "), by itself " << bySelf
        << " (" << bySelfPaths << ")";
    Keep(dropped, "09-Dropped");
    ASSERT_FALSE(HasFailure());

    // Columns dropped where they enter until one rests too high: the game ends, the high-score
    // screen asks for a name.
    X("keydown Down");
    const Shot entry = NameEntryAwait("10-NameEntry");
    X("keyup Down");
    ASSERT_FALSE(HasFailure());
    // The name, the table, back to the home panel and Exit: a clean shut-down. A game that cleared
    // nothing scores 0, which the table shows as an empty entry, with its warning; nothing else
    // may be logged.
    NameEnterToExit([&](const Shot& s) { return s.ChangedShare(entry, nameEntry) > 0.1; }, "12-HighScores",
                    "13-HomeAgain", true, "11-NameTyped");
}
} // namespace
