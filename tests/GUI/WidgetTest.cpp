// The widget base: layout keys and bad values, positions and depths, hit tests, clip areas, hold
// repeats, drags and the Lua handler tables.

#include "GUITestSupport.h"

#include "ContainerWidget.h"
#include "Debug.h"
#include "LabelWidget.h"
#include "PressButtonWidget.h"
#include "ScriptManager.h"

#include <cstdio>
#include <functional>

namespace Velmora
{
namespace
{
using TestSupport::TestWidget;

// Drives real widgets through the GUI manager: a test writes a layer's layout as JSON, and
// sometimes a Lua script, pushes it, feeds pointer and button states frame by frame, then compares
// widget state, recorded events and captured warnings. The fixture's event and warning records are
// emptied when taken, so a check covers what happened since the last take or clear. Tests that
// loop over a table pop the layer and run a frame before the next row, because the rows reuse the
// name "L". Widgets built in code skip the layout and call Init directly.
class WidgetTest : public TestSupport::GUIFixture
{
protected:
    // A layer "L" holding one TestWidget "W" with the given extra members.
    Widget* OneWidget(const std::string& members)
    {
        // The separator is added only when there are extra members, since a comma before the
        // closing brace would make the layout invalid JSON. Members are pasted in as raw text, so
        // a caller writes its own quotes and inner commas.
        std::string comma = members.empty() ? "" : ", ";
        LayerWrite("L", R"({"Children": [{"Type": "TestWidget", "Name": "W")" + comma + members + "}]}");
        Push("L");
        return W("L.W");
    }
};

// One row of the layout key table: the JSON text to add to the widget, a check of the resulting
// widget, and the warning expected. Rows run in order on a newly loaded widget, so no row depends
// on the state another one left.
struct KeyCase
{
    // Shown by the scoped trace when a check fails; without it a failure inside a shared lambda
    // would not tell which row it came from.
    const char* name;
    const char* members;
    // Runs before the warnings are taken, so a warning caused by the check itself also counts
    // towards the row's result.
    std::function<void(Widget*)> check;
    // A text every warning of the case must contain; empty: no warning.
    const char* warning;
};

// Loads one widget per row and checks both what it read and what it warned about. Rows pair a good
// value with bad ones, to pin the fallback as well as the normal reading: a malformed "Position"
// gives way to "PositionOffset", for instance, and a string "Depth" to "DepthOffset".
TEST_F(WidgetTest, LayoutKeysAndBadValues)
{
    // Captured by reference in the lambdas that compare against an empty box, so it has to be
    // declared before the table and live as long as it.
    const Box2<float> none(0, 0, 0, 0);
    // Flags differ in how they treat numbers. "Visible": 0 is not a boolean and keeps the default
    // true, whereas "CanDrag" does read numbers: 2 turns dragging on and 0 leaves it off. A string
    // turns neither kind on, and none of these rows expects a warning.
    const KeyCase cases[] = {
        {"defaults", "",
         [&](Widget* w)
         {
             EXPECT_TRUE(w->visible && w->enabled && w->pointTestEnabled && w->canChangeFocus);
             EXPECT_FALSE(w->canDrag || w->canHaveFocus || w->clipAreaUse || w->ancestorClippingIgnore);
             EXPECT_EQ(w->PositionRelativeGet(), Point2<float>(0, 0));
             EXPECT_EQ(w->DepthRelativeGet(), 0.0f);
             EXPECT_EQ(w->BoundsGet(), none);
             EXPECT_EQ(w->HoldStartDelayGet(), 500u);
             EXPECT_EQ(w->HoldIntervalDurationGet(), 50u);
             EXPECT_TRUE(w->dragAreaUse && w->dragAreaFromParent);
             // The drag buffer is a pointer, by default to the widget's own bounds. Later changes
             // of the bounds are therefore seen without copying; a valid "DragBufferArea"
             // redirects the pointer to dragBufferAreaOwn.
             EXPECT_EQ(w->dragBufferArea, &w->bounds);
             EXPECT_TRUE(w->pressSoundEnabled && w->clickSoundEnabled);
             EXPECT_EQ(w->BoundsColorGet(), ColorRGBA8(255, 255, 255, 255));
             EXPECT_EQ(w->ScaleGet(), Point2<float>(1, 1));
         },
         ""},
        {"flags", R"("Visible": false, "Enabled": false, "PointTestEnabled": false, "CanHaveFocus": true,
                     "CanChangeFocus": false, "AncestorClippingIgnore": true, "BoundsDraw": true,
                     "ClickSoundEnabled": false)",
         [](Widget* w)
         {
             EXPECT_FALSE(w->visible || w->enabled || w->pointTestEnabled || w->canChangeFocus);
             EXPECT_TRUE(w->canHaveFocus && w->ancestorClippingIgnore && w->boundsDraw);
             EXPECT_FALSE(w->clickSoundEnabled);
             EXPECT_TRUE(w->pressSoundEnabled);
         },
         ""},
        {"flags that are not booleans take their defaults", R"("Visible": 0, "CanHaveFocus": "yes")",
         [](Widget* w) { EXPECT_TRUE(w->visible && !w->canHaveFocus); }, ""},
        {"CanDrag as a number", R"("CanDrag": 2)", [](Widget* w) { EXPECT_TRUE(w->canDrag); }, ""},
        {"CanDrag 0", R"("CanDrag": 0)", [](Widget* w) { EXPECT_FALSE(w->canDrag); }, ""},
        {"CanDrag as a string", R"("CanDrag": "true")", [](Widget* w) { EXPECT_FALSE(w->canDrag); }, ""},
        {"PositionOffset and DepthOffset", R"("PositionOffset": "5|6", "DepthOffset": 2)",
         [](Widget* w)
         {
             EXPECT_EQ(w->PositionRelativeGet(), Point2<float>(5, 6));
             EXPECT_EQ(w->DepthRelativeGet(), 2.0f);
         },
         ""},
        {"Position wins over PositionOffset", R"("Position": "7|8", "PositionOffset": "5|6")",
         [](Widget* w) { EXPECT_EQ(w->PositionRelativeGet(), Point2<float>(7, 8)); }, ""},
        {"a malformed Position falls back to the offset", R"("Position": "7", "PositionOffset": "5|6")",
         [](Widget* w) { EXPECT_EQ(w->PositionRelativeGet(), Point2<float>(5, 6)); },
         "Incorrect Position format"},
        {"Depth as a string", R"("Depth": "3", "DepthOffset": 4)",
         [](Widget* w) { EXPECT_EQ(w->DepthRelativeGet(), 4.0f); },
         "Widget::Init -- In Widget \"W\", \"Depth\" is a string.  It should be a number."},
        {"DepthOffset as a string", R"("DepthOffset": "4")",
         [](Widget* w) { EXPECT_EQ(w->DepthRelativeGet(), 0.0f); }, "\"DepthOffset\" is a string"},
        {"Bounds", R"("Bounds": "1|2|30|40")",
         [](Widget* w) { EXPECT_EQ(w->BoundsGet(), Box2<float>(1, 2, 30, 40)); }, ""},
        {"malformed Bounds", R"("Bounds": "1|2|30")", [&](Widget* w) { EXPECT_EQ(w->BoundsGet(), none); },
         "Incorrect Bounds format"},
        {"hold times truncated", R"("HoldStartDelay": 200.9, "HoldIntervalDuration": 99.5)",
         [](Widget* w)
         {
             // Fractions are cut off, not rounded: 200.9 becomes 200 and 99.5 becomes 99. Both
             // keys are out of form here, but the row's text only has to match the line for one of
             // them.
             EXPECT_EQ(w->HoldStartDelayGet(), 200u);
             EXPECT_EQ(w->HoldIntervalDurationGet(), 99u);
         },
         "Children/0/HoldIntervalDuration is 99.5, not a whole number from 0 to 4294967295: it reads as 99"},
        {"negative hold times become 0", R"("HoldStartDelay": -20, "HoldIntervalDuration": -1)",
         [](Widget* w)
         {
             // Negative values are held at 0 and must not wrap: -1 converted modulo 2^32 would
             // give a delay of 4294967295.
             EXPECT_EQ(w->HoldStartDelayGet(), 0u);
             EXPECT_EQ(w->HoldIntervalDurationGet(), 0u);
         },
         "Children/0/HoldStartDelay is -20, not a whole number from 0 to 4294967295: it reads as 0"},
        {"hold times beyond the unsigned range saturate",
         R"("HoldStartDelay": 1e20, "HoldIntervalDuration": 5e9)",
         [](Widget* w)
         {
             // Both 1e20 and 5e9 lie above 2^32 - 1 = 4294967295 and stop there. Converting such a
             // double straight to a 32-bit unsigned integer is undefined in C++, so the limit has
             // to be applied before the conversion.
             EXPECT_EQ(w->HoldStartDelayGet(), 4294967295u);
             EXPECT_EQ(w->HoldIntervalDurationGet(), 4294967295u);
         },
         "Children/0/HoldIntervalDuration is 5000000000, not a whole number from 0 to 4294967295: it reads "
         "as "
         "4294967295"},
        {"DragArea", R"("DragArea": "0|0|300|200")",
         [](Widget* w)
         {
             // Giving an area of its own also switches off dragAreaFromParent; the drag is then
             // bounded by this box and not by the parent's.
             EXPECT_FALSE(w->dragAreaFromParent);
             EXPECT_EQ(w->DragAreaGet(), Box2<float>(0, 0, 300, 200));
         },
         ""},
        {"DragBufferArea", R"("Bounds": "0|0|10|10", "DragBufferArea": "1|1|5|5")",
         [](Widget* w)
         {
             EXPECT_EQ(w->dragBufferArea, &w->dragBufferAreaOwn);
             EXPECT_EQ(w->DragBufferAreaGet(), Box2<float>(1, 1, 5, 5));
         },
         ""},
        {"a malformed DragBufferArea follows the bounds", R"("Bounds": "0|0|10|10", "DragBufferArea": "x")",
         [](Widget* w)
         {
             // Resizing after the load shows that the fallback is live: a copy of the bounds made
             // at load time would still be 10 by 10 here.
             w->BoundsSet(Box2<float>(0, 0, 20, 20));
             EXPECT_EQ(w->DragBufferAreaGet(), Box2<float>(0, 0, 20, 20));
         },
         ""},
        {"ClipArea", R"("ClipArea": "0|0|10|10")",
         [](Widget* w)
         {
             EXPECT_TRUE(w->ClipAreaUseCheck());
             EXPECT_EQ(w->ClipAreaGet(), Box2<float>(0, 0, 10, 10));
         },
         ""},
        {"without ClipArea the GUI area", "",
         [](Widget* w) { EXPECT_EQ(w->ClipAreaGet(), Box2<float>(0, 0, 1024, 768)); }, ""},
        {"BoundsColor", R"("BoundsColor": "1|2|3|4")",
         [](Widget* w) { EXPECT_EQ(w->BoundsColorGet(), ColorRGBA8(1, 2, 3, 4)); }, ""},
        {"a missing font", R"("Font": "Missing")", [](Widget* w) { EXPECT_EQ(w->FontGet(), nullptr); },
         "\"Missing\""},
        {"a font that is not a string", R"("Font": 3)", [](Widget* w) { EXPECT_EQ(w->FontGet(), nullptr); },
         "Widget::Init -- In Widget \"W\", font not found: \"\""},
        {"a sound that is not loaded", R"("PressSound": "Beep")",
         [](Widget* w) { EXPECT_EQ(w->PressSoundGet(), nullptr); },
         "Widget::Init -- In Widget \"W\", PressSound not found: \"Beep\""},
        {"a transition without type", R"("Transitions": {"Enter": {"Duration": 5}})",
         [](Widget* w) { EXPECT_EQ(w->transitions.SizeGet(), 0); },
         "Widget::Init -- In Widget \"W\", type for transition \"Enter\" not defined."},
        {"an unknown transition type", R"("Transitions": {"Enter": "Spin"})",
         [](Widget* w) { EXPECT_EQ(w->transitions.SizeGet(), 0); },
         "Widget::Init -- Unrecognized transition type: Spin"},
        {"a transition that is a number", R"("Transitions": {"Enter": 1, "Exit": "ToTop"})",
         [](Widget* w) { EXPECT_EQ(w->transitions.SizeGet(), 1); },
         "Widget::Init -- Definition for transition Enter is neither a string nor an object."},
    };
    for (const KeyCase& c : cases)
    {
        // Lives until the end of the loop body, so it labels failures from the lambda as well as
        // those from the warning checks below.
        SCOPED_TRACE(c.name);
        Widget* widget = OneWidget(c.members);
        // A null widget ends the whole test here, because the lambdas dereference it without
        // checking.
        ASSERT_NE(widget, nullptr);
        c.check(widget);
        std::string warnings = WarningsTake();
        if (c.warning[0])
        {
            // Only a part of the output is matched, so a row may produce further lines, as the
            // font row does when the loader reports the missing file too.
            EXPECT_NE(warnings.find(c.warning), std::string::npos) << warnings;
        }
        else
        {
            // An empty expected text is a strict claim: the row must log nothing whatsoever, not
            // merely lack one message.
            EXPECT_EQ(warnings, "");
        }
        // The layer is popped and a frame is run so that the next row can write and push another
        // "L" in its place.
        GUIManager::instance.Pop();
        Frame();
    }
}

using WidgetDeathTest = WidgetTest;

// A layout without a member its widget requires stops the program, naming the widget's type, the
// member and the widget.
TEST_F(WidgetDeathTest, ALayoutWithoutAMemberItsWidgetRequiresStopsTheProgramNamingIt)
{
    // In the threadsafe style GoogleTest starts the test binary anew for the child process instead
    // of only forking, which avoids inheriting locks held by other threads of the parent.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // Holds just enough for the scroll box itself to load, so Init gets past it and stops at the
    // next required member. The rows rely on that order: a table asks for "ScrollBox", then its
    // "Columns", then "RowTemplate".
    const std::string box = R"("ScrollBox": {"ClipContainer": {}, "Columns": {}})";
    const struct
    {
        std::string widget;
        // Used as a regular expression and searched for in the child's standard error. A text with
        // special characters, such as parentheses, would have to escape them.
        const char* error;
    } cases[] = {
        {R"("Type": "Table")", "TableWidget::Init -- Missing \"ScrollBox\" for widget \"X\""},
        {R"("Type": "Table", "ScrollBox": {"ClipContainer": {}})",
         "TableScrollBoxWidget::Init -- Missing \"Columns\" for widget \"ScrollBox\""},
        {R"("Type": "Table", )" + box, "TableWidget::Init -- Missing \"RowTemplate\" for widget \"X\""},
        {R"("Type": "DropDownList", )" + box,
         "DropDownListWidget::Init -- Missing \"OpenButton\" for widget \"X\""},
        {R"("Type": "DropDownList", "OpenButton": {}, )" + box,
         "DropDownListWidget::Init -- Missing \"ItemTemplate\" for widget \"X\""},
        {R"("Type": "RingSelector")", "SelectorWidget::Init -- Missing \"ItemTemplate\" for widget \"X\""},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.widget);
        LayerWrite("L", R"({"Children": [{"Name": "X", )" + c.widget + "}]}");
        // The error's alert on standard error, where the check reads it.
        auto alertPrint = [](const char* text, bool) { fputs(text, stderr); };
        // The comma expression installs the alert and pushes the layer in one statement, and that
        // statement runs in the child only; the parent's alert handler stays as it was. Both parts
        // must hold: exit code 1 and the message on standard error.
        EXPECT_EXIT((DebugAlertSet(alertPrint), Push("L")), ::testing::ExitedWithCode(1), c.error);
    }
}

