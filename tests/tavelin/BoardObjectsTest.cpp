// Flowers, rocks, bombs and explosions on a tiny world: growth and hit steps of 176 ms, the four
// hits of a flower, unhittable rocks, explosions that end with their animation and bombs placed
// in the far half away from flowers and rocks (or skipped when there is no room).
#include "BoardTestSupport.h"
#include "JSONValue.h"
#include "Vorn/VornCubeOpenGL.h"

#include <algorithm>
#include <string>
#include <vector>

using namespace Velmora;
using namespace Velmora::TestSupport;

namespace
{
class BoardObjectsTest : public BoardFixture
{
protected:
    // Runs the object by steps of ms, returning the template Number after each.
    static std::vector<int> Looks(NatureObject* object, const std::vector<unsigned>& steps)
    {
        std::vector<int> looks;
        for (unsigned step : steps)
        {
            object->Update(step);
            looks.push_back(object->sprite->templateNumber);
        }
        return looks;
    }
};

TEST_F(BoardObjectsTest, FlowerGrowsFromItsSmallestLookInThreeSteps)
{
    const Point3<float> p(40, 0, 30);
    NatureObject* flower = NatureAt(p);
    EXPECT_EQ(303, flower->sprite->templateNumber);
    EXPECT_EQ(NatureObject::NATURE_GROWING, flower->natureState);
    EXPECT_EQ(3, flower->hitsLeft);
    EXPECT_TRUE(flower->sprite->visible);
    const Point2<float> scale = flower->sprite->scale;

    flower->Update(100);
    EXPECT_NEAR(scale.x + 0.0065f, flower->sprite->scale.x, 1e-5f);
    EXPECT_NEAR(scale.y - 0.0065f, flower->sprite->scale.y, 1e-5f);
    EXPECT_EQ((std::vector<int>{303, 302, 302, 301, 300}), Looks(flower, {75, 1, 175, 176, 176}));
    EXPECT_EQ(NatureObject::NATURE_STANDING, flower->natureState);
    // Every new look starts at the template's own scale, where the object stands.
    EXPECT_EQ(scale, flower->sprite->scale);
    EXPECT_EQ(p, PositionOf(flower->sprite));
    EXPECT_EQ((std::vector<int>{300, 300}), Looks(flower, {176, 1000}));
}

TEST_F(BoardObjectsTest, FlowerHitSequences)
{
    struct Case
    {
        const char* name;
        // Growth before the hits (ms, in steps of at most 176).
        std::vector<unsigned> growth;
        int hits;
        std::vector<int> looksAfterEachHit;
        bool finishedAtOnce;
    } cases[] = {
        {"four hits on a grown flower", {176, 176, 176}, 4, {301, 302, 303}, true},
        {"hit while growing stops one look smaller", {176}, 1, {303}, false},
        {"shot during its first step", {100}, 1, {}, false},
    };
    for (const Case& c : cases)
    {
        game.PoolsInit();
        NatureObject* flower = NatureAt(Point3<float>(40, 0, 30));
        Looks(flower, c.growth);
        for (int hit = 0; hit < c.hits; hit++)
        {
            flower->TakeHit();
            if (hit == 3)
            {
                EXPECT_TRUE(flower->finished) << c.name;
                break;
            }
            EXPECT_EQ(NatureObject::NATURE_HIT, flower->natureState) << c.name;
            EXPECT_EQ(2 - hit, flower->hitsLeft) << c.name;
            const int look = flower->sprite->templateNumber;
            flower->Update(175);
            EXPECT_EQ(look, flower->sprite->templateNumber) << c.name;
            flower->Update(1);
            if (static_cast<size_t>(hit) < c.looksAfterEachHit.size())
            {
                EXPECT_EQ(c.looksAfterEachHit[hit], flower->sprite->templateNumber)
                    << c.name << " hit " << hit;
                EXPECT_EQ(NatureObject::NATURE_STANDING, flower->natureState) << c.name;
                EXPECT_FALSE(flower->finished) << c.name;
            }
            else
            {
                EXPECT_TRUE(flower->finished) << c.name;
            }
        }
        if (!c.finishedAtOnce && !flower->finished)
        {
            // It never grows back.
            EXPECT_EQ((std::vector<int>{303, 303}), Looks(flower, {176, 1000})) << c.name;
        }
    }
}

TEST_F(BoardObjectsTest, RocksTakeNoHits)
{
    NatureObject* rock = NatureAt(Point3<float>(40, 0, 30), true);
    Looks(rock, {176, 176, 176});
    EXPECT_EQ(340, rock->sprite->templateNumber);
    for (int hit = 0; hit < 5; hit++)
    {
        rock->TakeHit();
    }
    EXPECT_EQ(3, rock->hitsLeft);
    EXPECT_EQ(NatureObject::NATURE_STANDING, rock->natureState);
    EXPECT_FALSE(rock->finished);
}

TEST_F(BoardObjectsTest, ExplosionsEndWithTheirAnimation)
{
    struct Case
    {
        Explosion::ExplosionType type;
        int look;
    } cases[] = {{Explosion::EXPLOSION_LARGE, 348}, {Explosion::EXPLOSION_SMALL, 349}};
    for (const Case& c : cases)
    {
        const Point3<float> p(20, 0, 70);
        Explosion* explosion = game.explosions.Spawn(
            [&](Explosion* e)
            {
                e->Init(c.type, p);
                return true;
            });
        EXPECT_EQ(c.look, explosion->sprite->templateNumber);
        EXPECT_EQ(p, PositionOf(explosion->sprite));
        EXPECT_TRUE(explosion->sprite->visible);
        // A 300 ms one-shot animation: finished at the first update after it has played.
        for (int frame = 0; frame < 3; frame++)
        {
            explosion->Update(100);
            EXPECT_FALSE(explosion->finished) << c.look << " frame " << frame;
        }
        explosion->Update(100);
        EXPECT_TRUE(explosion->finished) << c.look;
        EXPECT_EQ(p, PositionOf(explosion->sprite));
        explosion->Deinit();
        EXPECT_EQ(MainGame::OUT_OF_PLAY_POSITION, PositionOf(explosion->sprite));
    }
}

TEST_F(BoardObjectsTest, BombsLieInTheFarHalfAwayFromFlowersAndRocks)
{
    for (int x = 4; x < 100; x += 16)
    {
        NatureAt(Point3<float>(static_cast<float>(x), 0, 20), x % 32 == 4);
    }
    for (int i = 0; i < 10; i++)
    {
        Explosive* bomb = game.explosives.Spawn(
            [](Explosive* b)
            {
                b->Init();
                return true;
            });
        const Point3<float> p = PositionOf(bomb->sprite);
        EXPECT_FALSE(bomb->exploded);
        EXPECT_EQ(65, bomb->sprite->templateNumber);
        EXPECT_GE(p.x, 0.0f);
        EXPECT_LT(p.x, 100.0f);
        EXPECT_GE(p.z, 0.0f);
        EXPECT_LT(p.z, 60.0f);
        EXPECT_EQ(0.0f, p.y);
        EXPECT_FALSE(game.CollidesWithNature(p));
    }
}

TEST_F(BoardObjectsTest, BombWithoutRoomIsSkipped)
{
    // The far half of an 8 x 8 area lies inside one rock.
    game.GAME_AREA = Box2<float>(0, 0, 8, 8);
    NatureAt(Point3<float>(4, 0, 4), true);
    Explosive* bomb = game.explosives.Spawn(
        [](Explosive* b)
        {
            b->Init();
            return true;
        });
    EXPECT_TRUE(bomb->exploded);
    EXPECT_EQ(MainGame::OUT_OF_PLAY_POSITION, PositionOf(bomb->sprite));
}

TEST_F(BoardObjectsTest, MissingLooksGiveSpritesWithoutAnimation)
{
    NatureObject* object = game.nature.Spawn(
        [](NatureObject* o)
        {
            o->Init(Point3<float>(10, 0, 10), 500);
            return true;
        });
    EXPECT_EQ(503, object->sprite->templateNumber);
    EXPECT_EQ(nullptr, object->sprite->animation);
    EXPECT_EQ((std::vector<int>{502, 501, 500}), Looks(object, {176, 176, 176}));
    EXPECT_EQ(NatureObject::NATURE_STANDING, object->natureState);
    object->TakeHit();
    EXPECT_EQ((std::vector<int>{501}), Looks(object, {176}));
}
} // namespace

