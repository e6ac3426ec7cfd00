// Level loading: the level list, child documents, the map and its refusals, the grid queries,
// the update's removals and the distance fade.
#include "JSONParser.h"
#include "JSONValue.h"
#include "SpriteManager.h"
#include "SpriteResourceFile.h"
#include "VornTestSupport.h"
#include "Vorn/VornCubeOpenGL.h"
#include "Vorn/VornMovingCube.h"
#include "Vorn/VornSprite.h"
#include "WholeNumber.h"

#include <algorithm>
#include <cstring>
#include <limits>

using namespace Velmora;
using namespace Velmora::TestSupport;

namespace
{
class VornLevelTest : public TestSupport::VornFixture
{
};

// Pins down what a complete level looks like, as the other tests rely on these cells and sprites.
// The grid is stored row by row, so with 4 columns cell 6 is row 1 * 4 + column 2, and an empty
// cell keeps its slot as a null pointer.
TEST_F(VornLevelTest, StandardLevelBuildsGridSpritesAndStartPoint)
{
    StandardLevelLoad();
    EXPECT_EQ(world.levelCount, 2);
    EXPECT_EQ(world.currentLevel, 1);
    EXPECT_EQ(world.worldSizeInCubes, Point2<float>(4, 3));
    EXPECT_EQ(world.cubeSizeInUnits, Point2<float>(8, 8));
    EXPECT_EQ(world.farPlaneDistance, 500.0f);
    EXPECT_EQ(world.nearPlaneDistance, 1.0f);
    // ASSERT rather than EXPECT, since the lines below index the grid and would read past its end
    // if it were shorter.
    ASSERT_EQ(world.cubes.SizeGet(), 12);
    EXPECT_EQ(world.cubes[5], nullptr) << "'.' is an empty cell";
    ASSERT_NE(world.cubes[6], nullptr);
    EXPECT_STREQ(world.cubes[6]->templateName, "CubeTemplate2");
    EXPECT_EQ(world.cubes[6]->templateNumber, 32);
    EXPECT_NE(dynamic_cast<VornMovingCube*>(world.cubes[7]), nullptr) << "a template with Movement";
    EXPECT_EQ(dynamic_cast<VornMovingCube*>(world.cubes[0]), nullptr);
    // Cell 6 is column 2, row 1: x 16..24, z 8..16, its top rising from 8 (left) to 16 (right).
    EXPECT_EQ(world.cubes[6]->vertices[0], Point3<float>(16, 8, 16));
    EXPECT_EQ(world.cubes[6]->vertices[2], Point3<float>(24, 16, 8));
    // The box is held as a corner and a size, not as two corners: it starts at x 16, y 0, z 8 and
    // measures 8 wide, 16 high and 8 deep. Its height is the highest point of the sloping top.
    EXPECT_EQ(world.cubes[6]->bounds, Box3<float>(16, 0, 8, 8, 16, 8));
    // Mood sprites come before the map's sprites.
    ASSERT_EQ(world.sprites.SizeGet(), 3);
    EXPECT_STREQ(world.sprites[0]->templateName, "Rock");
    EXPECT_EQ(world.sprites[0]->position, Point2<float>(0, 0)) << "a mood sprite stays at the origin";
    EXPECT_STREQ(world.sprites[1]->templateName, "Hero");
    EXPECT_EQ(world.sprites[1]->position, Point2<float>(12, 8));
    EXPECT_EQ(world.sprites[1]->depth, 20.0f);
    EXPECT_FALSE(world.sprites[1]->flipX);
    EXPECT_TRUE(world.sprites[2]->flipX && world.sprites[2]->flipY) << "flags 0x0101";
    // The three skills are folded into one decimal number, 1 * 100 + 2 * 10 + 3, so that one
    // comparison covers their values and their order.
    int skills[3] = {world.sprites[1]->skills[0], world.sprites[1]->skills[1], world.sprites[1]->skills[2]};
    EXPECT_EQ(skills[0] * 100 + skills[1] * 10 + skills[2], 123);
    // The start point (2, 1) in cubes is the middle of cell 6, on its top at its centre (12).
    EXPECT_EQ(world.playerStartPoint, Point3<float>(20, 12, 12));
}

// Level 2 has child documents for its definition and textures. A member the child names wins, one
// it leaves out comes from the parent, while the sprite file and the map of the child are used in
// place of the parent's.
TEST_F(VornLevelTest, ChildDocumentsMergeOverTheParentsAndReplaceNames)
{
    StandardLevelSet();
    DocumentSet("Vorn/Def2", R"({"CubeSizeInUnits": "20|30", "NearPlaneDistance": 2})");
    DocumentSet("Vorn/Textures2", R"({"Grass": "Pics/Grass"})");
    // The child map fills only the two opposite corners, cells 0 and 11. Its cube of 10 differs
    // from both numbers of the child definition's 20|30, so the checks below can tell which source
    // each size came from.
    MapSet("Vorn/Map2", "columns 4\nrows 3\ncube 10\nlegend A 1 top 4 bottom 0\ngrid\nA...\n....\n...A\n");
    world.Init();
    ASSERT_TRUE(world.LevelLoad(2));
    EXPECT_STREQ(world.levelSpriteFile, "Sprites/World2");
    EXPECT_STREQ(world.levelMapFile, "Vorn/Map2");
    EXPECT_EQ(world.nearPlaneDistance, 2.0f) << "the child's member";
    EXPECT_EQ(world.farPlaneDistance, 500.0f) << "the parent's member";
    EXPECT_TRUE(world.levelTextures->Get("Grass")->_valueType == JSONValue::TYPE_STRING);
    // The map's cube sets the cubes' width and depth; the collision depth keeps the definition's,
    // and the two sizes are named once.
    EXPECT_EQ(world.cubeSizeInUnits, Point2<float>(10, 10));
    EXPECT_EQ(world.defaultCollisionDepth, 30.0f);
    EXPECT_EQ(
        LogCount("Map file \"Vorn/Map2.map\": its cube 10 is not the level definition's CubeSizeInUnits "
                 "20|30; the world's cubes are 10|10"),
        1);
    EXPECT_NE(world.CubeGet(11), nullptr);
    EXPECT_EQ(world.sprites.SizeGet(), 1) << "only the mood sprite: the child map has none";
}

// A refused load does not leave the previous level standing: the old level is taken down before
// the new number is judged. The test walks both ends of a two-level list, then a level whose
// number is valid but whose map is absent.
TEST_F(VornLevelTest, LevelNumbersOutsideTheListLeaveNoLevel)
{
    StandardLevelLoad();
    EXPECT_FALSE(world.LevelLoad(0));
    EXPECT_EQ(world.cubes.SizeGet(), 0);
    EXPECT_EQ(world.levelDefinition, nullptr);
    EXPECT_FALSE(world.LevelLoad(3));
    EXPECT_TRUE(world.LevelLoad(1));
    // The number is set by hand without loading level 2, so that NextLevelLoad steps from the last
    // listed level to 3, which is past the end.
    world.currentLevel = 2;
    EXPECT_FALSE(world.NextLevelLoad());
    EXPECT_EQ(world.currentLevel, 3) << "the number changes before it is checked";
    EXPECT_EQ(world.sprites.SizeGet(), 0);
    // Level 2's child documents are missing: the parents stand in, and its map is not found,
    // which refuses the level (named once a run, however often the level is tried).
    LogClear();
    EXPECT_FALSE(world.PreviousLevelLoad());
    EXPECT_EQ(world.currentLevel, 2);
    EXPECT_FALSE(world.LevelReload());
    EXPECT_EQ(world.currentLevel, 2);
    EXPECT_EQ(LogCount("Map file not found: \"Vorn/Map2.map\"\n"), 1) << LogGet();
    EXPECT_EQ(world.levelDefinition, nullptr);
}

// Init survives without a level list and reports the missing document itself. A later LevelLoad
// gives its own message, and the second attempt in the same run adds nothing.
TEST_F(VornLevelTest, MissingLevelListGivesNoLevels)
{
    world.Init();
    EXPECT_EQ(world.levelCount, 0);
    EXPECT_EQ(LogCount("Vorn/Levels"), 1);
    LogClear();
    EXPECT_FALSE(world.LevelLoad(1));
    EXPECT_FALSE(world.LevelLoad(1));
    EXPECT_EQ(LogGet(), "No level can be loaded: no level list \"Vorn/Levels\"\n") << "once a run";
}

// LevelCount is taken from the list when it is a usable whole number, otherwise from the length of
// the Levels array, and is 0 when neither gives a level. A count larger than the array is kept and
// only warned about.
TEST_F(VornLevelTest, LevelCountFallsBackToTheLevelsArrayAndACountTheListGetsWrongIsWarned)
{
    struct Case
    {
        const char* list;
        int count;
        const char* warning; // "" for none
    };
    // The large numbers probe the conversion to int. 4294967297 is 2^32 + 1 and would wrap to 1 in
    // 32 bits, and 2147483648 is one more than an int holds. 9007199254740993 is 2^53 + 1, which a
    // double cannot represent, so it can only be quoted correctly from the digits in the file. 0.5
    // is refused, not rounded.
    const Case cases[] = {
        {R"({"LevelCount": 3})", 3, ""},
        {R"({"LevelCount": 2, "Levels": [{}, {}]})", 2, ""},
        {R"({"Levels": [{}, {}]})", 2, ""},
        {R"({"ParentDefFile": "Vorn/Def"})", 0, "LevelCount not defined in Vorn/Levels\n"},
        {R"({"Levels": []})", 0, "Vorn/Levels lists no level; no level can be played\n"},
        // Once no level at all, and the game ended without a word.
        {R"({"LevelCount": 0, "Levels": [{}, {}, {}, {}, {}]})", 5,
         "LevelCount 0 in Vorn/Levels is below 1; it reads as 5, the levels listed\n"},
        {R"({"LevelCount": -4, "Levels": [{}]})", 1,
         "LevelCount -4 in Vorn/Levels is below 1; it reads as 1, the levels listed\n"},
        {R"({"LevelCount": -4})", 0,
         "LevelCount -4 in Vorn/Levels is below 1 and no level is listed; no level can be played\n"},
        // Levels past the list are made of the parent files alone, as written.
        {R"({"LevelCount": 3, "Levels": [{}, {}]})", 3,
         "LevelCount 3 in Vorn/Levels is more than the 2 levels listed; level 3 is made of the parent files "
         "alone\n"},
        {R"({"LevelCount": 1e9, "Levels": [{}, {}, {}, {}, {}]})", 1000000000,
         "LevelCount 1000000000 in Vorn/Levels is more than the 5 levels listed; levels 6 to 1000000000 are "
         "made of the parent files alone\n"},
        // A number that is no count of levels is refused as none, quoted as the file holds it.
        {R"({"LevelCount": 4294967297, "Levels": [{}, {}, {}, {}, {}]})", 5,
         "LevelCount 4294967297 in Vorn/Levels is not a count from 1 to 2147483647; it reads as 5, the "
         "levels "
         "listed\n"},
        {R"({"LevelCount": 2147483648, "Levels": [{}, {}]})", 2,
         "LevelCount 2147483648 in Vorn/Levels is not a count from 1 to 2147483647; it reads as 2, the "
         "levels "
         "listed\n"},
        {R"({"LevelCount": 9007199254740993, "Levels": [{}]})", 1,
         "LevelCount 9007199254740993 in Vorn/Levels is not a count from 1 to 2147483647; it reads as 1, the "
         "levels listed\n"},
        {R"({"LevelCount": 0.5, "Levels": [{}, {}, {}]})", 3,
         "LevelCount 0.5 in Vorn/Levels is not a count from 1 to 2147483647; it reads as 3, the levels "
         "listed\n"},
        {R"({"LevelCount": 1e300})", 0,
         "LevelCount 1e+300 in Vorn/Levels is not a count from 1 to 2147483647 and no level is listed; no "
         "level "
         "can be played\n"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.list);
        DocumentSet("Vorn/Levels", c.list);
        LogClear();
        world.Init();
        EXPECT_EQ(world.levelCount, c.count);
        const std::string log = LogGet();
        // An empty warning is found in any text, so for those cases this line proves nothing by
        // itself. The count of line ends below does the work: no line for a case without a
        // warning, exactly one for the others.
        EXPECT_NE(log.find(c.warning), std::string::npos) << log;
        EXPECT_EQ(std::count(log.begin(), log.end(), '\n'), *c.warning ? 1 : 0) << log;
        world.Deinit();
    }
}

// LevelCountRead returns the list's count unchanged whatever playedMost is; only the wording of
// the fault depends on it. The last level named is the smaller of the count and playedMost, and 0
// means no limit. With 7 counted and 5 listed, 9 gives levels 6 to 7, 6 gives level 6 alone, and 5
// gives no fault.
TEST_F(VornLevelTest, ALevelPastTheListIsNamedOnlyWhenTheGameReachesIt)
{
    // A game that ends after level playedMost never makes a level past it.
    struct Case
    {
        int playedMost;
        const char* fault;
    };
    const Case cases[] = {
        {0, "LevelCount 7 in Vorn/Levels is more than the 5 levels listed; levels 6 to 7 are made of the "
            "parent files alone"},
        {9, "LevelCount 7 in Vorn/Levels is more than the 5 levels listed; levels 6 to 7 are made of the "
            "parent files alone"},
        {6, "LevelCount 7 in Vorn/Levels is more than the 5 levels listed; level 6 is made of the parent "
            "files alone"},
        {5, ""},
        {2, ""},
    };
    DocumentSet("Vorn/Levels", R"({"LevelCount": 7, "Levels": [{}, {}, {}, {}, {}]})");
    JSONParser parser;
    // The parsed list belongs to the caller, which is why the test ends with both Deinit and
    // delete on it.
    JSONValue* list = parser.GraphicsPathLoad("Vorn/Levels", &files, HEAP_DEFAULT, HEAP_TEMP, nullptr, 0);
    ASSERT_NE(list, nullptr);
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.playedMost);
        // The buffer starts uninitialised on each pass, so the comparison with "" also requires
        // LevelCountRead to write an empty string when there is no fault.
        char fault[256];
        EXPECT_EQ(VornManagerCommon::LevelCountRead(list, fault, sizeof(fault), c.playedMost), 7);
        EXPECT_STREQ(fault, c.fault);
    }
    list->Deinit();
    delete list;
}

