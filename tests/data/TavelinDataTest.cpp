// Tavelin's built data against what its rules read: the floor plans of "LevelData" have a cube
// template for every letter in both worlds, every sprite template Number the game places exists
// and is drawable, the board constants agree with the board the floor plans build, no hedge stands
// where it would hide the runner at the playing area's edges, and the sound
// table, HUD animations and texts the game names are in the set. Every constant of the game's
// table is there and keeps its check, and a fault in a crafted set is reported by the table and
// by datacheck's Tavelin module alike.
#include "Bitmap.h"
#include "BitmapLoaderPNG.h"
#include "BitmapManagerDefault.h"
#include "DataTestSupport.h"
#include "File.h"
#include "FileManagerStdio.h"
#include "GameDataTestSupport.h"
#include "JSONParser.h"
#include "JSONValue.h"
#include "JSONWriter.h"
#include "Memory.h"
#include "TavelinConstants.h"
#include "TestSupport.h"
#include "WholeNumber.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <set>
#include <string>
#include <vector>

using namespace Velmora;
using namespace Velmora::TestSupport;

namespace
{
const char* const TAVELIN_TREE = VELMORA_BIN_DIR "/../share/velmora/tavelin";
const float CUBE = 8.0f;

class TavelinDataTest : public GameDataTest
{
protected:
    TavelinDataTest() : GameDataTest(TAVELIN_TREE) {}
    static std::vector<std::string> TableFaultsGet(JSONValue* consts)
    {
        return ConstTableFaultsGet<TavelinConstants>(consts);
    }
    // The element of the array whose "Number" is number, or null.
    static JSONValue* NumberFind(JSONValue* array, int number)
    {
        for (int i = 0; i < array->SizeGet(); ++i)
        {
            JSONValue* element = array->Get(i);
            if (element->ElementGet("Number") &&
                WholeNumber::IntRead(element->Get("Number"), nullptr) == number)
            {
                return element;
            }
        }
        return nullptr;
    }
};

TEST_F(TavelinDataTest, EveryFloorLetterOfBothWorldsHasItsCubeTemplate)
{
    JSONValue* consts = Document("Scripts/Consts");
    JSONValue* level = Document("Graphics/Vorn/Level1");
    JSONValue* textures = Document("Graphics/Vorn/Textures");
    ASSERT_TRUE(consts && level && textures);
    JSONValue* worlds = consts->Get("LevelData");
    ASSERT_EQ(worlds->SizeGet(), 2);
    JSONValue* cubes = level->Get("VornCubeTemplates");
    for (int world = 1; world <= 2; ++world)
    {
        JSONValue* floor = worlds->Get(world - 1)->Get("Floor");
        ASSERT_EQ(floor->SizeGet(), 14) << "world " << world;
        std::set<char> letters = {'A', 'B', 'C'}; // the rows outside the board
        for (int row = 0; row < 14; ++row)
        {
            ASSERT_EQ(floor->Get(row)->SizeGet(), 15) << "world " << world << " row " << row;
            for (int cell = 0; cell < 15; ++cell)
            {
                const char* letter = *floor->Get(row)->Get(cell);
                ASSERT_TRUE(letter && strlen(letter) == 1) << "world " << world << " row " << row;
                letters.insert(letter[0]);
            }
        }
        for (char letter : letters)
        {
            const int number = letter + 30 * world - 64;
            JSONValue* cube = NumberFind(cubes, number);
            ASSERT_NE(cube, nullptr) << "world " << world << " letter " << letter;
            EXPECT_EQ(std::string(static_cast<const char*>(*cube->Get("Name"))),
                      "CubeTemplate" + std::to_string(number));
            // Six face names, each "NULL" or a texture of the level's textures document.
            std::string faces = static_cast<const char*>(*cube->Get("Textures"));
            int count = 0;
            for (size_t start = 0; start <= faces.size(); ++count)
            {
                size_t end = faces.find('|', start);
                end = end == std::string::npos ? faces.size() : end;
                const std::string face = faces.substr(start, end - start);
                EXPECT_TRUE(face == "NULL" || textures->ElementGet(face.c_str())) << face;
                start = end + 1;
            }
            EXPECT_EQ(count, 6) << faces;
        }
    }
}

TEST_F(TavelinDataTest, EverySpriteTemplateTheGamePlacesIsDrawableAndSolid)
{
    ASSERT_NO_FATAL_FAILURE(TemplatesAndAnimationsRead(Document("Graphics/Vorn/Levels")));
    std::set<int> numbers = {20, 21, 22, 23, 24, 26, 27, 28,  29,  35,  65,  69,  70,
                             71, 72, 75, 76, 77, 78, 79, 133, 134, 138, 139, 348, 349};
    for (int number = 300; number <= 347; ++number)
    {
        numbers.insert(number); // ten flowers and two rocks, four looks each
    }
    for (int number : numbers)
    {
        DrawableTemplateExpect(byNumber.count(number) ? byNumber[number] : nullptr,
                               "template " + std::to_string(number));
    }
    DrawableTemplateExpect(byName.count("SpriteTemplate2") ? byName["SpriteTemplate2"] : nullptr,
                           "SpriteTemplate2");
    for (const char* name : {"PlayerStationary", "PlayerLeftMove", "PlayerForwardMove",
                             "PlayerFowardLeftMove", "PlayerFly", "antul", "antn", "antsw", "ants"})
    {
        EXPECT_NE(templateAnimations->ElementGet(name), nullptr) << name;
    }
}

// What changes the game reads in play: the runner's death (a small explosion where he stood)
// is large and long enough to be seen, and the floating scores carry a dark edge that stands out
// on grass.
TEST_F(TavelinDataTest, DeathsAndFloatingScoresReadInPlay)
{
    JSONValue* level = Document("Graphics/Vorn/Level1");
    JSONValue* animations = Document("Graphics/Sprites/TavelinArt");
    ASSERT_TRUE(level && animations);
    JSONValue* templates = level->Get("VornSpriteTemplates");
    JSONValue* burst = NumberFind(templates, 349);
    JSONValue* runner = NumberFind(templates, 2);
    ASSERT_TRUE(burst && runner);
    EXPECT_GE(static_cast<float>(*burst->Get("Width")), 2.0f * static_cast<float>(*runner->Get("Width")));
    JSONValue* look = animations->Get(static_cast<const char*>(*burst->Get("Sprite")));
    ASSERT_NE(look, nullptr);
    const int frames = look->Get("ImageSequence")->SizeGet();
    EXPECT_GE(frames * WholeNumber::IntRead(look->Get("FrameDuration"), nullptr), 600);

    FileManagerStdio pictures;
    ASSERT_TRUE(pictures.Init((std::string(TAVELIN_TREE) + "/Graphics/Sprites").c_str()));
    File* file = pictures.Open("TavelinScores.png", FileManager::OPEN_READ, HEAP_TEMP);
    ASSERT_NE(file, nullptr);
    Bitmap* sheet = BitmapLoaderPNG::instance.Load(file, theAllocatorDefault, HEAP_DEFAULT, HEAP_TEMP);
    pictures.Close(file);
    ASSERT_TRUE(sheet && sheet->FormatGet() == Bitmap::RGBA8);
    const unsigned char* pixels = static_cast<const unsigned char*>(sheet->DataGet());
    const int width = sheet->SizeGet().x;
    // Every opaque pixel with a see-through pixel two to its side lies on the number's edge: dark
    // there.
    for (const char* name : {"Score50", "Score100", "Score200", "Score300"})
    {
        JSONValue* score = animations->Get(name);
        ASSERT_NE(score, nullptr) << name;
        const int frame =
            WholeNumber::IntRead(score->Get("ImageSequence")->Get(score->Get("ImageSequence")->SizeGet() - 1),
                                 nullptr) -
            1;
        const int columns = width / 96;
        const int x0 = frame % columns * 96;
        const int y0 = frame / columns * 48;
        int edge = 0;
        int dark = 0;
        for (int y = y0 + 2; y < y0 + 46; ++y)
        {
            for (int x = x0 + 2; x < x0 + 94; ++x)
            {
                const unsigned char* p = pixels + (y * width + x) * 4;
                if (p[3] < 250 || (p[-8 + 3] >= 128 && p[8 + 3] >= 128))
                {
                    continue;
                }
                ++edge;
                dark += p[0] * 3 + p[1] * 6 + p[2] < 10 * 70 ? 1 : 0;
            }
        }
        ASSERT_GT(edge, 10) << name;
        EXPECT_GT(dark, edge * 8 / 10) << name;
    }
    BitmapManagerDefault::instance.Unload(sheet);
}

TEST_F(TavelinDataTest, BoardConstantsMatchTheBoardTheFloorPlansBuild)
{
    JSONValue* consts = Document("Scripts/Consts");
    JSONValue* level = Document("Graphics/Vorn/Level1");
    ASSERT_TRUE(consts && level);
    EXPECT_EQ(std::string(static_cast<const char*>(*level->Get("WorldSizeInCubes"))), "60|40");
    EXPECT_EQ(std::string(static_cast<const char*>(*level->Get("CubeSizeInUnits"))), "8|8");
    TavelinConstants record;
    {
        AlertRecorder quiet;
        ASSERT_EQ(record.ReadAll(consts), 0);
    }
    const int boardSize = record.BOARD_SIZE;
    ASSERT_TRUE(boardSize >= 2 && boardSize <= 14);
    // Board cubes: columns 3 to 15, rows 13 to BoardSize + 11; the area is (x, z, width, depth).
    const Box2<float> area = record.GAME_AREA;
    EXPECT_EQ(area.x, 3 * CUBE);
    EXPECT_EQ(area.y, 13 * CUBE);
    EXPECT_EQ(area.width, 13 * CUBE);
    EXPECT_EQ(area.height, (boardSize - 1) * CUBE);
    const float ground = record.GROUND_POSITION;
    EXPECT_EQ(ground, 0.0f); // the cube tops the game builds, and the bombs' altitude
    const Point3<float> start = record.PLAYER_STARTING_POSITION;
    EXPECT_EQ(start.y, ground);
    EXPECT_GE(start.x, area.x);
    EXPECT_LT(start.x, area.x + area.width);
    EXPECT_GE(start.z, area.y + area.height / 2); // the near half
    EXPECT_LT(start.z, area.y + area.height);
    // The camera looks from behind (+z) and above the player, also on its flights (curves inside
    // their control points): its angles, taken from ratios, cannot look toward +z.
    for (const char* key : {"CameraOffset", "CameraFlyinStartOffset", "CameraFlyinMiddleOffset",
                            "CameraFlyoutMiddleOffset", "CameraFlyoutEndOffset"})
    {
        Point3<float> offset = *consts->Get(key);
        EXPECT_GT(offset.y, 0.0f) << key;
        EXPECT_GT(offset.z, 0.0f) << key;
    }
}

TEST_F(TavelinDataTest, TheRunnerAtTheAreasEdgesIsNeverBehindAHedge)
{
    // Cubes are drawn first and hide whatever sprite stands behind them. The runner, as wide as
    // his template, reaches half his width past the playing area: the map's cubes under his
    // widest reach, from the area's first row to the grid's near edge, lie at the ground, and the
    // hedges stand beyond them. The hedges once stood beside the board and hid his outer half.
    JSONValue* consts = Document("Scripts/Consts");
    JSONValue* levels = Document("Graphics/Vorn/Levels");
    JSONValue* level = Document("Graphics/Vorn/Level1");
    ASSERT_TRUE(consts && levels && level);
    TavelinConstants record;
    {
        AlertRecorder quiet;
        ASSERT_EQ(record.ReadAll(consts), 0);
    }
    JSONValue* runner = NumberFind(level->Get("VornSpriteTemplates"), 2);
    ASSERT_NE(runner, nullptr);
    const float half = static_cast<float>(*runner->Get("Width")) / 2.0f;
    LevelMapFile map;
    ASSERT_TRUE(LevelMapLoad(levels, 1, map));
    const Box2<float> area = record.GAME_AREA;
    const float ground = record.GROUND_POSITION;
    struct Case
    {
        const char* where;
        float x;
        bool hedge; // the cubes at x rise above the ground
    } const cases[] = {
        {"the runner's left side at the area's left edge", area.x - half, false},
        {"the runner's right side at the area's right edge", area.x + area.width + half - 0.01f, false},
        {"a cube further left", area.x - half - CUBE, true},
        {"a cube further right", area.x + area.width + half + CUBE, true},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.where);
        const int column = map.CellOf(c.x, area.y).first;
        for (int row = map.CellOf(c.x, area.y).second; row < map.rows; ++row)
        {
            const std::vector<float>& tops = map.tops[static_cast<size_t>(column + row * map.columns)];
            const float top = *std::max_element(tops.begin(), tops.end());
            EXPECT_EQ(map.At(column, row) != 0 && top > ground, c.hedge)
                << "column " << column << ", row " << row << ": top " << top;
        }
    }
}

