// The kit's pieces on a small world: the edges and stand point of a cube's top, a shower of
// fireworks, and the level operations' order (the game's level torn down, the world's load, the
// game's level set up only after a load that worked).
#include "CubeTop.h"
#include "Fireworks.h"
#include "JSONParser.h"
#include "JSONValue.h"
#include "LevelFlow.h"
#include "QuibMath.h"
#include "Vorn/VornCubeOpenGL.h"
#include "Vorn/VornParticleEffect.h"
#include "Vorn/VornTestSupport.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace Velmora;
using namespace Velmora::TestSupport;

namespace
{
const float CELL = 8.0f;
const char* const SHOWER = R"([{"ParticleCountMax": 4, "EmissionFrequency": 10, "LifeDuration": 50,
  "EmissionActiveDuration": 40, "SpriteResourceFilename": "Sprites/P", "Animation": "Dot"}])";

class WorldKitFixture : public VornFixture
{
protected:
    void TearDown() override
    {
        if (effect)
        {
            effect->Deinit();
            delete effect;
        }
        VornFixture::TearDown();
    }
    JSONValue* EffectGet()
    {
        DocumentSet("Effects/Shower", SHOWER);
        JSONParser parser;
        effect = parser.Load("Graphics/Effects/Shower", theFiles, HEAP_DEFAULT, HEAP_TEMP);
        EXPECT_NE(effect, nullptr);
        return effect;
    }
    // The effects the world holds from the index first on.
    std::vector<VornParticleEffect*> EffectsFrom(int first)
    {
        std::vector<VornParticleEffect*> out;
        for (int i = first; i < world.particleEffects.SizeGet(); i++)
        {
            out.push_back(world.particleEffects[i]);
        }
        return out;
    }

    JSONValue* effect = nullptr;
};
class CubeTopTest : public WorldKitFixture
{
};
class FireworksTest : public WorldKitFixture
{
};
class LevelFlowTest : public WorldKitFixture
{
};

TEST_F(CubeTopTest, ACubesTopGivesItsCellsEdgesItsMeanAltitudeAndAStandPointBeforeItsFront)
{
    StandardLevelLoad();
    struct Case
    {
        int column, row;
        float frontLeft, backLeft, backRight, frontRight;
    } cases[] = {
        {0, 0, 8, 8, 8, 8},
        {3, 2, 0, 4, 10, 2},
        {1, 1, -6, -6, 2, 2},
    };
    for (const Case& c : cases)
    {
        VornCubeOpenGL* cube = world.CubeAdd(31, c.column + c.row * 4);
        ASSERT_NE(cube, nullptr);
        cube->VerticesSet(c.frontLeft, c.backLeft, c.backRight, c.frontRight, -8.0f, -8.0f, -8.0f, -8.0f);
        const float left = static_cast<float>(c.column) * CELL;
        const float back = static_cast<float>(c.row) * CELL;
        const float mean = (c.frontLeft + c.backLeft + c.backRight + c.frontRight) / 4.0f;
        SCOPED_TRACE(std::to_string(c.column) + ", " + std::to_string(c.row));
        EXPECT_EQ(CubeTop::LeftGet(cube), left);
        EXPECT_EQ(CubeTop::RightGet(cube), left + CELL);
        EXPECT_EQ(CubeTop::BackGet(cube), back);
        EXPECT_EQ(CubeTop::FrontGet(cube), back + CELL);
        EXPECT_EQ(CubeTop::MiddleXGet(cube), left + CELL / 2);
        EXPECT_EQ(CubeTop::MiddleZGet(cube), back + CELL / 2);
        EXPECT_EQ(CubeTop::MeanTopGet(cube), mean);
        const Point3<float> stand = CubeTop::StandPointGet(cube);
        EXPECT_EQ(stand.x, left + CELL / 2);
        EXPECT_EQ(stand.y, mean);
        EXPECT_EQ(stand.z, back + CELL - CubeTop::STAND_DEPTH_OFFSET);
    }
}