// Only the definition is present, and the list names no sprite, texture or map file. Loading goes
// on after the first missing piece, so that one attempt reports the lacking pieces together, and
// only then is the level refused.
TEST_F(VornLevelTest, MissingPiecesAreWarnedInOrder)
{
    DocumentSet("Vorn/Levels", R"({"LevelCount": 1, "ParentDefFile": "Vorn/Def"})");
    DocumentSet("Vorn/Def", VORN_DEFINITION);
    world.Init();
    EXPECT_FALSE(world.LevelLoad(1));
    const std::string log = LogGet();
    size_t sprites = log.find("Level sprites failed to load");
    size_t textures = log.find("Level textures failed to load");
    size_t map = log.find("Level map failed to load");
    EXPECT_NE(sprites, std::string::npos);
    EXPECT_LT(sprites, textures);
    EXPECT_LT(textures, map);
    EXPECT_EQ(log.find("Level def failed to load"), std::string::npos);
    EXPECT_EQ(world.levelDefinition, nullptr) << "nothing stays loaded";
}

// These faults are mild: a bad number gets a fallback and a missing picture is left out, so each
// LevelLoad still succeeds. Two games of five loads make ten loads in all, and the log must still
// hold just six lines.
TEST_F(VornLevelTest, EachFaultOfALevelsFilesIsNamedOnceARunWithTheFile)
{
    // Levels 2 and 3 build on level 1's definition, each with a document of its own; their
    // faults are named once however often the levels are loaded, in one game or the next, the
    // shared file's once for all, each level's own with its file.
    DocumentSet("Vorn/Levels", R"({"LevelCount": 3, "ParentSpriteFile": "Sprites/World",
      "ParentTextureFile": "Vorn/Textures", "ParentDefFile": "Vorn/Def", "ParentMapFile": "Vorn/Map",
      "Levels": [{}, {"ChildDef": "Vorn/Def2"}, {"ChildDef": "Vorn/Def3"}]})");
    std::string definition = VORN_DEFINITION;
    // The extra members go in front of the last closing brace, and the text starts with a comma
    // because members already stand before it. The shared definition stays one valid JSON object.
    definition.insert(definition.rfind('}'), R"(, "NearPlaneDistance": "near", "BackgroundSprite": "Gone",
      "VornScrollingBackground": {"Name": "Sky", "Filename": "Pics/NoSky", "Speed": "5|0"})");
    DocumentSet("Vorn/Def", definition);
    DocumentSet("Vorn/Def2", R"({"FarPlaneDistance": true})");
    DocumentSet("Vorn/Def3", R"({"FarPlaneDistance": true})");
    DocumentSet("Vorn/Textures", "{}");
    DocumentSet("Sprites/World", R"({"Gone": "Pics/Gone"})");
    MapSet("Vorn/Map", VORN_MAP);
    SpriteFileRoomTake("Sprites/World");
    LogClear();
    for (int game = 0; game < 2; ++game)
    {
        world.Init();
        for (int n : {1, 2, 3, 1, 3})
        {
            ASSERT_TRUE(world.LevelLoad(n)) << n;
        }
        world.Deinit();
    }
    const char* const lines[] = {
        "Graphics/Vorn/Def.json: the definition's NearPlaneDistance is not a number; it reads as 1\n",
        "Graphics/Vorn/Def2.json: the definition's FarPlaneDistance is not a number; it reads as 1000\n",
        "Graphics/Vorn/Def3.json: the definition's FarPlaneDistance is not a number; it reads as 1000\n",
        "Graphics/Vorn/Def.json: Scrolling background \"Pics/NoSky\": no picture, no background\n",
        "ImageManagerOpenGL::Load -- Unable to load image: Pics/NoSky\n",
        "ImageManagerOpenGL::Load -- Unable to load image: Pics/Gone\n",
    };
    for (const char* line : lines)
    {
        EXPECT_EQ(LogCount(line), 1) << line << LogGet();
    }
    // Counting line ends closes the gap left by the loop above: the six expected lines are there
    // once each, so a total of 6 means nothing else was logged.
    EXPECT_EQ(LogCount("\n"), 6) << LogGet();
}

