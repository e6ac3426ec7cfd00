#pragma once
// Selvane's board as numbers: an 8 x 12 grid of block template Numbers (0 for an empty cell),
// indexed [column][row] with row 0 at the top where columns enter and row 11 at the bottom, and
// the cells the match scan flagged. Every rule that reads or writes only the grid lives here:
// the four line scans from every start cell, the free cells below a cell, the closing-up of the
// columns after a clear, the landing test and the landing of a falling column, the sideways
// checks and the score of one clearing step. No engine state; main thread only.
//
// Failures: a cell outside the board holds nothing: GetMatches and GetFreeCubesBelow give 0 for
// a start outside it, Land writes only the rows from 0 to 11 and clamps a landing row below the
// floor to 11. Nothing else can fail.

#include <vector>

namespace Velmora
{
class BlockBoard
{
public:
    static const int COLUMNS = 8;
    static const int ROWS = 12;
    static const int FLOOR_ROW = ROWS - 1;
    // A falling column's blocks, lowest first.
    static const int COLUMN_BLOCKS = 3;
    // A column resting on blocks with its lowest block in these top rows ends the game.
    static const int TOP_ROWS = 3;
    // The shortest run that clears.
    static const int RUN_MIN = 3;

    enum ScanDirection
    {
        SCAN_HORIZONTAL = 0,
        SCAN_VERTICAL = 1,
        // column + 1, row - 1
        SCAN_DIAGONAL_RISING = 2,
        // column + 1, row + 1
        SCAN_DIAGONAL_FALLING = 3
    };
    // What a falling column's lowest block at a cell rests on.
    enum Landing
    {
        LANDING_NONE = 0,
        LANDING_FLOOR,
        LANDING_BLOCK
    };
    // One block's fall after a clear: from (column, row) down by cells.
    struct Drop
    {
        int column;
        int row;
        int cells;
    };

    // Every cell empty and unflagged.
    void BoardClear();
    // The four scans; true when any line of RUN_MIN or more was found (matchFound). Every cell of
    // every line is flagged in matchGrid; flags from earlier scans stay.
    bool BlocksMatchTest();
    // One direction over its fixed range of start cells.
    void ScanBoard(ScanDirection d);
    // The run of cells equal to the start cell's Number, stepping in direction d from the start
    // (itself included) to the board's edge; 0 for an empty cell.
    int GetMatches(ScanDirection d, int column, int row) const;
    // The empty cells directly below a cell, down to the first filled one or the floor.
    int GetFreeCubesBelow(int column, int row) const;
    // Closes every column up: each block from row 10 up to row 0 (row 11 never moves) falls onto
    // the cells below, the grid updated at once; the drops in the order made.
    std::vector<Drop> ColumnsCloseUp();
    // What a column's lowest block at (column, row) rests on: the floor from row 11 on, a block
    // when the cell below holds one (rows from 0 on), otherwise nothing (it keeps falling).
    Landing LandingCheck(int column, int row) const;
    // A column's blocks (numbers lowest first) take the cells (column, row - i); rows above the
    // board stay out of the grid.
    void Land(int column, int row, const int numbers[COLUMN_BLOCKS]);
    // Whether a landing ends the game: resting on blocks with the lowest block in a top row.
    static bool GameOverCheck(Landing landing, int row) { return landing == LANDING_BLOCK && row < TOP_ROWS; }
    // Whether a column whose lowest block is at (column, row) may move one column over: inside
    // the board, entered (row 0 or more), and the cells beside its lowest block and below that
    // one both empty.
    bool CanMoveRight(int column, int row) const { return CanMoveBy(column, row, 1); }
    bool CanMoveLeft(int column, int row) const { return CanMoveBy(column, row, -1); }
    // The flagged cells.
    int MatchedCountGet() const;
    // The points of one clearing step of n blocks at the cascade's step (1 for the first).
    static int StepScoreGet(int difficulty, int n, int cascade)
    {
        return (difficulty + 80) * n * (cascade + 2);
    }
    // The quota left after n blocks cleared; never below 0.
    static int QuotaAfterGet(int blocksToClear, int n)
    {
        return blocksToClear - n > 0 ? blocksToClear - n : 0;
    }

    static bool InsideCheck(int column, int row)
    {
        return column >= 0 && column < COLUMNS && row >= 0 && row < ROWS;
    }

    int grid[COLUMNS][ROWS] = {};
    int matchGrid[COLUMNS][ROWS] = {};
    bool matchFound = false;

private:
    bool CanMoveBy(int column, int row, int step) const;
    // Inside the board and empty, or below the floor (nothing there to stop a column).
    bool OpenCheck(int column, int row) const;
};
} // namespace Velmora
