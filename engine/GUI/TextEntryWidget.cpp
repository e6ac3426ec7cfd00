/*
 * Keeps the typed text in a fixed buffer and shows a copy of it to which the blinking cursor is
 * added, so the cursor never enters the text itself. Init lets the label part read the layout,
 * then TextLengthMaxSet moves the label's text into the buffers. Each Update takes the keyboard's
 * typed characters while the field has the focus, then rebuilds the shown copy. OnFocusGain notes
 * the keys then down, which is how later characters of keys held since before are told from new
 * presses.
 */
#include "TextEntryWidget.h"

#include "Debug.h"
#include "Font.h"
#include "GUIManager.h"
#include "JSONValue.h"
#include "KeyboardManager.h"
#include "UTF8.h"
#include "WholeNumber.h"

#include <cstring>
#include "WidgetCallbackRegister.h"
#include "WidgetWholeNumbers.h"

namespace Velmora
{
namespace
{
const char RETURN = 13;
const char ENTER = 10;
const char BACKSPACE = 8;
// One byte long, which is all the room textBufferSize keeps for it beyond the text and its
// terminator.
const char* const CURSOR = "|";
} // namespace

// Steps back over continuation bytes (10xxxxxx), then over the lead byte: for the bytes 61 C3 A9
// the length goes 3, 2, 1 and "a" remains. An empty text stays empty.
void UTF8LastCharacterRemove(char* text)
{
    size_t length = strlen(text);
    while (length > 0 && (static_cast<unsigned char>(text[length - 1]) & 0xC0) == 0x80)
    {
        --length;
    }
    if (length > 0)
    {
        --length;
    }
    text[length] = '\0';
}

Widget* TextEntryWidget::Create(const char*, HeapID)
{
    return new TextEntryWidget;
}

void TextEntryWidget::Init(const char* name, Widget* parent, JSONValue* json)
{
    // While this is false, TextSet goes to the label's own version, so text set during
    // LabelWidget::Init is stored before the fixed buffer exists.
    textSetBuffered = false;
    onEnterPress.Clear();
    onFocusGain.Clear();
    focusKeyboardUpdateNoted = false;
    memset(keysHeld, 0, sizeof(keysHeld));
    LabelWidget::Init(name, parent, json);
    textSetBuffered = true;
    cursorBlinkTime = 0;
    focusedLastUpdate = false;
    delete[] textDisplay;
    delete[] textMeasure;
    textDisplay = nullptr;
    textMeasure = nullptr;
    float length = DEFAULT_TEXT_LENGTH_MAX;
    json->NumberGet(&length, "TextLengthMax", static_cast<float>(DEFAULT_TEXT_LENGTH_MAX),
                    WidgetTypeNameGet(), NameGet(), false);
    JSONValue* written = json->Get("TextLengthMax");
    const int read = static_cast<int>(WidgetWholeNumbers::Read(written, "TextLengthMax", length));
    TextLengthMaxSet(TextLengthLimit(read, NameGet(), written));
}

void TextEntryWidget::Deinit()
{
    // Only the buffers this class adds are freed here; text is left to the label part. The null
    // pointers keep a later Init from deleting them twice.
    delete[] textDisplay;
    delete[] textMeasure;
    textDisplay = nullptr;
    textMeasure = nullptr;
    LabelWidget::Deinit();
}

void TextEntryWidget::TextSet(const char* newText)
{
    if (!textSetBuffered)
    {
        LabelWidget::TextSet(newText);
        return;
    }
    // The text set may be the buffer itself.
    if (text && newText != text)
    {
        UTF8Strncpy(text, newText ? newText : "", textLengthMax + 1);
    }
}

// Examples: -3 gives 0, 64 stays 64, 5000 gives 4096. Init passes the result to TextLengthMaxSet,
// whose own call then finds nothing to cut, so one value isn't warned about twice.
int TextEntryWidget::TextLengthLimit(int length, const char* widgetName, const JSONValue* written)
{
    if (length <= TEXT_LENGTH_LIMIT)
    {
        return length > 0 ? length : 0;
    }
    const char* name = widgetName ? widgetName : "";
    if (!written || written->_valueType != JSONValue::TYPE_NUMBER)
    {
        WarningPrintf("TextEntryWidget::TextLengthMaxSet -- %s TextLengthMax %d is cut to %d\n", name, length,
                      TEXT_LENGTH_LIMIT);
    }
    else if (WholeNumber::FirstNoteCheck(written, WholeNumber::NOTE_FOLLOWING))
    {
        // Of the number written (the reader named one it reads as another).
        char number[JSONValue::NUMBER_TEXT_SIZE];
        written->NumberTextGet(number);
        const char* file = nullptr;
        char path[WholeNumber::PATH_SIZE];
        WholeNumber::PlaceGet(written, "TextLengthMax", &file, path, sizeof(path));
        WarningOncePrintf("TextEntryWidget::TextLengthMaxSet -- %s TextLengthMax %s is cut to %d in %s\n",
                          name, number, TEXT_LENGTH_LIMIT, file);
    }
    return TEXT_LENGTH_LIMIT;
}

void TextEntryWidget::TextLengthMaxSet(int length)
{
    textLengthMax = TextLengthLimit(length, NameGet());
    // Room for the text, the cursor and the terminating zero: a limit of 64 bytes needs 66.
    textBufferSize = textLengthMax + 2;
    delete[] textDisplay;
    delete[] textMeasure;
    char* previous = text;
    text = new char[textBufferSize]();
    textDisplay = new char[textBufferSize]();
    textMeasure = new char[textBufferSize]();
    if (previous)
    {
        // text already points to the new buffer here, so TextSet copies, cutting to the new limit;
        // the old buffer must outlive that copy.
        TextSet(previous);
        delete[] previous;
    }
    TextDisplayUpdate(0);
}

bool TextEntryWidget::CharacterSafeCheck(const char* character)
{
    if (!character)
    {
        return false;
    }
    const char c = character[0];
    // A multi-byte UTF-8 character starts with a byte of 0x80 or above, which is in none of these
    // ranges whether char is signed or not.
    return c == ' ' || (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

void TextEntryWidget::KeysHeldNote()
{
    const KeyboardCommon& keyboard = KeyboardManager::keyboard;
    focusKeyboardUpdate = keyboard.updateCount;
    focusKeyboardUpdateNoted = true;
    for (int key = 0; key < KeyboardCommon::KEY_COUNT; ++key)
    {
        // The pending state has the presses of events not yet taken into a frame.
        keysHeld[key] = keyboard.keysCurrent && (keyboard.keysCurrent[key] || keyboard.keysPending[key]);
    }
}

bool TextEntryWidget::HeldKeyRepeatCheck(const KeyboardCommon::TypedCharacterSource& source)
{
    if (source.key < 0 || source.key >= KeyboardCommon::KEY_COUNT || !keysHeld[source.key])
    {
        return false;
    }
    if (source.repeat)
    {
        return true;
    }
    // A character of this key that isn't a repeat means it was pressed anew: the hold ends, this
    // character is taken, and so are its later repeats.
    keysHeld[source.key] = 0;
    return false;
}

bool TextEntryWidget::TypedCharactersTake(unsigned int milliseconds)
{
    const KeyboardCommon& keyboard = KeyboardManager::keyboard;
    // The flag is needed because the stored count starts at 0 and could equal the keyboard's count
    // before any focus was noted.
    if (focusKeyboardUpdateNoted && keyboard.updateCount == focusKeyboardUpdate)
    {
        // Typed before the field had the focus.
        return true;
    }
    for (int index = 0; index < keyboard.typedCharacterCount; ++index)
    {
        const char* character = keyboard.typedCharacters[index];
        if (HeldKeyRepeatCheck(keyboard.typedCharacterSources[index]))
        {
            continue;
        }
        if (character[0] == RETURN || character[0] == ENTER)
        {
            // The shown copy is brought up to date before the handlers run. Returning false then
            // keeps Update from rebuilding it again, which would add the same milliseconds to the
            // blink time twice.
            TextDisplayUpdate(milliseconds);
            OnEnterPress();
            return false;
        }
        if (character[0] == BACKSPACE)
        {
            UTF8LastCharacterRemove(text);
        }
        else if (CharacterSafeCheck(character))
        {
            const size_t length = strlen(text) + strlen(character);
            // The limit counts bytes: with 64 of 64 used, one more letter makes 65 and ends the
            // loop, so even a backspace later in the same frame is dropped.
            if (length > static_cast<size_t>(textLengthMax) ||
                !UTF8Strncat(text, character, static_cast<size_t>(textLengthMax) + 1))
            {
                break;
            }
        }
    }
    return true;
}

void TextEntryWidget::Update(unsigned int milliseconds)
{
    LabelWidget::Update(milliseconds);
    bool displayUpdateWanted = true;
    if (HasFocusCheck() && text)
    {
        displayUpdateWanted = TypedCharactersTake(milliseconds);
    }
    if (displayUpdateWanted)
    {
        TextDisplayUpdate(milliseconds);
    }
    const bool focused = HasFocusCheck();
    if (focused && !focusedLastUpdate)
    {
        OnFocusGain();
    }
    focusedLastUpdate = focused;
}

void TextEntryWidget::TextDisplayUpdate(unsigned int milliseconds)
{
    cursorBlinkTime += milliseconds;
    const bool focused = HasFocusCheck();
    if (focused && !focusedLastUpdate)
    {
        cursorBlinkTime = 0;
    }
    else if (!focused && focusedLastUpdate && TextBounceXCheck())
    {
        // Bouncing is off while focused, so it is computed again once the focus is gone and the
        // text may have changed.
        BounceCompute();
    }
    if (textDisplay)
    {
        QuibStrncpy(textDisplay, text ? text : "", textLengthMax + 1);
        // Periods of 250 ms alternate, starting hidden: at 100 ms the quotient is 0 (hidden), at
        // 300 it is 1 (shown), at 600 it is 2 (hidden).
        if (focused && (cursorBlinkTime / CURSOR_BLINK_PERIOD) % 2 == 1)
        {
            QuibStrncat(textDisplay, CURSOR, textBufferSize);
        }
    }
    focusedLastUpdate = focused;
}

int TextEntryWidget::TextAlignmentDisplayGet()
{
    const int flags = TextAlignmentGet();
    // Centre and right are removed while focused because TextOffsetDisplayGet does that placement
    // itself; leaving them in would apply it twice.
    return HasFocusCheck() ? flags & ~(Font::ALIGNMENT_HORIZONTAL_CENTER | Font::ALIGNMENT_RIGHT) : flags;
}

bool TextEntryWidget::TextBounceXDisplayCheck()
{
    return HasFocusCheck() ? false : TextBounceXCheck();
}

Point2<float> TextEntryWidget::TextOffsetDisplayGet()
{
    if (!HasFocusCheck() || !textMeasure)
    {
        return Point2<float>(0.0f, 0.0f);
    }
    Font* font = FontGet();
    if (!font)
    {
        if (!fontNullWarned)
        {
            fontNullWarned = true;
            WarningPrintf("TextEntryWidget::TextOffsetDisplayGet -- font is NULL for widget: %s\n",
                          NameGet() ? NameGet() : "");
        }
        return Point2<float>(0.0f, 0.0f);
    }
    QuibStrncpy(textMeasure, text ? text : "", textLengthMax + 1);
    // The cursor is measured even while hidden, so the text doesn't shift with each blink.
    QuibStrncat(textMeasure, CURSOR, textBufferSize);
    const float width = font->OpaqueBoundsGet(textMeasure, false).width;
    const float rectangleWidth = TextBoundsGet().width;
    const int flags = TextAlignmentGet();
    // In a rectangle 100 wide, a width of 130 gives -30, which keeps the end in view whatever the
    // alignment; a width of 40 gives 60 when right-aligned and 30 when centred. Centre wins if
    // both flags are set.
    if (width > rectangleWidth ||
        (flags & Font::ALIGNMENT_RIGHT && !(flags & Font::ALIGNMENT_HORIZONTAL_CENTER)))
    {
        return Point2<float>(rectangleWidth - width, 0.0f);
    }
    if (flags & Font::ALIGNMENT_HORIZONTAL_CENTER)
    {
        return Point2<float>((rectangleWidth - width) * 0.5f, 0.0f);
    }
    return Point2<float>(0.0f, 0.0f);
}

void TextEntryWidget::OnEnterPress()
{
    EventScriptCallF("OnEnterPress", nullptr);
    onEnterPress.Call(this);
}

void TextEntryWidget::OnFocusGain()
{
    // Noted before the script and callback run. An override that doesn't call this method leaves
    // the earlier notes in place.
    KeysHeldNote();
    EventScriptCallF("OnFocusGain", nullptr);
    onFocusGain.Call(this);
}

bool TextEntryWidget::OnEnterPressRegister(const char* path, Callback callback, void* userData)
{
    // The name is shared with the member overload that takes no path; the helper's parameter type
    // decides which one is meant.
    return WidgetCallbackRegister(path, &TextEntryWidget::OnEnterPressRegister, callback, userData);
}

bool TextEntryWidget::OnFocusGainRegister(const char* path, Callback callback, void* userData)
{
    return WidgetCallbackRegister(path, &TextEntryWidget::OnFocusGainRegister, callback, userData);
}
} // namespace Velmora
