// Selvane's data against what its rules read. The constants table keeps "Level", "Difficulty"
// and "CubeSize" usable whatever a set holds: each value out of its range is mended, warned with
// its key, and counted, by the game and by datacheck's Selvane module alike. The built set has
// every key with the menu's starting choices, a camera that sees the whole board lit and never
// looks along a level plane, five levels whose well lies flat under the board with no scenery on
// it, the six jewel templates a cell wide with their preview animations, the layers, buttons and
// widgets the menu and the game screen find by path, and the sounds, tunes, effects and texts
// the game names.
#include "DataTestSupport.h"
#include "Debug.h"
#include "FileManagerStdio.h"
#include "GameDataTestSupport.h"
#include "JSONParser.h"
#include "JSONValue.h"
#include "Memory.h"
#include "SelvaneConstants.h"
#include "TestSupport.h"
#include "WholeNumber.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <string>
#include <vector>

using namespace Velmora;
using namespace Velmora::TestSupport;

namespace
{
// A constants document holding every key of the table in its form, with "Level" 2,
// "Difficulty" 2, "CubeSize" 8 and "BlockVelocityMultiplier" 1.
class SelvaneConstantsDocument
{
public:
    SelvaneConstantsDocument()
    {
        document.Init(HEAP_DEFAULT);
        document.ObjectSet();
        SelvaneConstants record;
        for (const ConstKey& entry : record.KeysGet())
        {
            switch (entry.kind)
            {
                case ConstKind::POINT:
                    document.Set(entry.key, "1|2|3");
                    break;
                case ConstKind::TEXT:
                    document.Set(entry.key, "Fonts/Game");
                    break;
                case ConstKind::MEMBER:
                    document.ObjectSet(entry.key);
                    break;
                default:
                    document.Set(entry.key, 2);
                    break;
            }
        }
        document.Set("CubeSize", 8);
        document.Set("BlockVelocityMultiplier", 1);
    }
    ~SelvaneConstantsDocument() { document.Deinit(); }

