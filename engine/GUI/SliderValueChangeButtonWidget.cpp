/*
 * Moves the parent slider's value by one small step for each press or hold report, in a direction
 * fixed by the four-argument Init. Both events end in ValueChange, which leaves limiting and
 * reporting to the slider.
 */
#include "SliderValueChangeButtonWidget.h"

#include "Debug.h"
#include "SliderWidget.h"

namespace Velmora
{
void SliderValueChangeButtonWidget::Init(const char*, Widget*)
{
    // A string literal is a non-null pointer, so its negation is false and the assertion fires.
    QUIB_ASSERT(!"SliderValueChangeButtonWidget is made with its direction");
}

void SliderValueChangeButtonWidget::Init(const char*, Widget*, JSONValue*)
{
    QUIB_ASSERT(!"SliderValueChangeButtonWidget is made with its direction");
}

void SliderValueChangeButtonWidget::Init(const char* newName, Widget* newParent, JSONValue* json,
                                         bool increasing)
{
    PressButtonWidget::Init(newName, newParent, json);
    increase = increasing;
}

void SliderValueChangeButtonWidget::OnPress()
{
    PressButtonWidget::OnPress();
    if (VisibleCheck() && EnabledCheck())
    {
        ValueChange();
    }
}

void SliderValueChangeButtonWidget::OnHold(int)
{
    ValueChange();
}

void SliderValueChangeButtonWidget::ValueChange()
{
    SliderWidget* slider = dynamic_cast<SliderWidget*>(ParentGet());
    if (!slider)
    {
        return;
    }
    const float step = increase ? slider->StepSmallGet() : -slider->StepSmallGet();
    // At 98 with StepSmall 5 and maximum 100, the requested 103 ends at 100.
    slider->ValueSet(slider->ValueGet() + step, true);
}
} // namespace Velmora
