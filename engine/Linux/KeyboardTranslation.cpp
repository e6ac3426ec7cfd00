/*
 * Maps SDL scancodes to key codes through a fixed table and builds at most one keyboard event from
 * each SDL event. KeyboardEventTranslate resets the caller's structure, then takes one of three
 * paths: text is decoded to code points, modifier keys become modifier changes, and other keys
 * become key-down or key-up events. The event points into the character array of the same
 * structure, so that structure must outlive the event's use, and a plain copy of it still points
 * at the original's array. Nothing is remembered between calls.
 */
#include "Linux/KeyboardTranslation.h"

#include "UTF8.h"

#include <SDL.h>

namespace Velmora
{
namespace
{
// One row of the table below. Several scancodes may share a key code, as Print Screen and F13
// share 105, but a second row for the same scancode would never be reached, because the search
// stops at the first match.
struct ScancodeKeyCode
{
    SDL_Scancode scancode;
    int keyCode;
};

// By position on the keyboard: the macOS key in the place of each PC key.
const ScancodeKeyCode SCANCODE_KEY_CODES[] = {
    {SDL_SCANCODE_A, 0},
    {SDL_SCANCODE_S, 1},
    {SDL_SCANCODE_D, 2},
    {SDL_SCANCODE_F, 3},
    {SDL_SCANCODE_H, 4},
    {SDL_SCANCODE_G, 5},
    {SDL_SCANCODE_Z, 6},
    {SDL_SCANCODE_X, 7},
    {SDL_SCANCODE_C, 8},
    {SDL_SCANCODE_V, 9},
    {SDL_SCANCODE_NONUSBACKSLASH, 10},
    {SDL_SCANCODE_B, 11},
    {SDL_SCANCODE_Q, 12},
    {SDL_SCANCODE_W, 13},
    {SDL_SCANCODE_E, 14},
    {SDL_SCANCODE_R, 15},
    {SDL_SCANCODE_Y, 16},
    {SDL_SCANCODE_T, 17},
    {SDL_SCANCODE_1, 18},
    {SDL_SCANCODE_2, 19},
    {SDL_SCANCODE_3, 20},
    {SDL_SCANCODE_4, 21},
    {SDL_SCANCODE_6, 22},
    {SDL_SCANCODE_5, 23},
    {SDL_SCANCODE_EQUALS, 24},
    {SDL_SCANCODE_9, 25},
    {SDL_SCANCODE_7, 26},
    {SDL_SCANCODE_MINUS, 27},
    {SDL_SCANCODE_8, 28},
    {SDL_SCANCODE_0, 29},
    {SDL_SCANCODE_RIGHTBRACKET, 30},
    {SDL_SCANCODE_O, 31},
    {SDL_SCANCODE_U, 32},
    {SDL_SCANCODE_LEFTBRACKET, 33},
    {SDL_SCANCODE_I, 34},
    {SDL_SCANCODE_P, 35},
    {SDL_SCANCODE_RETURN, 36},
    {SDL_SCANCODE_L, 37},
    {SDL_SCANCODE_J, 38},
    {SDL_SCANCODE_APOSTROPHE, 39},
    {SDL_SCANCODE_K, 40},
    {SDL_SCANCODE_SEMICOLON, 41},
    {SDL_SCANCODE_BACKSLASH, 42},
    {SDL_SCANCODE_NONUSHASH, 42},
    {SDL_SCANCODE_COMMA, 43},
    {SDL_SCANCODE_SLASH, 44},
    {SDL_SCANCODE_N, 45},
    {SDL_SCANCODE_M, 46},
    {SDL_SCANCODE_PERIOD, 47},
    {SDL_SCANCODE_TAB, 48},
    {SDL_SCANCODE_SPACE, 49},
    {SDL_SCANCODE_GRAVE, 50},
    {SDL_SCANCODE_BACKSPACE, 51},
    {SDL_SCANCODE_ESCAPE, 53},
    {SDL_SCANCODE_RGUI, 54},
    {SDL_SCANCODE_LGUI, 55},
    {SDL_SCANCODE_LSHIFT, 56},
    {SDL_SCANCODE_CAPSLOCK, 57},
    {SDL_SCANCODE_LALT, 58},
    {SDL_SCANCODE_LCTRL, 59},
    {SDL_SCANCODE_RSHIFT, 60},
    {SDL_SCANCODE_RALT, 61},
    {SDL_SCANCODE_RCTRL, 62},
    {SDL_SCANCODE_F17, 64},
    {SDL_SCANCODE_KP_PERIOD, 65},
    {SDL_SCANCODE_KP_MULTIPLY, 67},
    {SDL_SCANCODE_KP_PLUS, 69},
    {SDL_SCANCODE_NUMLOCKCLEAR, 71},
    {SDL_SCANCODE_VOLUMEUP, 72},
    {SDL_SCANCODE_VOLUMEDOWN, 73},
    {SDL_SCANCODE_MUTE, 74},
    {SDL_SCANCODE_KP_DIVIDE, 75},
    {SDL_SCANCODE_KP_ENTER, 76},
    {SDL_SCANCODE_KP_MINUS, 78},
    {SDL_SCANCODE_F18, 79},
    {SDL_SCANCODE_F19, 80},
    {SDL_SCANCODE_KP_EQUALS, 81},
    {SDL_SCANCODE_KP_0, 82},
    {SDL_SCANCODE_KP_1, 83},
    {SDL_SCANCODE_KP_2, 84},
    {SDL_SCANCODE_KP_3, 85},
    {SDL_SCANCODE_KP_4, 86},
    {SDL_SCANCODE_KP_5, 87},
    {SDL_SCANCODE_KP_6, 88},
    {SDL_SCANCODE_KP_7, 89},
    {SDL_SCANCODE_F20, 90},
    {SDL_SCANCODE_KP_8, 91},
    {SDL_SCANCODE_KP_9, 92},
    {SDL_SCANCODE_INTERNATIONAL3, 93},
    {SDL_SCANCODE_INTERNATIONAL1, 94},
    {SDL_SCANCODE_KP_COMMA, 95},
    {SDL_SCANCODE_F5, 96},
    {SDL_SCANCODE_F6, 97},
    {SDL_SCANCODE_F7, 98},
    {SDL_SCANCODE_F3, 99},
    {SDL_SCANCODE_F8, 100},
    {SDL_SCANCODE_F9, 101},
    {SDL_SCANCODE_INTERNATIONAL5, 102},
    {SDL_SCANCODE_LANG2, 102},
    {SDL_SCANCODE_F11, 103},
    {SDL_SCANCODE_INTERNATIONAL4, 104},
    {SDL_SCANCODE_LANG1, 104},
    {SDL_SCANCODE_PRINTSCREEN, 105},
    {SDL_SCANCODE_F13, 105},
    {SDL_SCANCODE_F16, 106},
    {SDL_SCANCODE_SCROLLLOCK, 107},
    {SDL_SCANCODE_F14, 107},
    {SDL_SCANCODE_F10, 109},
    {SDL_SCANCODE_APPLICATION, 110},
    {SDL_SCANCODE_F12, 111},
    {SDL_SCANCODE_PAUSE, 113},
    {SDL_SCANCODE_F15, 113},
    {SDL_SCANCODE_INSERT, 114},
    {SDL_SCANCODE_HELP, 114},
    {SDL_SCANCODE_HOME, 115},
    {SDL_SCANCODE_PAGEUP, 116},
    {SDL_SCANCODE_DELETE, 117},
    {SDL_SCANCODE_F4, 118},
    {SDL_SCANCODE_END, 119},
    {SDL_SCANCODE_F2, 120},
    {SDL_SCANCODE_PAGEDOWN, 121},
    {SDL_SCANCODE_F1, 122},
    {SDL_SCANCODE_LEFT, 123},
    {SDL_SCANCODE_RIGHT, 124},
    {SDL_SCANCODE_DOWN, 125},
    {SDL_SCANCODE_UP, 126},
};

// SDL numbers the eight left and right modifiers consecutively, from left control (224) to right
// GUI (231), so a range covers them. Caps Lock (57) lies outside it and needs its own test.
bool ModifierKeyCheck(SDL_Scancode scancode)
{
    return (scancode >= SDL_SCANCODE_LCTRL && scancode <= SDL_SCANCODE_RGUI) ||
           scancode == SDL_SCANCODE_CAPSLOCK;
}

// Each KMOD mask tested here, apart from the one for Caps Lock, joins the left and right bits, so
// either side's key sets the flag: left shift with right control gives MODIFIER_SHIFT and
// MODIFIER_CONTROL. Other bits, such as Num Lock, are dropped.
unsigned ModifierFlagsGet(Uint16 mod)
{
    unsigned flags = 0;
    if (mod & KMOD_CAPS)
    {
        flags |= KeyboardEvent::MODIFIER_CAPS_LOCK;
    }
    if (mod & KMOD_SHIFT)
    {
        flags |= KeyboardEvent::MODIFIER_SHIFT;
    }
    if (mod & KMOD_CTRL)
    {
        flags |= KeyboardEvent::MODIFIER_CONTROL;
    }
    if (mod & KMOD_ALT)
    {
        flags |= KeyboardEvent::MODIFIER_OPTION;
    }
    if (mod & KMOD_GUI)
    {
        flags |= KeyboardEvent::MODIFIER_COMMAND;
    }
    return flags;
}
} // namespace

// Searches the table from the top. Zero is a real code, that of the A key, so callers must test
// for a negative result and not for zero; a scancode without a row, such as F21, gives -1.
int KeyCodeFromScancodeGet(int scancode)
{
    for (const ScancodeKeyCode& pair : SCANCODE_KEY_CODES)
    {
        if (pair.scancode == scancode)
        {
            return pair.keyCode;
        }
    }
    return -1;
}

bool KeyboardEventTranslate(const SDL_Event& sdlEvent, KeyboardEventTranslation* translation)
{
    KeyboardEvent& event = translation->event;
    event = KeyboardEvent();
    // Set after the reset above, which would otherwise wipe the pointer. The array itself is not
    // cleared, so entries from characterCount on may be left over from an earlier call.
    event.characters = translation->characters;
    if (sdlEvent.type == SDL_TEXTINPUT)
    {
        event.type = KeyboardEvent::TEXT;
        const char* text = sdlEvent.text.text;
        // The array's element count, 32, and not its size in bytes.
        const int capacity =
            static_cast<int>(sizeof(translation->characters) / sizeof(translation->characters[0]));
        int offset = 0;
        while (text[offset] != 0 && event.characterCount < capacity)
        {
            unsigned code = 0;
            // The offset counts bytes while characterCount counts code points: an é stored as the
            // two bytes C3 A9 fills one entry with 233 and moves the offset by 2.
            int length = UTF8CharacterToUnicode(&code, text + offset);
            // Without this stop, a length of zero would decode the same bytes again until the
            // array was full. Characters decoded before this point are still delivered.
            if (length <= 0)
            {
                break;
            }
            translation->characters[event.characterCount++] = code;
            offset += length;
        }
        // Empty text, or text whose first character cannot be decoded, gives no event.
        return event.characterCount > 0;
    }
    if (sdlEvent.type != SDL_KEYDOWN && sdlEvent.type != SDL_KEYUP)
    {
        return false;
    }
    const SDL_Scancode scancode = sdlEvent.key.keysym.scancode;
    const int keyCode = KeyCodeFromScancodeGet(scancode);
    // Keys without a code end here, whether pressed or released, so they never reach the modifier
    // test.
    if (keyCode < 0)
    {
        return false;
    }
    const bool down = sdlEvent.type == SDL_KEYDOWN;
    event.keyCode = static_cast<unsigned>(keyCode);
    event.modifierFlags = ModifierFlagsGet(sdlEvent.key.keysym.mod);
    if (ModifierKeyCheck(scancode))
    {
        // Pressing and releasing a modifier both give this type, and down is not passed on: the
        // receiver has only keyCode and modifierFlags to tell them apart.
        event.type = KeyboardEvent::MODIFIERS_CHANGE;
        return true;
    }
    event.type = down ? KeyboardEvent::KEY_DOWN : KeyboardEvent::KEY_UP;
    // SDL's repeat mark is taken for key-downs alone, so a key-up is never marked as a repeat.
    event.repeat = down && sdlEvent.key.repeat != 0;
    if (down)
    {
        // Text input leaves out control characters; the keys that edit text bring their own.
        if (scancode == SDL_SCANCODE_BACKSPACE)
        {
            translation->characters[event.characterCount++] = 127;
        }
        else if (scancode == SDL_SCANCODE_RETURN || scancode == SDL_SCANCODE_KP_ENTER)
        {
            translation->characters[event.characterCount++] = 13;
        }
    }
    return true;
}
} // namespace Velmora
