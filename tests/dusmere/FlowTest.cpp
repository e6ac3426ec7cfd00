// Dusmere's playing screen on the real data, seeded, with the clock and keys injected and nothing
// drawn: the 16 ms slices, deaths and the fly-out, the "Continue" offer (retried while a change
// is pending), goals with their fireworks, the way past the last level, quitting, the score's
// extra lives and the silent pause key.
#include "DusmereTestSupport.h"
#include "FadeManager.h"
#include "GUI/GUIManager.h"
#include "GameStateManager.h"
#include "HighScoresScreen.h"
#include "MainMenu.h"
#include "Platform/Clock.h"
#include "SpritePlace.h"
#include "TimeSlicer.h"
#include "Vorn/VornCubeCommon.h"
#include "Vorn/VornManagerOpenGL.h"
#include "Vorn/VornSprite.h"

#include <vector>

using namespace Velmora;
using namespace Velmora::TestSupport;

namespace
{
// The screen's frame with the slices it runs recorded instead of played.
class SliceRecorder : public MainGame
{
public:
    // Nothing is passed on to the base class, so Update() can be run on a recorder without the
    // world or the hero moving. The list holds the slice lengths in the order they were asked for.
    void ThrottledUpdate(unsigned ms) override { slices.push_back(ms); }
    std::vector<unsigned> slices;
};

// The tests share one rhythm: GameStart begins a seeded game, PlayReach runs it on until the hero
// can be played, and single members of game and player are then set by hand to reach the case in
// question.
class FlowTest : public DusmereFixture
{
protected:
    static bool LayerShownCheck(const char* name)
    {
        // A layer counts as shown when its path finds a widget; whether that widget is visible is
        // not looked at.
        return GUIManager::instance.WidgetGetByPath(name) != nullptr;
    }
    // The hero's cube made a goal (or any Number) under it.
    void HeroCubeNumberSet(int number)
    {
        // The cube is looked up from the hero's present position, so call this only while he is
        // over a cube. ASSERT_NE returns from the function it stands in, which is why the helper
        // is void.
        VornCubeCommon* cube = VornManagerOpenGL::instance.CubeGet(SpritePlace::PositionGet(player.sprite));
        ASSERT_NE(cube, nullptr);
        cube->templateNumber = number;
    }
    // A change held pending (a stand-in request, never applied): every hand-off is refused.
    static void ChangeHold()
    {
        // Blocking before pushing leaves no moment in which the null state could be entered. Each
        // test that calls this has to lift the block again as its last step.
        GameStateManager::instance.StateChangeBlock();
        GameStateManager::instance.Push(nullptr);
    }
};

TEST_F(FlowTest, AFrameRunsWholeSlicesThenTheRemainder)
{
    GameStart(3);
    struct Case
    {
        // A frame of 40 is cut into 16, 16 and 8. An exact multiple such as 32 leaves no empty
        // slice behind, and a frame of 0 runs none.
        unsigned frame;
        std::vector<unsigned> slices;
    } cases[] = {{40, {16, 16, 8}}, {32, {16, 16}}, {16, {16}}, {5, {5}}, {0, {}}};
    SliceRecorder recorder;
    for (const Case& c : cases)
    {
        recorder.slices.clear();
        Clock::instance.loopDuration = c.frame;
        recorder.Update();
        EXPECT_EQ(recorder.slices, c.slices) << c.frame << " ms";
    }
    // The real game has to account for the whole frame: dropping the remainder would add 32 to the
    // state's time, rounding it up to a full slice 48.
    const unsigned before = game.stateTime;
    Frame(40);
    EXPECT_EQ(game.stateTime, before + 40);
}

TEST_F(FlowTest, ADeathFliesOutAndBringsTheHeroBackToTheStart)
{
    GameStart(5);
    PlayReach();
    // Kept only to compare addresses later. It is not read through once the hero has come back
    // with another sprite.
    VornSprite* first = player.sprite;
    const Point3<float> start = VornManagerOpenGL::instance.playerStartPoint;
    player.Die();
    EXPECT_EQ(game.state, MainGame::STATE_DEATH_FLY_OUT);
    EXPECT_EQ(player.state, Player::PLAYER_DYING);
    EXPECT_EQ(HeroAnimationGet(), "player_die");
    EXPECT_EQ(player.lives, 2);
    EXPECT_EQ(LabelTextGet("MainGame.LivesPanel.LivesText"), "2");
    // A second deadly contact in the same pass costs nothing more.
    player.Die();
    EXPECT_EQ(player.lives, 2);
    // The wait ends at the first state that is not the fly-out, so the next check proves that the
    // fly-in follows directly while lives are left.
    ASSERT_TRUE(Until([this]() { return game.state != MainGame::STATE_DEATH_FLY_OUT; }));
    EXPECT_EQ(game.state, MainGame::STATE_FLY_IN);
    EXPECT_NE(player.sprite, first);
    // Only x and z are compared, because the new hero is still flying in.
    EXPECT_EQ(SpritePlace::PositionGet(player.sprite).x, start.x);
    EXPECT_EQ(SpritePlace::PositionGet(player.sprite).z, start.z);
    PlayReach();
}

TEST_F(FlowTest, AnInvincibleHeroDoesNotDie)
{
    GameStart(5);
    PlayReach();
    player.InvincibleSet(true);
    player.Die();
    // Die() has to return before it touches either the state or the lives.
    EXPECT_EQ(game.state, MainGame::STATE_PLAYING);
    EXPECT_EQ(player.lives, 3);
}

TEST_F(FlowTest, TheLastLifeLostOffersContinueWhichRestartsTheLevelWithTheScoreKept)
{
    GameStart(7);
    PlayReach();
    const int level = VornManagerOpenGL::instance.currentLevel;
    // With a single life left the death brings the count to 0, which leads to STATE_OUT_OF_LIVES
    // instead of the fly-in.
    player.LivesSet(1);
    player.ScoreSet(1234);
    player.Die();
    EXPECT_EQ(player.lives, 0);
    ASSERT_TRUE(Until([this]() { return game.state == MainGame::STATE_OUT_OF_LIVES; }));
    ASSERT_TRUE(LayerShownCheck("Continue"));
    EXPECT_TRUE(game.continueOffered);
    // The world and the hero go on while the layer is up.
    const unsigned stateTime = game.stateTime;
    Frames(5);
    EXPECT_EQ(game.state, MainGame::STATE_OUT_OF_LIVES);
    // Frames without a length are 16 ms each, so five of them add 80 ms.
    EXPECT_EQ(game.stateTime, stateTime + 5 * 16);
    // An offer that was refused is made in a later slice of the state.
    GUIManager::instance.Remove("Continue");
    // Taking the layer away is not enough: while the flag is set the state regards the offer as
    // made and would not repeat it.
    game.continueOffered = false;
    Frame();
    ASSERT_TRUE(LayerShownCheck("Continue"));
    EXPECT_TRUE(game.continueOffered);
    // The click is made by calling the static handler directly. Its results are looked at one
    // frame later.
    MainGame::ContinueButtons::OnContinueClick(nullptr, nullptr);
    Frame();
    EXPECT_FALSE(LayerShownCheck("Continue"));
    EXPECT_EQ(player.lives, 3);
    EXPECT_EQ(LabelTextGet("MainGame.LivesPanel.LivesText"), "3");
    EXPECT_EQ(player.ScoreGet(), 1234);
    EXPECT_EQ(VornManagerOpenGL::instance.currentLevel, level);
    EXPECT_EQ(game.state, MainGame::STATE_FLY_IN);
    PlayReach();
}

TEST_F(FlowTest, ContinueIsRefusedWhileAChangeIsPending)
{
    GameStart(7);
    PlayReach();
    player.LivesSet(1);
    // The hold comes before the death, so the very first offer already meets the pending change.
    ChangeHold();
    player.Die();
    ASSERT_TRUE(Until([this]() { return game.state == MainGame::STATE_OUT_OF_LIVES; }));
    Frames(3);
    EXPECT_FALSE(LayerShownCheck("Continue"));
    // The flag has to stay false after a refusal, since it is what lets a later slice try again.
    EXPECT_FALSE(game.continueOffered);
    // The block sits in the shared instance and would otherwise outlast this test.
    GameStateManager::instance.StateChangeUnblock();
}

TEST_F(FlowTest, AGoalWinsOnlyOnTheGroundAndLeadsToTheNextLevel)
{
    GameStart(11);
    PlayReach();
    // 182 is one of the goal Numbers, 180 to 184.
    HeroCubeNumberSet(182);
    // The same cube is processed twice with only this flag changed, so the flag alone decides
    // between playing on and winning.
    player.grounded = false;
    game.ProcessCurrentCube();
    EXPECT_EQ(game.state, MainGame::STATE_PLAYING);
    // Counted beforehand because the level may already have effects of its own; the win has to add
    // exactly FIREWORKS_COUNT to them.
    const int effects = VornManagerOpenGL::instance.particleEffects.SizeGet();
    player.grounded = true;
    game.FIREWORKS_STATE_TIME = 0;
    game.ProcessCurrentCube();
    EXPECT_EQ(game.state, MainGame::STATE_LEVEL_WON);
    EXPECT_EQ(player.state, Player::PLAYER_WON);
    EXPECT_EQ(HeroAnimationGet(), "player_win_level");
    EXPECT_EQ(VornManagerOpenGL::instance.particleEffects.SizeGet(), effects + game.FIREWORKS_COUNT);
    // With no time for the fireworks the won state lasts one slice.
    Frame(16);
    EXPECT_EQ(game.state, MainGame::STATE_FADE_OUT);
    EXPECT_TRUE(FadeManager::instance.fading);
    // The fade-out has to run its course before the next level is loaded. The wait stops as soon
    // as the number changes, while the new hero is still flying in.
    ASSERT_TRUE(Until([]() { return VornManagerOpenGL::instance.currentLevel == 2; }));
    EXPECT_EQ(game.state, MainGame::STATE_FLY_IN);
    EXPECT_EQ(LabelTextGet("MainGame.LevelPanel.LevelText"), "Level 2");
}

TEST_F(FlowTest, TheDeadlyCubeKillsOnlyOnTheGround)
{
    GameStart(11);
    PlayReach();
    // As with the goal, one cube is processed first in the air and then on the ground. The hero
    // keeps his three lives the first time and loses one the second.
    HeroCubeNumberSet(176);
    player.grounded = false;
    game.ProcessCurrentCube();
    EXPECT_EQ(game.state, MainGame::STATE_PLAYING);
    player.grounded = true;
    game.ProcessCurrentCube();
    EXPECT_EQ(game.state, MainGame::STATE_DEATH_FLY_OUT);
    EXPECT_EQ(player.lives, 2);
}

TEST_F(FlowTest, TheLastLevelWonHandsTheScoreOver)
{
    GameStart(13, true);
    VornManagerOpenGL& world = VornManagerOpenGL::instance;
    // Levels are numbered from 1, so levelCount itself is the last one.
    game.LevelLoad(world.levelCount);
    ASSERT_TRUE(game.levelReady);
    PlayReach();
    player.ScoreSet(4321);
    // The screen is a shared instance; clearing its score first means that 4321 can only come from
    // this hand-over.
    HighScoresScreen::instance.newScore = 0.0;
    // Entering the fade-out directly skips the goal and its fireworks. With no level to follow,
    // the end of the fade asks for the high-score screen.
    game.StateSet(MainGame::STATE_FADE_OUT);
    ASSERT_TRUE(Until([]() { return GameStateManager::instance.StateChangePendingCheck(); }));
    EXPECT_EQ(HighScoresScreen::instance.newScore, 4321.0);
    ASSERT_TRUE(
        Until([]() { return GameStateManager::instance.StateCurrentGet() == &HighScoresScreen::instance; }));
    // The main menu is at index 0, below the high-score screen that is now current.
    EXPECT_EQ(GameStateManager::instance.StateGet(0), &MainMenu::instance);
}

TEST_F(FlowTest, QuittingOffersTheScoreToo)
{
    GameStart(13, true);
    PlayReach();
    player.ScoreSet(250);
    HighScoresScreen::instance.newScore = 0.0;
    MainGame::OnConfirmQuitYesClick(nullptr, nullptr);
    // The handler makes the request itself, so no frame has to run before this check.
    EXPECT_TRUE(GameStateManager::instance.StateChangePendingCheck());
    EXPECT_EQ(HighScoresScreen::instance.newScore, 250.0);
    // A second Exit during the pending change returns false, so quitting twice does not queue two
    // changes.
    EXPECT_FALSE(game.Exit(MainGame::RESULT_QUIT)) << "refused while the change is pending";
}

TEST_F(FlowTest, ALevelThatFailsToLoadEndsTheGame)
{
    GameStart(17, true);
    PlayReach();
    player.ScoreSet(500);
    // One past the last level is a number the world cannot load.
    game.LevelLoad(VornManagerOpenGL::instance.levelCount + 1);
    WarningsTake();
    EXPECT_FALSE(game.levelReady);
    EXPECT_EQ(player.sprite, nullptr);
    // Cleared after the failed load, so the 500 below must be handed over by the next frame and
    // not by LevelLoad.
    HighScoresScreen::instance.newScore = 0.0;
    Frame();
    EXPECT_EQ(HighScoresScreen::instance.newScore, 500.0);
    EXPECT_TRUE(GameStateManager::instance.StateChangePendingCheck());
}

TEST_F(FlowTest, ALevelThatFailsToLoadIsHandedOverInEverySliceWhileRefused)
{
    GameStart(17, true);
    PlayReach();
    player.ScoreSet(500);
    game.LevelLoad(VornManagerOpenGL::instance.levelCount + 1);
    WarningsTake();
    // The hold is set after the failed load but before any frame, so each of the three frames
    // finds the change refused.
    ChangeHold();
    HighScoresScreen::instance.newScore = 0.0;
    Frames(3);
    // A refused exit must leave the score alone; it is handed over only together with an accepted
    // change.
    EXPECT_EQ(HighScoresScreen::instance.newScore, 0.0);
    EXPECT_FALSE(game.Exit(MainGame::RESULT_FINISHED));
    GameStateManager::instance.StateChangeUnblock();
}

TEST_F(FlowTest, AGainPastAMultipleOfTheStepEarnsOneLife)
{
    GameStart(19);
    struct Case
    {
        // What counts is whether a multiple of the step is reached or passed: 9999 to 10000 earns
        // a life, 10150 to 10400 does not. From 19900 to 30100 both 20000 and 30000 are passed,
        // yet one life is given. A step of 0 turns the reward off.
        int from, to, step, lives;
    } cases[] = {
        {9900, 10150, 10000, 1}, {10150, 10400, 10000, 0}, {19900, 30100, 10000, 1},
        {9999, 10000, 10000, 1}, {0, 250, 10000, 0},       {9900, 10150, 0, 0},
    };
    for (const Case& c : cases)
    {
        // Written straight into the field, because ScoreSet would treat the starting score as a
        // gain and might grant a life itself.
        player.rolling.score = c.from;
        player.LivesSet(3);
        game.PLAYER_SCORE_EXTRA_LIFE = c.step;
        player.ScoreSet(c.to);
        EXPECT_EQ(player.lives, 3 + c.lives) << c.from << " -> " << c.to << " by " << c.step;
        EXPECT_EQ(player.ScoreGet(), c.to);
    }
}

TEST_F(FlowTest, TheLivesLabelKeepsItsLayoutTextUntilTheLivesChange)
{
    GameStart(19);
    // A text that no count of lives could produce shows whether the label was written to.
    GameScreen::LabelTextSet("MainGame.LivesPanel.LivesText", "layout");
    // Init sets the three lives without touching the label; only LivesSet writes it.
    player.Init(0);
    EXPECT_EQ(LabelTextGet("MainGame.LivesPanel.LivesText"), "layout");
    EXPECT_EQ(player.lives, 3);
    player.LivesSet(4);
    EXPECT_EQ(LabelTextGet("MainGame.LivesPanel.LivesText"), "4");
}

TEST_F(FlowTest, TheMenuKeyPausesOnlyOnceTheFadeIsClear)
{
    GameStart(23);
    // PlayReach is left out on purpose: the test needs the opening fade to be still running.
    ASSERT_TRUE(FadeManager::instance.fading);
    // The key is down for one frame and up in the next, so the later press counts as a new one.
    Frame(16, {KEY_ESCAPE});
    Frame(16);
    EXPECT_FALSE(game.pause.paused);
    // The wait is for the fade's colour to be fully transparent, which is the condition the pause
    // key depends on.
    ASSERT_TRUE(Until([]() { return FadeManager::instance.ColorCurrentGet().alpha == 0; }));
    Frame(16, {KEY_ESCAPE});
    Frame(16);
    EXPECT_TRUE(game.pause.paused);
    EXPECT_TRUE(LayerShownCheck("Pause"));
    EXPECT_FALSE(VornManagerOpenGL::instance.mouseControlEnabled) << "no mouse control in this game";
    const unsigned stateTime = game.stateTime;
    Frames(3);
    EXPECT_EQ(game.stateTime, stateTime) << "nothing runs while paused";
}

// Without level 1's map the world refuses the level, as it refuses a map that does not read: the
// game ends at once instead of holding the player in a level without cubes, and names the file
// once a run (not again in the next game).
class LevelMapMissingTest : public LevelMapMissingFixture<DusmereFixture>
{
};

TEST_F(LevelMapMissingTest, TheGameEndsRatherThanHoldThePlayerInTheLevelAndNamesTheMapOnceARun)
{
    // The check starts the games itself through this callback, passing the number for each.
    GamesEndCheck([this](int n) { GameStart(n, true); });
}

} // namespace
