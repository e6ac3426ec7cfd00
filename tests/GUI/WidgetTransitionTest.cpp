// Widget transitions: the eight slides, start delays and durations, linear transitions, and the
// "Enter" transition of a whole layer.

#include "GUITestSupport.h"

#include "JSONParser.h"
#include "JSONValue.h"
#include "WidgetTransitionLinear.h"
#include "WidgetTransitionTranslate.h"

namespace Velmora
{
namespace
{
// Runs transitions by beginning them on a loaded widget and advancing time in chosen frame
// lengths, then compares the position, rotation and scale that the getters report with the stored
// values. Two facts are tracked separately: whether a transition is still running, and whether it
// stays attached after its end and so keeps shaping the widget. Times are picked to fall just
// before and just after a delay or duration runs out.
class WidgetTransitionTest : public TestSupport::GUIFixture
{
protected:
    // The layer "L" at (layerX, 0) with a TestWidget "B" at absolute (100 + layerX, 200), bounds
    // (0, 0, 200, 50), and the transition "T".
    Widget* Button(const std::string& transition, int layerX = 0)
    {
        // The transition is pasted in as a raw JSON value, so a caller passes either an object or
        // a string that includes its own quotes.
        const std::string x = std::to_string(layerX);
        LayerWrite("L", R"({"PositionOffset": ")" + x +
                            R"(|0", "Children": [{"Type": "TestWidget", "Name": "B",
            "PositionOffset": "100|200", "Bounds": "0|0|200|50", "Transitions": {"T": )" +
                            transition + "}}]}");
        Push("L");
        return W("L.B");
    }
    void Done()
    {
        GUIManager::instance.Pop();
        Frame();
    }
};

// Outside positions place the 200 by 50 widget just beyond the 1024 by 768 screen: -200, 1024, -50
// or 768. They are converted to the layer's space, so in a layer at x = 24 they become -200 - 24 =
// -224 and 1024 - 24 = 1000. Slides out stay attached when they end, or the widget would jump back
// into view; slides in are dropped.
TEST_F(WidgetTransitionTest, EverySlideStartsAndEndsAtItsEdge)
{
    struct
    {
        const char* movement;
        int layerX;
        Point2<float> start;
        Point2<float> end;
        bool remains;
    } const cases[] = {
        {"FromLeft", 0, {-200, 200}, {100, 200}, false},
        {"FromRight", 0, {1024, 200}, {100, 200}, false},
        {"FromTop", 0, {100, -50}, {100, 200}, false},
        {"FromBottom", 0, {100, 768}, {100, 200}, false},
        {"ToLeft", 0, {100, 200}, {-200, 200}, true},
        {"ToRight", 0, {100, 200}, {1024, 200}, true},
        {"ToTop", 0, {100, 200}, {100, -50}, true},
        {"ToBottom", 0, {100, 200}, {100, 768}, true},
        // In a layer at x = 24 the outside positions are relative to it.
        {"FromLeft", 24, {-224, 200}, {100, 200}, false},
        {"ToRight", 24, {100, 200}, {1000, 200}, true},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(std::string(c.movement) + " " + std::to_string(c.layerX));
        Widget* b = Button(std::string("\"") + c.movement + "\"", c.layerX);
        b->TransitionBegin("T");
        EXPECT_TRUE(b->TransitioningCheck());
        // Checked before a frame has run: the start position applies as soon as the transition
        // begins, so the widget never shows at its resting place first.
        EXPECT_EQ(b->PositionRelativeGet(), c.start);
        // 15 frames of 16 ms are 240 ms, inside the default duration of 500 ms; the 20 frames
        // after them bring the total to 560 ms, past its end.
        Frames(15, 16);
        EXPECT_NE(b->PositionRelativeGet(), c.start) << "on the way";
        EXPECT_TRUE(b->TransitioningCheck());
        Frames(20, 16);
        EXPECT_EQ(b->PositionRelativeGet(), c.end);
        EXPECT_FALSE(b->TransitioningCheck());
        EXPECT_EQ(b->transition != nullptr, c.remains);
        // The getter includes the transition's shift, while the field holds the widget's own
        // place. Leaving the field alone is what lets the widget return when the transition is
        // removed.
        EXPECT_EQ(b->positionRelative, Point2<float>(100, 200)) << "its own position never changes";
        Done();
    }
}

TEST_F(WidgetTransitionTest, StartDelayDurationAndCurve)
{
    Widget* b = Button(R"({"Type": "FromTop", "StartDelay": 250, "Duration": 400})");
    b->TransitionBegin("T");
    // 240 of the 250 ms delay pass here and 10 more in the next step, so the 200 ms after that are
    // exactly half of the 400 ms duration.
    Frames(15, 16);
    EXPECT_EQ(b->PositionRelativeGet(), Point2<float>(100, -50)) << "waits above the screen";
    Frames(1, 10);
    // 250 ms done; then half the duration: the decelerating curve is past the middle.
    Frames(1, 200);
    float y = b->PositionRelativeGet().y;
    // Halfway between -50 and 200 is 75, where a linear slide would be; the margin of 20 makes
    // sure that the curve is really ahead of it.
    EXPECT_GT(y, 75.0f + 20.0f);
    EXPECT_LT(y, 200.0f);
    Frames(1, 200);
    EXPECT_EQ(b->PositionRelativeGet(), Point2<float>(100, 200));
    EXPECT_EQ(b->transition, nullptr);
    Done();

    b = Button(R"({"Type": "ToBottom", "Duration": 0, "StartDelay": 32})");
    b->TransitionBegin("T");
    Frame(16);
    EXPECT_TRUE(b->TransitioningCheck());
    Frame(16);
    EXPECT_FALSE(b->TransitioningCheck()) << "a duration of 0 ends in the first update after the delay";
    EXPECT_EQ(b->PositionRelativeGet(), Point2<float>(100, 768));
    // Beginning a transition the widget does not define still ends the attached one, so the widget
    // drops back from 768 to its own 200.
    b->TransitionBegin("Other");
    EXPECT_EQ(b->PositionRelativeGet(), Point2<float>(100, 200))
        << "an unknown name only stops the current one";
    Done();

    // Strings in place of numbers are ignored without a warning, which leaves the default duration
    // of 500 and no delay.
    b = Button(R"({"Type": "FromLeft", "Duration": "long", "StartDelay": "soon", "Progression": "Linear"})");
    auto* slide = dynamic_cast<WidgetTransitionTranslate*>(b->transitions.Find("T").Value());
    ASSERT_NE(slide, nullptr);
    EXPECT_EQ(slide->duration, 500u);
    EXPECT_EQ(slide->startDelay, 0);
    EXPECT_EQ(WarningsTake(), "");
    Done();

    // Numbers beyond the integer ranges saturate.
    b = Button(R"({"Type": "FromLeft", "Duration": 1e20, "StartDelay": -1e20})");
    slide = dynamic_cast<WidgetTransitionTranslate*>(b->transitions.Find("T").Value());
    ASSERT_NE(slide, nullptr);
    EXPECT_EQ(slide->duration, 4294967295u);
    // The delay is first limited to the int minimum, -2147483648, as the warning below says, and
    // then stored as 0 because a wait cannot be negative.
    EXPECT_EQ(slide->startDelay, 0) << "a negative delay counts as none";
    // Each named with the number written and read, and the duration as a wait the screen never
    // sees end.
    const std::string place = "Graphics/GUI/L/Widgets.json: Children/0/Transitions/T/";
    EXPECT_EQ(WarningsTake(),
              place +
                  "StartDelay is -1e+20, not a whole number from -2147483648 to 2147483647: it reads as "
                  "-2147483648\n" +
                  place +
                  "Duration is 1e+20, not a whole number from 0 to 4294967295: it reads as 4294967295\n" +
                  place + "Duration lasts 4294967295 ms (49.7 days): the screen waits for it to end\n");
    Done();
}

// Ends are relative to the widget's own position: 10|-10 added to (100, 200) gives (110, 190).
// Unlike slides in, a linear transition stays attached by default and keeps its end state; with
// "RemainAfterFinished" false the rotation is back at 0 once it is over.
TEST_F(WidgetTransitionTest, LinearTransitionsTurnScaleAndMove)
{
    struct
    {
        const char* definition;
        float rotationAtEnd;
        Point2<float> scaleAtEnd;
        Point2<float> positionAtEnd;
        bool remains;
    } const cases[] = {
        {R"({"Type": "Linear", "RotationEnd": 360, "Duration": 1000})", 360, {1, 1}, {100, 200}, true},
        {R"({"Type": "Linear", "RotationEnd": 360, "RemainAfterFinished": false})",
         0,
         {1, 1},
         {100, 200},
         false},
        {R"({"Type": "Linear", "ScaleEnd": "2|3", "PositionEnd": "10|-10", "Duration": 500})",
         0,
         {2, 3},
         {110, 190},
         true},
        {R"("Linear")", 0, {1, 1}, {100, 200}, true},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.definition);
        Widget* b = Button(c.definition);
        b->TransitionBegin("T");
        Frames(1, 500);
        // Selects the first row only, the one whose rotation is kept; after 500 of its 1000 ms it
        // stands at 180 degrees.
        if (c.rotationAtEnd == 360)
        {
            EXPECT_EQ(b->RotationGet(), 180.0f) << "half way";
        }
        Frames(1, 500);
        EXPECT_FALSE(b->TransitioningCheck());
        EXPECT_EQ(b->RotationGet(), c.rotationAtEnd);
        EXPECT_EQ(b->ScaleGet(), c.scaleAtEnd);
        EXPECT_EQ(b->PositionRelativeGet(), c.positionAtEnd);
        EXPECT_EQ(b->transition != nullptr, c.remains);
        Done();
    }
}

// The two readers of a definition must agree. For "Linear" the values wrap modulo 2^32: -1 becomes
// 4294967295, and 1e10 becomes 10000000000 - 2 * 4294967296 = 1410065408. A slide accepts -1 as an
// int delay, so only its duration of 0.5 is named. An unknown type has no times to read and logs
// nothing here.
TEST_F(WidgetTransitionTest, TimesAreNamedAsTheTransitionsTypeReadsThemOnceARun)
{
    // The data check's reading of a definition (GUIManager::TransitionTimesRead) names what the
    // widget's reading names, in the same words: a widget made from the same layout afterwards
    // adds nothing. A "Linear" transition reads its times as unsigned numbers (-1 is 4294967295),
    // a slide as a saturated int delay and unsigned duration.
    const std::string place = "Graphics/GUI/L/Widgets.json: Children/0/Transitions/T/";
    struct Case
    {
        const char* definition;
        std::string warnings;
    };
    const Case cases[] = {
        {R"({"Type": "Linear", "StartDelay": -1, "Duration": 1e10})",
         place + "StartDelay is -1, not a whole number from 0 to 4294967295: it reads as 4294967295\n" +
             place +
             "Duration is 10000000000, not a whole number from 0 to 4294967295: it reads as 1410065408\n" +
             place + "StartDelay lasts 4294967295 ms (49.7 days): the screen waits for it to end\n"},
        {R"({"Type": "Linear", "StartDelay": 0.5, "Duration": 2147483647})",
         place + "StartDelay is 0.5, not a whole number from 0 to 4294967295: it reads as 0\n" + place +
             "Duration lasts 2147483647 ms (24.8 days): the screen waits for it to end\n"},
        {R"({"Type": "FromRight", "StartDelay": -1, "Duration": 0.5})",
         place + "Duration is 0.5, not a whole number from 0 to 4294967295: it reads as 0\n"},
        {R"({"Type": "Linear", "StartDelay": 300, "Duration": 700})", ""},
        {R"({"Type": "Unknown", "StartDelay": -1})", ""},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.definition);
        log.Start();
        LayerWrite("L",
                   std::string(R"({"Children": [{"Type": "TestWidget", "Name": "B", "Transitions": {"T": )") +
                       c.definition + "}}]}");
        JSONParser parser;
        // The parsed tree belongs to the test, which calls Deinit and deletes it below, once the
        // times have been read from it.
        JSONValue* layout =
            parser.GraphicsPathLoad("GUI/L/Widgets", &files, HEAP_DEFAULT, HEAP_TEMP, nullptr, 0);
        ASSERT_NE(layout, nullptr);
        JSONValue* definition = layout->Get("Children")->Get(0)->Get("Transitions")->Get("T");
        GUIManager::TransitionTimesRead(*definition->Get("Type"), definition);
        layout->Deinit();
        delete layout;
        EXPECT_EQ(WarningsTake(), c.warnings);
        Push("L");
        const std::string widget = WarningsTake();
        // The same layout is now loaded for real, and the times already named must not be named
        // again. Only the unknown type may add a line, since recognizing the type is left to the
        // widget.
        EXPECT_TRUE(widget.empty() || widget.find("Unrecognized transition type") != std::string::npos)
            << widget;
        Done();
    }
}

// The three transitions last 500, 300 and 800 ms. After 40 frames (640 ms) only Play is still
// moving, and that alone keeps the GUI from accepting input; 15 more frames reach 880 ms and
// release it. Still has no "Enter" and is simply passed over.
TEST_F(WidgetTransitionTest, EnterRunsOnTheWholeTreeAndHoldsInputUntilAllEnd)
{
    LayerWrite("Menu", R"({"Transitions": {"Enter": "FromTop"}, "Children": [
        {"Type": "TestContainer", "Name": "Panel", "Transitions": {"Enter": {"Type": "FromLeft", "Duration": 300}},
         "Children": [{"Type": "TestWidget", "Name": "Play", "Bounds": "0|0|100|20",
                       "Transitions": {"Enter": {"Type": "FromRight", "Duration": 800}}}]},
        {"Type": "TestWidget", "Name": "Still", "Bounds": "200|0|10|10"}]})");
    Push("Menu");
    GUIManager& gui = GUIManager::instance;
    gui.TransitionBegin("Enter");
    for (const char* path : {"Menu", "Menu.Panel", "Menu.Panel.Play"})
    {
        EXPECT_TRUE(W(path)->TransitioningCheck()) << path;
    }
    EXPECT_FALSE(W("Menu.Still")->TransitioningCheck());
    Frames(40, 16);
    EXPECT_TRUE(gui.TransitioningCheck()) << "Play still moves";
    EXPECT_FALSE(gui.AcceptingInputCheck());
    Frames(15, 16);
    EXPECT_FALSE(gui.TransitioningCheck());
    EXPECT_TRUE(gui.AcceptingInputCheck());
    // At (0, 0) the shifts of Play and of both its ancestors are gone, since an absolute position
    // adds up the whole chain.
    EXPECT_EQ(W("Menu.Panel.Play")->PositionAbsoluteGet(), Point2<float>(0, 0));
}