// What counts as the same fault depends on where it lies. A missing sprite entry belongs to the
// level's own entry in the list, so levels 1 and 2 each get a line, while the absent definition is
// a file they share and is named once for both.
TEST_F(VornLevelTest, EachLevelRefusedForAPieceIsNamedOnceARunWithWhatItLacks)
{
    // Levels 1 and 2 lack a sprite file, each its own entry, and share a definition that is not
    // there; level 3's own definition is no object. Tried again and again, each once.
    DocumentSet("Vorn/Levels",
                R"({"LevelCount": 3, "ParentTextureFile": "Vorn/Textures", "ParentMapFile": "Vorn/Map",
      "Levels": [{"ChildDef": "Vorn/Missing"}, {"ChildDef": "Vorn/Missing"},
                 {"ChildDef": "Vorn/Bad", "ChildSprite": "Sprites/World"}]})");
    // "null" parses as JSON but is not an object, so this file is found and still cannot serve as
    // a definition. Its lines therefore differ from those of Vorn/Missing, which is not found at
    // all.
    DocumentSet("Vorn/Bad", "null");
    DocumentSet("Vorn/Textures", "{}");
    for (int game = 0; game < 2; ++game)
    {
        world.Init();
        for (int n : {1, 2, 3, 1, 2, 3})
        {
            EXPECT_FALSE(world.LevelLoad(n)) << n;
        }
        world.Deinit();
    }
    const char* const lines[] = {
        "Level sprites failed to load: Vorn/Levels.json: level 1 has no sprite file (ParentSpriteFile or "
        "ChildSprite)\n",
        "Level sprites failed to load: Vorn/Levels.json: level 2 has no sprite file (ParentSpriteFile or "
        "ChildSprite)\n",
        "JSONParser::GraphicsPathLoad -- unable to find file: \"Vorn/Missing.json\"\n",
        "Level def failed to load: Vorn/Missing.json\n",
        "\"Vorn/Bad.json\" is not a JSON object; the level is made without it\n",
        "Level def failed to load: Vorn/Bad.json\n",
    };
    for (const char* line : lines)
    {
        EXPECT_EQ(LogCount(line), 1) << line << LogGet();
    }
    EXPECT_EQ(LogCount("\n"), 6) << LogGet();
}

