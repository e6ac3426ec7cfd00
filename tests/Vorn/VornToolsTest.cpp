// The level tools: mapmake's text format both ways, its errors, and the level check.
#include "JSONValue.h"
#include "SpriteManager.h"
#include "VornTestSupport.h"
#include "Vorn/VornLevelCheck.h"
#include "Vorn/VornMapFile.h"
#include "Vorn/VornMovingCube.h"

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <fstream>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <utility>
#include <vector>

using namespace Velmora;
using namespace Velmora::TestSupport;

namespace
{
// Runs the mapmake program as a child process and the level check inside this one, and compares
// their exit codes, messages and results with what the world manager does with the same data. The
// level check reads the fixture's in-memory files and hands each problem to Record, which stores
// it in problems through the user pointer; ProblemCheck and ProblemsText read it back. Some
// warnings go to the log instead, so tests look at both. Problems pile up until cleared, so a test
// that checks more than once clears them in between. A shape's definition belongs to the caller,
// who has to release it.
class VornToolsTest : public VornFixture
{
protected:
    // Runs mapmake with the arguments; its exit status, standard output and error in output.
    int MapMakeRun(const std::string& arguments, std::string* output)
    {
        // The arguments go to a shell as they stand, so a path with a space in it would be split.
        // Errors are merged into the output so that one search finds them.
        return CommandRun(std::string(VELMORA_BIN_DIR) + "/mapmake " + arguments + " 2>&1", output);
    }
    // Runs mapmake with the arguments, its output dropped; its exit status (-1 when it did not
    // exit) and the most memory it held at once, in KiB. The kernel counts a child's peak from the
    // memory it was forked with, so a peak up to this process's own (ownPeakKiB) says nothing of
    // mapmake's.
    static int MapMakePeakRun(const std::vector<std::string>& arguments, long* peakKiB, long* ownPeakKiB)
    {
        *ownPeakKiB = OwnPeakGet();
        // The argument list is finished before the fork, so the child has nothing to allocate
        // between fork and execv.
        std::vector<std::string> words = {std::string(VELMORA_BIN_DIR) + "/mapmake"};
        words.insert(words.end(), arguments.begin(), arguments.end());
        std::vector<char*> argv;
        // By reference, because argv points into these very strings. A copy would end with its
        // turn of the loop, and words must not grow once the pointers are taken.
        for (std::string& word : words)
        {
            argv.push_back(&word[0]);
        }
        // execv finds the end of the list by this null.
        argv.push_back(nullptr);
        const pid_t child = fork();
        if (child == 0)
        {
            const int null = open("/dev/null", O_WRONLY);
            dup2(null, 1);
            dup2(null, 2);
            execv(argv[0], argv.data());
            // Reached if execv fails. _exit skips the exit handlers and buffered output the child
            // inherited, which would otherwise run or be written twice; 127 is the shell's code
            // for a command not found.
            _exit(127);
        }
        int status = 0;
        struct rusage usage = {};
        // wait4 also gives the resource usage of this one child, where getrusage would give
        // figures for all children waited for so far. On failure peakKiB is left as the caller set
        // it.
        if (child < 0 || wait4(child, &status, 0, &usage) != child)
        {
            return -1;
        }
        *peakKiB = usage.ru_maxrss;
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    // This process's peak resident size so far, in KiB (0 when unknown).
    static long OwnPeakGet()
    {
        // Where the file cannot be opened the first getline fails, and the result is 0.
        std::ifstream status("/proc/self/status");
        std::string line;
        while (std::getline(status, line))
        {
            if (line.compare(0, 6, "VmHWM:") == 0)
            {
                // Skips the six characters of "VmHWM:". atol passes over the blanks and stops
                // before the unit: "VmHWM:   5120 kB" gives 5120.
                return std::atol(line.c_str() + 6);
            }
        }
        return 0;
    }
    // File and message of each problem, in the order reported.
    std::vector<std::pair<std::string, std::string>> problems;
    // Static, because the level check takes a plain function pointer; user carries the test
    // object. The pair holds strings of its own, so it does not depend on how long the check keeps
    // its text.
    static void Record(const char* file, const char* message, void* user)
    {
        static_cast<VornToolsTest*>(user)->problems.emplace_back(file, message);
    }
    // Whether a problem in file mentions text.
    bool ProblemCheck(const std::string& file, const std::string& text)
    {
        for (const auto& problem : problems)
        {
            // The file has to match whole, while the text may stand anywhere in the message.
            if (problem.first == file && problem.second.find(text) != std::string::npos)
            {
                return true;
            }
        }
        return false;
    }
    // One line for each problem, shown when a check fails and searched by some tests.
    std::string ProblemsText()
    {
        std::string text;
        for (const auto& problem : problems)
        {
            text += problem.first + ": " + problem.second + "\n";
        }
        return text;
    }
};

// The dump gives out its own legend letters in order, so the source's R and M come back as B and
// C. The text may differ from the source; the bytes built from it may not.
TEST_F(VornToolsTest, MapDumpsAsTextThatBuildsTheSameBytes)
{
    TemporaryFolder folder;
    const std::string bytes = MapMake(VORN_MAP);
    FileWrite(folder.PathGet() + "a.map", bytes);
    std::string text;
    ASSERT_EQ(MapMakeRun("--dump " + folder.PathGet() + "a.map", &text), 0) << text;
    EXPECT_NE(text.find("legend A 1 top 8 bottom 0\n"), std::string::npos) << text;
    EXPECT_NE(text.find("legend B 2 top 8 8 16 16 bottom 0\n"), std::string::npos) << text;
    EXPECT_NE(text.find("grid\nAAAA\nA.BC\nAAAA\n"), std::string::npos) << text;
    EXPECT_NE(text.find("sprite 21 4 8 4 mirror-x mirror-y\n"), std::string::npos) << text;
    EXPECT_EQ(MapMake(text), bytes);
    // Fractions and other flag bits survive too.
    const std::string odd =
        MapMake("header 7\ncolumns 1\nrows 1\ncube 3\nlegend x 12 top -3 bottom -9 0 1 2\ngrid\n"
                "x\nsprite -5 0.1 -2.5 1e-07 flags=0x0402\n");
    // The odd map has a header value, negative altitudes, four different bottom corners and
    // coordinates such as 0.1 and 1e-07. Those need enough digits in the text to read back as the
    // same float.
    FileWrite(folder.PathGet() + "b.map", odd);
    ASSERT_EQ(MapMakeRun("--dump " + folder.PathGet() + "b.map", &text), 0) << text;
    EXPECT_EQ(MapMake(text), odd) << text;
}

TEST_F(VornToolsTest, MapSourceErrorsNameTheLine)
{
    struct Case
    {
        const char* source;
        // A part of the message; where it starts with a colon, the number is the line in the
        // source.
        const char* error;
    };
    // Several numbers lie just past a limit. 4294967304 is 2^32 + 8 and would pass as 8 if cut to
    // 32 bits; -2147483649 is one below the least int; 1e39 is above the largest float; 0x10000
    // needs 17 bits. 4097 x 4096 is 16781312 cells, more than the 16777216 a level may have.
    const Case cases[] = {
        {"columns 2\nrows 1\ncube 8\ngrid\nA.\n", ":5: character 'A' is not in the legend"},
        {"columns 2\nrows 2\ncube 8\ngrid\n..\n", "the grid has 1 of 2 rows"},
        {"columns 2\nrows 1\ncube 8\ngrid\n...\n", ":5: grid row 0 has 3 characters, not 2"},
        {"columns 2\nrows 1\ngrid\n..\n", "'cube' (at least 1) is missing"},
        {"columns 2\nrows 1\ncube 0\ngrid\n..\n", "'cube' (at least 1) is missing"},
        {"grid\n", ":1: 'columns' and 'rows' (at least 1) come before 'grid'"},
        {"columns 1\nrows 1\ncube 8\n", "'grid' is missing"},
        {"legend A 0 top 1 bottom 0\n", ":1: cube template ids start at 1"},
        {"legend A 1 top 1 2 bottom 0\n", "one or four whole numbers"},
        {"legend A 1 top 1\n", "expected 'bottom'"},
        {"legend . 1 top 1 bottom 0\n", "one character other than"},
        {"legend A 1 top 1 bottom 0\nlegend A 2 top 1 bottom 0\n", ":2: legend character 'A' defined twice"},
        {"sprite 1 2\n", "a sprite needs x, y and z"},
        {"sprite 1 2 3 4 upside-down\n", "unknown sprite option 'upside-down'"},
        {"# fine\n\nwidth 3\n", ":3: unknown keyword 'width'"},
        // Sizes and numbers beyond what the game takes.
        {"columns 2000000000\nrows 1\ncube 8\ngrid\n",
         ":4: 2000000000 x 1 cells are more than a level may have"},
        {"columns 4097\nrows 4096\ncube 8\ngrid\n", ":4: 4097 x 4096 cells are more than"},
        {"columns 99999999999\n", ":1: the number 99999999999 for columns is out of range"},
        {"rows -2147483649\n", ":1: the number -2147483649 for rows is out of range"},
        {"legend A 1 top 4294967304 bottom 0\n", ":1: the altitude 4294967304 is out of range"},
        {"sprite 1 2 1e39 4\n", ":1: the coordinate 1e39 is out of range"},
        {"sprite 1 2 3 4 flags=0x10000\n", ":1: 'flags=0x10000' is not a 16-bit number"},
        {"sprite 1 2 3 4 flags=oops\n", ":1: 'flags=oops' is not a 16-bit number"},
        // A size changed after the grid would no longer match its cells.
        {"columns 2\nrows 1\ncube 8\ngrid\n..\ncolumns 3\n", ":6: 'columns' comes before 'grid'"},
        {"columns 2\nrows 1\ncube 8\ngrid\n..\nrows 2\n", ":6: 'rows' comes before 'grid'"},
    };
    TemporaryFolder folder;
    for (const Case& c : cases)
    {
        FileWrite(folder.PathGet() + "bad.txt", c.source);
        std::string output;
        EXPECT_EQ(MapMakeRun(folder.PathGet() + "bad.txt " + folder.PathGet() + "bad.map", &output), 1)
            << c.source;
        EXPECT_NE(output.find("bad.txt"), std::string::npos) << output;
        EXPECT_NE(output.find(c.error), std::string::npos) << output;
        // The folder serves all the cases, so a map file left by one of them would also show here
        // in the next.
        EXPECT_FALSE(CommandRun("test -e " + folder.PathGet() + "bad.map") == 0) << "no output on error";
    }
    std::string output;
    // Ten bytes are fewer than the 12 that come before the first sprite.
    FileWrite(folder.PathGet() + "short.map", std::string(10, '\0'));
    EXPECT_EQ(MapMakeRun("--dump " + folder.PathGet() + "short.map", &output), 1);
    EXPECT_NE(output.find("shorter than its header"), std::string::npos) << output;
    // Without arguments the exit status is 2, apart from the 1 for a refused file.
    EXPECT_EQ(MapMakeRun("", &output), 2);
}

// Each case damages the bytes of a good map at a known place, since mapmake would not build such a
// map from text.
TEST_F(VornToolsTest, MapDumpRefusesMapsWhoseTextWouldNotBuildAgain)
{
    const std::string good = MapMake(VORN_MAP);
    // Offset of the first cell: 12 bytes of header, two sprites of 24 bytes each, then 4 bytes for
    // the rows and 4 for the columns. That is 68.
    const size_t cells = 12 + 2 * 24 + 8;
    std::string negativeTemplate = good;
    // A cell takes 36 bytes and starts with its template id. Cell 5 is column 1, row 1 (5 = 1 * 4
    // + 1), and the four bytes are -5 with the lowest byte first.
    negativeTemplate.replace(cells + 36 * 5, 4, "\xfb\xff\xff\xff", 4);
    std::string nanCoordinate = good;
    // The first sprite's x lies 4 bytes into its record. The length 4 has to be given because the
    // text starts with zero bytes, which would otherwise end it at once.
    nanCoordinate.replace(12 + 4, 4, "\x00\x00\xc0\x7f", 4);
    // Cut off before the cells, so that the size of zero is the fault and not cells left over
    // behind it.
    std::string zeroRows = good.substr(0, cells);
    zeroRows.replace(cells - 8, 4, std::string(4, '\0'));
    std::string zeroColumns = good.substr(0, cells);
    zeroColumns.replace(cells - 4, 4, std::string(4, '\0'));
    struct Case
    {
        std::string bytes;
        const char* reason;
    };
    const Case cases[] = {
        {negativeTemplate, "the cell at column 1, row 1 has the cube template id -5 (ids start at 1)"},
        {nanCoordinate, "sprite 0 has a coordinate that is not a finite number"},
        {zeroRows, "a world of 4 x 0 cubes has no cell"},
        {zeroColumns, "a world of 0 x 3 cubes has no cell"},
        {good + "xy", "2 bytes follow the last cell"},
    };
    TemporaryFolder folder;
    for (const Case& c : cases)
    {
        FileWrite(folder.PathGet() + "odd.map", c.bytes);
        std::string output;
        EXPECT_EQ(MapMakeRun("--dump " + folder.PathGet() + "odd.map", &output), 1) << c.reason;
        // The message has to name the file directly before the reason.
        EXPECT_NE(output.find("odd.map: " + std::string(c.reason)), std::string::npos) << output;
    }
}

TEST_F(VornToolsTest, AGridWithoutItsRowsIsRefusedBeforeItsCellsAreMade)
{
    // The largest grid a level may have, and not one row of it.
    TemporaryFolder folder;
    // 4096 x 4096 is 16777216 cells, exactly the limit, so the size itself is accepted and the
    // missing rows are the fault.
    FileWrite(folder.PathGet() + "big.txt", "columns 4096\nrows 4096\ncube 8\ngrid\n");
    std::string output;
    // Run twice: here through the shell for the message, and below as a direct child, whose peak
    // memory can be read without a shell in between.
    EXPECT_EQ(MapMakeRun(folder.PathGet() + "big.txt " + folder.PathGet() + "big.map", &output), 1);
    EXPECT_NE(output.find("big.txt:4: the grid has 0 of 4096 rows"), std::string::npos) << output;
    // Its cell records would take 600 MB.
    long peakKiB = 0;
    long ownPeakKiB = 0;
    EXPECT_EQ(
        MapMakePeakRun({folder.PathGet() + "big.txt", folder.PathGet() + "big.map"}, &peakKiB, &ownPeakKiB),
        1);
    // At 36 bytes a cell the records would take 603979776 bytes, about three times this bound. The
    // second half accepts a peak that the child may merely have inherited from this process.
    EXPECT_TRUE(peakKiB < 200 * 1024 || peakKiB <= ownPeakKiB)
        << peakKiB << " KiB, this process " << ownPeakKiB;
}

TEST_F(VornToolsTest, LevelCheckPassesAGoodLevel)
{
    BothLevelsSet();
    // The result is the number of problems; this is passed on so that Record can find the test
    // object.
    EXPECT_EQ(VornLevelCheck::LevelsCheck(&files, Record, this), 0) << ProblemsText();
    EXPECT_EQ(LogGet(), "");
}

// The parent entries leave out ParentMapFile, so the two listed levels each name a map of their
// own. Reporting a single level for all those past the list keeps LevelCount 1e9 from meaning a
// billion walks.
TEST_F(VornToolsTest, LevelCheckWalksTheListedLevelsAndOneForAllThosePastThem)
{
    // Both levels of the list are sound; a level past it is made of the parent files alone, which
    // here name no map, so each level past the list walked is one problem more.
    struct Case
    {
        // JSON text, so that "1e9" is read as a number written that way.
        const char* count;
        // The problems: the count's own and the levels past the list.
        std::vector<std::string> expected;
    };
    const Case cases[] = {
        {"2", {}},
        {"0", {"LevelCount 0 in Vorn/Levels is below 1; it reads as 2, the levels listed"}},
        {"3",
         {"LevelCount 3 in Vorn/Levels is more than the 2 levels listed; level 3 is made of the parent files "
          "alone",
          "level 3 has no map"}},
        {"1000",
         {"LevelCount 1000 in Vorn/Levels is more than the 2 levels listed; levels 3 to 1000 are made of the "
          "parent files alone",
          "level 3 has no map"}},
        {"1e9",
         {"LevelCount 1000000000 in Vorn/Levels is more than the 2 levels listed; levels 3 to 1000000000 are "
          "made "
          "of the parent files alone",
          "level 3 has no map"}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.count);
        // Restores all files before the level list is replaced with the one of this case.
        BothLevelsSet();
        DocumentSet("Vorn/Levels", std::string(R"({"LevelCount": )") + c.count +
                                       R"(, "ParentSpriteFile": "Sprites/World",
            "ParentTextureFile": "Vorn/Textures", "ParentDefFile": "Vorn/Def",
            "Levels": [{"ChildMap": "Vorn/Map"}, {"ChildDef": "Vorn/Def2", "ChildTexture": "Vorn/Textures2",
                "ChildMap": "Vorn/Map2", "ChildSprite": "Sprites/World2"}]})");
        problems.clear();
        // The count has to match as well, so a problem beyond those expected fails the case.
        EXPECT_EQ(VornLevelCheck::LevelsCheck(&files, Record, this), static_cast<int>(c.expected.size()))
            << ProblemsText();
        for (const std::string& expected : c.expected)
        {
            EXPECT_TRUE(ProblemCheck("Vorn/Levels.json", expected)) << expected << "\n" << ProblemsText();
        }
        EXPECT_EQ(LogGet(), "");
        LogClear();
    }
}

TEST_F(VornToolsTest, ALevelsShapeIsItsMapsWholeOrNone)
{
    StandardLevelSet();
    VornLevelCheck::Shape shape;
    VornMapFile map;
    ASSERT_TRUE(VornLevelCheck::ShapeLoad(&files, 1, &shape, &map));
    EXPECT_EQ(shape.columns, 4);
    EXPECT_EQ(shape.rows, 3);
    EXPECT_EQ(map.cells.SizeGet(), 12);
    // Cell 6 is column 2 of row 1, the R in "A.RM", whose template id is 2.
    EXPECT_EQ(map.cells[6].templateId, 2);
    EXPECT_EQ(map.sprites.SizeGet(), 2);
    // The definition was made for the caller, who has to empty it and then delete it.
    shape.definition->Deinit();
    delete shape.definition;
    // A map that fails after its sizes were read (its first sprite's x is not a number), which the
    // world manager refuses: no shape, no cells.
    std::string bytes = MapMake(VORN_MAP);
    const float notANumber = std::nanf("");
    bytes.replace(16, sizeof notANumber, reinterpret_cast<const char*>(&notANumber), sizeof notANumber);
    BytesSet("Vorn/Map.map", bytes);
    EXPECT_FALSE(VornLevelCheck::ShapeLoad(&files, 1, &shape, &map));
    // After a failure there is no definition to release, which is why no delete follows here.
    EXPECT_EQ(shape.definition, nullptr);
    EXPECT_EQ(map.cells.SizeGet(), 0);
    map.Deinit();
    world.Init();
    // The same bytes put to the world itself: the check and the game have to agree on what they
    // refuse.
    EXPECT_FALSE(world.LevelLoad(1));
    LogClear();
}

// Goes through the cells of one map twice, as the level check sees them and as cubes the world has
// made, so a difference in how the two read a map shows at its cell.
TEST_F(VornToolsTest, ALevelChecksCellsAreTheCubesTheWorldMakes)
{
    // Cubes flat, sloping along x, along z and twisted, one moving, an empty cell and a template
    // id the definition does not have.
    StandardLevelSet();
    // T has four different top corners that do not lie in one plane, so a wrong way of averaging
    // them shows. U uses id 9, for which the definition has no CubeTemplate9.
    MapSet("Vorn/Map", R"(columns 4
rows 3
cube 8
legend A 1 top 8 bottom 0
legend R 2 top 8 8 16 16 bottom 0
legend Z 1 top 12 4 4 12 bottom 0
legend T 2 top 10 20 35 50 bottom 0
legend M 3 top 8 bottom 0
legend U 9 top 8 bottom 0
grid
AZTA
A.RM
AUAA
)");
    world.Init();
    ASSERT_TRUE(world.LevelLoad(1));
    // Drops what the load logged, so it does not mix with what the test does next.
    LogClear();
    VornLevelCheck::Shape shape;
    VornMapFile map;
    ASSERT_TRUE(VornLevelCheck::ShapeLoad(&files, 1, &shape, &map));
    // In the same order as the altitudes in got below; the two lists are compared by index.
    const VornCubeCommon::TopPoint points[] = {VornCubeCommon::TOP_MIDDLE, VornCubeCommon::TOP_RIGHT_EDGE,
                                               VornCubeCommon::TOP_LEFT_EDGE, VornCubeCommon::TOP_BACK_EDGE,
                                               VornCubeCommon::TOP_FRONT_EDGE};
    for (int i = 0; i < map.cells.SizeGet(); i++)
    {
        SCOPED_TRACE("cell " + std::to_string(i));
        const VornLevelCheck::CellCube cell = VornLevelCheck::CellCubeGet(shape, map, i);
        VornCubeCommon* cube = world.CubeGet(i);
        // Both sides have to be empty together, for the hole in the grid and for the unknown
        // template U alike.
        ASSERT_EQ(cell.cubeTemplate != nullptr, cube != nullptr);
        if (!cube)
        {
            continue;
        }
        EXPECT_EQ(cell.number, cube->templateNumber);
        // The world makes a VornMovingCube for a template with movement, so the type of the object
        // tells whether the cell moves.
        EXPECT_EQ(cell.moving, dynamic_cast<VornMovingCube*>(cube) != nullptr);
        const float got[] = {cube->FaceUpAltitudeGet(), cube->FaceUpRightAltitudeGet(),
                             cube->FaceUpLeftAltitudeGet(), cube->FaceUpBackAltitudeGet(),
                             cube->FaceUpFrontAltitudeGet()};
        for (int p = 0; p < 5; p++)
        {
            EXPECT_EQ(cell.TopGet(points[p]), got[p]) << "point " << p;
        }
    }
    // The map has cells 0 to 11. An index on either side of that gives a cell without a template.
    EXPECT_EQ(VornLevelCheck::CellCubeGet(shape, map, -1).cubeTemplate, nullptr);
    EXPECT_EQ(VornLevelCheck::CellCubeGet(shape, map, 12).cubeTemplate, nullptr);
    shape.definition->Deinit();
    delete shape.definition;
    map.Deinit();
}

TEST_F(VornToolsTest, LevelCheckReadsEachLevelsOwnMapAndSpriteFile)
{
    // Level 2 has a smaller world in its own map; the parent's map would not fit its definition.
    StandardLevelSet();
    DocumentSet("Sprites/World", "{}");
    DocumentSet("Sprites/World2", "{}");
    // Level 2's definition changes just these two settings; the cube templates still come from the
    // parent's definition.
    DocumentSet("Vorn/Def2", R"({"WorldSizeInCubes": "2|2", "PlayerStartPointInCubes": "1|1"})");
    DocumentSet("Vorn/Textures2", "{}");
    MapSet("Vorn/Map2", "columns 2\nrows 2\ncube 8\nlegend A 1 top 8 bottom 0\ngrid\nAA\nAA\n");
    EXPECT_EQ(VornLevelCheck::LevelCheck(&files, 2, Record, this), 0) << ProblemsText();

    // A fault in the child map is reported against that map.
    problems.clear();
    // Three rows against the definition's two. The parent's map would also fail, as 4 x 3, so the
    // file named tells which map was read.
    MapSet("Vorn/Map2", "columns 2\nrows 3\ncube 8\nlegend A 1 top 8 bottom 0\ngrid\nAA\nAA\nAA\n");
    EXPECT_GT(VornLevelCheck::LevelCheck(&files, 2, Record, this), 0);
    EXPECT_TRUE(ProblemCheck("Vorn/Map2.map", "is 2 x 3 cubes")) << ProblemsText();
    EXPECT_FALSE(ProblemCheck("Vorn/Map.map", "cubes")) << ProblemsText();

    // A child map missing or empty, in the world's words.
    const std::pair<bool, const char*> maps[] = {
        {false, "Map file not found: \"Vorn/Map2.map\""},
        {true, "Map file \"Vorn/Map2.map\" refused: empty or unreadable"},
    };
    for (const auto& map : maps)
    {
        problems.clear();
        // Removed in both cases; the second then puts an empty file in its place. That goes in as
        // bytes, since mapmake has no text for an empty map.
        files.files.erase("Graphics/Vorn/Map2.map");
        if (map.first)
        {
            BytesSet("Vorn/Map2.map", "");
        }
        // Exactly one problem: a map that cannot be read brings no further complaints about its
        // size or its cells.
        EXPECT_EQ(VornLevelCheck::LevelCheck(&files, 2, Record, this), 1) << ProblemsText();
        EXPECT_TRUE(ProblemCheck("Vorn/Map2.map", map.second)) << ProblemsText();
    }
}

// Puts many faults into one level, so that it also shows that a fault found early does not hide
// the later ones.
TEST_F(VornToolsTest, LevelCheckReportsEveryProblemWithItsFile)
{
    DocumentSet("Vorn/Levels", R"({"LevelCount": 2, "ParentSpriteFile": "Sprites/World",
      "ParentTextureFile": "Vorn/Textures", "ParentDefFile": "Vorn/Def", "ParentMapFile": "Vorn/Map",
      "Levels": [{}, {"ChildDef": "Vorn/Missing"}]})");
    // A member that is null has to read like one that is missing.
    DocumentSet("Sprites/World", R"({"HeroWalk": "Pics/Hero", "GhostFade": null})");
    DocumentSet("Vorn/Textures", R"({"Grass": "Pics/Grass", "Water": {"FrameCount": 2, "FrameRate": 0,
      "Filename": "Pics/Water"}, "Deep": {"FrameCount": 1e9, "Filename": "Pics/Water"}})");
    files.files["Graphics/Pics/Grass.png"] = "x";
    // Water has two frames and Deep, cut down from 1e9, has 999, both under "Pics/Water". With 001
    // present, Water lacks 002 and Deep lacks 998 frames, the first of them 002.
    files.files["Graphics/Pics/Water/001.png"] = "x";
    // Columns run from 0 to 3, so the start "4|1" lies just outside. Hero has nine skills, one too
    // many, and two templates share the null animation to show that it is named once.
    DocumentSet("Vorn/Def", R"({
      "WorldSizeInCubes": "4|3", "CubeSizeInUnits": "8|8", "PlayerStartPointInCubes": "4|1",
      "VornSpriteTemplates": [
        {"Name": "Hero", "Number": 20, "Sprite": "HeroWalk", "Shadow": true, "Skills": "1|2|3|4|5|6|7|8|9"},
        {"Name": "Ghost", "Number": 21, "Sprite": "GhostFloat"},
        {"Name": "Shade", "Number": 22, "Sprite": "GhostFade"}, {"Name": "Wraith", "Number": 23, "Sprite": "GhostFade"}],
      "VornCubeTemplates": [
        {"Name": "CubeTemplate1", "Textures": "Grass|NULL|Water|Sand|Deep|NULL"},
        {"Name": "CubeTemplate2", "Textures": "Grass|NULL",
         "Movement": {"Type": "Up", "Destinations": [{"Altitude": 4, "Speed": 0}]}}],
      "VornMoodSprites": [{"PositionSequence": ["1|2|3"], "MovementDurations": [], "VornSpriteTemplate": "Bat"}]
    })");
    // Two rows where the definition says three, a cube template 7 and a sprite Number 99 that the
    // definition lacks.
    MapSet("Vorn/Map", "columns 4\nrows 2\ncube 8\nlegend A 1 top 8 bottom 0\nlegend Z 7 top 8 bottom 0\n"
                       "grid\nAAZZ\nAAAA\nsprite 20 1 2 3\nsprite 99 1 2 3\n");
    EXPECT_GT(VornLevelCheck::LevelsCheck(&files, Record, this), 0);
    const std::string def = "Vorn/Def.json";
    const std::pair<std::string, std::string> expected[] = {
        {"Vorn/Textures.json", "frame picture \"Pics/Water/002\" is missing"},
        // In the texture's words, as the world makes it.
        {"Vorn/Textures.json", "Texture \"Deep\" has FrameCount 1000000000, "
                               "more than 999: it reads as 999"},
        {"Vorn/Textures.json", "Texture \"Sand\" not found! (Graphics/Vorn/Textures.json)"},
        {def, "cube template \"CubeTemplate2\" names 2 textures, not six"},
        {def, "Movement Type must be Both, UpFace or DownFace"},
        {def, "destination 0 has Speed 0"},
        // In the sprite manager's words, a null member as a missing one, each once.
        {"Sprites/World.json", "SpriteManager -- Unable to find sprite animation \"GhostFloat\" in resource "
                               "file \"Sprites/World\""},
        {"Sprites/World.json",
         "SpriteManager -- Unable to find sprite animation \"GhostFade\" in resource file \"Sprites/World\""},
        {def, "sprite template \"Hero\" has more than eight Skills"},
        {def, "sprite template \"Hero\" casts a shadow but there is no ShadowTexture"},
        {def, "mood sprite 0: VornSpriteTemplate \"Bat\" is missing"},
        {def, "mood sprite 0 needs as many MovementDurations"},
        {"Vorn/Map.map", "is 4 x 2 cubes; the definition's WorldSizeInCubes is 4 x 3"},
        {"Vorn/Map.map", "uses \"CubeTemplate7\", which the definition does not have"},
        {"Vorn/Map.map", "uses sprite templates the definition does not have: Number 99 (1 sprite)"},
        {"Vorn/Textures.json",
         "texture \"Deep\": 998 of its 999 frame pictures are missing, the first \"Pics/Water/002\""},
        {def, "PlayerStartPointInCubes lies outside the world"},
        {"Vorn/Levels.json", "JSONParser::GraphicsPathLoad -- unable to find file: \"Vorn/Missing.json\""},
    };
    for (const auto& problem : expected)
    {
        // Looks for each problem without regard to order, so the check may walk the level in
        // another sequence.
        EXPECT_TRUE(ProblemCheck(problem.first, problem.second))
            << problem.first << ": " << problem.second << "\n"
            << ProblemsText();
    }
    // Both levels' templates name the null member: named once.
    int fades = 0;
    for (const auto& problem : problems)
    {
        fades += problem.second.find("\"GhostFade\"") != std::string::npos;
    }
    EXPECT_EQ(fades, 1) << ProblemsText();
    // A frame duration that reads as 0 is the texture's own warning, once, as the world gives it.
    EXPECT_EQ(
        LogCount("Graphics/Vorn/Textures.json: Texture \"Water\": FrameRate 0 read as a frame duration of "
                 "1 ms\n"),
        1)
        << LogGet();
    // The warning belongs to the log alone and must not be handed to Record as well.
    EXPECT_EQ(ProblemsText().find("FrameRate"), std::string::npos) << ProblemsText();
    // The same problems of level 1 are reported once each for level 1 alone.
    problems.clear();
    // The list above has 18 entries. The one about Vorn/Missing comes from level 2, which leaves
    // 17 for level 1.
    VornLevelCheck::LevelCheck(&files, 1, Record, this);
    // Deep's count, then the 998 frames it reads as but the first, missing, in one line.
    EXPECT_EQ(problems.size(), 17u - 2 + 1 + 1) << ProblemsText();
}

