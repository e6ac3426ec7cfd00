/*
 * Turns clicks on child buttons into edits of one text buffer and shows the result on a text
 * entry. Init builds the children through ContainerWidget, SetCallbacks picks out the named parts
 * and registers static callbacks with the keyboard as user data, and TextLengthMaxSet then
 * allocates the buffer. That order matters, since the buffer is made only once the display has
 * been found. The key callbacks get the keyboard back through WorkingKeyboardGet, change the
 * buffer or the key set, and copy the text to the display.
 */
#include "VirtualKeyboardWidget.h"

#include "Debug.h"
#include "PressButtonWidget.h"
#include "StateContainerWidget.h"
#include "TextEntryWidget.h"
#include "JSONValue.h"
#include "UTF8.h"
#include "WidgetWholeNumbers.h"

#include <cstring>

namespace Velmora
{
// The names double as the typed text, because OnKeyPress appends the button's name.
const char* const VirtualKeyboardWidget::VALID_CHAR_KEYS[52] = {
    "A", "B", "C", "D", "E", "F", "G", "H", "I", "J", "K", "L", "M", "N", "O", "P", "Q", "R",
    "S", "T", "U", "V", "W", "X", "Y", "Z", "a", "b", "c", "d", "e", "f", "g", "h", "i", "j",
    "k", "l", "m", "n", "o", "p", "q", "r", "s", "t", "u", "v", "w", "x", "y", "z"};

namespace
{
// Used both as states of the key set and as names of containers that SetCallbacks descends into.
const char* const UPPERCASE = "Uppercase";
const char* const LOWERCASE = "Lowercase";

// Case matters, so "a" and "A" are different keys; a widget without a name matches nothing.
bool NameIs(Widget* widget, const char* name)
{
    return widget->NameGet() && strcmp(widget->NameGet(), name) == 0;
}

// A widget with the right name that is no press button is passed over silently.
void ClickRegister(Widget* widget, PressButtonWidget::Callback callback, void* keyboard)
{
    PressButtonWidget* button = dynamic_cast<PressButtonWidget*>(widget);
    if (button)
    {
        button->OnClickRegister(callback, keyboard);
    }
}
} // namespace

Widget* VirtualKeyboardWidget::Create(const char*, HeapID)
{
    return new VirtualKeyboardWidget;
}

void VirtualKeyboardWidget::Init(const char* name, Widget* parent, JSONValue* json)
{
    // Freed first so that a repeated Init does not leak. Both early returns below leave text null,
    // which WorkingKeyboardGet rejects.
    delete[] text;
    text = nullptr;
    textLengthMax = 0;
    textDisplay = nullptr;
    keySet = nullptr;
    if (!json || json->_valueType == JSONValue::TYPE_NULL)
    {
        WarningPrintf("VirtualKeyboardWidget::Init -- %s No specifications were given.\n", name ? name : "");
        // An empty container rather than an uninitialised widget in the tree.
        ContainerWidget::Init(name, parent);
        return;
    }
    ContainerWidget::Init(name, parent, json);
    SetCallbacks(this);
    if (!textDisplay)
    {
        WarningPrintf("VirtualKeyboardWidget::Init -- %s No TextEntryWidget was given.\n",
                      NameGet() ? NameGet() : "");
        return;
    }
    float length = DEFAULT_TEXT_LENGTH_MAX;
    json->NumberGet(&length, "TextLengthMax", static_cast<float>(DEFAULT_TEXT_LENGTH_MAX),
                    WidgetTypeNameGet(), NameGet(), false);
    JSONValue* written = json->Get("TextLengthMax");
    const int read = static_cast<int>(WidgetWholeNumbers::Read(written, "TextLengthMax", length));
    TextLengthMaxSet(TextEntryWidget::TextLengthLimit(read, NameGet(), written));
    textDisplay->CanHaveFocusSet(false);
    textDisplay->VisibleSet(true);
    const char* initial = *json->Get("Text");
    // Comes after TextLengthMaxSet, which allocates the buffer: a limit of 64 gives 65 bytes, the
    // last for the terminator.
    UTF8Strncpy(text, initial ? initial : "", textLengthMax + 1);
    textDisplay->TextSet(text);
}

void VirtualKeyboardWidget::Deinit()
{
    // The parts belong to the container's tree, so their pointers are dropped before it is torn
    // down.
    delete[] text;
    text = nullptr;
    textDisplay = nullptr;
    keySet = nullptr;
    ContainerWidget::Deinit();
}

void VirtualKeyboardWidget::TextLengthMaxSet(int length)
{
    if (!textDisplay)
    {
        return;
    }
    textLengthMax = TextEntryWidget::TextLengthLimit(length, NameGet());
    delete[] text;
    text = new char[textLengthMax + 1]();
    textDisplay->TextLengthMaxSet(textLengthMax);
    // The old buffer is gone by now, so the text is taken back from the display, which already has
    // the new limit.
    const char* shown = textDisplay->TextGet();
    UTF8Strncpy(text, shown ? shown : "", textLengthMax + 1);
}

// Descends only into "KeySet", "Uppercase" and "Lowercase"; parts inside other containers are not
// found.
void VirtualKeyboardWidget::SetCallbacks(ContainerWidget* container)
{
    for (int index = 0; index < container->ChildCountGet(); ++index)
    {
        Widget* child = container->ChildGet(index);
        ContainerWidget* childContainer = dynamic_cast<ContainerWidget*>(child);
        if (NameIs(child, "KeySet"))
        {
            // Null when "KeySet" is another kind of container; its letter buttons are still
            // registered below.
            keySet = dynamic_cast<StateContainerWidget*>(child);
            if (childContainer)
            {
                SetCallbacks(childContainer);
            }
        }
        else if (NameIs(child, UPPERCASE) || NameIs(child, LOWERCASE))
        {
            if (childContainer)
            {
                SetCallbacks(childContainer);
            }
        }
        else if (NameIs(child, "TextDisplay"))
        {
            textDisplay = dynamic_cast<TextEntryWidget*>(child);
        }
        else if (NameIs(child, "Space"))
        {
            ClickRegister(child, OnSpaceKeyPress, this);
        }
        else if (NameIs(child, "Backspace"))
        {
            ClickRegister(child, OnBackspaceKeyPress, this);
        }
        else if (NameIs(child, "Clear"))
        {
            ClickRegister(child, OnClearKeyPress, this);
        }
        else if (NameIs(child, "CapsLock"))
        {
            ClickRegister(child, OnCapsLockKeyPress, this);
        }
        else
        {
            PressButtonWidget* button = dynamic_cast<PressButtonWidget*>(child);
            if (button && IsATextButton(button))
            {
                button->OnClickRegister(OnKeyPress, this);
            }
        }
    }
}

bool VirtualKeyboardWidget::IsATextButton(PressButtonWidget* button)
{
    for (const char* key : VALID_CHAR_KEYS)
    {
        if (NameIs(button, key))
        {
            return true;
        }
    }
    return false;
}

VirtualKeyboardWidget* VirtualKeyboardWidget::WorkingKeyboardGet(void* userData)
{
    // The cast is unchecked, so the callbacks must be registered with a VirtualKeyboardWidget
    // pointer, as SetCallbacks does.
    VirtualKeyboardWidget* keyboard = static_cast<VirtualKeyboardWidget*>(userData);
    if (!keyboard || !keyboard->textDisplay || !keyboard->text)
    {
        return nullptr;
    }
    return keyboard;
}

void VirtualKeyboardWidget::TextShow()
{
    textDisplay->TextSet(text);
}

void VirtualKeyboardWidget::TextAppend(const char* addition)
{
    // Starts from what the display shows, so text set on it directly is not lost.
    const char* shown = textDisplay->TextGet();
    UTF8Strncpy(text, shown ? shown : "", textLengthMax + 1);
    // All or nothing, counted in bytes: with a limit of 5, "hell" takes one more letter and
    // "hello" takes none.
    if (strlen(text) + strlen(addition) > static_cast<size_t>(textLengthMax))
    {
        return;
    }
    UTF8Strncat(text, addition, textLengthMax + 1);
    TextShow();
}

void VirtualKeyboardWidget::OnKeyPress(PressButtonWidget* button, void* userData)
{
    VirtualKeyboardWidget* keyboard = WorkingKeyboardGet(userData);
    if (keyboard && button->NameGet())
    {
        keyboard->TextAppend(button->NameGet());
    }
}

void VirtualKeyboardWidget::OnSpaceKeyPress(PressButtonWidget*, void* userData)
{
    VirtualKeyboardWidget* keyboard = WorkingKeyboardGet(userData);
    if (keyboard)
    {
        keyboard->TextAppend(" ");
    }
}

void VirtualKeyboardWidget::OnBackspaceKeyPress(PressButtonWidget*, void* userData)
{
    VirtualKeyboardWidget* keyboard = WorkingKeyboardGet(userData);
    if (keyboard)
    {
        // Removes a whole character, which may be several bytes in UTF-8.
        UTF8LastCharacterRemove(keyboard->text);
        keyboard->TextShow();
    }
}

void VirtualKeyboardWidget::OnClearKeyPress(PressButtonWidget*, void* userData)
{
    VirtualKeyboardWidget* keyboard = WorkingKeyboardGet(userData);
    if (keyboard)
    {
        // Valid even with a limit of 0, as the buffer still has one byte.
        keyboard->text[0] = '\0';
        keyboard->TextShow();
    }
}

void VirtualKeyboardWidget::OnCapsLockKeyPress(PressButtonWidget*, void* userData)
{
    // Only this key needs a key set.
    VirtualKeyboardWidget* keyboard = WorkingKeyboardGet(userData);
    if (!keyboard || !keyboard->keySet)
    {
        return;
    }
    const char* current = keyboard->keySet->StateNameGet();
    // A null or unknown state counts as lowercase, so the key then switches to "Uppercase".
    const bool upper = current && strcmp(current, UPPERCASE) == 0;
    keyboard->keySet->StateSet(upper ? LOWERCASE : UPPERCASE);
    keyboard->TextShow();
}
} // namespace Velmora
