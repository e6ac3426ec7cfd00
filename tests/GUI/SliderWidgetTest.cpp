// The slider and its scrollbar form: stepped values and their reports, the track hold that stops
// at the step passing the pointer, step buttons, thumb drags, and the scroll box's scroll ranges.
#include "GUITestSupport.h"

#include "ScrollBoxClipContainerWidget.h"
#include "ScrollBoxWidget.h"
#include "ScrollbarWidget.h"
#include "SliderThumbWidget.h"
#include "SliderWidget.h"

#include <string>
#include <vector>

namespace Velmora
{
namespace
{
// Drives sliders, scrollbars and the scroll box that owns them with simulated pointer input and
// direct calls, then checks values, thumb places and change reports. A builder writes a one-slider
// layer from the given keys and hooks up both a Lua handler and a native callback, which log into
// the fixture's one event list; the tests drain it between steps so that each comparison sees only
// its own changes. Hold and drag tests depend on the order of pointer, button and frame calls,
// since input takes effect in a frame. The scroll box tests write their own layers.
class SliderWidgetTest : public TestSupport::GUIFixture
{
protected:
    // A layer "Layer" with the slider "S" at (100, 100) made of the given keys, whose changes are
    // recorded from Lua and from the native callback.
    SliderWidget* SliderMake(const std::string& keys)
    {
        // The Lua handler is part of the layer's script, while the native callback can be
        // registered only once the push has created the slider. Changes during loading could
        // therefore reach Lua alone.
        LayerWrite("Layer",
                   R"({"Children": [{"Type": "Slider", "Name": "S", "Position": "100|100", )" + keys + "}]}",
                   "GUI.Layer.S.OnValueChange = function(new, old, byUser) "
                   "EventRecord('Layer.S', string.format('OnValueChange(%g,%g,%s)', new, old, "
                   "tostring(byUser))) end");
        Push("Layer");
        SliderWidget* slider = As<SliderWidget>("Layer.S");
        // A failed lookup is passed on as null, for the caller's assertion to report.
        if (slider)
        {
            slider->OnValueChangeRegister(Record, &events);
        }
        return slider;
    }
    static void Record(float newValue, float oldValue, bool byUser, SliderWidget*, void* userData)
    {
        char text[96];
        snprintf(text, sizeof(text), "native OnValueChange(%g,%g,%s)", newValue, oldValue,
                 byUser ? "true" : "false");
        // The user data is the fixture's event list, given at registration; a static function has
        // no other way to reach it.
        static_cast<TestSupport::EventRecorder*>(userData)->LogText(text);
    }
    // The recorded value changes only.
    std::string ChangesTake()
    {
        std::string result;
        for (const std::string& entry : events.entries)
        {
            if (entry.find("OnValueChange") != std::string::npos)
            {
                result += (result.empty() ? "" : ", ") + entry;
            }
        }
        // Clears the entries that were filtered out as well, so a call also serves to discard
        // everything logged so far.
        events.Clear();
        return result;
    }
};

TEST_F(SliderWidgetTest, ValuesSnapClampAndReportChangesOnly)
{
    SliderWidget* slider = SliderMake(R"("StepMinimum": 5, "StepSmall": 5, "Thumb": {"Bounds": "0|0|10|10",
        "PositionMinimumOffset": "0|0", "PositionMaximumOffset": "200|0"})");
    ASSERT_NE(slider, nullptr);
    struct Case
    {
        float set;
        bool byUser;
        float value;
        const char* reports;
    };
    // Each case starts from the value the previous one left. With steps of 5, 12 is 2.4 steps and
    // goes to 10, while 13 is 2.6 steps and goes to 15. 101 and 2.4 end on the value already held,
    // so nothing is reported; otherwise Lua comes before native.
    const Case cases[] = {
        {12, true, 10, "lua Layer.S OnValueChange(10,0,true), native OnValueChange(10,0,true)"},
        {13, true, 15, "lua Layer.S OnValueChange(15,10,true), native OnValueChange(15,10,true)"},
        {250, false, 100, "lua Layer.S OnValueChange(100,15,false), native OnValueChange(100,15,false)"},
        {101, true, 100, ""},
        {-7.4f, true, 0, "lua Layer.S OnValueChange(0,100,true), native OnValueChange(0,100,true)"},
        {2.4f, true, 0, ""},
    };
    for (const Case& c : cases)
    {
        slider->ValueSet(c.set, c.byUser);
        EXPECT_EQ(slider->ValueGet(), c.value) << c.set;
        // The 200 pixel track spans the default range 0 to 100, hence two pixels for each unit:
        // value 15 puts the thumb at 30.
        EXPECT_EQ(ChangesTake(), c.reports) << c.set;
        // The thumb stands at the value's place on the track, also when nothing changed.
        EXPECT_NEAR(slider->ThumbGet()->PositionRelativeGet().x, 2.0f * c.value, 0.001f) << c.set;
        EXPECT_EQ(slider->ThumbGet()->PositionRelativeGet().y, 0.0f) << c.set;
    }
    // A new minimum re-applies the value, reported as not by the user.
    slider->ValueSet(50, true);
    // Drops the reports of the change to 50, leaving only those caused by the new minimum.
    ChangesTake();
    slider->MinimumSet(60);
    EXPECT_EQ(slider->ValueGet(), 60);
    EXPECT_EQ(ChangesTake(), "lua Layer.S OnValueChange(60,50,false), native OnValueChange(60,50,false)");
}

TEST_F(SliderWidgetTest, RangeKeysOffTheStepGridWarnAndSnap)
{
    SliderWidget* slider = SliderMake(R"("StepMinimum": 5, "Value": 7, "StepSmall": 5, "StepLarge": 12)");
    ASSERT_NE(slider, nullptr);
    EXPECT_EQ(
        WarningsTake(),
        "SliderWidget S -- Value 7.000000 is not a multiple of the minimum step 5.000000 from the minimum "
        "0.000000\n"
        "SliderWidget S -- StepLarge 12.000000 is not a multiple of the minimum step 5.000000 from the "
        "minimum "
        "0.000000\n");
    // 7 is 1.4 steps of 5 above the minimum, so it goes down to 5.
    EXPECT_EQ(slider->ValueGet(), 5);
    // Snapping a loaded value is no change: the Lua handler comes with the layer, yet nothing is
    // logged.
    EXPECT_EQ(ChangesTake(), "");
}

TEST_F(SliderWidgetTest, TrackHoldStopsAtTheStepPassingThePointer)
{
    struct Case
    {
        const char* thumbWidth;
        std::vector<float> values;
    };
    // Press and then hold reports 35 pixels right of and 5 below the slider's origin.
    const Case cases[] = {
        {"10", {10, 20, 30, 30, 30}},
        {"4", {10, 20, 30, 40, 40}},
    };
    for (const Case& c : cases)
    {
        SliderWidget* slider = SliderMake(
            std::string(R"("Bounds": "0|0|110|10", "HoldStartDelay": 150,
            "HoldIntervalDuration": 100, "Thumb": {"Bounds": "0|0|)") +
            c.thumbWidth + R"(|10", "PositionMinimumOffset": "0|0", "PositionMaximumOffset": "100|0"})");
        ASSERT_NE(slider, nullptr);
        PointerSet(135, 105);
        ButtonSet(true);
        std::vector<float> values;
        for (size_t report = 0; report < c.values.size(); ++report)
        {
            Frame(100);
            values.push_back(slider->ValueGet());
        }
        EXPECT_EQ(values, c.values) << "thumb " << c.thumbWidth;
        // The release needs a frame to be seen, and the layer must go before the next case pushes
        // another of the same name. Leftover events are dropped last.
        ButtonSet(false);
        Frame();
        GUIManager::instance.Pop();
        Frame();
        events.Clear();
    }
}

TEST_F(SliderWidgetTest, StepButtonsAndThumbDrag)
{
    // The buttons' positions are in the same coordinates as the slider's own and not relative to
    // it: the increase button at 300 is hit by a pointer at 305.
    SliderWidget* slider = SliderMake(R"("Maximum": 5, "StepSmall": 2,
        "IncreaseButton": {"Position": "300|100", "Bounds": "0|0|20|20", "HoldStartDelay": 150,
                           "HoldIntervalDuration": 100},
        "DecreaseButton": {"Position": "60|100", "Bounds": "0|0|20|20"},
        "Thumb": {"Bounds": "0|0|10|20", "PositionMinimumOffset": "0|0", "PositionMaximumOffset": "100|0"})");
    ASSERT_NE(slider, nullptr);
    // Held: at the press, then at each hold report, up to the maximum.
    PointerSet(305, 105);
    ButtonSet(true);
    std::vector<float> values;
    for (int frame = 0; frame < 4; ++frame)
    {
        Frame(100);
        values.push_back(slider->ValueGet());
    }
    // The third step would reach 6 and is cut to 5. The fourth leaves 5 unchanged, so only three
    // of the four frames appear in the reports below.
    EXPECT_EQ(values, (std::vector<float>{2, 4, 5, 5}));
    ButtonSet(false);
    Frame();
    Click(65, 105);
    EXPECT_EQ(slider->ValueGet(), 3);
    EXPECT_EQ(ChangesTake(), "lua Layer.S OnValueChange(2,0,true), native OnValueChange(2,0,true), "
                             "lua Layer.S OnValueChange(4,2,true), native OnValueChange(4,2,true), "
                             "lua Layer.S OnValueChange(5,4,true), native OnValueChange(5,4,true), "
                             "lua Layer.S OnValueChange(3,5,true), native OnValueChange(3,5,true)");

    // Dragging the thumb: the value moves in steps, the thumb smoothly along the track.
    slider->ValueSet(0);
    ChangesTake();
    PointerSet(103, 105);
    ButtonSet(true);
    // This frame takes the press while the pointer is on the thumb, 3 pixels from its left edge;
    // moving the pointer first would start no drag there.
    Frame();
    PointerSet(103 + 47, 130);
    Frame();
    // A move of 47 on the 100 pixel track is 2.35 of 5, which snaps to 2. The thumb stays at 47
    // and not at 40, the place of value 2, and the 25 pixels downward are ignored.
    EXPECT_EQ(slider->ValueGet(), 2);
    EXPECT_EQ(slider->ThumbGet()->PositionRelativeGet(), Point2<float>(47, 0));
    // Past the end the thumb stops at the track's end.
    PointerSet(400, 105);
    Frame();
    EXPECT_EQ(slider->ValueGet(), 5);
    EXPECT_EQ(slider->ThumbGet()->PositionRelativeGet(), Point2<float>(100, 0));
    ButtonSet(false);
    Frame();
}

TEST_F(SliderWidgetTest, ThumbWithBothEndsEqualDragsToTheMaximum)
{
    // The track has no length, so a thumb offset cannot be divided by it to get a value. A move of
    // one pixel is expected to give the default maximum, 100.
    SliderWidget* slider = SliderMake(R"("Thumb": {"Bounds": "0|0|10|10", "PositionMinimumOffset": "20|0",
        "PositionMaximumOffset": "20|0"})");
    ASSERT_NE(slider, nullptr);
    PointerSet(125, 105);
    ButtonSet(true);
    Frame();
    PointerSet(126, 106);
    Frame();
    EXPECT_EQ(slider->ValueGet(), 100);
    ButtonSet(false);
    Frame();
}