TEST_F(VornToolsTest, LevelCheckReadsEachWholeNumberTheWorldReadsAsALevelStartsInTheWorldsWords)
{
    // A template's Number, a moving cube's Delay and a mood sprite's durations: the level check
    // names each as the world names it when it loads the level, and the world, reading the same
    // file after it in the same run, adds nothing.
    struct Case
    {
        // Has to stand in VORN_DEFINITION letter for letter; its first occurrence is replaced.
        const char* from;
        const char* to;
        const char* warning;
    };
    // What the number reads as follows from its conversion: 0.5 loses its fraction and gives 0,
    // 4294967317 is 2^32 + 21 and gives 21, and -1 as an unsigned 32-bit number is 4294967295.
    const Case cases[] = {
        {R"("Number": 31)", R"("Number": 0.5)",
         "VornCubeTemplates/0/Number is 0.5, not a whole number from -2147483648 to 2147483647: it reads as "
         "0"},
        {R"("Number": 21)", R"("Number": 4294967317)",
         "VornSpriteTemplates/1/Number is 4294967317, not a whole number from -2147483648 to 2147483647: it "
         "reads as 21"},
        {R"("Delay": 100)", R"("Delay": -1)",
         "VornCubeTemplates/2/Movement/Destinations/0/Delay is -1, not a whole number from 0 to 4294967295: "
         "it "
         "reads as 4294967295"},
        {R"("MovementDurations": [100])", R"("MovementDurations": [0.5])",
         "VornMoodSprites/0/MovementDurations/0 is 0.5, not a whole number from -2147483648 to 2147483647: "
         "it "
         "reads as 0"},
    };
    BothLevelsSet();
    // Needs the sprite file in place, so it follows BothLevelsSet. From here the counts include
    // the room of the file table, which a level load would otherwise seem to leave behind.
    SpriteFileRoomTake("Sprites/World");
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.to);
        BothLevelsSet();
        std::string definition = VORN_DEFINITION;
        const size_t at = definition.find(c.from);
        ASSERT_NE(at, std::string::npos);
        definition.replace(at, strlen(c.from), c.to);
        DocumentSet("Vorn/Def", definition);
        // Starts a new run of the log, in which a warning given once may be given again.
        log.Start();
        problems.clear();
        // These are warnings and not problems: the count stays 0 and the text goes to the log.
        EXPECT_EQ(VornLevelCheck::LevelCheck(&files, 1, Record, this), 0) << ProblemsText();
        EXPECT_EQ(LogGet(), std::string("Graphics/Vorn/Def.json: ") + c.warning + "\n");
        // Empties the text but stays in the same run, so the load below must not repeat the
        // warning.
        LogClear();
        world.Init();
        EXPECT_TRUE(world.LevelLoad(1));
        EXPECT_EQ(LogGet(), "");
        // A new run of the log: the world names it in the same words.
        log.Start();
        EXPECT_TRUE(world.LevelLoad(1));
        EXPECT_EQ(LogGet(), std::string("Graphics/Vorn/Def.json: ") + c.warning + "\n");
        // Releases the world so that the next case starts from a fresh Init.
        world.Deinit();
    }
}

