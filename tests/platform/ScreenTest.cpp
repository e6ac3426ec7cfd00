// The Linux window: placement, focus, full screen and display modes, the screenshot key, frame
// pacing and alerts. Tests that use focus or display modes run on an X server of their own.
#include "BitmapLoaderPNG.h"
#include "BitmapManagerDefault.h"
#include "Debug.h"
#include "DisplayTestSupport.h"
#include "EventManager.h"
#include "File.h"
#include "KeyboardManager.h"
#include "Platform/Alert.h"
#include "Platform/Screen.h"
#include "RootPicture.h"
#include "Memory.h"
#include "OwnProcess.h"
#include "TestSupport.h"
#include "TestWait.h"

#include <gtest/gtest.h>
#include <memory>

#include <SDL.h>
#include <chrono>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <utility>
#include <vector>

using namespace Velmora;
using TestSupport::Picture;

namespace
{
// A save folder that answers FileCheck.
class CheckingFileManager : public TestSupport::MemoryFileManager
{
public:
    bool FileCheck(const char* name) override { return files.count(name) != 0; }
};

// Runs shell commands against the current display; true when they succeed.
bool Shell(const std::string& command)
{
    return system(command.c_str()) == 0;
}

// Feeds the window-system events of up to the given time to the screen.
void EventsPump(int milliseconds)
{
    auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(milliseconds);
    while (std::chrono::steady_clock::now() < end)
    {
        SDL_Event event;
        while (SDL_PollEvent(&event))
        {
            Screen::instance.EventNotify(&event);
        }
        SDL_Delay(5);
    }
}

// Feeds the window-system events to the screen until the condition holds; false when it did not
// within the wait bound (a loaded machine may take seconds to deliver the server's events).
bool EventsPumpUntil(const std::function<bool()>& condition)
{
    const auto end = TestSupport::WaitEndGet();
    while (!condition())
    {
        if (std::chrono::steady_clock::now() >= end)
        {
            return false;
        }
        EventsPump(5);
    }
    return true;
}

// The video system stays with the display it first opened, so a test on a display of its own, or
// one that needs it not started, runs in a process of its own (OWN_PROCESS_ENTER), where nothing
// started it.
#define VIDEO_NOT_STARTED_ASSERT()                                                                           \
    ASSERT_FALSE(SDL_WasInit(SDL_INIT_VIDEO)) << "the video system started in this process before the test"
#define PRIVATE_DISPLAY_START(display)                                                                       \
    OWN_PROCESS_ENTER();                                                                                     \
    VIDEO_NOT_STARTED_ASSERT();                                                                              \
    TestSupport::PrivateDisplay display;                                                                     \
    ASSERT_TRUE(display.StartedCheck())

Point2<int> CurrentModeSizeGet()
{
    SDL_DisplayMode mode;
    SDL_GetCurrentDisplayMode(0, &mode);
    return Point2<int>(mode.w, mode.h);
}

TEST(ScreenWindowTest, WindowIsCentredWithTheGameSize)
{
    TestSupport::ScreenStart(Point2<int>(256, 192));
    Screen& screen = Screen::instance;
    SDL_DisplayMode desktop;
    ASSERT_EQ(SDL_GetDesktopDisplayMode(0, &desktop), 0);
    EXPECT_EQ(screen.DesktopSizeGet(), Point2<int>(desktop.w, desktop.h));
    EXPECT_EQ(screen.frameBufferSize, Point2<int>(256, 192));
    ASSERT_NE(screen.WindowGet(), nullptr);
    int x = -1, y = -1, width = 0, height = 0;
    SDL_Window* window = static_cast<SDL_Window*>(screen.WindowGet());
    SDL_GetWindowPosition(window, &x, &y);
    SDL_GetWindowSize(window, &width, &height);
    EXPECT_EQ(x, (desktop.w - 256) / 2);
    EXPECT_EQ(y, (desktop.h - 192) / 2);
    EXPECT_EQ(width, 256);
    EXPECT_EQ(height, 192);
    EXPECT_FALSE(screen.AspectRatioCompensateCheck());
    // Alerts leave a window alone.
    screen.PreOSDialog();
    screen.PostOSDialog();
    EXPECT_EQ(screen.savedDisplayMode, nullptr);
    EXPECT_EQ(screen.WindowGet(), window);
    TestSupport::ScreenStop();
    EXPECT_EQ(screen.WindowGet(), nullptr);
}

TEST(ScreenWindowTest, ScreenshotKeySavesNumberedPicturesOfTheFrame)
{
    TestSupport::ScreenStart(Point2<int>(64, 48));
    Screen& screen = Screen::instance;
    CheckingFileManager saveFolder;
    saveFolder.files["Snap0000.png"] = "older";
    theFilesPersistence = &saveFolder;
    KeyboardManager::instance.Init();
    screen.ClearColorSet(ColorRGBA8(0, 0, 255, 255));

    // F9 (101) goes down, or up, between frames.
    auto frame = [&screen](bool keyDown)
    {
        KeyboardManager::keyboard.KeyPendingSet(101, keyDown);
        KeyboardManager::instance.Update();
        screen.PreDraw();
        screen.RectangleFilledDraw(Box2<float>(0, 0, 10, 5), COLOR_RGBA8_RED);
        screen.PostDraw();
    };
    frame(false);
    EXPECT_EQ(saveFolder.files.size(), 1u);
    frame(true);
    // Held down: no second picture.
    frame(true);
    EXPECT_EQ(saveFolder.files.size(), 2u);
    frame(false);
    frame(true);
    ASSERT_EQ(saveFolder.files.count("Snap0001.png"), 1u);
    ASSERT_EQ(saveFolder.files.count("Snap0002.png"), 1u);
    EXPECT_EQ(saveFolder.files["Snap0000.png"], "older");

    // The picture of the frame, top row first, as an 8-bit RGB PNG.
    File* file = saveFolder.Open("Snap0001.png", FileManager::OPEN_READ, HEAP_TEMP);
    Bitmap* bitmap = BitmapLoaderPNG::instance.Load(file, theAllocatorDefault, HEAP_DEFAULT, HEAP_TEMP);
    saveFolder.Close(file);
    ASSERT_TRUE(bitmap);
    EXPECT_EQ(bitmap->FormatGet(), Bitmap::RGB8);
    EXPECT_EQ(bitmap->SizeGet(), Point2<int>(64, 48));
    const unsigned char* pixels = static_cast<const unsigned char*>(bitmap->DataGet());
    for (int y = 0; y < 48; ++y)
    {
        for (int x = 0; x < 64; ++x)
        {
            const unsigned char* p = pixels + (y * 64 + x) * 3;
            bool red = x < 10 && y < 5;
            ASSERT_EQ(p[0], red ? 255 : 0) << x << "," << y;
            ASSERT_EQ(p[2], red ? 0 : 255) << x << "," << y;
        }
    }
    BitmapManagerDefault::instance.Unload(bitmap);

    // A name given, and no save folder at all.
    screen.ScreenshotSave("Named", &saveFolder);
    EXPECT_EQ(saveFolder.files.count("Named.png"), 1u);
    theFilesPersistence = nullptr;
    frame(false);
    frame(true);
    KeyboardManager::instance.Deinit();
    TestSupport::ScreenStop();
}

TEST(ScreenTimerPacingTest, FramesArePacedWhenVerticalSyncIsNotAvailable)
{
    // The test sets up its own display, whatever the caller's environment: SDL's X11 driver on a
    // private Xvfb, which offers no swap control.
    setenv("SDL_VIDEODRIVER", "x11", 1);
    PRIVATE_DISPLAY_START(display);
    TestSupport::ScreenStart(Point2<int>(64, 48), true);
    Screen& screen = Screen::instance;
    EXPECT_TRUE(screen.pacedByTimer);
    const int frames = 12;
    auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < frames; ++i)
    {
        screen.PreDraw();
        screen.PostDraw();
    }
    double elapsed = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    double period = screen.framePeriod / 1e9;
    // The first frame sets the pace; the others wait for it.
    EXPECT_GE(elapsed, (frames - 2) * period);
    TestSupport::ScreenStop();
}

