#pragma once
// An on-screen keyboard: a container whose descendants are found by name: letter buttons
// ("A" to "Z", "a" to "z") that type their own name, "Space", "Backspace", "Clear", "CapsLock",
// the state container "KeySet" with the states "Uppercase" and "Lowercase", and the text entry
// "TextDisplay" that shows the typed text. A keyboard without "TextDisplay" does nothing when its
// keys are pressed and ignores TextLengthMaxSet; without "KeySet" only "CapsLock" does nothing.
// Main thread only.

#include "ContainerWidget.h"

namespace Velmora
{
class PressButtonWidget;
class StateContainerWidget;
class TextEntryWidget;

class VirtualKeyboardWidget : public ContainerWidget
{
public:
    static const char* const VALID_CHAR_KEYS[52];
    static const int DEFAULT_TEXT_LENGTH_MAX = 64;

    VirtualKeyboardWidget() {}

    static Widget* Create(const char* typeName, HeapID heap);

    void Init(const char* name, Widget* parent, JSONValue* json) override;
    using ContainerWidget::Init;
    void Deinit() override;
    const char* WidgetTypeNameGet() override { return "VirtualKeyboardWidget"; }

    // Sets the largest text length (negative counts as 0, a length above the text entry's limit
    // warns and counts as the limit) here and on the display.
    virtual void TextLengthMaxSet(int length);

    const char* TextGet() const { return text; }
    TextEntryWidget* TextDisplayGet() { return textDisplay; }
    StateContainerWidget* KeySetGet() { return keySet; }

    // Finds the named parts among the container's children and registers the key callbacks.
    void SetCallbacks(ContainerWidget* container);
    static bool IsATextButton(PressButtonWidget* button);

    static void OnKeyPress(PressButtonWidget* button, void* userData);
    static void OnSpaceKeyPress(PressButtonWidget* button, void* userData);
    static void OnBackspaceKeyPress(PressButtonWidget* button, void* userData);
    static void OnClearKeyPress(PressButtonWidget* button, void* userData);
    static void OnCapsLockKeyPress(PressButtonWidget* button, void* userData);

protected:
    // The keyboard behind a key's user data when it has the parts it needs, else null.
    static VirtualKeyboardWidget* WorkingKeyboardGet(void* userData);
    void TextAppend(const char* addition);
    void TextShow();

    char* text = nullptr;
    int textLengthMax = 0;
    TextEntryWidget* textDisplay = nullptr;
    StateContainerWidget* keySet = nullptr;
};
} // namespace Velmora
