// The progress bar: the part of its sprite shown for a value, pixel steps, the indeterminate
// sweep, and its keys.
#include "GUITestSupport.h"

#include "ProgressBarSpriteWidget.h"
#include "ProgressBarWidget.h"

#include <string>

namespace Velmora
{
namespace
{
// Tests build a bar from layout JSON, then ask its progress sprite directly which rectangle it
// would show, so widths and sweep positions are checked as numbers, without reading any pixels.
class ProgressBarWidgetTest : public TestSupport::GUIFixture
{
protected:
    // The keys are spliced in after a trailing comma, so they must hold at least one member and no
    // comma at their end.
    ProgressBarWidget* BarMake(const std::string& keys)
    {
        LayerWrite("Layer", R"({"Children": [{"Type": "ProgressBar", "Name": "Bar", )" + keys + "}]}");
        Push("Layer");
        return As<ProgressBarWidget>("Layer.Bar");
    }
};

TEST_F(ProgressBarWidgetTest, DeterminateWidthsRoundDownToThePixelStep)
{
    // An empty "ProgressSprite" object is enough to get a sprite; without the key
    // ProgressSpriteGet returns null.
    ProgressBarWidget* bar = BarMake(R"("Maximum": 100, "ProgressSprite": {})");
    ASSERT_NE(bar, nullptr);
    ProgressBarSpriteWidget* sprite = bar->ProgressSpriteGet();
    ASSERT_NE(sprite, nullptr);
    struct Case
    {
        float minimum, maximum, value, pixelStep, width;
    };
    // Width is 200 * (value - minimum) / (maximum - minimum), cut down to a multiple of the step:
    // 33 of 0..100 gives 66, and step 4 makes it 64. Step 0 leaves 66 as it is, and the empty
    // range 0..0 shows the full 200.
    const Case cases[] = {
        {0, 100, 33, 4, 64}, {0, 100, 33, 1, 66},  {0, 100, 33, 0, 66}, {0, 100, 100, 4, 200},
        {0, 100, 0, 4, 0},   {50, 150, 75, 1, 50}, {0, 0, 0, 4, 200},
    };
    for (const Case& c : cases)
    {
        bar->MaximumSet(c.maximum);
        bar->MinimumSet(c.minimum);
        // The value goes in last, when both ends of its range are already those of this case.
        bar->ValueSet(c.value);
        bar->PixelStepSet(c.pixelStep);
        EXPECT_EQ(sprite->ShownAreaGet(bar, 10, 20, Point2<float>(200, 30)), Box2<float>(10, 20, c.width, 30))
            << c.value << " of " << c.minimum << ".." << c.maximum << " step " << c.pixelStep;
    }
}

TEST_F(ProgressBarWidgetTest, IndeterminateBarSweepsOncePerDuration)
{
    ProgressBarWidget* bar = BarMake(R"("Indeterminate": true, "ProgressSprite": {})");
    ASSERT_NE(bar, nullptr);
    ProgressBarSpriteWidget* sprite = bar->ProgressSpriteGet();
    ASSERT_NE(sprite, nullptr);
    EXPECT_EQ(bar->IndeterminateEffectBarSizeGet(), 16);
    EXPECT_EQ(bar->IndeterminateEffectDurationGet(), 1000.0f);
    struct Case
    {
        float position, pixelStep, left, width, positionAfter;
    };
    // The left edge runs from -16, just outside the bar, to 200: at 500 of 1000 ms it is -16 + 0.5
    // * (200 + 16) = 92. Step 5 turns left 38 and width 16 into the multiples 40 and 15.
    const Case cases[] = {
        {0, 1, -16, 16, 0},    {500, 1, 92, 16, 500}, {1000, 1, -16, 16, 0}, {1500, 1, 92, 16, 500},
        {250, 1, 38, 16, 250}, {250, 5, 40, 15, 250}, {250, 0, 38, 16, 250},
    };
    for (const Case& c : cases)
    {
        bar->PixelStepSet(c.pixelStep);
        sprite->IndeterminateEffectPositionSet(c.position);
        EXPECT_EQ(sprite->ShownAreaGet(bar, 0, 0, Point2<float>(200, 30)),
                  Box2<float>(c.left, 0, c.width, 30))
            << c.position << " step " << c.pixelStep;
        // ShownAreaGet also stores the wrapped position: 1500 reads back as 500, and 1000 as 0.
        EXPECT_EQ(sprite->IndeterminateEffectPositionGet(), c.positionAfter) << c.position;
    }
    // With no duration there is no fraction to compute: the position returns to 0 and the area
    // starts at the given x, 7, not 16 pixels before it.
    bar->IndeterminateEffectDurationSet(0);
    sprite->IndeterminateEffectPositionSet(300);
    EXPECT_EQ(sprite->ShownAreaGet(bar, 7, 0, Point2<float>(200, 30)).x, 7);
    EXPECT_EQ(sprite->IndeterminateEffectPositionGet(), 0);
    // Turning the mode on, again or anew, restarts the sweep.
    for (bool before : {true, false})
    {
        bar->IndeterminateModeSet(before);
        // Set between the two mode calls, so only the second can bring it back to 0.
        sprite->IndeterminateEffectPositionSet(300);
        bar->IndeterminateModeSet(true);
        EXPECT_EQ(sprite->IndeterminateEffectPositionGet(), 0);
    }
}

TEST_F(ProgressBarWidgetTest, KeysAndTheirWarnings)
{
    ProgressBarWidget* bar = BarMake(R"("StepMinimum": 10, "Maximum": 95, "Value": 42, "PixelStep": 2,
        "IndeterminateEffectBarWidth": 24.7, "IndeterminateEffectDuration": 1500)");
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(
        WarningsTake(),
        "ProgressBarWidget Bar -- Maximum 95.000000 is not a multiple of the minimum step 10.000000 from the "
        "minimum 0.000000\n"
        "ProgressBarWidget Bar -- Value 42.000000 is not a multiple of the minimum step 10.000000 from the "
        "minimum 0.000000\n");
    // 42 becomes 40, a multiple of the minimum step 10.
    EXPECT_EQ(bar->ValueGet(), 40);
    EXPECT_EQ(bar->PixelStepGet(), 2);
    // The fraction of 24.7 is dropped, not rounded up to 25.
    EXPECT_EQ(bar->IndeterminateEffectBarSizeGet(), 24);
    EXPECT_EQ(bar->IndeterminateEffectDurationGet(), 1500);
    // Giving the sweep's size and duration does not turn the mode on; that takes "Indeterminate".
    EXPECT_FALSE(bar->IndeterminateModeCheck());
    // No progress sprite, no background: nothing to show, and updates are harmless.
    EXPECT_EQ(bar->ProgressSpriteGet(), nullptr);
    EXPECT_EQ(bar->BackgroundSpriteGet(), nullptr);
    Frames(3);
}
} // namespace
} // namespace Velmora