namespace
{
// A clock that only the frames' work and the pacing's sleeps move.
struct PacingClock
{
    static uint64_t now;
    static std::vector<uint64_t> sleeps;
    static uint64_t Get() { return now; }
    static void Sleep(uint64_t duration)
    {
        sleeps.push_back(duration);
        now += duration;
    }
};
uint64_t PacingClock::now = 0;
std::vector<uint64_t> PacingClock::sleeps;

const uint64_t MS = 1000000;

// The screen's pacing on the fake clock, vertical sync asked for, with the given state.
class ScreenPacingTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        saved = screen;
        Reset();
    }
    // The fake clock at 1 s and no frame paced yet.
    void Reset()
    {
        PacingClock::now = 1000 * MS;
        PacingClock::sleeps.clear();
        screen.nanosecondsGet = PacingClock::Get;
        screen.nanosecondsSleep = PacingClock::Sleep;
        screen.vsync = true;
        screen.framePeriod = 10 * MS;
        screen.frameDeadline = 0;
        screen.frameEndPrevious = 0;
        screen.pacedSleepStreak = 0;
    }
    void TearDown() override
    {
        screen.nanosecondsGet = saved.nanosecondsGet;
        screen.nanosecondsSleep = saved.nanosecondsSleep;
        screen.vsync = saved.vsync;
        screen.vsyncAccepted = saved.vsyncAccepted;
        screen.pacedByTimer = saved.pacedByTimer;
        screen.framePeriod = saved.framePeriod;
        screen.frameDeadline = saved.frameDeadline;
        screen.frameEndPrevious = saved.frameEndPrevious;
        screen.pacedSleepStreak = saved.pacedSleepStreak;
    }
    // A frame whose work takes the given time, then the pacing; the sleep it made (0 for none).
    uint64_t Frame(uint64_t work)
    {
        PacingClock::now += work;
        size_t before = PacingClock::sleeps.size();
        screen.FramePace();
        return PacingClock::sleeps.size() > before ? PacingClock::sleeps.back() : 0;
    }

    Screen& screen = Screen::instance;
    struct Saved
    {
        uint64_t (*nanosecondsGet)();
        void (*nanosecondsSleep)(uint64_t);
        bool vsync, vsyncAccepted, pacedByTimer;
        uint64_t framePeriod, frameDeadline, frameEndPrevious;
        int pacedSleepStreak;
        Saved& operator=(const Screen& s)
        {
            nanosecondsGet = s.nanosecondsGet;
            nanosecondsSleep = s.nanosecondsSleep;
            vsync = s.vsync;
            vsyncAccepted = s.vsyncAccepted;
            pacedByTimer = s.pacedByTimer;
            framePeriod = s.framePeriod;
            frameDeadline = s.frameDeadline;
            frameEndPrevious = s.frameEndPrevious;
            pacedSleepStreak = s.pacedSleepStreak;
            return *this;
        }
    } saved;
};
} // namespace

