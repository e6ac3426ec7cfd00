#pragma once
// The button of a table row: a toggle button whose on state shows the selection. A press (not a
// click) while visible and enabled selects its row; it plays no sounds and runs no Lua
// handlers. Made only by its row: the two- and three-argument Init stop the program
// (assertion). Main thread only.

#include "ToggleButtonWidget.h"

namespace Velmora
{
class TableWidget;

class TableRowButtonWidget : public ToggleButtonWidget
{
public:
    TableRowButtonWidget() {}

    void Init(const char* name, Widget* parent) override;
    void Init(const char* name, Widget* parent, JSONValue* json) override;
    virtual void Init(const char* name, Widget* parent, JSONValue* json, TableWidget* owner);
    void OnPress() override;
    bool ToggleOnClickDefaultGet() override { return false; }
    bool EventHandlerTableRequiredCheck() override { return false; }
    bool EventScriptsUseCheck() override { return false; }
    bool MouseOverSoundApplicableCheck() override { return false; }
    bool PressSoundApplicableCheck() override { return false; }
    bool InvalidPressSoundApplicableCheck() override { return false; }
    bool ClickSoundApplicableCheck() override { return false; }
    const char* WidgetTypeNameGet() override { return "TableRowButtonWidget"; }

protected:
    TableWidget* table = nullptr;
};
} // namespace Velmora
