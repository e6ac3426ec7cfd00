#include <epoxy/gl.h>

#include "Platform/Screen.h"

#include "Bitmap.h"
#include "BitmapLoaderPNG.h"
#include "BitmapManagerDefault.h"
#include "Debug.h"
#include "File.h"
#include "FileManager.h"
#include "FileManagerStdio.h"
#include "KeyboardManager.h"
#include "Platform/Alert.h"
#include "Platform/FrameChannel.h"
#include "UTF8.h"

#include <SDL.h>
#include <cstdlib>
#include <cstring>
#include <ctime>

namespace Velmora
{
namespace
{
const int DISPLAY_INDEX = 0;
const int REFRESH_RATE_DEFAULT = 60;
const int SCREENSHOT_NUMBER_COUNT = 10000;
// A frame that took less than this share of the period was not held back by vertical sync.
const uint64_t VSYNC_MINIMUM_SHARE_PERCENT = 75;
// Frames in a row that vertical sync did not hold back before the timer takes over.
const int VSYNC_SLEEP_STREAK_MAX = 8;

SDL_Window* window = nullptr;
SDL_GLContext context = nullptr;
// The modes the main display lists, kept for the handles of DisplayModesGet.
SDL_DisplayMode displayModes[256];
Screen::PlatformDisplayMode platformModes[256];
// The desktop's mode, the one a switch away from it restores.
SDL_DisplayMode desktopMode;

uint64_t NanosecondsGet()
{
    timespec time;
    clock_gettime(CLOCK_MONOTONIC, &time);
    return static_cast<uint64_t>(time.tv_sec) * 1000000000ull + static_cast<uint64_t>(time.tv_nsec);
}

void NanosecondsSleep(uint64_t duration)
{
    timespec time;
    time.tv_sec = static_cast<time_t>(duration / 1000000000ull);
    time.tv_nsec = static_cast<long>(duration % 1000000000ull);
    while (nanosleep(&time, &time) != 0)
    {
    }
}

// The video driver SDL fell back to when it shows nothing (no window system reached) and the
// environment did not ask for it; null otherwise.
const char* HeadlessFallbackGet()
{
    const char* driver = SDL_GetCurrentVideoDriver();
    if (!driver || (strcmp(driver, "offscreen") != 0 && strcmp(driver, "dummy") != 0))
    {
        return nullptr;
    }
    const char* asked = getenv("SDL_VIDEODRIVER");
    const size_t length = strlen(driver);
    for (const char* name = asked; name && *name; name += strcspn(name, ","), name += *name == ',')
    {
        if (strncmp(name, driver, length) == 0 && (name[length] == 0 || name[length] == ','))
        {
            return nullptr;
        }
    }
    return driver;
}

void PreOSDialogHook()
{
    Screen::instance.PreOSDialog();
}

void PostOSDialogHook()
{
    Screen::instance.PostOSDialog();
}
} // namespace

Screen Screen::instance;

// ---- Set-up ---------------------------------------------------------------------------------

Screen::Screen()
{
    gameSize = Point2<int>(1024, 768);
    nanosecondsGet = NanosecondsGet;
    nanosecondsSleep = NanosecondsSleep;
}

bool Screen::Init(ScreenParameters* parameters)
{
    QUIB_ASSERT(parameters);
    // An alert hook already in place (a test's, for one) stays.
    if (!DebugAlertGet())
    {
        AlertsInstall();
    }
    ScreenCommon::Init(parameters->heapID, parameters->graphicsPath, nullptr);
    osFocusCount = 0;
    active = false;
    drawing = false;

    gameSize = parameters->gameSize;
    fullScreen = parameters->fullScreen;
    aspectRatioCompensation = parameters->aspectRatioCompensation;
    screenshotKeyCode = parameters->screenshotKeyCode;
    vsync = parameters->vsync;
    pointerHeldWhileFocused = parameters->pointerHeldWhileFocused;

    // The video system stays up until the process ends: shutting it down unloads the software
    // OpenGL driver, which leaves blocks behind that the leak checker reports.
    if (!SDL_WasInit(SDL_INIT_VIDEO) && SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
    {
        ErrorPrintf("Screen -- Failed to open the display.  error: %s\n", SDL_GetError());
    }
    if (const char* fallback = HeadlessFallbackGet())
    {
        const char* display = getenv("DISPLAY");
        ErrorPrintf("Screen -- Failed to open the display %s%s%s.  error: no window system answered (video "
                    "driver \"%s\")\n",
                    display ? "\"" : "", display ? display : "(DISPLAY is not set)", display ? "\"" : "",
                    fallback);
    }
    desktopSizeKnown = false;
    desktopSize = DesktopSizeGet();
    savedDisplayMode = nullptr;

    SDL_GL_ResetAttributes();
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 16);

    const char* title = parameters->windowTitle ? parameters->windowTitle : "";
    if (fullScreen)
    {
        // At the display's origin: without a window manager nobody moves a full-screen window
        // there, and a centred one would hang over the right and bottom edges.
        SDL_Rect bounds = {0, 0, 0, 0};
        SDL_GetDisplayBounds(DISPLAY_INDEX, &bounds);
        window = SDL_CreateWindow(title, bounds.x, bounds.y, gameSize.x, gameSize.y,
                                  SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
        if (!window)
        {
            ErrorPrintf("Screen -- Failed to create pixel format.\n");
        }
        FullScreenEnter("Screen -- Failed to capture display.  error code: %d\n");
        SDL_ShowWindow(window);
        SDL_GL_GetDrawableSize(window, &frameBufferSize.x, &frameBufferSize.y);
        DebugPrintf("Running in fullscreen at %dx%d\n", frameBufferSize.x, frameBufferSize.y);
    }
    else
    {
        int x = (desktopSize.x - gameSize.x) / 2;
        int y = (desktopSize.y - gameSize.y) / 2;
        window = SDL_CreateWindow(title, x, y, gameSize.x, gameSize.y, SDL_WINDOW_OPENGL | SDL_WINDOW_SHOWN);
        if (!window)
        {
            ErrorPrintf("Screen -- Failed to create pixel format.\n");
        }
        frameBufferSize = gameSize;
    }

    context = SDL_GL_CreateContext(window);
    if (!context)
    {
        SDL_DestroyWindow(window);
        window = nullptr;
        ErrorPrintf("Screen -- Failed to create OpenGL context.\n");
    }
    SDL_GL_MakeCurrent(window, context);

    vsyncAccepted = SDL_GL_SetSwapInterval(vsync ? 1 : 0) == 0;
    pacedByTimer = vsync && !vsyncAccepted;
    pacedSleepStreak = 0;
    SDL_DisplayMode mode;
    int refreshRate = 0;
    int displayIndex = SDL_GetWindowDisplayIndex(window);
    if (SDL_GetCurrentDisplayMode(displayIndex < 0 ? DISPLAY_INDEX : displayIndex, &mode) == 0)
    {
        refreshRate = mode.refresh_rate;
    }
    if (refreshRate <= 0)
    {
        refreshRate = REFRESH_RATE_DEFAULT;
    }
    framePeriod = 1000000000ull / static_cast<uint64_t>(refreshRate);
    frameDeadline = 0;
    frameEndPrevious = 0;

    OpenGLInit();
    DebugDialogHooksSet(PreOSDialogHook, PostOSDialogHook);

    // Without a window manager nobody gives the window focus: ask for it. The gain arrives as a
    // window event with the first events the application drains.
    SDL_RaiseWindow(window);
    SDL_SetWindowInputFocus(window);
    return true;
}

void Screen::Deinit()
{
    DebugDialogHooksSet(nullptr, nullptr);
    if (context)
    {
        OpenGLDeinit();
        SDL_GL_MakeCurrent(window, nullptr);
        SDL_GL_DeleteContext(context);
        context = nullptr;
    }
    if (window)
    {
        if (active && pointerHeldWhileFocused)
        {
            PointerHold(false);
        }
        if (fullScreen)
        {
            FullScreenLeave();
        }
        SDL_DestroyWindow(window);
        window = nullptr;
    }
    savedDisplayMode = nullptr;
    active = false;
    drawing = false;
    ScreenCommon::Deinit();
}

// ---- Frames and pacing ----------------------------------------------------------------------

void Screen::PreDraw()
{
    ScreenOpenGL::PreDraw();
}

void Screen::PostDraw()
{
    ScreenOpenGL::PostDraw();
    // Read before the swap: the back buffer is undefined after it.
    const KeyboardCommon& keyboard = KeyboardManager::keyboard;
    if (keyboard.keysCurrent && keyboard.KeyJustPressed(screenshotKeyCode))
    {
        if (theFilesPersistence)
        {
            ScreenshotSave(nullptr, theFilesPersistence);
        }
        else
        {
            FileManagerStdio::PersistenceMissingWarn();
        }
    }
    if (window)
    {
        SDL_GL_SwapWindow(window);
    }
    FramePace();
}

void Screen::FramePace()
{
    if (!vsync)
    {
        return;
    }
    uint64_t now = nanosecondsGet();
    if (pacedByTimer)
    {
        // As vertical sync would: the frame waits for the first grid point not before now.
        if (frameDeadline == 0 || framePeriod == 0)
        {
            frameDeadline = now;
        }
        else if (now > frameDeadline)
        {
            const uint64_t periodsLate = (now - frameDeadline + framePeriod - 1) / framePeriod;
            frameDeadline += periodsLate * framePeriod;
        }
        if (now < frameDeadline)
        {
            nanosecondsSleep(frameDeadline - now);
        }
        frameDeadline += framePeriod;
        return;
    }
    // Vertical sync accepted: it should hold every frame back for about a period. A driver that
    // accepts it but does not wait is found out and paced by the timer instead.
    uint64_t minimum = framePeriod * VSYNC_MINIMUM_SHARE_PERCENT / 100;
    if (frameEndPrevious != 0 && now - frameEndPrevious < minimum)
    {
        nanosecondsSleep(minimum - (now - frameEndPrevious));
        now = nanosecondsGet();
        if (++pacedSleepStreak >= VSYNC_SLEEP_STREAK_MAX)
        {
            pacedByTimer = true;
            frameDeadline = 0;
        }
    }
    else
    {
        pacedSleepStreak = 0;
    }
    frameEndPrevious = now;
}

// ---- Screenshots ----------------------------------------------------------------------------

bool Screen::ScreenshotNameGet(FileManager* files, char* name, unsigned long nameSize, int* number)
{
    char candidate[260];
    for (int index = 0; index < SCREENSHOT_NUMBER_COUNT; ++index)
    {
        UTF8Snprintf(candidate, sizeof(candidate), "Snap%04d.png", index);
        if (!files->FileCheck(candidate))
        {
            const bool named = UTF8Strncpy(name, candidate, nameSize);
            if (named && number)
            {
                *number = index;
            }
            return named;
        }
    }
    return false;
}

void Screen::ScreenshotSave(const char* name, FileManager* fileManager)
{
    QUIB_ASSERT(fileManager);
    char fileName[260];
    if (name)
    {
        if (!UTF8Snprintf(fileName, sizeof(fileName), "%s.png", name))
        {
            return;
        }
    }
    else
    {
        int number = 0;
        if (!ScreenshotNameGet(fileManager, fileName, sizeof(fileName), &number))
        {
            WarningPrintf("Screen::ScreenshotSave -- no free screenshot number left.\n");
            return;
        }
        // Known before the file shows: a test reads the frame once it has read the picture.
        FrameChannel::instance.ShotMade(number);
    }
    Bitmap* screenCopy = BitmapManagerDefault::instance.BitmapCreate(Bitmap::RGB8, HEAP_TEMP);
    screenCopy->Allocate(frameBufferSize, Bitmap::RGB8, theAllocatorHeaps[HEAP_TEMP]);
    ScreenshotCopy(screenCopy);
    File* file = fileManager->Open(fileName, FileManager::OPEN_WRITE, HEAP_TEMP);
    if (file)
    {
        BitmapLoaderPNG::instance.Save(screenCopy, file, HEAP_TEMP);
        fileManager->Close(file);
    }
    BitmapManagerDefault::instance.Unload(screenCopy);
}

// ---- Window, full screen and dialogs --------------------------------------------------------

void* Screen::WindowGet() const
{
    return fullScreen ? nullptr : window;
}

void Screen::FullScreenEnter(const char* captureMessage)
{
    DisplayMode mode;
    if (BestDisplayModeGet(&mode))
    {
        SDL_GetDesktopDisplayMode(DISPLAY_INDEX, &desktopMode);
        savedDisplayMode = &desktopMode;
        SDL_DisplayMode* chosen = static_cast<SDL_DisplayMode*>(mode.mode);
        int result = SDL_SetWindowDisplayMode(window, chosen);
        if (result == 0)
        {
            SDL_SetWindowSize(window, chosen->w, chosen->h);
            result = SDL_SetWindowFullscreen(window, SDL_WINDOW_FULLSCREEN);
        }
        if (result != 0)
        {
            savedDisplayMode = nullptr;
            ErrorPrintf("Screen -- Failed to change resultion.  error code: %d\n", result);
        }
        return;
    }
    // No mode to switch to: full screen in the desktop's own mode.
    int result = SDL_SetWindowFullscreen(window, SDL_WINDOW_FULLSCREEN_DESKTOP);
    if (result != 0)
    {
        ErrorPrintf(captureMessage, result);
    }
}

void Screen::FullScreenLeave()
{
    // Leaving full screen puts the desktop's mode back.
    SDL_SetWindowFullscreen(window, 0);
    savedDisplayMode = nullptr;
}

void Screen::PreOSDialog()
{
    if (fullScreen && window)
    {
        FullScreenLeave();
    }
}

void Screen::PostOSDialog()
{
    if (fullScreen && window && context)
    {
        FullScreenEnter("Screen::PostOSDialog -- Failed to capture display.  error code: %d\n");
    }
}

void Screen::DisplayModesFilter(PlatformDisplayMode* available, int count, int refreshRate,
                                Table<DisplayMode>* modes)
{
    for (int i = 0; i < count; ++i)
    {
        PlatformDisplayMode& candidate = available[i];
        // An unknown desktop rate (0) cannot be matched: every rate is taken then.
        if ((refreshRate != 0 && candidate.refreshRate != refreshRate) || candidate.bytesPerPixel != 4)
        {
            continue;
        }
        // The platform reports no stretched modes, so the first of each size is kept.
        bool known = false;
        for (int j = 0; j < modes->SizeGet(); ++j)
        {
            if ((*modes)[j].width == candidate.width && (*modes)[j].height == candidate.height)
            {
                known = true;
                break;
            }
        }
        if (!known)
        {
            DisplayMode mode = {&candidate, candidate.width, candidate.height};
            modes->Add(mode);
        }
    }
}

// ---- Display modes and focus ----------------------------------------------------------------

void Screen::DisplayModesGet(Table<DisplayMode>* modes)
{
    SDL_DisplayMode current;
    if (SDL_GetDesktopDisplayMode(DISPLAY_INDEX, &current) != 0)
    {
        return;
    }
    int count = SDL_GetNumDisplayModes(DISPLAY_INDEX);
    const int capacity = static_cast<int>(sizeof(displayModes) / sizeof(displayModes[0]));
    if (count > capacity)
    {
        count = capacity;
    }
    int listed = 0;
    for (int i = 0; i < count; ++i)
    {
        if (SDL_GetDisplayMode(DISPLAY_INDEX, i, &displayModes[listed]) != 0)
        {
            continue;
        }
        const SDL_DisplayMode& mode = displayModes[listed];
        platformModes[listed] = {mode.w, mode.h, mode.refresh_rate,
                                 static_cast<int>(SDL_BYTESPERPIXEL(mode.format))};
        ++listed;
    }
    Table<DisplayMode> filtered;
    filtered.allocator = theAllocatorTemp;
    DisplayModesFilter(platformModes, listed, current.refresh_rate, &filtered);
    // Hand out the SDL modes themselves.
    for (int i = 0; i < filtered.SizeGet(); ++i)
    {
        DisplayMode mode = filtered[i];
        mode.mode = &displayModes[static_cast<PlatformDisplayMode*>(mode.mode) - platformModes];
        modes->Add(mode);
    }
    filtered.Deinit();
}

Point2<int> Screen::DesktopSizeGet()
{
    if (!desktopSizeKnown)
    {
        SDL_DisplayMode mode;
        if (SDL_GetDesktopDisplayMode(DISPLAY_INDEX, &mode) == 0)
        {
            desktopSize = Point2<int>(mode.w, mode.h);
            desktopSizeKnown = true;
        }
    }
    return desktopSize;
}

bool Screen::AspectRatioCompensateCheck()
{
    return aspectRatioCompensation == 1 && savedDisplayMode != nullptr;
}

void Screen::ActiveSet(bool activeNew)
{
    if (activeNew == active)
    {
        return;
    }
    active = activeNew;
    if (active)
    {
        if (pointerHeldWhileFocused)
        {
            PointerHold(true);
        }
        OSFocusGain();
    }
    else
    {
        OSFocusLose();
        if (pointerHeldWhileFocused)
        {
            PointerHold(false);
        }
    }
}

void Screen::PointerHold(bool hold)
{
    if (hold)
    {
        int width = 0;
        int height = 0;
        SDL_GetWindowSize(window, &width, &height);
        SDL_WarpMouseInWindow(window, width / 2, height / 2);
    }
    SDL_SetRelativeMouseMode(hold ? SDL_TRUE : SDL_FALSE);
}

void Screen::EventNotify(void* event)
{
    const SDL_Event* sdlEvent = static_cast<const SDL_Event*>(event);
    if (!sdlEvent || sdlEvent->type != SDL_WINDOWEVENT || !window ||
        sdlEvent->window.windowID != SDL_GetWindowID(window))
    {
        return;
    }
    if (sdlEvent->window.event == SDL_WINDOWEVENT_FOCUS_GAINED)
    {
        ActiveSet(true);
    }
    else if (sdlEvent->window.event == SDL_WINDOWEVENT_FOCUS_LOST)
    {
        ActiveSet(false);
    }
}
} // namespace Velmora
