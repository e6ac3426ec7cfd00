// The GUI manager: mouse routing, the layer stack, preloads and counts, disabled layers, the
// layer events and the garbage list.

#include "GUITestSupport.h"

#include "DropDownListWidget.h"
#include "FadeManager.h"
#include "JoystickWidget.h"
#include "LabelWidget.h"
#include "NumberLabelWidget.h"
#include "ParticleEffectWidget.h"
#include "PressButtonWidget.h"
#include "ProgressBarWidget.h"
#include "RadioButtonContainerWidget.h"
#include "RadioButtonWidget.h"
#include "RingSelectorWidget.h"
#include "ScrollBoxWidget.h"
#include "SliderWidget.h"
#include "SpriteWidget.h"
#include "StateContainerWidget.h"
#include "TableColumnTitleButtonWidget.h"
#include "TableWidget.h"
#include "TextDocumentWidget.h"
#include "TextEntryWidget.h"
#include "ToggleButtonWidget.h"
#include "VirtualKeyboardWidget.h"
#include "GameStateManager.h"
#include "LayerWidget.h"
#include "MouseManagerManyMouse.h"
#include "ScriptManager.h"

#include <cstdio>
#include <cstring>
#include <string>

namespace Velmora
{
namespace
{
// Drives the one global GUI manager through layers written as JSON layouts with optional Lua
// scripts, and compares the recorded stream of native and Lua events, in order, with an expected
// string. A typical test writes a layer, pushes it, sets the pointer and button, runs frames and
// then takes the events. Input set between frames is seen only by the next frame, and popped
// layers are released by the garbage pass, which is why a Frame follows many pops before counts
// are read. The manager, the mouse pointers, the fade and the game state are shared globals, so
// tests that alter them put them back.
class GUIManagerTest : public TestSupport::GUIFixture
{
protected:
    // Two buttons A (0..10) and B (20..30) on a row in the layer "Menu".
    void TwoButtons()
    {
        // The gap between 10 and 20 and the space past 30 belong to no button, so x = 50 stands
        // for "over nothing" in the routing scripts, while y = 5 is inside both.
        LayerWrite("Menu", R"({"Children": [{"Type": "TestWidget", "Name": "A", "Bounds": "0|0|10|10"},
                                            {"Type": "TestWidget", "Name": "B", "Bounds": "20|0|10|10"}]})");
        Push("Menu");
    }
    // True while the script side still holds GUI.<layer>, which can outlast the layer's place on
    // the stack until the garbage pass.
    bool LuaTableExists(const char* layer) { return !ScriptManager::instance.NilCheck("GUI", layer); }
};

// The click is reported after the release, and for the same event the Lua handler runs before the
// native one. Only OnClick has a Lua handler here, so the other events appear once.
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

// One step of a routing script: the pointer and the button for the next frame.
struct Step
{
    int x;
    bool down;
};

// Within a frame the pointer is handled before the button: out of the old widget, over the new
// one, then press or release. A click also needs the release to land on the widget that took the
// last press.
TEST_F(GUIManagerTest, RoutingOrderPerFrame)
{
    struct
    {
        const char* name;
        std::vector<Step> steps;
        const char* expected;
    } const cases[] = {
        {"press, leave, come back, release: a click",
         {{5, false}, {5, true}, {50, true}, {5, true}, {5, false}},
         "native Menu.A OnMouseOver, native Menu.A OnPress, native Menu.A OnMouseOut, native Menu.A "
         "OnMouseOver, "
         "native Menu.A OnRelease, native Menu.A OnClick"},
        {"press on A, release on B: B's release only",
         {{5, false}, {5, true}, {25, true}, {25, false}},
         "native Menu.A OnMouseOver, native Menu.A OnPress, native Menu.A OnMouseOut, native Menu.B "
         "OnMouseOver, "
         "native Menu.B OnRelease"},
        {"out, over, release and press in one frame's order",
         {{5, true}, {25, false}, {5, true}},
         "native Menu.A OnMouseOver, native Menu.A OnPress, native Menu.A OnMouseOut, native Menu.B "
         "OnMouseOver, "
         "native Menu.B OnRelease, native Menu.B OnMouseOut, native Menu.A OnMouseOver, native Menu.A "
         "OnPress"},
        {"a press elsewhere forgets the pressed widget",
         {{5, true}, {5, false}, {5, true}, {50, false}, {50, true}, {5, false}},
         "native Menu.A OnMouseOver, native Menu.A OnPress, native Menu.A OnRelease, native Menu.A OnClick, "
         "native Menu.A OnPress, native Menu.A OnMouseOut, native Menu.A OnMouseOver, native Menu.A "
         "OnRelease"},
    };
    TwoButtons();
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        // Each case must start with the pointer over nothing and the button up. The third case
        // ends with A pressed, so without this reset the next one would start with the button
        // held. Clear then drops the OnMouseOut the reset causes.
        PointerSet(500, 500);
        ButtonSet(false);
        Frames(2);
        events.Clear();
        for (const Step& step : c.steps)
        {
            // Pointer and button are both set before the frame runs, so one step is one frame's
            // complete input.
            PointerSet(step.x, 5);
            ButtonSet(step.down);
            Frame();
        }
        EXPECT_EQ(events.Take(), c.expected);
    }
}