TEST_F(ScreenPacingTest, TheTimerEndsFramesOnTheRefreshGridAsVerticalSyncWould)
{
    screen.pacedByTimer = true;
    const uint64_t start = PacingClock::now;
    // Each frame's work and the wait that brings its end to the next grid point (10 ms apart).
    struct Case
    {
        uint64_t work;
        uint64_t sleep;
        uint64_t endOnGrid;
    };
    const Case cases[] = {
        {0, 0, 0},                  // the first frame sets the grid
        {4 * MS, 6 * MS, 10 * MS},  // early: waits for its grid point
        {13 * MS, 7 * MS, 30 * MS}, // misses 20 ms: waits for 30, not back to back
        {25 * MS, 5 * MS, 60 * MS}, // misses two points: waits for the third
        {10 * MS, 0, 70 * MS},      // ends on a grid point: no wait
        {0, 10 * MS, 80 * MS},      // no work: a whole period
        {10 * MS + 1, 10 * MS - 1, 100 * MS},
    };
    for (const Case& c : cases)
    {
        EXPECT_EQ(Frame(c.work), c.sleep) << "work " << c.work;
        EXPECT_EQ(PacingClock::now - start, c.endOnGrid) << "work " << c.work;
    }
    // Steady late frames settle at every other grid point: 50 frames a second of a 100 Hz grid.
    for (int i = 0; i < 5; ++i)
    {
        Frame(12 * MS);
        EXPECT_EQ((PacingClock::now - start) % (10 * MS), 0u);
    }
    EXPECT_EQ(PacingClock::now - start, 200 * MS);
}

