#pragma once
// Dusmere's creatures and level objects on generated cube patches: a level of empty cells of 32
// units whose cubes each test puts in by hand (template Number, four top-corner altitudes), the
// game's sprite templates by Number (pictures missing, so nothing needs drawing; the monkey's
// looks last 400, 300 and 200 ms), the playing screen's tuning set here, the world released
// after every test with every engine block it took back.

#include "JSONParser.h"
#include "JSONValue.h"
#include "MainGame.h"
#include "Memory.h"
#include "QuibMath.h"
#include "SpritePlace.h"
#include "SpriteTestSupport.h"
#include "Vorn/VornCubeOpenGL.h"
#include "Vorn/VornManagerOpenGL.h"
#include "Vorn/VornSprite.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

namespace Velmora
{
namespace TestSupport
{
const char* const PATCH_LEVELS = R"({"LevelCount": 1, "ParentSpriteFile": "Sprites/Patch",
  "ParentTextureFile": "Vorn/Textures", "ParentDefFile": "Vorn/Def", "ParentMapFile": "Vorn/Map",
  "Levels": [{}]})";

const char* const PATCH_SPRITES = R"({
  "player_1": "Pics/Hero", "Barrel": "Pics/Barrel", "Bird": "Pics/Bird", "Rhino": "Pics/Rhino",
  "Key": "Pics/Key", "Bone": "Pics/Bone", "Spike": "Pics/Spike",
  "monkey_standing_down": {"Filename": "Pics/Monkey", "FrameCount": 4, "FrameDuration": 100},
  "monkey_start_attack": {"Filename": "Pics/Monkey", "FrameCount": 3, "FrameDuration": 100, "PlayType": "OneShot"},
  "monkey_continue_attack": {"Filename": "Pics/Monkey", "FrameCount": 2, "FrameDuration": 100,
                             "PlayType": "OneShot"}
})";

// A dust puff that emits for 70 ms and whose particles live 100 ms.
const char* const PATCH_DUST = R"([{"SpriteResourceFilename": "Sprites/Patch", "Animation": "Spike",
  "ParticleCountMax": 4, "EmissionFrequency": 20, "EmissionActiveDuration": 70, "EmitterType": "Point",
  "LifeDuration": 100, "PreSimulateOnInit": false}])";

// Birds 60 (skills: x speed 40, vertical 4 x 7, starts on the surface) and 61 (starts at the
// top); rhinos 40 (speed 30, rideable) and 41 (not); monkeys 90, 96 and 99; keys, bones, gems,
// hazards.
inline std::string PatchDefinition(int columns, int rows)
{
    std::string templates;
    auto add = [&templates](const std::string& name, int number, const char* sprite, const char* box,
                            const char* skills)
    {
        templates += std::string(templates.empty() ? "" : ",") + "{\"Name\": \"" + name +
                     "\", \"Number\": " + std::to_string(number) + ", \"Sprite\": \"" + sprite +
                     "\", \"Width\": 20, \"Height\": 20, \"Transparency\": 100, \"CollisionBox\": \"" + box +
                     "\", \"Skills\": \"" + skills + "\"}";
    };
    add("SpriteTemplate1", 1, "player_1", "-7|0|-5|14|28|10", "0");
    add("SpriteTemplate111", 111, "Barrel", "-7|0|-7|14|16|14", "0");
    add("Bird60", 60, "Bird", "-10|0|-6|20|14|12", "40|4|0|1");
    add("Bird61", 61, "Bird", "-10|0|-6|20|14|12", "40|4|0|0");
    add("Rhino40", 40, "Rhino", "-14|0|-8|28|20|16", "0|30|1");
    add("Rhino41", 41, "Rhino", "-14|0|-8|28|20|16", "0|30|0");
    for (int number : {90, 96, 99})
    {
        add("Monkey" + std::to_string(number), number, "monkey_standing_down", "-8|0|-8|16|24|16", "0");
    }
    for (int number = 20; number <= 24; number++)
    {
        add("Key" + std::to_string(number), number, "Key", "-8|0|-8|16|20|16", "0");
    }
    for (int number = 25; number <= 30; number++)
    {
        add("Treasure" + std::to_string(number), number, "Bone", "-8|0|-8|16|18|16", "0");
    }
    add("Hazard85", 85, "Spike", "-8|0|-8|16|18|16", "0");
    add("Hazard102", 102, "Spike", "-8|0|-8|16|18|16", "0");
    std::string cubes;
    int k = 1;
    for (int number : {1, 140, 141, 142, 143, 150, 165, 170, 175, 180})
    {
        cubes += std::string(cubes.empty() ? "" : ",") + "{\"Name\": \"CubeTemplate" + std::to_string(k++) +
                 "\", \"Number\": " + std::to_string(number) +
                 ", \"Textures\": \"NULL|NULL|NULL|NULL|NULL|NULL\"}";
    }
    return "{\"WorldSizeInCubes\": \"" + std::to_string(columns) + "|" + std::to_string(rows) +
           "\", \"CubeSizeInUnits\": \"32|32\", \"PlayerStartPointInCubes\": \"0|0\", \"VornCubeTemplates\": "
           "[" +
           cubes + "], \"VornSpriteTemplates\": [" + templates + "]}";
}

