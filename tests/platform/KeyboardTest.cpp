/*
 * Feeds hand-built SDL events to the keyboard manager and checks the key states and typed
 * characters that come out. An event enters through EventNotify, which translates it and keeps the
 * result pending; Update then makes the pending state current, so the tests read their results
 * after an Update. A few checks go in one layer deeper with a ready-made KeyboardEvent, and the
 * name and scancode lookups are called directly. The manager and its keyboard are shared by the
 * whole process, so the fixture starts and stops the manager around each test.
 */
#include "KeyboardManager.h"
#include "Linux/KeyboardTranslation.h"
#include "ScreenCommon.h"

#include <SDL.h>
#include <cstring>
#include <gtest/gtest.h>
#include <string>
#include <utility>
#include <vector>

using namespace Velmora;

namespace
{
KeyboardCommon& keyboard = KeyboardManager::keyboard;

class KeyboardTest : public ::testing::Test
{
protected:
    void SetUp() override { KeyboardManager::instance.Init(); }
    void TearDown() override
    {
        KeyboardManager::instance.Deinit();
        // The focus test points this at a screen on its own stack, so it is cleared before a later
        // test sends events. With no started screen, events are accepted.
        ScreenCommon::started = nullptr;
    }

    // The modifier flags are not derived from the scancode. The caller passes the flags as SDL
    // would report them with the event, so a shift press needs KMOD_LSHIFT as well as its
    // scancode.
    static void Key(SDL_Scancode scancode, bool down, Uint16 mod = KMOD_NONE, bool repeat = false)
    {
        SDL_Event event = {};
        event.type = down ? SDL_KEYDOWN : SDL_KEYUP;
        event.key.state = down ? SDL_PRESSED : SDL_RELEASED;
        event.key.repeat = repeat ? 1 : 0;
        event.key.keysym.scancode = scancode;
        event.key.keysym.mod = mod;
        KeyboardManager::instance.EventNotify(&event);
    }
    // The event starts zeroed and strncpy leaves the last byte alone, so the text stays terminated
    // even when it fills the field. Longer text is cut at that length, which is why long input is
    // sent as several events.
    static void Text(const char* text)
    {
        SDL_Event event = {};
        event.type = SDL_TEXTINPUT;
        strncpy(event.text.text, text, sizeof(event.text.text) - 1);
        KeyboardManager::instance.EventNotify(&event);
    }
    // Copies the current frame's characters out of the keyboard. A slot holds one character as a
    // terminated UTF-8 string, so a slot may be several bytes long; slots past the count are not
    // read.
    static std::vector<std::string> TypedGet()
    {
        std::vector<std::string> typed;
        for (int i = 0; i < keyboard.typedCharacterCount; ++i)
        {
            typed.push_back(keyboard.typedCharacters[i]);
        }
        return typed;
    }
};

TEST_F(KeyboardTest, NameTable)
{
    EXPECT_EQ(KEYBOARD_STRING_CODE_PAIR_COUNT, 115);
    EXPECT_EQ(KeyboardCommon::KeyCodeGet("F9"), 101);
    // Lookup is case-sensitive, and an unknown or null name gives -1. Zero could not serve as the
    // failure value because it is the code of "A".
    EXPECT_EQ(KeyboardCommon::KeyCodeGet("f9"), -1);
    EXPECT_EQ(KeyboardCommon::KeyCodeGet(nullptr), -1);
    EXPECT_EQ(KeyboardCommon::KeyCodeGet("NOSUCHKEY"), -1);
    EXPECT_STREQ(KeyboardCommon::KeyStringGet(41), "SEMICOLON");
    EXPECT_STREQ(KeyboardCommon::KeyStringGet(0), "A");
    // 200 is within the range of codes but has no name, while -1 and 256 lie just outside 0 to
    // 255. All three give null, so a caller must test the result before using it as a string.
    EXPECT_EQ(KeyboardCommon::KeyStringGet(200), nullptr);
    EXPECT_EQ(KeyboardCommon::KeyStringGet(-1), nullptr);
    EXPECT_EQ(KeyboardCommon::KeyStringGet(256), nullptr);
    // The first row wins where two names share a key.
    EXPECT_STREQ(KeyboardCommon::KeyStringGet(105), "PRINTSCREEN");
    EXPECT_EQ(KeyboardCommon::KeyCodeGet("F13"), 105);
    // Names that would otherwise alias "A".
    EXPECT_EQ(KeyboardCommon::KeyCodeGet("PLUS"), 24);
    EXPECT_EQ(KeyboardCommon::KeyCodeGet("F20"), 90);
    EXPECT_EQ(KeyboardCommon::KeyCodeGet("F24"), -1);
    // Looks each row up by its own name. If one name stood in two rows with different codes, at
    // least one of those rows would disagree with the lookup here.
    for (int i = 0; i < KEYBOARD_STRING_CODE_PAIR_COUNT; ++i)
    {
        const KeyboardStringCodePair& pair = KEYBOARD_STRING_CODE_PAIRS[i];
        EXPECT_EQ(KeyboardCommon::KeyCodeGet(pair.name), pair.code) << pair.name << " appears twice";
        if (pair.code != 0)
        {
            EXPECT_NE(KeyboardCommon::KeyCodeGet(pair.name), 0) << pair.name;
        }
    }
}

// Every named key of a PC keyboard lands on the code its name carries.
TEST_F(KeyboardTest, ScancodesMapByPosition)
{
    struct Row
    {
        const char* name;
        SDL_Scancode scancode;
    };
    const Row rows[] = {
        {"BACKSPACE", SDL_SCANCODE_BACKSPACE},
        {"TAB", SDL_SCANCODE_TAB},
        {"ENTER", SDL_SCANCODE_RETURN},
        {"PAUSE", SDL_SCANCODE_PAUSE},
        {"CAPSLOCK", SDL_SCANCODE_CAPSLOCK},
        {"ESCAPE", SDL_SCANCODE_ESCAPE},
        {"SPACE", SDL_SCANCODE_SPACE},
        {"PAGEUP", SDL_SCANCODE_PAGEUP},
        {"PAGEDOWN", SDL_SCANCODE_PAGEDOWN},
        {"END", SDL_SCANCODE_END},
        {"HOME", SDL_SCANCODE_HOME},
        {"LEFT", SDL_SCANCODE_LEFT},
        {"UP", SDL_SCANCODE_UP},
        {"RIGHT", SDL_SCANCODE_RIGHT},
        {"DOWN", SDL_SCANCODE_DOWN},
        {"PRINTSCREEN", SDL_SCANCODE_PRINTSCREEN},
        {"INSERT", SDL_SCANCODE_INSERT},
        {"DELETE", SDL_SCANCODE_DELETE},
        {"NUMPAD_MULTIPLY", SDL_SCANCODE_KP_MULTIPLY},
        {"NUMPAD_ADD", SDL_SCANCODE_KP_PLUS},
        {"NUMPAD_SUBTRACT", SDL_SCANCODE_KP_MINUS},
        {"NUMPAD_DECIMAL", SDL_SCANCODE_KP_PERIOD},
        {"NUMPAD_DIVIDE", SDL_SCANCODE_KP_DIVIDE},
        {"NUMLOCK", SDL_SCANCODE_NUMLOCKCLEAR},
        {"SCROLLLOCK", SDL_SCANCODE_SCROLLLOCK},
        {"LSHIFT", SDL_SCANCODE_LSHIFT},
        {"RSHIFT", SDL_SCANCODE_RSHIFT},
        {"LCONTROL", SDL_SCANCODE_LCTRL},
        {"RCONTROL", SDL_SCANCODE_RCTRL},
        {"LALT", SDL_SCANCODE_LALT},
        {"RALT", SDL_SCANCODE_RALT},
        {"SEMICOLON", SDL_SCANCODE_SEMICOLON},
        {"PLUS", SDL_SCANCODE_EQUALS},
        {"COMMA", SDL_SCANCODE_COMMA},
        {"MINUS", SDL_SCANCODE_MINUS},
        {"PERIOD", SDL_SCANCODE_PERIOD},
        {"SLASH", SDL_SCANCODE_SLASH},
        {"GRAVE", SDL_SCANCODE_GRAVE},
        {"LBRACKET", SDL_SCANCODE_LEFTBRACKET},
        {"BACKSLASH", SDL_SCANCODE_BACKSLASH},
        {"RBRACKET", SDL_SCANCODE_RIGHTBRACKET},
        {"QUOTE", SDL_SCANCODE_APOSTROPHE},
        {"LWIN", SDL_SCANCODE_LGUI},
        {"RWIN", SDL_SCANCODE_RGUI},
        {"APPS", SDL_SCANCODE_APPLICATION},
    };
    // The list starts with the 45 rows above and gains 20 digit keys, 26 letters and 20 function
    // keys below. That makes 111, which is the table's 115 names less the four that have no key
    // here.
    std::vector<Row> all(std::begin(rows), std::end(rows));
    static const char* const DIGITS[] = {"0", "1", "2", "3", "4", "5", "6", "7", "8", "9"};
    static const char* const NUMPAD[] = {"NUMPAD0", "NUMPAD1", "NUMPAD2", "NUMPAD3", "NUMPAD4",
                                         "NUMPAD5", "NUMPAD6", "NUMPAD7", "NUMPAD8", "NUMPAD9"};
    static const char* const LETTERS[] = {"A", "B", "C", "D", "E", "F", "G", "H", "I", "J", "K", "L", "M",
                                          "N", "O", "P", "Q", "R", "S", "T", "U", "V", "W", "X", "Y", "Z"};
    static const char* const FUNCTIONS[] = {"F1",  "F2",  "F3",  "F4",  "F5",  "F6",  "F7",
                                            "F8",  "F9",  "F10", "F11", "F12", "F13", "F14",
                                            "F15", "F16", "F17", "F18", "F19", "F20"};
    for (int i = 0; i < 10; ++i)
    {
        // SDL numbers both digit rows 1 to 9 and then 0, so zero is picked out by hand and the
        // others count from the 1 key: i = 3 gives SDL_SCANCODE_1 + 2, the 3 key.
        all.push_back(
            {DIGITS[i], i == 0 ? SDL_SCANCODE_0 : static_cast<SDL_Scancode>(SDL_SCANCODE_1 + i - 1)});
        all.push_back(
            {NUMPAD[i], i == 0 ? SDL_SCANCODE_KP_0 : static_cast<SDL_Scancode>(SDL_SCANCODE_KP_1 + i - 1)});
    }
    for (int i = 0; i < 26; ++i)
    {
        all.push_back({LETTERS[i], static_cast<SDL_Scancode>(SDL_SCANCODE_A + i)});
    }
    for (int i = 0; i < 20; ++i)
    {
        // SDL's function keys are not one continuous run: F13 does not follow F12. The count
        // therefore restarts there, so i = 12 gives SDL_SCANCODE_F13 + 0 and i = 19 gives F20.
        SDL_Scancode scancode = i < 12 ? static_cast<SDL_Scancode>(SDL_SCANCODE_F1 + i)
                                       : static_cast<SDL_Scancode>(SDL_SCANCODE_F13 + i - 12);
        all.push_back({FUNCTIONS[i], scancode});
    }
    // Every name of the table with a key on this platform is covered.
    EXPECT_EQ(all.size(), static_cast<size_t>(KEYBOARD_STRING_CODE_PAIR_COUNT - 4));
    // The comparison is by code and not by name, because two keys may share a code: PRINTSCREEN
    // and F13 both have to arrive at 105.
    for (const Row& row : all)
    {
        EXPECT_EQ(KeyCodeFromScancodeGet(row.scancode), KeyboardCommon::KeyCodeGet(row.name)) << row.name;
    }

    // Keys without a name.
    const struct
    {
        SDL_Scancode scancode;
        int keyCode;
    } unnamed[] = {
        {SDL_SCANCODE_KP_ENTER, 76},  {SDL_SCANCODE_KP_EQUALS, 81}, {SDL_SCANCODE_NONUSBACKSLASH, 10},
        {SDL_SCANCODE_NONUSHASH, 42}, {SDL_SCANCODE_F21, -1},       {SDL_SCANCODE_UNKNOWN, -1},
        {SDL_NUM_SCANCODES, -1}};
    // The first four keys have a code although the table has no name for them. The last three must
    // give -1; SDL_NUM_SCANCODES is one past SDL's highest scancode and so tests the upper bound
    // of the lookup.
    for (const auto& row : unnamed)
    {
        EXPECT_EQ(KeyCodeFromScancodeGet(row.scancode), row.keyCode) << row.scancode;
    }
}

// Walks one key through its whole life. "Just pressed" and "just released" hold for the single
// frame in which the state changed, and the forms without an argument ask the same about any key.
TEST_F(KeyboardTest, PressHoldAndRelease)
{
    const int up = KeyboardCommon::KeyCodeGet("UP");
    Key(SDL_SCANCODE_UP, true);
    EXPECT_FALSE(keyboard.KeyPressed(up)) << "only the next update makes it current";
    KeyboardManager::instance.Update();
    EXPECT_TRUE(keyboard.KeyPressed(up));
    EXPECT_TRUE(keyboard.KeyJustPressed(up));
    EXPECT_TRUE(keyboard.KeyJustPressed());
    EXPECT_FALSE(keyboard.KeyJustReleased());
    // A second down event for a key that is already down is no new press, so after the update the
    // key is still held but no longer counts as just pressed.
    Key(SDL_SCANCODE_UP, true); // auto-repeat
    KeyboardManager::instance.Update();
    EXPECT_TRUE(keyboard.KeyPressed(up));
    EXPECT_FALSE(keyboard.KeyJustPressed(up));
    EXPECT_FALSE(keyboard.KeyJustPressed());
    Key(SDL_SCANCODE_UP, false);
    KeyboardManager::instance.Update();
    EXPECT_FALSE(keyboard.KeyPressed(up));
    EXPECT_TRUE(keyboard.KeyJustReleased(up));
    EXPECT_TRUE(keyboard.KeyJustReleased());
    // An update without events still advances the frame, which is what ends the just-released
    // state.
    KeyboardManager::instance.Update();
    EXPECT_FALSE(keyboard.KeyJustReleased());
    EXPECT_FALSE(keyboard.KeyPressed());

    // A press and release between two updates (a tap) is down for one frame.
    const int a = KeyboardCommon::KeyCodeGet("A");
    Key(SDL_SCANCODE_A, true);
    Key(SDL_SCANCODE_A, false);
    KeyboardManager::instance.Update();
    EXPECT_TRUE(keyboard.KeyPressed(a));
    EXPECT_TRUE(keyboard.KeyJustPressed(a));
    // The release was held back in the frame above so that the tap could be seen; it takes effect
    // in this one.
    KeyboardManager::instance.Update();
    EXPECT_FALSE(keyboard.KeyPressed(a));
    EXPECT_TRUE(keyboard.KeyJustReleased(a));
    KeyboardManager::instance.Update();
    EXPECT_FALSE(keyboard.KeyPressed());
    EXPECT_FALSE(keyboard.KeyJustReleased());

    // Codes outside the table's range are never down and change nothing.
    EXPECT_FALSE(keyboard.KeyPressed(-1));
    EXPECT_FALSE(keyboard.KeyJustPressed(256));
    // A KeyboardEvent skips the SDL translation, which is how a code such as 300 can get as far as
    // the state table. It must be rejected there, or it would index past the 256 keys.
    KeyboardEvent event;
    event.keyCode = 300;
    KeyboardManager::instance.KeyboardEventNotify(event);
    KeyboardManager::instance.Update();
    EXPECT_FALSE(keyboard.KeyPressed());
}

// The modifier keys follow the flags of the latest event, and a flag for either side sets both
// codes: 56 and 60 for shift, 59 and 62 for control, 58 and 61 for alt. Code that asks for one
// side thus answers to both.
TEST_F(KeyboardTest, ModifiersSetBothSides)
{
    Key(SDL_SCANCODE_LSHIFT, true, KMOD_LSHIFT);
    KeyboardManager::instance.Update();
    EXPECT_TRUE(keyboard.KeyPressed(56));
    EXPECT_TRUE(keyboard.KeyPressed(60));
    // A letter with control held brings control along; shift is no longer in the flags.
    Key(SDL_SCANCODE_C, true, KMOD_RCTRL);
    KeyboardManager::instance.Update();
    EXPECT_FALSE(keyboard.KeyPressed(56));
    EXPECT_TRUE(keyboard.KeyPressed(59));
    EXPECT_TRUE(keyboard.KeyPressed(62));
    EXPECT_TRUE(keyboard.KeyPressed(8));
    // Control goes up and alt goes down within the same frame. Control was already down in the
    // frame before, so its release shows at once, unlike that of a tap.
    Key(SDL_SCANCODE_RCTRL, false, KMOD_NONE);
    Key(SDL_SCANCODE_LALT, true, KMOD_LALT);
    KeyboardManager::instance.Update();
    EXPECT_FALSE(keyboard.KeyPressed(59));
    EXPECT_TRUE(keyboard.KeyPressed(58));
    EXPECT_TRUE(keyboard.KeyPressed(61));
    // Command and caps lock are not tracked as keys.
    Key(SDL_SCANCODE_LGUI, true, KMOD_LGUI);
    Key(SDL_SCANCODE_CAPSLOCK, true, KMOD_CAPS);
    KeyboardManager::instance.Update();
    EXPECT_FALSE(keyboard.KeyPressed(55));
    EXPECT_FALSE(keyboard.KeyPressed(57));
    // Alt was never released by an event of its own; it is up because the flags of the later
    // events no longer hold it.
    EXPECT_FALSE(keyboard.KeyPressed(58));
}

// Typed characters come from two sources that must keep their common order: text events, split
// into one slot per character, and the backspace and enter keys, for which a control character is
// added on the key press.
TEST_F(KeyboardTest, TypedTextBackspaceAndReturn)
{
    Text("h\xC3\xA9");
    Key(SDL_SCANCODE_BACKSPACE, true);
    Key(SDL_SCANCODE_BACKSPACE, false);
    Text("\xF0\x9F\x98\x80"); // four bytes in one slot
    Key(SDL_SCANCODE_RETURN, true);
    Key(SDL_SCANCODE_KP_ENTER, true);
    Key(SDL_SCANCODE_TAB, true); // no text of its own
    EXPECT_EQ(keyboard.typedCharacterCount, 0) << "visible only after the next update";
    KeyboardManager::instance.Update();
    const std::vector<std::string> expected = {"h", "\xC3\xA9", "\x08", "\xF0\x9F\x98\x80", "\r", "\r"};
    EXPECT_EQ(TypedGet(), expected);
    // Slot 1 holds the two bytes of the accented letter, so its third byte has to be the
    // terminator.
    EXPECT_EQ(keyboard.typedCharacters[1][2], 0);
    KeyboardManager::instance.Update();
    EXPECT_EQ(keyboard.typedCharacterCount, 0) << "typed characters last one frame";

    // 127 (delete) from any source becomes backspace.
    const unsigned del[] = {127};
    // The characters are handed over as numeric code points, here one of them, together with the
    // code of the backspace key, 51.
    KeyboardEvent event;
    event.type = KeyboardEvent::KEY_DOWN;
    event.keyCode = 51;
    event.characters = del;
    event.characterCount = 1;
    KeyboardManager::instance.KeyboardEventNotify(event);
    KeyboardManager::instance.Update();
    EXPECT_EQ(TypedGet(), std::vector<std::string>{"\x08"});
}

// Text events carry no key, so a character is credited to the key whose press came before it,
// along with that press's repeat flag. Once the key is released the link is gone, and text that
// arrives then gets -1.
TEST_F(KeyboardTest, TypedCharactersKnowTheKeyThatTypedThem)
{
    const int z = KeyboardCommon::KeyCodeGet("Z");
    const int backspace = KeyboardCommon::KeyCodeGet("BACKSPACE");
    Key(SDL_SCANCODE_Z, true);
    Text("z");
    Key(SDL_SCANCODE_Z, true, KMOD_NONE, true); // auto-repeat
    Text("z");
    Key(SDL_SCANCODE_Z, false);
    Text("\xC3\xA9"); // from no key, as an input method gives it
    // The repeat flag is taken from the event as it stands: it is reported here although no first
    // press of backspace came before.
    Key(SDL_SCANCODE_BACKSPACE, true, KMOD_NONE, true);
    const unsigned updates = keyboard.updateCount;
    KeyboardManager::instance.Update();
    EXPECT_EQ(keyboard.updateCount, updates + 1);
    const std::vector<std::pair<int, bool>> expected = {
        {z, false}, {z, true}, {-1, false}, {backspace, true}};
    ASSERT_EQ(keyboard.typedCharacterCount, static_cast<int>(expected.size()));
    for (size_t i = 0; i < expected.size(); ++i)
    {
        EXPECT_EQ(keyboard.typedCharacterSources[i].key, expected[i].first) << i;
        EXPECT_EQ(keyboard.typedCharacterSources[i].repeat, expected[i].second) << i;
    }
}

// The buffer holds 256 characters per frame. An event whose text does not fit is dropped as a
// whole, but a shorter one that comes later can still fill the space left.
TEST_F(KeyboardTest, TypedBufferTakesWholeEventsOnly)
{
    // These make 250 characters, leaving room for six. The ten that follow are refused and the
    // next six fit exactly, so slot 249 is the last digit and slot 250 the first capital letter.
    for (int i = 0; i < 25; ++i)
    {
        Text("0123456789");
    }
    Text("abcdefghij"); // 260 would not fit: none taken
    Text("ABCDEF");     // exactly 256
    Key(SDL_SCANCODE_BACKSPACE, true);
    KeyboardManager::instance.Update();
    ASSERT_EQ(keyboard.typedCharacterCount, 256);
    EXPECT_STREQ(keyboard.typedCharacters[249], "9");
    EXPECT_STREQ(keyboard.typedCharacters[250], "A");
    EXPECT_STREQ(keyboard.typedCharacters[255], "F");
    EXPECT_TRUE(keyboard.KeyPressed(51)) << "the key state changes even when its character is dropped";
    // The next frame starts empty again.
    Text("z");
    KeyboardManager::instance.Update();
    EXPECT_EQ(TypedGet(), std::vector<std::string>{"z"});
}

TEST_F(KeyboardTest, EventsWithoutFocusAreIgnored)
{
    // The keyboard reads the started screen's focus count itself.
    ScreenCommon screen;
    screen.osFocusCount = 0;
    ScreenCommon::started = &screen;
    // The shift flag is there to show that modifiers are ignored along with the key: afterwards no
    // key at all may be down.
    Key(SDL_SCANCODE_A, true, KMOD_LSHIFT);
    Text("a");
    KeyboardManager::instance.Update();
    EXPECT_FALSE(keyboard.KeyPressed());
    EXPECT_EQ(keyboard.typedCharacterCount, 0);
    screen.osFocusCount = 1;
    Key(SDL_SCANCODE_A, true);
    Text("a");
    KeyboardManager::instance.Update();
    EXPECT_TRUE(keyboard.KeyPressed(0));
    EXPECT_EQ(keyboard.typedCharacterCount, 1);
    // Other window-system events are passed over.
    SDL_Event other = {};
    other.type = SDL_MOUSEMOTION;
    KeyboardManager::instance.EventNotify(&other);
    // A null event must be tolerated just like one of a foreign type.
    KeyboardManager::instance.EventNotify(nullptr);
    EXPECT_TRUE(keyboard.hardwareKeyboard);
}
} // namespace