// Only the map is taken away from an otherwise complete level. The sprite, texture and definition
// files load first, so the refusal has to undo work already done, which the checks for a null
// definition and empty cube and sprite lists confirm.
TEST_F(VornLevelTest, MissingMapIsRefusedAsABrokenOneIsNamedOnceARun)
{
    // Without its map a level has no cube to play on: it is refused, nothing stays loaded, and
    // the file is named once however often a game tries the level (a new game, a lost life).
    StandardLevelSet();
    files.files.erase("Graphics/Vorn/Map.map");
    world.Init();
    EXPECT_FALSE(world.LevelLoad(1));
    EXPECT_EQ(world.currentLevel, 1);
    EXPECT_EQ(world.levelDefinition, nullptr);
    EXPECT_EQ(world.cubes.SizeGet(), 0);
    EXPECT_EQ(world.sprites.SizeGet(), 0) << "not even the mood sprite";
    // The level number survives the refusal, so LevelReload tries level 1 again. It fails
    // silently, as does the attempt after the second Init, which shows that a new game does not
    // reset what the log has named.
    EXPECT_FALSE(world.LevelReload());
    world.Init();
    EXPECT_FALSE(world.LevelLoad(1));
    EXPECT_EQ(LogGet(), "Map file not found: \"Vorn/Map.map\"\n");
    // A new run names it again.
    log.Start();
    EXPECT_FALSE(world.LevelLoad(1));
    EXPECT_EQ(LogGet(), "Map file not found: \"Vorn/Map.map\"\n");
}

// Each case damages one property of a valid binary map and expects the reason for exactly that
// damage. Any refusal must leave the world empty, with no sprites, cubes or definition.
TEST_F(VornLevelTest, BadMapsAreRefusedNamingTheFile)
{
    const std::string good = MapMake(VORN_MAP);
    // This fixes the layout that the byte offsets below depend on: a 12-byte header, 2 sprites of
    // 24 bytes, 8 bytes of world size and 12 cubes of 36 bytes, 500 bytes in all. If the format
    // changes, this line fails first and the offsets must be worked out again.
    ASSERT_EQ(good.size(), 12u + 2 * 24 + 8 + 12 * 36);
    // 3 by 4 is also 12 cubes, so the cube data has the length the definition would expect. Only a
    // comparison of the two dimensions themselves can tell this map from a 4 by 3 one.
    std::string wrongSize = MapMake("columns 3\nrows 4\ncube 8\ngrid\n...\n...\n...\n...\n");
    std::string zeroCube = good;
    // The cube size is a little-endian number at byte 4. Its value of 8 lies in the lowest byte,
    // so clearing that one byte makes the size 0.
    zeroCube[4] = 0;
    std::string hugeSpriteCount = good;
    // Byte 11 is the highest byte of the sprite count, which turns 2 into 0x7f000002. That many
    // 24-byte records come to about 51 thousand million bytes, far more than 32 bits can count, so
    // the length check must not wrap around.
    hugeSpriteCount[11] = 0x7f;
    std::string negativeRows = good;
    // The world size starts after the sprites at byte 60, and this sets the top byte of its first
    // number. The sign bit there makes the number negative.
    negativeRows[12 + 2 * 24 + 3] = static_cast<char>(0x80);
    // The second sprite's y (altitude) as a NaN, its z as an infinity.
    std::string nanSprite = good;
    // The length of 4 is given because the bytes begin with zeros, and without it the text would
    // end at the first one. Little-endian, they are 0x7fc00000, a quiet NaN; the bytes used for
    // the infinity are 0xff800000, which is the negative one. The offset skips the header and the
    // first sprite, hence "sprite 1", counted from 0.
    nanSprite.replace(12 + 24 + 8, 4, "\x00\x00\xc0\x7f", 4);
    std::string infiniteSprite = good;
    infiniteSprite.replace(12 + 24 + 12, 4, "\x00\x00\x80\xff", 4);
    struct Case
    {
        std::string bytes;
        const char* reason;
    };
    const Case cases[] = {
        {good.substr(0, good.size() - 1), "shorter than its world size says"},
        {good.substr(0, 12 + 24), "shorter than its sprite count says"},
        {good.substr(0, 8), "shorter than its header"},
        {std::string(), "empty"},
        {wrongSize, "it is 3 x 4 cubes, the level definition says 4 x 3"},
        {zeroCube, "cube size below 1"},
        {hugeSpriteCount, "shorter than its sprite count says"},
        {negativeRows, "negative world size"},
        {nanSprite, "sprite 1 has a coordinate that is not a finite number"},
        {infiniteSprite, "sprite 1 has a coordinate that is not a finite number"},
    };
    StandardLevelSet();
    world.Init();
    for (const Case& c : cases)
    {
        BytesSet("Vorn/Map.map", c.bytes);
        // A run of its own: a refusal is named once a run.
        log.Start();
        EXPECT_FALSE(world.LevelLoad(1)) << c.reason;
        EXPECT_FALSE(world.LevelReload()) << c.reason;
        EXPECT_EQ(LogCount("Map file \"Vorn/Map.map\" refused"), 1) << c.reason << "\n" << LogGet();
        EXPECT_EQ(LogCount(c.reason), 1) << LogGet();
        EXPECT_EQ(world.sprites.SizeGet(), 0);
        EXPECT_EQ(world.cubes.SizeGet(), 0);
        EXPECT_EQ(world.levelDefinition, nullptr);
    }
}

