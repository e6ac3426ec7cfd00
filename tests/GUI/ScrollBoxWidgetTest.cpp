// The scroll box: the window onto its clip container, paths and handler tables that skip the clip
// container, and ScrollToArea's least movement.
#include "GUITestSupport.h"

#include "ScrollBoxClipContainerWidget.h"
#include "ScrollBoxWidget.h"

#include <string>

namespace Velmora
{
namespace
{
// Builds JSON layers holding a scroll box, pushes them and looks the box up by its dotted name,
// then compares scroll positions, the clip container's offset or recorded clicks; one test instead
// expects the push itself to end the process. Three tests share a builder that puts one item in
// the content, and the other two write their own layer. A scroll position is the content point
// shown at the window's top-left corner, so the container's relative position is the window corner
// minus the scroll position. Boxes are x, y, width and height.
class ScrollBoxWidgetTest : public TestSupport::GUIFixture
{
protected:
    // A layer "Layer" holding the scroll box "Box" at (100, 50) over the content and window given,
    // with a recording widget "Item" in the content.
    ScrollBoxWidget* BoxMake(const std::string& content, const std::string& window, const std::string& item,
                             const std::string& script = "")
    {
        LayerWrite("Layer",
                   R"({"Children": [{"Type": "ScrollBox", "Name": "Box", "Position": "100|50",
                       "ClipContainer": {"Bounds": ")" +
                       content + R"(", "ClipArea": ")" + window +
                       R"(", "Children": [{"Type": "TestWidget", "Name": "Item", "Bounds": ")" + item +
                       R"("}]}}]})",
                   script);
        Push("Layer");
        return As<ScrollBoxWidget>("Layer.Box");
    }
};

TEST_F(ScrollBoxWidgetTest, InitShowsTheContentsTopLeftCorner)
{
    // Content origin and window corner both differ from zero, so an offset left out of the
    // subtraction shows up: 10 - (-20) = 30 and 20 - (-40) = 60.
    ScrollBoxWidget* box = BoxMake("-20|-40|200|600", "10|20|100|150", "0|0|10|10");
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->ScrollPositionGet(), Point2<float>(-20.0f, -40.0f));
    // The content point (-20, -40) lies at the window's corner (10, 20).
    EXPECT_EQ(box->ClipContainerGet()->PositionRelativeGet(), Point2<float>(30.0f, 60.0f));
    // Now 10 - 5 = 5 across and 20 - 300 = -280 down. Both coordinates lie inside the scroll
    // ranges, -20 to 80 and -40 to 410, so clamping plays no part.
    box->ScrollPositionSet(Point2<float>(5.0f, 300.0f));
    EXPECT_EQ(box->ScrollPositionGet(), Point2<float>(5.0f, 300.0f));
    EXPECT_EQ(box->ClipContainerGet()->PositionRelativeGet(), Point2<float>(5.0f, -280.0f));
}

TEST_F(ScrollBoxWidgetTest, PathsAndHandlerTablesSkipTheClipContainer)
{
    BoxMake("0|0|200|600", "0|0|100|150", "0|0|20|20",
            TestSupport::LuaRecordHandlers({{"Layer.Box.Item", "OnClick"}}));
    EXPECT_NE(W("Layer.Box.Item"), nullptr);
    EXPECT_EQ(W("Layer.Box.ClipContainer.Item"), nullptr);
    EXPECT_EQ(W("Layer.Box.ClipContainer"), nullptr);
    EXPECT_EQ(W("Layer.Box.VerticalScrollbar"), nullptr);
    // Scripts attach handlers to the table of this name, so it has to leave out the container just
    // as the lookup does. The click below shows that a handler stored there is called.
    EXPECT_STREQ(W("Layer.Box.Item")->EventHandlerTableGet(), "GUI.Layer.Box.Item");
    Click(105, 55);
    const std::string log = events.Take();
    EXPECT_NE(log.find("lua Layer.Box.Item OnClick"), std::string::npos) << log;
}

TEST_F(ScrollBoxWidgetTest, ContentOutsideTheWindowIsNotHit)
{
    ScrollBoxWidget* box = BoxMake("0|0|200|600", "0|0|100|150", "0|300|20|20");
    ASSERT_NE(box, nullptr);
    // The item lies below the window until the box scrolls down to it.
    Click(105, 50 + 300 + 5);
    // The item's top is at screen y 50 + 300 = 350 but the window ends at 50 + 150 = 200, so the
    // click meets the item's place outside the window.
    EXPECT_EQ(events.Take().find("Item"), std::string::npos);
    // The item's top comes to 300 - 290 = 10 below the window's top; 290 is within the limit of
    // 600 - 150 = 450.
    box->ScrollPositionSet(Point2<float>(0.0f, 290.0f));
    Click(105, 50 + 10 + 5);
    EXPECT_NE(events.Take().find("Item OnClick"), std::string::npos);
}

