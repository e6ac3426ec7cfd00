// Rastiva's level data reader on levels written by the test, against worlds of given sizes and
// cube templates: what it keeps of each layout (the cells the game builds, its start cube and
// whether the level is won as it starts) and its warnings, one per fault, for the layouts that once
// locked a level, spilled into the next row, built a cube of an unread height or could be lost but
// not won; the spawn kinds that are no digit, warned once.
#include "Debug.h"
#include "GameDataTestSupport.h"
#include "JSONParser.h"
#include "JSONValue.h"
#include "Memory.h"
#include "RastivaLevelData.h"
#include "TestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <map>
#include <set>
#include <string>
#include <vector>

using namespace Velmora;
using namespace Velmora::TestSupport;

namespace
{
// The cells as "<letter><height>@<column>,<row>", separated by spaces.
std::string CellsText(const std::vector<RastivaLevelData::Cell>& cells)
{
    // Cells are written in the order of the vector, so a comparison with this text checks their
    // order as well as their contents. A cell of letter A, height 1, column 1, row 0 becomes
    // "A01@1,0"; no cells give an empty string.
    std::string text;
    for (const RastivaLevelData::Cell& cell : cells)
    {
        char one[32];
        // The space goes before every cell but the first, as the text is still empty only then.
        // The height is padded to two digits to look as it does in a layout row, while column and
        // row are plain numbers.
        snprintf(one, sizeof(one), "%s%c%02d@%d,%d", text.empty() ? "" : " ", cell.letter, cell.height,
                 cell.column, cell.row);
        text += one;
    }
    return text;
}

// The cube templates of the game's levels: boxes, stars and bulbs of four sets, each with its
// shadowed variant, and the platform.
std::set<int> GameTemplatesGet()
{
    // The platform is a single template shared by all sets, so it stands outside the loops and has
    // no shadowed variant.
    std::set<int> numbers = {RastivaLevelData::PLATFORM_CUBE};
    for (int set = 0; set < 4; set++)
    {
        // The gaps in the list matter: a letter that works out to a type not listed here, such as
        // 14 for 'N', has no template and must be reported.
        for (int type : {1, 2, 3, 4, 9, 10, 11, 12, 13})
        {
            // Sets are 20 numbers apart, so type 1 is template 1 in the first set and 61 in the
            // last. The shadowed variant of the same cube lies a fixed step above the plain one.
            numbers.insert(20 * set + type);
            numbers.insert(20 * set + type + RastivaLevelData::SHADOWED_STEP);
        }
    }
    return numbers;
}

// Each test builds a small document in memory, reads level 0 from it and compares the result with
// a table of cases. The documents stay alive until the test ends, so a level may be examined
// freely after it is read.
class RastivaLayoutTest : public ::testing::Test
{
protected:
    // The heaps must be set up before the first document is parsed, since LevelLoad names two of
    // them.
    void SetUp() override { QuibMemoryInit(); }
    void TearDown() override
    {
        documents.Release();
        // The cases provoke warnings on purpose, so the record of them is reset after each test.
        DebugWarningEncounteredReset();
    }
    // A constants document of one level with the layout rows and spawn kinds.
    JSONValue* LevelLoad(const std::vector<std::string>& rows, const char* enemies = "0")
    {
        std::string layout;
        for (const std::string& row : rows)
        {
            // An empty row still adds its two quotes, so the text is empty only before the first
            // row and the comma is never lost: the rows "" and "A01" give two array entries. No
            // rows at all give an empty array. Rows are not escaped, so a case must not hold a
            // quote or a backslash.
            layout += (layout.empty() ? "\"" : ", \"") + row + "\"";
        }
        MemoryFileManager files;
        // The quotes around the spawn kinds belong to the JSON text, not to the raw literals. The
        // default "0" is a plain digit, so a layout test gets no warning about spawn kinds mixed
        // in with its own.
        files.files["Consts.json"] =
            std::string(R"({"LevelData": [{"LevelType": 1, "Frequency": 3000, "Enemies": ")") + enemies +
            R"(", "BlockType": 1, "Layout": [)" + layout + "]}]}";
        // The load asks for the name without the extension under which the text is stored. The
        // file manager is gone when this returns; the parsed document is kept by the fixture, and
        // callers must not release it.
        return documents.Keep(JSONParser().Load("Consts", &files, HEAP_DEFAULT, HEAP_TEMP));
    }

    // A layout check's outcome against its case: one warning a fault, each expected one among
    // them, the cells kept, the start and whether the level is won as it starts.
    template <class Case>
    static void OutcomeExpect(const RastivaLevelData& level, int faults, const std::string& warnings,
                              const Case& c)
    {
        // These checks do not stop at the first mismatch, so a failing case shows its count,
        // warnings, cells and start together. A fault may cover several cells: two 'E' cells in a
        // row are one fault and one warning.
        EXPECT_EQ(faults, static_cast<int>(c.warnings.size()));
        // Each warning ends in one line break, so counting them counts the warnings. This catches
        // a repeated or unexpected warning, which the search for the expected texts below would
        // let pass.
        EXPECT_EQ(std::count(warnings.begin(), warnings.end(), '\n'), static_cast<long>(c.warnings.size()))
            << warnings;
        // The order of the warnings is left open; each expected text only has to occur somewhere
        // in the log.
        for (const std::string& warning : c.warnings)
        {
            EXPECT_NE(warnings.find(warning), std::string::npos) << warning << "\n" << warnings;
        }
        EXPECT_EQ(CellsText(level.cells), c.kept);
        // The start is an index into the kept cells, not a position in the layout. When the lone
        // first 'A' of "A01   A01B01" is left out, the start is the cell at column 2, now at index
        // 0. A negative index means there is no cube to start on, shown as an empty text.
        const std::string start = level.start >= 0 ? CellsText({level.cells[level.start]}) : "";
        EXPECT_EQ(start, c.start);
        EXPECT_EQ(level.wonAtStart, c.wonAtStart);
    }

    KeptDocuments documents;
};

