// Ring selectors: items from the layout (bad elements skipped with their warnings), the first
// item chosen, the detail text of the choice, stepping with the next and previous buttons
// (wrapping or stopping, with hold repeat), "OnSelectionChange" to Lua and to the native
// callback, item placement on the ellipse at rest and during the eased turn, and the drawing
// order with reflections (under Xvfb).
#include "DisplayTestSupport.h"
#include "GUITestSupport.h"
#include "Platform/Screen.h"
#include "RingSelectorItemContainerWidget.h"
#include "RingSelectorWidget.h"
#include "SelectorItemWidget.h"
#include "SelectorSelectionChangeButtonWidget.h"
#include "TextDocumentWidget.h"
#include "WidgetTestSupport.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

using namespace Velmora;

namespace
{
const char* const RECORD_SCRIPT = R"lua(
    GUI.L.Ring.OnSelectionChange = function(new, old, byUser)
        EventRecord("L.Ring", "OnSelectionChange(" .. tostring(new) .. "," .. tostring(old) .. "," ..
                    tostring(byUser) .. ")")
    end)lua";

std::string NameOf(SelectorItemWidget* item)
{
    return item ? item->NameGet() : "nil";
}

// With a display: the detail document lays its text out in the layer's bitmap font.
class RingSelectorWidgetTest : public TestSupport::GUIDrawFixture
{
protected:
    void SetUp() override
    {
        GUIDrawFixture::SetUp();
        FileWrite("Graphics/Fonts/Test.json", TestSupport::TestFontDocument("Test"));
        FileWrite("Graphics/Fonts/TestSheet.png", TestSupport::PngBytes(TestSupport::TestFontSheet()));
    }
    // A ring selector at (100, 100) whose ellipse box is (0, 0, 200, 100) in its coordinates:
    // centre (100, 50), half axes 100 and 50. The next button covers (400, 100)-(420, 120), the
    // previous button (440, 100)-(460, 120).
    RingSelectorWidget* RingPush(const std::string& items, const std::string& extra = "")
    {
        LayerWrite(
            "L",
            R"({"Font": "Test", "Children": [{"Name": "Ring", "Type": "RingSelector", "Position": "100|100",
            "RingBounds": "0|0|200|100",
            "ItemFrontScale": "1|1", "ItemBackScale": "0.5|0.25",
            "ItemFrontColor": "255|255|255|255", "ItemBackColor": "55|105|155|205",
            "NextButton": {"Bounds": "0|0|20|20", "PositionOffset": "300|0", "HoldStartDelay": 200, "HoldIntervalDuration": 100},
            "PreviousButton": {"Bounds": "0|0|20|20", "PositionOffset": "340|0"},
            "DetailTextDocument": {"Bounds": "0|120|200|40", "ClipContainer": {"ClipArea": "0|120|200|40"}},
            "ItemTemplate": {"Bounds": "-10|-10|20|20"}, )" +
                extra + R"("Items": )" + items + "}]}",
            RECORD_SCRIPT);
        Push("L");
        RingSelectorWidget* ring = As<RingSelectorWidget>("L.Ring");
        ring->OnSelectionChangeRegister(NativeRecord, this);
        return ring;
    }
    static std::string FourItems()
    {
        return R"([{"Name": "A", "Text": "Abc", "DetailText": "ab"}, {"Name": "B", "DetailTextKey": "Key"},
                   {"Name": "C", "TextExpression": "'C' .. 1"}, {"Name": "D", "DetailTextExpression": "'c' .. 1"}])";
    }
    static void NativeRecord(SelectorItemWidget* newItem, SelectorItemWidget* oldItem, bool byUser,
                             SelectorWidget*, void* userData)
    {
        static_cast<RingSelectorWidgetTest*>(userData)->events.LogText(
            "native OnSelectionChange(" + NameOf(newItem) + "," + NameOf(oldItem) + "," +
            (byUser ? "true" : "false") + ")");
    }
    SelectorItemWidget* Item(RingSelectorWidget* ring, int index)
    {
        return dynamic_cast<SelectorItemWidget*>(ring->ItemContainerGet()->ChildGet(index));
    }
    void ButtonClick(bool next) { Click(next ? 410 : 450, 110); }
};