TEST_F(ScreenPacingTest, AcceptedVerticalSyncThatDoesNotWaitHandsOverToTheTimer)
{
    struct Case
    {
        const char* driver;
        // The time the swap itself takes.
        uint64_t swap;
        bool timerTakesOver;
    };
    const Case cases[] = {{"waits a period", 10 * MS, false}, {"returns at once", 0, true}};
    for (const Case& c : cases)
    {
        Reset();
        screen.vsyncAccepted = true;
        screen.pacedByTimer = false;
        for (int i = 0; i < 12; ++i)
        {
            uint64_t sleep = Frame(c.swap);
            // Until the timer takes over, a frame that came too soon is held to 3/4 of a period.
            if (i > 0 && c.timerTakesOver && i < 8)
            {
                EXPECT_EQ(sleep, 7500000u) << c.driver << " frame " << i;
            }
        }
        EXPECT_EQ(screen.pacedByTimer, c.timerTakesOver) << c.driver;
        EXPECT_EQ(PacingClock::sleeps.empty(), !c.timerTakesOver) << c.driver;
    }
    // Without vertical sync asked for nothing waits.
    Reset();
    screen.vsync = false;
    screen.pacedByTimer = true;
    EXPECT_EQ(Frame(0), 0u);
    EXPECT_EQ(Frame(0), 0u);
}

TEST(ScreenFocusTest, FocusFollowsTheWindowsInputFocus)
{
    PRIVATE_DISPLAY_START(display);
    TestSupport::ScreenStart(Point2<int>(64, 48));
    Screen& screen = Screen::instance;
    std::vector<std::string> log;
    struct Recorder : EventRegistration
    {
        Recorder(std::vector<std::string>* log, const char* name) : log(log), name(name) {}
        int OnTrigger(void*) override
        {
            log->push_back(name);
            return 0;
        }
        std::vector<std::string>* log;
        const char* name;
    };
    static const EventID lose("OnOSFocusLose");
    static const EventID gain("OnOSFocusGain");
    EventManager::instance.Register(&lose, new Recorder(&log, "lose"), &log);
    EventManager::instance.Register(&gain, new Recorder(&log, "gain"), &log);

    // Without a window manager the window asks for focus itself; the screen starts without it
    // and gains it from the events drained.
    EXPECT_EQ(screen.osFocusCount, 0);
    EXPECT_TRUE(EventsPumpUntil([&] { return screen.osFocusCount != 0; }));
    EXPECT_EQ(screen.osFocusCount, 1);
    EXPECT_TRUE(screen.active);

    // Another window takes the focus, then the screen's window gets it back.
    SDL_Window* other = SDL_CreateWindow("other", 0, 0, 32, 32, SDL_WINDOW_SHOWN);
    SDL_SetWindowInputFocus(other);
    EXPECT_TRUE(EventsPumpUntil([&] { return screen.osFocusCount != 1; }));
    EXPECT_EQ(screen.osFocusCount, 0);
    SDL_SetWindowInputFocus(static_cast<SDL_Window*>(screen.WindowGet()));
    EXPECT_TRUE(EventsPumpUntil([&] { return screen.osFocusCount != 0; }));
    EXPECT_EQ(screen.osFocusCount, 1);
    SDL_DestroyWindow(other);
    EXPECT_EQ(log, std::vector<std::string>({"gain", "lose", "gain"}));

    // Repeated reports of the same state count once.
    SDL_Event event = {};
    event.type = SDL_WINDOWEVENT;
    event.window.windowID = SDL_GetWindowID(static_cast<SDL_Window*>(screen.WindowGet()));
    event.window.event = SDL_WINDOWEVENT_FOCUS_GAINED;
    screen.EventNotify(&event);
    EXPECT_EQ(screen.osFocusCount, 1);
    event.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
    screen.EventNotify(&event);
    screen.EventNotify(&event);
    EXPECT_EQ(screen.osFocusCount, 0);
    EventManager::instance.UnregisterHandlerHelper(&log);
    TestSupport::ScreenStop();
}