TEST_F(RastivaLayoutTest, EachLayoutKeepsWhatTheGameCanBuildAndPlayWithOneWarningPerFault)
{
    // The cases hold pointers to these sets, so the sets are declared before the table and live as
    // long as it.
    const std::set<int> game = GameTemplatesGet();
    // Star 3 is here but its shadowed variant 123 is not. In "A01B02C01X01" the higher B02 stands
    // just before C01, so the star needs 123 and is left out, although a star in the open could be
    // built.
    const std::set<int> noShadowedStar = {1, 2, 3, 11, RastivaLevelData::PLATFORM_CUBE};
    const std::set<int> noPlatform = {1, 2, 11, 10};
    struct Case
    {
        const char* what;
        // A cell takes three characters, a letter and two digits, and three blanks are a hole. The
        // column is the character offset divided by three: in "X01   B02B02" the first B02 begins
        // at character 6, so it is at column 2.
        std::vector<std::string> rows;
        // The world's columns and rows (0: not known) and its cube templates (null: not known).
        int columns;
        int worldRows;
        // Null turns the template check off, which is different from an empty set, where no cube
        // would have a template. The cases about unfillable letters use null so that only that
        // rule can drop a cell.
        const std::set<int>* templates;
        // Holes and dropped cells are absent, and the others keep the column and row they had in
        // the layout.
        const char* kept;
        // The start cube, as kept; "" for none.
        const char* start;
        // True only when the level is won before play begins. A level with a finished cube and
        // nothing to fill is won at the first landing instead, so it has false here and a warning
        // of its own.
        bool wonAtStart;
        // Their number is also the number of faults the check must return.
        std::vector<std::string> warnings;
        int blockType = 1;
    };
    // The template is 20 for each set before the block type's own, plus the letter's place in the
    // alphabet. With block type 1, 'N' is 14, 'U' is 21, the next set's first box, and '0' is -16,
    // as it lies before 'A'. With block type 4, 'U' gives 60 + 21 = 81, past the last set. 'X' is
    // apart from this: it is the platform, 100, in each set.
    const Case cases[] = {
        {"a sound layout",
         {"   A01B02", "X03C01"},
         12,
         12,
         &game,
         "A01@1,0 B02@2,0 X03@0,1 C01@1,1",
         "A01@1,0",
         false,
         {}},
        {"no world known: nothing is cut",
         {"A01B01B01B01"},
         0,
         0,
         nullptr,
         "A01@0,0 B01@1,0 B01@2,0 B01@3,0",
         "A01@0,0",
         false,
         {}},
        {"\"A~~\" once stood at height 858",
         {"   B01B02", "C03A~~"},
         12,
         12,
         &game,
         "B01@1,0 B02@2,0 C03@0,1 A01@1,1",
         "A01@1,1",
         false,
         {"Constant \"LevelData/0/Layout/1\" has the cell \"A~~\" at column 1, whose height is not two "
          "digits; it stands at height 01."}},
        {"a height of 00 stands on altitude 0; heights that cannot be read, each warned once",
         {"A00B~~C~~D00"},
         12,
         12,
         &game,
         "A00@0,0 B01@1,0 C01@2,0 D00@3,0",
         "A00@0,0",
         false,
         {"Constant \"LevelData/0/Layout/0\" has 2 cells of the height \"~~\" (the first \"B~~\" at column "
          "1), which is not two digits; they stand at height 01."}},
        {"no 'A': the player once started over nothing",
         {"X01   B02B02", "C03"},
         12,
         12,
         &game,
         "X01@0,0 B02@2,0 B02@3,0",
         "B02@2,0",
         false,
         {"Constant \"LevelData/0/Layout\" has no 'A' cell; the level starts on its first cube, \"B02\" at "
          "row 0, column 2.",
          "Constant \"LevelData/0/Layout\" has the cube to fill \"C03\" at row 1, column 0, which no hop "
          "from the start reaches; it is left out."}},
        {"a row longer than the world once spilled into the next",
         {"A01B01B01B01C01", ""},
         3,
         2,
         &game,
         "A01@0,0 B01@1,0 B01@2,0",
         "A01@0,0",
         false,
         {"Constant \"LevelData/0/Layout/0\" has the cell \"B01\" at column 3, past the world's 3 columns; "
          "the cells from column 3 are left out."}},
        {"holes past the world are no fault",
         {"A01B01      "},
         2,
         1,
         &game,
         "A01@0,0 B01@1,0",
         "A01@0,0",
         false,
         {}},
        {"rows past the world",
         {"A01", "B01", "   ", "C01", "D01"},
         4,
         2,
         &game,
         "A01@0,0 B01@0,1",
         "A01@0,0",
         false,
         {"Constant \"LevelData/0/Layout\" has cells in row 3, past the world's 2 rows; the rows from 2 are "
          "left out."}},
        {"cubes that can never be filled, each letter warned once",
         {"A01B01E01T01Y01E02"},
         12,
         12,
         nullptr,
         "A01@0,0 B01@1,0",
         "A01@0,0",
         false,
         {"Constant \"LevelData/0/Layout/0\" has 2 cells of the letter 'E' (the first \"E01\" at column 2), "
          "whose cube can never be filled; they are left out.",
          "Constant \"LevelData/0/Layout/0\" has the cell \"T01\" at column 3, whose cube can never be "
          "filled; it is left out.",
          "Constant \"LevelData/0/Layout/0\" has the cell \"Y01\" at column 4, whose cube can never be "
          "filled; it is left out."}},
        {"done cubes and the next set's letters by the letters' arithmetic",
         {"A01N01S01U01~01"},
         12,
         12,
         nullptr,
         "A01@0,0 N01@1,0 S01@2,0 U01@3,0 ~01@4,0",
         "A01@0,0",
         false,
         {}},
        {"letters whose template the level does not have, each template warned once",
         {"A01B01U01N01N02001"},
         12,
         12,
         &game,
         "A01@0,0 B01@1,0 U01@2,0",
         "A01@0,0",
         false,
         {"Constant \"LevelData/0/Layout/0\" has 2 cells of the cube template 14 (the first \"N01\" at "
          "column 3), which the level does not have; they are left out.",
          "Constant \"LevelData/0/Layout/0\" has the cell \"001\" at column 5, whose cube template -16 the "
          "level does not have; it is left out."}},
        {"the next set's box on the last set",
         {"A01B01U01"},
         12,
         12,
         &game,
         "A01@0,0 B01@1,0",
         "A01@0,0",
         false,
         {"Constant \"LevelData/0/Layout/0\" has the cell \"U01\" at column 2, whose cube template 81 the "
          "level does not have; it is left out."},
         4},
        {"a shadowed star whose shadowed template the level does not have",
         {"A01B02C01X01"},
         12,
         12,
         &noShadowedStar,
         "A01@0,0 B02@1,0 X01@3,0",
         "A01@0,0",
         false,
         {"Constant \"LevelData/0/Layout/0\" has the cell \"C01\" at column 2, whose cube template 123 the "
          "level does not have; it is left out."}},
        {"no platform template",
         {"A01B01X01"},
         12,
         12,
         &noPlatform,
         "A01@0,0 B01@1,0",
         "A01@0,0",
         false,
         {"Constant \"LevelData/0/Layout/0\" has the cell \"X01\" at column 2, whose cube template 100 the "
          "level does not have; it is left out."}},
        {"nothing at all: the level once was lost at its first fall",
         {},
         12,
         12,
         &game,
         "",
         "",
         true,
         {"Constant \"LevelData/0/Layout\" has no cube to stand on; the level is won as it starts."}},
        {"only a platform",
         {"X05"},
         12,
         12,
         &game,
         "X05@0,0",
         "",
         true,
         {"Constant \"LevelData/0/Layout\" has no cube to stand on; the level is won as it starts."}},
        {"nothing to fill beside a cube: won at the first landing",
         {"X05", "K01"},
         12,
         12,
         &game,
         "X05@0,0 K01@0,1",
         "K01@0,1",
         false,
         {"Constant \"LevelData/0/Layout\" has no 'A' cell; the level starts on its first cube, \"K01\" at "
          "row 1, column 0.",
          "Constant \"LevelData/0/Layout\" has no cube to fill; the level is won at the first landing."}},
        {"a start with no cell beside it, whose box no landing can fill",
         {"", "   A01"},
         12,
         12,
         &game,
         "A01@1,1",
         "A01@1,1",
         true,
         {"Constant \"LevelData/0/Layout\" has no cube to fill that a landing can reach; the level is won as "
          "it starts."}},
        {"a star start beside one platform: a ride lands on it once",
         {"C01X01"},
         12,
         12,
         &game,
         "C01@0,0 X01@1,0",
         "C01@0,0",
         true,
         {"Constant \"LevelData/0/Layout\" has no 'A' cell; the level starts on its first cube, \"C01\" at "
          "row 0, column 0.",
          "Constant \"LevelData/0/Layout\" has no cube to fill that a landing can reach; the level is won as "
          "it starts."}},
        {"a box start beside one platform is filled after the ride",
         {"A01X01"},
         12,
         12,
         &game,
         "A01@0,0 X01@1,0",
         "A01@0,0",
         false,
         {}},
        {"a first 'A' alone: the start is the first 'A' with a cube beside it",
         {"A01   A01B01"},
         12,
         12,
         &game,
         "A01@2,0 B01@3,0",
         "A01@2,0",
         false,
         {"Constant \"LevelData/0/Layout\" has its first 'A' cell, \"A01\" at row 0, column 0, with no cube "
          "beside it to hop to; the level starts on its first 'A' cell with a cube beside it, \"A01\" at row "
          "0, column 2.",
          "Constant \"LevelData/0/Layout\" has the cube to fill \"A01\" at row 0, column 0, which no hop "
          "from the start reaches; it is left out."}},
        {"boxes out of reach: once a level lost but never won",
         {"A01B01   B01", "         B01K01", "X01"},
         12,
         12,
         &game,
         "A01@0,0 B01@1,0 K01@4,1 X01@0,2",
         "A01@0,0",
         false,
         {"Constant \"LevelData/0/Layout\" has 2 cubes to fill that no hop from the start reaches (the first "
          "\"B01\" at row 0, column 3); they are left out."}},
    };
    LogRecorder log;
    log.Start();
    for (const Case& c : cases)
    {
        // Names the case in each failure message, as all cases share the same checks.
        SCOPED_TRACE(c.what);
        JSONValue* document = LevelLoad(c.rows);
        ASSERT_NE(document, nullptr);
        RastivaLevelData level;
        // Reading must find no fault: whatever is wrong with these layouts is reported by the
        // layout check alone, not by the reader.
        ASSERT_EQ(level.Read(document, 0), 0) << log.Take();
        // The document always says block type 1, so a case for another set changes it here, after
        // the read that would overwrite it and before the check that uses it.
        level.blockType = c.blockType;
        // Drops what the read may have logged, so that the lines counted are those of the layout
        // check.
        log.Clear();
        // The check runs in a statement of its own because the order in which call arguments are
        // evaluated is not fixed; inside the call below, the log could be taken before the
        // warnings were written.
        const int faults = level.LayoutCheck(c.columns, c.worldRows, c.templates);
        OutcomeExpect(level, faults, log.Take(), c);
    }
    log.Stop();
}