// The area is in content coordinates, and start and expected are scroll positions, so the window's
// own corner does not enter the expected result.
struct AreaCase
{
    const char* name;
    Box2<float> content;
    Box2<float> window;
    Point2<float> start;
    Box2<float> area;
    Point2<float> expected;
};

TEST_F(ScrollBoxWidgetTest, ScrollToAreaMovesTheLeast)
{
    // Aligning far edges gives area end minus window size: 300 + 50 - 150 = 200 down, 250 + 30 -
    // 100 = 180 across. The clamped case ends at -40 + 600 - 150 = 410, although its area would
    // already be in view at 500.
    const AreaCase cases[] = {
        {"below the window: its bottom comes to the window's bottom",
         {0, 0, 200, 600},
         {10, 20, 200, 150},
         {0, 0},
         {0, 300, 50, 50},
         {0, 200}},
        {"above the window: its top comes to the window's top",
         {0, 0, 200, 600},
         {10, 20, 200, 150},
         {0, 200},
         {0, 100, 50, 50},
         {0, 100}},
        {"already in view: no movement",
         {0, 0, 200, 600},
         {10, 20, 200, 150},
         {0, 100},
         {0, 120, 50, 50},
         {0, 100}},
        {"taller than the window, below: its top to the window's top",
         {0, 0, 200, 600},
         {0, 0, 200, 150},
         {0, 0},
         {0, 100, 50, 300},
         {0, 100}},
        {"taller than the window, above: its bottom to the window's bottom",
         {0, 0, 200, 600},
         {0, 0, 200, 150},
         {0, 350},
         {0, 100, 50, 300},
         {0, 250}},
        {"taller and covering the window: no movement",
         {0, 0, 200, 600},
         {0, 0, 200, 150},
         {0, 150},
         {0, 100, 50, 300},
         {0, 150}},
        {"as tall as the window: its top",
         {0, 0, 200, 600},
         {0, 0, 200, 150},
         {0, 10},
         {0, 300, 50, 150},
         {0, 300}},
        {"right of the window", {0, 0, 400, 100}, {0, 0, 100, 100}, {0, 0}, {250, 0, 30, 100}, {180, 0}},
        {"left of the window", {0, 0, 400, 100}, {0, 0, 100, 100}, {300, 0}, {40, 0, 30, 100}, {40, 0}},
        {"content shorter than the window keeps its top",
         {0, 0, 200, 100},
         {0, 0, 200, 150},
         {0, 0},
         {0, 50, 10, 50},
         {0, 0}},
        {"past the content's end is clamped",
         {0, -40, 200, 600},
         {0, 0, 200, 150},
         {0, 500},
         {0, 520, 10, 40},
         {0, 410}},
        {"reaching outside the content: no movement",
         {0, 0, 200, 600},
         {0, 0, 200, 150},
         {0, 20},
         {0, 580, 50, 50},
         {0, 20}},
        {"zero height: no movement", {0, 0, 200, 600}, {0, 0, 200, 150}, {0, 20}, {0, 400, 50, 0}, {0, 20}},
        {"zero width: no movement", {0, 0, 200, 600}, {0, 0, 200, 150}, {0, 20}, {0, 400, 0, 50}, {0, 20}},
    };
    LayerWrite("Layer", R"({"Children": [{"Type": "ScrollBox", "Name": "Box",
                           "ClipContainer": {"Bounds": "0|0|10|10", "ClipArea": "0|0|10|10"}}]})");
    Push("Layer");
    ScrollBoxWidget* box = As<ScrollBoxWidget>("Layer.Box");
    ASSERT_NE(box, nullptr);
    for (const AreaCase& c : cases)
    {
        // One box serves all the cases, so content, window and start are set anew each time. The
        // start comes last, so that it is applied to this case's sizes and not the previous ones.
        box->ClipContainerGet()->BoundsSet(c.content);
        box->ClipContainerGet()->ClipAreaSet(c.window);
        box->ScrollPositionSet(c.start);
        box->ScrollToArea(c.area);
        EXPECT_EQ(box->ScrollPositionGet(), c.expected) << c.name;
    }
}

// The death test runs the push in a child process, so the exit with code 1 does not end the test
// run.
TEST_F(ScrollBoxWidgetTest, MissingClipContainerStopsTheProgram)
{
    LayerWrite("Layer", R"({"Children": [{"Type": "ScrollBox", "Name": "Box"}]})");
    // The error goes to the alert hook, which the fixture records.
    EXPECT_EXIT(GUIManager::instance.Push("Layer", nullptr, nullptr), ::testing::ExitedWithCode(1), "");
}
} // namespace
} // namespace Velmora
