// Selvane's board rules on grids built in the test: the line scans, the closing-up after a clear,
// the score of a cascade, the landing and the sideways checks.
#include "BlockBoard.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace Velmora;

namespace
{
// A board from rows of 8 characters, the last string being the bottom row (11): '.' is empty,
// a digit d is the block of colour d (template Number 10 + d).
BlockBoard BoardMake(const std::vector<std::string>& rows)
{
    BlockBoard board;
    const int first = BlockBoard::ROWS - static_cast<int>(rows.size());
    for (size_t i = 0; i < rows.size(); i++)
    {
        for (int c = 0; c < BlockBoard::COLUMNS; c++)
        {
            const char cell = rows[i][static_cast<size_t>(c)];
            board.grid[c][first + static_cast<int>(i)] = cell == '.' ? 0 : 10 + (cell - '0');
        }
    }
    return board;
}

// The flagged cells drawn as the rows above: 'x' flagged, '.' not, for the bottom rows given.
std::vector<std::string> FlagsDraw(const BlockBoard& board, size_t rowCount)
{
    std::vector<std::string> rows;
    for (int r = BlockBoard::ROWS - static_cast<int>(rowCount); r < BlockBoard::ROWS; r++)
    {
        std::string row;
        for (int c = 0; c < BlockBoard::COLUMNS; c++)
        {
            row += board.matchGrid[c][r] ? 'x' : '.';
        }
        rows.push_back(row);
    }
    return rows;
}

// The grid drawn back as BoardMake reads it.
std::vector<std::string> GridDraw(const BlockBoard& board, size_t rowCount)
{
    std::vector<std::string> rows;
    for (int r = BlockBoard::ROWS - static_cast<int>(rowCount); r < BlockBoard::ROWS; r++)
    {
        std::string row;
        for (int c = 0; c < BlockBoard::COLUMNS; c++)
        {
            const int v = board.grid[c][r];
            row += v == 0 ? '.' : static_cast<char>('0' + v - 10);
        }
        rows.push_back(row);
    }
    return rows;
}

struct ScanCase
{
    const char* name;
    std::vector<std::string> grid;
    // The cells the scans must flag, drawn as the grid.
    std::vector<std::string> flagged;
};

TEST(BoardTest, LinesOfThreeOrMoreAreFlaggedInEveryDirection)
{
    const std::vector<ScanCase> cases = {
        {"horizontal three", {"........", "1.......", "111.2..."}, {"........", "........", "xxx....."}},
        {"vertical three at the right edge",
         {".......3", ".......3", ".......3"},
         {".......x", ".......x", ".......x"}},
        {"rising diagonal", {"....4...", "...42...", "..423..."}, {"....x...", "...x....", "..x....."}},
        {"falling diagonal", {"5.......", "25......", "215....."}, {"x.......", ".x......", "..x....."}},
        {"run of four", {"........", "22220..."}, {"........", "xxxx...."}},
        {"L of five", {"3.......", "3.......", "33312..."}, {"x.......", "x.......", "xxx....."}},
        {"a cell in two lines", {"..1.....", "..1.....", "111....."}, {"..x.....", "..x.....", "xxx....."}},
        {"a vertical three beside pairs",
         {"1.......", "12......", "1231231."},
         {"x.......", "x.......", "x......."}},
        {"nothing to find", {"12......", "34......", "12121212"}, {"........", "........", "........"}},
    };
    for (const ScanCase& c : cases)
    {
        BlockBoard board = BoardMake(c.grid);
        bool expected = false;
        for (const std::string& row : c.flagged)
        {
            expected = expected || row.find('x') != std::string::npos;
        }
        EXPECT_EQ(board.BlocksMatchTest(), expected) << c.name;
        EXPECT_EQ(FlagsDraw(board, c.grid.size()), c.flagged) << c.name;
    }
}

TEST(BoardTest, DiagonalRunsEndAtTheTopAndBottomRows)
{
    // A rising run from the bottom row to the top row, and a falling run that reaches row 11.
    BlockBoard board;
    for (int k = 0; k < 5; k++)
    {
        board.grid[k][11 - k] = 13;
    }
    EXPECT_EQ(board.GetMatches(BlockBoard::SCAN_DIAGONAL_RISING, 0, 11), 5);
    BlockBoard top;
    for (int k = 0; k < 3; k++)
    {
        top.grid[2 + k][2 - k] = 14;
        top.grid[5 + k][9 + k] = 15;
    }
    // Ends at row 0 and at row 11 (and column 7): the next cell is off the board.
    EXPECT_EQ(top.GetMatches(BlockBoard::SCAN_DIAGONAL_RISING, 2, 2), 3);
    EXPECT_EQ(top.GetMatches(BlockBoard::SCAN_DIAGONAL_FALLING, 5, 9), 3);
    EXPECT_TRUE(top.BlocksMatchTest());
    EXPECT_EQ(top.MatchedCountGet(), 6);
    EXPECT_EQ(top.matchGrid[4][0], 1);
    EXPECT_EQ(top.matchGrid[7][11], 1);
}

TEST(BoardTest, ARunIsFlaggedFromEveryStartCellOnce)
{
    BlockBoard board = BoardMake({"44444444"});
    EXPECT_EQ(board.GetMatches(BlockBoard::SCAN_HORIZONTAL, 0, 11), 8);
    EXPECT_EQ(board.GetMatches(BlockBoard::SCAN_HORIZONTAL, 5, 11), 3);
    EXPECT_EQ(board.GetMatches(BlockBoard::SCAN_HORIZONTAL, 6, 11), 2);
    EXPECT_TRUE(board.BlocksMatchTest());
    EXPECT_EQ(board.MatchedCountGet(), 8);
    // An empty cell starts no run.
    EXPECT_EQ(BlockBoard().GetMatches(BlockBoard::SCAN_VERTICAL, 0, 0), 0);
}

TEST(BoardTest, EveryColumnClosesUpInOnePassFromTheBottom)
{
    BlockBoard board = BoardMake({"1.2.....", "..3.....", "2.......", "..4....5", "3......."});
    const std::vector<BlockBoard::Drop> drops = board.ColumnsCloseUp();
    EXPECT_EQ(GridDraw(board, 5),
              (std::vector<std::string>{"........", "........", "1.2.....", "2.3.....", "3.4....5"}));
    // Bottom-up in each column, each drop made before the next is measured; row 11 never moves.
    std::vector<std::string> made;
    for (const BlockBoard::Drop& d : drops)
    {
        made.push_back(std::to_string(d.column) + "," + std::to_string(d.row) + " by " +
                       std::to_string(d.cells));
    }
    EXPECT_EQ(made, (std::vector<std::string>{"0,9 by 1", "0,7 by 2", "2,10 by 1", "2,8 by 2", "2,7 by 2",
                                              "7,10 by 1"}));
    EXPECT_TRUE(board.ColumnsCloseUp().empty());
}

// One clearing step as the screen takes it: the flagged cells emptied, their count.
int ClearStep(BlockBoard* board)
{
    const int n = board->MatchedCountGet();
    for (int c = 0; c < BlockBoard::COLUMNS; c++)
    {
        for (int r = 0; r < BlockBoard::ROWS; r++)
        {
            if (board->matchGrid[c][r])
            {
                board->grid[c][r] = 0;
                board->matchGrid[c][r] = 0;
            }
        }
    }
    return n;
}

TEST(BoardTest, ACascadeOfTwoStepsScores738Then984OnNormal)
{
    // Clearing the three 1s lets the 2 above fall between the other two 2s.
    BlockBoard board = BoardMake({"...2....", "...1....", "...1....", "3221...."});
    const int normal = 2;
    std::vector<int> steps;
    int cascade = 0;
    while (board.BlocksMatchTest())
    {
        cascade++;
        steps.push_back(BlockBoard::StepScoreGet(normal, ClearStep(&board), cascade));
        board.ColumnsCloseUp();
    }
    EXPECT_EQ(steps, (std::vector<int>{738, 984}));
    EXPECT_EQ(GridDraw(board, 1), (std::vector<std::string>{"3......."}));
    // Easy and hard change the factor by one each.
    EXPECT_EQ(BlockBoard::StepScoreGet(1, 3, 1), 81 * 3 * 3);
    EXPECT_EQ(BlockBoard::StepScoreGet(3, 5, 3), 83 * 5 * 5);
}

TEST(BoardTest, TheQuotaNeverGoesBelowZero)
{
    EXPECT_EQ(BlockBoard::QuotaAfterGet(10, 3), 7);
    EXPECT_EQ(BlockBoard::QuotaAfterGet(3, 3), 0);
    EXPECT_EQ(BlockBoard::QuotaAfterGet(2, 5), 0);
    EXPECT_EQ(BlockBoard::QuotaAfterGet(0, 4), 0);
}

TEST(BoardTest, ColumnsRestOnTheFloorOrOnBlocksAndEndTheGameOnlyHighOnBlocks)
{
    struct LandingCase
    {
        const char* name;
        int stackTop;
        int row;
        BlockBoard::Landing landing;
        bool gameOver;
    };
    // stackTop: the top row of a stack in column 4 (12: none).
    const LandingCase cases[] = {
        {"above the board", 12, -1, BlockBoard::LANDING_NONE, false},
        {"falling", 12, 5, BlockBoard::LANDING_NONE, false},
        {"on the floor", 12, 11, BlockBoard::LANDING_FLOOR, false},
        {"on a low stack", 9, 8, BlockBoard::LANDING_BLOCK, false},
        {"on a stack with the lowest block in row 3", 4, 3, BlockBoard::LANDING_BLOCK, false},
        {"on a stack with the lowest block in row 2", 3, 2, BlockBoard::LANDING_BLOCK, true},
        {"on a stack with the lowest block in row 0", 1, 0, BlockBoard::LANDING_BLOCK, true},
        {"above a full column", 0, -1, BlockBoard::LANDING_NONE, false},
    };
    for (const LandingCase& c : cases)
    {
        BlockBoard board;
        for (int r = c.stackTop; r < BlockBoard::ROWS; r++)
        {
            board.grid[4][r] = 10 + r % 2;
        }
        const BlockBoard::Landing landing = board.LandingCheck(4, c.row);
        EXPECT_EQ(landing, c.landing) << c.name;
        EXPECT_EQ(BlockBoard::GameOverCheck(landing, c.row), c.gameOver) << c.name;
    }
}

TEST(BoardTest, ALandingFillsItsCellsAndLeavesRowsAboveTheBoardOut)
{
    BlockBoard board;
    const int numbers[3] = {11, 12, 13};
    board.Land(0, 11, numbers);
    EXPECT_EQ(board.grid[0][11], 11);
    EXPECT_EQ(board.grid[0][10], 12);
    EXPECT_EQ(board.grid[0][9], 13);
    EXPECT_EQ(board.grid[0][8], 0);
    BlockBoard high;
    high.Land(5, 0, numbers);
    EXPECT_EQ(high.grid[5][0], 11);
    EXPECT_EQ(high.grid[5][1], 0);
    // A row below the floor lands on the floor.
    BlockBoard deep;
    deep.Land(2, 13, numbers);
    EXPECT_EQ(GridDraw(deep, 3), (std::vector<std::string>{"..3.....", "..2.....", "..1....."}));
}

TEST(BoardTest, AColumnMovesSidewaysOnlyPastEmptyCellsBesideAndBelowItsLowestBlock)
{
    struct MoveCase
    {
        const char* name;
        std::vector<std::string> grid;
        int column;
        int row;
        bool right;
        bool left;
    };
    // The column's lowest block at (column, row); the grid's last string is row 11.
    const std::vector<MoveCase> cases = {
        {"open board", {"........"}, 3, 5, true, true},
        {"left edge", {"........"}, 0, 5, true, false},
        {"right edge", {"........"}, 7, 5, false, true},
        {"not yet entered", {"........"}, 3, -1, false, false},
        {"blocked beside", {"..1.1...", "..1.1...", "..1.1..."}, 3, 10, false, false},
        {"blocked beside the cell below", {"........", "..1.1..."}, 3, 10, false, false},
        {"on the floor", {"........"}, 3, 11, true, true},
        {"a stack on one side", {"....2...", "....2...", "..1.2..."}, 3, 9, false, true},
    };
    for (const MoveCase& c : cases)
    {
        BlockBoard board = BoardMake(c.grid);
        EXPECT_EQ(board.CanMoveRight(c.column, c.row), c.right) << c.name;
        EXPECT_EQ(board.CanMoveLeft(c.column, c.row), c.left) << c.name;
    }
}
} // namespace