TEST_F(WidgetTransitionTest, MovementNames)
{
    // Relies on the movements being numbered from 0 without gaps. The round trip must also log
    // nothing, because the final check expects the "Sideways" line alone.
    for (int i = 0; i < WidgetTransitionTranslate::MOVEMENT_COUNT; ++i)
    {
        auto movement = static_cast<WidgetTransitionTranslate::Movement>(i);
        EXPECT_EQ(
            WidgetTransitionTranslate::MovementGet(WidgetTransitionTranslate::MovementNameGet(movement)),
            movement);
    }
    EXPECT_EQ(WidgetTransitionTranslate::MovementGet("Sideways"), WidgetTransitionTranslate::FromLeft);
    EXPECT_EQ(WarningsTake(), "WidgetTransitionTranslate::MovementGet -- invalid movement type: Sideways\n");
}
} // namespace
} // namespace Velmora

namespace Velmora
{
namespace
{
class MenuScenarioTest : public TestSupport::GUIFixture
{
};

// A menu layer of containers and plain widgets: it slides in, takes no input meanwhile, routes
// clicks to its Lua handlers and native events, slides out and is torn down.
TEST_F(MenuScenarioTest, EnterClickExitAndPop)
{
    LayerWrite("Main", R"({"Children": [
        {"Type": "TestContainer", "Name": "Panel", "Position": "300|200", "Bounds": "0|0|400|300",
         "Transitions": {"Enter": "FromLeft", "Exit": "ToRight"},
         "Children": [
            {"Type": "TestWidget", "Name": "Play", "PositionOffset": "20|20", "Bounds": "0|0|200|40"},
            {"Type": "TestContainer", "Name": "Row", "PositionOffset": "20|100", "Children": [
                {"Type": "TestWidget", "Name": "Quit", "Bounds": "0|0|200|40"}]}]}]})",
               TestSupport::LuaRecordHandlers({{"Main", "OnInit"},
                                               {"Main.Panel.Play", "OnClick"},
                                               {"Main.Panel.Row.Quit", "OnClick"},
                                               {"Main", "OnDeinit"}}));
    GUIManager& gui = GUIManager::instance;
    Push("Main");
    gui.TransitionBegin("Enter");
    // The panel is 400 wide, so just outside the left edge means x = -400.
    EXPECT_EQ(W("Main.Panel")->PositionAbsoluteGet(), Point2<float>(-400, 200));
    // Drops what loading recorded, so that the empty result after the click speaks for the click
    // alone.
    events.Clear();
    Click(330, 230);
    EXPECT_EQ(events.Take(), "") << "no input while sliding in";
    // Long enough for the default slide to finish and for input to be accepted again.
    Frames(40);
    EXPECT_EQ(W("Main.Panel")->PositionAbsoluteGet(), Point2<float>(300, 200));
    // Play covers (320, 220) to (520, 260) and Quit (320, 300) to (520, 340), from adding up the
    // offsets under Panel at (300, 200); the two clicks land in one each.
    Click(330, 230);
    Click(330, 310);
    EXPECT_EQ(events.Take(), "native Main.Panel.Play OnMouseOver, native Main.Panel.Play OnPress, "
                             "native Main.Panel.Play OnRelease, lua Main.Panel.Play OnClick, "
                             "native Main.Panel.Play OnClick, native Main.Panel.Play OnMouseOut, "
                             "native Main.Panel.Row.Quit OnMouseOver, native Main.Panel.Row.Quit OnPress, "
                             "native Main.Panel.Row.Quit OnRelease, lua Main.Panel.Row.Quit OnClick, "
                             "native Main.Panel.Row.Quit OnClick");
    gui.TransitionBegin("Exit");
    Frames(40);
    EXPECT_FALSE(gui.TransitioningCheck());
    EXPECT_EQ(W("Main.Panel")->PositionAbsoluteGet(), Point2<float>(1024, 200)) << "stays outside";
    // The pointer has not moved; the button slid away from under it, and that too must raise the
    // mouse out event.
    EXPECT_EQ(events.Take(), "native Main.Panel.Row.Quit OnMouseOut");
    gui.Pop();
    // The frame after the pop completes the teardown: by then the layer's OnDeinit handler has
    // run, the root has no children and the layer's reference count is 0.
    Frame();
    EXPECT_EQ(events.Take(), "lua Main OnDeinit");
    EXPECT_EQ(gui.RootGet()->ChildCountGet(), 0);
    EXPECT_EQ(gui.LayerReferenceCountGet("Main"), 0);
}
} // namespace
} // namespace Velmora
