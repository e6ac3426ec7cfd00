#pragma once
// The platform's screen: a window with an OpenGL 2.0 context (made with SDL2 by the Linux port),
// either full screen in the display mode that best holds the game view or a centred window; the
// end of every frame (buffer swap, frame pacing, screenshot key); full screen given up around
// alerts; the application's focus taken from the window's input focus. No system type is
// visible here. Main thread only.

#include "HeapID.h"
#include "Point2.h"
#include "ScreenOpenGL.h"

#include <cstdint>

namespace Velmora
{
class FileManager;

// Filled by the application before Screen::Init.
struct ScreenParameters
{
    // A full-screen window instead of a centred one.
    bool fullScreen = false;
    // 1 turns on aspect-ratio compensation.
    int aspectRatioCompensation = 0;
    Point2<int> gameSize = Point2<int>(1024, 768);
    // UTF-8.
    const char* windowTitle = "";
    // Swap at the vertical retrace; where the driver cannot, frames are paced to the refresh rate.
    bool vsync = true;
    // The key code whose press saves a screenshot.
    int screenshotKeyCode = 101;
    HeapID heapID = HEAP_DEFAULT;
    // Graphics search path 0.
    const char* graphicsPath = "Graphics";
    // While the program has focus the system pointer is hidden and held, so that only raw mouse
    // input moves the program's own cursor; it is shown and released while focus is away.
    bool pointerHeldWhileFocused = false;
};

class Screen : public ScreenOpenGL
{
public:
    // One display mode as the platform lists it.
    struct PlatformDisplayMode
    {
        int width;
        int height;
        // Hz; 0 when unknown.
        int refreshRate;
        int bytesPerPixel;
    };

    Screen();

    // Opens the window and the OpenGL context and starts the device state; installs the alerts of
    // the platform unless an alert hook is in place. Failures to open the display, make the
    // context or switch the mode are fatal (ErrorPrintf). True. The program starts without focus;
    // it gains it once the window has input focus.
    bool Init(ScreenParameters* parameters);
    // Closes the context and the window and restores the desktop's display mode.
    void Deinit();
    // Begins a frame: clears colour and depth.
    void PreDraw();
    // Ends a frame: waits for the device, saves a screenshot when the keyboard reports its key
    // just pressed and there is a save folder (without one the first such press of the run warns),
    // swaps the buffers and paces the frame when vertical
    // sync is not available.
    void PostDraw();
    // Writes the back buffer as "<name>.png", or as "Snap%04d.png" with the first free number
    // when name is null (its frame recorded in FrameChannel::instance), through files (asserted).
    // A file that cannot be opened is skipped.
    void ScreenshotSave(const char* name, FileManager* files);
    // The window (an SDL_Window*), or null in full screen and before Init.
    void* WindowGet() const;
    // Around a modal alert: full screen is left (desktop mode back) and taken again.
    void PreOSDialog();
    void PostOSDialog();

    // The usable modes of the main display: those at the desktop's refresh rate (any when it is
    // unknown) with 4 bytes per pixel, one per size.
    void DisplayModesGet(Table<DisplayMode>* modes) override;
    // The desktop's size as first read (before any mode switch).
    Point2<int> DesktopSizeGet() override;
    // True when compensation is asked for and the display mode was switched.
    bool AspectRatioCompensateCheck() override;

    // Takes a window-system event (an SDL_Event*): the window's input focus gained or lost
    // becomes OSFocusGain or OSFocusLose, once per change; this is the one place focus is
    // counted. With the pointer held, a gain first centres, hides and holds the system pointer
    // and a loss afterwards shows and releases it. Other events are ignored.
    void EventNotify(void* event);

    // Appends to modes the usable entries of available (refresh rate equal to refreshRate unless
    // that is 0, unknown; 4 bytes per pixel), the first of each size; each handle points at its
    // entry of available.
    static void DisplayModesFilter(PlatformDisplayMode* available, int count, int refreshRate,
                                   Table<DisplayMode>* modes);
    // "Snap%04d.png" with the first number from 0 whose file files does not have, the number
    // into number when given; false (name and number untouched) when all 10000 exist.
    static bool ScreenshotNameGet(FileManager* files, char* name, unsigned long nameSize,
                                  int* number = nullptr);

    static Screen instance;

    // The desktop's size and whether it was read.
    Point2<int> desktopSize;
    bool desktopSizeKnown = false;
    // The mode to restore, set only while the display's mode is switched.
    void* savedDisplayMode = nullptr;
    bool fullScreen = false;
    int screenshotKeyCode = 0;
    // The application is active (its window has input focus).
    bool active = false;
    bool pointerHeldWhileFocused = false;
    // Frame pacing: whether vertical sync was asked for, whether the driver accepted it, whether
    // frames are paced to the refresh rate with a timer, and the pacing state in nanoseconds. The
    // timer stands in for vertical sync: frames end on a grid a period apart, and a frame that
    // misses a grid point waits for the next one. frameDeadline is the next grid point (0 before
    // the first paced frame).
    bool vsync = false;
    bool vsyncAccepted = false;
    bool pacedByTimer = false;
    int pacedSleepStreak = 0;
    uint64_t framePeriod = 0;
    uint64_t frameDeadline = 0;
    uint64_t frameEndPrevious = 0;
    // The monotonic clock in nanoseconds and a sleep of nanoseconds the pacing uses.
    uint64_t (*nanosecondsGet)() = nullptr;
    void (*nanosecondsSleep)(uint64_t duration) = nullptr;

    // Paces the frame that just swapped (PostDraw calls it): nothing without vertical sync asked
    // for; otherwise the timer's grid, or the check that accepted vertical sync really waits.
    void FramePace();

private:
    void ActiveSet(bool activeNew);
    // Hides the system pointer and holds it in the window (relative mode), or shows and frees it.
    void PointerHold(bool hold);
    // Switches to the best mode or takes the desktop full screen; fatal failures name caller.
    void FullScreenEnter(const char* captureMessage);
    void FullScreenLeave();
};
} // namespace Velmora