TEST_F(TavelinDataTest, SoundsHudAnimationsAndTextsTheGameNamesExist)
{
    FilesExpect("Sounds/",
                {"BombExplode",  "BonusLevelStart", "BugExplode",      "ExtraLife",    "GameOver",
                 "GameStart",    "LevelWin",        "MenuEnter",       "Pause",        "PlayerExplode",
                 "PlayerJump",   "RoachAppear",     "SideRoachAppear", "SpiderAppear", "WeaponBoomerang",
                 "WeaponDouble", "WeaponGet",       "WeaponMissle",    "WeaponNormal", "WeaponTriple"},
                ".wav");
    NumberedFilesExpect("Music/Background", 7, ".snd");
    for (const char* particles : {"LevelUpSparkle", "Plop", "WeaponSphereSparkle"})
    {
        EXPECT_TRUE(FileCheck(std::string("Graphics/Sprites/Particles/") + particles + ".json")) << particles;
    }
    JSONValue* layerSprites = Document("Graphics/GUI/MainGame/Sprites");
    JSONValue* hudSprites = Document("Graphics/Sprites/MainGame");
    JSONValue* text = Document("Text/English/Text");
    ASSERT_TRUE(layerSprites && hudSprites && text);
    for (const char* name : {"FireNormal", "FireMissle", "FireTriple", "FireFlamethrower", "FireTripleSide",
                             "OneShipShine", "TwoShipsShine", "ThreeShipsShine"})
    {
        EXPECT_NE(layerSprites->ElementGet(name), nullptr) << name;
        EXPECT_NE(hudSprites->ElementGet(name), nullptr) << name;
    }
    for (const char* key : {"Level", "Extra", "Life", "Bonus", "Start", "World", "Clear"})
    {
        EXPECT_NE(text->ElementGet(key), nullptr) << key;
    }
}

