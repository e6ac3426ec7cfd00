// Buttons: visual state from every GUI mouse, press and click events (Lua first, then native;
// only while visible and enabled), toggles and their "true"/"false" argument, radio groups,
// sprite fallbacks, computed bounds, and (under the X server) state sprites with the text drawn
// over them in the look of the sprite shown.
#include "GUITestSupport.h"
#include "LayerWidget.h"
#include "MouseManagerManyMouse.h"
#include "PressButtonWidget.h"
#include "RadioButtonContainerWidget.h"
#include "RadioButtonWidget.h"
#include "ToggleButtonWidget.h"
#include "WidgetTestSupport.h"

#include <gtest/gtest.h>

#include <string>

using namespace Velmora;
using TestSupport::Picture;

namespace
{
// Drives button widgets the way a player does and checks what they report. A test writes a layer
// as JSON, pushes it, fetches its widgets by path such as "L.B", then moves the pointer or clicks
// and reads back states and events. Lua handlers and the native callbacks of this fixture append
// to one shared recorder, events, whose Take returns the log and empties it, so each check covers
// what happened since the last Take. The first fixture needs no picture. The second, further down,
// renders frames and compares them with pictures painted by the test itself.
class ButtonWidgetTest : public TestSupport::GUIFixture
{
protected:
    // Native callback for OnPress. userData must be the EventRecorder passed at registration,
    // since the cast is unchecked.
    static void PressLog(PressButtonWidget* button, void* userData)
    {
        static_cast<TestSupport::EventRecorder*>(userData)->Log(button, "OnPress");
    }
    static void ClickLog(PressButtonWidget* button, void* userData)
    {
        static_cast<TestSupport::EventRecorder*>(userData)->Log(button, "OnClick");
    }
    // A toggle's callback gets the new state first. It is logged in the same words as the Lua
    // handlers use ("OnClick true"), so that one expected string shows both and their order.
    static void ToggleLog(bool on, ToggleButtonWidget* button, void* userData)
    {
        static_cast<TestSupport::EventRecorder*>(userData)->Log(button,
                                                                on ? "OnClick true" : "OnClick false");
    }
};

TEST_F(ButtonWidgetTest, StateFollowsTheMouse)
{
    // Bounds are x, y, width and height relative to Position, so the button covers 100 to 140
    // across and 100 to 120 down: (110, 110) is over it and (10, 10) is not.
    LayerWrite("L", R"({"Children": [{"Name": "B", "Type": "PressButton", "Bounds": "0|0|40|20",
                                       "Position": "100|100"}]})");
    Push("L");
    PressButtonWidget* button = As<PressButtonWidget>("L.B");
    ASSERT_NE(button, nullptr);
    EXPECT_STREQ(button->WidgetTypeNameGet(), "PressButtonWidget");
    EXPECT_EQ(button->TextAlignmentGet(), 5);
    // One button goes through the steps in order, a frame each, so a step depends on those before
    // it. The expected state is 1 for over plus 2 for down: 0 up and out, 1 up and over, 2 down
    // and out, 3 down and over. The press starts over the button in the third step, and dragging
    // out and back with it held gives 2, 3, 2. Letting go outside gives 0.
    const struct
    {
        int x, y;
        bool down;
        int state;
    } steps[] = {
        {10, 10, false, 0},  {110, 110, false, 1}, {110, 110, true, 3}, {10, 10, true, 2},
        {110, 110, true, 3}, {10, 10, true, 2},    {10, 10, false, 0},  {110, 110, false, 1},
    };
    for (const auto& step : steps)
    {
        PointerSet(step.x, step.y);
        ButtonSet(step.down);
        Frame();
        EXPECT_EQ(button->StateGet(), step.state) << step.x << "," << step.down;
    }
}

