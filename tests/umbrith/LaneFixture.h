#pragma once
// A small lane level for the spawn cubes and the traffic, without the playing screen: a world of
// cubes 10 units wide whose grid a test writes as text (one character per cell, '.' empty), every
// spawn cube Number as a cube template, every vehicle and log as a sprite template without
// picture, and arrow records of a test's own. The world is released and its blocks checked after
// every test. Main thread only.

#include "../Vorn/VornTestSupport.h"
#include "MainGame.h"
#include "QuibMath.h"
#include "SpawnCube.h"
#include "SpritePlace.h"
#include "TableSweep.h"
#include "Traffic.h"
#include "Vorn/VornCubeOpenGL.h"
#include "Vorn/VornSprite.h"

#include <map>
#include <string>
#include <vector>

namespace Velmora
{
namespace TestSupport
{
class LaneFixture : public VornFixture
{
protected:
    static constexpr float CUBE = 10.0f;
    // A sprite Number that is neither vehicle nor log.
    static constexpr int OTHER = 7;

    void SetUp() override
    {
        VornFixture::SetUp();
        QuibMath::Seed1 = QuibMath::Seed2 = 4242;
        for (int i = 0; i < UmbrithLevelData::MAX_CAR_DATA_COUNT; i++)
        {
            carData[i] = {100, 10 + i, 1000 * (i + 1)};
        }
        for (int i = 0; i < UmbrithLevelData::MAX_LOG_DATA_COUNT; i++)
        {
            logData[i] = {100, 20 + i, 500 * (i + 1)};
        }
    }
    void TearDown() override
    {
        SpawnCubesClear();
        VornFixture::TearDown();
    }
    void SpawnCubesClear() { TableClear(spawnCubes, ObjectDelete); }

    // Loads rows of cells (after releasing a level loaded before): a character of legend gives
    // that cube template Number with its top at 4, '.' an empty cell; missingTemplates are left out
    // of the sprite templates.
    void LevelLoad(const std::vector<std::string>& rows, const std::map<char, int>& legend,
                   const std::vector<int>& missingTemplates = {})
    {
        SpawnCubesClear();
        world.Deinit();
        std::string map = "columns " + std::to_string(rows[0].size()) + "\nrows " +
                          std::to_string(rows.size()) + "\ncube 10\n";
        for (const auto& entry : legend)
        {
            map += std::string("legend ") + entry.first + " " + std::to_string(entry.second) +
                   " top 4 bottom 0\n";
        }
        map += "grid\n";
        for (const std::string& row : rows)
        {
            map += row + "\n";
        }
        std::string cubes, sprites;
        for (const auto& entry : legend)
        {
            cubes += std::string(cubes.empty() ? "" : ",") + R"({"Name": "CubeTemplate)" +
                     std::to_string(entry.second) + R"(", "Number": )" + std::to_string(entry.second) +
                     R"(, "Textures": "NULL|NULL|NULL|NULL|NULL|NULL"})";
        }
        for (int number : TemplateNumbers())
        {
            bool missing = false;
            for (int m : missingTemplates)
            {
                missing = missing || m == number;
            }
            if (!missing)
            {
                sprites +=
                    std::string(sprites.empty() ? "" : ",") + R"({"Name": "T)" + std::to_string(number) +
                    R"(", "Number": )" + std::to_string(number) +
                    R"(, "Width": 8, "Height": 8, "Transparency": 100, "CollisionBox": "-2|0|-2|4|4|4"})";
            }
        }
        DocumentSet("Vorn/Levels", R"({"LevelCount": 1, "ParentSpriteFile": "Sprites/World",
            "ParentTextureFile": "Vorn/Textures", "ParentDefFile": "Vorn/Def", "ParentMapFile": "Vorn/Map",
            "Levels": [{}]})");
        DocumentSet("Vorn/Def",
                    "{\"WorldSizeInCubes\": \"" + std::to_string(rows[0].size()) + "|" +
                        std::to_string(rows.size()) +
                        "\", \"CubeSizeInUnits\": \"10|10\", \"PlayerStartPointInCubes\": \"0|0\", "
                        "\"FarPlaneDistance\": 500, \"VornSpriteTemplates\": [" +
                        sprites + "], \"VornCubeTemplates\": [" + cubes + "]}");
        DocumentSet("Vorn/Textures", "{}");
        MapSet("Vorn/Map", map);
        world.Init();
        ASSERT_TRUE(world.LevelLoad(1));
        ASSERT_EQ(LogGet(), "");
    }
    // Every spawn cube of the level, in cell order, with the fixture's records.
    void SpawnCubesMake()
    {
        for (int i = 0; i < world.cubes.SizeGet(); i++)
        {
            VornCubeOpenGL* cube = world.cubes[i];
            if (cube && SpawnCube::NumberCheck(cube->templateNumber))
            {
                spawnCubes.push_back(new SpawnCube);
                spawnCubes.back()->Init(cube, carData, logData);
            }
        }
    }
    // The world sprites of Numbers first to last that are not released, in table order.
    std::vector<VornSprite*> LiveSprites(int first = MainGame::NUMBER_VEHICLE_FIRST,
                                         int last = MainGame::NUMBER_LOG_ALONG_Z) const
    {
        std::vector<VornSprite*> live;
        for (int i = 0; i < world.sprites.SizeGet(); i++)
        {
            VornSprite* s = world.sprites[i];
            if (!s->removeRequested && s->templateNumber >= first && s->templateNumber <= last)
            {
                live.push_back(s);
            }
        }
        return live;
    }
    // A sprite of the template Number put at p with the given x and z speeds.
    VornSprite* SpriteAt(int number, const Point3<float>& p, int speedX = 0, int speedZ = 0)
    {
        VornSprite* sprite = world.SpriteAdd(number);
        EXPECT_NE(sprite, nullptr) << number;
        if (sprite)
        {
            SpritePlace::PositionSet(sprite, p);
            sprite->skills[0] = speedX;
            sprite->skills[1] = speedZ;
        }
        return sprite;
    }

    static std::vector<int> TemplateNumbers()
    {
        std::vector<int> numbers = {OTHER, MainGame::NUMBER_LOG_ALONG_X, MainGame::NUMBER_LOG_ALONG_Z};
        for (int band = 0; band <= 20; band += 10)
        {
            for (int k = 0; k < 7; k++)
            {
                numbers.push_back(MainGame::NUMBER_VEHICLE_FIRST + band + k);
            }
        }
        return numbers;
    }

    ArrowData carData[UmbrithLevelData::MAX_CAR_DATA_COUNT];
    ArrowData logData[UmbrithLevelData::MAX_LOG_DATA_COUNT];
    std::vector<SpawnCube*> spawnCubes;
};
} // namespace TestSupport
} // namespace Velmora
