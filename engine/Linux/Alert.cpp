#include "Platform/Alert.h"

#include "Debug.h"

#include <SDL.h>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace Velmora
{
namespace
{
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

void AlertShow(const char* text, bool error)
{
    if (AlertsToStandardErrorCheck())
    {
        AlertStandardErrorShow(text);
        return;
    }
    Uint32 flags = error ? SDL_MESSAGEBOX_ERROR : SDL_MESSAGEBOX_WARNING;
    if (SDL_ShowSimpleMessageBox(flags, error ? "Error" : "Warning", text, nullptr) != 0)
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

void AlertsInstall()
{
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
