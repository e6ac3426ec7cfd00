// Pellivar's playing screen on the real data, seeded, with the clock and keys injected and nothing
// drawn: the 10 ms slices, the level's cubes and platforms, the start point and its fallback,
// the depth of the platforms, the camera framing the whole cave and its rest, a level cleared through the
// fruit time and the float-out, deaths, the "Continue" offer and both ways out.
#include "Enemy.h"
#include "FadeManager.h"
#include "GUI/GUIManager.h"
#include "GameStateManager.h"
#include "HighScoresScreen.h"
#include "MainMenu.h"
#include "PellivarTestSupport.h"
#include "Platform/Clock.h"
#include "SpritePlace.h"
#include "Vorn/VornCamera.h"
#include "Vorn/VornCubeOpenGL.h"
#include "Vorn/VornManagerOpenGL.h"
#include "Vorn/VornSprite.h"

#include <cmath>
#include <vector>

using namespace Velmora;
using namespace Velmora::TestSupport;

namespace
{
// The screen's frame with the slices it runs recorded instead of played.
class SliceRecorder : public MainGame
{
public:
    void ThrottledUpdate(unsigned ms) override { slices.push_back(ms); }
    std::vector<unsigned> slices;
};

class FlowTest : public PellivarFixture
{
protected:
    static bool LayerShownCheck(const char* name)
    {
        return GUIManager::instance.WidgetGetByPath(name) != nullptr;
    }
    // A change held pending (a stand-in request, never applied): every hand-off is refused.
    static void ChangeHold()
    {
        GameStateManager::instance.StateChangeBlock();
        GameStateManager::instance.Push(nullptr);
    }
    // The cube of a cell taken out of the grid.
    static void CubeRemove(int column, int row)
    {
        VornManagerOpenGL& world = VornManagerOpenGL::instance;
        VornCubeOpenGL*& cube = world.cubes[column + row * static_cast<int>(world.worldSizeInCubes.x)];
        if (cube)
        {
            cube->Deinit();
            delete cube;
            cube = nullptr;
        }
    }
    // Where the camera's offsets are taken from: the middle of the level box across and in depth,
    // halfway between the lowest and the highest platform in height.
    Point3<float> CaveCentreExpect() const
    {
        const float low = game.platforms.back().altitude;
        const float high = game.platforms.front().altitude;
        return Point3<float>((game.levelMinX + game.levelMaxX) / 2.0f, (low + high) / 2.0f,
                             (game.levelMinZ + game.levelMaxZ) / 2.0f);
    }
};

TEST_F(FlowTest, AFrameRunsWholeSlicesThenTheRemainder)
{
    GameStart(3);
    struct Case
    {
        unsigned frame;
        std::vector<unsigned> slices;
    } cases[] = {{25, {10, 10, 5}}, {20, {10, 10}}, {10, {10}}, {3, {3}}, {0, {}}};
    SliceRecorder recorder;
    for (const Case& c : cases)
    {
        recorder.slices.clear();
        Clock::instance.loopDuration = c.frame;
        recorder.Update();
        EXPECT_EQ(recorder.slices, c.slices) << c.frame << " ms";
    }
    const unsigned before = game.stateTime;
    Frame(25);
    EXPECT_EQ(game.stateTime, before + 25);
}

TEST_F(FlowTest, TheLevelsCubesMakeOnePlatformPerHeightHighestFirstInsideTheBox)
{
    GameStart(3);
    VornManagerOpenGL& world = VornManagerOpenGL::instance;
    int walls = 0;
    for (VornCubeOpenGL* cube : game.cubes)
    {
        EXPECT_NE(cube->templateNumber, MainGame::CUBE_PASS_THROUGH);
        walls += cube->templateNumber == MainGame::CUBE_WALL ? 1 : 0;
    }
    EXPECT_GT(walls, 0) << "walls stay in the table";
    ASSERT_GE(game.platforms.size(), 2u);
    for (size_t i = 1; i < game.platforms.size(); i++)
    {
        EXPECT_GT(game.platforms[i - 1].altitude - game.platforms[i].altitude, MainGame::PLATFORM_MERGE);
    }
    for (int i = 0; i < world.cubes.SizeGet(); i++)
    {
        VornCubeOpenGL* cube = world.cubes[i];
        if (!cube || cube->templateNumber == MainGame::CUBE_PASS_THROUGH ||
            cube->templateNumber == MainGame::CUBE_WALL)
        {
            continue;
        }
        const float top = cube->FaceUpAltitudeGet();
        int near = 0;
        for (const PlatformData& platform : game.platforms)
        {
            near += std::fabs(platform.altitude - top) <= MainGame::PLATFORM_MERGE ? 1 : 0;
        }
        EXPECT_EQ(near, 1) << "cube " << i << " at " << top;
        EXPECT_LE(game.levelMinX, cube->vertices[0].x);
        EXPECT_GE(game.levelMaxX, cube->vertices[3].x);
        EXPECT_GE(game.levelMaxY, top);
        EXPECT_LE(game.levelMinZ, cube->vertices[1].z);
        EXPECT_GE(game.levelMaxZ, cube->vertices[0].z);
    }
}

TEST_F(FlowTest, ThePlatformDepthIsInterpolatedBetweenTheTwoAroundTheAltitude)
{
    GameStart(3);
    game.platforms = {{30.0f, 60.0f, 80.0f}, {10.0f, 30.0f, 50.0f}};
    struct Case
    {
        float y, z;
    } cases[] = {{20.0f, 61.0f}, {40.0f, 76.0f}, {0.0f, 46.0f}, {30.0f, 76.0f}, {10.0f, 46.0f}};
    for (const Case& c : cases)
    {
        EXPECT_FLOAT_EQ(game.PlatformDepthGet(c.y), c.z) << "altitude " << c.y;
    }
    game.platforms.clear();
    EXPECT_EQ(game.PlatformDepthGet(20.0f, 123.0f), 123.0f) << "no platform: the caller's own depth";
}

TEST_F(FlowTest, TheStartIsOnTheCubeUnderTheStartPointOrTheMiddleOfTheFrontRow)
{
    GameStart(3);
    VornManagerOpenGL& world = VornManagerOpenGL::instance;
    const int columns = static_cast<int>(world.worldSizeInCubes.x);
    const int front = static_cast<int>(world.worldSizeInCubes.y) - 1;
    const float cube = world.cubeSizeInUnits.x;
    VornCubeCommon* under = world.CubeGet(world.playerStartPoint);
    ASSERT_NE(under, nullptr);
    const Point3<float> start = game.StartPositionGet();
    EXPECT_FLOAT_EQ(start.x, under->CentreGet().x);
    EXPECT_FLOAT_EQ(start.y, under->CentreGet().y);
    EXPECT_FLOAT_EQ(start.z, under->vertices[0].z - 4.01f);
    // Over no cube: the cube under the middle of the front row, between its outermost cubes.
    const int startColumn = static_cast<int>(world.playerStartPoint.x / cube);
    CubeRemove(startColumn, front);
    const float middle = (0.5f * cube + (static_cast<float>(columns) - 0.5f) * cube) / 2.0f;
    VornCubeCommon* central =
        world.CubeGet(Point3<float>(middle, 0.0f, (static_cast<float>(front) + 0.5f) * cube));
    ASSERT_NE(central, nullptr);
    const Point3<float> fallback = game.StartPositionGet();
    EXPECT_FLOAT_EQ(fallback.x, central->CentreGet().x);
    EXPECT_FLOAT_EQ(fallback.z, (static_cast<float>(front) + 1.0f) * cube - 4.01f);
    EXPECT_EQ(WarningsTake(), "");
    // No cube there either: the warning and the row's middle at altitude 0.
    CubeRemove(static_cast<int>(middle / cube), front);
    const Point3<float> bare = game.StartPositionGet();
    EXPECT_NE(WarningsTake().find("Calculated start position does not have a valid cube!"),
              std::string::npos);
    EXPECT_FLOAT_EQ(bare.x, middle);
    EXPECT_EQ(bare.y, 0.0f);
    EXPECT_FLOAT_EQ(bare.z, (static_cast<float>(front) + 0.5f) * cube - 4.0f);
}

TEST_F(FlowTest, TheCameraRestsAtItsConstantsInTheSliceATransitionFinishes)
{
    GameStart(5);
    PlayReach();
    player.Die();
    ASSERT_EQ(game.state, MainGame::STATE_DYING);
    TimedTransitionLinear<Point3<float>>& offset = game.cameraOffsetTransition;
    offset.elapsed = offset.end / 2;
    game.CameraUpdate(0);
    EXPECT_NE(VornCamera::instance.eye, CaveCentreExpect() + game.CAMERA_OFFSET) << "half way it moves";
    offset.elapsed = offset.end - 5;
    game.cameraLookAtTransition.elapsed = game.cameraLookAtTransition.end - 5;
    game.CameraUpdate(10);
    EXPECT_EQ(VornCamera::instance.eye, CaveCentreExpect() + game.CAMERA_OFFSET);
    EXPECT_EQ(VornCamera::instance.target, CaveCentreExpect() + game.CAMERA_LOOK_AT_OFFSET);
}

TEST_F(FlowTest, TheCameraFramesTheWholeCaveWhereverTheHeroGoes)
{
    GameStart(5);
    PlayReach();
    ASSERT_GE(game.platforms.size(), 2u);
    game.CameraUpdate(10);
    const Point3<float> eye = VornCamera::instance.eye;
    const Point3<float> target = VornCamera::instance.target;
    EXPECT_EQ(eye, CaveCentreExpect() + game.CAMERA_OFFSET);
    EXPECT_EQ(target, CaveCentreExpect() + game.CAMERA_LOOK_AT_OFFSET);
    // Up on the highest platform at the left edge, then on the floor at the right edge: the
    // camera does not move.
    for (const Point3<float>& place :
         {Point3<float>(game.levelMinX + 1.0f, game.platforms.front().altitude, 0.0f),
          Point3<float>(game.levelMaxX - 1.0f, game.platforms.back().altitude, 0.0f)})
    {
        SpritePlace::PositionSet(player.sprite, place);
        game.CameraUpdate(10);
        EXPECT_EQ(VornCamera::instance.eye, eye);
        EXPECT_EQ(VornCamera::instance.target, target);
    }
}

TEST_F(FlowTest, ALevelWithoutEnemiesGoesThroughTheFruitTimeAndFloatsOutToTheNext)
{
    GameStart(7);
    PlayReach();
    EnemiesClear();
    Frame(10);
    ASSERT_EQ(game.state, MainGame::STATE_ENEMIES_CLEARED);
    // No fruit left: the collection time is cut to its delay.
    Frame(10);
    EXPECT_EQ(game.stateTime, game.PLAYER_COLLECTION_TIME - game.PLAYER_COLLECTION_DELAY);
    ASSERT_TRUE(Until([this]() { return game.state == MainGame::STATE_LEVEL_END; }, 1000, 10));
    EXPECT_EQ(player.state, Player::PLAYER_LEVEL_END);
    EXPECT_EQ(HeroAnimationGet(), "PlayerRotate");
    EXPECT_TRUE(player.bubbleSprite->visible);
    const float y0 = SpritePlace::PositionGet(player.sprite).y;
    Frames(20, 10);
    EXPECT_GT(SpritePlace::PositionGet(player.sprite).y, y0) << "it floats up";
    ASSERT_TRUE(Until([]() { return VornManagerOpenGL::instance.currentLevel == 2; }, 1000, 10));
    EXPECT_EQ(game.state, MainGame::STATE_LEVEL_START);
    EXPECT_EQ(LabelTextGet("MainGame.LevelPanel.LevelText"),
              std::string(GameScreen::TextGet("Level")) + " 2");
}

TEST_F(FlowTest, ACollectionDelayAboveTheTimeNeverCutsTheFruitTimeBelowZero)
{
    GameStart(7);
    PlayReach();
    game.PLAYER_COLLECTION_DELAY = game.PLAYER_COLLECTION_TIME + 500;
    EnemiesClear();
    Frame(10);
    ASSERT_EQ(game.state, MainGame::STATE_ENEMIES_CLEARED);
    Frames(3, 10);
    EXPECT_EQ(game.state, MainGame::STATE_ENEMIES_CLEARED);
    EXPECT_EQ(game.stateTime, 30u);
}

TEST_F(FlowTest, ADeathReloadsTheLevelAtItsStart)
{
    GameStart(5);
    PlayReach();
    const size_t enemies = game.enemies.size();
    VornSprite* first = player.sprite;
    player.Die();
    EXPECT_EQ(game.state, MainGame::STATE_DYING);
    EXPECT_EQ(player.state, Player::PLAYER_DYING);
    EXPECT_EQ(HeroAnimationGet(), "PlayerDie");
    EXPECT_EQ(player.lives, 2);
    EXPECT_EQ(LabelTextGet("MainGame.LivesPanel.LivesText"), "2");
    // A second deadly contact costs nothing more.
    player.Die();
    EXPECT_EQ(player.lives, 2);
    ASSERT_TRUE(Until([this]() { return game.state != MainGame::STATE_DYING; }, 1000, 10));
    EXPECT_EQ(game.state, MainGame::STATE_LEVEL_START);
    EXPECT_EQ(VornManagerOpenGL::instance.currentLevel, 1);
    EXPECT_NE(player.sprite, first);
    EXPECT_EQ(game.enemies.size(), enemies) << "the enemies come back too";
    EXPECT_EQ(player.state, Player::PLAYER_LEVEL_START);
}

TEST_F(FlowTest, AnInvincibleHeroDoesNotDie)
{
    GameStart(5);
    PlayReach();
    for (bool temporarily : {false, true})
    {
        player.InvincibleSet(!temporarily);
        player.TemporarilyInvincibleSet(temporarily);
        player.Die();
        EXPECT_EQ(game.state, MainGame::STATE_PLAYING);
        EXPECT_EQ(player.lives, 3);
    }
}

TEST_F(FlowTest, PlayBeginsWithATemporaryInvincibility)
{
    GameStart(5);
    ASSERT_TRUE(Until([this]() { return game.state == MainGame::STATE_PLAYING; }, 2000, 10));
    EXPECT_TRUE(player.temporarilyInvincible);
    EXPECT_EQ(player.sprite->color.alpha, game.PLAYER_INVINCIBLE_ALPHA);
    Frames(static_cast<int>(game.PLAYER_INVINCIBLE_TIME / 10) + 1, 10);
    EXPECT_FALSE(player.temporarilyInvincible);
    EXPECT_EQ(player.sprite->color.alpha, 255);
}

TEST_F(FlowTest, TheLastLifeLostOffersContinueWhichReloadsTheLevelWithThreeLives)
{
    GameStart(7);
    PlayReach();
    player.LivesSet(1);
    player.ScoreSet(1234);
    player.Die();
    EXPECT_EQ(player.lives, 0);
    ASSERT_TRUE(Until([this]() { return game.state == MainGame::STATE_OUT_OF_LIVES; }, 1000, 10));
    ASSERT_TRUE(LayerShownCheck("Continue"));
    // An offer that was refused is made again in a later slice.
    GUIManager::instance.Remove("Continue");
    game.continueOffered = false;
    Frame(10);
    ASSERT_TRUE(LayerShownCheck("Continue"));
    MainGame::ContinueButtons::OnContinueClick(nullptr, nullptr);
    Frame(10);
    EXPECT_FALSE(LayerShownCheck("Continue"));
    EXPECT_EQ(player.lives, 3);
    EXPECT_EQ(player.ScoreGet(), 1234);
    EXPECT_EQ(game.state, MainGame::STATE_LEVEL_START);
}

TEST_F(FlowTest, ContinueThenQuitOffersTheScore)
{
    GameStart(7, true);
    PlayReach();
    player.LivesSet(1);
    player.ScoreSet(900);
    HighScoresScreen::instance.newScore = 0.0;
    player.Die();
    ASSERT_TRUE(Until([this]() { return game.state == MainGame::STATE_OUT_OF_LIVES; }, 1000, 10));
    MainGame::ContinueButtons::OnQuitClick(nullptr, nullptr);
    EXPECT_EQ(HighScoresScreen::instance.newScore, 900.0);
    ASSERT_TRUE(
        Until([]() { return GameStateManager::instance.StateCurrentGet() == &HighScoresScreen::instance; }));
    EXPECT_EQ(GameStateManager::instance.StateGet(0), &MainMenu::instance);
}

TEST_F(FlowTest, QuittingFromThePauseReturnsToTheMenuWithoutTheScore)
{
    GameStart(13, true);
    PlayReach();
    player.ScoreSet(250);
    HighScoresScreen::instance.newScore = 0.0;
    MainGame::OnConfirmQuitYesClick(nullptr, nullptr);
    EXPECT_TRUE(GameStateManager::instance.StateChangePendingCheck());
    EXPECT_FALSE(game.Exit(MainGame::RESULT_QUIT)) << "refused while the change is pending";
    ASSERT_TRUE(Until([]() { return GameStateManager::instance.StateCurrentGet() == &MainMenu::instance; }));
    EXPECT_EQ(HighScoresScreen::instance.newScore, 0.0);
}

TEST_F(FlowTest, ALevelThatFailsToLoadIsHandedOverInEverySliceUntilAccepted)
{
    GameStart(17, true);
    PlayReach();
    player.ScoreSet(500);
    game.LevelLoad(VornManagerOpenGL::instance.levelCount + 1);
    WarningsTake();
    EXPECT_FALSE(game.levelReady);
    EXPECT_EQ(player.sprite, nullptr);
    ChangeHold();
    HighScoresScreen::instance.newScore = 0.0;
    Frames(3, 10);
    EXPECT_EQ(HighScoresScreen::instance.newScore, 0.0);
    EXPECT_FALSE(game.Exit(MainGame::RESULT_FINISHED));
    GameStateManager::instance.StateChangeUnblock();
}

TEST_F(FlowTest, ALevelThatFailsToLoadEndsTheGame)
{
    GameStart(17, true);
    PlayReach();
    player.ScoreSet(500);
    game.LevelLoad(VornManagerOpenGL::instance.levelCount + 1);
    WarningsTake();
    HighScoresScreen::instance.newScore = 0.0;
    Frame(10);
    EXPECT_EQ(HighScoresScreen::instance.newScore, 500.0);
    EXPECT_TRUE(GameStateManager::instance.StateChangePendingCheck());
}

TEST_F(FlowTest, AGainPastAMultipleOfTheStepEarnsOneLife)
{
    GameStart(19);
    struct Case
    {
        int from, to, step, lives;
    } cases[] = {
        {9900, 10150, 10000, 1},
        {10150, 10400, 10000, 0},
        {9999, 10000, 10000, 1},
        {9900, 10150, 0, 0},
    };
    for (const Case& c : cases)
    {
        player.rolling.score = c.from;
        player.LivesSet(3);
        game.PLAYER_SCORE_EXTRA_LIFE = c.step;
        player.ScoreSet(c.to);
        EXPECT_EQ(player.lives, 3 + c.lives) << c.from << " -> " << c.to << " by " << c.step;
        EXPECT_EQ(player.ScoreGet(), c.to);
    }
    // The score rolls up at scale 1.
    player.rolling.shown = 0.0f;
    Frame(10);
    EXPECT_EQ(player.rolling.scale, 1.0f);
}
} // namespace
