// Pellivar's playing screen on the real data, seeded, with the clock and keys injected and nothing
// drawn: the 10 ms slices, the level's cubes and platforms, the level's check as it starts (a start
// the hero cannot use, a level with none, a jump too weak for the tiers, an enemy over no cube
// kept where it lands and left out over or falling onto a cube that carries no one or when it would
// fall for ever), a jump kept short of a tier whose enemies a bubble from its top traps and the
// hero pops, the tier a jump lands on down to the least gravity the constants read, the depth of
// the platforms, the camera following the hero (large, the cave's height in view and rock beyond
// the walls, the hero in view through his death zoom at either wall) and its rest, the background
// bubbles' picture, a level cleared through the fruit time and the float-out, the temporary
// invincibility at play's start (none of no time), a hero standing still through the first level's
// first minute, deaths, the "Continue" offer and both ways out.
#include "BackgroundBubble.h"
#include "Enemy.h"
#include "FadeManager.h"
#include "GUI/GUIManager.h"
#include "GameStateManager.h"
#include "HighScoresScreen.h"
#include "JSONValue.h"
#include "MainMenu.h"
#include "PellivarIds.h"
#include "PellivarTestSupport.h"
#include "Platform/Clock.h"
#include "SpritePlace.h"
#include "Vorn/VornCamera.h"
#include "Vorn/VornCubeOpenGL.h"
#include "Vorn/VornManagerOpenGL.h"
#include "Vorn/VornSprite.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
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
    // The first level started again with its second tier (the row of its two upper robots, two
    // behind the front) moved up to top, its cubes 8 units deep, and checked anew.
    void SecondTierRaise(float top)
    {
        VornManagerOpenGL& world = VornManagerOpenGL::instance;
        game.LevelDeinit();
        ASSERT_TRUE(world.LevelLoad(world.currentLevel));
        const int columns = static_cast<int>(world.worldSizeInCubes.x);
        const int row = static_cast<int>(world.worldSizeInCubes.y) - 3;
        for (int column = 0; column < columns; ++column)
        {
            VornCubeCommon* cube = world.CubeGet(column + row * columns);
            if (cube && PellivarPlatforms::MakesCheck(cube->templateNumber))
            {
                cube->VerticesSet(top, top, top, top, top - 8.0f, top - 8.0f, top - 8.0f, top - 8.0f);
            }
        }
        game.checkedLevels.clear();
        game.LevelInit();
    }
    // The cube of a cell made one of another Number, with the top and bottom the level's cubes of
    // that Number have (a pass-through cube's far below the floor, a wall's up in the rock).
    static void CubeRenumber(int column, int row, int number)
    {
        VornManagerOpenGL& world = VornManagerOpenGL::instance;
        const int columns = static_cast<int>(world.worldSizeInCubes.x);
        VornCubeCommon* like = nullptr;
        for (int i = 0; i < world.cubes.SizeGet() && !like; ++i)
        {
            like = world.cubes[i] && world.cubes[i]->templateNumber == number ? world.cubes[i] : nullptr;
        }
        VornCubeCommon* cube = world.CubeGet(column + row * columns);
        ASSERT_TRUE(like && cube);
        cube->templateNumber = number;
        const float top = like->vertices[0].y;
        const float bottom = like->vertices[4].y;
        cube->VerticesSet(top, top, top, top, bottom, bottom, bottom, bottom);
    }
    // Where the camera's offsets are taken from: the hero's position raised by half his height.
    Point3<float> HeroCentreExpect() const
    {
        const float h = player.sprite->SizeInUnitsGet().y;
        return SpritePlace::PositionGet(player.sprite) + Point3<float>(0.0f, h / 2.0f, 0.0f);
    }
    // Where p shows: across and up from -1 to 1 within the picture, and its depth before the camera
    // (below 0 in front of it), by the camera's eye and pitch and the world's perspective (the
    // camera looks straight ahead, without yaw).
    static Point3<float> ProjectionGet(const Point3<float>& p)
    {
        const float DEGREES_PER_RADIAN = 57.29577951f;
        const VornCamera& camera = VornCamera::instance;
        const Box2<float>& viewport = VornManagerOpenGL::instance.viewport;
        const float pitch = camera.pitch / DEGREES_PER_RADIAN;
        const Point3<float> v = p - camera.eye;
        const float y = v.y * std::cos(pitch) - v.z * std::sin(pitch);
        const float z = v.y * std::sin(pitch) + v.z * std::cos(pitch);
        const float f = 1.0f / std::tan(VornManagerOpenGL::FIELD_OF_VIEW_DEGREES / 2.0f / DEGREES_PER_RADIAN);
        return Point3<float>(f / (viewport.width / viewport.height) * v.x / -z, f * y / -z, z);
    }
    // Whether p shows inside the picture.
    static bool InViewCheck(const Point3<float>& p)
    {
        const Point3<float> at = ProjectionGet(p);
        return at.z < 0.0f && std::fabs(at.x) < 1.0f && std::fabs(at.y) < 1.0f;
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
    ASSERT_GE(game.platforms.list.size(), 2u);
    for (size_t i = 1; i < game.platforms.list.size(); i++)
    {
        EXPECT_GT(game.platforms.list[i - 1].altitude - game.platforms.list[i].altitude,
                  PellivarPlatforms::MERGE);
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
        for (const PlatformData& platform : game.platforms.list)
        {
            near += std::fabs(platform.altitude - top) <= PellivarPlatforms::MERGE ? 1 : 0;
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
    game.platforms.list = {{30.0f, 60.0f, 80.0f}, {10.0f, 30.0f, 50.0f}};
    struct Case
    {
        float y, z;
    } cases[] = {{20.0f, 61.0f}, {40.0f, 76.0f}, {0.0f, 46.0f}, {30.0f, 76.0f}, {10.0f, 46.0f}};
    for (const Case& c : cases)
    {
        EXPECT_FLOAT_EQ(game.PlatformDepthGet(c.y), c.z) << "altitude " << c.y;
    }
    game.platforms.list.clear();
    EXPECT_EQ(game.PlatformDepthGet(20.0f, 123.0f), 123.0f) << "no platform: the caller's own depth";
}

TEST_F(FlowTest, AStartTheHeroCannotUseIsWarnedOnceAndHeStartsWhereHeCanMoveOn)
{
    // Each row: the start point (a cell of the cave, or past the world's last column), the cell
    // whose cube is taken out first, and where the hero then starts; the warning, "" for none.
    struct Case
    {
        const char* what;
        int column, row;
        int removedColumn;
        int startColumn, startRow;
        bool warned;
    } cases[] = {
        {"the level's own", 3, 4, -1, 3, 4, false},
        // It once stood on the wall's top for good: 3 lives and no point in 20,000 frames.
        {"the right wall", 17, 0, -1, 16, 1, true},
        {"over no cube", 3, 4, 3, 9, 4, true},
        {"past the last column", 1000, 3, -1, 9, 4, true},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        GameStart(3);
        VornManagerOpenGL& world = VornManagerOpenGL::instance;
        const int columns = static_cast<int>(world.worldSizeInCubes.x);
        const int column = c.column == 1000 ? columns : CaveColumnGet(c.column);
        if (c.removedColumn >= 0)
        {
            CubeRemove(CaveColumnGet(c.removedColumn), c.row);
        }
        world.levelDefinition->Get("PlayerStartPointInCubes")
            ->Set(Point2<float>(static_cast<float>(column), static_cast<float>(c.row)));
        // The level set up again as at its first start in the game.
        game.checkedLevels.clear();
        game.LevelDeinit();
        game.LevelInit();
        const std::string at = std::to_string(column) + "|" + std::to_string(c.row);
        const std::string why = c.column == 1000
                                    ? ", outside the world of " + std::to_string(columns) + " x 5 cubes"
                                : c.removedColumn >= 0 ? ", over no cube"
                                                       : ", over a wall (Number 3)";
        const std::string warning = "Level 1: \"PlayerStartPointInCubes\" is " + at + why +
                                    "; the hero starts at " + std::to_string(CaveColumnGet(c.startColumn)) +
                                    "|" + std::to_string(c.startRow) + ".\n";
        EXPECT_EQ(WarningsTake(), c.warned ? warning : "");
        PlayReach();
        EXPECT_EQ(SpritePlace::PositionGet(player.sprite),
                  CellStandPointGet(CaveColumnGet(c.startColumn), c.startRow));
        // He moves on from there.
        const float x = SpritePlace::PositionGet(player.sprite).x;
        player.InvincibleSet(true);
        Frames(20, 10, {VornManagerOpenGL::KEY_LEFT});
        EXPECT_LT(SpritePlace::PositionGet(player.sprite).x, x - 10.0f);
        // Set up again, as after a death, the level says nothing more.
        game.LevelDeinit();
        game.LevelInit();
        EXPECT_EQ(WarningsTake(), "");
        EXPECT_EQ(game.StartPositionGet(), CellStandPointGet(CaveColumnGet(c.startColumn), c.startRow));
        GameStop();
    }
}

TEST_F(FlowTest, ALevelWithNoCubeToStartOnIsNotPlayedAndEndsTheGame)
{
    GameStart(17, true);
    PlayReach();
    player.ScoreSet(500);
    // Every cube a wall: none carries the hero.
    VornManagerOpenGL& world = VornManagerOpenGL::instance;
    for (int i = 0; i < world.cubes.SizeGet(); ++i)
    {
        if (world.cubes[i])
        {
            world.cubes[i]->templateNumber = MainGame::CUBE_WALL;
        }
    }
    game.checkedLevels.clear();
    game.LevelDeinit();
    game.LevelInit();
    EXPECT_NE(
        WarningsTake().find(", and no cube of the level carries the hero where he can move on; the level is "
                            "not played.\n"),
        std::string::npos);
    EXPECT_FALSE(game.levelReady);
    EXPECT_EQ(player.sprite, nullptr);
    HighScoresScreen::instance.newScore = 0.0;
    Frame(10);
    EXPECT_EQ(HighScoresScreen::instance.newScore, 500.0);
}

TEST_F(FlowTest, AJumpTooWeakForTheLevelsTiersStillReachesTheNextOne)
{
    GameStart(3);
    game.PLAYER_JUMP_VELOCITY = 1e-6f;
    game.checkedLevels.clear();
    // The level again, its enemies on the tiers above the floor with it.
    game.LevelReload();
    const std::string warnings = WarningsTake();
    EXPECT_NE(warnings.find(
                  "Constant \"PlayerJumpVelocity\" is 1e-06; with \"GravityAcceleration\" 1050 a jump rises "
                  "0 units"),
              std::string::npos)
        << warnings;
    PlayReach();
    EnemiesClear();
    // Under the first tier's platform, the jump lands the hero on it.
    const Point3<float> floor = CellStandPointGet(CaveColumnGet(5), 4);
    HeroPlace(floor);
    const float tier = CellStandPointGet(CaveColumnGet(5), 3).y;
    ASSERT_GT(tier, floor.y);
    Frame(10, {VornManagerOpenGL::KEY_UP});
    Until([this]() { return player.velocityY == 0.0f && player.GroundedCheck(); }, 200, 10);
    EXPECT_EQ(SpritePlace::PositionGet(player.sprite).y, tier);
}

TEST_F(FlowTest, AJumpKeptShortOfATierTrapsItsEnemiesWithABubbleFromItsTopAndPopsThem)
{
    // The first level's second tier moved up to 110 with its two robots: from the first tier, at
    // 40, the jump no longer lands there, and the check keeps it. The hero under the right ledge
    // blows a bubble at his jump's top towards its robot until it is trapped, then jumps into the
    // bubble under it until it pops.
    GameStart(3);
    ASSERT_NO_FATAL_FAILURE(SecondTierRaise(110.0f));
    const int front = static_cast<int>(VornManagerOpenGL::instance.worldSizeInCubes.y) - 1;
    EXPECT_NE(WarningsTake().find("(from altitude 40 to 110), but a bubble blown at the jump's top traps the "
                                  "enemies he does not reach: it is kept.\n"),
              std::string::npos);
    EXPECT_EQ(game.levelPlay.jumpVelocity, game.PLAYER_JUMP_VELOCITY);
    PlayReach();
    player.InvincibleSet(true);
    Enemy* robot = nullptr;
    for (Enemy* enemy : game.enemies)
    {
        const Point3<float> at = SpritePlace::PositionGet(enemy->sprite);
        robot = at.y == 110.0f && at.x > CaveXGet(10.0f * 32.0f) ? enemy : robot;
    }
    ASSERT_NE(robot, nullptr);
    const size_t enemies = game.enemies.size();
    const float tier = CellStandPointGet(CaveColumnGet(12), front - 1).z;
    // Jumps from the first tier's right ledge (cave columns 10 to 14) under x; at the top, a
    // bubble blown towards the robot when blow.
    auto jump = [&](float x, bool blow)
    {
        HeroPlace(Point3<float>(
            std::min(std::max(x, CaveXGet(10.0f * 32.0f + 12.0f)), CaveXGet(15.0f * 32.0f - 12.0f)), 40.0f,
            tier));
        player.facingLeft = SpritePlace::PositionGet(robot->sprite).x < x;
        Frame(10, {VornManagerOpenGL::KEY_UP});
        bool blown = false;
        for (int slice = 0; slice < 100 && !(slice > 2 && player.GroundedCheck()); ++slice)
        {
            const bool top = blow && !blown && player.velocityY <= 0.0f;
            blown = blown || top;
            if (top)
            {
                Frame(10, {VornManagerOpenGL::KEY_ACTION});
            }
            else
            {
                Frame(10);
            }
        }
    };
    for (int tries = 0; tries < 20 && !robot->trapped; ++tries)
    {
        const float x = SpritePlace::PositionGet(robot->sprite).x;
        jump(x + (player.facingLeft ? 40.0f : -40.0f), true);
    }
    ASSERT_TRUE(robot->trapped) << "no bubble from the jump's top trapped it";
    Bubble* held = nullptr;
    for (Bubble* bubble : game.bubbles.ActiveGet())
    {
        held = bubble->enemy == robot ? bubble : held;
    }
    ASSERT_NE(held, nullptr);
    for (int tries = 0; tries < 10 && game.enemies.size() == enemies; ++tries)
    {
        jump(SpritePlace::PositionGet(held->sprite).x, false);
    }
    EXPECT_EQ(game.enemies.size(), enemies - 1) << "the trapped robot was never popped";
}

TEST_F(FlowTest, AJumpWhoseTopLiesInTheRowOfAHigherTierLandsThereAndTheCheckKeepsIt)
{
    // The first level's second tier moved up with its two robots, above the third, from 130 to
    // 200: the check says nothing and keeps the jump, and the hero's jump from the first tier,
    // under the second's right ledge, has its top in the second tier's row and lands him on it.
    for (float top = 130.0f; top <= 200.0f; top += 10.0f)
    {
        SCOPED_TRACE(top);
        GameStart(3);
        ASSERT_NO_FATAL_FAILURE(SecondTierRaise(top));
        const int front = static_cast<int>(VornManagerOpenGL::instance.worldSizeInCubes.y) - 1;
        EXPECT_EQ(WarningsTake(), "");
        EXPECT_EQ(game.levelPlay.jumpVelocity, game.PLAYER_JUMP_VELOCITY);
        PlayReach();
        player.InvincibleSet(true);
        const int column = CaveColumnGet(12);
        HeroPlace(CellStandPointGet(column, front - 1));
        ASSERT_EQ(SpritePlace::PositionGet(player.sprite).y, 40.0f);
        Frame(10, {VornManagerOpenGL::KEY_UP});
        ASSERT_TRUE(Until([this]() { return player.velocityY == 0.0f && player.GroundedCheck(); }, 300, 10));
        EXPECT_EQ(SpritePlace::PositionGet(player.sprite).y, top);
        GameStop();
    }
}

TEST_F(FlowTest, AJumpFromATierLandsWhereItsTopTakesTheHeroDownToTheLeastGravityTheConstantsRead)
{
    // The hero on the first tier under the second's right ledge, which the third tier covers, and
    // the tier his jump lands him on: the next one at the shipped gravity and at 800; at the least
    // the constants read and below, his jump's top lies in the third tier's row and he lands there
    // (the ledge's enemy is left to a bubble blown as he rises past it).
    float least = 0.0f;
    PellivarConstants table;
    for (const ConstKey& key : table.KeysGet())
    {
        least = std::string(key.key) == "GravityAcceleration" ? key.low : least;
    }
    struct Case
    {
        const char* what;
        float gravity;
        int tier;
    } cases[] = {
        {"as shipped", 0.0f, 2},
        {"800", 800.0f, 2},
        {"the least read", least, 3},
        {"300", 300.0f, 3},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        GameStart(3);
        if (c.gravity > 0.0f)
        {
            game.GRAVITY_ACCELERATION = c.gravity;
        }
        PlayReach();
        player.InvincibleSet(true);
        const int column = CaveColumnGet(12);
        const int front = static_cast<int>(VornManagerOpenGL::instance.worldSizeInCubes.y) - 1;
        HeroPlace(CellStandPointGet(column, front - 1));
        ASSERT_EQ(SpritePlace::PositionGet(player.sprite).y, 40.0f);
        ASSERT_EQ(CellStandPointGet(column, front - 2).y, 80.0f);
        ASSERT_EQ(CellStandPointGet(column, front - 3).y, 120.0f);
        Frame(10, {VornManagerOpenGL::KEY_UP});
        ASSERT_TRUE(Until([this]() { return player.velocityY == 0.0f && player.GroundedCheck(); }, 300, 10));
        EXPECT_EQ(SpritePlace::PositionGet(player.sprite).y, CellStandPointGet(column, front - c.tier).y);
        GameStop();
    }
}

TEST_F(FlowTest, AnEnemyIsKeptWhereACubeCarriesItOrCatchesItsFallAndLeftOutWhereNoneCan)
{
    // An enemy added to the first level's three in the first tier's row, at the tier's altitude,
    // over a cave's column: its 8th (a pass-through cube there) or its left wall; the cubes of
    // that column taken out first in the rows listed, and the floor's cell there made a cube of
    // another Number (0: as it is). Left out, it is named with what it stands over; "" when kept.
    struct Case
    {
        const char* what;
        int caveColumn;
        std::vector<int> removedRows;
        int floorNumber;
        const char* leftOver;
    } cases[] = {
        {"over a pass-through cube: it would walk below the floor",
         8,
         {},
         0,
         "over a pass-through cube (Number 2)"},
        {"over a wall: it would walk on the rock", 0, {}, 0, "over a wall (Number 3)"},
        {"over no cube: it falls onto the floor", 8, {3}, 0, ""},
        {"over no cube, nor any below",
         8,
         {3, 4},
         0,
         "over no cube, and no cube below it catches its fall: it would fall for ever"},
        {"over no cube, a pass-through cube below: it would walk below the floor",
         8,
         {3},
         PellivarIds::CUBE_PASS_THROUGH,
         "over no cube, and its fall ends on a pass-through cube (Number 2)"},
        {"over no cube, a wall below: it would walk on the rock",
         8,
         {3},
         PellivarIds::CUBE_WALL,
         "over no cube, and its fall ends on a wall (Number 3)"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        const bool kept = !*c.leftOver;
        GameStart(3);
        VornManagerOpenGL& world = VornManagerOpenGL::instance;
        game.LevelDeinit();
        ASSERT_TRUE(world.LevelLoad(world.currentLevel));
        const int column = CaveColumnGet(c.caveColumn);
        const float tier = CellStandPointGet(CaveColumnGet(5), 3).y;
        const float floor = CellStandPointGet(column, 4).y;
        for (int row : c.removedRows)
        {
            CubeRemove(column, row);
        }
        if (c.floorNumber != 0)
        {
            CubeRenumber(column, 4, c.floorNumber);
        }
        VornSprite* added = world.SpriteAdd(61);
        ASSERT_NE(added, nullptr);
        const Point2<float> cube = world.cubeSizeInUnits;
        const Point3<float> at((static_cast<float>(column) + 0.5f) * cube.x, tier, 3.5f * cube.y);
        SpritePlace::PositionSet(added, at);
        game.checkedLevels.clear();
        game.LevelInit();
        char warning[240];
        snprintf(
            warning, sizeof(warning),
            "Level 1: the enemy of Number 61 at %g|%g|%g stands %s; it is left out, so that the level can be "
            "won.\n",
            static_cast<double>(at.x), static_cast<double>(at.y), static_cast<double>(at.z), c.leftOver);
        EXPECT_EQ(WarningsTake(), kept ? "" : warning);
        EXPECT_EQ(LabelTextGet("MainGame.EnemiesPanel.EnemiesText"), kept ? "4" : "3");
        Enemy* enemy = nullptr;
        for (Enemy* e : game.enemies)
        {
            enemy = e->sprite == added ? e : enemy;
        }
        ASSERT_EQ(enemy != nullptr, kept);
        PlayReach();
        player.InvincibleSet(true);
        if (kept)
        {
            // It falls and lands on the floor.
            ASSERT_TRUE(Until([enemy]() { return enemy->grounded; }, 200, 10));
            EXPECT_EQ(SpritePlace::PositionGet(added).y, floor);
        }
        else
        {
            // The game's own enemy there ends below the floor's box or above the bubbles' ceiling,
            // where neither the hero nor a bubble comes.
            Enemy lost;
            lost.Init(added);
            for (int slice = 0; slice < 500; ++slice)
            {
                lost.Update(10);
            }
            const float y = SpritePlace::PositionGet(added).y;
            EXPECT_TRUE(y < game.levelMinY || y > game.levelMaxY + game.BUBBLE_MAX_ALTITUDE_OFFSET) << y;
            lost.Deinit();
        }
        GameStop();
    }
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

TEST_F(FlowTest, TheCameraShowsTheHeroLargeTheCavesHeightAndRockBeyondAWallAndClosesOnHimDyingThere)
{
    GameStart(5);
    PlayReach();
    ASSERT_GE(game.platforms.list.size(), 2u);
    const VornCamera& camera = VornCamera::instance;
    VornManagerOpenGL& world = VornManagerOpenGL::instance;
    const float heroHeight = player.sprite->SizeInUnitsGet().y;
    const PlatformData& floor = game.platforms.list.back();
    const PlatformData& top = game.platforms.list.front();
    // The front of the level: the floor's and, beyond the walls, the rock's, as high and low as
    // the walls reach, from one side of the grid to the other.
    const int columns = static_cast<int>(world.worldSizeInCubes.x);
    const int front = static_cast<int>(world.worldSizeInCubes.y) - 1;
    VornCubeCommon* wall = world.CubeGet(CaveColumnGet(0) + front * columns);
    ASSERT_NE(wall, nullptr);
    const float rockTop = wall->vertices[0].y;
    const float rockBottom = wall->vertices[4].y;
    const float width = static_cast<float>(columns) * world.cubeSizeInUnits.x;
    const float frontZ = game.levelMaxZ;
    // What the camera shows from where the hero stands: the cave's height at his x, from the
    // floor's front edge to his height over the highest platform; no backdrop around the front of
    // the level but above the cave itself; and the hero large: his round body, three fifths of his
    // picture, at least 32 pixels high on a screen 800 high.
    auto viewExpect = [&]()
    {
        const float x = SpritePlace::PositionGet(player.sprite).x;
        EXPECT_EQ(camera.eye, HeroCentreExpect() + game.CAMERA_OFFSET);
        EXPECT_EQ(camera.target, HeroCentreExpect() + game.CAMERA_LOOK_AT_OFFSET);
        ASSERT_EQ(camera.yaw, 0.0f);
        EXPECT_TRUE(InViewCheck(Point3<float>(x, floor.altitude, frontZ)));
        EXPECT_TRUE(InViewCheck(Point3<float>(x, top.altitude + heroHeight, top.frontZ)));
        int backdrop = 0;
        for (float y = rockBottom - 1.0f; y <= rockTop + 1.0f; y += 4.0f)
        {
            backdrop += InViewCheck(Point3<float>(-1.0f, y, frontZ)) ? 1 : 0;
            backdrop += InViewCheck(Point3<float>(width + 1.0f, y, frontZ)) ? 1 : 0;
        }
        for (float along = -1.0f; along <= width + 1.0f; along += 4.0f)
        {
            backdrop += InViewCheck(Point3<float>(along, rockBottom - 1.0f, frontZ)) ? 1 : 0;
            const bool overCave = along > game.levelMinX && along < game.levelMaxX;
            backdrop += !overCave && InViewCheck(Point3<float>(along, rockTop + 1.0f, frontZ)) ? 1 : 0;
        }
        EXPECT_EQ(backdrop, 0) << "points beyond the front of the level in view";
        const Point3<float> feet = SpritePlace::PositionGet(player.sprite);
        const float pixels =
            (ProjectionGet(feet + Point3<float>(0.0f, heroHeight, 0.0f)).y - ProjectionGet(feet).y) * 400.0f;
        EXPECT_GE(pixels * 0.6f, 32.0f);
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
        viewExpect();
        // As high as the highest platform, at that wall.
        const Point3<float> standing = SpritePlace::PositionGet(player.sprite);
        HeroPlace(Point3<float>(x, top.altitude, top.frontZ - 4.0f));
        game.CameraUpdate(0);
        viewExpect();
        HeroPlace(standing);
        game.CameraUpdate(0);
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

TEST_F(FlowTest, PlayBeginsWithATemporaryInvincibilityOfItsTimeAndNoneOfNoTime)
{
    // "PlayerInvincibleTime" as shipped, a slice's worth, and 0: no invincibility at all (it once
    // never ended, and no life was ever lost).
    for (unsigned time : {2500u, 10u, 0u})
    {
        SCOPED_TRACE(time);
        GameStart(5);
        game.PLAYER_INVINCIBLE_TIME = time;
        ASSERT_TRUE(Until([this]() { return game.state == MainGame::STATE_PLAYING; }, 2000, 10));
        EXPECT_EQ(player.temporarilyInvincible, time > 0);
        EXPECT_EQ(player.sprite->color.alpha, time > 0 ? game.PLAYER_INVINCIBLE_ALPHA : 255);
        Frames(static_cast<int>(time / 10) + 1, 10);
        EXPECT_FALSE(player.temporarilyInvincible);
        EXPECT_EQ(player.sprite->color.alpha, 255);
        // A deadly contact now costs a life.
        player.Die();
        EXPECT_EQ(player.lives, 2);
        GameStop();
    }
}

TEST_F(FlowTest, AHeroStandingStillKeepsHisLivesThroughTheFirstLevelsFirstMinute)
{
    // A minute of 10 ms frames from the game's start, the hero never touching a key: the first
    // level as shipped, and with a robot put on the floor where its first one once started (it
    // took the first life some 8 s into play, the next two 13 s apart). The devils, which come to
    // any cube every "EnemyDiabloInterval" of play (the floor among them), are kept out of the
    // minute: theirs is the game's rule for a hero who does not move on, not the level's.
    const int MINUTE = 6000;
    struct Case
    {
        const char* what;
        bool floorRobot;
        bool kept;
    } cases[] = {
        {"as shipped", false, true},
        {"a robot on the floor", true, false},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        GameStart(3);
        game.ENEMY_DIABLO_INTERVAL = 2 * MINUTE * 10;
        if (c.floorRobot)
        {
            VornManagerOpenGL& world = VornManagerOpenGL::instance;
            game.LevelDeinit();
            ASSERT_TRUE(world.LevelLoad(world.currentLevel));
            VornSprite* robot = world.SpriteAdd(61);
            ASSERT_NE(robot, nullptr);
            SpritePlace::PositionSet(robot, CellStandPointGet(CaveColumnGet(13), 4));
            game.LevelInit();
        }
        int frame = 0;
        while (frame < MINUTE && player.lives == Player::START_LIVES)
        {
            Frame(10);
            ++frame;
        }
        EXPECT_EQ(frame == MINUTE, c.kept) << "a life lost at frame " << frame;
        GameStop();
    }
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

// Without level 1's map the world refuses the level, as it refuses a map that does not read: the
// game ends at once instead of holding the player in a level without cubes, and names the file
// once a run (not again in the next game).
class LevelMapMissingTest : public LevelMapMissingFixture<PellivarFixture>
{
};

TEST_F(LevelMapMissingTest, TheGameEndsRatherThanHoldThePlayerInTheLevelAndNamesTheMapOnceARun)
{
    GamesEndCheck([this](int n) { GameStart(n, true); });
}

} // namespace
