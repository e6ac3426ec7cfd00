// Pellivar's playing screen on the real data, seeded, with the clock and keys injected and nothing
// drawn: the 10 ms slices, the level's cubes and platforms, the start point and its fallback,
// the depth of the platforms, the camera following the hero (the whole cave in view in play, the
// hero in view through his death zoom at either wall) and its rest, the background bubbles'
// picture, a level cleared through the fruit time and the float-out, deaths, the "Continue" offer
// and both ways out.
#include "BackgroundBubble.h"
#include "Enemy.h"
#include "FadeManager.h"
#include "GUI/GUIManager.h"
#include "GameStateManager.h"
#include "HighScoresScreen.h"
#include "JSONValue.h"
#include "MainMenu.h"
#include "PellivarTestSupport.h"
#include "Platform/Clock.h"
#include "SpritePlace.h"
#include "Vorn/VornCamera.h"
#include "Vorn/VornCubeOpenGL.h"
#include "Vorn/VornManagerOpenGL.h"
#include "Vorn/VornSprite.h"

#include <algorithm>
#include <cmath>
#include <string>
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
    // Where the camera's offsets are taken from: the hero's position raised by half his height.
    Point3<float> HeroCentreExpect() const
    {
        const float h = player.sprite->SizeInUnitsGet().y;
        return SpritePlace::PositionGet(player.sprite) + Point3<float>(0.0f, h / 2.0f, 0.0f);
    }
    // Whether p shows inside the picture: in front of the camera and within the view across and
    // up, by the camera's eye and pitch and the world's perspective (the camera looks straight
    // ahead, without yaw).
    static bool InViewCheck(const Point3<float>& p)
    {
        const float DEGREES_PER_RADIAN = 57.29577951f;
        const VornCamera& camera = VornCamera::instance;
        const Box2<float>& viewport = VornManagerOpenGL::instance.viewport;
        const float pitch = camera.pitch / DEGREES_PER_RADIAN;
        const Point3<float> v = p - camera.eye;
        const float y = v.y * std::cos(pitch) - v.z * std::sin(pitch);
        const float z = v.y * std::sin(pitch) + v.z * std::cos(pitch);
        const float f = 1.0f / std::tan(VornManagerOpenGL::FIELD_OF_VIEW_DEGREES / 2.0f / DEGREES_PER_RADIAN);
        const float across = f / (viewport.width / viewport.height) * v.x / -z;
        const float up = f * y / -z;
        return z < 0.0f && std::fabs(across) < 1.0f && std::fabs(up) < 1.0f;
    }
    // The corners of the hero's drawn picture.
    std::vector<Point3<float>> HeroCornersGet() const
    {
        const Point3<float> p = SpritePlace::PositionGet(player.sprite);
        const Point2<float> size = player.sprite->SizeInUnitsGet();
        std::vector<Point3<float>> corners;
        for (float dx : {-size.x / 2.0f, size.x / 2.0f})
        {
            for (float dy : {0.0f, size.y})
            {
                corners.push_back(p + Point3<float>(dx, dy, 0.0f));
            }
        }
        return corners;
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
    // Once a level: asked again, and in the level's set-up again after a death, it says nothing
    // more.
    game.StartPositionGet();
    game.LevelDeinit();
    game.LevelInit();
    EXPECT_EQ(WarningsTake(), "");
}

TEST_F(FlowTest, AStartPointPastTheLastColumnIsOverNoCubeNotTheNextRowsFirst)
{
    GameStart(3);
    VornManagerOpenGL& world = VornManagerOpenGL::instance;
    const int columns = static_cast<int>(world.worldSizeInCubes.x);
    const int front = static_cast<int>(world.worldSizeInCubes.y) - 1;
    const float cube = world.cubeSizeInUnits.x;
    // The row before the front one, one column past its end: the front row's first cube would
    // lie there if cells wrapped.
    ASSERT_NE(world.CubeGet(front * columns), nullptr);
    world.playerStartPoint = Point3<float>((static_cast<float>(columns) + 0.5f) * cube, 0.0f,
                                           (static_cast<float>(front) - 0.5f) * cube);
    const float middle = (0.5f * cube + (static_cast<float>(columns) - 0.5f) * cube) / 2.0f;
    const Point3<float> start = game.StartPositionGet();
    EXPECT_FLOAT_EQ(start.x,
                    world.CubeGet(Point3<float>(middle, 0.0f, (front + 0.5f) * cube))->CentreGet().x);
    EXPECT_EQ(WarningsTake(), "");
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
    EXPECT_NE(VornCamera::instance.eye, HeroCentreExpect() + game.CAMERA_OFFSET) << "half way it moves";
    offset.elapsed = offset.end - 5;
    game.cameraLookAtTransition.elapsed = game.cameraLookAtTransition.end - 5;
    game.CameraUpdate(10);
    EXPECT_EQ(VornCamera::instance.eye, HeroCentreExpect() + game.CAMERA_OFFSET);
    EXPECT_EQ(VornCamera::instance.target, HeroCentreExpect() + game.CAMERA_LOOK_AT_OFFSET);
}

