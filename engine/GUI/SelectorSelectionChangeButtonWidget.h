#pragma once
// A selector's next or previous button: a press (while visible and enabled) and every hold
// report step the parent selector's choice by one, as the user. It runs no Lua handlers of its
// own. Made only by its selector: the two- and three-argument Init stop the program
// (assertion); without a selector parent it changes nothing. Main thread only.

#include "PressButtonWidget.h"

namespace Velmora
{
class SelectorSelectionChangeButtonWidget : public PressButtonWidget
{
public:
    SelectorSelectionChangeButtonWidget() {}

    void Init(const char* name, Widget* parent) override;
    void Init(const char* name, Widget* parent, JSONValue* json) override;
    // The press button's Init, then the direction.
    virtual void Init(const char* name, Widget* parent, JSONValue* json, bool next);
    void OnPress() override;
    void OnHold(int count) override;
    bool EventHandlerTableRequiredCheck() override { return false; }
    bool EventScriptsUseCheck() override { return false; }
    const char* WidgetTypeNameGet() override { return "SelectorSelectionChangeButtonWidget"; }

    // The parent selector's choice one forwards (next) or backwards, as the user.
    void SelectionChange();
    bool NextCheck() const { return next; }

protected:
    bool next = true;
};
} // namespace Velmora