TEST_F(WidgetTest, AMissingFontIsWarnedOnceARunForEachLayoutAndWidget)
{
    // A layer shown again repeats nothing; a widget of the same name in another layout has a line
    // of its own, and the font's loader says its fault once.
    LayerWrite("A", R"({"Children": [{"Type": "TestWidget", "Name": "Title", "Font": "Gone"},
        {"Type": "TestWidget", "Name": "Score", "Font": "Gone"}]})");
    LayerWrite("B", R"({"Children": [{"Type": "TestWidget", "Name": "Title", "Font": "Gone"}]})");
    // Three rounds over two layers make six loads. Loads after the first round must add nothing to
    // the log, even though the layers were popped and their widgets built again.
    for (int shown = 0; shown < 3; ++shown)
    {
        for (const char* layer : {"A", "B"})
        {
            Push(layer);
            GUIManager::instance.Pop();
            Frame();
        }
    }
    // Five lines from nine failed lookups: two from the loader, then one per layout and widget,
    // which are Title and Score in A and Title in B. The last line looks like a repeat but belongs
    // to B, so widget names alone cannot be the key that suppresses repeats.
    EXPECT_EQ(WarningsTake(), "JSONParser::GraphicsPathLoad -- unable to find file: \"Fonts/Gone.json\"\n"
                              "FontManager::Load -- unable to load font file: \"Gone\"\n"
                              "Widget::Init -- In Widget \"Title\", font not found: \"Gone\"\n"
                              "Widget::Init -- In Widget \"Score\", font not found: \"Gone\"\n"
                              "Widget::Init -- In Widget \"Title\", font not found: \"Gone\"\n");
}

