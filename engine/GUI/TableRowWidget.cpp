/*
 * Builds a row from its JSON layout and hands the owning table on to both parts, the button that
 * selects the row and the container that holds the cells.
 */
#include "TableRowWidget.h"

#include "Debug.h"
#include "JSONValue.h"
#include "TableRowButtonWidget.h"
#include "TableRowCellsContainerWidget.h"

namespace Velmora
{
void TableRowWidget::Init(const char*, Widget*)
{
    QUIB_ASSERT(!"TableRowWidget::Init -- a table row is made by its table");
}

void TableRowWidget::Init(const char*, Widget*, JSONValue*)
{
    QUIB_ASSERT(!"TableRowWidget::Init -- a table row is made by its table");
}

void TableRowWidget::Init(const char* name, Widget* parent, JSONValue* json, TableWidget* owner)
{
    table = owner;
    // Both parts are cleared before the base Init, so the getters answer null until the parts
    // exist.
    rowButton = nullptr;
    cellsContainer = nullptr;
    ContainerWidget::Init(name, parent, json);
    JSONValue* buttonLayout = json->Get("RowButton");
    if (buttonLayout->ObjectCheck())
    {
        rowButton = new TableRowButtonWidget;
        // The row must be the button's parent: the button's OnPress finds the row to select
        // through ParentGet.
        rowButton->Init("RowButton", this, buttonLayout, table);
        ChildAddLast(rowButton);
    }
    JSONValue* cellsLayout = json->Get("Cells");
    if (!cellsLayout->ObjectCheck())
    {
        ErrorPrintf("%s::Init -- Missing \"Cells\" container for widget \"%s\"\n", WidgetTypeNameGet(),
                    NameGet() ? NameGet() : "Row");
    }
    cellsContainer = new TableRowCellsContainerWidget;
    cellsContainer->Init("Cells", this, cellsLayout, table);
    ChildAddLast(cellsContainer);
}
} // namespace Velmora