TEST(ScreenFullScreenTest, FullScreenSwitchesToTheBestModeAndRestoresTheDesktop)
{
    PRIVATE_DISPLAY_START(display);
    // Two more modes besides the desktop's 1280x1024.
    ASSERT_TRUE(Shell("xrandr --newmode 1024x768_60 65.00 1024 1048 1184 1344 768 771 777 806 -hsync -vsync"
                      " && xrandr --addmode screen 1024x768_60"
                      " && xrandr --newmode 800x600_60 40.00 800 840 968 1056 600 601 605 628 +hsync +vsync"
                      " && xrandr --addmode screen 800x600_60"));
    QuibMemoryInit();
    setenv("VELMORA_ALERTS", "stderr", 0);
    EventManager::instance.Init(HEAP_DEFAULT);
    ScreenParameters parameters;
    parameters.fullScreen = true;
    parameters.aspectRatioCompensation = 0;
    parameters.gameSize = Point2<int>(1024, 768);
    parameters.vsync = false;
    Screen& screen = Screen::instance;
    screen.Init(&parameters);

    EXPECT_EQ(screen.desktopSize, Point2<int>(1280, 1024));
    EXPECT_EQ(CurrentModeSizeGet(), Point2<int>(1024, 768));
    EXPECT_EQ(screen.frameBufferSize, Point2<int>(1024, 768));
    EXPECT_NE(screen.savedDisplayMode, nullptr);
    EXPECT_EQ(screen.WindowGet(), nullptr);
    // Compensation was not asked for.
    EXPECT_FALSE(screen.AspectRatioCompensateCheck());
    // The desktop's size is the one read before the switch.
    EXPECT_EQ(screen.DesktopSizeGet(), Point2<int>(1280, 1024));

    // Around an alert the desktop's mode comes back, and the game's afterwards.
    screen.PreOSDialog();
    EXPECT_EQ(screen.savedDisplayMode, nullptr);
    EXPECT_EQ(CurrentModeSizeGet(), Point2<int>(1280, 1024));
    screen.PostOSDialog();
    EXPECT_NE(screen.savedDisplayMode, nullptr);
    EXPECT_EQ(CurrentModeSizeGet(), Point2<int>(1024, 768));

    screen.PreDraw();
    screen.PostDraw();
    screen.Deinit();
    EventManager::instance.Deinit();
    EXPECT_EQ(CurrentModeSizeGet(), Point2<int>(1280, 1024));
}

// The columns of the middle row that show the colour, from the left: first and one past the last.
std::pair<int, int> ColumnsOf(const Picture& picture, const ColorRGBA8& colour)
{
    int first = -1;
    int last = -1;
    const int y = picture.height / 2;
    for (int x = 0; x < picture.width; ++x)
    {
        if (TestSupport::ColorNear(picture.At(x, y), colour, 8))
        {
            first = first < 0 ? x : first;
            last = x;
        }
    }
    return {first, last + 1};
}

class ScreenFullScreenDesktopTest : public ::testing::TestWithParam<const char*>
{
};

// What the full-screen window left on the desktop: the root window's picture and the desktop
// size the screen reported.
struct DesktopShot
{
    Picture root;
    Point2<int> desktop;
};

