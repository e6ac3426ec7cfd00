#pragma once
// Orders the rows of a table by the cells of one column, ascending or descending. Children that
// are not rows with cells go after every row and keep their order among themselves, so a stable
// sort never moves them relative to each other. Main thread only.

#include "ContainerWidgetComparator.h"

namespace Velmora
{
class TableRowWidget;
class Widget;

class TableRowWidgetComparator : public ContainerWidgetComparator
{
public:
    TableRowWidgetComparator(int sortColumn, bool sortAscending)
        : column(sortColumn), ascending(sortAscending)
    {
    }

    bool Compare(Widget* a, Widget* b) override;

    int column;
    bool ascending;

protected:
    // The cell of the column in a row, or null for anything that is not a row with cells.
    Widget* CellGet(Widget* row);
    // True when a row whose cell is a goes before one whose cell is b (both may be null).
    virtual bool CellsCompare(Widget* a, Widget* b) = 0;
};
} // namespace Velmora
