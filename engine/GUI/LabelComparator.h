#pragma once
// Orders table rows by the texts of their label cells, byte-wise; a row without text (or without
// a label cell) goes after every row with one, in both directions. Main thread only.

#include "TableRowWidgetComparator.h"

namespace Velmora
{
class LabelComparator : public TableRowWidgetComparator
{
public:
    LabelComparator(int sortColumn, bool sortAscending) : TableRowWidgetComparator(sortColumn, sortAscending)
    {
    }

protected:
    bool CellsCompare(Widget* a, Widget* b) override;
};
} // namespace Velmora
