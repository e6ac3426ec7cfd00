#include "TableScrollBoxWidget.h"

#include "Debug.h"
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
        if (NameGet())
        {
            ErrorPrintf("%s::Init -- Missing \"Columns\" for widget \"%s\"\n", WidgetTypeNameGet(),
                        NameGet());
        }
        ErrorPrintf("%s::Init -- Missing \"Columns\"\n", WidgetTypeNameGet());
    }
    columns = new ContainerWidget;
    columns->Init("Columns", this, columnsLayout);
    if (!ChildAddBefore("ClipContainer", columns))
    {
        ChildAddFirst(columns);
    }
}
} // namespace Velmora
