#pragma once
// An item of a drop-down list: a toggle button whose on state shows the highlight. A pointer
// that moves over it highlights it (a pointer resting still does not take the highlight from the
// keys); releasing the left button on it closes the list and selects it. It plays its own
// sounds but runs no Lua handlers. Made only by its list: the two- and three-argument Init stop
// the program (assertion). Main thread only.

#include "ToggleButtonWidget.h"

namespace Velmora
{
class DropDownListWidget;

class DropDownListItemButtonWidget : public ToggleButtonWidget
{
public:
    DropDownListItemButtonWidget() {}

    void Init(const char* name, Widget* parent) override;
    void Init(const char* name, Widget* parent, JSONValue* json) override;
    // The toggle button's Init, then the list.
    virtual void Init(const char* name, Widget* parent, JSONValue* json, DropDownListWidget* owner);
    void Update(unsigned int milliseconds) override;
    void OnRelease() override;
    bool EventHandlerTableRequiredCheck() override { return false; }
    bool EventScriptsUseCheck() override { return false; }
    const char* WidgetTypeNameGet() override { return "DropDownListItemButtonWidget"; }

    DropDownListWidget* ListGet() { return list; }

protected:
    DropDownListWidget* list = nullptr;
};
} // namespace Velmora
