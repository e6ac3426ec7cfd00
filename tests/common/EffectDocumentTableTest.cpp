// A game's table of effect documents: each slot's document loaded into its field in one call,
// a missing one left null after the reader's warning naming it, a slot without a path left null
// with no warning, a second load freeing what the first made, and the fields freed and cleared
// as often as asked.
#include "EffectDocument.h"
#include "JSONValue.h"
#include "SpriteTestSupport.h"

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
} // namespace