// Checks the conversion between layout values and stored ones. "Position" and "Depth" are absolute
// and are stored relative to the parent: Panel at 100|50 under L at 10|20 keeps (90, 30), and its
// depth 5 under 1 keeps 4. The offset keys are stored as written, so B at 1|2 ends up at (101, 52)
// with depth 5.5.
TEST_F(WidgetTest, PositionsAndDepthsAreAbsoluteThroughTheParents)
{
    LayerWrite("L", R"({"PositionOffset": "10|20", "DepthOffset": 1, "Children": [
        {"Type": "TestContainer", "Name": "Panel", "Position": "100|50", "Depth": 5, "Children": [
            {"Type": "TestWidget", "Name": "A", "Position": "120|60", "Depth": 7},
            {"Type": "TestWidget", "Name": "B", "PositionOffset": "1|2", "DepthOffset": 0.5}]}]})");
    Push("L");
    struct
    {
        const char* path;
        Point2<float> relative;
        Point2<float> absolute;
        float depthRelative;
        float depthAbsolute;
    } const cases[] = {
        {"L", {10, 20}, {10, 20}, 1, 1},
        {"L.Panel", {90, 30}, {100, 50}, 4, 5},
        {"L.Panel.A", {20, 10}, {120, 60}, 2, 7},
        {"L.Panel.B", {1, 2}, {101, 52}, 0.5f, 5.5f},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.path);
        Widget* w = W(c.path);
        ASSERT_NE(w, nullptr);
        EXPECT_EQ(w->PositionRelativeGet(), c.relative);
        EXPECT_EQ(w->PositionAbsoluteGet(), c.absolute);
        EXPECT_EQ(w->DepthRelativeGet(), c.depthRelative);
        EXPECT_EQ(w->DepthAbsoluteGet(), c.depthAbsolute);
    }
    Widget* b = W("L.Panel.B");
    // Setting an absolute value solves for the relative one. With Panel at (100, 50), reaching (0,
    // 0) takes (-100, -50), and in the same way depth 0 under depth 5 takes -5.
    b->PositionAbsoluteSet(Point2<float>(0, 0));
    EXPECT_EQ(b->PositionRelativeGet(), Point2<float>(-100, -50));
    EXPECT_EQ(b->PositionAbsoluteIntegerGet(), Point2<int>(0, 0));
    b->DepthAbsoluteSet(0);
    EXPECT_EQ(b->DepthRelativeGet(), -5.0f);
}