// With several mice the manager keeps a separate record of hovered and pressed widget for each,
// and handles them by index. The events of mouse 0 therefore come before those of mouse 1.
TEST_F(GUIManagerTest, EachMouseIsRoutedInTurn)
{
    TwoButtons();
    GUIManager& gui = GUIManager::instance;
    gui.MultipleMiceSet(true);
    ASSERT_EQ(gui.GUIMouseCountGet(), 8);
    Mouse* first = MouseManagerManyMouse::micePointers[0];
    Mouse* second = MouseManagerManyMouse::micePointers[1];
    *first = Mouse();
    *second = Mouse();
    first->connected = second->connected = true;
    // The first mouse is over B (20..30) and the second over A (0..10), so the order of the events
    // tells which mouse was handled first.
    first->position = Point2<int>(25, 5);
    second->position = Point2<int>(5, 5);
    second->buttonsCurrent = MouseCommon::BUTTON_LEFT;
    // A press is a change between the previous and current buttons: left now, nothing before. The
    // first mouse has no button set and only hovers.
    second->buttonsPrevious = 0;
    gui.Update(16);
    EXPECT_EQ(events.Take(), "native Menu.B OnMouseOver, native Menu.A OnMouseOver, native Menu.A OnPress");
    EXPECT_EQ(gui.WidgetUnderMouseGet(first), W("Menu.B"));
    EXPECT_TRUE(W("Menu.A")->MouseOverCheck(second));
    // Slot 1 holds the press of the second mouse, so the first mouse, hovering over B, has not
    // overwritten it.
    EXPECT_EQ(gui.GUIMouseGet(1)->widgetPressed, W("Menu.A"));
    // A mouse that disconnects must leave its widget, otherwise B would stay hovered with no
    // pointer to take it away.
    first->connected = false;
    // Equal previous and current buttons mean the button is held, so the second mouse adds no
    // second OnPress in this update.
    second->buttonsPrevious = second->buttonsCurrent;
    gui.Update(16);
    EXPECT_EQ(events.Take(), "native Menu.B OnMouseOut");
    EXPECT_EQ(gui.WidgetUnderMouseGet(first), nullptr);
    *first = Mouse();
    *second = Mouse();
    // The mouse objects and the mode are global, so the states are reset and single-mouse routing
    // is restored for the tests that follow.
    gui.MultipleMiceSet(false);
}

