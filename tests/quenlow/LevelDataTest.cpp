// Quenlow's level data read in its level's world, on the real data: a board bigger than its world
// is made to fit it, and the board builder places no cell outside its row; ball speeds the step
// cannot follow, a paddle offset off the board and cube templates the definition lacks are
// mended; each fault is warned once, and not again when the game sets its level up again.
#include "JSONValue.h"
#include "QuenlowTestSupport.h"
#include "SpritePlace.h"
#include "Vorn/VornCubeOpenGL.h"
#include "Vorn/VornManagerOpenGL.h"

#include <algorithm>
#include <cstdio>
#include <set>
#include <string>

using namespace Velmora;
using namespace Velmora::TestSupport;

namespace
{
std::string Number(double value)
{
    char text[32];
    snprintf(text, sizeof(text), "%.10g", value);
    return text;
}

int Lines(const std::string& text)
{
    return static_cast<int>(std::count(text.begin(), text.end(), '\n'));
}

class LevelDataTest : public QuenlowFixture
{
protected:
    // The member of level 1's "LevelData" element.
    static JSONValue* LevelMember(const char* key) { return theConsts->Get("LevelData")->Get(0)->Get(key); }
    // Level 1's data read in the loaded world, with its key set to value; the warnings.
    std::string Read(QuenlowLevelData* level, const char* key, double value)
    {
        LevelMember(key)->Set(value);
        level->Read(theConsts, 0, game.RoomGet());
        return WarningsTake();
    }
    // The board built again from the level as it stands.
    void BoardRebuild()
    {
        for (Cube* cube : game.cubes)
        {
            delete cube;
        }
        game.cubes.clear();
        game.CubesBuild();
    }
    int TemplateAt(int column, int row) const
    {
        Cube* cube = CubeAt(column, row);
        return cube && cube->vornCube ? cube->vornCube->templateNumber : -1;
    }
};

TEST_F(LevelDataTest, ABoardFitsItsWorldBesideItsBordersAndBeforeThePaddlesRow)
{
    // Level 1's world is 16 cubes wide and 24 deep: 14 columns between the borders, 23 rows
    // before the paddle's.
    GameStart(5);
    ASSERT_EQ(game.RoomGet().columns, 16);
    ASSERT_EQ(game.RoomGet().rows, 24);
    const struct
    {
        const char* key;
        double value;
        int used;
        const char* warning;
    } cases[] = {
        {"LevelWidth", 15, 14, "is 15; it must lie from 1 to 14: it reads as 14."},
        {"LevelWidth", 1e6, 14, "is 1000000; it must lie from 1 to 14: it reads as 14."},
        {"LevelWidth", 1e30, 14, "is 1e+30; it must lie from 1 to 14: it reads as 14."},
        {"LevelWidth", 2147483648.0, 14, "is 2147483648; it must lie from 1 to 14: it reads as 14."},
        {"LevelWidth", 14, 14, nullptr},
        {"LevelHeight", 256, 23, "is 256; it must lie from 4 to 23: it reads as 23."},
        {"LevelHeight", 23, 23, nullptr},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(std::string(c.key) + " " + Number(c.value));
        const double was = *LevelMember(c.key);
        QuenlowLevelData level;
        const std::string warnings = Read(&level, c.key, c.value);
        LevelMember(c.key)->Set(was);
        EXPECT_EQ(std::string(c.key) == "LevelWidth" ? level.levelWidth : level.levelHeight, c.used);
        if (!c.warning)
        {
            EXPECT_EQ(warnings, "");
            continue;
        }
        EXPECT_EQ(Lines(warnings), 1) << warnings;
        EXPECT_NE(warnings.find("Constant \"LevelData/0/" + std::string(c.key) + "\" " + c.warning),
                  std::string::npos)
            << warnings;
    }
}

TEST_F(LevelDataTest, TheBoardBuilderPlacesNoCellOutsideItsRow)
{
    // Fifteen columns and their borders are 17 cells in a row of 16: the last cell of each row
    // wrapped onto the next row's first and replaced its world cube, whose game cube then held a
    // deleted cube (a use after free once a bullet or a ball hit it).
    GameStart(5);
    game.level.levelWidth = 15;
    BoardRebuild();
    VornManagerOpenGL& world = VornManagerOpenGL::instance;
    const int width = static_cast<int>(world.worldSizeInCubes.x);
    std::set<const void*> live;
    for (int i = 0; i < world.cubes.SizeGet(); i++)
    {
        live.insert(world.cubes[i]);
    }
    std::set<const void*> held;
    for (Cube* cube : game.cubes)
    {
        ASSERT_TRUE(cube->vornCube && live.count(cube->vornCube)) << "a game cube holds no cube of the world";
        EXPECT_TRUE(held.insert(cube->vornCube).second) << "two game cubes hold one cube";
    }
    // The rows are whole and start with their left border; the far border row is all border.
    const int border = QuenlowLevelData::BorderTemplateGet(game.level.borderType);
    for (int row = 0; row < game.level.levelHeight; row++)
    {
        EXPECT_EQ(TemplateAt(0, row), border) << "row " << row;
    }
    for (int column = 0; column < width; column++)
    {
        EXPECT_EQ(TemplateAt(column, 0), border) << "column " << column;
    }
    EXPECT_EQ(static_cast<int>(game.cubes.size()), width * game.level.levelHeight);
}

TEST_F(LevelDataTest, AFittedBoardIsWarnedOncePerGameAndBuiltInItsWorld)
{
    // A level too wide for its world and a row of twelve characters outside the layout table: one
    // warning each, and none when the level is set up again.
    LevelMember("LevelWidth")->Set(15);
    LevelMember("Layout")->Set(2, "~~~~~~~~~~~~");
    GameStart(5);
    const std::string warnings = WarningsTake();
    EXPECT_EQ(Lines(warnings), 2) << warnings;
    EXPECT_NE(
        warnings.find("Constant \"LevelData/0/LevelWidth\" is 15; it must lie from 1 to 14: it reads as 14."),
        std::string::npos)
        << warnings;
    EXPECT_NE(
        warnings.find("Constant \"LevelData/0/Layout/2\" holds '~' (12 times), which is not in the layout "
                      "table; they are built as floor."),
        std::string::npos)
        << warnings;
    EXPECT_EQ(game.level.levelWidth, 14);
    const int border = QuenlowLevelData::BorderTemplateGet(game.level.borderType);
    EXPECT_EQ(TemplateAt(15, 0), border);
    EXPECT_EQ(TemplateAt(15, 3), border);
    game.LevelLoad(1);
    EXPECT_EQ(WarningsTake(), "");
    EXPECT_EQ(game.level.levelWidth, 14);
    EXPECT_EQ(TemplateAt(15, 3), border);
}

TEST_F(LevelDataTest, ABallNeitherSkipsACubeOrThePaddleInOneStepNorCrawls)
{
    GameStart(5);
    const QuenlowLevelData::Room room = game.RoomGet();
    // The longest step is a chunk stretched by the speed bonus.
    EXPECT_EQ(room.stepMs,
              static_cast<float>(game.THROTTLED_UPDATE_INTERVAL) * std::max(1.0f, game.BONUS_SPEED_FACTOR));
    const float fastest = QuenlowLevelData::BallSpeedMaxGet(room);
    const float slowest = QuenlowLevelData::BallSpeedMinGet(room);
    EXPECT_LE(fastest * room.stepMs / 1000.0f, player.BoxGet().depth);
    EXPECT_LE(fastest * room.stepMs / 1000.0f, room.cubeDepth);
    EXPECT_GE(slowest, room.cubeDepth);
    const std::string bounds =
        "it must lie from " + Number(slowest) + " to " + Number(fastest) + ": it reads as ";
    const struct
    {
        const char* key;
        double value;
        float used;
    } cases[] = {
        {"BallSpeed", 1e6, fastest},
        {"MaxBallSpeed", 1e6, fastest},
        {"BallSpeed", 1e-6, slowest},
        {"MaxBallSpeed", 1e-6, slowest},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(std::string(c.key) + " " + Number(c.value));
        const double was = *LevelMember(c.key);
        QuenlowLevelData level;
        const std::string warnings = Read(&level, c.key, c.value);
        LevelMember(c.key)->Set(was);
        EXPECT_EQ(std::string(c.key) == "BallSpeed" ? level.ballSpeed : level.maxBallSpeed, c.used);
        EXPECT_EQ(Lines(warnings), 1) << warnings;
        EXPECT_NE(warnings.find("Constant \"LevelData/0/" + std::string(c.key) + "\" is " + Number(c.value) +
                                "; " + bounds + Number(c.used) + "."),
                  std::string::npos)
            << warnings;
    }
}

TEST_F(LevelDataTest, AtTheFastestSpeedItsWorldAllowsTheBallStillBouncesOffThePaddle)
{
    // In the speed bonus, from above the paddle's middle: at the bound the ball comes back up the
    // board; at 1e6 units a second it went through the paddle and was lost.
    const struct
    {
        float speed;
        bool bounces;
    } cases[] = {{0.0f, true}, {1.0e6f, false}};
    for (const auto& c : cases)
    {
        GameStart(5);
        PlayReach();
        const float speed = c.speed > 0.0f ? c.speed : QuenlowLevelData::BallSpeedMaxGet(game.RoomGet());
        SCOPED_TRACE(Number(speed));
        game.level.ballSpeed = game.level.maxBallSpeed = speed;
        game.StateSet(MainGame::STATE_SPEED);
        const Box3<float> paddle = player.BoxGet();
        BallSet(Point3<float>(player.PositionGet().x, Ball::ALTITUDE, paddle.z - 60.0f),
                Point3<float>(0, 0, speed));
        Ball* ball = game.balls.front();
        EXPECT_TRUE(
            Until([&]() { return game.state != MainGame::STATE_SPEED || ball->velocity.z < 0.0f; }, 100, 16));
        EXPECT_EQ(game.state == MainGame::STATE_SPEED && ball->velocity.z < 0.0f, c.bounces);
        GameStop();
        WarningsTake();
    }
}

TEST_F(LevelDataTest, ThePaddleKeepsToItsShareOfTheBoard)
{
    // The paddle's zone reaches from the near share of the board to the offset before its edge.
    GameStart(5);
    QuenlowLevelData::Room room = game.RoomGet();
    const float share = room.depthShare * static_cast<float>(game.level.levelHeight) * room.cubeDepth;
    const struct
    {
        float offset;
        float used;
    } cases[] = {{1.0e6f, share}, {-1.0e6f, 0.0f}, {game.PLAYER_BOTTOM_OFFSET, game.PLAYER_BOTTOM_OFFSET}};
    for (const auto& c : cases)
    {
        SCOPED_TRACE(Number(c.offset));
        room.bottomOffset = c.offset;
        QuenlowLevelData level;
        level.Read(theConsts, 0, room);
        const std::string warnings = WarningsTake();
        EXPECT_EQ(level.bottomOffset, c.used);
        EXPECT_EQ(Lines(warnings), c.offset == c.used ? 0 : 1) << warnings;
        if (c.offset != c.used)
        {
            EXPECT_NE(
                warnings.find("Constant \"PlayerBottomOffset\" is " + Number(c.offset) + "; on level 1"),
                std::string::npos)
                << warnings;
            EXPECT_NE(warnings.find("it reads as " + Number(c.used) + " there."), std::string::npos)
                << warnings;
        }
    }
}

TEST_F(LevelDataTest, ACubeTemplateTheDefinitionLacksIsWarnedOnceAndReplaced)
{
    // The definition without block 20 ('A') nor floor 120 (FloorType 3): twelve 'A's in a row and
    // more below warn once; the floor takes the first floor type there is; the blocks are floor.
    GameStart(5);
    JSONValue* templates = VornManagerOpenGL::instance.levelDefinition->Get("VornCubeTemplates");
    for (int i = 0; i < templates->SizeGet(); i++)
    {
        const int number = *templates->Get(i)->Get("Number");
        if (number == 20 || number == 120)
        {
            templates->Get(i)->Set("Number", -number);
        }
    }
    LevelMember("FloorType")->Set(3);
    LevelMember("Layout")->Set(0, "AAAAAAAAAAAA");
    LevelMember("Layout")->Set(1, "AAAAAAAAAAAA");
    QuenlowLevelData level;
    level.Read(theConsts, 0, game.RoomGet());
    const std::string warnings = WarningsTake();
    EXPECT_EQ(Lines(warnings), 2) << warnings;
    EXPECT_NE(warnings.find("Constant \"LevelData/0/FloorType\" is 3, whose cube template 120 level 1's "
                            "definition does not have: it reads as 1."),
              std::string::npos)
        << warnings;
    EXPECT_NE(warnings.find("Constant \"LevelData/0/Layout/0\" holds 'A', whose cube template 20 level 1's "
                            "definition does not have: it is built as floor."),
              std::string::npos)
        << warnings;
    EXPECT_EQ(level.floorType, 1);
    game.level = level;
    BoardRebuild();
    EXPECT_EQ(TemplateAt(1, 1), QuenlowLevelData::FloorTemplateGet(1));
    EXPECT_EQ(CubeAt(1, 1)->kind, QuenlowLevelData::KIND_FLOOR);
}
} // namespace