struct RangeCase
{
    const char* name;
    const char* content;
    const char* window;
    float verticalMinimum, verticalMaximum;
    bool verticalShown;
    float horizontalMinimum, horizontalMaximum;
    bool horizontalShown;
};

TEST_F(SliderWidgetTest, ScrollbarsFollowTheContentAndShowOnlyOnOverflow)
{
    // Where content overflows, the maximum is origin plus content size minus window size: 600 -
    // 150 = 450, and -30 + 300 - 100 = 170. The last case hides the vertical bar although its
    // range is -40 to 0, because content and window are both 100 high: showing depends on
    // overflow, not on an empty range.
    const RangeCase cases[] = {
        {"taller than the window", "0|0|200|600", "10|20|200|150", 0, 450, true, 0, 0, false},
        {"smaller on both axes", "0|0|50|50", "0|0|100|100", 0, 0, false, 0, 0, false},
        {"negative origin", "-30|-40|300|100", "0|0|100|100", -40, 0, false, -30, 170, true},
    };
    for (const RangeCase& c : cases)
    {
        LayerWrite("Layer", std::string(R"({"Children": [{"Type": "ScrollBox", "Name": "Box",
            "ClipContainer": {"Bounds": ")") +
                                c.content + R"(", "ClipArea": ")" + c.window + R"("},
            "VerticalScrollbar": {}, "HorizontalScrollbar": {}}]})");
        Push("Layer");
        ScrollBoxWidget* box = As<ScrollBoxWidget>("Layer.Box");
        ASSERT_NE(box, nullptr);
        ScrollbarWidget* vertical = box->VerticalScrollbarGet();
        ScrollbarWidget* horizontal = box->HorizontalScrollbarGet();
        ASSERT_TRUE(vertical && horizontal);
        EXPECT_EQ(vertical->MinimumGet(), c.verticalMinimum) << c.name;
        EXPECT_EQ(vertical->MaximumGet(), c.verticalMaximum) << c.name;
        EXPECT_EQ(vertical->visible, c.verticalShown) << c.name;
        EXPECT_EQ(vertical->enabled, c.verticalShown) << c.name;
        EXPECT_EQ(horizontal->MinimumGet(), c.horizontalMinimum) << c.name;
        EXPECT_EQ(horizontal->MaximumGet(), c.horizontalMaximum) << c.name;
        EXPECT_EQ(horizontal->visible, c.horizontalShown) << c.name;
        EXPECT_EQ(horizontal->enabled, c.horizontalShown) << c.name;
        // Init shows the content's top-left corner.
        const Box2<float> content = box->ClipContainerGet()->BoundsGet();
        EXPECT_EQ(box->ScrollPositionGet(), Point2<float>(content.x, content.y)) << c.name;
        EXPECT_EQ(vertical->ValueGet(), content.y) << c.name;
        // Removes the layer so that the next case can push its own under the same name.
        GUIManager::instance.Pop();
        Frame();
    }
}