TEST_F(VornToolsTest, EachLevelSettingOfAnotherKindIsNamedInTheWorldsWordsAndReadsAsTheWordsSay)
{
    // Each setting of a level's definition given a value of another kind: the world warns once in
    // its words and reads what they say (a number its default, no background, no start), and the
    // level check names the same of the definition.
    struct Case
    {
        const char* key;
        // Raw JSON, so a string value carries its own quotes.
        const char* value;
        const char* said;
        // Tells whether the loaded world holds the value the warning promises. A lambda without
        // captures converts to this plain function pointer.
        bool (*readCheck)(const VornManagerOpenGL& world);
    };
    const Case cases[] = {
        {"NearPlaneDistance", R"("near")", "NearPlaneDistance is not a number; it reads as 1",
         [](const VornManagerOpenGL& w) { return w.nearPlaneDistance == 1.0f; }},
        {"FarPlaneDistance", "true", "FarPlaneDistance is not a number; it reads as 1000",
         [](const VornManagerOpenGL& w) { return w.farPlaneDistance == 1000.0f; }},
        {"FadeFromDistance", "[40]", "FadeFromDistance is not a number; it reads as 0",
         [](const VornManagerOpenGL& w) { return w.fadeFromDistance == 0.0f; }},
        {"FadeToDistance", R"({"To": 80})", "FadeToDistance is not a number; it reads as 0",
         [](const VornManagerOpenGL& w) { return w.fadeToDistance == 0.0f; }},
        {"ParticleScale", R"("2")", "ParticleScale is not a number; it reads as 1",
         [](const VornManagerOpenGL& w) { return w.particleScale == 1.0f; }},
        {"BackgroundSprite", "7", "BackgroundSprite is not an animation's name; there is none",
         [](const VornManagerOpenGL& w) { return w.backgroundSprite == nullptr; }},
        {"VornScrollingBackground", R"("Sky")", "VornScrollingBackground is not an object; there is none",
         [](const VornManagerOpenGL& w) { return w.scrollingBackground == nullptr; }},
        {"PlayerStartPointInCubes", "[2, 1]",
         "PlayerStartPointInCubes is not a point \"column|row\"; the level sets no start",
         [](const VornManagerOpenGL& w) { return w.playerStartPoint == Point3<float>(); }},
    };
    BothLevelsSet();
    SpriteFileRoomTake("Sprites/World");
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.key);
        // The key given last: the reader keeps the last of a repeated key.
        std::string definition = VORN_DEFINITION;
        // Goes in before the closing brace with a leading comma, as one more member at the end of
        // the object.
        definition.insert(definition.rfind('}'), std::string(R"(, ")") + c.key + "\": " + c.value);
        DocumentSet("Vorn/Def", definition);
        // The check names the file the world names it with.
        const std::string warning = std::string("the definition's ") + c.said;
        problems.clear();
        // Unlike a whole number out of range, a value of the wrong kind counts as a problem.
        EXPECT_EQ(VornLevelCheck::LevelCheck(&files, 1, Record, this), 1) << ProblemsText();
        EXPECT_TRUE(ProblemCheck("Vorn/Def.json", warning)) << ProblemsText();
        // Drops what the check may have logged, so the log compared below is the world's own.
        LogClear();
        world.Init();
        // Numbers no setting gives, so that each read shows.
        world.nearPlaneDistance = world.farPlaneDistance = world.fadeFromDistance = world.fadeToDistance =
            world.particleScale = -7.0f;
        ASSERT_TRUE(world.LevelLoad(1));
        // Compared as a whole, so a second warning or a repeated one fails the case.
        EXPECT_EQ(LogGet(), "Graphics/Vorn/Def.json: " + warning + "\n");
        EXPECT_TRUE(c.readCheck(world));
        world.Deinit();
    }
}

