/*
 * Adds the push button's states, sprites and events to ButtonWidget. Each Update turns the GUI
 * mice into a state, and SpriteIndexIdealGet makes that state, or the disabled index, the wanted
 * sprite.
 */
#include "PressButtonWidget.h"

#include "GUIManager.h"
#include "WidgetCallbackRegister.h"

namespace Velmora
{
// SpriteIndexIdealGet uses the state itself as an index, so these names, the fallback rows and the
// state values have to keep one common order.
const char* const PressButtonWidget::SPRITE_TABLE_NAMES[5] = {"UpOutState", "UpOverState", "DownOutState",
                                                              "DownOverState", "DisabledState"};
// Each row lists the substitutes for one sprite in order of preference, with -1 for no more. Row
// 2, "DownOutState", names 3, "DownOverState", and then 0, "UpOutState".
const int PressButtonWidget::SPRITE_INDEX_FALLBACK_ORDER[5][4] = {
    {-1, -1, -1, -1}, {0, -1, -1, -1}, {3, 0, -1, -1}, {1, 0, -1, -1}, {0, -1, -1, -1},
};

Widget* PressButtonWidget::Create(const char*, HeapID)
{
    return new PressButtonWidget;
}

void PressButtonWidget::Init(const char* name, Widget* parent, JSONValue* json)
{
    // Callbacks from earlier use are dropped, so native code has to register after Init.
    onPress.Clear();
    onClick.Clear();
    ButtonWidget::Init(name, parent, json);
    StateSet(STATE_UP_OUT);
}

void PressButtonWidget::Update(unsigned int milliseconds)
{
    ButtonWidget::Update(milliseconds);
    StateSet(StateFromMiceGet());
}

int PressButtonWidget::SpriteIndexIdealGet()
{
    return EnabledCheck() ? state : SPRITE_INDEX_DISABLED;
}

void PressButtonWidget::OnPress()
{
    ButtonWidget::OnPress();
    if (!VisibleCheck() || !EnabledCheck())
    {
        return;
    }
    EventScriptCallF("OnPress", nullptr);
    onPress.Call(this);
}

void PressButtonWidget::OnClick()
{
    ButtonWidget::OnClick();
    if (!VisibleCheck() || !EnabledCheck())
    {
        return;
    }
    EventScriptCallF("OnClick", nullptr);
    onClick.Call(this);
}

bool PressButtonWidget::OnPressRegister(const char* path, Callback callback, void* userData)
{
    return WidgetCallbackRegister(path, &PressButtonWidget::OnPressRegister, callback, userData);
}

bool PressButtonWidget::OnClickRegister(const char* path, Callback callback, void* userData)
{
    return WidgetCallbackRegister(path, &PressButtonWidget::OnClickRegister, callback, userData);
}
} // namespace Velmora