TEST_F(SliderWidgetTest, ScrollbarStepSnapsTheScrollPosition)
{
    LayerWrite("Layer", R"({"Children": [{"Type": "ScrollBox", "Name": "Box",
        "ClipContainer": {"Bounds": "0|0|200|600", "ClipArea": "0|0|200|150"},
        "VerticalScrollbar": {"Position": "200|0", "Bounds": "0|0|10|150", "StepLarge": 25,
            "Thumb": {"Bounds": "0|0|10|10", "PositionMinimumOffset": "0|0", "PositionMaximumOffset": "0|140"}}}]})");
    Push("Layer");
    ScrollBoxWidget* box = As<ScrollBoxWidget>("Layer.Box");
    ASSERT_NE(box, nullptr);
    box->ScrollPositionSet(Point2<float>(0, 10));
    box->ScrollPositionSet(Point2<float>(0, 10.4f));
    // 10.4 snaps to the 10 the bar already holds, so the bar does not change and the exact
    // position stands. 12.4 moves the bar to 12, and the scroll position takes over that value.
    EXPECT_EQ(box->ScrollPositionGet(), Point2<float>(0, 10.4f));
    box->ScrollPositionSet(Point2<float>(0, 12.4f));
    EXPECT_EQ(box->ScrollPositionGet(), Point2<float>(0, 12));
    // A press on the track below the thumb moves the content by StepLarge.
    box->ScrollPositionSet(Point2<float>(0, 0));
    // The thumb is at the top, covering 0 to 10, so y 120 is well below it. One click gives one
    // step of 25, not a jump to the pointer.
    Click(205, 120);
    EXPECT_EQ(box->ScrollPositionGet(), Point2<float>(0, 25));
    EXPECT_EQ(box->VerticalScrollbarGet()->ValueGet(), 25);
}
} // namespace
} // namespace Velmora
