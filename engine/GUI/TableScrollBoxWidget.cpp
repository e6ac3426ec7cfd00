/*
 * Adds the column headers to a scroll box outside its clip container, so scrolling the rows leaves
 * them in place.
 */
#include "TableScrollBoxWidget.h"

#include "JSONValue.h"

namespace Velmora
{
void TableScrollBoxWidget::Init(const char* name, Widget* parent, JSONValue* json)
{
    columns = nullptr;
    ScrollBoxWidget::Init(name, parent, json);
    JSONValue* columnsLayout = json->Get("Columns");
    if (!columnsLayout->ObjectCheck())
    {
        MemberMissingError("Columns");
    }
    columns = new ContainerWidget;
    columns->Init("Columns", this, columnsLayout);
    if (!ChildAddBefore("ClipContainer", columns))
    {
        // Fallback when the headers could not be put before "ClipContainer".
        ChildAddFirst(columns);
    }
}
} // namespace Velmora