// Three separate conditions stop input, and all must behave alike: the hovered widget is left
// once, nothing is pressed while blocked, and hovering returns when the condition ends.
TEST_F(GUIManagerTest, NoInputWhileATransitionAFadeOrAStateChangeRuns)
{
    LayerWrite("Menu", R"({"Children": [{"Type": "TestWidget", "Name": "A", "Bounds": "0|0|100|100",
                                         "Transitions": {"Enter": {"Type": "FromLeft", "Duration": 100}}}]})");
    Push("Menu");
    PointerSet(50, 50);
    Frame();
    EXPECT_EQ(events.Take(), "native Menu.A OnMouseOver");
    struct
    {
        const char* name;
        void (*begin)();
        void (*end)();
    } const cases[] = {
        {"transition", [] { GUIManager::instance.TransitionBegin("Enter"); }, [] {}},
        {"fade", [] { FadeManager::instance.fading = true; }, [] { FadeManager::instance.fading = false; }},
        {"state change pending",
         []
         {
             // Clear on a freshly initialised state manager leaves a change waiting, which is what
             // blocks input. The Update in the end step carries it out before Deinit.
             GameStateManager::instance.Init(nullptr, 4, HEAP_DEFAULT);
             GameStateManager::instance.Clear();
         },
         []
         {
             GameStateManager::instance.Update();
             GameStateManager::instance.Deinit();
         }},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        c.begin();
        EXPECT_FALSE(GUIManager::instance.AcceptingInputCheck());
        // The button goes down while input is refused and stays down past the end of the block.
        // When routing resumes it is already held, so A gets OnMouseOver but no OnPress.
        ButtonSet(true);
        Frame();
        EXPECT_EQ(events.Take(), "native Menu.A OnMouseOut") << "out once, nothing pressed";
        Frames(3);
        c.end();
        Frames(10);
        EXPECT_TRUE(GUIManager::instance.AcceptingInputCheck());
        EXPECT_EQ(events.Take(), "native Menu.A OnMouseOver");
        ButtonSet(false);
        Frame();
        EXPECT_EQ(events.Take(), "native Menu.A OnRelease") << "a press made meanwhile gives no click";
    }
}

// Two instances of one layer share a reference count and a Lua table named after the layer. The
// table must live until the last instance has been collected, and a later push must build it anew.
TEST_F(GUIManagerTest, PushPopRemoveAndLayerCounts)
{
    // Runs is written to the global table, not to GUI.Pop, so it goes on counting after the
    // layer's own table is cleared.
    LayerWrite("Pop", R"({"Children": [{"Type": "TestWidget", "Name": "W"}]})", "Runs = (Runs or 0) + 1\n");
    GUIManager& gui = GUIManager::instance;
    ScriptManager& scripts = ScriptManager::instance;
    Push("Pop");
    Push("Pop");
    EXPECT_EQ(gui.LayerReferenceCountGet("Pop"), 2);
    EXPECT_EQ(scripts.NumberGet("_G", "Runs"), 2.0f) << "the script runs for every instance";
    Widget* lower = gui.RootGet()->ChildGet(0);
    Widget* upper = gui.RootGet()->ChildGet(1);
    EXPECT_EQ(W("Pop"), lower) << "paths find the lowest instance";
    // Remove takes the lowest instance with that name, so after the garbage pass the path finds
    // the former upper one.
    EXPECT_TRUE(gui.Remove("Pop"));
    Frame();
    EXPECT_EQ(W("Pop"), upper);
    EXPECT_EQ(gui.LayerReferenceCountGet("Pop"), 1);
    // One instance is still on the stack, so collecting the other must not clear the table they
    // share.
    EXPECT_TRUE(LuaTableExists("Pop"));
    gui.Pop();
    EXPECT_TRUE(LuaTableExists("Pop")) << "cleared only in the garbage pass";
    Frame();
    EXPECT_EQ(gui.LayerReferenceCountGet("Pop"), 0);
    EXPECT_FALSE(LuaTableExists("Pop"));
    EXPECT_EQ(gui.RootGet()->ChildCountGet(), 0);
    Push("Pop");
    // The third run shows that the script runs again once the table is gone, not just the first
    // time a layer is used.
    EXPECT_EQ(scripts.NumberGet("_G", "Runs"), 3.0f);
    EXPECT_TRUE(LuaTableExists("Pop"));
    EXPECT_FALSE(gui.Remove("Other"));

    // A refused push returns false, warns with the layer's name and leaves the stack as it was,
    // with the one "Pop" layer on it.
    EXPECT_FALSE(gui.Push("Missing", nullptr, nullptr));
    EXPECT_EQ(WarningsTake(), "GUIManager::Push -- GUI layer not found: \"Missing\"\n");
    EXPECT_EQ(gui.RootGet()->ChildCountGet(), 1);
}

// Used as a layer's init callback. The user data must be the event recorder, because it is cast
// back without a check; the caller passes &events.
void InitRecord(LayerWidget* layer, void* userData)
{
    static_cast<TestSupport::EventRecorder*>(userData)->Log(layer, "init callback");
}

