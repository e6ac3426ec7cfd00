// The keyboard's intake of SDL events.

#include "KeyboardManager.h"

#include "Linux/KeyboardTranslation.h"

#include <SDL.h>

namespace Velmora
{
void KeyboardManager::EventNotify(void* event)
{
    if (!event)
    {
        return;
    }
    KeyboardEventTranslation translation;
    if (KeyboardEventTranslate(*static_cast<const SDL_Event*>(event), &translation))
    {
        KeyboardEventNotify(translation.event);
    }
}
} // namespace Velmora
