// Rastiva's layout reader on layouts written by the test, against worlds of given sizes: what it
// keeps of each layout (the cells the game builds and its start cube) and its warnings, one per
// fault, for the layouts that once locked a level, spilled into the next row or built a cube of
// an unread height.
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
#include <string>
#include <vector>

using namespace Velmora;
using namespace Velmora::TestSupport;

namespace
{
// The cells as "<letter><height>@<column>,<row>", separated by spaces.
std::string CellsText(const std::vector<RastivaLevelData::Cell>& cells)
{
    std::string text;
    for (const RastivaLevelData::Cell& cell : cells)
    {
        char one[32];
        snprintf(one, sizeof(one), "%s%c%02d@%d,%d", text.empty() ? "" : " ", cell.letter, cell.height,
                 cell.column, cell.row);
        text += one;
    }
    return text;
}

class RastivaLayoutTest : public ::testing::Test
{
protected:
    void SetUp() override { QuibMemoryInit(); }
    void TearDown() override
    {
        documents.Release();
        DebugWarningEncounteredReset();
    }
    // A constants document of one level with the layout rows.
    JSONValue* LevelLoad(const std::vector<std::string>& rows)
    {
        std::string layout;
        for (const std::string& row : rows)
        {
            layout += (layout.empty() ? "\"" : ", \"") + row + "\"";
        }
        MemoryFileManager files;
        files.files["Consts.json"] = R"({"LevelData": [{"LevelType": 1, "Frequency": 3000, "Enemies": "0",
            "BlockType": 1, "Layout": [)" +
                                     layout + "]}]}";
        return documents.Keep(JSONParser().Load("Consts", &files, HEAP_DEFAULT, HEAP_TEMP));
    }

    KeptDocuments documents;
};

TEST_F(RastivaLayoutTest, EachLayoutKeepsWhatTheGameCanBuildWithOneWarningPerFault)
{
    struct Case
    {
        const char* what;
        std::vector<std::string> rows;
        // The world's columns and rows (0: not known).
        int columns;
        int worldRows;
        const char* kept;
        // The start cube, as kept; "" for none.
        const char* start;
        std::vector<std::string> warnings;
    };
    const Case cases[] = {
        {"a sound layout", {"   A01B02", "X03C01"}, 12, 12, "A01@1,0 B02@2,0 X03@0,1 C01@1,1", "A01@1,0", {}},
        {"no world known: nothing is cut",
         {"A01B01B01B01"},
         0,
         0,
         "A01@0,0 B01@1,0 B01@2,0 B01@3,0",
         "A01@0,0",
         {}},
        {"\"A~~\" once stood at height 858",
         {"   B01B02", "C03A~~"},
         12,
         12,
         "B01@1,0 B02@2,0 C03@0,1 A01@1,1",
         "A01@1,1",
         {"Constant \"LevelData/0/Layout/1\" has the cell \"A~~\" at column 1, whose height is not two "
          "digits "
          "from 01; it stands at height 01."}},
        {"no 'A': the player once started over nothing",
         {"X01   B02", "C03"},
         12,
         12,
         "X01@0,0 B02@2,0 C03@0,1",
         "B02@2,0",
         {"Constant \"LevelData/0/Layout\" has no 'A' cell; the level starts on its first cube, \"B02\" at "
          "row "
          "0, column 2."}},
        {"a row longer than the world once spilled into the next",
         {"A01B01B01B01C01", ""},
         3,
         2,
         "A01@0,0 B01@1,0 B01@2,0",
         "A01@0,0",
         {"Constant \"LevelData/0/Layout/0\" has the cell \"B01\" at column 3, past the world's 3 columns; "
          "the "
          "cells from column 3 are left out."}},
        {"holes past the world are no fault", {"A01      "}, 1, 1, "A01@0,0", "A01@0,0", {}},
        {"rows past the world",
         {"A01", "B01", "   ", "C01", "D01"},
         4,
         2,
         "A01@0,0 B01@0,1",
         "A01@0,0",
         {"Constant \"LevelData/0/Layout\" has cells in row 3, past the world's 2 rows; the rows from 2 are "
          "left "
          "out."}},
        {"letters without a cube, each warned once",
         {"A01~01E01~02"},
         12,
         12,
         "A01@0,0",
         "A01@0,0",
         {"Constant \"LevelData/0/Layout/0\" has 2 cells of the letter '~' (the first \"~01\" at column 1), "
          "which is no cube of the game; they are left out.",
          "Constant \"LevelData/0/Layout/0\" has the cell \"E01\" at column 2, whose letter is no cube of "
          "the "
          "game; it is left out."}},
        {"heights that cannot be read, each warned once",
         {"A01B~~C~~D00"},
         12,
         12,
         "A01@0,0 B01@1,0 C01@2,0 D01@3,0",
         "A01@0,0",
         {"Constant \"LevelData/0/Layout/0\" has 2 cells of the height \"~~\" (the first \"B~~\" at column "
          "1), "
          "which is not two digits from 01; they stand at height 01.",
          "Constant \"LevelData/0/Layout/0\" has the cell \"D00\" at column 3, whose height is not two "
          "digits "
          "from 01; it stands at height 01."}},
        {"nothing to stand on nor to fill",
         {"X05", "K01"},
         12,
         12,
         "X05@0,0 K01@0,1",
         "K01@0,1",
         {"Constant \"LevelData/0/Layout\" has no 'A' cell; the level starts on its first cube, \"K01\" at "
          "row "
          "1, column 0.",
          "Constant \"LevelData/0/Layout\" has no cube to fill; the level is won at the first landing."}},
        {"only a platform",
         {"X05", "Q01"},
         12,
         12,
         "X05@0,0",
         "",
         {"Constant \"LevelData/0/Layout/1\" has the cell \"Q01\" at column 0, whose letter is no cube of "
          "the "
          "game; it is left out.",
          "Constant \"LevelData/0/Layout\" has no 'A' cell and no cube to start on.",
          "Constant \"LevelData/0/Layout\" has no cube to fill; the level is won at the first landing."}},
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
        EXPECT_EQ(level.LayoutCheck(c.columns, c.worldRows), static_cast<int>(c.warnings.size()));
        const std::string warnings = log.Take();
        EXPECT_EQ(std::count(warnings.begin(), warnings.end(), '\n'), static_cast<long>(c.warnings.size()))
            << warnings;
        for (const std::string& warning : c.warnings)
        {
            EXPECT_NE(warnings.find(warning), std::string::npos) << warning << "\n" << warnings;
        }
        EXPECT_EQ(CellsText(level.cells), c.kept);
        const std::string start = level.start >= 0 ? CellsText({level.cells[level.start]}) : "";
        EXPECT_EQ(start, c.start);
    }
    log.Stop();
}
} // namespace
