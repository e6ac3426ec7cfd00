#pragma once
// Tavelin's worlds: the floor plans of "LevelData" and the board they make on the 60 x 40 grid.
// Each world is 14 rows of 15 one-letter cells; a cell that is not a string, or is an empty one, is
// empty (no cube). Main thread only.

#include <string>

namespace Velmora
{
class JSONValue;

class FloorPlans
{
public:
    static constexpr int WORLDS_MAX = 3;
    static constexpr int ROWS = 14;
    static constexpr int CELLS = 15;
    static constexpr int BOARD_SIZE_MAX = 14;
    static constexpr int WORLD_WIDTH = 60;
    static constexpr int WORLD_HEIGHT = 40;
    // The grid columns that carry cubes (the board's and the generic rows'), and a cube's side.
    static constexpr int COLUMN_FIRST = 3;
    static constexpr int COLUMN_LAST = 15;
    static constexpr int BLOCK_SIZE = 8;

    // What a grid cell holds.
    struct Cell
    {
        char letter = 0; // 0: no cube
        bool board = false;
        bool interior = false;
    };

    // Reads the array; more than three worlds are cut to three (TavelinConstants warns of it). A
    // missing or short "Floor" leaves the missing cells empty. Null or anything but an array reads
    // as no worlds.
    void Read(JSONValue* levelData);
    // What keeps a world's "Floor" (world: its element of "LevelData") from giving every cell a
    // board of boardSize rows reads (rows 1 to boardSize - 1, cells 1 to 13) a letter, the first
    // fault in reading order ("is missing", "holds 1 row", "has row 3 whose cell 1 is not a
    // letter", ...); empty when nothing does. Those cells are empty.
    static std::string FloorFaultGet(JSONValue* world, int boardSize);
    // The board size, cut to 14 with a warning; below 0 reads as 0.
    static int BoardSizeLimit(int boardSize);
    // The cell at grid column c, row r of world (1-based) for a board of boardSize rows.
    Cell CellGet(int world, int c, int r, int boardSize) const;
    // The cube template Number of a letter in world: letter code + 30 x world - 64.
    static int CubeNumberGet(int world, char letter) { return letter + 30 * world - 64; }

    int worldCount = 0;
    char floors[WORLDS_MAX][ROWS][CELLS] = {};
};
} // namespace Velmora