// A widget made in code, without parent.
struct CodeWidget
{
    TestWidget widget;
    // Init and Deinit are tied to the object's lifetime, so a test that leaves its scope early
    // still tears the widget down. With a null parent, relative and absolute positions are the
    // same.
    CodeWidget() { widget.Init("Code", nullptr); }
    ~CodeWidget() { widget.Deinit(); }
};

// Boxes are half open: the left and top edges belong to the widget, the right and bottom edges do
// not. A 100 by 50 box at (10, 10) is hit at x = 10 and 109.9 but not at 110. A scale of 2 makes
// it 200 by 100, and a scale of 0 on an axis is taken as 1 for that axis.
TEST_F(WidgetTest, HitTestEdgesAndScales)
{
    struct
    {
        const char* name;
        Point2<float> position;
        Point2<float> scale;
        Point2<float> point;
        bool hit;
    } const cases[] = {
        {"top-left corner is inside", {10, 10}, {1, 1}, {10, 10}, true},
        {"right edge is outside", {10, 10}, {1, 1}, {110, 15}, false},
        {"bottom edge is outside", {10, 10}, {1, 1}, {15, 60}, false},
        {"last pixel inside", {10, 10}, {1, 1}, {109.9f, 59.9f}, true},
        {"left of the box", {10, 10}, {1, 1}, {9.9f, 15}, false},
        {"scale 2 doubles the box", {0, 0}, {2, 2}, {199, 99}, true},
        {"scale 2, beyond", {0, 0}, {2, 2}, {201, 50}, false},
        {"scale 0 on x leaves x unscaled", {0, 0}, {0, 1}, {99, 10}, true},
        {"scale 0 on x, beyond", {0, 0}, {0, 1}, {100, 10}, false},
        {"scale 0 on y leaves y unscaled", {0, 0}, {1, 0}, {10, 49}, true},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        CodeWidget code;
        Widget& w = code.widget;
        w.BoundsSet(Box2<float>(0, 0, 100, 50));
        w.PositionRelativeSet(c.position);
        w.ScaleSet(c.scale);
        // The lookup returns the widget itself or null, so comparing it with &w turns the result
        // into the row's hit flag.
        EXPECT_EQ(w.WidgetAtPointGet(c.point) == &w, c.hit);
    }
    CodeWidget code;
    Widget& w = code.widget;
    w.BoundsSet(Box2<float>(0, 0, 100, 50));
    EXPECT_EQ(w.WidgetAtPointGet(Point2<float>(5, 5)), &w);
    w.EnabledSet(false);
    EXPECT_EQ(w.WidgetAtPointGet(Point2<float>(5, 5)), &w) << "a disabled widget is still hit";
    w.PointTestEnabledSet(false);
    EXPECT_EQ(w.WidgetAtPointGet(Point2<float>(5, 5)), nullptr);
    // Point testing is switched on again first, so that the null result that follows can only come
    // from the widget being hidden.
    w.PointTestEnabledSet(true);
    w.VisibleSet(false);
    EXPECT_EQ(w.WidgetAtPointGet(Point2<float>(5, 5)), nullptr);
}

