/*
 * Turns the level data's floor letters into a fixed table and answers which letter lies at a grid
 * position. Read fills the table, FloorFaultGet checks one world's JSON for the cells the board
 * will use, and CellGet maps grid columns and rows onto the table or onto one generic row. The
 * offsets in CellGet and the ranges in FloorFaultGet describe the same cells, so they must change
 * together.
 */
#include "FloorPlans.h"

#include "Debug.h"
#include "JSONValue.h"

namespace Velmora
{
namespace
{
// Grid rows outside the board, by column from 1.
const char GENERIC_FLOOR_PLAN[FloorPlans::CELLS + 1] = "CCAAAAAAAAAAABB";

// Only the first character counts; a null cell, null text or an empty string gives 0.
char CellLetter(JSONValue* cell)
{
    const char* text = cell ? static_cast<const char*>(*cell) : nullptr;
    return text ? text[0] : 0;
}
} // namespace

void FloorPlans::Read(JSONValue* levelData)
{
    worldCount = levelData && levelData->ArrayCheck() ? levelData->SizeGet() : 0;
    worldCount = worldCount > WORLDS_MAX ? WORLDS_MAX : worldCount;
    // The loop covers all WORLDS_MAX worlds, not just those present, so a second Read leaves no
    // letters from the first.
    for (int w = 0; w < WORLDS_MAX; w++)
    {
        JSONValue* world = w < worldCount ? levelData->Get(w) : nullptr;
        JSONValue* floor = world ? world->Get("Floor") : nullptr;
        for (int r = 0; r < ROWS; r++)
        {
            JSONValue* row = floor && r < floor->SizeGet() ? floor->Get(r) : nullptr;
            for (int c = 0; c < CELLS; c++)
            {
                floors[w][r][c] = row && c < row->SizeGet() ? CellLetter(row->Get(c)) : 0;
            }
        }
    }
}

std::string FloorPlans::FloorFaultGet(JSONValue* world, int boardSize)
{
    // The board's grid rows 13 to boardSize + 11 and columns 3 to 15 read floor rows 1 to
    // boardSize - 1 and cells 1 to 13.
    const int rowsRead = boardSize < ROWS ? boardSize : ROWS;
    // This is 14, a count that includes the unused cell 0, so the last index checked is 13.
    const int cellsRead = COLUMN_LAST - 1;
    JSONValue* floor = world ? world->ElementGet("Floor") : nullptr;
    if (!floor)
    {
        return "is missing";
    }
    if (!floor->ArrayCheck())
    {
        return "is not an array of rows";
    }
    if (floor->SizeGet() < rowsRead)
    {
        const int rows = floor->SizeGet();
        return "holds " + std::to_string(rows) + (rows == 1 ? " row" : " rows") + " of the " +
               std::to_string(rowsRead) + " the board needs";
    }
    for (int r = 1; r < rowsRead; r++)
    {
        JSONValue* row = floor->Get(r);
        if (!row->ArrayCheck())
        {
            return "has row " + std::to_string(r) + " that is not an array of cells";
        }
        if (row->SizeGet() < cellsRead)
        {
            return "has row " + std::to_string(r) + " of " + std::to_string(row->SizeGet()) +
                   " cells of the " + std::to_string(cellsRead) + " the board needs";
        }
        for (int c = 1; c < cellsRead; c++)
        {
            if (!CellLetter(row->Get(c)))
            {
                return "has row " + std::to_string(r) + " whose cell " + std::to_string(c) +
                       " is not a letter";
            }
        }
    }
    return std::string();
}

int FloorPlans::BoardSizeLimit(int boardSize)
{
    if (boardSize > BOARD_SIZE_MAX)
    {
        WarningPrintf("\"BoardSize\" %i is cut to %i.\n", boardSize, BOARD_SIZE_MAX);
        return BOARD_SIZE_MAX;
    }
    return boardSize < 0 ? 0 : boardSize;
}

FloorPlans::Cell FloorPlans::CellGet(int world, int c, int r, int boardSize) const
{
    Cell cell;
    if (c < COLUMN_FIRST || c > COLUMN_LAST)
    {
        return cell;
    }
    // With a boardSize of 14 these are grid rows 13 to 25, which read floor rows 1 to 13.
    if (r >= 13 && r < boardSize + 12)
    {
        cell.board = true;
        cell.interior = c >= 4 && c <= 14;
        bool known = world >= 1 && world <= worldCount && r - 12 < ROWS;
        // Column 3 reads cell 1 and column 15 reads cell 13; an unknown world keeps board set but
        // has no letter.
        cell.letter = known ? floors[world - 1][r - 12][c - 2] : 0;
        return cell;
    }
    // Rows off the board take their letter from the column alone: column 3 gives C, 4 to 14 give A
    // and 15 gives B.
    cell.letter = GENERIC_FLOOR_PLAN[c - 2];
    return cell;
}
} // namespace Velmora
