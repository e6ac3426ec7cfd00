// The window system's events through SDL.

#include "Platform/PlatformEvents.h"

#include "KeyboardManager.h"
#include "MouseManagerManyMouse.h"
#include "Platform/Screen.h"

#include <SDL.h>
#include <csignal>

namespace Velmora
{
// Drains the whole queue even after a quit request, so the events behind it still reach the
// managers. Returns true if a quit was among them.
bool PlatformEventsPump()
{
    if (!SDL_WasInit(SDL_INIT_VIDEO))
    {
        return false;
    }
    bool quitAsked = false;
    SDL_Event event;
    while (SDL_PollEvent(&event))
    {
        KeyboardManager::instance.EventNotify(&event);
        MouseManagerManyMouse::instance.EventNotify(&event);
        Screen::instance.EventNotify(&event);
        if (event.type == SDL_QUIT)
        {
            quitAsked = true;
        }
    }
    return quitAsked;
}

void PlatformEventsWait(int milliseconds)
{
    if (SDL_WasInit(SDL_INIT_VIDEO))
    {
        // With a null event SDL leaves what arrived in the queue, for the next pump to deliver.
        SDL_WaitEventTimeout(nullptr, milliseconds);
    }
}

// The handler runs in signal context, so it may only do async-signal-safe work.
void PlatformTerminateSignalsCatch(void (*handler)(int))
{
    struct sigaction action = {};
    action.sa_handler = handler;
    sigemptyset(&action.sa_mask);
    sigaction(SIGTERM, &action, nullptr);
    sigaction(SIGINT, &action, nullptr);
}
} // namespace Velmora
