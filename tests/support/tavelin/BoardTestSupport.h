#pragma once
// Tavelin's board objects on a tiny world: a one-cube level whose sprite templates carry the
// game's Numbers (pictures missing, so nothing needs drawing), a 100 x 120 game area at the
// origin, the playing screen's pools made on it, and the world released after every test with
// every engine block it took back.

#include "Explosion.h"
#include "Explosive.h"
#include "MainGame.h"
#include "Memory.h"
#include "NatureObject.h"
#include "Player.h"
#include "QuibMath.h"
#include "SpritePlace.h"
#include "SpriteTestSupport.h"
#include "Vorn/VornManagerOpenGL.h"
#include "Vorn/VornSprite.h"

#include <gtest/gtest.h>

#include <string>

namespace Velmora
{
namespace TestSupport
{
const char* const BOARD_LEVELS = R"({"LevelCount": 1, "ParentSpriteFile": "Sprites/Board",
  "ParentTextureFile": "Vorn/Textures", "ParentDefFile": "Vorn/Def", "ParentMapFile": "Vorn/Map",
  "Levels": [{}]})";

// One-shot explosions of 300 ms; every look else loops.
const char* const BOARD_SPRITES = R"({
  "antul": "Pics/AntSide", "antn": "Pics/AntUp", "antsw": "Pics/AntDiagonal", "ants": "Pics/AntDown",
  "Bug": "Pics/Bug", "Bomb": "Pics/Bomb", "Plant": "Pics/Plant", "Player": "Pics/Player",
  "Boom": {"Filename": "Pics/Boom", "FrameCount": 3, "FrameDuration": 100, "PlayType": "OneShot"}
})";

// Bugs 4 units square; ten flowers and two rocks 8 units square (four looks each, base to
// base + 3).
inline std::string BoardDefinition()
{
    std::string templates;
    auto add = [&templates](int number, const char* sprite, const char* box)
    {
        templates += std::string(templates.empty() ? "" : ",") + "{\"Number\": " + std::to_string(number) +
                     ", \"Sprite\": \"" + sprite +
                     "\", \"Width\": 4, \"Height\": 4, \"Transparency\": 100, " + "\"CollisionBox\": \"" +
                     box + "\"}";
    };
    add(35, "antsw", "4|4|4");
    add(65, "Bomb", "4|4|4");
    for (int number : {69, 70, 71, 72, 75, 76, 77, 78, 79})
    {
        add(number, "Bug", "4|4|4");
    }
    for (int base = 300; base <= 344; base += 4)
    {
        for (int look = 0; look < 4; look++)
        {
            add(base + look, "Plant", "8|8|8");
        }
    }
    // Explosions without a box: only the boxes a test gives them count.
    add(348, "Boom", "0|0|0");
    add(349, "Boom", "0|0|0");
    templates += R"(,{"Name": "SpriteTemplate2", "Number": 2, "Sprite": "Player", "Width": 4, "Height": 4,
                     "Transparency": 100, "CollisionBox": "4|4|4"})";
    return R"({"WorldSizeInCubes": "1|1", "CubeSizeInUnits": "8|8", "VornCubeTemplates": [],
               "VornSpriteTemplates": [)" +
           templates + "]}";
}

// A ".map" of one empty cell of 8 units.
inline std::string BoardMap()
{
    std::string bytes(12 + 8 + 36, '\0');
    bytes[4] = 8;
    bytes[12] = 1;
    bytes[16] = 1;
    return bytes;
}

class BoardFixture : public SpriteFixture
{
protected:
    void SetUp() override
    {
        SpriteFixture::SetUp();
        QuibMath::Seed1 = QuibMath::Seed2 = 4242;
        DocumentSet("Vorn/Levels", BOARD_LEVELS);
        DocumentSet("Vorn/Def", BoardDefinition());
        DocumentSet("Vorn/Textures", "{}");
        DocumentSet("Sprites/Board", BOARD_SPRITES);
        files.files["Graphics/Vorn/Map.map"] = BoardMap();
        // The sprite manager's own tables grow once and stay; count the world's blocks from here.
        SpriteManager::instance.ResourceFileSpecificationsLoad("Sprites/Board");
        SpriteManager::instance.ResourceFileSpecificationsUnload("Sprites/Board");
        blocksDefault = theMemory->AllocationCountGet(HEAP_DEFAULT);
        world.Init();
        ASSERT_TRUE(world.LevelLoad(1)) << LogGet();
        game.GAME_AREA = Box2<float>(0, 0, 100, 120);
        game.playerMovementArea = Box2<float>(0, 60, 100, 60);
        game.GROUND_POSITION = 0;
        game.bugBaseSpeed = 10;
        game.PLAYER_STARTING_POSITION = Point3<float>(50, 0, 110);
        game.PoolsInit();
        LogClear();
    }
    void TearDown() override
    {
        game.PoolsDeinit();
        world.Deinit();
        EXPECT_EQ(blocksDefault, theMemory->AllocationCountGet(HEAP_DEFAULT)) << "engine blocks left";
        SpriteFixture::TearDown();
    }

    // A flower (or a rock) from the pool, grown at p and in play.
    NatureObject* NatureAt(const Point3<float>& p, bool rock = false)
    {
        return game.nature.Spawn(
            [&](NatureObject* object)
            {
                object->Init(p, rock ? 340 : 300);
                object->canBeHit = !rock;
                return true;
            });
    }
    static Point3<float> PositionOf(const VornSprite* sprite) { return SpritePlace::PositionGet(sprite); }

    MainGame& game = MainGame::instance;
    VornManagerOpenGL& world = VornManagerOpenGL::instance;
    uint64_t blocksDefault = 0;
};
} // namespace TestSupport
} // namespace Velmora
