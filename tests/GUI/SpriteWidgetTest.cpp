// Sprite widgets: bounds from the animation, animation changes, and (under the X server) the
// sprite clipped by an ancestor unless its clipping does not affect drawing.
#include "GUITestSupport.h"
#include "SpriteWidget.h"
#include "WidgetChildSprite.h"
#include "WidgetTestSupport.h"

#include <gtest/gtest.h>

using namespace Velmora;
using TestSupport::Picture;

namespace
{
// Checks sprite widgets against two small generated pictures, first through their bounds and then
// through the pixels of a drawn frame. The setup writes the pictures as files, the tests name them
// through a shared sprite table, and pushing a layer turns them into widgets. The clipping test
// reads the frame back and compares it with a picture painted by hand.
const ColorRGBA8 RED(255, 0, 0, 255);
const ColorRGBA8 GREEN(0, 255, 0, 255);
const ColorRGBA8 BLACK(0, 0, 0, 255);

class SpriteWidgetTest : public TestSupport::GUIDrawFixture
{
protected:
    void SetUp() override
    {
        // The base fixture is set up before the pictures are written through it, and both must be
        // done before a test pushes a layer.
        GUIDrawFixture::SetUp();
        FileWrite("Graphics/Pics/Red.png", TestSupport::PngBytes(Picture(20, 10, RED)));
        FileWrite("Graphics/Pics/Green.png", TestSupport::PngBytes(Picture(8, 6, GREEN)));
    }
    const char* Sprites() const
    {
        // Filenames leave out the Graphics folder and the extension. Red's origin of 2|1 is what
        // shifts its bounds to start at (-2, -1).
        return R"({"Red": {"Filename": "Pics/Red", "Origin": "2|1"}, "Green": {"Filename": "Pics/Green"}})";
    }
};

TEST_F(SpriteWidgetTest, BoundsFromTheAnimationAndAnimationChanges)
{
    // The three sprites cover bounds taken from the animation, bounds given beside an animation,
    // where the given ones win, and bounds with no animation at all.
    LayerWrite("L", R"({"Children": [
        {"Name": "S", "Type": "Sprite", "Animation": "Red", "Position": "100|100"},
        {"Name": "Boxed", "Type": "Sprite", "Animation": "Red", "Bounds": "0|0|5|5"},
        {"Name": "None", "Type": "Sprite", "Bounds": "1|2|3|4"}]})",
               "", Sprites());
    Push("L");
    SpriteWidget* sprite = As<SpriteWidget>("L.S");
    ASSERT_NE(sprite, nullptr);
    EXPECT_STREQ(sprite->WidgetTypeNameGet(), "SpriteWidget");
    EXPECT_EQ(sprite->BoundsGet(), Box2<float>(-2, -1, 20, 10));
    EXPECT_EQ(sprite->ImageBoundsFullGet(), Box2<float>(-2, -1, 20, 10));
    EXPECT_EQ(W("L.Boxed")->BoundsGet(), Box2<float>(0, 0, 5, 5));
    SpriteWidget* none = As<SpriteWidget>("L.None");
    EXPECT_EQ(none->WidgetChildSpriteGet(), nullptr);
    EXPECT_EQ(none->BoundsGet(), Box2<float>(1, 2, 3, 4));
    EXPECT_EQ(none->ImageBoundsFullGet(), Box2<float>());

    // A new animation from the layer's file; the bounds stay.
    sprite->AnimationSet(nullptr, "Green");
    EXPECT_EQ(sprite->ImageBoundsFullGet(), Box2<float>(0, 0, 8, 6));
    EXPECT_EQ(sprite->BoundsGet(), Box2<float>(-2, -1, 20, 10));
    sprite->AnimationClear();
    EXPECT_EQ(sprite->WidgetChildSpriteGet(), nullptr);
    // Runs a frame while two sprites have no child sprite, which must not be needed for drawing.
    Frame();
}

TEST_F(SpriteWidgetTest, ClippingByAncestorsUnlessItDoesNotAffectDrawing)
{
    // Three panels clip the 8 x 6 green sprite at their origins: to 10 x 10, to 4 x 4 (which the
    // second sprite ignores) and to 4 x 3.
    LayerWrite("L", R"({"Children": [
        {"Name": "P1", "Type": "Container", "Position": "100|100", "Bounds": "0|0|10|10",
         "ClipArea": "100|100|10|10", "Children": [
            {"Name": "S", "Type": "Sprite", "Animation": "Green", "Position": "100|100"}]},
        {"Name": "P2", "Type": "Container", "Position": "200|100", "Bounds": "0|0|10|10",
         "ClipArea": "200|100|4|4", "Children": [
            {"Name": "S", "Type": "Sprite", "Animation": "Green", "Position": "200|100",
             "ClippingAffectsDrawing": false}]},
        {"Name": "P3", "Type": "Container", "Position": "300|100", "Bounds": "0|0|10|10",
         "ClipArea": "300|100|4|3", "Children": [
            {"Name": "S", "Type": "Sprite", "Animation": "Green", "Position": "300|100"}]}]})",
               "", Sprites());
    Push("L");
    Frame();
    Picture frame = TestSupport::FrameRead();
    // Black everywhere else makes any pixel drawn outside the three rectangles count as a
    // difference.
    Picture expected(frame.width, frame.height, BLACK);
    auto fill = [&](int x0, int y0, int w, int h)
    {
        for (int y = y0; y < y0 + h; ++y)
        {
            for (int x = x0; x < x0 + w; ++x)
            {
                expected.At(x, y) = GREEN;
            }
        }
    };
    fill(100, 100, 8, 6);
    // The full 8 x 6 in spite of the 4 x 4 clip area, since this sprite's clipping does not affect
    // drawing; the third one is cut to 4 x 3.
    fill(200, 100, 8, 6);
    fill(300, 100, 4, 3);
    // Saved ahead of the comparison, so the picture is there to look at when the check fails.
    TestSupport::FileWrite("/tmp/SpriteWidgetTest.png", TestSupport::PngBytes(frame, false));
    EXPECT_EQ(TestSupport::PixelsDifferentCount(frame, expected, 2), 0);
}
} // namespace
