// Quenlow's built data against what its rules read: every constant of the game's table is there in
// its form and the values agree (a chunk short enough for the face tests, a paddle wider and deeper
// than the tolerance, room for the nine-ball bonus); every level of the level list has its
// "LevelData" entry, an empty map that holds its board and ball area, a layout of known characters
// drawn within the board with blocks to break, a free paddle zone and floor for the enemies, and the
// levels grow harder; the camera's flights after a lost ball keep the board in view the right way
// round; the first level lets a first game score; a fault in a crafted set is reported by the table and by
// datacheck's Quenlow module alike; the templates, animations, layers, effects, sounds, tunes and texts the
// game names are in the set.
#include "DataTestSupport.h"
#include "FileManagerStdio.h"
#include "GameDataTestSupport.h"
#include "JSONParser.h"
#include "JSONValue.h"
#include "JSONWriter.h"
#include "Memory.h"
#include "QuenlowConstants.h"
#include "QuenlowLevelData.h"
#include "TestSupport.h"
#include "WholeNumber.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <string>
#include <vector>

using namespace Velmora;
using namespace Velmora::TestSupport;

namespace
{
const char* const QUENLOW_TREE = VELMORA_BIN_DIR "/../share/velmora/quenlow";
const int PADDLE = 1;
const int BALL = 3;
const int BULLET = 5;
const int BOOM = 20;

// The board the game builds for a level: the template of every cell (0 where it puts none).
std::vector<std::vector<int>> BoardGet(const QuenlowLevelData& level)
{
    const int width = level.levelWidth + 2;
    std::vector<std::vector<int>> board(level.levelHeight, std::vector<int>(width, 0));
    const int border = QuenlowLevelData::BorderTemplateGet(level.borderType);
    for (int column = 0; column < width; ++column)
    {
        board[0][column] = border;
    }
    for (int row = 1; row < level.levelHeight; ++row)
    {
        board[row][0] = board[row][width - 1] = border;
        const bool drawn = row - 1 < level.layout->SizeGet() &&
                           level.layout->Get(row - 1)->_valueType == JSONValue::TYPE_STRING;
        const std::string text = drawn ? static_cast<const char*>(*level.layout->Get(row - 1)) : "";
        for (int column = 1; column <= level.levelWidth; ++column)
        {
            const int character = column - 1 < static_cast<int>(text.size()) ? text[column - 1] : ' ';
            board[row][column] = QuenlowLevelData::LayoutTemplateGet(character, level.floorType);
        }
    }
    return board;
}

class QuenlowDataTest : public GameDataTest
{
protected:
    QuenlowDataTest() : GameDataTest(QUENLOW_TREE) {}
    // The sprite templates of the parent definition by Number.
    std::map<int, JSONValue*> SpriteTemplatesGet(JSONValue* levels)
    {
        std::map<int, JSONValue*> found;
        JSONValue* templates = DefinitionGet(levels, 1, "VornSpriteTemplates");
        for (int i = 0; i < templates->SizeGet(); ++i)
        {
            const int number = WholeNumber::IntRead(templates->Get(i)->Get("Number"), "Number");
            EXPECT_EQ(found.count(number), 0u) << "two templates of Number " << number;
            found[number] = templates->Get(i);
        }
        return found;
    }
};

TEST_F(QuenlowDataTest, ConstantsHaveEveryKeyInItsFormAndAgree)
{
    JSONValue* consts = Document("Scripts/Consts");
    JSONValue* levels = Document("Graphics/Vorn/Levels");
    ASSERT_TRUE(consts && levels);
    QuenlowConstants record;
    ConstantsWholeExpect(consts, record);
    // Every bonus can be drawn while one ball is in play: the nine-ball bonus needs room for nine more.
    EXPECT_GE(record.BALL_MAX_COUNT, 10);
    // The face tests tell the paddle's far face from its sides only on a box wider and deeper
    // than twice the tolerance.
    std::map<int, JSONValue*> sprites = SpriteTemplatesGet(levels);
    ASSERT_TRUE(sprites.count(PADDLE) && sprites.count(BALL));
    const Box3<float> paddle = BoxGet(sprites[PADDLE]);
    EXPECT_GT(paddle.width, 2.0f * record.COLLISION_TOLERANCE);
    EXPECT_GT(paddle.depth, 2.0f * record.COLLISION_TOLERANCE);
    // A chunk moves the fastest ball less than the paddle's depth and its own box.
    const Box3<float> ball = BoxGet(sprites[BALL]);
    for (int i = 0; i < QuenlowLevelData::CountGet(consts); ++i)
    {
        QuenlowLevelData level;
        {
            AlertRecorder quiet;
            ASSERT_EQ(level.Read(consts, i), 0);
        }
        const float step =
            level.maxBallSpeed * static_cast<float>(record.THROTTLED_UPDATE_INTERVAL) / 1000.0f;
        EXPECT_LT(step, paddle.depth) << "level " << i + 1;
        EXPECT_LT(step, ball.depth) << "level " << i + 1;
    }
    // The camera looks along -z from behind the paddle and above, also zoomed and on its flights
    // into play; the ghost and the helper guard the board in front of the paddle.
    for (const Point3<float>& offset : {record.CAMERA_OFFSET, record.CAMERA_ZOOM_OFFSET})
    {
        EXPECT_GT(offset.y, 0.0f);
        EXPECT_GT(offset.z, 0.0f);
    }
    EXPECT_LT(record.CAMERA_LOOK_AT_OFFSET.z, 0.0f);
    EXPECT_GT(record.CAMERA_FLYIN_START_OFFSET.y, record.CAMERA_OFFSET.y);
    EXPECT_LT(record.PLAYER_GHOST_OFFSET.z, 0.0f);
    EXPECT_LT(record.PLAYER_HELPER_OFFSET.z, record.PLAYER_GHOST_OFFSET.z);
    EXPECT_LE(record.PLAYER_WEAPON_FIRE_INTERVAL, record.BONUS_WEAPON_STATE_TIME / 10);
}

TEST_F(QuenlowDataTest, FlightsAfterALostBallKeepTheBoardInViewTheRightWayRound)
{
    // A lost ball flies the camera out from the play view (the death flight) and back in (the
    // fly-in). Each point of both curves lies in front of the board and above it, within a small
    // angle of the play view, so the board is never seen from its far side or swung round; the
    // two flights are short.
    JSONValue* consts = Document("Scripts/Consts");
    ASSERT_NE(consts, nullptr);
    QuenlowConstants record;
    {
        AlertRecorder quiet;
        ASSERT_EQ(record.ReadAll(consts), 0);
    }
    const Point3<float> play = record.CAMERA_OFFSET;
    const struct
    {
        const char* key;
        Point3<float> offset;
    } points[] = {{"CameraFlyinStartOffset", record.CAMERA_FLYIN_START_OFFSET},
                  {"CameraFlyinMiddleOffset", record.CAMERA_FLYIN_MIDDLE_OFFSET},
                  {"CameraDeathMiddleOffset", record.CAMERA_DEATH_MIDDLE_OFFSET},
                  {"CameraDeathEndOffset", record.CAMERA_DEATH_END_OFFSET}};
    const float MAX_DEGREES = 20.0f;
    for (const auto& point : points)
    {
        SCOPED_TRACE(point.key);
        const Point3<float>& p = point.offset;
        EXPECT_GT(p.y, 0.0f);
        EXPECT_GT(p.z, 0.0f);
        const float cosine = (p.x * play.x + p.y * play.y + p.z * play.z) /
                             std::sqrt((p.x * p.x + p.y * p.y + p.z * p.z) *
                                       (play.x * play.x + play.y * play.y + play.z * play.z));
        EXPECT_GT(cosine, std::cos(MAX_DEGREES / 180.0f * 3.14159265f));
    }
    EXPECT_LE(record.CAMERA_DEATH_DURATION + record.CAMERA_FLYIN_DURATION, 2500u);
}

TEST_F(QuenlowDataTest, FaultsInACraftedSetAreReportedByTheTablesAndByDatacheck)
{
    // The built constants without "PlayerMaxVelocity", with a chunk of 0 ms, floor type 5 on
    // level 3, a board of three rows and fifteen columns (its world has room for fourteen) on
    // level 1 and a letter outside the layout table on level 2, as a set of its own named like
    // Quenlow's, with the built levels.
    const std::string text = FileRead(std::string(QUENLOW_TREE) + "/Scripts/Consts.json");
    std::string crafted = MemberEdit(text, "PlayerMaxVelocity", nullptr);
    crafted = MemberEdit(crafted, "ThrottledUpdateInterval", "0");
    crafted = MemberEdit(crafted, "FloorType", "5", "3", true);
    crafted = MemberEdit(crafted, "LevelHeight", "3", "", true);
    crafted = MemberEdit(crafted, "LevelWidth", "15", "", true);
    crafted = TextReplace(crafted, "\"  MM    MM  \"", "\"  MM    MZ  \"");
    ASSERT_NE(crafted.find("\"ThrottledUpdateInterval\": 0"), std::string::npos);
    ASSERT_NE(crafted.find("MZ"), std::string::npos);
    TemporaryFolder folder;
    const std::string set = folder.PathGet() + "quenlow/";
    JSONValue* consts = CraftedConstsLoad(set, crafted);
    ASSERT_TRUE(consts);
    std::filesystem::create_directories(set + "Graphics");
    std::filesystem::copy(std::string(QUENLOW_TREE) + "/Graphics/Vorn", set + "Graphics/Vorn",
                          std::filesystem::copy_options::recursive);
    EXPECT_EQ(ConstTableFaultsGet<QuenlowConstants>(consts),
              (std::vector<std::string>{"PlayerMaxVelocity", "ThrottledUpdateInterval"}));
    {
        AlertRecorder quiet;
        QuenlowConstants record;
        EXPECT_EQ(record.ReadAll(consts), 2);
        EXPECT_EQ(record.PLAYER_MAX_VELOCITY, 440.0f); // its safe value, warned
        EXPECT_EQ(record.THROTTLED_UPDATE_INTERVAL, 5u);
        QuenlowLevelData level;
        EXPECT_EQ(level.Read(consts, 0), 1); // 15 columns are no fault without a world
        EXPECT_EQ(level.levelHeight, 4);     // the least a board can have
        EXPECT_EQ(level.LayoutCheck(), 1);   // its rows do not fit
    }

    DatacheckWarningsExpect(
        set,
        {"Scripts/Consts.json: engine warning: Constant \"PlayerMaxVelocity\" is missing",
         "Scripts/Consts.json: engine warning: Constant \"ThrottledUpdateInterval\" is 0; it must be "
         "above 0: it reads "
         "as 5.",
         "Scripts/Consts.json: engine warning: Constant \"LevelData/0/LevelHeight\" is 3",
         "Scripts/Consts.json: engine warning: Constant \"LevelData/0/LevelWidth\" is 15; it must lie from 1 "
         "to 14: it reads as 14.",
         "Scripts/Consts.json: engine warning: Constant \"LevelData/2/FloorType\" is 5",
         "Scripts/Consts.json: engine warning: Constant \"LevelData/1/Layout/1\" holds 'Z'"});
}

TEST_F(QuenlowDataTest, DatacheckMendsOnlyABallSpeedTheStepCannotFollow)
{
    // The built set with level 1's board 8 deep, where the paddle cannot cross the board while a
    // ball of 270 runs its depth (the board plays), and level 2's ball at a million units a second,
    // which passes cubes and the paddle in one step: only the latter is named.
    JSONValue* consts = Document("Scripts/Consts");
    ASSERT_TRUE(consts);
    consts->Get("LevelData")->Get(0)->Set("LevelHeight", 8);
    ASSERT_EQ(static_cast<double>(*consts->Get("LevelData")->Get(0)->Get("MaxBallSpeed")), 270.0);
    consts->Get("LevelData")->Get(1)->Set("BallSpeed", 1e6);
    TemporaryFolder folder;
    const std::string set = folder.PathGet() + "quenlow/";
    ASSERT_EQ(CommandRun("cp -r " + std::string(QUENLOW_TREE) + " " + set), 0);
    FileManagerStdio setFiles;
    ASSERT_TRUE(setFiles.Init((set + "Scripts").c_str()));
    JSONWriter writer;
    ASSERT_TRUE(writer.Save("Consts", &setFiles, consts, "  ", HEAP_DEFAULT));
    std::string output;
    EXPECT_EQ(CommandRun(std::string(VELMORA_BIN_DIR) + "/datacheck " + set + " 2>&1", &output), 1);
    EXPECT_NE(
        output.find("Scripts/Consts.json: engine warning: Constant \"LevelData/1/BallSpeed\" is 1000000; "
                    "with \"ThrottledUpdateInterval\""),
        std::string::npos)
        << output;
    EXPECT_EQ(output.find("LevelData/0/"), std::string::npos) << output;
    EXPECT_NE(output.find("datacheck: 1 problem in"), std::string::npos) << output;
}

TEST_F(QuenlowDataTest, EveryLevelHasItsDataAnEmptyMapHoldingItsBoardBlocksToBreakAndRoomToPlay)
{
    JSONValue* consts = Document("Scripts/Consts");
    JSONValue* levels = Document("Graphics/Vorn/Levels");
    ASSERT_TRUE(consts && levels);
    QuenlowConstants constants;
    {
        AlertRecorder quiet;
        ASSERT_EQ(constants.ReadAll(consts), 0);
    }
    const int count = WholeNumber::IntRead(levels->Get("LevelCount"), "LevelCount");
    EXPECT_GE(count, 10);
    EXPECT_EQ(levels->Get("Levels")->SizeGet(), count);
    ASSERT_EQ(consts->Get("LevelData")->SizeGet(), count);
    const std::set<int> cubes = CubeTemplatesGet(levels);
    std::set<int> used;
    for (int n = 1; n <= count; ++n)
    {
        SCOPED_TRACE("level " + std::to_string(n));
        QuenlowLevelData level;
        {
            AlertRecorder quiet;
            ASSERT_EQ(level.Read(consts, n - 1), 0);
            EXPECT_EQ(level.LayoutCheck(), 0);
        }
        // The map holds no cube nor sprite (the game builds the board) and has room for it.
        LevelMapFile map;
        ASSERT_TRUE(LevelMapLoad(levels, n, map));
        EmptyLevelMapExpect(levels, n, map);
        EXPECT_GE(map.columns, level.levelWidth + 2);
        EXPECT_GE(map.rows, level.levelHeight);

        // Every cube the board needs has its template; there are blocks to break.
        const std::vector<std::vector<int>> board = BoardGet(level);
        int blocks = 0;
        for (const std::vector<int>& row : board)
        {
            for (int number : row)
            {
                EXPECT_TRUE(cubes.count(number)) << "cube template " << number;
                used.insert(number);
                const QuenlowLevelData::CubeKind kind = QuenlowLevelData::CubeKindGet(number);
                blocks += kind == QuenlowLevelData::KIND_BREAKABLE || kind == QuenlowLevelData::KIND_TWO_HIT;
            }
        }
        EXPECT_GT(blocks, 0);
        EXPECT_EQ(QuenlowLevelData::CubeKindGet(QuenlowLevelData::FloorTemplateGet(level.floorType)),
                  QuenlowLevelData::KIND_FLOOR);

        // The paddle has room near the open edge, with no cube in its share of the board.
        const float cube = static_cast<Point2<float>>(*DefinitionGet(levels, n, "CubeSizeInUnits")).x;
        const float depth = level.levelHeight * cube;
        const float zoneStart = (1.0f - constants.PLAYER_BOUNDS_DEPTH_PERCENT) * depth - cube;
        EXPECT_GT(constants.PLAYER_BOUNDS_DEPTH_PERCENT * depth - constants.PLAYER_BOTTOM_OFFSET, 0.0f);
        for (int row = std::max(1, static_cast<int>(zoneStart / cube)); row < level.levelHeight; ++row)
        {
            for (int column = 1; column <= level.levelWidth; ++column)
            {
                EXPECT_EQ(QuenlowLevelData::CubeKindGet(board[row][column]), QuenlowLevelData::KIND_FLOOR)
                    << "row " << row << " column " << column;
            }
        }
        // Enemies find flat floor on the rows they spawn on (1 to LevelHeight - 3).
        bool spawnable = false;
        for (int row = 1; row <= level.levelHeight - 3; ++row)
        {
            for (int column = 1; column <= level.levelWidth; ++column)
            {
                spawnable = spawnable || (board[row][column] >= 100 && board[row][column] <= 139);
            }
        }
        EXPECT_TRUE(spawnable);
        // Enemies move (their integer speed is not 0) and bonuses drop.
        EXPECT_GE(level.enemySpeed, 10);
        EXPECT_GT(level.bonusPercentage, 0);
        EXPECT_GE(level.maxBallSpeed, level.ballSpeed);
    }
    // Every block, floor and border template is played on some level.
    for (int number : cubes)
    {
        EXPECT_TRUE(used.count(number)) << "cube template " << number << " is on no board";
    }
}

TEST_F(QuenlowDataTest, LevelsGrowHarderAndBringEveryEnemy)
{
    JSONValue* consts = Document("Scripts/Consts");
    ASSERT_NE(consts, nullptr);
    const int count = consts->Get("LevelData")->SizeGet();
    ASSERT_GE(count, 2);
    QuenlowLevelData previous;
    int armoured[2] = {0, 0};
    bool enemies = false;
    for (int i = 0; i < count; ++i)
    {
        SCOPED_TRACE("level " + std::to_string(i + 1));
        QuenlowLevelData level;
        {
            AlertRecorder quiet;
            ASSERT_EQ(level.Read(consts, i), 0);
        }
        enemies = enemies || level.maxEnemies > 0;
        if (i > 0)
        {
            EXPECT_GE(level.ballSpeed, previous.ballSpeed);
            EXPECT_GE(level.maxBallSpeed, previous.maxBallSpeed);
            EXPECT_LE(level.bonusPercentage, previous.bonusPercentage);
            EXPECT_GE(level.maxEnemies, previous.maxEnemies);
            EXPECT_LE(level.enemyFrequency, previous.enemyFrequency);
            EXPECT_GE(level.enemySpeed, previous.enemySpeed);
        }
        if (i == 0 || i == count - 1)
        {
            for (const std::vector<int>& row : BoardGet(level))
            {
                for (int number : row)
                {
                    armoured[i == 0 ? 0 : 1] +=
                        QuenlowLevelData::CubeKindGet(number) == QuenlowLevelData::KIND_TWO_HIT;
                }
            }
        }
        previous = level;
    }
    EXPECT_GT(armoured[1], armoured[0]);
    EXPECT_GT(previous.ballSpeed, 0.0f);
    EXPECT_TRUE(enemies);
}

TEST_F(QuenlowDataTest, AFirstGameScoresOnTheFirstLevel)
{
    // Blocks score nothing: the first level brings an enemy within a few seconds of play, and on
    // average its blocks drop at least two of the three point bonuses (every bonus is drawn while
    // fewer than BallMaxCount - 9 balls are in play).
    JSONValue* consts = Document("Scripts/Consts");
    ASSERT_NE(consts, nullptr);
    QuenlowLevelData level;
    {
        AlertRecorder quiet;
        ASSERT_EQ(level.Read(consts, 0), 0);
    }
    EXPECT_GE(level.maxEnemies, 1);
    EXPECT_LE(level.enemyFrequency * 10, 6000);
    int blocks = 0;
    for (const std::vector<int>& row : BoardGet(level))
    {
        for (int number : row)
        {
            const QuenlowLevelData::CubeKind kind = QuenlowLevelData::CubeKindGet(number);
            blocks += kind == QuenlowLevelData::KIND_BREAKABLE || kind == QuenlowLevelData::KIND_TWO_HIT;
        }
    }
    const int POINT_BONUSES = 3;
    const int BONUSES = 16;
    EXPECT_GE(blocks * level.bonusPercentage * POINT_BONUSES, 2 * 100 * BONUSES) << blocks << " blocks";
}

TEST_F(QuenlowDataTest, EveryTemplateAndAnimationTheGameNamesIsDrawable)
{
    JSONValue* levels = Document("Graphics/Vorn/Levels");
    JSONValue* consts = Document("Scripts/Consts");
    ASSERT_TRUE(levels && consts);
    std::map<int, JSONValue*> sprites = SpriteTemplatesGet(levels);
    templateAnimations = ParentSpritesGet(levels);
    ASSERT_NE(templateAnimations, nullptr);
    JSONValue* animations = templateAnimations;
    auto check = [&](int number, const char* name)
    {
        const std::string what = "template " + std::to_string(number);
        ASSERT_TRUE(sprites.count(number)) << what;
        JSONValue* sprite = sprites[number];
        if (name)
        {
            EXPECT_STREQ(static_cast<const char*>(*sprite->Get("Name")), name);
        }
        DrawableTemplateExpect(sprite, what);
    };
    const std::pair<int, const char*> named[] = {
        {PADDLE, "Paddle"}, {BALL, "Ball"}, {BULLET, "Bullet"}, {BOOM, "Boom"}};
    for (const auto& entry : named)
    {
        check(entry.first, entry.second);
    }
    for (int number = 11; number <= 15; ++number)
    {
        check(number, nullptr);
    }
    for (int number = 101; number <= 116; ++number)
    {
        check(number, nullptr);
    }
    // The helper is made by name, under a Number no rule classifies.
    int helpers = 0;
    for (const auto& entry : sprites)
    {
        if (std::string(static_cast<const char*>(*entry.second->Get("Name"))) == "Helper")
        {
            helpers++;
            const int number = entry.first;
            EXPECT_FALSE(number == PADDLE || number == BALL || number == BULLET || number == BOOM ||
                         Within(number, 10, 15) || Within(number, 101, 116))
                << number;
            check(number, "Helper");
        }
    }
    EXPECT_EQ(helpers, 1);

    // The ball lies on the floor's level and above it, so flat floor never stops it while a
    // halved block does; its box ends at its foot and reaches towards -z, so that a ball put on
    // the paddle's far face does not overlap the paddle while a ball entering a block's cell from
    // either side touches the block. A bullet flies above the floor.
    float cube = 0.0f;
    {
        const Point2<float> size = *DefinitionGet(levels, 1, "CubeSizeInUnits");
        cube = size.x;
    }
    const Box3<float> ball = BoxGet(sprites[BALL]);
    EXPECT_GE(ball.y, 0.0f);
    EXPECT_LT(ball.y + 0.1f, cube / 2);
    EXPECT_LE(ball.z + ball.depth, 0.0f);
    EXPECT_GT(ball.z + ball.depth, -1.0f);
    const Box3<float> bullet = BoxGet(sprites[BULLET]);
    EXPECT_GT(bullet.y + 1.0f, 0.0f);
    EXPECT_LT(bullet.y + 1.0f, cube / 2);

    for (const char* name : {"Paddle", "Fire", "Glue", "Ball", "BadBall", "Helper", "Bullet"})
    {
        EXPECT_NE(animations->ElementGet(name), nullptr) << name;
    }
    // The rules retire a flash when its animation ends.
    JSONValue* boom = animations->ElementGet(static_cast<const char*>(*sprites[BOOM]->Get("Sprite")));
    ASSERT_NE(boom, nullptr);
    EXPECT_EQ(std::string(static_cast<const char*>(*boom->Get("PlayType"))), "OneShot");
    EXPECT_GT(boom->Get("ImageSequence")->SizeGet(), 1);
    // Every bonus looks like no other.
    std::set<std::string> looks;
    for (int number = 101; number <= 116; ++number)
    {
        looks.insert(static_cast<const char*>(*sprites[number]->Get("Sprite")));
    }
    EXPECT_EQ(looks.size(), 16u);

    // Cube templates: named by Number, six faces each from the textures document, every kind there.
    JSONValue* cubes = DefinitionGet(levels, 1, "VornCubeTemplates");
    JSONValue* textures =
        Document("Graphics/" + std::string(static_cast<const char*>(*levels->Get("ParentTextureFile"))));
    ASSERT_TRUE(cubes && textures);
    const std::set<int> numbers = CubeTemplatesCheck(cubes, textures);
    std::vector<int> needed = {1, 100, 110, 120, 130, 140};
    for (int number = 20; number <= 33; ++number)
    {
        needed.push_back(number);
    }
    for (int number = 49; number <= 57; ++number)
    {
        needed.push_back(number);
    }
    for (int number : needed)
    {
        EXPECT_TRUE(numbers.count(number)) << "cube template " << number;
    }
}

TEST_F(QuenlowDataTest, LayersEffectsSoundsTunesAndTextsTheGameNamesExist)
{
    JSONValue* mainGame = Document("Graphics/GUI/MainGame/Widgets");
    ASSERT_NE(mainGame, nullptr);
    for (const char* path : {"LevelText", "ScorePanel.ScoreText", "LivesPanel.LivesText", "QuitButton"})
    {
        EXPECT_NE(WidgetFind(mainGame, path), nullptr) << path;
    }
    // The lives label shows its layout text until the lives first change.
    JSONValue* lives = WidgetFind(mainGame, "LivesPanel.LivesText");
    ASSERT_NE(lives, nullptr);
    EXPECT_STREQ(static_cast<const char*>(*lives->Get("Text")), "3");
    PauseLayersExpect();
    // Loaded by whole path, not through the graphics folders.
    EffectsExpect("Graphics/Vorn/Particles/",
                  {"BrickExplodeEffect", "EnemyDieEffect", "BonusCollectEffect", "LastBrickEffect"});
    // The game's sound table, in the spellings it loads them by.
    FilesExpect("Sounds/",
                {"Bonus", "DestroyBlock", "DowngradeBlock", "EnemyExplode", "ExtraLife", "GameOver",
                 "GameStart", "GetWeapon", "HitPaddle", "IndestructableBlock", "PlatformExplode", "Weapon",
                 "WinLevel"},
                ".wav");
    NumberedFilesExpect("Music/Music", 7, ".snd");
    EXPECT_TRUE(FileCheck("Graphics/Interface/TitleLogo.png"));
    // "Level" is a format of exactly one integer, the level's number.
    JSONValue* text = Document("Text/English/Text");
    ASSERT_NE(text, nullptr);
    TextFormatsExpect(text, {{"Level", "i"}});
    LoadedAtStartExpect({"MainGame", "Pause", "ConfirmQuit", "Sounds/MenuChange"});
}
} // namespace
