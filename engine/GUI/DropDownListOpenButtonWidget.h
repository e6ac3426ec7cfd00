#pragma once
// The open button of a drop-down list: a toggle button whose on state shows whether the list is
// open and whose text shows the selection. Its click flips it, then opens or closes the parent
// list to match. It runs no Lua handlers. Main thread only.

#include "ToggleButtonWidget.h"

namespace Velmora
{
class DropDownListOpenButtonWidget : public ToggleButtonWidget
{
public:
    DropDownListOpenButtonWidget() {}

    void OnClick() override;
    bool EventHandlerTableRequiredCheck() override { return false; }
    bool EventScriptsUseCheck() override { return false; }
    const char* WidgetTypeNameGet() override { return "DropDownListOpenButtonWidget"; }
};
} // namespace Velmora