TEST_F(GUIManagerTest, LayerEventsRunInTheirOrder)
{
    LayerWrite(
        "Menu", R"({"Children": [{"Type": "TestWidget", "Name": "A", "Bounds": "0|0|10|10"}]})",
        TestSupport::LuaRecordHandlers({{"Menu", "OnInit"}, {"Menu", "OnMouseUp"}}) +
            "GUI.Menu.OnDeinit = function() EventRecord('Menu', 'OnDeinit ' .. tostring(GUI.Menu.A ~= nil)) "
            "end\n");
    GUIManager& gui = GUIManager::instance;
    ASSERT_TRUE(gui.Push("Menu", InitRecord, &events));
    // The Lua OnInit runs before the native callback, and both finish inside Push, since no frame
    // has run yet.
    EXPECT_EQ(events.Take(), "lua Menu OnInit, native Menu init callback");
    // The point (500, 500) is outside A, so any mouse-up recorded comes from the layer and not
    // from widget routing.
    PointerSet(500, 500);
    ButtonSet(true);
    Frame();
    ButtonSet(false);
    Frame();
    EXPECT_EQ(events.Take(), "lua Menu OnMouseUp") << "a release anywhere";
    gui.Pop();
    // No frame runs after Pop, so OnDeinit is called by Pop itself and does not wait for the
    // garbage pass.
    EXPECT_EQ(events.Take(), "lua Menu OnDeinit true") << "still in the tree";
}

// Children run from the bottom of the stack to the top, so one B below A and one above it read as
// "BAB".
TEST_F(GUIManagerTest, InsertAboveAndBelowANamedLayer)
{
    LayerWrite("A", "{}");
    LayerWrite("B", "{}");
    GUIManager& gui = GUIManager::instance;
    Push("A");
    EXPECT_TRUE(gui.InsertAbove("A", "B", nullptr, nullptr));
    EXPECT_TRUE(gui.InsertBelow("A", "B", nullptr, nullptr));
    std::string order;
    for (int i = 0; i < gui.RootGet()->ChildCountGet(); ++i)
    {
        order += gui.RootGet()->ChildGet(i)->NameGet();
    }
    EXPECT_EQ(order, "BAB");
    // B's layout exists, so this call fails only because there is no layer "Nowhere" to place it
    // against. The count must be back at 2 at once, before a garbage pass runs.
    EXPECT_FALSE(gui.InsertAbove("Nowhere", "B", nullptr, nullptr));
    EXPECT_EQ(gui.LayerReferenceCountGet("B"), 2) << "the refused layer is gone again";
    EXPECT_FALSE(gui.InsertBelow("A", "Missing", nullptr, nullptr));
    EXPECT_EQ(WarningsTake(), "GUIManager::InsertBelow -- GUI layer not found: \"Missing\"\n");
    Frame();
}

// A layer disables those below it unless its layout says "DisableLayersBelow": false. A disabled
// widget still gets its press and release but no click, and the layer's OnMouseUp still arrives,
// running from the lower layer to the upper.
TEST_F(GUIManagerTest, LayersDisableTheLayersBelow)
{
    LayerWrite("Below", R"({"Children": [{"Type": "TestWidget", "Name": "A", "Bounds": "0|0|10|10"}]})",
               TestSupport::LuaRecordHandlers({{"Below", "OnMouseUp"}}));
    LayerWrite("Cover", "{}", TestSupport::LuaRecordHandlers({{"Cover", "OnMouseUp"}}));
    LayerWrite("Open", R"({"DisableLayersBelow": false})");
    LayerWrite("Broken", "{ not json");
    struct
    {
        const char* over;
        bool enabled;
        const char* expected;
        const char* warning;
    } const cases[] = {
        {"Cover", false,
         "native Below.A OnPress, native Below.A OnRelease, lua Below OnMouseUp, lua Cover OnMouseUp", ""},
        {"Open", true,
         "native Below.A OnPress, native Below.A OnRelease, native Below.A OnClick, lua Below OnMouseUp", ""},
        {"Broken", false, "native Below.A OnPress, native Below.A OnRelease, lua Below OnMouseUp",
         "LayerWidget::InitFromFolder -- failed to load GUI layer specification file: "
         "\"GUI/Broken/Widgets\"\n"},
    };
    Push("Below");
    PointerSet(5, 5);
    Frame();
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.over);
        Push(c.over);
        std::string warnings = WarningsTake();
        // The text is searched for instead of compared whole, because the JSON parser may add a
        // warning of its own before the layer's.
        EXPECT_NE(warnings.find(c.warning), std::string::npos) << warnings;
        EXPECT_EQ(W("Below.A")->EnabledCheck(), c.enabled);
        events.Clear();
        ButtonSet(true);
        Frame();
        ButtonSet(false);
        Frame();
        EXPECT_EQ(events.Take(), c.expected);
        GUIManager::instance.Pop();
        Frame();
        // With the covering layer gone, Below is enabled again, which also gives the next case the
        // same starting point.
        EXPECT_TRUE(W("Below.A")->EnabledCheck());
    }
}

