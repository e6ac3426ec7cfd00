#pragma once
// One level's parameters from element index of the constant array "LevelData" (level index + 1):
// the five keys the level set-up reads, listed once in KeysGet as paths ("LevelData/<index>/<key>"),
// so that every warning names the level; the layout's cells and the cube templates they give. The
// playing screen reads a level through Read and LayoutCheck (once per level and game, so that each
// fault is warned once) and builds the cells LayoutCheck keeps; the data tests and datacheck's
// Rastiva module check every level with CheckAll. A plain record (no engine state); main thread
// only.
//
// Failures: Read warns once, naming the key and the value, for each key missing or holding a value
// the game cannot use, and stores a value it can (ConstReader; "" or null for a missing text or
// layout): "Frequency" missing or 0 reads as 6000. An "Enemies" without a character spawns nothing,
// with its own warning, and one whose characters are not all digits is warned once. LayoutCheck
// warns, naming the row and the cell, and keeps only what the game can build and play: a row that
// is not a string has no cell; a partial cell at a row's end is ignored; rows and cells past the
// world are left out; a cell whose cube can never be filled (types 0 and 5 to 8) or whose cube
// template the level does not have is left out and one whose height is not two digits stands at
// height 01 (one warning per row and value); the start is the first 'A' cell with a cube beside it
// to hop to, else the first cube with one, else the first 'A' cell or cube; cubes to fill that no
// hop from the start reaches (over the layout's cubes and the map's own) are left out; a level
// where no landing can fill a cube is won as its play starts (wonAtStart). CheckAll warns when
// "LevelData" holds fewer levels than the level list (LevelDataPaths::CountCheck). Each returns its
// number of faults and changes no document.

#include "ConstReader.h"
#include "LevelDataPaths.h"

#include <map>
#include <set>
#include <string>
#include <vector>

namespace Velmora
{
class FileManager;
class JSONValue;

struct RastivaLevelData
{
    // One whole cell of the layout.
    struct Cell
    {
        int column;
        int row;
        // ' ' a hole, 'X' the escape platform, any other a game cube.
        char letter;
        // Two decimal digits: the cube's top lies at height × cube width.
        int height;
    };

    // The level's world before the layout is built on it: its size (0: not known, nothing is cut),
    // its cube templates (null: not known, every template is taken) and the cubes its own map
    // places, which hops land on as on the layout's, a layout cell replacing the map's cube in its
    // place (none when the size is not known).
    struct WorldGrid
    {
        int columns = 0;
        int rows = 0;
        const std::set<int>* templates = nullptr;
        // The map's cubes by grid index, each with its top's altitude at its centre.
        std::map<int, float> mapCubes;
        // The cube width the layout's heights are counted in.
        float cubeWidth = 0.0f;
    };

    // The table over this record's fields for element index of "LevelData".
    std::vector<ConstKey> KeysGet(int index);
    // Every entry of the table for element index, then the rules on "Frequency" and "Enemies";
    // the number of faults.
    int Read(JSONValue* document, int index);
    // The layout read last against the level's world; the usable cells kept in cells, the start
    // in start, wonAtStart; the number of faults.
    int LayoutCheck(const WorldGrid& world);
    // The same against a world of columns by rows cubes whose map places none.
    int LayoutCheck(int columns = 0, int rows = 0, const std::set<int>* templates = nullptr);
    // Read and LayoutCheck of every element of "LevelData", which must be a non-empty array, each
    // against its level's world, cube templates and map cubes when the game data's level list
    // gives them, and LevelDataPaths::CountCheck against that list; the number of faults.
    static int CheckAll(JSONValue* document);
    // The Numbers of a level definition's "VornCubeTemplates" (none for a null definition).
    static std::set<int> CubeTemplatesGet(JSONValue* definition);
    // The world of level n (1-based) of the game data as the world manager builds it: its size,
    // the cube width and the cubes of its map; templates receives its cube templates and world
    // points at them. False (world left unknown) when the world manager would not load the level.
    static bool WorldGridGet(FileManager* files, int n, WorldGrid* world, std::set<int>* templates);

    // The whole cells of the layout read last, as written, row by row (a partial cell at a row's
    // end is left out; a row that is not a string has none).
    std::vector<Cell> CellsGet() const;
    // The cube template of a game cube's letter on a level of the given "BlockType".
    static int CubeTemplateGet(char letter, int blockType) { return letter + 20 * blockType - 84; }
    // The cube type of a template: its Number modulo 20.
    static int CubeTypeGet(int number) { return number % 20; }
    // Whether a cube of that type counts as filled.
    static bool DoneCheck(int type) { return type > 9; }
    // Whether no landing ever fills a cube of that type (0 and 5 to 8): such a cube would keep its
    // level from being won.
    static bool NeverFilledCheck(int type) { return type == 0 || (type >= 5 && type <= 8); }
    // The landings that fill a cube of that type: two for a star, one for a box, a bulb or a
    // half-filled star, none for a filled one.
    static int LandingsToFillGet(int type) { return type == 3 ? 2 : DoneCheck(type) ? 0 : 1; }
    // The Number of the escape platform's cube and the shadowed variant's step.
    static constexpr int PLATFORM_CUBE = 100;
    static constexpr int SHADOWED_STEP = 120;
    // The height a cell whose height cannot be read stands at.
    static constexpr int HEIGHT_SAFE = 1;

    int levelType = 0;
    // At least 1 after Read.
    unsigned frequency = 0;
    // Spawn kinds, one digit each; owned by the document, "" when absent.
    const char* enemies = "";
    int blockType = 0;
    // One string per grid row, row 0 first; owned by the document, null when absent.
    JSONValue* layout = nullptr;
    // After LayoutCheck: the cells the game builds (no hole), row by row and within a row by
    // column, each inside the world with a letter and a height the game can use.
    std::vector<Cell> cells;
    // After LayoutCheck: the index in cells of the start cube (see Failures); -1 without a game
    // cube.
    int start = -1;
    // After LayoutCheck: no landing can fill a cube, though one is left to fill or no cube
    // stands to land on; the level is won as its play starts.
    bool wonAtStart = false;

private:
    // Read's last step: the faults of "Enemies" of the level's object (may be
    // null); a missing key is left to the table's warning.
    int RulesApply(JSONValue* level);
    // Warns about one layout row and keeps its usable cells.
    int RowCheck(int row, const WorldGrid& world);
    // Whether the cube before a cell of that height in grid order (the layout's kept so far, else
    // the map's) stands higher, so that the cell's cube is shadowed.
    bool LeftHigherCheck(const WorldGrid& world, int column, int row, int height) const;
    // Chooses the start among the kept cells; warns when it is not the first 'A' cell.
    int StartCheck(const WorldGrid& world);
    // Leaves out the cubes to fill that no hop from the start reaches and warns about a level
    // that no landing can win.
    int ReachCheck(const WorldGrid& world);

    // The keys' paths, which the table points into.
    LevelDataPaths paths;
};
} // namespace Velmora