// Covers what a definition must supply before a map can be used with it. 4.9|3.9 matters most: cut
// to whole numbers it would be 4|3 and match the map, yet it is refused. In the fourth case
// 10000000000 * 15 cubes passes the limit of 16777216, and the last case leaves out one of the two
// template lists.
TEST_F(VornLevelTest, BadDefinitionsAreRefused)
{
    struct Case
    {
        const char* definition;
        const char* warning;
    };
    const Case cases[] = {
        {R"({"WorldSizeInCubes": "0|3", "CubeSizeInUnits": "8|8", "VornSpriteTemplates": [],
             "VornCubeTemplates": []})",
         "WorldSizeInCubes"},
        {R"({"WorldSizeInCubes": "4.9|3.9", "CubeSizeInUnits": "8|8", "VornSpriteTemplates": [],
             "VornCubeTemplates": []})",
         "WorldSizeInCubes"},
        {R"({"WorldSizeInCubes": "-1e300|15", "CubeSizeInUnits": "8|8", "VornSpriteTemplates": [],
             "VornCubeTemplates": []})",
         "WorldSizeInCubes"},
        {R"({"WorldSizeInCubes": "10000000000|15", "CubeSizeInUnits": "8|8", "VornSpriteTemplates": [],
             "VornCubeTemplates": []})",
         "at most 16777216 cubes in all"},
        {R"({"WorldSizeInCubes": "4|3", "CubeSizeInUnits": "8|0", "VornSpriteTemplates": [],
             "VornCubeTemplates": []})",
         "CubeSizeInUnits"},
        {R"({"WorldSizeInCubes": "4|3", "CubeSizeInUnits": "8|8", "VornCubeTemplates": []})",
         "VornSpriteTemplates and VornCubeTemplates"},
    };
    StandardLevelSet();
    // Each definition a file of its own: a fault is named once a run for its file.
    const std::string levels = VORN_LEVELS;
    // The quotes are part of the search, so it matches this exact name and not a longer one that
    // merely begins with it, such as Vorn/Def2.
    const std::string parent = "\"Vorn/Def\"";
    int file = 0;
    for (const Case& c : cases)
    {
        const std::string name = "Vorn/Bad" + std::to_string(++file);
        // A fresh copy of the list is taken on every pass, because the replacement removes the
        // very name that the next pass has to find.
        std::string list = levels;
        DocumentSet("Vorn/Levels", list.replace(list.find(parent), parent.size(), "\"" + name + "\""));
        DocumentSet(name, c.definition);
        world.Init();
        LogClear();
        EXPECT_FALSE(world.LevelLoad(1)) << c.definition;
        EXPECT_EQ(LogCount(c.warning), 1) << LogGet();
        EXPECT_EQ(LogCount("Graphics/" + name + ".json: the definition"), 1) << LogGet();
        EXPECT_EQ(world.cubes.SizeGet(), 0);
    }
}

