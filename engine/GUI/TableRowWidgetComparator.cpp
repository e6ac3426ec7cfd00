/*
 * Finds the compared column's cell in two rows and leaves their order to the CellsCompare of a
 * derived comparator.
 */
#include "TableRowWidgetComparator.h"

#include "TableRowCellsContainerWidget.h"
#include "TableRowWidget.h"

namespace Velmora
{
Widget* TableRowWidgetComparator::CellGet(Widget* row)
{
    TableRowWidget* tableRow = dynamic_cast<TableRowWidget*>(row);
    ContainerWidget* cells = tableRow ? tableRow->CellsContainerGet() : nullptr;
    return cells ? cells->ChildGet(column) : nullptr;
}

bool TableRowWidgetComparator::Compare(Widget* a, Widget* b)
{
    const bool aRow = dynamic_cast<TableRowWidget*>(a) != nullptr;
    const bool bRow = dynamic_cast<TableRowWidget*>(b) != nullptr;
    if (!aRow || !bRow)
    {
        // A row before a non-row is the one true case here; two non-rows compare equal both ways.
        return aRow && !bRow;
    }
    return CellsCompare(CellGet(a), CellGet(b));
}
} // namespace Velmora
