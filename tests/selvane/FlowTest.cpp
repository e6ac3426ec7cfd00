// Selvane's playing screen on the real data, with the frame time and the keys injected: the
// clearing steps of a cascade with their points, the stage's end after the cascade, the game's end
// high on the stack, the column's landing, order changes and long frames, the pause and the quit; a
// level count the level list gets wrong, warned once.
#include "Block.h"
#include "GUI/GUIManager.h"
#include "GameStateManager.h"
#include "HighScoresScreen.h"
#include "MainMenu.h"
#include "SelvaneTestSupport.h"
#include "SoundManagerOpenAL.h"
#include "TestSupport.h"
#include "Vorn/VornManagerOpenGL.h"
#include "Vorn/VornSprite.h"
#include "AnimatedBlock.h"

#include <gtest/gtest.h>

using namespace Velmora;
using namespace Velmora::TestSupport;

namespace
{
class FlowTest : public SelvaneFixture
{
protected:
    // A board on which a column of (3, 1, 2) landing in column 3 clears a vertical three of
    // colour 3, then its middle block falls between the two 1s: a second line of three.
    void CascadeSetUp()
    {
        GameStart(1, 2, 7);
        PlayReach();
        BoardPut({"...3....", ".113...."});
        ColumnSet(3, 0, 3, 1, 2);
        // Far from the stage's end unless a test says otherwise.
        game.blocksToClear = 100;
    }
    // The frames until the screen is back at a falling column.
    void CascadeRun()
    {
        ColumnDrop();
        ASSERT_TRUE(Until([this]() { return game.state == MainGame::STATE_FALLING; }))
            << "the cascade never settled";
    }
};

TEST_F(FlowTest, ACascadeClearsStepByStepAndScores738Then984OnNormal)
{
    CascadeSetUp();
    std::vector<int> scores;
    std::vector<int> cascades;
    const Block* lowest = player.currentBlocks[0];
    ColumnDrop();
    ASSERT_NE(player.currentBlocks[0], nullptr);
    MainGame::State seen = game.state;
    int before = player.ScoreGet();
    ASSERT_TRUE(Until(
        [&]()
        {
            if (game.state != seen && game.state == MainGame::STATE_CLEARING)
            {
                scores.push_back(player.ScoreGet() - before);
                cascades.push_back(game.cascade);
                before = player.ScoreGet();
            }
            seen = game.state;
            return game.state == MainGame::STATE_FALLING;
        }));
    // The first step was entered by the landing itself.
    EXPECT_EQ(player.ScoreGet(), 738 + 984);
    EXPECT_EQ(cascades, (std::vector<int>{2}));
    EXPECT_EQ(scores, (std::vector<int>{984}));
    EXPECT_EQ(GridDraw(2), (std::vector<std::string>{"........", "...2...."}));
    // The landed blocks left the pool's play table; a new column fell.
    EXPECT_NE(player.currentBlocks[0], lowest);
    EXPECT_EQ(game.blocks.ActiveGet().size(), 4u);
    EXPECT_EQ(game.blocks.FreeGet().size(), static_cast<size_t>(MainGame::POOL_SIZE - 4));
    EXPECT_EQ(game.cascade, 0);
}

TEST_F(FlowTest, AQuotaReachedMidCascadeEndsTheStageOnlyAfterTheCascade)
{
    CascadeSetUp();
    game.blocksToClear = 2;
    const float speed = game.blockVelocityZ;
    CascadeRun();
    // Both steps scored: the stage waited for the second one.
    EXPECT_EQ(player.ScoreGet(), 738 + 984);
    EXPECT_EQ(game.stage, 2);
    EXPECT_GT(game.blockVelocityZ, speed);
    EXPECT_EQ(player.currentBlocks[0]->velocity.z, game.blockVelocityZ);
    EXPECT_GE(game.blocksToClear, 12 + game.BLOCKS_TO_CLEAR_START);
    EXPECT_EQ(GridDraw(12), std::vector<std::string>(12, "........"));
    // Only the new column is in play once the old board has gone back to the pool.
    Frame();
    EXPECT_EQ(game.blocks.ActiveGet().size(), 3u);
    EXPECT_EQ(LabelTextGet("MainGame.LevelPanel.LevelText"), std::string(MainGame::TextGet("Stage")) + " 2");
    // The stage's title shows for three seconds.
    EXPECT_EQ(std::string(game.text.Line1Get()), std::string(MainGame::TextGet("Stage")) + " 2");
}

TEST_F(FlowTest, BlocksLeftNeverShowsANegativeNumber)
{
    CascadeSetUp();
    game.blocksToClear = 1;
    ColumnDrop();
    EXPECT_EQ(game.blocksToClear, 0);
    EXPECT_EQ(LabelTextGet("MainGame.BlocksLeftPanel.BlocksLeftText"),
              std::string(MainGame::TextGet("BlocksLeft")) + ": 0");
    Until([this]() { return game.state == MainGame::STATE_FALLING; });
}

TEST_F(FlowTest, AColumnRestingOnBlocksWithItsLowestInRowTwoEndsTheGameUnscanned)
{
    GameStart(2, 2, 3);
    PlayReach();
    // A stack in column 3 up to row 3 whose top two would make a line with the column's lowest.
    BoardPut({"...0....", "...0....", "...1....", "...2....", "...1....", "...2....", "...1....", "...2....",
              "...1...."});
    ColumnSet(3, 0, 0, 3, 4);
    ColumnDrop();
    EXPECT_EQ(game.state, MainGame::STATE_GAME_OVER);
    EXPECT_EQ(player.ScoreGet(), 0);
    EXPECT_EQ(game.grid[3][2], 10);
    EXPECT_EQ(game.MatchedCountGet(), 0);
    EXPECT_EQ(std::string(game.text.Line1Get()), MainGame::TextGet("Game"));
    EXPECT_EQ(std::string(game.text.Line2Get()), MainGame::TextGet("Over"));
    // One second later the board goes and the picture fades; then the high-score screen over the
    // main menu takes the score.
    HighScoresScreen::instance.newScore = -1.0;
    ASSERT_TRUE(
        Until([]() { return GameStateManager::instance.StateCurrentGet() == &HighScoresScreen::instance; }));
    EXPECT_EQ(HighScoresScreen::instance.newScore, 0.0);
    EXPECT_EQ(GameStateManager::instance.StateGet(0), &MainMenu::instance);
}

TEST_F(FlowTest, AColumnOnTheFloorInColumnZeroFillsItsBottomCellsAndNeverEndsTheGame)
{
    GameStart(1, 1, 11);
    PlayReach();
    ColumnSet(3, 0, 0, 1, 2);
    // Left is held: a move at the press, then one each 250 ms, until the edge stops the column.
    ASSERT_TRUE(
        Until([this]() { return player.currentBlocks[0]->gridPosition.x == 0; }, 200, 16, {KEY_LEFT}));
    ColumnDrop();
    EXPECT_EQ(GridDraw(3), (std::vector<std::string>{"2.......", "1.......", "0......."}));
    EXPECT_EQ(game.state, MainGame::STATE_FALLING);
    // A fast drop shakes the camera.
    EXPECT_GT(game.shakeAmplitude, 0.0f);
}

TEST_F(FlowTest, TheColumnMovesSidewaysAtThePressThenEvery250Ms)
{
    GameStart(1, 2, 5);
    PlayReach();
    const int start = player.currentBlocks[0]->gridPosition.x;
    std::vector<int> moves;
    for (int t = 0; t <= 600; t += 10)
    {
        const int before = player.currentBlocks[0]->gridPosition.x;
        Frame(10, {KEY_RIGHT});
        if (player.currentBlocks[0]->gridPosition.x != before)
        {
            moves.push_back(t);
        }
    }
    EXPECT_EQ(moves, (std::vector<int>{0, 260, 520}));
    EXPECT_EQ(player.currentBlocks[0]->gridPosition.x, start + 3);
    // The blocks stand at their column's x.
    const Point3<float> p = player.currentBlocks[1]->PositionGet();
    EXPECT_EQ(p.x, Block::CellPositionGet(Point2<int>(start + 3, 0),
                                          player.currentBlocks[1]->sprite->SizeInUnitsGet().x)
                       .x);
}

TEST_F(FlowTest, TwoQuickOrderChangesCycleTheColoursTwice)
{
    GameStart(1, 3, 13);
    PlayReach();
    ColumnSet(3, 0, 1, 2, 3);
    Frame(16, {KEY_ACTION});
    EXPECT_EQ(ColumnColoursGet(), (std::vector<int>{2, 3, 1}));
    EXPECT_TRUE(player.orderChanging);
    Frame(16);
    Frame(16, {KEY_ACTION});
    EXPECT_EQ(ColumnColoursGet(), (std::vector<int>{3, 1, 2}));
    EXPECT_TRUE(player.orderChanging);
    for (const Block* block : player.currentBlocks)
    {
        EXPECT_FALSE(block->sprite->visible) << "the animation shows the colours moving";
    }
    // 175 ms later the column's own blocks show again and the copies wait out of sight.
    Until([this]() { return !player.orderChanging; }, 20);
    EXPECT_FALSE(player.orderChanging);
    for (int i = 0; i < 3; i++)
    {
        EXPECT_TRUE(player.currentBlocks[i]->sprite->visible);
        EXPECT_TRUE(player.animatedBlocks[i]->done);
        EXPECT_FALSE(player.animatedBlocks[i]->sprite->visible);
    }
}

TEST_F(FlowTest, ALongFrameAtTopSpeedStillLandsOnTheStack)
{
    GameStart(1, 2, 17);
    PlayReach();
    BoardPut({"...1....", "...2....", "...1...."});
    ColumnSet(3, 0, 3, 4, 0);
    // Far faster than any stage: many cells in the one frame.
    for (Block* block : player.currentBlocks)
    {
        block->velocity.z = 40.0f * static_cast<float>(game.CUBE_SIZE);
    }
    Frame(2000, {KEY_DOWN});
    EXPECT_EQ(GridDraw(6), (std::vector<std::string>{"...0....", "...4....", "...3....", "...1....",
                                                     "...2....", "...1...."}));
}

// Stages past the 59th once fell no faster than the 59th: each stage's columns fall at stage x
// "BlockVelocityMultiplier" + "BlockVelocityZStart", however fast, and still come to rest on the
// stack, held down (four times as fast) or not.
TEST_F(FlowTest, AColumnOfALateStageFallsAtItsStagesSpeedAndLandsOnTheStack)
{
    for (int stage : {60, 100, 1000})
    {
        for (bool held : {false, true})
        {
            SCOPED_TRACE("stage " + std::to_string(stage) + (held ? " held" : ""));
            GameStart(1, 2, 31);
            PlayReach();
            game.stage = stage;
            game.StageInit(stage);
            game.NewBlocksInit();
            Frame();
            const float speed =
                static_cast<float>(stage) * game.BLOCK_VELOCITY_MULTIPLIER + game.BLOCK_VELOCITY_Z_START;
            EXPECT_FLOAT_EQ(game.blockVelocityZ, speed);
            EXPECT_FLOAT_EQ(player.currentBlocks[0]->velocity.z, speed);
            BoardPut({"...1....", "...2...."});
            ColumnSet(3, 0, 3, 4, 0);
            const Block* lowest = player.currentBlocks[0];
            const auto landed = [this, lowest]() { return player.currentBlocks[0] != lowest; };
            ASSERT_TRUE(held ? Until(landed, 200, 16, {KEY_DOWN}) : Until(landed, 200));
            EXPECT_EQ(game.state, MainGame::STATE_FALLING);
            EXPECT_EQ(GridDraw(6), (std::vector<std::string>{"........", "...0....", "...4....", "...3....",
                                                             "...1....", "...2...."}));
            GameStop();
        }
    }
}

TEST_F(FlowTest, EscapePausesAndEscapeOrContinueResumes)
{
    GameStart(4, 2, 19);
    PlayReach();
    Frame(16, {KEY_ESCAPE});
    Frame();
    EXPECT_TRUE(game.pause.paused);
    EXPECT_TRUE(LayerShownCheck("Pause"));
    const Point3<float> p = player.currentBlocks[0]->PositionGet();
    Frames(10);
    EXPECT_EQ(player.currentBlocks[0]->PositionGet(), p) << "nothing moves while paused";
    Frame(16, {KEY_ESCAPE});
    Frame();
    EXPECT_FALSE(game.pause.paused);
    EXPECT_FALSE(LayerShownCheck("Pause"));
    Frame(16, {KEY_ESCAPE});
    Frame();
    MainGame::OnPauseContinueClick(nullptr, nullptr);
    Frame();
    EXPECT_FALSE(game.pause.paused);
}
TEST_F(FlowTest, ConfirmingTheQuitReturnsToTheMainMenuAndKeepsNoScore)
{
    GameStart(1, 2, 29);
    PlayReach();
    player.rolling.score = 738;
    HighScoresScreen::instance.newScore = 0.0;
    MainGame::OnConfirmQuitYesClick(nullptr, nullptr);
    GameStateManager& states = GameStateManager::instance;
    ASSERT_TRUE(Until([&states]() { return states.StateCurrentGet() == &MainMenu::instance; }));
    EXPECT_EQ(states.StateGet(1), nullptr) << "no high-score screen after the menu";
    EXPECT_EQ(HighScoresScreen::instance.newScore, 0.0);
}

TEST_F(FlowTest, ALevelCountTheListGetsWrongIsWarnedOnceAndTheGameDoesWhatTheWarningSays)
{
    // The built level list with its "LevelCount" (and its levels) replaced: a count of 0 once
    // closed the game screen at its 59th frame without a word.
    const std::string shipped = FileRead(VELMORA_SOURCE_DIR "/data/selvane/Graphics/Vorn/Levels.json");
    const std::string countKey = "\"LevelCount\": 5,";
    ASSERT_NE(shipped.find(countKey), std::string::npos);
    ASSERT_NE(shipped.find("\"Levels\": ["), std::string::npos);
    struct Case
    {
        const char* count;
        bool levelsListed;
        int levelCount;
        const char* warning;
        bool plays;
    };
    const Case cases[] = {
        {"5", true, 5, "", true},
        {"0", true, 5, "LevelCount 0 in Vorn/Levels is below 1; it reads as 5, the levels listed\n", true},
        {"0", false, 0,
         "LevelCount 0 in Vorn/Levels is below 1 and no level is listed; no level can be played\n", false},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(std::string(c.count) + (c.levelsListed ? " with levels" : " without"));
        std::string list = shipped;
        list.replace(list.find(countKey), countKey.size(), std::string("\"LevelCount\": ") + c.count + ",");
        if (!c.levelsListed)
        {
            list = list.substr(0, list.find("\"Levels\": [")) + "\"Levels\": []}";
        }
        FileManager* const gameFiles = theFiles;
        OverlayFileManager overlay(gameFiles);
        overlay.own.files["Graphics/Vorn/Levels.json"] = list;
        theFiles = &overlay;
        std::vector<Sound*> overlaySounds;
        MenuSoundsLoad(&overlay, &overlaySounds);
        GameStart(1, 2, 31);
        EXPECT_EQ(VornManagerOpenGL::instance.levelCount, c.levelCount);
        EXPECT_EQ(WarningsTake(), c.warning);
        GameStateManager& states = GameStateManager::instance;
        if (c.plays)
        {
            PlayReach();
            Frames(120);
            EXPECT_EQ(states.StateCurrentGet(), &game);
        }
        else
        {
            EXPECT_TRUE(Until([&states, this]() { return states.StateCurrentGet() != &game; }));
        }
        EXPECT_EQ(WarningsTake(), "");
        GameStop();
        // The tune reads through the overlay until it stops.
        SoundManagerOpenAL::instance.musicSource.Stop();
        SoundsUnload(&overlaySounds);
        theFiles = gameFiles;
    }
}

TEST_F(FlowTest, FewerThanThreeFreeBlocksStartNoColumn)
{
    GameStart(1, 2, 23);
    PlayReach();
    const Block* lowest = player.currentBlocks[0];
    std::vector<Block*> taken;
    while (game.blocks.FreeGet().size() > 2)
    {
        taken.push_back(game.BlockAvailableGet(MainGame::BLOCK_TEMPLATE_FIRST, Point2<int>(0, 0)));
    }
    game.NewBlocksInit();
    EXPECT_EQ(WarningsTake(), "MainGame::NewBlocksInit -- fewer than three free blocks; no column started\n");
    EXPECT_EQ(player.currentBlocks[0], lowest);
    EXPECT_EQ(game.blocks.FreeGet().size(), 2u);
    for (Block* block : taken)
    {
        game.BlockRecycle(block);
    }
    EXPECT_EQ(game.blocks.FreeGet().size() + game.blocks.ActiveGet().size(),
              static_cast<size_t>(MainGame::POOL_SIZE));
}

// Without level 1's map the world refuses the level, as it refuses a map that does not read: the
// game ends at once instead of holding the player in a level without cubes, and names the file
// once a run (not again in the next game).
class LevelMapMissingTest : public LevelMapMissingFixture<SelvaneFixture>
{
};

TEST_F(LevelMapMissingTest, TheGameEndsRatherThanHoldThePlayerInTheLevelAndNamesTheMapOnceARun)
{
    GamesEndCheck([this](int n) { GameStart(1, 2, n); });
}

} // namespace