TEST_F(RastivaLayoutTest, HopsLandOnTheCubesOfTheLevelsOwnMapAsOnTheLayouts)
{
    // A world of 12 x 12 cubes 12 wide. A map cube stands where the world puts it; a layout cell
    // in its place replaces it. Each case beside the same layout with a map that does not help.
    const std::set<int> game = GameTemplatesGet();
    // With the shadowed star missing, whether C01 is kept shows whether the check took it as
    // shadowed.
    const std::set<int> noShadowedStar = {1, 2, 3, 11, RastivaLevelData::PLATFORM_CUBE};
    struct Case
    {
        const char* what;
        std::vector<std::string> rows;
        // The map's cubes: grid index and top altitude.
        std::map<int, float> mapCubes;
        const std::set<int>* templates;
        const char* kept;
        const char* start;
        bool wonAtStart;
        std::vector<std::string> warnings;
    };
    // A map cube's index is its column plus 12 times its row. In the first case 3 + 12 * 1 is
    // column 3 of row 1, exactly the hole in "A01B01B01   B01B01", so the hops go on to columns 4
    // and 5. In the second it is column 3 of row 0, which touches the cube at column 2 only by a
    // corner; hops do not go diagonally, so the two boxes stay out of reach.
    const Case cases[] = {
        {"a map cube bridges the layout's hole: once two boxes left out",
         {"", "A01B01B01   B01B01"},
         {{3 + 12 * 1, 12.0f}},
         &game,
         "A01@0,1 B01@1,1 B01@2,1 B01@4,1 B01@5,1",
         "A01@0,1",
         false,
         {}},
        {"a map cube beside the hole bridges nothing",
         {"", "A01B01B01   B01B01"},
         {{3 + 12 * 0, 12.0f}},
         &game,
         "A01@0,1 B01@1,1 B01@2,1",
         "A01@0,1",
         false,
         {"Constant \"LevelData/0/Layout\" has 2 cubes to fill that no hop from the start reaches (the first "
          "\"B01\" at row 1, column 4); they are left out."}},
        {"a layout cell replaces the higher map cube in its place, which shadows nothing",
         {"A01B01C01"},
         {{1, 36.0f}},
         &noShadowedStar,
         "A01@0,0 B01@1,0 C01@2,0",
         "A01@0,0",
         false,
         {}},
        {"a lone start with a map cube beside it is landed on again",
         {"A01"},
         {{12, 24.0f}},
         &game,
         "A01@0,0",
         "A01@0,0",
         false,
         {}},
        {"a first 'A' with only a map cube beside it starts the level",
         {"A01   A01B01"},
         {{1, 12.0f}},
         &game,
         "A01@0,0 A01@2,0 B01@3,0",
         "A01@0,0",
         false,
         {}},
        {"a higher map cube before a star shadows it",
         {"A01   C01"},
         {{1, 24.0f}},
         &noShadowedStar,
         "A01@0,0",
         "A01@0,0",
         false,
         {"Constant \"LevelData/0/Layout/0\" has the cell \"C01\" at column 2, whose cube template 123 the "
          "level does not have; it is left out."}},
        {"a map cube no higher shadows nothing",
         {"A01   C01"},
         {{1, 12.0f}},
         &noShadowedStar,
         "A01@0,0 C01@2,0",
         "A01@0,0",
         false,
         {}},
    };
    LogRecorder log;
    log.Start();
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        JSONValue* document = LevelLoad(c.rows);
        ASSERT_NE(document, nullptr);
        RastivaLevelData level;
        ASSERT_EQ(level.Read(document, 0), 0) << log.Take();
        log.Clear();
        // This form of the check takes the whole world, including the cubes of its map, where the
        // previous test passes only sizes and templates.
        RastivaLevelData::WorldGrid world;
        world.columns = 12;
        world.rows = 12;
        world.templates = c.templates;
        // The width turns a cell's height into an altitude that can be compared with a map cube's:
        // height 01 is 12. So a map cube of 24 before C01 shadows it, and one of 12, level with
        // it, does not.
        world.cubeWidth = 12.0f;
        world.mapCubes = c.mapCubes;
        const int faults = level.LayoutCheck(world);
        OutcomeExpect(level, faults, log.Take(), c);
    }
    log.Stop();
}