TEST_F(TavelinDataTest, EveryConstantOfTheGamesTableIsThereAndKeepsItsCheck)
{
    JSONValue* consts = Document("Scripts/Consts");
    ASSERT_TRUE(consts);
    EXPECT_EQ(TableFaultsGet(consts), std::vector<std::string>());
}

TEST_F(TavelinDataTest, FaultsInACraftedSetAreReportedByTheTableAndByDatacheck)
{
    // The built set without "PlayerMaxVelocity", with a board of 20 rows, with one world only,
    // a floor letter without a cube template and the wasp's sprite template 78 numbered 0, as a
    // set of its own named like Tavelin's.
    JSONValue* consts = Document("Scripts/Consts");
    JSONValue* level = Document("Graphics/Vorn/Level1");
    ASSERT_TRUE(consts && level);
    NumberFind(level->Get("VornSpriteTemplates"), 78)->Set("Number", 0);
    consts->Remove("PlayerMaxVelocity");
    consts->Set("BoardSize", 20);
    consts->Get("LevelData")->Remove(1);
    consts->Get("LevelData")->Get(0)->Get("Floor")->Get(1)->Set(3, "Z");
    TemporaryFolder folder;
    const std::string set = folder.PathGet() + "tavelin/";
    ASSERT_EQ(CommandRun("cp -r " + std::string(TAVELIN_TREE) + " " + set), 0);
    FileManagerStdio setFiles;
    ASSERT_TRUE(setFiles.Init((set + "Scripts").c_str()));
    JSONWriter writer;
    ASSERT_TRUE(writer.Save("Consts", &setFiles, consts, "  ", HEAP_DEFAULT));
    FileManagerStdio vornFiles;
    ASSERT_TRUE(vornFiles.Init((set + "Graphics/Vorn").c_str()));
    ASSERT_TRUE(writer.Save("Level1", &vornFiles, level, "  ", HEAP_DEFAULT));
    EXPECT_EQ(TableFaultsGet(consts), (std::vector<std::string>{"BoardSize", "PlayerMaxVelocity"}));

    DatacheckWarningsExpect(
        set,
        {"Scripts/Consts.json: engine warning: Constant \"BoardSize\" is 20",
         "Scripts/Consts.json: engine warning: Constant \"PlayerMaxVelocity\" is missing",
         "Scripts/Consts.json: engine warning: Constant \"LevelData\" holds 1 world; the game plays 2, the "
         "others stay empty.",
         "Scripts/Consts.json: engine warning: World 1: no cube template 56 for the floor letter 'Z'; no "
         "cube is placed.",
         "Graphics/Vorn/Level1.json: engine warning: Level 1's definition has no sprite template of Number "
         "78 "
         "in \"VornSpriteTemplates\", which the game makes in play: those sprites are not made."});
}
} // namespace