TEST_F(ButtonWidgetTest, StateTakesEveryMouse)
{
    LayerWrite("L", R"({"Children": [{"Name": "B", "Type": "PressButton", "Bounds": "0|0|40|20",
                                       "Position": "100|100"}]})");
    Push("L");
    PressButtonWidget* button = As<PressButtonWidget>("L.B");
    GUIManager& gui = GUIManager::instance;
    // The mice are static and shared with the other tests, so the pointers are kept here and put
    // back at the end. Meanwhile each pointer leads to a fresh Mouse in the array, which the test
    // can set by hand.
    Mouse* pointersBefore[MouseManagerManyMouse::MICE_COUNT];
    for (int i = 0; i < MouseManagerManyMouse::MICE_COUNT; ++i)
    {
        pointersBefore[i] = MouseManagerManyMouse::micePointers[i];
        MouseManagerManyMouse::mice[i] = Mouse();
        MouseManagerManyMouse::micePointers[i] = &MouseManagerManyMouse::mice[i];
    }
    gui.MultipleMiceSet(true);
    ASSERT_GE(gui.GUIMouseCountGet(), 2);
    Mouse* first = MouseManagerManyMouse::micePointers[0];
    Mouse* second = MouseManagerManyMouse::micePointers[1];
    first->connected = true;
    second->connected = true;
    // Plays one frame of both mice. The current position and buttons move to the previous ones
    // before the new values go in. Without that order a button going down would not differ from
    // the frame before, and no press would be seen. Bit 0 of the buttons is the one that presses.
    auto frame = [&](Point2<int> a, bool aDown, Point2<int> b, bool bDown)
    {
        for (Mouse* mouse : {first, second})
        {
            mouse->positionPrevious = mouse->position;
            mouse->buttonsPrevious = mouse->buttonsCurrent;
        }
        first->position = a;
        first->buttonsCurrent = aDown ? 1u : 0u;
        second->position = b;
        second->buttonsCurrent = bDown ? 1u : 0u;
        gui.Update(16);
    };
    // The second mouse presses the button, then leaves it held; the first hovers over it.
    frame(Point2<int>(0, 0), false, Point2<int>(110, 110), true);
    // The second mouse alone is over and down, while the first rests up at (0, 0): one mouse is
    // enough for state 3.
    EXPECT_EQ(button->StateGet(), 3);
    frame(Point2<int>(110, 110), false, Point2<int>(0, 0), true);
    // Over and down are not mixed from two mice: the first is over but up, the second down but
    // out. The result is 2, so the held press wins over the other mouse's hover, which alone would
    // give 1.
    EXPECT_EQ(button->StateGet(), 2);
    // A disconnected mouse does not count.
    second->connected = false;
    frame(Point2<int>(110, 110), false, Point2<int>(0, 0), true);
    // The second mouse still has its button down in its data, but with it disconnected only the
    // first one's hover is left.
    EXPECT_EQ(button->StateGet(), 1);
    // Back to a single mouse before the pointers change, then the array is reset, so that no held
    // button or position reaches a later test.
    gui.MultipleMiceSet(false);
    for (int i = 0; i < MouseManagerManyMouse::MICE_COUNT; ++i)
    {
        MouseManagerManyMouse::mice[i] = Mouse();
        MouseManagerManyMouse::micePointers[i] = pointersBefore[i];
    }
}

