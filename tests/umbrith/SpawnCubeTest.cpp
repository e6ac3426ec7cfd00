// Spawn cubes on a small lane level: kind, direction and record from the cube Number, the timing of
// tries, and what a try makes and where.
#include "LaneFixture.h"

#include "Vorn/VornCubeOpenGL.h"

#include <set>

using namespace Velmora;
using namespace Velmora::TestSupport;

namespace
{
class SpawnCubeTest : public LaneFixture
{
protected:
    // One row of spawn cubes of the Numbers given, in order, on a 12-cell lane.
    void SpawnRowLoad(const std::vector<int>& numbers, const std::vector<int>& missingTemplates = {})
    {
        std::string row;
        std::map<char, int> legend = {{'R', 50}};
        for (size_t i = 0; i < numbers.size(); i++)
        {
            const char c = static_cast<char>('a' + i);
            row += c;
            legend[c] = numbers[i];
        }
        row.resize(12, 'R');
        LevelLoad({row}, legend, missingTemplates);
        SpawnCubesMake();
        ASSERT_EQ(spawnCubes.size(), numbers.size());
    }
    // The ms (from 0, in steps of step) at which the spawn cube tried, up to until.
    std::vector<unsigned> TriesRecord(SpawnCube* spawnCube, unsigned until, unsigned step,
                                      std::vector<unsigned>* spawns = nullptr)
    {
        std::vector<unsigned> tries;
        for (unsigned t = step; t <= until; t += step)
        {
            const unsigned before = spawnCube->timer;
            const size_t sprites = LiveSprites().size();
            spawnCube->Update(step);
            if (spawnCube->timer != before + step)
            {
                tries.push_back(t);
            }
            if (spawns && LiveSprites().size() > sprites)
            {
                spawns->push_back(t);
            }
        }
        return tries;
    }
};

TEST_F(SpawnCubeTest, NumberGivesKindDirectionAndRecord)
{
    struct Case
    {
        int number;
        int isCar;
        int direction;
        int record;
    };
    const Case cases[] = {
        {1, 1, 0, 0},  {2, 1, 1, 0},  {3, 1, 2, 0},  {4, 1, 3, 0},  {5, 1, 0, 1},
        {24, 1, 3, 5}, {26, 0, 0, 0}, {29, 0, 3, 0}, {30, 0, 0, 1}, {41, 0, 3, 3},
    };
    std::vector<int> numbers;
    for (const Case& c : cases)
    {
        numbers.push_back(c.number);
    }
    SpawnRowLoad(numbers);
    for (size_t i = 0; i < spawnCubes.size(); i++)
    {
        const Case& c = cases[i];
        const SpawnCube& s = *spawnCubes[i];
        const ArrowData& record = c.isCar ? carData[c.record] : logData[c.record];
        EXPECT_EQ(s.cube, world.cubes[static_cast<int>(i)]) << c.number;
        EXPECT_EQ(s.isCar, c.isCar) << c.number;
        EXPECT_EQ(s.direction, c.direction) << c.number;
        EXPECT_EQ(s.delay, record.delay) << c.number;
        EXPECT_EQ(s.chance, record.chance) << c.number;
        EXPECT_EQ(s.speed, record.speed) << c.number;
        EXPECT_EQ(s.timer, 0u) << c.number;
    }
    EXPECT_FALSE(SpawnCube::NumberCheck(25));
    EXPECT_FALSE(SpawnCube::NumberCheck(42));
    EXPECT_FALSE(SpawnCube::NumberCheck(0));
}

TEST_F(SpawnCubeTest, FailedTriesComeBackAfterAtMostOneSecond)
{
    struct Case
    {
        int delay;
        int chance;
        std::vector<unsigned> tries;
    };
    const Case cases[] = {
        // A failed try is repeated 1000 ms later, however long the delay.
        {3000, 0, {3000, 4000, 5000, 6000, 7000}},
        // Delays up to a second repeat after the delay.
        {800, 0, {800, 1600, 2400, 3200, 4000, 4800, 5600, 6400, 7200}},
        {1000, 0, {1000, 2000, 3000, 4000, 5000, 6000, 7000}},
        // A try that spawns waits the whole delay again.
        {3000, 100, {3000, 6000}},
        {2500, 100, {2500, 5000, 7500}},
    };
    for (const Case& c : cases)
    {
        carData[0] = {c.chance, 10, c.delay};
        SpawnRowLoad({3});
        EXPECT_EQ(TriesRecord(spawnCubes[0], 7500, 100), c.tries) << c.delay << " " << c.chance;
    }
}

TEST_F(SpawnCubeTest, OneTryInFourSpawnsAtTwentyFivePercent)
{
    carData[0] = {25, 10, 3000};
    SpawnRowLoad({3});
    std::vector<unsigned> spawns;
    const std::vector<unsigned> tries = TriesRecord(spawnCubes[0], 1000000, 100, &spawns);
    ASSERT_GT(spawns.size(), 20u);
    // Each spawn waits 3000 ms, then one try a second until one spawns.
    unsigned last = 0;
    for (unsigned at : spawns)
    {
        EXPECT_GE(at - last, 3000u);
        EXPECT_EQ((at - last) % 1000, 0u) << at;
        last = at;
    }
    const double share = static_cast<double>(spawns.size()) / static_cast<double>(tries.size());
    EXPECT_NEAR(share, 0.25, 0.05) << spawns.size() << " of " << tries.size();
}

TEST_F(SpawnCubeTest, SpawnsMoveAlongTheirDirectionFromTheCubesFront)
{
    struct Case
    {
        int number;
        int firstTemplate;
        int lastTemplate;
        int speedX;
        int speedZ;
        bool flipX;
    };
    // carData[0] moves at 10, logData[0] at 20.
    const Case cases[] = {
        {1, 110, 116, 0, -10, false}, {2, 120, 126, 0, 10, false},   {3, 100, 106, 10, 0, false},
        {4, 100, 106, -10, 0, true},  {26, 151, 151, 0, -20, false}, {27, 151, 151, 0, 20, false},
        {28, 150, 150, 20, 0, false}, {29, 150, 150, -20, 0, true},
    };
    std::vector<int> numbers;
    for (const Case& c : cases)
    {
        numbers.push_back(c.number);
    }
    SpawnRowLoad(numbers);
    for (size_t i = 0; i < spawnCubes.size(); i++)
    {
        const Case& c = cases[i];
        const int before = world.sprites.SizeGet();
        // Both records' delays have passed; both chances are 100.
        spawnCubes[i]->Update(1000);
        ASSERT_EQ(world.sprites.SizeGet(), before + 1) << c.number;
        EXPECT_EQ(spawnCubes[i]->timer, 0u);
        VornSprite* s = world.sprites[before];
        EXPECT_GE(s->templateNumber, c.firstTemplate) << c.number;
        EXPECT_LE(s->templateNumber, c.lastTemplate) << c.number;
        EXPECT_EQ(s->skills[0], c.speedX) << c.number;
        EXPECT_EQ(s->skills[1], c.speedZ) << c.number;
        EXPECT_EQ(s->flipX, c.flipX) << c.number;
        // The top's middle, a quarter cube width towards the front.
        EXPECT_EQ(SpritePlace::PositionGet(s), Point3<float>(CUBE * i + 5.0f, 4.0f, 5.0f + 2.5f)) << c.number;
    }
}

TEST_F(SpawnCubeTest, EveryVehicleKindComesOut)
{
    carData[0] = {100, 10, 100};
    SpawnRowLoad({3});
    std::set<int> kinds;
    for (int i = 0; i < 300; i++)
    {
        spawnCubes[0]->Update(100);
    }
    for (VornSprite* s : LiveSprites())
    {
        kinds.insert(s->templateNumber);
    }
    EXPECT_EQ(kinds, (std::set<int>{100, 101, 102, 103, 104, 105, 106}));
}

TEST_F(SpawnCubeTest, ALaneThatDoesNotMoveMakesOneStandingItem)
{
    // Speed 0 at the lowest delays and every try a spawn: one vehicle and one log stand, however
    // long the level runs; a lane that moves goes on spawning.
    carData[0] = {100, 0, 1};
    logData[0] = {100, 0, 1};
    carData[1] = {100, 10, 1000};
    SpawnRowLoad({3, 28, 7});
    std::vector<int> made(spawnCubes.size(), 0);
    for (int i = 0; i < 2000; i++)
    {
        for (size_t k = 0; k < spawnCubes.size(); k++)
        {
            const int before = world.sprites.SizeGet();
            spawnCubes[k]->Update(50);
            made[k] += world.sprites.SizeGet() - before;
        }
    }
    EXPECT_EQ(made[0], 1);
    EXPECT_EQ(made[1], 1);
    EXPECT_GE(made[2], 99);
}

TEST_F(SpawnCubeTest, MissingTemplateSpawnsNothing)
{
    SpawnRowLoad({28, 3}, {150, 100, 101, 102, 103, 104, 105, 106});
    const int before = world.sprites.SizeGet();
    for (SpawnCube* s : spawnCubes)
    {
        s->Update(1000);
        EXPECT_EQ(s->timer, 0u);
    }
    EXPECT_EQ(world.sprites.SizeGet(), before);
    EXPECT_EQ(LogGet(), "");
}
} // namespace
