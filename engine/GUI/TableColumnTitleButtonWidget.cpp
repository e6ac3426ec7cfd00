/*
 * Turns a click on a column title into a call to the table with that column's index. The column
 * and table are looked up by walking a fixed number of parents on the first click, then kept until
 * the next Init. The layout is therefore part of the contract: the button sits two levels below
 * its column's state container and five below the table.
 */
#include "TableColumnTitleButtonWidget.h"

#include "Debug.h"
#include "StateContainerWidget.h"
#include "TableWidget.h"

namespace Velmora
{
Widget* TableColumnTitleButtonWidget::Create(const char*, HeapID)
{
    return new TableColumnTitleButtonWidget;
}

void TableColumnTitleButtonWidget::Init(const char* name, Widget* parent, JSONValue* json)
{
    table = nullptr;
    column = -1;
    ancestorsCached = false;
    PressButtonWidget::Init(name, parent, json);
}

void TableColumnTitleButtonWidget::OnClick()
{
    PressButtonWidget::OnClick();
    if (!VisibleCheck() || !EnabledCheck())
    {
        return;
    }
    if (!ancestorsCached)
    {
        AncestorsCache();
    }
    // Null when the lookup failed, in which case the click does nothing more.
    if (table)
    {
        table->OnTitleClick(column);
    }
}

void TableColumnTitleButtonWidget::AncestorsCache()
{
    // Set before the walk, so a failed lookup is not repeated and its warnings appear only once.
    ancestorsCached = true;
    const char* typeName = WidgetTypeNameGet();
    const char* buttonName = NameGet() ? NameGet() : "";
    Widget* ancestor = this;
    // Level 1 is the direct parent. If the tree ends before level 5, the walk stops and table
    // stays null.
    for (int level = 1; level <= 5; ++level)
    {
        ancestor = ancestor->ParentGet();
        if (!ancestor)
        {
            if (NameGet())
            {
                WarningPrintf(
                    "%s::AncestorsCache -- Incorrect placement of \"%s\" in a TableWidget's tree of widgets.",
                    typeName, buttonName);
            }
            else
            {
                WarningPrintf(
                    "%s::AncestorsCache -- Incorrect placement of widget in a TableWidget's tree of widgets.",
                    typeName);
            }
            return;
        }
        if (level == 2)
        {
            // The column container is the parent of the level 2 widget, so it is fetched here, one
            // level ahead of the loop.
            ContainerWidget* columns = dynamic_cast<ContainerWidget*>(ancestor->ParentGet());
            if (!dynamic_cast<StateContainerWidget*>(ancestor))
            {
                WarningPrintf("%s::AncestorsCache -- Can't find corresonding column for \"%s\"", typeName,
                              buttonName);
            }
            else if (!columns)
            {
                WarningPrintf("%s::AncestorsCache -- Can't find corresonding column container for \"%s\"",
                              typeName, buttonName);
            }
            else
            {
                // The column number is the state container's place among its siblings: a button in
                // the third one gets 2.
                column = columns->ChildIndexGet(ancestor);
                if (column < 0)
                {
                    WarningPrintf(
                        "%s::AncestorsCache -- Can't find corresonding column in column container for "
                        "\"%s\"",
                        typeName, buttonName);
                }
            }
        }
        else if (level == 5)
        {
            // Only the widget exactly five levels up is considered; a table nearer or further away
            // is not found.
            table = dynamic_cast<TableWidget*>(ancestor);
            if (!table)
            {
                WarningPrintf("%s::AncestorsCache -- Can't find corresonding TableWidget for \"%s\"",
                              typeName, buttonName);
            }
        }
    }
}
} // namespace Velmora
