/*
 * Checks the path from raw mouse events to mouse states, and below it the drivers that produce
 * such events. Most fixture tests queue events in a test driver; the manager's Update drains them
 * and applies them both to one combined mouse and to the mouse of the device they name. The driver
 * is chosen in Init, so it has to be enabled before that. The last two tests need no manager: one
 * sends Linux input records through a pipe, the other turns raw axis values into whole steps of
 * motion.
 */
#include "Linux/ManyMouseEvdev.h"
#include "Linux/ManyMouseXInput2.h"
#include "Platform/Screen.h"
#include "ManyMouse.h"
#include "MouseManagerManyMouse.h"

#include <SDL.h>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <string>
#include <unistd.h>
#include <vector>

using namespace Velmora;

namespace
{
MouseManagerManyMouse& manager = MouseManagerManyMouse::instance;
// Receives the events of all devices together, including those with no mouse of their own in the
// mice array.
Mouse& combined = MouseManagerManyMouse::mouse;

// Events wait in the driver's ring until the manager updates or the test polls them itself. The
// last two fields stay zero, as no test here reads them.
void EventQueue(int type, unsigned device, unsigned item, int value)
{
    ManyMouseTestEventQueue(ManyMouseEvent{type, device, item, value, 0, 0});
}

// One movement is two events, since an event carries a single axis: item 0 is x and item 1 is y.
void Motion(unsigned device, int x, int y)
{
    EventQueue(MANY_MOUSE_EVENT_RELATIVE_MOTION, device, 0, x);
    EventQueue(MANY_MOUSE_EVENT_RELATIVE_MOTION, device, 1, y);
}

// Items 0, 1 and 2 are left, right and middle, which is not the order of X or SDL, where the
// middle button comes second. A value of 1 is down and 0 is up.
void Button(unsigned device, unsigned item, int value)
{
    EventQueue(MANY_MOUSE_EVENT_BUTTON, device, item, value);
}

// The mice's area is the game's screen of 1024 by 768 unless a test gives bounds, whatever size an
// earlier test left.
class MouseTest : public ::testing::Test
{
protected:
    void SetUp() override { Screen::instance.gameSize = Point2<int>(1024, 768); }
    void Start(int deviceCount, const Box2<int>* bounds = nullptr)
    {
        ManyMouseTestDriverEnable(deviceCount);
        manager.Init(bounds);
        ASSERT_STREQ(ManyMouse_DriverName(), "Test driver");
    }
    // Also runs after a skipped test, in which the test driver was never enabled. The manager is
    // stopped before its driver is taken away.
    void TearDown() override
    {
        manager.Deinit();
        ManyMouseTestDriverDisable();
        Screen::instance.gameSize = gameSizeBefore;
    }
    // Initialised when the fixture is constructed, which is before SetUp changes the size, so it
    // holds what was there before the test.
    const Point2<int> gameSizeBefore = Screen::instance.gameSize;
};

// ---- The mouse manager ----------------------------------------------------------------------
TEST_F(MouseTest, InitCentresAndConnects)
{
    Start(3);
    EXPECT_EQ(combined.position, Point2<int>(512, 384));
    EXPECT_EQ(combined.bounds, Box2<int>(0, 0, 1024, 768));
    EXPECT_TRUE(combined.connected);
    // Mice without a device are centred as well; only their connected flag tells them apart.
    for (int i = 0; i < MouseManagerManyMouse::MICE_COUNT; ++i)
    {
        EXPECT_EQ(MouseManagerManyMouse::micePointers[i], &MouseManagerManyMouse::mice[i]);
        EXPECT_EQ(MouseManagerManyMouse::mice[i].connected, i < 3) << i;
        EXPECT_EQ(MouseManagerManyMouse::mice[i].position, Point2<int>(512, 384));
    }
    EXPECT_STREQ(ManyMouse_DeviceName(2), "Test mouse");
    EXPECT_EQ(ManyMouse_DeviceName(3), nullptr);
    EXPECT_EQ(ManyMouse_Init(), -1) << "a driver is already active";
    // Stopping the manager also shuts the driver down: the driver has no name afterwards, and
    // polling finds nothing even without an event to write to.
    manager.Deinit();
    EXPECT_EQ(ManyMouse_DriverName(), nullptr);
    EXPECT_EQ(ManyMouse_PollEvent(nullptr), 0);

    // The box is a corner and a size, and the centre rounds down: 10 + 101 / 2 = 60 and 20 + 51 /
    // 2 = 45.
    const Box2<int> box(10, 20, 101, 51);
    Start(1, &box);
    EXPECT_EQ(combined.position, Point2<int>(60, 45));
    EXPECT_EQ(MouseManagerManyMouse::mice[0].bounds, box);
    manager.Deinit();

    // Without bounds, the screen's game size.
    const Point2<int> gameSizeKept = Screen::instance.gameSize;
    Screen::instance.gameSize = Point2<int>(640, 360);
    Start(1);
    // Put back before the checks, which shows that the bounds were taken during Init and do not
    // follow a later change of the screen.
    Screen::instance.gameSize = gameSizeKept;
    EXPECT_EQ(combined.bounds, Box2<int>(0, 0, 640, 360));
    EXPECT_EQ(MouseManagerManyMouse::mice[0].position, Point2<int>(320, 180));
}

TEST_F(MouseTest, MotionIsSummedAndClampedWithTheFarEdgesInside)
{
    Start(2);
    // Moves the combined mouse alone; the device mice stay in the centre, so the same motion leads
    // them to other positions.
    QuibMouseMove(1010, 700);
    Motion(0, 30, 40);
    EventQueue(MANY_MOUSE_EVENT_RELATIVE_MOTION, 0, 0, 20);
    EventQueue(MANY_MOUSE_EVENT_RELATIVE_MOTION, 0, 2, 999); // no such axis
    Motion(1, -5, 0);
    // The combined x motion is 30 + 20 - 5 = 45, which would lead from 1010 to 1055 and is clamped
    // to 1024, the width itself and not 1023. The motion is still reported in full. Device 0 goes
    // from 512 to 562 and device 1 to 507.
    manager.Update(true);
    EXPECT_EQ(combined.motion, Point2<int>(45, 40));
    EXPECT_EQ(combined.position, Point2<int>(1024, 740));
    EXPECT_EQ(combined.positionPrevious, Point2<int>(1010, 700));
    EXPECT_EQ(MouseManagerManyMouse::mice[0].position, Point2<int>(562, 424));
    EXPECT_EQ(MouseManagerManyMouse::mice[1].position, Point2<int>(507, 384));

    Motion(0, -5000, 5000);
    manager.Update(true);
    EXPECT_EQ(combined.position, Point2<int>(0, 768));
    EXPECT_EQ(MouseManagerManyMouse::mice[0].position, Point2<int>(0, 768));
    EXPECT_EQ(MouseManagerManyMouse::mice[1].motion, Point2<int>(0, 0))
        << "a new frame starts from no motion";

    // Sums beyond int stop at its ends and still clamp.
    Motion(1, INT_MAX, INT_MIN);
    // The second pair pushes the sums past the range of int. They have to saturate, since a
    // wrapped sum would change sign and send the mouse to the opposite edge.
    Motion(1, INT_MAX, INT_MIN);
    manager.Update(true);
    EXPECT_EQ(MouseManagerManyMouse::mice[1].motion, Point2<int>(INT_MAX, INT_MIN));
    EXPECT_EQ(MouseManagerManyMouse::mice[1].position, Point2<int>(1024, 0));
}

TEST_F(MouseTest, ButtonsAndWheel)
{
    Start(1);
    // A press and release in one frame (a tap) leave the pending state as it was; the combined
    // mouse sees the button down for one frame, a device mouse does not.
    Button(0, 0, 1);
    Button(0, 0, 0);
    manager.Update(true);
    EXPECT_EQ(combined.buttonsPending, 0u);
    EXPECT_TRUE(combined.LeftJustPressed());
    EXPECT_FALSE(MouseManagerManyMouse::mice[0].LeftPressed());
    // With no new events the combined mouse now shows the release that the tap held back.
    manager.Update(true);
    EXPECT_FALSE(combined.LeftPressed());
    EXPECT_TRUE(combined.LeftJustReleased());
    manager.Update(true);
    EXPECT_FALSE(combined.LeftJustReleased());

    Button(0, 0, 1);
    Button(0, 1, 1);
    Button(0, 5, 1); // no bit of its own
    Button(0, 2, 2); // neither down nor up
    EventQueue(MANY_MOUSE_EVENT_SCROLL, 0, 0, 2);
    EventQueue(MANY_MOUSE_EVENT_SCROLL, 0, 0, -3);
    // Left and right go down, while the other two button events change nothing, so middle stays
    // up. The wheel steps add up within the frame: 2 - 3 = -1.
    manager.Update(true);
    EXPECT_EQ(combined.buttonsCurrent,
              static_cast<unsigned>(MouseCommon::BUTTON_LEFT | MouseCommon::BUTTON_RIGHT));
    EXPECT_TRUE(combined.LeftJustPressed());
    EXPECT_TRUE(combined.RightJustPressed());
    EXPECT_FALSE(combined.MiddlePressed());
    EXPECT_EQ(combined.wheel, -1);
    EXPECT_EQ(MouseManagerManyMouse::mice[0].buttonsCurrent, combined.buttonsCurrent);
    EXPECT_EQ(MouseManagerManyMouse::mice[0].wheel, -1);

    // Right gets no event in this frame. It stays pressed but is no longer just pressed, and the
    // wheel falls back to zero.
    Button(0, 0, 0);
    Button(0, 2, 1);
    manager.Update(true);
    EXPECT_TRUE(combined.LeftJustReleased());
    EXPECT_FALSE(combined.RightJustPressed());
    EXPECT_TRUE(combined.RightPressed());
    EXPECT_TRUE(combined.MiddleJustPressed());
    EXPECT_EQ(combined.wheel, 0);
    manager.Update(true);
    EXPECT_FALSE(combined.LeftJustReleased());
    EXPECT_FALSE(combined.MiddleJustPressed());

    // The free functions of platforms that deliver mouse events themselves.
    QuibMouseUp(MouseCommon::BUTTON_RIGHT | 0x10000);
    EXPECT_EQ(combined.buttonsPending, static_cast<unsigned>(MouseCommon::BUTTON_MIDDLE));
    // Up clears the bits it is given, which left middle pending above. Down sets the pending state
    // to its argument, so middle is gone afterwards and a caller has to pass all buttons that are
    // held.
    QuibMouseDown(MouseCommon::BUTTON_LEFT);
    EXPECT_EQ(combined.buttonsPending, static_cast<unsigned>(MouseCommon::BUTTON_LEFT));
}

// Buttons are followed even while inactive so that a press or release made meanwhile is known on
// return. Motion and wheel steps are drained and thrown away, or the pointer would jump when the
// game becomes active again.
TEST_F(MouseTest, WhileInactiveOnlyButtonsCount)
{
    Start(1);
    Button(0, 0, 1);
    Motion(0, 10, 10);
    EventQueue(MANY_MOUSE_EVENT_SCROLL, 0, 0, 1);
    manager.Update(false);
    EXPECT_EQ(combined.buttonsPending, static_cast<unsigned>(MouseCommon::BUTTON_LEFT));
    EXPECT_FALSE(combined.LeftPressed()) << "nothing advances while inactive";
    EXPECT_EQ(combined.position, Point2<int>(512, 384));
    EXPECT_EQ(combined.wheel, 0);
    manager.Update(false);
    EXPECT_FALSE(combined.LeftPressed());

    manager.Update(true);
    EXPECT_TRUE(combined.LeftJustPressed());
    EXPECT_TRUE(MouseManagerManyMouse::mice[0].LeftJustPressed());
    EXPECT_EQ(combined.position, Point2<int>(512, 384)) << "motion made meanwhile is lost";
    EXPECT_EQ(combined.motion, Point2<int>(0, 0));
}

TEST_F(MouseTest, DevicesBeyondTheEightAndDisconnects)
{
    // All eight mice of the array are in use, so device 9 has none. Its motion and button still
    // reach the combined mouse, giving 7 + 1 = 8 with the huge index, and its disconnect changes
    // no mouse.
    Start(8);
    Motion(9, 7, 0);
    Motion(0xFFFFFFFFu, 1, 0); // far beyond, not a negative index
    Button(9, 0, 1);
    EventQueue(MANY_MOUSE_EVENT_DISCONNECT, 9, 0, 0);
    EventQueue(MANY_MOUSE_EVENT_DISCONNECT, 3, 0, 0);
    manager.Update(true);
    EXPECT_EQ(combined.motion.x, 8);
    EXPECT_TRUE(combined.LeftPressed());
    for (int i = 0; i < MouseManagerManyMouse::MICE_COUNT; ++i)
    {
        const Mouse& device = MouseManagerManyMouse::mice[i];
        EXPECT_EQ(device.motion.x, 0);
        EXPECT_FALSE(device.LeftPressed());
        EXPECT_EQ(device.connected, i != 3) << i;
    }
    EXPECT_TRUE(combined.connected);

    // A restart connects the mice the driver now finds.
    ManyMouseTestDriverEnable(2);
    // The request is carried out inside the next Update, which also clears it. Connection is
    // worked out afresh: the driver now offers two mice, so mice 2 to 7 are disconnected whatever
    // they were before.
    manager.restartRequest = true;
    manager.Update(true);
    EXPECT_FALSE(manager.restartRequest);
    for (int i = 0; i < MouseManagerManyMouse::MICE_COUNT; ++i)
    {
        EXPECT_EQ(MouseManagerManyMouse::mice[i].connected, i < 2) << i;
    }
}

// The ring keeps 1023 events. Of 1100 queued, 1100 - 1023 = 77 are overwritten, so the first one
// delivered has the value 78.
TEST_F(MouseTest, FullRingDropsTheOldest)
{
    Start(1);
    for (int value = 1; value <= 1100; ++value)
    {
        EventQueue(MANY_MOUSE_EVENT_SCROLL, 0, 0, value);
    }
    std::vector<int> delivered;
    ManyMouseEvent event;
    while (ManyMouse_PollEvent(&event))
    {
        delivered.push_back(event.value);
    }
    ASSERT_EQ(delivered.size(), 1023u);
    for (size_t i = 0; i < delivered.size(); ++i)
    {
        ASSERT_EQ(delivered[i], static_cast<int>(78 + i)) << "the first 77 are lost, the rest come in order";
    }

    // The loop above emptied the ring, so it overflows afresh. Each event is worth one step, and
    // the wheel therefore counts the events that survived.
    for (int i = 0; i < 1100; ++i)
    {
        EventQueue(MANY_MOUSE_EVENT_SCROLL, 0, 0, 1);
    }
    manager.Update(true);
    EXPECT_EQ(combined.wheel, 1023);
}

// Without a raw-input driver the window system's pointer drives the combined mouse.
TEST_F(MouseTest, SystemPointerWhenNoDriverStarts)
{
    const char* display = getenv("DISPLAY");
    std::string displaySaved = display ? display : "";
    // Without DISPLAY the X driver cannot find a server. The value was copied first because
    // changing the environment may invalidate the pointer from getenv, and it is restored right
    // after Init so that later tests still have their display.
    unsetenv("DISPLAY");
    manager.Init(nullptr);
    if (display)
    {
        setenv("DISPLAY", displaySaved.c_str(), 1);
    }
    // Input devices that this user can read let a raw-input driver start after all, and then there
    // is no fallback to test.
    if (std::string(ManyMouse_DriverName()) != "Window-system pointer")
    {
        GTEST_SKIP() << "this machine has readable event devices: " << ManyMouse_DriverName();
    }
    EXPECT_TRUE(MouseManagerManyMouse::mice[0].connected);
    EXPECT_FALSE(MouseManagerManyMouse::mice[1].connected);

    SDL_Event events[5] = {};
    events[0].type = SDL_MOUSEMOTION;
    events[0].motion.xrel = 12;
    events[0].motion.yrel = -7;
    events[1].type = SDL_MOUSEBUTTONDOWN;
    events[1].button.button = SDL_BUTTON_RIGHT;
    events[2].type = SDL_MOUSEBUTTONDOWN;
    events[2].button.button = SDL_BUTTON_MIDDLE;
    events[3].type = SDL_MOUSEWHEEL;
    events[3].wheel.y = 1;
    events[4].type = SDL_MOUSEWHEEL;
    events[4].wheel.y = 3;
    events[4].wheel.direction = SDL_MOUSEWHEEL_FLIPPED;
    // The events reach the mice through the same queue and Update as a driver's. From the centre,
    // 512 + 12 = 524 and 384 - 7 = 377; the flipped wheel counts backwards, so 1 - 3 = -2.
    for (SDL_Event& event : events)
    {
        manager.EventNotify(&event);
    }
    manager.Update(true);
    EXPECT_EQ(combined.position, Point2<int>(524, 377));
    EXPECT_TRUE(combined.RightJustPressed());
    EXPECT_TRUE(combined.MiddleJustPressed());
    EXPECT_FALSE(combined.LeftPressed());
    EXPECT_EQ(combined.wheel, -2);
    EXPECT_EQ(MouseManagerManyMouse::mice[0].position, Point2<int>(524, 377));

    // While a raw-input driver runs, the window system's pointer is not counted twice.
    manager.Deinit();
    Start(1);
    manager.EventNotify(&events[0]);
    manager.Update(true);
    EXPECT_EQ(combined.position, Point2<int>(512, 384));
}

// ---- Raw-input drivers ----------------------------------------------------------------------
// A recorded stream of a USB mouse: motion, a left click with its scan codes, a wheel step with
// its high-resolution twin, a side button and a few events that give nothing.
TEST(MouseEvdevTest, RecordedStreamThroughAPipe)
{
    auto input = [](int type, int code, int value)
    {
        input_event event = {};
        event.type = static_cast<unsigned short>(type);
        event.code = static_cast<unsigned short>(code);
        event.value = value;
        return event;
    };
    const input_event recorded[] = {
        input(EV_REL, REL_X, 5),
        input(EV_REL, REL_Y, -3),
        input(EV_SYN, SYN_REPORT, 0),
        input(EV_MSC, MSC_SCAN, 90001),
        input(EV_KEY, BTN_LEFT, 1),
        input(EV_SYN, SYN_REPORT, 0),
        input(EV_KEY, BTN_LEFT, 2),
        input(EV_MSC, MSC_SCAN, 90001),
        input(EV_KEY, BTN_LEFT, 0),
        input(EV_REL, REL_WHEEL, -1),
        input(EV_REL, REL_WHEEL_HI_RES, -120),
        input(EV_REL, REL_HWHEEL, 1),
        input(EV_KEY, BTN_RIGHT, 1),
        input(EV_KEY, BTN_MIDDLE, 1),
        input(EV_KEY, BTN_SIDE, 1),
        input(EV_KEY, KEY_A, 1),
        input(EV_REL, REL_X, 0),
        input(EV_SYN, SYN_DROPPED, 0),
    };
    // Eight of the 18 records give an event, all with the stream's device number 4. The sync and
    // scan records, the key repeat (value 2), the high-resolution and sideways wheel, the keyboard
    // key and the zero motion give none.
    const ManyMouseEvent expected[] = {
        {MANY_MOUSE_EVENT_RELATIVE_MOTION, 4, 0, 5, 0, 0}, {MANY_MOUSE_EVENT_RELATIVE_MOTION, 4, 1, -3, 0, 0},
        {MANY_MOUSE_EVENT_BUTTON, 4, 0, 1, 0, 0},          {MANY_MOUSE_EVENT_BUTTON, 4, 0, 0, 0, 0},
        {MANY_MOUSE_EVENT_SCROLL, 4, 0, -1, 0, 0},         {MANY_MOUSE_EVENT_BUTTON, 4, 1, 1, 0, 0},
        {MANY_MOUSE_EVENT_BUTTON, 4, 2, 1, 0, 0},          {MANY_MOUSE_EVENT_BUTTON, 4, 3, 1, 0, 0},
    };

    int fds[2];
    // Non-blocking, so that reading the empty pipe returns at once instead of hanging the test.
    ASSERT_EQ(pipe2(fds, O_NONBLOCK), 0);
    EvdevStream stream;
    stream.fd = fds[0];
    stream.device = 4;
    ManyMouseEventRing ring;
    EXPECT_TRUE(EvdevEventsRead(&stream, &ring)) << "nothing waiting is not an error";

    // Written in two parts that cut an event in two.
    const char* bytes = reinterpret_cast<const char*>(recorded);
    // Four whole records and seven bytes of the fifth, the left press. Those bytes must be kept in
    // the stream until the rest arrives; if they were dropped, every later record would be read
    // out of step.
    const size_t cut = sizeof(input_event) * 4 + 7;
    ASSERT_EQ(write(fds[1], bytes, cut), static_cast<ssize_t>(cut));
    EXPECT_TRUE(EvdevEventsRead(&stream, &ring));
    EXPECT_EQ(stream.partialSize, 7u);
    ASSERT_EQ(write(fds[1], bytes + cut, sizeof(recorded) - cut),
              static_cast<ssize_t>(sizeof(recorded) - cut));
    EXPECT_TRUE(EvdevEventsRead(&stream, &ring));
    EXPECT_EQ(stream.partialSize, 0u);

    std::vector<ManyMouseEvent> delivered;
    ManyMouseEvent event;
    while (ring.Take(&event))
    {
        delivered.push_back(event);
    }
    ASSERT_EQ(delivered.size(), sizeof(expected) / sizeof(expected[0]));
    for (size_t i = 0; i < delivered.size(); ++i)
    {
        EXPECT_EQ(delivered[i].type, expected[i].type) << i;
        EXPECT_EQ(delivered[i].device, expected[i].device) << i;
        EXPECT_EQ(delivered[i].item, expected[i].item) << i;
        EXPECT_EQ(delivered[i].value, expected[i].value) << i;
    }

    // The writer gone: the device is gone.
    close(fds[1]);
    // With the write end closed a read reports the end of the stream, which unlike an empty pipe
    // counts as a failure.
    EXPECT_FALSE(EvdevEventsRead(&stream, &ring));
    close(fds[0]);
}

TEST(XInputAxisTest, RawValuesToMotion)
{
    XInputAxis relative;
    std::vector<int> motions;
    // Fractions are carried and the sum is cut towards zero. Three times 0.4 is 1.2, giving 1 and
    // leaving 0.2; -1.5 makes that -1.3, giving -1 and leaving -0.3; 3.0 makes 2.7, giving 2. A
    // value that is no number gives no motion, and a huge one stops at INT_MAX.
    for (double value : {0.4, 0.4, 0.4, -1.5, 3.0, std::nan(""), 1e300})
    {
        motions.push_back(relative.MotionGet(value));
    }
    EXPECT_EQ(motions, (std::vector<int>{0, 0, 1, -1, 2, 0, INT_MAX}));

    // An absolute tablet spanning 0..32768 over 1024 pixels: 32 units a pixel.
    XInputAxis absolute;
    absolute.absolute = true;
    absolute.maximum = 32768.0;
    absolute.screenSize = 1024.0;
    EXPECT_EQ(absolute.MotionGet(16384.0), 0) << "the first position only sets the start";
    // The step is the difference from the last position: 320 / 32 = 10. Next, -304 / 32 = -9.5
    // gives -9 and leaves -0.5, and then 48 / 32 = 1.5 with that remainder makes exactly 1.
    EXPECT_EQ(absolute.MotionGet(16704.0), 10);
    EXPECT_EQ(absolute.MotionGet(16400.0), -9);
    EXPECT_EQ(absolute.MotionGet(16448.0), 1) << "fractions carry over";
}
} // namespace
