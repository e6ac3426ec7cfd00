/*
 * Compares two table cells by label text, treating a widget that is not a label as having no text.
 */
#include "LabelComparator.h"

#include "LabelWidget.h"

#include <cstring>

namespace Velmora
{
bool LabelComparator::CellsCompare(Widget* a, Widget* b)
{
    LabelWidget* labelA = dynamic_cast<LabelWidget*>(a);
    LabelWidget* labelB = dynamic_cast<LabelWidget*>(b);
    const char* textA = labelA ? labelA->TextGet() : nullptr;
    const char* textB = labelB ? labelB->TextGet() : nullptr;
    if (!textA)
    {
        return false;
    }
    if (!textB)
    {
        return true;
    }
    // Swapping the arguments, not negating the result, keeps equal texts false both ways.
    return ascending ? strcmp(textA, textB) < 0 : strcmp(textB, textA) < 0;
}
} // namespace Velmora
