#include "Platform/Alert.h"

#include "AlertText.h"
#include "Debug.h"

#include <SDL.h>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <pthread.h>
#include <sys/prctl.h>
#include <unistd.h>

namespace Velmora
{
namespace
{
// The message box's font, as wide and as tall as its glyphs and lines may be: the box does not
// wrap, so its text is wrapped to three quarters of the screen in these, and at most to lines of
// TEXT_COLUMNS_MAX characters, which read well.
const int GLYPH_WIDTH_MAX = 9;
const int LINE_HEIGHT_MAX = 18;
const int TEXT_COLUMNS_MAX = 80;
// The screen assumed when the video system cannot tell.
const int SCREEN_WIDTH_DEFAULT = 1024;
const int SCREEN_HEIGHT_DEFAULT = 768;
// Room for a whole report ("Error -- " and 2047 bytes) with its line ends and the cut mark.
const size_t BOX_TEXT_SIZE = 4096;

volatile std::sig_atomic_t alertShowing = 0;
pid_t alertParent = 0;

// A child forked to show the message box ends with the program: the program may be ended by a
// signal while it waits for the box.
void AlertChildTie()
{
    if (!alertShowing)
    {
        return;
    }
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    if (getppid() != alertParent)
    {
        _exit(1);
    }
}

bool standardErrorKept = false;

bool EnvironmentSetCheck(const char* name)
{
    const char* value = getenv(name);
    return value && value[0];
}

// A display a message box can appear on: the video system runs on a window system, or, before it
// runs, the environment names an X or Wayland display and no headless video driver is chosen.
bool DisplayAvailableCheck()
{
    if (SDL_WasInit(SDL_INIT_VIDEO))
    {
        const char* driver = SDL_GetCurrentVideoDriver();
        return driver && (strcmp(driver, "x11") == 0 || strcmp(driver, "wayland") == 0);
    }
    const char* driver = getenv("SDL_VIDEODRIVER");
    if (driver && (strcmp(driver, "offscreen") == 0 || strcmp(driver, "dummy") == 0))
    {
        return false;
    }
    return EnvironmentSetCheck("DISPLAY") || EnvironmentSetCheck("WAYLAND_DISPLAY");
}

void AlertStandardErrorShow(const char* text)
{
    fputs(text, stderr);
    size_t length = strlen(text);
    if (length == 0 || text[length - 1] != '\n')
    {
        fputc('\n', stderr);
    }
    fflush(stderr);
}

// The report as the player reads it in the box, wrapped to the desktop the box appears on (the
// full-screen mode is left before an alert).
void AlertBoxTextMake(const char* text, char* buffer, size_t bufferSize)
{
    int width = SCREEN_WIDTH_DEFAULT;
    int height = SCREEN_HEIGHT_DEFAULT;
    SDL_DisplayMode mode;
    if (SDL_WasInit(SDL_INIT_VIDEO) && SDL_GetDesktopDisplayMode(0, &mode) == 0 && mode.w > 0 && mode.h > 0)
    {
        width = mode.w;
        height = mode.h;
    }
    int columns = width * 3 / 4 / GLYPH_WIDTH_MAX;
    if (columns > TEXT_COLUMNS_MAX)
    {
        columns = TEXT_COLUMNS_MAX;
    }
    AlertText::Format(text, columns, height * 3 / 4 / LINE_HEIGHT_MAX, buffer, bufferSize);
}

void AlertShow(const char* text, bool error)
{
    if (AlertsToStandardErrorCheck())
    {
        AlertStandardErrorShow(text);
        return;
    }
    char boxText[BOX_TEXT_SIZE];
    AlertBoxTextMake(text, boxText, sizeof(boxText));
    Uint32 flags = error ? SDL_MESSAGEBOX_ERROR : SDL_MESSAGEBOX_WARNING;
    alertParent = getpid();
    alertShowing = 1;
    const int shown = SDL_ShowSimpleMessageBox(flags, error ? "Error" : "Warning", boxText, nullptr);
    alertShowing = 0;
    if (shown != 0)
    {
        // No message system after all: the text still reaches someone.
        AlertStandardErrorShow(text);
    }
}
} // namespace

bool AlertsToStandardErrorCheck()
{
    const char* mode = getenv("VELMORA_ALERTS");
    if (mode && strcmp(mode, "stderr") == 0)
    {
        return true;
    }
    return !DisplayAvailableCheck();
}

bool AlertShowingCheck()
{
    return alertShowing != 0;
}

void AlertsInstall()
{
    static bool childTied = false;
    if (!childTied)
    {
        pthread_atfork(nullptr, nullptr, AlertChildTie);
        childTied = true;
    }
    if (!standardErrorKept)
    {
        DebugAlertSet(AlertShow);
    }
}

void AlertsStandardErrorKeep()
{
    standardErrorKept = true;
    DebugAlertSet(nullptr);
}
} // namespace Velmora
