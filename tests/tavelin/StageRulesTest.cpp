// Tavelin's stage arithmetic and its floor plans, with the generator seeded.
#include "Debug.h"
#include "FloorPlans.h"
#include "JSONValue.h"
#include "QuibMath.h"
#include "StageRules.h"

#include <gtest/gtest.h>

#include <string>

using namespace Velmora;

namespace
{
// Tests the stage arithmetic of StageRules and the floor lookup of FloorPlans. The random draws
// are repeated over runs of consecutive seeds, with the generator reseeded before each group of
// draws, so a failing seed can be played again. Both generator seeds come from one number: 1 gives
// 1 and 7920. The floor tests build their JSON with WorldAdd, have it read, and then ask for cells
// by world, column and row.
void Seed(unsigned s)
{
    QuibMath::Seed1 = s;
    QuibMath::Seed2 = s * 7919u + 1u;
}

TEST(StageRulesTest, StageOneIsAlwaysOneColumnOfNineAnts)
{
    for (unsigned s = 1; s < 300; s++)
    {
        Seed(s);
        StageRules::Wave wave = StageRules::WaveDraw(1);
        ASSERT_EQ(1, wave.columns) << s;
        ASSERT_EQ(9, wave.antsPerColumn) << s;
    }
}

TEST(StageRulesTest, LateStagesMostlyBringTwoColumns)
{
    int two = 0;
    for (unsigned s = 1; s <= 1000; s++)
    {
        Seed(s);
        StageRules::Wave wave = StageRules::WaveDraw(12);
        if (wave.columns == 2)
        {
            two++;
            ASSERT_GE(wave.antsPerColumn, 3);
            ASSERT_LE(wave.antsPerColumn, 12 + 4 + 2);
        }
        else
        {
            // A single column fits 8 plus the stage at both stages tested: 9 ants at stage 1, 20
            // at stage 12.
            ASSERT_EQ(20, wave.antsPerColumn);
        }
    }
    // 84 of 100 draws pass the threshold of 15.
    EXPECT_GT(two, 780);
    // Of 1000 seeds about 840 should give two columns, so the bounds leave 60 on either side. The
    // seeds are fixed, so the count is the same in every run until the generator or the draw
    // changes.
    EXPECT_LT(two, 900);
}

TEST(StageRulesTest, BonusWaveCountsAndSpawnIntervals)
{
    for (unsigned s = 1; s < 500; s++)
    {
        Seed(s);
        StageRules::BonusWave wave = StageRules::BonusWaveDraw();
        ASSERT_GE(wave.roaches, 4);
        ASSERT_LE(wave.roaches, 6);
        ASSERT_GE(wave.wasps, 5);
        ASSERT_LE(wave.wasps, 9);
        unsigned early = StageRules::SpawnIntervalDraw(1);
        unsigned late = StageRules::SpawnIntervalDraw(60);
        // Both windows are 3000 ms wide with the upper end excluded; their lower end falls from
        // 11780 at stage 1 to 3000 at stage 60.
        ASSERT_GE(early, 11780u);
        ASSERT_LT(early, 14780u);
        ASSERT_GE(late, 3000u);
        ASSERT_LT(late, 6000u);
    }
    // Stage 32 is a bonus stage and also passes GameEndCheck below: the two answers are
    // independent.
    struct Case
    {
        int stage;
        bool bonus;
    } cases[] = {{1, false}, {3, false}, {4, true}, {8, true}, {30, false}, {32, true}};
    for (const Case& c : cases)
    {
        EXPECT_EQ(c.bonus, StageRules::BonusCheck(c.stage)) << c.stage;
    }
    EXPECT_FALSE(StageRules::GameEndCheck(28));
    EXPECT_TRUE(StageRules::GameEndCheck(32));
}

TEST(StageRulesTest, SphereTimerNeverWrapsBelowZero)
{
    struct Case
    {
        unsigned wait;
        int stage;
        unsigned expected;
    } cases[] = {{20000, 1, 19800},
                 {20000, 100, 0},
                 {20000, 101, StageRules::NEVER},
                 {5000, 30, StageRules::NEVER},
                 {0, 0, 0}};
    // The restart is the wait less 200 per stage: 20000 - 200 = 19800. Exactly 0 is still a valid
    // timer, but 5000 - 6000 would wrap as unsigned, so it gives NEVER.
    for (const Case& c : cases)
    {
        EXPECT_EQ(c.expected, StageRules::SphereTimerRestart(c.wait, c.stage)) << c.wait << " " << c.stage;
    }
}

// Appends a world of rows floor rows, every cell letter but row 2 cell 5 ('Z').
void WorldAdd(JSONValue* levelData, char letter, int rows)
{
    JSONValue* world = levelData->ObjectSet(levelData->SizeGet());
    JSONValue* floor = world->ArraySet("Floor");
    for (int r = 0; r < rows; r++)
    {
        JSONValue* row = floor->ArraySet(r);
        for (int c = 0; c < 15; c++)
        {
            char cell[2] = {(r == 2 && c == 5) ? 'Z' : letter, 0};
            row->Set(c, cell);
        }
    }
}

TEST(FloorPlansTest, BoardCellsGenericRowsAndLimits)
{
    JSONValue* data = new JSONValue();
    data->Init(HEAP_DEFAULT);
    data->ArraySet();
    WorldAdd(data, 'D', 14);
    // Ten rows, fewer than the board reaches, so that a lookup can run past the end of this
    // world's floor.
    WorldAdd(data, 'E', 10);
    FloorPlans plans;
    plans.Read(data);
    EXPECT_EQ(2, plans.worldCount);
    // Columns and rows are those of the whole field, not of the floor data: a board cell is found
    // at column - 2 and row - 12, so column 7, row 14 is cell 5 of floor row 2. A letter of 0
    // means no cube.
    struct Case
    {
        int world, c, r;
        char letter;
        bool board, interior;
    } cases[] = {
        {1, 2, 20, 0, false, false},   // left of the board: nothing
        {1, 16, 20, 0, false, false},  // right of it
        {1, 3, 5, 'C', false, false},  // generic row, column 3 = entry 1
        {1, 15, 5, 'B', false, false}, // entry 13
        {1, 9, 12, 'A', false, false}, // the row before the board
        {1, 3, 13, 'D', true, false},  // board edge column
        {1, 4, 13, 'D', true, true},   // interior
        {1, 7, 14, 'Z', true, true},   // floor row 2, cell 5
        {1, 9, 25, 'D', true, true},   // the board's last row (BoardSize 14)
        {1, 9, 26, 'A', false, false}, // past it: generic
        {2, 9, 21, 'E', true, true},   // world 2's floor row 9
        {2, 9, 22, 0, true, true},     // world 2's missing row: no cube
        {3, 9, 20, 0, true, true},     // no world 3
    };
    for (const Case& c : cases)
    {
        // Position and board size alone decide board and interior, so both stay true where the
        // world or its floor row is missing and the letter is 0.
        FloorPlans::Cell cell = plans.CellGet(c.world, c.c, c.r, 14);
        EXPECT_EQ(c.letter, cell.letter) << c.world << " " << c.c << " " << c.r;
        EXPECT_EQ(c.board, cell.board) << c.world << " " << c.c << " " << c.r;
        EXPECT_EQ(c.interior, cell.interior) << c.world << " " << c.c << " " << c.r;
    }
    // Both numbers fit 30 per world plus the letter's place from 1: 30 + 1 and 60 + 3.
    EXPECT_EQ(31, FloorPlans::CubeNumberGet(1, 'A'));
    EXPECT_EQ(63, FloorPlans::CubeNumberGet(2, 'C'));
    data->Deinit();
    delete data;
}

TEST(FloorPlansTest, TooManyWorldsAreCutAndTooLargeABoardIsCutWithAWarning)
{
    JSONValue* data = new JSONValue();
    data->Init(HEAP_DEFAULT);
    data->ArraySet();
    for (int w = 0; w < 4; w++)
    {
        WorldAdd(data, 'A', 14);
    }
    FloorPlans plans;
    // Cleared after the worlds are built, so that the check below sees the warnings of Read alone.
    DebugWarningEncounteredReset();
    plans.Read(data);
    EXPECT_EQ(3, plans.worldCount);
    // The constants' rules warn of the world count (FloorCheckTest).
    EXPECT_FALSE(DebugWarningEncounteredCheck());
    EXPECT_EQ(14, FloorPlans::BoardSizeLimit(20));
    EXPECT_TRUE(DebugWarningEncounteredCheck());
    // Cleared again, or the warning for 20 would count against the size of 10, which fits.
    DebugWarningEncounteredReset();
    EXPECT_EQ(10, FloorPlans::BoardSizeLimit(10));
    EXPECT_FALSE(DebugWarningEncounteredCheck());
    data->Deinit();
    delete data;
    FloorPlans none;
    // Null data must leave a usable object with no worlds, whose lookup inside the board still
    // answers 0.
    none.Read(nullptr);
    EXPECT_EQ(0, none.worldCount);
    EXPECT_EQ(0, none.CellGet(1, 9, 20, 14).letter);
}
} // namespace