// A clip area in a layout is given in the parent's space, while the effective area comes back in
// the widget's own. P at 100|100 with the area 100|100|50|50 therefore reports (0, 0, 50, 50), and
// children cut their own area by that box before it is moved by their position.
TEST_F(WidgetTest, EffectiveClipAreas)
{
    LayerWrite("L", R"({"Children": [
        {"Type": "TestContainer", "Name": "P", "Position": "100|100", "ClipArea": "100|100|50|50", "Children": [
            {"Type": "TestWidget", "Name": "Inside", "PositionOffset": "10|10", "ClipArea": "20|20|40|40"},
            {"Type": "TestWidget", "Name": "Apart", "PositionOffset": "10|10", "ClipArea": "80|80|10|10"},
            {"Type": "TestWidget", "Name": "Free", "ClipArea": "0|0|200|200", "AncestorClippingIgnore": true},
            {"Type": "TestWidget", "Name": "Plain", "PositionOffset": "5|5"}]}]})");
    Push("L");
    struct
    {
        const char* path;
        Box2<float> expected;
    } const cases[] = {
        // The panel's own clip area in its own coordinates.
        {"L.P", {0, 0, 50, 50}},
        // (20, 20, 40, 40) cut by (0, 0, 50, 50), then moved by -(10, 10).
        {"L.P.Inside", {10, 10, 30, 30}},
        // No overlap: an empty box at its own clip origin, moved.
        {"L.P.Apart", {70, 70, 0, 0}},
        // Ancestors skipped: its own area only.
        {"L.P.Free", {0, 0, 200, 200}},
        {"L.P.Plain", {-5, -5, 50, 50}},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.path);
        EXPECT_EQ(W(c.path)->ClipAreaEffectiveGet(false), c.expected);
    }
    Widget* panel = W("L.P");
    // With true the panel's own area is left out and the 1024 by 768 GUI area remains, moved by
    // -(100, 100) into the panel's coordinates.
    EXPECT_EQ(panel->ClipAreaEffectiveGet(true), Box2<float>(-100, -100, 1024, 768)) << "ignoring its own";
    // Going into the widget's space divides by the scale: x runs from 0 to 50 / -2 = -25, so the
    // edges are swapped to keep a width of 25, and y grows to 50 / 0.5 = 100.
    panel->ScaleSet(Point2<float>(-2, 0.5f));
    EXPECT_EQ(panel->ClipAreaEffectiveGet(false), Box2<float>(-25, 0, 25, 100)) << "mirrored, positive size";
    // A scale of 0 must not be divided by. The axis counts as unscaled, as it does in the hit
    // test.
    panel->ScaleSet(Point2<float>(0, 1));
    EXPECT_EQ(panel->ClipAreaEffectiveGet(false), Box2<float>(0, 0, 50, 50));
    // Outside the clip area nothing is hit, even inside the bounds.
    Widget* plain = W("L.P.Plain");
    plain->BoundsSet(Box2<float>(0, 0, 500, 500));
    // The scale has to be back at 1 before the hit tests, otherwise the clip box on the screen
    // would not be the 100 to 150 square that the two points straddle.
    panel->ScaleSet(Point2<float>(1, 1));
    EXPECT_EQ(GUIManager::instance.WidgetAtPointGet(Point2<float>(120, 120)), plain);
    EXPECT_EQ(GUIManager::instance.WidgetAtPointGet(Point2<float>(160, 120)), GUIManager::instance.RootGet())
        << "only the root's own bounds";
}