TEST_F(ButtonWidgetTest, PressAndClickGoToLuaThenNativeOnlyWhileVisibleAndEnabled)
{
    // The label is there as a widget of the wrong type for the registration below. The Lua
    // handlers record OnPress and OnClick for the button alone.
    LayerWrite("L", R"({"Children": [{"Name": "B", "Type": "PressButton", "Bounds": "0|0|40|20"},
                                      {"Name": "Label", "Type": "Label"}]})",
               TestSupport::LuaRecordHandlers({{"L.B", "OnPress"}, {"L.B", "OnClick"}}));
    Push("L");
    PressButtonWidget* button = As<PressButtonWidget>("L.B");
    // Registering goes by path and tells by its result whether a press button was found there. A
    // label at the path and a path without a widget both give false.
    EXPECT_TRUE(PressButtonWidget::OnPressRegister("L.B", PressLog, &events));
    EXPECT_TRUE(PressButtonWidget::OnClickRegister("L.B", ClickLog, &events));
    EXPECT_FALSE(PressButtonWidget::OnClickRegister("L.Label", ClickLog, &events));
    EXPECT_FALSE(PressButtonWidget::OnClickRegister("L.None", ClickLog, &events));

    // One click gives both events, the press first, and for each the Lua handler runs before the
    // native callback.
    Click(10, 10);
    EXPECT_EQ(events.Take(), "lua L.B OnPress, native L.B OnPress, lua L.B OnClick, native L.B OnClick");

    // Disabled: found by the mouse, but no event reaches Lua or the callbacks.
    button->EnabledSet(false);
    Click(10, 10);
    EXPECT_EQ(events.Take(), "");
    button->EnabledSet(true);
    button->VisibleSet(false);
    // Called directly instead of through the mouse, so the check for visibility has to be in the
    // methods themselves. The button was enabled again just before, which leaves being hidden as
    // the only reason for silence.
    button->OnPress();
    button->OnClick();
    EXPECT_EQ(events.Take(), "");
    button->VisibleSet(true);

    // Unregistering another function changes nothing; the registered one clears.
    button->OnClickUnregister(PressLog);
    button->OnPressUnregister(PressLog);
    Click(10, 10);
    // Only the native OnPress is gone. OnClickUnregister got PressLog, which was not the function
    // registered for clicks, so ClickLog still runs, and the Lua handlers do not depend on native
    // registration.
    EXPECT_EQ(events.Take(), "lua L.B OnPress, lua L.B OnClick, native L.B OnClick");
}

TEST_F(ButtonWidgetTest, ToggleFlipsOnClickAndTellsLuaTrueOrFalse)
{
    // The handlers turn their argument into text, so a number or nil instead of a boolean would
    // show up in the log.
    const std::string script = R"(
        GUI.L.T.OnClick = function(on) EventRecord("L.T", "OnClick " .. tostring(on)) end
        GUI.L.Fixed.OnClick = function(on) EventRecord("L.Fixed", "OnClick " .. tostring(on)) end)";
    // Fixed covers 30 to 50 down, below T, and is reached by the click at (10, 40). It starts on
    // from the number 1, which is accepted for true, and does not toggle when clicked.
    LayerWrite("L", R"({"Children": [
        {"Name": "T", "Type": "ToggleButton", "Bounds": "0|0|40|20"},
        {"Name": "Fixed", "Type": "ToggleButton", "Bounds": "0|30|40|20", "On": 1, "ToggleOnClick": false}]})",
               script);
    Push("L");
    ToggleButtonWidget* toggle = As<ToggleButtonWidget>("L.T");
    ToggleButtonWidget* fixed = As<ToggleButtonWidget>("L.Fixed");
    EXPECT_FALSE(toggle->ToggledOnCheck());
    EXPECT_TRUE(fixed->ToggledOnCheck());
    EXPECT_TRUE(ToggleButtonWidget::OnClickRegister("L.T", ToggleLog, &events));
    // The path of the layer exists but is no toggle button, so nothing is registered.
    EXPECT_FALSE(ToggleButtonWidget::OnClickRegister("L", ToggleLog, &events));

    Click(10, 10);
    EXPECT_TRUE(toggle->ToggledOnCheck());
    Click(10, 10);
    EXPECT_FALSE(toggle->ToggledOnCheck());
    Click(10, 40);
    EXPECT_TRUE(fixed->ToggledOnCheck());
    // T flips first and then reports, so its first click says true and its second false. Fixed
    // reports its unchanged state, true, and has no native entry because none was registered for
    // it.
    EXPECT_EQ(events.Take(), "lua L.T OnClick true, native L.T OnClick true, lua L.T OnClick false, "
                             "native L.T OnClick false, lua L.Fixed OnClick true");

    // A direct OnClick on a disabled toggle must neither report nor flip it. T was off after its
    // second click and stays off.
    toggle->EnabledSet(false);
    toggle->OnClick();
    EXPECT_FALSE(toggle->ToggledOnCheck());
    EXPECT_EQ(events.Take(), "");
}