// Preloads are counted for each layer, and the parsed layout is kept while the count is above
// zero, whether or not an instance is on the stack.
TEST_F(GUIManagerTest, PreloadsKeepTheLayoutBetweenInstances)
{
    LayerWrite("Pre", R"({"Children": [{"Type": "TestWidget", "Name": "W"}]})");
    GUIManager& gui = GUIManager::instance;
    gui.Preload("Pre");
    gui.Preload("Pre");
    EXPECT_EQ(gui.PreloadCountGet("Pre"), 2);
    // With the file deleted, a later push can succeed only from the layout in memory.
    FileRemove("Graphics/GUI/Pre/Widgets.json");
    Push("Pre");
    EXPECT_NE(W("Pre.W"), nullptr) << "built from the preloaded layout";
    gui.Pop();
    Frame();
    gui.UndoPreload("Pre");
    EXPECT_EQ(gui.PreloadCountGet("Pre"), 1);
    // One of the two preloads is left, and that is enough to keep the layout through another push,
    // pop and garbage pass.
    Push("Pre");
    gui.Pop();
    Frame();
    gui.UndoPreload("Pre");
    EXPECT_EQ(gui.PreloadCountGet("Pre"), 0);
    // The last undo dropped the layout, and the file is gone, so the push now fails like that of
    // an unknown layer.
    EXPECT_FALSE(gui.Push("Pre", nullptr, nullptr));
    EXPECT_EQ(WarningsTake(), "GUIManager::Push -- GUI layer not found: \"Pre\"\n");
    // An undo with no preload left is accepted without a warning: the next check finds only the
    // message for "Missing".
    gui.UndoPreload("Pre");
    gui.Preload("Missing");
    EXPECT_EQ(WarningsTake(),
              "GUIManager::Preload -- GUI layer specification file not found: \"GUI/Missing/Widgets\"\n");
    LayerWrite("Bad", "[1,");
    gui.Preload("Bad");
    EXPECT_NE(WarningsTake().find("GUIManager::Preload -- failed to load GUI layer specification file: "
                                  "\"GUI/Bad/Widgets\"\n"),
              std::string::npos);
    // A preload that fails to parse is not counted, so it needs no matching undo.
    EXPECT_EQ(gui.PreloadCountGet("Bad"), 0);
    // Left preloaded: the manager's Deinit releases it.
    gui.Preload("Pre2");
    WarningsTake();
    LayerWrite("Kept", "{}");
    gui.Preload("Kept");
}

TEST_F(GUIManagerTest, ALayoutThatDoesNotReadIsNamedOnceARunByEachReader)
{
    // A cut layout, preloaded again (a menu shown again) and its layer pushed again: the parser's
    // fault once, and the preload and the layer each name it once; after that it is read quietly.
    LayerWrite("Cut", R"({"Children": [)");
    GUIManager& gui = GUIManager::instance;
    for (int i = 0; i < 3; ++i)
    {
        gui.Preload("Cut");
        // The count stays at 0 on every pass, so a failed preload is never taken for a held one,
        // even when its warning is no longer printed.
        EXPECT_EQ(gui.PreloadCountGet("Cut"), 0);
        Push("Cut");
        gui.Pop();
        Frame();
    }
    // The first pass gives all three lines: the parser and the preload speak first, then the layer
    // adds its own without a second parser error. Passes two and three add nothing.
    EXPECT_EQ(WarningsTake(),
              "JSONParser parse error: premature EOF\n"
              "GUIManager::Preload -- failed to load GUI layer specification file: \"GUI/Cut/Widgets\"\n"
              "LayerWidget::InitFromFolder -- failed to load GUI layer specification file: "
              "\"GUI/Cut/Widgets\"\n");
}

