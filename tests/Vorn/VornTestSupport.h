#pragma once
// The world tests' fixture: game data in memory behind "Graphics", maps built from their text
// with the mapmake tool, the world manager de-initialised after every test, and a check that no
// engine block is left once the world is released.

#include "KeyboardManager.h"
#include "Memory.h"
#include "MouseManagerManyMouse.h"
#include "SpriteManager.h"
#include "SpriteTestSupport.h"
#include "TestSupport.h"
#include "Vorn/VornManagerOpenGL.h"

#include <gtest/gtest.h>

#include <string>

namespace Velmora
{
namespace TestSupport
{
// A small level list: level 1 from the parent entries, level 2 with child documents.
const char* const VORN_LEVELS = R"({
  "LevelCount": 2,
  "ParentSpriteFile": "Sprites/World",
  "ParentTextureFile": "Vorn/Textures",
  "ParentDefFile": "Vorn/Def",
  "ParentMapFile": "Vorn/Map",
  "Levels": [{}, {"ChildDef": "Vorn/Def2", "ChildTexture": "Vorn/Textures2", "ChildMap": "Vorn/Map2",
                  "ChildSprite": "Sprites/World2"}]
})";

// 4 x 3 cells of 8 units; every face without texture so nothing needs a display.
const char* const VORN_DEFINITION = R"({
  "WorldSizeInCubes": "4|3",
  "CubeSizeInUnits": "8|8",
  "PlayerStartPointInCubes": "2|1",
  "FarPlaneDistance": 500,
  "VornSpriteTemplates": [
    {"Name": "Hero", "Number": 20, "Width": 8, "Height": 16, "Transparency": 100, "Skills": "1|2|3"},
    {"Name": "Rock", "Number": 21, "Width": 4, "Height": 4, "Transparency": 50, "CollisionBox": "10|20"}
  ],
  "VornCubeTemplates": [
    {"Name": "CubeTemplate1", "Number": 31, "Textures": "NULL|NULL|NULL|NULL|NULL|NULL"},
    {"Name": "CubeTemplate2", "Number": 32, "Textures": "NULL|NULL|NULL|NULL|NULL|NULL"},
    {"Name": "CubeTemplate3", "Number": 33, "Textures": "NULL|NULL|NULL|NULL|NULL|NULL",
     "Movement": {"Type": "UpFace", "Destinations": [{"Altitude": 8, "Speed": 4, "Delay": 100}]}}
  ],
  "VornMoodSprites": [{"PositionSequence": ["1|2|3"], "MovementDurations": [100], "VornSpriteTemplate": "Rock"}]
})";

const char* const VORN_MAP = R"(columns 4
rows 3
cube 8
legend A 1 top 8 bottom 0
legend R 2 top 8 8 16 16 bottom 0
legend M 3 top 8 bottom 0
grid
AAAA
A.RM
AAAA
sprite 20 12 8 20
sprite 21 4 8 4 mirror-x mirror-y
)";

class VornFixture : public SpriteFixture
{
protected:
    void SetUp() override
    {
        SpriteFixture::SetUp();
        KeyboardManager::keyboard.Init();
        MouseManagerManyMouse::mouse.Init(Point2<int>(), Box2<int>(0, 0, 640, 480));
        blocksDefault = theMemory->AllocationCountGet(HEAP_DEFAULT);
        blocksTemp = theMemory->AllocationCountGet(HEAP_TEMP);
    }
    void TearDown() override
    {
        if (!memoryChecked)
        {
            MemoryCheck();
        }
        SpriteFixture::TearDown();
    }
    // Releases the world and checks that every engine block it took is back.
    void MemoryCheck()
    {
        world.Deinit();
        world.frozen = false;
        world.mouseControlEnabled = false;
        EXPECT_EQ(theMemory->AllocationCountGet(HEAP_DEFAULT), blocksDefault) << "engine blocks left";
        EXPECT_EQ(theMemory->AllocationCountGet(HEAP_TEMP), blocksTemp) << "temporary blocks left";
        memoryChecked = true;
    }

    // The sprite manager's table of files takes room at its first file and keeps it for the
    // next (a level loaded again reuses it): the file named (it must be there) is loaded and let
    // go, and the world's blocks are counted from here.
    void SpriteFileRoomTake(const char* spriteFile)
    {
        SpriteManager::instance.ResourceFileSpecificationsLoad(spriteFile);
        SpriteManager::instance.ResourceFileSpecificationsUnload(spriteFile);
        blocksDefault = theMemory->AllocationCountGet(HEAP_DEFAULT);
        blocksTemp = theMemory->AllocationCountGet(HEAP_TEMP);
    }
    // The ".map" bytes that mapmake makes of the text; fails the test when mapmake refuses it.
    std::string MapMake(const std::string& text)
    {
        TemporaryFolder folder;
        FileWrite(folder.PathGet() + "map.txt", text);
        std::string output;
        int status = CommandRun(std::string(VELMORA_BIN_DIR) + "/mapmake " + folder.PathGet() + "map.txt " +
                                    folder.PathGet() + "map.map 2>&1",
                                &output);
        EXPECT_EQ(status, 0) << output;
        return status == 0 ? FileRead(folder.PathGet() + "map.map") : std::string();
    }
    // A ".map" file behind the graphics path, named without ".map".
    void MapSet(const std::string& name, const std::string& text) { BytesSet(name + ".map", MapMake(text)); }
    void BytesSet(const std::string& name, const std::string& bytes)
    {
        files.files["Graphics/" + name] = bytes;
    }
    // The standard level 1 (and the level list), ready to load.
    void StandardLevelSet()
    {
        DocumentSet("Vorn/Levels", VORN_LEVELS);
        DocumentSet("Vorn/Def", VORN_DEFINITION);
        DocumentSet("Vorn/Textures", "{}");
        MapSet("Vorn/Map", VORN_MAP);
    }
    // The standard level list with both levels complete: level 2's child documents and both
    // sprite files (without animations).
    void BothLevelsSet()
    {
        StandardLevelSet();
        DocumentSet("Sprites/World", "{}");
        DocumentSet("Sprites/World2", "{}");
        DocumentSet("Vorn/Def2", "{}");
        DocumentSet("Vorn/Textures2", "{}");
        MapSet("Vorn/Map2", VORN_MAP);
    }
    // Init and level 1 of the standard level; asserts success without warnings.
    void StandardLevelLoad()
    {
        StandardLevelSet();
        world.Init();
        ASSERT_TRUE(world.LevelLoad(1));
        EXPECT_EQ(LogGet(), "");
    }

    VornManagerOpenGL& world = VornManagerOpenGL::instance;
    uint64_t blocksDefault = 0;
    uint64_t blocksTemp = 0;
    bool memoryChecked = false;
};
} // namespace TestSupport
} // namespace Velmora