// Follows the hold timer in steps of 16 ms. After the press frame 200 - 16 = 184 is left, which
// runs out in the 12th further frame (12 * 16 = 192). The interval then restarts at its full 100
// without carrying the 8 ms overshoot, so it takes 7 more frames (112 ms) and the next event falls
// in frame 19.
TEST_F(WidgetTest, HoldRepeatsAfterTheDelayThenEveryInterval)
{
    OneWidget(R"("Bounds": "0|0|100|100", "HoldStartDelay": 200, "HoldIntervalDuration": 100)");
    PointerSet(50, 50);
    Frame();
    events.Clear();
    ButtonSet(true);
    Frame();
    EXPECT_EQ(W("L.W")->holdTimeRemaining, 184u) << "the press frame counts";
    std::vector<int> holdFrames;
    for (int frame = 1; frame <= 20; ++frame)
    {
        // Cleared before the frame, so that finding "OnHold" afterwards means it was raised in
        // this very frame.
        events.Clear();
        Frame();
        if (events.Get().find("OnHold") != std::string::npos)
        {
            holdFrames.push_back(frame);
        }
    }
    EXPECT_EQ(holdFrames, (std::vector<int>{12, 19}));
    // Off the widget: the count restarts, the timer does not.
    unsigned remaining = W("L.W")->holdTimeRemaining;
    // Moving off the widget keeps it pressed and freezes the timer at what was left, but resets
    // the repeat count. Back on the widget the 8 frames (128 ms) outlast that rest, and the next
    // event is number 0 again.
    PointerSet(500, 500);
    Frame();
    EXPECT_EQ(W("L.W")->holdCount, 0u);
    EXPECT_EQ(W("L.W")->holdTimeRemaining, remaining);
    EXPECT_TRUE(W("L.W")->PressedCheck());
    PointerSet(50, 50);
    events.Clear();
    Frames(8);
    EXPECT_NE(events.Get().find("OnHold(0)"), std::string::npos) << events.Get();
    ButtonSet(false);
    Frame();
    EXPECT_FALSE(W("L.W")->PressedCheck());
}

// A disabled widget is still found under the pointer and gets the native mouse over, press and
// release events. It does not enter the pressed state, so no hold, drag or click follows, although
// a start delay of 0 and a moving pointer would invite the first two.
TEST_F(WidgetTest, DisabledWidgetIsPressedButNeitherHeldNorDragged)
{
    OneWidget(R"("Bounds": "0|0|100|100", "Enabled": false, "CanDrag": true, "HoldStartDelay": 0)");
    PointerSet(50, 50);
    ButtonSet(true);
    Frame();
    PointerSet(60, 60);
    Frames(3);
    Widget* w = W("L.W");
    EXPECT_FALSE(w->PressedCheck());
    EXPECT_FALSE(w->dragging);
    EXPECT_EQ(w->PositionRelativeGet(), Point2<float>(0, 0));
    ButtonSet(false);
    Frame();
    EXPECT_EQ(events.Take(), "native L.W OnMouseOver, native L.W OnPress, native L.W OnRelease");
}

// The pointer presses at (10, 10), so the widget moves by pointer minus 10 and is then clamped
// until its buffer box fits the area. In the 200 by 100 parent, a 50 by 20 widget stops at 200 -
// 50 = 150 and 100 - 20 = 80. With the buffer 10|5|10|10 only that inner box must stay inside,
// which allows 200 - 20 = 180 and 100 - 15 = 85.
TEST_F(WidgetTest, DragFollowsThePointerClampedToTheDragArea)
{
    struct
    {
        const char* name;
        const char* members;
        Point2<int> pointer;
        Point2<float> expected;
    } const cases[] = {
        {"free move inside the parent", "", {80, 40}, {70, 30}},
        {"clamped at the right and bottom", "", {500, 500}, {150, 80}},
        {"clamped at the left and top", "", {-50, -50}, {0, 0}},
        {"own drag area", R"("DragArea": "20|10|100|50")", {500, -50}, {70, 10}},
        {"drag buffer", R"("DragBufferArea": "10|5|10|10")", {500, 500}, {180, 85}},
        {"buffer wider than the area: its minimum edge", R"("DragArea": "20|10|30|50")", {500, 30}, {20, 20}},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        std::string extra = c.members[0] ? std::string(", ") + c.members : "";
        LayerWrite("L", R"({"Bounds": "0|0|200|100", "Children": [
            {"Type": "TestWidget", "Name": "W", "Bounds": "0|0|50|20", "CanDrag": true)" +
                            extra + "}]}");
        Push("L");
        PointerSet(10, 10);
        // A frame with the pointer already in place but the button up separates the move from the
        // press, so the drag starts from (10, 10).
        Frame();
        ButtonSet(true);
        Frame();
        PointerSet(c.pointer.x, c.pointer.y);
        Frame();
        EXPECT_EQ(W("L.W")->PositionRelativeGet(), c.expected);
        ButtonSet(false);
        Frame();
        // The pointer moves on after the release; a drag that was still active would carry the
        // widget along or clamp it anew.
        PointerSet(c.pointer.x + 5, c.pointer.y + 5);
        Frame();
        EXPECT_EQ(W("L.W")->PositionRelativeGet(), c.expected) << "the release ends the drag";
        GUIManager::instance.Pop();
        Frame();
        events.Clear();
    }
}