TEST_F(ButtonWidgetTest, RadioGroups)
{
    // Two containers of ungrouped radio buttons, a named group spread over containers, and the
    // same group name in a second layer.
    LayerWrite(
        "L", R"({"Children": [
        {"Name": "C1", "Type": "RadioButtonContainer", "Children": [
            {"Name": "A", "Type": "RadioButton", "Bounds": "0|0|20|20", "Position": "0|0", "On": true},
            {"Name": "Inner", "Type": "Container", "Children": [
                {"Name": "B", "Type": "RadioButton", "Bounds": "0|0|20|20", "Position": "30|0"}]},
            {"Name": "G1", "Type": "RadioButton", "Bounds": "0|0|20|20", "Position": "60|0",
             "RadioButtonGroupName": "G", "On": true}]},
        {"Name": "C2", "Type": "RadioButtonContainer", "Children": [
            {"Name": "D", "Type": "RadioButton", "Bounds": "0|0|20|20", "Position": "0|40", "On": true}]},
        {"Name": "G2", "Type": "RadioButton", "Bounds": "0|0|20|20", "Position": "30|40",
         "RadioButtonGroupName": "G"},
        {"Name": "Loose", "Type": "RadioButton", "Bounds": "0|0|20|20", "Position": "60|40", "On": true}]})",
        R"(GUI.L.C1.Inner.B.OnClick = function(on) EventRecord("L.C1.Inner.B", "OnClick " .. tostring(on)) end)");
    // M lies over L. Without "DisableLayersBelow" set to false, the clicks meant for L's buttons
    // could not be relied on to reach them. G3 stands at x 500, out of the way of those clicks.
    LayerWrite("M", R"({"DisableLayersBelow": false, "Children": [
        {"Name": "G3", "Type": "RadioButton", "Bounds": "0|0|20|20", "Position": "500|0",
         "RadioButtonGroupName": "G", "On": true}]})");
    Push("L");
    Push("M");
    // Reads a button's state by path. The path must lead to a radio button, as the result of As is
    // used without a check for null.
    auto on = [this](const char* path) { return As<RadioButtonWidget>(path)->ToggledOnCheck(); };
    EXPECT_STREQ(W("L.C1")->WidgetTypeNameGet(), "RadioButtonContainerWidget");
    EXPECT_STREQ(W("L.C1.A")->WidgetTypeNameGet(), "RadioButtonWidget");

    // B (ungrouped, nested) turns off A in its container only; the named and other groups stay.
    Click(35, 5);
    EXPECT_TRUE(on("L.C1.Inner.B"));
    EXPECT_FALSE(on("L.C1.A"));
    EXPECT_TRUE(on("L.C1.G1"));
    EXPECT_TRUE(on("L.C2.D"));
    EXPECT_TRUE(on("L.Loose"));
    // Clicking it again leaves it on and still reports "true".
    Click(35, 5);
    EXPECT_TRUE(on("L.C1.Inner.B"));
    // The second click changes nothing but is still reported. Only B has a handler, so a line in
    // the log can come from no other button.
    EXPECT_EQ(events.Take(), "lua L.C1.Inner.B OnClick true, lua L.C1.Inner.B OnClick true");

    // G2 turns off G1 across containers, but not G3 in the other layer.
    Click(35, 45);
    EXPECT_TRUE(on("L.G2"));
    EXPECT_FALSE(on("L.C1.G1"));
    EXPECT_TRUE(on("M.G3"));
    EXPECT_TRUE(on("L.C1.Inner.B"));

    // A radio button outside any radio container turns nothing off; turning off is silent.
    As<RadioButtonWidget>("L.C1.A")->ToggledOnSet(true);
    // Setting A from code follows the same rule as a click: B, nested in an inner container of the
    // same radio container, goes off. B has the only handler, so the empty log below shows that
    // being turned off calls nothing.
    EXPECT_FALSE(on("L.C1.Inner.B"));
    As<RadioButtonWidget>("L.C1.A")->ToggledOnSet(false);
    EXPECT_TRUE(on("L.C2.D"));
    EXPECT_EQ(events.Take(), "");
}

