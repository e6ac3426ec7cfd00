#pragma once
// A one-line text field: a label whose text is a fixed buffer of "TextLengthMax" bytes (64 by
// default) fed by the keyboard's typed characters while the field has the GUI focus. Only ASCII
// letters, digits and space are taken, each typed character whole; backspace removes one whole
// UTF-8 character; Return or Enter reports "OnEnterPress" and drops the rest of the frame's
// characters, as does a character that would not fit. While focused a cursor "|" blinks (hidden
// for the first 250 ms) and the end of an over-wide text stays in view. The field takes only keys
// pressed after it took the focus: what was typed before, and what a key held down then types by
// its auto-repeat until it is pressed anew, are passed over. Events go to the layer script, then
// to the native callback; registering by path returns false, changing nothing, when the path
// finds no text entry. Main thread only.

#include "KeyboardCommon.h"
#include "LabelWidget.h"
#include "WidgetCallbackSlot.h"

namespace Velmora
{
class TextEntryWidget : public LabelWidget
{
public:
    typedef void (*Callback)(TextEntryWidget* entry, void* userData);

    static const int DEFAULT_TEXT_LENGTH_MAX = 64;
    // Longer lengths are cut to this one with a warning.
    static const int TEXT_LENGTH_LIMIT = 4096;
    static const int CURSOR_BLINK_PERIOD = 250;

    TextEntryWidget() {}

    static Widget* Create(const char* typeName, HeapID heap);

    void Init(const char* name, Widget* parent, JSONValue* json) override;
    using LabelWidget::Init;
    void Deinit() override;
    void Update(unsigned int milliseconds) override;
    const char* WidgetTypeNameGet() override { return "TextEntryWidget"; }
    void OnFocusGain() override;
    bool CanHaveFocusDefaultCheck() override { return true; }
    bool EventScriptsUseCheck() override { return true; }
    bool MouseOverSoundApplicableCheck() override { return true; }
    bool PressSoundApplicableCheck() override { return true; }
    bool InvalidPressSoundApplicableCheck() override { return true; }
    bool ClickSoundApplicableCheck() override { return true; }
    void TextSet(const char* newText) override;
    const char* TextKeyGet() override { return nullptr; }
    void TextKeySet(const char*) override {}
    const char* TextExpressionGet() override { return nullptr; }
    void TextExpressionSet(const char*) override {}
    bool TextKeyUseCheck() override { return false; }
    bool TextExpressionUseCheck() override { return false; }
    const char* TextDisplayGet() override { return textDisplay; }
    int TextAlignmentDisplayGet() override;
    Point2<float> TextOffsetDisplayGet() override;
    bool TextBounceXDisplayCheck() override;

    virtual int TextLengthMaxGet() { return textLengthMax; }
    // Sets the largest length (negative counts as 0, above TEXT_LENGTH_LIMIT warns and counts as
    // the limit), keeping the text cut to it.
    virtual void TextLengthMaxSet(int length);
    // length held to 0..TEXT_LENGTH_LIMIT; above the limit warns, naming the widget. written: the
    // layout's number length was read from, when it was: the warning then names the number as
    // written and its file, once a value and once a run.
    static int TextLengthLimit(int length, const char* widgetName, const JSONValue* written = nullptr);
    virtual void OnEnterPress();
    virtual void TextDisplayUpdate(unsigned int milliseconds);
    // Whether a typed character (UTF-8) is a space, an ASCII digit or an ASCII letter.
    virtual bool CharacterSafeCheck(const char* character);

    void OnEnterPressRegister(Callback callback, void* userData)
    {
        onEnterPress.Register(callback, userData);
    }
    void OnEnterPressUnregister(Callback callback) { onEnterPress.Unregister(callback); }
    void OnFocusGainRegister(Callback callback, void* userData) { onFocusGain.Register(callback, userData); }
    void OnFocusGainUnregister(Callback callback) { onFocusGain.Unregister(callback); }
    static bool OnEnterPressRegister(const char* path, Callback callback, void* userData);
    static bool OnFocusGainRegister(const char* path, Callback callback, void* userData);

protected:
    // Takes this frame's typed characters; false when Return ended the frame's input.
    bool TypedCharactersTake(unsigned int milliseconds);
    void LastCharacterRemove();
    // Notes, as the field takes the focus, the keyboard's frame and the keys down then.
    void KeysHeldNote();
    // Whether a character of the keyboard's frame comes from the auto-repeat of a key held since
    // the field took the focus; a new press of such a key ends its hold.
    bool HeldKeyRepeatCheck(const KeyboardCommon::TypedCharacterSource& source);

    bool textSetBuffered = false;
    int textLengthMax = 0;
    int textBufferSize = 0;
    unsigned int cursorBlinkTime = 0;
    bool focusedLastUpdate = false;
    char* textDisplay = nullptr;
    char* textMeasure = nullptr;
    WidgetCallbackSlot<Callback> onEnterPress;
    WidgetCallbackSlot<Callback> onFocusGain;
    // The keyboard's update count when the field last took the focus: that frame's characters were
    // typed before.
    unsigned focusKeyboardUpdate = 0;
    bool focusKeyboardUpdateNoted = false;
    // Keys down when the field took the focus and not pressed anew since.
    unsigned char keysHeld[KeyboardCommon::KEY_COUNT] = {};
};

// Removes the last UTF-8 character of a text (its continuation bytes and lead byte).
void UTF8LastCharacterRemove(char* text);
} // namespace Velmora