// A record whose template is unknown costs only that record: the level still loads, with the cell
// empty or the sprite left out. In the second case template 7 is listed before 9 although the map
// meets Z, template 9, first in cell 0, so the warnings do not follow the order of the cells.
TEST_F(VornLevelTest, UnknownTemplatesInTheMapAreSkippedAndWarned)
{
    // Each template the map names and the definition lacks is warned once a run for the map,
    // with the count of its records: not again when the level is loaded again, nor in a new game.
    struct Case
    {
        const char* what;
        const char* grid;
        const char* sprites;
        const char* warnings;
    };
    const Case cases[] = {
        {"one template in four cells", "ZZ.Z\n..Z.\n....\n", "",
         "Cube template not found: \"CubeTemplate9\" in Vorn/Map.map (4 cells)\n"},
        {"two templates in three cells", "Z..Y\n....\n..Z.\n", "",
         "Cube template not found: \"CubeTemplate7\" in Vorn/Map.map (1 cell)\n"
         "Cube template not found: \"CubeTemplate9\" in Vorn/Map.map (2 cells)\n"},
        {"one sprite template in two records", "....\n....\n....\n", "sprite 99 1 2 3\nsprite 99 4 5 6\n",
         "Sprite template not found: \"SpriteTemplate99\" in Vorn/Map.map (2 sprites)\n"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        // Each case a run of its own: the map changes between them.
        log.Start();
        StandardLevelSet();
        // Level 2 gets a map of its own so that the world can leave level 1 and come back to it.
        // That visit must not make the old warnings appear again.
        MapSet("Vorn/Map2", VORN_MAP);
        MapSet("Vorn/Map", std::string("columns 4\nrows 3\ncube 8\nlegend Z 9 top 8 bottom 0\n"
                                       "legend Y 7 top 8 bottom 0\ngrid\n") +
                               c.grid + c.sprites);
        world.Init();
        EXPECT_TRUE(world.LevelLoad(1));
        EXPECT_TRUE(world.LevelReload());
        EXPECT_EQ(LogGet(), c.warnings);
        EXPECT_EQ(world.CubeGet(0), nullptr);
        EXPECT_EQ(world.sprites.SizeGet(), 1) << "the mood sprite alone";
        EXPECT_TRUE(world.LevelLoad(2));
        EXPECT_TRUE(world.LevelLoad(1));
        world.Init();
        EXPECT_TRUE(world.LevelLoad(1));
        // After the visit to level 2 the log may hold lines about other things, so only the
        // template warnings are counted. The expected number is the number of lines in the case's
        // warning text, for example 2 for the second case.
        EXPECT_EQ(LogCount("template not found"), TestSupport::OccurrenceCountGet(c.warnings, "\n"))
            << LogGet();
        world.Deinit();
    }
}

// The map's cube size replaces the definition's for width and depth, while heights stay as the map
// gives them. Cell 6 therefore starts at x 2c and z c and keeps its height of 16: for a cube of
// 320 its corner is x 640, z 320.
TEST_F(VornLevelTest, AMapOfAnotherCubeSizeIsWarnedOnceAndSetsTheCubes)
{
    // The definition is built for cubes of 8|8; a map of another cube size sets the cubes' width
    // and depth, named once with both sizes, and the world neither freezes nor crashes.
    const int cubes[] = {8, 1, 3, 320, 1000000000};
    const std::string map = VORN_MAP;
    for (int cube : cubes)
    {
        SCOPED_TRACE(cube);
        const float c = static_cast<float>(cube);
        StandardLevelSet();
        // The three size lines are written anew and the rest of the standard map is appended from
        // its first legend line on, so the grid and sprites stay the same for every size.
        MapSet("Vorn/Map",
               "columns 4\nrows 3\ncube " + std::to_string(cube) + map.substr(map.find("\nlegend")));
        LogClear();
        world.Init();
        ASSERT_TRUE(world.LevelLoad(1));
        EXPECT_TRUE(world.LevelReload());
        const std::string warning =
            "Map file \"Vorn/Map.map\": its cube " + std::to_string(cube) +
            " is not the level definition's CubeSizeInUnits 8|8; the world's cubes are " +
            std::to_string(cube) + "|" + std::to_string(cube) + "\n";
        EXPECT_EQ(LogGet(), cube == 8 ? "" : warning);
        EXPECT_EQ(world.cubeSizeInUnits, Point2<float>(c, c));
        EXPECT_EQ(world.cubes[6]->bounds, Box3<float>(2 * c, 0, c, c, 16, c));
        EXPECT_EQ(world.playerStartPoint.x, 2.5f * c);
        EXPECT_EQ(world.playerStartPoint.z, 1.5f * c);
        EXPECT_EQ(world.CubeIndexGet(Point3<float>(2.5f * c, 0, 1.5f * c)), 6);
        world.Deinit();
    }
}

// CubeIndexGet is not symmetrical at its edges. A point left, right or behind the grid gives -1,
// while one past the last row gives 12, the cube count, however far away it is. A result must
// therefore be checked against both ends before it indexes the grid, as CubeGet does.
TEST_F(VornLevelTest, CubeIndexAndOriginEdges)
{
    StandardLevelLoad();
    struct Case
    {
        Point3<float> point;
        int index;
    };
    // x 32 shows why the column is checked by itself: 32 / 8 is column 4, and the plain sum of row
    // 0 * 4 + 4 would name cell 4, the first cell of the next row. A z of 1.0e30 must be limited
    // before it turns into an int.
    const Case cases[] = {
        {{0, 0, 0}, 0},        {{7.99f, 0, 7.99f}, 0}, {{8, 0, 0}, 1},      {{31.9f, 0, 23.9f}, 11},
        {{32, 0, 0}, -1},      {{-0.1f, 0, 0}, -1},    {{0, 0, -0.1f}, -1}, {{0, 0, 24}, 12},
        {{0, 0, 1.0e30f}, 12}, {{1.0e30f, 0, 0}, -1},
    };
    for (const Case& c : cases)
    {
        EXPECT_EQ(world.CubeIndexGet(c.point), c.index) << c.point.x << " " << c.point.z;
    }
    EXPECT_EQ(world.CubeGet(Point3<float>(0, 0, 24)), nullptr) << "past the last row";
    EXPECT_EQ(world.CubeGet(-1), nullptr);
    EXPECT_EQ(world.CubeGet(12), nullptr);
    EXPECT_EQ(world.CubeOriginGet(0), Point2<float>(0, 0));
    EXPECT_EQ(world.CubeOriginGet(3), Point2<float>(24, 0));
    EXPECT_EQ(world.CubeOriginGet(4), Point2<float>(0, 8));
    // The origin comes from splitting the index by the 4 columns: 11 % 4 is column 3, so x is 24,
    // and 11 / 4 is row 2, so z is 16.
    EXPECT_EQ(world.CubeOriginGet(11), Point2<float>(24, 16));
    // The height given in the point is ignored and the top is interpolated at its x: 20 is halfway
    // across the slope from 8 to 16, which gives 12.
    EXPECT_EQ(world.FaceUpAltitudeGet(Point3<float>(20, 0, 12)), 12.0f);
    EXPECT_EQ(world.FaceUpAltitudeGet(Point3<float>(12, 0, 12)), 0.0f) << "empty cell";
    world.LevelDeinit();
    EXPECT_EQ(world.CubeOriginGet(5), Point2<float>(0, 0)) << "no level: no division by zero";
    EXPECT_EQ(world.CubeIndexGet(Point3<float>(1, 0, 1)), -1);
}

// Right and left are one cell away, front and back one row of 4, with front towards larger z. From
// cell 6 the corners are therefore 6 - 4 + 1 = 3, 6 - 4 - 1 = 1, 6 + 4 + 1 = 11 and 6 + 4 - 1 = 9.
// Null stands for an empty cell as well as for the edge of the world.
TEST_F(VornLevelTest, AdjacentCubes)
{
    StandardLevelLoad();
    VornCubeCommon* centre = world.CubeGet(6);
    ASSERT_NE(centre, nullptr);
    EXPECT_EQ(world.AdjacentRightCubeGet(centre), world.CubeGet(7));
    EXPECT_EQ(world.AdjacentLeftCubeGet(centre), nullptr) << "cell 5 is empty";
    EXPECT_EQ(world.AdjacentFrontCubeGet(centre), world.CubeGet(10));
    EXPECT_EQ(world.AdjacentBackCubeGet(centre), world.CubeGet(2));
    EXPECT_EQ(world.AdjacentBackRightCubeGet(centre), world.CubeGet(3));
    EXPECT_EQ(world.AdjacentBackLeftCubeGet(centre), world.CubeGet(1));
    EXPECT_EQ(world.AdjacentFrontRightCubeGet(centre), world.CubeGet(11));
    EXPECT_EQ(world.AdjacentFrontLeftCubeGet(centre), world.CubeGet(9));
    // Index 7 + 1 is a valid cell, but it is the first of the next row, so a neighbour must not be
    // found by index arithmetic alone.
    EXPECT_EQ(world.AdjacentRightCubeGet(world.CubeGet(7)), nullptr) << "the world's right edge";
    EXPECT_EQ(world.AdjacentBackCubeGet(world.CubeGet(1)), nullptr);
}

// Covers both ways to fill a cell: from a template, where the world makes the cube and null
// reports a bad index or an unknown template, and with a cube the caller made, which the world
// then owns whether or not it has a place for it.
TEST_F(VornLevelTest, CubeCreateAndAdd)
{
    StandardLevelLoad();
    EXPECT_EQ(world.CubeCreate(nullptr, 0), nullptr);
    EXPECT_EQ(world.CubeAdd(31, 12), nullptr);
    EXPECT_EQ(world.CubeAdd(99, 0), nullptr);
    VornCubeOpenGL* made = world.CubeAdd(32, 5);
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(world.CubeGet(5), made);
    EXPECT_STREQ(made->templateName, "CubeTemplate2");
    // The first four numbers are the altitudes of the top corners, the last four those of the
    // bottom. Cell 5 is column 1, row 1, so its corner at the left and back is x 8, z 8.
    made->VerticesSet(3, 3, 3, 3, 0, 0, 0, 0);
    EXPECT_EQ(made->vertices[1], Point3<float>(8, 3, 8)) << "placed on its own cell";
    EXPECT_EQ(world.CubeAdd("CubeTemplate1", 5)->templateNumber, 31) << "replaces the cube in the cell";
    // A game's own cube.
    VornCubeOpenGL* own = new VornCubeOpenGL;
    own->Init(9, world.CubeTemplateGet(31));
    world.CubeAdd(own, 9);
    EXPECT_EQ(world.CubeGet(9), own);
    // The cell's old cube and the new one are the same object here. Deleting the old one before
    // storing the new one would leave the grid pointing at freed memory.
    world.CubeAdd(own, 9);
    EXPECT_EQ(world.CubeGet(9), own) << "adding the cube already there keeps it";
    // Outside the grid the cube is deleted (the address sanitizer sees a leak otherwise).
    for (int index : {-1, 12, 1000})
    {
        VornCubeOpenGL* stray = new VornCubeOpenGL;
        stray->Init(0, world.CubeTemplateGet(31));
        LogClear();
        // The stray pointer must not be used after this call, since the cube is gone even though
        // nothing was added.
        world.CubeAdd(stray, index);
        EXPECT_EQ(LogCount("outside the grid"), 1) << index;
    }
}

// Templates can be looked up by number or by name, and a miss gives null in both cases. SpriteAdd
// follows the same rule, and otherwise appends the new sprite at the end of the list, at the
// origin.
TEST_F(VornLevelTest, TemplateLookups)
{
    StandardLevelLoad();
    EXPECT_STREQ(*world.SpriteTemplateGet(21)->Get("Name"), "Rock");
    EXPECT_EQ(WholeNumber::IntRead(world.SpriteTemplateGet("Hero")->Get("Number"), nullptr), 20);
    EXPECT_EQ(world.SpriteTemplateGet(22), nullptr);
    EXPECT_EQ(world.SpriteTemplateGet("hero"), nullptr) << "byte-wise";
    EXPECT_STREQ(*world.CubeTemplateGet(33)->Get("Name"), "CubeTemplate3");
    EXPECT_EQ(world.CubeTemplateGet(static_cast<const char*>(nullptr)), nullptr);
    VornSprite* added = world.SpriteAdd("Hero");
    ASSERT_NE(added, nullptr);
    EXPECT_EQ(world.sprites[world.sprites.SizeGet() - 1], added);
    EXPECT_EQ(added->position, Point2<float>(0, 0));
    EXPECT_EQ(world.SpriteAdd(77), nullptr);
    // Two sprites with the template Hero exist by now, the map's at index 1 and the one just added
    // at the end, so this tells a search from the front from one from the back.
    EXPECT_EQ(world.SpriteGet("Hero"), world.sprites[1]) << "the first with that template";
    EXPECT_EQ(world.SpriteGet("Nobody"), nullptr);
}

// Sprites and cubes are removed differently. The sprite list closes up and keeps its order, while
// a removed cube leaves null in its slot, because a cube's index is its position in the grid.
TEST_F(VornLevelTest, UpdateRemovesFlaggedObjectsFromTheBack)
{
    StandardLevelLoad();
    // Pointers are kept because the indices shift. Of the six sprites, 1 and 4 are flagged: taking
    // out 4 first leaves 1 where it was, and the survivors 0, 2, 3 and 5 end up at 0 to 3.
    VornSprite* mood = world.sprites[0];
    VornSprite* mapRock = world.sprites[2];
    VornSprite* a = world.SpriteAdd(20);
    VornSprite* b = world.SpriteAdd(21);
    VornSprite* c = world.SpriteAdd(20);
    world.sprites[1]->removeRequested = true;
    b->removeRequested = true;
    world.CubeGet(6)->removeRequested = true;
    world.UpdateTimeStep(16);
    ASSERT_EQ(world.sprites.SizeGet(), 4);
    EXPECT_EQ(world.sprites[0], mood);
    EXPECT_EQ(world.sprites[1], mapRock);
    EXPECT_EQ(world.sprites[2], a);
    EXPECT_EQ(world.sprites[3], c);
    EXPECT_EQ(world.CubeGet(6), nullptr);
    EXPECT_EQ(world.cubes.SizeGet(), 12) << "the grid keeps its size";
}

TEST_F(VornLevelTest, UpdateSkipsSpritesWithUpdatesOff)
{
    StandardLevelLoad();
    VornSprite* hero = world.sprites[1];
    hero->updateEnabled = false;
    world.fadeFromDistance = 100;
    world.fadeToDistance = 200;
    // The hero stands at x 12, altitude 8, depth 20, so this centre lies exactly 150 away along
    // the depth alone. That is halfway from 100 to 200, and half of 255 is cut down to 127.
    world.fadeCentre = Point3<float>(12, 8, 20 + 150);
    world.UpdateTimeStep(16);
    EXPECT_EQ(hero->color, ColorRGBA8(127, 127, 127, 255)) << "faded even without its own update";
}

// The grey is 255 up to the near bound, 0 from the far bound on, and falls in a straight line
// between them, cut down to a whole number. At 199.9 that leaves 0.1 / 100 * 255, about 0.26,
// which is 0.
TEST_F(VornLevelTest, DistanceFade)
{
    struct Case
    {
        float distance;
        unsigned char grey;
    };
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float infinity = std::numeric_limits<float>::infinity();
    const Case cases[] = {{0, 255},  {100, 255},   {150, 127},    {199.9f, 0},      {200, 0},
                          {1000, 0}, {3.0e38f, 0}, {infinity, 0}, {-infinity, 255}, {nan, 0}};
    for (const Case& c : cases)
    {
        EXPECT_EQ(VornManagerCommon::FadeGreyGet(c.distance, 100, 200), c.grey) << c.distance;
    }
    // Bounds that are not numbers, or whose span is not one.
    EXPECT_EQ(VornManagerCommon::FadeGreyGet(150, nan, 200), 0);
    EXPECT_EQ(VornManagerCommon::FadeGreyGet(150, -infinity, infinity), 0);
    EXPECT_EQ(VornManagerCommon::FadeGreyGet(150, 100, infinity), 255);
    world.fadeFromDistance = 100;
    world.fadeToDistance = 200;
    world.fadeCentre = Point3<float>(0, 0, 0);
    const ColorRGBA8 tint(200, 10, 30, 77);
    // The distance uses all three axes: 90 and 120 are the short sides of a right triangle whose
    // long side is 150. The red, green and blue of the tint do not enter the result, only its
    // alpha of 77 does.
    EXPECT_EQ(world.FadeToBlackColorGet(Point3<float>(0, 90, 120), tint), ColorRGBA8(127, 127, 127, 77))
        << "grey with the colour's own alpha";
    EXPECT_EQ(world.FadeToBlackColorGet(Point3<float>(0, 0, 10), tint), ColorRGBA8(255, 255, 255, 77));
    world.frozen = true;
    EXPECT_EQ(world.FadeToBlackColorGet(Point3<float>(0, 0, 500), tint), tint) << "off while frozen";
    world.frozen = false;
    world.fadeToDistance = 0;
    EXPECT_EQ(world.FadeToBlackColorGet(Point3<float>(0, 0, 500), tint), tint) << "off with a zero distance";
}

// Tearing down must be repeatable in any of these combinations. It works only if each step resets
// the pointers it has released, and a later Init has to find the world ready for use.
TEST_F(VornLevelTest, DeinitTwiceAndReinit)
{
    StandardLevelLoad();
    world.Deinit();
    world.Deinit();
    world.LevelDeinit();
    EXPECT_EQ(world.levelsDocument, nullptr);
    EXPECT_EQ(world.levelMapFile, nullptr);
    world.Init();
    EXPECT_TRUE(world.LevelLoad(1));
}

// Init is called here without a Deinit before it. The new list names no map, but the old map file
// is still there, so a name carried over from the first list would let the level load instead of
// being refused.
TEST_F(VornLevelTest, InitAgainForgetsTheMapNameOfTheOldLevelList)
{
    StandardLevelLoad();
    DocumentSet("Vorn/Levels", R"({"LevelCount": 1, "ParentSpriteFile": "Sprites/World",
                                   "ParentTextureFile": "Vorn/Textures", "ParentDefFile": "Vorn/Def"})");
    world.Init();
    EXPECT_FALSE(world.LevelLoad(1));
    EXPECT_EQ(LogCount("Level map failed to load"), 1) << LogGet();
}