TEST_F(ButtonWidgetTest, SpriteFallbacksGoOneLevelAndNeverFromOnToOff)
{
    // Present sprites are objects without animation, told apart by their text offsets.
    struct Case
    {
        const char* type;
        const char* sprites;
        bool on;
        // Sprite index shown in states 0 to 3, then disabled (-1: none).
        int shown[5];
    };
    // Sprite indices 0 to 3 match the four states of a press button or of a toggle that is off;
    // the on sprites start at 5, so "OnDownOverState" is 8. With up-over and down-out alone, state
    // 3 shows 1 and not 2, and state 0 shows nothing. A toggle that is on shows nothing when only
    // off sprites exist, and in the last case it passes over the loaded sprite 0 for 5 or 8.
    const Case cases[] = {
        {"PressButton", R"("UpOutState": {"TextPositionOffset": "1|0"})", false, {0, 0, 0, 0, 0}},
        {"PressButton",
         R"("UpOutState": {"TextPositionOffset": "1|0"}, "DownOverState": {"TextPositionOffset": "2|0"})",
         false,
         {0, 0, 3, 3, 0}},
        {"PressButton", R"("DownOverState": {"TextPositionOffset": "2|0"})", false, {-1, -1, 3, 3, -1}},
        {"PressButton",
         R"("UpOverState": {"TextPositionOffset": "2|0"}, "DownOutState": {"TextPositionOffset": "3|0"})",
         false,
         {-1, 1, 2, 1, -1}},
        {"ToggleButton",
         R"("OffUpOutState": {"TextPositionOffset": "1|0"}, "OffUpOverState": {"TextPositionOffset": "2|0"},
            "OffDownOutState": {"TextPositionOffset": "3|0"}, "OffDownOverState": {"TextPositionOffset": "4|0"})",
         true,
         {-1, -1, -1, -1, -1}},
        {"ToggleButton",
         R"("OffUpOutState": {"TextPositionOffset": "1|0"}, "OnUpOutState": {"TextPositionOffset": "2|0"},
            "OnDownOverState": {"TextPositionOffset": "3|0"})",
         true,
         {5, 5, 8, 8, 5}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.sprites);
        // The case's type, "On" value and sprite keys are joined into one object. The sprite text
        // brings its own keys, so it goes in after a comma and needs at least one key to keep the
        // JSON valid.
        LayerWrite("L", std::string(R"({"Children": [{"Name": "B", "Bounds": "0|0|10|10", "Type": ")") +
                            c.type + R"(", "On": )" + (c.on ? "true" : "false") + ", " + c.sprites + "}]}");
        Push("L");
        ButtonWidget* button = As<ButtonWidget>("L.B");
        ASSERT_NE(button, nullptr);
        for (int state = 0; state < 5; ++state)
        {
            // Round 4 is the disabled button, put in state 0. The other rounds enable it, so the
            // last column of the case differs from the first only by being disabled.
            button->EnabledSet(state < 4);
            button->StateSet(state < 4 ? state : 0);
            // Two steps: the ideal index comes from the state, on or off and enabled, and the
            // loaded index is what the fallback makes of it. If no sprite is loaded there, the
            // answer counts as -1.
            const int index = button->SpriteIndexLoadedGet(button->SpriteIndexIdealGet());
            EXPECT_EQ(button->SpriteGet(index) ? index : -1, c.shown[state]) << "state " << state;
        }
        // Each case pushes its own "L", so the old one is popped and a frame is run before the
        // next is written.
        GUIManager::instance.Pop();
        Frame();
    }
}