// A ".map" of empty cells of 32 units.
inline std::string PatchMap(int columns, int rows)
{
    std::string bytes(12 + 8 + 36 * columns * rows, '\0');
    auto word = [&bytes](size_t at, int value) { std::memcpy(&bytes[at], &value, sizeof value); };
    word(4, 32);
    word(12, rows);
    word(16, columns);
    return bytes;
}

class PatchFixture : public SpriteFixture
{
protected:
    static const int COLUMNS = 6;
    static const int ROWS = 6;
    static constexpr float CUBE = 32.0f;

    void SetUp() override
    {
        SpriteFixture::SetUp();
        QuibMath::Seed1 = QuibMath::Seed2 = 5151;
        DocumentSet("Vorn/Levels", PATCH_LEVELS);
        DocumentSet("Vorn/Def", PatchDefinition(COLUMNS, ROWS));
        DocumentSet("Vorn/Textures", "{}");
        DocumentSet("Sprites/Patch", PATCH_SPRITES);
        files.files["Graphics/Vorn/Map.map"] = PatchMap(COLUMNS, ROWS);
        // The sprite manager's own tables grow once and stay; count the world's blocks from here.
        SpriteManager::instance.ResourceFileSpecificationsLoad("Sprites/Patch");
        SpriteManager::instance.ResourceFileSpecificationsUnload("Sprites/Patch");
        blocksDefault = theMemory->AllocationCountGet(HEAP_DEFAULT);
        world.Init();
        ASSERT_TRUE(world.LevelLoad(1)) << LogGet();
        TuningSet();
        LogClear();
    }
    void TearDown() override
    {
        world.Deinit();
        if (dustDocument)
        {
            dustDocument->Deinit();
            delete dustDocument;
            dustDocument = nullptr;
        }
        EXPECT_EQ(blocksDefault, theMemory->AllocationCountGet(HEAP_DEFAULT)) << "engine blocks left";
        SpriteFixture::TearDown();
    }

    // The level made again without cubes or sprites.
    virtual void Reload()
    {
        ASSERT_TRUE(world.LevelReload());
        TuningSet();
    }
    // The values of the game's own constants document, set by hand.
    void TuningSet()
    {
        game.MAX_ALTITUDE_CHANGE = 10.0f;
        game.PLAYER_CUBE_BOUNDARY_PADDING = 6.0f;
        game.PLAYER_GRAVITY = 640.0f;
        game.BIRD_VERTICAL_DISTANCE = 26.0f;
        game.BARREL_MAX_VELOCITY = 80.0f;
        game.BARREL_MOVEMENT_DURATION = 400;
        game.DUST_PARTICLE_EMITTER_DELAY = 140;
        game.MONKEY_THROW_DELAY = 1000;
        game.DOOR_VELOCITY = 28.0f;
        game.DOOR_DISTANCE = 32.0f;
    }

    // A cube of the template Number at (column, row) with its top corners at the given
    // altitudes (front-left, back-left, back-right, front-right) and its bottom at -64.
    VornCubeOpenGL* CubeSet(int column, int row, int number, float a0, float a1, float a2, float a3)
    {
        VornCubeOpenGL* cube = world.CubeAdd(number, column + row * COLUMNS);
        EXPECT_NE(cube, nullptr) << "template " << number;
        if (cube)
        {
            cube->VerticesSet(a0, a1, a2, a3, -64.0f, -64.0f, -64.0f, -64.0f);
        }
        return cube;
    }
    // A flat cube.
    VornCubeOpenGL* CubeSet(int column, int row, float top, int number = 1)
    {
        return CubeSet(column, row, number, top, top, top, top);
    }
    // A row of flat cubes from column first to last.
    void RowSet(int row, int first, int last, float top)
    {
        for (int column = first; column <= last; column++)
        {
            CubeSet(column, row, top);
        }
    }
    // The middle of a cell's top at altitude y.
    static Point3<float> Middle(int column, int row, float y)
    {
        return Point3<float>((static_cast<float>(column) + 0.5f) * CUBE, y,
                             (static_cast<float>(row) + 0.5f) * CUBE);
    }
    // A world sprite of the template Number at p, in the world's table.
    VornSprite* SpriteAt(int number, const Point3<float>& p)
    {
        VornSprite* sprite = world.SpriteAdd(number);
        EXPECT_NE(sprite, nullptr) << "template " << number;
        SpritePlace::PositionSet(sprite, p);
        return sprite;
    }
    // The dust document the playing screen would load (owned here).
    JSONValue* DustDocumentGet()
    {
        if (!dustDocument)
        {
            files.files["Patch/Dust.json"] = PATCH_DUST;
            JSONParser parser;
            dustDocument = parser.Load("Patch/Dust", theFiles, HEAP_DEFAULT, HEAP_TEMP);
            EXPECT_NE(dustDocument, nullptr);
        }
        return dustDocument;
    }
    static Point3<float> PositionOf(const VornSprite* sprite) { return SpritePlace::PositionGet(sprite); }

    MainGame& game = MainGame::instance;
    VornManagerOpenGL& world = VornManagerOpenGL::instance;
    uint64_t blocksDefault = 0;
    JSONValue* dustDocument = nullptr;
};
} // namespace TestSupport
} // namespace Velmora
