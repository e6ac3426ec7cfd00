#pragma once
// Orders table rows by the values of their number-label cells; equal values keep their order,
// and a row without a number-label cell goes after every row with one. Main thread only.

#include "TableRowWidgetComparator.h"

namespace Velmora
{
class NumberLabelComparator : public TableRowWidgetComparator
{
public:
    NumberLabelComparator(int sortColumn, bool sortAscending)
        : TableRowWidgetComparator(sortColumn, sortAscending)
    {
    }

protected:
    bool CellsCompare(Widget* a, Widget* b) override;
};
} // namespace Velmora
