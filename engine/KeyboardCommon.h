#pragma once
// The keyboard as a state per frame: for each of 256 key codes (the macOS virtual key codes)
// whether the key is down now and whether it was down in the previous frame; the characters
// typed before the last update as UTF-8; the table of key names. Main thread only.

namespace Velmora
{
// Key codes of the modifier keys.
enum
{
    KEY_CODE_SHIFT_LEFT = 56,
    KEY_CODE_SHIFT_RIGHT = 60,
    KEY_CODE_CONTROL_LEFT = 59,
    KEY_CODE_CONTROL_RIGHT = 62,
    KEY_CODE_OPTION_LEFT = 58,
    KEY_CODE_OPTION_RIGHT = 61
};

// One row of the key-name table.
struct KeyboardStringCodePair
{
    const char* name;
    int code;
};

// The key-name table; the first row with a given name or code wins. Names without a key on
// this platform carry -1.
extern const KeyboardStringCodePair KEYBOARD_STRING_CODE_PAIRS[];
extern const int KEYBOARD_STRING_CODE_PAIR_COUNT;

class KeyboardCommon
{
public:
    enum
    {
        KEY_COUNT = 256,
        TYPED_CHARACTER_COUNT_MAX = 256,
        // One character as UTF-8 (at most 4 bytes) and a terminating zero.
        TYPED_CHARACTER_SIZE = 5
    };
    typedef char TypedCharacter[TYPED_CHARACTER_SIZE];
    // Where a typed character came from: the key whose press typed it (-1 when none is known, as
    // for text from an input method) and whether that press was the key's auto-repeat.
    struct TypedCharacterSource
    {
        int key;
        bool repeat;
    };

    KeyboardCommon() {}
    KeyboardCommon(const KeyboardCommon&) = delete;
    KeyboardCommon& operator=(const KeyboardCommon&) = delete;

    // Points the three key states and the two typed-character buffers into the object's block
    // and zeroes all of it; counts 0; not initialised.
    void Init();
    void Deinit() {}
    // When advancing: previous = current, current = pending plus every key pressed since the last
    // advance (a tap between two frames counts as down for one frame), then the taps are cleared.
    // Always: the characters typed since the last update become typedCharacters (with their
    // sources), collecting starts again from 0 and updateCount goes up by one.
    void Update(bool advance);

    // Queries of the current frame. A key outside 0 to 255 is never down.
    bool KeyPressed(int key) const;
    bool KeyPressed() const;
    bool KeyJustPressed(int key) const;
    bool KeyJustPressed() const;
    bool KeyJustReleased(int key) const;
    bool KeyJustReleased() const;

    // The name of the first table row with the code, or null.
    static const char* KeyStringGet(int key);
    // The code of the first table row with exactly that name (case-sensitive); -1 when none
    // matches or the name is null.
    static int KeyCodeGet(const char* name);

    // Sets or clears a key in the pending state; a press is also kept for the next advance.
    // Codes outside 0 to 255 are ignored.
    void KeyPendingSet(int key, bool down);
    // Appends one character, typed by key (-1: unknown) and its auto-repeat or not, to the
    // characters being collected (127 becomes 8). False, and nothing appended, when the buffer is
    // full or the code cannot be written as UTF-8.
    bool TypedCharacterAdd(unsigned code, int key = -1, bool repeat = false);
    // How many more characters the buffer being collected takes.
    int TypedCharacterRoomGet() const { return TYPED_CHARACTER_COUNT_MAX - typedCharacterCountFilling; }

    // Views into block: non-zero for a key that is down.
    unsigned char* keysPrevious = nullptr;
    unsigned char* keysCurrent = nullptr;
    unsigned char* keysPending = nullptr;
    // The characters being collected and their count.
    TypedCharacter* typedCharactersFilling = nullptr;
    // The characters typed before the last update, one per slot, each terminated.
    TypedCharacter* typedCharacters = nullptr;
    int typedCharacterCount = 0;
    int typedCharacterCountFilling = 0;
    // The sources of typedCharacters and of the characters being collected, index for index.
    TypedCharacterSource* typedCharacterSources = nullptr;
    TypedCharacterSource* typedCharacterSourcesFilling = nullptr;
    // Updates since Init: tells one frame's typedCharacters from the next frame's.
    unsigned updateCount = 0;
    // A hardware keyboard is present: set by KeyboardManager::Init (the keyboard is initialised).
    bool hardwareKeyboard = false;

private:
    bool KeyValidCheck(int key) const { return key >= 0 && key < KEY_COUNT; }

    // Keys pressed since the last advance, even if released again.
    unsigned char keysTapped[KEY_COUNT] = {};
    unsigned char block[KEY_COUNT * 3 + TYPED_CHARACTER_COUNT_MAX * TYPED_CHARACTER_SIZE * 2] = {};
    TypedCharacterSource sources[2][TYPED_CHARACTER_COUNT_MAX] = {};
};
} // namespace Velmora