TEST_F(FlowTest, TheCameraFollowsTheHeroShowingTheCaveAndClosesOnHimDyingAtEitherWall)
{
    GameStart(5);
    PlayReach();
    ASSERT_GE(game.platforms.size(), 2u);
    const VornCamera& camera = VornCamera::instance;
    const float heroHeight = player.sprite->SizeInUnitsGet().y;
    // The cave: its floor and its highest platform with the hero's height above it, from wall to
    // wall.
    const PlatformData& floor = game.platforms.back();
    const PlatformData& top = game.platforms.front();
    const Point3<float> cave[] = {
        {game.levelMinX, floor.altitude, game.levelMaxZ},
        {game.levelMaxX, floor.altitude, game.levelMaxZ},
        {game.levelMinX, top.altitude + heroHeight, top.frontZ},
        {game.levelMaxX, top.altitude + heroHeight, top.frontZ},
    };
    for (int key : {VornManagerOpenGL::KEY_LEFT, VornManagerOpenGL::KEY_RIGHT})
    {
        SCOPED_TRACE(key == VornManagerOpenGL::KEY_LEFT ? "left wall" : "right wall");
        // Walked into the wall (unharmed on the way) until he stands still.
        player.InvincibleSet(true);
        float x = SpritePlace::PositionGet(player.sprite).x;
        for (int still = 0, frames = 0; still < 5 && frames < 3000; ++frames)
        {
            Frame(10, {key});
            const float now = SpritePlace::PositionGet(player.sprite).x;
            still = now == x ? still + 1 : 0;
            x = now;
        }
        ASSERT_EQ(game.state, MainGame::STATE_PLAYING);
        EXPECT_LT(key == VornManagerOpenGL::KEY_LEFT ? x - game.levelMinX : game.levelMaxX - x, 32.0f);
        // In play the camera keeps its offsets from the hero, and the whole cave is in view.
        EXPECT_EQ(camera.eye, HeroCentreExpect() + game.CAMERA_OFFSET);
        EXPECT_EQ(camera.target, HeroCentreExpect() + game.CAMERA_LOOK_AT_OFFSET);
        ASSERT_EQ(camera.yaw, 0.0f);
        for (const Point3<float>& corner : cave)
        {
            EXPECT_TRUE(InViewCheck(corner)) << corner.x << " " << corner.y << " " << corner.z;
        }
        // He dies there: through the whole zoom the camera closes on him, and he stays in view.
        player.InvincibleSet(false);
        player.Die();
        ASSERT_EQ(game.state, MainGame::STATE_DYING);
        const Point3<float> centre = HeroCentreExpect();
        const std::vector<Point3<float>> body = HeroCornersGet();
        float closest = camera.eye.z - centre.z;
        while (game.state == MainGame::STATE_DYING)
        {
            Frame(10);
            closest = std::min(closest, camera.eye.z - centre.z);
            for (const Point3<float>& corner : body)
            {
                ASSERT_TRUE(InViewCheck(corner)) << "at " << game.stateTime << " ms of the zoom";
            }
        }
        EXPECT_NEAR(closest, game.CAMERA_DYING_OFFSET.z, 1.0f) << "the zoom ends at its offset";
        PlayReach();
    }
}

TEST_F(FlowTest, BackgroundBubblesTakeTheHeroBubblesPictureInALevelWithoutTheirOwn)
{
    GameStart(5);
    JSONValue* templates = VornManagerOpenGL::instance.levelDefinition->Get("VornSpriteTemplates");
    ASSERT_TRUE(templates->ArrayCheck());
    // A name per template, and what the background bubbles are drawn from.
    struct Case
    {
        std::vector<const char*> renamed;
        const char* drawnFrom;
    } cases[] = {{{}, "BubbleFar"}, {{"BubbleFar"}, "BubbleClear"}, {{"BubbleFar", "BubbleClear"}, nullptr}};
    VornManagerOpenGL& world = VornManagerOpenGL::instance;
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.drawnFrom ? c.drawnFrom : "(none)");
        // The level's objects gone (no sprite keeps a template's name), then the templates renamed.
        game.LevelDeinit();
        world.UpdateTimeStep(0);
        for (int i = 0; i < world.sprites.SizeGet(); ++i)
        {
            ASSERT_FALSE(world.sprites[i]->templateName &&
                         std::string(world.sprites[i]->templateName).rfind("Bubble", 0) == 0);
        }
        for (const char* name : c.renamed)
        {
            for (int i = 0; i < templates->SizeGet(); ++i)
            {
                const char* now = *templates->Get(i)->Get("Name");
                if (now && std::string(now) == name)
                {
                    templates->Get(i)->Get("Name")->Set((std::string("Not") + name).c_str());
                }
            }
        }
        game.LevelInit();
        game.levelReady = true;
        ASSERT_EQ(game.backgroundBubbles.size(), static_cast<size_t>(game.BACKGROUND_BUBBLE_POOL_SIZE));
        for (BackgroundBubble* bubble : game.backgroundBubbles)
        {
            ASSERT_EQ(bubble->sprite != nullptr, c.drawnFrom != nullptr);
            if (bubble->sprite)
            {
                EXPECT_STREQ(bubble->sprite->templateName, c.drawnFrom);
            }
        }
        // They rise in turn, shown when they have a picture.
        ASSERT_TRUE(Until([this]() { return game.backgroundBubbles.front()->active; }, 500, 10));
        if (c.drawnFrom)
        {
            EXPECT_TRUE(game.backgroundBubbles.front()->sprite->visible);
        }
    }
    EXPECT_EQ(WarningsTake(), "");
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