namespace
{
// The board's cubes on worlds narrower or shorter than its grid of 60 x 40, and on one of that
// size: each cube in the world's own grid (a cell past its columns or rows is left out, never
// wrapped onto another row), and one warning for the world's size, none per cell or per build.
class BoardCubesTest : public BoardFixture
{
protected:
    void TearDown() override
    {
        game.boardCubes.clear();
        game.floorPlans = FloorPlans();
        BoardFixture::TearDown();
    }
    // Level 1 as a world of columns x rows empty cells with the board's sprite templates and the
    // cubes of the letters A, B and C; the pools made again over it.
    void WorldLoad(int columns, int rows)
    {
        std::string definition = BoardDefinition();
        const std::string cubes = R"("VornCubeTemplates": [
            {"Name": "CubeTemplate31", "Number": 31, "Textures": "NULL|NULL|NULL|NULL|NULL|NULL"},
            {"Name": "CubeTemplate32", "Number": 32, "Textures": "NULL|NULL|NULL|NULL|NULL|NULL"},
            {"Name": "CubeTemplate33", "Number": 33, "Textures": "NULL|NULL|NULL|NULL|NULL|NULL"}])";
        const std::string size = std::to_string(columns) + "|" + std::to_string(rows);
        definition.replace(definition.find("1|1"), 3, size);
        definition.replace(definition.find(R"("VornCubeTemplates": [])"), 23, cubes);
        DocumentSet("Vorn/Def", definition);
        std::string map(20 + 36 * columns * rows, '\0');
        map[4] = 8;
        for (int i = 0; i < 4; i++)
        {
            map[12 + i] = static_cast<char>((rows >> (8 * i)) & 0xff);
            map[16 + i] = static_cast<char>((columns >> (8 * i)) & 0xff);
        }
        files.files["Graphics/Vorn/Map.map"] = map;
        // The level's sprites go with the level: the pools' too.
        game.PoolsDeinit();
        ASSERT_TRUE(world.LevelLoad(1)) << LogGet();
        game.PoolsInit();
    }
};

