/*
 * Turns a press on a row's button into a user selection in the owning table, which then sets the
 * button's on state.
 */
#include "TableRowButtonWidget.h"

#include "Debug.h"
#include "TableRowWidget.h"
#include "TableWidget.h"

namespace Velmora
{
void TableRowButtonWidget::Init(const char*, Widget*)
{
    QUIB_ASSERT(!"TableRowButtonWidget::Init -- a row button is made by its row");
}

void TableRowButtonWidget::Init(const char*, Widget*, JSONValue*)
{
    QUIB_ASSERT(!"TableRowButtonWidget::Init -- a row button is made by its row");
}

void TableRowButtonWidget::Init(const char* name, Widget* parent, JSONValue* json, TableWidget* owner)
{
    table = owner;
    ToggleButtonWidget::Init(name, parent, json);
}

void TableRowButtonWidget::OnPress()
{
    // Widget::OnPress is called directly, so the toggle button's own press handling is bypassed
    // and the on state is left to the table's SelectionSet.
    Widget::OnPress();
    if (!VisibleCheck() || !EnabledCheck() || !table)
    {
        return;
    }
    TableRowWidget* row = dynamic_cast<TableRowWidget*>(ParentGet());
    if (row)
    {
        table->SelectionSet(row, true);
    }
}
} // namespace Velmora