TEST_F(GUIManagerTest, ALayoutWithoutWidgetsItCanBuildIsNamedOnceWithItsFile)
{
    // The words, with the layer's name and the kind of value.
    const char* const NOT_OBJECT = "LayerWidget::InitFromFolder -- GUI layer specification file "
                                   "\"GUI/%s/Widgets.json\" is %s, not one JSON object: the layer is empty\n";
    const char* const CHILDREN = "%s -- \"Children\" of \"%s\" in \"GUI/%s/Widgets.json\" is %s, not a list; "
                                 "it has no children\n";
    struct Expected
    {
        const char* layout;
        const char* kind;
        // The container whose "Children" it is (null: the layout is not an object).
        const char* type;
        // An empty string stands for the layer itself, whose name is made up only inside the loop;
        // a nested container gives its own name.
        const char* container;
    };
    const Expected cases[] = {
        {"[]", "a list", nullptr, nullptr},
        {"1", "a number", nullptr, nullptr},
        {R"("x")", "a text", nullptr, nullptr},
        {R"({"Children": null})", "null", "LayerWidget", ""},
        {R"({"Children": "x"})", "a text", "LayerWidget", ""},
        {R"({"Children": [{"Type": "Container", "Name": "Panel", "Children": null}]})", "null",
         "ContainerWidget", "Panel"},
    };
    GUIManager& gui = GUIManager::instance;
    int n = 0;
    for (const Expected& c : cases)
    {
        SCOPED_TRACE(c.layout);
        // Each case gets a new name, L0, L1 and so on, because a warning is given once for each
        // layout. With a shared name, later cases could be silenced by earlier ones.
        const std::string name = "L" + std::to_string(n++);
        LayerWrite(name, c.layout);
        char warning[512];
        if (c.type)
        {
            snprintf(warning, sizeof(warning), CHILDREN, c.type, c.container[0] ? c.container : name.c_str(),
                     name.c_str(), c.kind);
        }
        else
        {
            snprintf(warning, sizeof(warning), NOT_OBJECT, name.c_str(), c.kind);
        }
        // Shown again (a menu the player comes back to), the layer says nothing more.
        for (int shown = 0; shown < 2; ++shown)
        {
            Push(name);
            Frame();
            gui.Pop();
            Frame();
        }
        EXPECT_EQ(WarningsTake(), warning);
        EXPECT_EQ(gui.RootGet()->ChildCountGet(), 0);
    }
}

// The dangerous moment is a handler that pops its own layer while the manager is still routing to
// the widget. Later steps of that frame must notice the removal, and the layer must be collected
// before the frame ends.
TEST_F(GUIManagerTest, WidgetRemovedDuringRoutingGetsNoFurtherEvents)
{
    TwoButtons();
    // The callback is a member of the test widget, hence the cast. The frame below collects the
    // layer, so this pointer must not be used after it.
    auto* a = dynamic_cast<TestSupport::TestWidget*>(W("Menu.A"));
    // A removes its whole layer as soon as the pointer comes over it; the press of the same frame
    // must not reach it or leave it recorded.
    a->callback = [](Widget*, const char* event, void*)
    {
        if (strcmp(event, "OnMouseOver") == 0)
        {
            GUIManager::instance.Pop();
        }
    };
    PointerSet(5, 5);
    ButtonSet(true);
    Frame();
    EXPECT_EQ(events.Take(), "native Menu.A OnMouseOver");
    GUIManager& gui = GUIManager::instance;
    // Each reference the manager could keep to A is checked: pressed, hovered and focused. One
    // left behind would point at a collected widget in the next frame.
    EXPECT_EQ(gui.GUIMouseGet(0)->widgetPressed, nullptr);
    EXPECT_EQ(gui.GUIMouseGet(0)->widgetUnderMouse, nullptr);
    EXPECT_EQ(gui.FocusGet(), nullptr);
    EXPECT_EQ(gui.RootGet()->ChildCountGet(), 0);
    EXPECT_EQ(gui.garbage.SizeGet(), 0);
    ButtonSet(false);
    Frame();
    EXPECT_EQ(events.Take(), "");
}