    JSONValue document;
};

std::string Joined(const std::vector<std::string>& lines)
{
    std::string text;
    for (const std::string& line : lines)
    {
        text += line;
    }
    return text;
}

TEST(SelvaneConstantsTest, LevelDifficultyAndCubeSizeOutOfRangeAreMendedWithAWarningNamingTheKey)
{
    QuibMemoryInit();
    struct Case
    {
        const char* key;
        int value; // set into the document; INT_MIN removes the key
        int level, difficulty, cubeSize;
        int faults;
        const char* warning;
        // The levels of the level list (0: not known).
        int levelsListed = 0;
    };
    const int REMOVED = -2147483647 - 1;
    const Case cases[] = {
        {"Level", 1, 1, 2, 8, 0, ""},
        {"Level", 5, 5, 2, 8, 0, ""},
        {"Level", 0, 1, 2, 8, 1, "Constant \"Level\" is 0; it must lie from 1 to 5: it reads as 1."},
        {"Level", 6, 5, 2, 8, 1, "Constant \"Level\" is 6; it must lie from 1 to 5: it reads as 5."},
        {"Level", REMOVED, 1, 2, 8, 1, "Constant \"Level\" is missing; it reads as 1."},
        // A level list of two: the game screen once closed at once, saying nothing.
        {"Level", 5, 2, 2, 8, 1,
         "Constant \"Level\" is 5; with the level list's 2 levels it must lie from 1 to 2: it reads as 2.",
         2},
        {"Level", 9, 2, 2, 8, 1,
         "Constant \"Level\" is 9; with the level list's 2 levels it must lie from 1 to 2: it reads as 2.",
         2},
        {"Level", 2, 2, 2, 8, 0, "", 2},
        {"Level", 5, 5, 2, 8, 0, "", 7},
        {"Difficulty", 3, 2, 3, 8, 0, ""},
        {"Difficulty", -1, 2, 1, 8, 1,
         "Constant \"Difficulty\" is -1; it must lie from 1 to 3: it reads as 1."},
        {"Difficulty", 4, 2, 3, 8, 1,
         "Constant \"Difficulty\" is 4; it must lie from 1 to 3: it reads as 3."},
        {"Difficulty", REMOVED, 2, 2, 8, 1, "Constant \"Difficulty\" is missing; it reads as 2."},
        {"CubeSize", 1, 2, 2, 1, 0, ""},
        {"CubeSize", 0, 2, 2, 16, 1, "Constant \"CubeSize\" is 0; it must be above 0: it reads as 16."},
        {"CubeSize", -8, 2, 2, 16, 1, "Constant \"CubeSize\" is -8; it must be above 0: it reads as 16."},
        {"CubeSize", REMOVED, 2, 2, 16, 1, "Constant \"CubeSize\" is missing; it reads as 16."},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(std::string(c.key) + " " + std::to_string(c.value));
        SelvaneConstantsDocument consts;
        if (c.value == REMOVED)
        {
            consts.document.Remove(c.key);
        }
        else
        {
            consts.document.Set(c.key, c.value);
        }
        SelvaneConstants record;
        record.levelsListed = c.levelsListed;
        AlertRecorder alerts;
        LogRecorder log;
        log.Start();
        EXPECT_EQ(record.ReadAll(&consts.document), c.faults);
        const std::string warnings = log.Take();
        log.Stop();
        EXPECT_EQ(record.LEVEL, c.level);
        EXPECT_EQ(record.DIFFICULTY, c.difficulty);
        EXPECT_EQ(record.CUBE_SIZE, c.cubeSize);
        EXPECT_EQ(DebugWarningEncounteredCheck(), c.faults > 0);
        EXPECT_EQ(warnings.empty(), c.faults == 0) << warnings;
        EXPECT_NE(warnings.find(c.warning), std::string::npos) << warnings;
        // Datacheck's module counts the same faults (its level list is the game data's).
        if (c.levelsListed == 0)
        {
            EXPECT_EQ(SelvaneConstants::Check(&consts.document), c.faults);
        }
    }
    DebugWarningEncounteredReset();
}

// Speeds and cell sizes that locked the game: columns that never arrived, stages that slowed the
// columns down until they stood still, a board out of the camera's reach. Each reads as a value the
// rules can use, with one warning naming the key, the value and the bound; the first stage's columns
// then cross the board within two minutes, and no stage's are slower. Fast columns are no fault:
// the column falls a cell at a time.
TEST(SelvaneConstantsTest, SpeedsAndCellSizesThatLockedTheGameReadAsUsableValuesWithOneWarning)
{
    QuibMemoryInit();
    struct Case
    {
        const char* key;
        double value;
        double multiplier;
        int cubeSize;
        float start;
        float multiplierRead;
        const char* warning; // "" for none
    };
    // The fixture: start 2, cells of 8 units (the slowest first stage 0.8 units a second).
    const Case cases[] = {
        {"BlockVelocityZStart", 1e-6, 0, 8, 0.8f, 0,
         "Constant \"BlockVelocityZStart\" is 1e-06; with \"BlockVelocityMultiplier\" 0 the first stage's "
         "columns fall 1e-06 units a second, and they must fall at least 0.8 (0.1 cells of \"CubeSize\" 8 a "
         "second): it reads as 0.8."},
        {"BlockVelocityZStart", 0.01, 0, 8, 0.8f, 0, "Constant \"BlockVelocityZStart\" is 0.01; with"},
        {"BlockVelocityZStart", 0.01, 0.5, 8, 0.3f, 0.5f,
         "the first stage's columns fall 0.51 units a second"},
        // The stages add what the start lacks; far beyond the old top speed.
        {"BlockVelocityZStart", 1e-6, 1, 8, 1e-6f, 1, ""},
        {"BlockVelocityZStart", 1e6, 1e6, 8, 1e6f, 1e6f, ""},
        {"BlockVelocityMultiplier", -3, -3, 8, 2, 0,
         "Constant \"BlockVelocityMultiplier\" is -3; it must be at least 0, or the columns slow down stage "
         "by stage until they stand still: it reads as 0."},
        {"BlockVelocityMultiplier", -1e30, -1e30, 8, 2, 4, "Constant \"BlockVelocityMultiplier\" is -1e+30"},
        {"CubeSize", 1e6, 1, 16, 2, 1,
         "Constant \"CubeSize\" is 1000000; it must be at most 60: it reads as 16."},
        {"CubeSize", 61, 1, 16, 2, 1, "Constant \"CubeSize\" is 61; it must be at most 60: it reads as 16."},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(std::string(c.key) + " " + std::to_string(c.value));
        SelvaneConstantsDocument consts;
        consts.document.Set("BlockVelocityMultiplier", c.multiplier);
        consts.document.Set(c.key, c.value);
        SelvaneConstants record;
        AlertRecorder alerts;
        LogRecorder log;
        log.Start();
        const int faults = *c.warning ? 1 : 0;
        EXPECT_EQ(record.ReadAll(&consts.document), faults);
        const std::string warnings = log.Take();
        log.Stop();
        EXPECT_NE(warnings.find(c.warning), std::string::npos) << warnings;
        EXPECT_EQ(std::count(warnings.begin(), warnings.end(), '\n'), faults) << warnings;
        EXPECT_EQ(record.CUBE_SIZE, c.cubeSize);
        EXPECT_FLOAT_EQ(record.BLOCK_VELOCITY_Z_START, c.start);
        EXPECT_FLOAT_EQ(record.BLOCK_VELOCITY_MULTIPLIER, c.multiplierRead);
        // Datacheck's module counts the same fault.
        EXPECT_EQ(SelvaneConstants::Check(&consts.document), faults);
        // The first stage's columns cross the board's 12 rows within two minutes, and later stages
        // are no slower: every column arrives.
        const float first = record.StageSpeedGet(SelvaneConstants::STAGE_FIRST);
        EXPECT_LE(12.0f * static_cast<float>(record.CUBE_SIZE) / first, 120.0f * 1.0001f);
        EXPECT_GE(record.StageSpeedGet(1000000), first);
    }
    DebugWarningEncounteredReset();
}

TEST(SelvaneConstantsTest, EveryKeyIsReadIntoItsField)
{
    QuibMemoryInit();
    SelvaneConstantsDocument consts;
    consts.document.Set("CameraOffset", "0|40|90");
    consts.document.Set("CameraFlyinDuration", 2500);
    consts.document.Set("BlockVelocityZStart", 12.5f);
    consts.document.Set("BlocksToClearStart", 14);
    consts.document.Set("GameFont", "Fonts/Jewel");
    SelvaneConstants record;
    AlertRecorder alerts;
    EXPECT_EQ(record.ReadAll(&consts.document), 0) << Joined(alerts.alerts);
    std::vector<std::string> keys;
    for (const ConstKey& entry : record.KeysGet())
    {
        keys.push_back(entry.key);
    }
    EXPECT_EQ(keys, (std::vector<std::string>{"CameraStartPosition",
                                              "CameraHeightDefault",
                                              "CameraFlyinDuration",
                                              "CameraFlyoutDuration",
                                              "CameraLookAtOffset",
                                              "CameraOffset",
                                              "CameraFlyinStartOffset",
                                              "CameraFlyinMiddleOffset",
                                              "CameraFlyoutMiddleOffset",
                                              "CameraFlyoutEndOffset",
                                              "Level",
                                              "CubeSize",
                                              "BlocksToClearStart",
                                              "BlockVelocityZStart",
                                              "BlockVelocityMultiplier",
                                              "PlayerScoreScroll",
                                              "PlayerScoreScaleRate",
                                              "PlayerScoreMaximumScaleOffset",
                                              "GameFont",
                                              "TextTransition",
                                              "Difficulty"}));
    EXPECT_EQ(record.CAMERA_OFFSET.y, 40.0f);
    EXPECT_EQ(record.CAMERA_OFFSET.z, 90.0f);
    EXPECT_EQ(record.CAMERA_FLYOUT_END_OFFSET.x, 1.0f);
    EXPECT_EQ(record.CAMERA_FLYIN_DURATION, 2500u);
    EXPECT_EQ(record.BLOCK_VELOCITY_Z_START, 12.5f);
    EXPECT_EQ(record.BLOCKS_TO_CLEAR_START, 14);
    EXPECT_STREQ(record.GAME_FONT, "Fonts/Jewel");
    EXPECT_TRUE(record.TEXT_TRANSITION && record.TEXT_TRANSITION->ObjectCheck());
}

const char* const SELVANE_TREE = VELMORA_BIN_DIR "/../share/velmora/selvane";
const int BOARD_COLUMNS = 8;
const int BOARD_ROWS = 12;
const int LEVELS = 5;

class SelvaneDataTest : public GameDataTest
{
protected:
    SelvaneDataTest() : GameDataTest(SELVANE_TREE) {}
    SelvaneConstants ConstantsRead()
    {
        SelvaneConstants record;
        AlertRecorder quiet;
        EXPECT_EQ(record.ReadAll(Document("Scripts/Consts")), 0);
        EXPECT_FALSE(DebugWarningEncounteredCheck());
        return record;
    }
};

float Distance(const Point3<float>& a, const Point3<float>& b)
{
    return std::sqrt((a.x - b.x) * (a.x - b.x) + (a.y - b.y) * (a.y - b.y) + (a.z - b.z) * (a.z - b.z));
}

Point3<float> Sum(const Point3<float>& a, const Point3<float>& b)
{
    return Point3<float>(a.x + b.x, a.y + b.y, a.z + b.z);
}

TEST_F(SelvaneDataTest, ConstantsHoldEveryKeyTheMenusStartingChoicesAndACameraThatSeesTheBoard)
{
    JSONValue* consts = Document("Scripts/Consts");
    ASSERT_NE(consts, nullptr);
    EXPECT_EQ(ConstTableFaultsGet<SelvaneConstants>(consts), std::vector<std::string>());
    const SelvaneConstants record = ConstantsRead();
    // Until the menu writes them: the first world on normal.
    EXPECT_EQ(record.LEVEL, 1);
    EXPECT_EQ(record.DIFFICULTY, 2);
    EXPECT_TRUE(record.TEXT_TRANSITION && record.TEXT_TRANSITION->ObjectCheck());
    EXPECT_TRUE(LoadingScreenFilesGet().count(record.GAME_FONT)) << record.GAME_FONT;
    // The camera looks down on the board from the front; the angle of a look along a level plane
    // (the same depth for eye and target) has no value, on the fly-in as at rest.
    EXPECT_GT(record.CAMERA_OFFSET.y, 0.0f);
    EXPECT_GT(record.CAMERA_OFFSET.z, 0.0f);
    for (const Point3<float>& offset : {record.CAMERA_FLYIN_START_OFFSET, record.CAMERA_FLYIN_MIDDLE_OFFSET,
                                        record.CAMERA_FLYOUT_MIDDLE_OFFSET, record.CAMERA_FLYOUT_END_OFFSET})
    {
        EXPECT_GT(offset.y, 0.0f);
        EXPECT_NE(offset.z, 0.0f);
    }
    EXPECT_GT(record.BLOCKS_TO_CLEAR_START, 0);
    EXPECT_GE(record.BLOCK_VELOCITY_MULTIPLIER, 0.0f);
}

TEST_F(SelvaneDataTest, EveryLevelLaysAFlatWellUnderTheBoardClearOfSceneryAndLitFromTheCamera)
{
    const SelvaneConstants record = ConstantsRead();
    JSONValue* levels = Document("Graphics/Vorn/Levels");
    ASSERT_NE(levels, nullptr);
    ASSERT_EQ(WholeNumber::IntRead(levels->Get("LevelCount"), nullptr), LEVELS);
    ASSERT_EQ(levels->Get("Levels")->SizeGet(), LEVELS);
    const float c = static_cast<float>(record.CUBE_SIZE);
    // Where the camera stands while the column moves from the first column to the last (its pan).
    const Point3<float> base = Sum(record.CAMERA_START_POSITION, record.CAMERA_LOOK_AT_OFFSET);
    std::vector<Point3<float>> eyes;
    for (float k : {-2.05f, 4.95f})
    {
        Point3<float> eye = Sum(base, record.CAMERA_OFFSET);
        eye.x += k;
        eyes.push_back(eye);
    }
    for (int n = 1; n <= LEVELS; ++n)
    {
        SCOPED_TRACE("level " + std::to_string(n));
        const Point2<float> size = *DefinitionGet(levels, n, "WorldSizeInCubes");
        const Point2<float> cubeSize = *DefinitionGet(levels, n, "CubeSizeInUnits");
        LevelMapFile map;
        ASSERT_TRUE(map.Load(std::string(SELVANE_TREE) + "/Graphics/" +
                             LevelFileGet(levels, n, "ChildMap", "ParentMapFile") + ".map"));
        ASSERT_EQ(map.columns, static_cast<int>(size.x));
        ASSERT_EQ(map.rows, static_cast<int>(size.y));
        ASSERT_EQ(static_cast<float>(map.cube), cubeSize.x);
        // The well: a cube at height 0 under every cell of the board and the rim in front of it.
        ASSERT_EQ(cubeSize.x, c);
        ASSERT_GE(map.columns, BOARD_COLUMNS + 3);
        ASSERT_GE(map.rows, BOARD_ROWS + 1);
        for (int row = 0; row <= BOARD_ROWS; ++row)
        {
            for (int column = 2; column < 2 + BOARD_COLUMNS; ++column)
            {
                ASSERT_NE(map.At(column, row), 0) << column << " " << row;
                for (float top : map.tops[column + row * map.columns])
                {
                    ASSERT_EQ(top, 0.0f) << column << " " << row;
                }
            }
        }
        // No scenery stands among the blocks.
        for (const LevelMapFile::Sprite& sprite : map.sprites)
        {
            const bool onBoard =
                sprite.x > 2 * c && sprite.x < (2 + BOARD_COLUMNS) * c && sprite.z < (BOARD_ROWS + 1) * c;
            EXPECT_FALSE(onBoard) << "sprite " << sprite.number << " at " << sprite.x << " " << sprite.z;
            EXPECT_TRUE(sprite.number < 10 || sprite.number > 15) << "a jewel in the map";
        }
        // Every block stays out of the distance fade: the board's far corners and top edge are nearer
        // to the camera than the fade's start.
        const float fadeFrom = *DefinitionGet(levels, n, "FadeFromDistance");
        const float fadeTo = *DefinitionGet(levels, n, "FadeToDistance");
        EXPECT_GT(fadeTo, fadeFrom);
        for (const Point3<float>& eye : eyes)
        {
            for (float x : {2 * c, (2 + BOARD_COLUMNS) * c})
            {
                for (float z : {c, BOARD_ROWS * c})
                {
                    EXPECT_LT(Distance(eye, Point3<float>(x, c, z)), fadeFrom) << x << " " << z;
                }
            }
        }
        JSONValue* background = DefinitionGet(levels, n, "VornScrollingBackground");
        ASSERT_NE(background, nullptr);
        const std::string picture = static_cast<const char*>(*background->Get("Filename"));
        EXPECT_TRUE(TreeFileCheck(SELVANE_TREE, "Graphics/" + picture + ".img")) << picture;
    }
}

TEST_F(SelvaneDataTest, TheSixJewelsAreACellWideWithTheirPreviewAnimationsInEveryLevel)
{
    const SelvaneConstants record = ConstantsRead();
    JSONValue* levels = Document("Graphics/Vorn/Levels");
    ASSERT_NE(levels, nullptr);
    for (int n = 1; n <= LEVELS; ++n)
    {
        SCOPED_TRACE("level " + std::to_string(n));
        JSONValue* animations =
            Document("Graphics/" + LevelFileGet(levels, n, "ChildSprite", "ParentSpriteFile"));
        ASSERT_NE(animations, nullptr);
        JSONValue* templates = DefinitionGet(levels, n, "VornSpriteTemplates");
        for (int colour = 0; colour < 6; ++colour)
        {
            SCOPED_TRACE("colour " + std::to_string(colour));
            const std::string preview = "block_" + std::to_string(colour + 1);
            ASSERT_NE(animations->ElementGet(preview.c_str()), nullptr);
            JSONValue* found = nullptr;
            for (int i = 0; i < templates->SizeGet(); ++i)
            {
                if (WholeNumber::IntRead(templates->Get(i)->Get("Number"), nullptr) == 10 + colour)
                {
                    EXPECT_EQ(found, nullptr) << "two templates with one Number";
                    found = templates->Get(i);
                }
            }
            ASSERT_NE(found, nullptr);
            const char* animation = *found->Get("Sprite");
            ASSERT_TRUE(animation && animations->ElementGet(animation));
            EXPECT_EQ(WholeNumber::IntRead(found->Get("Transparency"), nullptr), 100);
            // A block fills its cell: the game places it by half its width.
            EXPECT_EQ(static_cast<float>(*found->Get("Width")), static_cast<float>(record.CUBE_SIZE));
            EXPECT_GT(static_cast<float>(*found->Get("Height")), 0.0f);
        }
    }
}

TEST_F(SelvaneDataTest, TheMenuAndGameScreenFindTheirLayersButtonsAndWidgets)
{
    struct Path
    {
        const char* layer;
        const char* widget;
        const char* type;
    };
    const Path paths[] = {
        {"MainMenuHome", "MenuPanel.Play", "PressButton"},
        {"MainMenuHome", "MenuPanel.Setup", "PressButton"},
        {"MainMenuHome", "MenuPanel.Help", "PressButton"},
        {"MainMenuHome", "MenuPanel.HighScores", "PressButton"},
        {"MainMenuHome", "MenuPanel.Exit", "PressButton"},
        {"LevelSelect", "MenuPanel.LevelOne", "PressButton"},
        {"LevelSelect", "MenuPanel.LevelTwo", "PressButton"},
        {"LevelSelect", "MenuPanel.LevelThree", "PressButton"},
        {"LevelSelect", "MenuPanel.LevelFour", "PressButton"},
        {"LevelSelect", "MenuPanel.LevelFive", "PressButton"},
        {"DifficultySelect", "MenuPanel.Easy", "PressButton"},
        {"DifficultySelect", "MenuPanel.Normal", "PressButton"},
        {"DifficultySelect", "MenuPanel.Hard", "PressButton"},
        {"MainGame", "ScorePanel.ScoreText", "Label"},
        {"MainGame", "BlocksLeftPanel.BlocksLeftText", "Label"},
        {"MainGame", "LevelPanel.LevelText", "Label"},
        {"MainGame", "NextBlockPanel.NextBlock1", "Sprite"},
        {"MainGame", "NextBlockPanel.NextBlock2", "Sprite"},
        {"MainGame", "NextBlockPanel.NextBlock3", "Sprite"},
        {"MainGame", "QuitButton", "PressButton"},
        {"Pause", "MenuPanel.Continue", "PressButton"},
        {"Pause", "MenuPanel.Quit", "PressButton"},
        {"ConfirmQuit", "MenuPanel.Yes", "PressButton"},
        {"ConfirmQuit", "MenuPanel.No", "PressButton"},
    };
    for (const Path& path : paths)
    {
        SCOPED_TRACE(std::string(path.layer) + "." + path.widget);
        JSONValue* layer = Document(std::string("Graphics/GUI/") + path.layer + "/Widgets");
        ASSERT_NE(layer, nullptr);
        JSONValue* widget = WidgetFind(layer, path.widget);
        ASSERT_NE(widget, nullptr);
        EXPECT_EQ(std::string(static_cast<const char*>(*widget->Get("Type"))), path.type);
    }
    // The menu's own layer carries no buttons: the three layers above it do.
    JSONValue* mainMenu = Document("Graphics/GUI/MainMenu/Widgets");
    ASSERT_NE(mainMenu, nullptr);
    for (const char* name : {"Play", "Setup", "Help", "HighScores", "Exit"})
    {
        EXPECT_EQ(WidgetFind(mainMenu, name), nullptr) << name;
    }
    // The preloaded layers, the game's layers and the menu's press sound are loaded at start-up.
    LoadedAtStartExpect({"MainMenu", "MainMenuHome", "LevelSelect", "DifficultySelect", "MainGame", "Pause",
                         "ConfirmQuit", "Sounds/MenuChange"});
}

TEST_F(SelvaneDataTest, SoundsTunesEffectsAndTextsTheGameNamesExist)
{
    for (const char* sound : {"BlocksMatch", "ChangeBlockOrder", "GameOver", "GameStart", "LevelWin",
                              "MenuEnter", "MoveBlock", "Pause", "PlaceBlock", "MenuChange"})
    {
        EXPECT_TRUE(TreeFileCheck(SELVANE_TREE, std::string("Sounds/") + sound + ".wav")) << sound;
    }
    for (const char* tune : {"MainMenu", "Mine", "ZenGarden", "Hummingbird", "Alien", "Sea"})
    {
        EXPECT_TRUE(TreeFileCheck(SELVANE_TREE, std::string("Music/") + tune + ".snd")) << tune;
    }
    EffectsExpect("Graphics/Sprites/Particles/", {"LevelUpSparkle", "Plop", "Plop2", "Plop3"});
    EXPECT_NE(Document("Graphics/Sprites/MainGame"), nullptr);
    // The texts the game formats: used as arguments, so they hold no conversion of their own.
    JSONValue* text = Document("Text/English/Text");
    ASSERT_NE(text, nullptr);
    for (const char* key : {"Stage", "BlocksLeft", "Game", "Over"})
    {
        ASSERT_NE(text->ElementGet(key), nullptr) << key;
        const std::string value = static_cast<const char*>(*text->Get(key));
        EXPECT_FALSE(value.empty()) << key;
        EXPECT_EQ(value.find('%'), std::string::npos) << key;
    }
}

TEST_F(SelvaneDataTest, ChoicesAndSpeedsOutOfRangeAndAMissingCellSizeAreReportedByDatacheck)
{
    // The built constants with a level past a level list of two, a difficulty out of range, no
    // "CubeSize" and columns that would never arrive, as a set of its own named like Selvane's.
    const std::string text = FileRead(std::string(SELVANE_TREE) + "/Scripts/Consts.json");
    std::string crafted = MemberEdit(text, "Level", "5");
    crafted = MemberEdit(crafted, "Difficulty", "0");
    crafted = MemberEdit(crafted, "CubeSize", nullptr);
    crafted = MemberEdit(crafted, "BlockVelocityZStart", "1e-6");
    crafted = MemberEdit(crafted, "BlockVelocityMultiplier", "0");
    ASSERT_NE(crafted, text);
    TemporaryFolder folder;
    const std::string set = folder.PathGet() + "selvane/";
    FileWriteMaking(set + "Scripts/Consts.json", crafted);
    FileWriteMaking(set + "Graphics/Vorn/Levels.json", R"({"LevelCount": 2, "Levels": [{}, {}]})");
    DatacheckWarningsExpect(
        set,
        {"Scripts/Consts.json: engine warning: Constant \"Level\" is 5; with the level list's 2 levels it "
         "must lie from 1 to 2: it reads as 2.",
         "Scripts/Consts.json: engine warning: Constant \"Difficulty\" is 0; it must lie from 1 to 3: "
         "it reads as 1.",
         "Scripts/Consts.json: engine warning: Constant \"CubeSize\" is missing; it reads as 16.",
         "Scripts/Consts.json: engine warning: Constant \"BlockVelocityZStart\" is 1e-06; with "
         "\"BlockVelocityMultiplier\" 0 the first stage's columns fall 1e-06 units a second, and they "
         "must fall at least 1.6 (0.1 cells of \"CubeSize\" 16 a second): it reads as 1.6."});
}
} // namespace