TEST_F(RingSelectorWidgetTest, ItemsFromTheLayoutAndTheFirstChoice)
{
    RingSelectorWidget* ring = RingPush(R"([{"Name": "A", "Text": "Abc", "DetailText": "ab"}, 7,
        {"Text": "nameless"}, {"Name": "B", "TextKey": "K", "DetailTextFilename": "Missing"},
        {"Name": "C", "TextFilename": "x", "DetailText": "Cb"}])");
    EXPECT_EQ(WarningsTake(),
              "SelectorWidget::ItemsAddLast -- Item 1 not specified as a JSON object for selector "
              "Ring.\nSelectorWidget::ItemsAddLast -- Name not specified for item 2 for selector "
              "Ring.\n");
    ASSERT_NE(ring, nullptr);
    EXPECT_STREQ(ring->WidgetTypeNameGet(), "RingSelectorWidget");
    // Own children, the buttons, the detail document, then the item container, drawn last.
    const char* const children[] = {"NextButton", "PreviousButton", "DetailTextDocument", "ItemContainer"};
    const char* const types[] = {"SelectorSelectionChangeButtonWidget", "SelectorSelectionChangeButtonWidget",
                                 "TextDocumentWidget", "RingSelectorItemContainerWidget"};
    ASSERT_EQ(ring->ChildCountGet(), 4);
    for (int i = 0; i < 4; ++i)
    {
        EXPECT_STREQ(ring->ChildGet(i)->NameGet(), children[i]);
        EXPECT_STREQ(ring->ChildGet(i)->WidgetTypeNameGet(), types[i]);
    }
    EXPECT_TRUE(dynamic_cast<SelectorSelectionChangeButtonWidget*>(ring->ChildGet(0))->NextCheck());
    EXPECT_FALSE(dynamic_cast<SelectorSelectionChangeButtonWidget*>(ring->ChildGet(1))->NextCheck());
    EXPECT_TRUE(ring->WrapAroundCheck());
    EXPECT_FLOAT_EQ(ring->ringRotationSpeed, 0.97f);
    EXPECT_EQ(ring->itemReflectionScale, Point2<float>(1, -1));

    // The first item added is the choice, made by Init (no handler table yet), and its detail
    // text is shown; later items do not change it.
    ASSERT_EQ(ring->ItemCountGet(), 3);
    EXPECT_STREQ(ring->SelectionNameGet(), "A");
    EXPECT_STREQ(ring->DetailTextDocumentGet()->TextGet(), "ab");
    EXPECT_STREQ(Item(ring, 0)->TextGet(), "Abc");
    EXPECT_STREQ(Item(ring, 1)->TextKeyGet(), "K");
    EXPECT_EQ(Item(ring, 1)->DetailTextTypeGet(), SelectorWidget::TEXT_TYPE_FILENAME);
    EXPECT_EQ(Item(ring, 2)->TextGet(), nullptr);
    EXPECT_STREQ(Item(ring, 2)->DetailTextGet(), "Cb");
    EXPECT_EQ(W("L.Ring.ItemContainer.C"), Item(ring, 2));

    // A file name is refused as the label text of an item added at run time too.
    EXPECT_TRUE(ring->ItemAddLast("E", nullptr, "x", SelectorWidget::TEXT_TYPE_FILENAME, nullptr,
                                  SelectorWidget::TEXT_TYPE_TEXT));
    EXPECT_EQ(WarningsTake(),
              "SelectorWidget::ItemCreate -- Label text for an item cannot be given as a filename.\n");
    EXPECT_FALSE(ring->SelectionSet("Nothing", true));
    EXPECT_FALSE(ring->ItemRemove("Nothing"));
    EXPECT_EQ(events.Take(), "");

    // Changing the chosen item's detail text shows it at once; another item's does not.
    Item(ring, 2)->DetailTextSet("BB", SelectorWidget::TEXT_TYPE_TEXT);
    EXPECT_STREQ(ring->DetailTextDocumentGet()->TextGet(), "ab");
    Item(ring, 0)->DetailTextSet("'a' .. 1", SelectorWidget::TEXT_TYPE_EXPRESSION);
    EXPECT_STREQ(ring->DetailTextDocumentGet()->TextExpressionGet(), "'a' .. 1");
    EXPECT_STREQ(ring->DetailTextDocumentGet()->TextGet(), "a1");
    Frame();
}