// A widget without a name takes its type name as its path element, and a TestWidget reports
// "Widget" there. The root is not part of the paths below it: the layer is "GUI.L", while the root
// has the separate table "GUI.RootWidget".
TEST_F(WidgetTest, LuaPathsFollowTheTreeAndUnnamedWidgetsUseTheirTypeName)
{
    LayerWrite("L", R"({"Children": [{"Type": "TestContainer", "Name": "Panel", "Children": [
        {"Type": "TestWidget", "Name": "OK"}, {"Type": "TestWidget"}]}, {"Type": "Container"}]})");
    Push("L");
    struct
    {
        const char* path;
        const char* table;
    } const cases[] = {
        {"L", "GUI.L"},
        {"L.Panel", "GUI.L.Panel"},
        {"L.Panel.OK", "GUI.L.Panel.OK"},
        {"L.Panel.Widget", "GUI.L.Panel.Widget"},
        {"L.ContainerWidget", "GUI.L.ContainerWidget"},
    };
    ScriptManager& scripts = ScriptManager::instance;
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.path);
        Widget* w = W(c.path);
        ASSERT_NE(w, nullptr);
        EXPECT_STREQ(w->EventHandlerTableGet(), c.table);
        EXPECT_FALSE(scripts.ExpressionNilCheckf("%s", c.table)) << "its Lua table exists";
    }
    EXPECT_STREQ(GUIManager::instance.RootGet()->EventHandlerTableGet(), "GUI.RootWidget");
    // Two spellings of one path: the dotted one is readable, and the bracketed one quotes each
    // name so that it remains valid Lua for names that are not identifiers.
    EXPECT_STREQ(W("L.Panel.OK")->EventHandlerExpressionGet(), "GUI[\"L\"][\"Panel\"][\"OK\"]");
}

// The order of the checks matters. Asking for the handler expression creates the label's table, so
// the "not ready" and nil checks have to come before it, and the checks that the table exists
// after it.
TEST_F(WidgetTest, APlainLabelBuiltInCodeGetsItsLuaTableOnFirstNeed)
{
    LayerWrite("L", R"({"Children": [{"Type": "Label", "Name": "Read"}]})");
    Push("L");
    ScriptManager& scripts = ScriptManager::instance;
    EXPECT_FALSE(scripts.ExpressionNilCheckf("GUI.L.Read")) << "a label of a layout file has its table";
    LabelWidget* label = new LabelWidget;
    label->Init("Made", W("L"));
    static_cast<ContainerWidget*>(W("L"))->ChildAdd(label);
    EXPECT_FALSE(label->EventHandlerTableReadyCheck());
    EXPECT_TRUE(scripts.ExpressionNilCheckf("GUI.L.Made"));
    EXPECT_STREQ(label->EventHandlerExpressionGet(), "GUI[\"L\"][\"Made\"]");
    EXPECT_TRUE(label->EventHandlerTableReadyCheck());
    EXPECT_FALSE(scripts.ExpressionNilCheckf("GUI.L.Made")) << "asking for the path made the table";
    EXPECT_STREQ(label->EventHandlerTableGet(), "GUI.L.Made");
    // A button reports events: its table is there when Init ends.
    PressButtonWidget* button = new PressButtonWidget;
    button->Init("Press", W("L"));
    static_cast<ContainerWidget*>(W("L"))->ChildAdd(button);
    EXPECT_TRUE(button->EventHandlerTableReadyCheck());
    EXPECT_FALSE(scripts.ExpressionNilCheckf("GUI.L.Press"));
    EXPECT_EQ(WarningsTake(), "");
}

// The layer's script overwrites the panel's table with the number 7. Indexing a number is a Lua
// error, so looking up the child's table during Init logs a warning and counts as nil, and Init
// still returns.
TEST_F(WidgetTest, AHandlerTableOnAPathThatIsNotATableWarnsAsTheLuaExpressionDoes)
{
    LayerWrite("L", R"({"Children": [{"Type": "TestContainer", "Name": "Panel"}]})", "GUI.L.Panel = 7\n");
    Push("L");
    TestWidget* widget = new TestWidget;
    widget->Init("W", W("L.Panel"));
    const std::string warnings = WarningsTake();
    EXPECT_NE(
        warnings.find("expression contained Lua error(s).  returning true: GUI[\"L\"][\"Panel\"][\"W\"]"),
        std::string::npos)
        << warnings;
    // The widget was given a parent but never passed to ChildAdd, so the test releases it itself,
    // with Deinit before the delete.
    widget->Deinit();
    delete widget;
}

