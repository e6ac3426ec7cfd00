#pragma once
// Turns SDL key and text events into the keyboard's events: each key of a PC keyboard becomes
// the macOS virtual key code of the key in the same place. Main thread only.

#include "KeyboardManager.h"

union SDL_Event;

namespace Velmora
{
// The macOS virtual key code of the key with the given SDL scancode, or -1 when it has none.
int KeyCodeFromScancodeGet(int scancode);

// Room for the characters of one translated event (SDL's text events hold at most 31 bytes).
struct KeyboardEventTranslation
{
    KeyboardEvent event;
    unsigned characters[32];
};

// Fills translation from a key-down, key-up or text-input event; false for any other event and
// for keys without a code. Modifier keys (shift, control, option, command, caps lock) give
// modifier changes; Backspace gives the character 127 and Return and keypad Enter 13; typed
// text gives its code points. A key-down of the key's auto-repeat is marked as a repeat.
bool KeyboardEventTranslate(const SDL_Event& sdlEvent, KeyboardEventTranslation* translation);
} // namespace Velmora