// The rule says how the game finds its start: a point in the definition, a sprite whose Number
// lies in a range, or a check of the game's own. With the default rule a start over a hole is no
// problem.
TEST_F(VornToolsTest, LevelCheckNotesAStartOverNoCubeForAGameWhosePlayerStandsOnOne)
{
    // The standard map's middle row is "A.RM": column 1 is a hole.
    const VornStartRule point = {VornStartRule::POINT, 0, 0};
    // The range of Numbers is inclusive: 20 to 20 means the Hero template alone.
    const VornStartRule hero = {VornStartRule::SPRITE, 20, 20};
    const VornStartRule own = {VornStartRule::OWN, 0, 0};
    // Includes the comma behind it, so that replacing it with nothing leaves valid JSON.
    const std::string start = "\"PlayerStartPointInCubes\": \"2|1\",";
    const std::string sprites = "sprite 20 12 8 20\nsprite 21 4 8 4 mirror-x mirror-y\n";
    struct Case
    {
        const char* what;
        VornStartRule rule;
        std::string startText;
        std::string spriteLines;
        // The file and the problem, or none.
        const char* file;
        // Null when the level has to pass; this also decides whether one problem or none is
        // expected.
        const char* problem;
    };
    // The start "1.4|1.2" falls in column 1, row 1, the hole. So does a sprite at x 12, z 12 with
    // cubes of 8, since 12 / 8 is 1.5. Its message says sprite 1 because it is the second line
    // there and sprites count from 0.
    const Case cases[] = {
        {"a start point on a cube", point, start, sprites, nullptr, nullptr},
        {"a start point over the hole", point, "\"PlayerStartPointInCubes\": \"1.4|1.2\",", sprites,
         "Vorn/Def.json",
         "level 1: the player's start (PlayerStartPointInCubes, column 1, row 1) stands over no cube"},
        {"no start point", point, "", sprites, "Vorn/Def.json",
         "level 1: there is no PlayerStartPointInCubes, where the player starts"},
        {"a game that needs no start", VornStartRule(), "\"PlayerStartPointInCubes\": \"1|1\",", "", nullptr,
         nullptr},
        {"a start point outside the world", point, "\"PlayerStartPointInCubes\": \"9|1\",", sprites,
         "Vorn/Def.json", "PlayerStartPointInCubes lies outside the world"},
        {"a game whose own check sees the start, outside the world", own,
         "\"PlayerStartPointInCubes\": \"9|1\",", sprites, nullptr, nullptr},
        {"the player's sprite on a cube", hero, "", sprites, nullptr, nullptr},
        {"the player's sprite over the hole", hero, start, "sprite 21 4 8 4\nsprite 20 12 8 12\n",
         "Vorn/Map.map",
         "level 1: the player's start (sprite 1 (the player's), column 1, row 1) stands over no cube"},
        {"no player's sprite", hero, start, "sprite 21 4 8 4\n", "Vorn/Map.map",
         "has no sprite of template Number 20 to 20, where the player starts"},
    };
    const std::string definition = VORN_DEFINITION;
    const std::string map = VORN_MAP;
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        StandardLevelSet();
        // StandardLevelSet leaves out the level's sprite file, so it is added here for the check
        // to read.
        DocumentSet("Sprites/World", "{}");
        std::string text = definition;
        text.replace(text.find(start), start.size(), c.startText);
        DocumentSet("Vorn/Def", text);
        // Keeps the standard map up to its first sprite line, which leaves the legend and the grid
        // as they are.
        MapSet("Vorn/Map", map.substr(0, map.find("sprite")) + c.spriteLines);
        problems.clear();
        EXPECT_EQ(VornLevelCheck::LevelCheck(&files, 1, Record, this, c.rule), c.problem ? 1 : 0)
            << ProblemsText();
        if (c.problem)
        {
            EXPECT_TRUE(ProblemCheck(c.file, c.problem)) << ProblemsText();
        }
    }
}

