#pragma once
// Feeds the one keyboard state from the window system's key events. The platform layer turns
// its events into KeyboardEvent records; the application passes every drained window-system
// event to EventNotify and calls Update once per frame while it has focus. Main thread only.

#include "KeyboardCommon.h"

namespace Velmora
{
// One key event in the platform-neutral form.
struct KeyboardEvent
{
    enum Type
    {
        KEY_DOWN = 10,
        KEY_UP = 11,
        // A modifier key went down or up: only the modifier flags count.
        MODIFIERS_CHANGE = 12,
        // Text typed (no key state or modifier change).
        TEXT = 13
    };
    // Bits of modifierFlags.
    enum
    {
        MODIFIER_CAPS_LOCK = 1 << 16,
        MODIFIER_SHIFT = 1 << 17,
        MODIFIER_CONTROL = 1 << 18,
        MODIFIER_OPTION = 1 << 19,
        MODIFIER_COMMAND = 1 << 20
    };

    Type type = KEY_DOWN;
    // A key-down made by the key's auto-repeat while it is held.
    bool repeat = false;
    // A macOS virtual key code; codes of 256 or more are ignored.
    unsigned keyCode = 0;
    unsigned modifierFlags = 0;
    // The characters of a key-down or text event as code points (none when the count is 0).
    const unsigned* characters = nullptr;
    int characterCount = 0;
};

class KeyboardManager
{
public:
    KeyboardManager() {}

    // Sets up the keyboard and marks a hardware keyboard present.
    void Init();
    void Deinit();
    // Starts a frame: the pending key states become current and the characters typed since the
    // last update become typedCharacters.
    void Update();

    // Takes one window-system event (on Linux an SDL_Event*); events that are not key or text
    // events are ignored. Implemented by the platform layer.
    void EventNotify(void* event);
    // Takes one key event while the screen has focus (ScreenCommon::OSFocusCountGet above 0);
    // ignored otherwise. Key codes of 256 or
    // more change no key state. An event whose characters do not all fit in what remains of the
    // 256 slots of the frame contributes none of them (its key states still change). Each typed
    // character keeps the key that typed it: a key-down's own, or, for a text event, the last
    // key-down's while that key has not been released.
    void KeyboardEventNotify(const KeyboardEvent& event);

    // Set or clear the key in the pending state; codes of 256 or more are ignored.
    void KeyDown(unsigned short key);
    void KeyUp(unsigned short key);

    static KeyboardCommon keyboard;
    static KeyboardManager instance;

private:
    // Notes the key that the following text events belong to.
    void TextKeyFollow(const KeyboardEvent& event);

    // The last key-down (its code, -1 for none) and whether it was an auto-repeat: the text events
    // that follow a key-down were typed by it.
    int textKey = -1;
    bool textKeyRepeat = false;
};
} // namespace Velmora
