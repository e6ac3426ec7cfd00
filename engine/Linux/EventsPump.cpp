/*
 * Empties SDL's queue, showing each event to the keyboard, the mice and the screen in turn.
 */
#include "Linux/EventsPump.h"

#include "KeyboardManager.h"
#include "Linux/Screen.h"
#include "MouseManagerManyMouse.h"

#include <SDL.h>

namespace Velmora
{
bool PlatformEventsPump()
{
    bool quitRequested = false;
    SDL_Event event;
    while (SDL_PollEvent(&event))
    {
        KeyboardManager::instance.EventNotify(&event);
        MouseManagerManyMouse::instance.EventNotify(&event);
        Screen::instance.EventNotify(&event);
        if (event.type == SDL_QUIT)
        {
            // Only noted here, so events queued behind the quit still reach all three.
            quitRequested = true;
        }
    }
    return quitRequested;
}
} // namespace Velmora