TEST_F(RingSelectorWidgetTest, StepsWrapOrStopAtTheEnds)
{
    const struct
    {
        const char* wrap;
        // Buttons clicked: 'n' next, 'p' previous.
        const char* clicks;
        const char* selections;
        const char* events;
    } cases[] = {
        {"true", "nnnn", "BCDA",
         "lua L.Ring OnSelectionChange(B,A,true), native OnSelectionChange(B,A,true), "
         "lua L.Ring OnSelectionChange(C,B,true), native OnSelectionChange(C,B,true), "
         "lua L.Ring OnSelectionChange(D,C,true), native OnSelectionChange(D,C,true), "
         "lua L.Ring OnSelectionChange(A,D,true), native OnSelectionChange(A,D,true)"},
        {"true", "pp", "DC",
         "lua L.Ring OnSelectionChange(D,A,true), native OnSelectionChange(D,A,true), "
         "lua L.Ring OnSelectionChange(C,D,true), native OnSelectionChange(C,D,true)"},
        // Without wrapping a step past an end changes nothing and raises nothing.
        {"false", "pnnnnp", "ABCDDC",
         "lua L.Ring OnSelectionChange(B,A,true), native OnSelectionChange(B,A,true), "
         "lua L.Ring OnSelectionChange(C,B,true), native OnSelectionChange(C,B,true), "
         "lua L.Ring OnSelectionChange(D,C,true), native OnSelectionChange(D,C,true), "
         "lua L.Ring OnSelectionChange(C,D,true), native OnSelectionChange(C,D,true)"},
    };
    for (const auto& c : cases)
    {
        RingSelectorWidget* ring = RingPush(FourItems(), std::string(R"("WrapAround": )") + c.wrap + ", ");
        std::string selections;
        for (const char* click = c.clicks; *click; ++click)
        {
            ButtonClick(*click == 'n');
            selections += NameOf(ring->SelectionGet());
        }
        EXPECT_EQ(selections, c.selections) << c.wrap << " " << c.clicks;
        EXPECT_EQ(events.Take(), c.events) << c.wrap << " " << c.clicks;
        GUIManager::instance.Pop();
        Frame();
    }
}

TEST_F(RingSelectorWidgetTest, HoldingNextStepsAtTheHoldRate)
{
    RingSelectorWidget* ring = RingPush(R"([{"Name": "A"}, {"Name": "B"}, {"Name": "C"}, {"Name": "D"},
        {"Name": "E"}, {"Name": "F"}, {"Name": "G"}])",
                                        R"("WrapAround": false, )");
    // The next button's delay 200 and interval 100 in frames of 50 ms (the press frame's update
    // counts): a step at the press, one once the delay has passed, then one every interval.
    PointerSet(410, 110);
    ButtonSet(true);
    std::string selections;
    for (int i = 0; i < 9; ++i)
    {
        Frame(50);
        selections += NameOf(ring->SelectionGet());
    }
    EXPECT_EQ(selections, "BBBCCDDEE");
    ButtonSet(false);
    Frame(50);
    events.Clear();
}

TEST_F(RingSelectorWidgetTest, RemovingTheChoiceClearsItAndTheDetailText)
{
    RingSelectorWidget* ring = RingPush(FourItems());
    EXPECT_TRUE(ring->ItemRemove("A"));
    EXPECT_EQ(ring->SelectionGet(), nullptr);
    EXPECT_EQ(ring->DetailTextDocumentGet()->TextGet(), nullptr);
    EXPECT_EQ(events.Take(),
              "lua L.Ring OnSelectionChange(nil,A,false), native OnSelectionChange(nil,A,false)");
    // Without a choice a step goes to the first item.
    ButtonClick(false);
    EXPECT_STREQ(ring->SelectionNameGet(), "B");
    EXPECT_STREQ(ring->DetailTextDocumentGet()->TextKeyGet(), "Key");
    events.Clear();
    // Unregistering another function keeps the callback; by path only on a selector.
    ring->OnSelectionChangeUnregister(nullptr);
    ring->SelectionSet("D", false);
    EXPECT_EQ(events.Take(), "lua L.Ring OnSelectionChange(D,B,false), native OnSelectionChange(D,B,false)");
    ring->OnSelectionChangeUnregister(NativeRecord);
    ring->SelectionSet("C", false);
    EXPECT_EQ(events.Take(), "lua L.Ring OnSelectionChange(C,D,false)");
    EXPECT_TRUE(SelectorWidget::OnSelectionChangeRegister("L.Ring", NativeRecord, this));
    EXPECT_FALSE(SelectorWidget::OnSelectionChangeRegister("L.Ring.NextButton", NativeRecord, this));
    EXPECT_FALSE(SelectorWidget::OnSelectionChangeRegister("L.Nothing", NativeRecord, this));
    Frame();
}

