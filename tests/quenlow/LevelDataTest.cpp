// Quenlow's level data read in its level's world, on the real data: a board bigger than its world
// is made to fit it, and the board builder places no cell outside its row; ball speeds the step
// cannot follow, a paddle offset off the board and cube templates the definition lacks are mended,
// a ball faster than the paddle can follow is kept and plays; a chunk, a speed bonus or a face tolerance that
// the world leaves no room is warned itself, once, in the words datacheck's module uses; blocks no ball can
// reach are named; each fault is warned once, and not again when the game sets its level up again.
#include "BotKeys.h"
#include "JSONValue.h"
#include "QuenlowConstants.h"
#include "QuenlowTestSupport.h"
#include "SpritePlace.h"
#include "Vorn/VornCubeOpenGL.h"
#include "Vorn/VornManagerOpenGL.h"
#include "WholeNumber.h"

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
    // The warnings of datacheck's module on the constants as they stand.
    std::string CheckWarnings()
    {
        WarningsTake();
        QuenlowConstants::Check(theConsts);
        return WarningsTake();
    }
    // The number of lines of text that hold part.
    static int LinesWith(const std::string& text, const std::string& part)
    {
        int count = 0;
        for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1))
        {
            count++;
        }
        return count;
    }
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
        " it must lie from " + Number(slowest) + " to " + Number(fastest) + ": it reads as ";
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
        EXPECT_EQ(warnings.find("Constant \"LevelData/0/" + std::string(c.key) + "\" is " + Number(c.value) +
                                "; with "),
                  0u)
            << warnings;
        EXPECT_NE(warnings.find(bounds + Number(c.used) + "."), std::string::npos) << warnings;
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
        const int number = WholeNumber::IntRead(templates->Get(i)->Get("Number"), "Number");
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

TEST_F(LevelDataTest, AChunkOrSpeedBonusThatLeavesABallNoSpeedIsWarnedItselfAsDatacheckWarnsIt)
{
    // Level 1's paddle is 12 deep and its cubes 32 wide: a ball moving at least a cube a second
    // must move that in a step. A chunk of 1000 ms, or 5 ms stretched a hundredfold, leaves it
    // none: that key is warned, once, and the ball speeds of the twelve levels are read as they
    // are. A chunk of 100 ms leaves the speeds room up to 80: their warnings name it.
    const struct
    {
        const char* key;
        double value;
        unsigned interval;
        float factor;
        float ballSpeed;
        const char* warning;
    } cases[] = {
        {"ThrottledUpdateInterval", 1000, 5, 1.5f, 170,
         "Constant \"ThrottledUpdateInterval\" is 1000; it leaves \"LevelData/0/BallSpeed\" no room (from 32 "
         "to "
         "12): it reads as 5.\n"},
        {"BonusSpeedFactor", 100, 5, 1.5f, 170,
         "Constant \"BonusSpeedFactor\" is 100; it leaves \"LevelData/0/BallSpeed\" no room (from 32 to 24): "
         "it "
         "reads as 1.5.\n"},
        {"ThrottledUpdateInterval", 100, 100, 1.5f, 80,
         "Constant \"LevelData/0/BallSpeed\" is 170; with \"ThrottledUpdateInterval\" 100 and "
         "\"BonusSpeedFactor\" "
         "1.5 it must lie from 32 to 80: it reads as 80.\n"},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(std::string(c.key) + " " + Number(c.value));
        JSONValue* member = theConsts->Get(c.key);
        const double was = *member;
        member->Set(c.value);
        GameStart(5);
        const std::string played = WarningsTake();
        GameStop();
        const std::string check = CheckWarnings();
        member->Set(was);
        EXPECT_EQ(game.THROTTLED_UPDATE_INTERVAL, c.interval);
        EXPECT_EQ(game.BONUS_SPEED_FACTOR, c.factor);
        EXPECT_EQ(game.level.ballSpeed, c.ballSpeed);
        // The game warns as it sets level 1 up, datacheck as it reads the twelve levels: the same
        // words, and the key warned itself only once.
        EXPECT_EQ(LinesWith(played, c.warning), 1) << played;
        EXPECT_EQ(LinesWith(check, c.warning), 1) << check;
        if (c.interval == 5)
        {
            EXPECT_EQ(Lines(played), 1) << played;
            EXPECT_EQ(Lines(check), 1) << check;
            continue;
        }
        // Every speed of every level, each naming the chunk.
        EXPECT_EQ(Lines(played), 2) << played;
        EXPECT_EQ(Lines(check), 24) << check;
        EXPECT_EQ(LinesWith(check, "with \"ThrottledUpdateInterval\" 100 and \"BonusSpeedFactor\" 1.5"), 24);
    }
}