// The sizes cover a huge negative number, one too large for an int, a fraction, a zero and 4096 x
// 4097, which is 16781312 cubes and so over the limit of 16777216.
TEST_F(VornToolsTest, LevelCheckRefusesTheWorldSizesTheWorldRefusesBeforeConvertingThem)
{
    // The world's own test, before any conversion: each refused size is named in the world's
    // words, and the definition's other problem still comes.
    struct Case
    {
        const char* size;
        bool refused;
    };
    const Case cases[] = {
        {"4|3", false},      {"-1e300|15", true}, {"10000000000|15", true},
        {"4096|4097", true}, {"4.5|3", true},     {"0|3", true},
    };
    const std::string definition = VORN_DEFINITION;
    const std::string size = "\"WorldSizeInCubes\": \"4|3\"";
    const std::string cube = "\"CubeSizeInUnits\": \"8|8\"";
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.size);
        BothLevelsSet();
        std::string text = definition;
        text.replace(text.find(size), size.size(), std::string("\"WorldSizeInCubes\": \"") + c.size + "\"");
        // A second fault that is there in every case, so the count is 1 for a good size and 2 for
        // a refused one. It shows that the check goes on after refusing the size.
        text.replace(text.find(cube), cube.size(), "\"CubeSizeInUnits\": \"0|8\"");
        DocumentSet("Vorn/Def", text);
        problems.clear();
        EXPECT_EQ(VornLevelCheck::LevelCheck(&files, 1, Record, this), c.refused ? 2 : 1) << ProblemsText();
        EXPECT_TRUE(ProblemCheck("Vorn/Def.json", "the definition's CubeSizeInUnits must be at least 1|1"))
            << ProblemsText();
        // Compares both ways: the message has to come for a refused size and stay away for a good
        // one.
        EXPECT_EQ(ProblemCheck("Vorn/Def.json",
                               "the definition's WorldSizeInCubes must be whole numbers of at "
                               "least 1|1, at most 16777216 cubes in all"),
                  c.refused)
            << ProblemsText();
    }
}