TEST_F(RingSelectorWidgetTest, PlacesItemsOnTheEllipseAtRest)
{
    RingSelectorWidget* ring = RingPush(FourItems());
    Frame();
    // Settled on item 0: front at the bottom centre, then to the right, the back, the left.
    const struct
    {
        float x, y, t;
    } places[] = {{100, 100, 1}, {200, 50, 0.5f}, {100, 0, 0}, {0, 50, 0.5f}};
    for (int i = 0; i < 4; ++i)
    {
        SelectorItemWidget* item = Item(ring, i);
        const float t = places[i].t;
        EXPECT_NEAR(item->PositionRelativeGet().x, places[i].x, 1e-3) << i;
        EXPECT_NEAR(item->PositionRelativeGet().y, places[i].y, 1e-3) << i;
        EXPECT_NEAR(item->ScaleGet().x, 0.5f + 0.5f * t, 1e-5) << i;
        EXPECT_NEAR(item->ScaleGet().y, 0.25f + 0.75f * t, 1e-5) << i;
        // Channels blend from the back colour and are truncated.
        const ColorRGBA8 expected(
            static_cast<unsigned char>(55 + 200 * t), static_cast<unsigned char>(105 + 150 * t),
            static_cast<unsigned char>(155 + 100 * t), static_cast<unsigned char>(205 + 50 * t));
        EXPECT_EQ(item->ColorGet(), expected) << i;
    }
    // Items never take the pointer: the container answers for itself only.
    EXPECT_EQ(
        dynamic_cast<SelectorItemWidget*>(GUIManager::instance.WidgetAtPointGet(Point2<float>(200, 200))),
        nullptr);
    EXPECT_EQ(ring->ItemContainerGet()->DescendantBoundsFullGet(), Box2<float>());
}

TEST_F(RingSelectorWidgetTest, TurnsWithEasingAndSnaps)
{
    RingSelectorWidget* ring = RingPush(FourItems());
    Frame(16);
    EXPECT_EQ(ring->RingRotationGet(), 0.0f);
    ring->SelectionSet("B", true);
    // A frame time of 0 changes nothing.
    Frame(0);
    EXPECT_EQ(ring->RingRotationGet(), 0.0f);
    // One second leaves 3% of the turn to -90.
    Frame(1000);
    EXPECT_NEAR(ring->RingRotationGet(), -87.3f, 1e-3);
    // Items are placed with the angle of the previous frame.
    EXPECT_NEAR(Item(ring, 0)->PositionRelativeGet().x, 100.0f, 1e-3);
    Frame(16);
    EXPECT_NEAR(Item(ring, 0)->PositionRelativeGet().x, 100.0f - 100.0f * std::sin(87.3 * M_PI / 180.0), 0.2);
    // Half a second more: 2.7 · 0.03^0.5 ≈ 0.4676 left, rounded to float; then the snap once the
    // difference is at most 0.1 degree.
    const double before = ring->RingRotationGet();
    Frame(500);
    const float expected =
        static_cast<float>(-90.0f - static_cast<float>(std::pow(0.03f, 0.5) * (-90.0f - before)));
    EXPECT_NEAR(ring->RingRotationGet(), expected, 1e-4);
    Frame(500);
    Frame(500);
    EXPECT_EQ(ring->RingRotationGet(), -90.0f);

    // Wrapping forwards from the last item turns on by +360 instead of back over the ring.
    ring->SelectionSet("D", true);
    Frames(60, 500);
    EXPECT_EQ(ring->RingRotationGet(), -270.0f);
    ring->SelectionShift(1, true);
    EXPECT_STREQ(ring->SelectionNameGet(), "A");
    EXPECT_EQ(ring->RingRotationGet(), 90.0f);
    Frame(1000);
    EXPECT_NEAR(ring->RingRotationGet(), 2.7f, 1e-3);
    // And backwards from the first item to the last by -360.
    Frames(10, 1000);
    EXPECT_EQ(ring->RingRotationGet(), 0.0f);
    ring->SelectionShift(-1, true);
    EXPECT_STREQ(ring->SelectionNameGet(), "D");
    EXPECT_EQ(ring->RingRotationGet(), -360.0f);
    // A step that does not wrap leaves the angle to the easing.
    ring->SelectionShift(-1, true);
    EXPECT_EQ(ring->RingRotationGet(), -360.0f);
    events.Clear();
}

