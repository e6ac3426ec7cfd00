// Input through a real X server: XInput2 raw events reach the mice, SDL key events reach the
// keyboard. Each test runs its own Xvfb, since the pointer and the focus belong to the display.

#include "DisplayTestSupport.h"
#include "KeyboardManager.h"
#include "ManyMouse.h"
#include "MouseManagerManyMouse.h"
#include "OwnProcess.h"
#include "Platform/Screen.h"
#include "TestWait.h"

#include <gtest/gtest.h>
// After the test framework: X defines macros such as None.
#include <SDL.h>
#include <X11/Xlib.h>
#include <X11/extensions/XInput2.h>
#include <chrono>
#include <cstdlib>
#include <functional>
#include <string>
#include <thread>
#include <vector>

using namespace Velmora;

namespace
{
void CommandRun(const std::string& command)
{
    ASSERT_EQ(system(command.c_str()), 0) << command;
}

// Runs step until it reports true (false after the wait bound).
bool Await(const std::function<bool()>& step)
{
    // The condition decides; the bound only keeps a broken driver from hanging the run (a busy
    // machine may take seconds to deliver the server's events).
    const auto end = TestSupport::WaitEndGet();
    while (std::chrono::steady_clock::now() < end)
    {
        if (step())
        {
            return true;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return false;
}

class XInput2MouseTest : public ::testing::Test
{
protected:
    // The mice start in the middle of the game's screen, whatever size an earlier test left.
    void SetUp() override
    {
        ASSERT_FALSE(server.name.empty()) << "Xvfb did not start";
        Velmora::Screen::instance.gameSize = Point2<int>(1024, 768);
        MouseManagerManyMouse::instance.Init(nullptr);
        ASSERT_STREQ(ManyMouse_DriverName(), "X Input 2");
    }
    void TearDown() override
    {
        MouseManagerManyMouse::instance.Deinit();
        Velmora::Screen::instance.gameSize = gameSizeBefore;
    }

    // The logical mouse of the named device, or -1.
    static int DeviceFind(const char* name)
    {
        for (unsigned i = 0; i < 16; ++i)
        {
            const char* deviceName = ManyMouse_DeviceName(i);
            if (deviceName && std::string(deviceName) == name)
            {
                return static_cast<int>(i);
            }
        }
        return -1;
    }

    TestSupport::PrivateDisplay server;
    Mouse& combined = MouseManagerManyMouse::mouse;
    const Point2<int> gameSizeBefore = Velmora::Screen::instance.gameSize;
};

TEST_F(XInput2MouseTest, MotionButtonsAndWheelFromXTest)
{
    // Xvfb has its own mouse and the pointer that fakes input.
    const int xtest = DeviceFind("Virtual core XTEST pointer");
    const int xvfb = DeviceFind("Xvfb mouse");
    ASSERT_GE(xtest, 0);
    ASSERT_GE(xvfb, 0);
    EXPECT_TRUE(MouseManagerManyMouse::mice[xtest].connected);
    EXPECT_TRUE(MouseManagerManyMouse::mice[xvfb].connected);
    Mouse& device = MouseManagerManyMouse::mice[xtest];

    // Relative moves arrive as raw motion of the faking device only.
    CommandRun("xdotool mousemove_relative -- 30 -20 && xdotool mousemove_relative -- 5 0");
    Point2<int> total;
    EXPECT_TRUE(Await(
        [&]
        {
            MouseManagerManyMouse::instance.Update(true);
            total = total + combined.motion;
            return total == Point2<int>(35, -20);
        }))
        << total.x << ", " << total.y;
    EXPECT_EQ(combined.position, Point2<int>(512 + 35, 384 - 20));
    EXPECT_EQ(device.position, combined.position);
    EXPECT_EQ(MouseManagerManyMouse::mice[xvfb].position, Point2<int>(512, 384));

    // X buttons 1, 2, 3 are left, middle, right.
    struct Row
    {
        int xButton;
        unsigned bit;
    };
    for (const Row& row : {Row{1, MouseCommon::BUTTON_LEFT}, Row{2, MouseCommon::BUTTON_MIDDLE},
                           Row{3, MouseCommon::BUTTON_RIGHT}})
    {
        CommandRun("xdotool mousedown " + std::to_string(row.xButton));
        EXPECT_TRUE(Await(
            [&]
            {
                MouseManagerManyMouse::instance.Update(true);
                return combined.buttonsCurrent == row.bit;
            }))
            << row.xButton;
        EXPECT_EQ(device.buttonsCurrent, row.bit);
        CommandRun("xdotool mouseup " + std::to_string(row.xButton));
        EXPECT_TRUE(Await(
            [&]
            {
                MouseManagerManyMouse::instance.Update(true);
                return combined.buttonsCurrent == 0;
            }))
            << row.xButton;
    }

    // The wheel is buttons 4 (away from the user) and 5.
    int wheel = 0;
    CommandRun("xdotool click --repeat 3 --delay 1 4 click 5");
    EXPECT_TRUE(Await(
        [&]
        {
            MouseManagerManyMouse::instance.Update(true);
            wheel += combined.wheel;
            return wheel == 2;
        }))
        << wheel;
    // Nothing else came along: no button is down and nothing moved.
    MouseManagerManyMouse::instance.Update(true);
    EXPECT_EQ(combined.buttonsCurrent, 0u);
    EXPECT_EQ(combined.position, Point2<int>(512 + 35, 384 - 20));
}

TEST_F(XInput2MouseTest, RemovedDeviceDisconnects)
{
    // A second master pointer brings its own faking pointer.
    Display* display = XOpenDisplay(nullptr);
    ASSERT_NE(display, nullptr);
    XIAddMasterInfo add = {};
    add.type = XIAddMaster;
    add.name = const_cast<char*>("second");
    add.send_core = True;
    add.enable = True;
    ASSERT_EQ(XIChangeHierarchy(display, reinterpret_cast<XIAnyHierarchyChangeInfo*>(&add), 1), Success);
    XSync(display, False);

    MouseManagerManyMouse::instance.Deinit();
    MouseManagerManyMouse::instance.Init(nullptr);
    const int second = DeviceFind("second XTEST pointer");
    ASSERT_GE(second, 0);
    EXPECT_TRUE(MouseManagerManyMouse::mice[second].connected);

    int masterId = -1;
    int count = 0;
    XIDeviceInfo* devices = XIQueryDevice(display, XIAllMasterDevices, &count);
    for (int i = 0; i < count; ++i)
    {
        if (std::string(devices[i].name) == "second pointer")
        {
            masterId = devices[i].deviceid;
        }
    }
    XIFreeDeviceInfo(devices);
    ASSERT_GE(masterId, 0);
    XIRemoveMasterInfo remove = {};
    remove.type = XIRemoveMaster;
    remove.deviceid = masterId;
    remove.return_mode = XIFloating;
    ASSERT_EQ(XIChangeHierarchy(display, reinterpret_cast<XIAnyHierarchyChangeInfo*>(&remove), 1), Success);
    XSync(display, False);
    XCloseDisplay(display);

    EXPECT_TRUE(Await(
        [&]
        {
            MouseManagerManyMouse::instance.Update(true);
            return !MouseManagerManyMouse::mice[second].connected;
        }));
    EXPECT_EQ(ManyMouse_DeviceName(static_cast<unsigned>(second)), nullptr);
    EXPECT_TRUE(MouseManagerManyMouse::mice[DeviceFind("Xvfb mouse")].connected);
}

// xdotool's keys through SDL's events, translated, reach the keyboard state.
TEST(SDLKeyboardTest, KeysAndTextFromTheWindowSystem)
{
    // The video system stays with the display it first opened: a process of its own.
    OWN_PROCESS_ENTER();
    TestSupport::PrivateDisplay server;
    ASSERT_FALSE(server.name.empty()) << "Xvfb did not start";
    CommandRun("xset r off");
    setenv("SDL_VIDEODRIVER", "x11", 1);
    ASSERT_EQ(SDL_Init(SDL_INIT_VIDEO), 0) << SDL_GetError();
    SDL_Window* window = SDL_CreateWindow("keys", 0, 0, 200, 200, SDL_WINDOW_SHOWN);
    ASSERT_NE(window, nullptr) << SDL_GetError();
    SDL_RaiseWindow(window);
    SDL_SetWindowInputFocus(window);
    KeyboardCommon& keyboard = KeyboardManager::keyboard;
    KeyboardManager::instance.Init();
    auto pump = []
    {
        SDL_Event event;
        while (SDL_PollEvent(&event))
        {
            KeyboardManager::instance.EventNotify(&event);
        }
        KeyboardManager::instance.Update();
    };
    EXPECT_TRUE(Await(
        [&]
        {
            pump();
            return (SDL_GetWindowFlags(window) & SDL_WINDOW_INPUT_FOCUS) != 0;
        }));

    CommandRun("xdotool keydown shift keydown a");
    EXPECT_TRUE(Await(
        [&]
        {
            pump();
            return keyboard.KeyPressed(0);
        }));
    EXPECT_TRUE(keyboard.KeyPressed(56));
    EXPECT_TRUE(keyboard.KeyPressed(60));
    CommandRun("xdotool keyup a keyup shift");
    EXPECT_TRUE(Await(
        [&]
        {
            pump();
            return !keyboard.KeyPressed();
        }));

    std::vector<std::string> typed;
    CommandRun("xdotool type Hi && xdotool key BackSpace Return KP_Enter keydown F9");
    bool f9 = false;
    EXPECT_TRUE(Await(
        [&]
        {
            pump();
            f9 = f9 || keyboard.KeyJustPressed(KeyboardCommon::KeyCodeGet("F9"));
            for (int i = 0; i < keyboard.typedCharacterCount; ++i)
            {
                typed.push_back(keyboard.typedCharacters[i]);
            }
            return typed.size() >= 5 && f9;
        }));
    EXPECT_EQ(typed, (std::vector<std::string>{"H", "i", "\x08", "\r", "\r"}));
    CommandRun("xdotool keyup F9");

    KeyboardManager::instance.Deinit();
    SDL_DestroyWindow(window);
    SDL_Quit();
}
} // namespace