TEST_F(LevelDataTest, ABallFasterThanThePaddleCanFollowIsKeptAndPlays)
{
    // On a board 8 deep the paddle cannot cross the board while a ball of 270 runs its depth:
    // 270 was cut to 213, though the board plays at 270; BallSpeed 1600,
    // the top the step allows, was cut the same way. Only a speed the step cannot follow is mended.
    GameStart(5);
    const float step = QuenlowLevelData::BallSpeedMaxGet(game.RoomGet());
    ASSERT_GE(step, 1600.0f);
    GameStop();
    WarningsTake();
    const struct
    {
        int height;
        const char* key;
        double value;
        float used;
        bool warned;
    } cases[] = {
        {8, "MaxBallSpeed", 270, 270.0f, false},
        {16, "BallSpeed", 1600, 1600.0f, false},
        {16, "BallSpeed", 1e6, step, true},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(std::to_string(c.height) + " deep, " + c.key + " " + Number(c.value));
        LevelMember("LevelHeight")->Set(c.height);
        LevelMember(c.key)->Set(c.value);
        GameStart(5);
        const std::string warnings = WarningsTake();
        LevelMember("LevelHeight")->Set(16);
        LevelMember("BallSpeed")->Set(170);
        LevelMember("MaxBallSpeed")->Set(270);
        EXPECT_EQ(game.level.levelHeight, c.height);
        EXPECT_EQ(std::string(c.key) == "BallSpeed" ? game.level.ballSpeed : game.level.maxBallSpeed, c.used);
        EXPECT_EQ(Lines(warnings), c.warned ? 1 : 0) << warnings;
        EXPECT_EQ(warnings.find("Constant \"LevelData/0/" + std::string(c.key) + "\" is " + Number(c.value)),
                  c.warned ? 0u : std::string::npos)
            << warnings;
        // At the speed read, a ball coming down on the paddle's middle goes back up the board.
        PlayReach();
        const float speed = c.used;
        game.level.ballSpeed = game.level.maxBallSpeed = speed;
        const Box3<float> paddle = player.BoxGet();
        Ball* ball = BallSet(Point3<float>(player.PositionGet().x, Ball::ALTITUDE, paddle.z - 60.0f),
                             Point3<float>(0, 0, speed));
        EXPECT_TRUE(
            Until([&]() { return game.state != MainGame::STATE_PLAY || ball->velocity.z < 0.0f; }, 200, 16));
        EXPECT_TRUE(game.state == MainGame::STATE_PLAY && ball->velocity.z < 0.0f);
        GameStop();
        WarningsTake();
    }
}