TEST_F(VornToolsTest, AMapOfAnotherCubeSizeIsNamedOnceAndItsShapeIsTheMaps)
{
    // As the world reads it: at the map's cube size, with one problem naming the map and both
    // sizes; the start over a cube is found at that size too.
    const VornStartRule point = {VornStartRule::POINT, 0, 0};
    // 8 is the definition's own size and gives no problem; the others run from the smallest cube
    // to one far larger than the level's coordinates.
    const int cubes[] = {8, 1, 3, 320, 1000000000};
    const std::string map = VORN_MAP;
    for (int cube : cubes)
    {
        SCOPED_TRACE(cube);
        BothLevelsSet();
        // The rest of the standard map is taken from the line break before its first legend line,
        // which also ends the cube line written here.
        MapSet("Vorn/Map",
               "columns 4\nrows 3\ncube " + std::to_string(cube) + map.substr(map.find("\nlegend")));
        problems.clear();
        // The start is given in cubes, so "2|1" is the same cell at each size and stands on a
        // cube. The size is then the one problem that can come.
        EXPECT_EQ(VornLevelCheck::LevelCheck(&files, 1, Record, this, point), cube == 8 ? 0 : 1)
            << ProblemsText();
        if (cube != 8)
        {
            const std::string size = std::to_string(cube);
            EXPECT_TRUE(
                ProblemCheck("Vorn/Map.map", "its cube " + size +
                                                 " is not the level definition's CubeSizeInUnits 8|8; "
                                                 "the world's cubes are " +
                                                 size + "|" + size))
                << ProblemsText();
        }
        VornLevelCheck::Shape shape;
        ASSERT_TRUE(VornLevelCheck::ShapeLoad(&files, 1, &shape));
        // The map's single number counts for both directions, and it wins over the definition's
        // 8|8.
        EXPECT_EQ(shape.cubeSize, Point2<float>(static_cast<float>(cube), static_cast<float>(cube)));
        shape.definition->Deinit();
        delete shape.definition;
    }
}

