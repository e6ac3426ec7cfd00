#include "GUITestSupport.h"

#include "LayerWidget.h"

namespace Velmora
{
namespace
{
class GUIManagerTest : public TestSupport::GUIFixture
{
};

TEST_F(GUIManagerTest, PushedLayerRoutesAClick)
{
    LayerWrite("Menu", R"({"Children": [{"Type": "TestWidget", "Name": "OK", "Bounds": "10|10|100|20"}]})",
               TestSupport::LuaRecordHandlers({{"Menu.OK", "OnClick"}}));
    Push("Menu");
    ASSERT_NE(W("Menu.OK"), nullptr);
    Click(20, 15);
    EXPECT_EQ(events.Take(), "native Menu.OK OnMouseOver, native Menu.OK OnPress, "
                             "native Menu.OK OnRelease, lua Menu.OK OnClick, native Menu.OK OnClick");
}
} // namespace
} // namespace Velmora