// Drawing: items from the back to the front, equal heights in their order, each after its
// mirrored reflection tinted by the reflection colour.
class RingSelectorDrawTest : public TestSupport::GUIDrawFixture
{
protected:
    void SetUp() override
    {
        GUIDrawFixture::SetUp();
        Screen::instance.ClearColorSet(ColorRGBA8(0, 0, 0, 255));
        const ColorRGBA8 colours[] = {RED, GREEN, BLUE, YELLOW};
        const char* const names[] = {"Red", "Green", "Blue", "Yellow"};
        for (int i = 0; i < 4; ++i)
        {
            FileWrite(std::string("Graphics/Pics/") + names[i] + ".png",
                      TestSupport::PngBytes(TestSupport::Picture(40, 40, colours[i])));
        }
    }
    const ColorRGBA8 RED = ColorRGBA8(255, 0, 0, 255);
    const ColorRGBA8 GREEN = ColorRGBA8(0, 255, 0, 255);
    const ColorRGBA8 BLUE = ColorRGBA8(0, 0, 255, 255);
    const ColorRGBA8 YELLOW = ColorRGBA8(255, 255, 0, 255);
};

TEST_F(RingSelectorDrawTest, BackToFrontWithReflectionsFirst)
{
    // Sprites 40 x 40 standing on their bottom centre. The ellipse's centre is (300, 300), its
    // half axes 10 and 20: red at (300, 320) in front, green at (310, 300) and yellow at
    // (290, 300) on the sides, overlapping, blue at (300, 280) at the back. Reflections hang
    // below their items at half opacity.
    LayerWrite("L", R"({"Children": [{"Name": "Ring", "Type": "RingSelector", "Position": "200|200",
        "RingBounds": "90|80|20|40", "ItemReflectionVisible": true, "ItemReflectionColor": "255|255|255|128",
        "ItemTemplate": {"Bounds": "-20|-40|40|40"},
        "Items": [{"Name": "R", "Animation": "Red"}, {"Name": "G", "Animation": "Green"},
                  {"Name": "B", "Animation": "Blue"}, {"Name": "Y", "Animation": "Yellow"}]}]})",
               "", R"({"Red": {"Filename": "Pics/Red", "Origin": "20|40"},
                       "Green": {"Filename": "Pics/Green", "Origin": "20|40"},
                       "Blue": {"Filename": "Pics/Blue", "Origin": "20|40"},
                       "Yellow": {"Filename": "Pics/Yellow", "Origin": "20|40"}})");
    Push("L");
    Frame();
    Frame();
    TestSupport::Picture frame = TestSupport::FrameRead();
    TestSupport::FileWrite("/tmp/RingSelectorDrawTest.png", TestSupport::PngBytes(frame, false));
    const ColorRGBA8 HALF_RED(128, 0, 0, 255);
    const ColorRGBA8 HALF_YELLOW(128, 128, 0, 255);
    const struct
    {
        const char* what;
        int x, y;
        ColorRGBA8 colour;
    } pixels[] = {
        {"the front item over everything", 300, 300, RED},
        {"the front item over the side items' reflections", 300, 310, RED},
        {"the front item's reflection below it", 300, 350, HALF_RED},
        {"a side item's reflection", 275, 310, HALF_YELLOW},
        {"yellow (later) over green at equal height", 300, 270, YELLOW},
        {"green where yellow does not reach", 315, 270, GREEN},
        {"blue at the back, above the side items", 300, 250, BLUE},
        {"background", 100, 100, ColorRGBA8(0, 0, 0, 255)},
    };
    for (const auto& pixel : pixels)
    {
        const ColorRGBA8 seen = frame.At(pixel.x, pixel.y);
        EXPECT_NEAR(seen.red, pixel.colour.red, 2) << pixel.what;
        EXPECT_NEAR(seen.green, pixel.colour.green, 2) << pixel.what;
        EXPECT_NEAR(seen.blue, pixel.colour.blue, 2) << pixel.what;
    }
}
} // namespace
