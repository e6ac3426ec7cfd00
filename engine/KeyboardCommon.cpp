/*
 * Collects key changes and typed characters as they arrive and publishes them in one go, so that
 * queries give the same answer until the next update. KeyPendingSet and TypedCharacterAdd write to
 * the collecting side, Update moves that to the visible side, and the KeyPressed, KeyJustPressed
 * and KeyJustReleased queries read only the visible side. Init must run before any of these,
 * because the views they use are null until then. A table, searched from the top, translates
 * between key names and codes.
 */
#include "KeyboardCommon.h"

#include "UTF8.h"

#include <cstring>

namespace Velmora
{
// Row order matters because some codes appear twice: 113 is PAUSE and F15, 105 is PRINTSCREEN and
// F13, 107 is F14 and SCROLLLOCK. KeyStringGet(113) gives "PAUSE", while KeyCodeGet("F15") still
// gives 113. Moving such a row changes which name a code is shown with.
const KeyboardStringCodePair KEYBOARD_STRING_CODE_PAIRS[] = {
    {"BACKSPACE", 51},
    {"TAB", 48},
    {"ENTER", 36},
    {"PAUSE", 113},
    {"CAPSLOCK", 57},
    {"ESCAPE", 53},
    {"SPACE", 49},
    {"PAGEUP", 116},
    {"PAGEDOWN", 121},
    {"END", 119},
    {"HOME", 115},
    {"LEFT", 123},
    {"UP", 126},
    {"RIGHT", 124},
    {"DOWN", 125},
    {"PRINTSCREEN", 105},
    {"INSERT", 114},
    {"DELETE", 117},
    {"0", 29},
    {"1", 18},
    {"2", 19},
    {"3", 20},
    {"4", 21},
    {"5", 23},
    {"6", 22},
    {"7", 26},
    {"8", 28},
    {"9", 25},
    {"A", 0},
    {"B", 11},
    {"C", 8},
    {"D", 2},
    {"E", 14},
    {"F", 3},
    {"G", 5},
    {"H", 4},
    {"I", 34},
    {"J", 38},
    {"K", 40},
    {"L", 37},
    {"M", 46},
    {"N", 45},
    {"O", 31},
    {"P", 35},
    {"Q", 12},
    {"R", 15},
    {"S", 1},
    {"T", 17},
    {"U", 32},
    {"V", 9},
    {"W", 13},
    {"X", 7},
    {"Y", 16},
    {"Z", 6},
    {"NUMPAD0", 82},
    {"NUMPAD1", 83},
    {"NUMPAD2", 84},
    {"NUMPAD3", 85},
    {"NUMPAD4", 86},
    {"NUMPAD5", 87},
    {"NUMPAD6", 88},
    {"NUMPAD7", 89},
    {"NUMPAD8", 91},
    {"NUMPAD9", 92},
    {"NUMPAD_MULTIPLY", 67},
    {"NUMPAD_ADD", 69},
    {"NUMPAD_SUBTRACT", 78},
    {"NUMPAD_DECIMAL", 65},
    {"NUMPAD_DIVIDE", 75},
    {"F1", 122},
    {"F2", 120},
    {"F3", 99},
    {"F4", 118},
    {"F5", 96},
    {"F6", 97},
    {"F7", 98},
    {"F8", 100},
    {"F9", 101},
    {"F10", 109},
    {"F11", 103},
    {"F12", 111},
    {"F13", 105},
    {"F14", 107},
    {"F15", 113},
    {"F16", 106},
    {"F17", 64},
    {"F18", 79},
    {"F19", 80},
    {"F20", 90},
    // No key on this platform.
    {"F21", -1},
    {"F22", -1},
    {"F23", -1},
    {"F24", -1},
    {"NUMLOCK", 71},
    {"SCROLLLOCK", 107},
    {"LSHIFT", 56},
    {"RSHIFT", 60},
    {"LCONTROL", 59},
    {"RCONTROL", 62},
    {"LALT", 58},
    {"RALT", 61},
    {"SEMICOLON", 41},
    // The key to the left of Backspace ("=" and "+").
    {"PLUS", 24},
    {"COMMA", 43},
    {"MINUS", 27},
    {"PERIOD", 47},
    {"SLASH", 44},
    {"GRAVE", 50},
    {"LBRACKET", 33},
    {"BACKSLASH", 42},
    {"RBRACKET", 30},
    {"QUOTE", 39},
    {"LWIN", 55},
    {"RWIN", 54},
    {"APPS", 110},
};
// Counted here because the header declares the array without a size, so sizeof cannot be used on
// it elsewhere.
const int KEYBOARD_STRING_CODE_PAIR_COUNT =
    static_cast<int>(sizeof(KEYBOARD_STRING_CODE_PAIRS) / sizeof(KEYBOARD_STRING_CODE_PAIRS[0]));

void KeyboardCommon::Init()
{
    // The block holds three key states of 256 bytes, then two character buffers of 256 slots with
    // 5 bytes each: 768 + 2 * 1280 = 3328 bytes. The order and sizes here must match the
    // declaration of block.
    keysPrevious = block;
    keysCurrent = keysPrevious + KEY_COUNT;
    keysPending = keysCurrent + KEY_COUNT;
    typedCharactersFilling = reinterpret_cast<TypedCharacter*>(keysPending + KEY_COUNT);
    typedCharacters = typedCharactersFilling + TYPED_CHARACTER_COUNT_MAX;
    memset(block, 0, sizeof(block));
    memset(keysTapped, 0, sizeof(keysTapped));
    // The source entries are not cleared; with both counts at 0 none of the old ones is in use.
    typedCharacterSourcesFilling = sources[0];
    typedCharacterSources = sources[1];
    typedCharacterCount = 0;
    typedCharacterCountFilling = 0;
    updateCount = 0;
    // Whoever wants this flag set has to do so after Init.
    hardwareKeyboard = false;
}

void KeyboardCommon::Update(bool advance)
{
    if (advance)
    {
        // The copy must come before keysCurrent is overwritten, or the just-pressed and
        // just-released queries would find no difference.
        memcpy(keysPrevious, keysCurrent, KEY_COUNT);
        for (int key = 0; key < KEY_COUNT; ++key)
        {
            // A key pressed and released since the last advance has pending 0 and tapped 1, so it
            // reads as down now and as just released after the next advance. A held key that is
            // released and pressed again in between reads as down throughout.
            keysCurrent[key] = keysPending[key] | keysTapped[key];
        }
        // Without an advance the taps are kept, so none is lost before the next one that advances.
        memset(keysTapped, 0, sizeof(keysTapped));
    }
    // The two buffers trade places instead of being copied. The one published until now is
    // refilled from slot 0, so a pointer kept from before the update soon shows other text.
    TypedCharacter* filled = typedCharactersFilling;
    typedCharactersFilling = typedCharacters;
    typedCharacters = filled;
    // Swapped together with the characters, so that an index still finds the source of its own
    // character.
    TypedCharacterSource* filledSources = typedCharacterSourcesFilling;
    typedCharacterSourcesFilling = typedCharacterSources;
    typedCharacterSources = filledSources;
    typedCharacterCount = typedCharacterCountFilling;
    typedCharacterCountFilling = 0;
    ++updateCount;
}

bool KeyboardCommon::KeyPressed(int key) const
{
    return KeyValidCheck(key) && keysCurrent[key] != 0;
}

bool KeyboardCommon::KeyPressed() const
{
    for (int key = 0; key < KEY_COUNT; ++key)
    {
        if (KeyPressed(key))
        {
            return true;
        }
    }
    return false;
}

bool KeyboardCommon::KeyJustPressed(int key) const
{
    // Compares the last two advances. The answer stays true until the next advance, even if
    // Update(false) runs in between.
    return KeyValidCheck(key) && keysCurrent[key] != 0 && keysPrevious[key] == 0;
}

bool KeyboardCommon::KeyJustPressed() const
{
    for (int key = 0; key < KEY_COUNT; ++key)
    {
        if (KeyJustPressed(key))
        {
            return true;
        }
    }
    return false;
}

bool KeyboardCommon::KeyJustReleased(int key) const
{
    return KeyValidCheck(key) && keysCurrent[key] == 0 && keysPrevious[key] != 0;
}

bool KeyboardCommon::KeyJustReleased() const
{
    for (int key = 0; key < KEY_COUNT; ++key)
    {
        if (KeyJustReleased(key))
        {
            return true;
        }
    }
    return false;
}

const char* KeyboardCommon::KeyStringGet(int key)
{
    // Rejecting -1 before the search matters: the rows for keys missing on this platform carry
    // that code, and the first of them would otherwise give "F21".
    if (key < 0 || key >= KEY_COUNT)
    {
        return nullptr;
    }
    for (int i = 0; i < KEYBOARD_STRING_CODE_PAIR_COUNT; ++i)
    {
        if (KEYBOARD_STRING_CODE_PAIRS[i].code == key)
        {
            return KEYBOARD_STRING_CODE_PAIRS[i].name;
        }
    }
    return nullptr;
}

int KeyboardCommon::KeyCodeGet(const char* name)
{
    if (!name)
    {
        return -1;
    }
    for (int i = 0; i < KEYBOARD_STRING_CODE_PAIR_COUNT; ++i)
    {
        if (strcmp(KEYBOARD_STRING_CODE_PAIRS[i].name, name) == 0)
        {
            return KEYBOARD_STRING_CODE_PAIRS[i].code;
        }
    }
    // The same value comes back for a listed name without a key, such as "F21", so -1 does not
    // prove that a name is unknown.
    return -1;
}

void KeyboardCommon::KeyPendingSet(int key, bool down)
{
    if (KeyValidCheck(key))
    {
        keysPending[key] = down ? 1 : 0;
        // A release ORs in 0 and so leaves an earlier press recorded.
        keysTapped[key] |= keysPending[key];
    }
}

bool KeyboardCommon::TypedCharacterAdd(unsigned code, int key, bool repeat)
{
    if (typedCharacterCountFilling >= TYPED_CHARACTER_COUNT_MAX)
    {
        return false;
    }
    // Replaced before encoding, so that readers meet only the one code, 8.
    if (code == 127)
    {
        code = 8;
    }
    char* slot = typedCharactersFilling[typedCharacterCountFilling];
    int length = UnicodeCharacterToUTF8(slot, code, TYPED_CHARACTER_SIZE);
    if (length < 0)
    {
        return false;
    }
    // An encoding of at most 4 bytes leaves the fifth byte of the slot for the terminating zero.
    slot[length] = 0;
    typedCharacterSourcesFilling[typedCharacterCountFilling] = {key, repeat};
    // Raised only once character and source are both stored. After a failed encoding the count is
    // unchanged and the next character reuses the slot.
    ++typedCharacterCountFilling;
    return true;
}
} // namespace Velmora
