/*
 * Turns a click into OpenSet on the parent list, reading the toggle only after the base class has
 * handled the click.
 */
#include "DropDownListOpenButtonWidget.h"

#include "DropDownListWidget.h"

namespace Velmora
{
void DropDownListOpenButtonWidget::OnClick()
{
    ToggleButtonWidget::OnClick();
    DropDownListWidget* list = dynamic_cast<DropDownListWidget*>(ParentGet());
    if (list)
    {
        list->OpenSet(ToggledOnCheck());
    }
}
} // namespace Velmora