TEST_F(FireworksTest, AShowerScattersOverTheBoxWithRandomDelaysAndDrawsTheSameForAnyBox)
{
    StandardLevelLoad();
    JSONValue* shower = EffectGet();
    const Point3<float> base(100, 50, 200);
    const Box3<float> box(-10, 0, 5, 20.9f, 6, 0.5f);
    const int first = world.particleEffects.SizeGet();
    QuibMath::Seed1 = QuibMath::Seed2 = 31;
    Fireworks::Start(shower, base, box, 40, 300);
    const unsigned seed1 = QuibMath::Seed1, seed2 = QuibMath::Seed2;
    const std::vector<VornParticleEffect*> made = EffectsFrom(first);
    ASSERT_EQ(made.size(), 40u);
    bool delayed = false;
    for (const VornParticleEffect* e : made)
    {
        // x within 90 + [0, 20), y within 50 + [0, 6), z exactly 205 (an extent below 1 draws 0).
        EXPECT_GE(e->position.x, 90.0f);
        EXPECT_LT(e->position.x, 110.0f);
        EXPECT_EQ(e->position.x, static_cast<float>(static_cast<int>(e->position.x))) << "whole offsets";
        EXPECT_GE(e->position.y, 50.0f);
        EXPECT_LT(e->position.y, 56.0f);
        EXPECT_EQ(e->position.z, 205.0f);
        EXPECT_GE(e->delay, 0);
        EXPECT_LT(e->delay, 300);
        delayed = delayed || e->delay > 0;
    }
    EXPECT_TRUE(delayed);
    // A negative extent puts nothing off the corner but draws all the same: the play generator
    // ends where it ended above.
    QuibMath::Seed1 = QuibMath::Seed2 = 31;
    Fireworks::Start(shower, base, Box3<float>(0, 0, 0, -4, -1, -30), 40, 300);
    EXPECT_EQ(QuibMath::Seed1, seed1);
    EXPECT_EQ(QuibMath::Seed2, seed2);
    for (const VornParticleEffect* e : EffectsFrom(first + 40))
    {
        EXPECT_EQ(e->position.x, 100.0f);
        EXPECT_EQ(e->position.y, 50.0f);
        EXPECT_EQ(e->position.z, 200.0f);
    }
    // No shower for a count below 1, and no draw.
    const int before = world.particleEffects.SizeGet();
    for (int count : {0, -3})
    {
        Fireworks::Start(shower, base, box, count, 300);
    }
    EXPECT_EQ(world.particleEffects.SizeGet(), before);
    EXPECT_EQ(QuibMath::Seed1, seed1);
}

// A game's level operations, recorded with the world's level at the time.
struct FlowGame
{
    void LevelDeinit()
    {
        calls.push_back("deinit " + std::to_string(VornManagerOpenGL::instance.currentLevel));
    }
    void LevelInit() { calls.push_back("init " + std::to_string(VornManagerOpenGL::instance.currentLevel)); }
    std::vector<std::string> calls;
};

TEST_F(LevelFlowTest, TheLevelOperationsTearDownLoadAndSetUpOnlyALevelThatLoaded)
{
    StandardLevelSet();
    DocumentSet("Vorn/Def2", VORN_DEFINITION);
    DocumentSet("Vorn/Textures2", "{}");
    MapSet("Vorn/Map2", VORN_MAP);
    world.Init();
    FlowGame game;
    typedef std::vector<std::string> Calls;

    ASSERT_TRUE(LevelFlow::Load(game, 1));
    EXPECT_EQ(game.calls, (Calls{"deinit 1", "init 1"}));
    EXPECT_TRUE(LevelFlow::MoreCheck());

    game.calls.clear();
    ASSERT_TRUE(LevelFlow::Next(game));
    EXPECT_EQ(game.calls, (Calls{"deinit 1", "init 2"}));
    EXPECT_EQ(world.currentLevel, 2);
    EXPECT_FALSE(LevelFlow::MoreCheck()) << "two levels in the list";

    game.calls.clear();
    ASSERT_TRUE(LevelFlow::Reload(game));
    EXPECT_EQ(game.calls, (Calls{"deinit 2", "init 2"}));
    EXPECT_EQ(LogGet(), "");

    // A level the list does not hold: the game's level is torn down and nothing set up.
    game.calls.clear();
    EXPECT_FALSE(LevelFlow::Load(game, 3));
    ASSERT_FALSE(game.calls.empty());
    EXPECT_EQ(game.calls, (Calls{"deinit 2"}));
    LogClear();
}
} // namespace
