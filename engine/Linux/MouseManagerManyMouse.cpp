// The window system's pointer as seen by SDL, for when no raw-input driver can start.

#include "MouseManagerManyMouse.h"

#include <SDL.h>

namespace Velmora
{
namespace
{
// Every event carries the same zero in its second field, because SDL's pointer is reported here as
// one mouse.
void PointerEventQueue(int type, unsigned item, int value)
{
    ManyMouseEvent event = {type, 0, item, value, 0, 0};
    MouseManagerManyMouse::instance.PointerEventNotify(event);
}
} // namespace

void MouseManagerManyMouse::EventNotify(void* event)
{
    if (!event)
    {
        return;
    }
    const SDL_Event& sdlEvent = *static_cast<const SDL_Event*>(event);
    switch (sdlEvent.type)
    {
        case SDL_MOUSEMOTION:
            // One SDL motion covers both axes, so it can produce two events, x first; an axis that
            // did not move produces none.
            if (sdlEvent.motion.xrel != 0)
            {
                PointerEventQueue(MANY_MOUSE_EVENT_RELATIVE_MOTION, 0, sdlEvent.motion.xrel);
            }
            if (sdlEvent.motion.yrel != 0)
            {
                PointerEventQueue(MANY_MOUSE_EVENT_RELATIVE_MOTION, 1, sdlEvent.motion.yrel);
            }
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
        {
            // SDL counts left, middle, right, then the side buttons.
            static const unsigned ITEMS[] = {0, 2, 1, 3, 4};
            unsigned button = sdlEvent.button.button;
            // Guards the table: button 0 would wrap round as an unsigned index, and buttons above
            // 5 lie past its end.
            if (button >= 1 && button <= 5)
            {
                PointerEventQueue(MANY_MOUSE_EVENT_BUTTON, ITEMS[button - 1],
                                  sdlEvent.type == SDL_MOUSEBUTTONDOWN ? 1 : 0);
            }
            break;
        }
        case SDL_MOUSEWHEEL:
        {
            int steps = sdlEvent.wheel.y;
            // Flipped scrolling reports the opposite sign, so a y of -1 becomes 1 and the steps
            // keep one meaning under either setting.
            if (sdlEvent.wheel.direction == SDL_MOUSEWHEEL_FLIPPED)
            {
                steps = -steps;
            }
            if (steps != 0)
            {
                PointerEventQueue(MANY_MOUSE_EVENT_SCROLL, 0, steps);
            }
            break;
        }
        default:
            break;
    }
}
} // namespace Velmora
