// Joysticks: the nub dragged within its circle, the value (length at most 1, up positive) and
// the glide back to rest without overshoot.
#include "GUITestSupport.h"
#include "JoystickNubWidget.h"
#include "JoystickWidget.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace Velmora;

namespace
{
// Drives a joystick and its nub through the GUI fixture: the pointer grabs the nub, drags it and
// lets go, and the tests read the nub's position and the joystick's value. The nub's offset from
// rest, divided by the distance it may move, gives the value, with y turned round so that up is
// positive. Positions of the nub are relative to the joystick, while the pointer is absolute. A
// new pointer or button state takes effect in the next frame.
class JoystickWidgetTest : public TestSupport::GUIFixture
{
protected:
    // A 100 x 100 joystick at (100, 100) whose 20 x 20 nub rests at (40, 40): it may move 40.
    JoystickWidget* JoystickPush(const char* nubExtra = "")
    {
        LayerWrite("L", std::string(R"({"Children": [{"Name": "J", "Type": "Joystick", "Position": "100|100",
            "Bounds": "0|0|100|100", "Nub": {"Bounds": "0|0|20|20", "PositionOffset": "40|40")") +
                            nubExtra + "}}]}");
        Push("L");
        return As<JoystickWidget>("L.J");
    }
    static void Near(Point2<float> actual, Point2<float> expected)
    {
        EXPECT_NEAR(actual.x, expected.x, 1e-4f);
        EXPECT_NEAR(actual.y, expected.y, 1e-4f);
    }
};

TEST_F(JoystickWidgetTest, DraggedNubStaysOnItsCircleAndGivesTheValue)
{
    JoystickWidget* joystick = JoystickPush();
    ASSERT_NE(joystick, nullptr);
    JoystickNubWidget* nub = joystick->NubGet();
    ASSERT_NE(nub, nullptr);
    EXPECT_STREQ(joystick->WidgetTypeNameGet(), "JoystickWidget");
    EXPECT_STREQ(nub->WidgetTypeNameGet(), "JoystickNubWidget");
    EXPECT_EQ(nub, W("L.J.Nub"));
    EXPECT_EQ(nub->RestPositionRelativeGet(), Point2<float>(40, 40));
    EXPECT_EQ(nub->DragDistanceMaxGet(), 40.0f);
    Near(joystick->ValueGet(), Point2<float>(0, 0));

    // Grab the nub 10 pixels into it, then drag; the pointer positions are absolute.
    const struct
    {
        int x, y;
        Point2<float> nubPosition;
        Point2<float> value;
    } drags[] = {
        {150, 110, Point2<float>(40, 0), Point2<float>(0, 1)},     // up: positive
        {170, 150, Point2<float>(60, 40), Point2<float>(0.5f, 0)}, // half-way right
        {350, 150, Point2<float>(80, 40), Point2<float>(1, 0)},    // far beyond: on the circle
        {120, 180, Point2<float>(40 - 40 / std::sqrt(2.0f), 40 + 40 / std::sqrt(2.0f)),
         Point2<float>(-1 / std::sqrt(2.0f), -1 / std::sqrt(2.0f))}, // down-left beyond
    };
    // The press must have its own frame before the drag, so that the grab point is taken while the
    // nub is at rest.
    PointerSet(150, 150);
    ButtonSet(true);
    Frame();
    for (const auto& drag : drags)
    {
        PointerSet(drag.x, drag.y);
        Frame();
        Near(nub->PositionRelativeGet(), drag.nubPosition);
        Near(joystick->ValueGet(), drag.value);
        // The length is limited, not each axis, so a diagonal gives about 0.71 on both. The small
        // margin allows for float rounding.
        EXPECT_LE(std::sqrt(joystick->ValueGet().x * joystick->ValueGet().x +
                            joystick->ValueGet().y * joystick->ValueGet().y),
                  1.0001f);
    }
    ButtonSet(false);
    Frame();
}

TEST_F(JoystickWidgetTest, ReleasedNubGlidesBackWithoutOvershoot)
{
    JoystickWidget* joystick = JoystickPush();
    JoystickNubWidget* nub = joystick->NubGet();
    // From the edge of the circle at speed 20 it takes 50 ms, from half-way 25 ms.
    const struct
    {
        int pointerX;
        int frames;
    } cases[] = {{350, 5}, {170, 3}};
    for (const auto& c : cases)
    {
        PointerSet(150, 150);
        ButtonSet(true);
        Frame();
        PointerSet(c.pointerX, 150);
        Frame();
        ButtonSet(false);
        float previous = nub->PositionRelativeGet().x;
        for (int frame = 0; frame < c.frames; ++frame)
        {
            // The release is first seen in this frame, which already moves the nub, so even the
            // first pass must find x smaller than before.
            Frame(10);
            const float x = nub->PositionRelativeGet().x;
            EXPECT_LT(x, previous);
            EXPECT_GE(x, 40.0f);
            EXPECT_EQ(nub->PositionRelativeGet().y, 40.0f);
            previous = x;
        }
        EXPECT_EQ(nub->PositionRelativeGet(), Point2<float>(40, 40));
        // One more frame at rest must change nothing, which rules out swinging past the rest
        // position or creeping.
        Frame(10);
        EXPECT_EQ(nub->PositionRelativeGet(), Point2<float>(40, 40));
    }
    // Half-way after 10 ms at speed 20: 8 pixels a frame.
    PointerSet(150, 150);
    ButtonSet(true);
    Frame();
    PointerSet(350, 150);
    Frame();
    ButtonSet(false);
    Frame(10);
    // The frame that sees the release also moves the nub: 80 - 8 = 72.
    EXPECT_FLOAT_EQ(nub->PositionRelativeGet().x, 72.0f);
    Frames(5, 10);
}

// A joystick without a nub has nothing to measure, and a nub as large as its joystick has a
// distance of 0, where offset over distance would be 0 / 0. Both must give exactly zero.
TEST_F(JoystickWidgetTest, NoNubOrNoRoomGivesZero)
{
    LayerWrite("L", R"({"Children": [
        {"Name": "Bare", "Type": "Joystick", "Bounds": "0|0|100|100"},
        {"Name": "Tight", "Type": "Joystick", "Position": "200|0", "Bounds": "0|0|20|20",
         "Nub": {"Bounds": "0|0|20|20", "ReturnSpeed": 5}}]})");
    Push("L");
    EXPECT_EQ(As<JoystickWidget>("L.Bare")->ValueGet(), Point2<float>(0, 0));
    JoystickWidget* tight = As<JoystickWidget>("L.Tight");
    EXPECT_EQ(tight->NubGet()->DragDistanceMaxGet(), 0.0f);
    PointerSet(210, 10);
    ButtonSet(true);
    Frame();
    // The drag goes far outside the joystick, yet the nub has no room, so the value stays at zero
    // even while it is held.
    PointerSet(300, 100);
    Frame();
    EXPECT_EQ(tight->ValueGet(), Point2<float>(0, 0));
    ButtonSet(false);
    Frame();
}
} // namespace