// Opens the full-screen window on the current display, draws three frames of the colour and
// reads the root window. Runs in a child process that ends without the leak checker's pass at
// exit: after a full-screen session on a second X server, Mesa leaves thread-local blocks that
// the checker sometimes cannot walk and it crashes itself (the test had passed by then).
bool DesktopShotTake(const ColorRGBA8& colour, DesktopShot* shot)
{
    int channel[2];
    if (pipe(channel) != 0)
    {
        return false;
    }
    const pid_t child = fork();
    if (child == 0)
    {
        close(channel[0]);
        QuibMemoryInit();
        setenv("VELMORA_ALERTS", "stderr", 0);
        EventManager::instance.Init(HEAP_DEFAULT);
        ScreenParameters parameters;
        parameters.fullScreen = true;
        parameters.aspectRatioCompensation = 1;
        parameters.gameSize = Point2<int>(1024, 768);
        parameters.vsync = false;
        Screen& screen = Screen::instance;
        screen.Init(&parameters);
        for (int frame = 0; frame < 3; ++frame)
        {
            screen.PreDraw();
            screen.DrawMode2D(false);
            screen.RectangleFilledDraw(Box2<float>(0, 0, 1024, 768), colour);
            screen.PostDraw();
            EventsPump(100);
        }
        Picture root = TestSupport::RootPictureRead();
        const Point2<int> desktop = screen.DesktopSizeGet();
        const int header[4] = {root.width, root.height, desktop.x, desktop.y};
        bool written = write(channel[1], header, sizeof header) == sizeof header;
        const size_t bytes = root.pixels.size() * sizeof(ColorRGBA8);
        const char* data = reinterpret_cast<const char*>(root.pixels.data());
        for (size_t done = 0; written && done < bytes;)
        {
            const ssize_t count = write(channel[1], data + done, bytes - done);
            written = count > 0;
            done += written ? size_t(count) : 0;
        }
        screen.Deinit();
        EventManager::instance.Deinit();
        _exit(written ? 0 : 1);
    }
    close(channel[1]);
    int header[4] = {};
    bool received = child > 0 && read(channel[0], header, sizeof header) == sizeof header;
    if (received && header[0] > 0 && header[1] > 0)
    {
        shot->root = Picture(header[0], header[1]);
        shot->desktop = Point2<int>(header[2], header[3]);
        const size_t bytes = shot->root.pixels.size() * sizeof(ColorRGBA8);
        char* data = reinterpret_cast<char*>(shot->root.pixels.data());
        for (size_t done = 0; received && done < bytes;)
        {
            const ssize_t count = read(channel[0], data + done, bytes - done);
            received = count > 0;
            done += received ? size_t(count) : 0;
        }
    }
    close(channel[0]);
    int status = -1;
    const bool ended = child > 0 && waitpid(child, &status, 0) == child;
    return received && ended && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

// A wide desktop with no window manager: the window covers the whole screen, the 4:3 picture
// stands in the middle between two equal bars and reaches the top and the bottom.
TEST_P(ScreenFullScreenDesktopTest, WindowCoversTheScreenWithEvenBars)
{
    // The window opens in a child of a process of the test's own, whose video system stays unstarted.
    OWN_PROCESS_ENTER();
    VIDEO_NOT_STARTED_ASSERT();
    TestSupport::PrivateDisplay display(GetParam());
    ASSERT_TRUE(display.StartedCheck());
    const ColorRGBA8 game(40, 200, 90, 255);
    DesktopShot shot;
    ASSERT_TRUE(DesktopShotTake(game, &shot));

    const Picture& root = shot.root;
    ASSERT_GT(root.width, 0);
    const Point2<int> desktop = shot.desktop;
    EXPECT_EQ(Point2<int>(root.width, root.height), desktop);
    std::pair<int, int> picture = ColumnsOf(root, game);
    const int left = picture.first;
    const int right = root.width - picture.second;
    const int expectedWidth = desktop.y * 4 / 3;
    EXPECT_NEAR(picture.second - picture.first, expectedWidth, 2);
    EXPECT_GT(left, 0);
    EXPECT_NEAR(left, right, 1) << "bars " << left << " and " << right;
    EXPECT_TRUE(TestSupport::ColorNear(root.At(left / 2, root.height / 2), ColorRGBA8(0, 0, 0, 255), 8));
    EXPECT_TRUE(TestSupport::ColorNear(root.At(root.width - 1 - right / 2, root.height / 2),
                                       ColorRGBA8(0, 0, 0, 255), 8));
    EXPECT_TRUE(TestSupport::ColorNear(root.At(root.width / 2, 0), game, 8));
    EXPECT_TRUE(TestSupport::ColorNear(root.At(root.width / 2, root.height - 1), game, 8));
}

INSTANTIATE_TEST_SUITE_P(WideDesktops, ScreenFullScreenDesktopTest,
                         ::testing::Values("1280x800x24", "1920x1080x24"));

TEST(AlertTest, AlertsGoToStandardErrorWhenAskedOrWithoutADisplay)
{
    OWN_PROCESS_ENTER();
    setenv("VELMORA_ALERTS", "stderr", 1);
    EXPECT_TRUE(AlertsToStandardErrorCheck());
    unsetenv("VELMORA_ALERTS");
    const char* display = getenv("DISPLAY");
    std::string saved = display ? display : "";
    // Before the video system runs, the environment tells whether there is a display.
    VIDEO_NOT_STARTED_ASSERT();
    unsetenv("DISPLAY");
    unsetenv("WAYLAND_DISPLAY");
    EXPECT_TRUE(AlertsToStandardErrorCheck());
    setenv("DISPLAY", ":0", 1);
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    EXPECT_TRUE(AlertsToStandardErrorCheck());
    setenv("SDL_VIDEODRIVER", "x11", 1);
    EXPECT_FALSE(AlertsToStandardErrorCheck());

    // The hook: the first warning goes to standard error, the program goes on.
    setenv("VELMORA_ALERTS", "stderr", 1);
    AlertsInstall();
    DebugWarningEncounteredReset();
    testing::internal::CaptureStderr();
    WarningPrintf("AlertTest -- something odd: %d\n", 7);
    std::string output = testing::internal::GetCapturedStderr();
    EXPECT_EQ(output, "Warning -- AlertTest -- something odd: 7\n");
    DebugAlertSet(nullptr);
    if (display)
    {
        setenv("DISPLAY", saved.c_str(), 1);
    }
}

TEST(AlertTest, WithADisplayTheAlertIsAMessageBox)
{
    // The box opens a connection of its own to the display DISPLAY names.
    TestSupport::PrivateDisplay display;
    ASSERT_TRUE(display.StartedCheck());
    unsetenv("VELMORA_ALERTS");
    setenv("SDL_VIDEODRIVER", "x11", 1);
    ASSERT_FALSE(AlertsToStandardErrorCheck());
    AlertsInstall();
    DebugWarningEncounteredReset();
    // A helper presses Return in the box once it appears, and notes that it did.
    TestSupport::TemporaryFolder folder;
    std::string marker = folder.PathGet() + "dismissed";
    // The helper notes that the box appeared, then presses Return in it until it is gone.
    std::string helper =
        "for i in $(seq 200); do "
        "wid=$(xwininfo -root -tree 2>/dev/null | awk '/\"Warning\"/ {print $1; exit}'); "
        "if [ -n \"$wid\" ]; then touch " +
        marker +
        "; for j in $(seq 50); do xdotool windowfocus \"$wid\" 2>/dev/null; "
        "xdotool key --window \"$wid\" Return 2>/dev/null || exit 0; sleep 0.1; done; exit 0; fi; "
        "sleep 0.05; done &";
    ASSERT_TRUE(Shell(helper));
    // Never wait for ever: an alert that nobody closes ends the test.
    alarm(30);
    testing::internal::CaptureStderr();
    WarningPrintf("AlertTest -- shown in a box\n");
    std::string output = testing::internal::GetCapturedStderr();
    alarm(0);
    DebugAlertSet(nullptr);
    EXPECT_EQ(access(marker.c_str(), F_OK), 0) << output;
    EXPECT_EQ(output.find("shown in a box"), std::string::npos);
}
} // namespace
