// The world manager's input step with injected keys, mouse movement, buttons and widgets; the
// camera, viewport and projection as functions.
#include "KeyboardManager.h"
#include "MouseManagerManyMouse.h"
#include "VornTestSupport.h"
#include "Vorn/VornCamera.h"

#include <cmath>
#include <string>
#include <vector>

using namespace Velmora;
using namespace Velmora::TestSupport;

namespace
{
// Feeds made-up input into the world manager and checks which actions it reports. Most tests pass
// one frame at a time through Frame, which fills the shared keyboard and mouse, then runs the
// manager's Update and UpdateTimeStep in that order. The outcome is read back as a short string of
// letters, so a whole combination is compared at once. Swipes carry velocity and timers from frame
// to frame, so those tests depend on the exact sequence and on the 16 ms step. The last two tests
// need no frames: they check viewport, projection and camera numbers directly.
class VornInputTest : public VornFixture
{
protected:
    // No level is loaded, so the input steps here run without a map.
    void SetUp() override
    {
        VornFixture::SetUp();
        world.Init();
    }
    // One frame: the keys held, the mouse's motion and buttons, then Update and one time step.
    void Frame(std::initializer_list<int> keys, Point2<int> motion = Point2<int>(), unsigned buttons = 0,
               unsigned dt = 16)
    {
        KeyboardCommon& keyboard = KeyboardManager::keyboard;
        // Releases whatever the previous frame held, so the list given is the complete set of keys
        // down and not an addition to it.
        for (int key = 0; key < 128; ++key)
        {
            keyboard.KeyPendingSet(key, false);
        }
        for (int key : keys)
        {
            keyboard.KeyPendingSet(key, true);
        }
        // Pending states count only from this call on, so it has to come before the manager reads
        // the keyboard.
        keyboard.Update(true);
        Mouse& mouse = MouseManagerManyMouse::mouse;
        mouse.motion = motion;
        // The old buttons must be saved before the new ones overwrite them, or a change between
        // frames could not be seen.
        mouse.buttonsPrevious = mouse.buttonsCurrent;
        mouse.buttonsCurrent = buttons;
        world.Update(dt);
        world.UpdateTimeStep(dt);
    }
    // "udlrab" letters of the actions pressed now.
    std::string Pressed()
    {
        // The letters come in the fixed order u, d, l, r, a, b, so expected strings must follow
        // it: right and up together read "ur", never "ru".
        std::string text;
        text += world.KeyUpPressed() ? "u" : "";
        text += world.KeyDownPressed() ? "d" : "";
        text += world.KeyLeftPressed() ? "l" : "";
        text += world.KeyRightPressed() ? "r" : "";
        text += world.KeyActionPressed() ? "a" : "";
        text += world.KeySecondaryActionPressed() ? "b" : "";
        return text;
    }
    std::string JustPressed()
    {
        // Same letters and order as Pressed, but an action held since the previous time step is
        // left out.
        std::string text;
        text += world.KeyUpJustPressed() ? "u" : "";
        text += world.KeyDownJustPressed() ? "d" : "";
        text += world.KeyLeftJustPressed() ? "l" : "";
        text += world.KeyRightJustPressed() ? "r" : "";
        text += world.KeyActionJustPressed() ? "a" : "";
        text += world.KeySecondaryActionJustPressed() ? "b" : "";
        return text;
    }
};

TEST_F(VornInputTest, KeysPressActionsAndOppositesReleaseEachOther)
{
    struct Case
    {
        std::vector<int> keys;
        const char* pressed;
    };
    // Opposite directions cancel only within their own axis: up, down and left together leave "l",
    // and all four directions with the action key leave "a". The last row holds keys bound to no
    // action.
    const Case cases[] = {
        {{126}, "u"},
        {{125}, "d"},
        {{123}, "l"},
        {{124}, "r"},
        {{49}, "a"},
        {{11}, "b"},
        {{126, 124}, "ur"},
        {{123, 124}, ""},
        {{126, 125, 123}, "l"},
        {{126, 125, 123, 124, 49}, "a"},
        {{0, 6}, ""},
    };
    for (const Case& c : cases)
    {
        KeyboardCommon& keyboard = KeyboardManager::keyboard;
        for (int key : c.keys)
        {
            keyboard.KeyPendingSet(key, true);
        }
        keyboard.Update(true);
        world.UpdateTimeStep(16);
        EXPECT_EQ(Pressed(), c.pressed) << c.pressed;
        // Lets the keys go and runs another time step, so the next case starts with nothing held.
        for (int key : c.keys)
        {
            keyboard.KeyPendingSet(key, false);
        }
        keyboard.Update(true);
        world.UpdateTimeStep(16);
    }
}

TEST_F(VornInputTest, JustPressedComparesWithThePreviousTimeStep)
{
    Frame({126});
    EXPECT_EQ(JustPressed(), "u");
    // A second time step in the same frame: still held, no longer just pressed.
    world.UpdateTimeStep(16);
    EXPECT_EQ(Pressed(), "u");
    EXPECT_EQ(JustPressed(), "");
    // An empty frame between the presses makes key 126 count as newly pressed again in the next
    // one.
    Frame({});
    Frame({126, 49});
    EXPECT_EQ(JustPressed(), "ua");
    // The menu key is read straight from the keyboard.
    KeyboardCommon& keyboard = KeyboardManager::keyboard;
    keyboard.KeyPendingSet(53, true);
    keyboard.Update(true);
    EXPECT_TRUE(world.KeyMenuJustPressed());
    EXPECT_TRUE(world.KeyMenuPressed());
    // No key changed, yet this second update ends the "just pressed" state: for the menu it
    // follows keyboard updates, not the manager's time steps.
    keyboard.Update(true);
    EXPECT_FALSE(world.KeyMenuJustPressed());
    EXPECT_TRUE(world.KeyMenuPressed());
    keyboard.KeyPendingSet(53, false);
    // The menu was already held through key 53 at the last update, but a fresh press of the second
    // key still counts as just pressed.
    keyboard.KeyPendingSet(12, true);
    keyboard.Update(true);
    EXPECT_TRUE(world.KeyMenuJustPressed()) << "Q";
}

TEST_F(VornInputTest, SteadySwipeRightIsDetectedOnTheThirdFrame)
{
    world.mouseControlEnabled = true;
    std::vector<std::string> pressed;
    for (int i = 0; i < 4; ++i)
    {
        Frame({}, Point2<int>(3, 0));
        pressed.push_back(Pressed());
    }
    EXPECT_EQ(pressed, (std::vector<std::string>{"", "", "r", "r"}));
    // Still the full 30 after the fourth frame, because the steady movement is detected again; a
    // frame without detection would have left 30 - 16 = 14.
    EXPECT_EQ(world.horizontalSwipeTimer, 30u);
    // The mouse stops: the decaying swipe presses right until its length falls to the threshold.
    pressed.clear();
    for (int i = 0; i < 6; ++i)
    {
        Frame({}, Point2<int>(0, 0));
        pressed.push_back(Pressed());
    }
    EXPECT_EQ(pressed, (std::vector<std::string>{"r", "r", "r", "r", "", ""}));
}

TEST_F(VornInputTest, SwipeDirectionHoldsThirtyMilliseconds)
{
    world.mouseControlEnabled = true;
    Frame({}, Point2<int>(20, -20));
    Frame({}, Point2<int>(20, -20));
    EXPECT_EQ(Pressed(), "ur");
    // Turning straight up: no new horizontal detection, right holds until its timer runs out.
    Frame({}, Point2<int>(0, -40));
    EXPECT_EQ(Pressed(), "ur");
    // One 16 ms frame without a new detection leaves 30 - 16 = 14, and the next frame uses up the
    // rest, so right is gone there.
    EXPECT_EQ(world.horizontalSwipeTimer, 14u);
    Frame({}, Point2<int>(0, -40));
    EXPECT_EQ(Pressed(), "u");
}

TEST_F(VornInputTest, SwipeDirectionsCapAndControl)
{
    struct Case
    {
        Point2<int> motion;
        const char* pressed;
    };
    // Screen y grows downwards.
    const Case cases[] = {
        {{20, 20}, "dr"}, {{-20, 20}, "dl"}, {{20, -20}, "ur"},
        {{0, -20}, "u"},  {{-20, 0}, "l"},   {{5, 20}, "d"},
    };
    world.mouseControlEnabled = true;
    for (const Case& c : cases)
    {
        // Velocity and timers outlive a case; left alone, the previous direction would mix into
        // this one.
        world.swipeVelocity = Point2<float>();
        world.verticalSwipeTimer = world.horizontalSwipeTimer = 0;
        Frame({}, c.motion);
        Frame({}, c.motion);
        EXPECT_EQ(Pressed(), c.pressed) << c.motion.x << " " << c.motion.y;
        // Idle frames of 100 ms outlast the 30 ms hold.
        Frame({}, Point2<int>(), 0, 100);
        Frame({}, Point2<int>(), 0, 100);
    }
    // Movement against the velocity replaces it.
    world.swipeVelocity = Point2<float>();
    Frame({}, Point2<int>(20, 0));
    Frame({}, Point2<int>(-4, 0));
    // The cap compares the length before this movement (14.04), so the new velocity shrinks too.
    EXPECT_NEAR(world.swipeVelocity.x, -3.0f * 8.0f / 14.04f, 1.0e-4f);
    // Without mouse control the swipe is computed but presses nothing, nor do the buttons.
    world.mouseControlEnabled = false;
    Frame({}, Point2<int>(20, 0), MouseCommon::BUTTON_LEFT | MouseCommon::BUTTON_RIGHT);
    Frame({}, Point2<int>(20, 0), MouseCommon::BUTTON_LEFT | MouseCommon::BUTTON_RIGHT);
    EXPECT_TRUE(world.swipeRight);
    EXPECT_EQ(Pressed(), "");
    world.mouseControlEnabled = true;
    world.swipeVelocity = Point2<float>();
    // The 100 ms step runs out the hold left by the swipe to the right; with a shorter one an "r"
    // could join the "ab".
    Frame({}, Point2<int>(), MouseCommon::BUTTON_LEFT | MouseCommon::BUTTON_RIGHT, 100);
    EXPECT_EQ(Pressed(), "ab");
}

// Stand-ins for the widget toolkit behind the manager's seam.
Point2<float> joystickValue;
// Index 0 answers for the action widget, index 1 for the secondary one.
bool buttonsPressed[2];
Point2<float> JoystickValue(JoystickWidget*)
{
    return joystickValue;
}
bool ButtonPressed(PressButtonWidget* widget)
{
    // The widget pointers are only the numbers 1 and 2 in disguise, so they are turned into an
    // index and must never be dereferenced.
    return buttonsPressed[reinterpret_cast<intptr_t>(widget) - 1];
}

TEST_F(VornInputTest, WidgetsPressActions)
{
    // These function pointers are static and outlive the test, so the earlier ones are kept and
    // put back at the end.
    auto* const joystickValueGetBefore = VornManagerOpenGL::joystickValueGet;
    auto* const buttonPressedCheckBefore = VornManagerOpenGL::buttonPressedCheck;
    VornManagerOpenGL::joystickValueGet = JoystickValue;
    VornManagerOpenGL::buttonPressedCheck = ButtonPressed;
    world.JoystickWidgetSet(reinterpret_cast<JoystickWidget*>(1));
    world.KeyActionWidgetSet(reinterpret_cast<PressButtonWidget*>(1));
    world.KeySecondaryActionWidgetSet(reinterpret_cast<PressButtonWidget*>(2));
    struct Case
    {
        Point2<float> value;
        bool action, secondary;
        const char* pressed;
    };
    // The threshold is exclusive: 0.21 presses up while 0.2 does not. Positive y means up here,
    // the opposite of the mouse's motion.
    const Case cases[] = {
        {{0, 0.21f}, false, false, "u"}, {{0, 0.2f}, false, false, ""},      {{0, -0.3f}, false, false, "d"},
        {{-0.5f, 0}, false, false, "l"}, {{0.9f, 0.9f}, false, false, "ur"}, {{0, 0}, true, false, "a"},
        {{0, 0}, false, true, "b"},
    };
    for (const Case& c : cases)
    {
        joystickValue = c.value;
        buttonsPressed[0] = c.action;
        buttonsPressed[1] = c.secondary;
        Frame({});
        EXPECT_EQ(Pressed(), c.pressed) << c.value.x << " " << c.value.y;
    }
    world.Deinit();
    EXPECT_EQ(world.joystickWidget, nullptr);
    EXPECT_EQ(world.keyActionWidget, nullptr);
    VornManagerOpenGL::joystickValueGet = joystickValueGetBefore;
    VornManagerOpenGL::buttonPressedCheck = buttonPressedCheckBefore;
}

TEST_F(VornInputTest, ViewportAndProjection)
{
    struct Case
    {
        Point2<int> game, frameBuffer;
        Point2<float> compensation;
        Box2<float> area;
        Box2<int> pixels;
    };
    // Pixel rows count from the bottom, so an area at y 50 and 100 high in a 480 high game starts
    // at 480 - 50 - 100 = 330. A compensation of 0.75 narrows 800 pixels to 600, centred by a
    // margin of 100 on either side. A game size of zero gives an empty box instead of a division
    // by zero.
    const Case cases[] = {
        {{640, 480}, {640, 480}, {1, 1}, {0, 0, 640, 480}, {0, 0, 640, 480}},
        {{640, 480}, {1280, 960}, {1, 1}, {0, 0, 640, 480}, {0, 0, 1280, 960}},
        {{640, 480}, {640, 480}, {1, 1}, {100, 50, 200, 100}, {100, 330, 200, 100}},
        {{640, 480}, {800, 480}, {0.75f, 1}, {0, 0, 640, 480}, {100, 0, 600, 480}},
        {{0, 0}, {800, 480}, {1, 1}, {0, 0, 640, 480}, {0, 0, 0, 0}},
    };
    for (const Case& c : cases)
    {
        EXPECT_EQ(VornManagerOpenGL::ViewportPixelsGet(c.game, c.frameBuffer, c.compensation, c.area),
                  c.pixels)
            << c.area.x << " " << c.frameBuffer.x;
    }
    const Matrix44 projection = VornManagerOpenGL::ProjectionGet(2.0f, 1.0f, 1000.0f);
    // Half of a 40 degree vertical field of view; the horizontal scale is this value divided by
    // the aspect ratio of 2.
    const float f = 1.0f / std::tan(20.0f * 3.14159265f / 180.0f);
    EXPECT_FLOAT_EQ(projection.At(0, 0), f / 2);
    EXPECT_FLOAT_EQ(projection.At(1, 1), f);
    // With near 1 and far 1000 the depth terms are (far + near) / (near - far) and 2 * far * near
    // / (near - far), the usual OpenGL form. At takes the row first.
    EXPECT_FLOAT_EQ(projection.At(2, 2), 1001.0f / -999.0f);
    EXPECT_FLOAT_EQ(projection.At(3, 2), -1.0f);
    EXPECT_FLOAT_EQ(projection.At(2, 3), 2000.0f / -999.0f);
    EXPECT_FLOAT_EQ(projection.At(3, 3), 0.0f);
}

TEST_F(VornInputTest, CameraLookAt)
{
    VornCamera& camera = VornCamera::instance;
    EXPECT_EQ(camera.eye, Point3<float>(-420, -110, -1250));
    camera.LookAt(Point3<float>(0, 10, 10), Point3<float>(10, 0, 0));
    // Both angles are measured against depth alone: 10 down and 10 sideways over a depth of 10
    // give 45 each. Measured against the horizontal distance of about 14.14, the pitch would be
    // near 35.
    EXPECT_FLOAT_EQ(camera.pitch, 45.0f);
    EXPECT_FLOAT_EQ(camera.yaw, 45.0f);
    // Eye and target at the same depth: the points are stored, the angles kept.
    camera.LookAt(Point3<float>(1, 2, 3), Point3<float>(4, 5, 3));
    EXPECT_EQ(camera.eye, Point3<float>(1, 2, 3));
    EXPECT_EQ(camera.target, Point3<float>(4, 5, 3));
    EXPECT_FLOAT_EQ(camera.pitch, 45.0f);
    // A depth of zero must not reach the rotation as a NaN, which would spoil everything computed
    // from it.
    EXPECT_FALSE(std::isnan(camera.pitchRotation.w));
    camera.Init();
    EXPECT_EQ(camera.pitch, 0.0f);
}
} // namespace