TEST_F(RastivaLayoutTest, SpawnKindsThatAreNoDigitAreWarnedOnceByTheirCharacters)
{
    struct Case
    {
        const char* enemies;
        const char* warning; // "" for none
    };
    // A character is named once, in the order of first appearance: "z9y7z-" holds 'z' twice but
    // the warning lists 'z', 'y' and '-'. The digits between them are not mentioned.
    const Case cases[] = {
        {"0079", ""},
        // A digit without a kind spawns nothing, as written.
        {"7", ""},
        {"zz9", "Constant \"LevelData/0/Enemies\" holds 'z', which is not a digit; it spawns nothing."},
        {"z9y7z-", "Constant \"LevelData/0/Enemies\" holds 'z', 'y' and '-', which are not digits; they "
                   "spawn nothing."},
        {"", "Constant \"LevelData/0/Enemies\" is empty; nothing spawns."},
    };
    LogRecorder log;
    log.Start();
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.enemies);
        // The layout is a sound one, and the layout check is not called, so any warning comes from
        // reading the spawn kinds.
        JSONValue* document = LevelLoad({"A01B01"}, c.enemies);
        ASSERT_NE(document, nullptr);
        RastivaLevelData level;
        // Several bad characters still make one fault, so a case has one warning or none.
        const int faults = *c.warning ? 1 : 0;
        EXPECT_EQ(level.Read(document, 0), faults);
        // Nothing else clears the log between the cases, so the count below relies on taking the
        // text also emptying the log.
        const std::string warnings = log.Take();
        EXPECT_EQ(std::count(warnings.begin(), warnings.end(), '\n'), faults) << warnings;
        // An empty expected text is found in any string, so for the cases without a warning it is
        // the count above that proves the silence.
        EXPECT_NE(warnings.find(c.warning), std::string::npos) << warnings;
        // The characters that spawn nothing are only reported; the level keeps the text as it was
        // written.
        EXPECT_STREQ(level.enemies, c.enemies);
    }
    log.Stop();
}
} // namespace
