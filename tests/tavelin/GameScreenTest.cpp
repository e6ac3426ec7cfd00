// The game screen's frame on the real data: the pause taking effect in the next frame, the
// quit confirmation hiding and showing the pause layer, extra lives one per frame, the text's
// restart rules and the hand-off of a finished game to the high-score screen.
#include "GUI/GUIManager.h"
#include "GameStateManager.h"
#include "HighScoresScreen.h"
#include "MainGame.h"
#include "MainMenu.h"
#include "TavelinTestSupport.h"
#include "Widget.h"

using namespace Velmora;
using namespace Velmora::TestSupport;

namespace
{
class GameScreenTest : public TavelinFixture
{
protected:
    static Widget* W(const char* path) { return GUIManager::instance.WidgetGetByPath(path); }
};

TEST_F(GameScreenTest, PauseTakesEffectInTheNextFrameAndFreezesTheGame)
{
    GameStart();
    PlayReach();
    Frame(16, {KEY_ESCAPE});
    EXPECT_TRUE(game.pause.requested);
    EXPECT_FALSE(game.pause.paused);
    EXPECT_EQ(W("Pause"), nullptr);
    const unsigned stateTime = game.stateTime;
    Frame(16, {KEY_ESCAPE});
    EXPECT_TRUE(game.pause.paused);
    ASSERT_NE(W("Pause"), nullptr);
    EXPECT_FALSE(game.mouseControlAllowed);
    Frames(5);
    EXPECT_EQ(game.stateTime, stateTime) << "the game stays frozen while paused";
    // The menu key again unpauses in the frame after.
    Frame(16, {KEY_ESCAPE});
    EXPECT_TRUE(game.pause.paused);
    Frame();
    EXPECT_FALSE(game.pause.paused);
    EXPECT_EQ(W("Pause"), nullptr);
    EXPECT_TRUE(game.mouseControlAllowed);
    Frame();
    EXPECT_GT(game.stateTime, stateTime);
}

TEST_F(GameScreenTest, ConfirmQuitHidesAndShowsThePauseLayer)
{
    GameStart();
    PlayReach();
    MainGame::OnQuitButtonClick(nullptr, nullptr);
    Frame();
    ASSERT_NE(W("Pause"), nullptr);
    MainGame::OnPauseQuitClick(nullptr, nullptr);
    EXPECT_FALSE(W("Pause")->VisibleCheck());
    ASSERT_NE(W("ConfirmQuit"), nullptr);
    MainGame::OnConfirmQuitNoClick(nullptr, nullptr);
    Frame();
    EXPECT_TRUE(W("Pause")->VisibleCheck());
    EXPECT_EQ(W("ConfirmQuit"), nullptr);
    EXPECT_TRUE(game.pause.paused);
    // Unpausing with the confirmation open removes both layers.
    MainGame::OnPauseQuitClick(nullptr, nullptr);
    Frame(16, {KEY_ESCAPE});
    Frame();
    EXPECT_EQ(W("Pause"), nullptr);
    EXPECT_EQ(W("ConfirmQuit"), nullptr);
    // Yes leaves for the main menu alone.
    MainGame::OnQuitButtonClick(nullptr, nullptr);
    Frame();
    MainGame::OnPauseQuitClick(nullptr, nullptr);
    MainGame::OnConfirmQuitYesClick(nullptr, nullptr);
    GameStateManager& states = GameStateManager::instance;
    EXPECT_TRUE(states.StateChangePendingCheck());
    EXPECT_EQ(states.StateGet(0), &MainMenu::instance);
    EXPECT_EQ(states.StateGet(1), nullptr);
}

TEST_F(GameScreenTest, ExtraLivesOnePerFrameWithTheDoubleThreshold)
{
    GameStart();
    PlayReach();
    BoardClear();
    // Past 10000, 30000 and 50000 at once: one life in each of three frames.
    player.rolling.score = 60000;
    const int lives = player.lives;
    for (int frame = 1; frame <= 4; ++frame)
    {
        Frame();
        EXPECT_EQ(player.lives, lives + (frame < 3 ? frame : 3)) << frame;
    }
    EXPECT_EQ(LabelTextGet("MainGame.LivesPanel.LivesText"), std::to_string(lives + 3));
    EXPECT_STREQ(game.text.line1, "Extra");
    EXPECT_STREQ(game.text.line2, "Life!");
    // 100000 stands twice: two lives in two frames, then none until 200000.
    player.rolling.score = 100001;
    Frames(4);
    EXPECT_EQ(player.lives, lives + 6);
    // After the eleventh threshold no more.
    player.rolling.score = 5000000;
    Frames(10);
    EXPECT_EQ(game.extraLives.awarded, MainGame::EXTRA_LIVES_COUNT);
    EXPECT_EQ(player.lives, lives + MainGame::EXTRA_LIVES_COUNT);
}

TEST_F(GameScreenTest, ShowTextKeepsANullLineAndRestartsEverything)
{
    GameStart();
    EXPECT_STREQ(game.text.line1, "Level 1");
    EXPECT_STREQ(game.text.line2, "Start!");
    Frames(10, 100);
    EXPECT_LT(game.text.timeRemaining, MainGame::TEXT_DURATION);
    EXPECT_GT(game.text.sparkleTime, 0u);
    game.ShowText(nullptr, "X");
    EXPECT_STREQ(game.text.line1, "Level 1");
    EXPECT_STREQ(game.text.line2, "X");
    EXPECT_EQ(game.text.timeRemaining, MainGame::TEXT_DURATION);
    EXPECT_EQ(game.text.sparkleTime, 0u);
    Frames(40, 100);
    EXPECT_EQ(game.text.timeRemaining, 0u);
}

TEST_F(GameScreenTest, ClearingAStageRestartsTheTextForTheNextOne)
{
    GameStart();
    PlayReach();
    Frames(3);
    const unsigned shownFor = MainGame::TEXT_DURATION - game.text.timeRemaining;
    EXPECT_GT(shownFor, 0u);
    BugsClear();
    // The bugs leave in the next frame; the frame's state step then starts stage 2.
    Frame();
    EXPECT_EQ(game.stage, 2);
    EXPECT_EQ(game.state, MainGame::STATE_PLAYING);
    EXPECT_STREQ(game.text.line1, "Level 2");
    EXPECT_EQ(game.text.timeRemaining, MainGame::TEXT_DURATION);
    EXPECT_EQ(game.text.sparkleTime, 0u);
    EXPECT_EQ(LabelTextGet("MainGame.LevelPanel.LevelText"), "Level 2");
}

TEST_F(GameScreenTest, GameOverLeavesTheMainMenuUnderTheHighScoresWithTheScore)
{
    GameStart();
    PlayReach();
    player.rolling.score = 123456789;
    game.extraLives.awarded = MainGame::EXTRA_LIVES_COUNT;
    player.lives = 1;
    player.Die();
    EXPECT_EQ(game.state, MainGame::STATE_PLAYER_DEAD);
    GameStateManager& states = GameStateManager::instance;
    for (int i = 0; i < 400 && !states.StateChangePendingCheck(); ++i)
    {
        Frame();
    }
    ASSERT_TRUE(states.StateChangePendingCheck());
    EXPECT_EQ(states.StateGet(0), &MainMenu::instance);
    EXPECT_EQ(states.StateGet(1), &HighScoresScreen::instance);
    EXPECT_EQ(states.StateGet(2), nullptr);
    // The score goes through a float.
    EXPECT_EQ(HighScoresScreen::instance.newScore, 123456792.0);
    // The hand-off happens once: later frames while the change waits change nothing.
    Frames(3);
    EXPECT_EQ(states.StateGet(1), &HighScoresScreen::instance);
    EXPECT_EQ(states.StateGet(2), nullptr);
    HighScoresScreen::instance.newScore = 0.0;
}
} // namespace