// The name is 50%s"]--x after JSON unescaping. Pasted unquoted into a call, its quote and bracket
// would close the index early, the dashes would comment out the rest, and %s would be read as a
// format directive. The handler records its argument count, and the 0 shows that the call arrived
// unaltered.
TEST_F(WidgetTest, NamesCannotChangeTheLuaCall)
{
    // A name with a format directive, quotes, a bracket and a Lua comment.
    LayerWrite(
        "L", R"({"Children": [{"Type": "TestWidget", "Name": "50%s\"]--x", "Bounds": "0|0|10|10"}]})",
        "GUI.L['50%s\"]--x'].OnClick = function(...) EventRecord('odd', tostring(select('#', ...))) end\n");
    Push("L");
    Click(5, 5);
    EXPECT_EQ(events.Take(), "native L.50%s\"]--x OnMouseOver, native L.50%s\"]--x OnPress, "
                             "native L.50%s\"]--x OnRelease, lua odd 0, native L.50%s\"]--x OnClick");
}

// A has Lua handlers for three events, and each of these runs just before its native counterpart.
// Its mouse over has no handler and B has none at all, so there only the native events appear.
TEST_F(WidgetTest, LuaHandlerRunsBeforeTheNativeEventAndOnlyWhenDefined)
{
    LayerWrite(
        "L", R"({"Children": [{"Type": "TestWidget", "Name": "A", "Bounds": "0|0|10|10"},
                                     {"Type": "TestWidget", "Name": "B", "Bounds": "20|0|10|10"}]})",
        TestSupport::LuaRecordHandlers({{"L.A", "OnPress"}, {"L.A", "OnRelease"}, {"L.A", "OnClick"}}));
    Push("L");
    Click(5, 5);
    EXPECT_EQ(events.Take(),
              "native L.A OnMouseOver, lua L.A OnPress, native L.A OnPress, lua L.A OnRelease, "
              "native L.A OnRelease, lua L.A OnClick, native L.A OnClick");
    Click(25, 5);
    EXPECT_EQ(events.Take(), "native L.A OnMouseOut, native L.B OnMouseOver, native L.B OnPress, "
                             "native L.B OnRelease, native L.B OnClick");
    // The last event's child chain: every ancestor points at the child on the way down.
    Widget* b = W("L.B");
    // The widget the event was for ends the chain, so its own child pointer is null.
    EXPECT_EQ(b->EventChildGet(), nullptr);
    Click(5, 5);
    EXPECT_EQ(W("L")->EventChildGet(), W("L.A"));
    EXPECT_EQ(GUIManager::instance.RootGet()->EventChildGet(), W("L"));
}

// A click looks upwards from the widget that was hit: "In" cannot take focus and passes it to Box,
// and Plain finds nobody before the root. Refuses has "CanChangeFocus" off; clicked while Own has
// the focus, it leaves no widget focused, so that row depends on the order of the table.
TEST_F(WidgetTest, FocusGoesToTheNearestAncestorThatTakesIt)
{
    LayerWrite("L", R"({"Children": [
        {"Type": "TestContainer", "Name": "Box", "CanHaveFocus": true, "Children": [
            {"Type": "TestWidget", "Name": "In", "Bounds": "0|0|10|10"}]},
        {"Type": "TestWidget", "Name": "Own", "Bounds": "20|0|10|10", "CanHaveFocus": true},
        {"Type": "TestWidget", "Name": "Refuses", "Bounds": "40|0|10|10", "CanChangeFocus": false},
        {"Type": "TestWidget", "Name": "Plain", "Bounds": "60|0|10|10"}]})");
    Push("L");
    GUIManager& gui = GUIManager::instance;
    struct
    {
        int x;
        Widget* expected;
    } const cases[] = {
        {5, W("L.Box")},
        {25, W("L.Own")},
        {45, nullptr},
        {65, gui.RootGet()},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.x);
        Click(c.x, 5);
        EXPECT_EQ(gui.FocusGet(), c.expected);
        // The null row has no widget to ask, so the condition is short-circuited for it.
        EXPECT_TRUE(!c.expected || c.expected->HasFocusCheck());
    }
    events.Clear();
    Click(25, 5);
    EXPECT_NE(events.Get().find("native L.Own OnFocusGain, native L.Own OnPress"), std::string::npos);
    events.Clear();
    // The order is part of the contract: the old holder loses the focus, the new one gains it, and
    // only then does the widget under the pointer get its press, even when the focus went to its
    // ancestor.
    Click(5, 5);
    EXPECT_NE(
        events.Get().find("native L.Own OnFocusLose, native L.Box OnFocusGain, native L.Box.In OnPress"),
        std::string::npos)
        << events.Get();
}
} // namespace
} // namespace Velmora
