/*
 * Turns presses and holds into single steps of the parent selector. The selector is looked up from
 * the parent at each step, so no pointer to it is kept here.
 */
#include "SelectorSelectionChangeButtonWidget.h"

#include "Debug.h"
#include "SelectorWidget.h"

namespace Velmora
{
void SelectorSelectionChangeButtonWidget::Init(const char*, Widget*)
{
    QUIB_ASSERT(!"SelectorSelectionChangeButtonWidget is made with its direction");
}

void SelectorSelectionChangeButtonWidget::Init(const char*, Widget*, JSONValue*)
{
    QUIB_ASSERT(!"SelectorSelectionChangeButtonWidget is made with its direction");
}

void SelectorSelectionChangeButtonWidget::Init(const char* newName, Widget* newParent, JSONValue* json,
                                               bool forwards)
{
    PressButtonWidget::Init(newName, newParent, json);
    next = forwards;
}

void SelectorSelectionChangeButtonWidget::OnPress()
{
    PressButtonWidget::OnPress();
    // Tested after the base class has handled the press, so a button that was hidden or disabled
    // during that handling takes no step.
    if (VisibleCheck() && EnabledCheck())
    {
        SelectionChange();
    }
}

void SelectorSelectionChangeButtonWidget::OnHold(int)
{
    SelectionChange();
}

void SelectorSelectionChangeButtonWidget::SelectionChange()
{
    SelectorWidget* selector = dynamic_cast<SelectorWidget*>(ParentGet());
    if (selector)
    {
        selector->SelectionShift(next ? 1 : -1, true);
    }
}
} // namespace Velmora
