// Particle-effect widgets: the effect loaded from its file, emitting at the widget's position,
// and an empty widget (with a warning) without a "ParticleEffect".
#include "GUITestSupport.h"
#include "ParticleEffect2D.h"
#include "ParticleEffectWidget.h"
#include "WidgetTestSupport.h"

#include <gtest/gtest.h>

using namespace Velmora;

namespace
{
// The effect's sprites need pictures, and pictures need the display.
class ParticleEffectWidgetTest : public TestSupport::GUIDrawFixture
{
};

TEST_F(ParticleEffectWidgetTest, EffectFromItsFileOrAnEmptyWidget)
{
    FileWrite("Graphics/Pics/Dot.png",
              TestSupport::PngBytes(TestSupport::Picture(2, 2, ColorRGBA8(255, 0, 0, 255))));
    FileWrite("Graphics/Sprites/P.json", R"({"Dot": {"Filename": "Pics/Dot"}})");
    FileWrite("Graphics/Effects/Sparks.json",
              R"([{"ParticleCountMax": 10, "EmissionFrequency": 100, "LifeDuration": 1000,
                   "SpriteResourceFilename": "Sprites/P", "Animation": "Dot"}])");
    LayerWrite("L", R"({"Children": [
        {"Name": "Sparks", "Type": "ParticleEffect", "ParticleEffect": "Effects/Sparks", "Position": "30|40"},
        {"Name": "Bare", "Type": "ParticleEffect"},
        {"Name": "Lost", "Type": "ParticleEffect", "ParticleEffect": "Effects/None"}]})");
    Push("L");
    EXPECT_EQ(WarningsTake(),
              "ParticleEffectWidget::Init -- ParticleEffect can only be a string that specifies the file "
              "containing the details of the effect.\nParticleEffect2D::Init -- unable to find particle "
              "effect: \"Effects/None\"\n");

    ParticleEffectWidget* sparks = As<ParticleEffectWidget>("L.Sparks");
    ASSERT_NE(sparks, nullptr);
    EXPECT_STREQ(sparks->WidgetTypeNameGet(), "ParticleEffectWidget");
    ASSERT_NE(sparks->EffectGet(), nullptr);
    EXPECT_EQ(sparks->EffectGet()->emitters.SizeGet(), 1);
    // Loaded after the position was read: it emits at the widget's origin.
    EXPECT_EQ(sparks->EffectGet()->position, Point2<float>(0, 0));
    sparks->PositionRelativeSet(Point2<float>(5, 6));
    EXPECT_EQ(sparks->EffectGet()->position, Point2<float>(5, 6));
    Frames(5, 50);
    EXPECT_GT(sparks->EffectGet()->ParticlesActiveCountGet(), 0);

    // The empty widget is updated, drawn and removed like any other.
    ParticleEffectWidget* bare = As<ParticleEffectWidget>("L.Bare");
    EXPECT_EQ(bare->EffectGet(), nullptr);
    bare->PositionRelativeSet(Point2<float>(1, 1));
    bare->Draw();
    EXPECT_EQ(As<ParticleEffectWidget>("L.Lost")->EffectGet()->emitters.SizeGet(), 0);
    GUIManager::instance.Pop();
    Frame();
}
} // namespace
