// A game's table of effect documents: each slot's document loaded into its field in one call,
// a missing one left null after the reader's warning naming it, a slot without a path left null
// with no warning, a second load freeing what the first made, and the fields freed and cleared
// as often as asked. World effects made from a loaded document name its file, once a run.
#include "EffectDocument.h"
#include "JSONValue.h"
#include "SpriteTestSupport.h"
#include "Vorn/VornParticleEffect.h"

#include <gtest/gtest.h>

using namespace Velmora;
using namespace Velmora::TestSupport;

namespace
{
struct Holder
{
    JSONValue* spark = nullptr;
    JSONValue* absent = nullptr;
    JSONValue* unnamed = nullptr;
};

const EffectDocumentSlot<Holder> SLOTS[] = {
    {&Holder::spark, "Graphics/Effects/Spark"},
    {&Holder::absent, "Graphics/Effects/Absent"},
    {&Holder::unnamed, ""},
};

class EffectDocumentTableTest : public SpriteFixture
{
protected:
    void SetUp() override
    {
        SpriteFixture::SetUp();
        DocumentSet("Effects/Spark", R"([{"ParticleCountMax": 4}])");
    }
};

TEST_F(EffectDocumentTableTest, EachSlotHoldsItsDocumentOrNullAndIsFreedAndClearedOnDemand)
{
    Holder holder;
    for (int load = 0; load < 2; load++)
    {
        LogClear();
        EffectDocument::LoadAll(holder, SLOTS);
        ASSERT_NE(nullptr, holder.spark) << "load " << load;
        EXPECT_TRUE(holder.spark->ArrayCheck());
        EXPECT_EQ(1, holder.spark->SizeGet());
        EXPECT_EQ(nullptr, holder.absent);
        EXPECT_EQ(nullptr, holder.unnamed);
        EXPECT_EQ(1, LogCount("Graphics/Effects/Absent")) << LogGet();
        EXPECT_EQ(1, LogCount("JSONParser")) << "the slot without a path warned: " << LogGet();
    }
    for (int free = 0; free < 2; free++)
    {
        EffectDocument::FreeAll(holder, SLOTS);
        EXPECT_EQ(nullptr, holder.spark);
        EXPECT_EQ(nullptr, holder.absent);
        EXPECT_EQ(nullptr, holder.unnamed);
    }
}

TEST_F(EffectDocumentTableTest, WorldEffectsOfALoadedDocumentNameItsFileOnceARun)
{
    // A game's puffs, made again and again from the document it keeps, each game it plays.
    DocumentSet("Effects/Spark", R"([{"ParticleCountMax": -1, "EmissionFrequency": 1}])");
    DocumentSet("Effects/Flat", R"({"ParticleCountMax": 4})");
    for (int game = 0; game < 2; ++game)
    {
        JSONValue* spark = EffectDocument::Load("Graphics/Effects/Spark");
        ASSERT_NE(nullptr, spark);
        for (int i = 0; i < 3; ++i)
        {
            VornParticleEffect puff;
            puff.Init(spark, Point3<float>(0.0f, 0.0f, 0.0f), 0);
            puff.Deinit();
        }
        EffectDocument::Free(spark);
        EXPECT_EQ(nullptr, EffectDocument::Load("Graphics/Effects/Flat"));
    }
    EXPECT_EQ(LogGet(),
              "ParticleEffectEmitter2D::Init -- Invalid or missing ParticleCountMax in "
              "Graphics/Effects/Spark.json.\n"
              "EffectDocument -- \"Graphics/Effects/Flat.json\" is not a particle effect (an array of "
              "emitters); it is not shown\n");
}
} // namespace
