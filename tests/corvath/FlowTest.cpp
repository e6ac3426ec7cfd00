// Corvath's playing screen on the real data, seeded, with the clock and keys injected and nothing
// drawn: the 128 ms slices, extra lives per slice, the silent pause key outside fades, the death
// and the next ship, the hand-off to the high-score screen (retried while a change is pending),
// a ship left alone on the first levels never shot at, and the way through every level.
#include "Bullet.h"
#include "CorvathTestSupport.h"
#include "FadeManager.h"
#include "GameStateManager.h"
#include "HighScoresScreen.h"
#include "MainMenu.h"
#include "Vorn/VornManagerOpenGL.h"
#include "Vorn/VornSprite.h"

#include <vector>

using namespace Velmora;
using namespace Velmora::TestSupport;

namespace
{
class FlowTest : public CorvathFixture
{
protected:
    // Frames until the ship's death animation has played out.
    bool DeathPlayedOut()
    {
        return Until([this]() { return !player.sprite || player.sprite->FinishedPlayingCheck(); });
    }
};

TEST_F(FlowTest, AFrameIsCutIntoSlicesOfTheGame)
{
    GameStart(3);
    ASSERT_EQ(game.state, MainGame::STATE_FLY_IN);
    const unsigned before = game.stateTime;
    Frame(300);
    EXPECT_EQ(game.stateTime, before + 300);
    // A level whose enemies are gone is won in its first playing slice.
    FormationClear();
    ASSERT_TRUE(Until([this]() { return game.state != MainGame::STATE_FLY_IN; }));
    ASSERT_EQ(game.state, MainGame::STATE_PLAYING);
    Frame(16);
    EXPECT_EQ(game.state, MainGame::STATE_LEVEL_WON);
    EXPECT_TRUE(FadeManager::instance.fading);
}

TEST_F(FlowTest, ExtraLivesComeOnePerSlice)
{
    struct Case
    {
        unsigned frame;
        int lives;
    } cases[] = {{16, 1}, {128, 1}, {129, 2}, {256, 2}, {400, 2}};
    GameStart(5);
    PlayReach();
    for (const Case& c : cases)
    {
        game.extraLives.Reset();
        player.LivesSet(3);
        // Past 10000 and 30000 at once.
        player.rolling.score = 35000;
        Frame(c.frame);
        EXPECT_EQ(player.lives, 3 + c.lives) << c.frame << " ms";
    }
    EXPECT_EQ(LabelTextGet("MainGame.LivesPanel.LivesText"), "5");
    EXPECT_EQ(game.text.Line1Get(), std::string("Extra"));
    EXPECT_EQ(game.text.Line2Get(), std::string("Life!"));
}

TEST_F(FlowTest, TheMenuKeyPausesOnlyOutsideAFade)
{
    GameStart(5);
    ASSERT_TRUE(FadeManager::instance.fading);
    Frame(16, {KEY_ESCAPE});
    Frame(16);
    EXPECT_FALSE(game.pause.paused);
    PlayReach();
    ASSERT_TRUE(Until([]() { return !FadeManager::instance.fading; }));
    Frame(16, {KEY_ESCAPE});
    Frame(16);
    EXPECT_TRUE(game.pause.paused);
}

TEST_F(FlowTest, ADeathFadesAndBringsAFreshShipToTheSameLevel)
{
    GameStart(9);
    PlayReach();
    const int level = VornManagerOpenGL::instance.currentLevel;
    player.LivesSet(2);
    VornSprite* first = player.sprite;
    game.StateSet(MainGame::STATE_SHIP_DESTROYED);
    EXPECT_EQ(ShipAnimationGet(), "PlayerDie");
    EXPECT_EQ(player.lives, 1);
    ASSERT_TRUE(DeathPlayedOut());
    // The fade to black starts once the animation has played, and takes 2000 ms.
    Frame(16);
    ASSERT_TRUE(game.deathFadeStarted);
    ASSERT_TRUE(FadeManager::instance.fading);
    Frames(2000 / 16 - 2);
    EXPECT_EQ(game.state, MainGame::STATE_SHIP_DESTROYED);
    ASSERT_TRUE(Until([this]() { return game.state == MainGame::STATE_FLY_IN; }, 20));
    EXPECT_NE(player.sprite, first);
    EXPECT_EQ(player.lane, 0);
    EXPECT_EQ(VornManagerOpenGL::instance.currentLevel, level);
    EXPECT_FALSE(game.deathFadeStarted);
}

TEST_F(FlowTest, TheLastShipLostHandsTheScoreOver)
{
    GameStart(9, true);
    PlayReach();
    player.LivesSet(1);
    player.rolling.score = 4321;
    game.StateSet(MainGame::STATE_SHIP_DESTROYED);
    EXPECT_EQ(LabelTextGet("MainGame.LivesPanel.LivesText"), "0");
    EXPECT_EQ(SpriteWidgetAnimationGet("MainGame.LivesPanel.LivesSprite"), "OneShipShine");
    // A change held pending: the hand-off is refused in every slice and nothing else changes.
    GameStateManager& states = GameStateManager::instance;
    states.StateChangeBlock();
    states.Push(nullptr);
    HighScoresScreen::instance.newScore = 0.0;
    ASSERT_TRUE(DeathPlayedOut());
    Frames(5);
    EXPECT_EQ(HighScoresScreen::instance.newScore, 0.0);
    EXPECT_EQ(game.state, MainGame::STATE_SHIP_DESTROYED);
    EXPECT_EQ(states.StateGet(1), &game);
    EXPECT_EQ(states.StateGet(2), nullptr);
    EXPECT_FALSE(game.Exit());
    states.StateChangeUnblock();
}

TEST_F(FlowTest, ExitPopsToTheHighScoresOverTheMenu)
{
    GameStart(9, true);
    PlayReach();
    player.rolling.score = 777;
    EXPECT_TRUE(game.Exit());
    EXPECT_FALSE(game.Exit()) << "a second hand-off while the first is pending";
    EXPECT_EQ(HighScoresScreen::instance.newScore, 777.0);
    ASSERT_TRUE(Until(
        []() { return GameStateManager::instance.StateCurrentGet() == &HighScoresScreen::instance; }, 200));
    GameStateManager& states = GameStateManager::instance;
    EXPECT_EQ(states.StateGet(0), &MainMenu::instance);
    EXPECT_EQ(states.StateGet(1), &HighScoresScreen::instance);
    EXPECT_EQ(states.StateGet(2), nullptr);
}

TEST_F(FlowTest, AShipLeftAloneOnTheFirstLevelsIsNeverShotAt)
{
    // A new player who has not found the keys yet: the ship waits where it flew in.
    for (int level : {1, 2})
    {
        for (unsigned seed : {5u, 17u})
        {
            SCOPED_TRACE("level " + std::to_string(level) + ", seed " + std::to_string(seed));
            GameStart(seed);
            if (level > 1)
            {
                game.LevelLoad(level);
            }
            ASSERT_TRUE(Until([this]() { return game.state == MainGame::STATE_PLAYING; }));
            const int lives = player.lives;
            const float lane = player.sprite->depth;
            for (int frame = 0; frame < 15000 / 128; ++frame)
            {
                Frame(128);
                for (const Bullet* bullet : game.enemyBullets)
                {
                    ASSERT_FALSE(bullet->sprite && bullet->sprite->depth == lane)
                        << "a shot on the ship's lane after " << frame << " frames";
                }
            }
            EXPECT_EQ(game.state, MainGame::STATE_PLAYING);
            EXPECT_EQ(player.lives, lives);
            GameStop();
        }
    }
}

TEST_F(FlowTest, EveryLevelFliesInAndIsWonThroughToTheHighScores)
{
    GameStart(21, true);
    VornManagerOpenGL& world = VornManagerOpenGL::instance;
    const int levelCount = world.levelCount;
    ASSERT_GE(levelCount, 6);
    player.rolling.score = 1234;
    std::vector<int> levelsFlown;
    for (int i = 0; i < 20000 && GameStateManager::instance.StateCurrentGet() == &game; ++i)
    {
        if (game.state == MainGame::STATE_FLY_IN &&
            (levelsFlown.empty() || levelsFlown.back() != world.currentLevel))
        {
            levelsFlown.push_back(world.currentLevel);
            FormationClear();
            EXPECT_EQ(game.text.Line1Get(), "Level " + std::to_string(world.currentLevel));
        }
        Frame(50);
    }
    std::vector<int> expected;
    for (int n = 1; n <= levelCount; ++n)
    {
        expected.push_back(n);
    }
    EXPECT_EQ(levelsFlown, expected);
    ASSERT_EQ(GameStateManager::instance.StateCurrentGet(), &HighScoresScreen::instance);
    EXPECT_EQ(GameStateManager::instance.StateGet(0), &MainMenu::instance);
    EXPECT_EQ(WarningsTake(), "");
}

// Without level 1's map the world refuses the level, as it refuses a map that does not read: the
// game ends at once instead of holding the player in a level without cubes, and names the file
// once a run (not again in the next game).
class LevelMapMissingTest : public LevelMapMissingFixture<CorvathFixture>
{
};

TEST_F(LevelMapMissingTest, TheGameEndsRatherThanHoldThePlayerInTheLevelAndNamesTheMapOnceARun)
{
    GamesEndCheck([this](int n) { GameStart(n, true); });
}

} // namespace