TEST_F(BoardCubesTest, CubesStayInTheirRowsOfASmallerWorldWithOneWarning)
{
    // Every board cell "A": world 1, fourteen rows of fifteen.
    JSONValue levelData;
    levelData.Init(HEAP_DEFAULT);
    levelData.ArraySet();
    JSONValue* floor = levelData.ObjectSet(0)->ArraySet("Floor");
    for (int r = 0; r < FloorPlans::ROWS; r++)
    {
        JSONValue* row = floor->ArraySet(r);
        for (int c = 0; c < FloorPlans::CELLS; c++)
        {
            row->Add("A");
        }
    }
    game.floorPlans.Read(&levelData);
    levelData.Deinit();
    game.level = 1;
    game.BOARD_SIZE = FloorPlans::BOARD_SIZE_MAX;
    struct Case
    {
        int columns;
        int rows;
        bool warned;
    } cases[] = {
        // 60 is no multiple of 14: rows placed at 60 a row used to wrap into columns 0 to 2.
        {14, 20, true},
        {16, 30, true},
        {60, 40, false},
        {64, 48, false},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(std::to_string(c.columns) + "|" + std::to_string(c.rows));
        WorldLoad(c.columns, c.rows);
        LogClear();
        game.BoardCheck();
        EXPECT_EQ(LogCount("\"WorldSizeInCubes\" is \"" + std::to_string(c.columns) + "|" +
                           std::to_string(c.rows) + "\"; the board needs 16|40"),
                  c.warned ? 1 : 0)
            << LogGet();
        LogClear();
        // Columns 3 to 15 of every row the world holds; built twice, as at a world change.
        const int columns = std::min(c.columns, FloorPlans::COLUMN_LAST + 1) - FloorPlans::COLUMN_FIRST;
        const int rows = std::min(c.rows, FloorPlans::WORLD_HEIGHT);
        for (int build = 0; build < 2; build++)
        {
            game.CubesBuild();
            int placed = 0;
            for (int i = 0; i < world.cubes.SizeGet(); i++)
            {
                if (!world.cubes[i])
                {
                    continue;
                }
                placed++;
                const int column = i % c.columns;
                EXPECT_GE(column, FloorPlans::COLUMN_FIRST) << i;
                EXPECT_LE(column, FloorPlans::COLUMN_LAST) << i;
                EXPECT_EQ(world.cubes[i]->gridIndex, i);
            }
            EXPECT_EQ(placed, columns * rows);
            // Interior columns 4 to 14 of the board's rows 13 to 25.
            const int interior = std::min(c.columns, 15) - 4;
            const int boardRows = std::min(c.rows, 26) - 13;
            EXPECT_EQ(static_cast<int>(game.boardCubes.size()), interior * boardRows);
        }
        EXPECT_EQ(LogGet(), "") << "no warning per cell or per build";
    }
}
} // namespace