// Each loaded level holds its sprite file through a count in the shared SpriteManager. The steps
// check that loading the same level twice does not raise the count to 2, that changing levels
// releases the old file, and that a refused level number releases it too.
TEST_F(VornLevelTest, LoadedLevelHoldsItsSpriteFileOnce)
{
    BothLevelsSet();
    SpriteManager& manager = SpriteManager::instance;
    SpriteFileRoomTake("Sprites/World");
    world.Init();
    struct Step
    {
        int level;
        bool loads;
        const char* held;
        const char* released;
    };
    // Level 2 names its own sprite file; level 3 does not exist.
    const Step steps[] = {
        {1, true, "Sprites/World", "Sprites/World2"}, {1, true, "Sprites/World", "Sprites/World2"},
        {2, true, "Sprites/World2", "Sprites/World"}, {3, false, nullptr, "Sprites/World2"},
        {1, true, "Sprites/World", "Sprites/World2"},
    };
    for (const Step& step : steps)
    {
        ASSERT_EQ(world.LevelLoad(step.level), step.loads) << "level " << step.level;
        // The step for level 3 has no file to hold, so it checks only that level 2's file was let
        // go.
        if (step.held)
        {
            SpriteResourceFile* file = manager.ResourceFileGet(step.held);
            ASSERT_NE(file, nullptr) << "level " << step.level;
            EXPECT_EQ(file->preloadCount, 1) << "level " << step.level << " holds " << step.held << " once";
        }
        EXPECT_EQ(manager.ResourceFileGet(step.released), nullptr) << "level " << step.level;
    }
    world.Deinit();
    EXPECT_EQ(manager.ResourceFileGet("Sprites/World"), nullptr) << "released with the world";
    EXPECT_EQ(LogGet(), "");
}
} // namespace
