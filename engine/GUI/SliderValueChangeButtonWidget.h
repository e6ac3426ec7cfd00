#pragma once
// SliderValueChangeButtonWidget: a slider's increase or decrease button. A press and every hold
// report change the slider's value by its StepSmall (stopping at the range's ends). It runs no Lua
// handlers of its own.
//
// Results on failure: the two- and three-argument Init stop the program (assertion); without a
// slider parent the button changes nothing. Main thread only.

#include "PressButtonWidget.h"

namespace Velmora
{
class SliderValueChangeButtonWidget : public PressButtonWidget
{
public:
    SliderValueChangeButtonWidget() {}

    void Init(const char* name, Widget* parent) override;
    void Init(const char* name, Widget* parent, JSONValue* json) override;
    // The press button's Init, then the direction.
    virtual void Init(const char* name, Widget* parent, JSONValue* json, bool increase);
    void OnPress() override;
    void OnHold(int count) override;
    bool EventHandlerTableRequiredCheck() override { return false; }
    bool EventScriptsUseCheck() override { return false; }
    const char* WidgetTypeNameGet() override { return "SliderValueChangeButtonWidget"; }

    // Adds (increase) or subtracts StepSmall to the parent slider's value, as the user.
    void ValueChange();
    bool IncreaseCheck() const { return increase; }

protected:
    bool increase = true;
};
} // namespace Velmora