// Pop only moves the layer to the garbage list. This call empties the list and lowers the layer
// count without any frame being run.
TEST_F(GUIManagerTest, GameStatePostDeinitRunsTheGarbagePass)
{
    TwoButtons();
    GUIManager& gui = GUIManager::instance;
    gui.Pop();
    EXPECT_EQ(gui.garbage.SizeGet(), 1);
    gui.GameStatePostDeinit();
    EXPECT_EQ(gui.garbage.SizeGet(), 0);
    EXPECT_EQ(gui.LayerReferenceCountGet("Menu"), 0);
}

// Covers the factory tables and then the manager's public calls between Deinit and Init, which
// must return a refusal or do nothing, and print no warning.
TEST_F(GUIManagerTest, FactoriesAndCallsBeforeInit)
{
    GUIManager& gui = GUIManager::instance;
    // Every widget type of the toolkit and the nine transitions.
    const struct
    {
        const char* name;
        GUIManager::WidgetFactory factory;
    } widgetTypes[] = {
        {"Container", ContainerWidget::Create},
        {"DropDownList", DropDownListWidget::Create},
        {"Label", LabelWidget::Create},
        {"NumberLabel", NumberLabelWidget::Create},
        {"ParticleEffect", ParticleEffectWidget::Create},
        {"PressButton", PressButtonWidget::Create},
        {"ProgressBar", ProgressBarWidget::Create},
        {"RadioButtonContainer", RadioButtonContainerWidget::Create},
        {"RadioButton", RadioButtonWidget::Create},
        {"RingSelector", RingSelectorWidget::Create},
        {"ScrollBox", ScrollBoxWidget::Create},
        {"Slider", SliderWidget::Create},
        {"Sprite", SpriteWidget::Create},
        {"StateContainer", StateContainerWidget::Create},
        {"TableColumnTitleButton", TableColumnTitleButtonWidget::Create},
        {"Table", TableWidget::Create},
        {"TextDocument", TextDocumentWidget::Create},
        {"TextEntry", TextEntryWidget::Create},
        {"ToggleButton", ToggleButtonWidget::Create},
        {"VirtualKeyboard", VirtualKeyboardWidget::Create},
        {"Joystick", JoystickWidget::Create},
    };
    for (const auto& type : widgetTypes)
    {
        EXPECT_EQ(gui.WidgetFactoryGet(type.name), type.factory) << type.name;
    }
    // The toolkit's 21 and the fixture's "TestWidget" and "TestContainer".
    EXPECT_EQ(gui.widgetFactories.SizeGet(), 21 + 2);
    EXPECT_EQ(gui.transitionFactories.SizeGet(), 9);
    EXPECT_EQ(gui.WidgetFactoryGet("NoSuchType"), nullptr);
    for (const char* name : {"FromLeft", "FromRight", "FromTop", "FromBottom", "ToLeft", "ToRight", "ToTop",
                             "ToBottom", "Linear"})
    {
        EXPECT_NE(gui.TransitionFactoryGet(name), nullptr) << name;
    }
    // Registering a name again replaces its factory. After Deinit and Init the name must give the
    // toolkit's own factory again.
    gui.WidgetFactoryRegister("Container", TestSupport::TestContainer::Create);
    EXPECT_EQ(gui.WidgetFactoryGet("Container"), &TestSupport::TestContainer::Create);
    // The layout exists, so the push after Deinit is refused because the manager is not running
    // and not because a file is missing.
    LayerWrite("Menu", "{}");
    gui.Deinit();
    EXPECT_FALSE(gui.Push("Menu", nullptr, nullptr));
    EXPECT_EQ(gui.WidgetGetByPath("Menu"), nullptr);
    EXPECT_FALSE(gui.TransitioningCheck());
    gui.Update(16);
    gui.Draw();
    gui.Pop();
    gui.Init(false);
    EXPECT_EQ(gui.WidgetFactoryGet("Container"), &ContainerWidget::Create);
    EXPECT_EQ(WarningsTake(), "");
}
} // namespace
} // namespace Velmora
