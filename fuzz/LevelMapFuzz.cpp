// Level ".map" files through the world manager, as a game loads a level: the level list, the
// definition with its cube and sprite templates (plain, textured, moving, shadowed) and the
// textures stay as they are; the map is the input. The definition's world takes the map's own size
// when that is small, so that inputs reach the sprite and cell records. A loaded level is updated
// for a few frames and asked the geometric questions the games ask, then unloaded.
#include "FuzzSupport.h"
#include "Memory.h"
#include "Vorn/VornCubeCommon.h"
#include "Vorn/VornManagerOpenGL.h"
#include "Vorn/VornMapFile.h"

#include <string>

using namespace Velmora;

namespace
{
const char* const LEVELS = R"({"LevelCount": 1, "ParentSpriteFile": "Demo/SpriteAnimations",
  "ParentTextureFile": "Vorn/Textures", "ParentDefFile": "Vorn/Def", "ParentMapFile": "Vorn/Map"})";
const char* const TEXTURES = R"({"Spark": "Demo/Spark"})";
const char* const DEFINITION_TEMPLATES = R"(
  "CubeSizeInUnits": "8|8", "PlayerStartPointInCubes": "1|1", "FadeFromDistance": 20,
  "FadeToDistance": 60, "ShadowTexture": "Demo/Spark",
  "VornSpriteTemplates": [
    {"Name": "Ball", "Number": 1, "Sprite": "Cycle", "Width": 8, "Height": 8, "Transparency": 100,
     "Shadow": true, "CollisionBox": "4|4"},
    {"Name": "Star", "Number": 2, "Sprite": "Star", "WidthPercent": 50, "HeightPercent": 50,
     "Transparency": 60, "Skills": "1|2|3"}],
  "VornCubeTemplates": [
    {"Name": "CubeTemplate1", "Number": 1, "Textures": "NULL|NULL|NULL|NULL|NULL|NULL"},
    {"Name": "CubeTemplate2", "Number": 2, "Textures": "Spark|NULL|Spark|Spark|Spark|NULL"},
    {"Name": "CubeTemplate3", "Number": 3, "Textures": "Spark|NULL|NULL|Spark|NULL|NULL",
     "Movement": {"Type": "Both", "Destinations": [{"Altitude": 12, "Speed": 40, "Delay": 10},
                                                   {"Altitude": -4, "Speed": 0}]}}]})";
// The largest world the definition takes from a map: bigger ones keep a small world, which the
// manager refuses as not the map's.
const int CELLS_FOLLOWED = 4096;

// The definition, its world of the map's size when the map reads and is small, else 4 x 3.
std::string DefinitionMake(const uint8_t* data, size_t size)
{
    VornMapFile map;
    int columns = 4;
    int rows = 3;
    if (map.Parse(data, size, theAllocatorTemp, nullptr, 0) && map.columns > 0 && map.rows > 0 &&
        map.columns <= CELLS_FOLLOWED / map.rows)
    {
        columns = map.columns;
        rows = map.rows;
    }
    map.Deinit();
    return "{\"WorldSizeInCubes\": \"" + std::to_string(columns) + "|" + std::to_string(rows) + "\"," +
           DEFINITION_TEMPLATES;
}

// The questions the games ask of a level.
void LevelAsk(VornManagerOpenGL& world)
{
    world.FaceUpAltitudeGet(world.playerStartPoint);
    for (int index = 0; index < world.cubes.SizeGet(); ++index)
    {
        VornCubeCommon* cube = world.CubeGet(index);
        if (cube)
        {
            world.AdjacentFrontRightCubeGet(cube);
            world.AdjacentBackLeftCubeGet(cube);
            world.CubeOriginGet(index);
        }
    }
    for (int i = 0; i < world.sprites.SizeGet(); ++i)
    {
        Table<VornSprite*>* colliding = world.SpriteCollisionListGet(world.sprites[i]);
        colliding->Deinit();
        delete colliding;
    }
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    Fuzz::MemoryFiles& files = Fuzz::Start();
    files.Set("Graphics/Vorn/Levels.json", LEVELS);
    files.Set("Graphics/Vorn/Textures.json", TEXTURES);
    files.Set("Graphics/Vorn/Def.json", DefinitionMake(data, size));
    files.Set("Graphics/Vorn/Map.map", data, size);
    VornManagerOpenGL& world = VornManagerOpenGL::instance;
    world.Init();
    if (world.LevelLoad(1))
    {
        world.fadeCentre = world.playerStartPoint;
        for (int frame = 0; frame < 3; ++frame)
        {
            world.VornManagerCommon::Update(16);
        }
        LevelAsk(world);
    }
    world.Deinit();
    return 0;
}
