/*
 * Works out from numbers alone which cells form lines, how columns close up, where a falling
 * column rests and whether it may step aside. A scan takes its start cells from a table, measures
 * the run from each with GetMatches and flags the cells in matchGrid. The caller has to zero the
 * cleared cells and their flags before ColumnsCloseUp, which sees only the gaps left in the grid.
 */
#include "BlockBoard.h"

#include "Debug.h"

namespace Velmora
{
namespace
{
// Each direction's step and the start cells its scan takes, with its developer message.
struct ScanRange
{
    int stepColumn;
    int stepRow;
    int columnLast;
    int rowFirst;
    int rowLast;
    const char* message;
};

// Indexed by ScanDirection, so the rows must keep that enum's order. The ranges stop where a run
// of three still fits: a horizontal run from column 5 ends in column 7, a rising one from row 2
// ends in row 0, and a falling one from row 9 ends in row 11.
const ScanRange SCAN_RANGES[] = {
    {1, 0, 5, 0, 11, "Found match horizontal! \n"},
    {0, 1, 7, 0, 9, "Found match vertical\n"},
    {1, -1, 5, 2, 11, nullptr},
    {1, 1, 5, 0, 9, nullptr},
};
} // namespace

void BlockBoard::BoardClear()
{
    for (int c = 0; c < COLUMNS; c++)
    {
        for (int r = 0; r < ROWS; r++)
        {
            grid[c][r] = 0;
            matchGrid[c][r] = 0;
        }
    }
}

bool BlockBoard::BlocksMatchTest()
{
    // Cleared here because the scans only ever raise it; a line from an earlier test would
    // otherwise count again.
    matchFound = false;
    ScanBoard(SCAN_HORIZONTAL);
    ScanBoard(SCAN_VERTICAL);
    ScanBoard(SCAN_DIAGONAL_RISING);
    ScanBoard(SCAN_DIAGONAL_FALLING);
    return matchFound;
}

void BlockBoard::ScanBoard(ScanDirection d)
{
    const ScanRange& range = SCAN_RANGES[d];
    for (int c = 0; c <= range.columnLast; c++)
    {
        for (int r = range.rowFirst; r <= range.rowLast; r++)
        {
            const int n = GetMatches(d, c, r);
            if (n < RUN_MIN)
            {
                continue;
            }
            // A longer run is found again from each of its later start cells: the same cells.
            matchFound = true;
            if (range.message)
            {
                DebugPrintf("%s", range.message);
            }
            for (int k = 0; k < n; k++)
            {
                // A cell shared by two crossing lines is simply set to 1 twice, so it is cleared
                // and scored once.
                matchGrid[c + k * range.stepColumn][r + k * range.stepRow] = 1;
            }
        }
    }
}

int BlockBoard::GetMatches(ScanDirection d, int column, int row) const
{
    if (!InsideCheck(column, row) || grid[column][row] == 0)
    {
        return 0;
    }
    const ScanRange& range = SCAN_RANGES[d];
    const int v = grid[column][row];
    int n = 1;
    // The inside check must come first, since it guards the grid index that follows it.
    for (int c = column + range.stepColumn, r = row + range.stepRow; InsideCheck(c, r) && grid[c][r] == v;
         c += range.stepColumn, r += range.stepRow)
    {
        n++;
    }
    return n;
}

int BlockBoard::GetFreeCubesBelow(int column, int row) const
{
    if (!InsideCheck(column, row))
    {
        return 0;
    }
    int n = 0;
    for (int r = row + 1; r < ROWS && grid[column][r] == 0; r++)
    {
        n++;
    }
    return n;
}

std::vector<BlockBoard::Drop> BlockBoard::ColumnsCloseUp()
{
    std::vector<Drop> drops;
    for (int c = 0; c < COLUMNS; c++)
    {
        // From the bottom up with the grid updated at once, so each column closes up in one pass.
        for (int r = FLOOR_ROW - 1; r >= 0; r--)
        {
            // With blocks in rows 5 and 7 over an empty floor, row 7 falls 4 cells to row 11; row
            // 5 then sees rows 6 to 10 empty and falls 5, to row 10.
            const int n = grid[c][r] != 0 ? GetFreeCubesBelow(c, r) : 0;
            if (n == 0)
            {
                continue;
            }
            drops.push_back(Drop{c, r, n});
            grid[c][r + n] = grid[c][r];
            grid[c][r] = 0;
        }
    }
    return drops;
}

BlockBoard::Landing BlockBoard::LandingCheck(int column, int row) const
{
    // Tested before the cell below is read, so row + 1 stays inside the grid.
    if (row >= FLOOR_ROW)
    {
        return LANDING_FLOOR;
    }
    if (row >= 0 && column >= 0 && column < COLUMNS && grid[column][row + 1] != 0)
    {
        return LANDING_BLOCK;
    }
    return LANDING_NONE;
}

void BlockBoard::Land(int column, int row, const int numbers[COLUMN_BLOCKS])
{
    if (column < 0 || column >= COLUMNS)
    {
        return;
    }
    // A row of 12 is taken as 11, and the blocks fill rows 11, 10 and 9. A row of 1 fills rows 1
    // and 0, and the third block is left out.
    const int lowest = row > FLOOR_ROW ? FLOOR_ROW : row;
    for (int i = 0; i < COLUMN_BLOCKS; i++)
    {
        if (InsideCheck(column, lowest - i))
        {
            grid[column][lowest - i] = numbers[i];
        }
    }
}

int BlockBoard::MatchedCountGet() const
{
    int n = 0;
    for (int c = 0; c < COLUMNS; c++)
    {
        for (int r = 0; r < ROWS; r++)
        {
            n += matchGrid[c][r] != 0 ? 1 : 0;
        }
    }
    return n;
}

bool BlockBoard::CanMoveBy(int column, int row, int step) const
{
    const int to = column + step;
    // The row below is tested too because a falling block keeps its row until it has covered a
    // whole cube, and so already reaches into the next one.
    return to >= 0 && to < COLUMNS && row >= 0 && OpenCheck(to, row) && OpenCheck(to, row + 1);
}

bool BlockBoard::OpenCheck(int column, int row) const
{
    if (row >= ROWS)
    {
        return true;
    }
    return InsideCheck(column, row) && grid[column][row] == 0;
}
} // namespace Velmora