TEST_F(ButtonWidgetTest, TextOnlyButtonWithoutBoundsIsValid)
{
    // Bare has neither text bounds nor sprites. Boxed has sprites that carry no animation, so only
    // its text rectangle can give it a size.
    LayerWrite("L", R"({"Children": [
        {"Name": "Bare", "Type": "PressButton", "Text": "A"},
        {"Name": "Boxed", "Type": "PressButton", "Text": "A", "TextBounds": "0|0|30|10",
         "UpOutState": {}, "DownOverState": {"TextPositionOffset": "5|4"}}]})");
    Push("L");
    // A button without bounds is valid, so loading both must give no warning. Bare then keeps an
    // empty box at 0, 0.
    EXPECT_EQ(WarningsTake(), "");
    EXPECT_EQ(W("L.Bare")->BoundsGet(), Box2<float>(0, 0, 0, 0));
    // Without animations the text rectangle at each sprite's offset makes the bounds.
    EXPECT_EQ(W("L.Boxed")->BoundsGet(), Box2<float>(0, 0, 35, 14));
}

// Drawing: state sprites with the text on top, in the look of the sprite drawn.
class ButtonWidgetDrawTest : public TestSupport::GUIDrawFixture
{
protected:
    // The base fixture is set up first, then come the font and three pictures of 20 x 12 in plain
    // colours. The layers name them through animations, so they have to be on disk before a test
    // pushes one. The colour members below are initialised at construction and are therefore ready
    // here.
    void SetUp() override
    {
        GUIDrawFixture::SetUp();
        FileWrite("Graphics/Fonts/Test.json", TestSupport::TestFontDocument("Test"));
        FileWrite("Graphics/Fonts/TestSheet.png", TestSupport::PngBytes(TestSupport::TestFontSheet()));
        FileWrite("Graphics/Pics/Red.png", TestSupport::PngBytes(Picture(20, 12, RED)));
        FileWrite("Graphics/Pics/Green.png", TestSupport::PngBytes(Picture(20, 12, GREEN)));
        FileWrite("Graphics/Pics/Blue.png", TestSupport::PngBytes(Picture(20, 12, BLUE)));
    }
    // The sprite (20 x 12 at the button's origin) and the text "A" with its pen at a point
    // relative to the origin ((7, 10) centres it in a 20 x 12 box).
    void ButtonPaint(Picture* picture, Point2<float> origin, const ColorRGBA8* sprite, Point2<float> pen,
                     const ColorRGBA8& textColour)
    {
        // A null sprite paints the text alone, which is what a button without a sprite for its
        // state shows.
        if (sprite)
        {
            for (int y = 0; y < 12; ++y)
            {
                for (int x = 0; x < 20; ++x)
                {
                    picture->At(static_cast<int>(origin.x) + x, static_cast<int>(origin.y) + y) = *sprite;
                }
            }
        }
        // The text is painted after the sprite because it lies over it; the other order would hide
        // it.
        TestSupport::TestTextPaint(picture, "A", origin + pen, textColour);
    }

    // The colours serve both for the picture files and for the expected pictures, so the two
    // cannot drift apart. WHITE is the text colour where a sprite gives none, BLACK the empty
    // background.
    const ColorRGBA8 RED = ColorRGBA8(255, 0, 0, 255);
    const ColorRGBA8 GREEN = ColorRGBA8(0, 255, 0, 255);
    const ColorRGBA8 BLUE = ColorRGBA8(0, 0, 255, 255);
    const ColorRGBA8 WHITE = ColorRGBA8(255, 255, 255, 255);
    const ColorRGBA8 BLACK = ColorRGBA8(0, 0, 0, 255);
};