// The file is worked out from the words of the warning: the level it opens with, then a quoted key
// that one of that level's documents holds. Without such a key a level's warning goes to its map,
// and an empty name means no level's file.
TEST_F(VornToolsTest, AGameChecksWarningOfALevelConcernsThatLevelsFile)
{
    // Level 2 has its own map and a definition without a start point of its own; the constants
    // hold "LevelData/3/Time".
    BothLevelsSet();
    // The constants are not released by the world, so the test has to call Deinit at its end.
    JSONValue constants;
    constants.Init(HEAP_DEFAULT);
    constants.ObjectSet();
    // Index 3 of the array, so that the path "LevelData/3/Time" exists and a warning that quotes
    // it first belongs to the constants.
    constants.ArraySet("LevelData")->ObjectSet(3)->Set("Time", 0);
    // Level 2's start is put to Vorn/Def.json because its own definition is still empty and the
    // key is found in the parent's.
    const std::pair<const char*, const char*> cases[] = {
        {"Level 1 has no goal cube (Numbers 180 to 184): it can be lost but not won.", "Vorn/Map.map"},
        {"Level 2: the enemy of Number 21 at 4|8|4 stands over nothing.", "Vorn/Map2.map"},
        {"Level 1's \"PlayerStartPointInCubes\" \"2|1\" stands over no cube.", "Vorn/Def.json"},
        {"Level 2's \"PlayerStartPointInCubes\" \"2|1\" stands over no cube.", "Vorn/Def.json"},
        {"Level 2's map has no player sprite.", "Vorn/Map2.map"},
        // The first key quoted that a document holds decides.
        {"Level 2's \"PlayerStartPointInCubes\" needs \"LevelData/3/Time\" 0.", "Vorn/Def.json"},
        // Not a level's: a constant's, a level the list does not have, no level at all.
        {"Level 2 cannot be won: \"LevelData/3/Time\" is 0.", ""},
        {"Constant \"Lives\" is 0; it reads as 3.", ""},
        {"Level 3 has no goal cube.", ""},
        {"Levels are many.", ""},
        {"World 1: no cube template 56 for the floor letter 'Z'.", ""},
    };
    for (const auto& c : cases)
    {
        EXPECT_EQ(VornLevelCheck::WarningFileGet(&files, &constants, c.first), c.second) << c.first;
    }
    // Now level 2's definition has the key itself, so the same kind of warning moves to that file.
    DocumentSet("Vorn/Def2", R"({"PlayerStartPointInCubes": "1|1"})");
    EXPECT_EQ(
        VornLevelCheck::WarningFileGet(&files, &constants, "Level 2: \"PlayerStartPointInCubes\" is out."),
        "Vorn/Def2.json");
    constants.Deinit();
}