TEST_F(LevelDataTest, AFaceToleranceThatTakesTheMiddleOfTheFaceForItsSideIsWarnedOnce)
{
    // The paddle's box is 12 deep: a tolerance above 6 takes a ball hitting the middle of its face
    // for one hitting its side, and the ball went through (the game lost at frame 1,150 with 100).
    theConsts->Get("CollisionTolerance")->Set(100);
    GameStart(5);
    const std::string warnings = WarningsTake();
    theConsts->Get("CollisionTolerance")->Set(1.5);
    const std::string expected =
        "Constant \"CollisionTolerance\" is 100; on level 1 it must be at most 6, half the narrowest side of "
        "the paddle's and the enemies' collision boxes, or a ball hitting the middle of a face is taken for "
        "one hitting its side: it reads as 1.5.\n";
    EXPECT_EQ(warnings, expected);
    EXPECT_EQ(game.COLLISION_TOLERANCE, 1.5f);
    game.LevelLoad(1);
    EXPECT_EQ(WarningsTake(), "");
    GameStop();
    theConsts->Get("CollisionTolerance")->Set(100);
    EXPECT_EQ(LinesWith(CheckWarnings(), expected), 1);
    theConsts->Get("CollisionTolerance")->Set(1.5);

    // A ball dropped on the middle of the paddle: at the bound it bounces, at 100 it goes through.
    const struct
    {
        float tolerance;
        bool bounces;
    } cases[] = {{1.5f, true}, {6.0f, true}, {100.0f, false}};
    for (const auto& c : cases)
    {
        SCOPED_TRACE(Number(c.tolerance));
        GameStart(5);
        PlayReach();
        game.COLLISION_TOLERANCE = c.tolerance;
        const float speed = game.BallSpeedGet(0);
        Ball* ball = BallSet(Point3<float>(player.PositionGet().x, Ball::ALTITUDE, player.BoxGet().z - 40.0f),
                             Point3<float>(0, 0, speed));
        Until([&]() { return game.state != MainGame::STATE_PLAY || ball->velocity.z < 0.0f; }, 100, 16);
        EXPECT_EQ(game.state == MainGame::STATE_PLAY && ball->velocity.z < 0.0f, c.bounces);
        GameStop();
        WarningsTake();
    }
}

TEST_F(LevelDataTest, BlocksNoBallCanReachAreNamedOnce)
{
    // Indestructible blocks ('0') walling a block in, across or corner to corner, leave it out of a
    // ball's reach: the level cannot be won. A gap at a corner lets the ball in.
    const struct
    {
        std::vector<const char*> rows;
        const char* warning;
    } cases[] = {
        {{"000", "0A0", "000"},
         "Constant \"LevelData/0/Layout/1\" holds a block at column 1 that no ball can reach, walled in by "
         "indestructible blocks: the level cannot be won.\n"},
        {{"000", "0A0", "00 "}, nullptr},
        {{"AAAAAAAAAAAA", "000000000000", "A"},
         "Constant \"LevelData/0/Layout/0\" holds a block at column 0 that no ball can reach, walled in by "
         "indestructible blocks (with 11 more): the level cannot be won.\n"},
        {{"A", "0", "0"}, nullptr},
    };
    GameStart(5);
    JSONValue* layout = LevelMember("Layout");
    const int rows = layout->SizeGet();
    std::vector<std::string> was;
    for (int i = 0; i < rows; i++)
    {
        was.push_back(static_cast<const char*>(*layout->Get(i)));
    }
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.rows[0] + std::string(" ") + c.rows[1]);
        for (int i = 0; i < rows; i++)
        {
            layout->Set(i, i < static_cast<int>(c.rows.size()) ? c.rows[static_cast<size_t>(i)] : "");
        }
        QuenlowLevelData level;
        level.Read(theConsts, 0, game.RoomGet());
        WarningsTake();
        EXPECT_EQ(level.LayoutCheck(), c.warning ? 1 : 0);
        EXPECT_EQ(WarningsTake(), c.warning ? c.warning : "");
    }
    for (int i = 0; i < rows; i++)
    {
        layout->Set(i, was[static_cast<size_t>(i)].c_str());
    }
}

TEST_F(LevelDataTest, LevelDataShorterThanTheLevelListIsWarnedAlikeByTheGameAndDatacheck)
{
    JSONValue* levels = theConsts->Get("LevelData");
    JSONValue* kept = levels->Get(levels->SizeGet() - 1)->Clone(HEAP_DEFAULT);
    levels->Remove(levels->SizeGet() - 1);
    GameStart(5);
    const std::string played = WarningsTake();
    GameStop();
    const std::string check = CheckWarnings();
    levels->Add(kept);
    const std::string expected =
        "Constant \"LevelData\" holds 11 levels, fewer than the 12 of the level list; the game ends after "
        "level 11, as after the last.\n";
    EXPECT_EQ(played, expected);
    EXPECT_EQ(check, expected);
}
} // namespace
