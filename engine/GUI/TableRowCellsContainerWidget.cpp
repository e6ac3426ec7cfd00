/*
 * Routes what the cells of a row ask of their container elsewhere: the font to the sibling row
 * button, the Lua handler table and its keys to the owning table.
 */
#include "TableRowCellsContainerWidget.h"

#include "Debug.h"
#include "TableRowButtonWidget.h"
#include "TableRowWidget.h"
#include "TableWidget.h"

namespace Velmora
{
void TableRowCellsContainerWidget::Init(const char*, Widget*)
{
    QUIB_ASSERT(!"TableRowCellsContainerWidget::Init -- a cells container is made by its row");
}

void TableRowCellsContainerWidget::Init(const char*, Widget*, JSONValue*)
{
    QUIB_ASSERT(!"TableRowCellsContainerWidget::Init -- a cells container is made by its row");
}

void TableRowCellsContainerWidget::Init(const char* name, Widget* parent, JSONValue* json, TableWidget* owner)
{
    // The owner is stored before the base Init, so the handler overrides already reach the table
    // if the base Init calls them.
    table = owner;
    ContainerWidget::Init(name, parent, json);
}

Font* TableRowCellsContainerWidget::FontGet()
{
    // Without a row or its optional button the lookup falls back to Widget::FontGet.
    TableRowWidget* row = dynamic_cast<TableRowWidget*>(ParentGet());
    if (row && row->RowButtonGet())
    {
        return row->RowButtonGet()->FontGet();
    }
    return Widget::FontGet();
}

char* TableRowCellsContainerWidget::EventHandlerTableBuild(size_t length, bool quoted)
{
    if (!table)
    {
        if (NameGet())
        {
            ErrorPrintf("%s::EventHandlerTableBuild ancestor TableWidget not defined for widget \"%s\".",
                        WidgetTypeNameGet(), NameGet());
        }
        ErrorPrintf("%s::EventHandlerTableBuild ancestor TableWidget not defined.", WidgetTypeNameGet());
    }
    return table->EventHandlerTableBuild(length, quoted);
}

int TableRowCellsContainerWidget::EventHandlerKeysGet(const char** keys, int count, int capacity)
{
    Widget* owner = table;
    // Without a table the answer is -1, not the count passed in.
    return owner ? owner->EventHandlerKeysGet(keys, count, capacity) : -1;
}
} // namespace Velmora
