#include "PressButtonWidget.h"

#include "GUIManager.h"
#include "WidgetCallbackRegister.h"

namespace Velmora
{
const char* const PressButtonWidget::SPRITE_TABLE_NAMES[5] = {"UpOutState", "UpOverState", "DownOutState",
                                                              "DownOverState", "DisabledState"};
const int PressButtonWidget::SPRITE_INDEX_FALLBACK_ORDER[5][4] = {
    {-1, -1, -1, -1}, {0, -1, -1, -1}, {3, 0, -1, -1}, {1, 0, -1, -1}, {0, -1, -1, -1},
};

Widget* PressButtonWidget::Create(const char*, HeapID)
{
    return new PressButtonWidget;
}

void PressButtonWidget::Init(const char* name, Widget* parent, JSONValue* json)
{
    pressCallback = nullptr;
    pressUserData = nullptr;
    clickCallback = nullptr;
    clickUserData = nullptr;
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
    if (pressCallback)
    {
        pressCallback(this, pressUserData);
    }
}

void PressButtonWidget::OnClick()
{
    ButtonWidget::OnClick();
    if (!VisibleCheck() || !EnabledCheck())
    {
        return;
    }
    EventScriptCallF("OnClick", nullptr);
    if (clickCallback)
    {
        clickCallback(this, clickUserData);
    }
}

void PressButtonWidget::OnPressRegister(Callback callback, void* userData)
{
    pressCallback = callback;
    pressUserData = userData;
}

void PressButtonWidget::OnPressUnregister(Callback callback)
{
    if (pressCallback == callback)
    {
        pressCallback = nullptr;
        pressUserData = nullptr;
    }
}

void PressButtonWidget::OnClickRegister(Callback callback, void* userData)
{
    clickCallback = callback;
    clickUserData = userData;
}

void PressButtonWidget::OnClickUnregister(Callback callback)
{
    if (clickCallback == callback)
    {
        clickCallback = nullptr;
        clickUserData = nullptr;
    }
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
