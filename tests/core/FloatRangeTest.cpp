#include "FloatRange.h"

#include <gtest/gtest.h>

using namespace Velmora;

namespace
{
TEST(FloatRangeTest, NewRangeReadsZeroInZeroToHundred)
{
    FloatRange range;
    EXPECT_EQ(range.ValueGet(), 0.0f);
    EXPECT_EQ(range.MinimumGet(), 0.0f);
    EXPECT_EQ(range.MaximumGet(), 100.0f);
    EXPECT_EQ(range.StepMinimumGet(), 0.0f);
    EXPECT_EQ(range.WidthGet(), 100.0f);
}

TEST(FloatRangeTest, ValueSetSnapsThenClamps)
{
    struct Case
    {
        float minimum, maximum, step, input, expected;
    } cases[] = {
        {0, 100, 0, 150, 100},     {0, 100, 0, -5, 0},
        {0, 100, 0, 42.5f, 42.5f}, {0, 100, 10, 14.9f, 10},
        {0, 100, 10, 15, 20},      {3, 100, 10, 14, 13},
        {3, 100, 10, 18, 23},      {0, 100, 10, 99, 100},
        {0, 95, 10, 96, 95}, // snapped to 100, then clamped
        {-10, 10, 5, -12.4f, -10}, {-10, 10, 5, -7.5f, -5},
        {-10, 10, 5, -7.6f, -10},  {50, 40, 0, 45, 40}, // minimum above maximum: the maximum wins
    };
    for (const Case& c : cases)
    {
        FloatRange range;
        range.MaximumSet(c.maximum);
        range.MinimumSet(c.minimum);
        range.StepMinimumSet(c.step);
        range.ValueSet(c.input);
        EXPECT_FLOAT_EQ(range.ValueGet(), c.expected) << c.minimum << " " << c.step << " " << c.input;
    }
}

TEST(FloatRangeTest, BoundChangesReclampOnlyWhereStated)
{
    FloatRange range;
    range.ValueSet(80);
    range.MaximumSet(50);
    EXPECT_EQ(range.ValueGet(), 80.0f); // the maximum never clamps by itself
    range.MinimumSet(90);
    EXPECT_EQ(range.ValueGet(), 80.0f); // no step: the minimum leaves the value alone
    EXPECT_EQ(range.WidthGet(), -40.0f);

    FloatRange stepped;
    stepped.ValueSet(37);
    stepped.StepMinimumSet(10); // snaps the value to the grid
    EXPECT_EQ(stepped.ValueGet(), 40.0f);
    stepped.MinimumSet(5); // grid now starts at 5: 40 -> 45 (3.5 rounds up)
    EXPECT_EQ(stepped.ValueGet(), 45.0f);
    stepped.StepMinimumSet(0);
    EXPECT_EQ(stepped.ValueGet(), 45.0f);
}

// The bounds are read through the virtual getters.
class ShiftedRange : public FloatRange
{
public:
    float MaximumGet() const override { return 10.0f; }
};

TEST(FloatRangeTest, ValueSetUsesOverriddenGetters)
{
    ShiftedRange range;
    range.ValueSet(50);
    EXPECT_EQ(range.ValueGet(), 10.0f);
}
} // namespace