TEST_F(ButtonWidgetDrawTest, StateSpritesFallbacksAndTextInTheSpritesLook)
{
    // A sprite is given as an animation's name or as an object with a text offset and colour. P2
    // has only a pressed sprite, so it shows text alone at rest. P3 is disabled and falls back to
    // Red. T1 is on but has only off sprites, so it too shows text alone. T2 is on and shows Blue,
    // not Red.
    LayerWrite("L", R"({"Font": "Test", "Children": [
        {"Name": "P1", "Type": "PressButton", "Position": "20|300", "Text": "A", "UpOutState": "Red",
         "DownOverState": {"Animation": "Green", "TextPositionOffset": "4|2", "TextColor": "0|0|255|255"}},
        {"Name": "P2", "Type": "PressButton", "Position": "60|300", "Text": "A", "Bounds": "0|0|20|12",
         "DownOverState": "Green"},
        {"Name": "P3", "Type": "PressButton", "Position": "100|300", "Text": "A", "UpOutState": "Red",
         "Enabled": false},
        {"Name": "T1", "Type": "ToggleButton", "Position": "140|300", "Text": "A", "Bounds": "0|0|20|12",
         "On": true, "OffUpOutState": "Red", "OffUpOverState": "Red", "OffDownOutState": "Red",
         "OffDownOverState": "Red"},
        {"Name": "T2", "Type": "ToggleButton", "Position": "180|300", "Text": "A", "On": true,
         "OffUpOutState": "Red", "OnUpOutState": "Blue"}]})",
               "", R"({"Red": {"Filename": "Pics/Red"}, "Green": {"Filename": "Pics/Green"},
                       "Blue": {"Filename": "Pics/Blue"}})");
    Push("L");
    // Bounds from the sprites: the union of the two sprite boxes and of the text rectangle at
    // each sprite's text offset.
    EXPECT_EQ(W("L.P1")->BoundsGet(), Box2<float>(0, 0, 24, 14));

    // The pointer stays away from all five buttons, so each is drawn at rest.
    PointerSet(0, 0);
    Frame();
    Picture idle = TestSupport::FrameRead();
    Picture expected(idle.width, idle.height, BLACK);
    // P1's text is centred in its computed 24 x 14 bounds.
    ButtonPaint(&expected, Point2<float>(20, 300), &RED, Point2<float>(9, 11), WHITE);
    ButtonPaint(&expected, Point2<float>(60, 300), nullptr, Point2<float>(7, 10), WHITE);
    ButtonPaint(&expected, Point2<float>(100, 300), &RED, Point2<float>(7, 10), WHITE);
    ButtonPaint(&expected, Point2<float>(140, 300), nullptr, Point2<float>(7, 10), WHITE);
    ButtonPaint(&expected, Point2<float>(180, 300), &BLUE, Point2<float>(7, 10), WHITE);
    // Written before the comparison, so the picture is there to look at whether or not the check
    // passes.
    TestSupport::FileWrite("/tmp/ButtonWidgetDrawTest-idle.png", TestSupport::PngBytes(idle, false));
    EXPECT_EQ(TestSupport::PixelsDifferentCount(idle, expected, 3), 0);

    // Pressed and hovered: the green sprite, and the text follows it in its offset and colour.
    PointerSet(25, 305);
    ButtonSet(true);
    Frame();
    Picture pressed = TestSupport::FrameRead();
    Picture expectedPressed(idle.width, idle.height, BLACK);
    // The pen is the resting one of (9, 11) moved by the sprite's text offset of (4, 2), which
    // gives (13, 13). The text is blue from the sprite's "TextColor".
    ButtonPaint(&expectedPressed, Point2<float>(20, 300), &GREEN, Point2<float>(13, 13), BLUE);
    // The other four buttons must look as before, so their area is copied from the first expected
    // picture. They lie between x 60 and 200. P1 ends at 44, so a copy from 50 on leaves its new
    // look alone.
    for (int y = 300; y < 320; ++y)
    {
        for (int x = 50; x < 220; ++x)
        {
            expectedPressed.At(x, y) = expected.At(x, y);
        }
    }
    TestSupport::FileWrite("/tmp/ButtonWidgetDrawTest-pressed.png", TestSupport::PngBytes(pressed, false));
    EXPECT_EQ(TestSupport::PixelsDifferentCount(pressed, expectedPressed, 3), 0);
    // Lets go of the mouse button in a last frame, so the test does not end with a press held.
    ButtonSet(false);
    Frame();
}
} // namespace
