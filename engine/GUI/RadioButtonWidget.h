#pragma once
// A toggle that only turns on when clicked and, when it turns on, turns off the other radio
// buttons of its group: with a group name, those of the same name in its layer; without one,
// the ungrouped ones inside its nearest radio-button container (none outside such a container).
// Main thread only.

#include "ToggleButtonWidget.h"

namespace Velmora
{
class RadioButtonWidget : public ToggleButtonWidget
{
public:
    RadioButtonWidget() {}

    static Widget* Create(const char* typeName, HeapID heap);

    void Init(const char* name, Widget* parent, JSONValue* json) override;
    using ToggleButtonWidget::Init;
    void Deinit() override;
    void OnClick() override;
    const char* WidgetTypeNameGet() override { return "RadioButtonWidget"; }
    void ToggledOnSet(bool on) override;
    bool ToggleOnClickCheck() override { return false; }
    bool ToggleOnClickDefaultGet() override { return false; }

    virtual const char* RadioButtonGroupNameGet() { return radioButtonGroupName; }
    virtual void RadioButtonGroupNameSet(const char* groupName);
    // Turns off the radio buttons of this group within the widget's subtree.
    virtual void RadioButtonsToggleOff(Widget* widget);

protected:
    Widget* GroupAncestorGet();
    bool SameGroupCheck(RadioButtonWidget* other);

    char* radioButtonGroupName = nullptr;
};
} // namespace Velmora
