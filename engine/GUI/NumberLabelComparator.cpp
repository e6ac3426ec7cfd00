/*
 * Compares two cells by number with strict comparisons, so equal values come before each other in
 * neither direction.
 */
#include "NumberLabelComparator.h"

#include "NumberLabelWidget.h"

namespace Velmora
{
bool NumberLabelComparator::CellsCompare(Widget* a, Widget* b)
{
    NumberLabelWidget* labelA = dynamic_cast<NumberLabelWidget*>(a);
    NumberLabelWidget* labelB = dynamic_cast<NumberLabelWidget*>(b);
    if (!labelA || !labelB)
    {
        // Two cells without a label compare as equal.
        return labelA && !labelB;
    }
    return ascending ? labelA->ValueGet() < labelB->ValueGet() : labelA->ValueGet() > labelB->ValueGet();
}
} // namespace Velmora