TEST_F(VornToolsTest, EachSpriteTemplateAGameMakesThatALevelLacksIsWarnedOncePerLevel)
{
    // Both levels hold the templates 20 and 21 (level 2's definition merges over level 1's).
    struct Case
    {
        // The Numbers the game makes in play; a Number may stand here more than once.
        std::vector<int> numbers;
        // The numbers warned, for each of both levels.
        std::vector<int> missing;
    };
    // 99 is given twice in the second case but must be warned of once for each level.
    const Case cases[] = {
        {{20, 21}, {}},
        {{20, 99, 99}, {99}},
        {{98, 21, 99}, {98, 99}},
    };
    for (const Case& c : cases)
    {
        BothLevelsSet();
        LogClear();
        // Both levels share the same templates, so the number of warnings is twice the number of
        // missing ones.
        EXPECT_EQ(VornLevelCheck::SpriteTemplatesMadeCheck(&files, c.numbers.data(), int(c.numbers.size())),
                  2 * int(c.missing.size()));
        for (int level = 1; level <= 2; ++level)
        {
            for (int number : c.missing)
            {
                const std::string warning =
                    "Level " + std::to_string(level) + "'s definition has no sprite template of Number " +
                    std::to_string(number) +
                    " in \"VornSpriteTemplates\", which the game makes in play: those "
                    "sprites are not made.";
                EXPECT_EQ(LogCount(warning), 1) << LogGet();
                // The warning quotes "VornSpriteTemplates", which the parent's definition holds
                // and level 2's empty one does not, so both levels lead to the same file. No
                // constants are needed for that.
                EXPECT_EQ(VornLevelCheck::WarningFileGet(&files, nullptr, warning.c_str()), "Vorn/Def.json");
            }
        }
        // Counts all lines, so a warning about a template that is there would fail the case.
        EXPECT_EQ(LogCount("\n"), 2 * int(c.missing.size())) << LogGet();
    }
}

// Goes from no list at all to a list that names no files, to show that the check reports what is
// lacking instead of needing a complete game.
TEST_F(VornToolsTest, LevelCheckWithoutALevelList)
{
    EXPECT_EQ(VornLevelCheck::LevelsCheck(&files, Record, this), 1);
    EXPECT_TRUE(ProblemCheck("Vorn/Levels.json", "Level list \"Vorn/Levels\" not found")) << ProblemsText();
    problems.clear();
    DocumentSet("Vorn/Levels", R"({"LevelCount": 1})");
    // The list has a LevelCount of 1, so level 2 is refused with a single problem and nothing of
    // it is looked into.
    EXPECT_EQ(VornLevelCheck::LevelCheck(&files, 2, Record, this), 1);
    EXPECT_TRUE(ProblemCheck("Vorn/Levels.json", "has no level 2")) << ProblemsText();
    problems.clear();
    // The count is left open here, since other problems may come with a level without files; just
    // the two below have to be among them.
    VornLevelCheck::LevelCheck(&files, 1, Record, this);
    EXPECT_TRUE(ProblemCheck("Vorn/Levels.json", "level 1 has no sprite file")) << ProblemsText();
    EXPECT_TRUE(ProblemCheck("Vorn/Levels.json", "level 1 has no map")) << ProblemsText();
}
} // namespace
